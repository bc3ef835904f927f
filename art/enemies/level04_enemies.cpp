// Placeholder pictures until this art is drawn.
#include "art/builders.h"

namespace wimbolt {

// The three spider frames, then the mallet runner of the same level.
void BuildSpiderEnemySprites() {
  for (int frame = 0; frame < 3; ++frame) BuildPlaceholderSprite(32, SPR_ENEMY_SPIDER + frame);
  BuildMalletSprite();
}

}  // namespace wimbolt
