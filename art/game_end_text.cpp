// Placeholder pictures until this art is drawn.
#include "art/builders.h"

namespace wimbolt {

void BuildEnterInitialsSprite() { BuildPlaceholderSprites(66); }
void BuildMessageSprites() { BuildPlaceholderSprites(68); }

}  // namespace wimbolt
