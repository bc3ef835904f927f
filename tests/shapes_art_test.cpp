// The hero, the ladder, the apple and the star, the enemy hit boxes and the
// title marks, and the runner pictures of levels 2, 3, 5 and 13 to 20, read
// back from the built sprites.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "art/builders.h"
#include "platform/platform.h"
#include "tests/support/sprite_reader.h"

namespace wimbolt {
namespace {

constexpr uint32_t kWhite = 0xFFFFFF, kSkin = 0xC18178, kBrown = 0x924A40;

struct Counts { int white, skin, brown; };

Counts HeroCounts(int n) {
  return {test::CountColour(n, 255, 255, 255), test::CountColour(n, 193, 129, 120),
          test::CountColour(n, 146, 74, 64)};
}

TEST(HeroArt, FramesHaveTheirSizesCountsAndBounds) {
  BuildHeroSprites();
  struct Frame { int number, width, height; Counts counts; test::Box box; };
  const Frame kFrames[] = {
      {67, 48, 42, {368, 240, 352}, {0, 0, 47, 41}}, {68, 48, 42, {344, 208, 352}, {0, 0, 43, 41}},
      {69, 48, 42, {304, 208, 320}, {12, 0, 43, 41}}, {70, 48, 42, {312, 236, 378}, {9, 0, 47, 41}},
      {71, 48, 42, {368, 240, 352}, {0, 0, 47, 41}}, {72, 48, 42, {344, 208, 352}, {4, 0, 47, 41}},
      {73, 48, 42, {304, 208, 320}, {4, 0, 35, 41}}, {74, 48, 42, {312, 236, 378}, {0, 0, 38, 41}},
      {75, 36, 34, {264, 200, 312}, {0, 0, 35, 33}}, {76, 36, 34, {264, 200, 312}, {0, 0, 35, 33}},
  };
  for (const Frame& f : kFrames) {
    SCOPED_TRACE(f.number);
    ASSERT_EQ(SpriteWidth(f.number), f.width);
    ASSERT_EQ(SpriteHeight(f.number), f.height);
    const Counts c = HeroCounts(f.number);
    EXPECT_EQ(c.white, f.counts.white);
    EXPECT_EQ(c.skin, f.counts.skin);
    EXPECT_EQ(c.brown, f.counts.brown);
    // Nothing but the three hero inks.
    EXPECT_EQ(test::OpaqueCount(f.number), f.counts.white + f.counts.skin + f.counts.brown);
    const test::Box b = test::OpaqueBox(f.number);
    EXPECT_EQ(b.left, f.box.left);
    EXPECT_EQ(b.top, f.box.top);
    EXPECT_EQ(b.right, f.box.right);
    EXPECT_EQ(b.bottom, f.box.bottom);
  }
}

TEST(HeroArt, LeftFramesMirrorTheRightOnes) {
  BuildHeroSprites();
  for (int k = 0; k < 4; ++k) EXPECT_TRUE(test::IsMirror(67 + k, 71 + k)) << k;
  EXPECT_TRUE(test::IsMirror(75, 76));
}

TEST(HeroArt, BlocksAreUniformButForFrameFoursNarrowColumn) {
  BuildHeroSprites();
  for (int n = 67; n <= 76; ++n) {
    if (n == 70 || n == 74) continue;
    for (int y = 0; y < SpriteHeight(n); y += 2)
      for (int x = 0; x < SpriteWidth(n); x += 4)
        EXPECT_TRUE(test::CellUniform(n, x, y, 4, 2)) << n << " (" << x << ", " << y << ")";
  }
  // Frame 4: every block uniform apart from the one at columns 8-11 (39-36
  // facing left), which is 3 pixels wide, coloured like its inner neighbour in
  // rows 22-31 and 34-41, and whose outer column is never plotted.
  for (int facing = 0; facing < 2; ++facing) {
    const int n = facing == 0 ? 70 : 74;
    const int outer = facing == 0 ? 8 : 39, narrow = facing == 0 ? 9 : 36;
    const int inner = facing == 0 ? 12 : 32;
    for (int y = 0; y < 42; y += 2) {
      for (int x = 0; x < 48; x += 4)
        if (x != 8 && x != 36) {
          EXPECT_TRUE(test::CellUniform(n, x, y, 4, 2)) << n << " " << x << "," << y;
        }
      EXPECT_EQ(test::PixelRgb(n, outer, y), -1);
      EXPECT_EQ(test::PixelRgb(n, outer, y + 1), -1);
      EXPECT_TRUE(test::CellUniform(n, narrow, y, 3, 2));
      const bool coloured = (y >= 22 && y <= 31) || y >= 34;
      EXPECT_EQ(test::PixelRgb(n, narrow, y),
                coloured ? test::PixelRgb(n, inner, y) : -1) << n << " row " << y;
    }
  }
}

TEST(HeroArt, HeadRowsAreSharedAndTheEyeIsAHole) {
  BuildHeroSprites();
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 48; ++x) {
      for (int n = 68; n <= 70; ++n) ASSERT_EQ(SpritePixel(n, x, y), SpritePixel(67, x, y));
      if (x >= 12) {
        ASSERT_EQ(SpritePixel(75, x - 12, y), SpritePixel(67, x, y)) << x << "," << y;
      }
    }
  for (int y = 16; y < 20; ++y)
    for (int x = 0; x < 48; ++x) {
      EXPECT_EQ(SpritePixel(68, x, y), SpritePixel(67, x, y));
      EXPECT_EQ(SpritePixel(69, x, y), SpritePixel(67, x, y));
    }
  // The eye: a transparent block inside the face, at columns 24-27 facing
  // right, 20-23 in the left climbing picture.
  for (int y = 4; y < 12; ++y) {
    EXPECT_EQ(test::PixelRgb(67, 23, y), kSkin) << y;
  }
  EXPECT_EQ(test::PixelRgb(67, 24, 6), -1);
  EXPECT_EQ(test::PixelRgb(67, 24, 4), kSkin);
  EXPECT_EQ(test::PixelRgb(67, 24, 8), kSkin);
  EXPECT_EQ(test::PixelRgb(67, 28, 6), kSkin);
  EXPECT_EQ(test::PixelRgb(76, 20, 6), -1);
  EXPECT_EQ(test::PixelRgb(67, 12, 0), -1);
  EXPECT_EQ(test::PixelRgb(67, 16, 0), kWhite);
  EXPECT_EQ(test::PixelRgb(67, 43, 2), kWhite);   // the cap's peak
  EXPECT_EQ(test::PixelRgb(67, 28, 14), kBrown);  // the collar
}

TEST(HeroArt, OnlyFrameFourHasBothShoesOnTheBottomRow) {
  BuildHeroSprites();
  for (int n = 67; n <= 70; ++n) {
    SCOPED_TRACE(n);
    const auto runs = test::RowRuns(n, 41);
    EXPECT_EQ(runs.size(), n == 70 ? 2u : 1u);
    for (const auto& r : runs) EXPECT_EQ(test::PixelRgb(n, r.first, 41), kWhite);
  }
}

// The 4-connected patches of one colour in rows `top` and below, as boxes.
std::vector<test::Box> ColourPatches(int n, uint32_t rgb, int top) {
  const int w = SpriteWidth(n), h = SpriteHeight(n);
  std::vector<int> seen(w * h, 0);
  std::vector<test::Box> patches;
  for (int y = top; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      if (seen[y * w + x] || test::PixelRgb(n, x, y) != rgb) continue;
      test::Box b{x, y, x, y};
      std::vector<std::pair<int, int>> todo = {{x, y}};
      seen[y * w + x] = 1;
      while (!todo.empty()) {
        const auto [px, py] = todo.back();
        todo.pop_back();
        b = {std::min(b.left, px), std::min(b.top, py), std::max(b.right, px), std::max(b.bottom, py)};
        const int d[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
        for (const auto& s : d) {
          const int nx = px + s[0], ny = py + s[1];
          if (nx < 0 || ny < top || nx >= w || ny >= h || seen[ny * w + nx]) continue;
          if (test::PixelRgb(n, nx, ny) != rgb) continue;
          seen[ny * w + nx] = 1;
          todo.push_back({nx, ny});
        }
      }
      patches.push_back(b);
    }
  return patches;
}

// Hands and shoes keep their size through the walk: below the collar every
// hand is a whole 8 x 4 patch of skin, and no shoe is more than 4 rows tall.
TEST(HeroArt, HandsAndShoesKeepTheirSizeThroughTheWalk) {
  BuildHeroSprites();
  const int kHands[8] = {2, 1, 1, 2, 2, 1, 1, 2};
  for (int n = 67; n <= 74; ++n) {
    SCOPED_TRACE(n);
    const auto hands = ColourPatches(n, kSkin, 16);
    EXPECT_EQ(int(hands.size()), kHands[n - 67]);
    for (const test::Box& b : hands) {
      EXPECT_EQ(b.bottom - b.top + 1, 4) << b.left << "," << b.top;
      // Frame 4's narrow column makes its rear hand a pixel narrower.
      EXPECT_EQ(b.right - b.left + 1, (n == 70 && b.left == 9) || (n == 74 && b.right == 38) ? 7 : 8);
    }
    for (const test::Box& b : ColourPatches(n, kWhite, 32)) EXPECT_LE(b.bottom - b.top + 1, 4) << b.left;
  }
}

TEST(HeroArt, BuildingAgainGivesTheSamePictures) {
  BuildHeroSprites();
  std::vector<uint32_t> first;
  for (int n = 67; n <= 76; ++n)
    for (int y = 0; y < SpriteHeight(n); ++y)
      for (int x = 0; x < SpriteWidth(n); ++x) first.push_back(SpritePixel(n, x, y));
  BuildHeroSprites();
  size_t i = 0;
  for (int n = 67; n <= 76; ++n)
    for (int y = 0; y < SpriteHeight(n); ++y)
      for (int x = 0; x < SpriteWidth(n); ++x) ASSERT_EQ(SpritePixel(n, x, y), first[i++]);
}

TEST(EmptyBoxes, HaveTheirSizesAndNoVisiblePixel) {
  BuildPickupBoxSprite();
  BuildSpareBoxSprite();
  BuildHitBoxAndIconSprites();
  BuildStarItemSprite();
  struct Empty { int number, width, height; };
  const Empty kBoxes[] = {
      {SPR_PICKUP_BOX, 36, 51}, {SPR_SPARE_BOX, 36, 51}, {800, 48, 42}, {801, 48, 36},
      {802, 48, 41},            {803, 48, 38},          {804, 48, 30}, {805, 48, 37},
      {806, 48, 32},
  };
  for (const Empty& b : kBoxes) {
    EXPECT_EQ(SpriteWidth(b.number), b.width) << b.number;
    EXPECT_EQ(SpriteHeight(b.number), b.height) << b.number;
    EXPECT_EQ(test::OpaqueCount(b.number), 0) << b.number;
  }
  // Only the rectangle counts: one pixel of overlap collides, touching does not.
  BuildHeroSprites();
  EXPECT_TRUE(SpritesOverlap(67, 100, 100, 800, 147, 141));
  EXPECT_FALSE(SpritesOverlap(67, 100, 100, 800, 148, 100));
  EXPECT_TRUE(SpritesOverlap(SPR_PICKUP_BOX, 100, 100, SPR_RUNNER_STAR, 120, 150));
  EXPECT_FALSE(SpritesOverlap(SPR_PICKUP_BOX, 100, 100, SPR_RUNNER_STAR, 136, 100));
}

// The ladder's rows, period row by period row, as runs of opaque columns.
TEST(LadderArt, IsExactlyItsPicture) {
  BuildLadderSprite();
  ASSERT_EQ(SpriteWidth(SPR_LADDER), 41);
  ASSERT_EQ(SpriteHeight(SPR_LADDER), 93);
  using Runs = std::vector<std::pair<int, int>>;
  const Runs kPostRung = {{0, 4}, {13, 17}}, kArm = {{0, 17}, {26, 4}}, kRails = {{13, 4}, {26, 4}};
  const Runs kRightPost = {{13, 4}, {26, 4}, {37, 4}}, kRungArm = {{13, 28}}, kRung = {{13, 17}};
  struct Group { int last; const Runs* runs; };  // period rows up to `last`
  const Group kPeriod[] = {{3, &kPostRung}, {5, &kArm},     {7, &kRails},   {11, &kRightPost},
                           {13, &kRungArm}, {14, &kRung},   {18, &kPostRung}, {20, &kArm},
                           {22, &kRails},   {26, &kRightPost}, {28, &kRungArm}, {30, &kRung}};
  const Runs* period[31];
  for (int p = 0, g = 0; p < 31; ++p) {
    if (p > kPeriod[g].last) ++g;
    period[p] = kPeriod[g].runs;
  }
  for (int y = 0; y < 93; ++y) EXPECT_EQ(test::RowRuns(SPR_LADDER, y), *period[y % 31]) << "row " << y;
  EXPECT_EQ(test::OpaqueCount(SPR_LADDER), 1629);
  EXPECT_EQ(test::CountColour(SPR_LADDER, 72, 58, 170), 1629);
  int column20 = 0, column0 = 0, column40 = 0;
  for (int y = 0; y < 93; ++y) {
    column20 += test::PixelRgb(SPR_LADDER, 20, y) >= 0;
    column0 += test::PixelRgb(SPR_LADDER, 0, y) >= 0;
    column40 += test::PixelRgb(SPR_LADDER, 40, y) >= 0;
  }
  EXPECT_EQ(column20, 45);
  EXPECT_EQ(column0, 36);
  EXPECT_EQ(column40, 36);
}

TEST(TitleMarks, EmblemHasItsRowsColoursAndNamedPixels) {
  BuildHitBoxAndIconSprites();
  ASSERT_EQ(SpriteWidth(SPR_TITLE_EMBLEM), 18);
  ASSERT_EQ(SpriteHeight(SPR_TITLE_EMBLEM), 17);
  using Runs = std::vector<std::pair<int, int>>;
  const Runs kRows[17] = {
      {{4, 7}}, {{3, 8}}, {{2, 9}}, {{1, 10}}, {{1, 5}}, {{0, 5}, {11, 7}}, {{0, 4}, {11, 6}},
      {{0, 4}, {11, 5}}, {{0, 4}}, {{0, 4}, {11, 5}}, {{0, 4}, {11, 6}}, {{0, 5}, {11, 7}},
      {{1, 5}, {10, 1}}, {{1, 10}}, {{2, 9}}, {{3, 8}}, {{4, 7}},
  };
  for (int y = 0; y < 17; ++y) EXPECT_EQ(test::RowRuns(SPR_TITLE_EMBLEM, y), kRows[y]) << y;
  const auto h = test::ColourHistogram(SPR_TITLE_EMBLEM);
  EXPECT_EQ(h.size(), 16u);
  EXPECT_EQ(test::CountColour(SPR_TITLE_EMBLEM, 0, 92, 230), 61);
  EXPECT_EQ(test::CountColour(SPR_TITLE_EMBLEM, 0, 92, 229), 37);
  EXPECT_EQ(test::CountColour(SPR_TITLE_EMBLEM, 0, 103, 255), 8);
  EXPECT_EQ(test::CountColour(SPR_TITLE_EMBLEM, 255, 41, 51), 15);
  for (int y : {0, 1, 2, 3, 13, 14, 15, 16}) EXPECT_EQ(test::PixelRgb(SPR_TITLE_EMBLEM, 10, y), 0x0067FF);
  struct Named { int x, y; int64_t rgb; };
  const Named kNamed[] = {{4, 0, 0x002D6B}, {4, 16, 0x003B87}, {10, 12, 0x00275B},
                          {15, 9, 0xFF2A34}, {16, 10, 0xFE2C37}, {17, 11, 0xFA2936}};
  for (const Named& n : kNamed) EXPECT_EQ(test::PixelRgb(SPR_TITLE_EMBLEM, n.x, n.y), n.rgb);
  int blue = 0, red = 0, edge = 0;
  for (const auto& [rgb, count] : h) {
    if ((rgb >> 16) == 0) blue += count; else red += count;
    const int g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
    if ((rgb >> 16) == 0 && g >= 92 && g <= 95 && b >= 233 && b <= 235) edge += count;
  }
  EXPECT_EQ(blue, 127);
  EXPECT_EQ(red, 18);
  EXPECT_EQ(edge, 18);
}

TEST(TitleMarks, CaptionHasItsGreyRampAndWordColumns) {
  BuildHitBoxAndIconSprites();
  ASSERT_EQ(SpriteWidth(SPR_LOADING_CAPTION), 197);
  ASSERT_EQ(SpriteHeight(SPR_LOADING_CAPTION), 17);
  const std::pair<int, int> kRamp[15] = {{255, 586}, {178, 95}, {151, 75}, {131, 79}, {115, 35},
                                         {101, 20}, {88, 57},  {77, 30},  {66, 31},  {56, 22},
                                         {47, 28},  {38, 11},  {30, 24},  {22, 40},  {15, 41}};
  for (const auto& [grey, count] : kRamp)
    EXPECT_EQ(test::CountColour(SPR_LOADING_CAPTION, grey, grey, grey), count) << grey;
  EXPECT_EQ(test::OpaqueCount(SPR_LOADING_CAPTION), 1174);
  auto columnUsed = [](int x) {
    for (int y = 0; y < 17; ++y)
      if (test::PixelRgb(SPR_LOADING_CAPTION, x, y) >= 0) return true;
    return false;
  };
  for (int x : {0, 60, 65, 126, 132, 196}) EXPECT_TRUE(columnUsed(x)) << x;
  for (int x : {61, 62, 63, 64, 127, 128, 129, 130, 131}) EXPECT_FALSE(columnUsed(x)) << x;
  const test::Box b = test::OpaqueBox(SPR_LOADING_CAPTION);
  EXPECT_EQ(b.top, 0);
  EXPECT_EQ(b.bottom, 16);
}

TEST(TitleMarks, CaptionWordsOpenWithTallCapitalsOverJoinedSmallLetters) {
  BuildHitBoxAndIconSprites();
  auto inked = [](int x, int y) { return test::PixelRgb(SPR_LOADING_CAPTION, x, y) >= 0; };
  const int kWordStart[3] = {0, 65, 132}, kWordEnd[3] = {60, 126, 196};
  constexpr int kCapitalWidth = 16;
  for (int w = 0; w < 3; ++w) {
    SCOPED_TRACE(w);
    const int start = kWordStart[w], end = kWordEnd[w];
    // The capital spans every row from 0 to 16.
    for (int y = 0; y < 17; ++y) {
      bool any = false;
      for (int x = start; x < start + kCapitalWidth; ++x) any = any || inked(x, y);
      EXPECT_TRUE(any) << "row " << y;
    }
    // Below the baseline there is nothing but the capital.
    for (int y = 13; y < 17; ++y)
      for (int x = start + kCapitalWidth; x <= end; ++x) EXPECT_FALSE(inked(x, y)) << x << "," << y;
    // The small letters are joined: every column after the capital, up to
    // the word's last, carries ink between the x-height and the baseline.
    for (int x = start + kCapitalWidth; x < end; ++x) {
      bool any = false;
      for (int y = 6; y <= 12; ++y) any = any || inked(x, y);
      EXPECT_TRUE(any) << "column " << x;
    }
  }
}

// At 1x "Wimbolt" keeps its i only if the dot stands clear: among the
// pixels light enough to see (grey 88 or more), the dot is a small blob of
// its own above the x-height, with two empty rows under it and the i's stem
// below those.
TEST(TitleMarks, CaptionDotsTheIOfTheSecondWord) {
  BuildHitBoxAndIconSprites();
  auto seen = [](int x, int y) {
    const int64_t c = test::PixelRgb(SPR_LOADING_CAPTION, x, y);
    return x >= 65 && x <= 126 && y >= 0 && y < 17 && c >= 0 && (c & 0xFF) >= 88;
  };
  std::set<std::pair<int, int>> done;
  int dots = 0;
  for (int y = 0; y < 17; ++y)
    for (int x = 65; x <= 126; ++x) {
      if (!seen(x, y) || done.count({x, y})) continue;
      std::vector<std::pair<int, int>> blob = {{x, y}}, todo = {{x, y}};
      done.insert({x, y});
      while (!todo.empty()) {
        const auto [px, py] = todo.back();
        todo.pop_back();
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx)
            if (seen(px + dx, py + dy) && done.insert({px + dx, py + dy}).second) {
              todo.push_back({px + dx, py + dy});
              blob.push_back({px + dx, py + dy});
            }
      }
      int left = 999, right = -1, bottom = -1;
      for (const auto& [bx, by] : blob)
        left = std::min(left, bx), right = std::max(right, bx), bottom = std::max(bottom, by);
      if (blob.size() > 6 || bottom > 3) continue;
      ++dots;
      bool stem = false;
      for (int cx = left - 1; cx <= right + 1; ++cx) {
        EXPECT_FALSE(seen(cx, bottom + 1) || seen(cx, bottom + 2)) << cx;
        stem = stem || seen(cx, 7);
      }
      EXPECT_TRUE(stem);
    }
  EXPECT_EQ(dots, 1);
}

TEST(TitleMarks, CometDotIsOneWhitePixel) {
  BuildHitBoxAndIconSprites();
  ASSERT_EQ(SpriteWidth(SPR_COMET_DOT), 1);
  ASSERT_EQ(SpriteHeight(SPR_COMET_DOT), 1);
  EXPECT_EQ(test::PixelRgb(SPR_COMET_DOT, 0, 0), 0xFFFFFF);
}


// Row spans of the painted pictures, as (first, last) opaque column of
// single-run rows.
struct Span { int y, first, last; };

void ExpectSingleRuns(int sprite, const std::vector<Span>& spans) {
  for (const Span& s : spans) {
    const std::vector<std::pair<int, int>> want = {{s.first, s.last - s.first + 1}};
    EXPECT_EQ(test::RowRuns(sprite, s.y), want) << sprite << " row " << s.y;
  }
}

struct NamedPixel { int sprite, x, y; int64_t rgb; };

TEST(PaintedPictures, SizesCountsAndNamedPixels) {
  BuildAppleSprite();
  BuildStarItemSprite();
  BuildHitBoxAndIconSprites();
  BuildHeartItemSprite();
  BuildSailboatSprite();
  BuildLollipopSprite();
  // distinct: how many different colours; mostUse: the most pixels any one
  // colour may cover (0 where nothing limits it).
  struct Picture { int number, width, height, opaque, distinct, mostUse; };
  const Picture kPictures[] = {
      {SPR_APPLE, 25, 25, 504, 400, 9},          {SPR_RUNNER_STAR, 30, 30, 382, 362, 0},
      {SPR_C_BADGE, 18, 18, 258, 247, 12},       {SPR_RUNNER_HEART, 40, 24, 708, 646, 6},
      {SPR_RUNNER_SAILBOAT, 32, 31, 502, 472, 4}, {SPR_RUNNER_LOLLIPOP, 30, 30, 390, 297, 13},
  };
  for (const Picture& p : kPictures) {
    SCOPED_TRACE(p.number);
    EXPECT_EQ(SpriteWidth(p.number), p.width);
    EXPECT_EQ(SpriteHeight(p.number), p.height);
    EXPECT_EQ(test::OpaqueCount(p.number), p.opaque);
    const auto colours = test::ColourHistogram(p.number);
    EXPECT_EQ(int(colours.size()), p.distinct);
    int most = 0;
    for (const auto& [rgb, count] : colours) most = std::max(most, count);
    if (p.mostUse > 0) {
      EXPECT_LE(most, p.mostUse);
    }
    const test::Box b = test::OpaqueBox(p.number);
    EXPECT_EQ(b.left, 0);
    EXPECT_EQ(b.right, p.width - 1);
    EXPECT_EQ(b.top, p.number == SPR_RUNNER_STAR ? 1 : 0);
    EXPECT_EQ(b.bottom, p.height - (p.number == SPR_RUNNER_STAR ? 2 : 1));
  }
  const NamedPixel kNamed[] = {
      {SPR_APPLE, 12, 0, 0x050000},         {SPR_APPLE, 19, 10, 0xFCFEE4},
      {SPR_APPLE, 10, 6, 0xB10000},         {SPR_APPLE, 11, 2, 0x917A2A},
      {SPR_APPLE, 23, 18, 0x673D10},        {SPR_APPLE, 0, 0, -1},
      {SPR_APPLE, 24, 24, -1},              {SPR_RUNNER_STAR, 14, 1, 0xE8D48A},
      {SPR_RUNNER_STAR, 15, 1, 0xE9D38A},   {SPR_RUNNER_STAR, 4, 13, 0xFFECC4},
      {SPR_RUNNER_STAR, 5, 13, 0xFFECC4},   {SPR_RUNNER_STAR, 14, 20, 0xFFAF31},
      {SPR_RUNNER_STAR, 6, 26, 0xFF5E00},   {SPR_RUNNER_STAR, 23, 26, 0xFF5A00},
      {SPR_RUNNER_STAR, 13, 3, 0xB29750},   {SPR_RUNNER_STAR, 14, 24, 0x774311},
      {SPR_C_BADGE, 4, 13, 0x1F4042},       {SPR_C_BADGE, 7, 15, 0xC6E7FE},
      {SPR_C_BADGE, 8, 8, -1},              {SPR_C_BADGE, 9, 9, -1},
      {SPR_C_BADGE, 14, 7, -1},             {SPR_C_BADGE, 14, 9, -1},
      {SPR_RUNNER_HEART, 21, 10, 0xFF5000}, {SPR_RUNNER_HEART, 20, 23, 0x8F0000},
      {SPR_RUNNER_HEART, 22, 23, 0x770000}, {SPR_RUNNER_HEART, 20, 2, -1},
      {SPR_RUNNER_HEART, 19, 2, 0},        {SPR_RUNNER_SAILBOAT, 11, 0, 0}, {SPR_RUNNER_SAILBOAT, 12, 24, 0xFEB51C},
      {SPR_RUNNER_SAILBOAT, 25, 20, 0xFFFCA1}, {SPR_RUNNER_SAILBOAT, 2, 30, 0xFFFFFF},
      {SPR_RUNNER_SAILBOAT, 22, 30, 0x424243}, {SPR_RUNNER_SAILBOAT, 10, 3, 0x333124},
      {SPR_RUNNER_LOLLIPOP, 29, 29, -1},     {SPR_RUNNER_LOLLIPOP, 10, 10, 0},
      // the telling shades of the apple's outline and lit side
      {SPR_APPLE, 11, 24, 0x670006},        {SPR_APPLE, 12, 24, 0x690006},
      {SPR_APPLE, 22, 12, 0xFF8D27},        {SPR_APPLE, 22, 9, 0xFF9E2C},
      // the heart's highlight peaks, the boat's sky blues and outline
      {SPR_RUNNER_HEART, 11, 4, 0xFFAA9C},  {SPR_RUNNER_HEART, 28, 4, 0xFFAF9F},
      {SPR_RUNNER_SAILBOAT, 14, 15, 0xADD3FF}, {SPR_RUNNER_SAILBOAT, 22, 14, 0xBFDEFF},
      {SPR_RUNNER_SAILBOAT, 13, 1, 0x57573A},
  };
  for (const NamedPixel& n : kNamed) {
    const int64_t got = test::PixelRgb(n.sprite, n.x, n.y);
    // 0 stands for "visible, whatever its shade".
    if (n.rgb != 0) {
      EXPECT_EQ(got, n.rgb) << n.sprite << " (" << n.x << ", " << n.y << ")";
    } else {
      EXPECT_GT(got, 0) << n.sprite << " (" << n.x << ", " << n.y << ") should be visible";
    }
  }
  EXPECT_GE(test::CountColour(SPR_RUNNER_HEART, 176, 8, 0), 1);  // the ends of the rim along the lobes
  EXPECT_GE(test::CountColour(SPR_RUNNER_HEART, 135, 0, 0), 1);
  EXPECT_EQ(test::CountColour(SPR_APPLE, 253, 47, 62), 9);  // the commonest colour
  EXPECT_EQ(test::CountColour(SPR_APPLE, 250, 46, 61), 6);
  for (int n : {SPR_APPLE, SPR_RUNNER_STAR, SPR_C_BADGE, SPR_RUNNER_HEART, SPR_RUNNER_SAILBOAT,
                SPR_RUNNER_LOLLIPOP})
    EXPECT_EQ(test::CountColour(n, 0, 0, 0), 0) << n;
}

TEST(PaintedPictures, Silhouettes) {
  BuildAppleSprite();
  BuildStarItemSprite();
  BuildHitBoxAndIconSprites();
  BuildHeartItemSprite();
  BuildSailboatSprite();
  BuildLollipopSprite();
  ExpectSingleRuns(SPR_APPLE, {{0, 8, 16}, {1, 10, 15}, {2, 5, 19}, {3, 5, 19}, {4, 2, 22}, {5, 1, 23},
                               {7, 1, 23}, {8, 0, 24}, {15, 0, 24}, {16, 1, 23}, {18, 1, 23},
                               {19, 2, 22}, {20, 2, 22}, {21, 4, 20}, {22, 4, 20}, {23, 5, 19},
                               {24, 8, 16}});
  // The star's outline is mirror-symmetric, its colours are not.
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 30; ++x)
      EXPECT_EQ(test::PixelRgb(SPR_RUNNER_STAR, x, y) >= 0, test::PixelRgb(SPR_RUNNER_STAR, 29 - x, y) >= 0);
  ExpectSingleRuns(SPR_RUNNER_STAR, {{1, 14, 15}, {3, 13, 16}, {5, 12, 17}, {7, 11, 18}, {10, 7, 22},
                                     {11, 0, 29}, {17, 6, 23}, {18, 7, 22}, {23, 7, 22}, {24, 6, 23}});
  EXPECT_EQ(test::RowRuns(SPR_RUNNER_STAR, 28), (std::vector<std::pair<int, int>>{{6, 2}, {22, 2}}));
  // The badge: its outline row by row, with the see-through centre and slot.
  EXPECT_EQ(test::RowRuns(SPR_C_BADGE, 8), (std::vector<std::pair<int, int>>{{0, 8}, {10, 4}, {15, 3}}));
  ExpectSingleRuns(SPR_C_BADGE, {{0, 6, 11}, {1, 4, 13}, {6, 0, 16}, {10, 0, 17}, {13, 1, 16},
                                 {16, 3, 14}, {17, 5, 12}});
  // The heart: the lobes and notch, the widest rows and the point.
  EXPECT_EQ(test::RowRuns(SPR_RUNNER_HEART, 0), (std::vector<std::pair<int, int>>{{7, 8}, {25, 8}}));
  EXPECT_EQ(test::RowRuns(SPR_RUNNER_HEART, 1).size(), 2u);
  EXPECT_EQ(test::RowRuns(SPR_RUNNER_HEART, 2), (std::vector<std::pair<int, int>>{{2, 18}, {21, 17}}));
  ExpectSingleRuns(SPR_RUNNER_HEART, {{7, 0, 39}, {8, 0, 39}, {6, 1, 39}, {9, 1, 39}, {23, 17, 22}});
  for (int x = 18; x <= 22; ++x) EXPECT_EQ(test::PixelRgb(SPR_RUNNER_HEART, x, 1), -1) << x;
  // The sailing boat: apex, boom row, jib row and hull.
  ExpectSingleRuns(SPR_RUNNER_SAILBOAT, {{0, 11, 11}, {24, 2, 28}, {25, 1, 28}, {26, 1, 17}, {27, 0, 11}, {28, 0, 31},
                                         {29, 0, 29}, {30, 0, 22}});
  for (int y = 0; y < 31; ++y) EXPECT_EQ(test::RowRuns(SPR_RUNNER_SAILBOAT, y).size(), 1u) << y;
  // The lollipop: the disc and the three stick lines, exactly.
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 30; ++x) {
      const bool disc = (x - 10) * (x - 10) + (y - 10) * (y - 10) <= 113;
      const bool stick = x >= 10 && x - y >= -1 && x - y <= 1 && !(x == 29 && y == 29);
      EXPECT_EQ(test::PixelRgb(SPR_RUNNER_LOLLIPOP, x, y) >= 0, disc || stick) << x << "," << y;
    }
}

