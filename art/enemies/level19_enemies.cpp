// Placeholder pictures until this art is drawn.
#include "art/builders.h"

namespace wimbolt {

void BuildBeeEnemySprites() { BuildPlaceholderSprites(70); }

}  // namespace wimbolt
