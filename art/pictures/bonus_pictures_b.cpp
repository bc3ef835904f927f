// Placeholder pictures until this art is drawn.
#include "art/builders.h"

namespace wimbolt {

void BuildFirTreeSprite() { BuildPlaceholderSprites(51); }
void BuildEmblemSprite() { BuildPlaceholderSprites(53); }
void BuildJoystickSprite() { BuildPlaceholderSprites(55); }
void BuildRingSprite() { BuildPlaceholderSprites(58); }
void BuildLateRunnerItemSprites() { BuildPlaceholderSprites(63); }

}  // namespace wimbolt
