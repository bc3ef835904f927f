// Placeholder pictures until this art is drawn.
#include "art/builders.h"

namespace wimbolt {

void BuildTitleTextSprite() { BuildPlaceholderSprites(13); }
void BuildMakerLogoSprite() { BuildPlaceholderSprites(14); }
void BuildSoundIconSprites() { BuildPlaceholderSprites(57); }
void BuildTitleCaptionSprites() { BuildPlaceholderSprites(67); }

}  // namespace wimbolt
