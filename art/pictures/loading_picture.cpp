// The loading-screen picture: the painting (art/pictures/painter/, painted by
// the build) is embedded as its pixel table; every title entry plots the
// table's records straight into sprite 900.
#include "art/pictures/loading_picture.h"

#include "art/builders.h"

extern "C" {
extern const wimbolt::PicturePixel wimbolt_loading_picture_records[];
extern const unsigned char wimbolt_loading_picture_records_end[];
}

namespace wimbolt {

std::span<const PicturePixel> LoadingPicturePixels() {
  const auto* start = reinterpret_cast<const unsigned char*>(wimbolt_loading_picture_records);
  return {wimbolt_loading_picture_records, size_t(wimbolt_loading_picture_records_end - start) / sizeof(PicturePixel)};
}

void BuildLoadingPictureSprite() {
  NewSprite(SPR_LOADING_PICTURE, kLoadingPictureWidth, kLoadingPictureHeight);
  BeginDrawing(SpriteDrawTarget(SPR_LOADING_PICTURE));
  for (const PicturePixel& p : LoadingPicturePixels()) PlotPixel(p.x, p.y, MakeColour(p.r, p.g, p.b));
  EndDrawing();
}

}  // namespace wimbolt
