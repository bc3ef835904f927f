// The title screen's timelines, driven headless through the test driver.
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "tests/support/driver.h"

namespace wimbolt::test {
namespace {

bool HasSound(const Json& frame, const std::string& op, int sound) {
  for (const Json& s : frame["sounds"].array)
    if (s[0].string == op && s[1].Int() == sound) return true;
  return false;
}

// One plain run through the loading screen into the menu, shared by the
// timeline checks below.
const RunResult& FirstVisit() {
  static const RunResult run = [] {
    RunOptions o;
    o.frames = 1000;
    return RunHeadless(o);
  }();
  return run;
}

TEST(LoadingScreen, FadeTimelineAndOneSoundLoad) {
  const RunResult& run = FirstVisit();
  ASSERT_EQ(run.exitCode, 0);
  ASSERT_EQ(run.frames.size(), 1000u);
  // A record holds the values its frame's update left, which the next frame draws.
  struct Point { int frame, fade; };
  const Point points[] = {{1, 0}, {2, 1}, {176, 254}, {177, 255}, {178, 255}, {749, 255},
                          {750, 255}, {751, 254}, {926, 1}, {927, 0}};
  for (const Point& p : points)
    EXPECT_EQ(run.Frame(p.frame)["loadingFadeIntensity"].Int(), p.fade) << "frame " << p.frame;
  EXPECT_EQ(run.Frame(177)["soundsLoaded"].Int(), 0);
  EXPECT_EQ(run.Frame(178)["soundsLoaded"].Int(), 1);
  EXPECT_EQ(run.Frame(926)["introShown"].Int(), 0);
  EXPECT_EQ(run.Frame(927)["introShown"].Int(), 1);
  EXPECT_EQ(run.Frame(1)["sleeps"][0].Int(), 508);  // the score load's pause
}

TEST(LoadingScreen, TextPulsesBetweenZeroAnd252) {
  const RunResult& run = FirstVisit();
  EXPECT_EQ(run.Frame(1)["loadingTextIntensity"].Int(), 179);
  int low = 255, high = 0;
  for (int f = 100; f <= 900; ++f) {
    const int v = run.Frame(f)["loadingTextIntensity"].Int();
    low = std::min(low, v);
    high = std::max(high, v);
  }
  EXPECT_EQ(low, 0);
  EXPECT_EQ(high, 252);
}

TEST(TitleMenu, WindowTitlesInfoLineAndMusic) {
  const RunResult& run = FirstVisit();
  EXPECT_EQ(run.Frame(1)["title"].string, " Blusker Wimbolt Vantrel v1.1");
  EXPECT_EQ(run.Frame(927)["title"].string, " Blusker Wimbolt Vantrel v1.1");
  EXPECT_EQ(run.Frame(928)["title"].string, " Blusker Wimbolt Vantrel");
  EXPECT_EQ(run.Frame(928)["infoLineNumber"].Int(), 48);
  EXPECT_TRUE(HasSound(run.Frame(928), "loop", 5));
  EXPECT_FALSE(HasSound(run.Frame(927), "loop", 5));
  EXPECT_EQ(run.Frame(928)["titleCycleFrame"].Int(), 3);  // the menu starts at t = 2
  const Json& f = run.Frame(1000);
  EXPECT_EQ(f["hofNames"][1].string, "bep");
  EXPECT_EQ(f["hofScoreTexts"][1].string, "550");
  EXPECT_EQ(f["hofNames"][10].string, "pog");
  EXPECT_EQ(f["hofScoreTexts"][10].string, "100");
  EXPECT_EQ(f["livesLeft"].Int(), 4);
  EXPECT_EQ(f["extraLifeDivisor"].Int(), 1);
}

TEST(TitleMenu, StartKeysStartLevelOneAfter301ms) {
  for (const char* key : {"RETURN", "KP_ENTER", "SPACE", "LCTRL", "RCTRL"}) {
    RunOptions o;
    o.frames = 935;
    o.keys = {std::string("930 ") + key};
    const RunResult run = RunHeadless(o);
    ASSERT_EQ(run.exitCode, 0) << key;
    EXPECT_EQ(run.Frame(930)["sleeps"][0].Int(), 301) << key;
    EXPECT_EQ(run.Frame(931)["screen"].string, "level1") << key;
  }
}

TEST(TitleMenu, StartKeyInTheLastLoadingFrameActsAtOnce) {
  RunOptions o;
  o.frames = 930;
  o.keys = {"927 SPACE", "900 M"};  // the sound key does nothing while loading
  const RunResult run = RunHeadless(o);
  EXPECT_EQ(run.Frame(900)["soundOn"].Int(), 1);
  EXPECT_EQ(run.Frame(928)["screen"].string, "level1");
}

TEST(TitleMenu, SoundKeyTogglesEveryFrameItIsHeld) {
  RunOptions o;
  o.frames = 960;
  o.keys = {"940-941 M", "950 S+SPACE"};
  const RunResult run = RunHeadless(o);
  EXPECT_EQ(run.Frame(940)["soundOn"].Int(), 0);
  EXPECT_TRUE(HasSound(run.Frame(940), "halt", 5));
  EXPECT_EQ(run.Frame(940)["sleeps"][0].Int(), 301);
  EXPECT_EQ(run.Frame(941)["soundOn"].Int(), 1);
  EXPECT_TRUE(HasSound(run.Frame(941), "loop", 5));
  // A start key wins over the sound key in the same frame.
  EXPECT_EQ(run.Frame(950)["soundOn"].Int(), 1);
  EXPECT_EQ(run.Frame(951)["screen"].string, "level1");
}

TEST(TitleMenu, EscLeavesALevelAndTheNextVisitSkipsLoading) {
  RunOptions o;
  o.frames = 960;
  o.keys = {"930 SPACE", "940 ESC"};
  const RunResult run = RunHeadless(o);
  ASSERT_EQ(run.exitCode, 0);
  // The first frame of the second visit is a menu frame with a random info line.
  int firstTitle = 0;
  for (int f = 941; f <= 960 && !firstTitle; ++f)
    if (run.Frame(f)["screen"].string == "title") firstTitle = f;
  ASSERT_NE(firstTitle, 0);
  EXPECT_EQ(run.Frame(firstTitle)["introShown"].Int(), 1);
  EXPECT_EQ(run.Frame(firstTitle)["title"].string, " Blusker Wimbolt Vantrel");
  EXPECT_EQ(run.Frame(firstTitle)["gameStarted"].Int(), 1);
  EXPECT_EQ(run.Frame(firstTitle)["livesLeft"].Int(), 4);
}

TEST(TestDriver, ClosesWithExitCodeZeroAndDumpsSprites) {
  const std::string data = MakeTempDir();
  const std::string dir = data + "/made/by/the/dump";
  // The dump takes no trace, so it is run without RunHeadless.
  const auto dump = [&](const std::string& folder) {
    const int status =
        System("XDG_DATA_HOME='" + data + "' '" WIMBOLT_HEADLESS_BINARY "' --dump-sprites '" + folder + "'");
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  };
  EXPECT_EQ(dump(dir), 0);
  int count = 0;
  for (int n : {1, 2, 10, 47, 224, 900, 2020, 3001, 3003, 8944})
    if (std::FILE* f = std::fopen((dir + "/" + std::to_string(n) + ".png").c_str(), "rb")) {
      std::fclose(f);
      ++count;
    }
  EXPECT_EQ(count, 10);
  EXPECT_EQ(dump("/proc/no-such-place"), 1);
}

}  // namespace
}  // namespace wimbolt::test

namespace wimbolt::test {
namespace {

// The trace notes every sound call, also where the test entries skipped the
// sound load: level 1's set-up stops the title music and starts a level tune.
TEST(TestDriver, TraceNotesSoundCallsOfATestEntry) {
  RunOptions o;
  o.startLevel = 1;
  o.frames = 2;
  const RunResult run = RunHeadless(o);
  ASSERT_EQ(run.exitCode, 0);
  bool haltedTitle = false, startedTune = false;
  for (const Json& s : run.Frame(1)["sounds"].array) {
    haltedTitle |= s[0].string == "halt" && s[1].Int() == 5;
    startedTune |= s[0].string == "loop" && s[1].Int() == run.Frame(1)["currentTune"].Int();
  }
  EXPECT_TRUE(haltedTitle);
  EXPECT_TRUE(startedTune);
}

}  // namespace
}  // namespace wimbolt::test
