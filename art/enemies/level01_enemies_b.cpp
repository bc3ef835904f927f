// Placeholder pictures until this art is drawn.
#include "art/builders.h"

namespace wimbolt {

void BuildYellowChomperSprites() { BuildPlaceholderSprites(21); }
void BuildGreyChomperSprites() { BuildPlaceholderSprites(22); }

}  // namespace wimbolt
