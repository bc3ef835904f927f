// Text files of UTF-8 lines ended by CR LF, one open at a time.
#include <cstdio>
#include <string>

#include "platform/platform.h"

namespace wimbolt {

namespace {
std::FILE* file = nullptr;
bool writeFailed = false;

void CloseCurrent() {
  if (file) std::fclose(file);
  file = nullptr;
}
}  // namespace

void CreateTextFile(const std::string& path) {
  CloseCurrent();
  writeFailed = false;
  file = std::fopen(path.c_str(), "wb");
  if (!file) writeFailed = true;
}

void OpenTextFile(const std::string& path) {
  CloseCurrent();
  writeFailed = false;
  file = std::fopen(path.c_str(), "r+b");
  if (!file) {
    // An absent file is created empty.
    file = std::fopen(path.c_str(), "ab");
    if (file) std::fclose(file);
    file = std::fopen(path.c_str(), "r+b");
  }
}

Text ReadTextLine() {
  if (!file) return Text();
  std::string bytes;
  for (;;) {
    const int c = std::fgetc(file);
    if (c == EOF || c == '\n' || c == 0) break;
    if (c == '\r') {
      const int next = std::fgetc(file);
      if (next != '\n' && next != EOF) std::ungetc(next, file);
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

bool CloseTextFile() {
  if (!file) return false;
  bool ok = !writeFailed;
  if (std::fflush(file) != 0) ok = false;
  if (std::fclose(file) != 0) ok = false;
  file = nullptr;
  return ok;
}

}  // namespace wimbolt
