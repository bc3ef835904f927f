// Paints the loading picture and writes it as a PNG: every position with a
// record is opaque, every position without one has alpha 0. Run by the build.
#include <png.h>

#include <cstdio>
#include <cstring>

#include "art/pictures/painter/paint.h"
#include "art/pictures/painter/scene.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: wimbolt_loading_painter OUT.png\n");
    return 2;
  }
  painter::ClearCanvas();
  painter::PaintScene();
  const std::vector<uint8_t> rgba = painter::CanvasRgba();
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = painter::kWidth;
  image.height = painter::kHeight;
  image.format = PNG_FORMAT_RGBA;
  if (!png_image_write_to_file(&image, argv[1], 0, rgba.data(), 0, nullptr)) {
    std::fprintf(stderr, "wimbolt_loading_painter: cannot write %s: %s\n", argv[1], image.message);
    return 1;
  }
  return 0;
}
