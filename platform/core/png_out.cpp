// PNG captures of the frame and of sprites (test driver and sprite dump).
#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/platform.h"

namespace wimbolt {

bool WritePng(const std::string& path, int w, int h, bool alpha, const std::vector<unsigned char>& pixels) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = unsigned(w);
  image.height = unsigned(h);
  image.format = alpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
  std::FILE* out = CreateOutputFile(path);
  if (out == nullptr) return false;
  const bool written = png_image_write_to_stdio(&image, out, 0, pixels.data(), 0, nullptr) != 0;
  // The reason of the first failure: a write in the picture, or else the close.
  const int writeError = errno;
  const bool closed = std::fclose(out) == 0;
  if (!written) errno = writeError;
  return written && closed;
}

bool WriteFramePng(const std::string& path) {
  const uint32_t* frame = FramePixels();
  std::vector<unsigned char> rgb(size_t(kScreenWidth) * kScreenHeight * 3);
  for (size_t i = 0; i < size_t(kScreenWidth) * kScreenHeight; ++i) {
    rgb[i * 3] = (frame[i] >> 16) & 0xFF;
    rgb[i * 3 + 1] = (frame[i] >> 8) & 0xFF;
    rgb[i * 3 + 2] = frame[i] & 0xFF;
  }
  return WritePng(path, kScreenWidth, kScreenHeight, false, rgb);
}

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
  return WritePng(path, w, h, true, rgba);
}

}  // namespace wimbolt
