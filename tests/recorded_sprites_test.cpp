// The recorded sprites: the build's sprite recorder writes the same bytes at
// every run, the game embeds exactly those bytes and builds every recorded
// sprite from them, and a sprite is found by its entry and no other.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "art/common/recorded_sprites.h"
#include "platform/platform.h"
#include "shell/registry.h"
#include "tests/support/driver.h"

extern "C" {
extern const uint32_t wimbolt_recorded_sprites[];
extern const unsigned char wimbolt_recorded_sprites_end[];
}

namespace wimbolt {
namespace {

TEST(RecordedSprites, AFreshRecordingIsTheEmbeddedRecordByteForByte) {
  const std::vector<unsigned char> fresh = test::ToolOutput(WIMBOLT_SPRITE_RECORDER);
  const std::vector<unsigned char> embedded(reinterpret_cast<const unsigned char*>(wimbolt_recorded_sprites),
                                            wimbolt_recorded_sprites_end);
  ASSERT_GT(embedded.size(), 4u);
  EXPECT_TRUE(fresh == embedded) << fresh.size() << " bytes recorded, " << embedded.size() << " embedded";
}

// Every recorded sprite as the game builds it: its size, and each pixel
// opaque in its recorded colour exactly where the record's distances put one.
TEST(RecordedSprites, TheGameBuildsEverySpriteAsRecorded) {
  OpenScreenInWindow(800, 551);
  BuildAllSprites();
  const uint32_t* record = wimbolt_recorded_sprites;
  ASSERT_GT(record[0], 100u);
  for (uint32_t e = 0; e < record[0]; ++e) {
    const int number = int(record[1 + 3 * e]);
    const uint32_t* w = record + record[2 + 3 * e];
    const int words = int(record[3 + 3 * e]), width = int(w[0]), height = int(w[1]);
    ASSERT_EQ(SpriteWidth(number), width) << number;
    ASSERT_EQ(SpriteHeight(number), height) << number;
    std::vector<uint32_t> expected(size_t(width) * height, 0);
    long at = -1;
    for (int i = 2; i < words; ++i) {
      at += w[i] >> 24 != 0 ? long(w[i] >> 24) : long(w[i]);
      ASSERT_LT(at, long(expected.size())) << number;
      if (w[i] >> 24 != 0) expected[size_t(at)] = 0xFF000000u | (w[i] & 0xFFFFFF);
    }
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x)
        ASSERT_EQ(SpritePixel(number, x, y), expected[size_t(y) * width + x]) << number << " " << x << "," << y;
  }
}

TEST(RecordedSprites, KeysAreFoundByTheirOwnEntryOnly) {
  // Three entries, keys 5, 9 and 370, holding 2, 1 and 3 words.
  const uint32_t record[] = {3, 5, 10, 2, 9, 12, 1, 370, 13, 3, 50, 51, 90, 70, 71, 72};
  struct Case { int key, count; uint32_t first; };
  const Case kCases[] = {{5, 2, 50}, {9, 1, 90}, {370, 3, 70}};
  for (const Case& c : kCases) {
    int count = -1;
    const uint32_t* words = RecordedWords(record, c.key, &count);
    ASSERT_NE(words, nullptr) << c.key;
    EXPECT_EQ(count, c.count) << c.key;
    EXPECT_EQ(words[0], c.first) << c.key;
  }
  for (int missing : {0, 4, 6, 10, 369, 371, 1000}) {
    int count = -1;
    EXPECT_EQ(RecordedWords(record, missing, &count), nullptr) << missing;
    EXPECT_EQ(count, 0) << missing;
  }
  const uint32_t empty[] = {0};
  int count = -1;
  EXPECT_EQ(RecordedWords(empty, 5, &count), nullptr);
}

}  // namespace
}  // namespace wimbolt
