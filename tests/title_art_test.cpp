// The title screen's pictures: the game title lettering, the maker logo and
// the two sound icons, read back from the built sprites.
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

using test::PixelRgb;

// Takes bits 16 to 23 of a 0xRRGGBB value. A transparent pixel must be filtered out before this
// and its two siblings are called: it reads as -1, all bits set, so each channel would come back
// as 255 and look like white.
int Red(int64_t c) { return int(c >> 16 & 255); }
int Green(int64_t c) { return int(c >> 8 & 255); }
int Blue(int64_t c) { return int(c & 255); }
// Packs in 64 bits so that the result compares directly with what PixelRgb returns. Rgb(10, 110,
// 191) gives 0x0A6EBF. The channels are not masked, so each must lie in 0 to 255 or it spills into
// its neighbour.
int64_t Rgb(int r, int g, int b) { return int64_t(r) << 16 | g << 8 | b; }
// The test is >= 0 and not > 0 because a black pixel has the value 0 and still counts as ink.
bool Opaque(int sprite, int x, int y) { return PixelRgb(sprite, x, y) >= 0; }

bool ColumnEmpty(int sprite, int x) {
  for (int y = 0; y < SpriteHeight(sprite); ++y)
    if (Opaque(sprite, x, y)) return false;
  return true;
}
bool RowEmpty(int sprite, int y) {
  for (int x = 0; x < SpriteWidth(sprite); ++x)
    if (Opaque(sprite, x, y)) return false;
  return true;
}

// ---- The title lettering --------------------------------------------------

constexpr int kTitleGreys[15] = {255, 178, 151, 131, 115, 101, 88, 77, 66, 56, 47, 38, 30, 22, 15};

// The lettering's letters as the column ranges of their ink, left to right.
std::vector<std::pair<int, int>> TitleLetterSpans() {
  // Needs the sprite to be built already, and at least one empty column between letters; two
  // letters that touched would come out as one span and shift every later index.
  std::vector<std::pair<int, int>> spans;
  for (int x = 0; x < 331; ++x) {
    if (ColumnEmpty(SPR_TITLE_TEXT, x)) continue;
    // The inner loop leaves x on the first empty column after the letter, so the span ends at x -
    // 1 and the outer ++x skips a column already known to be empty. Its bound of 331 closes the
    // last letter, whose ink reaches column 330.
    const int from = x;
    while (x < 331 && !ColumnEmpty(SPR_TITLE_TEXT, x)) ++x;
    spans.push_back({from, x - 1});
  }
  return spans;
}

TEST(TitleLettering, FillsItsSpriteEdgeToEdgeWithEmptyWordGaps) {
  // Each test builds the sprite it reads, so any test can run alone or in any order.
  BuildTitleTextSprite();
  ASSERT_EQ(SpriteWidth(SPR_TITLE_TEXT), 331);
  ASSERT_EQ(SpriteHeight(SPR_TITLE_TEXT), 20);
  EXPECT_FALSE(ColumnEmpty(SPR_TITLE_TEXT, 0));
  EXPECT_FALSE(ColumnEmpty(SPR_TITLE_TEXT, 330));
  EXPECT_FALSE(RowEmpty(SPR_TITLE_TEXT, 0));
  EXPECT_FALSE(RowEmpty(SPR_TITLE_TEXT, 19));
  // Together with the four inked columns checked below, these loops fix the word gaps exactly: 10
  // empty columns, 102 to 111, and 8 empty columns, 216 to 223.
  for (int x = 102; x <= 111; ++x) EXPECT_TRUE(ColumnEmpty(SPR_TITLE_TEXT, x)) << x;
  for (int x = 216; x <= 223; ++x) EXPECT_TRUE(ColumnEmpty(SPR_TITLE_TEXT, x)) << x;
  EXPECT_FALSE(ColumnEmpty(SPR_TITLE_TEXT, 101));
  EXPECT_FALSE(ColumnEmpty(SPR_TITLE_TEXT, 112));
  EXPECT_FALSE(ColumnEmpty(SPR_TITLE_TEXT, 215));
  EXPECT_FALSE(ColumnEmpty(SPR_TITLE_TEXT, 224));
  // No loose pixels: every plotted pixel touches another one. And no hard
  // edge: white never borders a transparent pixel, left, right, above or below.
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 331; ++x) {
      if (!Opaque(SPR_TITLE_TEXT, x, y)) continue;
      // Counts ink among the eight surrounding pixels, corners included; positions outside the
      // sprite are left out.
      int neighbours = 0;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
          if ((dx || dy) && x + dx >= 0 && x + dx < 331 && y + dy >= 0 && y + dy < 20)
            neighbours += Opaque(SPR_TITLE_TEXT, x + dx, y + dy);
      EXPECT_GT(neighbours, 0) << x << "," << y;
      if (PixelRgb(SPR_TITLE_TEXT, x, y) != 0xFFFFFF) continue;
      // Only the four edge neighbours matter for the hard-edge rule, so white may meet a
      // transparent pixel at a corner. A step that leaves the sprite is skipped, which lets white
      // lie on the sprite's border.
      const int steps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
      for (const auto& s : steps) {
        const int nx = x + s[0], ny = y + s[1];
        if (nx >= 0 && nx < 331 && ny >= 0 && ny < 20) {
          EXPECT_TRUE(Opaque(SPR_TITLE_TEXT, nx, ny)) << x << "," << y;
        }
      }
    }
}

