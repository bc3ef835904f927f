#pragma once

#include <cstdint>
#include <vector>

namespace gen {

// RGB pixels (3 bytes each, row-major) of the PAUSE picture.
std::vector<uint8_t> PaintPause(int width, int height);

}  // namespace gen
