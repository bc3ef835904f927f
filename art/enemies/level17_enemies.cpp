// Placeholder pictures until this art is drawn.
#include "art/builders.h"

namespace wimbolt {

void BuildMothEnemySprites() { BuildPlaceholderSprites(61); }

}  // namespace wimbolt
