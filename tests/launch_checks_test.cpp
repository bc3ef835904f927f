// What the two programs do with a start they cannot carry out: the game with
// no display to show its window on, and the test driver with bad values.
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/headless.h"
#include "platform/platform.h"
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
  // Whatever the display libraries would have to say, the game says one line.
  // (env takes its -u options before the settings.)
  const std::string noRuntime = "-u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER ";
  const std::string runtime = "-u SDL_VIDEODRIVER XDG_RUNTIME_DIR=" + data + " ";
  const Case cases[] = {
      {"no display named", noRuntime + "-u DISPLAY -u WAYLAND_DISPLAY"},
      {"no display named, with a runtime folder", "-u DISPLAY -u WAYLAND_DISPLAY " + runtime},
      {"a display with no server", noRuntime + "-u WAYLAND_DISPLAY DISPLAY=:87"},
      {"a display with no server, with a runtime folder", "-u WAYLAND_DISPLAY " + runtime + "DISPLAY=:87"},
      {"a Wayland display without its runtime folder", noRuntime + "-u DISPLAY WAYLAND_DISPLAY=wayland-0"},
      {"a Wayland display with no server", noRuntime + "-u DISPLAY WAYLAND_DISPLAY=" + data + "/none"},
  };
  for (const Case& c : cases) {
    const Outcome o = RunCommand(c.environment + " XDG_DATA_HOME=" + data + " '" WIMBOLT_GAME_BINARY "'");
    EXPECT_EQ(o.exitCode, 1) << c.what << ": " << o.output;  // 124 would be the time-out
    EXPECT_EQ(o.output.rfind("wimbolt: cannot open the game window: ", 0), 0u) << c.what << ": " << o.output;
    EXPECT_EQ(std::count(o.output.begin(), o.output.end(), '\n'), 1) << c.what << ": " << o.output;
  }
  fs::remove_all(data);
}

