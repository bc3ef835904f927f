// The level's heads-up display as drawn on a frame at a known state: the
// status bar and title lettering, the labels, the score, best-score and
// level digits with their tints, the step gauge or the frozen bonus, the
// hearts and the banner, each at its place and opacity, in drawing order.
// Read from the headless backend's draw record with the engine in-process.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "levels/engine.h"
#include "levels/layout.h"
#include "platform/headless.h"
#include "shell/registry.h"
#include "shell/screens.h"
#include "shell/state.h"
#include "tests/support/fresh_start.h"

namespace wimbolt {
namespace {

struct Want {
  int sprite, x, y, opacity;
  uint32_t tint;  // 0: drawn without a tint
  bool operator==(const Want&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Want& w) {
  return out << "{" << w.sprite << " at " << w.x << "," << w.y << " opacity " << w.opacity << " tint " << w.tint
             << "}";
}

const uint32_t kYellow = MakeColour(213, 223, 124);
const uint32_t kGreen = MakeColour(114, 177, 75);
const uint32_t kBanner = MakeColour(190, 190, 196);

// The sprites of the status bar, the HUD and the banner.
bool HudSprite(int n) {
  static const std::set<int> kHud = {60, 61, 62, 77, 78, 79, 50, 264, 265, 266, 267};
  return kHud.count(n) != 0 || (n >= 10 && n <= 19) || (n >= 2001 && n <= 2020);
}

class LevelHud : public ::testing::Test {
 protected:
  void SetUp() override {
    // Every key up: the frames run here step the hero without reading the keyboard.
    test::ResetToFreshStart();
    OpenScreenInWindow(800, 551);
    BuildAllSprites();
    for (int i = 1; i <= 10; ++i) hofScores[i] = 600 - 50 * i;
    hofScoreTexts[1] = u"550";  // as the title screen left the default table's best
    extraLifeDivisor = 1;
    HeadlessOptions o;
    o.recordDraws = true;
    ConfigureHeadless(o);
  }
  void TearDown() override { ConfigureHeadless(HeadlessOptions{}); }

