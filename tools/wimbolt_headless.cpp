// The test driver: the real game on the headless backend, with scripted
// keys, a fixed seed, a per-frame trace, screenshots and a sprite dump.
#include <sys/stat.h>
#include <unistd.h>

#include <charconv>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "platform/headless.h"
#include "shell/screens.h"
#include "shell/state.h"

namespace {

[[noreturn]] void Usage(const char* message) {
  std::fprintf(stderr,
               "wimbolt-headless: %s\n"
               "usage: wimbolt-headless [--seed N] [--keys FILE] [--frames N] [--trace FILE]\n"
               "       [--shot N:FILE.png]... [--start-level N] [--start-score N]\n"
               "       [--start-lives N] [--dump-sprites DIR] [--start-game-end [--completed]]\n",
               message);
  std::exit(2);
}

// A whole decimal number from `min` to `max`, with no sign on an unsigned
// one and nothing around it; anything else ends the run.
template <typename T>
T Number(const char* text, const char* option, T min, T max) {
  T v{};
  const char* end = text + std::strlen(text);
  const auto [stop, problem] = std::from_chars(text, end, v);
  if (problem != std::errc() || stop != end || v < min || v > max)
    Usage((std::string("bad number for ") + option + " (" + std::to_string(min) + " to " +
           std::to_string(max) + ")")
              .c_str());
  return v;
}

// A file the run will write: its folder must exist and take new files, and
// the path must not name a folder or a file that cannot be written.
void CheckWritable(const std::string& path, const char* option) {
  const size_t slash = path.find_last_of('/');
  const std::string dir = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
  struct stat st, folder;
  if (path.empty() || path.back() == '/' ||
      (stat(path.c_str(), &st) == 0 && (S_ISDIR(st.st_mode) || access(path.c_str(), W_OK) != 0)) ||
      stat(dir.c_str(), &folder) != 0 || !S_ISDIR(folder.st_mode) || access(dir.c_str(), W_OK | X_OK) != 0)
    Usage((std::string("cannot write ") + option + " file " + path).c_str());
}

// The key script: a regular file of at most 1 MiB.
constexpr long long kMaxKeyScriptBytes = 1 << 20;

}  // namespace

int main(int argc, char** argv) {
  wimbolt::HeadlessOptions options;
  options.stateJson = wimbolt::StateBlockJson;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    auto value = [&]() -> const char* {
      if (i + 1 >= argc) Usage((arg + " needs a value").c_str());
      return argv[++i];
    };
    if (arg == "--seed") {
      options.seed = Number<uint64_t>(value(), "--seed", 0, UINT64_MAX);
    } else if (arg == "--keys") {
      const char* path = value();
      struct stat st;
      if (stat(path, &st) != 0 || !S_ISREG(st.st_mode)) Usage("the key script must be a readable file");
      if (st.st_size > kMaxKeyScriptBytes) Usage("the key script is larger than 1 MiB");
      std::ifstream in(path);
      if (!in) Usage("cannot read the key script");
      std::string line;
      int lineNumber = 0;
      while (std::getline(in, line)) {
        ++lineNumber;
        if (line.find_first_not_of(" \t\r") == std::string::npos || line[0] == '#') continue;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        wimbolt::HeadlessKeyRange range;
        if (!wimbolt::ParseKeyScriptLine(line, range))
          Usage(("bad key script line " + std::to_string(lineNumber)).c_str());
        options.keys.push_back(range);
      }
    } else if (arg == "--frames") {
      options.frameLimit = int(Number<int>(value(), "--frames", 1, INT_MAX));
    } else if (arg == "--trace") {
      options.tracePath = value();
      CheckWritable(options.tracePath, "--trace");
    } else if (arg == "--shot") {
      const std::string shot = value();
      const size_t colon = shot.find(':');
      if (colon == std::string::npos) Usage("--shot takes N:FILE.png");
      const std::string file = shot.substr(colon + 1);
      CheckWritable(file, "--shot");
      options.shots[int(Number<int>(shot.substr(0, colon).c_str(), "--shot", 1, INT_MAX))] = file;
    } else if (arg == "--start-level") {
      wimbolt::testEntry.level = int(Number<int>(value(), "--start-level", 1, 20));
    } else if (arg == "--start-score") {
      wimbolt::testEntry.hasScore = true;
      wimbolt::testEntry.score = int(Number<int>(value(), "--start-score", 0, INT32_MAX));
    } else if (arg == "--start-lives") {
      wimbolt::testEntry.hasLives = true;
      // The lives counter is one signed byte.
      wimbolt::testEntry.lives = int(Number<int>(value(), "--start-lives", INT8_MIN, INT8_MAX));
    } else if (arg == "--start-game-end") {
      wimbolt::testEntry.gameEnd = true;
    } else if (arg == "--completed") {
      wimbolt::testEntry.completed = true;
    } else if (arg == "--dump-sprites") {
      wimbolt::testEntry.dumpSprites = true;
      wimbolt::testEntry.dumpDir = value();
    } else {
      Usage(("unknown option " + arg).c_str());
    }
  }
  // A level starts from a score the game can reach; only the game-end screen,
  // which limits the score to 99999 itself, takes a larger one.
  if (wimbolt::testEntry.hasScore && wimbolt::testEntry.score > 99999 && !wimbolt::testEntry.gameEnd)
    Usage("--start-score above 99999 is only for --start-game-end");
  for (const auto& [frame, file] : options.shots)
    if (options.frameLimit > 0 && frame > options.frameLimit)
      Usage(("--shot " + std::to_string(frame) + " lies after the last frame").c_str());
  if (!wimbolt::ConfigureHeadless(options)) {
    std::fprintf(stderr, "wimbolt-headless: cannot write the trace to %s\n", options.tracePath.c_str());
    return 1;
  }
  wimbolt::RunGame();
}
