// Placeholder pictures until this art is drawn.
#include "art/builders.h"

namespace wimbolt {

void BuildInfoLineSprites() { BuildPlaceholderSprites(69); }

}  // namespace wimbolt