int ChannelStep(int64_t a, int64_t b) {
  int most = 0;
  for (int s = 0; s < 24; s += 8) most = std::max(most, std::abs(int(a >> s & 0xFF) - int(b >> s & 0xFF)));
  return most;
}

// The star's gold and amber are one light: where they meet, down column
// 15/16 in rows 10-18 and across rows 19/20, neighbours differ by a few levels.
TEST(PaintedPictures, StarGoldAndAmberMeetWithoutAnEdge) {
  BuildStarItemSprite();
  const int n = SPR_RUNNER_STAR;
  for (int y = 11; y <= 18; ++y) EXPECT_LE(ChannelStep(test::PixelRgb(n, 15, y), test::PixelRgb(n, 16, y)), 8) << y;
  for (int x = 8; x <= 21; ++x) {
    if (x == 14) continue;  // the amber's telling shade at (14, 20)
    EXPECT_LE(ChannelStep(test::PixelRgb(n, x, 19), test::PixelRgb(n, x, 20)), 8) << x;
  }
}

// The star's legs are shaded, not painted in flat bands: across each row of
// the legs below the body the green spreads over several levels. The dark rim
// at the legs' corners is a burnt orange, a deeper tone of the legs, not a
// brown speck; only its darkest pixel above the gap keeps its brown.
TEST(PaintedPictures, StarLegsAreShadedAndTheirRimIsWarm) {
  BuildStarItemSprite();
  const int n = SPR_RUNNER_STAR;
  for (int y = 25; y <= 28; ++y) {
    int low = 255, high = 0;
    for (int x = 0; x < 30; ++x) {
      const int64_t c = test::PixelRgb(n, x, y);
      if (c < 0 || (c >> 16) < 194) continue;  // the rim pixels of row 27
      low = std::min(low, int(c >> 8 & 0xFF)), high = std::max(high, int(c >> 8 & 0xFF));
    }
    EXPECT_GE(high - low, 6) << "row " << y;
  }
  for (const auto& [x, y] : {std::pair{6, 24}, {23, 24}, {15, 24}, {9, 27}, {20, 27}}) {
    const int64_t c = test::PixelRgb(n, x, y);
    EXPECT_GE(int(c >> 16) - int(c >> 8 & 0xFF), 70) << x << "," << y;
  }
}

