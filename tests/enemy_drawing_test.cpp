// What every level draws of its five enemies, frame by frame: the sprite of
// each enemy in each animation frame (the shared 1, 2, 3, 2, 1 cycle with its
// 19-frame period, the per-enemy frame orders of levels 7 and 18), the draw
// offset below the enemy's position, level 4's tints, the opacity of the
// playfield fade, in, and out once the level is cleared, and the drawing
// order: enemies 1 to 5 in a row, the hero right after them. Read from the
// headless backend's draw record with the engine run in-process.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "levels/engine.h"
#include "levels/layout.h"
#include "platform/headless.h"
#include "shell/registry.h"
#include "shell/state.h"
#include "tests/support/fresh_start.h"

namespace wimbolt {
namespace {

struct Rgb { int r, g, b; };
using Order = std::array<int, 3>;  // the sprite offsets shown in frames 1, 2 and 3

constexpr Order kShared = {0, 1, 2};
constexpr Order kFrontFirst = {1, 0, 2};   // level 7
constexpr Order kFrontLast = {2, 0, 1};    // level 7
constexpr Order kBackward = {2, 1, 0};     // level 18, shown as frame 4 - f

struct EnemyLook {
  int level;
  std::array<int, 5> first;    // first sprite of enemies 1 to 5
  std::array<Order, 5> order;
  int offsetY;                 // drawn this far below the enemy's y
  bool keepsAnimation;         // goes on from the previous screen's frame
  bool tinted;
};

void PrintTo(const EnemyLook& look, std::ostream* out) { *out << "level " << look.level; }

// Five enemies owning consecutive three-sprite sets from `first`.
constexpr std::array<int, 5> Sets(int first) {
  return {first, first + 3, first + 6, first + 9, first + 12};
}
constexpr std::array<Order, 5> kAllShared = {kShared, kShared, kShared, kShared, kShared};

const EnemyLook kLooks[] = {
    {1, {91, 82, 85, 88, 64}, kAllShared, 0, true, false},
    {2, {94, 97, 100, 103, 106}, kAllShared, 13, false, false},
    {3, Sets(110), kAllShared, 13, false, false},
    {4, {128, 128, 128, 128, 128}, kAllShared, 13, false, true},
    {5, Sets(138), kAllShared, 13, false, false},
    {6, Sets(153), kAllShared, 13, false, false},
    {7, Sets(170), {kFrontFirst, kFrontLast, kFrontFirst, kFrontFirst, kFrontLast}, 13, false, false},
    {8, Sets(188), kAllShared, 13, false, false},
    {9, Sets(207), kAllShared, 13, false, false},
    {10, Sets(227), kAllShared, 13, false, false},
    {11, Sets(247), kAllShared, 13, false, false},
    {12, Sets(274), kAllShared, 13, false, false},
    {13, Sets(292), kAllShared, 13, false, false},
    {14, Sets(309), kAllShared, 13, false, false},
    {15, Sets(326), kAllShared, 13, false, false},
    {16, Sets(349), kAllShared, 13, false, false},
    {17, Sets(364), kAllShared, 13, false, false},
    {18, Sets(386), {kBackward, kShared, kBackward, kShared, kShared}, 13, false, false},
    {19, Sets(600), kAllShared, 0, true, false},
    {20, Sets(615), kAllShared, 13, false, false},
};

// Level 4's enemies: violet, pink, yellow, green, grey.
const Rgb kLevel4Tints[5] = {{134, 122, 222}, {193, 129, 120}, {213, 223, 124}, {114, 177, 75}, {179, 179, 179}};

// The animation frame that frame n of a level shows, n counted from 1: the
// first step comes in the update of frame 20, then one every 19 frames,
// along 1, 2, 3, 2, 1, ... from where the cycle stood at `startIndex`.
int AnimFrameShown(int n, int startIndex) {
  static const int kCycle[4] = {1, 2, 3, 2};
  const int steps = n >= 21 ? 1 + (n - 21) / 19 : 0;
  return kCycle[(startIndex + steps) % 4];
}

class EnemyDrawing : public ::testing::TestWithParam<EnemyLook> {};

TEST_P(EnemyDrawing, SpritesOffsetTintsAndFade) {
  const EnemyLook& look = GetParam();
  // Every key up: the frames run here step the hero without reading the keyboard.
  test::ResetToFreshStart();
  OpenScreenInWindow(800, 551);
  BuildAllSprites();
  for (int i = 1; i <= 10; ++i) hofScores[i] = 600 - 50 * i;
  HeadlessOptions record;
  record.recordDraws = true;
  ConfigureHeadless(record);

  std::vector<bool> ours(kMaxSpriteNumber);
  for (int first : look.first)
    for (int f = 0; f < 3; ++f) ours[size_t(first + f)] = true;
  // The screen before leaves the cycle on frame 3, counting down: a level
  // that keeps it goes on 2, 1, 2, ...; the others start again on 1.
  enemyAnimFrame = 3;
  enemyAnimFalling = 1;
  const int startIndex = look.keepsAnimation ? 2 : 0;
  SeedRandom(7);
  extraLifeDivisor = 1;
  SetUpLevelForBenchmark(*FindLevelLayout(look.level));
  livesLeft = 100;  // the hero stands at his start; touches cost lives, not the run
  TakeHeadlessDraws();

  bool fadedOut = false, sawFrame[4] = {}, sawFaintFrame = false;
  for (int n = 1; n <= 300; ++n) {
    if (n == 120)  // every apple taken: the next frames fade out
      for (int i = 1; i <= 11; ++i) appleXList[i] = appleYList[i] = 800;
    int32_t x[6], y[6];
    for (int k = 1; k <= 5; ++k) x[k] = enemyX[k], y[k] = enemyY[k];
    const int fade = playfieldFade, hx = heroX, hy = heroY;
    const int next = RunLevelFrameForBenchmark();
    const std::vector<HeadlessDraw> drawn = TakeHeadlessDraws();
    std::vector<HeadlessDraw> enemies;
    size_t last = 0;
    for (size_t i = 0; i < drawn.size(); ++i)
      if (drawn[i].sprite >= 0 && drawn[i].sprite < kMaxSpriteNumber && ours[size_t(drawn[i].sprite)]) {
        enemies.push_back(drawn[i]);
        last = i;
      }
    ASSERT_EQ(enemies.size(), 5u) << "frame " << n;
    // One after the other, and the hero next, over them.
    ASSERT_LT(last + 1, drawn.size());
    EXPECT_EQ(drawn[last - 4].sprite, enemies[0].sprite) << "frame " << n;
    EXPECT_TRUE(drawn[last + 1].x == hx && drawn[last + 1].y == hy) << "frame " << n;
    const int shown = AnimFrameShown(n, startIndex);
    sawFrame[shown] = true;
    if (fade > 0 && fade < 255) sawFaintFrame = true;
    for (int k = 1; k <= 5; ++k) {
      const HeadlessDraw& d = enemies[size_t(k - 1)];
      SCOPED_TRACE("frame " + std::to_string(n) + " enemy " + std::to_string(k));
      EXPECT_EQ(d.sprite, look.first[size_t(k - 1)] + look.order[size_t(k - 1)][size_t(shown - 1)]);
      EXPECT_EQ(d.x, x[k]);
      EXPECT_EQ(d.y, y[k] + look.offsetY);
      EXPECT_EQ(d.opacity, fade);
      EXPECT_FALSE(d.opaque);
      EXPECT_EQ(d.tinted, look.tinted);
      if (look.tinted) {
        const Rgb& t = kLevel4Tints[k - 1];
        EXPECT_EQ(d.tint, MakeColour(t.r, t.g, t.b));
      }
    }
    if (n > 120 && fade == 0) fadedOut = true;
    if (next >= 0) break;
    ASSERT_LT(n, 300) << "the cleared level never handed over";
  }
  EXPECT_TRUE(fadedOut);
  EXPECT_TRUE(sawFrame[1] && sawFrame[2] && sawFrame[3]);
  EXPECT_TRUE(sawFaintFrame);
  ConfigureHeadless(HeadlessOptions{});
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, EnemyDrawing, ::testing::ValuesIn(kLooks),
                         [](const ::testing::TestParamInfo<EnemyLook>& info) {
                           return "Level" + std::to_string(info.param.level);
                         });

}  // namespace
}  // namespace wimbolt
