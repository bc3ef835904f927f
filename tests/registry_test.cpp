// Every sprite of the registry exists at its size after BuildAllSprites.
#include <gtest/gtest.h>

#include <set>

#include "platform/platform.h"
#include "shell/numbers.h"
#include "shell/registry.h"

namespace wimbolt {
namespace {

TEST(Registry, BuildAllSpritesMakesExactlyTheTable) {
  // Opening the screen drops sprites left by earlier tests in the same process, so the total
  // checked below counts only what this build makes.
  OpenScreenInWindow(800, 551);
  BuildAllSprites();
  EXPECT_EQ(kSpriteRowCount, 530u);
  std::set<int> numbers;
  for (size_t i = 0; i < kSpriteRowCount; ++i) {
    const SpriteRow& row = kSpriteRows[i];
    EXPECT_TRUE(numbers.insert(row.number).second) << "built twice: " << row.number;
    ASSERT_TRUE(SpriteExists(row.number)) << row.number;
    EXPECT_EQ(SpriteWidth(row.number), row.width) << row.number;
    EXPECT_EQ(SpriteHeight(row.number), row.height) << row.number;
    if (row.empty) {
      for (int y = 0; y < row.height; ++y)
        for (int x = 0; x < row.width; ++x) ASSERT_EQ(SpritePixel(row.number, x, y), 0u) << row.number;
    }
  }
  // The loop looks up only numbers the table lists; a sprite built under any other number shows up
  // here.
  EXPECT_EQ(SpriteCount(), kSpriteTotal);
  for (int n : {SPR_STAR_NEAR, SPR_STAR_MID}) {
    EXPECT_EQ(SpriteWidth(n), 2);
    // Only the alpha byte is compared, so any opaque colour passes.
    for (int y = 0; y < 2; ++y)
      for (int x = 0; x < 2; ++x) EXPECT_EQ(SpritePixel(n, x, y) >> 24, 0xFFu);
  }
  EXPECT_EQ(SpritePixel(SPR_STAR_FAR, 0, 0), 0xFFFEC9FAu);
  EXPECT_EQ(SpriteWidth(SPR_PAUSE), 82);
  EXPECT_EQ(SpriteHeight(SPR_PAUSE), 20);
  EXPECT_EQ(SpriteWidth(SPR_WALL_STEEL_242), 242);
  // Builders run in ascending order of the first number each makes.
  int last = 0;
  for (int b = 1; b <= kBuilderCount; ++b) {
    // Starts above the sprite numbers so the minimum works for rows in any order. First numbers 3,
    // 10, 7 would fail at the third builder, as 7 is not above 10.
    int first = 1 << 30;
    for (size_t i = 0; i < kSpriteRowCount; ++i)
      if (kSpriteRows[i].builder == b) first = std::min(first, kSpriteRows[i].number);
    EXPECT_GT(first, last) << "builder " << b;
    last = first;
  }
}

TEST(Registry, ReopeningTheScreenDiscardsEverySprite) {
  // Without sprites built first, the zero count below would prove nothing.
  BuildAllSprites();
  OpenScreenInWindow(800, 551);
  EXPECT_EQ(SpriteCount(), 0);
}

}  // namespace
}  // namespace wimbolt
