// The headless backend: the same game with no display, keys from a script,
// a fixed random seed, no sleeping, and a per-frame trace for the tests.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/headless.h"
#include "platform/platform.h"

namespace wimbolt {

namespace {

HeadlessOptions options;
bool windowOpen = false;
std::string title;
int presented = 0;
int64_t sleptMs = 0;
const char* runningScreen = "";
std::FILE* trace = nullptr;
int traceError = 0;  // errno of the trace's first failed write, 0 while none failed
std::vector<HeadlessDraw> draws;  // the draw record, while options.recordDraws
bool traceOpened = false;  // the trace, if one is asked for, has been opened

// The run's files an output may not be: the key script, the trace and the
// shots opened so far, each as the file it opened. Each is held open while
// the run lasts (the key script by the driver, the trace by its stream, a
// shot here), so that a file removed meanwhile keeps its inode, and no new
// file made with that inode number is taken for it.
struct RunFile {
  std::string path;
  FileId file;
  int held = -1;  // a descriptor on the file that this list holds, -1 for none
};
std::vector<RunFile> runFiles;
FileId lastOpened;          // the file the last output opened
std::string lastClash;      // the path of the file it was refused as, "" for the hall of fame

void ForgetRunFiles() {
  for (const RunFile& file : runFiles)
    if (file.held >= 0) close(file.held);
  runFiles.clear();
}

// The record of the frame pass under way.
bool recordPending = false;
int recordFrame = 0;
std::string recordScreen;
std::string recordTitle;
std::string recordSleeps;
std::string recordSounds;

void JsonString(std::string& out, const std::string& s) {
  out += '"';
  for (unsigned char c : s) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += char(c);
    } else if (c < 0x20) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\u%04x", c);
      out += buf;
    } else {
      out += char(c);
    }
  }
  out += '"';
}

// A frame's record holds the sleeps and sound calls made since the record
// before it, and the state block as its pass left it.
void FlushRecord() {
  if (!recordPending) return;
  recordPending = false;
  if (!trace) {
    recordSleeps.clear();
    recordSounds.clear();
    return;
  }
  std::string line = "{\"frame\":" + std::to_string(recordFrame) + ",\"screen\":";
  JsonString(line, recordScreen);
  line += ",\"title\":";
  JsonString(line, recordTitle);
  line += ",\"sleeps\":[" + recordSleeps + "],\"sounds\":[" + recordSounds + "]";
  if (options.stateJson) line += "," + options.stateJson();
  line += "}\n";
  // A record goes into the stream's buffer; a write of that buffer may fail
  // in any record's fputs, and the first failure's reason is the one told.
  if (std::fputs(line.c_str(), trace) == EOF && traceError == 0) traceError = errno;
  recordSleeps.clear();
  recordSounds.clear();
}

// The check of every output the run opens: not the hall of fame's file as
// it stands now, nor a file the run reads or has written.
bool MayWrite(const FileId& opened) {
  lastOpened = opened;
  FileId table;
  if (!options.keptOff.empty() && IdOfPath(options.keptOff, table) && table == opened) {
    lastClash.clear();
    return false;
  }
  for (const RunFile& file : runFiles)
    if (file.file == opened) {
      lastClash = file.path;
      return false;
    }
  return true;
}

// An output that cannot be written ends the run: a test that asked for it
// must not pass without it. One that is a file kept off is told first.
[[noreturn]] void OutputFailed(const std::string& what, const std::string& path) {
  const int error = errno;
  if (error == EEXIST && options.refused) options.refused(path, lastClash);
  std::fprintf(stderr, "wimbolt-headless: cannot write %s to %s: %s\n", what.c_str(), ShownPath(path).c_str(),
               std::strerror(error));
  std::exit(1);
}

void OpenTrace() {
  traceOpened = true;
  if (options.tracePath.empty()) return;
  trace = CreateOutputFile(options.tracePath, MayWrite);
  if (trace == nullptr) OutputFailed("the trace", options.tracePath);
  runFiles.push_back({options.tracePath, lastOpened});
}

}  // namespace

void ConfigureHeadless(const HeadlessOptions& o) {
  options = o;
  draws.clear();
  if (trace) std::fclose(trace);
  trace = nullptr;
  traceError = 0;
  traceOpened = false;
  ForgetRunFiles();
  if (!options.keyScript.empty()) runFiles.push_back({options.keyScript, options.keyScriptFile});
}

int KeyScriptScanCode(const std::string& name) {
  struct Named { const char* name; int code; };
  static const Named kNames[] = {
      {"ESC", KEY_ESCAPE},        {"RETURN", KEY_RETURN},       {"KP_ENTER", KEY_NUMPADENTER},
      {"SPACE", KEY_SPACE},       {"LCTRL", KEY_LCONTROL},      {"RCTRL", KEY_RCONTROL},
      {"BACKSPACE", KEY_BACKSPACE}, {"UP", KEY_UP},             {"DOWN", KEY_DOWN},
      {"LEFT", KEY_LEFT},         {"RIGHT", KEY_RIGHT},         {"PAUSE", KEY_PAUSE},
  };
  for (const Named& n : kNames)
    if (name == n.name) return n.code;
  if (name.size() == 1) return LetterScanCode(name[0]);
  return 0;
}

