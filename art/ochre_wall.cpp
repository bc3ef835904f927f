// Placeholder pictures until this art is drawn.
#include "art/builders.h"

namespace wimbolt {

void BuildOchreWallSprites() { BuildPlaceholderSprites(39); }

}  // namespace wimbolt
