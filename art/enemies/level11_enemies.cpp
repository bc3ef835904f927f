// Placeholder pictures until this art is drawn.
#include "art/builders.h"

namespace wimbolt {

void BuildVisorEnemySprites() { BuildPlaceholderSprites(46); }

}  // namespace wimbolt