TEST(TitleLettering, HoldsOnlyItsFifteenGreysInTheirShares) {
  BuildTitleTextSprite();
  const auto histogram = test::ColourHistogram(SPR_TITLE_TEXT);
  int total = 0;
  for (const auto& [rgb, count] : histogram) total += count;
  ASSERT_GT(total, 0);
  // Fifteen distinct colours, each found in kTitleGreys by the loop below, means that every grey
  // of the table occurs at least once.
  EXPECT_EQ(histogram.size(), 15u);
  for (const auto& [rgb, count] : histogram) {
    EXPECT_TRUE(Red(rgb) == Green(rgb) && Green(rgb) == Blue(rgb)) << std::hex << rgb;
    // Red alone can stand for the colour here because the line above has compared all three
    // channels.
    EXPECT_NE(std::find(std::begin(kTitleGreys), std::end(kTitleGreys), Red(rgb)), std::end(kTitleGreys))
        << Red(rgb);
  }
  const int white = histogram.at(0xFFFFFF);
  for (const auto& [rgb, count] : histogram) {
    EXPECT_LE(count, white);
    if (rgb == 0xFFFFFF) continue;
    // Shares are compared in whole numbers: each grey other than white covers between 2.5% and 6%
    // of the ink. With 1000 inked pixels that is 25 to 60 of them.
    EXPECT_GE(count * 1000, total * 25) << "grey " << Red(rgb);
    EXPECT_LE(count * 1000, total * 60) << "grey " << Red(rgb);
  }
  EXPECT_NEAR(double(white) / total, 0.4, 0.05);
}

TEST(TitleLettering, ThreeWordsOfSevenLettersAndRecurringLettersAlike) {
  BuildTitleTextSprite();
  const auto spans = TitleLetterSpans();
  ASSERT_EQ(spans.size(), 21u);
  // Tight letters: at most three empty columns inside a word, mostly one.
  int ones = 0;
  for (int i = 0; i + 1 < 21; ++i) {
    // Letters 6 and 13, counted from 0, end the first and second words, so the gap after them is a
    // word gap. That leaves 18 gaps inside words, and the 10 asked for below are more than half of
    // them.
    if (i == 6 || i == 13) continue;
    const int gap = spans[i + 1].first - spans[i].second - 1;
    EXPECT_LE(gap, 3) << i;
    ones += gap == 1;
  }
  EXPECT_GE(ones, 10);

  const char* const title = "BLUSKERWIMBOLTVANTREL";
  // Maps each letter to the index where it first occurs. Every later one is compared with that
  // first one: L, for example, stands at 1, 12 and 20, so letters 12 and 20 are both checked
  // against letter 1.
  std::map<char, int> first;
  for (int i = 0; i < 21; ++i) {
    if (!first.count(title[i])) {
      first[title[i]] = i;
      continue;
    }
    const auto a = spans[first[title[i]]], b = spans[i];
    // Equal widths must hold before the pixel loop, since it walks both spans with the same x
    // offset. The comparison covers all 20 rows and includes transparent pixels, so the outlines
    // must agree as well as the greys.
    ASSERT_EQ(a.second - a.first, b.second - b.first) << title[i];
    for (int y = 0; y < 20; ++y)
      for (int x = 0; x <= a.second - a.first; ++x)
        ASSERT_EQ(PixelRgb(SPR_TITLE_TEXT, a.first + x, y), PixelRgb(SPR_TITLE_TEXT, b.first + x, y))
            << title[i] << " letter " << i << " at " << x << "," << y;
  }
}

TEST(TitleLettering, CapitalsStandOnTheirLinesAndLeanForward) {
  BuildTitleTextSprite();
  const auto spans = TitleLetterSpans();
  ASSERT_EQ(spans.size(), 21u);
  for (int i = 0; i < 21; ++i) {
    // The tops start below the sprite and the bottoms above it, so the first inked or white pixel
    // replaces them. A letter with no white would keep 20 and -1 and fail the limits below.
    int top = 20, bottom = -1, whiteTop = 20, whiteBottom = -1;
    for (int y = 0; y < 20; ++y)
      for (int x = spans[i].first; x <= spans[i].second; ++x) {
        const int64_t c = PixelRgb(SPR_TITLE_TEXT, x, y);
        if (c < 0) continue;
        top = std::min(top, y), bottom = std::max(bottom, y);
        if (c == 0xFFFFFF) whiteTop = std::min(whiteTop, y), whiteBottom = std::max(whiteBottom, y);
      }
    // Ink on the cap line and the baseline; only ticks, overshoots and tails
    // leave the band, and white stays within rows 2 to 16 but for the tails.
    EXPECT_LE(top, 2) << i;
    EXPECT_GE(bottom, 16) << i;
    EXPECT_GE(top, 0) << i;
    EXPECT_GE(whiteTop, 2) << i;
    EXPECT_LE(whiteTop, 3) << i;
    EXPECT_GE(whiteBottom, 15) << i;
    // Ink below row 17 marks a letter with a tail, and only such a letter may have white below row
    // 16.
    if (bottom <= 17) {
      EXPECT_LE(whiteBottom, 16) << i;
    }
  }
  // Stems lean: the L's stem (letter 2) is white about three columns further
  // right on row 3 than on row 15.
  auto firstWhite = [&](int y) {
    // Scans the L from the left, so the result is the left edge of the white core in that row, or
    // -1 if the row has no white.
    for (int x = spans[1].first; x <= spans[1].second; ++x)
      if (PixelRgb(SPR_TITLE_TEXT, x, y) == 0xFFFFFF) return x;
    return -1;
  };
  // A larger x near the top means a lean to the right. Three columns over the 12 rows from 3 to 15
  // is a slope of one column in four.
  const int lean = firstWhite(3) - firstWhite(15);
  EXPECT_GE(lean, 2);
  EXPECT_LE(lean, 4);
  // Grey on both sides of the stem: the pixels left and right of its white.
  for (int y = 4; y <= 14; ++y) {
    const int x = firstWhite(y);
    const int64_t left = PixelRgb(SPR_TITLE_TEXT, x - 1, y);
    // The strict limits reject three things at once: transparent (-1), black (0) and white.
    EXPECT_TRUE(left > 0 && left < 0xFFFFFF) << y;
    int right = x;
    while (PixelRgb(SPR_TITLE_TEXT, right + 1, y) == 0xFFFFFF) ++right;
    EXPECT_LE(right - x, 1) << y;  // a one- or two-pixel white core
    const int64_t after = PixelRgb(SPR_TITLE_TEXT, right + 1, y);
    EXPECT_TRUE(after > 0 && after < 0xFFFFFF) << y;
  }
}

