// Placeholder pictures until this art is drawn.
#include "art/builders.h"

namespace wimbolt {

void BuildPlumWallSprites() { BuildPlaceholderSprites(41); }

}  // namespace wimbolt
