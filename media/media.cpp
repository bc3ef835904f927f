// The embedded media blocks (embed.S) as the game sees them.
#include "media/media.h"

#include <cstdint>

extern "C" {
extern const unsigned char wimbolt_media_block_01[], wimbolt_media_block_02[], wimbolt_media_block_03[],
    wimbolt_media_block_04[], wimbolt_media_block_05[], wimbolt_media_block_06[], wimbolt_media_block_07[],
    wimbolt_media_block_08[], wimbolt_media_block_09[], wimbolt_media_block_10[], wimbolt_media_block_11[],
    wimbolt_media_block_12[], wimbolt_media_end[];
}

namespace wimbolt {

namespace {

// Block starts in storage order; each block ends where the next one starts.
const unsigned char* const kStarts[13] = {
    wimbolt_media_block_01, wimbolt_media_block_02, wimbolt_media_block_03, wimbolt_media_block_04,
    wimbolt_media_block_05, wimbolt_media_block_06, wimbolt_media_block_07, wimbolt_media_block_08,
    wimbolt_media_block_09, wimbolt_media_block_10, wimbolt_media_block_11, wimbolt_media_block_12,
    wimbolt_media_end,
};

MediaBlock Block(int index) {  // 0..11
  const auto start = reinterpret_cast<uintptr_t>(kStarts[index]);
  const auto end = reinterpret_cast<uintptr_t>(kStarts[index + 1]);
  return MediaBlock{kStarts[index], static_cast<size_t>(end - start)};
}

}  // namespace

MediaBlock MediaSound(int n) {
  if (n < 1 || n > 11) return MediaBlock{nullptr, 0};
  return Block(n - 1);
}

MediaBlock MediaPausePicture() { return Block(11); }

}  // namespace wimbolt
