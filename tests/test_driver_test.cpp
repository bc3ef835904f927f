// The test driver's files: what it says and how it ends when one cannot be
// written, when one path is given for two of them, and when a key script
// line is refused.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/support/driver.h"

namespace wimbolt {
namespace {

namespace fs = std::filesystem;

struct Outcome {
  int status = -1;     // as waitpid gives it
  std::string output;  // standard output and standard error

  bool ExitedWith(int code) const { return WIFEXITED(status) && WEXITSTATUS(status) == code; }
};

std::ostream& operator<<(std::ostream& out, const Outcome& o) {
  if (WIFSIGNALED(o.status)) out << "killed by signal " << WTERMSIG(o.status) << "; ";
  else if (WIFEXITED(o.status)) out << "exit " << WEXITSTATUS(o.status) << "; ";
  return out << o.output;
}

// Runs the driver in `folder` with the hall of fame there too, its files
// limited to `fileLimit` bytes and the size signal back at its default, so
// that only the driver's own start-up keeps a write past the limit from
// killing it. A run that takes over a minute is ended by SIGALRM.
Outcome RunDriver(const std::string& folder, const std::vector<std::string>& arguments,
                  rlim_t fileLimit = RLIM_INFINITY) {
  std::vector<std::string> words = {WIMBOLT_HEADLESS_BINARY};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  std::string dataHome = "XDG_DATA_HOME=" + folder;
  char* envp[] = {dataHome.data(), nullptr};

  Outcome o;
  int out[2];
  if (pipe(out) != 0) return o;
  const pid_t child = fork();
  if (child == 0) {
    dup2(out[1], 1);
    dup2(out[1], 2);
    close(out[0]);
    close(out[1]);
    const rlimit limit = {fileLimit, fileLimit};
    if (chdir(folder.c_str()) != 0 || setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(125);
    signal(SIGXFSZ, SIG_DFL);
    alarm(60);
    execve(argv[0], argv.data(), envp);
    _exit(126);
  }
  close(out[1]);
  char buf[512];
  ssize_t n;
  while ((n = read(out[0], buf, sizeof buf)) > 0 || (n < 0 && errno == EINTR))
    if (n > 0) o.output.append(buf, size_t(n));
  close(out[0]);
  while (waitpid(child, &o.status, 0) < 0 && errno == EINTR) {
  }
  return o;
}

std::string Contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// With the size signal ignored, a write past the file-size limit fails with
// EFBIG; the run ends with exit 1 and says so. The trace's records are
// buffered: the write that fails is one of a record's, not the last one.
TEST(TestDriver, AWritePastTheFileSizeLimitEndsTheRunWithItsReason) {
  const std::string dir = test::MakeTempDir();
  const std::string tooLarge = std::strerror(EFBIG);
  struct Case {
    std::vector<std::string> arguments;
    std::string message;
  };
  const Case cases[] = {
      {{"--frames", "60", "--trace", "trace.jsonl"}, "writing the trace to trace.jsonl failed: " + tooLarge},
      {{"--frames", "5", "--start-level", "1", "--shot", "5:shot.png"},
       "cannot write the shot of frame 5 to shot.png: " + tooLarge},
      {{"--dump-sprites", "dump"}, "cannot write the sprites to dump: 900.png: " + tooLarge},
  };
  for (const Case& c : cases) {
    const Outcome o = RunDriver(dir, c.arguments, 4096);
    EXPECT_TRUE(o.ExitedWith(1)) << c.message << ": " << o;
    EXPECT_NE(o.output.find("wimbolt-headless: " + c.message + "\n"), std::string::npos) << o;
  }
  // Within the limit the same runs end well.
  EXPECT_TRUE(RunDriver(dir, {"--frames", "5", "--start-level", "1", "--shot", "5:shot.png"}, 1 << 20).ExitedWith(0));
  fs::remove_all(dir);
}

// A file that cannot be made gives the system's reason, whether it is the
// trace, a shot or the sprite dump's folder.
TEST(TestDriver, AFileThatCannotBeMadeIsNamedWithTheReason) {
  const std::string dir = test::MakeTempDir();
  std::ofstream(dir + "/file") << "x";
  // A name longer than a folder takes passes the driver's look at the
  // folder, and fails only when the file is made.
  const std::string longName(300, 'n');
  const std::string nameTooLong = std::strerror(ENAMETOOLONG);
  struct Case {
    std::vector<std::string> arguments;
    std::string message;
  };
  const Case cases[] = {
      {{"--frames", "3", "--trace", longName}, "cannot write the trace to " + longName + ": " + nameTooLong},
      {{"--frames", "3", "--shot", "2:" + longName},
       "cannot write the shot of frame 2 to " + longName + ": " + nameTooLong},
      {{"--dump-sprites", "file/dump"}, "cannot write the sprites to file/dump: " + std::string(std::strerror(ENOTDIR))},
  };
  for (const Case& c : cases) {
    const Outcome o = RunDriver(dir, c.arguments);
    EXPECT_TRUE(o.ExitedWith(1)) << c.message << ": " << o;
    EXPECT_NE(o.output.find("wimbolt-headless: " + c.message + "\n"), std::string::npos) << o;
  }
  fs::remove_all(dir);
}

// Two of the run's files (key script, trace, shots) on one path would write
// one over the other, or over the key script; so would one of them named
// like a picture in the sprite dump's folder. Paths count as one by the
// file they lead to, there or yet to be made.
TEST(TestDriver, RefusesOnePathForTwoOfItsFiles) {
  const std::string dir = test::MakeTempDir();
  std::ofstream(dir + "/keys.txt") << "1 SPACE\n";
  std::ofstream(dir + "/old.png") << "old";
  fs::create_symlink("old.png", dir + "/soft.png");
  fs::create_hard_link(dir + "/old.png", dir + "/hard.png");
  fs::create_symlink("new.png", dir + "/dangling.png");
  fs::create_symlink(".", dir + "/here");
  fs::create_directory(dir + "/dump");
  std::ofstream(dir + "/dump/12.png") << "1 A\n";
  fs::create_symlink("../old.png", dir + "/dump/7.png");
  struct Case {
    std::vector<std::string> arguments;
    std::string path;  // the path named again
  };
  const Case cases[] = {
      {{"--trace", "t", "--shot", "3:t"}, "t"},
      {{"--shot", "2:s.png", "--shot", "3:s.png"}, "s.png"},
      {{"--keys", "keys.txt", "--trace", "keys.txt"}, "keys.txt"},
      {{"--trace", "keys.txt", "--keys", "keys.txt"}, "keys.txt"},
      {{"--keys", "keys.txt", "--shot", "2:keys.txt"}, "keys.txt"},
      {{"--trace", "t", "--shot", "3:./t"}, "./t"},
      {{"--trace", dir + "/t", "--shot", "3:t"}, "t"},
      {{"--trace", "t", "--shot", "3:here/t"}, "here/t"},
      {{"--shot", "2:old.png", "--shot", "3:soft.png"}, "soft.png"},
      {{"--shot", "2:old.png", "--trace", "hard.png"}, "hard.png"},
      {{"--keys", "keys.txt", "--trace", "here/keys.txt"}, "here/keys.txt"},
      {{"--trace", "new.png", "--shot", "2:dangling.png"}, "dangling.png"},
      {{"--dump-sprites", "dump", "--trace", "dump/5.png"}, "dump/5.png"},
      {{"--trace", "here/dump/5.png", "--dump-sprites", "dump"}, "here/dump/5.png"},
      {{"--dump-sprites", "dump", "--keys", "dump/12.png"}, "dump/12.png"},
      {{"--dump-sprites", "dump", "--trace", "hard.png"}, "hard.png"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> arguments = {"--frames", "3"};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    const Outcome o = RunDriver(dir, arguments);
    EXPECT_TRUE(o.ExitedWith(2)) << c.path << ": " << o;
    EXPECT_NE(o.output.find(c.path + " is a file the run already"), std::string::npos) << c.path << ": " << o;
  }
  // Nothing was written.
  EXPECT_EQ(Contents(dir + "/keys.txt"), "1 SPACE\n");
  EXPECT_EQ(Contents(dir + "/old.png"), "old");
  EXPECT_EQ(Contents(dir + "/dump/12.png"), "1 A\n");
  EXPECT_FALSE(fs::exists(dir + "/t"));
  EXPECT_FALSE(fs::exists(dir + "/new.png"));
  EXPECT_FALSE(fs::exists(dir + "/dump/5.png"));

  // Files of their own still run, a dump folder's file with no picture's
  // name among them.
  const Outcome good = RunDriver(dir, {"--frames", "3", "--keys", "keys.txt", "--trace", "t", "--shot", "2:t.png",
                                       "--shot", "3:dump/notes.png"});
  EXPECT_TRUE(good.ExitedWith(0)) << good;
  const Outcome dump = RunDriver(dir, {"--dump-sprites", "dump", "--trace", "dump/5.jsonl"});
  EXPECT_TRUE(dump.ExitedWith(0)) << dump;
  fs::remove_all(dir);
}

// A refused key script line is shown with every byte that is not printable
// ASCII escaped, and a long one is cut, so the message cannot drive the
// terminal it is shown on.
TEST(TestDriver, ARefusedKeyScriptLineIsShownEscapedAndShort) {
  const std::string dir = test::MakeTempDir();
  struct Case {
    std::string line;
    std::string shown;
  };
  const Case cases[] = {
      {"1 A\x01" "B", R"("1 A\x01B")"},
      {"1 a\tb", R"("1 a\tb")"},
      {"1 A\x7f", R"("1 A\x7f")"},
      {"1 \x1b[2J\x1b]0;title\x07", R"("1 \x1b[2J\x1b]0;title\x07")"},
      {std::string("1 A\0B", 5), R"("1 A\x00B")"},
      {"1 A\rB", R"("1 A\rB")"},
      {"１ A", R"("\xef\xbc\x91 A")"},
      {"1 \xc2\x9b" "2J", R"("1 \xc2\x9b2J")"},
      {"1 \"A\\", R"("1 \"A\\")"},
      {"1 " + std::string(78, 'X'), "\"1 " + std::string(78, 'X') + "\""},
      {"1 " + std::string(200, 'X'), "\"1 " + std::string(75, 'X') + "...\""},
      {"1 " + std::string(100, '\x01'), "\"1 " + [] {
         std::string s;
         for (int i = 0; i < 18; ++i) s += "\\x01";
         return s;
       }() + "...\""},
  };
  for (const Case& c : cases) {
    std::ofstream(dir + "/keys.txt", std::ios::binary) << "1 SPACE\n" << c.line << "\n";
    const Outcome o = RunDriver(dir, {"--frames", "3", "--keys", "keys.txt"});
    EXPECT_TRUE(o.ExitedWith(2)) << c.shown << ": " << o;
    EXPECT_NE(o.output.find("bad key script line 2 (FROM[-TO] KEY[+KEY...]): " + c.shown + "\n"), std::string::npos)
        << c.shown << ": " << o;
    for (unsigned char b : o.output)
      ASSERT_TRUE(b == '\n' || (b >= 0x20 && b < 0x7f)) << c.shown << ": byte " << int(b) << " in " << o;
  }
  fs::remove_all(dir);
}

}  // namespace
}  // namespace wimbolt
