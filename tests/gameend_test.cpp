// The game-end screen, run headless through the test driver from its test
// entry: both versions, the score limit, initials entry, leaving without a
// new entry, the sleeps and the save.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "halloffame/score_file.h"
#include "platform/headless.h"
#include "shell/numbers.h"
#include "shell/registry.h"
#include "shell/screens.h"
#include "shell/state.h"
#include "tests/support/driver.h"
#include "tests/support/fresh_start.h"
#include "tests/support/sprite_reader.h"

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
  o.extraArgs = {"--start-game-end"};
  if (completed) o.extraArgs.emplace_back("--completed");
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

TEST(GameEndScreen, ALostLevelHandsOverToIt) {
  RunOptions o;
  o.startLevel = 14;
  o.hasLives = true;
  o.startLives = -1;
  o.hasScore = true;
  o.startScore = 5000;
  o.frames = 8;
  o.keys = {"3-5 K"};
  const RunResult r = RunHeadless(o);
  ASSERT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.Frame(1)["screen"].string, "level14");
  EXPECT_EQ(r.Frame(2)["screen"].string, "gameend");
  EXPECT_EQ(r.Frame(2)["title"].string, " Game Over");
  EXPECT_EQ(r.Frame(2)["scoreText"].string, "5000");
  ASSERT_EQ(LastGameEndFrame(r), 6);
  EXPECT_EQ(r.Frame(6)["hofNames"][1].string, "kkk");
  EXPECT_EQ(r.Frame(6)["hofScores"][1].Int(), 5000);
}

// ---- in-process: what each frame shows --------------------------------------

class GameEndInProcess : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* before = std::getenv("XDG_DATA_HOME");
    hadDataHome = before != nullptr;
    if (before) savedDataHome = before;
    dataHome = test::MakeTempDir();
    setenv("XDG_DATA_HOME", dataHome.c_str(), 1);
    test::ResetToFreshStart();
    OpenScreenInWindow(800, 551);
    BuildAllSprites();
    for (int i = 1; i <= 10; ++i) hofScores[i] = 600 - 50 * i, hofNames[i] = u"abc";
  }
  void TearDown() override {
    ConfigureHeadless(HeadlessOptions{});
    fs::remove_all(dataHome);
    if (hadDataHome) setenv("XDG_DATA_HOME", savedDataHome.c_str(), 1);
    else unsetenv("XDG_DATA_HOME");
  }
  // Runs the screen for `frames` frames (or until it hands over) with the
  // keys given per frame of this run, counted from 1.
  ScreenId Run(int frames, const std::vector<std::pair<int, std::vector<int>>>& keys) {
    HeadlessOptions o;
    const int base = HeadlessFramesPresented();
    for (const auto& [frame, codes] : keys) o.keys.push_back({base + frame, base + frame, codes});
    o.frameLimit = base + frames;
    ConfigureHeadless(o);
    const ScreenId next = ShowGameEndScreen();
    framesShown = HeadlessFramesPresented() - base;
    return next;
  }
  uint32_t At(int x, int y) const { return FramePixels()[y * kScreenWidth + x]; }
  // Every opaque pixel of the sprite shows at (x, y), in the tint when given.
  void ExpectDrawn(int sprite, int x, int y, int tintR = -1, int tintG = 0, int tintB = 0) const {
    ASSERT_TRUE(SpriteExists(sprite)) << sprite;
    int opaque = 0, wrong = 0;
    for (int sy = 0; sy < SpriteHeight(sprite); ++sy)
      for (int sx = 0; sx < SpriteWidth(sprite); ++sx) {
        const int64_t own = test::PixelRgb(sprite, sx, sy);
        if (own < 0) continue;
        ++opaque;
        const uint32_t want = tintR < 0 ? uint32_t(own) : uint32_t(tintR << 16 | tintG << 8 | tintB);
        if (At(x + sx, y + sy) != want) ++wrong;
      }
    EXPECT_GT(opaque, 0) << sprite;
    EXPECT_EQ(wrong, 0) << "sprite " << sprite << " at (" << x << ", " << y << ")";
  }
  // A grey drawn at an opacity over the dark starfield: each channel within
  // what the blend can give.
  void ExpectGreyDrawn(int sprite, int x, int y, int grey, int opacity) const {
    const int low = (grey * opacity + 127) / 255;
    const int high = (grey * opacity + 255 * (255 - opacity) + 127) / 255;
    int wrong = 0;
    for (int sy = 0; sy < SpriteHeight(sprite); ++sy)
      for (int sx = 0; sx < SpriteWidth(sprite); ++sx) {
        if (test::PixelRgb(sprite, sx, sy) < 0) continue;
        const uint32_t p = At(x + sx, y + sy);
        for (int shift : {0, 8, 16}) {
          const int c = int(p >> shift & 0xFF);
          if (c < low || c > high) ++wrong;
        }
      }
    EXPECT_EQ(wrong, 0) << "sprite " << sprite << " at (" << x << ", " << y << ")";
  }
  bool AnyDrawn(int sprite, int x, int y) const {
    for (int sy = 0; sy < SpriteHeight(sprite); ++sy)
      for (int sx = 0; sx < SpriteWidth(sprite); ++sx)
        if (test::PixelRgb(sprite, sx, sy) >= 0 && At(x + sx, y + sy) == uint32_t(test::PixelRgb(sprite, sx, sy)))
          return true;
    return false;
  }

  std::string dataHome;
  bool hadDataHome = false;
  std::string savedDataHome;
  int framesShown = 0;
};

