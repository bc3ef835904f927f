// Placeholder pictures until this art is drawn.
#include "art/builders.h"

namespace wimbolt {

void BuildGoggleBotEnemySprites() { BuildPlaceholderSprites(40); }

}  // namespace wimbolt