TEST(TestDriver, RejectsValuesItCannotCarryOut) {
  const std::string dir = test::MakeTempDir();
  const std::string keys = dir + "/keys.txt";
  std::ofstream(keys) << "1 SPACE\n";
  const std::string pipe = dir + "/pipe";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  const std::string dumpWithPipe = dir + "/dump";
  fs::create_directory(dumpWithPipe);
  ASSERT_EQ(mkfifo((dumpWithPipe + "/3.png").c_str(), 0600), 0);
  const std::string f3 = "--frames 3 ";
  struct Case {
    std::string arguments;
    std::string message;
  };
  const Case cases[] = {
      {"--frames -1", "bad number for --frames"},
      {"--frames 0", "bad number for --frames"},
      {"--frames 4294967297", "bad number for --frames"},
      {"--frames 12x", "bad number for --frames"},
      {"--seed 5", "--frames is required"},
      {f3 + "--seed abc", "bad number for --seed"},
      {f3 + "--seed -5", "bad number for --seed"},
      {f3 + "--seed 99999999999999999999", "bad number for --seed"},
      {f3 + "--keys " + dir, "the key script must be a readable file"},
      {f3 + "--keys /dev/zero", "the key script must be a readable file"},
      {f3 + "--keys " + pipe, "the key script must be a readable file"},
      {f3 + "--keys " + dir + "/missing.txt", "the key script must be a readable file"},
      // A regular file that gives a read error to every reader, root included.
      {f3 + "--keys /proc/self/mem", "cannot read the key script"},
      {f3 + "--start-score 100000", "--start-score above 99999 is only for --start-game-end"},
      {f3 + "--start-score 2147483648 --start-game-end", "bad number for --start-score"},
      {f3 + "--start-score -1", "bad number for --start-score"},
      {f3 + "--start-lives 127", "bad number for --start-lives"},
      {f3 + "--start-lives 24", "bad number for --start-lives"},
      {f3 + "--start-lives -2", "bad number for --start-lives"},
      {f3 + "--start-lives 20 --start-score 20000", "gives more than 23 spare lives"},
      {f3 + "--start-level 21", "bad number for --start-level"},
      {f3 + "--trace /nonexistent-folder/trace.jsonl", "cannot write --trace file"},
      {f3 + "--trace " + dir, "cannot write --trace file"},
      {f3 + "--trace " + pipe, "cannot write --trace file"},
      {f3 + "--trace /dev/null", "cannot write --trace file"},
      {f3 + "--shot 2:/nonexistent-folder/shot.png", "cannot write --shot file"},
      {f3 + "--shot 2:" + pipe, "cannot write --shot file"},
      {f3 + "--shot 0:" + dir + "/shot.png", "bad number for --shot"},
      {"--frames 3 --shot 4:" + dir + "/shot.png", "--shot 4 lies after the last frame"},
      {"--dump-sprites " + pipe, "is not a folder"},
      {"--dump-sprites " + keys, "is not a folder"},
      {"--dump-sprites " + dumpWithPipe, "cannot write --dump-sprites file " + dumpWithPipe + "/3.png"},
      // Nothing is settled silently.
      {f3 + "--frames 4", "--frames is given twice"},
      {f3 + "--seed 1 --seed 2", "--seed is given twice"},
      {f3 + "--keys " + keys + " --keys " + keys, "--keys is given twice"},
      {f3 + "--trace " + dir + "/a --trace " + dir + "/b", "--trace is given twice"},
      {f3 + "--start-game-end --start-game-end", "--start-game-end is given twice"},
      {f3 + "--shot 2:" + dir + "/a.png --shot 2:" + dir + "/b.png", "--shot 2 is given twice"},
      {f3 + "--completed", "--completed needs --start-game-end"},
      {f3 + "--start-game-end --start-level 3", "--start-game-end and --start-level exclude each other"},
  };
  for (const Case& c : cases) {
    const Outcome o = RunCommand("XDG_DATA_HOME=" + dir + " '" WIMBOLT_HEADLESS_BINARY "' " + c.arguments);
    EXPECT_EQ(o.exitCode, 2) << c.arguments << ": " << o.output;  // 124 would be a run that hangs
    EXPECT_NE(o.output.find(c.message), std::string::npos) << c.arguments << ": " << o.output;
  }
  EXPECT_TRUE(fs::is_fifo(pipe));
  EXPECT_TRUE(fs::is_fifo(dumpWithPipe + "/3.png"));

  // A key script larger than any real one is refused before it is read.
  const std::string big = dir + "/big.txt";
  std::ofstream(big).close();
  fs::resize_file(big, 2u << 20);
  const Outcome huge = RunCommand("'" WIMBOLT_HEADLESS_BINARY "' --frames 1 --keys " + big);
  EXPECT_EQ(huge.exitCode, 2) << huge.output;
  EXPECT_NE(huge.output.find("larger than 1 MiB"), std::string::npos) << huge.output;

  // Good values still run, and each shot asked for is written.
  const Outcome good = RunCommand("XDG_DATA_HOME=" + dir + " '" WIMBOLT_HEADLESS_BINARY
                                  "' --frames 3 --seed 18446744073709551615 --start-score 99999 --start-lives 3 --keys " +
                                  keys + " --shot 2:" + dir + "/shot.png --shot 3:" + dir + "/shot3.png --trace " + dir +
                                  "/trace.jsonl");
  EXPECT_EQ(good.exitCode, 0) << good.output;
  EXPECT_TRUE(fs::exists(dir + "/shot.png"));
  EXPECT_TRUE(fs::exists(dir + "/shot3.png"));
  fs::remove_all(dir);
}

