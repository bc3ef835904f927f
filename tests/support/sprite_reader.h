// Reading built sprites back for the art tests.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace wimbolt::test {

struct Box { int left, top, right, bottom; };  // inclusive; left > right when empty

int OpaqueCount(int sprite);
// RGB (0xRRGGBB) of every opaque pixel -> count.
std::map<uint32_t, int> ColourHistogram(int sprite);
int CountColour(int sprite, int r, int g, int b);
Box OpaqueBox(int sprite);
// 0x00RRGGBB of an opaque pixel, -1 for a transparent one.
int64_t PixelRgb(int sprite, int x, int y);
// True when sprite b is sprite a mirrored left to right (same size).
bool IsMirror(int a, int b);
// True when rows top to bottom (inclusive) of the sprite are each their own
// mirror image.
bool RowsMirrored(int sprite, int top, int bottom);
// True when rows top to bottom of sprite b are those of sprite a mirrored
// left to right (b at least as wide as a).
bool RowsMirrorEachOther(int a, int b, int top, int bottom);
// True when both sprites hold the same pixels.
bool SamePixels(int a, int b);
// One text row per sprite row: '.' transparent, '#' opaque.
std::vector<std::string> Silhouette(int sprite);
// Runs of opaque pixels of row y as (start, length).
std::vector<std::pair<int, int>> RowRuns(int sprite, int y);
// True when every pixel of the w x h cell at (x, y) has one colour (or all transparent).
bool CellUniform(int sprite, int x, int y, int w, int h);

}  // namespace wimbolt::test
