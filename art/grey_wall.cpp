// Placeholder pictures until this art is drawn.
#include "art/builders.h"

namespace wimbolt {

void BuildGreyWallSprites() { BuildPlaceholderSprites(59); }

}  // namespace wimbolt
