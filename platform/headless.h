// Settings of the headless backend that the test driver runs the game on.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace wimbolt {

struct HeadlessKeyRange {
  int from, to;            // presented frames, counted from 1
  std::vector<int> keys;   // scan codes held in those frames
};

struct HeadlessOptions {
  uint64_t seed = 1;
  std::vector<HeadlessKeyRange> keys;
  int frameLimit = 0;                  // 0: no limit
  std::string tracePath;
  std::map<int, std::string> shots;    // frame -> PNG path
  std::string (*stateJson)() = nullptr;
  bool recordDraws = false;            // keep every sprite draw for TakeHeadlessDraws
  // The files no trace or shot may be, looked for in the file each output
  // opens, by whatever way its path led there: the hall of fame's file
  // (`keptOff`, as it stands when the output is opened), the key script the
  // run has read, the trace, and the shots written before. Such an output is
  // left untouched and `refused` is told its path and the path of the file
  // it is ("" for the hall of fame's), to end the run; with no `refused`, or
  // when it returns, the run ends as for a file that cannot be written.
  std::string keptOff;
  std::string keyScript;  // "" with none
  FileId keyScriptFile;   // the file read as the key script
  void (*refused)(const std::string& path, const std::string& fileItIs) = nullptr;
};

// The trace is opened at the first frame, once the game's start-up has made
// the hall of fame's folder and file, so that the check above sees the file
// the path then leads to; it still holds every frame's record from the first.
void ConfigureHeadless(const HeadlessOptions& options);
// Parses one key-script line "FROM[-TO] KEY[+KEY...]"; false when malformed.
bool ParseKeyScriptLine(const std::string& line, HeadlessKeyRange& out);
// Scan code of a key-script name (ESC, RETURN, LEFT, A ...), 0 when unknown.
int KeyScriptScanCode(const std::string& name);
// Frames presented so far.
int HeadlessFramesPresented();
// The window title as last set.
std::string HeadlessWindowTitle();
// Milliseconds the game asked to sleep so far.
int64_t HeadlessSleptMs();

// One sprite draw as the game asked for it, clipped or not, opacity 0 included.
struct HeadlessDraw {
  int frame;        // the frame it went into: frames presented before it + 1
  int sprite, x, y, opacity;
  bool tinted;
  uint32_t tint;    // r + g*256 + b*65536, when tinted
  bool opaque;      // DrawSpriteOpaque: see-through pixels drawn black
};
// The draws recorded since the last call (or since ConfigureHeadless) while
// the options ask for them, in drawing order; the record starts empty again.
std::vector<HeadlessDraw> TakeHeadlessDraws();

}  // namespace wimbolt
