// The font, the HUD and title texts, the banners, the step gauge, the heart,
// the footprints, the status bar and the game-end lettering.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "art/builders.h"
#include "art/text/glyphs.h"
#include "platform/platform.h"
#include "tests/support/fresh_start.h"
#include "tests/support/sprite_reader.h"

namespace wimbolt {
namespace {

using test::ColourHistogram;
using test::OpaqueBox;
using test::OpaqueCount;
using test::PixelRgb;

// Held as int64_t to compare directly with PixelRgb, which gives a negative number for a pixel
// without ink; 0 and above is a colour packed as 0xRRGGBB.
constexpr int64_t kWhite = 0xFFFFFF;
// Packs red, green and blue into one number, so Rgb(132, 197, 204) is 0x84C5CC. The channels must
// lie in 0 to 255, or their bits spill into the neighbouring channel.
int64_t Rgb(int r, int g, int b) { return int64_t(r) << 16 | g << 8 | b; }

// True when the 12 x 12 (or 16 x 16) cell of `sprite` at (x0, y0) holds exactly
// the ink of font glyph `glyph`, columns outside the sprite counting as empty.
bool CellMatchesGlyph(int sprite, int x0, int y0, int glyph) {
  // The cell's size comes from the glyph, so the 16 x 16 glyph is compared in full and the others
  // over 12 x 12.
  const int size = SpriteWidth(glyph);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      // x0 may be negative, as for "LV.", whose first cell starts at -1: cell column 0 then falls
      // outside the sprite and counts as empty, which fits the L, inked from column 1 on. Rows are
      // tested against the lower edge alone, so y0 must be 0 or more.
      const int sx = x0 + x, sy = y0 + y;
      const bool inSprite = sx >= 0 && sx < SpriteWidth(sprite) && sy < SpriteHeight(sprite);
      const bool ink = inSprite && PixelRgb(sprite, sx, sy) >= 0;
      // Compares ink with ink in both directions, so a missing pixel and an extra one both fail.
      // Colour plays no part here; the callers check it through the histogram.
      if (ink != (PixelRgb(glyph, x, y) >= 0)) return false;
    }
  return true;
}

// Each character of `text` matches its glyph in its cell at x0 + pitch * i;
// blanks hold no ink.
void ExpectFontText(int sprite, const char* text, int x0, int y0, int pitch) {
  for (int i = 0; text[i] != 0; ++i) {
    const int index = FontGlyphIndex(text[i]);
    // Blanks must be handled before the index is checked, because FontGlyphIndex gives -1 for them
    // and the ASSERT below would end the comparison at the first space.
    if (text[i] == ' ') {
      for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x)
          EXPECT_LT(PixelRgb(sprite, x0 + pitch * i + x, y0 + y), 0) << sprite << " blank " << i;
      continue;
    }
    // ASSERT leaves this helper but not the test that called it, so the caller's remaining checks
    // still run. Without it a negative index would pick a sprite below the font.
    ASSERT_GE(index, 0) << text[i];
    EXPECT_TRUE(CellMatchesGlyph(sprite, x0 + pitch * i, y0, kFontFirstSprite + index))
        << "sprite " << sprite << " char " << i << " '" << text[i] << "'";
  }
}

// Tests check the first and last column with this to show that a sprite is trimmed to its ink. A
// transparent pixel is a negative PixelRgb, so black ink still counts as ink.
bool ColumnEmpty(int sprite, int x) {
  for (int y = 0; y < SpriteHeight(sprite); ++y)
    if (PixelRgb(sprite, x, y) >= 0) return false;
  return true;
}

bool RowEmpty(int sprite, int y) {
  for (int x = 0; x < SpriteWidth(sprite); ++x)
    if (PixelRgb(sprite, x, y) >= 0) return false;
  return true;
}

// Flattens the sprite row by row, for comparing two builds of the same number. The size is not
// stored: a 2 x 6 and a 3 x 4 sprite both give 12 entries.
std::vector<uint32_t> Pixels(int sprite) {
  std::vector<uint32_t> p;
  for (int y = 0; y < SpriteHeight(sprite); ++y)
    for (int x = 0; x < SpriteWidth(sprite); ++x) p.push_back(SpritePixel(sprite, x, y));
  return p;
}

// ---- the font ------------------------------------------------------------------

TEST(FontGlyphs, SizesColourAndNarrowShapes) {
  BuildFontSprites();
  for (int n = 10; n <= 52; ++n) {
    // Sprite 47 is the one 16 x 16 glyph in the range 10 to 52; text laid out in 12-pixel cells
    // has no room for it.
    const int size = n == 47 ? 16 : 12;
    EXPECT_EQ(SpriteWidth(n), size) << n;
    EXPECT_EQ(SpriteHeight(n), size) << n;
    // The histogram counts inked pixels and leaves the transparent ones out, so a glyph with white
    // as its single colour passes despite the empty parts of its cell.
    for (const auto& [colour, count] : ColourHistogram(n)) EXPECT_EQ(colour, kWhite) << n;
  }
  // '1', 'I', '!' only columns 4-7; 'L' not columns 0 and 11; '.' not rows 0-5;
  // '-' only rows 4-7.
  for (int n : {11, 28, 49}) {
    // Box edges are inclusive: left 4 and right 7 mean four columns of ink.
    const test::Box b = OpaqueBox(n);
    EXPECT_EQ(b.left, 4) << n;
    EXPECT_EQ(b.right, 7) << n;
  }
  EXPECT_EQ(OpaqueBox(31).left, 1);
  EXPECT_EQ(OpaqueBox(31).right, 10);
  EXPECT_EQ(OpaqueBox(51).top, 6);
  EXPECT_EQ(OpaqueBox(51).left, 3);
  EXPECT_EQ(OpaqueBox(51).right, 8);
  EXPECT_EQ(OpaqueBox(46).top, 4);
  EXPECT_EQ(OpaqueBox(46).bottom, 7);
  // every letter and digit but 1, I and L touches all four edges
  for (int n = 10; n <= 45; ++n) {
    // These three are '1' (11), 'I' (20 + 8 = 28) and 'L' (20 + 11 = 31), whose narrower boxes are
    // checked above.
    if (n == 11 || n == 28 || n == 31) continue;
    const test::Box b = OpaqueBox(n);
    EXPECT_TRUE(b.left == 0 && b.top == 0 && b.right == 11 && b.bottom == 11) << n;
  }
  // 0, O and D differ
  EXPECT_FALSE(test::SamePixels(10, 34));
  EXPECT_FALSE(test::SamePixels(10, 23));
  EXPECT_FALSE(test::SamePixels(34, 23));
}