// The heart's rim light fades into the fill: from the edge inwards every
// step along a row of the lower left is small.
TEST(PaintedPictures, HeartRimLightFadesIntoTheFill) {
  BuildHeartItemSprite();
  const int n = SPR_RUNNER_HEART;
  for (int y = 11; y <= 22; ++y) {
    const int left = test::RowRuns(n, y).front().first;
    for (int x = left; x < left + 4; ++x)
      EXPECT_LE(ChannelStep(test::PixelRgb(n, x, y), test::PixelRgb(n, x + 1, y)), 32) << x << "," << y;
  }
}

// The boat's sky-blue band runs across the sail to its outline.
TEST(SailboatArt, BandRunsToTheSailsEdge) {
  BuildSailboatSprite();
  for (int y = 13; y <= 15; ++y) {
    const auto run = test::RowRuns(SPR_RUNNER_SAILBOAT, y).front();
    const int outline = run.first + run.second - 1;
    const int64_t last = test::PixelRgb(SPR_RUNNER_SAILBOAT, outline - 1, y);
    EXPECT_GT(last & 0xFF, (last >> 16) + 40) << "row " << y;  // sky blue next to the outline
  }
}

// The badge's C reads: from its centre outwards to the left and upwards the
// C's red, the dark gap and the ring follow one another.
TEST(TitleMarks, BadgeCIsSetOffFromTheRing) {
  BuildHitBoxAndIconSprites();
  auto kind = [](int x, int y) {
    const int64_t rgb = test::PixelRgb(SPR_C_BADGE, x, y);
    const int r = int(rgb >> 16), g = int(rgb >> 8) & 0xFF;
    return r < 80 ? 'd' : g < 40 ? 'r' : 'l';  // dark, red, light
  };
  std::string left, up;
  for (int x = 7; x >= 0; --x) left += kind(x, 8);
  for (int y = 7; y >= 0; --y) up += kind(8, y);
  EXPECT_EQ(left, "ddrrdrrr");
  EXPECT_EQ(up, "ddrrdlll");
}

