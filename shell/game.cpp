// Program start-up, the screen flow and shutdown.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "shell/numbers.h"
#include "shell/registry.h"
#include "shell/screens.h"
#include "shell/state.h"
#include "shell/title.h"

namespace wimbolt {

// RunGame reads these overrides at start-up; the score and lives flags are cleared once applied.
TestEntry testEntry;

namespace {

const char* ScreenName(ScreenId id) {
  if (id == TitleScreen) return "title";
  if (id == GameEndScreen) return "gameend";
  if (id == QuitProgram) return "quit";
  // One buffer per id keeps earlier returned names intact when another level is named. The id is
  // the row index, so it must be 0 to 20 here.
  static char names[21][12];
  std::snprintf(names[id], sizeof names[id], "level%d", int(id));
  return names[id];
}

ScreenId RunScreen(ScreenId id) {
  NoteRunningScreen(ScreenName(id));
  if (id == TitleScreen) return ShowTitleScreen();
  if (id == GameEndScreen) return ShowGameEndScreen();
  if (id >= 1 && id <= 20) return PlayLevel(int(id));
  // An id that matches no screen ends RunGame's loop.
  return QuitProgram;
}

// Writes every sprite as DIR/NUMBER.png, creating the folder; empty when
// all is written, else why the folder or a picture (named) cannot be.
std::string DumpSprites(const char* dir) {
  std::error_code error;
  std::filesystem::create_directories(dir, error);
  if (error) return error.message();
  for (int n = 0; n < kMaxSpriteNumber; ++n) {
    if (!SpriteExists(n)) continue;
    const std::string name = std::to_string(n) + ".png";
    if (!WriteSpritePng(n, std::string(dir) + "/" + name)) return name + ": " + std::strerror(errno);
  }
  return "";
}

}  // namespace

void ApplyTestEntryOverrides() {
  // The score is added but the lives are replaced: a score of 300 with an override of 500 becomes
  // 800. Clearing both flags makes a second call do nothing.
  if (testEntry.hasScore) score += testEntry.score;
  if (testEntry.hasLives) livesLeft = int8_t(testEntry.lives);
  testEntry.hasScore = testEntry.hasLives = false;
}

void EnterTitleWithoutMenu() {
  Starfield stars;
  TitleEntry(stars);
  titleBarState = 2;
}

void ShutDownSubsystems() { ShutDownPlatform(); }

// Does not return: std::exit skips the destructors of the callers' locals.
void QuitGame() {
  EndFramePass();
  ShutDownSubsystems();
  std::fflush(nullptr);
  std::exit(0);
}

void RunGame() {
  ClearStateBlock();
  StartPlatform();
  ReserveSpriteMemory();
  screenWidth = 800;
  screenHeight = 551;
  soundOn = 1;
  static const char16_t* const kDefaultNames[11] = {u"",    u"bep", u"qvl", u"tud", u"gox", u"yas",
                                                    u"fub", u"dwe", u"hoz", u"jin", u"pog"};
  for (int i = 1; i <= 10; ++i) {
    hofNames[i] = kDefaultNames[i];
    // Falls by 50 per place, from 550 at place 1 to 100 at place 10; entry 0 is not set here.
    hofScores[i] = int32_t(Truncate(i * -50.0 + 600.0));
  }
  introShown = 0;
  levelNumber = 0;
  endTunePlaying = 0;
  loadingTextIntensity = 177;
  soundsLoaded = 0;
  titleBarState = 0;
  // Runs after the defaults, so any score entries it stores replace them.
  LoadScores();

  ScreenId screen = TitleScreen;
  if (testEntry.dumpSprites) {
    EnterTitleWithoutMenu();
    if (const std::string problem = DumpSprites(testEntry.dumpDir); !problem.empty()) {
      std::fprintf(stderr, "wimbolt-headless: cannot write the sprites to %s: %s\n",
                   ShownPath(testEntry.dumpDir).c_str(), problem.c_str());
      ShutDownSubsystems();
      std::exit(1);
    }
    // Ends the process, so a sprite dump never reaches the screen loop.
    QuitGame();
  }
  if (testEntry.level >= 1 && testEntry.level <= 20) {
    EnterTitleWithoutMenu();
    introShown = 1;
    screen = LevelScreen(testEntry.level);
  }
  // Tested after the level, so the end screen wins when both are requested.
  if (testEntry.gameEnd) {
    EnterTitleWithoutMenu();
    introShown = 1;
    gameCompleted = testEntry.completed ? 1 : 0;
    if (testEntry.hasScore) score = testEntry.score;
    // Stops ApplyTestEntryOverrides from adding the same score again, which would turn 500 into
    // 1000.
    testEntry.hasScore = false;
    screen = GameEndScreen;
  }
  while (screen != QuitProgram) {
    // Each screen returns the id of the one to run next.
    screen = RunScreen(screen);
    EndFramePass();
  }
  QuitGame();
}

}  // namespace wimbolt
