// Placeholder pictures until this art is drawn.
#include "art/builders.h"

namespace wimbolt {

void BuildCrabEnemySprites() { BuildPlaceholderSprites(35); }

}  // namespace wimbolt
