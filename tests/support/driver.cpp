#include "tests/support/driver.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace wimbolt::test {

namespace {

const Json kNull;

struct Parser {
  const std::string& s;
  size_t i = 0;
  void Space() { while (i < s.size() && (s[i] == ' ' || s[i] == '\n' || s[i] == '\r' || s[i] == '\t')) ++i; }
  Json Value() {
    Space();
    Json v;
    if (i >= s.size()) throw std::runtime_error("json: end");
    const char c = s[i];
    if (c == '{') {
      v.kind = Json::Object;
      ++i;
      Space();
      if (s[i] == '}') { ++i; return v; }
      for (;;) {
        Space();
        std::string key = Value().string;
        Space();
        ++i;  // ':'
        v.object[key] = Value();
        Space();
        if (s[i++] == '}') return v;
      }
    }
    if (c == '[') {
      v.kind = Json::Array;
      ++i;
      Space();
      if (s[i] == ']') { ++i; return v; }
      for (;;) {
        v.array.push_back(Value());
        Space();
        if (s[i++] == ']') return v;
      }
    }
    if (c == '"') {
      v.kind = Json::String;
      ++i;
      while (s[i] != '"') {
        if (s[i] == '\\') {
          ++i;
          if (s[i] == 'u') {
            const int code = std::stoi(s.substr(i + 1, 4), nullptr, 16);
            v.string += code < 0x80 ? char(code) : '?';
            i += 5;
            continue;
          }
          v.string += s[i++];
          continue;
        }
        v.string += s[i++];
      }
      ++i;
      return v;
    }
    if (s.compare(i, 4, "null") == 0) { i += 4; return v; }
    v.kind = Json::Number;
    size_t used = 0;
    v.number = std::stod(s.substr(i, 40), &used);
    i += used;
    return v;
  }
};

}  // namespace

const Json& Json::operator[](const std::string& key) const {
  const auto it = object.find(key);
  if (it == object.end()) throw std::runtime_error("json: no key " + key);
  return it->second;
}
const Json& Json::operator[](size_t index) const { return index < array.size() ? array[index] : kNull; }

Json ParseJson(const std::string& text) {
  Parser p{text};
  return p.Value();
}

