// Placeholder pictures until this art is drawn.
#include "art/builders.h"

namespace wimbolt {

void BuildVioletBlobSprites() { BuildPlaceholderSprites(23); }
void BuildPinkBlobSprites() { BuildPlaceholderSprites(24); }
void BuildGreenBlobSprites() { BuildPlaceholderSprites(25); }

}  // namespace wimbolt
