// Placeholder picture until this art is drawn: the maker logo.
#include "art/builders.h"

namespace wimbolt {

void BuildMakerLogoSprite() { BuildPlaceholderSprites(14); }

}  // namespace wimbolt