TEST(TestDriver, KeyScriptLinesAreReadStrictly) {
  const std::string dir = test::MakeTempDir();
  const std::string keys = dir + "/keys.txt";
  const char* bad[] = {"1x A",   "1-2-3 A", "+1 A",  "1 A B C", "-1 A",          "1- A",    "-2 A",
                       "0 A",    "2-1 A",   "1",     "1 A+",    "1 +A",          "1 A++B",  "1 FOO",
                       "1 a\tb", "1,2 A",  "1 AB",  " # 1 A",  "99999999999 A", "1-0x2 A", "１ A"};
  for (const char* line : bad) {
    // Comments and blank lines count as lines.
    std::ofstream(keys) << "1 SPACE\n# a comment\n\n" << line << "\n2 A\n";
    const Outcome o = RunCommand("'" WIMBOLT_HEADLESS_BINARY "' --frames 3 --keys " + keys);
    EXPECT_EQ(o.exitCode, 2) << line << ": " << o.output;
    EXPECT_NE(o.output.find("bad key script line 4"), std::string::npos) << line << ": " << o.output;
  }
  // What the format allows: blanks around the two fields, CR LF line ends,
  // several keys joined by "+".
  std::ofstream(keys) << "1 SPACE\r\n  2-3\tLEFT+UP+A  \r\n#x\r\n4-4 z\r\n";
  const Outcome o = RunCommand("XDG_DATA_HOME=" + dir + " '" WIMBOLT_HEADLESS_BINARY "' --frames 3 --keys " + keys);
  EXPECT_EQ(o.exitCode, 0) << o.output;
  HeadlessKeyRange range;
  ASSERT_TRUE(ParseKeyScriptLine("  2-3\tLEFT+UP+A  ", range));
  EXPECT_EQ(range.from, 2);
  EXPECT_EQ(range.to, 3);
  EXPECT_EQ(range.keys, (std::vector<int>{KEY_LEFT, KEY_UP, LetterScanCode('A')}));
  fs::remove_all(dir);
}

// The start values lie within what a game reaches: the most spare lives,
// with every extra life of the start score given, stay 23 and never wrap.
TEST(TestDriver, StartLivesAndScoreStayWithinAGame) {
  test::RunOptions o;
  o.startLevel = 1;
  o.hasLives = true;
  o.startLives = 4;
  o.hasScore = true;
  o.startScore = 99999;
  o.frames = 40;
  const test::RunResult r = test::RunHeadless(o);
  ASSERT_EQ(r.exitCode, 0);
  int most = INT_MIN, least = INT_MAX;
  for (const test::Json& f : r.frames) {
    most = std::max(most, f["livesLeft"].Int());
    least = std::min(least, f["livesLeft"].Int());
  }
  EXPECT_EQ(most, 23);
  EXPECT_GE(least, 4);
}

// Outputs open without waiting: a named pipe or a device put in a file's
// place after the driver looked gives a failed write, not a hang.
TEST(TestDriver, OutputFilesAreOnlyRegularOrNewFiles) {
  alarm(20);  // an open that waits for a reader ends the test here
  const std::string dir = test::MakeTempDir();
  const std::string pipe = dir + "/pipe";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  EXPECT_EQ(CreateOutputFile(pipe), nullptr);
  EXPECT_EQ(CreateOutputFile(dir), nullptr);
  EXPECT_EQ(CreateOutputFile("/dev/null"), nullptr);
  EXPECT_FALSE(WriteFramePng(pipe));
  EXPECT_TRUE(fs::is_fifo(pipe));
  std::ofstream(dir + "/old.txt") << "old contents";
  for (const std::string& path : {dir + "/old.txt", dir + "/new.txt"}) {
    std::FILE* f = CreateOutputFile(path);
    ASSERT_NE(f, nullptr) << path;
    std::fputs("x", f);
    EXPECT_EQ(std::fclose(f), 0);
    EXPECT_EQ(fs::file_size(path), 1u) << path;
  }
  fs::remove_all(dir);
  alarm(0);
}

// An output is emptied only once the check has seen the file it opened, as
// that file is then: a path that leads to the hall of fame by a link or a
// second name is closed untouched.
std::string keptOffTable;
bool NotTheTable(const FileId& opened) {
  FileId table;
  return !(IdOfPath(keptOffTable, table) && table == opened);
}

