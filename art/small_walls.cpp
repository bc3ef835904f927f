// Placeholder pictures until this art is drawn.
#include "art/builders.h"

namespace wimbolt {

void BuildBlueWallSprite() { BuildPlaceholderSprites(18); }
void BuildBrownWall50Sprite() { BuildPlaceholderSprites(50); }
void BuildShortGreenWallSprites() { BuildPlaceholderSprites(64); }

}  // namespace wimbolt
