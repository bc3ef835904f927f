// What the shared platform code asks of a backend (SDL2 or headless).
#pragma once

#include <cstdint>
#include <string>

namespace wimbolt {

void BackendStart();
void BackendOpenWindow(int clientWidth, int clientHeight, const std::string& caption);
bool BackendWindowExists();
void BackendSetTitle(const std::string& title);
int BackendPollWindowEvent();  // one pending window event; kCloseRequest for a close
int BackendWindowLeft();
int BackendWindowTop();
void BackendOpenScreen();
void BackendCloseScreen();
// Shows the 800 x 551 frame (0x00RRGGBB) and waits for the next retrace.
void BackendPresent(const uint32_t* frame);
// Fills state[0..255] with the held keys by scan code (all up without focus).
void BackendReadKeyboard(uint8_t state[256]);
void BackendSleepMs(int milliseconds);
// Seed for the random numbers of this run.
uint64_t BackendRandomSeed();
// Sound device: the backend pulls mixed samples with MixSound.
void BackendOpenSound();
void BackendCloseSound();
void BackendCloseKeyboard();
void BackendCloseWindow();
void BackendShutDown();
// Test-driver hooks; the SDL backend ignores them.
void BackendNoteSound(const char* operation, int sound, int value);
// Every sprite draw as asked for, before clipping (tint as MakeColour packs it).
void BackendNoteDraw(int sprite, int x, int y, int opacity, bool tinted, uint32_t tint, bool opaque);

}  // namespace wimbolt
