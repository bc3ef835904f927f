// The three drifting star layers behind every screen.
#pragma once

#include <cstdint>
#include <vector>

namespace wimbolt {

struct StarLayer {
  std::vector<int32_t> x, y;        // elements 1..count
  std::vector<uint8_t> intensity;
};

// The numbers a screen gives its stars.
struct StarfieldRanges {
  int setUpXMin, setUpXMax;    // x at set-up
  int yMin, yMax;              // y at set-up and at every return
  int returnXMin, returnXMax;  // x at a return
};

struct Starfield {
  StarLayer layers[3];  // near, middle, far
};

// Creates the layers with the counts starCountNear, starCountMid and
// starCountFar and places every star: x, then y, then intensity 185..255.
void SetUpStarfield(Starfield& field, const StarfieldRanges& ranges);
void DrawStarfield(const Starfield& field);
void MoveStarfield(Starfield& field, const StarfieldRanges& ranges);

}  // namespace wimbolt
