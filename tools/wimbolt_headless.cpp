// The test driver: the real game on the headless backend, with scripted
// keys, a fixed seed, a per-frame trace, screenshots and a sprite dump.
#include <cstdio>
#include <cstdlib>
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

long Number(const char* text, const char* option) {
  char* end = nullptr;
  const long v = std::strtol(text, &end, 10);
  if (!text[0] || *end) Usage((std::string("bad number for ") + option).c_str());
  return v;
}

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
      options.seed = std::strtoull(value(), nullptr, 10);
    } else if (arg == "--keys") {
      const char* path = value();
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
      options.frameLimit = int(Number(value(), "--frames"));
    } else if (arg == "--trace") {
      options.tracePath = value();
    } else if (arg == "--shot") {
      const std::string shot = value();
      const size_t colon = shot.find(':');
      if (colon == std::string::npos) Usage("--shot takes N:FILE.png");
      options.shots[int(Number(shot.substr(0, colon).c_str(), "--shot"))] = shot.substr(colon + 1);
    } else if (arg == "--start-level") {
      const long level = Number(value(), "--start-level");
      if (level < 1 || level > 20) Usage("--start-level takes 1 to 20");
      wimbolt::testEntry.level = int(level);
    } else if (arg == "--start-score") {
      wimbolt::testEntry.hasScore = true;
      wimbolt::testEntry.score = int(Number(value(), "--start-score"));
    } else if (arg == "--start-lives") {
      wimbolt::testEntry.hasLives = true;
      wimbolt::testEntry.lives = int(Number(value(), "--start-lives"));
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
  wimbolt::ConfigureHeadless(options);
  wimbolt::RunGame();
}
