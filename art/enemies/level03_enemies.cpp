// Placeholder pictures until this art is drawn.
#include "art/builders.h"

namespace wimbolt {

void BuildStalkEyeEnemySprites() { BuildPlaceholderSprites(29); }

}  // namespace wimbolt
