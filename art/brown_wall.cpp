// Placeholder pictures until this art is drawn.
#include "art/builders.h"

namespace wimbolt {

void BuildBrownWallSprites() { BuildPlaceholderSprites(1); }

}  // namespace wimbolt
