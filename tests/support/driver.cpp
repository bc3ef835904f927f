#include "tests/support/driver.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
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
// Every temporary folder of the test program lies in one of its own, removed
// when the program ends (by the program, not by a child it forked), so the
// runs' traces and tables are not left behind.
std::string testRoot;
pid_t rootMaker = 0;

void RemoveTestRoot() {
  std::error_code ignored;
  if (getpid() == rootMaker) std::filesystem::remove_all(testRoot, ignored);
}
}  // namespace

std::string MakeTempDir() {
  if (testRoot.empty()) {
    char pattern[] = "/tmp/wimbolt-test-XXXXXX";
    if (!mkdtemp(pattern)) throw std::runtime_error("mkdtemp failed");
    // Open to pass through: tests hand folders inside to other users.
    chmod(pattern, 0711);
    testRoot = pattern;
    rootMaker = getpid();
    std::atexit(RemoveTestRoot);
  }
  std::string pattern = testRoot + "/XXXXXX";
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  return pattern;
}

std::vector<unsigned char> ToolOutput(const std::string& tool) {
  const std::string file = MakeTempDir() + "/out.bin";
  if (std::system(("'" + tool + "' '" + file + "'").c_str()) != 0) return {};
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
  const int status = std::system(cmd.c_str());
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::ifstream trace(dir + "/trace.jsonl");
  std::string line;
  while (std::getline(trace, line))
    if (!line.empty()) result.frames.push_back(ParseJson(line));
  return result;
}

}  // namespace wimbolt::test
