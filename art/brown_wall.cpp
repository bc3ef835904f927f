// Placeholder pictures until this art is drawn.
#include "art/builders.h"

namespace wimbolt {

void BuildBrownWallSprites() { BuildPlaceholderSprites(1); }
void BuildBrownWall56Sprite() { BuildPlaceholderSprite(37, SPR_WALL_BROWN_56); }

}  // namespace wimbolt
