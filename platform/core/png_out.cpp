// PNG captures of the frame and of sprites (test driver and sprite dump).
#include <fcntl.h>
#include <png.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace wimbolt {

namespace {

// Writes the picture into `out` and closes it; false, with errno saying why,
// when a write or the close fails.
bool WritePng(std::FILE* out, int w, int h, bool alpha, const std::vector<unsigned char>& pixels) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = unsigned(w);
  image.height = unsigned(h);
  image.format = alpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
  const bool written = png_image_write_to_stdio(&image, out, 0, pixels.data(), 0, nullptr) != 0;
  // The reason of the first failure: a write in the picture, or else the close.
  const int writeError = errno;
  const bool closed = std::fclose(out) == 0;
  if (!written) errno = writeError;
  return written && closed;
}

}  // namespace

bool WriteFramePng(const std::string& path, OutputCheck mayWrite, int* held) {
  const uint32_t* frame = FramePixels();
  std::vector<unsigned char> rgb(size_t(kScreenWidth) * kScreenHeight * 3);
  for (size_t i = 0; i < size_t(kScreenWidth) * kScreenHeight; ++i) {
    rgb[i * 3] = (frame[i] >> 16) & 0xFF;
    rgb[i * 3 + 1] = (frame[i] >> 8) & 0xFF;
    rgb[i * 3 + 2] = frame[i] & 0xFF;
  }
  if (held != nullptr) *held = -1;
  std::FILE* out = CreateOutputFile(path, mayWrite);
  if (out == nullptr) return false;
  const int copy = held != nullptr ? fcntl(fileno(out), F_DUPFD_CLOEXEC, 0) : -1;
  if (!WritePng(out, kScreenWidth, kScreenHeight, false, rgb)) {
    const int error = errno;
    if (copy >= 0) close(copy);
    errno = error;
    return false;
  }
  if (held != nullptr) *held = copy;
  return true;
}

// A sprite's picture is written to a new file beside its name and renamed
// over it, so that whatever has the name in the dump's folder, a symbolic
// link or a second name of another file, is replaced and never written
// through.
bool WriteSpritePng(int n, const std::string& path) {
  const int w = SpriteWidth(n), h = SpriteHeight(n);
  if (w == 0 || h == 0) return false;
  std::vector<unsigned char> rgba(size_t(w) * h * 4);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const uint32_t p = SpritePixel(n, x, y);
      unsigned char* o = &rgba[(size_t(y) * w + x) * 4];
      o[0] = (p >> 16) & 0xFF;
      o[1] = (p >> 8) & 0xFF;
      o[2] = p & 0xFF;
      o[3] = (p >> 24) & 0xFF;
    }
  const size_t slash = path.find_last_of('/') + 1;  // 0 with no folder named
  const std::string temp =
      path.substr(0, slash) + "." + path.substr(slash) + "." + std::to_string(getpid()) + ".tmp";
  unlink(temp.c_str());  // left by an earlier dump that ended midway
  int fd;
  do fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
  while (fd < 0 && errno == EINTR);
  if (fd < 0) return false;
  std::FILE* out = fdopen(fd, "wb");
  if (out == nullptr) close(fd);
  const bool done = out != nullptr && WritePng(out, w, h, true, rgba) && rename(temp.c_str(), path.c_str()) == 0;
  if (!done) {
    const int error = errno;
    unlink(temp.c_str());
    errno = error;
  }
  return done;
}

}  // namespace wimbolt
