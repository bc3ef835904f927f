// Where the score file lives and how it is read and written.
//
// The file is "Wimbolt.dat" in the game's data folder,
// $XDG_DATA_HOME/wimbolt (~/.local/share/wimbolt without it); the folder is
// made when it is missing. Reading takes only a regular file and at most
// kScoreFileReadLimit bytes of it, so no file in its place can block the game
// or fill its memory. Saving writes a temporary file beside it, flushes it to
// the disk and renames it over the old one, so the old table survives any
// save that does not finish. A symbolic link in the file's place is saved
// through: the file it leads to is replaced the same way, in its own folder.
// A file that is there but could not be read at start-up is never replaced:
// the player's table may still be in it.
#include "halloffame/score_storage.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "halloffame/score_file.h"
#include "shell/screens.h"
#include "shell/state.h"

namespace wimbolt {

namespace {

const char kScoreFileName[] = "Wimbolt.dat";

std::string HomeFolder() {
  const char* home = std::getenv("HOME");
  if (home && home[0] == '/') return home;
  const passwd* user = getpwuid(getuid());
  if (user && user->pw_dir && user->pw_dir[0] == '/') return user->pw_dir;
  return std::string();
}

// Gives the file open on `fd` the access ACL of the file at `from`, or none
// where that file has none (a default ACL of the folder gave the new file
// one), so a table shared with a named user stays shared with that user
// alone. Where the system refuses (a saver who may not set it, a file system
// without ACLs) the new file stays as its mode made it.
void CopyAccessAcl(const std::string& from, int fd) {
  static const char kAcl[] = "system.posix_acl_access";
  const ssize_t size = getxattr(from.c_str(), kAcl, nullptr, 0);
  if (size < 0) {
    if (errno == ENODATA) fremovexattr(fd, kAcl);
    return;
  }
  std::vector<char> acl(size_t(size) + 1);
  const ssize_t got = getxattr(from.c_str(), kAcl, acl.data(), acl.size());
  if (got >= 0) fsetxattr(fd, kAcl, acl.data(), size_t(got), 0);
}

// Makes every missing folder of an absolute path.
bool MakeFolders(const std::string& path) {
  for (size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
    const std::string part = path.substr(0, slash);
    if (!part.empty() && mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return false;
    if (slash == std::string::npos) break;
  }
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The score file that could not be read at start-up; saves leave it alone.
std::string keptFilePath;

int OpenForReading(const std::string& path) {
  int fd;
  do fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  while (fd < 0 && errno == EINTR);
  return fd;
}

}  // namespace

std::string ScoreFolder() {
  const char* data = std::getenv("XDG_DATA_HOME");
  std::string base;
  // A relative or empty setting is no setting.
  if (data && data[0] == '/') {
    base = data;
  } else {
    const std::string home = HomeFolder();
    if (home.empty()) return std::string();
    base = home + "/.local/share";
  }
  while (base.size() > 1 && base.back() == '/') base.pop_back();
  return base + "/wimbolt";
}

std::string ScoreFilePath() {
  const std::string folder = ScoreFolder();
  return folder.empty() ? std::string() : folder + "/" + kScoreFileName;
}

ScoreReadResult ReadScoreFile(std::string& bytes, std::string* problem) {
  bytes.clear();
  std::string unused;
  std::string& why = problem ? *problem : unused;
  why.clear();
  const std::string folder = ScoreFolder();
  if (folder.empty()) {
    why = "no home folder is known";
    return ScoreFileUnreadable;
  }
  const std::string path = folder + "/" + kScoreFileName;
  int fd = OpenForReading(path);
  if (fd < 0 && errno == ENOENT) {
    // No file yet: an empty one is left behind, as a first run does. A data
    // folder named through ".." below a folder not made yet leads to the
    // file only once the folders are made, so when no empty file can be made
    // the path is opened again and decides as a first open would have: a
    // table there is read as any other, one that cannot be read (a folder
    // the player may not search, a file where a folder should be) is kept,
    // and only a path that still leads to nothing (a dangling link, a folder
    // that could not be made) is no table yet.
    MakeFolders(folder);
    const int created = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (created >= 0) {
      close(created);
      return ScoreFileMissing;
    }
    fd = OpenForReading(path);
    if (fd < 0 && errno == ENOENT) return ScoreFileMissing;
  }
  if (fd < 0) {
    why = std::strerror(errno);
    return ScoreFileUnreadable;
  }
  struct stat st;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    why = "not a regular file";
    close(fd);
    return ScoreFileUnreadable;
  }
  bytes.resize(kScoreFileReadLimit);
  size_t got = 0;
  while (got < bytes.size()) {
    const ssize_t n = read(fd, &bytes[got], bytes.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      why = std::strerror(errno);
      close(fd);
      bytes.clear();
      return ScoreFileUnreadable;
    }
    if (n == 0) break;
    got += size_t(n);
  }
  close(fd);
  bytes.resize(got);
  return ScoreBytesRead;
}

namespace {
// The temporary file of a save made by process `pid`.
std::string TempFileName(long pid) {
  return std::string(".") + kScoreFileName + "." + std::to_string(pid) + ".tmp";
}

std::string FolderOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == 0 || slash == std::string::npos ? "/" : path.substr(0, slash);
}

// The file a save replaces: the score file itself, or the file that the
// symbolic links in its place lead to, which may not exist yet. Empty, with
// the reason in `problem`, when something other than a regular file is there.
std::string SaveTarget(const std::string& path, std::string& problem) {
  std::string target = path;
  for (int links = 0; links <= 40; ++links) {
    struct stat st;
    if (lstat(target.c_str(), &st) != 0) {
      if (errno == ENOENT) return target;
      problem = "cannot look at " + target + ": " + std::strerror(errno);
      return std::string();
    }
    if (S_ISREG(st.st_mode)) return target;
    if (!S_ISLNK(st.st_mode)) {
      problem = target + " is not a regular file";
      return std::string();
    }
    char buf[PATH_MAX];
    const ssize_t n = readlink(target.c_str(), buf, sizeof buf);
    if (n <= 0 || size_t(n) >= sizeof buf) {
      problem = "cannot follow the link " + target + ": " + std::strerror(n < 0 ? errno : ENAMETOOLONG);
      return std::string();
    }
    const std::string next(buf, size_t(n));
    target = next[0] == '/' ? next : FolderOf(target) + "/" + next;
  }
  problem = "cannot follow the link " + path + ": " + std::strerror(ELOOP);
  return std::string();
}
}  // namespace

void RemoveStaleTempFiles(const std::string& folder) {
  DIR* dir = opendir(folder.c_str());
  if (dir == nullptr) return;
  const size_t digitsAt = std::strlen(kScoreFileName) + 2;  // after ".Wimbolt.dat."
  while (const dirent* entry = readdir(dir)) {
    const char* name = entry->d_name;
    if (std::strlen(name) <= digitsAt) continue;
    const long pid = std::strtol(name + digitsAt, nullptr, 10);
    // Only the names a save writes, of a process that has gone: a running
    // save (this one included) keeps its file.
    if (pid <= 0 || pid > INT_MAX || name != TempFileName(pid) || kill(pid_t(pid), 0) == 0 ||
        errno != ESRCH)
      continue;
    struct stat st;
    if (fstatat(dirfd(dir), name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode))
      unlinkat(dirfd(dir), name, 0);
  }
  closedir(dir);
}

bool WriteScoreFile(const std::string& bytes) {
  const std::string folder = ScoreFolder();
  std::string problem;
  if (folder.empty()) {
    std::fprintf(stderr, "wimbolt: the hall of fame was not saved: no home folder is known\n");
    return false;
  }
  const std::string path = folder + "/" + kScoreFileName;
  std::string target, temp;
  int fd = -1;
  if (path == keptFilePath) {
    problem = path + " could not be read at start-up and is kept as it is";
  } else if (!MakeFolders(folder)) {
    problem = "cannot make the folder " + folder + ": " + std::strerror(errno);
  } else if (!(target = SaveTarget(path, problem)).empty()) {
    temp = FolderOf(target) + "/" + TempFileName(getpid());
    RemoveStaleTempFiles(folder);
    if (FolderOf(target) != folder) RemoveStaleTempFiles(FolderOf(target));
    unlink(temp.c_str());  // a leftover of an earlier run of the same process id
    fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) problem = "cannot create " + temp + ": " + std::strerror(errno);
    // The new file takes the owner, group and permissions of the one it
    // replaces, so a table the player made private stays private and stays
    // the player's, even when someone else saved it (as root, say); a first
    // save makes the file as any new file is made. Where the system does not
    // let the saver give the file away, it stays the saver's but keeps the
    // old group where the saver may give it that, so a table shared by a
    // group stays readable by all of it; where neither is allowed it is the
    // saver's own and the save goes on. Owner and group come first, as a
    // change of either may clear bits of the permissions; the access ACL
    // comes last, so that the permissions and the ACL both end as the old
    // file's.
    struct stat old;
    if (fd >= 0 && stat(target.c_str(), &old) == 0) {
      if (fchown(fd, old.st_uid, old.st_gid) != 0 && fchown(fd, uid_t(-1), old.st_gid) != 0) {
        // Neither allowed: the saver's own file and group.
      }
      if (fchmod(fd, old.st_mode & 07777) != 0)
        problem = "cannot give " + temp + " the permissions of " + target + ": " + std::strerror(errno);
      else
        CopyAccessAcl(target, fd);
    }
  }
  if (fd >= 0) {
    size_t done = 0;
    while (done < bytes.size() && problem.empty()) {
      const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) problem = "cannot write " + temp + ": " + std::strerror(n < 0 ? errno : ENOSPC);
      else done += size_t(n);
    }
    if (problem.empty() && fsync(fd) != 0) problem = "cannot flush " + temp + ": " + std::strerror(errno);
    if (close(fd) != 0 && problem.empty()) problem = "cannot close " + temp + ": " + std::strerror(errno);
    if (problem.empty() && rename(temp.c_str(), target.c_str()) != 0)
      problem = "cannot replace " + target + ": " + std::strerror(errno);
    if (!problem.empty()) unlink(temp.c_str());
  }
  if (!problem.empty()) {
    // The paths in the reason are shown escaped, as they come from outside.
    std::fprintf(stderr, "wimbolt: the hall of fame was not saved, %s\n", ShownPath(problem).c_str());
    return false;
  }
  // The rename itself reaches the disk with the folder.
  const int dir = open(FolderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    fsync(dir);
    close(dir);
  }
  return true;
}

void LoadScores() {
  if (WindowExists()) SetMainWindowTitle(u" Loading score...");
  std::string bytes, problem;
  const ScoreReadResult read = ReadScoreFile(bytes, &problem);
  keptFilePath.clear();
  if (read == ScoreBytesRead) {
    ParseScoreFile(bytes, hofNames, hofScores);
  } else if (read == ScoreFileUnreadable && !ScoreFilePath().empty()) {
    // The table shown is the default one, but the player's may still be in
    // the file: say so, and keep the file from being replaced by a save.
    keptFilePath = ScoreFilePath();
    std::fprintf(stderr,
                 "wimbolt: the hall of fame %s could not be read (%s); it is kept, and new entries are not "
                 "saved\n",
                 ShownPath(keptFilePath).c_str(), problem.c_str());
  }
  SleepMs(508);
}

void SaveScores() {
  SetMainWindowTitle(u" Saving score...");
  gameStarted = 1;
  // The player sees a failed save in the title for the save's wait; the
  // reason is on standard error.
  if (!WriteScoreFile(EncodeScoreFile(hofNames, hofScores)))
    SetMainWindowTitle(u" Saving score... failed");
  SleepMs(508);
}

}  // namespace wimbolt
