/*
 * Scatters, draws and drifts leftwards three layers of stars held by the caller in a Starfield.
 * SetUpStarfield has to run first, because it sizes the lists; drawing and moving then go by those
 * sizes and read the star counts no more. On a field not yet set up, both do nothing. A changed
 * count therefore shows only after the next set-up.
 */
#include "shell/starfield.h"

#include "shell/numbers.h"
#include "shell/state.h"

namespace wimbolt {

namespace {
// Index 0, 1, 2 means near, middle, far here, in the speeds, in LayerCount and in
// Starfield::layers, so all four must keep one order.
constexpr int kLayerSprite[3] = {SPR_STAR_NEAR, SPR_STAR_MID, SPR_STAR_FAR};
constexpr int kLayerSpeed[3] = {3, 2, 1};

int LayerCount(int layer) {
  return layer == 0 ? starCountNear : layer == 1 ? starCountMid : starCountFar;
}
}  // namespace

void SetUpStarfield(Starfield& field, const StarfieldRanges& r) {
  for (int l = 0; l < 3; ++l) {
    const int count = LayerCount(l);
    StarLayer& layer = field.layers[l];
    // One element more than the count, since stars are numbered from 1 and element 0 stays unused.
    // A count of 0 leaves a single element, and the loops from 1 then skip the layer.
    layer.x.assign(size_t(count) + 1, 0);
    layer.y.assign(size_t(count) + 1, 0);
    layer.intensity.assign(size_t(count) + 1, 0);
    for (int i = 1; i <= count; ++i) {
      // The upper bound goes first in these calls. The order x, y, intensity also fixes which
      // random draw each value receives.
      layer.x[i] = RandomBetween(r.setUpXMax, r.setUpXMin);
      layer.y[i] = RandomBetween(r.yMax, r.yMin);
      layer.intensity[i] = uint8_t(RandomBetween(255, 185));
    }
  }
}

void DrawStarfield(const Starfield& field) {
  for (int l = 0; l < 3; ++l) {
    const StarLayer& layer = field.layers[l];
    for (size_t i = 1; i < layer.x.size(); ++i)
      DrawSprite(kLayerSprite[l], layer.x[i], layer.y[i], layer.intensity[i]);
  }
}

void MoveStarfield(Starfield& field, const StarfieldRanges& r) {
  for (int l = 0; l < 3; ++l) {
    StarLayer& layer = field.layers[l];
    for (size_t i = 1; i < layer.x.size(); ++i) {
      // A star takes one more step at x = 0, so it leaves the left edge before it is replaced: a
      // near star at 2 goes to -1, and the next call places it anew without moving it.
      if (layer.x[i] >= 0) {
        layer.x[i] -= kLayerSpeed[l];
      } else {
        layer.x[i] = RandomBetween(r.returnXMax, r.returnXMin);
        layer.y[i] = RandomBetween(r.yMax, r.yMin);
        layer.intensity[i] = uint8_t(RandomBetween(255, 185));
      }
    }
  }
}

}  // namespace wimbolt
