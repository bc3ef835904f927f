// Placeholder pictures until this art is drawn: the mallet (level 4), the
// green card (level 6) and the runner pictures of levels 7 to 12.
#include "art/builders.h"

namespace wimbolt {

void BuildMalletSprite() { BuildPlaceholderSprite(32, SPR_RUNNER_MALLET); }
void BuildGreenCardAndWallSprites() {
  BuildPlaceholderSprite(37, SPR_RUNNER_GREEN_CARD);
  BuildBrownWall56Sprite();
}
void BuildRunnerItemSprites() { BuildPlaceholderSprites(48); }

}  // namespace wimbolt