TEST(TestDriver, AnOutputOpenedOnTheHallOfFameLeavesItUntouched) {
  const std::string dir = test::MakeTempDir();
  const std::string table = "the player's table\r\n", scores = dir + "/data/wimbolt/Wimbolt.dat";
  fs::create_directories(dir + "/data/wimbolt");
  std::ofstream(scores) << table;
  fs::create_symlink("data/wimbolt/../wimbolt/Wimbolt.dat", dir + "/up.png");
  fs::create_hard_link(scores, dir + "/second.png");
  fs::create_symlink(scores, dir + "/named.dat");  // the hall of fame's path itself through a link
  std::ofstream(dir + "/other.png") << "old";
  struct Case {
    std::string path, keptOff;
  };
  const Case cases[] = {{dir + "/up.png", scores}, {dir + "/second.png", dir + "/named.dat"}};
  for (const Case& c : cases) {
    keptOffTable = c.keptOff;
    errno = 0;
    EXPECT_EQ(CreateOutputFile(c.path, NotTheTable), nullptr) << c.path;
    EXPECT_EQ(errno, EEXIST) << c.path;
    errno = 0;
    EXPECT_FALSE(WriteFramePng(c.path, NotTheTable)) << c.path;
    EXPECT_EQ(errno, EEXIST) << c.path;
  }
  std::ifstream in(scores, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), table);
  // Any other file is emptied and written as before.
  std::FILE* other = CreateOutputFile(dir + "/other.png", NotTheTable);
  ASSERT_NE(other, nullptr);
  EXPECT_EQ(std::fclose(other), 0);
  EXPECT_EQ(fs::file_size(dir + "/other.png"), 0u);
  fs::remove_all(dir);
}

// A file of the run removed during it keeps its inode until the run ends,
// so a new file that the file system would give the freed inode number is
// not taken for it: here a shot removed before the next one is written.
TEST(TestDriver, AShotRemovedDuringTheRunIsNotTakenForANewFile) {
  const std::string dir = test::MakeTempDir();
  const auto inodeOf = [](const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 ? st.st_ino : ino_t(0);
  };
  // Other programs making files meanwhile may take a freed number first:
  // the file system is tried a few times.
  bool reused = false;
  for (int attempt = 0; attempt < 10 && !reused; ++attempt) {
    const std::string probe = dir + "/probe" + std::to_string(attempt);
    std::ofstream(probe).close();
    const ino_t freed = inodeOf(probe);
    fs::remove(probe);
    std::ofstream(probe + "b").close();
    reused = inodeOf(probe + "b") == freed;
  }
  if (!reused) {
    fs::remove_all(dir);
    GTEST_SKIP() << "this file system gives a new file no freed inode number at once";
  }
  const std::string first = dir + "/a.png", second = dir + "/b.png";
  const pid_t child = fork();
  if (child == 0) {
    HeadlessOptions o;
    const int frame = HeadlessFramesPresented();
    o.shots = {{frame + 1, first}, {frame + 2, second}};
    o.refused = [](const std::string&, const std::string&) { _exit(3); };
    ConfigureHeadless(o);
    PresentFrame();
    const ino_t shot = inodeOf(first);
    fs::remove(first);
    // A new file on the first shot's inode, should there be one, takes the
    // second shot's name.
    for (int i = 0; i < 20; ++i) {
      const std::string made = dir + "/new" + std::to_string(i);
      std::ofstream(made).close();
      if (inodeOf(made) == shot) {
        fs::rename(made, second);
        break;
      }
    }
    PresentFrame();
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "wait status " << status;
  std::ifstream in(second, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}).substr(0, 4), "\x89PNG");
  fs::remove_all(dir);
}

TEST(TestDriver, AFailedWriteEndsTheRunWithAnError) {
  // Files of the run may not grow past one block, and the size signal is
  // ignored, so the trace's writes fail.
  const std::string dir = test::MakeTempDir();
  const Outcome full = RunCommand("XDG_DATA_HOME=" + dir + " sh -c \"ulimit -f 1; trap '' XFSZ; exec '" +
                                  WIMBOLT_HEADLESS_BINARY "' --frames 3 --trace " + dir + "/trace.jsonl\"");
  EXPECT_EQ(full.exitCode, 1) << full.output;
  EXPECT_NE(full.output.find("writing the trace to " + dir + "/trace.jsonl failed"), std::string::npos)
      << full.output;
  fs::remove_all(dir);
}

}  // namespace
}  // namespace wimbolt
