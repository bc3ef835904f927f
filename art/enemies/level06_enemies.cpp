// Placeholder pictures until this art is drawn.
#include "art/builders.h"

namespace wimbolt {

void BuildCyclopsEnemySprites() { BuildPlaceholderSprites(36); }

}  // namespace wimbolt
