// Placeholder pictures until this art is drawn.
#include "art/builders.h"

namespace wimbolt {

void BuildRoyalWallSprite() { BuildPlaceholderSprites(62); }

}  // namespace wimbolt
