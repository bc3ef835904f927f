// Runs the test driver wimbolt-headless and reads its per-frame trace.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace wimbolt::test {

// A parsed JSON value (just what the trace holds).
struct Json {
  enum Kind { Null, Number, String, Array, Object } kind = Null;
  double number = 0;
  std::string string;
  std::vector<Json> array;
  std::map<std::string, Json> object;

  const Json& operator[](const std::string& key) const;
  const Json& operator[](size_t index) const;
  int Int() const { return int(number); }
  bool Has(const std::string& key) const { return object.count(key) != 0; }
};
Json ParseJson(const std::string& text);

struct RunOptions {
  std::vector<std::string> keys;   // key-script lines
  int frames = 0;
  int seed = 1;
  int startLevel = 0;
  bool hasScore = false;
  int startScore = 0;
  bool hasLives = false;
  int startLives = 0;
  std::vector<std::pair<int, std::string>> shots;
  std::vector<std::string> extraArgs;
  std::string dataHome;            // XDG_DATA_HOME; a fresh temporary folder when empty
};

struct RunResult {
  int exitCode = -1;
  std::vector<Json> frames;        // one record per presented frame, frames[0] is frame 1
  std::string dataHome;
  const Json& Frame(int n) const { return frames.at(size_t(n - 1)); }
};

// A fresh empty temporary folder, removed with the others when the test
// program ends, also when an interrupt or SIGTERM ends it.
std::string MakeTempDir();
// Puts `signal` back at its default action and lets it through, whatever
// the test program was started with: for a process of a test that must be
// ended by it. Safe in a signal handler.
void SetSignalToDefault(int signal);
// Runs a data-making tool of the build (`tool OUT`) into a fresh folder and
// returns the bytes it wrote; empty when it failed.
// Runs `command` with /bin/sh as std::system does and gives its wait status,
// but leaves the test program's signals as they are meanwhile, so that an
// interrupt ends the program and not only the command.
int System(const std::string& command);
std::vector<unsigned char> ToolOutput(const std::string& tool);
RunResult RunHeadless(const RunOptions& options);

}  // namespace wimbolt::test
