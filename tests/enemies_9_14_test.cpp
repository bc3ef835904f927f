// The enemies of levels 9 to 14 (owls, snakes, visors, strongmen, jugglers
// and invaders), read back from the built sprites: one table over their 18
// frame pictures in all five colours, then the pixels each picture names.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>

#include "art/builders.h"
#include "platform/platform.h"
#include "shell/numbers.h"
#include "tests/support/sprite_reader.h"

namespace wimbolt {
namespace {

constexpr uint32_t kWhite = 0xFFFFFF, kBrown = 0x924A40;
constexpr uint32_t kBodies[5] = {0x867ADE, 0xC18178, 0xD5DF7C, 0x72B14B, 0xB3B3B3};

void BuildAll() {
  BuildOwlEnemySprites();
  BuildSnakeEnemySprites();
  BuildVisorEnemySprites();
  BuildStrongmanEnemySprites();
  BuildJugglerEnemySprites();
  BuildInvaderEnemySprites();
}

int Number(int first, int enemy, int frame) { return first + 3 * (enemy - 1) + (frame - 1); }

// The opaque box and, where the picture states them, the pixel counts of
// one frame (-1: not stated); the cell grid's origin; the rows (inclusive)
// in which the picture is its own mirror image (top > bottom: none).
struct FrameFacts {
  const char* name;
  int first, frame, width, height;
  int body, white, brown;
  test::Box box;
  int cellX, cellY;
  int mirrorTop, mirrorBottom;
};

const FrameFacts kFrames[] = {
    {"owl", SPR_ENEMY_OWL, 1, 48, 42, -1, -1, -1, {0, 0, 47, 41}, 0, 0, 4, 33},
    {"owl", SPR_ENEMY_OWL, 2, 48, 42, -1, -1, -1, {0, 2, 47, 41}, 0, 0, 10, 41},
    {"owl", SPR_ENEMY_OWL, 3, 48, 42, -1, -1, -1, {0, 0, 47, 41}, 0, 0, 4, 33},
    {"snake", SPR_ENEMY_SNAKE, 1, 48, 37, 344, 64, 0, {11, 7, 34, 36}, 11, 7, 1, 0},
    {"snake", SPR_ENEMY_SNAKE, 2, 48, 37, 376, 64, 0, {11, 3, 34, 36}, 11, 3, 1, 0},
    {"snake", SPR_ENEMY_SNAKE, 3, 48, 37, 376, 64, 0, {11, 0, 34, 33}, 11, 0, 1, 0},
    {"visor", SPR_ENEMY_VISOR, 1, 48, 37, 400, 304, 48, {0, 7, 47, 36}, 0, 1, 1, 0},
    {"visor", SPR_ENEMY_VISOR, 2, 48, 37, 384, 304, 48, {0, 9, 47, 36}, 0, 1, 0, 36},
    {"visor", SPR_ENEMY_VISOR, 3, 48, 37, 400, 304, 48, {0, 7, 47, 36}, 0, 1, 1, 0},
    {"strongman", SPR_ENEMY_STRONGMAN, 1, 48, 40, -1, -1, -1, {2, 8, 45, 39}, 2, 0, 0, 33},
    {"strongman", SPR_ENEMY_STRONGMAN, 2, 48, 40, -1, -1, -1, {2, 10, 45, 39}, 2, 0, 0, 39},
    {"strongman", SPR_ENEMY_STRONGMAN, 3, 48, 40, -1, -1, -1, {2, 8, 45, 39}, 2, 0, 0, 33},
    {"juggler", SPR_ENEMY_JUGGLER, 1, 48, 38, 272, 96, 80, {0, 0, 47, 37}, 0, 0, 1, 0},
    {"juggler", SPR_ENEMY_JUGGLER, 2, 48, 38, 264, 96, 80, {0, 6, 47, 37}, 0, 0, 0, 33},
    {"juggler", SPR_ENEMY_JUGGLER, 3, 48, 38, 272, 96, 80, {0, 0, 47, 37}, 0, 0, 1, 0},
    {"invader", SPR_ENEMY_INVADER, 1, 48, 38, 640, 64, 0, {0, 2, 47, 37}, 0, 0, 0, 37},
    {"invader", SPR_ENEMY_INVADER, 2, 48, 38, 544, 64, 0, {4, 6, 43, 33}, 0, 0, 0, 27},
    {"invader", SPR_ENEMY_INVADER, 3, 48, 38, 416, 64, 0, {8, 10, 39, 29}, 0, 0, 0, 37},
};

using test::RowsMirrored;
using test::RowsMirrorEachOther;

TEST(Enemies9To14, EveryFrameInEveryColourMeetsItsFacts) {
  BuildAll();
  for (const FrameFacts& f : kFrames) {
    const int n1 = Number(f.first, 1, f.frame);
    for (int enemy = 1; enemy <= 5; ++enemy) {
      const int n = Number(f.first, enemy, f.frame);
      SCOPED_TRACE(testing::Message() << f.name << " frame " << f.frame << " sprite " << n);
      ASSERT_EQ(SpriteWidth(n), f.width);
      ASSERT_EQ(SpriteHeight(n), f.height);
      const uint32_t body = kBodies[enemy - 1];

      // Only the set's inks, all of them, and the stated counts.
      const std::map<uint32_t, int> histogram = test::ColourHistogram(n);
      const size_t inks = f.brown == 0 ? 2 : 3;
      EXPECT_EQ(histogram.size(), inks);
      for (const auto& [rgb, count] : histogram)
        EXPECT_TRUE(rgb == body || rgb == kWhite || (inks == 3 && rgb == kBrown)) << std::hex << rgb;
      if (f.body >= 0) {
        EXPECT_EQ(histogram.count(body) ? histogram.at(body) : 0, f.body);
        EXPECT_EQ(histogram.count(kWhite) ? histogram.at(kWhite) : 0, f.white);
        EXPECT_EQ(test::OpaqueCount(n), f.body + f.white + f.brown);
      }

      // Everything outside the box is see-through.
      const test::Box b = test::OpaqueBox(n);
      EXPECT_EQ(b.left, f.box.left);
      EXPECT_EQ(b.top, f.box.top);
      EXPECT_EQ(b.right, f.box.right);
      EXPECT_EQ(b.bottom, f.box.bottom);

      // Whole 4 x 2 cells from the grid's origin; the invader's middle frame
      // draws cell rows 14 to 16 two pixels left.
      for (int y = f.cellY; y + 2 <= f.height; y += 2) {
        const bool shifted = f.first == SPR_ENEMY_INVADER && f.frame == 2 && y >= 28 && y <= 33;
        for (int x = shifted ? 2 : f.cellX; x + 4 <= f.width; x += 4)
          EXPECT_TRUE(test::CellUniform(n, x, y, 4, 2)) << "cell at (" << x << ", " << y << ")";
      }

      for (int y = f.mirrorTop; y <= f.mirrorBottom; ++y) EXPECT_TRUE(RowsMirrored(n, y, y)) << "row " << y;

      // Recolouring the body gives enemy 1's picture of the frame.
      for (int y = 0; y < f.height; ++y)
        for (int x = 0; x < f.width; ++x) {
          int64_t rgb = test::PixelRgb(n, x, y);
          if (rgb == body) rgb = kBodies[0];
          ASSERT_EQ(rgb, test::PixelRgb(n1, x, y)) << "(" << x << ", " << y << ")";
        }
    }
  }
}

// Transparent rows (inclusive ranges) and columns named per picture.
TEST(Enemies9To14, StatedBlankRowsAndColumns) {
  BuildAll();
  auto rowsBlank = [](int n, int top, int bottom) {
    for (int y = top; y <= bottom; ++y)
      for (int x = 0; x < SpriteWidth(n); ++x)
        if (test::PixelRgb(n, x, y) >= 0) return false;
    return true;
  };
  auto columnBlank = [](int n, int x) {
    for (int y = 0; y < SpriteHeight(n); ++y)
      if (test::PixelRgb(n, x, y) >= 0) return false;
    return true;
  };
  for (int enemy = 1; enemy <= 5; ++enemy) {
    SCOPED_TRACE(enemy);
    EXPECT_TRUE(rowsBlank(Number(SPR_ENEMY_OWL, enemy, 2), 0, 1));
    EXPECT_TRUE(rowsBlank(Number(SPR_ENEMY_SNAKE, enemy, 1), 0, 6));
    EXPECT_TRUE(rowsBlank(Number(SPR_ENEMY_SNAKE, enemy, 2), 0, 2));
    EXPECT_TRUE(rowsBlank(Number(SPR_ENEMY_SNAKE, enemy, 3), 34, 36));
    for (int f = 1; f <= 3; ++f) {
      EXPECT_TRUE(rowsBlank(Number(SPR_ENEMY_VISOR, enemy, f), 0, f == 2 ? 8 : 6));
      EXPECT_TRUE(rowsBlank(Number(SPR_ENEMY_STRONGMAN, enemy, f), 0, f == 2 ? 9 : 7));
      EXPECT_TRUE(rowsBlank(Number(SPR_ENEMY_INVADER, enemy, f), 0, 1));
      for (int x : {0, 10, 35, 47}) EXPECT_TRUE(columnBlank(Number(SPR_ENEMY_SNAKE, enemy, f), x));
      for (int x : {0, 1, 46, 47}) EXPECT_TRUE(columnBlank(Number(SPR_ENEMY_STRONGMAN, enemy, f), x));
    }
    EXPECT_TRUE(rowsBlank(Number(SPR_ENEMY_JUGGLER, enemy, 2), 0, 5));
  }
}

TEST(Enemies9To14, FramesDerivedFromOthers) {
  BuildAll();
  for (int enemy = 1; enemy <= 5; ++enemy) {
    SCOPED_TRACE(enemy);
    // Juggler: frame 3 is frame 1 mirrored; frame 2 differs from its mirror
    // only at the feet.
    const int j1 = Number(SPR_ENEMY_JUGGLER, enemy, 1);
    EXPECT_TRUE(test::IsMirror(j1, j1 + 2));
    EXPECT_FALSE(RowsMirrorEachOther(j1 + 1, j1 + 1, 34, 37));
    // Snake: frame 3 is frame 2 raised 3 pixels.
    const int s2 = Number(SPR_ENEMY_SNAKE, enemy, 2);
    for (int y = 3; y < 37; ++y)
      for (int x = 0; x < 48; ++x)
        ASSERT_EQ(test::PixelRgb(s2, x, y), test::PixelRgb(s2 + 1, x, y - 3)) << x << ", " << y;
    // Visor: frame 3 is frame 1 mirrored except in the pupils' blocks.
    const int v1 = Number(SPR_ENEMY_VISOR, enemy, 1);
    for (int y = 0; y < 37; ++y)
      for (int x = 0; x < 48; ++x) {
        const bool pupilBlock = y >= 11 && y <= 16 && (x / 4 == 2 || x / 4 == 4 || x / 4 == 7 || x / 4 == 9);
        if (pupilBlock) continue;
        ASSERT_EQ(test::PixelRgb(v1 + 2, x, y), test::PixelRgb(v1, 47 - x, y)) << x << ", " << y;
      }
    // Strongman: rows 18 to 35 of the dipped frame are rows 16 to 33 of
    // frame 1; frame 3's feet are frame 1's mirrored; frame 3 shares rows
    // 10, 11 and 18 to 33 with frame 1.
    const int m1 = Number(SPR_ENEMY_STRONGMAN, enemy, 1);
    for (int x = 0; x < 48; ++x) {
      for (int y = 18; y <= 35; ++y) ASSERT_EQ(test::PixelRgb(m1 + 1, x, y), test::PixelRgb(m1, x, y - 2));
      for (int y : {10, 11, 18, 25, 33}) ASSERT_EQ(test::PixelRgb(m1 + 2, x, y), test::PixelRgb(m1, x, y));
    }
    EXPECT_TRUE(RowsMirrorEachOther(m1, m1 + 2, 34, 39));
    EXPECT_FALSE(RowsMirrored(m1, 39, 39));
    // Owl: frame 3 has frame 1's legs mirrored, and frame 2 holds frame 1's
    // spectacles two pixels lower.
    const int o1 = Number(SPR_ENEMY_OWL, enemy, 1);
    EXPECT_TRUE(RowsMirrorEachOther(o1, o1 + 2, 34, 41));
    for (int y = 14; y <= 21; ++y)
      for (int x = 0; x < 48; ++x) ASSERT_EQ(test::PixelRgb(o1 + 1, x, y + 2), test::PixelRgb(o1, x, y));
  }
}

int64_t At(int n, int x, int y) { return test::PixelRgb(n, x, y); }

TEST(Enemies9To14, OwlFeaturesSitInTheirCells) {
  BuildAll();
  const int o = SPR_ENEMY_OWL;
  // Body outline per cell row (frame 1): half-widths of 3, 4, 4, 5, 5, 6 x 5, 5, 4, 3 cells.
  const int halfCells[13] = {3, 4, 4, 5, 5, 6, 6, 6, 6, 6, 5, 4, 3};
  for (int f = 1; f <= 3; ++f) {
    const int drop = f == 2 ? 2 : 0;
    for (int r = 0; r < 13; ++r) {
      const int y = 8 + 2 * r + drop;
      const auto runs = test::RowRuns(o + f - 1, y);
      ASSERT_FALSE(runs.empty());
      EXPECT_EQ(runs.front().first, 24 - 4 * halfCells[r]) << f << " row " << y;
      EXPECT_EQ(runs.back().first + runs.back().second, 24 + 4 * halfCells[r]) << f << " row " << y;
    }
    // See-through pupils inside white rims.
    for (int x : {12, 15, 32, 35}) {
      EXPECT_EQ(At(o + f - 1, x, 16 + drop), -1);
      EXPECT_EQ(At(o + f - 1, x, 19 + drop), -1);
      EXPECT_EQ(At(o + f - 1, x, 14 + drop), kWhite);
    }
    // The bridge on the rims' third row, the stalk tips.
    EXPECT_EQ(At(o + f - 1, 20, 18 + drop), kWhite);
    EXPECT_EQ(At(o + f - 1, 27, 18 + drop), kWhite);
    EXPECT_EQ(At(o + f - 1, 4, 4 + drop), kBodies[0]);
    EXPECT_EQ(At(o + f - 1, 40, 4 + drop), kBodies[0]);
  }
  // The crest: ten cells over columns 2 to 11 in frames 1 and 3, with
  // three and five cells on the top row; twelve cells in frame 2, its V's
  // point in column 7 right above the body.
  auto whiteIn = [](int n, int top, int bottom) {
    int count = 0;
    for (int y = top; y <= bottom; ++y)
      for (int x = 0; x < 48; ++x) count += At(n, x, y) == kWhite;
    return count;
  };
  EXPECT_EQ(whiteIn(o, 0, 3), 10 * 8);
  EXPECT_EQ(whiteIn(o, 0, 1), 3 * 8);
  EXPECT_EQ(whiteIn(o + 2, 0, 3), 10 * 8);
  EXPECT_EQ(whiteIn(o + 2, 0, 1), 5 * 8);
  EXPECT_EQ(whiteIn(o + 1, 0, 11), 12 * 8);
  EXPECT_EQ(At(o + 1, 24, 8), kWhite);
  EXPECT_EQ(At(o + 1, 24, 10), kBodies[0]);
  // Mouths and teeth: closed, open with upper teeth, stretched over the teeth.
  EXPECT_EQ(At(o, 20, 24), kBrown);
  EXPECT_EQ(At(o, 16, 24), kBodies[0]);
  EXPECT_EQ(At(o, 12, 28), kWhite);
  EXPECT_EQ(At(o, 32, 28), kWhite);
  EXPECT_EQ(At(o + 2, 12, 26), kBrown);
  EXPECT_EQ(At(o + 2, 35, 26), kBrown);
  EXPECT_EQ(At(o + 1, 16, 26), kWhite);
  EXPECT_EQ(At(o + 1, 28, 26), kWhite);
  EXPECT_EQ(At(o + 1, 12, 28), kBrown);
  EXPECT_EQ(At(o + 1, 12, 30), kWhite);
  EXPECT_EQ(At(o + 1, 32, 30), kWhite);
  // Feet: the planted sole on the bottom row, the raised one a cell higher.
  EXPECT_EQ(At(o, 4, 41), kWhite);
  EXPECT_EQ(At(o, 40, 41), -1);
  EXPECT_EQ(At(o, 43, 39), kWhite);
  EXPECT_EQ(At(o + 2, 4, 41), -1);
  EXPECT_EQ(At(o + 2, 43, 41), kWhite);
  EXPECT_EQ(At(o + 1, 4, 41), kWhite);
  EXPECT_EQ(At(o + 1, 43, 41), kWhite);
  EXPECT_EQ(At(o + 1, 12, 36), kBodies[0]);
  EXPECT_EQ(At(o + 1, 12, 38), kWhite);
}

TEST(Enemies9To14, StrongmanRowsOfEachColourAndShoes) {
  BuildAll();
  struct Rows { int brownTop, brownBottom, variantTop, variantBottom, whiteTop; };
  const Rows kRows[3] = {{8, 35, 14, 25, 34}, {10, 35, 14, 27, 36}, {8, 35, 12, 25, 34}};
  for (int f = 1; f <= 3; ++f) {
    const int n = SPR_ENEMY_STRONGMAN + f - 1;
    SCOPED_TRACE(f);
    std::map<uint32_t, std::pair<int, int>> rows;  // colour -> first and last row
    for (int y = 0; y < 40; ++y)
      for (int x = 0; x < 48; ++x) {
        const int64_t rgb = At(n, x, y);
        if (rgb < 0) continue;
        auto [it, added] = rows.try_emplace(uint32_t(rgb), y, y);
        it->second.second = y;
      }
    EXPECT_EQ(rows[kBrown], std::make_pair(kRows[f - 1].brownTop, kRows[f - 1].brownBottom));
    EXPECT_EQ(rows[kBodies[0]], std::make_pair(kRows[f - 1].variantTop, kRows[f - 1].variantBottom));
    EXPECT_EQ(rows[kWhite], std::make_pair(kRows[f - 1].whiteTop, 39));
    // Shoulder bar across x 6 to 41.
    EXPECT_EQ(test::RowRuns(n, f == 2 ? 28 : 26), (std::vector<std::pair<int, int>>{{6, 36}}));
  }
  using Runs = std::vector<std::pair<int, int>>;
  EXPECT_EQ(test::RowRuns(SPR_ENEMY_STRONGMAN, 39), (Runs{{26, 12}}));
  EXPECT_EQ(test::RowRuns(SPR_ENEMY_STRONGMAN + 1, 39), (Runs{{10, 12}, {26, 12}}));
  EXPECT_EQ(test::RowRuns(SPR_ENEMY_STRONGMAN + 2, 39), (Runs{{10, 12}}));
  // Frame 2's forearms straight up the outer edges, fists at the corners.
  for (int y = 14; y <= 19; ++y) {
    EXPECT_EQ(At(SPR_ENEMY_STRONGMAN + 1, 2, y), kBodies[0]);
    EXPECT_EQ(At(SPR_ENEMY_STRONGMAN + 1, 45, y), kBodies[0]);
  }
  EXPECT_EQ(At(SPR_ENEMY_STRONGMAN + 1, 2, 10), kBrown);
  // Frame 1's flexed arm closes round a see-through gap.
  EXPECT_EQ(At(SPR_ENEMY_STRONGMAN, 8, 17), -1);
  EXPECT_EQ(At(SPR_ENEMY_STRONGMAN, 8, 14), kBodies[0]);
  EXPECT_EQ(At(SPR_ENEMY_STRONGMAN, 2, 17), kBodies[0]);
  EXPECT_EQ(At(SPR_ENEMY_STRONGMAN, 8, 22), kBodies[0]);
}

TEST(Enemies9To14, NamedPixels) {
  BuildAll();
  // Snake: 4 x 4 see-through pupils next to the middle of the head.
  for (int f = 1; f <= 3; ++f) {
    const int n = SPR_ENEMY_SNAKE + f - 1, top = f == 1 ? 9 : f == 2 ? 5 : 2;
    for (int y = top; y < top + 4; ++y)
      for (int x : {15, 18, 27, 30}) EXPECT_EQ(At(n, x, y), -1) << f;
    EXPECT_EQ(At(n, 14, top), kWhite);
    EXPECT_EQ(At(n, 19, top), kBodies[0]);
  }
  // Visor: the stubs reach both edges, and the bottom row holds white shoes only.
  using Runs = std::vector<std::pair<int, int>>;
  const Runs kShoes[3] = {{{0, 16}}, {{0, 16}, {32, 16}}, {{32, 16}}};
  for (int f = 1; f <= 3; ++f) {
    const int n = SPR_ENEMY_VISOR + f - 1, middle = f == 2 ? 13 : 11;
    for (int y = middle; y < middle + 6; ++y) {
      EXPECT_EQ(At(n, 0, y), kBodies[0]);
      EXPECT_EQ(At(n, 47, y), kBodies[0]);
    }
    EXPECT_EQ(test::RowRuns(n, 36), kShoes[f - 1]);
    for (const auto& [x, length] : kShoes[f - 1]) EXPECT_EQ(At(n, x + length - 1, 36), kWhite);
  }
  EXPECT_EQ(At(SPR_ENEMY_VISOR, 16, 11), kBrown);
  EXPECT_EQ(At(SPR_ENEMY_VISOR + 1, 12, 13), kBrown);
  EXPECT_EQ(At(SPR_ENEMY_VISOR + 2, 39, 16), kBrown);
  // Invader: the pupil rolls down; frame 2's lower legs stand 2 pixels left.
  const int i = SPR_ENEMY_INVADER;
  EXPECT_EQ(At(i, 12, 16), -1);
  EXPECT_EQ(At(i, 12, 20), kWhite);
  EXPECT_EQ(At(i + 2, 12, 16), kWhite);
  EXPECT_EQ(At(i + 2, 12, 20), -1);
  EXPECT_EQ(At(i + 1, 12, 16), kWhite);
  EXPECT_EQ(At(i + 1, 12, 22), kWhite);
  EXPECT_EQ(At(i + 1, 12, 18), -1);
  EXPECT_EQ(At(i + 1, 16, 28), kBodies[0]);
  EXPECT_EQ(At(i + 1, 31, 28), -1);
  EXPECT_EQ(At(i + 1, 14, 28), kBodies[0]);
  EXPECT_EQ(At(i + 1, 33, 28), -1);
  EXPECT_EQ(test::RowRuns(i + 1, 30), (Runs{{14, 4}, {26, 4}}));
  EXPECT_EQ(test::RowRuns(i + 1, 33), (Runs{{10, 4}, {30, 4}}));
  for (int n : {i, i + 2}) {
    EXPECT_EQ(At(n, 16, 28), kBodies[0]);
    EXPECT_EQ(At(n, 31, 28), kBodies[0]);
    EXPECT_EQ(At(n, 14, 28), -1);
  }
  // Juggler: the eyeballs' pupils look at each other.
  EXPECT_EQ(At(SPR_ENEMY_JUGGLER, 4, 22), kBrown);
  EXPECT_EQ(At(SPR_ENEMY_JUGGLER, 40, 12), kBrown);
  EXPECT_EQ(At(SPR_ENEMY_JUGGLER + 1, 4, 14), kBrown);
  EXPECT_EQ(At(SPR_ENEMY_JUGGLER + 1, 40, 16), kBrown);
}

TEST(Enemies9To14, SecondBuildGivesTheSamePictures) {
  BuildAll();
  std::map<int, std::vector<std::string>> first;
  std::map<int, std::map<uint32_t, int>> colours;
  for (const FrameFacts& f : kFrames)
    for (int enemy = 1; enemy <= 5; ++enemy) {
      const int n = Number(f.first, enemy, f.frame);
      first[n] = test::Silhouette(n);
      colours[n] = test::ColourHistogram(n);
    }
  BuildAll();
  for (const auto& [n, rows] : first) {
    EXPECT_EQ(test::Silhouette(n), rows) << n;
    EXPECT_EQ(test::ColourHistogram(n), colours[n]) << n;
  }
}

}  // namespace
}  // namespace wimbolt