// The sixteen glyphs whose blocks are fixed, and the pixel counts that the
// HUD pop-ups pin down for the digits and '+'.
TEST(FontGlyphs, FixedPatternsAndCounts) {
  BuildFontSprites();
  // One character in blocks stands for 2 x 2 pixels, so six strings of six describe a 12 x 12
  // glyph. The 'I' has "..##.." in its lower rows, which is pixel columns 4 to 7, the same box as
  // in the test above.
  struct Fixed {
    char c;
    const char* blocks[6];
  };
  const Fixed fixed[] = {
      {'A', {".####.", ".#..#.", ".#####", "##...#", "##...#", "##...#"}},
      {'C', {"######", "#....#", "#.....", "##....", "##...#", "######"}},
      {'E', {"######", "#.....", "######", "##....", "##....", "######"}},
      {'F', {"######", "#.....", "######", "##....", "##....", "##...."}},
      {'G', {"######", "#....#", "#.....", "##..##", "##...#", "######"}},
      {'H', {"#....#", "#....#", "######", "##...#", "##...#", "##...#"}},
      {'I', {"..#...", "..#...", "..#...", "..##..", "..##..", "..##.."}},
      {'M', {"######", "#..#.#", "#..#.#", "##.#.#", "##.#.#", "##.#.#"}},
      {'N', {"######", "#....#", "#....#", "##...#", "##...#", "##...#"}},
      {'O', {"######", "#...##", "#....#", "#....#", "#....#", "######"}},
      {'R', {"####..", "#..#..", "######", "##...#", "##...#", "##...#"}},
      {'S', {"######", "#.....", "######", "....##", "....##", "######"}},
      {'T', {"######", "..#...", "..#...", "..##..", "..##..", "..##.."}},
      {'V', {"##...#", "##...#", "##...#", ".#..##", ".#..#.", ".####."}},
  };
  for (const Fixed& f : fixed) {
    // Capitals run on from sprite 20, so 'C' is 22. The table may hold capitals only, since
    // another character would land on an unrelated sprite.
    const int n = 20 + (f.c - 'A');
    for (int y = 0; y < 12; ++y)
      for (int x = 0; x < 12; ++x)
        EXPECT_EQ(PixelRgb(n, x, y) >= 0, f.blocks[y / 2][x / 2] == '#') << f.c << x << "," << y;
  }
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 12; ++x) {
      // The L starts at column 1 and so does not fit the grid of 2 x 2 blocks; it is spelled out
      // in pixels: a stem of two columns, four columns wide from row 6, and a foot over columns 1
      // to 10 in rows 10 and 11.
      const bool l = (x >= 1 && x <= 2) || (y >= 6 && x >= 1 && x <= 4) || (y >= 10 && x >= 1 && x <= 10);
      EXPECT_EQ(PixelRgb(31, x, y) >= 0, l) << "L " << x << "," << y;
      EXPECT_EQ(PixelRgb(51, x, y) >= 0, x >= 3 && x <= 8 && y >= 6) << ". " << x << "," << y;
    }
  // Indexed by the digit, whose sprite is 10 + d. The label totals in the HudText test are sums of
  // these: "+10" is 80 for the plus, 36 and 96, giving 212.
  const int digitCounts[10] = {96, 36, 96, 92, 80, 96, 100, 56, 104, 80};
  for (int d = 0; d < 10; ++d) EXPECT_EQ(OpaqueCount(10 + d), digitCounts[d]) << d;
  EXPECT_EQ(OpaqueCount(50), 80);
  // With the ink held to rows 4 to 7, 48 pixels is 4 rows of 12, so the dash fills the whole width
  // of its cell.
  EXPECT_EQ(OpaqueCount(46), 48);
  EXPECT_EQ(OpaqueCount(35), 80);  // P, from the start prompt's count
  // lowercase initials take the capital glyphs
  EXPECT_EQ(FontGlyphIndex('q'), FontGlyphIndex('Q'));
  EXPECT_EQ(FontGlyphIndex(' '), -1);
}

// ---- HUD labels and pop-ups ----------------------------------------------------

TEST(HudText, SizesCountsColoursAndGlyphs) {
  BuildFontSprites();
  BuildHudTextSprites();
  // A label's sprite number, width in pixels, number of inked pixels, text and single colour.
  struct Row {
    int n, w, count;
    const char* text;
    int64_t colour;
  };
  const int64_t cyan = Rgb(132, 197, 204);
  const Row rows[] = {{77, 82, 480, "SCORE-", cyan}, {78, 68, 324, "HIGH-", cyan},
                      {79, 36, 156, "LV.", cyan},    {80, 40, 212, "+10", kWhite},
                      {131, 40, 272, "+20", kWhite}, {137, 40, 268, "+30", kWhite},
                      {185, 40, 256, "+40", kWhite}, {206, 40, 272, "+50", kWhite},
                      {262, 40, 276, "+60", kWhite}, {290, 40, 232, "+70", kWhite},
                      {307, 40, 280, "+80", kWhite}, {324, 40, 256, "+90", kWhite},
                      {345, 54, 308, "+100", kWhite}};
  for (const Row& r : rows) {
    EXPECT_EQ(SpriteWidth(r.n), r.w) << r.n;
    EXPECT_EQ(SpriteHeight(r.n), 12) << r.n;
    const auto h = ColourHistogram(r.n);
    // ASSERT, because the next two lines read the first entry, which an empty histogram does not
    // have.
    ASSERT_EQ(h.size(), 1u) << r.n;
    EXPECT_EQ(h.begin()->first, r.colour) << r.n;
    // The total matters beside the glyph check: ExpectFontText looks inside the cells alone, so
    // stray ink in the two columns between cells shows up here.
    EXPECT_EQ(h.begin()->second, r.count) << r.n;
    EXPECT_FALSE(ColumnEmpty(r.n, 0));
    EXPECT_FALSE(ColumnEmpty(r.n, r.w - 1));
    // "LV." is trimmed: the L's cell starts one column before the sprite
    ExpectFontText(r.n, r.text, r.n == 79 ? -1 : 0, 0, 14);
  }
}

// ---- level banners ---------------------------------------------------------------

TEST(LevelBanners, WidthsAndSharedGlyphs) {
  BuildLevelBannerSprites();
  // Indexed by level, with entry 0 as a filler. Two-digit banners are 15 columns wider because the
  // units digit moves from column 90 to 105: 90 + 11 = 101 against 105 + 11 = 116. Levels 1 and 11
  // are narrower since the 1's ink ends four columns earlier.
  const int widths[21] = {0,   97,  101, 101, 102, 101, 101, 101, 101, 101, 116,
                          112, 116, 116, 117, 116, 116, 116, 116, 116, 116};
  for (int level = 1; level <= 20; ++level) {
    const int n = 2000 + level;
    ASSERT_EQ(SpriteWidth(n), widths[level]) << level;
    EXPECT_EQ(SpriteHeight(n), 13);
    EXPECT_FALSE(ColumnEmpty(n, 0));
    EXPECT_FALSE(ColumnEmpty(n, widths[level] - 1));
    EXPECT_FALSE(RowEmpty(n, 0));
    EXPECT_FALSE(RowEmpty(n, 12));
    // Columns 71 to 89 separate the lettering shared by the banners from the number, which starts
    // its cell at column 90.
    for (int x = 71; x <= 89; ++x) EXPECT_TRUE(ColumnEmpty(n, x)) << level << " x " << x;
    for (const auto& [colour, count] : ColourHistogram(n)) EXPECT_EQ(colour, kWhite);
    // Banner 2001 is the reference for the shared part, so a change to it in one banner alone
    // fails here.
    for (int y = 0; y < 13; ++y)
      for (int x = 0; x <= 70; ++x) EXPECT_EQ(PixelRgb(n, x, y), PixelRgb(2001, x, y));
  }
  // a digit has the same pixels in the tens and units places
  for (int y = 0; y < 13; ++y)
    for (int x = 0; x < 11; ++x) {
      // Sprites 2002, 2020 and 2012 all contain a 2: at column 90 as a single digit, at 90 as the
      // tens and at 105 as the units. The three must agree over the full 11 x 13 cell.
      EXPECT_EQ(PixelRgb(2002, 90 + x, y), PixelRgb(2020, 90 + x, y));
      EXPECT_EQ(PixelRgb(2002, 90 + x, y), PixelRgb(2012, 105 + x, y));
    }
  EXPECT_EQ(OpaqueBox(2001).right, 96);
  EXPECT_EQ(PixelRgb(2001, 93, 12), kWhite);  // the 1's ink at x 93-96
  EXPECT_EQ(PixelRgb(2001, 92, 12), -1);
}

