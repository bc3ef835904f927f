// Placeholder pictures until this art is drawn.
#include "art/builders.h"

namespace wimbolt {

void BuildInvaderEnemySprites() { BuildPlaceholderSprites(54); }

}  // namespace wimbolt
