// Settings of the headless backend that the test driver runs the game on.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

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
  // A file no trace or shot may be (the hall of fame's). An output that is
  // that file when it is opened is left untouched and `refused` is told its
  // path, to end the run; with no `refused` the run ends as for a file that
  // cannot be written.
  std::string keptOff;
  void (*refused)(const std::string& path) = nullptr;
};

// False, with errno saying why, when the trace file cannot be opened for
// writing (EEXIST, after `refused` was told, when it is the file kept off).
bool ConfigureHeadless(const HeadlessOptions& options);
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
