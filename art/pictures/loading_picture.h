// The loading-screen picture, sprite 900: its pixel table and its builder.
#pragma once

#include <cstdint>
#include <span>

namespace wimbolt {

constexpr int kLoadingPictureWidth = 380;
constexpr int kLoadingPictureHeight = 551;

// One plotted pixel of the picture, as the painter writes it.
struct PicturePixel {
  uint16_t x, y;
  uint8_t r, g, b, unused;
};
static_assert(sizeof(PicturePixel) == 8, "the painter writes 8-byte records");

// The picture's records in drawing order: rows from the top, each row by
// ascending x, each position at most once. Painted by the build and
// embedded as they are.
std::span<const PicturePixel> LoadingPicturePixels();

}  // namespace wimbolt
