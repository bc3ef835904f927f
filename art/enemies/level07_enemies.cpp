// Placeholder pictures until this art is drawn.
#include "art/builders.h"

namespace wimbolt {

void BuildBallFaceEnemySprites() { BuildPlaceholderSprites(38); }

}  // namespace wimbolt
