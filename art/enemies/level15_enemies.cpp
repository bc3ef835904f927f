// Placeholder pictures until this art is drawn.
#include "art/builders.h"

namespace wimbolt {

void BuildSmileyEnemySprites() { BuildPlaceholderSprites(56); }

}  // namespace wimbolt
