// The level engine: the hero's rules, the enemies' ladder choices, apple
// placement and the first frame that takes apples, the fade and the
// hand-overs, pause and Esc, the step bonus, extra lives and the window
// title. Most cases run the real game headless; the ones that need a
// cleared level or a touch run the engine in-process.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "levels/engine.h"
#include "levels/layout.h"
#include "shell/numbers.h"
#include "shell/registry.h"
#include "shell/state.h"
#include "tests/support/driver.h"
#include "tests/support/fresh_start.h"
#include "tests/support/level_player.h"

namespace wimbolt {
namespace {

using test::Json;
using test::RunHeadless;
using test::RunOptions;
using test::RunResult;

RunResult RunLevel(int level, std::vector<std::string> keys, int frames, int seed = 1) {
  RunOptions o;
  o.startLevel = level;
  o.keys = std::move(keys);
  o.frames = frames;
  o.seed = seed;
  RunResult r = RunHeadless(o);
  EXPECT_EQ(r.exitCode, 0);
  return r;
}

bool Slept301(const Json& frame) {
  for (const Json& s : frame["sleeps"].array)
    if (s.Int() == 301) return true;
  return false;
}

// ---- the hero ------------------------------------------------------------------
struct HeroCase {
  const char* what;
  int level;
  std::vector<std::string> keys;
  int frame;  // the record checked
  int x, y, steps, facing;
};

TEST(LevelHero, MovesByTheRulesOfFloorsAndLadders) {
  const HeroCase cases[] = {
      {"level 1: stops at the first foot, 195, after 60 moves", 1, {"1-100 RIGHT"}, 100, 195, 480, 61, 1},
      {"level 2: stops at the foot at 105 after 30 moves", 2, {"1-40 RIGHT"}, 40, 105, 480, 31, 1},
      {"level 2: Left steps back from the foot without turning", 2, {"1-40 RIGHT", "41 LEFT"}, 41, 102, 480, 32, 1},
      {"level 2: a second Left walks on and turns", 2, {"1-40 RIGHT", "41-42 LEFT"}, 42, 99, 480, 33, 2},
      {"level 2: climbing band 1 takes 31 frames", 2, {"1-30 RIGHT", "31-61 UP"}, 61, 105, 387, 62, 1},
      {"level 2: one frame short of the floor", 2, {"1-30 RIGHT", "31-60 UP"}, 60, 105, 390, 61, 1},
      {"level 9: stops at the foot at 141 after 42 moves", 9, {"1-60 RIGHT"}, 60, 141, 480, 43, 1},
      {"left bound: stops at x 3", 1, {"1-10 LEFT"}, 10, 3, 480, 5, 2},
      {"the skid: in place, facing left, 2 steps a frame", 1, {"1-10 LEFT+RIGHT"}, 10, 15, 480, 21, 2},
      {"Up away from any ladder does nothing", 1, {"1-10 UP"}, 10, 15, 480, 1, 1},
      {"Down on the bottom floor does nothing", 2, {"1-30 RIGHT", "31-40 DOWN"}, 40, 105, 480, 31, 1},
      {"Left and Right on a floor that is not his do nothing", 2,
       {"1-30 RIGHT", "31-40 UP", "41-45 LEFT+RIGHT"}, 45, 105, 450, 41, 1},
      {"Up and Down on a ladder: in place, climbing down, 2 steps", 2,
       {"1-30 RIGHT", "31-40 UP", "41-45 UP+DOWN"}, 45, 105, 450, 51, 1},
  };
  for (const HeroCase& c : cases) {
    const RunResult r = RunLevel(c.level, c.keys, c.frame);
    ASSERT_EQ(int(r.frames.size()), c.frame) << c.what;
    const Json& f = r.Frame(c.frame);
    ASSERT_EQ(f["livesLeft"].Int(), 4) << c.what << ": the hero died, pick another seed";
    EXPECT_EQ(f["heroX"].Int(), c.x) << c.what;
    EXPECT_EQ(f["heroY"].Int(), c.y) << c.what;
    EXPECT_EQ(f["stepCount"].Int(), c.steps) << c.what;
    EXPECT_EQ(f["heroFacing"].Int(), c.facing) << c.what;
    // The step bonus of the frame follows the steps: 1000 - Int(steps / 3).
    EXPECT_EQ(f["stepBonus"].Int(), 1000 - c.steps / 3) << c.what;
  }
}

TEST(LevelHero, UpDownKeepsClimbPictureAndWalkingClearsIt) {
  const RunResult r = RunLevel(2, {"1-30 RIGHT", "31-40 UP", "41 UP+DOWN", "42-80 DOWN", "81 LEFT"}, 81);
  EXPECT_EQ(r.Frame(40)["heroClimb"].Int(), 1);
  EXPECT_EQ(r.Frame(41)["heroClimb"].Int(), 2);
  EXPECT_EQ(r.Frame(80)["heroY"].Int(), 480);
  EXPECT_EQ(r.Frame(80)["heroClimb"].Int(), 2);  // still the climbing picture on the floor
  // On the foot facing right, Left steps back and keeps heroClimb.
  EXPECT_EQ(r.Frame(81)["heroX"].Int(), 102);
  EXPECT_EQ(r.Frame(81)["heroClimb"].Int(), 2);
}

// Level 3, x 387 is a hero slot of all four bands: from the bottom floor Up
// takes 77 frames to the top floor and counts 125 steps, with 9-px moves at
// the two crossings.
TEST(LevelHero, BigLadderClimbsSeveralBandsInOneFrame) {
  // The route passes the enemies; take the first seed on which none touches him.
  RunResult r;
  for (int seed = 1; seed <= 30; ++seed) {
    r = RunLevel(3, {"1-30 RIGHT", "31-61 UP", "62-155 RIGHT", "156-186 DOWN", "187-263 UP"},
                 263, seed);
    if (r.Frame(263)["livesLeft"].Int() == 4) break;
  }
  ASSERT_EQ(r.Frame(263)["livesLeft"].Int(), 4) << "the hero died on the way with every seed";
  ASSERT_EQ(r.Frame(186)["heroX"].Int(), 387);
  ASSERT_EQ(r.Frame(186)["heroY"].Int(), 480);
  const int steps = r.Frame(186)["stepCount"].Int();
  EXPECT_EQ(r.Frame(187)["heroY"].Int(), 474);  // 6 px per frame in band 1
  EXPECT_EQ(r.Frame(262)["heroY"].Int(), 108);
  EXPECT_EQ(r.Frame(263)["heroY"].Int(), 105);
  EXPECT_EQ(r.Frame(263)["stepCount"].Int(), steps + 125);
  bool saw9 = false;
  for (int f = 188; f <= 263; ++f)
    if (r.Frame(f - 1)["heroY"].Int() == 390 && r.Frame(f)["heroY"].Int() == 381) saw9 = true;
  EXPECT_TRUE(saw9);
}

// ---- the enemies ------------------------------------------------------------------
TEST(LevelEnemies, FirstLadderChoiceInFrame107OfLevel3) {
  for (int seed : {1, 2, 3, 4}) {
    const RunResult r = RunLevel(3, {}, 108, seed);
    for (int k = 1; k <= 5; ++k) {
      EXPECT_EQ(r.Frame(106)["enemyChoice"][size_t(k)].Int(), 0);
      const Json& f = r.Frame(107);
      const int choice = f["enemyChoice"][size_t(k)].Int();
      ASSERT_GE(choice, 1);
      ASSERT_LE(choice, 3);
      const bool topRow = k == 1 || k == 4 || k == 5;  // (15, 93); 2 and 3 at (15, 187)
      const int dir = f["enemyDir"][size_t(k)].Int();
      const int y = f["enemyY"][size_t(k)].Int();
      EXPECT_EQ(f["enemyX"][size_t(k)].Int(), 229);  // the ladder at 237
      if (choice == 1) {
        EXPECT_EQ(dir, 1);
      }
      if (choice == 2) {
        EXPECT_EQ(dir, 2);
      }
      if (choice == 3 && topRow) {
        EXPECT_EQ(dir, 3);
        EXPECT_EQ(y, 95);
      }
      if (choice == 3 && !topRow) {
        EXPECT_EQ(dir, 4);
        EXPECT_EQ(y, 185);
        EXPECT_EQ(f["enemyClimbBand"][size_t(k)].Int(), 4);
      }
      if (choice != 3) {
        EXPECT_EQ(y, topRow ? 93 : 187);
      }
    }
  }
}

TEST(LevelEnemies, TurnAtTheBoundsOnOddX) {
  const RunResult r = RunLevel(5, {}, 400, 7);
  // Enemies that walk the rows never leave 5..751 and turn there.
  for (const Json& f : r.frames)
    for (int k = 1; k <= 5; ++k) {
      const int x = f["enemyX"][size_t(k)].Int();
      EXPECT_GE(x, 5);
      EXPECT_LE(x, 751);
      EXPECT_EQ(x % 2, 1);
    }
}

// Level 3 gives enemy 1 the hero's ladders and enemies 2 to 5 lists of their
// own with the dark band-2 ladder at 105: no enemy is ever on a ladder that
// is not in its list, and every walking enemy stands on a row.
TEST(LevelEnemies, ClimbOnlyTheLaddersOfTheirOwnLists) {
  const std::set<int> lists[2][5] = {
      {{}, {105, 387}, {387, 687}, {105, 387, 597}, {237, 387, 687}},  // enemy 1
      {{}, {105, 387}, {105, 687}, {387, 597}, {237}},                 // enemies 2 to 5
  };
  const int rowY[6] = {0, 93, 187, 281, 375, 469};
  int climbing = 0;
  for (int seed : {1, 2, 3}) {
    const RunResult r = RunLevel(3, {}, 3000, seed);
    for (const Json& f : r.frames)
      for (int k = 1; k <= 5; ++k) {
        const int x = f["enemyX"][size_t(k)].Int(), y = f["enemyY"][size_t(k)].Int();
        const int dir = f["enemyDir"][size_t(k)].Int();
        if (dir == 1 || dir == 2) {
          EXPECT_TRUE(y == 93 || y == 187 || y == 281 || y == 375 || y == 469) << y;
          continue;
        }
        int band = 0;
        for (int b = 1; b <= 4; ++b)
          if (rowY[5 - b] <= y && y < rowY[6 - b]) band = b;
        if (dir == 4) band = f["enemyClimbBand"][size_t(k)].Int();
        ASSERT_GE(band, 1) << "frame " << f["frame"].Int() << " enemy " << k;
        EXPECT_TRUE(lists[k == 1 ? 0 : 1][band].count(x + 8))
            << "frame " << f["frame"].Int() << " enemy " << k << " x+8 " << x + 8 << " band " << band;
        ++climbing;
      }
  }
  EXPECT_GT(climbing, 100);
}

// ---- the frame: pause, Esc, the title, the banner ---------------------------------------
TEST(LevelFrame, PauseFreezesEverythingButTheKeys) {
  const RunResult r = RunLevel(2, {"10 P", "20 PAUSE"}, 30);
  EXPECT_EQ(r.Frame(9)["frameCounter"].Int(), 10);
  // The pause frame still runs the updates, then skips the hero and counters.
  EXPECT_EQ(r.Frame(10)["playfieldFade"].Int(), 30);
  EXPECT_EQ(r.Frame(10)["frameCounter"].Int(), 10);
  EXPECT_TRUE(Slept301(r.Frame(10)));
  for (int f = 11; f <= 19; ++f) {
    EXPECT_EQ(r.Frame(f)["playfieldFade"].Int(), 30);
    EXPECT_EQ(r.Frame(f)["frameCounter"].Int(), 10);
    EXPECT_EQ(r.Frame(f)["enemyX"][1].Int(), r.Frame(10)["enemyX"][1].Int());
    EXPECT_EQ(r.Frame(f)["bannerX"].Int(), r.Frame(10)["bannerX"].Int());
  }
  // The frame that ends the pause skips the updates and runs the counters.
  EXPECT_EQ(r.Frame(20)["playfieldFade"].Int(), 30);
  EXPECT_EQ(r.Frame(20)["frameCounter"].Int(), 11);
  EXPECT_TRUE(Slept301(r.Frame(20)));
  EXPECT_EQ(r.Frame(21)["playfieldFade"].Int(), 33);
}

TEST(LevelFrame, HeldPauseKeyTogglesEveryFrame) {
  const RunResult r = RunLevel(1, {"5-8 P"}, 12);
  // Toggles at 5, 6, 7 and 8: paused, running, paused, running.
  EXPECT_EQ(r.Frame(5)["frameCounter"].Int(), 5);
  EXPECT_EQ(r.Frame(6)["frameCounter"].Int(), 6);
  EXPECT_EQ(r.Frame(7)["frameCounter"].Int(), 6);
  EXPECT_EQ(r.Frame(8)["frameCounter"].Int(), 7);
  EXPECT_EQ(r.Frame(9)["frameCounter"].Int(), 8);
}

TEST(LevelFrame, EscReturnsToTheTitleAlsoWhilePaused) {
  for (const std::vector<std::string>& keys :
       {std::vector<std::string>{"5 ESC"}, std::vector<std::string>{"3 P", "5 ESC"}}) {
    const RunResult r = RunLevel(4, keys, 8);
    EXPECT_EQ(r.Frame(5)["screen"].string, "level4");
    EXPECT_TRUE(Slept301(r.Frame(5)));
    EXPECT_EQ(r.Frame(6)["screen"].string, "title");
  }
}

TEST(LevelFrame, WindowTitleShowsTruncatedPercentages) {
  struct Case { int level, score; const char* title; };
  // The default table: best 550, tenth 100.
  const Case cases[] = {
      {9, 1234, " Level 9     Hiscore: 224 %   Table: 1234 %"},
      {2, 29, " Level 2     Hiscore: 5 %   Table: 28 %"},
      {3, 58, " Level 3     Hiscore: 10 %   Table: 57 %"},
      {5, 0, " Level 5     Hiscore: 0 %   Table: 0 %"},
  };
  for (const Case& c : cases) {
    RunOptions o;
    o.startLevel = c.level;
    o.hasScore = true;
    o.startScore = c.score;
    o.frames = 2;
    const RunResult r = RunHeadless(o);
    ASSERT_EQ(r.frames.size(), 2u);
    EXPECT_EQ(r.Frame(2)["title"].string, c.title);
  }
}

TEST(LevelFrame, BannerAndAppleZoomTimeline) {
  const RunResult r = RunLevel(1, {}, 340);
  struct P { int frame, banner; };
  for (P p : {P{1, -345}, P{139, 345}, P{140, 350}, P{200, 350}, P{201, 355}, P{202, 360},
              P{330, 1000}, P{340, 1000}})
    EXPECT_EQ(r.Frame(p.frame)["bannerX"].Int(), p.banner) << p.frame;
  EXPECT_EQ(r.Frame(1)["appleZoom"].Int(), 119);
  EXPECT_EQ(r.Frame(48)["appleZoom"].Int(), 25);
  EXPECT_EQ(r.Frame(49)["appleZoom"].Int(), 23);
  EXPECT_EQ(r.Frame(85)["playfieldFade"].Int(), 255);
  EXPECT_EQ(r.Frame(84)["playfieldFade"].Int(), 252);
}

// ---- apples ------------------------------------------------------------------------
// The hero walks onto the nearest bottom-floor apple of level 1 well before
// the level's frame 81 and stands on it. Nothing is taken while the counter
// is 80 or less; in frame 81 that apple parks at (800, 800), the score gains
// the level's apple value, its pop-up lights at full strength and the apple
// sound plays once at volume 100, all in that one frame. The first seed from
// 1 on whose apple he reaches by frame 60 and keeps touching, uncaught,
// through frame 81 is played.
TEST(LevelApples, TouchedApplesWaitForFrame81) {
  constexpr int kBottomAppleY = 498;
  const LevelLayout& row = test::Row(1);
  const test::HeroRules rules(row);
  for (int seed = 1; seed <= 40; ++seed) {
    const RunResult probe = RunLevel(1, {}, 1, seed);
    const Json& set = probe.Frame(1);
    int apple = 0;
    for (int i = 1; i <= 11; ++i)
      if (set["appleYList"][size_t(i)].Int() == kBottomAppleY &&
          (!apple || set["appleXList"][size_t(i)].Int() < set["appleXList"][size_t(apple)].Int()))
        apple = i;
    if (!apple) continue;
    const size_t a = size_t(apple);
    const int ax = set["appleXList"][a].Int();
    const std::vector<test::Key> route = rules.Route(
        test::HeroState{}, [&](const test::HeroState& h) { return test::TouchesApple(h, ax, kBottomAppleY); });
    if (route.empty() || route.size() > 60) continue;
    const RunResult r = RunLevel(1, test::ScriptOf(route), 82, seed);
    ASSERT_EQ(int(r.frames.size()), 82);
    bool standsOnIt = true;
    for (int f = int(route.size()); f <= 81; ++f)
      standsOnIt = standsOnIt && r.Frame(f)["livesLeft"].Int() == set["livesLeft"].Int() &&
                   test::TouchesApple(test::HeroOf(r.Frame(f)), ax, kBottomAppleY);
    if (!standsOnIt) continue;

    ASSERT_EQ(set["soundOn"].Int(), 1);
    ASSERT_EQ(set["score"].Int(), 0);
    for (int f = 1; f <= 80; ++f) {
      const Json& s = r.Frame(f);
      ASSERT_EQ(s["frameCounter"].Int(), f + 1);  // record f is the level's frame f
      for (int i = 1; i <= 11; ++i) {
        EXPECT_EQ(s["appleXList"][size_t(i)].Int(), set["appleXList"][size_t(i)].Int()) << f;
        EXPECT_EQ(s["applePopupIntensityList"][size_t(i)].Int(), 0) << f;
      }
      EXPECT_EQ(s["score"].Int(), 0) << f;
      for (const Json& c : s["sounds"].array) EXPECT_NE(c[1].Int(), SND_APPLE_TAKEN) << "frame " << f;
      if (HasFailure()) break;  // the first early frame tells the fault
    }
    const Json& taken = r.Frame(81);
    EXPECT_EQ(taken["appleXList"][a].Int(), 800);
    EXPECT_EQ(taken["appleYList"][a].Int(), 800);
    EXPECT_EQ(taken["score"].Int(), row.appleValue);
    for (int i = 1; i <= 11; ++i)
      EXPECT_EQ(taken["applePopupIntensityList"][size_t(i)].Int(), i == apple ? 255 : 0) << i;
    ASSERT_EQ(taken["sounds"].array.size(), 2u);
    EXPECT_EQ(taken["sounds"][0][0].string, "volume");
    EXPECT_EQ(taken["sounds"][0][1].Int(), SND_APPLE_TAKEN);
    EXPECT_EQ(taken["sounds"][0][2].Int(), 100);
    EXPECT_EQ(taken["sounds"][1][0].string, "play");
    EXPECT_EQ(taken["sounds"][1][1].Int(), SND_APPLE_TAKEN);
    // Taken once: the next frame only fades the pop-up.
    EXPECT_EQ(r.Frame(82)["score"].Int(), row.appleValue);
    EXPECT_EQ(r.Frame(82)["applePopupIntensityList"][a].Int(), 254);
    EXPECT_TRUE(r.Frame(82)["sounds"].array.empty());
    return;
  }
  FAIL() << "no seed puts a bottom-floor apple within the hero's reach by frame 60";
}

// ---- lives ----------------------------------------------------------------------
TEST(LevelLives, ExtraLifeAtEvery5000AtMostOnePerFrame) {
  struct Case { int score; int livesAfter1, livesAfter2, divisorAfter2; };
  const Case cases[] = {
      {4999, 4, 4, 1},
      {5000, 5, 5, 2},
      {9999, 5, 5, 2},
      {10000, 5, 6, 3},
  };
  for (const Case& c : cases) {
    RunOptions o;
    o.startLevel = 2;
    o.hasScore = true;
    o.startScore = c.score;
    o.frames = 2;
    const RunResult r = RunHeadless(o);
    EXPECT_EQ(r.Frame(1)["livesLeft"].Int(), c.livesAfter1) << c.score;
    EXPECT_EQ(r.Frame(2)["livesLeft"].Int(), c.livesAfter2) << c.score;
    EXPECT_EQ(r.Frame(2)["extraLifeDivisor"].Int(), c.divisorAfter2) << c.score;
  }
}

// ---- in-process: apples, the fade-out, deaths ----------------------------------------
class LevelInProcess : public ::testing::Test {
 protected:
  void SetUp() override {
    // Every key up: the frames run here step the hero without reading the keyboard.
    test::ResetToFreshStart();
    OpenScreenInWindow(800, 551);
    BuildAllSprites();
    livesLeft = 4;
    extraLifeDivisor = 1;
    for (int i = 1; i <= 10; ++i) hofScores[i] = 600 - 50 * i;
  }
  static const LevelLayout& Row(int n) {
    const LevelLayout* row = FindLevelLayout(n);
    EXPECT_NE(row, nullptr);
    return *row;
  }
};

TEST_F(LevelInProcess, ApplesKeepTheirDistanceOverManySeeds) {
  // The clearance sets of each apple row as the level descriptions list them.
  struct Sets { int level; std::vector<int> rows[6]; };
  const Sets sets[] = {
      {1, {{}, {90, 360, 720}, {90, 178, 360, 618, 720}, {90, 178, 360, 618}, {90, 195, 360, 608}, {195, 608}}},
      {2, {{}, {387}, {153, 387, 645}, {153, 249, 549, 645}, {105, 249, 387, 549, 693}, {105, 387, 693}}},
      {4, {{}, {105, 447, 687}, {105, 237, 387, 447, 687}, {237, 387, 687}, {105, 237, 417, 687}, {105, 417, 687}}},
      {9, {{}, {105, 249, 543, 687}, {105, 141, 213, 249, 543, 579, 651, 687},
           {141, 177, 213, 579, 615, 651}, {141, 177, 615, 651}, {141, 651}}},
  };
  const int rowY[6] = {0, 122, 216, 310, 404, 498};
  for (const Sets& s : sets)
    for (int seed = 1; seed <= 25; ++seed) {
      SeedRandom(uint64_t(seed));
      SetUpLevelForBenchmark(Row(s.level));
      for (int i = 1; i <= 11; ++i) {
        int r = 0;
        for (int k = 1; k <= 5; ++k)
          if (appleYList[i] == rowY[k]) r = k;
        ASSERT_NE(r, 0) << appleYList[i];
        const int x = appleXList[i];
        EXPECT_GE(x, r == 5 ? 151 : 15);
        EXPECT_LE(x, 760);
        for (int l : s.rows[r]) EXPECT_GE(std::abs(x - l), 45) << "level " << s.level << " row " << r;
        for (int j = 1; j <= 11; ++j) {
          if (j != i && appleYList[j] == appleYList[i]) {
            EXPECT_GE(std::abs(x - appleXList[j]), 50);
          }
        }
        EXPECT_EQ(applePopupXList[i], x - 15);
        EXPECT_EQ(applePopupYList[i], appleYList[i] + 31);
        EXPECT_EQ(applePopupIntensityList[i], 0);
      }
    }
}

TEST_F(LevelInProcess, RunnersStartFarEnoughApart) {
  for (int seed = 1; seed <= 50; ++seed) {
    SeedRandom(uint64_t(seed));
    SetUpLevelForBenchmark(Row(1));
    const int32_t* s = bonusRunnerStartFrame;
    EXPECT_GE(std::abs(s[2] - s[1]), 100);
    EXPECT_GE(std::abs(s[3] - s[1]), 100);
    EXPECT_GE(std::abs(s[3] - s[2]), 100);
    EXPECT_GE(std::abs(s[4] - s[3]), 100);
    EXPECT_GE(std::abs(footprintRunnerStartFrame[2] - footprintRunnerStartFrame[1]), 100);
    for (int k = 1; k <= 4; ++k) {
      EXPECT_GE(s[k], k == 1 ? 350 : k == 2 ? 450 : k == 3 ? 650 : 800);
      EXPECT_EQ(bonusRunnerX[k], bonusRunnerSide[k] == 1 ? 800 : -100);
    }
  }
}

// With the fade at 255 when the last apple goes, the fade-out takes 85
// frames and the hand-over comes in the update of the 86th; the step bonus
// stands frozen meanwhile.
TEST_F(LevelInProcess, LastAppleFadesOutAndHandsOverAfter86Frames) {
  struct Case { int level; int next; };
  for (Case c : {Case{1, 2}, Case{9, 10}}) {
    SeedRandom(3);
    SetUpLevelForBenchmark(Row(c.level));
    for (int f = 1; f <= 100; ++f) ASSERT_EQ(RunLevelFrameForBenchmark(), -1);
    ASSERT_EQ(playfieldFade, 255);
    // The hero stands still, so every enemy test is against the start; keep him alive.
    livesLeft = 100;
    for (int i = 1; i <= 11; ++i) appleXList[i] = appleYList[i] = 800;
    const int bonus = stepBonus;
    stepCount = 2500;  // would change the bonus if it were still worked out
    ASSERT_EQ(RunLevelFrameForBenchmark(), -1);  // the frame of the last take
    ASSERT_EQ(levelComplete, 1);
    EXPECT_EQ(stepBonus, bonus);
    for (int f = 1; f <= 85; ++f) {
      ASSERT_EQ(RunLevelFrameForBenchmark(), -1) << f;
      EXPECT_EQ(playfieldFade, 255 - 3 * f);
    }
    EXPECT_EQ(stepBonus, bonus);
    EXPECT_EQ(RunLevelFrameForBenchmark(), c.next);
  }
}

TEST_F(LevelInProcess, TouchCostsALifeAndTheLastOneEndsTheGame) {
  SeedRandom(5);
  SetUpLevelForBenchmark(Row(2));
  for (int f = 1; f <= 90; ++f) RunLevelFrameForBenchmark();
  ASSERT_EQ(livesLeft, 4);
  const int counter = frameCounter;
  // Enemy 1 walks right onto the hero's start on the bottom row; enemy 2 too.
  for (int k : {1, 2}) {
    enemyX[k] = 5;
    enemyY[k] = 473;
    enemyDir[k] = 1;
  }
  ASSERT_EQ(RunLevelFrameForBenchmark(), -1);
  EXPECT_EQ(livesLeft, 3);  // two enemies, one life
  EXPECT_EQ(playfieldFade, 0);
  EXPECT_EQ(heroX, 15);
  EXPECT_EQ(enemyX[1], 15);
  EXPECT_EQ(enemyY[1], 97);
  EXPECT_EQ(enemyY[2], 191);
  EXPECT_EQ(frameCounter, counter + 1);
  // The fatal touch: the next frame's update hands over to the game end.
  livesLeft = 0;
  enemyX[1] = 5;
  enemyY[1] = 473;
  ASSERT_EQ(RunLevelFrameForBenchmark(), -1);
  EXPECT_EQ(livesLeft, -1);
  EXPECT_EQ(RunLevelFrameForBenchmark(), int(GameEndScreen));
}


// A runner touched by the hero's pick-up box scores, parks and lights its
// pop-up; a footprint runner takes 400 steps, not below 0.
TEST_F(LevelInProcess, CaughtRunnersScoreAndFootprintsTakeSteps) {
  struct Case { int level; int steps; int stepsAfter; };
  for (Case c : {Case{3, 250, 0}, Case{3, 1000, 600}, Case{11, 1000, 600}}) {
    SeedRandom(9);
    SetUpLevelForBenchmark(Row(c.level));
    for (int f = 1; f <= 20; ++f) RunLevelFrameForBenchmark();
    livesLeft = 100;
    // Bonus runner 2 waits on the left (side 2), right under the hero.
    bonusRunnerSide[2] = 2;
    bonusRunnerState[2] = 1;
    bonusRunnerX[2] = heroX + 4;
    bonusRunnerY[2] = heroY;
    const int before = score;
    RunLevelFrameForBenchmark();
    const int value = score - before;
    if (c.level == 3)
      EXPECT_EQ(value, 300);
    else
      EXPECT_TRUE(value == 200 || value == 500 || value == 700 || value == 1000) << value;
    EXPECT_EQ(bonusRunnerX[2], -100);
    EXPECT_EQ(bonusRunnerY[2], -100);
    // Footprint runner 1 from the right (side 1).
    stepCount = c.steps;
    footprintRunnerSide[1] = 1;
    footprintRunnerState[1] = 1;
    footprintRunnerX[1] = heroX;
    footprintRunnerY[1] = heroY + 10;
    const int score2 = score;
    RunLevelFrameForBenchmark();
    EXPECT_EQ(score - score2, 10);
    EXPECT_EQ(stepCount, c.stepsAfter);
    EXPECT_EQ(footprintRunnerX[1], 800);
    EXPECT_EQ(footprintRunnerY[1], 800);
  }
}


// With sound on, a level after the first never repeats the previous pick;
// the pick gives the tune and its volume.
TEST_F(LevelInProcess, TuneDiffersFromThePreviousLevel) {
  const int sound[6] = {0, SND_LEVEL_MUSIC_1, SND_LEVEL_MUSIC_2, SND_LEVEL_MUSIC_3,
                        SND_LEVEL_MUSIC_4, SND_LEVEL_MUSIC_5};
  const int volume[6] = {0, 52, 51, 51, 40, 51};
  soundOn = 1;
  for (int seed = 1; seed <= 40; ++seed) {
    SeedRandom(uint64_t(seed));
    const int previous = 1 + seed % 5;
    tunePick = int8_t(previous);
    SetUpLevelForBenchmark(Row(2 + seed % 8));
    EXPECT_NE(tunePick, previous);
    ASSERT_GE(tunePick, 1);
    ASSERT_LE(tunePick, 5);
    EXPECT_EQ(currentTune, sound[tunePick]);
    EXPECT_EQ(tuneVolume, volume[tunePick]);
  }
  // With sound off the set-up leaves the tune alone.
  soundOn = 0;
  tunePick = 4;
  currentTune = 10;
  SetUpLevelForBenchmark(Row(3));
  EXPECT_EQ(tunePick, 4);
  EXPECT_EQ(currentTune, 10);
}

}  // namespace
}  // namespace wimbolt
