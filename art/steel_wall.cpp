// Placeholder pictures until this art is drawn.
#include "art/builders.h"

namespace wimbolt {

void BuildSteelWallSprites() { BuildPlaceholderSprites(43); }

}  // namespace wimbolt
