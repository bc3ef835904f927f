// Placeholder pictures until this art is drawn.
#include "art/builders.h"

namespace wimbolt {

void BuildTealWallSprites() { BuildPlaceholderSprites(45); }

}  // namespace wimbolt
