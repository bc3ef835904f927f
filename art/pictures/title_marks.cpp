// The maker logo over the title menu: a figure of two crossing bent lines with
// square nodes, one cyan and one orange, above the maker's name in thin, wide
// capitals.
#include "art/builders.h"

#include <algorithm>
#include <cstdint>

namespace wimbolt {

namespace {

constexpr int kLogoWidth = 190;
constexpr int kLogoHeight = 50;

// Colours as 0xRRGGBB; 0 leaves a pixel unplotted.
constexpr uint32_t Hex(int r, int g, int b) { return uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b); }

uint32_t logo[kLogoHeight][kLogoWidth];

// ---- The figure --------------------------------------------------------------
//
// Drawn at double size: every element is made of 2 x 2 squares. Six nodes
// (6 x 6 rings two pixels thick around a 2 x 2 hole) joined by four 45-degree
// chains of squares. The orange polyline is the cyan one mirrored top to
// bottom about the line between rows 18 and 19; the two cross twice on that
// line, cyan over orange on the left and orange over cyan on the right.

constexpr uint32_t kCyan = Hex(0, 255, 255);
constexpr uint32_t kOrangeRing = Hex(241, 136, 30);
constexpr uint32_t kOrangeJoin = Hex(242, 132, 21);  // on a line's diagonal, and where a line meets a node
constexpr uint32_t kOrangeSide = Hex(242, 131, 18);  // beside a line's diagonal
constexpr uint32_t kOrangeInner = Hex(255, 151, 47);
constexpr uint32_t kOrangeInnerCorner = Hex(243, 144, 45);
constexpr uint32_t kOrangeLit = Hex(240, 142, 44);
constexpr uint32_t kOrangeCrossing = Hex(245, 130, 18);

struct Node {
  int x, y;  // top-left pixel of the 6 x 6 ring
};
constexpr Node kCyanNodes[3] = {{71, 22}, {87, 6}, {113, 32}};
constexpr Node kOrangeNodes[3] = {{71, 10}, {87, 26}, {113, 0}};

// A chain of 2 x 2 squares from (x, y), x growing by 2 and y by dy per square.
struct Chain {
  int x, y, dy, count;
};
constexpr Chain kCyanLines[2] = {{77, 20, -2, 5}, {93, 12, 2, 10}};
constexpr Chain kOrangeLines[2] = {{77, 16, 2, 5}, {93, 24, -2, 10}};

void PaintSquare(int x, int y, uint32_t colour) {
  logo[y][x] = logo[y][x + 1] = logo[y + 1][x] = logo[y + 1][x + 1] = colour;
}

void PaintRing(Node node, uint32_t outer, uint32_t inner, uint32_t innerCorner) {
  for (int dy = 0; dy < 6; ++dy)
    for (int dx = 0; dx < 6; ++dx) {
      const bool edge = dx == 0 || dx == 5 || dy == 0 || dy == 5;
      const bool hole = dx >= 2 && dx <= 3 && dy >= 2 && dy <= 3;
      const bool innerCornerPixel = (dx == 1 || dx == 4) && (dy == 1 || dy == 4);
      if (hole) continue;
      logo[node.y + dy][node.x + dx] = edge ? outer : innerCornerPixel ? innerCorner : inner;
    }
}

void PaintFigure() {
  // Orange first, then cyan over it, but for the right crossing square,
  // which stays orange. The picture is plotted once when it is complete.
  for (const Node& node : kOrangeNodes) PaintRing(node, kOrangeRing, kOrangeInner, kOrangeInnerCorner);
  // The orange nodes' outer rings, lit and joined.
  for (int y = 11; y <= 14; ++y) logo[y][71] = kOrangeLit;  // left node, left side
  logo[10][76] = kOrangeSide;                                // left node, top-right corner
  logo[15][76] = kOrangeJoin;                                // left node, where the line leaves
  logo[26][87] = logo[26][92] = kOrangeJoin;                 // middle node, where the lines meet
  logo[31][87] = logo[31][92] = kOrangeSide;                 // middle node, bottom corners
  logo[5][113] = logo[5][118] = kOrangeJoin;                 // right node, bottom corners
  for (int x = 114; x <= 118; ++x) logo[0][x] = kOrangeLit;  // right node, top side
  logo[1][118] = Hex(252, 149, 46);                          // right node, right side
  logo[2][118] = kOrangeInner;
  logo[3][118] = kOrangeInnerCorner;
  logo[4][118] = kOrangeLit;
  for (const Chain& line : kOrangeLines)
    for (int i = 0; i < line.count; ++i) {
      const int x = line.x + 2 * i, y = line.y + line.dy * i;
      // The two pixels on the diagonal that follows the line are the lighter.
      const bool falling = line.dy > 0;
      logo[y][x] = logo[y + 1][x + 1] = falling ? kOrangeJoin : kOrangeSide;
      logo[y][x + 1] = logo[y + 1][x] = falling ? kOrangeSide : kOrangeJoin;
    }

  for (const Node& node : kCyanNodes) PaintRing(node, kCyan, kCyan, kCyan);
  for (const Chain& line : kCyanLines)
    for (int i = 0; i < line.count; ++i) {
      const int x = line.x + 2 * i, y = line.y + line.dy * i;
      if (x == 99 && y == 18) continue;  // the right crossing stays orange
      PaintSquare(x, y, kCyan);
    }
  // Orange pixels touching cyan corner to corner at the crossings.
  logo[17][78] = logo[20][81] = logo[18][99] = logo[19][100] = kOrangeCrossing;
}

// ---- The lettering ---------------------------------------------------------
//
// "QUORVELLINE" on rows 43 to 49, lines one pixel thick, as a screen font
// with horizontal RGB sub-pixel smoothing draws it: each pixel is three
// sub-pixels (red, green, blue from left to right), and a stroke edge that
// falls inside a pixel lights only some of them, so left edges of strokes
// fringe blue to cyan and right edges dark red to pale yellow.

constexpr int kLetterTop = 43;

// A box of stroke: rows top..bottom (0 to 6) and, in twelfths of a pixel
// from the letter's first column, from x0 up to x1.
struct StrokeBox {
  int top, bottom, x0, x1;
};

// A letter cell: its first column, and the boxes of its strokes. Stems are
// 16 twelfths (one and a third pixels) wide; bars fill their whole row.
struct LogoLetter {
  int x;
  int boxCount;
  StrokeBox boxes[12];
  int shadowFrom, shadowTo;  // row 48's near-black run above the foot bar (cell columns), or 0, -1
};

const LogoLetter kLogoLetters[11] = {
    // Q: an O with a tail stepping out through its foot bar.
    {0, 5, {{0, 0, 21, 183}, {1, 5, 3, 21}, {1, 5, 180, 192}, {6, 6, 20, 216}, {5, 5, 141, 171}}, 0, -1},
    // U
    {18, 3, {{0, 5, 0, 12}, {0, 5, 197, 215}, {6, 6, 12, 197}}, 0, -1},
    // O
    {36, 4, {{0, 0, 13, 199}, {1, 5, 0, 12}, {1, 5, 199, 216}, {6, 6, 13, 199}}, 0, -1},
    // R: stem, bowl, middle bar and a leg stepping right.
    {55, 7,
     {{0, 6, 0, 12}, {0, 0, 12, 150}, {1, 2, 151, 167}, {3, 3, 12, 150}, {4, 4, 113, 141},
      {5, 5, 141, 171}, {6, 6, 173, 203}},
     0, -1},
    // V: two arms stepping two pixels a row, meeting in a point.
    {72, 12,
     {{0, 0, 1, 29}, {0, 0, 223, 251}, {1, 1, 25, 53}, {1, 1, 199, 227}, {2, 2, 49, 77}, {2, 2, 175, 203},
      {3, 3, 73, 101}, {3, 3, 151, 179}, {4, 4, 97, 125}, {4, 4, 127, 155}, {5, 5, 112, 140},
      {6, 6, 118, 134}},
     0, -1},
    // E
    {93, 4, {{0, 6, 2, 20}, {0, 0, 20, 189}, {3, 3, 20, 149}, {6, 6, 20, 191}}, 3, 13},
    // L
    {110, 2, {{0, 6, 0, 12}, {6, 6, 12, 165}}, 3, 11},
    // L
    {126, 2, {{0, 6, 0, 12}, {6, 6, 12, 165}}, 3, 11},
    // I: a stem between a head bar and a foot bar.
    {141, 3, {{0, 0, 5, 127}, {1, 5, 60, 72}, {6, 6, 5, 127}}, 1, 3},
    // N: two stems and a diagonal stepping a little over two pixels a row.
    {154, 9,
     {{0, 6, 0, 12}, {0, 6, 209, 226}, {0, 0, 13, 41}, {1, 1, 41, 69}, {2, 2, 69, 97}, {3, 3, 97, 125},
      {4, 4, 125, 153}, {5, 5, 153, 181}, {6, 6, 181, 209}},
     0, -1},
    // E
    {174, 4, {{0, 6, 2, 20}, {0, 0, 20, 189}, {3, 3, 20, 149}, {6, 6, 20, 191}}, 3, 13},
};

// Brightness of a sub-pixel for 0 to 40 fortieths of light.
constexpr uint8_t kSubpixelLevels[41] = {0,   22,  35,  45,  55,  64,  72,  80,  87,  94,  101,
                                         108, 114, 121, 127, 133, 138, 144, 150, 155, 161, 166,
                                         171, 176, 181, 186, 191, 196, 201, 206, 210, 215, 220,
                                         224, 229, 233, 238, 242, 246, 251, 255};

constexpr int kSubpixels = kLogoWidth * 3;

void PaintLetterRow(int row, int sub[kSubpixels + 4]) {
  // sub[i + 2] holds sub-pixel i's coverage in quarters (0 to 4).
  for (int i = 0; i < kSubpixels + 4; ++i) sub[i] = 0;
  for (const LogoLetter& letter : kLogoLetters)
    for (int b = 0; b < letter.boxCount; ++b) {
      const StrokeBox& box = letter.boxes[b];
      if (row < box.top || row > box.bottom) continue;
      // Twelfths of a pixel are quarters of a sub-pixel.
      const int from = letter.x * 12 + box.x0, to = letter.x * 12 + box.x1;
      for (int q = from; q < to; ++q) ++sub[q / 4 + 2];
    }
  for (int i = 0; i < kSubpixels + 4; ++i) sub[i] = std::min(sub[i], 4);
}

void PaintLettering() {
  int sub[kSubpixels + 4];
  for (int row = 0; row < 7; ++row) {
    PaintLetterRow(row, sub);
    for (int x = 0; x < kLogoWidth; ++x) {
      int level[3];
      for (int c = 0; c < 3; ++c) {
        const int i = 3 * x + c + 2;
        // Light spreads over two sub-pixels either side, as the screen font's
        // smoothing does; the whole is lifted so that a pixel a stroke covers
        // is pure white.
        const int light = sub[i - 2] + 2 * sub[i - 1] + 4 * sub[i] + 2 * sub[i + 1] + sub[i + 2];
        level[c] = kSubpixelLevels[std::clamp((light * 8 + 2) / 5 - 4, 0, 40)];
      }
      // Only a pixel that a stroke reaches lights up; spill alone stays black.
      const bool reached = sub[3 * x + 2] | sub[3 * x + 3] | sub[3 * x + 4];
      if (reached) logo[kLetterTop + row][x] = Hex(level[0], level[1], level[2]);
    }
  }
  // Row 48: a faint near-black run just above some foot bars.
  for (const LogoLetter& letter : kLogoLetters)
    for (int x = letter.x + letter.shadowFrom; x <= letter.x + letter.shadowTo; ++x) {
      uint32_t& pixel = logo[kLetterTop + 5][x];
      if (pixel == 0) pixel = x == letter.x + letter.shadowTo ? Hex(3, 3, 4) : Hex(6, 6, 6);
    }
}

}  // namespace

void BuildMakerLogoSprite() {
  for (auto& row : logo) std::fill(std::begin(row), std::end(row), 0u);
  PaintFigure();
  PaintLettering();
  NewSprite(SPR_MAKER_LOGO, kLogoWidth, kLogoHeight);
  BeginDrawing(SpriteDrawTarget(SPR_MAKER_LOGO));
  for (int y = 0; y < kLogoHeight; ++y)
    for (int x = 0; x < kLogoWidth; ++x) {
      const uint32_t c = logo[y][x];
      if (c != 0) PlotPixel(x, y, MakeColour(int(c >> 16), int(c >> 8 & 255), int(c & 255)));
    }
  EndDrawing();
}

}  // namespace wimbolt
