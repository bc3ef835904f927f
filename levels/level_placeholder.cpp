// A bare level screen until the level engine is in: the banner over the
// starfield; Esc returns to the title screen.
#include "shell/numbers.h"
#include "shell/screens.h"
#include "shell/state.h"

namespace wimbolt {

ScreenId PlayLevel(int n) {
  levelNumber = int8_t(n);
  gameStarted = 1;
  if (n == 1) score = 0;
  ApplyTestEntryOverrides();
  SetMainWindowTitle(u" Level " + FormatInt(n));
  for (;;) {
    if (PollWindowEvent() == kCloseRequest) return QuitProgram;
    ClearFrame(0);
    DrawSprite(SPR_LEVEL_BANNER + n, 340, 260);
    PresentFrame();
    ReadKeyboard();
    if (IsKeyDown(KEY_ESCAPE)) {
      SleepMs(301);
      return TitleScreen;
    }
  }
}

}  // namespace wimbolt
