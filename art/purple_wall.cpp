// Placeholder pictures until this art is drawn.
#include "art/builders.h"

namespace wimbolt {

void BuildPurpleWallSprites() { BuildPlaceholderSprites(33); }

}  // namespace wimbolt
