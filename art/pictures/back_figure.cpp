// Placeholder pictures until this art is drawn.
#include "art/builders.h"

namespace wimbolt {

void BuildBackFigureSprite() { BuildPlaceholderSprites(5); }
void BuildBackFigureMirrorSprite() { BuildPlaceholderSprites(6); }

}  // namespace wimbolt
