// The screens and the flow between them: every screen procedure runs its own
// frame loop and returns the next screen.
#pragma once

namespace wimbolt {

enum ScreenId : int {
  TitleScreen = 0,
  // 1..20: LevelScreen(n)
  GameEndScreen = 21,
  QuitProgram = 22,
};
constexpr ScreenId LevelScreen(int n) { return ScreenId(n); }

ScreenId ShowTitleScreen();
ScreenId PlayLevel(int n);  // PlayLevel1 .. PlayLevel20
ScreenId ShowGameEndScreen();

// Score file (hall of fame).
void LoadScores();
void SaveScores();

// Program start-up and the screen flow; never returns.
[[noreturn]] void RunGame();
[[noreturn]] void QuitGame();

// Test-driver entries: start level `level` right after start-up; the score
// and lives given are applied by the level's set-up after its own score step.
struct TestEntry {
  int level = 0;       // 0: the normal title entry
  bool hasScore = false;
  int score = 0;
  bool hasLives = false;
  int lives = 0;
  bool dumpSprites = false;
  const char* dumpDir = nullptr;
  bool gameEnd = false;     // start the game-end screen with the score given
  bool completed = false;   // ... in its congratulations version
};
extern TestEntry testEntry;
// Called by every level set-up right after its score step.
void ApplyTestEntryOverrides();
// Runs a title entry's set-up without its frame loop (window, screen,
// sprites, new-game values), as the test entries need it.
void EnterTitleWithoutMenu();

}  // namespace wimbolt
