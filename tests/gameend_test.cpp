// The game-end screen, run headless through the test driver from its test
// entry: both versions, the score limit, initials entry, leaving without a
// new entry, the sleeps and the save.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "halloffame/score_file.h"
#include "tests/support/driver.h"

namespace wimbolt {
namespace {

namespace fs = std::filesystem;
using test::Json;
using test::RunHeadless;
using test::RunOptions;
using test::RunResult;

RunResult RunGameEnd(int score, std::vector<std::string> keys, int frames, bool completed = false,
                     const std::string& dataHome = "") {
  RunOptions o;
  o.hasScore = true;
  o.startScore = score;
  o.keys = std::move(keys);
  o.frames = frames;
  o.dataHome = dataHome;
  o.extraArgs.push_back("--start-game-end");
  if (completed) o.extraArgs.push_back("--completed");
  return RunHeadless(o);
}

std::string ScoreFileBytes(const RunResult& r) {
  std::ifstream in(r.dataHome + "/wimbolt/Wimbolt.dat", std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::vector<int> Sleeps(const Json& frame) {
  std::vector<int> out;
  for (const Json& v : frame["sleeps"].array) out.push_back(v.Int());
  return out;
}

// The frame in which the screen handed over: the last "gameend" record.
int LastGameEndFrame(const RunResult& r) {
  int last = 0;
  for (size_t i = 0; i < r.frames.size(); ++i)
    if (r.frames[i]["screen"].string == "gameend") last = int(i) + 1;
  return last;
}

std::vector<std::string> Names(const Json& frame) {
  std::vector<std::string> out;
  for (int i = 1; i <= 10; ++i) out.push_back(frame["hofNames"][size_t(i)].string);
  return out;
}

TEST(GameEndScreen, AQualifyingScoreTypesThreeInitialsInsertsAndSaves) {
  // 120 lies between the ninth (150) and tenth (100) default scores.
  // With two letters held the earlier one in the alphabet counts; letters
  // after the third do nothing.
  const RunResult r = RunGameEnd(120, {"2 B", "3 O+X", "4 Z+B", "5-6 Q"}, 12);
  ASSERT_EQ(r.exitCode, 0);
  const Json& first = r.Frame(1);
  EXPECT_EQ(first["screen"].string, "gameend");
  EXPECT_EQ(first["title"].string, " Game Over");
  EXPECT_EQ(first["scoreText"].string, "120");
  EXPECT_EQ(first["starCountNear"].Int(), 11);
  EXPECT_EQ(first["starCountMid"].Int(), 25);
  EXPECT_EQ(first["starCountFar"].Int(), 75);
  EXPECT_EQ(first["endTunePlaying"].Int(), 1);  // the test entry loads no sounds to hear it

  // One letter per pass with a 199 ms wait; the third letter's frame stays
  // for 1302 ms, then the insertion, 111 ms, and the save's 508 ms.
  EXPECT_EQ(Sleeps(r.Frame(1)), std::vector<int>{508}) << "the start-up load";
  EXPECT_EQ(Sleeps(r.Frame(2)), std::vector<int>{199});
  EXPECT_EQ(Sleeps(r.Frame(3)), std::vector<int>{199});
  EXPECT_EQ(Sleeps(r.Frame(4)), std::vector<int>{199});
  ASSERT_EQ(LastGameEndFrame(r), 5);
  EXPECT_EQ(Sleeps(r.Frame(5)), (std::vector<int>{1302, 111, 508}));
  EXPECT_EQ(r.Frame(5)["gameStarted"].Int(), 1);
  EXPECT_EQ(r.Frame(6)["screen"].string, "title");

  const std::vector<std::string> expected{"bep", "qvl", "tud", "gox", "yas", "fub", "dwe", "hoz", "jin", "bob"};
  EXPECT_EQ(Names(r.Frame(5)), expected);
  EXPECT_EQ(r.Frame(5)["hofScores"][10].Int(), 120);
  EXPECT_EQ(r.Frame(6)["hofNameTexts"][10].string, "bob");

  Text names[11];
  int32_t scores[11] = {};
  ASSERT_EQ(ParseScoreFile(ScoreFileBytes(r), names, scores), ScoreFileAccepted);
  EXPECT_EQ(ToUtf8(names[10]), "bob");
  EXPECT_EQ(scores[10], 120);
  EXPECT_EQ(ToUtf8(names[9]), "jin");
}

TEST(GameEndScreen, TheScoreIsLimitedTo99999AndTheTableIsKeptAcrossRuns) {
  const RunResult r = RunGameEnd(123456, {"2-4 W"}, 8, /*completed=*/true);
  ASSERT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.Frame(1)["title"].string, " Congratulations");
  EXPECT_EQ(r.Frame(1)["gameCompleted"].Int(), 1);
  EXPECT_EQ(r.Frame(1)["score"].Int(), 99999);
  EXPECT_EQ(r.Frame(1)["scoreText"].string, "99999");
  ASSERT_EQ(LastGameEndFrame(r), 5);
  EXPECT_EQ(r.Frame(5)["hofNames"][1].string, "www");
  EXPECT_EQ(r.Frame(5)["hofScores"][1].Int(), 99999);
  EXPECT_EQ(r.Frame(5)["hofNames"][2].string, "bep");

  // The next run reads that table back at start-up: its tenth score is now
  // 150, so 149 does not qualify.
  const RunResult next = RunGameEnd(149, {"2 A", "3 SPACE"}, 6, false, r.dataHome);
  ASSERT_EQ(next.exitCode, 0);
  EXPECT_EQ(next.Frame(1)["hofNames"][1].string, "www");
  EXPECT_EQ(next.Frame(1)["hofScores"][10].Int(), 150);
  EXPECT_EQ(LastGameEndFrame(next), 3);
  EXPECT_EQ(Sleeps(next.Frame(3)), std::vector<int>{301});
}

TEST(GameEndScreen, WithoutAPlaceOnlyTheLeaveKeysLeaveAndNothingIsSaved) {
  for (const char* key : {"ESC", "BACKSPACE", "RETURN", "KP_ENTER", "SPACE"}) {
    // 99 is one below the tenth default score; letters do nothing.
    const RunResult r = RunGameEnd(99, {"2-3 A+B+C", std::string("4 ") + key}, 7);
    ASSERT_EQ(r.exitCode, 0) << key;
    EXPECT_EQ(r.Frame(1)["title"].string, " Game Over");
    ASSERT_EQ(LastGameEndFrame(r), 4) << key;
    EXPECT_EQ(Sleeps(r.Frame(2)), std::vector<int>{}) << key;
    EXPECT_EQ(Sleeps(r.Frame(4)), std::vector<int>{301}) << key;
    EXPECT_EQ(r.Frame(5)["screen"].string, "title") << key;
    EXPECT_EQ(r.Frame(4)["hofNames"][10].string, "pog") << key;
    EXPECT_EQ(ScoreFileBytes(r), "") << "the empty file made at start-up stays, " << key;
  }
}

TEST(GameEndScreen, AnEqualScoreQualifiesAndTheLeaveKeysThenDoNothing) {
  const RunResult r = RunGameEnd(100, {"2-3 ESC+SPACE+RETURN+BACKSPACE+KP_ENTER"}, 6);
  ASSERT_EQ(r.exitCode, 0);
  EXPECT_EQ(LastGameEndFrame(r), 6) << "still waiting for initials";
  for (int f = 2; f <= 6; ++f) EXPECT_EQ(Sleeps(r.Frame(f)), std::vector<int>{}) << f;
  // Closing the window mid-entry saves nothing.
  const RunResult closed = RunGameEnd(100, {"2-3 K"}, 3);
  ASSERT_EQ(closed.exitCode, 0);
  EXPECT_EQ(ScoreFileBytes(closed), "");
}

TEST(GameEndScreen, AFinishedLowGameShowsCongratulationsAboveTheNoScoreLine) {
  const RunResult r = RunGameEnd(5, {"3 RETURN"}, 4, /*completed=*/true);
  ASSERT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.Frame(1)["title"].string, " Congratulations");
  EXPECT_EQ(r.Frame(1)["headlineX"].Int(), 301);
  EXPECT_EQ(LastGameEndFrame(r), 3);
}

}  // namespace
}  // namespace wimbolt
