// Placeholder pictures until this art is drawn.
#include "art/builders.h"

namespace wimbolt {

void BuildLoadingPictureSprite() { BuildPlaceholderSprites(73); }

}  // namespace wimbolt
