// The figure seen from behind and its mirror image, read back from the built
// sprites: outline row by row, colour families and their counts, the parts'
// places, and the mirror.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "art/builders.h"
#include "platform/platform.h"
#include "tests/support/sprite_reader.h"

namespace wimbolt {
namespace {

using test::PixelRgb;

constexpr int kFigure = 5, kMirror = 6;

struct Rgb {
  int r, g, b;
  uint32_t packed() const { return uint32_t(r << 16 | g << 8 | b); }
};
Rgb Unpack(uint32_t c) { return {int(c >> 16 & 0xFF), int(c >> 8 & 0xFF), int(c & 0xFF)}; }
int Brightness(uint32_t c) { const Rgb k = Unpack(c); return k.r + k.g + k.b; }

void BuildBoth() {
  BuildBackFigureSprite();
  BuildBackFigureMirrorSprite();
}

// Opaque runs of one row, as (first, last) column pairs.
using Runs = std::vector<std::pair<int, int>>;
struct RowRuns { int first, last; Runs figure, mirror; };
const RowRuns kOutline[] = {
    {0, 0, {{12, 13}}, {{12, 13}}},          {1, 1, {{10, 14}}, {{11, 15}}},
    {2, 2, {{9, 15}}, {{10, 16}}},           {3, 3, {{7, 16}}, {{9, 18}}},
    {4, 4, {{6, 17}}, {{8, 19}}},            {5, 5, {{5, 18}}, {{7, 20}}},
    {6, 6, {{4, 19}}, {{6, 21}}},            {7, 7, {{3, 20}}, {{5, 22}}},
    {8, 8, {{3, 21}}, {{4, 22}}},            {9, 12, {{2, 21}}, {{4, 23}}},
    {13, 17, {{1, 22}}, {{3, 24}}},          {18, 18, {{2, 21}}, {{4, 23}}},
    {19, 19, {{3, 21}}, {{4, 22}}},          {20, 20, {{3, 22}}, {{3, 22}}},
    {21, 21, {{4, 22}}, {{3, 21}}},          {22, 22, {{3, 21}}, {{4, 22}}},
    {23, 23, {{2, 21}}, {{4, 23}}},          {24, 25, {{1, 22}}, {{3, 24}}},
    {26, 27, {{0, 22}}, {{3, 25}}},          {28, 28, {{1, 22}}, {{3, 24}}},
    {29, 31, {{1, 21}}, {{4, 24}}},          {32, 33, {{1, 22}}, {{3, 24}}},
    {34, 36, {{2, 22}}, {{3, 23}}},          {37, 37, {{3, 23}}, {{2, 22}}},
    {38, 39, {{2, 23}}, {{2, 23}}},          {40, 42, {{2, 24}}, {{1, 23}}},
    {43, 43, {{1, 24}}, {{1, 24}}},          {44, 45, {{1, 25}}, {{0, 24}}},
    {46, 46, {{1, 8}, {18, 25}}, {{0, 7}, {17, 24}}},
    {47, 47, {{2, 8}, {18, 25}}, {{0, 7}, {17, 23}}},
    {48, 48, {{3, 7}, {18, 24}}, {{1, 7}, {18, 22}}},
    {49, 49, {{19, 23}}, {{2, 6}}},
};

Runs RunsOf(int sprite, int y) {
  Runs runs;
  for (const auto& [start, length] : test::RowRuns(sprite, y)) runs.emplace_back(start, start + length - 1);
  return runs;
}

TEST(BackFigure, OutlineRowByRowInBothSprites) {
  BuildBoth();
  for (int n : {kFigure, kMirror}) {
    ASSERT_EQ(SpriteWidth(n), 26);
    ASSERT_EQ(SpriteHeight(n), 50);
  }
  int rowsSeen = 0;
  for (const RowRuns& r : kOutline)
    for (int y = r.first; y <= r.last; ++y, ++rowsSeen) {
      EXPECT_EQ(RunsOf(kFigure, y), r.figure) << "row " << y;
      EXPECT_EQ(RunsOf(kMirror, y), r.mirror) << "row " << y;
    }
  EXPECT_EQ(rowsSeen, 50);
  for (int n : {kFigure, kMirror}) {
    EXPECT_EQ(test::OpaqueCount(n), 948);
    const test::Box box = test::OpaqueBox(n);
    EXPECT_EQ(box.left, 0);
    EXPECT_EQ(box.top, 0);
    EXPECT_EQ(box.right, 25);
    EXPECT_EQ(box.bottom, 49);
  }
}

TEST(BackFigure, MirrorIsExactAndRebuildingChangesNothing) {
  BuildBoth();
  EXPECT_TRUE(test::IsMirror(kFigure, kMirror));
  EXPECT_EQ(test::ColourHistogram(kFigure), test::ColourHistogram(kMirror));
  std::vector<uint32_t> first;
  for (int n : {kFigure, kMirror})
    for (int y = 0; y < 50; ++y)
      for (int x = 0; x < 26; ++x) first.push_back(SpritePixel(n, x, y));
  BuildBoth();
  size_t i = 0;
  for (int n : {kFigure, kMirror})
    for (int y = 0; y < 50; ++y)
      for (int x = 0; x < 26; ++x) ASSERT_EQ(SpritePixel(n, x, y), first[i++]);
}

// The colour families. The plume, hand and strap are known colour by colour;
// of the rest, violet-blacks have more blue than green, browns have red well
// above green, and the pack's yellowish olives keep green within 3% of red
// where the helmet's olive greys fall further below.
enum Family { kHelmet, kPack, kBrowns, kViolet, kPlume, kSkin, kStrap, kFamilyCount };

const Rgb kPlumeColours[] = {{57, 5, 16}, {105, 22, 3}, {177, 79, 69}};
const Rgb kSkinColours[] = {{253, 213, 183}, {234, 163, 119}, {210, 133, 96}, {251, 236, 230},
                            {158, 62, 55}};
const Rgb kStrapColours[] = {{229, 230, 199}, {196, 181, 159}, {177, 153, 152}, {94, 82, 82}};

Family FamilyOf(uint32_t c) {
  for (const Rgb& k : kPlumeColours) if (k.packed() == c) return kPlume;
  for (const Rgb& k : kSkinColours) if (k.packed() == c) return kSkin;
  for (const Rgb& k : kStrapColours) if (k.packed() == c) return kStrap;
  const Rgb k = Unpack(c);
  if (k.b > k.g) return kViolet;
  if (k.r - k.g >= 10) return kBrowns;
  return 100 * k.g >= 97 * k.r ? kPack : kHelmet;
}

struct Counted { Rgb colour; int count; };
struct FamilyFacts {
  Family family;
  const char* name;
  int colours, pixels;
  Rgb darkest, lightest;             // by r + g + b
  std::vector<Counted> mostUsed;     // the family's commonest, in order
  std::vector<Counted> alsoCounted;  // further colours with their counts
  test::Box box;                     // where its pixels lie; columns -1 where unstated
};

const FamilyFacts kFamilies[] = {
    {kHelmet, "olive grey", 9, 332, {36, 34, 20}, {168, 161, 112},
     {{{74, 69, 44}, 96}, {{36, 34, 20}, 86}, {{52, 49, 30}, 57}, {{100, 95, 60}, 53}}, {},
     {-1, 0, -1, 23}},
    {kPack, "yellowish olive", 17, 179, {39, 38, 23}, {177, 175, 123},
     {{{39, 38, 23}, 37}, {{111, 109, 65}, 34}, {{77, 76, 45}, 22}}, {}, {5, 22, 21, 40}},
    {kBrowns, "browns", 23, 266, {24, 12, 3}, {195, 104, 30},
     {{{24, 12, 3}, 38}, {{49, 18, 16}, 33}, {{101, 54, 16}, 28}}, {{{134, 94, 64}, 10}},
     {-1, 22, -1, 48}},
    {kViolet, "violet-black", 9, 99, {29, 19, 30}, {40, 22, 40},
     {{{40, 24, 32}, 45}, {{29, 19, 30}, 30}}, {}, {-1, 13, -1, 49}},
    {kPlume, "red", 3, 36, {57, 5, 16}, {177, 79, 69}, {{{57, 5, 16}, 23}},
     {{{105, 22, 3}, 5}, {{177, 79, 69}, 8}}, {18, 10, 22, 21}},
    {kSkin, "skin", 5, 22, {158, 62, 55}, {251, 236, 230}, {{{253, 213, 183}, 11}},
     {{{234, 163, 119}, 3}, {{210, 133, 96}, 2}, {{251, 236, 230}, 2}, {{158, 62, 55}, 4}},
     {3, 33, 7, 37}},
    {kStrap, "light strap", 4, 14, {94, 82, 82}, {229, 230, 199}, {{{94, 82, 82}, 5}},
     {{{229, 230, 199}, 4}, {{196, 181, 159}, 3}, {{177, 153, 152}, 2}}, {9, 32, 20, 34}},
};

TEST(BackFigure, ColourFamiliesHaveTheirCountsRangesAndPlaces) {
  BuildBackFigureSprite();
  const std::map<uint32_t, int> histogram = test::ColourHistogram(kFigure);
  EXPECT_EQ(histogram.size(), 70u);
  EXPECT_EQ(histogram.count(0), 0u);
  for (const FamilyFacts& f : kFamilies) {
    SCOPED_TRACE(f.name);
    std::vector<std::pair<int, uint32_t>> byCount;  // (count, colour)
    int pixels = 0;
    uint32_t darkest = 0, lightest = 0;
    for (const auto& [colour, count] : histogram) {
      if (FamilyOf(colour) != f.family) continue;
      byCount.emplace_back(count, colour);
      pixels += count;
      if (byCount.size() == 1 || Brightness(colour) < Brightness(darkest)) darkest = colour;
      if (byCount.size() == 1 || Brightness(colour) > Brightness(lightest)) lightest = colour;
    }
    EXPECT_EQ(int(byCount.size()), f.colours);
    EXPECT_EQ(pixels, f.pixels);
    EXPECT_EQ(darkest, f.darkest.packed());
    EXPECT_EQ(lightest, f.lightest.packed());
    std::sort(byCount.rbegin(), byCount.rend());
    for (size_t i = 0; i < f.mostUsed.size(); ++i) {
      ASSERT_LT(i, byCount.size());
      EXPECT_EQ(byCount[i].second, f.mostUsed[i].colour.packed()) << "rank " << i;
      EXPECT_EQ(byCount[i].first, f.mostUsed[i].count) << "rank " << i;
    }
    // The commonest listed are strictly commoner than any other colour.
    if (byCount.size() > f.mostUsed.size() && f.alsoCounted.empty()) {
      EXPECT_LT(byCount[f.mostUsed.size()].first, f.mostUsed.back().count);
    }
    for (const Counted& c : f.alsoCounted)
      EXPECT_EQ(test::CountColour(kFigure, c.colour.r, c.colour.g, c.colour.b), c.count);
    test::Box box{26, 50, -1, -1};
    for (int y = 0; y < 50; ++y)
      for (int x = 0; x < 26; ++x) {
        const int64_t c = PixelRgb(kFigure, x, y);
        if (c < 0 || FamilyOf(uint32_t(c)) != f.family) continue;
        box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x),
               std::max(box.bottom, y)};
      }
    EXPECT_EQ(box.top, f.box.top);
    EXPECT_EQ(box.bottom, f.box.bottom);
    if (f.box.left >= 0) {
      EXPECT_EQ(box.left, f.box.left);
      EXPECT_EQ(box.right, f.box.right);
    }
  }
}

