// The SDL2 backend of the shipped game: one resizable window, the composed
// frame shown through one streaming texture stretched over the client area,
// keys by physical position, and an audio callback that runs the mixer.
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <thread>

#include "platform/backend.h"
#include "platform/platform.h"

namespace wimbolt {

namespace {

SDL_Window* window = nullptr;
SDL_Renderer* renderer = nullptr;
SDL_Texture* texture = nullptr;
SDL_AudioDeviceID audioDevice = 0;

// Frame pacing for displays whose retrace does not hold back the present.
using Clock = std::chrono::steady_clock;
Clock::duration framePeriod = std::chrono::microseconds(16667);
Clock::time_point nextFrame{};
bool vsyncHolds = true;
int measuredFrames = 0;
Clock::time_point measureStart{};

void ChooseFramePeriod() {
  int refresh = 60;
  SDL_DisplayMode mode;
  if (window && SDL_GetWindowDisplayMode(window, &mode) == 0 && mode.refresh_rate > 0)
    refresh = mode.refresh_rate;
  framePeriod = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / refresh));
}

void AudioCallback(void*, Uint8* stream, int length) {
  MixSound(reinterpret_cast<int16_t*>(stream), length / 4);
}

int ScanCodeFor(SDL_Scancode s) {
  if (s >= SDL_SCANCODE_A && s <= SDL_SCANCODE_Z) return LetterScanCode(char('A' + (s - SDL_SCANCODE_A)));
  switch (s) {
    case SDL_SCANCODE_ESCAPE: return KEY_ESCAPE;
    case SDL_SCANCODE_BACKSPACE: return KEY_BACKSPACE;
    case SDL_SCANCODE_RETURN: return KEY_RETURN;
    case SDL_SCANCODE_KP_ENTER: return KEY_NUMPADENTER;
    case SDL_SCANCODE_SPACE: return KEY_SPACE;
    case SDL_SCANCODE_LCTRL: return KEY_LCONTROL;
    case SDL_SCANCODE_RCTRL: return KEY_RCONTROL;
    case SDL_SCANCODE_PAUSE: return KEY_PAUSE;
    case SDL_SCANCODE_UP: return KEY_UP;
    case SDL_SCANCODE_DOWN: return KEY_DOWN;
    case SDL_SCANCODE_LEFT: return KEY_LEFT;
    case SDL_SCANCODE_RIGHT: return KEY_RIGHT;
    default: return 0;
  }
}

}  // namespace

void NoteRunningScreen(const char*) {}
void EndFramePass() {}
void BackendNoteSound(const char*, int, int) {}
void BackendNoteDraw(int, int, int, int, bool, uint32_t, bool) {}

namespace {
[[noreturn]] void NoWindow(const char* why) {
  std::fprintf(stderr, "wimbolt: cannot open the game window: %s\n", why);
  SDL_Quit();
  std::exit(1);
}
}  // namespace

void BackendStart() {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  const bool driverAsked = asked != nullptr && asked[0] != 0;
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  if (!driverAsked && (x11 == nullptr || x11[0] == 0) && (wayland == nullptr || wayland[0] == 0))
    NoWindow("no display (neither DISPLAY nor WAYLAND_DISPLAY is set)");
  // A Wayland display is only reached through XDG_RUNTIME_DIR or a full
  // path in WAYLAND_DISPLAY. Without either, trying it would only have the
  // Wayland library print a complaint of its own: X is the one to try.
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  const bool waylandReachable = (runtime != nullptr && runtime[0] != 0) || (wayland != nullptr && wayland[0] == '/');
  const bool onlyX = !driverAsked && !waylandReachable;
  if (onlyX) {
    if (x11 == nullptr || x11[0] == 0)
      NoWindow("no display (DISPLAY is not set, and WAYLAND_DISPLAY cannot be reached without XDG_RUNTIME_DIR)");
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
  }
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
    NoWindow(onlyX ? "no display found (DISPLAY names no running server)" : SDL_GetError());
  // Without a display SDL falls back to drivers that show nothing; a player
  // would see no window and the game would run unseen. Those drivers are only
  // taken when SDL_VIDEODRIVER asks for them.
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driverAsked && driver != nullptr &&
      (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0))
    NoWindow("no display found (DISPLAY or WAYLAND_DISPLAY names no running server)");
  BackendOpenSound();
}

void BackendOpenWindow(int clientWidth, int clientHeight, const std::string& caption) {
  if (window) return;
  window = SDL_CreateWindow(caption.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                            clientWidth, clientHeight, SDL_WINDOW_RESIZABLE);
  if (window == nullptr) NoWindow(SDL_GetError());
}

