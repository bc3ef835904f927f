// Placeholder pictures until this art is drawn.
#include "art/builders.h"

namespace wimbolt {

void BuildOwlEnemySprites() { BuildPlaceholderSprites(42); }

}  // namespace wimbolt