TEST_F(GameEndInProcess, EnteringInitialsShowsHeadlineScoreLettersAndDots) {
  score = 4321;
  soundOn = 0;
  endTunePlaying = 0;
  EXPECT_EQ(Run(3, {{1, {LetterScanCode('J')}}, {2, {LetterScanCode('I')}}}), QuitProgram);
  EXPECT_EQ(endTunePlaying, 0) << "with sound off nothing plays";
  ExpectDrawn(SPR_GAME_OVER_TEXT, 339, 140, 255, 255, 255);
  ExpectDrawn(SPR_ENTER_INITIALS, 303, 182);
  EXPECT_FALSE(AnyDrawn(SPR_NO_SCORE_TEXT, 226, 182));
  ExpectDrawn(SPR_HUD_SCORE_LABEL, 6, 5);
  const int digits[] = {4, 3, 2, 1};
  for (int k = 1; k <= 4; ++k) ExpectDrawn(SPR_FONT_DIGIT_0 + digits[k - 1], 76 + 14 * k, 5, 213, 223, 124);
  ExpectDrawn(SPR_ENEMY_CHOMPER_GREEN + 2, 22, 161);
  ExpectDrawn(SPR_ENEMY_CHOMPER_GREEN + 2, 730, 161);
  ExpectDrawn(SPR_FONT_LETTER_A + ('j' - 'a'), 380, 232, 255, 255, 255);
  ExpectDrawn(SPR_FONT_LETTER_A + ('i' - 'a'), 394, 232, 255, 255, 255);
  ExpectGreyDrawn(SPR_FONT_DOT, 408, 232, 150, 250);
  EXPECT_FALSE(AnyDrawn(SPR_SAVING_TEXT, 339, 301));
}

TEST_F(GameEndInProcess, TheThirdLetterShowsSavingThenInsertsAndSaves) {
  score = 333;
  const int n = LetterScanCode('N');
  EXPECT_EQ(Run(10, {{1, {n}}, {2, {n}}, {3, {n}}}), TitleScreen);
  EXPECT_EQ(framesShown, 4);
  // The last frame shown stays during the waits: three letters, "SAVING...".
  for (int k = 0; k < 3; ++k) ExpectDrawn(SPR_FONT_LETTER_A + ('n' - 'a'), 380 + 14 * k, 232, 255, 255, 255);
  ExpectDrawn(SPR_SAVING_TEXT, 339, 301, 90, 90, 90);
  EXPECT_EQ(hofNames[6], u"nnn");
  EXPECT_EQ(hofScores[6], 333);
  EXPECT_EQ(hofScores[10], 150);
  EXPECT_EQ(gameStarted, 1);
  std::string bytes;
  std::ifstream in(dataHome + "/wimbolt/Wimbolt.dat", std::ios::binary);
  bytes.assign(std::istreambuf_iterator<char>(in), {});
  Text names[11];
  int32_t scores[11] = {};
  ASSERT_EQ(ParseScoreFile(bytes, names, scores), ScoreFileAccepted);
  EXPECT_EQ(names[6], u"nnn");
}