// ---- step sprites: spare square, footprints, "+STEPS", "LOADING..." ------------------

bool OnOutline(int n, int x, int y) {
  // Right, left, down and up. An inked pixel is on the outline when one of these four neighbours
  // is empty or lies outside the sprite; a gap that touches it only diagonally does not count.
  const int d[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
  for (const auto& s : d) {
    const int nx = x + s[0], ny = y + s[1];
    // The bounds are tested first, so PixelRgb is asked only about pixels inside the sprite.
    if (nx < 0 || ny < 0 || nx >= SpriteWidth(n) || ny >= SpriteHeight(n) || PixelRgb(n, nx, ny) < 0)
      return true;
  }
  return false;
}

// No sprite is there before a test: the step sprites are built before the font.
class StepSprites : public test::FreshStart {};

TEST_F(StepSprites, SpareSquareFootprintsAndTexts) {
  BuildStepSprites();  // runs before the font: it must not need the font sprites
  EXPECT_EQ(SpriteWidth(7), 30);
  EXPECT_EQ(SpriteHeight(7), 30);
  EXPECT_EQ(OpaqueCount(7), 0);

  const int n = SPR_RUNNER_FOOTPRINTS;
  ASSERT_EQ(SpriteWidth(n), 31);
  ASSERT_EQ(SpriteHeight(n), 28);
  EXPECT_EQ(OpaqueCount(n), 357);
  // These four rows part the two prints: the upper one has rows 0 to 11, the lower one rows 16 to
  // 27. The loops below tell them apart by y < 12 alone and rely on this gap.
  for (int y = 12; y <= 15; ++y) EXPECT_TRUE(RowEmpty(n, y));
  int upper = 0, upperWhite = 0, lower = 0, lowerWhite = 0;
  for (int y = 0; y < 28; ++y)
    for (int x = 0; x < 31; ++x) {
      const int64_t c = PixelRgb(n, x, y);
      if (c < 0) continue;
      const int r = int(c >> 16), g = int(c >> 8 & 255), b = int(c & 255);
      EXPECT_TRUE(r == g && g == b && r >= 62) << x << "," << y;
      // Works one way: a pixel that is not white must lie on the outline, while a white pixel may
      // lie there too.
      if (c != kWhite) {
        EXPECT_TRUE(OnOutline(n, x, y)) << x << "," << y;
      }
      (y < 12 ? upper : lower)++;
      if (c == kWhite) (y < 12 ? upperWhite : lowerWhite)++;
    }
  // The two prints add up to the counts for the whole sprite: 178 + 179 = 357 inked pixels, of
  // which 128 + 126 = 254 are white, leaving 103 for the grey rim.
  EXPECT_EQ(upper, 178);
  EXPECT_EQ(upperWhite, 128);
  EXPECT_EQ(lower, 179);
  EXPECT_EQ(lowerWhite, 126);
  // The rim in 73 greys from (62,62,62) to (254,254,254); 74 with white.
  const auto greys = ColourHistogram(n);
  EXPECT_EQ(greys.size(), 74u);
  // The histogram is ordered by colour, so its first entry is the darkest grey, the last is white
  // and the one before that is the lightest grey.
  EXPECT_EQ(greys.begin()->first, Rgb(62, 62, 62));
  EXPECT_EQ(std::prev(greys.end(), 2)->first, Rgb(254, 254, 254));
  EXPECT_EQ(greys.at(kWhite), 254);
  const test::Box box = OpaqueBox(n);
  EXPECT_TRUE(box.left == 0 && box.top == 0 && box.right == 30 && box.bottom == 27);

  // Needed from here on because ExpectFontText compares with the glyph sprites. The text sprites
  // below were drawn before the font was built.
  BuildFontSprites();
  EXPECT_EQ(SpriteWidth(989), 82);
  ExpectFontText(989, "+STEPS", 0, 0, 14);
  for (const auto& [colour, count] : ColourHistogram(989)) EXPECT_EQ(colour, kWhite);

  EXPECT_EQ(SpriteWidth(1012), 128);
  EXPECT_EQ(SpriteHeight(1012), 12);
  EXPECT_EQ(OpaqueCount(1012), 476);
  // Each stop is 3 x 3 pixels in rows 9 to 11 with an empty column on both sides. For the last
  // one, columns 125 to 127, the loop reaches 128, one past the sprite, which must read as empty.
  for (int stop : {98, 112, 125})
    for (int y = 0; y < 12; ++y)
      for (int x = stop - 1; x <= stop + 3; ++x)
        EXPECT_EQ(PixelRgb(1012, x, y) >= 0, y >= 9 && x >= stop && x <= stop + 2 && x < 128)
            << x << "," << y;
  // The cell of the I: in its upper rows the ink is two columns wide and starts four columns into
  // the cell, at 54 + 4 = 58.
  for (int y = 0; y <= 4; ++y)
    for (int x = 54; x <= 63; ++x) EXPECT_EQ(PixelRgb(1012, x, y) >= 0, x == 58 || x == 59);
}

// Each footprint reads as a foot at 1x: a sole whose rounded heel is clearly
// shorter than the ball, a waist cut in from the inner side, and five toes
// standing apart from the sole and from one another, growing towards the
// inner side, the smallest on the outer edge of the sprite.
TEST_F(StepSprites, EachFootprintHasHeelWaistBallAndFiveToes) {
  BuildStepSprites();
  const int n = SPR_RUNNER_FOOTPRINTS;
  for (const bool lower : {false, true}) {
    SCOPED_TRACE(lower ? "lower print" : "upper print");
    // Rows counted from the outer edge: d = 0 is the outer row, 11 the inner.
    auto ink = [&](int x, int d) {
      // Turns the lower print upside down, so that one set of checks serves both: its d = 0 is row
      // 27 and d = 11 is row 16. Coordinates outside the print give false, which lets the fill
      // below probe neighbours without bounds checks of its own.
      return x >= 0 && x < 31 && d >= 0 && d < 12 && PixelRgb(n, x, lower ? 27 - d : d) >= 0;
    };
    std::vector<std::vector<std::pair<int, int>>> parts;  // 8-connected pieces
    std::set<std::pair<int, int>> seen;
    for (int d = 0; d < 12; ++d)
      for (int x = 0; x < 31; ++x) {
        // Testing ink before inserting keeps empty pixels out of the set. A failed insert means
        // that the pixel already belongs to an earlier piece.
        if (!ink(x, d) || !seen.insert({x, d}).second) continue;
        std::vector<std::pair<int, int>> piece, todo = {{x, d}};
        while (!todo.empty()) {
          const auto [px, pd] = todo.back();
          todo.pop_back();
          piece.push_back({px, pd});
          // Takes in all eight neighbours, so two toes that touch at a corner alone would merge
          // into one piece. Pixels are marked as seen when queued, not when taken out, so none is
          // queued twice.
          for (int dd = -1; dd <= 1; ++dd)
            for (int dx = -1; dx <= 1; ++dx)
              if (ink(px + dx, pd + dd) && seen.insert({px + dx, pd + dd}).second)
                todo.push_back({px + dx, pd + dd});
        }
        parts.push_back(piece);
      }
    // The code below takes parts[0] as the sole and the rest as toes, so it must stop here if the
    // pieces have merged or broken up.
    ASSERT_EQ(parts.size(), 6u);  // the sole and five toes
    // Largest first, which puts the sole at index 0.
    std::sort(parts.begin(), parts.end(), [](const auto& a, const auto& b) { return a.size() > b.size(); });
    // The sole, column by column: its outer and inner edge.
    int outer[31], inner[31];
    // Start values for a column without sole pixels: outer 99 and inner -1 give a height of -1 -
    // 99 + 1 = -99, which the maximum starting at 0 ignores.
    std::fill(outer, outer + 31, 99);
    std::fill(inner, inner + 31, -1);
    for (const auto& [x, d] : parts[0]) outer[x] = std::min(outer[x], d), inner[x] = std::max(inner[x], d);
    // The first column of the sole, 6 for the lower print and 0 for the upper. It must be declared
    // before tallestHeel, whose initialiser is a lambda that runs at once and reads it. The heel
    // is the first eight columns from there.
    const int left = lower ? 6 : 0, tallestHeel = [&] {
      int best = 0;
      for (int x = left; x < left + 8; ++x) best = std::max(best, inner[x] - outer[x] + 1);
      return best;
    }();
    int ball = 0, heelInner = 0, waistInner = 99;
    for (int x = left; x < left + 8; ++x) heelInner = std::max(heelInner, inner[x]);
    for (int x = left + 8; x < 31; ++x) ball = std::max(ball, inner[x] >= 0 ? inner[x] - outer[x] + 1 : 0);
    // The smallest depth that the inner edge reaches around the waist. If the heel goes down to d
    // = 10, the waist has to come back to d = 7 or less to pass the check of 3.
    for (int x = left + 5; x < left + 12; ++x) waistInner = std::min(waistInner, inner[x]);
    // A sole with a heel 6 pixels tall would need a ball of at least 9.
    EXPECT_LE(tallestHeel + 3, ball) << "heel " << tallestHeel << " ball " << ball;
    EXPECT_GE(heelInner - waistInner, 3) << "the waist is cut in from the inner side";
    // The toes, from the outer side inwards, grow.
    std::vector<std::pair<double, int>> toes;  // mean depth, size
    // Starts at 1 to leave out the sole.
    for (size_t t = 1; t < parts.size(); ++t) {
      double depth = 0;
      for (const auto& p : parts[t]) depth += p.second;
      toes.push_back({depth / parts[t].size(), int(parts[t].size())});
    }
    // Pairs sort by mean depth first, so the order runs from the outer side inwards and the sizes
    // can then be compared neighbour by neighbour. Equal sizes fail too.
    std::sort(toes.begin(), toes.end());
    for (size_t t = 1; t < toes.size(); ++t) EXPECT_LT(toes[t - 1].second, toes[t].second) << t;
    EXPECT_EQ(toes.front().second, lower ? 2 : 1);
    // A toe of two pixels with one on d = 0 and one on d = 1 has a mean of exactly 0.5 and fails,
    // so both must lie on the outer row.
    EXPECT_LT(toes.front().first, 0.5);  // the smallest toe lies on the outer row
  }
}

// ---- step-bonus gauge ------------------------------------------------------------

TEST(BonusGauge, FootprintTrackAndBalls) {
  BuildBonusGaugeSprites();
  const int icon = SPR_HUD_FOOTPRINT;
  ASSERT_EQ(SpriteWidth(icon), 30);
  ASSERT_EQ(SpriteHeight(icon), 13);
  EXPECT_EQ(OpaqueCount(icon), 260);
  for (int y = 0; y < 13; ++y) EXPECT_FALSE(RowEmpty(icon, y));
  // Sorts the greys into the body at exactly 179, shades within 10 of it, and the dark edge up to
  // 138. As 220 + 4 + 36 = 260 equals the opaque count, no pixel falls between these groups.
  int flat = 0, near = 0, edge = 0;
  for (const auto& [c, count] : ColourHistogram(icon)) {
    const int r = int(c >> 16), g = int(c >> 8 & 255), b = int(c & 255);
    EXPECT_TRUE(r == g && g == b);
    if (c == Rgb(179, 179, 179)) flat += count;
    else if (std::abs(r - 179) <= 10) near += count;
    else if (r <= 138) edge += count;
  }
  EXPECT_EQ(flat, 220);
  EXPECT_EQ(near, 4);
  EXPECT_EQ(edge, 36);
  // The edge in 22 greys from (138,138,138) down to (3,3,3).
  std::set<uint32_t> edgeGreys;
  for (const auto& [c, count] : ColourHistogram(icon))
    if ((c & 255) <= 138) edgeGreys.insert(c & 255);
  EXPECT_EQ(edgeGreys.size(), 22u);
  EXPECT_EQ(*edgeGreys.begin(), 3u);
  EXPECT_EQ(*edgeGreys.rbegin(), 138u);
  // 22 edge greys and the flat 179 leave three shades for the four pixels near it.
  EXPECT_EQ(ColourHistogram(icon).size(), 26u);
  for (int x = 12; x <= 20; ++x) EXPECT_LT(PixelRgb(icon, x, 0), 0);  // the arch

  const int track = SPR_HUD_STEP_TRACK;
  ASSERT_EQ(SpriteWidth(track), 100);
  // The loop below finds ink in all 100 columns of rows 4 and 5, which already makes 200, so the
  // other rows must be empty.
  EXPECT_EQ(OpaqueCount(track), 200);
  EXPECT_EQ(test::CountColour(track, 97, 122, 150), 164);
  for (int x = 0; x < 100; ++x) {
    EXPECT_GE(PixelRgb(track, x, 4), 0);
    EXPECT_GE(PixelRgb(track, x, 5), 0);
    // Columns 0 to 24 of row 5 are the template; column 60, for example, must equal column 10.
    EXPECT_EQ(PixelRgb(track, x, 5), PixelRgb(track, x % 25, 5));  // four equal sections
  }
  EXPECT_EQ(PixelRgb(track, 0, 5), Rgb(68, 86, 105));
  EXPECT_EQ(PixelRgb(track, 99, 5), Rgb(69, 85, 104));

  // the disc, row by row
  const int rows[10][2] = {{2, 8}, {1, 8}, {1, 9}, {0, 9}, {0, 9}, {0, 9}, {1, 9}, {1, 9}, {2, 8}, {3, 6}};
  for (int ball : {SPR_HUD_STEP_MARKER, SPR_HUD_STEP_EMPTY}) {
    for (int y = 0; y < 10; ++y)
      for (int x = 0; x < 10; ++x) {
        bool in = x >= rows[y][0] && x <= rows[y][1];
        // The empty ball lacks the last pixel of the disc's top row, hence 82 pixels against 83.
        if (ball == SPR_HUD_STEP_EMPTY && x == 8 && y == 0) in = false;
        EXPECT_EQ(PixelRgb(ball, x, y) >= 0, in) << ball << " " << x << "," << y;
      }
  }
  EXPECT_EQ(OpaqueCount(SPR_HUD_STEP_MARKER), 83);
  EXPECT_EQ(OpaqueCount(SPR_HUD_STEP_EMPTY), 82);
  EXPECT_EQ(PixelRgb(SPR_HUD_STEP_MARKER, 3, 2), Rgb(232, 248, 218));
  EXPECT_EQ(PixelRgb(SPR_HUD_STEP_EMPTY, 3, 2), Rgb(253, 247, 213));
}

// ---- life heart --------------------------------------------------------------------

TEST(LifeHeart, SilhouetteAndNearBlackRim) {
  BuildLifeHeartSprite();
  ASSERT_EQ(SpriteWidth(60), 18);
  ASSERT_EQ(SpriteHeight(60), 15);
  EXPECT_EQ(OpaqueCount(60), 209);
  // First and last inked column of each row, both inclusive. Columns 8 and 9 are taken out of row
  // 0 below, for the dip between the lobes: 205 - 2 = 203 pixels.
  const int runs[15][2] = {{1, 16}, {0, 16}, {0, 17}, {0, 17}, {0, 17}, {0, 17}, {0, 17}, {1, 16},
                           {1, 15}, {2, 15}, {3, 14}, {4, 13}, {5, 11}, {6, 10}, {7, 9}};
  int heart = 0;
  for (int y = 0; y < 15; ++y)
    for (int x = 0; x < 18; ++x) {
      const bool in = x >= runs[y][0] && x <= runs[y][1] && !(y == 0 && (x == 8 || x == 9));
      if (in) {
        EXPECT_GE(PixelRgb(60, x, y), 0) << x << "," << y;
        // In rows 13 and 14 ink outside the runs is let through. The sprite has 209 inked pixels
        // and the heart 203, and the rows above allow no others, so the remaining six lie in those
        // two rows.
        ++heart;
      } else if (y < 13) {
        EXPECT_LT(PixelRgb(60, x, y), 0) << x << "," << y;
      }
    }
  EXPECT_EQ(heart, 203);
  EXPECT_EQ(test::CountColour(60, 255, 255, 250), 1);  // the highlight's lightest pixel
  EXPECT_GE(test::CountColour(60, 1, 0, 0), 6);        // the specks stay opaque
  // 200 colours among the 209 pixels: only (1,0,0) and (3,0,0) repeat.
  const auto colours = ColourHistogram(60);
  // With 198 colours used once, 209 - 198 = 11 pixels are left for the two that repeat.
  EXPECT_EQ(colours.size(), 200u);
  for (const auto& [c, count] : colours) {
    if (c != Rgb(1, 0, 0) && c != Rgb(3, 0, 0)) {
      EXPECT_EQ(count, 1) << std::hex << c;
    }
  }
  EXPECT_GT(colours.at(Rgb(3, 0, 0)), 1);
  EXPECT_EQ(colours.begin()->first, Rgb(1, 0, 0));  // the darkest
}

// ---- status bar --------------------------------------------------------------------

double Rule(int x, int y) {
  // Columns where the slope changes. The two tables below give the green level at those columns
  // for row 0 and row 29; levels between them are blended along the row first and then down the
  // column. Column 799 gives 69.15 in row 0 and 49.2 in row 29, which round to the bar's 69 and
  // 49.
  const int cx[6] = {0, 94, 215, 462, 562, 799};
  const double top[6] = {38.8, 37.8, 43.45, 55.95, 60.3, 69.15};
  const double bot[6] = {41.25, 38.4, 42.65, 44.65, 47.2, 49.2};
  int i = 0;
  while (i < 4 && x > cx[i + 1]) ++i;
  // How far x lies within its segment, from 0 to 1. A column on a boundary belongs to the segment
  // on its left, so x = 94 gives s = 1 in the first one.
  const double s = double(x - cx[i]) / (cx[i + 1] - cx[i]);
  const double t = top[i] + s * (top[i + 1] - top[i]), b = bot[i] + s * (bot[i + 1] - bot[i]);
  return t + (b - t) * y / 29.0;
}

// The green channel alone, which is enough once HeldRowsCornersAndPocket has shown that red and
// blue are 0. It needs an opaque pixel, as a negative value would turn into a meaningless level.
int Level(int x, int y) { return int(PixelRgb(SPR_STATUS_BAR, x, y) >> 8 & 255); }

// Writes a row as runs of equal level with inclusive ends, as in "0-23: 40, 24-55: 39". The loop
// goes on to x = 800 to close the last run, and testing that first avoids reading a column past
// the bar.
std::string RunsOf(int y) {
  std::string s;
  int start = 0;
  for (int x = 1; x <= 800; ++x)
    if (x == 800 || Level(x, y) != Level(start, y)) {
      s += std::to_string(start) + "-" + std::to_string(x - 1) + ": " + std::to_string(Level(start, y));
      if (x < 800) s += ", ";
      start = x;
    }
  return s;
}

// Pins three rows run by run, the top, middle and bottom ones, along with the limits that hold for
// the whole bar: no transparent pixel (800 x 30 = 24,000) and green levels from 37 to 69.
TEST(StatusBar, HeldRowsCornersAndPocket) {
  BuildStatusBarSprite();
  ASSERT_EQ(SpriteWidth(61), 800);
  ASSERT_EQ(SpriteHeight(61), 30);
  EXPECT_EQ(OpaqueCount(61), 24000);
  for (const auto& [c, count] : ColourHistogram(61)) {
    EXPECT_EQ(c & 0xFF00FF, 0u);
    EXPECT_GE(int(c >> 8), 37);
    EXPECT_LE(int(c >> 8), 69);
  }
  EXPECT_EQ(PixelRgb(61, 0, 0), Rgb(0, 40, 0));
  EXPECT_EQ(PixelRgb(61, 799, 0), Rgb(0, 69, 0));
  EXPECT_EQ(PixelRgb(61, 0, 29), Rgb(0, 41, 0));
  EXPECT_EQ(PixelRgb(61, 799, 29), Rgb(0, 49, 0));
  EXPECT_EQ(RunsOf(0),
            "0-23: 40, 24-55: 39, 56-98: 38, 99-116: 39, 117-136: 40, 137-156: 41, 157-178: 42, "
            "179-198: 43, 199-220: 44, 221-242: 45, 243-264: 46, 265-286: 47, 287-310: 48, "
            "311-332: 49, 333-354: 50, 355-378: 51, 379-400: 52, 401-422: 53, 423-446: 54, "
            "447-470: 55, 471-494: 56, 495-516: 57, 517-540: 58, 541-566: 59, 567-590: 60, "
            "591-614: 61, 615-642: 62, 643-666: 63, 667-698: 64, 699-726: 65, 727-738: 66, "
            "739-754: 67, 755-770: 68, 771-799: 69");
  EXPECT_EQ(RunsOf(15),
            "0-33: 40, 34-73: 39, 74-104: 38, 105-124: 39, 125-144: 40, 145-168: 41, 169-196: 42, "
            "197-228: 43, 229-272: 44, 273-334: 45, 335-358: 46, 359-378: 47, 379-402: 48, "
            "403-430: 49, 431-454: 50, 455-482: 51, 483-510: 52, 511-538: 53, 539-574: 54, "
            "575-614: 55, 615-710: 56, 711-730: 57, 731-758: 58, 759-799: 59");
  EXPECT_EQ(RunsOf(29),
            "0-35: 41, 36-81: 40, 82-111: 39, 112-123: 38, 124-143: 39, 144-164: 40, 165-188: 41, "
            "189-219: 42, 220-259: 43, 260-335: 44, 336-406: 45, 407-487: 44, 488-531: 45, "
            "532-587: 46, 588-699: 47, 700-727: 48, 728-799: 49");
  // Counts the darkest and the brightest level while checking where they may occur. The 29
  // brightest pixels are columns 771 to 799 of row 0.
  int pocket = 0, top = 0;
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 800; ++x) {
      if (Level(x, y) == 37) {
        EXPECT_TRUE(y >= 1 && y <= 11) << x << "," << y;
        ++pocket;
      }
      if (Level(x, y) == 69) {
        EXPECT_TRUE(y == 0 && x >= 771) << x << "," << y;
        ++top;
      }
    }
  EXPECT_EQ(pocket, 204);
  EXPECT_EQ(top, 29);
}