// The lollipop's disc by colour family: near-white when every channel is
// high, red when red is strong and green and blue are low, pink for the
// blends between.
enum class Candy { kRed, kWhite, kPink };

Candy CandyFamily(int64_t rgb) {
  const int r = int(rgb >> 16) & 0xFF, g = int(rgb >> 8) & 0xFF, b = int(rgb) & 0xFF;
  if (r >= 220 && g >= 220 && b >= 220) return Candy::kWhite;
  if (r >= 120 && g <= 80 && b <= 80) return Candy::kRed;
  return Candy::kPink;
}

bool InDisc(int x, int y) { return (x - 10) * (x - 10) + (y - 10) * (y - 10) <= 113; }

Candy DiscFamily(int x, int y) { return CandyFamily(test::PixelRgb(SPR_RUNNER_LOLLIPOP, x, y)); }

TEST(LollipopArt, DiscFamiliesHaveTheirCounts) {
  BuildLollipopSprite();
  int red = 0, white = 0, pink = 0, rimRed = 0, rim = 0;
  for (int y = 0; y <= 20; ++y)
    for (int x = 0; x <= 20; ++x) {
      if (!InDisc(x, y)) continue;
      const Candy c = DiscFamily(x, y);
      red += c == Candy::kRed;
      white += c == Candy::kWhite;
      pink += c == Candy::kPink;
      const bool onRim = !InDisc(x + 1, y) || !InDisc(x - 1, y) || !InDisc(x, y + 1) || !InDisc(x, y - 1);
      rim += onRim;
      rimRed += onRim && c == Candy::kRed;
    }
  EXPECT_EQ(red, 175);
  EXPECT_EQ(white, 120);
  EXPECT_EQ(pink, 62);
  EXPECT_EQ(rim, 60);
  EXPECT_EQ(rimRed, 60);  // the outline is red all around
  // No pixel anywhere is pure white.
  EXPECT_EQ(test::CountColour(SPR_RUNNER_LOLLIPOP, 255, 255, 255), 0);
}