// ---- The maker logo --------------------------------------------------------

// The figure as the logo's rules give it, independent of the builder: rings,
// chains of squares, the crossing squares and every named colour.
std::map<std::pair<int, int>, int64_t> ExpectedFigure() {
  // Later assignments overwrite earlier ones at the same position, so the order below matters:
  // rings, chains, single-pixel corrections, cyan mirror, and last the four pixels around the
  // crossings.
  std::map<std::pair<int, int>, int64_t> figure;
  const int64_t cyan = Rgb(0, 255, 255);
  auto ring = [&](int x0, int y0, int64_t outer, int64_t inner, int64_t innerCorner) {
    for (int y = y0; y < y0 + 6; ++y)
      for (int x = x0; x < x0 + 6; ++x) {
        // A ring is a 6 by 6 square two pixels thick around a 2 by 2 hole. That makes 20 outer and
        // 12 inner pixels, 4 of the inner ones being corners with a colour of their own. The hole
        // gets no entry, so the test expects it to be transparent.
        const int dx = x - x0, dy = y - y0;
        if (dx >= 2 && dx <= 3 && dy >= 2 && dy <= 3) continue;
        const bool outerRing = dx == 0 || dx == 5 || dy == 0 || dy == 5;
        const bool corner = (dx == 1 || dx == 4) && (dy == 1 || dy == 4);
        figure[{x, y}] = outerRing ? outer : corner ? innerCorner : inner;
      }
  };
  for (auto [x, y] : {std::pair{71, 10}, {87, 26}, {113, 0}})
    ring(x, y, Rgb(241, 136, 30), Rgb(255, 151, 47), Rgb(243, 144, 45));
  // Orange chains: the diagonal along the line is (242,132,21), the other two (242,131,18).
  for (int i = 0; i < 5; ++i) {  // falling from (77,16)
    // Five 2 by 2 squares step down to the right. The last covers (85,24) to (86,25) and touches
    // the corner (87,26) of the second ring.
    const int x = 77 + 2 * i, y = 16 + 2 * i;
    figure[{x, y}] = figure[{x + 1, y + 1}] = Rgb(242, 132, 21);
    figure[{x + 1, y}] = figure[{x, y + 1}] = Rgb(242, 131, 18);
  }
  for (int i = 0; i < 10; ++i) {  // rising from (93,24)
    // Ten squares step up to the right. The last covers (111,6) to (112,7) and meets the third
    // ring's corner (113,5). The line runs the other way here, so the pixels that lie along it are
    // the other two of each square.
    const int x = 93 + 2 * i, y = 24 - 2 * i;
    figure[{x, y + 1}] = figure[{x + 1, y}] = Rgb(242, 132, 21);
    figure[{x, y}] = figure[{x + 1, y + 1}] = Rgb(242, 131, 18);
  }
  // From here to the cyan part, single ring pixels get their own shade, so these lines must follow
  // the ring calls. They recolour 21 of the 60 outer pixels, which leaves the 39 of (241,136,30)
  // that the figure test counts.
  for (int y = 11; y <= 14; ++y) figure[{71, y}] = Rgb(240, 142, 44);
  figure[{76, 10}] = figure[{87, 31}] = figure[{92, 31}] = Rgb(242, 131, 18);
  figure[{76, 15}] = figure[{87, 26}] = figure[{92, 26}] = figure[{113, 5}] = figure[{118, 5}] = Rgb(242, 132, 21);
  for (int x = 114; x <= 118; ++x) figure[{x, 0}] = Rgb(240, 142, 44);
  figure[{118, 1}] = Rgb(252, 149, 46);
  figure[{118, 2}] = Rgb(255, 151, 47);
  figure[{118, 3}] = Rgb(243, 144, 45);
  figure[{118, 4}] = Rgb(240, 142, 44);
  // Cyan: the mirror image of every orange position, but for the right crossing square.
  std::vector<std::pair<int, int>> orange;
  // The positions are copied first because adding mirrored entries while walking the map would let
  // the new ones be visited and mirrored again. Row y goes to 37 - y, so rows 18 and 19 change
  // places and both crossing squares map onto themselves. The left one, at x 79 and 80, turns
  // cyan; the right one, at x 99 and 100, is exempt and stays orange.
  for (const auto& [p, c] : figure) orange.push_back(p);
  for (auto [x, y] : orange)
    if (!(x >= 99 && x <= 100 && 37 - y >= 18 && 37 - y <= 19)) figure[{x, 37 - y}] = cyan;
  // Must come last: (78,17) and (81,20) touch the left crossing square at its corners, and the
  // other two pixels lie in the right crossing square itself.
  for (auto p : {std::pair{78, 17}, {81, 20}, {99, 18}, {100, 19}}) figure[p] = Rgb(245, 130, 18);
  return figure;
}

