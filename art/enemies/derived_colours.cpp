/*
 * Tabulates a power curve for the 256 channel values, so later steps are plain lookups.
 */
#include "art/enemies/derived_colours.h"

#include <cmath>

namespace wimbolt {

void FillToneCurve(ToneCurve& curve, double exponent) {
  for (int c = 0; c < 256; ++c)
    curve.level[c] = uint8_t(std::lround(255.0 * std::pow(c / 255.0, exponent)));
}

}  // namespace wimbolt