TEST(LollipopArt, RimIsBrightOnItsStraightRunsAndDarkOnTheSteps) {
  BuildLollipopSprite();
  // The four straight runs of seven: rows 0 and 20, columns 0 and 20, x or y 7-13.
  for (int i = 7; i <= 13; ++i) {
    const int64_t run[4] = {test::PixelRgb(SPR_RUNNER_LOLLIPOP, i, 0), test::PixelRgb(SPR_RUNNER_LOLLIPOP, i, 20),
                            test::PixelRgb(SPR_RUNNER_LOLLIPOP, 0, i), test::PixelRgb(SPR_RUNNER_LOLLIPOP, 20, i)};
    for (int64_t rgb : run) {
      const int red = int(rgb >> 16);
      EXPECT_EQ(red, i == 7 || i == 13 ? 186 : 255) << i;  // darker at both ends
    }
  }
  EXPECT_EQ(test::PixelRgb(SPR_RUNNER_LOLLIPOP, 3, 2), 0x950D0D);  // a diagonal step, darkest
}

TEST(LollipopArt, PinwheelArmsFollowTheirPath) {
  BuildLollipopSprite();
  // The white arm that leaves the centre upwards.
  struct Case { int x, y; Candy family; };
  const Case kCases[] = {
      {10, 8, Candy::kWhite}, {10, 6, Candy::kWhite}, {1, 7, Candy::kWhite},  {11, 4, Candy::kRed},
      {10, 10, Candy::kRed},  {10, 9, Candy::kPink},  {9, 10, Candy::kPink},  {11, 10, Candy::kPink},
      {10, 11, Candy::kPink},
  };
  for (const Case& c : kCases) EXPECT_EQ(DiscFamily(c.x, c.y), c.family) << c.x << "," << c.y;
  for (int x = 3; x <= 10; ++x) EXPECT_EQ(DiscFamily(x, 4), Candy::kWhite) << x;
  // The other white arms are the same shape turned by quarter turns.
  for (int y = 0; y <= 20; ++y)
    for (int x = 0; x <= 20; ++x) {
      if (!InDisc(x, y)) continue;
      const int tx = 10 + (y - 10), ty = 10 - (x - 10);  // a quarter turn about (10, 10)
      EXPECT_EQ(DiscFamily(x, y) == Candy::kWhite, DiscFamily(tx, ty) == Candy::kWhite) << x << "," << y;
    }
}