TEST(MakerLogo, FigureIsExactlyItsRingsAndLines) {
  BuildMakerLogoSprite();
  ASSERT_EQ(SpriteWidth(SPR_MAKER_LOGO), 190);
  ASSERT_EQ(SpriteHeight(SPR_MAKER_LOGO), 50);
  const auto figure = ExpectedFigure();
  // Rings give 96 pixels and the 15 chain squares 60, so 156 orange positions and as many mirrored
  // ones. The two crossing squares of 4 pixels coincide with their mirror images: 312 - 8 = 304.
  ASSERT_EQ(figure.size(), 304u);
  std::map<int64_t, int> counts;
  for (int y = 0; y < 43; ++y)
    for (int x = 0; x < 190; ++x) {
      const auto it = figure.find({x, y});
      EXPECT_EQ(PixelRgb(SPR_MAKER_LOGO, x, y), it == figure.end() ? -1 : it->second) << x << "," << y;
      // Counts the expected colour, not the one read, so the table below checks ExpectedFigure
      // itself while the line above ties the sprite to it.
      if (it != figure.end()) ++counts[it->second];
    }
  const std::map<int64_t, int> kCounts = {
      {Rgb(0, 255, 255), 152},  {Rgb(241, 136, 30), 39}, {Rgb(242, 132, 21), 31},
      {Rgb(242, 131, 18), 29},  {Rgb(255, 151, 47), 25}, {Rgb(243, 144, 45), 13},
      {Rgb(240, 142, 44), 10},  {Rgb(245, 130, 18), 4},  {Rgb(252, 149, 46), 1},
  };
  EXPECT_EQ(counts, kCounts);
  // The two crossings differ: cyan runs over orange at the left one, orange over cyan at the right
  // one.
  EXPECT_EQ(PixelRgb(SPR_MAKER_LOGO, 79, 18), Rgb(0, 255, 255));
  EXPECT_EQ(PixelRgb(SPR_MAKER_LOGO, 99, 18), Rgb(245, 130, 18));
  EXPECT_LT(PixelRgb(SPR_MAKER_LOGO, 73, 24), 0);  // a node's hole
  for (int y = 38; y <= 42; ++y) EXPECT_TRUE(RowEmpty(SPR_MAKER_LOGO, y)) << y;
}

TEST(MakerLogo, LetteringHasItsCellsStrokesAndFringes) {
  BuildMakerLogoSprite();
  // The eleven cells: empty columns only where cells are set apart.
  const std::set<int> kEmpty = {54, 109, 124, 125, 140, 152, 153, 173};
  for (int x = 0; x < 190; ++x) {
    bool ink = false;
    for (int y = 43; y <= 49; ++y) ink |= Opaque(SPR_MAKER_LOGO, x, y);
    // Compares in both directions: a listed column must be empty on all seven rows, and every
    // other column must hold some ink.
    EXPECT_EQ(ink, !kEmpty.count(x)) << x;
  }
  int total = 0, white = 0, nearBlack = 0, darkGrey = 0, cyanBesideYellow = 0;
  for (int y = 43; y <= 49; ++y) {
    for (int x = 0; x < 190; ++x) {
      const int64_t c = PixelRgb(SPR_MAKER_LOGO, x, y);
      if (c < 0) continue;
      ++total;
      const int r = Red(c), g = Green(c), b = Blue(c);
      if (c == 0xFFFFFF) {
        ++white;
        continue;
      }
      if (r <= 16 && g <= 16 && b <= 16) {
        // Near-blacks only on row 48, just above a foot bar.
        EXPECT_EQ(y, 48) << x;
        // The foot bar itself must be pure white directly under each near-black pixel.
        EXPECT_EQ(PixelRgb(SPR_MAKER_LOGO, x, 49), 0xFFFFFF) << x;
        ++nearBlack;
        darkGrey += c == Rgb(6, 6, 6);
        continue;
      }
      // Cold shades on left edges only, warm shades on right edges only.
      if (b > r) {
        // A colder pixel, with more blue than red, must have ink directly to its right, and a
        // warmer one ink directly to its left. Where two strokes almost meet, the cold and warm
        // pixels serve as each other's neighbour, which is the pair counted below.
        EXPECT_TRUE(x + 1 < 190 && Opaque(SPR_MAKER_LOGO, x + 1, y)) << x << "," << y;
      }
      if (r > b) {
        EXPECT_TRUE(x > 0 && Opaque(SPR_MAKER_LOGO, x - 1, y)) << x << "," << y;
      }
      // The last column has no right neighbour, so it gets the transparent value and cannot form a
      // pair.
      const int64_t next = x + 1 < 190 ? PixelRgb(SPR_MAKER_LOGO, x + 1, y) : -1;
      if (b == 255 && g >= 200 && r < 200 && next >= 0 && Red(next) == 255 && Green(next) >= 200 &&
          Blue(next) < 200)
        ++cyanBesideYellow;
    }
  }
  EXPECT_NEAR(double(white) / total, 2.0 / 3, 0.08);
  EXPECT_GT(nearBlack, 0);
  EXPECT_GT(darkGrey * 2, nearBlack);  // most of them (6,6,6)
  EXPECT_GT(cyanBesideYellow, 0);
  // Top and bottom strokes: long white runs on rows 43 and 49.
  for (int y : {43, 49}) {
    int longest = 0, run = 0;
    for (int x = 0; x < 190; ++x) {
      // Any pixel that is not pure white, transparent or fringe, ends the run.
      run = PixelRgb(SPR_MAKER_LOGO, x, y) == 0xFFFFFF ? run + 1 : 0;
      longest = std::max(longest, run);
    }
    EXPECT_GE(longest, 12) << y;
  }
}