namespace {
// A frame number of the key script: decimal digits only, from 1 up.
bool FrameNumber(const std::string& text, int& value) {
  if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return false;
  const auto [stop, problem] = std::from_chars(text.data(), text.data() + text.size(), value);
  return problem == std::errc() && stop == text.data() + text.size() && value >= 1;
}
}  // namespace

bool ParseKeyScriptLine(const std::string& line, HeadlessKeyRange& out) {
  // Exactly two fields between blanks: the frames and the keys.
  std::vector<std::string> fields;
  for (size_t at = 0; (at = line.find_first_not_of(" \t", at)) != std::string::npos;) {
    const size_t end = line.find_first_of(" \t", at);
    fields.push_back(line.substr(at, end - at));  // to the end of the line when end is npos
    at = end;
  }
  if (fields.size() != 2) return false;
  const std::string& range = fields[0];
  const size_t dash = range.find('-');
  if (!FrameNumber(range.substr(0, dash), out.from)) return false;
  out.to = out.from;
  if (dash != std::string::npos && !FrameNumber(range.substr(dash + 1), out.to)) return false;
  if (out.to < out.from) return false;
  out.keys.clear();
  const std::string& keys = fields[1];
  for (size_t start = 0;;) {
    const size_t plus = keys.find('+', start);
    const int code = KeyScriptScanCode(keys.substr(start, plus == std::string::npos ? plus : plus - start));
    if (code == 0) return false;
    out.keys.push_back(code);
    if (plus == std::string::npos) return true;
    start = plus + 1;
  }
}

int HeadlessFramesPresented() { return presented; }
int64_t HeadlessSleptMs() { return sleptMs; }
std::string HeadlessWindowTitle() { return title; }

void NoteRunningScreen(const char* name) { runningScreen = name; }
void EndFramePass() { FlushRecord(); }

void BackendStart() {}
void BackendOpenWindow(int, int, const std::string& caption) {
  windowOpen = true;
  title = caption;
}
bool BackendWindowExists() { return windowOpen; }
void BackendSetTitle(const std::string& t) { title = t; }

int BackendPollWindowEvent() {
  FlushRecord();
  if (options.frameLimit > 0 && presented >= options.frameLimit) return kCloseRequest;
  return 0;
}

int BackendWindowLeft() { return 0; }
int BackendWindowTop() { return 0; }
void BackendOpenScreen() {}
void BackendCloseScreen() {}

void BackendPresent(const uint32_t*) {
  FlushRecord();
  if (!traceOpened) OpenTrace();
  ++presented;
  auto shot = options.shots.find(presented);
  if (shot != options.shots.end()) {
    int held = -1;
    if (!WriteFramePng(shot->second, MayWrite, &held))
      OutputFailed("the shot of frame " + std::to_string(presented), shot->second);
    runFiles.push_back({shot->second, lastOpened, held});
  }
  recordPending = true;
  recordFrame = presented;
  recordScreen = runningScreen;
  recordTitle = title;
}

void BackendReadKeyboard(uint8_t state[256]) {
  for (int i = 0; i < 256; ++i) state[i] = 0;
  for (const HeadlessKeyRange& r : options.keys)
    if (presented >= r.from && presented <= r.to)
      for (int code : r.keys) state[code & 0xFF] = 1;
}

void BackendSleepMs(int milliseconds) {
  sleptMs += milliseconds;
  if (!recordSleeps.empty()) recordSleeps += ',';
  recordSleeps += std::to_string(milliseconds);
}

uint64_t BackendRandomSeed() { return options.seed; }
void BackendOpenSound() {}
void BackendCloseSound() {}
void BackendCloseKeyboard() {}
void BackendCloseWindow() { windowOpen = false; }

void BackendShutDown() {
  FlushRecord();
  if (!traceOpened) OpenTrace();  // a run that ended before its first frame leaves an empty trace
  bool traceFailed = false;
  if (trace != nullptr) {
    traceFailed = std::ferror(trace) != 0 || traceError != 0;
    if (std::fclose(trace) != 0) {
      traceFailed = true;
      if (traceError == 0) traceError = errno;
    }
  }
  trace = nullptr;
  ForgetRunFiles();
  if (traceFailed) {
    std::fprintf(stderr, "wimbolt-headless: writing the trace to %s failed: %s\n",
                 ShownPath(options.tracePath).c_str(), std::strerror(traceError != 0 ? traceError : EIO));
    std::exit(1);
  }
}

void BackendNoteSound(const char* operation, int sound, int value) {
  if (!recordSounds.empty()) recordSounds += ',';
  recordSounds += "[\"" + std::string(operation) + "\"," + std::to_string(sound);
  if (std::string(operation) == "volume") recordSounds += "," + std::to_string(value);
  recordSounds += "]";
}

// ---- the draw record ---------------------------------------------------------
void BackendNoteDraw(int sprite, int x, int y, int opacity, bool tinted, uint32_t tint, bool opaque) {
  if (options.recordDraws) draws.push_back({presented + 1, sprite, x, y, opacity, tinted, tint, opaque});
}

std::vector<HeadlessDraw> TakeHeadlessDraws() {
  std::vector<HeadlessDraw> taken;
  taken.swap(draws);
  return taken;
}

}  // namespace wimbolt