// Checks the bar's shape row by row against a table: a fall to one darkest stretch, then a rise to
// the right edge, with neighbouring levels at most one apart and no pixel more than one level from
// Rule.
TEST(StatusBar, RowSummarySmoothnessAndPaintingRule) {
  BuildStatusBarSprite();
  // row: g at 0, darkest, its first and last column, brightest, its first column
  const int summary[30][6] = {
      {40, 38, 56, 98, 69, 771},   {39, 37, 70, 84, 68, 765},   {39, 37, 64, 88, 68, 775},
      {39, 37, 61, 93, 67, 770},   {39, 37, 64, 94, 66, 760},   {39, 37, 67, 93, 66, 775},
      {39, 37, 70, 92, 65, 769},   {39, 37, 73, 89, 64, 760},   {39, 37, 77, 89, 64, 778},
      {39, 37, 80, 89, 63, 768},   {39, 37, 83, 89, 62, 751},   {40, 37, 86, 88, 62, 781},
      {40, 38, 64, 104, 61, 759},  {40, 38, 66, 104, 60, 750},  {40, 38, 70, 104, 60, 788},
      {40, 38, 74, 104, 59, 759},  {40, 38, 77, 104, 58, 749},  {40, 38, 80, 104, 58, 767},
      {40, 38, 82, 105, 57, 758},  {40, 38, 84, 109, 56, 748},  {40, 38, 87, 108, 56, 771},
      {40, 38, 90, 108, 55, 757},  {40, 38, 94, 110, 55, 795},  {40, 38, 97, 112, 54, 774},
      {40, 38, 98, 112, 53, 760},  {40, 38, 102, 116, 52, 739}, {41, 38, 105, 116, 52, 781},
      {41, 38, 106, 118, 51, 747}, {41, 38, 109, 120, 50, 738}, {41, 38, 112, 123, 49, 728}};
  // the notches of the bottom rows: row, level inside, first and last column
  const int notches[3][4] = {{27, 48, 668, 690}, {28, 44, 437, 465}, {29, 44, 407, 487}};
  for (int y = 0; y < 30; ++y) {
    const int* s = summary[y];
    EXPECT_EQ(Level(0, y), s[0]) << y;
    EXPECT_EQ(Level(799, y), s[4]) << y;
    for (int x = 0; x < 800; ++x) {
      const int g = Level(x, y);
      EXPECT_LE(std::abs(g - int(std::floor(Rule(x, y) + 0.5))), 1) << x << "," << y;
      // Equality of two conditions, so the darkest level must fill the whole span and appear
      // nowhere else in the row. In row 0 that is 38 in columns 56 to 98. The next check does the
      // same for the brightest level and the right end.
      EXPECT_EQ(g == s[1], x >= s[2] && x <= s[3]) << x << "," << y;
      EXPECT_EQ(g == s[4], x >= s[5]) << x << "," << y;
      if (y > 0) {
        EXPECT_LE(std::abs(g - Level(x, y - 1)), 1) << x << "," << y;
      }
      // Column 0 has no left neighbour to take a step from.
      if (x == 0) continue;
      const int step = g - Level(x - 1, y);
      if (x <= s[2]) {
        EXPECT_TRUE(step == 0 || step == -1) << x << "," << y;  // falls to the valley
      } else if (x > s[3]) {
        bool notchEdge = false;
        // A notch changes the level at its first column and again one past its last: in row 27 at
        // 668 and 691. Those columns may step down as well as up.
        for (const auto& n : notches)
          notchEdge = notchEdge || (n[0] == y && (x == n[2] || x == n[3] + 1));
        if (notchEdge) {
          EXPECT_EQ(std::abs(step), 1) << x << "," << y;
        } else {
          EXPECT_TRUE(step == 0 || step == 1) << x << "," << y;  // rises to the right edge
        }
      }
    }
  }
  for (const auto& n : notches) {
    // Settles the direction that the check above leaves open: a notch is one level darker than the
    // pixels on both sides of it.
    EXPECT_EQ(Level(n[2] - 1, n[0]), n[1] + 1);
    for (int x = n[2]; x <= n[3]; ++x) EXPECT_EQ(Level(x, n[0]), n[1]);
    EXPECT_EQ(Level(n[3] + 1, n[0]), n[1] + 1);
  }
}