TEST(MakerLogo, BuildingAgainGivesTheSamePicture) {
  BuildMakerLogoSprite();
  // Stored row by row, so pixel (x,y) sits at index y * 190 + x when the second build is compared.
  // Transparent pixels are stored too, so ink added or lost by a second build would show.
  std::vector<int64_t> first;
  for (int y = 0; y < 50; ++y)
    for (int x = 0; x < 190; ++x) first.push_back(PixelRgb(SPR_MAKER_LOGO, x, y));
  BuildMakerLogoSprite();
  for (int y = 0; y < 50; ++y)
    for (int x = 0; x < 190; ++x) EXPECT_EQ(PixelRgb(SPR_MAKER_LOGO, x, y), first[size_t(y * 190 + x)]);
}

// ---- The sound icons -------------------------------------------------------

constexpr int kConeTop[15] = {8, 8, 7, 6, 5, 5, 4, 3, 2, 1, 1, 0, 0, 0, 1};

bool InSpeaker(int x, int y) {
  // The box is columns 0 to 3, rows 8 to 19, with row 20 added except at column 0. Callers must
  // pass x of 0 or more, since a negative x would pass this test.
  if (x <= 3) return (y >= 8 && y <= 19) || (y == 20 && x >= 1);
  if (x > 18) return false;
  // The table gives the cone's top row for columns 4 to 18, and the bottom row is its mirror
  // image, 27 - top. Column 4 has top 8 and spans rows 8 to 19; column 15 has top 0 and spans all
  // 28 rows.
  return y >= kConeTop[x - 4] && y <= 27 - kConeTop[x - 4];
}

bool InCross(int x, int y) {
  // Two extra pixels round off each of the four arm ends, above row 2 and below row 25.
  if ((y == 1 || y == 26) && (x == 1 || x == 2 || x == 23 || x == 24)) return true;
  if (y < 2 || y > 25 || x < 0 || x > 25) return false;
  // Each arm is five pixels wide in every row: at y = 10 the first covers x 7 to 11 and the second
  // x 14 to 18. The limits on x above clip the arms at the sprite's sides.
  return (x >= y - 3 && x <= y + 1) || (x >= 24 - y && x <= 28 - y);
}

TEST(SoundIcons, SizesAndOpaquePositions) {
  BuildSoundIconSprites();
  ASSERT_EQ(SpriteWidth(SPR_SOUND_ON), 30);
  ASSERT_EQ(SpriteHeight(SPR_SOUND_ON), 28);
  ASSERT_EQ(SpriteWidth(SPR_SOUND_OFF), 26);
  ASSERT_EQ(SpriteHeight(SPR_SOUND_OFF), 28);
  // The loudspeaker's 369 pixels plus the 103 of the four wave arcs.
  EXPECT_EQ(test::OpaqueCount(SPR_SOUND_ON), 472);
  // Loudspeaker and cross overlap, so the shared pixels count once: 369 + 232 - 116 = 485.
  EXPECT_EQ(test::OpaqueCount(SPR_SOUND_OFF), 485);
  int speaker = 0, cross = 0, crossOverSpeaker = 0;
  for (int y = 0; y < 28; ++y) {
    for (int x = 0; x <= 18; ++x) {
      EXPECT_EQ(Opaque(SPR_SOUND_ON, x, y), InSpeaker(x, y)) << x << "," << y;
      // These totals come from the two shape functions alone, so a slip in their rules shows up
      // even if the sprites had the same slip.
      speaker += InSpeaker(x, y);
    }
    for (int x = 0; x < 26; ++x) {
      EXPECT_EQ(Opaque(SPR_SOUND_OFF, x, y), InSpeaker(x, y) || InCross(x, y)) << x << "," << y;
      cross += InCross(x, y);
      crossOverSpeaker += InCross(x, y) && InSpeaker(x, y);
      EXPECT_EQ(InCross(x, y), InCross(25 - x, y));
    }
  }
  EXPECT_EQ(speaker, 369);
  EXPECT_EQ(cross, 232);
  EXPECT_EQ(crossOverSpeaker, 116);
  // Every edge of both sprites is reached.
  for (int sprite : {SPR_SOUND_ON, SPR_SOUND_OFF}) {
    EXPECT_FALSE(RowEmpty(sprite, 0));
    EXPECT_FALSE(RowEmpty(sprite, 27));
    EXPECT_FALSE(ColumnEmpty(sprite, 0));
    EXPECT_FALSE(ColumnEmpty(sprite, SpriteWidth(sprite) - 1));
  }
}

