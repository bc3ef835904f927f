// Placeholder pictures until this art is drawn.
#include "art/builders.h"

namespace wimbolt {

void BuildHeartItemSprite() { BuildPlaceholderSprites(28); }
void BuildSailboatSprite() { BuildPlaceholderSprites(31); }
void BuildSpiderEnemySprites() { BuildPlaceholderSprites(32); }
void BuildLollipopSprite() { BuildPlaceholderSprites(34); }
void BuildGreenCardAndWallSprites() {
  BuildPlaceholderSprite(37, SPR_RUNNER_GREEN_CARD);
  BuildBrownWall56Sprite();
}
void BuildRunnerItemSprites() { BuildPlaceholderSprites(48); }

}  // namespace wimbolt
