// Placeholder pictures until this art is drawn.
#include "art/builders.h"

namespace wimbolt {

void BuildStepSprites() { BuildPlaceholderSprites(7); }
void BuildFontSprites() { BuildPlaceholderSprites(10); }
void BuildLifeHeartSprite() { BuildPlaceholderSprites(11); }
void BuildHudTextSprites() { BuildPlaceholderSprites(17); }
void BuildBonusGaugeSprites() { BuildPlaceholderSprites(47); }
void BuildLevelBannerSprites() { BuildPlaceholderSprites(74); }

}  // namespace wimbolt