// Columns of one family in row y of the figure, as runs.
Runs FamilyRuns(Family family, int y) {
  Runs runs;
  for (int x = 0; x < 26; ++x) {
    const int64_t c = PixelRgb(kFigure, x, y);
    if (c < 0 || FamilyOf(uint32_t(c)) != family) continue;
    if (!runs.empty() && runs.back().second == x - 1) runs.back().second = x;
    else runs.emplace_back(x, x);
  }
  return runs;
}

TEST(BackFigure, HelmetIsOutlinedAndLitFromTheLeft) {
  BuildBackFigureSprite();
  const auto transparent = [](int x, int y) {
    return x < 0 || y < 0 || x > 25 || y > 49 || PixelRgb(kFigure, x, y) < 0;
  };
  // Down to row 12 the edge is the helmet's darkest olive.
  const int64_t darkest = Rgb{36, 34, 20}.packed();
  for (int y = 0; y <= 12; ++y)
    for (int x = 0; x < 26; ++x)
      if (!transparent(x, y) && (transparent(x - 1, y) || transparent(x + 1, y) ||
                                 transparent(x, y - 1) || transparent(x, y + 1))) {
        EXPECT_EQ(PixelRgb(kFigure, x, y), darkest) << x << ", " << y;
      }
  // Its lightest pixels lie in columns 3-9 of rows 8-18.
  const int64_t lightest = Rgb{168, 161, 112}.packed();
  for (int y = 0; y < 50; ++y)
    for (int x = 0; x < 26; ++x)
      if (PixelRgb(kFigure, x, y) == lightest) {
        EXPECT_TRUE(x >= 3 && x <= 9 && y >= 8 && y <= 18) << x << ", " << y;
      }
}