  // Sets level `level` up with the score and lives given, as the test
  // driver's start options do, and runs frames 1 to n - 1.
  static void StartLevel(int level, int startScore, int lives, int n) {
    SeedRandom(2);
    SetUpLevelForBenchmark(*FindLevelLayout(level));
    score = startScore;
    scoreText = FormatInt(score);  // as the screen before left it
    livesLeft = int8_t(lives);
    extraLifeDivisor = int8_t(startScore / 5000 + 1);  // the extra lives of that score already given
    for (int f = 1; f < n; ++f) ASSERT_EQ(RunLevelFrameForBenchmark(), -1);
  }
  // The HUD draws of the next frame, in drawing order.
  static std::vector<Want> DrawNextFrame() {
    TakeHeadlessDraws();
    EXPECT_EQ(RunLevelFrameForBenchmark(), -1);
    std::vector<Want> out;
    for (const HeadlessDraw& d : TakeHeadlessDraws())
      if (HudSprite(d.sprite)) out.push_back({d.sprite, d.x, d.y, d.opacity, d.tinted ? d.tint : 0});
    return out;
  }
};

TEST_F(LevelHud, EveryItemAtItsPlaceOpacityAndTint) {
  struct Case {
    const char* what;
    int level, score, lives, frame;
    bool cleared;  // every apple taken two frames before, at full fade
    std::vector<Want> want;
  };
  const Case cases[] = {
      {"level 9, frame 10: fade 27, score 1234, three hearts, a full bonus", 9, 1234, 3, 10, false,
       {{61, 0, 23, 26, 0},  {62, 234, 29, 24, 0},  {77, 6, 5, 27, 0},       {78, 657, 5, 27, 0},
        // digits from the last to the first
        {14, 132, 5, 27, kYellow}, {13, 118, 5, 27, kYellow}, {12, 104, 5, 27, kYellow}, {11, 90, 5, 27, kYellow},
        {10, 755, 5, 27, kYellow}, {15, 741, 5, 27, kYellow}, {15, 727, 5, 27, kYellow},
        {79, 340, 5, 27, 0},  {19, 382, 5, 27, kGreen}, {264, 461, 5, 27, 0}, {265, 507, 6, 27, 0},
        {266, 607, 6, 254, 0}, {60, 189, 4, 27, 0},  {60, 209, 4, 27, 0},    {60, 229, 4, 27, 0},
        {2009, -305, 294, 244, kBanner}}},
      {"level 10, first frame: all faded out but the marker at the bonus of 1, four of six hearts", 10, 0, 6, 1,
       false,
       {{61, 0, 23, 0, 0},   {62, 234, 29, 0, 0},   {77, 6, 5, 0, 0},        {78, 657, 5, 0, 0},
        {10, 90, 5, 0, kYellow}, {10, 755, 5, 0, kYellow}, {15, 741, 5, 0, kYellow}, {15, 727, 5, 0, kYellow},
        {79, 340, 5, 0, 0},   {11, 382, 5, 0, kGreen}, {10, 396, 5, 0, kGreen}, {264, 461, 5, 0, 0},
        {265, 507, 6, 0, 0},  {266, 497, 6, 254, 0}, {60, 189, 4, 0, 0},      {60, 209, 4, 0, 0},
        {60, 229, 4, 0, 0},   {60, 249, 4, 0, 0},   {2010, -350, 294, 244, kBanner}}},
      {"level 20 cleared in frame 90: fading at 252, the frozen bonus of 1000, no hearts", 20, 40710, 0, 92, true,
       {{61, 0, 23, 242, 0},  {62, 234, 29, 221, 0},  {77, 6, 5, 252, 0},       {78, 657, 5, 252, 0},
        {10, 146, 5, 252, kYellow}, {11, 132, 5, 252, kYellow}, {17, 118, 5, 252, kYellow},
        {10, 104, 5, 252, kYellow}, {14, 90, 5, 252, kYellow},
        {10, 755, 5, 252, kYellow}, {15, 741, 5, 252, kYellow}, {15, 727, 5, 252, kYellow},
        {79, 340, 5, 252, 0},  {12, 382, 5, 252, kGreen}, {10, 396, 5, 252, kGreen}, {264, 461, 5, 252, 0},
        {50, 507, 5, 252, kYellow}, {10, 563, 5, 252, kYellow}, {10, 549, 5, 252, kYellow},
        {10, 535, 5, 252, kYellow}, {11, 521, 5, 252, kYellow},
        {2020, 105, 294, 244, kBanner}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StartLevel(c.level, c.score, c.lives, c.cleared ? c.frame - 2 : c.frame);
    if (c.cleared) {
      ASSERT_EQ(playfieldFade, 255);
      for (int i = 1; i <= 11; ++i) appleXList[i] = appleYList[i] = 800;
      ASSERT_EQ(RunLevelFrameForBenchmark(), -1);
      ASSERT_EQ(levelComplete, 1);
      ASSERT_EQ(RunLevelFrameForBenchmark(), -1);  // drawn at 255, then the fade-out starts
    }
    EXPECT_EQ(DrawNextFrame(), c.want);
  }
}

// The gauge marker: x 497 + bonus × 0.11, halves to even, green while the
// bonus lasts and orange once it is 0.
TEST_F(LevelHud, StepMarkerFollowsTheBonus) {
  struct Case { int steps, sprite, x; };
  const Case cases[] = {{1, 266, 607},    {4, 266, 607},    {1500, 266, 552}, {2550, 266, 514},
                        {2850, 266, 502}, {2997, 266, 497}, {3000, 267, 497}, {4000, 267, 497}};
  for (const Case& c : cases) {
    SCOPED_TRACE("steps " + std::to_string(c.steps));
    StartLevel(3, 0, 4, 5);
    stepCount = c.steps;
    ASSERT_EQ(RunLevelFrameForBenchmark(), -1);  // works the bonus out
    int markers = 0;
    for (const Want& w : DrawNextFrame())
      if (w.sprite == 266 || w.sprite == 267) {
        ++markers;
        EXPECT_EQ(w, (Want{c.sprite, c.x, 6, 254, 0}));
      }
    EXPECT_EQ(markers, 1);
  }
}

// P in frame 100 pauses and P in frame 110 goes on: frames 101 to 110 show
// the PAUSE picture over everything, and nothing else of them changes.
TEST_F(LevelHud, PausedFramesShowThePausePictureOverAStillFrame) {
  const int base = HeadlessFramesPresented();
  HeadlessOptions o;
  o.recordDraws = true;
  o.frameLimit = base + 115;
  o.keys = {{base + 100, base + 100, {KEY_P}}, {base + 110, base + 110, {KEY_P}}};
  ConfigureHeadless(o);
  SeedRandom(4);
  livesLeft = 4;
  EXPECT_EQ(PlayLevel(2), QuitProgram);
  std::vector<std::vector<Want>> frames(116);
  for (const HeadlessDraw& d : TakeHeadlessDraws())
    if (d.frame - base >= 1 && d.frame - base <= 115)
      frames[size_t(d.frame - base)].push_back({d.sprite, d.x, d.y, d.opacity, d.tinted ? d.tint : 0});
  const Want pause{8944, 359, 289, 240, 0};
  for (int n = 1; n <= 115; ++n) {
    SCOPED_TRACE("frame " + std::to_string(n));
    const std::vector<Want>& f = frames[size_t(n)];
    ASSERT_FALSE(f.empty());
    const bool paused = n >= 101 && n <= 110;
    EXPECT_EQ(f.back() == pause, paused);
    EXPECT_EQ(std::count(f.begin(), f.end(), pause), paused ? 1 : 0);
    if (n > 101 && paused) { EXPECT_EQ(f, frames[101]); }
  }
  EXPECT_NE(frames[111], frames[112]);  // running again
}

}  // namespace
}  // namespace wimbolt
