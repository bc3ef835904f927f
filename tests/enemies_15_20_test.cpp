// The enemies of levels 15 to 20, read back from the built sprites: smileys,
// pistons, moths, shurikens, bees and beach balls.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "art/builders.h"
#include "platform/platform.h"
#include "tests/support/sprite_reader.h"

namespace wimbolt {
namespace {

// Packs red into the high byte, so sorting packed colours orders them by red, then green, then
// blue. The moth test relies on that order.
constexpr uint32_t Rgb(int r, int g, int b) { return uint32_t(r << 16 | g << 8 | b); }
int R(uint32_t c) { return int(c >> 16) & 0xFF; }
int G(uint32_t c) { return int(c >> 8) & 0xFF; }
int B(uint32_t c) { return int(c) & 0xFF; }
// A see-through pixel comes back negative. The 64-bit type leaves room for that beside every
// 24-bit colour, so callers must test the sign before casting to uint32_t.
int64_t At(int n, int x, int y) { return test::PixelRgb(n, x, y); }
// Rounds down: (71, 79, 135) weighs 82.992 and gives 82. The grey sprites are checked against this
// truncated value.
int Luma(uint32_t c) { return (299 * R(c) + 587 * G(c) + 114 * B(c)) / 1000; }
// A tone curve over 0 to 255: an exponent above 1 darkens, one below 1 brightens, and 0 and 255
// stay put. Step(37, 3.109) is about 0.63 before rounding and gives 1.
int Step(int c, double e) { return int(std::lround(255.0 * std::pow(c / 255.0, e))); }

void BuildAll() {
  BuildSmileyEnemySprites();
  BuildPistonEnemySprites();
  BuildMothEnemySprites();
  BuildShurikenEnemySprites();
  BuildBeeEnemySprites();
  BuildBeachBallEnemySprites();
}

// ---- sizes, counts, boxes, colours ------------------------------------------
struct Expected {
  // plotted counts the opaque pixels, and the box holds the first and last opaque column and row,
  // both included.
  int number, width, height, plotted;
  test::Box box;
  int colours;                                     // distinct colours, 0: not stated
  std::vector<std::pair<uint32_t, int>> perColour;  // stated colour counts
};

// Each set has five variants of three frames, numbered first + 3 * v + f. Six sets of 15 make the
// 90 rows that the size test expects.
std::vector<Expected> ExpectedSprites() {
  std::vector<Expected> rows;
  // The smileys and pistons take one of these per variant; the beach balls combine two of them.
  const uint32_t kFive[5] = {Rgb(134, 122, 222), Rgb(193, 129, 120), Rgb(213, 223, 124),
                             Rgb(114, 177, 75), Rgb(179, 179, 179)};
  const uint32_t kWhite = Rgb(255, 255, 255);
  for (int v = 0; v < 5; ++v)
    for (int f = 0; f < 3; ++f) {
      // The second frame starts two rows lower and has 8 fewer pixels of the variant's colour. The
      // counts add up to the plotted total: 824 + 192 + 120 = 1136, against 832 + 192 + 120 =
      // 1144.
      const bool sunk = f == 1;
      rows.push_back({326 + 3 * v + f, 48, 42, sunk ? 1136 : 1144, {2, sunk ? 2 : 0, 45, 41}, 3,
                      {{kFive[v], sunk ? 824 : 832}, {kWhite, 192}, {Rgb(146, 74, 64), 120}}});
      // Body and rod make up the whole piston, so frame 1 plots 192 + 116 = 308 pixels. The top
      // edge climbs from row 10 to 6 to 3.
      const int body[3] = {192, 208, 224}, rod[3] = {116, 124, 128}, top[3] = {10, 6, 3};
      rows.push_back({349 + 3 * v + f, 48, 39, body[f] + rod[f], {2, top[f], 45, 38}, 2,
                      {{kFive[v], body[f]}, {kWhite, rod[f]}}});
    }
  // Rows are variants, columns are frames. Green and blue have equal counts because their shades
  // match one to one; grey and olive do too, because both follow from the same luma.
  const int mothColours[5][3] = {{64, 60, 68}, {64, 60, 68}, {154, 134, 143}, {59, 55, 62}, {59, 55, 62}};
  const int shurikenColours[5][3] = {{27, 40, 34}, {27, 40, 34}, {27, 38, 33}, {27, 40, 34}, {26, 34, 27}};
  for (int v = 0; v < 5; ++v)
    for (int f = 0; f < 3; ++f) {
      const int plotted[3] = {1034, 986, 971};
      rows.push_back({364 + 3 * v + f, 48, 39, plotted[f], {1, f == 2 ? 1 : 4, 46, 38}, mothColours[v][f], {}});
      const int stars[3] = {572, 627, 574};
      // The third frame is smaller than the other two; its box is also the extent of the block
      // grid checked in the face test.
      const test::Box starBox = f == 2 ? test::Box{5, 2, 42, 38} : test::Box{3, 0, 44, 41};
      const int white[3] = {60, 52, 54};
      rows.push_back({386 + 3 * v + f, 48, 42, stars[f], starBox, shurikenColours[v][f], {{kWhite, white[f]}}});
      const int bees[3] = {888, 832, 782};
      const test::Box beeBox[3] = {{0, 2, 47, 40}, {4, 1, 43, 39}, {6, 0, 41, 38}};
      const int beeColours[5][3] = {{74, 78, 72}, {77, 79, 72}, {78, 81, 76}, {73, 75, 72}, {52, 53, 48}};
      rows.push_back({600 + 3 * v + f, 48, 42, bees[f], beeBox[f], beeColours[v][f], {}});
    }
  // The two fill colours of each ball. In the second frame the pixels move between outline and
  // fills, but both splits come to 1442: 354 + 544 + 544 and 296 + 698 + 448.
  const uint32_t kPairs[5][2] = {{kFive[0], kFive[2]}, {kFive[1], kFive[4]}, {kFive[3], kFive[4]},
                                 {kFive[2], kFive[1]}, {kFive[0], kFive[3]}};
  for (int k = 0; k < 5; ++k)
    for (int f = 0; f < 3; ++f) {
      const int outline = f == 1 ? 296 : 354, first = f == 1 ? 698 : 544, second = f == 1 ? 448 : 544;
      rows.push_back({615 + 3 * k + f, 48, 42, 1442, {2, 0, 45, 41}, 3,
                      {{Rgb(51, 39, 153), outline}, {kPairs[k][0], first}, {kPairs[k][1], second}}});
    }
  return rows;
}

TEST(Enemies15To20, EverySpriteHasItsSizeCountsBoxAndColours) {
  BuildAll();
  const std::vector<Expected> rows = ExpectedSprites();
  ASSERT_EQ(rows.size(), 90u);
  for (const Expected& e : rows) {
    SCOPED_TRACE(e.number);
    // Sizes are asserted rather than expected, because the pixel reads below depend on them.
    ASSERT_EQ(SpriteWidth(e.number), e.width);
    ASSERT_EQ(SpriteHeight(e.number), e.height);
    EXPECT_EQ(test::OpaqueCount(e.number), e.plotted);
    const test::Box b = test::OpaqueBox(e.number);
    EXPECT_EQ(b.left, e.box.left);
    EXPECT_EQ(b.top, e.box.top);
    EXPECT_EQ(b.right, e.box.right);
    EXPECT_EQ(b.bottom, e.box.bottom);
    const auto h = test::ColourHistogram(e.number);
    if (e.colours > 0) { EXPECT_EQ(int(h.size()), e.colours); }
    for (const auto& [colour, count] : e.perColour) {
      // Looked up with find, so an absent colour counts as 0 and is reported as a wrong count
      // instead of being read through an invalid iterator.
      const auto it = h.find(colour);
      EXPECT_EQ(it == h.end() ? 0 : it->second, count) << std::hex << colour;
    }
    // No plotted pixel is black: the four corners are see-through everywhere.
    EXPECT_EQ(h.count(0), 0u);
    for (int x : {0, e.width - 1})
      for (int y : {0, e.height - 1}) EXPECT_LT(At(e.number, x, y), 0);
  }
}

// ---- one picture per frame, recoloured per variant --------------------------
// Every variant's frame shows the same opaque pixels; for the flat-coloured
// sets it is also the first variant's picture with the colours swapped.
TEST(Enemies15To20, VariantsOfAFrameShareTheirPixels) {
  BuildAll();
  for (int first : {326, 349, 364, 386, 600, 615})
    for (int f = 0; f < 3; ++f)
      for (int v = 1; v < 5; ++v) {
        const int a = first + f, b = first + 3 * v + f;
        // Maps each colour of the first variant to the colour at the same place in the other. A
        // second, different partner for one colour means that the recolouring is not a plain swap.
        std::map<int64_t, int64_t> map;
        bool flat = true;
        for (int y = 0; y < SpriteHeight(a); ++y)
          for (int x = 0; x < SpriteWidth(a); ++x) {
            const int64_t pa = At(a, x, y), pb = At(b, x, y);
            ASSERT_EQ(pa < 0, pb < 0) << a << " " << b << " (" << x << ", " << y << ")";
            if (pa < 0) continue;
            auto [it, fresh] = map.emplace(pa, pb);
            if (!fresh && it->second != pb) flat = false;
          }
        // Only smileys, pistons and beach balls must be plain swaps. The other sets are shaded,
        // and just their opaque shape is compared here.
        if (first == 326 || first == 349 || first == 615) { EXPECT_TRUE(flat) << a << " " << b; }
      }
}

TEST(Enemies15To20, SmileyPupilsAndMarginsAreSeeThrough) {
  BuildSmileyEnemySprites();
  for (int n = 326; n <= 340; ++n)
    for (int y = 0; y < 42; ++y)
      for (int x : {0, 1, 46, 47}) EXPECT_LT(At(n, x, y), 0) << n;
  // Rows 0 and 1 of each second frame must both be empty. With -1 for a see-through pixel, two of
  // them sum to -2, while a single opaque pixel lifts the sum to -1 or more.
  for (int n = 327; n <= 340; n += 3)
    for (int x = 0; x < 48; ++x) { EXPECT_LT(At(n, x, 0) + At(n, x, 1), -1) << n; }
  // Each see-through pupil pixel is paired with the white pixel beside it, which fixes the pupil's
  // edge to the column: open at x 18, white at x 17.
  EXPECT_LT(At(326, 18, 6), 0);
  EXPECT_LT(At(326, 29, 9), 0);
  EXPECT_EQ(At(326, 17, 6), Rgb(255, 255, 255));
  EXPECT_EQ(At(326, 30, 9), Rgb(255, 255, 255));
  // Frame 3's pupils break through the eyes' top edge; frame 2 looks apart.
  EXPECT_LT(At(328, 14, 4), 0);
  EXPECT_EQ(At(328, 18, 4), Rgb(255, 255, 255));
  EXPECT_LT(At(327, 14, 8), 0);
  EXPECT_EQ(At(327, 18, 8), Rgb(255, 255, 255));
}

TEST(Enemies15To20, PistonsAreSymmetricStripsStandingOnTheGround) {
  BuildPistonEnemySprites();
  for (int n = 349; n <= 363; ++n) {
    EXPECT_TRUE(test::IsMirror(n, n)) << n;
    const int f = (n - 349) % 3;
    for (int x = 2; x < 46; ++x) {
      // In the bottom row the two side bases stand in every frame, while the rod in columns 22 to
      // 25 reaches the ground in the first frame only. The columns between them stay open.
      const bool rod = x >= 22 && x <= 25, base = x <= 9 || x >= 38;
      EXPECT_EQ(At(n, x, 38) >= 0, base || (rod && f == 0)) << n << " x " << x;
    }
    // Each 4-column strip is one unbroken run of one colour.
    for (int left = 2; left <= 42; left += 4)
      for (int x = left; x < left + 4; ++x) {
        const auto runs = std::vector<int64_t>{At(n, x, 0)};
        int starts = 0;
        for (int y = 0; y < 39; ++y) {
          // Counts where an opaque run begins: an opaque pixel in row 0 or below a see-through
          // one. A total of exactly 1 means the column has no gap and is not empty.
          starts += At(n, x, y) >= 0 && (y == 0 || At(n, x, y - 1) < 0);
          EXPECT_EQ(At(n, x, y), At(n, left, y));
        }
        EXPECT_EQ(starts, 1) << n << " x " << x;
      }
  }
}

TEST(Enemies15To20, BeachBallsRimHubAndCrosses) {
  BuildBeachBallEnemySprites();
  const uint32_t kBlue = Rgb(51, 39, 153);
  for (int k = 0; k < 5; ++k) {
    const int f1 = 615 + 3 * k, f2 = f1 + 1, f3 = f1 + 2;
    // The third frame is the first one mirrored, and the second is its own mirror image. Since the
    // first and third must also differ, the first cannot be symmetric.
    EXPECT_TRUE(test::IsMirror(f1, f3)) << f1;
    EXPECT_TRUE(test::IsMirror(f2, f2)) << f2;
    EXPECT_FALSE(test::SamePixels(f1, f3));
    for (int n = f1; n <= f3; ++n) {
      // The hub is a see-through hole of 6 by 3 pixels, closed by outline in rows 18 and 22.
      for (int y = 19; y <= 21; ++y)
        for (int x = 21; x <= 26; ++x) { EXPECT_LT(At(n, x, y), 0); }
      for (int y : {0, 41}) {
        const auto runs = test::RowRuns(n, y);
        ASSERT_EQ(runs.size(), 1u);
        // A run is given as start and length, so (18, 12) covers columns 18 to 29.
        EXPECT_EQ(runs[0], std::make_pair(18, 12));
        for (int x = 18; x <= 29; ++x) { EXPECT_EQ(At(n, x, y), kBlue); }
      }
      for (int x = 21; x <= 26; ++x) { EXPECT_EQ(At(n, x, 18), kBlue); EXPECT_EQ(At(n, x, 22), kBlue); }
    }
    // Upright frames: rows 20 and 21 are all outline; row 19 has fill beside the hub.
    for (int y : {20, 21})
      for (int x = 2; x <= 45; ++x)
        if (x < 21 || x > 26) { EXPECT_EQ(At(f1, x, y), kBlue); }
    EXPECT_NE(At(f1, 20, 19), kBlue);
    EXPECT_NE(At(f1, 27, 19), kBlue);
    EXPECT_EQ(At(f1, 20, 19), At(f3, 27, 19));
  }
  // The turned cross, row by row, as "outline/S/F" runs of sprite 616.
  const int64_t F = At(616, 23, 5), S = At(616, 5, 20);
  EXPECT_EQ(F, Rgb(134, 122, 222));
  EXPECT_EQ(S, Rgb(213, 223, 124));
  struct Run { int y, x0, x1; int64_t colour; };
  const Run runs[] = {
      {9, 7, 8, kBlue},    {9, 9, 38, F},       {9, 39, 40, kBlue},
      {10, 4, 6, kBlue},   {10, 7, 8, S},       {10, 9, 10, kBlue},  {10, 11, 36, F},
      {10, 37, 38, kBlue}, {10, 39, 40, S},     {10, 41, 43, kBlue}, {30, 7, 8, S},
      {30, 9, 10, kBlue},  {30, 11, 36, F},     {12, 7, 10, S},      {12, 11, 13, kBlue},
      {12, 14, 33, F},     {12, 37, 40, S},     {28, 4, 10, S},      {28, 11, 13, kBlue},
      {28, 14, 33, F},     {28, 37, 43, S},     {31, 4, 8, kBlue},   {31, 9, 38, F},
      {31, 39, 43, kBlue}, {16, 4, 17, S},      {16, 18, 20, kBlue}, {16, 21, 26, F},
      {24, 18, 20, kBlue}, {24, 21, 26, F},     {24, 30, 43, S},     {18, 4, 20, S},
      {22, 27, 43, S},
  };
  // Both ends of a run are included. The list samples telling rows and need not cover a whole row.
  for (const Run& r : runs)
    for (int x = r.x0; x <= r.x1; ++x) { EXPECT_EQ(At(616, x, r.y), r.colour) << x << ", " << r.y; }
  // Top and bottom sectors: 334 and 364 pixels.
  int top = 0, bottom = 0;
  // Row 20 divides the sectors; they are unequal, and 334 + 364 = 698 matches the first fill's
  // count in the size table.
  for (int y = 0; y < 42; ++y)
    for (int x = 0; x < 48; ++x)
      if (At(616, x, y) == F) (y < 20 ? top : bottom)++;
  EXPECT_EQ(top, 334);
  EXPECT_EQ(bottom, 364);
}

// ---- moths --------------------------------------------------------------------
enum Material { kShell, kWing, kPale, kEdge };
// Sorts a pixel by its colour in the green variant. The edge colour must be tested first, because
// its blue is 0 as well and it would otherwise pass for shell. Wing and pale are then told apart
// by red, at 200.
Material MothMaterial(uint32_t green) {
  if (green == Rgb(202, 255, 0)) return kEdge;
  if (B(green) == 0) return kShell;
  return R(green) >= 200 ? kPale : kWing;
}

TEST(Enemies15To20, MothVariantsFollowTheirColourRules) {
  BuildMothEnemySprites();
  // For each material, the blue variant's colour for every green shade.
  std::map<uint32_t, uint32_t> blueOf[4];
  int offLine[4] = {};
  std::set<uint32_t> seen;
  // True only the first time a shade is met, so offLine counts shades and not pixels.
  auto freshShade = [&](uint32_t green) { return seen.insert(green).second; };
  std::set<uint32_t> shades[4];
  std::set<uint32_t> variantColours[5];
  std::set<uint32_t> redRamps[4];
  int redOnRule = 0;
  int materialPixels[3][4] = {};
  for (int f = 0; f < 3; ++f)
    for (int y = 0; y < 39; ++y)
      for (int x = 0; x < 48; ++x) {
        const int64_t g = At(364 + f, x, y);
        if (g < 0) continue;
        const uint32_t green = uint32_t(g);
        const Material m = MothMaterial(green);
        ++materialPixels[f][m];
        shades[m].insert(green);
        // The same pixel in the other variants lies 3, 6, 9 and 12 sprite numbers on. The green
        // pixel decides the material for all of them.
        const uint32_t blue = uint32_t(At(367 + f, x, y)), red = uint32_t(At(370 + f, x, y));
        const uint32_t grey = uint32_t(At(373 + f, x, y)), olive = uint32_t(At(376 + f, x, y));
        for (int v = 0; v < 5; ++v) variantColours[v].insert(uint32_t(At(364 + 3 * v + f, x, y)));
        // Grey: the luma rounded down; olive: its blue stepped from that grey.
        const int v = Luma(green);
        EXPECT_EQ(grey, Rgb(v, v, v));
        EXPECT_EQ(olive, Rgb(v, v, Step(v, 3.109)));
        // Blue: exact on the shell and edge lines, within one on the others.
        const int r = R(green), gg = G(green), b = B(green);
        // Rounds to nearest and caps at 255. The pale shade (238, 254, 156) needs the cap: its
        // blue works out at 255.62, which would round to 256.
        auto line = [](double value) { return std::min(255, int(std::floor(value + 0.5))); };
        int want[3];
        if (m == kEdge) want[0] = 226, want[1] = 244, want[2] = 56;
        if (m == kShell) want[0] = line(1.06 * r + 0.2), want[1] = line(0.939 * gg + 0.02), want[2] = line(0.243 * gg + 0.21);
        // For wing green 237 the lines give 158, 227 and 242, while the sprite has 241 in blue.
        // Such shades are why wing and pale are allowed one level of slack.
        if (m == kWing) want[0] = line(0.7612 * gg - 22.59), want[1] = line(0.964 * gg - 1.65), want[2] = line(0.3472 * gg + 159.65);
        if (m == kPale) want[0] = line(1.1 * r - 10.2), want[1] = line(0.94 * gg + 2.02), want[2] = line(0.4706 * b + 182.21);
        const int slack = (m == kWing || m == kPale) ? 1 : 0;
        // freshShade has to stand first in the condition: it must run for each pixel to record the
        // shade, whether or not the colour is on its line.
        if (freshShade(green) && (R(blue) != want[0] || G(blue) != want[1] || B(blue) != want[2])) ++offLine[m];
        EXPECT_LE(std::abs(R(blue) - want[0]), slack) << x << ", " << y;
        EXPECT_LE(std::abs(G(blue) - want[1]), slack) << x << ", " << y;
        EXPECT_LE(std::abs(B(blue) - want[2]), slack) << x << ", " << y;
        // emplace keeps the first blue stored for a shade, so a later pixel of that shade with
        // another blue fails the comparison.
        auto [it, fresh] = blueOf[m].emplace(green, blue);
        EXPECT_EQ(it->second, blue);
        // Red: within 3, 3 and 4 levels of its base colour plus F times the factors.
        const double F = std::fabs(x - 23.5) - 0.6 * (y - 19);
        double base[3], factor[3];
        if (m == kShell) {
          // Red 144 belongs to the brightest shell shade, so k is 1 there and the base comes to
          // about (207, 65, 0).
          const double k = r / 144.0;
          base[0] = 115.2 + 105.4 * k - 13.2 * k * k, base[1] = 5.8 - 5.5 * k + 64.7 * k * k, base[2] = 0;
          factor[0] = -0.140, factor[1] = -0.032, factor[2] = 0;
        } else if (m == kWing) {
          // Wing shades are scaled by green, with 237 giving k = 1.
          const double k = gg / 237.0;
          base[0] = -4.0 + 385.6 * k - 149.4 * k * k, base[1] = -66.7 + 183.1 * k + 130.9 * k * k;
          base[2] = -33.5 + 189.4 * k - 18.1 * k * k;
          factor[0] = 0.057, factor[1] = 0.045, factor[2] = 0.025;
        } else if (m == kPale) {
          // Base colours at six green levels, with straight lines between them. Green 214 gives
          // the first colour, (255, 207, 146).
          const int at[6] = {214, 226, 239, 249, 252, 254};
          const double to[6][3] = {{255, 207, 146}, {255, 228, 163}, {255, 245, 187},
                                   {255, 254, 201}, {255, 255, 209}, {255, 254, 220}};
          // The limit of 4 keeps i + 1 inside the tables. Green 239 stops at i = 1 with u = 13 /
          // 13 = 1, which gives the third colour, (255, 245, 187).
          int i = 0;
          while (i < 4 && gg > at[i + 1]) ++i;
          const double u = double(gg - at[i]) / (at[i + 1] - at[i]);
          for (int c = 0; c < 3; ++c) base[c] = to[i][c] + (to[i + 1][c] - to[i][c]) * u;
          factor[0] = 0, factor[1] = 0.062, factor[2] = 0.182;
        } else {
          base[0] = f == 2 ? 248 : 249, base[1] = 255, base[2] = 120;
          factor[0] = 0, factor[1] = 0, factor[2] = 0.447;
        }
        const int got[3] = {R(red), G(red), B(red)}, tolerance[3] = {3, 3, 4};
        // A pixel counts as on its rule only when all three channels match exactly, a stricter
        // test than the tolerance above.
        bool onRule = true;
        for (int c = 0; c < 3; ++c) {
          const double rule = std::clamp(std::floor(base[c] + F * factor[c] + 0.5), 0.0, 255.0);
          EXPECT_LE(std::abs(got[c] - rule), tolerance[c]) << "red " << x << ", " << y << " channel " << c;
          onRule = onRule && got[c] == rule;
        }
        redOnRule += onRule;
        redRamps[m].insert(red);
        if (m == kEdge) {
          EXPECT_EQ(R(red), f == 2 ? 248 : 249);
          EXPECT_EQ(G(red), 255);
          EXPECT_GE(B(red), f == 2 ? 124 : 123);
          EXPECT_LE(B(red), f == 2 ? 131 : 133);
          if (f == 0 && x >= 21 && x <= 26) { EXPECT_EQ(B(red), 123) << x << ", " << y; }
        }
        if (m == kShell) { EXPECT_EQ(B(red), 0); }
        if (m == kPale) { EXPECT_EQ(R(red), 255); }
      }
  // The red moth: 725 pixels on its rule, the others spread within the
  // tolerance over 300 colours, each material between its darkest and
  // brightest colour.
  EXPECT_EQ(redOnRule, 725);
  EXPECT_EQ(variantColours[2].size(), 300u);
  // Colours per material: 106 + 109 + 67 + 18 = 300, the variant's total, so no two materials
  // share a red colour.
  const size_t kRedRamp[4] = {106, 109, 67, 18};
  const uint32_t kRedEnds[3][2] = {{Rgb(144, 9, 0), Rgb(208, 65, 0)},
                                   {Rgb(185, 109, 82), Rgb(233, 248, 138)},
                                   {Rgb(255, 207, 144), Rgb(255, 255, 224)}};
  for (int m = 0; m < 4; ++m) {
    EXPECT_EQ(redRamps[m].size(), kRedRamp[m]) << m;
    // The edge has no entry in kRedEnds; its ends are the four colours checked after this loop.
    if (m == kEdge) continue;
    EXPECT_EQ(redRamps[m].count(kRedEnds[m][0]), 1u) << m;
    EXPECT_EQ(redRamps[m].count(kRedEnds[m][1]), 1u) << m;
    for (uint32_t c : redRamps[m]) {
      // Each channel is bounded separately, so the first colour must be the lowest and the second
      // the highest in red, green and blue alike.
      EXPECT_TRUE(R(c) >= R(kRedEnds[m][0]) && G(c) >= G(kRedEnds[m][0]) && B(c) >= B(kRedEnds[m][0])) << std::hex << c;
      EXPECT_TRUE(R(c) <= R(kRedEnds[m][1]) && G(c) <= G(kRedEnds[m][1]) && B(c) <= B(kRedEnds[m][1])) << std::hex << c;
    }
  }
  for (uint32_t c : {Rgb(249, 255, 123), Rgb(249, 255, 133), Rgb(248, 255, 124), Rgb(248, 255, 131)})
    EXPECT_EQ(redRamps[kEdge].count(c), 1u) << std::hex << c;
  // The blue wing and pale shades one level off their lines: 13 of 30 and 4 of 15.
  EXPECT_EQ(offLine[kShell], 0);
  EXPECT_EQ(offLine[kWing], 13);
  EXPECT_EQ(offLine[kPale], 4);
  // Material pixels per frame: shell, wing, pale shade, edge.
  const int kPixels[3][4] = {{526, 319, 131, 58}, {499, 370, 88, 29}, {505, 327, 100, 39}};
  for (int f = 0; f < 3; ++f)
    for (int m = 0; m < 4; ++m) { EXPECT_EQ(materialPixels[f][m], kPixels[f][m]) << f << " " << m; }
  // The green ramps and their ends; the telling shades.
  EXPECT_EQ(shades[kShell].size(), 34u);
  EXPECT_EQ(shades[kWing].size(), 30u);
  EXPECT_EQ(shades[kPale].size(), 15u);
  for (uint32_t c : {Rgb(106, 84, 0), Rgb(127, 101, 0), Rgb(90, 71, 0), Rgb(75, 59, 0), Rgb(144, 115, 0), Rgb(49, 39, 0)})
    EXPECT_EQ(shades[kShell].count(c), 1u) << std::hex << c;
  for (uint32_t c : {Rgb(104, 174, 92), Rgb(142, 237, 125), Rgb(92, 154, 81)}) EXPECT_EQ(shades[kWing].count(c), 1u);
  for (uint32_t c : {Rgb(201, 214, 132), Rgb(238, 254, 156)}) EXPECT_EQ(shades[kPale].count(c), 1u);
  // Blue is one-to-one and keeps the order of the shades within each material.
  for (int m = 0; m < 4; ++m) {
    std::set<uint32_t> blues;
    // Zero marks the start of a material, where there is no earlier shade to compare with.
    uint32_t previous = 0;
    for (const auto& [green, blue] : blueOf[m]) {  // ordered by red, then green
      blues.insert(blue);
      if (previous != 0) {
        EXPECT_LE(R(previous), R(blue));
        // Green is compared with that of the material's first shade, not of the one just before,
        // so it may dip between neighbours but not below the start.
        EXPECT_LE(G(blueOf[m].begin()->second), G(blue));
      }
      previous = blue;
    }
    // As many blues as greens means that no two green shades of a material fell onto one blue.
    EXPECT_EQ(blues.size(), blueOf[m].size());
  }
  // The wing's blue colours are computed from green alone, so the shades are sorted by green, with
  // red breaking ties. In that order no channel may fall.
  std::vector<std::pair<uint32_t, uint32_t>> sortedWing(blueOf[kWing].begin(), blueOf[kWing].end());
  std::sort(sortedWing.begin(), sortedWing.end(),
            [](auto a, auto b) { return G(a.first) != G(b.first) ? G(a.first) < G(b.first) : R(a.first) < R(b.first); });
  for (size_t i = 1; i < sortedWing.size(); ++i) {
    EXPECT_LE(R(sortedWing[i - 1].second), R(sortedWing[i].second));
    EXPECT_LE(G(sortedWing[i - 1].second), G(sortedWing[i].second));
    EXPECT_LE(B(sortedWing[i - 1].second), B(sortedWing[i].second));
  }
  // Exact pairs, including ones that the slack of one level would let drift.
  const std::pair<uint32_t, uint32_t> kTelling[] = {
      {Rgb(142, 237, 125), Rgb(158, 227, 241)}, {Rgb(113, 189, 100), Rgb(121, 181, 225)},
      {Rgb(92, 154, 81), Rgb(94, 147, 213)},    {Rgb(238, 254, 156), Rgb(252, 241, 255)},
      {Rgb(225, 239, 148), Rgb(237, 227, 252)}, {Rgb(201, 214, 132), Rgb(211, 203, 244)}};
  for (const auto& [green, blue] : kTelling) {
    const Material m = MothMaterial(green);
    ASSERT_EQ(blueOf[m].count(green), 1u);
    EXPECT_EQ(blueOf[m][green], blue) << std::hex << green;
  }
  // No colour is shared by two variants.
  for (int a = 0; a < 5; ++a)
    for (int b = a + 1; b < 5; ++b)
      for (uint32_t c : variantColours[a]) { EXPECT_EQ(variantColours[b].count(c), 0u) << a << " " << b; }
  EXPECT_EQ(variantColours[3].size(), 74u);
  size_t all = 0;
  for (const auto& colours : variantColours) all += colours.size();
  // The variants hold 80, 80, 300, 74 and 74 colours. Green's 80 are 34 shell, 30 wing and 15 pale
  // shades and the single edge colour.
  EXPECT_EQ(all, 608u);
}

TEST(Enemies15To20, MothNamedPixelsAndMirrorExceptions) {
  BuildMothEnemySprites();
  const uint32_t kEdgeGreen = Rgb(202, 255, 0);
  // The head's edge line climbs three rows per frame, over the six middle columns.
  const int headTop[3] = {13, 10, 7};
  for (int f = 0; f < 3; ++f)
    for (int x = 21; x <= 26; ++x) { EXPECT_EQ(At(364 + f, x, headTop[f]), kEdgeGreen) << f << " " << x; }
  for (int n = 364; n <= 378; ++n) {
    for (int y = 0; y < 39; ++y) { EXPECT_LT(At(n, 0, y), 0); EXPECT_LT(At(n, 47, y), 0); }
    for (int x = 0; x < 48; ++x) { EXPECT_LT(At(n, x, 0), 0); }
  }
  // Pixels whose mirror is see-through: 6, 6 and 3, all at x 6 or 41.
  const int kLonely[3] = {6, 6, 3};
  for (int f = 0; f < 3; ++f) {
    int lonely = 0;
    for (int y = 0; y < 39; ++y)
      for (int x = 0; x < 48; ++x)
        if (At(364 + f, x, y) >= 0 && At(364 + f, 47 - x, y) < 0) {
          ++lonely;
          EXPECT_TRUE(x == 6 || x == 41) << x;
        }
    EXPECT_EQ(lonely, kLonely[f]);
  }
  // These six rows account for all six unmatched pixels of the first frame, so there they all lie
  // on the right side.
  for (int y : {4, 5, 6, 36, 37, 38}) {
    EXPECT_GE(At(364, 41, y), 0);
    EXPECT_LT(At(364, 6, y), 0);
  }
  // Frame 2: the left block at y 19-21 is edge-lined pale, the right one wing.
  EXPECT_EQ(At(365, 1, 20), kEdgeGreen);
  EXPECT_EQ(MothMaterial(uint32_t(At(365, 45, 20))), kWing);
  // Darkest colours of each variant; the grey and olive of the brightest shell.
  const uint32_t kDarkest[5] = {Rgb(49, 39, 0), Rgb(52, 37, 10), 0, Rgb(37, 37, 37), Rgb(37, 37, 1)};
  for (int v : {0, 1, 3, 4}) {
    uint32_t darkest = 0xFFFFFF;
    for (int f = 0; f < 3; ++f)
      for (const auto& [c, n] : test::ColourHistogram(364 + 3 * v + f))
        if (R(c) + G(c) + B(c) < R(darkest) + G(darkest) + B(darkest)) darkest = c;
    EXPECT_EQ(darkest, kDarkest[v]) << v;
  }
  // Links the brightest shell shade to its grey: 43.056 + 67.505 = 110.561, rounded down to 110.
  EXPECT_EQ(Luma(Rgb(144, 115, 0)), 110);
  EXPECT_EQ(Step(37, 3.109), 1);
}

// ---- shurikens ----------------------------------------------------------------
int Turned(int x, int y, int* ty) { *ty = x - 3; return 44 - y; }

TEST(Enemies15To20, ShurikenVariantsFollowTheirToneSteps) {
  BuildShurikenEnemySprites();
  std::set<uint32_t> violet;
  int pinkExceptions[2] = {0, 0}, tealCombinedMisses = 0;
  std::set<uint32_t> checkedCombined;
  for (int f = 0; f < 3; ++f)
    for (int y = 0; y < 42; ++y)
      for (int x = 0; x < 48; ++x) {
        const int64_t c = At(386 + f, x, y);
        if (c < 0) continue;
        const uint32_t v = uint32_t(c);
        violet.insert(v);
        const int r = R(v), g = G(v), b = B(v);
        // Pink brightens red, darkens green and leaves blue as it is. Two violet shades miss the
        // formula and are replaced by their own colours; the counters hold how many pixels have
        // them, 4 and 16.
        uint32_t pink = Rgb(Step(r, 0.372), Step(g, 1.281), b);
        if (v == Rgb(148, 153, 221)) pink = Rgb(208, 132, 221), ++pinkExceptions[0];
        if (v == Rgb(135, 143, 202)) pink = Rgb(201, 121, 202), ++pinkExceptions[1];
        EXPECT_EQ(At(389 + f, x, y), pink);
        EXPECT_EQ(At(392 + f, x, y), Rgb(r, g, Step(b, 5.92)));
        // Teal rounds after every step, and green and blue go through two. The nested calls must
        // stay nested: multiplying the exponents skips the rounding in between and gives other
        // colours for some shades.
        const uint32_t teal = Rgb(Step(r, 1.1406), Step(Step(g, 0.4414), 1.1406), Step(Step(b, 1.1406), 1.1406));
        EXPECT_EQ(At(395 + f, x, y), teal);
        // Each violet shade is checked once. At least one must differ from the single-step result,
        // which shows that the intermediate rounding matters.
        if (checkedCombined.insert(v).second &&
            teal != Rgb(Step(r, 1.1406), Step(g, 0.4414 * 1.1406), Step(b, 1.1406 * 1.1406)))
          ++tealCombinedMisses;
        const int grey = Luma(v);
        EXPECT_EQ(At(398 + f, x, y), Rgb(grey, grey, grey));
        // The steep exponent would bring a low blue down to 0; the darkest shade's blue of 91
        // still gives 0.57, rounded to 1.
        EXPECT_GE(Step(b, 5.92), 1);
      }
  EXPECT_EQ(violet.size(), 80u);
  EXPECT_EQ(pinkExceptions[0], 4);
  EXPECT_EQ(pinkExceptions[1], 16);
  EXPECT_GT(tealCombinedMisses, 0);
  // The rules on the stated colours.
  EXPECT_EQ(Luma(Rgb(71, 79, 135)), 82);
  EXPECT_EQ(Luma(Rgb(129, 137, 193)), 140);
  EXPECT_EQ(Luma(Rgb(84, 91, 162)), 97);
  const uint32_t spur[3] = {Rgb(102, 125, 102), Rgb(107, 129, 107), Rgb(113, 135, 113)};
  const uint32_t spurPink[3] = {Rgb(181, 102, 102), Rgb(185, 107, 107), Rgb(188, 113, 113)};
  const uint32_t spurTeal[3] = {Rgb(90, 178, 78), Rgb(95, 181, 83), Rgb(101, 186, 89)};
  for (int i = 0; i < 3; ++i) {
    // The spur is three pixels in row 8 of the second frame, here read in the violet, pink and
    // teal variants.
    EXPECT_EQ(At(387, 32 + i, 8), spur[i]);
    EXPECT_EQ(At(390, 32 + i, 8), spurPink[i]);
    EXPECT_EQ(At(396, 32 + i, 8), spurTeal[i]);
  }
}

TEST(Enemies15To20, ShurikenFacesExtremesAndTurns) {
  BuildShurikenEnemySprites();
  const uint32_t kFace[5] = {Rgb(138, 144, 206), Rgb(203, 123, 206), Rgb(138, 144, 72), Rgb(127, 191, 193),
                             Rgb(149, 149, 149)};
  const uint32_t kDarkest[5][3] = {
      {Rgb(47, 58, 91), Rgb(60, 69, 115), Rgb(67, 76, 128)},   {Rgb(136, 38, 91), Rgb(149, 48, 115), Rgb(155, 54, 128)},
      {Rgb(47, 58, 1), Rgb(60, 69, 2), Rgb(67, 76, 4)},        {Rgb(37, 121, 67), Rgb(49, 132, 91), Rgb(56, 138, 104)},
      {Rgb(58, 58, 58), Rgb(71, 71, 71), Rgb(79, 79, 79)}};
  const uint32_t kLightest[5][3] = {
      {Rgb(165, 166, 247), Rgb(156, 159, 234), Rgb(150, 154, 225)}, {Rgb(217, 147, 247), Rgb(212, 139, 234), Rgb(209, 134, 225)},
      {Rgb(165, 166, 211), Rgb(156, 159, 153), Rgb(150, 154, 122)}, {Rgb(155, 205, 245), Rgb(146, 201, 228), Rgb(139, 198, 217)},
      {Rgb(174, 174, 174), Rgb(166, 166, 166), Rgb(160, 160, 160)}};
  const int kLightestCount[3] = {12, 4, 20};
  for (int v = 0; v < 5; ++v)
    for (int f = 0; f < 3; ++f) {
      const int n = 386 + 3 * v + f;
      SCOPED_TRACE(n);
      // The flat face colour is the same in all three frames of a variant.
      EXPECT_EQ(At(n, 23, 20), kFace[v]);
      auto h = test::ColourHistogram(n);
      // White would win as the lightest colour in each sprite, so it is removed before the search.
      h.erase(Rgb(255, 255, 255));
      // Leaves out the division by 1000, so shades that round down to the same whole luma can
      // still be told apart.
      auto luma = [](uint32_t c) { return 299 * R(c) + 587 * G(c) + 114 * B(c); };
      const auto darkest = std::min_element(h.begin(), h.end(), [&](auto a, auto b) { return luma(a.first) < luma(b.first); });
      const auto lightest = std::max_element(h.begin(), h.end(), [&](auto a, auto b) { return luma(a.first) < luma(b.first); });
      EXPECT_EQ(darkest->first, kDarkest[v][f]);
      EXPECT_EQ(darkest->second, 4);
      EXPECT_EQ(lightest->first, kLightest[v][f]);
      // The number of lightest pixels is held for violet, pink and teal only; for olive and grey
      // just the colour is checked.
      if (v != 2 && v != 4) { EXPECT_EQ(lightest->second, kLightestCount[f]); }
    }
  // Darkest pixels, one per arm, touching the white highlight.
  for (auto [n, x, y] : {std::tuple{386, 22, 10}, {387, 28, 7}, {388, 35, 10}, {388, 13, 9}, {388, 12, 30}, {388, 34, 31}})
    EXPECT_EQ(At(n, x, y), kDarkest[0][n - 386]) << x << ", " << y;
  EXPECT_EQ(At(386, 26, 5), Rgb(139, 135, 255));
  EXPECT_EQ(At(386, 26, 9), Rgb(139, 135, 255));
  EXPECT_EQ(At(387, 28, 0), Rgb(156, 159, 234));
  for (auto [x, y] : {std::pair{30, 2}, {42, 27}, {17, 39}, {5, 14}}) EXPECT_EQ(At(387, x, y), Rgb(148, 153, 221));
  // Olive frame 1 keeps 48 blue-violet pixels; frames 2 and 3 none.
  EXPECT_EQ(test::CountColour(392, 139, 135, 255), 16);
  EXPECT_EQ(test::CountColour(392, 165, 166, 211), 12);
  EXPECT_EQ(test::CountColour(392, 161, 163, 178), 20);
  for (int n = 392; n <= 394; ++n) {
    int blueViolet = 0;
    for (const auto& [c, count] : test::ColourHistogram(n))
      if (c != Rgb(255, 255, 255) && B(c) > std::max(R(c), G(c))) blueViolet += count;
    // The three colours counted above make up the whole 48: 16 + 12 + 20.
    EXPECT_EQ(blueViolet, n == 392 ? 48 : 0);
  }
  // Quarter turns: frame 1 unchanged, frame 2 but for the spur and its five
  // darker neighbours, frame 3's blocks carry 33 pixels onto see-through places.
  const std::set<std::pair<int, int>> kSpurAndDarker = {{32, 8}, {33, 8}, {34, 8}, {32, 7},
                                                        {33, 7}, {34, 7}, {31, 8}, {31, 9}};
  for (int v = 0; v < 5; ++v) {
    int f1Changed = 0, f2Changed = 0, f3Lost = 0, mirrorLost = 0;
    for (int y = 0; y < 42; ++y)
      for (int x = 0; x < 48; ++x) {
        int ty;
        const int tx = Turned(x, y, &ty);
        // A place outside the sprite counts as see-through, so the comparison also covers the
        // sprite's border columns.
        auto turned = [&](int n) { return tx >= 0 && tx < 48 && ty >= 0 && ty < 42 ? At(n, tx, ty) : -1; };
        const int n = 386 + 3 * v;
        f1Changed += At(n, x, y) != turned(n);
        // The star turns in one sense, so its shape is not its own mirror image: 88 opaque pixels
        // have a see-through partner.
        if (At(n, x, y) >= 0 && At(n, 47 - x, y) < 0) ++mirrorLost;
        // Frame 2's upper arm alone carries the spur and its darker neighbours.
        const bool special = kSpurAndDarker.count({x, y}) || kSpurAndDarker.count({tx, ty});
        if (At(n + 1, x, y) >= 0 && !special && At(n + 1, x, y) != turned(n + 1)) ++f2Changed;
        // Only the shape is compared for the third frame: an opaque pixel whose turned place is
        // empty.
        if (At(n + 2, x, y) >= 0 && turned(n + 2) < 0) ++f3Lost;
      }
    EXPECT_EQ(f1Changed, 0);
    EXPECT_EQ(mirrorLost, 88);
    EXPECT_EQ(f2Changed, 0);
    for (const auto& [x, y] : kSpurAndDarker) {
      // The pixel the quarter turn carries onto this one: (y + 3, 44 - x).
      const int64_t before = At(387 + 3 * v, y + 3, 44 - x), here = At(387 + 3 * v, x, y);
      if (y == 8 && x >= 32) {
        EXPECT_LT(before, 0);  // the spur has no counterpart
        int ty;
        const int tx = Turned(x, y, &ty);
        // The turn onwards is empty too: (32, 8) goes to (36, 29). The spur thus has no match on
        // either neighbouring arm.
        EXPECT_LT(At(387 + 3 * v, tx, ty), 0);
      } else {
        EXPECT_LT(Luma(uint32_t(here)), Luma(uint32_t(before))) << x << ", " << y;
      }
    }
    EXPECT_EQ(f3Lost, 33);
  }
  // The hub's darkest colour sits at its eight inner corner points in frames 1 and 2.
  for (int n : {386, 387}) {
    uint32_t hubDarkest = 0xFFFFFF;
    // The hub is the 16 by 16 square from column 16 to 31 and row 13 to 28; the search starts from
    // white, so any darker opaque pixel replaces it.
    for (int y = 13; y <= 28; ++y)
      for (int x = 16; x <= 31; ++x)
        if (At(n, x, y) >= 0 && Luma(uint32_t(At(n, x, y))) < Luma(hubDarkest)) hubDarkest = uint32_t(At(n, x, y));
    for (auto [x, y] : {std::pair{20, 15}, {27, 15}, {18, 17}, {29, 17}, {18, 24}, {29, 24}, {20, 26}, {27, 26}})
      EXPECT_EQ(At(n, x, y), hubDarkest) << n << " " << x << ", " << y;
  }
  // Hub: cut corners open in frames 1 and 2, the whole square in frame 3.
  for (int f = 0; f < 3; ++f) {
    int open = 0;
    for (int y = 13; y <= 28; ++y)
      for (int x = 16; x <= 31; ++x) open += At(386 + f, x, y) < 0;
    EXPECT_EQ(open, f == 2 ? 0 : 36);
  }
  // Frame 3 is made of blocks of one tone apiece.
  const int cols[15] = {5, 8, 11, 13, 16, 19, 21, 24, 27, 29, 32, 35, 37, 40, 43};
  const int rows[15] = {2, 5, 7, 10, 13, 15, 18, 21, 23, 26, 29, 31, 34, 37, 39};
  int toneCount[4] = {};
  for (int j = 0; j < 14; ++j)
    for (int i = 0; i < 14; ++i) {
      std::set<int> tones;
      for (int y = rows[j]; y < rows[j + 1]; ++y)
        for (int x = cols[i]; x < cols[i + 1]; ++x) {
          const int64_t c = At(388, x, y);
          // Tone 0 is see-through, 1 dark, 2 light and 3 white, with luma 128 dividing dark from
          // light. White has to be tested before the luma, or it would count as light.
          const int tone = c < 0 ? 0 : c == Rgb(255, 255, 255) ? 3 : Luma(uint32_t(c)) < 128 ? 1 : 2;
          tones.insert(tone);
          ++toneCount[tone];
        }
      EXPECT_EQ(tones.size(), 1u) << i << " " << j;
    }
  // The three opaque tones add up to 204 + 316 + 54 = 574, the frame's plotted count.
  EXPECT_EQ(toneCount[1], 204);
  EXPECT_EQ(toneCount[2], 316);
  EXPECT_EQ(toneCount[3], 54);
  // The face disc keeps the flat face colour but for three pixels one step
  // of blue off it; (28, 18) beside it takes the face colour too.
  EXPECT_EQ(At(388, 28, 18), Rgb(138, 144, 206));
  for (auto [x, y] : {std::pair{25, 17}, {26, 17}, {24, 21}}) {
    const int64_t c = At(388, x, y);
    // The mask drops blue, so red and green must match the face exactly and the next check allows
    // blue only 205 or 207.
    EXPECT_EQ(c & 0xFFFF00, Rgb(138, 144, 0));
    EXPECT_EQ(std::abs(B(uint32_t(c)) - 206), 1);
  }
}

// ---- bees -----------------------------------------------------------------------
enum Tone { kNone, kDarkTone, kMidTone, kLightTone };
// Sorts a pixel by luma: below 75 is dark, below 150 mid, the rest light. The tones keep wide gaps
// in every variant, so the same limits serve all five.
Tone BeeTone(int n, int x, int y) {
  const int64_t c = At(n, x, y);
  if (c < 0) return kNone;
  const int luma = Luma(uint32_t(c));
  return luma < 75 ? kDarkTone : luma < 150 ? kMidTone : kLightTone;
}

TEST(Enemies15To20, BeeTonesFullColoursAndRelations) {
  BuildBeeEnemySprites();
  // Dark, mid and light pixels per frame. Each row adds up to the plotted count: 242 + 478 + 168 =
  // 888.
  const int kTones[3][3] = {{242, 478, 168}, {220, 472, 140}, {228, 426, 128}};
  int greyAbove = 0;  // grey mid pixels one level above the yellow bee's
  for (int v = 0; v < 5; ++v)
    for (int f = 0; f < 3; ++f) {
      const int n = 600 + 3 * v + f;
      SCOPED_TRACE(n);
      int counts[4] = {};
      // lo starts above any possible luma and hi at 0, so the first pixel of a tone sets both.
      double lo[4] = {999, 999, 999, 999}, hi[4] = {};
      for (int y = 0; y < 42; ++y)
        for (int x = 0; x < 48; ++x) {
          const Tone t = BeeTone(n, x, y);
          ++counts[t];
          // A recoloured bee keeps the tone of the first variant at every place, see-through
          // pixels included.
          EXPECT_EQ(t, BeeTone(600 + f, x, y));
          if (t == kNone) continue;
          const uint32_t c = uint32_t(At(n, x, y));
          // Computed without rounding, because the gap between two tones is checked to a hundredth
          // of a level.
          const double luma = 0.299 * R(c) + 0.587 * G(c) + 0.114 * B(c);
          lo[t] = std::min(lo[t], luma), hi[t] = std::max(hi[t], luma);
          if (t == kDarkTone && v < 4) { EXPECT_EQ(B(c), 0); }
          if (v == 4) { EXPECT_TRUE(R(c) == G(c) && G(c) == B(c)); }
          if (t == kMidTone && v == 0) { EXPECT_EQ(R(c), G(c)); }
          if (t == kMidTone && v == 1) { EXPECT_EQ(G(c), B(c)); }
          if (t == kMidTone && v == 3) { EXPECT_EQ(R(c), B(c)); }
          if (v == 4 && t == kLightTone) { EXPECT_EQ(R(c), R(uint32_t(At(600 + f, x, y)))); }
          if (v == 4 && t == kMidTone) {
            // In the mid tone the grey bee equals the yellow one's red or lies one level above it,
            // and the sum over the three frames is checked after the loop.
            const int d = R(c) - R(uint32_t(At(600 + f, x, y)));
            EXPECT_TRUE(d == 0 || d == 1);
            greyAbove += d;
          }
        }
      EXPECT_EQ(counts[kDarkTone], kTones[f][0]);
      EXPECT_EQ(counts[kMidTone], kTones[f][1]);
      EXPECT_EQ(counts[kLightTone], kTones[f][2]);
      // 30 apart, but for the red bee's own stated pair, 29.999 apart.
      EXPECT_GE(lo[kMidTone] - hi[kDarkTone], 29.99);
      EXPECT_GE(lo[kLightTone] - hi[kMidTone], 60);
      // Starts at 1 because see-through pixels never set their range.
      for (int t = 1; t <= 3; ++t) { EXPECT_LE(hi[t] - lo[t], 23); }
      for (int x = 0; x < 48; ++x) { EXPECT_LT(At(n, x, 41), 0); }
    }
  EXPECT_EQ(greyAbove, 55);
  // Full colours: the brightest pixel of each tone, frame by frame.
  struct Full { uint32_t dark[3], mid, light[3]; };
  // One mid colour serves all three frames, while dark and light have one per frame; in the third
  // frame the dark colour is a little deeper.
  const Full kFull[5] = {
      {{Rgb(76, 64, 0), Rgb(76, 64, 0), Rgb(73, 62, 0)}, Rgb(121, 121, 108),
       {Rgb(197, 213, 106), Rgb(197, 213, 106), Rgb(196, 212, 106)}},
      {{Rgb(124, 34, 0), Rgb(124, 34, 0), Rgb(120, 33, 0)}, Rgb(167, 84, 84),
       {Rgb(223, 192, 84), Rgb(223, 192, 84), Rgb(223, 192, 83)}},
      {{Rgb(43, 64, 0), Rgb(43, 64, 0), Rgb(41, 62, 0)}, Rgb(84, 121, 197),
       {Rgb(172, 214, 190), Rgb(172, 213, 190), Rgb(171, 213, 189)}},
      {{Rgb(41, 88, 0), Rgb(41, 88, 0), Rgb(39, 85, 0)}, Rgb(82, 145, 82),
       {Rgb(169, 225, 81), Rgb(169, 224, 81), Rgb(168, 224, 81)}},
      {{Rgb(60, 60, 60), Rgb(60, 60, 60), Rgb(58, 58, 58)}, Rgb(121, 121, 121),
       {Rgb(197, 197, 197), Rgb(197, 197, 197), Rgb(196, 196, 196)}}};
  for (int v = 0; v < 5; ++v)
    for (int f = 0; f < 3; ++f) {
      const int n = 600 + 3 * v + f;
      // Indexed by Tone, so element 0 stands for see-through and is not read as a colour.
      const uint32_t full[4] = {0, kFull[v].dark[f], kFull[v].mid, kFull[v].light[f]};
      int best[4] = {};
      for (int y = 0; y < 42; ++y)
        for (int x = 0; x < 48; ++x) {
          const Tone t = BeeTone(n, x, y);
          if (t == kNone) continue;
          const uint32_t c = uint32_t(At(n, x, y));
          best[t] = std::max(best[t], std::max({R(c), G(c), B(c)}));
          // Own shade: the largest channel over the full colour's; the rule
          // gives every other channel within one.
          const uint32_t F = full[t];
          const int top = std::max({R(F), G(F), B(F)});
          // The most frequent wing colour of the yellow and the blue bee
          // lies one level off the rule's rounded colour in one channel.
          if (c == Rgb(119, 119, 105) || c == Rgb(82, 119, 192)) {
            // For (119, 119, 105) the share is 119 / 121, which puts blue at 106.2. Rounded to
            // 106, it is one level above the sprite's 105.
            const double own = double(std::max({R(c), G(c), B(c)})) / top;
            const int off = std::abs(R(c) - int(std::floor(R(F) * own + 0.5))) +
                            std::abs(G(c) - int(std::floor(G(F) * own + 0.5))) +
                            std::abs(B(c) - int(std::floor(B(F) * own + 0.5)));
            EXPECT_EQ(off, 1) << std::hex << c;
            continue;
          }
          // The pixel's share of full brightness, taken from the largest channel. For the dark
          // (60, 51, 0) under (76, 64, 0) it is 60 / 76, so green should be near 50.5, and 51 is
          // within one. The 1e-9 absorbs floating-point error.
          const double s = double(std::max({R(c), G(c), B(c)})) / top;
          EXPECT_LE(std::abs(R(c) - R(F) * s), 1.0 + 1e-9) << n << " " << x << "," << y;
          EXPECT_LE(std::abs(G(c) - G(F) * s), 1.0 + 1e-9) << n << " " << x << "," << y;
          EXPECT_LE(std::abs(B(c) - B(F) * s), 1.0 + 1e-9) << n << " " << x << "," << y;
        }
      for (int t = 1; t <= 3; ++t) { EXPECT_EQ(best[t], std::max({R(full[t]), G(full[t]), B(full[t])})) << n << " " << t; }
    }
  // Named brightest pixels: antenna tips (dark), stripe ends (mid), run ends (light).
  for (int v = 0; v < 5; ++v) {
    const int n = 600 + 3 * v;
    for (int f = 0; f < 3; ++f) {
      // The antenna tips rise one row per frame, from row 2 to row 0; columns 13 and 34 mirror
      // each other.
      EXPECT_EQ(At(n + f, 13, 2 - f), kFull[v].dark[f]);
      EXPECT_EQ(At(n + f, 34, 2 - f), kFull[v].dark[f]);
    }
    EXPECT_EQ(At(n + 2, 24, 38), kFull[v].dark[2]);
    EXPECT_EQ(At(n + 2, 17, 5), kFull[v].dark[2]);
    EXPECT_EQ(At(n + 2, 30, 33), kFull[v].dark[2]);
    for (auto [f, x, y] : {std::tuple{0, 10, 10}, {0, 6, 12}, {0, 6, 30}, {0, 12, 30}, {1, 10, 31}, {2, 13, 29}}) {
      EXPECT_EQ(At(n + f, x, y), kFull[v].mid);
      // Each listed mid pixel is checked together with its mirror column, so 10 also tests 37.
      EXPECT_EQ(At(n + f, 47 - x, y), kFull[v].mid);
    }
    for (auto [f, x, y] : {std::tuple{0, 15, 29}, {0, 32, 29}, {1, 17, 30}, {1, 30, 30}, {2, 19, 8}, {2, 28, 8}})
      EXPECT_EQ(At(n + f, x, y), kFull[v].light[f]);
  }
  // A pixel at full brightness in one variant is within one level of the
  // full colour in every other variant of its frame.
  auto fullOf = [&](int v, int f, Tone t) {
    return t == kDarkTone ? kFull[v].dark[f] : t == kMidTone ? kFull[v].mid : kFull[v].light[f];
  };
  for (int f = 0; f < 3; ++f)
    for (int y = 0; y < 42; ++y)
      for (int x = 0; x < 48; ++x) {
        const Tone t = BeeTone(600 + f, x, y);
        if (t == kNone) continue;
        bool full = false;
        for (int v = 0; v < 5; ++v) {
          const uint32_t c = uint32_t(At(600 + 3 * v + f, x, y)), F = fullOf(v, f, t);
          // Only the largest channel is compared, so a pixel counts as full even if another
          // channel is rounded differently.
          full = full || std::max({R(c), G(c), B(c)}) == std::max({R(F), G(F), B(F)});
        }
        if (!full) continue;
        for (int v = 0; v < 5; ++v) {
          const uint32_t c = uint32_t(At(600 + 3 * v + f, x, y)), F = fullOf(v, f, t);
          // The check spans variants: brightness belongs to the place in the picture, and rounding
          // may cost at most one level in any channel.
          EXPECT_LE(std::max({std::abs(R(c) - R(F)), std::abs(G(c) - G(F)), std::abs(B(c) - B(F))}), 1)
              << 600 + 3 * v + f << " " << x << "," << y;
        }
      }
  const uint32_t kDarkest[5] = {Rgb(51, 43, 0), Rgb(83, 23, 0), Rgb(26, 39, 0), Rgb(28, 61, 0), Rgb(40, 40, 40)};
  for (int v = 0; v < 5; ++v) {
    uint32_t darkest = 0xFFFFFF;
    for (int f = 0; f < 3; ++f)
      for (const auto& [c, count] : test::ColourHistogram(600 + 3 * v + f))
        if (std::max({R(c), G(c), B(c)}) < std::max({R(darkest), G(darkest), B(darkest)})) darkest = c;
    EXPECT_EQ(darkest, kDarkest[v]) << v;
  }
  // The darkest mid colour: one in frames 1 and 3, a deeper one in frame 2
  // only; the darkest light colour, the same in all three frames.
  const uint32_t kMidLow[5][2] = {{Rgb(100, 100, 89), Rgb(99, 99, 88)},    {Rgb(137, 69, 69), Rgb(134, 67, 67)},
                                  {Rgb(70, 100, 162), Rgb(68, 98, 159)},   {Rgb(68, 120, 68), Rgb(67, 118, 67)},
                                  {Rgb(101, 101, 101), Rgb(99, 99, 99)}};
  const uint32_t kLightLow[5] = {Rgb(184, 199, 99), Rgb(208, 179, 78), Rgb(160, 199, 177), Rgb(158, 210, 76),
                                 Rgb(184, 184, 184)};
  for (int v = 0; v < 5; ++v)
    for (int f = 0; f < 3; ++f) {
      const int n = 600 + 3 * v + f;
      // Each tone starts from white; element 0 is never compared, as see-through pixels are
      // skipped first.
      uint32_t low[4] = {0, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF};
      for (int y = 0; y < 42; ++y)
        for (int x = 0; x < 48; ++x) {
          const Tone t = BeeTone(n, x, y);
          const uint32_t c = uint32_t(At(n, x, y));
          if (t != kNone && std::max({R(c), G(c), B(c)}) < std::max({R(low[t]), G(low[t]), B(low[t])})) low[t] = c;
        }
      // The second column of kMidLow is for the second frame, the first column for the other two.
      EXPECT_EQ(low[kMidTone], kMidLow[v][f == 1 ? 1 : 0]) << n;
      EXPECT_EQ(low[kLightTone], kLightLow[v]) << n;
    }
}

// Colours per tone over a variant's three sprites: how many, and the most
// frequent with its pixel count.
TEST(Enemies15To20, BeeColourCountsPerToneAndVariant) {
  BuildBeeEnemySprites();
  const int kDistinct[5][3] = {{30, 33, 20}, {30, 42, 18}, {26, 46, 20}, {27, 34, 23}, {20, 22, 13}};
  // Equal to the sum of the row above for each variant, for example 30 + 33 + 20 = 83, as the luma
  // limits put each colour in exactly one tone.
  const int kVariant[5] = {83, 90, 92, 84, 55};
  struct Frequent { uint32_t colour; int count; };
  const Frequent kFrequent[5][3] = {
      {{Rgb(60, 51, 0), 152}, {Rgb(119, 119, 105), 220}, {Rgb(184, 199, 99), 116}},
      {{Rgb(100, 27, 0), 126}, {Rgb(164, 82, 82), 220}, {Rgb(208, 179, 78), 116}},
      {{Rgb(33, 49, 0), 132}, {Rgb(82, 119, 192), 220}, {Rgb(160, 199, 177), 116}},
      {{Rgb(33, 71, 0), 152}, {Rgb(80, 142, 80), 224}, {Rgb(158, 210, 76), 116}},
      {{Rgb(48, 48, 48), 140}, {Rgb(119, 119, 119), 224}, {Rgb(184, 184, 184), 116}}};
  for (int v = 0; v < 5; ++v) {
    SCOPED_TRACE(v);
    std::map<uint32_t, int> perTone[4];
    std::set<uint32_t> all;
    for (int f = 0; f < 3; ++f)
      for (int y = 0; y < 42; ++y)
        for (int x = 0; x < 48; ++x) {
          const int n = 600 + 3 * v + f;
          const Tone t = BeeTone(n, x, y);
          if (t == kNone) continue;
          ++perTone[t][uint32_t(At(n, x, y))];
          all.insert(uint32_t(At(n, x, y)));
        }
    EXPECT_EQ(int(all.size()), kVariant[v]);
    for (int t = kDarkTone; t <= kLightTone; ++t) {
      // The tones start at 1, so the table column is t - 1.
      const Frequent& want = kFrequent[v][t - 1];
      // The size must be read before the next line, where operator[] would add an entry if the
      // wanted colour were absent.
      EXPECT_EQ(int(perTone[t].size()), kDistinct[v][t - 1]) << t;
      EXPECT_EQ(perTone[t][want.colour], want.count) << t;
      // The comparison is strict, so a tie for the most frequent colour fails.
      for (const auto& [colour, count] : perTone[t])
        if (colour != want.colour) { EXPECT_LT(count, want.count) << std::hex << colour; }
    }
  }
}

TEST(Enemies15To20, BeeFramesMirrorAndKeepHeadAndTail) {
  BuildBeeEnemySprites();
  for (int v = 0; v < 5; ++v) {
    const int n = 600 + 3 * v;
    // The second frame mirrors exactly, colours included. The loop below asks less of the other
    // frames: paired pixels need only share a tone.
    EXPECT_TRUE(test::IsMirror(n + 1, n + 1)) << n + 1;
    // Frame 1: (31, 27) and (32, 27) have no mirror; frame 3 four wing cells.
    std::set<std::pair<int, int>> lonely[3];
    for (int f = 0; f < 3; ++f)
      for (int y = 0; y < 42; ++y)
        for (int x = 0; x < 48; ++x) {
          const Tone a = BeeTone(n + f, x, y), b = BeeTone(n + f, 47 - x, y);
          if (a != kNone && b == kNone) lonely[f].insert({x, y});
          if (a != kNone && b != kNone) { EXPECT_EQ(a, b); }
        }
    EXPECT_EQ(lonely[0], (std::set<std::pair<int, int>>{{31, 27}, {32, 27}}));
    EXPECT_TRUE(lonely[1].empty());
    EXPECT_EQ(lonely[2], (std::set<std::pair<int, int>>{{6, 23}, {7, 23}, {8, 27}, {9, 27}}));
    // The head and tail keep their colours: frames 1 and 2 in body rows 0-7
    // and 31-38, frame 3 with them in body rows 1-6 and 33-38.
    for (int body = 0; body <= 38; ++body)
      for (int x = 0; x < 48; ++x) {
        // The bee sits two rows down in the first frame, one in the second and none in the third,
        // so the same body row is read at body + 2, body + 1 and body.
        if (body <= 7 || body >= 31) { EXPECT_EQ(At(n, x, body + 2), At(n + 1, x, body + 1)) << body; }
        if ((body >= 1 && body <= 6) || body >= 33) { EXPECT_EQ(At(n + 2, x, body), At(n + 1, x, body + 1)) << body; }
      }
    // See-through waists.
    for (int x : {17, 18, 21, 22, 23, 24, 25, 26, 29, 30}) EXPECT_LT(At(n, x, 17), 0);
    for (int x = 19; x <= 28; ++x) { EXPECT_LT(At(n, x, 26), 0); }
    EXPECT_LT(At(n, 15, 27), 0);
    EXPECT_LT(At(n, 16, 27), 0);
    for (int x = 0; x < 48; ++x) {
      // Row 0 of the third frame holds nothing but the two antenna tips, four pixels wide each and
      // mirrored about the middle.
      EXPECT_EQ(At(n + 2, x, 0) >= 0, (x >= 13 && x <= 16) || (x >= 31 && x <= 34));
      // The body ends in a point two pixels wide, in row 40 of the first frame.
      EXPECT_EQ(At(n, x, 40) >= 0, x == 23 || x == 24);
    }
  }
}

TEST(Enemies15To20, BuildingAgainGivesTheSameSprites) {
  BuildAll();
  std::vector<std::vector<uint32_t>> first;
  // Used here only for the sprite numbers and sizes; the counts in the rows play no part.
  const std::vector<Expected> rows = ExpectedSprites();
  for (const Expected& e : rows) {
    std::vector<uint32_t> pixels;
    for (int y = 0; y < e.height; ++y)
      for (int x = 0; x < e.width; ++x) pixels.push_back(SpritePixel(e.number, x, y));
    first.push_back(pixels);
  }
  BuildAll();
  for (size_t i = 0; i < rows.size(); ++i) {
    size_t k = 0;
    // Must walk row by row like the loop that stored the pixels, because k is the only link
    // between a stored value and its place.
    for (int y = 0; y < rows[i].height; ++y)
      for (int x = 0; x < rows[i].width; ++x) { ASSERT_EQ(SpritePixel(rows[i].number, x, y), first[i][k++]); }
  }
}

}  // namespace
}  // namespace wimbolt
