// The test driver's files: what it says and how it ends when one cannot be
// written, when one path is given for two of them or for the hall of fame,
// when the sprite dump is asked for files it does not write, and when a key
// script line is refused; and how the dump replaces what is in its folder.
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

// Runs the driver in `folder` with the hall of fame there too (or with the
// environment given instead), its files limited to `fileLimit` bytes and the
// size signal back at its default and let through, whatever the test
// program was started with, so that only the driver's own start-up keeps a
// write past the limit from killing it. A run that takes over a minute is
// ended by SIGALRM (also at its default).
Outcome RunDriver(const std::string& folder, const std::vector<std::string>& arguments,
                  rlim_t fileLimit = RLIM_INFINITY, std::vector<std::string> environment = {}) {
  std::vector<std::string> words = {WIMBOLT_HEADLESS_BINARY};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  if (environment.empty()) environment = {"XDG_DATA_HOME=" + folder};
  std::vector<char*> envp;
  for (std::string& setting : environment) envp.push_back(setting.data());
  envp.push_back(nullptr);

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
    for (const int s : {SIGXFSZ, SIGALRM}) test::SetSignalToDefault(s);
    alarm(60);
    execve(argv[0], argv.data(), envp.data());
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
// one over the other, or over the key script. Paths count as one by the
// file they lead to, there or yet to be made.
TEST(TestDriver, RefusesOnePathForTwoOfItsFiles) {
  const std::string dir = test::MakeTempDir();
  std::ofstream(dir + "/keys.txt") << "1 SPACE\n";
  std::ofstream(dir + "/old.png") << "old";
  fs::create_symlink("old.png", dir + "/soft.png");
  fs::create_hard_link(dir + "/old.png", dir + "/hard.png");
  fs::create_symlink("new.png", dir + "/dangling.png");
  fs::create_symlink(".", dir + "/here");
  fs::create_directory(dir + "/sub");
  // Links that lead to another of the run's files only through the data
  // folder the run makes: seen when the output is opened.
  fs::create_symlink("later/../t.json", dir + "/lnk.png");
  fs::create_symlink("later2/../keys.txt", dir + "/keyLink.png");
  struct Case {
    std::vector<std::string> arguments;
    std::string path;  // the path named again
    std::vector<std::string> environment = {};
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
      {{"--trace", "t.json", "--shot", "3:lnk.png"}, "lnk.png", {"XDG_DATA_HOME=" + dir + "/later"}},
      {{"--keys", "keys.txt", "--shot", "2:keyLink.png"}, "keyLink.png", {"XDG_DATA_HOME=" + dir + "/later2"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> arguments = {"--frames", "3"};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    const Outcome o = RunDriver(dir, arguments, RLIM_INFINITY, c.environment);
    EXPECT_TRUE(o.ExitedWith(2)) << c.path << ": " << o;
    EXPECT_NE(o.output.find(c.path + " is a file the run already"), std::string::npos) << c.path << ": " << o;
  }
  // Nothing was written.
  EXPECT_EQ(Contents(dir + "/keys.txt"), "1 SPACE\n");
  EXPECT_EQ(Contents(dir + "/old.png"), "old");
  EXPECT_FALSE(fs::exists(dir + "/t"));
  EXPECT_FALSE(fs::exists(dir + "/new.png"));
  EXPECT_NE(Contents(dir + "/t.json").substr(0, 4), "\x89PNG") << "the shot was written over the trace";

  // Files of their own still run.
  const Outcome good = RunDriver(dir, {"--frames", "3", "--keys", "keys.txt", "--trace", "t", "--shot", "2:t.png",
                                       "--shot", "3:sub/notes.png"});
  EXPECT_TRUE(good.ExitedWith(0)) << good;
  fs::remove_all(dir);
}

// A trace or a shot on the hall of fame's file would overwrite the player's
// table: the file in $XDG_DATA_HOME, or the one in the home folder without
// it, there or yet to be made, by any path that leads to it. The key script
// only reads, and may be that file.
TEST(TestDriver, NeverWritesOnTheHallOfFame) {
  const std::string dir = test::MakeTempDir();
  const std::string table = "# the player's table\n";  // a key script with no keys, too
  fs::create_directory(dir + "/wimbolt");
  std::ofstream(dir + "/wimbolt/Wimbolt.dat") << table;
  fs::create_symlink("wimbolt/Wimbolt.dat", dir + "/soft.png");
  fs::create_hard_link(dir + "/wimbolt/Wimbolt.dat", dir + "/hard.png");
  fs::create_directories(dir + "/new/wimbolt");  // a data folder with no table yet
  fs::create_symlink("new/wimbolt/Wimbolt.dat", dir + "/dangling.png");
  fs::create_directories(dir + "/home/.local/share/wimbolt");
  std::ofstream(dir + "/home/.local/share/wimbolt/Wimbolt.dat") << table;
  // Links to where the run will make the hall of fame: its folder is not
  // there yet, and then the data folder above it is not there either.
  fs::create_directories(dir + "/xdg");
  fs::create_directory(dir + "/links");
  fs::create_symlink("../xdg/wimbolt/Wimbolt.dat", dir + "/links/unmade.png");
  fs::create_symlink("../gone/wimbolt/Wimbolt.dat", dir + "/links/gone.png");
  fs::create_symlink("../gone2/./wimbolt//Wimbolt.dat", dir + "/links/gone.trace");
  // Links the path as written does not show to lead there, seen only when
  // the shot is opened, once the run has made the hall of fame's folders: a
  // ".." below a folder yet to be made, a dangling link to the data folder,
  // a data folder named through one that is yet to be made.
  fs::create_symlink("../later/wimbolt/../wimbolt/Wimbolt.dat", dir + "/links/up.png");
  fs::create_symlink("unmadeData", dir + "/toData");
  fs::create_symlink("../toData/wimbolt/Wimbolt.dat", dir + "/links/linked.png");
  fs::create_symlink("../through/wimbolt/Wimbolt.dat", dir + "/links/through.png");
  fs::create_directories(dir + "/through3/wimbolt");
  // A hall of fame that is a link to no file yet, in a data folder named
  // through one yet to be made: the output the link leads to is made by the
  // output's own open, and goes again when that open refuses it.
  fs::create_directories(dir + "/toT/wimbolt");
  fs::create_symlink("../T", dir + "/toT/wimbolt/Wimbolt.dat");
  fs::create_directories(dir + "/toU/wimbolt");
  fs::create_symlink("../U", dir + "/toU/wimbolt/Wimbolt.dat");
  fs::create_symlink("../toU/U", dir + "/links/toU.png");
  const std::string here = "XDG_DATA_HOME=" + dir, fresh = "XDG_DATA_HOME=" + dir + "/new",
                    own = "HOME=" + dir + "/home", unmade = "XDG_DATA_HOME=" + dir + "/xdg",
                    gone = "XDG_DATA_HOME=" + dir + "/gone", gone2 = "XDG_DATA_HOME=" + dir + "/gone2";
  // What a run with no shot leaves in a hall of fame it makes.
  const Outcome plain = RunDriver(dir, {"--frames", "3"}, RLIM_INFINITY, {"XDG_DATA_HOME=" + dir + "/plain"});
  ASSERT_TRUE(plain.ExitedWith(0)) << plain;
  const std::string made = Contents(dir + "/plain/wimbolt/Wimbolt.dat");
  struct Case {
    std::string environment;
    std::vector<std::string> arguments;
    std::string shown;  // the option refused, with its value
    std::string madeTable = "";  // the hall of fame the run makes before the refusal, if any
  };
  const Case cases[] = {
      {here, {"--trace", "wimbolt/Wimbolt.dat"}, "--trace wimbolt/Wimbolt.dat"},
      {here, {"--shot", "2:" + dir + "/wimbolt/Wimbolt.dat"}, "--shot 2:" + dir + "/wimbolt/Wimbolt.dat"},
      {here, {"--shot", "2:soft.png"}, "--shot 2:soft.png"},
      {here, {"--trace", "hard.png"}, "--trace hard.png"},
      {fresh, {"--trace", "new/wimbolt/Wimbolt.dat"}, "--trace new/wimbolt/Wimbolt.dat"},
      {fresh, {"--shot", "3:dangling.png"}, "--shot 3:dangling.png"},
      {own, {"--trace", "home/.local/share/wimbolt/Wimbolt.dat"}, "--trace home/.local/share/wimbolt/Wimbolt.dat"},
      {unmade, {"--shot", "2:links/unmade.png"}, "--shot 2:links/unmade.png"},
      {gone, {"--shot", "2:links/gone.png"}, "--shot 2:links/gone.png"},
      {gone2, {"--trace", "links/gone.trace"}, "--trace links/gone.trace"},
      {"XDG_DATA_HOME=" + dir + "/later", {"--shot", "2:links/up.png"}, "--shot 2:links/up.png",
       "later/wimbolt/Wimbolt.dat"},
      {"XDG_DATA_HOME=" + dir + "/unmadeData", {"--shot", "2:links/linked.png"}, "--shot 2:links/linked.png",
       "unmadeData/wimbolt/Wimbolt.dat"},
      {"XDG_DATA_HOME=" + dir + "/made/../through", {"--shot", "3:links/through.png"},
       "--shot 3:links/through.png", "through/wimbolt/Wimbolt.dat"},
      // The trace, too, once the run has made the folder the ".." is below.
      {"XDG_DATA_HOME=" + dir + "/unmade1/..", {"--trace", "wimbolt/Wimbolt.dat"}, "--trace wimbolt/Wimbolt.dat"},
      {"HOME=" + dir + "/home/unmade/..", {"--trace", "home/.local/share/wimbolt/Wimbolt.dat"},
       "--trace home/.local/share/wimbolt/Wimbolt.dat"},
      {"XDG_DATA_HOME=" + dir + "/made3/../through3", {"--trace", "through3/wimbolt/Wimbolt.dat"},
       "--trace through3/wimbolt/Wimbolt.dat", "through3/wimbolt/Wimbolt.dat"},
      {"XDG_DATA_HOME=" + dir + "/toT/n/..", {"--trace", "toT/T"}, "--trace toT/T"},
      {"XDG_DATA_HOME=" + dir + "/toU/n/..", {"--shot", "2:links/toU.png"}, "--shot 2:links/toU.png"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> arguments = {"--frames", "3"};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    const Outcome o = RunDriver(dir, arguments, RLIM_INFINITY, {c.environment});
    EXPECT_TRUE(o.ExitedWith(2)) << c.shown << ": " << o;
    EXPECT_NE(o.output.find("wimbolt-headless: " + c.shown + " is the hall of fame's file "), std::string::npos)
        << c.shown << ": " << o;
    if (!c.madeTable.empty()) {
      EXPECT_TRUE(fs::is_regular_file(dir + "/" + c.madeTable)) << c.shown;
      EXPECT_TRUE(Contents(dir + "/" + c.madeTable) == made) << c.shown << ": the hall of fame was written";
    }
  }
  EXPECT_EQ(Contents(dir + "/wimbolt/Wimbolt.dat"), table);
  EXPECT_EQ(Contents(dir + "/home/.local/share/wimbolt/Wimbolt.dat"), table);
  EXPECT_FALSE(fs::exists(dir + "/new/wimbolt/Wimbolt.dat"));
  EXPECT_FALSE(fs::exists(dir + "/xdg/wimbolt"));
  EXPECT_FALSE(fs::exists(dir + "/gone"));
  EXPECT_FALSE(fs::exists(dir + "/gone2"));
  EXPECT_FALSE(fs::exists(dir + "/toT/T"));
  EXPECT_FALSE(fs::exists(dir + "/toU/U"));

  const Outcome keys = RunDriver(dir, {"--frames", "3", "--keys", "soft.png"});
  EXPECT_TRUE(keys.ExitedWith(0)) << keys;
  EXPECT_EQ(Contents(dir + "/wimbolt/Wimbolt.dat"), table);
  fs::remove_all(dir);
}

// The sprite dump plays no frames: a trace or a shot asked of it would be
// missing from a run that ends well, and a key script would press nothing.
TEST(TestDriver, RefusesTheSpriteDumpWithKeysTraceOrShots) {
  const std::string dir = test::MakeTempDir();
  std::ofstream(dir + "/keys.txt") << "1 SPACE\n";
  struct Case {
    std::vector<std::string> arguments;
    std::string option;
  };
  const Case cases[] = {
      {{"--dump-sprites", "dump", "--trace", "t"}, "--trace"},
      {{"--trace", "t", "--dump-sprites", "dump"}, "--trace"},
      {{"--dump-sprites", "dump", "--shot", "2:s.png"}, "--shot"},
      {{"--shot", "2:s.png", "--dump-sprites", "dump"}, "--shot"},
      {{"--dump-sprites", "dump", "--keys", "keys.txt"}, "--keys"},
      {{"--keys", "keys.txt", "--dump-sprites", "dump"}, "--keys"},
  };
  for (const Case& c : cases) {
    const Outcome o = RunDriver(dir, c.arguments);
    EXPECT_TRUE(o.ExitedWith(2)) << c.option << ": " << o;
    EXPECT_NE(o.output.find("wimbolt-headless: --dump-sprites and " + c.option + " exclude each other\n"),
              std::string::npos)
        << c.option << ": " << o;
  }
  EXPECT_FALSE(fs::exists(dir + "/dump"));
  EXPECT_FALSE(fs::exists(dir + "/t"));
  EXPECT_FALSE(fs::exists(dir + "/s.png"));
  fs::remove_all(dir);
}

// A picture's name in the dump's folder held by a symbolic link or by a
// second name of another file is replaced by the picture: the file behind
// it, the hall of fame among them, is never written. A folder in a
// picture's place is refused.
TEST(TestDriver, TheSpriteDumpReplacesLinksInItsFolder) {
  const std::string dir = test::MakeTempDir();
  const std::string table = "# the player's table\n";
  fs::create_directory(dir + "/wimbolt");
  std::ofstream(dir + "/wimbolt/Wimbolt.dat") << table;
  std::ofstream(dir + "/outside.png") << "outside";
  ASSERT_EQ(mkfifo((dir + "/pipe").c_str(), 0600), 0);
  fs::create_directory(dir + "/dump");
  fs::create_symlink("../outside.png", dir + "/dump/1.png");
  fs::create_symlink("../wimbolt/Wimbolt.dat", dir + "/dump/2.png");
  fs::create_hard_link(dir + "/wimbolt/Wimbolt.dat", dir + "/dump/3.png");
  fs::create_symlink("../gone.png", dir + "/dump/4.png");
  fs::create_symlink("../pipe", dir + "/dump/5.png");
  std::ofstream(dir + "/dump/10.png") << "old";
  const Outcome o = RunDriver(dir, {"--dump-sprites", "dump"});
  EXPECT_TRUE(o.ExitedWith(0)) << o;
  for (const char* name : {"1.png", "2.png", "3.png", "4.png", "5.png", "10.png"}) {
    const std::string path = dir + "/dump/" + name;
    // Read only when it is a file of its own: a link to the pipe would block.
    if (!fs::is_regular_file(fs::symlink_status(path))) {
      ADD_FAILURE() << name << " is not a file of its own";
      continue;
    }
    EXPECT_EQ(Contents(path).substr(0, 4), "\x89PNG") << name;
  }
  EXPECT_EQ(Contents(dir + "/outside.png"), "outside");
  EXPECT_EQ(Contents(dir + "/wimbolt/Wimbolt.dat"), table);
  EXPECT_FALSE(fs::exists(dir + "/gone.png"));
  EXPECT_TRUE(fs::is_fifo(dir + "/pipe"));
  for (const fs::directory_entry& entry : fs::directory_iterator(dir + "/dump"))
    EXPECT_NE(entry.path().filename().string()[0], '.') << entry.path() << " is left over";

  fs::create_directories(dir + "/folders/7.png");
  const Outcome folder = RunDriver(dir, {"--dump-sprites", "folders"});
  EXPECT_TRUE(folder.ExitedWith(2)) << folder;
  EXPECT_NE(folder.output.find("cannot write --dump-sprites file folders/7.png: not a new or writable regular file"),
            std::string::npos)
      << folder;
  EXPECT_TRUE(fs::is_directory(dir + "/folders/7.png"));
  fs::remove_all(dir);
}

// A folder given for the trace or a shot is told as one, whether the path
// ends in a slash or names a folder that is there.
TEST(TestDriver, RefusesAFolderForAFileItWrites) {
  const std::string dir = test::MakeTempDir();
  fs::create_directory(dir + "/sub");
  fs::create_symlink("sub", dir + "/link");
  struct Case {
    std::vector<std::string> arguments;
    std::string message;
  };
  const Case cases[] = {
      {{"--trace", "sub"}, "cannot write --trace file sub: it names a folder, not a file"},
      {{"--trace", "sub/"}, "cannot write --trace file sub/: it names a folder, not a file"},
      {{"--trace", "."}, "cannot write --trace file .: it names a folder, not a file"},
      {{"--trace", "none/"}, "cannot write --trace file none/: it names a folder, not a file"},
      {{"--shot", "2:sub/"}, "cannot write --shot file sub/: it names a folder, not a file"},
      {{"--shot", "2:link"}, "cannot write --shot file link: it names a folder, not a file"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> arguments = {"--frames", "3"};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    const Outcome o = RunDriver(dir, arguments);
    EXPECT_TRUE(o.ExitedWith(2)) << c.message << ": " << o;
    EXPECT_NE(o.output.find("wimbolt-headless: " + c.message + "\n"), std::string::npos) << c.message << ": " << o;
  }
  EXPECT_TRUE(fs::is_empty(dir + "/sub"));
  fs::remove_all(dir);
}

// A path that holds control bytes is shown with them escaped, in a refusal
// and in a failure to write, so that no message can drive the terminal.
TEST(TestDriver, PathsInItsMessagesAreShownEscaped) {
  const std::string dir = test::MakeTempDir();
  const std::string odd = "\x1b]0;x\x07";  // sets a terminal's title
  const std::string shown = R"(\x1b]0;x\x07)";
  std::ofstream(dir + "/" + odd) << "x";
  const std::string longName(300, 'n');
  struct Case {
    std::vector<std::string> arguments;
    int exitCode;
    std::string message;
    rlim_t fileLimit = RLIM_INFINITY;
  };
  const Case cases[] = {
      {{"--frames", "3", "--trace", odd + "/t"}, 2,
       "cannot write --trace file " + shown + "/t: no folder to make it in"},
      {{"--frames", "3", "--trace", odd, "--shot", "2:" + odd}, 2,
       "--shot 2:" + shown + " is a file the run already uses, as --trace " + shown},
      {{"--dump-sprites", odd}, 2, "--dump-sprites " + shown + " is not a folder"},
      {{"--frames", "3", "--trace", odd + longName}, 1, "cannot write the trace to " + shown + longName},
      {{"--frames", "3", "--shot", "2:" + odd + longName}, 1,
       "cannot write the shot of frame 2 to " + shown + longName},
      {{"--dump-sprites", odd + "/dump"}, 1, "cannot write the sprites to " + shown + "/dump"},
      {{"--frames", "60", "--trace", odd + ".jsonl"}, 1, "writing the trace to " + shown + ".jsonl failed", 4096},
  };
  for (const Case& c : cases) {
    const Outcome o = RunDriver(dir, c.arguments, c.fileLimit);
    EXPECT_TRUE(o.ExitedWith(c.exitCode)) << c.message << ": " << o;
    EXPECT_NE(o.output.find("wimbolt-headless: " + c.message), std::string::npos) << c.message << ": " << o;
    for (unsigned char b : o.output)
      ASSERT_TRUE(b == '\n' || (b >= 0x20 && b < 0x7f)) << c.message << ": byte " << int(b) << " in " << o;
  }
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
