// Placeholder pictures until this art is drawn.
#include "art/builders.h"

namespace wimbolt {

void BuildSnakeEnemySprites() { BuildPlaceholderSprites(44); }

}  // namespace wimbolt