// A close request right after the third letter, in the pass that would show
// "SAVING...", still enters and saves the name before the game ends; one
// after the second letter ends it with nothing saved.
TEST_F(GameEndInProcess, AClosedWindowKeepsANameTypedInFullOnly) {
  const int n = LetterScanCode('N');
  const std::string file = dataHome + "/wimbolt/Wimbolt.dat";
  for (const int typed : {2, 3}) {
    for (int i = 1; i <= 10; ++i) hofScores[i] = 600 - 50 * i, hofNames[i] = u"abc";
    fs::remove_all(dataHome + "/wimbolt");
    score = 333;
    EXPECT_EQ(Run(typed, {{1, {n}}, {2, {n}}, {3, {n}}}), QuitProgram) << typed;
    EXPECT_EQ(framesShown, typed);
    std::ifstream in(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    Text names[11];
    int32_t scores[11] = {};
    if (typed == 2) {
      EXPECT_EQ(hofNames[6], u"abc") << "half a name is dropped";
      EXPECT_FALSE(fs::exists(file));
      continue;
    }
    EXPECT_EQ(hofNames[6], u"nnn");
    EXPECT_EQ(hofScores[6], 333);
    EXPECT_EQ(HeadlessWindowTitle(), " Saving score...");
    ASSERT_EQ(ParseScoreFile(bytes, names, scores), ScoreFileAccepted);
    EXPECT_EQ(names[6], u"nnn");
    EXPECT_EQ(scores[6], 333);
  }
}

TEST_F(GameEndInProcess, AFailedSaveSaysSoInTheTitleForTheSavesWait) {
  const int n = LetterScanCode('N');
  int64_t sleeps[2] = {};
  for (const bool blocked : {false, true}) {
    // With the data folder's place taken by a file the save cannot be made.
    if (blocked) std::ofstream(dataHome + "/wimbolt") << "not a folder";
    for (int i = 1; i <= 10; ++i) hofScores[i] = 600 - 50 * i, hofNames[i] = u"abc";
    score = 333;
    const int64_t before = HeadlessSleptMs();
    EXPECT_EQ(Run(10, {{1, {n}}, {2, {n}}, {3, {n}}}), TitleScreen);
    sleeps[blocked] = HeadlessSleptMs() - before;
    EXPECT_EQ(HeadlessWindowTitle(), blocked ? " Saving score... failed" : " Saving score...");
    // The rest of the screen is what a good save shows.
    ExpectDrawn(SPR_SAVING_TEXT, 339, 301, 90, 90, 90);
    EXPECT_EQ(hofNames[6], u"nnn");
    if (!blocked) fs::remove_all(dataHome + "/wimbolt");
  }
  EXPECT_EQ(sleeps[0], sleeps[1]) << "the waits stay as they are";
}

TEST_F(GameEndInProcess, ALowScoreAfterLevel20ShowsCongratulationsAndTheNoScoreLine) {
  score = 99;
  gameCompleted = 1;
  soundOn = 1;
  EXPECT_EQ(Run(2, {{1, {LetterScanCode('A')}}}), QuitProgram);
  ExpectDrawn(SPR_CONGRATULATIONS_TEXT, 301, 140, 193, 129, 120);
  EXPECT_FALSE(AnyDrawn(SPR_GAME_OVER_TEXT, 339, 140));
  ExpectGreyDrawn(SPR_NO_SCORE_TEXT, 226, 182, 120, 230);
  EXPECT_FALSE(AnyDrawn(SPR_ENTER_INITIALS, 303, 182));
  EXPECT_FALSE(AnyDrawn(SPR_FONT_DOT, 380, 232));
  EXPECT_EQ(endTunePlaying, 1);
}

}  // namespace
}  // namespace wimbolt