bool BackendWindowExists() { return window != nullptr; }

void BackendSetTitle(const std::string& title) {
  if (window) SDL_SetWindowTitle(window, title.c_str());
}

int BackendPollWindowEvent() {
  SDL_PumpEvents();
  // Key and mouse events are read through the keyboard state, never queued up
  // in front of a close request.
  SDL_FlushEvents(SDL_KEYDOWN, SDL_TEXTEDITING_EXT);
  SDL_FlushEvents(SDL_MOUSEMOTION, SDL_MOUSEWHEEL);
  SDL_FlushEvents(SDL_FINGERDOWN, SDL_MULTIGESTURE);
  SDL_Event event;
  if (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_QUIT, SDL_QUIT) == 1) return kCloseRequest;
  if (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_WINDOWEVENT, SDL_SYSWMEVENT) == 1) {
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE)
      return kCloseRequest;
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED)
      ChooseFramePeriod();
    return 0;
  }
  // Everything else the game has no use for.
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  return 0;
}

// The position of the window's outer frame; 0 when there is no window.
int BackendWindowLeft() {
  int x = 0, y = 0, top = 0, left = 0;
  if (!window) return 0;
  SDL_GetWindowPosition(window, &x, &y);
  SDL_GetWindowBordersSize(window, &top, &left, nullptr, nullptr);
  return x - left;
}

int BackendWindowTop() {
  int x = 0, y = 0, top = 0, left = 0;
  if (!window) return 0;
  SDL_GetWindowPosition(window, &x, &y);
  SDL_GetWindowBordersSize(window, &top, &left, nullptr, nullptr);
  return y - top;
}

void BackendOpenScreen() {
  if (!window) return;
  BackendCloseScreen();
  renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) return;
  SDL_RendererInfo info;
  vsyncHolds = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC);
  texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                              kScreenWidth, kScreenHeight);
  ChooseFramePeriod();
  measuredFrames = 0;
  nextFrame = Clock::now();
}

void BackendCloseScreen() {
  if (texture) SDL_DestroyTexture(texture);
  if (renderer) SDL_DestroyRenderer(renderer);
  texture = nullptr;
  renderer = nullptr;
}

void BackendPresent(const uint32_t* frame) {
  if (renderer && texture) {
    SDL_UpdateTexture(texture, nullptr, frame, kScreenWidth * 4);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
  }
  const Clock::time_point now = Clock::now();
  // Learn over the first frames whether the present waits for the retrace.
  if (vsyncHolds) {
    if (measuredFrames == 0) measureStart = now;
    if (++measuredFrames == 31 && now - measureStart < framePeriod * 30 / 2) vsyncHolds = false;
    if (vsyncHolds) {
      nextFrame = now + framePeriod;
      return;
    }
  }
  // Pace the loop to the display's refresh rate ourselves.
  if (now < nextFrame) {
    std::this_thread::sleep_until(nextFrame);
    nextFrame += framePeriod;
  } else {
    nextFrame = now + framePeriod;
  }
}

void BackendReadKeyboard(uint8_t state[256]) {
  for (int i = 0; i < 256; ++i) state[i] = 0;
  SDL_PumpEvents();
  if (!window || SDL_GetKeyboardFocus() != window) return;
  int count = 0;
  const Uint8* keys = SDL_GetKeyboardState(&count);
  for (int s = 0; s < count; ++s)
    if (keys[s]) {
      const int code = ScanCodeFor(SDL_Scancode(s));
      if (code) state[code] = 1;
    }
}

void BackendSleepMs(int milliseconds) { SDL_Delay(Uint32(milliseconds)); }

uint64_t BackendRandomSeed() {
  return uint64_t(std::chrono::high_resolution_clock::now().time_since_epoch().count()) ^
         uint64_t(std::time(nullptr));
}

void BackendOpenSound() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;  // no audio device: silence
  SDL_AudioSpec want{}, have{};
  want.freq = kMixRate;
  want.format = AUDIO_S16SYS;
  want.channels = 2;
  want.samples = 1024;
  want.callback = AudioCallback;
  audioDevice = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (audioDevice) SDL_PauseAudioDevice(audioDevice, 0);
}

void BackendCloseSound() {
  if (audioDevice) SDL_CloseAudioDevice(audioDevice);
  audioDevice = 0;
}

void BackendCloseKeyboard() {}

void BackendCloseWindow() {
  if (window) SDL_DestroyWindow(window);
  window = nullptr;
}

void BackendShutDown() { SDL_Quit(); }

}  // namespace wimbolt
