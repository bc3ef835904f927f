// Placeholder pictures until this art is drawn.
#include "art/builders.h"

namespace wimbolt {

void BuildGreenChomperSprites() { BuildPlaceholderSprites(15); }
void BuildVioletChomperSprites() { BuildPlaceholderSprites(19); }
void BuildPinkChomperSprites() { BuildPlaceholderSprites(20); }

}  // namespace wimbolt