TEST(SoundIcons, LoudspeakerColours) {
  BuildSoundIconSprites();
  struct Named { int x, y, r, g, b; };
  const Named kNamed[] = {
      {0, 8, 161, 111, 40},   {0, 19, 217, 150, 55},  {1, 8, 234, 158, 52},   {3, 8, 200, 141, 60},
      {3, 19, 198, 141, 64},  {1, 9, 255, 255, 218},  {1, 18, 255, 246, 143}, {2, 9, 255, 254, 215},
      {3, 18, 255, 250, 133}, {2, 10, 235, 184, 51},  {3, 13, 255, 229, 106}, {2, 14, 240, 196, 71},
      {3, 17, 255, 235, 113}, {1, 20, 51, 35, 13},    {3, 20, 53, 36, 12},    {4, 9, 150, 171, 197},
      {4, 15, 86, 113, 142},  {4, 18, 152, 172, 200}, {4, 8, 62, 80, 105},    {5, 19, 71, 84, 102},
      {10, 6, 111, 125, 141}, {10, 12, 152, 166, 182}, {10, 15, 100, 121, 136}, {15, 24, 146, 162, 178},
      {15, 0, 70, 81, 96},    {17, 27, 74, 85, 101},
  };
  for (const Named& n : kNamed)
    EXPECT_EQ(PixelRgb(SPR_SOUND_ON, n.x, n.y), Rgb(n.r, n.g, n.b)) << n.x << "," << n.y;
  // Limits are inclusive and come in pairs: lowest and highest red, then green, then blue.
  auto within = [](int64_t c, int r0, int r1, int g0, int g1, int b0, int b1) {
    return Red(c) >= r0 && Red(c) <= r1 && Green(c) >= g0 && Green(c) <= g1 && Blue(c) >= b0 && Blue(c) <= b1;
  };
  for (int y = 9; y <= 18; ++y) EXPECT_TRUE(within(PixelRgb(SPR_SOUND_ON, 0, y), 233, 233, 155, 158, 50, 56)) << y;
  // The last three columns of the cone darken towards its open end: light at 16, mid-tone at 17,
  // almost black at 18.
  for (int y = 1; y <= 26; ++y) {
    EXPECT_TRUE(within(PixelRgb(SPR_SOUND_ON, 16, y), 161, 169, 177, 184, 193, 200)) << y;
    EXPECT_TRUE(within(PixelRgb(SPR_SOUND_ON, 17, y), 75, 77, 86, 89, 101, 105)) << y;
    EXPECT_TRUE(within(PixelRgb(SPR_SOUND_ON, 18, y), 15, 18, 15, 20, 16, 24)) << y;
  }
  // The slanted edges: a dark end pixel on each of columns 6-14, a light line inside.
  EXPECT_EQ(PixelRgb(SPR_SOUND_ON, 14, 1), Rgb(8, 10, 11));
  for (int x = 6; x <= 14; ++x)
    for (int y : {kConeTop[x - 4], 27 - kConeTop[x - 4]}) {
      EXPECT_TRUE(within(PixelRgb(SPR_SOUND_ON, x, y), 8, 82, 10, 94, 11, 110)) << x << "," << y;
      // Steps one row towards the middle from either end. Column 10 has its dark ends on rows 4
      // and 23, so the light line is read on rows 5 and 22.
      const int inside = y < 14 ? y + 1 : y - 1;
      EXPECT_TRUE(within(PixelRgb(SPR_SOUND_ON, x, inside), 135, 159, 149, 175, 165, 191)) << x;
    }
}