// Pins the exact distribution of levels and where they change, which the limits in the other two
// tests would leave free to shift.
TEST(StatusBar, LevelCountsLatticeAndBands) {
  BuildStatusBarSprite();
  // pixels per green level, 37 to 69
  const int perLevel[33] = {204, 952, 1746, 1514, 827, 813, 914, 1267, 2013, 945, 897,
                            938, 985, 993, 916, 917, 809, 829, 730, 737, 611, 624,
                            532, 493, 417, 376, 296, 238, 151, 125, 86,  76,  29};
  const auto histogram = ColourHistogram(61);
  // 33 is 69 - 37 + 1, and the counts in the table add up to 24,000, the whole bar. Stopping here
  // on a mismatch keeps at() from throwing for a missing level.
  ASSERT_EQ(histogram.size(), 33u);
  for (int g = 37; g <= 69; ++g) EXPECT_EQ(histogram.at(Rgb(0, g, 0)), perLevel[g - 37]) << g;

  // the blend gives the bar's own level at 15,279 pixels
  int onRule = 0;
  // Adds 1 for a pixel whose level equals the rounded blend. The previous test limits the other
  // 8,721 to a difference of one level.
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 800; ++x) onRule += Level(x, y) == int(std::floor(Rule(x, y) + 0.5));
  EXPECT_EQ(onRule, 15279);

  // right of column 300 new levels start on a lattice of every fourth column
  const int phases[5] = {3, 1, 3, 2, 0};
  int changes = 0, onLattice = 0, offTop = 0;
  for (int y = 0; y < 30; ++y) {
    // The remainder of x by 4 at which this row may change level. It repeats every five rows,
    // apart from row 7. In row 0 it is 3: the change at 311 is on the lattice, the one at 333
    // (remainder 1) is off it.
    const int phase = y == 7 ? 0 : phases[y % 5];
    for (int x = 301; x < 800; ++x) {
      if (Level(x, y) == Level(x - 1, y)) continue;
      ++changes;
      if (x % 4 == phase) {
        ++onLattice;
      } else if (y <= 5) {
        ++offTop;
      }
    }
  }
  // 418 - 394 leaves 24 changes off the lattice, 17 of them in rows 0 to 5 and so 7 further down.
  EXPECT_EQ(changes, 418);
  EXPECT_EQ(onLattice, 394);
  EXPECT_EQ(offTop, 17);

  // Gives the first column at or after `from` that reaches the level, or 800 if the row has none.
  // The bound is tested before the pixel is read.
  auto firstAtLeast = [](int level, int y, int from) {
    int x = from;
    while (x < 800 && Level(x, y) < level) ++x;
    return x;
  };
  // where level 44 starts right of the valley
  const int start44[][2] = {{0, 199}, {9, 248}, {15, 229}, {16, 229}, {17, 229},
                            {18, 229}, {19, 229}, {20, 229}, {29, 260}};
  for (const auto& [y, x] : start44) EXPECT_EQ(firstAtLeast(44, y, 130), x) << y;
  // level 45 in the flat bottom middle
  const int span45[][3] = {{18, 273, 340}, {27, 303, 478}};
  // Runs one column past both ends, so the band must also stop where the table says.
  for (const auto& [y, first, last] : span45)
    for (int x = first - 1; x <= last + 1; ++x)
      EXPECT_EQ(Level(x, y) == 45, x >= first && x <= last) << x << "," << y;
  // the step from 40 down to 39 on the left flank
  EXPECT_EQ(Level(15, 12), 40);
  EXPECT_EQ(Level(16, 12), 39);
  EXPECT_EQ(Level(81, 29), 40);
  EXPECT_EQ(Level(82, 29), 39);

  for (int y = 0; y < 30; ++y) {
    // level 68 only in the three top rows
    for (int x = 0; x < 800; ++x) {
      if (Level(x, y) == 68) {
        EXPECT_LE(y, 2) << x;
      }
    }
    // Row 27 has a notch at columns 668 to 690, which cuts the level 49 stretch there into shorter
    // bands.
    if (y == 27) continue;
    // the widest band starting at or right of column 500 (the rightmost of
    // equals) ends between columns 685 and 725
    int bestFirst = -1, bestLast = -1, start = 0;
    for (int x = 1; x <= 800; ++x) {
      if (x < 800 && Level(x, y) == Level(start, y)) continue;
      // The >= lets a later band of equal width win, which gives the rightmost one. With both ends
      // at -1 the starting width counts as 1, so the first band from column 500 on is taken. In
      // row 0 the winner is 667 to 698, 32 columns wide.
      if (start >= 500 && x - start >= bestLast - bestFirst + 1) bestFirst = start, bestLast = x - 1;
      start = x;
    }
    EXPECT_GE(bestLast, 685) << y;
    EXPECT_LE(bestLast, 725) << y;
    if (y == 0) {
      EXPECT_EQ(bestLast - bestFirst + 1, 32);
    }
  }
}

