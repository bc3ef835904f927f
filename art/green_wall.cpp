// Placeholder pictures until this art is drawn.
#include "art/builders.h"

namespace wimbolt {

void BuildGreenWallSprites() { BuildPlaceholderSprites(30); }

}  // namespace wimbolt