TEST(SoundIcons, FourAntialiasedWaveArcs) {
  BuildSoundIconSprites();
  // Distances from the common centre (17.5, 13.5). The radii lie 3 apart and a pixel may stray
  // 1.25, so the bands never overlap: the first ends at 3.75 and the second starts at 4.25. A
  // pixel between two bands belongs to no arc and fails the test.
  const double radii[4] = {2.5, 5.5, 8.5, 11.5};
  const int counts[4] = {6, 22, 37, 38};
  const int spans[4][2] = {{12, 15}, {9, 18}, {6, 21}, {4, 24}};
  // The columns where the arcs cross the midline: centre 17.5 plus each radius, as in 17.5 + 2.5 =
  // 20.
  const int crossing[4] = {20, 23, 26, 29};
  int perArc[4] = {}, top[4] = {99, 99, 99, 99}, bottom[4] = {-1, -1, -1, -1}, fullBlue = 0, faintest = 255;
  for (int y = 0; y < 28; ++y)
    for (int x = 19; x < 30; ++x) {
      const int64_t c = PixelRgb(SPR_SOUND_ON, x, y);
      if (c < 0) continue;
      const double d = std::hypot(x - 17.5, y - 13.5);
      int arc = -1;
      for (int a = 0; a < 4; ++a)
        if (std::abs(d - radii[a]) <= 1.25) arc = a;
      ASSERT_GE(arc, 0) << x << "," << y;
      ++perArc[arc];
      top[arc] = std::min(top[arc], y), bottom[arc] = std::max(bottom[arc], y);
      fullBlue += c == Rgb(10, 110, 191);
      // Column 19 borders on the loudspeaker, and its two pixels do not follow the coverage rule
      // below: at blue 127 that rule would want red near 7, not 1. They are checked by exact
      // colour and still count towards the first arc.
      if (x == 19) {
        EXPECT_TRUE((y == 12 && c == Rgb(1, 71, 127)) || (y == 15 && c == Rgb(1, 62, 111))) << y;
        continue;
      }
      // The wave blue times one coverage factor, each channel within one unit.
      const double f = Blue(c) / 191.0;
      // Rules out blue 0 and 1; the faintest pixel, blue 2, gives 0.0105.
      EXPECT_GE(f, 0.009);
      EXPECT_LE(std::abs(Red(c) - 10 * f), 1.0) << x << "," << y;
      EXPECT_LE(std::abs(Green(c) - 110 * f), 1.0) << x << "," << y;
      faintest = std::min(faintest, Blue(c));
    }
  for (int a = 0; a < 4; ++a) {
    EXPECT_EQ(perArc[a], counts[a]) << a;
    EXPECT_EQ(top[a], spans[a][0]) << a;
    EXPECT_EQ(bottom[a], spans[a][1]) << a;
    EXPECT_TRUE(Opaque(SPR_SOUND_ON, crossing[a], 13) && Opaque(SPR_SOUND_ON, crossing[a], 14)) << a;
  }
  EXPECT_EQ(fullBlue, 24);
  EXPECT_EQ(faintest, 2);
  EXPECT_EQ(test::CountColour(SPR_SOUND_ON, 0, 1, 2), 1);
  // Mirrored about the midline but for three faint pixels.
  const std::set<std::pair<int, int>> unpaired = {{21, 7}, {24, 24}, {28, 12}};
  EXPECT_EQ(PixelRgb(SPR_SOUND_ON, 21, 7), Rgb(0, 3, 5));
  EXPECT_EQ(PixelRgb(SPR_SOUND_ON, 24, 24), Rgb(0, 4, 7));
  EXPECT_EQ(PixelRgb(SPR_SOUND_ON, 28, 12), Rgb(1, 6, 10));
  for (int y = 0; y < 28; ++y)
    for (int x = 19; x < 30; ++x) {
      // Skips the transparent partner of an unpaired pixel; the pair is judged when the loop is at
      // the pixel itself. For (24,24) the partner is (24,3). That pixel is also why the outer arc
      // reaches row 24 in the spans above and only row 23 in the next test.
      if (unpaired.count({x, 27 - y})) continue;
      if (unpaired.count({x, y})) {
        EXPECT_FALSE(Opaque(SPR_SOUND_ON, x, 27 - y)) << x << "," << y;
        continue;
      }
      EXPECT_EQ(Opaque(SPR_SOUND_ON, x, y), Opaque(SPR_SOUND_ON, x, 27 - y)) << x << "," << y;
    }
}

// On the black menu an arc reads as a line only if its bright pixels join
// up side by side: those of at least half the wave blue form one chain of
// edge neighbours from the arc's top row to its bottom row. Bright pixels
// that touch only at corners, with faint ones between, read as dots.
TEST(SoundIcons, EachWaveArcIsOneUnbrokenBrightLine) {
  BuildSoundIconSprites();
  const double radii[4] = {2.5, 5.5, 8.5, 11.5};
  const int spans[4][2] = {{12, 15}, {9, 18}, {6, 21}, {4, 23}};  // rows of the mirrored part
  for (int a = 0; a < 4; ++a) {
    SCOPED_TRACE(a);
    std::set<std::pair<int, int>> bright, reached;
    for (int y = 0; y < 28; ++y)
      for (int x = 19; x < 30; ++x) {
        const int64_t c = PixelRgb(SPR_SOUND_ON, x, y);
        // 96 is the first whole value above half of 191. The distance test keeps the pixels of the
        // other arcs out of this set.
        if (c >= 0 && Blue(c) >= 96 && std::abs(std::hypot(x - 17.5, y - 13.5) - radii[a]) <= 1.25)
          bright.insert({x, y});
      }
    std::vector<std::pair<int, int>> todo;
    // The search starts from every bright pixel in the arc's top row and spreads from there.
    for (const auto& p : bright)
      if (p.second == spans[a][0]) todo.push_back(p), reached.insert(p);
    while (!todo.empty()) {
      // The point is copied, so it stays valid after pop_back removes it from the list.
      const auto [x, y] = todo.back();
      todo.pop_back();
      // A neighbour is queued only if it is bright and newly added to the reached set, so each
      // point is handled once and the search must end.
      for (const auto& [nx, ny] :
           {std::pair{x + 1, y}, std::pair{x - 1, y}, std::pair{x, y + 1}, std::pair{x, y - 1}})
        if (bright.count({nx, ny}) && reached.insert({nx, ny}).second) todo.push_back({nx, ny});
    }
    // Equal sizes mean that no bright pixel was left unreached. An arc with no bright pixels would
    // also pass here, but it then fails the bottom-row check below.
    EXPECT_EQ(reached.size(), bright.size());
    bool bottom = false;
    for (const auto& p : reached) bottom = bottom || p.second == spans[a][1];
    EXPECT_TRUE(bottom);
  }
}

int CrossDistance(int x, int y) {
  // The larger of the column and row offsets, so a diagonal neighbour is at distance 1 and a pixel
  // of the cross itself at 0. The starting value of 99 exceeds any distance within the sprites.
  int best = 99;
  for (int cy = 0; cy < 28; ++cy)
    for (int cx = 0; cx < 26; ++cx)
      if (InCross(cx, cy)) best = std::min(best, std::max(std::abs(cx - x), std::abs(cy - y)));
  return best;
}