// ---- game-end lettering and the last info lines ----------------------------------------

TEST(GameEndText, PromptsAndInfoLines) {
  BuildFontSprites();
  BuildEnterInitialsSprite();
  BuildMessageSprites();
  struct Row {
    int n, w, count;
    const char* text;
    int64_t colour;
  };
  // Widths follow from 14 columns per character plus a last cell: "GAME OVER" is 8 x 14 + 12 =
  // 124. "SAVING..." ends with the ink of its stop, at column 8 of the cell, so it is 8 x 14 + 9 =
  // 121.
  const Row rows[] = {{401, 194, 860, "ENTER INITIALS", Rgb(132, 197, 204)},
                      {407, 348, 1592, "NO SCORE FOR HALL OF FAME", kWhite},
                      {408, 124, 688, "GAME OVER", kWhite},
                      {409, 121, 552, "SAVING...", kWhite}};
  for (const Row& r : rows) {
    EXPECT_EQ(SpriteWidth(r.n), r.w) << r.n;
    EXPECT_EQ(SpriteHeight(r.n), 12) << r.n;
    const auto h = ColourHistogram(r.n);
    ASSERT_EQ(h.size(), 1u);
    EXPECT_EQ(h.begin()->first, r.colour);
    EXPECT_EQ(h.begin()->second, r.count) << r.n;
    ExpectFontText(r.n, r.text, 0, 0, 14);
  }
  // The R's cell ends at column 67, and the I's cell begins at 84 with its ink four columns in, at
  // 88. The blank and that margin together make the gap.
  for (int x = 68; x <= 87; ++x) EXPECT_TRUE(ColumnEmpty(401, x)) << x;
  EXPECT_FALSE(ColumnEmpty(401, 88));

  // lines 56 to 61: the registry's sizes, white, 12 high, no margins
  const int sizes[6] = {446, 299, 311, 573, 311, 219};
  for (int k = 0; k < 6; ++k) {
    const int n = 466 + k;
    EXPECT_EQ(SpriteWidth(n), sizes[k]) << n;
    EXPECT_EQ(SpriteHeight(n), 12) << n;
    EXPECT_FALSE(ColumnEmpty(n, 0));
    EXPECT_FALSE(ColumnEmpty(n, sizes[k] - 1));
    EXPECT_FALSE(RowEmpty(n, 0));
    EXPECT_FALSE(RowEmpty(n, 11));
    EXPECT_EQ(ColourHistogram(n).size(), 1u);
  }
  EXPECT_EQ(OpaqueCount(468), 1382);
  EXPECT_EQ(OpaqueCount(471), 1110);
}

