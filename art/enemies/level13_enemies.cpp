// Placeholder pictures until this art is drawn.
#include "art/builders.h"

namespace wimbolt {

void BuildJugglerEnemySprites() { BuildPlaceholderSprites(52); }

}  // namespace wimbolt
