// Text files of UTF-8 lines ended by CR LF, one open at a time.
//
// Only regular files are opened, without waiting (a named pipe or a device in
// a file's place reads as a file that failed to open), and no more than
// kTextFileReadLimit bytes are read from one, so no file can block the game
// or fill its memory.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <string>

#include "platform/platform.h"

namespace wimbolt {

namespace {
constexpr long kTextFileReadLimit = 64 * 1024;

std::FILE* file = nullptr;
bool writeFailed = false;
long bytesRead = 0;

void CloseCurrent() {
  if (file) std::fclose(file);
  file = nullptr;
}

// Opens path with the flags given and keeps it only when it is a regular
// file; null with errno set otherwise (EINVAL for a file of another kind).
std::FILE* OpenRegular(const std::string& path, int flags, const char* mode) {
  int fd;
  do fd = open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0666);
  while (fd < 0 && errno == EINTR);
  if (fd < 0) return nullptr;
  struct stat st;
  const bool known = fstat(fd, &st) == 0;
  if (!known || !S_ISREG(st.st_mode)) {
    const int error = known ? EINVAL : errno;
    close(fd);
    errno = error;
    return nullptr;
  }
  // Back to blocking writes and reads: a regular file never waits long.
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  std::FILE* f = fdopen(fd, mode);
  if (!f) {
    const int error = errno;
    close(fd);
    errno = error;
  }
  return f;
}

int NextByte() {
  if (bytesRead >= kTextFileReadLimit) return EOF;
  const int c = std::fgetc(file);
  if (c != EOF) ++bytesRead;
  return c;
}
}  // namespace

void CreateTextFile(const std::string& path) {
  CloseCurrent();
  writeFailed = false;
  bytesRead = 0;
  // Opened first without emptying, so that nothing but a regular file is emptied.
  file = OpenRegular(path, O_WRONLY | O_CREAT, "wb");
  if (file && ftruncate(fileno(file), 0) != 0) CloseCurrent();
  if (!file) writeFailed = true;
}

void OpenTextFile(const std::string& path) {
  CloseCurrent();
  writeFailed = false;
  bytesRead = 0;
  // An absent file is created empty.
  file = OpenRegular(path, O_RDWR | O_CREAT, "r+b");
}

Text ReadTextLine() {
  if (!file) return Text();
  std::string bytes;
  for (;;) {
    const int c = NextByte();
    if (c == EOF || c == '\n' || c == 0) break;
    if (c == '\r') {
      const int next = NextByte();
      if (next != '\n' && next != EOF) {
        std::ungetc(next, file);
        --bytesRead;
      }
      break;
    }
    bytes += char(c);
  }
  return FromUtf8(bytes);
}

void WriteTextLine(const Text& text) {
  if (!file) {
    writeFailed = true;
    return;
  }
  const std::string bytes = ToUtf8(text) + "\r\n";
  if (std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size()) writeFailed = true;
}

bool IdOfPath(const std::string& path, FileId& id) {
  struct stat st;
  if (stat(path.c_str(), &st) != 0) return false;
  id = {uint64_t(st.st_dev), uint64_t(st.st_ino)};
  return true;
}

namespace {
// Opens the output at `path` as it is, or makes it where the path leads,
// through a symbolic link that leads to no file yet; `made` is then the name
// this open made it under, "" for a file that was there.
std::FILE* OpenOutput(std::string path, std::string& made) {
  made.clear();
  for (int links = 0; links <= 40; ++links) {
    std::FILE* out = OpenRegular(path, O_WRONLY | O_CREAT | O_EXCL, "wb");
    if (out != nullptr) {
      made = path;
      return out;
    }
    if (errno != EEXIST) return nullptr;
    out = OpenRegular(path, O_WRONLY, "wb");
    if (out != nullptr || errno != ENOENT) return out;
    char target[PATH_MAX];
    const ssize_t n = readlink(path.c_str(), target, sizeof target);
    if (n < 0 && (errno == EINVAL || errno == ENOENT)) continue;  // gone since: tried again as it is now
    if (n < 0) return nullptr;
    if (n == 0 || size_t(n) >= sizeof target) {
      errno = ENAMETOOLONG;
      return nullptr;
    }
    const std::string next(target, size_t(n));
    const size_t slash = path.find_last_of('/');
    path = next[0] == '/' || slash == std::string::npos ? next : path.substr(0, slash + 1) + next;
  }
  errno = ELOOP;
  return nullptr;
}
}  // namespace

// The file is opened as it is and emptied only once `mayWrite` has seen
// which file it is: a link or a folder on the way that changed since the
// driver checked the path leads here to the file it really is. A refused
// file that this open made is removed again, while its name still holds it,
// so a refusal leaves the files as they were.
std::FILE* CreateOutputFile(const std::string& path, OutputCheck mayWrite) {
  std::string made;
  std::FILE* out = OpenOutput(path, made);
  if (!out) return nullptr;
  struct stat opened;
  int error = 0;
  if (mayWrite != nullptr && fstat(fileno(out), &opened) != 0)
    error = errno;
  else if (mayWrite != nullptr && !mayWrite(FileId{uint64_t(opened.st_dev), uint64_t(opened.st_ino)}))
    error = EEXIST;
  else if (ftruncate(fileno(out), 0) != 0)
    error = errno;
  if (error != 0) {
    std::fclose(out);
    struct stat named;
    if (error == EEXIST && !made.empty() && lstat(made.c_str(), &named) == 0 && named.st_dev == opened.st_dev &&
        named.st_ino == opened.st_ino)
      unlink(made.c_str());
    errno = error;
    return nullptr;
  }
  return out;
}

bool CloseTextFile() {
  if (!file) return false;
  bool ok = !writeFailed;
  if (std::fflush(file) != 0) ok = false;
  if (std::fclose(file) != 0) ok = false;
  file = nullptr;
  return ok;
}

}  // namespace wimbolt
