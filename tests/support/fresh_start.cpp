#include "tests/support/fresh_start.h"

#include "platform/headless.h"
#include "platform/platform.h"
#include "shell/state.h"

namespace wimbolt::test {

void ResetToFreshStart() {
  // Default settings first: they close any trace still open, so the release
  // below has no trace to finish.
  const HeadlessOptions defaults;
  ConfigureHeadless(defaults);
  // The game's own release at exit: sounds, keyboard, screen, sprites, window.
  ShutDownPlatform();
  ClearFrame(0);
  ClearStateBlock();
  SeedRandom(defaults.seed);
}

}  // namespace wimbolt::test