TEST(BackFigure, PlumeStrapAndBandHaveTheirRows) {
  BuildBackFigureSprite();
  // The plume: 2 to 4 wide, from columns 18-20 at row 11 to 21-22 at row 21,
  // the right edge of the outline from row 18 down.
  for (int y = 10; y <= 21; ++y) {
    const Runs plume = FamilyRuns(kPlume, y);
    ASSERT_EQ(plume.size(), 1u) << "row " << y;
    const int width = plume[0].second - plume[0].first + 1;
    EXPECT_TRUE(width >= 2 && width <= 4) << "row " << y;
    if (y >= 18) {
      EXPECT_EQ(plume[0].second, RunsOf(kFigure, y).back().second) << "row " << y;
    }
  }
  EXPECT_EQ(FamilyRuns(kPlume, 11), (Runs{{18, 20}}));
  EXPECT_EQ(FamilyRuns(kPlume, 21), (Runs{{21, 22}}));
  // The strap rises from row 34 to row 32.
  EXPECT_EQ(FamilyRuns(kStrap, 34), (Runs{{9, 17}}));
  EXPECT_EQ(FamilyRuns(kStrap, 33), (Runs{{17, 19}}));
  EXPECT_EQ(FamilyRuns(kStrap, 32), (Runs{{19, 20}}));
  // The band across the top of the pack: a light-brown row, a dark line and
  // a mid-brown row, each over columns 8-15.
  int rowBrightness[3] = {};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(FamilyRuns(kBrowns, 23 + i).back(), (std::pair<int, int>{8, 15})) << 23 + i;
    for (int x = 8; x <= 15; ++x) rowBrightness[i] += Brightness(uint32_t(PixelRgb(kFigure, x, 23 + i)));
  }
  EXPECT_GT(rowBrightness[0], rowBrightness[2]);
  EXPECT_GT(rowBrightness[2], rowBrightness[1]);
  // The soles lie in the boots' lowest rows.
  const int64_t sole = Rgb{134, 94, 64}.packed();
  for (int y = 0; y < 50; ++y)
    for (int x = 0; x < 26; ++x)
      if (PixelRgb(kFigure, x, y) == sole) {
        EXPECT_GE(y, 46) << x << ", " << y;
      }
}

}  // namespace
}  // namespace wimbolt
