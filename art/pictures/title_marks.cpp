// Placeholder pictures until this art is drawn: the maker logo and the sound icons.
#include "art/builders.h"

namespace wimbolt {

void BuildMakerLogoSprite() { BuildPlaceholderSprites(14); }
void BuildSoundIconSprites() { BuildPlaceholderSprites(57); }

}  // namespace wimbolt