// ---- title captions -----------------------------------------------------------------

TEST(TitleCaptions, GlyphCellsCountsAndGreys) {
  // The font comes first because the captions are compared with its glyph sprites.
  BuildFontSprites();
  BuildTitleCaptionSprites();
  EXPECT_EQ(SpriteWidth(402), 404);
  EXPECT_EQ(OpaqueCount(402), 1952);
  ExpectFontText(402, "PRESS SPACE TO START THE GAME", 0, 0, 14);
  EXPECT_EQ(SpriteWidth(405), 257);
  EXPECT_EQ(OpaqueCount(405), 664);
  // Drawn at a pitch of 35 instead of 14: 7 x 35 + 12 = 257 columns.
  ExpectFontText(405, "PRESENTS", 0, 0, 35);
  EXPECT_EQ(SpriteWidth(406), 54);
  EXPECT_EQ(OpaqueCount(406), 308);
  ExpectFontText(406, "2014", 0, 0, 14);
  for (int n : {402, 405, 406, 981})
    for (const auto& [colour, count] : ColourHistogram(n)) EXPECT_EQ(colour, kWhite) << n;

  EXPECT_EQ(SpriteWidth(404), 222);
  ExpectFontText(404, "WIMBOLTS TOP TEN", 0, 0, 14);
  EXPECT_EQ(ColourHistogram(404).size(), 1u);
  EXPECT_EQ(ColourHistogram(404).begin()->first, Rgb(119, 119, 119));

  ASSERT_EQ(SpriteWidth(403), 642);
  ASSERT_EQ(SpriteHeight(403), 33);
  // Nine empty rows part the two lines of this sprite: the first has rows 0 to 11 in the lighter
  // grey, the second rows 21 to 32 in the darker one.
  for (int y = 12; y <= 20; ++y) EXPECT_TRUE(RowEmpty(403, y));
  EXPECT_FALSE(ColumnEmpty(403, 641));
  for (int y = 0; y < 33; ++y)
    for (int x = 0; x < 642; ++x) {
      const int64_t c = PixelRgb(403, x, y);
      if (c < 0) continue;
      EXPECT_EQ(c, y < 12 ? Rgb(178, 178, 178) : Rgb(158, 158, 158)) << x << "," << y;
      if (y >= 21) {
        // The second line is centred under the first, with 196 columns free on the left and 642 -
        // 446 = 196 on the right.
        EXPECT_TRUE(x >= 196 && x < 446) << x;
      }
      if (y < 12) {
        EXPECT_LT(x % 14, 12) << x;  // gap columns stay empty
      }
    }

  // "CONGRATULATIONS" in the narrow capitals
  EXPECT_EQ(SpriteWidth(981), 199);
  EXPECT_EQ(OpaqueCount(981), 954);
  // Left edge of the ten-column cell of each letter. The steps alternate between 13 and 14, and
  // the last cell ends at 189 + 10 = 199, the width. Letters that occur twice in the word must
  // have the same pixels in both cells.
  const int cells[15] = {0, 13, 27, 40, 54, 67, 81, 94, 108, 121, 135, 148, 162, 175, 189};
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 10; ++x) {
      EXPECT_EQ(PixelRgb(981, cells[1] + x, y), PixelRgb(981, cells[12] + x, y));  // O
      EXPECT_EQ(PixelRgb(981, cells[2] + x, y), PixelRgb(981, cells[13] + x, y));  // N
      EXPECT_EQ(PixelRgb(981, cells[5] + x, y), PixelRgb(981, cells[9] + x, y));   // A
      EXPECT_EQ(PixelRgb(981, cells[6] + x, y), PixelRgb(981, cells[10] + x, y));  // T
    }
  // The I, letter 11, has ink in columns 152 to 155 alone, the middle of its cell from 148 to 157.
  for (int x = 148; x < 158; ++x) EXPECT_EQ(ColumnEmpty(981, x), x < 152 || x > 155) << x;
}

