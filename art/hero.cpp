// Placeholder pictures until this art is drawn.
#include "art/builders.h"

namespace wimbolt {

void BuildPickupBoxSprite() { BuildPlaceholderSprites(2); }
void BuildSpareBoxSprite() { BuildPlaceholderSprites(3); }
void BuildHeroSprites() { BuildPlaceholderSprites(16); }

}  // namespace wimbolt
