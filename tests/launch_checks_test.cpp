// What the two programs do with a start they cannot carry out: the game with
// no display to show its window on, and the test driver with bad values.
#include <sys/stat.h>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/driver.h"

namespace wimbolt {
namespace {

namespace fs = std::filesystem;

struct Outcome {
  int exitCode = -1;
  std::string output;  // standard output and standard error
};

// Runs a command through env (so it may start with variables), at most 20 s, and gives its exit code and output.
Outcome RunCommand(const std::string& command) {
  Outcome o;
  FILE* pipe = popen(("timeout 20 env " + command + " 2>&1").c_str(), "r");
  if (pipe == nullptr) return o;
  std::array<char, 512> buf;
  size_t n;
  while ((n = fread(buf.data(), 1, buf.size(), pipe)) > 0) o.output.append(buf.data(), n);
  const int status = pclose(pipe);
  o.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return o;
}

TEST(GameStart, WithNoDisplayTheGameSaysSoAndStops) {
  const std::string data = test::MakeTempDir();
  struct Case {
    const char* what;
    std::string environment;
  };
  const Case cases[] = {
      {"no display named", "-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER"},
      {"a display with no server", "-u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=:87"},
  };
  for (const Case& c : cases) {
    const Outcome o = RunCommand(c.environment + " XDG_DATA_HOME=" + data + " '" WIMBOLT_GAME_BINARY "'");
    EXPECT_EQ(o.exitCode, 1) << c.what << ": " << o.output;  // 124 would be the time-out
    EXPECT_NE(o.output.find("wimbolt: cannot open the game window"), std::string::npos)
        << c.what << ": " << o.output;
  }
  fs::remove_all(data);
}

TEST(TestDriver, RejectsValuesItCannotCarryOut) {
  const std::string dir = test::MakeTempDir();
  const std::string keys = dir + "/keys.txt";
  std::ofstream(keys) << "1 SPACE\n";
  struct Case {
    std::string arguments;
    const char* message;
  };
  const Case cases[] = {
      {"--frames -1", "bad number for --frames"},
      {"--frames 0", "bad number for --frames"},
      {"--frames 4294967297", "bad number for --frames"},
      {"--frames 12x", "bad number for --frames"},
      {"--seed abc", "bad number for --seed"},
      {"--seed -5", "bad number for --seed"},
      {"--seed 99999999999999999999", "bad number for --seed"},
      {"--keys " + dir, "the key script must be a readable file"},
      {"--keys /dev/zero", "the key script must be a readable file"},
      {"--keys " + dir + "/missing.txt", "the key script must be a readable file"},
      {"--start-score 100000", "--start-score above 99999 is only for --start-game-end"},
      {"--start-score 2147483648 --start-game-end", "bad number for --start-score"},
      {"--start-score -1", "bad number for --start-score"},
      {"--start-lives 128", "bad number for --start-lives"},
      {"--start-level 21", "bad number for --start-level"},
      {"--trace /nonexistent-folder/trace.jsonl", "cannot write --trace file"},
      {"--trace " + dir, "cannot write --trace file"},
      {"--shot 2:/nonexistent-folder/shot.png", "cannot write --shot file"},
      {"--shot 0:" + dir + "/shot.png", "bad number for --shot"},
      {"--frames 3 --shot 4:" + dir + "/shot.png", "--shot 4 lies after the last frame"},
  };
  for (const Case& c : cases) {
    const Outcome o = RunCommand("'" WIMBOLT_HEADLESS_BINARY "' --frames 3 --keys " + keys + " " + c.arguments);
    EXPECT_EQ(o.exitCode, 2) << c.arguments << ": " << o.output;
    EXPECT_NE(o.output.find(c.message), std::string::npos) << c.arguments << ": " << o.output;
  }
  // A key script larger than any real one is refused before it is read.
  const std::string big = dir + "/big.txt";
  std::ofstream(big).close();
  fs::resize_file(big, 2u << 20);
  const Outcome huge = RunCommand("'" WIMBOLT_HEADLESS_BINARY "' --frames 1 --keys " + big);
  EXPECT_EQ(huge.exitCode, 2) << huge.output;
  EXPECT_NE(huge.output.find("larger than 1 MiB"), std::string::npos) << huge.output;

  // Good values still run, and each shot asked for is written.
  const Outcome good = RunCommand("XDG_DATA_HOME=" + dir + " '" WIMBOLT_HEADLESS_BINARY
                           "' --frames 3 --seed 18446744073709551615 --start-score 99999 --keys " + keys +
                           " --shot 2:" + dir + "/shot.png --trace " + dir + "/trace.jsonl");
  EXPECT_EQ(good.exitCode, 0) << good.output;
  EXPECT_TRUE(fs::exists(dir + "/shot.png"));
  fs::remove_all(dir);
}

TEST(TestDriver, AFailedWriteEndsTheRunWithAnError) {
  // /dev/full takes no byte; without the device (some sandboxes lack it) the
  // runs below would create a plain file in its place.
  struct stat st;
  if (stat("/dev/full", &st) != 0 || !S_ISCHR(st.st_mode)) GTEST_SKIP() << "no /dev/full device";
  const std::string dir = test::MakeTempDir();
  const Outcome full = RunCommand("XDG_DATA_HOME=" + dir + " '" WIMBOLT_HEADLESS_BINARY
                           "' --frames 3 --trace /dev/full");
  EXPECT_EQ(full.exitCode, 1) << full.output;
  EXPECT_NE(full.output.find("writing the trace to /dev/full failed"), std::string::npos) << full.output;

  fs::remove_all(dir);
}

}  // namespace
}  // namespace wimbolt
