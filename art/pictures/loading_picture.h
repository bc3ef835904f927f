// The loading-screen picture, sprite 900: its pixel table and its builder.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace wimbolt {

constexpr int kLoadingPictureWidth = 380;
constexpr int kLoadingPictureHeight = 551;

// One plotted pixel of the picture.
struct PicturePixel {
  uint16_t x, y;
  uint8_t r, g, b;
};

// The picture's records in drawing order: rows from the top, each row by
// ascending x, each position at most once. Made from the painted picture the
// first time it is asked for (at start-up) and constant from then on.
const std::vector<PicturePixel>& LoadingPicturePixels();

// Turns a painted picture (a PNG whose alpha-0 pixels have no record) into
// records; false when the data is not a 380 x 551 picture.
bool DecodeLoadingPicture(const unsigned char* png, size_t size, std::vector<PicturePixel>& out);

}  // namespace wimbolt
