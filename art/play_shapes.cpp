// Placeholder pictures until this art is drawn.
#include "art/builders.h"

namespace wimbolt {

void BuildLadderSprite() { BuildPlaceholderSprites(4); }
void BuildBackFigureSprite() { BuildPlaceholderSprites(5); }
void BuildBackFigureMirrorSprite() { BuildPlaceholderSprites(6); }
void BuildAppleSprite() { BuildPlaceholderSprites(8); }
void BuildStarItemSprite() { BuildPlaceholderSprites(9); }
void BuildHitBoxAndIconSprites() { BuildPlaceholderSprites(72); }

}  // namespace wimbolt
