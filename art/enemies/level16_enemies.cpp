// Placeholder pictures until this art is drawn.
#include "art/builders.h"

namespace wimbolt {

void BuildPistonEnemySprites() { BuildPlaceholderSprites(60); }

}  // namespace wimbolt