TEST(SoundIcons, CrossOutlineHighlightFillAndFringe) {
  BuildSoundIconSprites();
  int outline = 0, highlight = 0, fill = 0;
  for (int y = 0; y < 28; ++y) {
    std::vector<int64_t> rowFill;
    for (int x = 0; x < 26; ++x) {
      if (!InCross(x, y)) continue;
      const int64_t c = PixelRgb(SPR_SOUND_OFF, x, y);
      // The order of the three branches matters: dark red is recognised by colour first, the
      // highlight by position next, and whatever remains counts as fill. The totals below cover
      // the cross exactly: 96 + 24 + 112 = 232.
      if (Red(c) >= 164 && Red(c) <= 182 && Green(c) >= 12 && Green(c) <= 32 && Blue(c) == 0) {
        ++outline;
      } else if ((y == 2 && (x == 1 || x == 2 || x == 23 || x == 24)) ||
                 (y >= 3 && y <= 12 && (x == y || x == 25 - y))) {
        // Four pixels on row 2 and two on each of rows 3 to 12 make the 24 expected. Each is
        // compared with its mirror pixel at 25 - x, with a tolerance of 3 in red and green.
        ++highlight;
        EXPECT_LE(std::abs(Red(c) - Red(PixelRgb(SPR_SOUND_OFF, 25 - x, y))), 3);
        EXPECT_LE(std::abs(Green(c) - Green(PixelRgb(SPR_SOUND_OFF, 25 - x, y))), 3);
      } else {
        ++fill;
        rowFill.push_back(c);
      }
    }
    // Compares every pair of fill pixels in one row only: the fill is nearly even across a row but
    // may change from row to row, as the top and bottom samples below show.
    for (int64_t c : rowFill)
      for (int64_t d : rowFill) {
        EXPECT_LE(std::abs(Red(c) - Red(d)), 8);
        EXPECT_LE(std::abs(Green(c) - Green(d)), 8);
        EXPECT_LE(std::abs(Blue(c) - Blue(d)), 8);
      }
  }
  EXPECT_EQ(outline, 96);
  EXPECT_EQ(highlight, 24);
  EXPECT_EQ(fill, 112);
  EXPECT_EQ(PixelRgb(SPR_SOUND_OFF, 1, 2), Rgb(246, 177, 162));
  EXPECT_EQ(PixelRgb(SPR_SOUND_OFF, 12, 12), Rgb(240, 112, 89));
  const int64_t topFill = PixelRgb(SPR_SOUND_OFF, 1, 3), bottomFill = PixelRgb(SPR_SOUND_OFF, 23, 25);
  EXPECT_TRUE(Red(topFill) >= 220 && Red(topFill) <= 224 && Green(topFill) >= 56 && Green(topFill) <= 60);
  EXPECT_TRUE(Red(bottomFill) == 255 && Green(bottomFill) >= 130 && Green(bottomFill) <= 132 &&
              Blue(bottomFill) >= 114 && Blue(bottomFill) <= 116);

  // Beside the cross the loudspeaker keeps its colours, but for a faint fringe.
  int changedFar = 0;
  for (int y = 0; y < 28; ++y)
    for (int x = 0; x <= 18; ++x) {
      if (!InSpeaker(x, y) || InCross(x, y)) continue;
      const int64_t on = PixelRgb(SPR_SOUND_ON, x, y), off = PixelRgb(SPR_SOUND_OFF, x, y);
      const int distance = CrossDistance(x, y);
      // Pixels of the cross are skipped above, so the distance is at least 1. Direct neighbours
      // may differ by 33 per channel, the next ring by 5, and anything further out by 1.
      const int limit = distance >= 3 ? 1 : distance == 2 ? 5 : 33;
      EXPECT_LE(std::abs(Red(on) - Red(off)), limit) << x << "," << y;
      EXPECT_LE(std::abs(Green(on) - Green(off)), limit) << x << "," << y;
      EXPECT_LE(std::abs(Blue(on) - Blue(off)), limit) << x << "," << y;
      // Counts the distant pixels that differ at all, and exactly one is expected.
      if (distance >= 3) changedFar += on != off;
    }
  EXPECT_EQ(changedFar, 1);
  EXPECT_GT(test::CountColour(SPR_SOUND_OFF, 5, 8, 10), 0);
}

TEST(SoundIcons, BuildingAgainGivesTheSamePictures) {
  BuildSoundIconSprites();
  // Holds both icons in one list. The second pass must visit sprites, rows and columns in the same
  // order, since it reads the list with a running index.
  std::vector<int64_t> first;
  for (int sprite : {SPR_SOUND_ON, SPR_SOUND_OFF})
    for (int y = 0; y < 28; ++y)
      for (int x = 0; x < SpriteWidth(sprite); ++x) first.push_back(PixelRgb(sprite, x, y));
  BuildSoundIconSprites();
  size_t i = 0;
  for (int sprite : {SPR_SOUND_ON, SPR_SOUND_OFF})
    for (int y = 0; y < 28; ++y)
      for (int x = 0; x < SpriteWidth(sprite); ++x) EXPECT_EQ(PixelRgb(sprite, x, y), first[i++]);
}

}  // namespace
}  // namespace wimbolt
