// Placeholder pictures until this art is drawn.
#include "art/builders.h"

namespace wimbolt {

void BuildBeachBallEnemySprites() { BuildPlaceholderSprites(71); }

}  // namespace wimbolt