namespace {
// The test program waits for the processes it starts, here and in many
// tests. Started with SIGCHLD ignored, as a launcher may leave it, it would
// have them reaped unasked and every wait would fail; so it takes the signal
// back to its default before any test runs.
[[maybe_unused]] const bool childrenAreWaitedFor = signal(SIGCHLD, SIG_DFL) != SIG_ERR;

// Every temporary folder of the test program lies in one of its own, removed
// when the program ends (by the program, not by a child it forked), so the
// runs' traces and tables are not left behind. An interrupt or a SIGTERM (a
// time-out's) ends the program too: the folder goes then as well.
//
// The removal may run in a signal handler, so it uses system calls only: no
// allocation, no stdio, no locks. The root's name is kept in a fixed buffer,
// set before any handler is.
char testRoot[32];
pid_t rootMaker = 0;

// Removes `name` in folder `at` with all it holds. Entries removed while a
// folder is read may move the reading position past others, so a folder is
// read from its start again until nothing is left in it. The test folders
// are a few levels deep; far deeper ones are left alone rather than
// overrunning the stack.
void RemoveTree(int at, const char* name, int depth = 0) {
  if (unlinkat(at, name, 0) == 0 || errno == ENOENT || depth > 32) return;
  const int folder = openat(at, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (folder < 0) return;
  for (int pass = 0; pass < 8; ++pass) {
    bool any = false;
    lseek(folder, 0, SEEK_SET);
    alignas(dirent64) char entries[2048];
    ssize_t n;
    while ((n = getdents64(folder, entries, sizeof entries)) > 0)
      for (ssize_t offset = 0; offset < n;) {
        const auto* entry = reinterpret_cast<const dirent64*>(entries + offset);
        offset += entry->d_reclen;
        const char* entryName = entry->d_name;
        if (entryName[0] == '.' && (entryName[1] == 0 || (entryName[1] == '.' && entryName[2] == 0))) continue;
        any = true;
        RemoveTree(folder, entryName, depth + 1);
      }
    if (!any) break;
  }
  close(folder);
  unlinkat(at, name, AT_REMOVEDIR);
}

void RemoveTestRoot() {
  if (getpid() == rootMaker) RemoveTree(AT_FDCWD, testRoot);
}

// Removes the root, then ends the program by the signal's default action, so
// that its exit status still names the signal. A forked child only ends.
void RemoveTestRootAndEnd(int signal) {
  RemoveTestRoot();
  SetSignalToDefault(signal);
  raise(signal);
}

// Only a signal at its default action gets the handler: one the program was
// started with ignored (as a shell starts background jobs with SIGINT) stays
// ignored, and a handler someone else set stays theirs.
void RemoveTestRootOn(int signal) {
  struct sigaction old {};
  if (sigaction(signal, nullptr, &old) != 0 || (old.sa_flags & SA_SIGINFO) || old.sa_handler != SIG_DFL) return;
  struct sigaction action {};
  action.sa_handler = RemoveTestRootAndEnd;
  sigemptyset(&action.sa_mask);
  sigaddset(&action.sa_mask, SIGINT);
  sigaddset(&action.sa_mask, SIGTERM);
  sigaction(signal, &action, nullptr);
}
}  // namespace

void SetSignalToDefault(int signal) {
  struct sigaction byDefault {};
  byDefault.sa_handler = SIG_DFL;
  sigemptyset(&byDefault.sa_mask);
  sigaction(signal, &byDefault, nullptr);
  sigset_t unblock;
  sigemptyset(&unblock);
  sigaddset(&unblock, signal);
  sigprocmask(SIG_UNBLOCK, &unblock, nullptr);
}

std::string MakeTempDir() {
  if (!testRoot[0]) {
    char pattern[] = "/tmp/wimbolt-test-XXXXXX";
    static_assert(sizeof pattern <= sizeof testRoot);
    if (!mkdtemp(pattern)) throw std::runtime_error("mkdtemp failed");
    // Open to pass through: tests hand folders inside to other users.
    chmod(pattern, 0711);
    std::memcpy(testRoot, pattern, sizeof pattern);
    rootMaker = getpid();
    std::atexit(RemoveTestRoot);
    RemoveTestRootOn(SIGINT);
    RemoveTestRootOn(SIGTERM);
  }
  std::string pattern = std::string(testRoot) + "/XXXXXX";
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  return pattern;
}

// system() ignores SIGINT in the caller while the command runs, so an
// interrupt (most of the program's time is spent in such commands) would end
// only the command, or nothing, and the program would go on to its next test.
int System(const std::string& command) {
  const char* argv[] = {"sh", "-c", command.c_str(), nullptr};
  pid_t child = 0;
  if (posix_spawn(&child, "/bin/sh", nullptr, nullptr, const_cast<char**>(argv), environ) != 0) return -1;
  int status = 0;
  while (waitpid(child, &status, 0) < 0)
    if (errno != EINTR) return -1;
  return status;
}

std::vector<unsigned char> ToolOutput(const std::string& tool) {
  const std::string file = MakeTempDir() + "/out.bin";
  if (System("'" + tool + "' '" + file + "'") != 0) return {};
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

RunResult RunHeadless(const RunOptions& o) {
  RunResult result;
  const std::string dir = MakeTempDir();
  result.dataHome = o.dataHome.empty() ? dir : o.dataHome;
  std::string cmd = "XDG_DATA_HOME='" + result.dataHome + "' '" WIMBOLT_HEADLESS_BINARY "'";
  cmd += " --seed " + std::to_string(o.seed) + " --trace '" + dir + "/trace.jsonl'";
  if (o.frames) cmd += " --frames " + std::to_string(o.frames);
  if (!o.keys.empty()) {
    std::ofstream keys(dir + "/keys.txt");
    for (const std::string& line : o.keys) keys << line << "\n";
    cmd += " --keys '" + dir + "/keys.txt'";
  }
  if (o.startLevel) cmd += " --start-level " + std::to_string(o.startLevel);
  if (o.hasScore) cmd += " --start-score " + std::to_string(o.startScore);
  if (o.hasLives) cmd += " --start-lives " + std::to_string(o.startLives);
  for (const auto& [frame, path] : o.shots) cmd += " --shot " + std::to_string(frame) + ":'" + path + "'";
  for (const std::string& a : o.extraArgs) cmd += " " + a;
  const int status = System(cmd);
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::ifstream trace(dir + "/trace.jsonl");
  std::string line;
  while (std::getline(trace, line))
    if (!line.empty()) result.frames.push_back(ParseJson(line));
  return result;
}

}  // namespace wimbolt::test
