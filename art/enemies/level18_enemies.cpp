// Placeholder pictures until this art is drawn.
#include "art/builders.h"

namespace wimbolt {

void BuildShurikenEnemySprites() { BuildPlaceholderSprites(65); }

}  // namespace wimbolt
