// Placeholder pictures until this art is drawn.
#include "art/builders.h"

namespace wimbolt {

void BuildYellowBlobSprites() { BuildPlaceholderSprites(26); }
void BuildGreyBlobSprites() { BuildPlaceholderSprites(27); }

}  // namespace wimbolt