// ---- the info-line lettering ----------------------------------------------------------

TEST(InfoLettering, LayoutExamples) {
  // A line to lay out, its spacing flag, and the expected size. The ink columns skip blanks: "5
  // LIVES" has six entries for its seven characters.
  struct Case {
    const char* text;
    bool close;
    int width, height;
    std::vector<int> inkX;  // leading glyphs' ink columns (may be a prefix)
  };
  const Case cases[] = {
      {"AI ENEMIES", false, 131, 12, {0, 17, 41, 54, 67, 81, 98, 108, 121}},
      {"5 LIVES", false, 91, 12, {0, 27, 44, 54, 67, 81}},
      {"INTERLUDES CANCELED", false, 249, 12, {0}},
      {"11 ITEMS TO COLLECT", false, 248, 12, {0, 13}},
      {"+1 LIFE EVERY 5000 POINTS", false, 331, 12, {0, 15}},
      {"SPECIAL STEP-BONUS", false, 239, 12, {0, 13, 27, 40, 58, 67, 81, 108, 121, 135, 148, 161, 175}},
      {"COUNTING STEPS, BONUS = 1000 - X STEPS", false, 499, 15, {}},
      {"STARRY BACKGROUND", true, 219, 12, {0, 13, 26, 39, 52, 65, 92}},
      {"RANDOM MUSIC IN THE GAME", true, 311, 12, {}},
      {"LOADING...", false, 128, 12, {0, 13, 27, 40, 58, 67, 81, 98, 112, 125}},
  };
  // Static, so this object with its ink image stays off the stack. The calls below reuse it, so a
  // result has to be read before the next layout.
  static InfoLineLayout layout;
  for (const Case& c : cases) {
    const InfoSpacing spacing = {c.close, 0, {}};
    LayoutInfoLine(c.text, spacing, layout);
    EXPECT_EQ(layout.width, c.width) << c.text;
    EXPECT_EQ(layout.height, c.height) << c.text;
    // Goes by the length of the expected list, so a short or empty list checks that many leading
    // glyphs and leaves the rest to the width and height.
    for (size_t i = 0; i < c.inkX.size(); ++i) EXPECT_EQ(layout.inkX[i], c.inkX[i]) << c.text << " " << i;
  }
  // the comma of the long line stands at 189 and alone reaches below row 11
  LayoutInfoLine("COUNTING STEPS, BONUS = 1000 - X STEPS", {false, 0, {}}, layout);
  for (int y = 12; y < 15; ++y)
    for (int x = 0; x < layout.width; ++x)
      if (layout.image.ink[y][x] != 0) {
        EXPECT_TRUE(x == 189 || x == 190) << x << "," << y;
      }
  EXPECT_EQ(kInfoGlyphCount, 42);
  // A character that has no glyph in this lettering gives a null pointer, so callers must test the
  // result.
  EXPECT_EQ(FindInfoGlyph('7'), nullptr);
}

// ---- rebuilding ----------------------------------------------------------------------

TEST(TextArt, RebuildingGivesIdenticalSprites) {
  // A sample from the different builders: font glyphs, labels, captions, info lines, banners, the
  // heart and the bar.
  const std::vector<int> numbers = {7,   988, 989, 1012, 10,  47,  52,  60,  61,   77,  79,
                                    345, 264, 265, 266,  267, 401, 402, 403, 981,  407, 409,
                                    466, 469, 471, 2001, 2014, 2020};
  // Runs in the same order both times, with the step sprites before the font. The second round
  // finds the sprites of the first in place, so a builder that drew over old pixels or relied on a
  // fresh start would give a different result.
  auto buildAll = [] {
    BuildStepSprites();
    BuildFontSprites();
    BuildLifeHeartSprite();
    BuildStatusBarSprite();
    BuildHudTextSprites();
    BuildBonusGaugeSprites();
    BuildEnterInitialsSprite();
    BuildTitleCaptionSprites();
    BuildMessageSprites();
    BuildLevelBannerSprites();
  };
  buildAll();
  std::vector<std::vector<uint32_t>> first;
  // The pixels are copied out before the second build; reading them afterwards would compare the
  // new sprites with themselves.
  for (int n : numbers) first.push_back(Pixels(n));
  buildAll();
  for (size_t i = 0; i < numbers.size(); ++i) EXPECT_EQ(Pixels(numbers[i]), first[i]) << numbers[i];
}

}  // namespace
}  // namespace wimbolt
