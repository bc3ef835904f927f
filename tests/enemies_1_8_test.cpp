// The enemies of levels 1 to 8 read back from the built sprites: every
// sprite's size, colours, extent, cells and symmetry, the recolouring between
// an enemy's colours, and the details of each set.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "art/builders.h"
#include "platform/platform.h"
#include "tests/support/sprite_reader.h"

namespace wimbolt {
namespace {

using test::PixelRgb;
using test::RowRuns;
using test::RowsMirrored;

constexpr uint32_t kViolet = 0x867ADE, kPink = 0xC18178, kYellow = 0xD5DF7C, kGreen = 0x72B14B,
                   kGrey = 0xB3B3B3;
constexpr uint32_t kWhite = 0xFFFFFF, kBrown = 0x924A40, kRust = 0xAE5144, kPupil = 0x2B2121;
constexpr int64_t kClear = -1;

void BuildEnemiesOfLevels1To8() {
  BuildGreenChomperSprites();
  BuildVioletChomperSprites();
  BuildPinkChomperSprites();
  BuildYellowChomperSprites();
  BuildGreyChomperSprites();
  BuildVioletBlobSprites();
  BuildPinkBlobSprites();
  BuildGreenBlobSprites();
  BuildYellowBlobSprites();
  BuildGreyBlobSprites();
  BuildStalkEyeEnemySprites();
  BuildSpiderEnemySprites();
  BuildCrabEnemySprites();
  BuildCyclopsEnemySprites();
  BuildBallFaceEnemySprites();
  BuildGoggleBotEnemySprites();
}

struct FrameFacts {
  int height;
  int body, white, brown, other;  // pixels of each colour
  test::Box box;                  // extent of the opaque pixels
  bool mirrored;                  // the whole frame is its own left-right mirror
};

struct SetFacts {
  const char* name;
  std::vector<std::pair<int, uint32_t>> variants;  // first sprite and body colour
  int cellWidth, cellHeight, originX;
  uint32_t other;  // the set's fourth colour, where it has one
  FrameFacts frame[3];
};

std::vector<std::pair<int, uint32_t>> UsualOrder(int first) {
  return {{first, kViolet}, {first + 3, kPink}, {first + 6, kYellow}, {first + 9, kGreen},
          {first + 12, kGrey}};
}

const std::vector<SetFacts>& Sets() {
  static const std::vector<SetFacts> sets = {
      {"green, violet and pink chompers",
       {{64, kGreen}, {82, kViolet}, {85, kPink}},
       4, 2, 0, 0,
       {{28, 464, 176, 128, 0, {0, 0, 47, 27}, true},
        {36, 480, 256, 128, 0, {0, 0, 47, 35}, true},
        {42, 512, 256, 160, 0, {0, 0, 47, 41}, true}}},
      {"yellow and grey chompers",
       {{88, kYellow}, {91, kGrey}},
       2, 2, 0, 0,
       {{28, 464, 176, 128, 0, {0, 0, 47, 27}, true},
        {36, 480, 256, 128, 0, {0, 0, 47, 35}, true},
        {42, 512, 256, 160, 0, {0, 0, 47, 41}, false}}},
      {"violet, pink, green and grey blobs",
       {{94, kViolet}, {97, kPink}, {100, kGreen}, {106, kGrey}},
       4, 2, 2, 0,
       {{36, 640, 208, 56, 0, {2, 4, 45, 35}, true},
        {36, 656, 208, 56, 0, {2, 2, 45, 35}, true},
        {36, 672, 208, 56, 0, {2, 0, 45, 35}, true}}},
      {"yellow blob",
       {{103, kYellow}},
       4, 2, 2, 0,
       {{36, 672, 208, 56, 0, {2, 0, 45, 35}, true},
        {36, 656, 208, 56, 0, {2, 2, 45, 35}, true},
        {36, 672, 208, 56, 0, {2, 0, 45, 35}, true}}},
      {"stalk-eyes",
       {{110, kPink}, {113, kViolet}, {116, kYellow}, {119, kGreen}, {122, kGrey}},
       4, 2, 2, 0,
       {{42, 384, 192, 144, 0, {2, 2, 45, 41}, true},
        {42, 400, 296, 144, 0, {2, 2, 45, 41}, true},
        {42, 416, 192, 144, 0, {2, 0, 45, 41}, true}}},
      {"spider",
       {{128, kWhite}},
       4, 2, 0, 0,
       {{42, 528, 0, 0, 0, {0, 8, 47, 41}, true},
        {42, 544, 0, 0, 0, {0, 6, 47, 41}, true},
        {42, 576, 0, 0, 0, {0, 2, 47, 41}, true}}},
      {"crabs",
       UsualOrder(138),
       4, 2, 0, kRust,
       {{38, 480, 48, 0, 48, {0, 4, 47, 37}, true},
        {38, 512, 48, 0, 48, {0, 2, 47, 37}, true},
        {38, 544, 48, 0, 48, {0, 0, 47, 37}, true}}},
      {"cyclopes",
       UsualOrder(153),
       4, 2, 0, kPupil,
       {{30, 512, 96, 32, 32, {4, 8, 43, 29}, false},
        {30, 512, 96, 32, 32, {4, 4, 43, 25}, false},
        {30, 512, 96, 32, 32, {4, 0, 43, 21}, false}}},
      {"ball faces",
       UsualOrder(170),
       4, 2, 0, 0,
       {{36, 976, 96, 176, 0, {0, 0, 47, 35}, true},
        {36, 1104, 48, 112, 0, {0, 0, 47, 35}, false},
        {36, 1104, 48, 112, 0, {0, 0, 47, 35}, false}}},
      {"goggle bots",
       UsualOrder(188),
       4, 2, 0, 0,
       {{36, 384, 32, 160, 0, {0, 6, 47, 35}, false},
        {36, 384, 32, 144, 0, {0, 6, 47, 35}, false},
        {36, 384, 32, 128, 0, {0, 6, 47, 35}, true}}},
  };
  return sets;
}

// True when sprite b is sprite a with body colour `from` replaced by `to`.
bool RecolouredCopy(int a, uint32_t from, int b, uint32_t to) {
  if (SpriteWidth(a) != SpriteWidth(b) || SpriteHeight(a) != SpriteHeight(b)) return false;
  for (int y = 0; y < SpriteHeight(a); ++y)
    for (int x = 0; x < SpriteWidth(a); ++x) {
      const int64_t pa = PixelRgb(a, x, y), pb = PixelRgb(b, x, y);
      if (pa == int64_t(from) ? pb != int64_t(to) : pb != pa) return false;
    }
  return true;
}

// Every pixel of the box (both ends included) shows `rgb`, or kClear.
bool BoxShows(int sprite, int left, int top, int right, int bottom, int64_t rgb) {
  for (int y = top; y <= bottom; ++y)
    for (int x = left; x <= right; ++x)
      if (PixelRgb(sprite, x, y) != rgb) return false;
  return true;
}

bool RowsEqual(int a, int b, int top, int bottom) {
  for (int y = top; y <= bottom; ++y)
    for (int x = 0; x < SpriteWidth(a); ++x)
      if (PixelRgb(a, x, y) != PixelRgb(b, x, y)) return false;
  return true;
}

// Colour of the 4 x 2 cell (c, r).
int64_t Cell(int sprite, int c, int r) { return PixelRgb(sprite, 4 * c, 2 * r); }

using Runs = std::vector<std::pair<int, int>>;

TEST(EnemyArtLevels1To8, EverySpriteHasItsSizeColoursExtentCellsAndSymmetry) {
  BuildEnemiesOfLevels1To8();
  int sprites = 0;
  for (const SetFacts& set : Sets()) {
    for (const auto& [first, body] : set.variants)
      for (int f = 0; f < 3; ++f) {
        const int n = first + f;
        const FrameFacts& facts = set.frame[f];
        SCOPED_TRACE(testing::Message() << set.name << ", sprite " << n);
        ++sprites;
        ASSERT_EQ(SpriteWidth(n), 48);
        ASSERT_EQ(SpriteHeight(n), facts.height);
        std::map<uint32_t, int> expected;
        for (const auto& [rgb, count] : std::vector<std::pair<uint32_t, int>>{
                 {body, facts.body}, {kWhite, facts.white}, {kBrown, facts.brown},
                 {set.other, facts.other}})
          if (count > 0) expected[rgb] += count;
        EXPECT_EQ(test::ColourHistogram(n), expected);
        const test::Box box = test::OpaqueBox(n);
        EXPECT_EQ(box.left, facts.box.left);
        EXPECT_EQ(box.top, facts.box.top);
        EXPECT_EQ(box.right, facts.box.right);
        EXPECT_EQ(box.bottom, facts.box.bottom);
        for (int y = 0; y < facts.height; y += set.cellHeight)
          for (int x = set.originX; x + set.cellWidth <= 48; x += set.cellWidth)
            EXPECT_TRUE(test::CellUniform(n, x, y, set.cellWidth, set.cellHeight))
                << "cell at (" << x << ", " << y << ")";
        EXPECT_EQ(test::IsMirror(n, n), facts.mirrored);
        // Every colour of a set shows the same picture in its own body colour.
        const auto& [first0, body0] = set.variants[0];
        EXPECT_TRUE(RecolouredCopy(first0 + f, body0, n, body));
      }
  }
  EXPECT_EQ(sprites, 108);
}

TEST(EnemyArtLevels1To8, BuildingAgainGivesTheSamePictures) {
  BuildEnemiesOfLevels1To8();
  std::vector<std::vector<std::string>> first;
  std::vector<std::map<uint32_t, int>> colours;
  for (int n = 64; n <= 202; ++n) {
    first.push_back(test::Silhouette(n));
    colours.push_back(test::ColourHistogram(n));
  }
  BuildEnemiesOfLevels1To8();
  for (int n = 64; n <= 202; ++n) {
    EXPECT_EQ(test::Silhouette(n), first[n - 64]) << n;
    EXPECT_EQ(test::ColourHistogram(n), colours[n - 64]) << n;
  }
}

TEST(EnemyArtLevels1To8, ChompersOpenTheirJawsUnderFixedBrows) {
  BuildEnemiesOfLevels1To8();
  const int kHeights[3] = {28, 36, 42};
  const int kLip[3] = {12, 14, 16};
  const int kEyesTop[3] = {4, 6, 8};
  const int kSideWalls[3][2] = {{6, 21}, {8, 27}, {10, 33}};  // rows reaching both edges
  for (int first : {64, 82, 85, 88, 91})
    for (int f = 0; f < 3; ++f) {
      const int n = first + f, h = kHeights[f];
      SCOPED_TRACE(n);
      // The upper lip is the only row pair that is solid across the sprite.
      for (int y = 0; y < h; ++y) {
        const bool solid = RowRuns(n, y) == Runs{{0, 48}};
        EXPECT_EQ(solid, y == kLip[f] || y == kLip[f] + 1) << y;
      }
      // The brows stay on top; the rows between brows and eyes are empty.
      EXPECT_EQ(RowRuns(n, 0), (Runs{{12, 8}, {28, 8}}));
      EXPECT_EQ(PixelRgb(n, 12, 0), kBrown);
      EXPECT_TRUE(BoxShows(n, 0, 4, 47, kEyesTop[f] - 1, kClear));
      EXPECT_TRUE(BoxShows(n, 12, kEyesTop[f], 19, kEyesTop[f] + 3, kWhite));
      EXPECT_TRUE(BoxShows(n, 16, kEyesTop[f] + 4, 19, kEyesTop[f] + 7, kBrown));
      for (int y = 0; y < h; ++y) {
        const bool walls = PixelRgb(n, 0, y) != kClear && PixelRgb(n, 47, y) != kClear;
        EXPECT_EQ(walls, y >= kSideWalls[f][0] && y <= kSideWalls[f][1]) << y;
      }
      EXPECT_EQ(PixelRgb(n, 0, 0), kClear);
      EXPECT_EQ(PixelRgb(n, 47, 0), kClear);
      EXPECT_EQ(PixelRgb(n, 0, h - 1), kClear);
      EXPECT_EQ(PixelRgb(n, 47, h - 1), kClear);
    }
  // The chin's last row in the wide-open jaw: centred in green, violet and
  // pink, 2 pixels to the left in yellow and grey, whose other rows all
  // stay symmetric.
  for (int n : {66, 84, 87}) EXPECT_EQ(RowRuns(n, 40), (Runs{{12, 24}})) << n;
  for (int n : {90, 93}) {
    EXPECT_EQ(RowRuns(n, 40), (Runs{{10, 24}})) << n;
    EXPECT_EQ(RowRuns(n, 41), (Runs{{10, 24}})) << n;
    EXPECT_TRUE(RowsMirrored(n, 0, 39)) << n;
  }
  // Frames 1 and 2 of green and yellow differ only in their body colour.
  EXPECT_TRUE(RecolouredCopy(64, kGreen, 88, kYellow));
  EXPECT_TRUE(RecolouredCopy(65, kGreen, 89, kYellow));
}

TEST(EnemyArtLevels1To8, BlobsBobOnFixedFeetWhileTheirPupilsRoll) {
  BuildEnemiesOfLevels1To8();
  // The yellow blob stands tall in its first frame as in its last.
  EXPECT_TRUE(test::SamePixels(103, 105));
  EXPECT_FALSE(test::SamePixels(103, 106));
  EXPECT_TRUE(RecolouredCopy(107, kGrey, 104, kYellow));
  EXPECT_TRUE(RecolouredCopy(108, kGrey, 105, kYellow));
  struct Pose {
    int sprite, eyesTop, pupilLeft, pupilTop, legLeft;
  };
  // Pupils are see-through holes in the white eyes: upper outer, lower outer,
  // lower inner corner; the legs stand 12, 4 and 12 pixels apart.
  const Pose kPoses[] = {{94, 10, 14, 10, 14}, {95, 8, 14, 12, 18}, {96, 6, 18, 10, 14},
                         {97, 10, 14, 10, 14}, {101, 8, 14, 12, 18}, {108, 6, 18, 10, 14}};
  for (const Pose& p : kPoses) {
    SCOPED_TRACE(p.sprite);
    const int n = p.sprite, t = p.eyesTop;
    int eyeWhite = 0;
    for (int y = t; y < t + 6; ++y)
      for (int x = 14; x <= 33; ++x) eyeWhite += PixelRgb(n, x, y) == kWhite;
    EXPECT_EQ(eyeWhite, 80);
    EXPECT_TRUE(BoxShows(n, p.pupilLeft, p.pupilTop, p.pupilLeft + 3, p.pupilTop + 1, kClear));
    EXPECT_TRUE(BoxShows(n, 47 - p.pupilLeft - 3, p.pupilTop, 47 - p.pupilLeft, p.pupilTop + 1,
                         kClear));
    // Hands beside the lowest eye rows, cheeks and smile below.
    EXPECT_TRUE(BoxShows(n, 2, t + 4, 5, t + 7, kWhite));
    EXPECT_TRUE(BoxShows(n, 14, t + 8, 17, t + 11, kBrown));
    EXPECT_TRUE(BoxShows(n, 18, t + 12, 21, t + 13, kBrown));
    EXPECT_TRUE(BoxShows(n, 22, t + 14, 25, t + 15, kBrown));
    EXPECT_EQ(RowRuns(n, 31), (Runs{{p.legLeft, 4}, {44 - p.legLeft, 4}}));
    for (int y = 32; y <= 35; ++y)
      for (const auto& [x, length] : RowRuns(n, y))
        EXPECT_TRUE(BoxShows(n, x, y, x + length - 1, y, kWhite)) << y;
    EXPECT_EQ(RowRuns(n, 35), (Runs{{p.legLeft - 12, 16}, {44 - p.legLeft, 16}}));
  }
}

TEST(EnemyArtLevels1To8, StalkEyesRaiseTheirEyesAboveAFixedBody) {
  BuildEnemiesOfLevels1To8();
  for (int first = 110; first <= 122; first += 3) {
    SCOPED_TRACE(first);
    // Frames 1 and 3 share the body and legs; frames 1 and 2 the brows.
    EXPECT_TRUE(RowsEqual(first, first + 2, 14, 41));
    EXPECT_TRUE(RowsEqual(first, first + 1, 0, 5));
    // Frame 1: the brows stand apart from the eyes by an empty block row.
    EXPECT_TRUE(BoxShows(first, 0, 6, 47, 7, kClear));
    // The pupils are see-through, closed below by the stalks.
    const int kPupilTop[3] = {10, 8, 6};
    for (int f = 0; f < 3; ++f) {
      EXPECT_TRUE(BoxShows(first + f, 14, kPupilTop[f], 17, kPupilTop[f] + 3, kClear));
      EXPECT_TRUE(BoxShows(first + f, 30, kPupilTop[f], 33, kPupilTop[f] + 3, kClear));
      EXPECT_NE(PixelRgb(first + f, 14, kPupilTop[f] + 4), kClear);
    }
    // Frames 2 and 3: a see-through notch under each brow's apex.
    EXPECT_TRUE(BoxShows(first + 1, 14, 4, 17, 5, kClear));
    EXPECT_EQ(PixelRgb(first + 1, 14, 2), kBrown);
    EXPECT_EQ(PixelRgb(first + 2, 30, 2), kClear);
    EXPECT_EQ(PixelRgb(first + 2, 30, 0), kBrown);
    // The feet spread outward in frame 2.
    EXPECT_EQ(RowRuns(first, 41), (Runs{{6, 12}, {30, 12}}));
    EXPECT_EQ(RowRuns(first + 1, 41), (Runs{{2, 12}, {34, 12}}));
    // The T-shaped mouth stands in the see-through middle.
    EXPECT_TRUE(BoxShows(first, 18, 30, 29, 31, kBrown));
    EXPECT_TRUE(BoxShows(first, 22, 32, 25, 33, kBrown));
    EXPECT_TRUE(BoxShows(first, 14, 32, 17, 33, kClear));
  }
}

// Sizes of the 4-connected see-through areas that do not reach the border.
std::vector<int> EnclosedHoles(int sprite) {
  const int w = SpriteWidth(sprite), h = SpriteHeight(sprite);
  std::vector<int> seen(w * h, 0), holes;
  for (int start = 0; start < w * h; ++start) {
    if (seen[start] || PixelRgb(sprite, start % w, start / w) != kClear) continue;
    std::vector<int> stack{start};
    seen[start] = 1;
    int size = 0;
    bool border = false;
    while (!stack.empty()) {
      const int p = stack.back();
      stack.pop_back();
      ++size;
      const int x = p % w, y = p / w;
      border = border || x == 0 || y == 0 || x == w - 1 || y == h - 1;
      const int next[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
      for (const auto& q : next) {
        if (q[0] < 0 || q[1] < 0 || q[0] >= w || q[1] >= h) continue;
        const int i = q[1] * w + q[0];
        if (!seen[i] && PixelRgb(sprite, q[0], q[1]) == kClear) {
          seen[i] = 1;
          stack.push_back(i);
        }
      }
    }
    if (!border) holes.push_back(size);
  }
  return holes;
}

TEST(EnemyArtLevels1To8, SpiderIsOneWhitePieceWithTwoPockets) {
  BuildEnemiesOfLevels1To8();
  // The rear legs' tips stay on the bottom row while moving outward.
  const int kTip[3] = {12, 8, 0};
  for (int f = 0; f < 3; ++f) {
    const int n = SPR_ENEMY_SPIDER + f;
    SCOPED_TRACE(n);
    // White only, so the level's tint gives each enemy its colour.
    EXPECT_EQ(test::ColourHistogram(n).size(), 1u);
    EXPECT_EQ(test::CountColour(n, 255, 255, 255), test::OpaqueCount(n));
    EXPECT_EQ(EnclosedHoles(n), (std::vector<int>{32, 32}));
    EXPECT_TRUE(BoxShows(n, 12, 20 - 2 * f, 15, 25 - 2 * f, kClear));
    EXPECT_TRUE(BoxShows(n, 16, 24 - 2 * f, 19, 25 - 2 * f, kClear));
    EXPECT_EQ(RowRuns(n, 41), (Runs{{kTip[f], 4}, {44 - kTip[f], 4}}));
  }
}

TEST(EnemyArtLevels1To8, CrabsCarryTheirEyesCapsAndFeetWhereTheyShould) {
  BuildEnemiesOfLevels1To8();
  struct CrabFrame {
    int apexRow, eyeTop, eyeColumn, mouthRow;
    std::vector<int> feet;  // occupied cells of the bottom row, left half
  };
  const CrabFrame kFrames[3] = {{2, 4, 2, 11, {1, 4}}, {1, 3, 1, 10, {0}}, {0, 2, 1, 10, {0, 3}}};
  for (int first = 138; first <= 150; first += 3)
    for (int f = 0; f < 3; ++f) {
      const int n = first + f;
      const CrabFrame& k = kFrames[f];
      SCOPED_TRACE(n);
      for (int side = 0; side < 2; ++side) {
        const int c = side == 0 ? k.eyeColumn : 11 - k.eyeColumn;
        EXPECT_EQ(Cell(n, c, k.apexRow), kWhite);
        EXPECT_EQ(Cell(n, c - 1, k.apexRow + 1), kWhite);
        EXPECT_EQ(Cell(n, c + 1, k.apexRow + 1), kWhite);
        EXPECT_EQ(Cell(n, c, k.apexRow + 1), kClear);
        EXPECT_EQ(Cell(n, c, k.eyeTop + 1), kRust);
        EXPECT_EQ(Cell(n, c, k.eyeTop + 2), kRust);
        EXPECT_NE(Cell(n, c, k.eyeTop + 3), kClear);
        EXPECT_NE(Cell(n, c, k.eyeTop), kClear);
      }
      EXPECT_EQ(Cell(n, 5, k.mouthRow), kRust);
      EXPECT_EQ(Cell(n, 6, k.mouthRow), kRust);
      // The mouth lies in the body's widest row, x 12 to 35, which the legs
      // meet only at its corners.
      for (int x = 12; x <= 35; ++x) EXPECT_NE(PixelRgb(n, x, 2 * k.mouthRow), kClear) << x;
      EXPECT_TRUE(BoxShows(n, 8, 2 * k.mouthRow, 11, 2 * k.mouthRow + 1, kClear));
      for (int c = 0; c < 6; ++c) {
        bool foot = false;
        for (int x : k.feet) foot = foot || x == c;
        EXPECT_EQ(Cell(n, c, 18) != kClear, foot) << "bottom cell " << c;
      }
    }
  // In the middle frame the inner legs meet under the body on row 17.
  EXPECT_NE(Cell(139, 5, 17), kClear);
  EXPECT_EQ(Cell(139, 5, 18), kClear);
}

TEST(EnemyArtLevels1To8, CyclopsNamedPixels) {
  BuildEnemiesOfLevels1To8();
  struct Named {
    int sprite, x, y;
    int64_t rgb;
  };
  const Named kPixels[] = {
      {153, 16, 8, kViolet},  {153, 16, 14, kPupil},  {153, 24, 14, kWhite},
      {153, 4, 18, kViolet},  {153, 16, 22, kBrown},  {153, 20, 22, kViolet},
      {154, 16, 6, kPupil},   {154, 24, 6, kWhite},   {154, 16, 10, kWhite},
      {155, 24, 2, kPupil},   {155, 16, 2, kWhite},   {160, 16, 18, kBrown},
      {160, 28, 18, kBrown},  {160, 20, 20, kBrown},  {160, 20, 18, kYellow},
      {167, 4, 6, kGrey},     {167, 43, 13, kGrey},   {167, 16, 0, kGrey},
      {167, 3, 6, kClear},    {167, 44, 13, kClear},  {167, 15, 0, kClear},
  };
  for (const Named& p : kPixels)
    EXPECT_EQ(PixelRgb(p.sprite, p.x, p.y), p.rgb) << p.sprite << " (" << p.x << ", " << p.y << ")";
  EXPECT_TRUE(BoxShows(153, 0, 0, 47, 7, kClear));
  EXPECT_TRUE(BoxShows(154, 0, 26, 47, 29, kClear));
  EXPECT_EQ(RowRuns(155, 0), (Runs{{16, 16}}));
  // Only the pupil breaks the symmetry: counted as eye white, each frame is
  // its own mirror.
  for (int n = 153; n <= 155; ++n)
    for (int y = 0; y < 30; ++y)
      for (int x = 0; x < 48; ++x) {
        auto white = [](int64_t c) { return c == kPupil ? int64_t(kWhite) : c; };
        EXPECT_EQ(white(PixelRgb(n, x, y)), white(PixelRgb(n, 47 - x, y)));
      }
}

TEST(EnemyArtLevels1To8, BallFacesShareOneOutlineAndTurnBothWays) {
  BuildEnemiesOfLevels1To8();
  const int kRowCells[18] = {4, 6, 8, 8, 10, 10, 10, 12, 12, 12, 12, 10, 10, 10, 8, 8, 6, 4};
  for (int first = 170; first <= 182; first += 3) {
    SCOPED_TRACE(first);
    EXPECT_TRUE(test::IsMirror(first + 1, first + 2));
    // Pupils: the lower inner quarters of the front view's eyes, the lower
    // left quarter of the turned view's one eye.
    EXPECT_TRUE(BoxShows(first, 12, 12, 15, 15, kClear));
    EXPECT_TRUE(BoxShows(first, 32, 12, 35, 15, kClear));
    EXPECT_TRUE(BoxShows(first + 1, 20, 12, 23, 15, kClear));
    EXPECT_TRUE(BoxShows(first + 2, 24, 12, 27, 15, kClear));
    for (int v = 0; v < 3; ++v)
      for (int r = 0; r < 18; ++r) {
        const int left = 24 - 2 * kRowCells[r];
        EXPECT_TRUE(BoxShows(first + v, 0, 2 * r, left - 1, 2 * r + 1, kClear)) << r;
        EXPECT_NE(PixelRgb(first + v, left, 2 * r), kClear) << r;
        EXPECT_NE(PixelRgb(first + v, 47 - left, 2 * r), kClear) << r;
      }
  }
  auto differingCells = [](int a, int b) {
    int n = 0;
    for (int r = 0; r < 18; ++r)
      for (int c = 0; c < 12; ++c) n += Cell(a, c, r) != Cell(b, c, r);
    return n;
  };
  EXPECT_EQ(differingCells(170, 171), 54);
  EXPECT_EQ(differingCells(171, 172), 28);
  EXPECT_TRUE(BoxShows(171, 8, 18, 15, 21, kBrown));   // the nose, turned left
  EXPECT_TRUE(BoxShows(171, 8, 30, 15, 31, kBrown));   // the grin's low end
  EXPECT_TRUE(BoxShows(170, 20, 30, 27, 31, kBrown));  // the front grin's middle
}

TEST(EnemyArtLevels1To8, GoggleBotLensBarsFollowTheirStripeRule) {
  BuildEnemiesOfLevels1To8();
  const int kShift[3] = {2, 4, 0};
  for (int first = 188; first <= 200; first += 3)
    for (int f = 0; f < 3; ++f) {
      const int n = first + f;
      SCOPED_TRACE(n);
      for (int r = 5; r <= 9; ++r) {
        const int from = (r == 5 || r == 9) ? 2 : 1, to = 11 - from;
        for (int c = from; c <= to; ++c) {
          const int stripe = ((c - kShift[f]) % 5 + 5) % 5;
          EXPECT_EQ(Cell(n, c, r), stripe <= 1 ? int64_t(kBrown) : kClear)
              << "cell (" << c << ", " << r << ")";
        }
      }
      EXPECT_NE(PixelRgb(n, 0, 12), kClear);
      EXPECT_EQ(PixelRgb(n, 0, 10), kClear);
      // Knob, ring and neck are the same in every frame.
      for (int r = 3; r <= 12; ++r)
        for (int c = 0; c < 12; ++c)
          EXPECT_EQ(Cell(n, c, r) != kClear && Cell(n, c, r) != kBrown,
                    Cell(first, c, r) != kClear && Cell(first, c, r) != kBrown);
    }
  // The legs stand 2, 4 and 6 cells apart on their white feet.
  EXPECT_EQ(RowRuns(188, 35), (Runs{{12, 8}, {28, 8}}));
  EXPECT_EQ(RowRuns(189, 35), (Runs{{8, 8}, {32, 8}}));
  EXPECT_EQ(RowRuns(190, 35), (Runs{{4, 8}, {36, 8}}));
}

}  // namespace
}  // namespace wimbolt
