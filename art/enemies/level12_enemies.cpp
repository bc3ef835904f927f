// Placeholder pictures until this art is drawn.
#include "art/builders.h"

namespace wimbolt {

void BuildStrongmanEnemySprites() { BuildPlaceholderSprites(49); }

}  // namespace wimbolt
