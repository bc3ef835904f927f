// The loading-screen picture: the painting (art/pictures/painter/, painted by
// the build) is embedded as a PNG and turned into the pixel table once; every
// title entry then plots the table's records straight into sprite 900.
#include "art/pictures/loading_picture.h"

#include <png.h>

#include <cstdint>
#include <cstring>

#include "art/builders.h"

extern "C" {
extern const unsigned char wimbolt_loading_picture_png[], wimbolt_loading_picture_end[];
}

namespace wimbolt {

bool DecodeLoadingPicture(const unsigned char* png, size_t size, std::vector<PicturePixel>& out) {
  out.clear();
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, png, size)) return false;
  if (image.width != unsigned(kLoadingPictureWidth) || image.height != unsigned(kLoadingPictureHeight)) {
    png_image_free(&image);
    return false;
  }
  image.format = PNG_FORMAT_RGBA;
  std::vector<unsigned char> rgba(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr)) return false;
  out.reserve(size_t(kLoadingPictureWidth) * kLoadingPictureHeight);
  const unsigned char* p = rgba.data();
  for (int y = 0; y < kLoadingPictureHeight; ++y)
    for (int x = 0; x < kLoadingPictureWidth; ++x, p += 4)
      if (p[3] != 0) out.push_back({uint16_t(x), uint16_t(y), p[0], p[1], p[2]});
  return true;
}

const std::vector<PicturePixel>& LoadingPicturePixels() {
  static const std::vector<PicturePixel> table = [] {
    std::vector<PicturePixel> t;
    DecodeLoadingPicture(wimbolt_loading_picture_png,
                         size_t(wimbolt_loading_picture_end - wimbolt_loading_picture_png), t);
    return t;
  }();
  return table;
}

void BuildLoadingPictureSprite() {
  const std::vector<PicturePixel>& pixels = LoadingPicturePixels();
  NewSprite(SPR_LOADING_PICTURE, kLoadingPictureWidth, kLoadingPictureHeight);
  BeginDrawing(SpriteDrawTarget(SPR_LOADING_PICTURE));
  for (const PicturePixel& p : pixels) PlotPixel(p.x, p.y, MakeColour(p.r, p.g, p.b));
  EndDrawing();
}

}  // namespace wimbolt
