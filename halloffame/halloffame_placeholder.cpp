// The hall of fame until the score file and the game-end screen are in:
// the default table stays.
#include "shell/screens.h"
#include "shell/state.h"

namespace wimbolt {

void LoadScores() { SleepMs(508); }
void SaveScores() { gameStarted = 1; }
ScreenId ShowGameEndScreen() { return TitleScreen; }

}  // namespace wimbolt
