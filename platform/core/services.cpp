// Window, keyboard and the start and release of the platform services.
#include <csignal>
#include <cstring>

#include "platform/backend.h"
#include "platform/platform.h"

namespace wimbolt {

void CloseSprites();

namespace {
uint8_t keys[256];
}

void StartPlatform() {
  // A file-size limit must not kill the game halfway through a save or a
  // trace: past it, the write fails with EFBIG and is reported as any failed
  // write is.
  std::signal(SIGXFSZ, SIG_IGN);
  BackendStart();
  SeedRandom(BackendRandomSeed());
}

void OpenMainWindow(int clientWidth, int clientHeight, const Text& caption) {
  BackendOpenWindow(clientWidth, clientHeight, ToUtf8(caption));
}

void SetMainWindowTitle(const Text& title) { BackendSetTitle(ToUtf8(title)); }
int PollWindowEvent() { return BackendPollWindowEvent(); }
bool WindowExists() { return BackendWindowExists(); }
int WindowLeft() { return BackendWindowLeft(); }
int WindowTop() { return BackendWindowTop(); }

int LetterScanCode(char letter) {
  // The letter keys' scan codes, row by row of the keyboard.
  static const int kCodes[26] = {0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17,
                                 0x24, 0x25, 0x26, 0x32, 0x31, 0x18, 0x19, 0x10, 0x13,
                                 0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C};
  if (letter >= 'a' && letter <= 'z') letter = char(letter - 'a' + 'A');
  if (letter < 'A' || letter > 'Z') return 0;
  return kCodes[letter - 'A'];
}

void ReadKeyboard() { BackendReadKeyboard(keys); }

bool IsKeyDown(int scanCode) { return scanCode >= 0 && scanCode < 256 && keys[scanCode] != 0; }

void CloseKeyboard() {
  std::memset(keys, 0, sizeof keys);
  BackendCloseKeyboard();
}

// Releases the services in the game's fixed order: sound, keyboard, screen,
// sprites, window, then the rest.
void ShutDownPlatform() {
  CloseSound();
  CloseKeyboard();
  CloseScreen();
  CloseSprites();
  BackendCloseWindow();
  BackendShutDown();
}

}  // namespace wimbolt
