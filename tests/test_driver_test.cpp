// The test driver's files: what it says and how it ends when one cannot be
// written.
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

}  // namespace
}  // namespace wimbolt
