// The test driver: the real game on the headless backend, with scripted
// keys, a fixed seed, a per-frame trace, screenshots and a sprite dump.
#include <dirent.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "halloffame/score_storage.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "shell/screens.h"
#include "shell/state.h"

namespace {

using wimbolt::ShownPath;

[[noreturn]] void Usage(const char* message) {
  std::fprintf(stderr,
               "wimbolt-headless: %s\n"
               "usage: wimbolt-headless --frames N [--seed N] [--keys FILE] [--trace FILE]\n"
               "       [--shot N:FILE.png]... [--start-level N | --start-game-end [--completed]]\n"
               "       [--start-score N] [--start-lives N]\n"
               "       wimbolt-headless --dump-sprites DIR\n",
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

// The folder a path names its file in, and the file's name there.
std::string FolderOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}
std::string NameOf(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

// A file the run will write: the path must not name a folder, its folder
// must exist and take new files, and it must name a new file or a regular
// file that can be written; a named pipe or a device would block the run or
// swallow its output.
void CheckWritable(const std::string& path, const char* option) {
  const std::string dir = FolderOf(path);
  const std::string what = std::string("cannot write ") + option + " file " + ShownPath(path);
  struct stat st, folder;
  const bool there = stat(path.c_str(), &st) == 0;
  if (!path.empty() && (path.back() == '/' || (there && S_ISDIR(st.st_mode))))
    Usage((what + ": it names a folder, not a file").c_str());
  if (path.empty() || stat(dir.c_str(), &folder) != 0 || !S_ISDIR(folder.st_mode) ||
      access(dir.c_str(), W_OK | X_OK) != 0)
    Usage((what + ": no folder to make it in").c_str());
  if (there && (!S_ISREG(st.st_mode) || access(path.c_str(), W_OK) != 0))
    Usage((what + ": not a new or writable regular file").c_str());
}

// A name the sprite dump gives its pictures: NUMBER.png.
bool PictureName(const std::string& name) {
  const size_t dot = name.find('.');
  return dot != 0 && dot != std::string::npos && name.substr(dot) == ".png" &&
         name.find_first_not_of("0123456789") == dot;
}

// Calls f(name) for each entry of the dump's folder named like a picture.
template <typename F>
void ForEachPicture(const std::string& dir, F f) {
  DIR* folder = opendir(dir.c_str());
  if (folder == nullptr) return;
  while (const dirent* entry = readdir(folder))
    if (PictureName(entry->d_name)) f(std::string(entry->d_name));
  closedir(folder);
}

// The sprite dump's folder: a folder or a new path, with no picture name in
// it taken by anything but a regular file or a symbolic link (the dump
// replaces those, and never writes through them).
void CheckDumpFolder(const std::string& dir) {
  struct stat st;
  if (stat(dir.c_str(), &st) != 0) return;  // made by the dump
  if (!S_ISDIR(st.st_mode)) Usage(("--dump-sprites " + ShownPath(dir) + " is not a folder").c_str());
  // A folder that cannot be read: the dump says it cannot write there.
  ForEachPicture(dir, [&](const std::string& name) {
    struct stat picture;
    if (lstat((dir + "/" + name).c_str(), &picture) == 0 && !S_ISREG(picture.st_mode) &&
        !S_ISLNK(picture.st_mode))
      Usage(("cannot write --dump-sprites file " + ShownPath(dir + "/" + name) +
             ": not a new or writable regular file")
                .c_str());
  });
}

// The file a path leads to: a file that is there by its device and inode;
// one yet to be made, after any symbolic links in the path's last part, by
// the device and inode of the nearest folder of it that is there and the
// rest of the path below that folder, without its "." and empty parts. So a
// path is known for the file it will be even where folders on the way are
// yet to be made, as the game makes the hall of fame's folders.
struct Where {
  bool there = false;
  dev_t dev = 0;
  ino_t ino = 0;
  std::string rest;
  bool operator==(const Where&) const = default;
};

// `path` without its "." and empty parts. A ".." stays: below a folder that
// is not there it leads nowhere.
std::string Tidied(const std::string& path) {
  std::istringstream in(path);
  std::string part, tidied;
  while (std::getline(in, part, '/'))
    if (!part.empty() && part != ".") tidied += (tidied.empty() ? "" : "/") + part;
  return tidied;
}

Where Locate(std::string path) {
  struct stat st;
  if (stat(path.c_str(), &st) == 0) return {true, st.st_dev, st.st_ino, ""};
  char target[PATH_MAX];
  for (int links = 0; links < 40; ++links) {
    const ssize_t n = readlink(path.c_str(), target, sizeof target - 1);
    if (n < 0) break;
    target[n] = '\0';
    path = target[0] == '/' ? std::string(target) : FolderOf(path) + "/" + target;
  }
  std::string folder = FolderOf(path), rest = NameOf(path);
  while (stat(folder.c_str(), &st) != 0) {
    const std::string above = FolderOf(folder);
    if (above == folder) return {false, 0, 0, Tidied(path)};  // not even "." or "/" is there
    rest = NameOf(folder) + "/" + rest;
    folder = above;
  }
  return {false, st.st_dev, st.st_ino, Tidied(rest)};
}

// A file the run reads or writes, as the command line gives it.
struct RunFile {
  std::string shown;  // the option and its value
  std::string path;
};

// Each file of the run is one of its own: two of them on one file would
// write one over the other or over the key script.
void CheckFilesApart(const std::vector<RunFile>& files) {
  std::vector<Where> places;
  for (const RunFile& file : files) {
    const Where place = Locate(file.path);
    for (size_t i = 0; i < places.size(); ++i)
      if (places[i] == place)
        Usage((file.shown + " is a file the run already uses, as " + files[i].shown).c_str());
    places.push_back(place);
  }
}

// The key script, trace and shots, as the command line gives them.
std::vector<RunFile> files;

// The hall of fame is the game's own to write: a trace or a shot on its
// file, there or yet to be made, would put something else in the player's
// table. The key script only reads, and may be any file.
[[noreturn]] void RefuseScoreFile(const RunFile& file) {
  Usage((file.shown + " is the hall of fame's file " + ShownPath(wimbolt::ScoreFilePath())).c_str());
}

void CheckNotScoreFile(const RunFile& file) {
  const std::string scores = wimbolt::ScoreFilePath();
  if (!scores.empty() && Locate(file.path) == Locate(scores)) RefuseScoreFile(file);
}

// The check where a trace or shot is opened, which sees the file the path
// leads to once the game has made its folders, or after a link on the way
// was changed during the run: the run ends as the checks above end it.
void RefuseOpenedFile(const std::string& path, const std::string& fileItIs) {
  // Both paths are the run's own files as the command line gives them.
  auto given = [](const std::string& p) {
    for (const RunFile& file : files)
      if (file.path == p) return file;
    return RunFile{ShownPath(p), p};
  };
  if (fileItIs.empty()) RefuseScoreFile(given(path));
  Usage((given(path).shown + " is a file the run already uses, as " + given(fileItIs).shown).c_str());
}

// A line of the key script as a message shows it: in quotes, printable ASCII
// as it is and every other byte escaped (\t, \r, \xNN), so that no byte of
// the file reaches the terminal raw; a line longer than 80 characters so
// shown is cut, with "..." to say so.
std::string Quoted(const std::string& line) {
  constexpr size_t kMostShown = 80;
  std::string shown;
  size_t cut = 0;  // where a cut line ends: after the last whole byte that leaves room for "..."
  for (const unsigned char c : line) {
    if (shown.size() > kMostShown) break;
    char piece[8];
    if (c == '\t') std::snprintf(piece, sizeof piece, "\\t");
    else if (c == '\r') std::snprintf(piece, sizeof piece, "\\r");
    else if (c == '"' || c == '\\') std::snprintf(piece, sizeof piece, "\\%c", c);
    else if (c < 0x20 || c >= 0x7f) std::snprintf(piece, sizeof piece, "\\x%02x", c);
    else std::snprintf(piece, sizeof piece, "%c", c);
    shown += piece;
    if (shown.size() <= kMostShown - 3) cut = shown.size();
  }
  if (shown.size() > kMostShown) shown = shown.substr(0, cut) + "...";
  return '"' + shown + '"';
}

// The key script: a regular file of at most 1 MiB, read whole.
constexpr size_t kMaxKeyScriptBytes = 1 << 20;

std::string ReadKeyScript(const char* path, wimbolt::FileId& file) {
  const int fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  struct stat st;
  if (fd < 0 || fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) Usage("the key script must be a readable file");
  file = {uint64_t(st.st_dev), uint64_t(st.st_ino)};
  if (size_t(st.st_size) > kMaxKeyScriptBytes) Usage("the key script is larger than 1 MiB");
  std::string bytes(kMaxKeyScriptBytes + 1, '\0');
  size_t got = 0;
  while (got < bytes.size()) {
    const ssize_t n = read(fd, &bytes[got], bytes.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) Usage((std::string("cannot read the key script: ") + std::strerror(errno)).c_str());
    if (n == 0) break;
    got += size_t(n);
  }
  // The file stays open while the run lasts: removed meanwhile, it keeps its
  // inode, so no new file is taken for it by that number.
  if (got > kMaxKeyScriptBytes) Usage("the key script is larger than 1 MiB");
  bytes.resize(got);
  return bytes;
}

// The most spare lives a game holds: 4 at its start and one more per 5000
// points up to the 99999 a game can score.
constexpr int kMostLives = 4 + 99999 / 5000;

}  // namespace

int main(int argc, char** argv) {
  // Every shot is held open until the run ends, so that a shot removed
  // meanwhile is never taken for a new file; a shot past the limit on open
  // files is written but not held. The limit is raised as far as it goes.
  rlimit openFiles;
  if (getrlimit(RLIMIT_NOFILE, &openFiles) == 0 && openFiles.rlim_cur < openFiles.rlim_max) {
    openFiles.rlim_cur = openFiles.rlim_max;
    setrlimit(RLIMIT_NOFILE, &openFiles);
  }
  wimbolt::HeadlessOptions options;
  options.stateJson = wimbolt::StateBlockJson;
  options.keptOff = wimbolt::ScoreFilePath();
  options.refused = RefuseOpenedFile;
  std::set<std::string> given;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    auto value = [&]() -> const char* {
      if (i + 1 >= argc) Usage((arg + " needs a value").c_str());
      return argv[++i];
    };
    // The sprite dump plays no frames: it would press no keys, and the trace
    // and shots a run asks for would be missing from a run that ends well.
    for (const char* played : {"--keys", "--trace", "--shot"})
      if ((arg == "--dump-sprites" && given.count(played)) || (arg == played && given.count("--dump-sprites")))
        Usage((std::string("--dump-sprites and ") + played + " exclude each other").c_str());
    // Only --shot may come more than once, for different frames.
    if (!given.insert(arg).second && arg != "--shot") Usage((arg + " is given twice").c_str());
    if (arg == "--seed") {
      options.seed = Number<uint64_t>(value(), "--seed", 0, UINT64_MAX);
    } else if (arg == "--keys") {
      const char* path = value();
      files.push_back({arg + " " + ShownPath(path), path});
      options.keyScript = path;
      std::istringstream in(ReadKeyScript(path, options.keyScriptFile));
      std::string line;
      int lineNumber = 0;
      while (std::getline(in, line)) {
        ++lineNumber;
        if (line.find_first_not_of(" \t\r") == std::string::npos || line[0] == '#') continue;
        if (line.back() == '\r') line.pop_back();
        wimbolt::HeadlessKeyRange range;
        if (!wimbolt::ParseKeyScriptLine(line, range))
          Usage(("bad key script line " + std::to_string(lineNumber) + " (FROM[-TO] KEY[+KEY...]): " +
                 Quoted(line))
                    .c_str());
        options.keys.push_back(range);
      }
    } else if (arg == "--frames") {
      options.frameLimit = int(Number<int>(value(), "--frames", 1, INT_MAX));
    } else if (arg == "--trace") {
      options.tracePath = value();
      CheckWritable(options.tracePath, "--trace");
      files.push_back({arg + " " + ShownPath(options.tracePath), options.tracePath});
      CheckNotScoreFile(files.back());
    } else if (arg == "--shot") {
      const std::string shot = value();
      const size_t colon = shot.find(':');
      if (colon == std::string::npos) Usage("--shot takes N:FILE.png");
      const std::string file = shot.substr(colon + 1);
      CheckWritable(file, "--shot");
      const int frame = int(Number<int>(shot.substr(0, colon).c_str(), "--shot", 1, INT_MAX));
      if (!options.shots.emplace(frame, file).second)
        Usage(("--shot " + std::to_string(frame) + " is given twice").c_str());
      files.push_back({arg + " " + ShownPath(shot), file});
      CheckNotScoreFile(files.back());
    } else if (arg == "--start-level") {
      wimbolt::testEntry.level = int(Number<int>(value(), "--start-level", 1, 20));
    } else if (arg == "--start-score") {
      wimbolt::testEntry.hasScore = true;
      wimbolt::testEntry.score = int(Number<int>(value(), "--start-score", 0, INT32_MAX));
    } else if (arg == "--start-lives") {
      wimbolt::testEntry.hasLives = true;
      // From -1, a game that is over, to the most a game holds.
      wimbolt::testEntry.lives = int(Number<int>(value(), "--start-lives", -1, kMostLives));
    } else if (arg == "--start-game-end") {
      wimbolt::testEntry.gameEnd = true;
    } else if (arg == "--completed") {
      wimbolt::testEntry.completed = true;
    } else if (arg == "--dump-sprites") {
      wimbolt::testEntry.dumpSprites = true;
      wimbolt::testEntry.dumpDir = value();
      CheckDumpFolder(wimbolt::testEntry.dumpDir);
    } else {
      Usage(("unknown option " + arg).c_str());
    }
  }
  const wimbolt::TestEntry& entry = wimbolt::testEntry;
  // Every run but the sprite dump goes on until its last frame: the title
  // has no key that ends the game.
  if (options.frameLimit == 0 && !entry.dumpSprites) Usage("--frames is required");
  if (entry.completed && !entry.gameEnd) Usage("--completed needs --start-game-end");
  if (entry.gameEnd && entry.level != 0) Usage("--start-game-end and --start-level exclude each other");
  // A level starts from a score the game can reach; only the game-end screen,
  // which limits the score to 99999 itself, takes a larger one.
  if (entry.hasScore && entry.score > 99999 && !entry.gameEnd)
    Usage("--start-score above 99999 is only for --start-game-end");
  // The level's set-up gives the extra lives of the start score at once; with
  // them the lives stay within what a game holds.
  if (entry.hasLives && entry.hasScore && !entry.gameEnd && entry.lives + entry.score / 5000 > kMostLives)
    Usage(("--start-lives " + std::to_string(entry.lives) + " with --start-score " + std::to_string(entry.score) +
           " gives more than " + std::to_string(kMostLives) + " spare lives, the most a game holds")
              .c_str());
  for (const auto& [frame, file] : options.shots)
    if (options.frameLimit > 0 && frame > options.frameLimit)
      Usage(("--shot " + std::to_string(frame) + " lies after the last frame").c_str());
  CheckFilesApart(files);
  wimbolt::ConfigureHeadless(options);
  wimbolt::RunGame();
}
