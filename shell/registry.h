// The sprite and sound registry: every sprite number with its size and the
// builder that makes it, BuildAllSprites and LoadSounds.
#pragma once

#include <cstddef>

#include "art/builders.h"  // the builders, in calling order

namespace wimbolt {

struct SpriteRow {
  int builder;  // 1..74, the builder's place in the calling order
  int number;
  int width;
  int height;
  bool empty;   // created and never drawn into
};

extern const SpriteRow kSpriteRows[];
extern const size_t kSpriteRowCount;  // 530: the builders' sprites
constexpr int kSpriteTotal = 534;     // the builders' 530, PAUSE and three stars

// Sets aside the pixel memory of every sprite above, once at start-up.
void ReserveSpriteMemory();
void BuildAllSprites();
void LoadSounds();

}  // namespace wimbolt