TEST(LollipopArt, EveryCircleCrossesFourWhiteAndFourRedBands) {
  BuildLollipopSprite();
  for (int d = 2; d <= 8; ++d) {
    // The pixels at distance d (rounded), in order of angle about the centre;
    // pink blends between the bands are passed over.
    std::vector<std::pair<double, Candy>> ring;
    for (int y = 0; y <= 20; ++y)
      for (int x = 0; x <= 20; ++x) {
        const double dist = std::hypot(x - 10, y - 10);
        if (std::lround(dist) != d) continue;
        const Candy c = DiscFamily(x, y);
        if (c != Candy::kPink) ring.push_back({std::atan2(double(10 - x), double(10 - y)), c});
      }
    std::sort(ring.begin(), ring.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    int whiteBands = 0, redBands = 0;
    for (size_t i = 0; i < ring.size(); ++i) {
      const Candy before = ring[(i + ring.size() - 1) % ring.size()].second;
      if (ring[i].second == before) continue;
      (ring[i].second == Candy::kWhite ? whiteBands : redBands) += 1;
    }
    EXPECT_EQ(whiteBands, 4) << "distance " << d;
    EXPECT_EQ(redBands, 4) << "distance " << d;
  }
}

// The badge's colour families: bluish where blue clearly leads red, orange
// to gold where green clearly leads blue, grey where red stands close to the
// lower of green and blue (a faint red cast at most), red for the rest.
enum class BadgeFamily { kGrey, kRed, kOrange, kBlue };

BadgeFamily BadgeFamilyOf(uint32_t rgb) {
  const int r = int(rgb >> 16) & 0xFF, g = int(rgb >> 8) & 0xFF, b = int(rgb) & 0xFF;
  if (b >= r + 20) return BadgeFamily::kBlue;
  if (g >= b + 15) return BadgeFamily::kOrange;
  if (r - std::min(g, b) <= 30) return BadgeFamily::kGrey;
  return BadgeFamily::kRed;
}

TEST(TitleMarks, BadgeHasItsRowsFamiliesAndGlints) {
  BuildHitBoxAndIconSprites();
  ASSERT_EQ(SpriteWidth(SPR_C_BADGE), 18);
  ASSERT_EQ(SpriteHeight(SPR_C_BADGE), 18);
  using Runs = std::vector<std::pair<int, int>>;
  const Runs kMouth = {{0, 8}, {10, 4}, {15, 3}};
  const Runs kRows[18] = {{{6, 6}},  {{4, 10}}, {{2, 13}}, {{2, 14}}, {{1, 15}}, {{1, 16}},
                          {{0, 17}}, {{0, 14}, {15, 3}}, kMouth, kMouth, {{0, 18}}, {{0, 18}},
                          {{0, 18}}, {{1, 16}}, {{1, 16}}, {{2, 14}}, {{3, 12}}, {{5, 8}}};
  for (int y = 0; y < 18; ++y) EXPECT_EQ(test::RowRuns(SPR_C_BADGE, y), kRows[y]) << "row " << y;
  EXPECT_EQ(test::OpaqueCount(SPR_C_BADGE), 258);
  const auto h = test::ColourHistogram(SPR_C_BADGE);
  EXPECT_EQ(h.size(), 247u);
  struct Tally { int colours = 0, pixels = 0; };
  Tally tally[4];
  for (const auto& [rgb, count] : h) {
    Tally& t = tally[int(BadgeFamilyOf(rgb))];
    ++t.colours;
    t.pixels += count;
  }
  const int kColours[4] = {110, 114, 19, 4}, kPixels[4] = {121, 114, 19, 4};
  for (int f = 0; f < 4; ++f) {
    EXPECT_EQ(tally[f].colours, kColours[f]) << "family " << f;
    EXPECT_EQ(tally[f].pixels, kPixels[f]) << "family " << f;
  }
  EXPECT_EQ(test::CountColour(SPR_C_BADGE, 255, 255, 255), 12);
  // The ends of the families' ranges and the named oranges are there.
  for (uint32_t rgb : {0x000505u, 0x620000u, 0xF40000u, 0xFFD3D6u, 0x7E5433u, 0xFFB78Cu, 0xFF5B20u,
                       0xFFB22Du, 0xEBA331u})
    EXPECT_EQ(h.count(rgb), 1u) << std::hex << rgb;
  // Where each family lies, and the extremes of grey and red.
  int darkestGrey = 1000, darkestRed = 256, strongestRed = 0;
  for (int y = 0; y < 18; ++y)
    for (int x = 0; x < 18; ++x) {
      const int64_t rgb = test::PixelRgb(SPR_C_BADGE, x, y);
      if (rgb < 0) continue;
      const int r = int(rgb >> 16), g = int(rgb >> 8) & 0xFF, b = int(rgb) & 0xFF;
      switch (BadgeFamilyOf(uint32_t(rgb))) {
        case BadgeFamily::kRed:
          EXPECT_TRUE(y >= 3 && y <= 15) << x << "," << y;
          darkestRed = std::min(darkestRed, r);
          if (g == 0 && b == 0) strongestRed = std::max(strongestRed, r);
          break;
        case BadgeFamily::kOrange: EXPECT_GE(y, 15) << x; break;
        case BadgeFamily::kGrey:
          darkestGrey = std::min(darkestGrey, r + g + b);
          if (rgb == 0xFFFFFF) {
            EXPECT_TRUE(y <= 5 || (y >= 9 && y <= 15)) << x << "," << y;
          }
          break;
        case BadgeFamily::kBlue: break;
      }
    }
  EXPECT_EQ(darkestGrey, 10);
  EXPECT_EQ(darkestRed, 98);
  EXPECT_EQ(strongestRed, 244);
  const NamedPixel kBlues[] = {{SPR_C_BADGE, 4, 13, 0x1F4042}, {SPR_C_BADGE, 5, 14, 0x5E7E85},
                               {SPR_C_BADGE, 8, 11, 0xB5CDCD}, {SPR_C_BADGE, 7, 15, 0xC6E7FE}};
  for (const NamedPixel& n : kBlues) EXPECT_EQ(test::PixelRgb(n.sprite, n.x, n.y), n.rgb) << n.x << "," << n.y;
  // The top rows are highlight only.
  for (int y = 0; y <= 2; ++y)
    for (const auto& [start, length] : test::RowRuns(SPR_C_BADGE, y))
      for (int x = start; x < start + length; ++x)
        EXPECT_EQ(BadgeFamilyOf(uint32_t(test::PixelRgb(SPR_C_BADGE, x, y))), BadgeFamily::kGrey);
}

// The sailing boat's parts by place: the main sail is column 11 and right of
// it in rows 0-25, the mast column 10 in rows 3-24, the boom row 26 x 12-17;
// the jib lies left of the mast down to row 27 and stands on the deck line,
// whose first twelve pixels (row 28, x 0-11) are its foot.
TEST(SailboatArt, PartsHaveTheirPixelCounts) {
  BuildSailboatSprite();
  auto opaque = [](int x, int y) { return test::PixelRgb(SPR_RUNNER_SAILBOAT, x, y) >= 0; };
  int mainSail = 0, mast = 0, jibAboveDeck = 0, hull = 0, boom = 0;
  for (int y = 0; y < 31; ++y)
    for (int x = 0; x < 32; ++x) {
      if (!opaque(x, y)) continue;
      if (y >= 28) ++hull;
      else if (y == 26 && x >= 12) ++boom;
      else if (x == 10 && y >= 3 && y <= 24) ++mast;
      else if (x >= 11 && y <= 25) ++mainSail;
      else ++jibAboveDeck;
    }
  EXPECT_EQ(mainSail, 291);
  EXPECT_EQ(mast, 22);
  EXPECT_EQ(boom, 6);
  EXPECT_EQ(hull, 85);
  EXPECT_EQ(jibAboveDeck + 12, 110);
  EXPECT_EQ(mainSail + mast + boom + hull + jibAboveDeck, 502);
  // The glare and the sky-blue band across the main sail.
  int glare = 0, sky = 0;
  for (int y = 10; y <= 15; ++y)
    for (int x = 11; x < 32; ++x) {
      const int64_t rgb = test::PixelRgb(SPR_RUNNER_SAILBOAT, x, y);
      if (rgb < 0) continue;
      const int r = int(rgb >> 16), g = int(rgb >> 8) & 0xFF, b = int(rgb) & 0xFF;
      if (r >= 245 && g >= 245 && b >= 220) {
        ++glare;
        EXPECT_TRUE(y <= 12 && x >= 16 && x <= (y == 12 ? 19 : 18)) << x << "," << y;
      }
      if (b > r + 40) {
        ++sky;
        EXPECT_GE(y, 13) << x;
      }
    }
  EXPECT_EQ(glare, 10);
  EXPECT_EQ(sky, 27);
  // Six dark brown boom pixels.
  for (int x = 12; x <= 17; ++x) EXPECT_LT(test::PixelRgb(SPR_RUNNER_SAILBOAT, x, 26) >> 16, 64) << x;
}

TEST(LollipopArt, DiscAndStickKeepTheirOwnColours) {
  BuildLollipopSprite();
  std::map<int64_t, int> disc, stick;
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 30; ++x) {
      const int64_t rgb = test::PixelRgb(SPR_RUNNER_LOLLIPOP, x, y);
      if (rgb >= 0) ++(InDisc(x, y) ? disc : stick)[rgb];
    }
  EXPECT_EQ(disc.size(), 285u);
  EXPECT_EQ(stick.size(), 12u);
  for (const auto& [rgb, count] : stick) EXPECT_EQ(disc.count(rgb), 0u) << std::hex << rgb;
  // The commonest colour is the lower arms' white, on 13 pixels.
  int most = 0;
  int64_t commonest = -1;
  for (const auto* m : {&disc, &stick})
    for (const auto& [rgb, count] : *m)
      if (count > most) {
        most = count;
        commonest = rgb;
      }
  EXPECT_EQ(commonest, 0xFAFFFF);
  EXPECT_EQ(most, 13);
  EXPECT_EQ(test::PixelRgb(SPR_RUNNER_LOLLIPOP, 10, 10), 0xED0C05);  // the centre
  EXPECT_EQ(stick[0x929394], 8);
  EXPECT_EQ(stick[0xDEDEDF], 8);
  EXPECT_EQ(stick[0xDBDADB], 8);
}

}  // namespace
}  // namespace wimbolt
