// Placeholder pictures until this art is drawn.
#include "art/builders.h"

namespace wimbolt {

void BuildStatusBarSprite() { BuildPlaceholderSprites(12); }

}  // namespace wimbolt
