// The bonus runner pictures of levels 4 and 6 to 20, read back from the
// built sprites: sizes, footprints, colour counts, named pixels and the
// colour rules each picture keeps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "art/builders.h"
#include "platform/platform.h"
#include "tests/support/sprite_reader.h"

namespace wimbolt {
namespace {

void BuildRunnerPictures() {
  BuildSpiderEnemySprites();
  BuildGreenCardAndWallSprites();
  BuildRunnerItemSprites();
  BuildFirTreeSprite();
  BuildEmblemSprite();
  BuildJoystickSprite();
  BuildRingSprite();
  BuildLateRunnerItemSprites();
}

constexpr int64_t kClear = -1;  // a see-through pixel

struct Pixel {
  int x, y;
  int64_t rgb;  // 0xRRGGBB, or kClear
};

struct ColourCount {
  uint32_t rgb;
  int count;
};

struct Picture {
  int number, width, height, opaque, distinct;
  int mostUsed;  // no colour covers more pixels than this (0: no limit)
  std::vector<Pixel> pixels;
  std::vector<ColourCount> counts;
};

const std::vector<Picture>& Pictures() {
  static const std::vector<Picture> kPictures = {
      {SPR_RUNNER_MALLET, 35, 30, 635, 618, 3,
       {{19, 6, 0xFFFFDF}, {20, 9, 0xFFFFDF}, {21, 21, 0xF2C713}, {20, 26, 0xF3C614}, {17, 0, 0x4F7A15},
        {7, 7, 0x6E6E2D}, {0, 29, 0x010100}, {5, 9, 0}, {4, 9, kClear}, {34, 17, 0}, {0, 0, kClear}},
       {}},
      {SPR_RUNNER_GREEN_CARD, 31, 40, 1162, 1024, 5,
       {{11, 1, 0xF4FFD8}, {21, 37, 0x1E350F}, {0, 0, kClear}, {30, 0, kClear}, {0, 1, 0}, {30, 3, 0},
        {0, 4, kClear}, {30, 39, kClear}, {1, 39, kClear}, {29, 39, kClear}, {20, 39, kClear},
        {21, 39, kClear}, {2, 39, 0}, {19, 39, 0}, {22, 39, 0}, {28, 39, 0}},
       {}},
      {SPR_RUNNER_STRAWBERRY, 35, 34, 805, 805, 1,
       {{7, 5, 0xFF785E}, {14, 17, 0xD90608}, {11, 9, 0xFFFAFF}, {0, 16, 0x2A0301}, {17, 2, 0xFFFF7B}, {17, 0, 0}, {18, 0, 0},
        {16, 0, kClear}, {24, 0, kClear}, {34, 7, kClear}, {34, 18, 0}, {33, 18, 0}, {31, 19, kClear},
        {34, 33, kClear}, {11, 33, 0}, {15, 33, 0}, {10, 33, kClear}, {16, 33, kClear}},
       {}},
      {SPR_RUNNER_MUG, 32, 32, 894, 287, 153,
       {{13, 9, 0xA55D13}, {25, 13, 0x4B4E4E}, {26, 18, 0x4B4E4E}, {31, 10, 0}, {31, 21, 0},
        {31, 9, kClear}, {31, 22, kClear}, {0, 0, kClear}},
       {{0x3D3E39, 153}, {0x804000, 83}, {0xFEFEFE, 15}, {0x040403, 5}, {0x393A35, 4}, {0x4B4E4E, 12}}},
      {SPR_RUNNER_MUSIC_NOTE, 35, 36, 470, 446, 3,
       {{3, 35, 0x10173E}, {32, 1, 0x7EFFFF}, {32, 0, 0}, {31, 0, kClear}, {10, 4, 0}, {10, 3, kClear},
        {10, 26, 0}, {9, 26, kClear}, {34, 23, 0}, {13, 10, 0}, {14, 11, kClear}},
       {}},
      {SPR_RUNNER_FLAG, 40, 28, 1120, 622, 175,
       {{16, 18, 0xFB0000}, {23, 18, 0xFB0000}},
       {{0xFFFFFF, 175}}},
      {SPR_RUNNER_RADIO, 29, 27, 592, 284, 18,
       {{1, 25, 0x4B4B4C}, {0, 26, 0x1B1B1D}, {26, 26, 0x1D1D1D}, {21, 0, 0}, {23, 0, 0}, {20, 0, kClear},
        {6, 6, 0x010101}, {27, 9, kClear}, {27, 10, 0}, {28, 15, 0}, {28, 16, kClear}},
       {{0xE5E7E8, 18}}},
      {SPR_RUNNER_TREBLE_CLEF, 21, 34, 413, 176, 92,
       {{7, 15, 0x030000}, {8, 14, kClear}, {11, 4, kClear}, {12, 5, kClear}, {15, 19, kClear},
        {16, 20, kClear}, {10, 18, kClear}, {11, 22, kClear}},
       {{0xFFFFFF, 92}, {0xFEFDFD, 13}}},
      {SPR_RUNNER_FIR_TREE, 30, 42, 622, 465, 12,
       {{19, 9, 0x070704}, {19, 8, kClear}, {9, 9, kClear}, {0, 0, kClear}, {29, 0, kClear},
        {0, 41, kClear}, {29, 41, kClear}, {5, 30, kClear}, {24, 30, kClear}, {12, 31, 0x27321A},
        {10, 31, kClear}, {11, 31, kClear}, {10, 32, kClear}, {12, 34, kClear}, {17, 35, kClear},
        {8, 8, 0xD02F3A}, {16, 8, 0xA74B2B}, {18, 8, 0x2A1914}, {26, 17, 0x2C0A0D}, {7, 32, 0xEF7378},
        {20, 35, 0x290B0F}, {12, 30, 0x77BB44}, {11, 10, 0x677621}, {10, 10, 0x4B7520}, {5, 15, 0x294113},
        {19, 10, 0x375121}, {24, 15, 0x1E2A15}, {29, 30, 0x471219}, {11, 8, 0xB73138}, {16, 9, 0xBF242E},
        {21, 8, 0xC62733}, {4, 17, 0xD36057}, {5, 19, 0xDA4952}, {8, 19, 0x111B09}, {12, 20, 0xE15159},
        {21, 20, 0xDA444D}, {25, 18, 0xD63641}, {1, 29, 0xDF3844}, {7, 30, 0x636B23}, {18, 33, 0xE4545B},
        {27, 30, 0xDB424C}, {12, 14, 0x62AD23}, {22, 14, 0x436A22}, {7, 14, 0x5C9F22}, {13, 23, 0x69B030}},
       {{0x61AC21, 12}}},
      {SPR_RUNNER_EMBLEM, 40, 38, 644, 85, 269,
       {{0, 0, kClear}, {9, 21, 0x002459}, {17, 37, 0x002762}, {18, 37, 0x002D72}, {19, 37, 0x002661},
        {8, 18, 0}, {9, 18, kClear}, {23, 27, 0}, {23, 26, kClear}, {23, 10, kClear}, {23, 9, 0},
        {17, 9, kClear}, {20, 28, kClear}, {17, 8, 0}, {20, 29, 0}, {24, 20, 0xFE3340}, {23, 28, 0x0069FF},
        {38, 11, 0}, {38, 26, 0}, {39, 11, kClear}},
       {{0x005CE6, 269}, {0x005CE5, 147}, {0xFF2933, 50}}},
      {SPR_RUNNER_JOYSTICK, 38, 37, 748, 612, 31,
       {{0, 0, kClear}, {37, 0, kClear}, {0, 36, kClear}, {37, 36, kClear}, {20, 36, 0x161616},
        {21, 36, 0x040404}, {2, 16, 0x000100}, {24, 8, 0x000100}, {23, 10, 0xFFFFFF}, {23, 14, 0xFFFFFF},
        {37, 22, 0x6C5752}, {37, 23, 0x25708F}, {23, 3, 0xBCE899}, {19, 12, 0xBBFA89}, {7, 17, 0xBAE894},
        {10, 14, 0x3A3144}, {28, 13, 0x010101}, {9, 28, 0x010101}, {23, 8, 0x325119}, {23, 9, 0xD2CED3},
        {23, 15, 0xF6F6F0}, {22, 15, 0x242324}, {24, 15, 0x030303}, {23, 16, 0x2F2B2C}, {21, 9, 0x030204},
        {25, 11, 0x0A0A0A}, {19, 9, 0x071101}, {22, 3, 0xADEA7E}, {19, 4, 0x53AC09}, {19, 6, 0x091301},
        {18, 12, 0xB3F180}, {16, 13, 0x64E900}, {17, 14, 0x48A500}, {15, 11, 0x224803}, {6, 14, 0x050C01},
        {2, 10, 0x7F7F7F}, {5, 11, 0x717171}, {4, 12, 0x070707}, {0, 10, 0x202020}, {2, 9, 0x030303},
        {1, 11, 0x040404}, {6, 11, 0x464646}, {7, 11, 0x313131}, {14, 12, 0x403748}, {18, 14, 0x3D2D4C},
        {12, 20, 0x747071}, {22, 29, 0x8F7F79}, {6, 22, 0x43C4FD}, {8, 25, 0x33211A}, {37, 20, 0x030303}},
       {{0x030303, 31}, {0x434343, 23}, {0x424242, 13}}},
      {SPR_RUNNER_RING, 30, 36, 522, 495, 12,
       {{0, 0, kClear}, {29, 0, kClear}, {0, 35, kClear}, {29, 35, kClear}, {21, 16, 0x010000},
        {24, 19, 0x000100}, {12, 33, 0xFFFFFC}, {17, 6, 0xFFFFEF}, {3, 23, 0x826F27}, {14, 30, 0x030200},
        {14, 0, 0x79797A}, {9, 2, 0xE8E0CC}, {8, 3, 0xCDC29A}, {21, 2, 0xBDBCBF}, {11, 3, 0xECEDF4},
        {15, 4, 0xFBFAF2}, {21, 13, 0xFFFFC2}, {10, 13, 0xF7DA62}, {0, 22, 0x65551F}, {29, 22, 0x726222},
        {25, 22, 0x030201}, {9, 32, 0xFFFFA2}, {12, 35, 0x241D06}, {6, 32, 0xCDAE41}, {25, 21, 0x040400}},
       {{0xFFFFFF, 12}}},
      {SPR_RUNNER_RAINBOW_EMBLEM, 40, 33, 550, 230, 0,
       {{0, 0, kClear}, {39, 0, kClear}, {0, 32, 0}, {39, 32, 0}, {16, 0, kClear}, {23, 0, kClear},
        {16, 2, kClear}, {23, 2, kClear}, {16, 1, 0x10161A}, {23, 1, 0x10161B}, {17, 27, kClear},
        {19, 27, kClear}, {20, 27, kClear}, {22, 27, kClear}, {18, 17, 0x66170B}, {13, 5, 0x000001},
        {11, 28, 0x000100}, {7, 26, 0xFEF956}, {32, 26, 0xFEF956}, {26, 5, 0x000001}, {28, 28, 0x000100},
        {0, 28, 0xDCFF00}, {39, 28, 0xD1DC6C}, {18, 27, 0x050A02}, {21, 27, 0x050A02}},
       {}},
      {SPR_RUNNER_PUZZLE_CUBE, 35, 38, 1043, 977, 14,
       {{0, 0, kClear}, {34, 0, kClear}, {0, 37, kClear}, {34, 37, kClear}, {0, 8, 0x90C0FF},
        {34, 8, 0xB4D8FF}, {14, 1, kClear}, {13, 1, 0}, {15, 1, 0}, {4, 30, 0x000001}, {7, 33, 0x000001},
        {10, 35, 0x000001}, {5, 30, kClear}, {8, 33, kClear}, {9, 33, kClear}, {11, 35, kClear},
        {32, 28, 0xFFBC37}, {15, 37, 0x030200}, {29, 31, 0x000101}, {17, 10, 0x4D6585}, {23, 14, 0x6881A7},
        {7, 13, 0x132A53}, {33, 10, 0x2F58A1}, {29, 12, 0x3965AF}, {17, 17, 0xCAE7FF}, {15, 35, 0xFFFFFF},
        {15, 34, 0xF6F9FF}, {15, 36, 0xFFF6E5}, {8, 16, 0xFFFFFF}, {8, 21, 0xFFFFFF}, {19, 4, 0xFFFFFF},
        {21, 4, 0xFFFFFF}, {16, 8, 0xFFFFFF}, {18, 8, 0xFFFFFF}, {20, 8, 0xFFEBEB}, {25, 7, 0xFFF8F8},
        {27, 22, 0xFFFFFF}, {26, 24, 0xFFFFFF}, {26, 25, 0xFFFFFF}, {34, 23, 0xFFFFFF}, {34, 24, 0xFFFFFF},
        {33, 25, 0xFFFFFF}, {32, 27, 0xFFFFFF}, {30, 15, 0xC1E5FF}, {20, 32, 0xE6F9FF}, {0, 22, 0xD4F8FF},
        {15, 0, 0x020304}, {32, 6, 0x030303}, {3, 29, 0x0A0F14}, {7, 4, 0x323E4E}, {3, 6, 0x708DB1},
        {0, 11, 0x2854A4}},
       {{0xFFFFFF, 14}, {0xB3D7FF, 4}}},
      {SPR_RUNNER_DIAMOND, 36, 33, 711, 510, 65,
       {{0, 0, kClear}, {35, 0, kClear}, {0, 32, kClear}, {35, 32, kClear}, {0, 9, 0}, {0, 10, 0},
        {35, 9, 0}, {35, 10, 0}, {20, 30, 0x070935}, {4, 16, 0x0C0C3D}, {26, 2, 0xFFFFFF},
        {4, 13, 0xFFFFFF}, {5, 14, 0xFFFFFF}, {7, 17, 0xFFFFFF}, {21, 22, 0x404997}},
       {{0xFEFEFF, 65}, {0xFFFFFF, 4}}},
      {SPR_RUNNER_FLOPPY, 33, 33, 1086, 653, 114,
       {{0, 31, kClear}, {0, 32, kClear}, {1, 32, kClear}, {0, 0, 0x050C17}, {32, 0, 0x040911},
        {32, 32, 0x040F1D}, {6, 0, 0x7A3B09}, {26, 0, 0x7A3B09}, {11, 28, 0x7DB4F1}, {26, 11, 0xFFFFFF},
        {7, 31, 0xFFFFFF}, {9, 31, 0xFFFFFF}, {10, 31, 0xFFFFFF}},
       {{0xFFFFFF, 114}}},
  };
  return kPictures;
}

std::vector<std::pair<int, int>> Runs(int n, int y) { return test::RowRuns(n, y); }

// The first and last opaque column of row y as one run (-1, -1 when empty).
std::pair<int, int> Span(int n, int y) {
  const auto runs = Runs(n, y);
  if (runs.empty()) return {-1, -1};
  return {runs.front().first, runs.back().first + runs.back().second - 1};
}

int Component(int64_t c, int i) { return int(c >> (16 - 8 * i)) & 0xFF; }
double Luma(int64_t c) { return 0.299 * Component(c, 0) + 0.587 * Component(c, 1) + 0.114 * Component(c, 2); }

// The sizes of the see-through areas, pixels joined side by side, largest first.
std::vector<int> ClearAreas(int n) {
  const int w = SpriteWidth(n), h = SpriteHeight(n);
  std::vector<char> seen(w * h, 0);
  std::vector<int> areas;
  for (int y0 = 0; y0 < h; ++y0)
    for (int x0 = 0; x0 < w; ++x0) {
      if (seen[y0 * w + x0] || test::PixelRgb(n, x0, y0) >= 0) continue;
      int size = 0;
      std::vector<std::pair<int, int>> todo = {{x0, y0}};
      while (!todo.empty()) {
        auto [x, y] = todo.back();
        todo.pop_back();
        if (x < 0 || y < 0 || x >= w || y >= h || seen[y * w + x] || test::PixelRgb(n, x, y) >= 0) continue;
        seen[y * w + x] = 1;
        ++size;
        todo.insert(todo.end(), {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}});
      }
      areas.push_back(size);
    }
  std::sort(areas.rbegin(), areas.rend());
  return areas;
}

// The pieces of a picture: opaque pixels joined side by side.
int OpaquePieces(int n) {
  const int w = SpriteWidth(n), h = SpriteHeight(n);
  std::vector<char> seen(w * h, 0);
  int pieces = 0;
  for (int y0 = 0; y0 < h; ++y0)
    for (int x0 = 0; x0 < w; ++x0) {
      if (seen[y0 * w + x0] || test::PixelRgb(n, x0, y0) < 0) continue;
      ++pieces;
      std::vector<std::pair<int, int>> todo = {{x0, y0}};
      while (!todo.empty()) {
        auto [x, y] = todo.back();
        todo.pop_back();
        if (x < 0 || y < 0 || x >= w || y >= h || seen[y * w + x] || test::PixelRgb(n, x, y) < 0) continue;
        seen[y * w + x] = 1;
        todo.insert(todo.end(), {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}});
      }
    }
  return pieces;
}

// See-through pixels that no path of see-through pixels joins to the border,
// marked 1 in a mask of the sprite.
std::vector<char> EnclosedMask(int n) {
  const int w = SpriteWidth(n), h = SpriteHeight(n);
  std::vector<char> seen(w * h, 0);
  std::vector<std::pair<int, int>> todo;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if ((x == 0 || y == 0 || x == w - 1 || y == h - 1) && test::PixelRgb(n, x, y) < 0) todo.push_back({x, y});
  while (!todo.empty()) {
    auto [x, y] = todo.back();
    todo.pop_back();
    if (x < 0 || y < 0 || x >= w || y >= h || seen[y * w + x] || test::PixelRgb(n, x, y) >= 0) continue;
    seen[y * w + x] = 1;
    todo.insert(todo.end(), {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}});
  }
  std::vector<char> enclosed(w * h, 0);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) enclosed[y * w + x] = test::PixelRgb(n, x, y) < 0 && !seen[y * w + x];
  return enclosed;
}

int EnclosedClear(int n) {
  const std::vector<char> enclosed = EnclosedMask(n);
  return int(std::count(enclosed.begin(), enclosed.end(), 1));
}

TEST(RunnerPictures, EachHasItsSizeCountsAndNamedPixels) {
  BuildRunnerPictures();
  for (const Picture& p : Pictures()) {
    SCOPED_TRACE(p.number);
    ASSERT_EQ(SpriteWidth(p.number), p.width);
    ASSERT_EQ(SpriteHeight(p.number), p.height);
    EXPECT_EQ(test::OpaqueCount(p.number), p.opaque);
    const auto histogram = test::ColourHistogram(p.number);
    EXPECT_EQ(int(histogram.size()), p.distinct);
    EXPECT_EQ(histogram.count(0), 0u) << "pure black is never plotted";
    int most = 0;
    for (auto [c, k] : histogram) most = std::max(most, k);
    if (p.mostUsed > 0) {
      EXPECT_LE(most, p.mostUsed);
    }
    for (const Pixel& q : p.pixels) {
      const int64_t c = test::PixelRgb(p.number, q.x, q.y);
      if (q.rgb == kClear) EXPECT_LT(c, 0) << q.x << "," << q.y;
      else if (q.rgb == 0) EXPECT_GE(c, 0) << q.x << "," << q.y;
      else EXPECT_EQ(c, q.rgb) << q.x << "," << q.y;
    }
    for (const ColourCount& k : p.counts) {
      const auto it = histogram.find(k.rgb);
      EXPECT_EQ(it == histogram.end() ? 0 : it->second, k.count) << std::hex << k.rgb;
    }
  }
}

TEST(RunnerPictures, RebuildingGivesTheSameSpritesAndLeavesTheGreenWallsAlone) {
  BuildRunnerPictures();
  NewSprite(SPR_WALL_GREEN_19, 3, 2);
  BeginDrawing(SpriteDrawTarget(SPR_WALL_GREEN_19));
  PlotPixel(1, 1, MakeColour(9, 8, 7));
  EndDrawing();
  NewSprite(SPR_WALL_GREEN_90, 5, 4);
  std::map<int, std::map<std::pair<int, int>, int64_t>> first;
  for (const Picture& p : Pictures())
    for (int y = 0; y < p.height; ++y)
      for (int x = 0; x < p.width; ++x) first[p.number][{x, y}] = test::PixelRgb(p.number, x, y);
  BuildRunnerPictures();
  for (const Picture& p : Pictures())
    for (int y = 0; y < p.height; ++y)
      for (int x = 0; x < p.width; ++x)
        ASSERT_EQ(test::PixelRgb(p.number, x, y), (first[p.number][{x, y}])) << p.number << " " << x << "," << y;
  EXPECT_EQ(SpriteWidth(SPR_WALL_GREEN_19), 3);
  EXPECT_EQ(test::OpaqueCount(SPR_WALL_GREEN_19), 1);
  EXPECT_EQ(test::PixelRgb(SPR_WALL_GREEN_19, 1, 1), 0x090807);
  EXPECT_EQ(SpriteWidth(SPR_WALL_GREEN_90), 5);
  EXPECT_EQ(test::OpaqueCount(SPR_WALL_GREEN_90), 0);
}

// Telling rows: the opaque runs a Part names for some rows.
TEST(RunnerPictures, TellingRowsHaveTheirRuns) {
  BuildRunnerPictures();
  using Runs = std::vector<std::pair<int, int>>;  // (first, last)
  struct Row { int number, y; Runs runs; };
  const Row kRows[] = {
      {SPR_RUNNER_MALLET, 0, {{17, 21}}},
      {SPR_RUNNER_MALLET, 28, {{0, 6}, {19, 22}}},
      {SPR_RUNNER_MALLET, 29, {{0, 5}}},
      {SPR_RUNNER_GREEN_CARD, 0, {{1, 29}}},
      {SPR_RUNNER_GREEN_CARD, 2, {{0, 30}}},
      {SPR_RUNNER_GREEN_CARD, 20, {{1, 29}}},
      {SPR_RUNNER_GREEN_CARD, 39, {{2, 19}, {22, 28}}},
      {SPR_RUNNER_STRAWBERRY, 0, {{17, 18}}},
      {SPR_RUNNER_STRAWBERRY, 33, {{11, 15}}},
      {SPR_RUNNER_MUG, 0, {{6, 21}}},
      {SPR_RUNNER_MUG, 1, {{3, 23}}},
      {SPR_RUNNER_MUG, 2, {{1, 25}}},
      {SPR_RUNNER_MUG, 4, {{0, 26}}},
      {SPR_RUNNER_MUG, 6, {{0, 27}}},
      {SPR_RUNNER_MUG, 15, {{0, 31}}},
      {SPR_RUNNER_MUG, 26, {{1, 26}}},
      {SPR_RUNNER_MUG, 28, {{2, 25}}},
      {SPR_RUNNER_MUG, 30, {{4, 23}}},
      {SPR_RUNNER_MUG, 31, {{6, 20}}},
      {SPR_RUNNER_MUSIC_NOTE, 7, {{10, 34}}},
      {SPR_RUNNER_RADIO, 0, {{21, 23}}},
      {SPR_RUNNER_RADIO, 6, {{6, 12}}},
      {SPR_RUNNER_RADIO, 7, {{0, 26}}},
      {SPR_RUNNER_RADIO, 12, {{0, 28}}},
      {SPR_RUNNER_RADIO, 26, {{0, 26}}},
      {SPR_RUNNER_TREBLE_CLEF, 19, {{0, 3}, {5, 9}, {11, 14}, {17, 20}}},
      {SPR_RUNNER_FIR_TREE, 0, {{14, 15}}},
      {SPR_RUNNER_FIR_TREE, 7, {{8, 21}}},
      {SPR_RUNNER_FIR_TREE, 8, {{7, 18}, {20, 22}}},
      {SPR_RUNNER_FIR_TREE, 9, {{8, 8}, {10, 21}}},
      {SPR_RUNNER_FIR_TREE, 10, {{10, 19}}},
      {SPR_RUNNER_FIR_TREE, 17, {{3, 26}}},
      {SPR_RUNNER_FIR_TREE, 18, {{3, 26}}},
      {SPR_RUNNER_FIR_TREE, 21, {{5, 22}}},
      {SPR_RUNNER_FIR_TREE, 22, {{6, 23}}},
      {SPR_RUNNER_FIR_TREE, 29, {{0, 28}}},
      {SPR_RUNNER_FIR_TREE, 30, {{0, 4}, {6, 23}, {25, 29}}},
      {SPR_RUNNER_FIR_TREE, 38, {{13, 16}}},
      {SPR_RUNNER_FIR_TREE, 41, {{14, 15}}},
      {SPR_RUNNER_EMBLEM, 1, {{13, 23}}},
      {SPR_RUNNER_EMBLEM, 9, {{3, 16}, {21, 23}}},
      {SPR_RUNNER_EMBLEM, 11, {{2, 12}, {24, 38}}},
      {SPR_RUNNER_EMBLEM, 17, {{1, 8}, {24, 32}}},
      {SPR_RUNNER_EMBLEM, 18, {{1, 8}}},
      {SPR_RUNNER_EMBLEM, 19, {{1, 8}}},
      {SPR_RUNNER_EMBLEM, 20, {{1, 8}, {24, 32}}},
      {SPR_RUNNER_EMBLEM, 26, {{2, 12}, {24, 38}}},
      {SPR_RUNNER_EMBLEM, 36, {{13, 23}}},
      {SPR_RUNNER_EMBLEM, 37, {{17, 19}}},
      {SPR_RUNNER_JOYSTICK, 0, {{21, 25}}},
      {SPR_RUNNER_JOYSTICK, 9, {{1, 2}, {19, 19}, {21, 24}}},
      {SPR_RUNNER_JOYSTICK, 13, {{10, 28}}},
      {SPR_RUNNER_JOYSTICK, 20, {{3, 37}}},
      {SPR_RUNNER_JOYSTICK, 22, {{3, 37}}},
      {SPR_RUNNER_JOYSTICK, 36, {{20, 21}}},
      {SPR_RUNNER_RING, 0, {{11, 19}}},
      {SPR_RUNNER_RING, 14, {{4, 26}}},
      {SPR_RUNNER_RING, 15, {{3, 10}, {20, 27}}},
      {SPR_RUNNER_RING, 22, {{0, 3}, {25, 29}}},
      {SPR_RUNNER_RING, 29, {{2, 9}, {19, 27}}},
      {SPR_RUNNER_RING, 30, {{3, 26}}},
      {SPR_RUNNER_RING, 35, {{12, 16}}},
      {SPR_RUNNER_RAINBOW_EMBLEM, 0, {{13, 15}, {17, 22}, {24, 26}}},
      {SPR_RUNNER_RAINBOW_EMBLEM, 12, {{14, 15}, {17, 22}, {24, 25}}},
      {SPR_RUNNER_RAINBOW_EMBLEM, 17, {{11, 15}, {17, 22}, {24, 28}}},
      {SPR_RUNNER_RAINBOW_EMBLEM, 26, {{3, 13}, {17, 22}, {26, 36}}},
      {SPR_RUNNER_RAINBOW_EMBLEM, 27, {{1, 1}, {4, 5}, {10, 11}, {18, 18}, {21, 21}, {28, 29}, {34, 35}, {38, 38}}},
      {SPR_RUNNER_RAINBOW_EMBLEM, 28, {{0, 11}, {17, 22}, {28, 39}}},
      {SPR_RUNNER_RAINBOW_EMBLEM, 32, {{0, 4}, {17, 22}, {35, 39}}},
      {SPR_RUNNER_PUZZLE_CUBE, 0, {{15, 20}}},
      {SPR_RUNNER_PUZZLE_CUBE, 6, {{3, 32}}},
      {SPR_RUNNER_PUZZLE_CUBE, 7, {{0, 34}}},
      {SPR_RUNNER_PUZZLE_CUBE, 26, {{0, 34}}},
      {SPR_RUNNER_PUZZLE_CUBE, 30, {{4, 4}, {6, 30}}},
      {SPR_RUNNER_PUZZLE_CUBE, 33, {{7, 7}, {10, 25}}},
      {SPR_RUNNER_PUZZLE_CUBE, 35, {{10, 10}, {12, 21}}},
      {SPR_RUNNER_PUZZLE_CUBE, 37, {{14, 19}}},
      {SPR_RUNNER_DIAMOND, 0, {{9, 26}}},
      {SPR_RUNNER_DIAMOND, 8, {{1, 34}}},
      {SPR_RUNNER_DIAMOND, 9, {{0, 35}}},
      {SPR_RUNNER_DIAMOND, 10, {{0, 35}}},
      {SPR_RUNNER_DIAMOND, 29, {{15, 20}}},
      {SPR_RUNNER_DIAMOND, 30, {{16, 20}}},
      {SPR_RUNNER_DIAMOND, 31, {{16, 19}}},
      {SPR_RUNNER_DIAMOND, 32, {{17, 18}}},
      {SPR_RUNNER_FLOPPY, 31, {{1, 32}}},
      {SPR_RUNNER_FLOPPY, 32, {{2, 32}}},
  };
  for (const Row& r : kRows) {
    Runs got;
    for (auto [first, length] : test::RowRuns(r.number, r.y)) got.push_back({first, first + length - 1});
    EXPECT_EQ(got, r.runs) << r.number << " row " << r.y;
  }
}

// The opaque pixels inside the boxes of a picture's parts.
TEST(RunnerPictures, PartBoxesHoldTheirPixels) {
  BuildRunnerPictures();
  struct Part { int number, left, top, right, bottom, opaque; };
  const Part kParts[] = {
      {SPR_RUNNER_MUSIC_NOTE, 0, 0, 34, 10, 185 + 6},  // the beam, and the stems' tops in row 10
      {SPR_RUNNER_MUSIC_NOTE, 10, 10, 12, 26, 51},     // the left stem
      {SPR_RUNNER_MUSIC_NOTE, 32, 10, 34, 23, 42},     // the right stem
      {SPR_RUNNER_MUSIC_NOTE, 0, 27, 12, 35, 96},      // the left head
      {SPR_RUNNER_MUSIC_NOTE, 22, 24, 34, 32, 96},     // the right head
      {SPR_RUNNER_EMBLEM, 0, 0, 23, 37, 476},          // the ring
      {SPR_RUNNER_EMBLEM, 24, 11, 38, 17, 84},         // the blue wedge
      {SPR_RUNNER_EMBLEM, 24, 20, 38, 26, 84},         // the red wedge
      {SPR_RUNNER_RAINBOW_EMBLEM, 0, 0, 15, 32, 167},  // the left prong
      {SPR_RUNNER_RAINBOW_EMBLEM, 17, 0, 22, 32, 194}, // the centre prong
      {SPR_RUNNER_RAINBOW_EMBLEM, 16, 0, 16, 32, 11},  // a gap column
      {SPR_RUNNER_JOYSTICK, 19, 0, 27, 8, 69},         // the ball knob
      {SPR_RUNNER_JOYSTICK, 22, 9, 24, 15, 21},        // the shaft
      {SPR_RUNNER_JOYSTICK, 0, 9, 13, 12, 28},         // the cable
      {SPR_RUNNER_JOYSTICK, 21, 19, 24, 22, 16},       // the near-black square
      {SPR_RUNNER_RADIO, 0, 7, 26, 26, 540},           // the casing
      {SPR_RUNNER_RADIO, 27, 7, 28, 26, 12},           // the knob
      {SPR_RUNNER_RADIO, 0, 0, 28, 6, 40},             // the antenna
      {SPR_RUNNER_DIAMOND, 0, 0, 35, 8, 234},          // the crown
      {SPR_RUNNER_GREEN_CARD, 0, 1, 30, 3, 93},        // the pale strip
  };
  for (const Part& p : kParts) {
    int n = 0;
    for (int y = p.top; y <= p.bottom; ++y)
      for (int x = p.left; x <= p.right; ++x) n += test::PixelRgb(p.number, x, y) >= 0;
    EXPECT_EQ(n, p.opaque) << p.number << " box " << p.left << "," << p.top;
  }
  // The near-black square under the joystick's shaft.
  for (int y = 19; y <= 22; ++y)
    for (int x = 21; x <= 24; ++x) EXPECT_EQ(test::PixelRgb(SPR_RUNNER_JOYSTICK, x, y), 0x030303);
}

// Columns a Part names by the rows they hold.
TEST(RunnerPictures, TellingColumnsHoldTheirRows) {
  BuildRunnerPictures();
  struct Column { int number, x; std::vector<int> rows; };
  auto span = [](int a, int b) { std::vector<int> v; for (int y = a; y <= b; ++y) v.push_back(y); return v; };
  auto join = [](std::vector<int> a, const std::vector<int>& b) { a.insert(a.end(), b.begin(), b.end()); return a; };
  const Column kColumns[] = {
      {SPR_RUNNER_STRAWBERRY, 0, span(11, 16)},
      {SPR_RUNNER_FIR_TREE, 0, {29, 30}},
      {SPR_RUNNER_FIR_TREE, 29, {30}},
      {SPR_RUNNER_EMBLEM, 0, {}},
      {SPR_RUNNER_EMBLEM, 39, {}},
      {SPR_RUNNER_EMBLEM, 23, join(span(1, 9), span(27, 36))},
      {SPR_RUNNER_JOYSTICK, 0, {10}},
      {SPR_RUNNER_JOYSTICK, 37, span(20, 28)},
      {SPR_RUNNER_RING, 0, span(19, 26)},
      {SPR_RUNNER_RING, 29, span(19, 25)},
      {SPR_RUNNER_GREEN_CARD, 0, {1, 2, 3}},
      {SPR_RUNNER_MALLET, 34, span(16, 18)},
      {SPR_RUNNER_MALLET, 0, span(23, 29)},
      {SPR_RUNNER_MALLET, 5, join({9}, span(21, 29))},
  };
  for (const Column& c : kColumns) {
    std::vector<int> got;
    for (int y = 0; y < SpriteHeight(c.number); ++y)
      if (test::PixelRgb(c.number, c.x, y) >= 0) got.push_back(y);
    EXPECT_EQ(got, c.rows) << c.number << " column " << c.x;
  }
}

// The see-through pixels no path joins to the border: holes and pockets.
TEST(RunnerPictures, EnclosedSeeThroughPixels) {
  BuildRunnerPictures();
  const std::pair<int, int> kHoles[] = {
      {SPR_RUNNER_MALLET, 0},     {SPR_RUNNER_GREEN_CARD, 0}, {SPR_RUNNER_STRAWBERRY, 0}, {SPR_RUNNER_MUG, 0},
      {SPR_RUNNER_MUSIC_NOTE, 0}, {SPR_RUNNER_TREBLE_CLEF, 34}, {SPR_RUNNER_RING, 251},
  };
  for (auto [n, holes] : kHoles) EXPECT_EQ(EnclosedClear(n), holes) << n;
  // One piece each; the emblem's ring and wedges, and the cube with the two
  // fringe pixels that touch it only at a corner, are three.
  const std::pair<int, int> kPieces[] = {
      {SPR_RUNNER_MALLET, 1}, {SPR_RUNNER_GREEN_CARD, 1}, {SPR_RUNNER_STRAWBERRY, 1},
      {SPR_RUNNER_MUSIC_NOTE, 1}, {SPR_RUNNER_TREBLE_CLEF, 1}, {SPR_RUNNER_EMBLEM, 3},
      {SPR_RUNNER_PUZZLE_CUBE, 3}, {SPR_RUNNER_MUG, 1}, {SPR_RUNNER_RADIO, 1},
  };
  for (auto [n, pieces] : kPieces) EXPECT_EQ(OpaquePieces(n), pieces) << n;
  // The mallet's three see-through areas: top left, bottom right (with the
  // notch under the handle) and top right.
  EXPECT_EQ(ClearAreas(SPR_RUNNER_MALLET), (std::vector<int>{193, 140, 82}));
  // The ring's hole, 251 pixels, and 307 around the ring.
  const std::vector<int> ring = ClearAreas(SPR_RUNNER_RING);
  ASSERT_FALSE(ring.empty());
  EXPECT_EQ(ring[0], 251);
  int around = 0;
  for (size_t i = 1; i < ring.size(); ++i) around += ring[i];
  EXPECT_EQ(around, 307);
}

// Colour rules a whole picture keeps, each a test on every opaque pixel.
TEST(RunnerPictures, ColourFamilies) {
  BuildRunnerPictures();
  using Rule = std::function<bool(int, int, int, int, int)>;  // x, y, r, g, b
  struct Family { int number; Rule rule; int expected; };
  const Family kFamilies[] = {
      // Every pixel of the card a yellowish green.
      {SPR_RUNNER_GREEN_CARD, [](int, int, int r, int g, int b) { return g > r && r > b; }, 1162},
      // Blue the largest component of every note pixel, green equal to it only in the palest cyans.
      {SPR_RUNNER_MUSIC_NOTE, [](int, int, int r, int g, int b) { return b >= g && b > r; }, 470},
      {SPR_RUNNER_MUSIC_NOTE, [](int, int, int, int g, int b) { return g == b; }, 2},
      // The strawberry's 26 gold-to-yellow seed pixels, all between rows 11 and 29.
      {SPR_RUNNER_STRAWBERRY, [](int, int, int r, int g, int b) { return r > 200 && g > 120 && b < 100; }, 26},
      {SPR_RUNNER_STRAWBERRY, [](int, int y, int r, int g, int b) {
         return r > 200 && g > 120 && b < 100 && y >= 11 && y <= 29; }, 26},
      // The clef's warm ramp: green equal to blue, red ahead by at most 33.
      {SPR_RUNNER_TREBLE_CLEF, [](int, int, int r, int g, int b) { return g == b && r >= g && r - g <= 33; }, 413},
      // The radio: cool greys, neutral greys and the red bar.
      {SPR_RUNNER_RADIO, [](int, int, int r, int g, int b) { return b - r >= 1 && b - r <= 8 && g >= r && g <= b; }, 306},
      {SPR_RUNNER_RADIO, [](int, int, int r, int g, int b) { return r == g && g == b; }, 274},
      {SPR_RUNNER_RADIO, [](int, int, int r, int g, int b) { return r > g + 100 && g == b; }, 12},
      // The emblem: blue with no red outside the red wedge, red 243 or more inside it.
      {SPR_RUNNER_EMBLEM, [](int x, int y, int r, int, int) {
         const bool wedge = x >= 24 && y >= 20 && y <= 26;
         return wedge ? r >= 243 : r == 0; }, 644},
      // The joystick: the band the only pixels whose blue runs 15 ahead of their red; six with no component above 1.
      {SPR_RUNNER_JOYSTICK, [](int, int, int r, int, int b) { return b - r > 15; }, 109},
      {SPR_RUNNER_JOYSTICK, [](int, int, int r, int g, int b) { return r <= 1 && g <= 1 && b <= 1; }, 6},
      {SPR_RUNNER_JOYSTICK, [](int, int, int r, int g, int b) { return r >= 200 && g >= 200 && b >= 200; }, 7},
      // The rainbow emblem's near-blacks.
      {SPR_RUNNER_RAINBOW_EMBLEM, [](int, int, int r, int g, int b) { return r <= 31 && g <= 31 && b <= 31; }, 74},
      // The diamond: blue largest but in 25 near-whites; red and green close.
      {SPR_RUNNER_DIAMOND, [](int, int, int r, int g, int b) { return b > r && b > g; }, 711 - 25},
      {SPR_RUNNER_DIAMOND, [](int, int, int r, int g, int) { return r - g <= 3 && g - r <= 15; }, 711},
      // The puzzle cube's one blue family, and its pixels with blue at 255.
      {SPR_RUNNER_PUZZLE_CUBE, [](int, int, int r, int g, int b) { return b >= g && g >= r; }, 1033},
      {SPR_RUNNER_PUZZLE_CUBE, [](int, int, int, int, int b) { return b == 255; }, 228},
      // The joystick's darkest pixels: none above 3, none above 15.
      {SPR_RUNNER_JOYSTICK, [](int, int, int r, int g, int b) { return std::max({r, g, b}) <= 3; }, 39},
      {SPR_RUNNER_JOYSTICK, [](int, int, int r, int g, int b) { return std::max({r, g, b}) <= 15; }, 62},
      // The gold ring's fifteen near-blacks, all beside the hole.
      {SPR_RUNNER_RING, [](int x, int y, int r, int g, int b) {
         return std::max({r, g, b}) <= 10 && y >= 14 && y <= 30 && x >= 3 && x <= 25; }, 15},
      {SPR_RUNNER_RING, [](int, int, int r, int g, int b) { return std::max({r, g, b}) <= 10; }, 15},
      // The flag's mirrored pixels never differ by more than 21 in a component.
      {SPR_RUNNER_FLAG, [](int x, int y, int r, int g, int b) {
         const int64_t m = test::PixelRgb(SPR_RUNNER_FLAG, 39 - x, y);
         return std::abs(r - Component(m, 0)) <= 21 && std::abs(g - Component(m, 1)) <= 21 &&
                std::abs(b - Component(m, 2)) <= 21; }, 1120},
      // The rainbow emblem's mirrored pixels within 3, but for column 39 in the foot rows.
      {SPR_RUNNER_RAINBOW_EMBLEM, [](int x, int y, int r, int g, int b) {
         const int64_t m = test::PixelRgb(SPR_RUNNER_RAINBOW_EMBLEM, 39 - x, y);
         if ((x == 39 || x == 0) && y >= 28) return true;
         return m >= 0 && std::abs(r - Component(m, 0)) <= 3 && std::abs(g - Component(m, 1)) <= 3 &&
                std::abs(b - Component(m, 2)) <= 3; }, 550},
      // The ring's white stone pixels, all in the stone.
      {SPR_RUNNER_RING, [](int x, int y, int r, int g, int b) {
         return r == 255 && g == 255 && b == 255 && ((y == 2 && x >= 14 && x <= 18) || (y == 3 && x >= 14 && x <= 20)); }, 12},
      // The fir tree: every pixel but the near-black (7,7,4) has a component of 27 or more, and
      // none but it is darker by luma than (41,11,15).
      {SPR_RUNNER_FIR_TREE, [](int, int, int r, int g, int b) { return std::max({r, g, b}) >= 27; }, 621},
      {SPR_RUNNER_FIR_TREE, [](int, int, int r, int g, int b) {
         return Luma(r << 16 | g << 8 | b) <= Luma(0x290B0F); }, 2},
      // The joystick's cable is neutral grey; the shaft's centre between its pure whites runs
      // from (253,254,248) to (255,255,251).
      {SPR_RUNNER_JOYSTICK, [](int x, int y, int r, int g, int b) {
         return x <= 13 && y >= 9 && y <= 12 && r == g && g == b; }, 28},
      {SPR_RUNNER_JOYSTICK, [](int x, int y, int r, int g, int b) {
         return x == 23 && y >= 11 && y <= 13 && r >= 253 && g >= 254 && b >= 248 && b <= 251; }, 3},
      // Nothing but the ring's twelve pure whites is lighter than the lightest gold (255,255,252);
      // its outer edge columns run from (31,26,9) to (114,98,34).
      {SPR_RUNNER_RING, [](int, int, int r, int g, int b) { return Luma(r << 16 | g << 8 | b) > Luma(0xFFFFFC); }, 12},
      {SPR_RUNNER_RING, [](int x, int, int r, int g, int b) {
         const double l = Luma(r << 16 | g << 8 | b);
         return (x == 0 || x == 29) && l >= Luma(0x1F1A09) && l <= Luma(0x726222); }, 15},
      {SPR_RUNNER_RING, [](int x, int, int r, int g, int b) {
         return (x == 0 || x == 29) && (r << 16 | g << 8 | b) == 0x1F1A09; }, 1},
      // The floppy's label field rows vary by at most one level over x 7..25.
      {SPR_RUNNER_FLOPPY, [](int x, int y, int r, int g, int b) {
         if (x < 7 || x > 25 || y < 3 || y > 17) return true;
         const int64_t m = test::PixelRgb(SPR_RUNNER_FLOPPY, 7, y);
         return std::abs(r - Component(m, 0)) <= 1 && std::abs(g - Component(m, 1)) <= 1 &&
                std::abs(b - Component(m, 2)) <= 1; }, 1086},
  };
  for (const Family& f : kFamilies) {
    int n = 0;
    for (int y = 0; y < SpriteHeight(f.number); ++y)
      for (int x = 0; x < SpriteWidth(f.number); ++x) {
        const int64_t c = test::PixelRgb(f.number, x, y);
        if (c >= 0) n += f.rule(x, y, Component(c, 0), Component(c, 1), Component(c, 2));
      }
    EXPECT_EQ(n, f.expected) << f.number << " rule " << (&f - kFamilies);
  }
}

// Colours a Part names for a part of a picture, each found inside that part's box.
TEST(RunnerPictures, NamedColoursLieInTheirParts) {
  BuildRunnerPictures();
  struct Named { int number, left, top, right, bottom; uint32_t rgb; };
  const Named kNamed[] = {
      // The mallet's green face at its lightest and deepest, in the head; the
      // handle lit, dark and at its end.
      {SPR_RUNNER_MALLET, 5, 0, 34, 28, 0xD3F2AE}, {SPR_RUNNER_MALLET, 5, 0, 34, 28, 0x62A805},
      {SPR_RUNNER_MALLET, 0, 18, 13, 29, 0xF5D27C}, {SPR_RUNNER_MALLET, 0, 18, 13, 29, 0xA37824},
      {SPR_RUNNER_MALLET, 0, 18, 13, 29, 0x5B3B0E},
      // The card's sign at its darkest, the light panel, the lower band, the
      // disc and the curled corner's ridge at their lightest.
      {SPR_RUNNER_GREEN_CARD, 10, 17, 20, 26, 0x3A6425}, {SPR_RUNNER_GREEN_CARD, 4, 6, 26, 16, 0xABE35B},
      {SPR_RUNNER_GREEN_CARD, 4, 26, 26, 36, 0x64B831}, {SPR_RUNNER_GREEN_CARD, 7, 14, 23, 29, 0x9CE14F},
      {SPR_RUNNER_GREEN_CARD, 21, 31, 28, 38, 0x66B239},
      // The strawberry: the calyx shadow's two ends along the calyx, the
      // calyx's darkest and greenest, the seeds' ends, the stem stub.
      {SPR_RUNNER_STRAWBERRY, 14, 8, 28, 14, 0x8E5300}, {SPR_RUNNER_STRAWBERRY, 14, 8, 28, 14, 0xAB7D24},
      {SPR_RUNNER_STRAWBERRY, 11, 0, 34, 18, 0x313711}, {SPR_RUNNER_STRAWBERRY, 11, 0, 34, 18, 0x5CB029},
      {SPR_RUNNER_STRAWBERRY, 0, 11, 30, 29, 0xD38300}, {SPR_RUNNER_STRAWBERRY, 0, 11, 30, 29, 0xE5F84E},
      {SPR_RUNNER_STRAWBERRY, 17, 0, 18, 0, 0x6A6F2F}, {SPR_RUNNER_STRAWBERRY, 17, 0, 18, 0, 0x737B31},
      // The note's stems, beam and heads.
      {SPR_RUNNER_MUSIC_NOTE, 10, 10, 12, 26, 0x24567B}, {SPR_RUNNER_MUSIC_NOTE, 10, 10, 12, 26, 0x50B3FF},
      {SPR_RUNNER_MUSIC_NOTE, 10, 10, 12, 26, 0x293E80}, {SPR_RUNNER_MUSIC_NOTE, 32, 10, 34, 23, 0x1A405B},
      {SPR_RUNNER_MUSIC_NOTE, 32, 10, 34, 23, 0x49A8FE}, {SPR_RUNNER_MUSIC_NOTE, 32, 10, 34, 23, 0x3752A7},
      {SPR_RUNNER_MUSIC_NOTE, 34, 18, 34, 23, 0x2B4492}, {SPR_RUNNER_MUSIC_NOTE, 10, 0, 12, 10, 0x4C84F0},
      {SPR_RUNNER_MUSIC_NOTE, 13, 0, 34, 10, 0xB5EBFC}, {SPR_RUNNER_MUSIC_NOTE, 13, 0, 34, 10, 0x0050CA},
      {SPR_RUNNER_MUSIC_NOTE, 13, 0, 34, 10, 0x45D0FF}, {SPR_RUNNER_MUSIC_NOTE, 0, 24, 34, 35, 0xD6FFFF},
      {SPR_RUNNER_MUSIC_NOTE, 0, 24, 34, 35, 0x0076EB}, {SPR_RUNNER_MUSIC_NOTE, 0, 24, 34, 35, 0x008EFE},
      {SPR_RUNNER_MUSIC_NOTE, 0, 24, 34, 35, 0x5BF0FF},
      // The radio's face below its highlight, bottom row, grille, red bar,
      // dial face and antenna.
      {SPR_RUNNER_RADIO, 2, 8, 24, 8, 0xBFC4C6}, {SPR_RUNNER_RADIO, 1, 26, 25, 26, 0x323233},
      {SPR_RUNNER_RADIO, 1, 26, 25, 26, 0x343435}, {SPR_RUNNER_RADIO, 3, 11, 14, 21, 0x0C0C0C},
      {SPR_RUNNER_RADIO, 18, 11, 23, 11, 0xECECEC}, {SPR_RUNNER_RADIO, 18, 11, 23, 11, 0xEDEDED},
      {SPR_RUNNER_RADIO, 18, 21, 23, 21, 0x9C9C9C}, {SPR_RUNNER_RADIO, 18, 21, 23, 21, 0x9D9D9D},
      {SPR_RUNNER_RADIO, 0, 0, 28, 6, 0x949494},
  };
  for (const Named& k : kNamed) {
    int n = 0;
    for (int y = k.top; y <= k.bottom; ++y)
      for (int x = k.left; x <= k.right; ++x) n += test::PixelRgb(k.number, x, y) == int64_t(k.rgb);
    EXPECT_GT(n, 0) << k.number << " " << std::hex << k.rgb;
  }
  // The dial face's top row is greys 236 and 237, its bottom row 156 and
  // 157; the red bar is one colour in each of its rows.
  for (int x = 18; x <= 23; ++x) {
    EXPECT_EQ(test::PixelRgb(SPR_RUNNER_RADIO, x, 13), 0xD75454) << x;
    EXPECT_EQ(test::PixelRgb(SPR_RUNNER_RADIO, x, 14), 0xD02121) << x;
    const int64_t top = test::PixelRgb(SPR_RUNNER_RADIO, x, 11), bottom = test::PixelRgb(SPR_RUNNER_RADIO, x, 21);
    EXPECT_TRUE(top == 0xECECEC || top == 0xEDEDED) << x;
    EXPECT_TRUE(bottom == 0x9C9C9C || bottom == 0x9D9D9D) << x;
  }
}

// The darkest or lightest pixel of a box is the colour a Part names for it.
TEST(RunnerPictures, BoxesReachTheirNamedExtremes) {
  BuildRunnerPictures();
  struct Extreme { int number, left, top, right, bottom; bool lightest; uint32_t rgb; };
  const Extreme kExtremes[] = {
      {SPR_RUNNER_MALLET, 0, 0, 34, 29, false, 0x010100},      {SPR_RUNNER_MALLET, 0, 0, 34, 29, true, 0xFFFFDF},
      {SPR_RUNNER_MALLET, 0, 18, 13, 29, true, 0xF5D27C},      // the handle, lit
      {SPR_RUNNER_GREEN_CARD, 0, 0, 30, 39, false, 0x1E350F},  {SPR_RUNNER_GREEN_CARD, 0, 1, 30, 3, true, 0xF4FFD8},
      {SPR_RUNNER_GREEN_CARD, 10, 17, 20, 26, false, 0x3A6425},  // the sign, down to its darkest
      {SPR_RUNNER_STRAWBERRY, 0, 0, 34, 33, false, 0x2A0301},  {SPR_RUNNER_STRAWBERRY, 0, 0, 34, 33, true, 0xFFFAFF},
      {SPR_RUNNER_MUSIC_NOTE, 0, 0, 34, 35, false, 0x10173E},  {SPR_RUNNER_MUSIC_NOTE, 0, 24, 34, 35, true, 0xD6FFFF},
      {SPR_RUNNER_RADIO, 0, 0, 28, 26, false, 0x010101},       {SPR_RUNNER_RADIO, 0, 0, 28, 6, true, 0x949494},
      {SPR_RUNNER_RADIO, 3, 11, 14, 21, false, 0x0C0C0C},      // the grille's slats
      {SPR_RUNNER_TREBLE_CLEF, 0, 0, 20, 33, false, 0x030000},
  };
  for (const Extreme& e : kExtremes) {
    int64_t best = -1;
    for (int y = e.top; y <= e.bottom; ++y)
      for (int x = e.left; x <= e.right; ++x) {
        const int64_t c = test::PixelRgb(e.number, x, y);
        if (c >= 0 && (best < 0 || (e.lightest ? Luma(c) > Luma(best) : Luma(c) < Luma(best)))) best = c;
      }
    EXPECT_EQ(best, int64_t(e.rgb)) << e.number << " box " << e.left << "," << e.top;
  }
}

// The mallet's handle (x 0 to 13 from row 18 down), green face (green above
// red) and yellow faces: their sizes, colours and the green face's rows.
TEST(RunnerPictures, MalletPartsKeepTheirOwnColours) {
  BuildRunnerPictures();
  std::map<int64_t, int> parts[3];  // handle, green face, yellow faces
  int left = 35, right = -1, top = 30, bottom = -1;
  std::vector<int> greenInRow(30, 0), headInRow(30, 0);
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 35; ++x) {
      const int64_t c = test::PixelRgb(SPR_RUNNER_MALLET, x, y);
      if (c < 0) continue;
      const int r = Component(c, 0), g = Component(c, 1), b = Component(c, 2);
      const int part = x <= 13 && y >= 18 ? 0 : g > r ? 1 : 2;
      ++parts[part][c];
      if (part == 0) {
        EXPECT_TRUE(r >= g && g >= b) << x << "," << y;
        continue;
      }
      if (part == 1) {
        EXPECT_GT(g, b) << x << "," << y;
      }
      left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
      if (x == 5) {
        EXPECT_EQ(y, 9) << "the head's left corner";
      }
      ++headInRow[y];
      greenInRow[y] += part == 1;
    }
  const int kPixels[3] = {101, 151, 383}, kColours[3] = {98, 150, 370};
  for (int i = 0; i < 3; ++i) {
    int pixels = 0;
    for (auto [c, k] : parts[i]) pixels += k;
    EXPECT_EQ(pixels, kPixels[i]) << i;
    EXPECT_EQ(int(parts[i].size()), kColours[i]) << i;
    for (auto [c, k] : parts[i])
      for (int j = i + 1; j < 3; ++j) EXPECT_EQ(parts[j].count(c), 0u) << std::hex << c << " in parts " << i << ", " << j;
  }
  EXPECT_EQ(std::make_pair(left, right), std::make_pair(5, 34));
  EXPECT_EQ(std::make_pair(top, bottom), std::make_pair(0, 28));
  // The green face fills rows 0 to 2 of the head, is 12 wide in rows 3 and
  // 4, 6 or 7 wide from row 8 to row 18 and ends in row 20.
  for (int y = 0; y <= 2; ++y) EXPECT_EQ(greenInRow[y], headInRow[y]) << y;
  EXPECT_EQ(greenInRow[3], 12);
  EXPECT_EQ(greenInRow[4], 12);
  for (int y = 8; y <= 18; ++y) EXPECT_TRUE(greenInRow[y] == 6 || greenInRow[y] == 7) << y;
  EXPECT_GT(greenInRow[20], 0);
  for (int y = 21; y < 30; ++y) EXPECT_EQ(greenInRow[y], 0) << y;
}

// The clef's tones: its darkest lie on the rims of its enclosed holes (every
// pixel darker than the outer edge touches a hole side by side), the outer
// edge is never light, and after white its commonest colour is (254,253,253).
TEST(RunnerPictures, ClefTonesSitWhereTheyShould) {
  BuildRunnerPictures();
  const int n = SPR_RUNNER_TREBLE_CLEF, w = SpriteWidth(n), h = SpriteHeight(n);
  const std::vector<char> hole = EnclosedMask(n);
  auto isHole = [&](int x, int y) { return x >= 0 && y >= 0 && x < w && y < h && hole[y * w + x]; };
  int dark = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int64_t c = test::PixelRgb(n, x, y);
      if (c < 0 || Luma(c) >= 50) continue;
      ++dark;
      EXPECT_TRUE(isHole(x - 1, y) || isHole(x + 1, y) || isHole(x, y - 1) || isHole(x, y + 1)) << x << "," << y;
    }
  EXPECT_GT(dark, 20);
  // The outer silhouette is edged in middle and dark tones, never white.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int64_t c = test::PixelRgb(n, x, y);
      const bool outer = c >= 0 && (x == 0 || y == 0 || x == w - 1 || y == h - 1 || test::PixelRgb(n, x - 1, y) < 0 ||
                                    test::PixelRgb(n, x + 1, y) < 0 || test::PixelRgb(n, x, y - 1) < 0 ||
                                    test::PixelRgb(n, x, y + 1) < 0);
      if (outer && !isHole(x - 1, y) && !isHole(x + 1, y) && !isHole(x, y - 1) && !isHole(x, y + 1)) {
        EXPECT_LT(Luma(c), 160) << x << "," << y;
      }
    }
  for (auto [c, k] : test::ColourHistogram(n))
    if (c != 0xFFFFFF && c != 0xFEFDFD) {
      EXPECT_LT(k, 13) << std::hex << c;
    }
}

// Colours on one pixel only, and the emblem's blues and reds.
TEST(RunnerPictures, SingleUseAndFamilyColourCounts) {
  BuildRunnerPictures();
  const std::pair<int, int> kSingles[] = {
      {SPR_RUNNER_GREEN_CARD, 915}, {SPR_RUNNER_STRAWBERRY, 805}, {SPR_RUNNER_MUSIC_NOTE, 446 - 12},
      {SPR_RUNNER_RING, 495 - 16},  {SPR_RUNNER_JOYSTICK, 612 - 53}, {SPR_RUNNER_PUZZLE_CUBE, 930},
      {SPR_RUNNER_DIAMOND, 446},
  };
  for (auto [n, singles] : kSingles) {
    int got = 0;
    for (auto [c, k] : test::ColourHistogram(n)) got += k == 1;
    EXPECT_EQ(got, singles) << n;
  }
  // The note's twelve repeated colours cover 36 pixels.
  int repeated = 0;
  for (auto [c, k] : test::ColourHistogram(SPR_RUNNER_MUSIC_NOTE)) repeated += k > 1 ? k : 0;
  EXPECT_EQ(repeated, 36);
  int blues = 0, reds = 0;
  for (auto [c, k] : test::ColourHistogram(SPR_RUNNER_EMBLEM)) (c >> 16 ? reds : blues) += 1;
  EXPECT_EQ(blues, 72);
  EXPECT_EQ(reds, 13);
}

// Colours a picture shows somewhere inside a box: band shades in their rows,
// a column's stated extremes.
TEST(RunnerPictures, StatedColoursLieInTheirBoxes) {
  BuildRunnerPictures();
  struct Stated { int number, left, top, right, bottom; uint32_t rgb; };
  const Stated kStated[] = {
      // The rainbow emblem's band colours on its centre prong, row by row.
      {SPR_RUNNER_RAINBOW_EMBLEM, 17, 0, 22, 0, 0x375F1E},   {SPR_RUNNER_RAINBOW_EMBLEM, 17, 1, 22, 1, 0x92CDFF},
      {SPR_RUNNER_RAINBOW_EMBLEM, 17, 2, 22, 2, 0x4A6AD6},   {SPR_RUNNER_RAINBOW_EMBLEM, 17, 3, 22, 4, 0x8C8BE9},
      {SPR_RUNNER_RAINBOW_EMBLEM, 17, 3, 22, 4, 0x7C8DFF},   {SPR_RUNNER_RAINBOW_EMBLEM, 17, 5, 22, 5, 0x3A3083},
      {SPR_RUNNER_RAINBOW_EMBLEM, 17, 6, 22, 6, 0x90A2FF},   {SPR_RUNNER_RAINBOW_EMBLEM, 17, 7, 22, 7, 0x424AB9},
      {SPR_RUNNER_RAINBOW_EMBLEM, 17, 8, 22, 9, 0xC97BFA},   {SPR_RUNNER_RAINBOW_EMBLEM, 17, 8, 22, 9, 0xBD4CFF},
      {SPR_RUNNER_RAINBOW_EMBLEM, 17, 10, 22, 10, 0x4B3291}, {SPR_RUNNER_RAINBOW_EMBLEM, 17, 11, 22, 11, 0xE582FF},
      {SPR_RUNNER_RAINBOW_EMBLEM, 17, 12, 22, 12, 0x46257F}, {SPR_RUNNER_RAINBOW_EMBLEM, 17, 13, 22, 13, 0xF6ABD0},
      {SPR_RUNNER_RAINBOW_EMBLEM, 17, 14, 22, 14, 0xF96360}, {SPR_RUNNER_RAINBOW_EMBLEM, 17, 15, 22, 15, 0xAE413F},
      {SPR_RUNNER_RAINBOW_EMBLEM, 17, 16, 22, 16, 0xFF9B79}, {SPR_RUNNER_RAINBOW_EMBLEM, 17, 17, 22, 17, 0x66170B},
      {SPR_RUNNER_RAINBOW_EMBLEM, 17, 18, 22, 19, 0xFFA81B}, {SPR_RUNNER_RAINBOW_EMBLEM, 17, 18, 22, 19, 0xFCC874},
      {SPR_RUNNER_RAINBOW_EMBLEM, 17, 18, 22, 19, 0xFF8A00}, {SPR_RUNNER_RAINBOW_EMBLEM, 17, 20, 22, 20, 0x9A5738},
      {SPR_RUNNER_RAINBOW_EMBLEM, 17, 21, 22, 21, 0xFFB121}, {SPR_RUNNER_RAINBOW_EMBLEM, 17, 22, 22, 22, 0x674A15},
      {SPR_RUNNER_RAINBOW_EMBLEM, 17, 23, 22, 24, 0xFFA018}, {SPR_RUNNER_RAINBOW_EMBLEM, 17, 23, 22, 24, 0xFFBE5F},
      {SPR_RUNNER_RAINBOW_EMBLEM, 17, 23, 22, 24, 0xD8813A}, {SPR_RUNNER_RAINBOW_EMBLEM, 17, 25, 22, 25, 0x846A2B},
      {SPR_RUNNER_RAINBOW_EMBLEM, 17, 26, 22, 26, 0xFFEF00}, {SPR_RUNNER_RAINBOW_EMBLEM, 17, 26, 22, 26, 0xFAF555},
      {SPR_RUNNER_RAINBOW_EMBLEM, 17, 28, 22, 28, 0xDBFF00}, {SPR_RUNNER_RAINBOW_EMBLEM, 17, 29, 22, 29, 0x51741A},
      {SPR_RUNNER_RAINBOW_EMBLEM, 17, 30, 22, 31, 0x76A23C}, {SPR_RUNNER_RAINBOW_EMBLEM, 17, 30, 22, 31, 0x58FF00},
      {SPR_RUNNER_RAINBOW_EMBLEM, 17, 30, 22, 31, 0x96FD2F}, {SPR_RUNNER_RAINBOW_EMBLEM, 17, 32, 22, 32, 0x125912},
      // Its side prongs' own shades of the top rim and the pink row.
      {SPR_RUNNER_RAINBOW_EMBLEM, 13, 0, 15, 0, 0x3C6621},   {SPR_RUNNER_RAINBOW_EMBLEM, 13, 13, 15, 13, 0xFAADD4},
      {SPR_RUNNER_RAINBOW_EMBLEM, 13, 13, 15, 13, 0xFF67B3}, {SPR_RUNNER_RAINBOW_EMBLEM, 17, 1, 17, 1, 0x53728C},
      // The joystick's shaft centre between its pure whites.
      {SPR_RUNNER_JOYSTICK, 23, 11, 23, 13, 0xFDFEF8},       {SPR_RUNNER_JOYSTICK, 23, 11, 23, 13, 0xFFFFFB},
  };
  for (const Stated& k : kStated) {
    int n = 0;
    for (int y = k.top; y <= k.bottom; ++y)
      for (int x = k.left; x <= k.right; ++x) n += test::PixelRgb(k.number, x, y) == int64_t(k.rgb);
    EXPECT_GT(n, 0) << k.number << " " << std::hex << k.rgb << std::dec << " in " << k.left << "," << k.top;
  }
}

// Lines of pixels that a Part compares with their neighbours.
TEST(RunnerPictures, ShadingComparisons) {
  BuildRunnerPictures();
  // The cube's seams are darker by luma than both neighbours in the rows
  // stated, and the light lines beside them and along the front edge lighter.
  struct Line { int x; std::vector<int> rows; bool darker; };
  auto span = [](int a, int b) { std::vector<int> v; for (int y = a; y <= b; ++y) v.push_back(y); return v; };
  auto join = [](std::vector<int> a, const std::vector<int>& b) { a.insert(a.end(), b.begin(), b.end()); return a; };
  const Line kCubeLines[] = {
      {23, span(14, 33), true},
      {29, join(join(span(12, 17), span(21, 22)), span(25, 28)), true},
      {10, join(span(15, 24), span(28, 31)), true},
      {3, span(18, 27), false},
      {16, join(join(span(21, 23), span(25, 30)), span(32, 33)), false},
  };
  for (const Line& line : kCubeLines)
    for (int y : line.rows) {
      const double l = Luma(test::PixelRgb(SPR_RUNNER_PUZZLE_CUBE, line.x, y));
      const double left = Luma(test::PixelRgb(SPR_RUNNER_PUZZLE_CUBE, line.x - 1, y));
      const double right = Luma(test::PixelRgb(SPR_RUNNER_PUZZLE_CUBE, line.x + 1, y));
      if (line.darker) {
        EXPECT_TRUE(l < left && l < right) << "column " << line.x << " row " << y;
      } else {
        EXPECT_TRUE(l > left && l > right) << "column " << line.x << " row " << y;
      }
    }
  // The fir tree's trunk: lightest in column 14, darkest in column 16, in every row 32..40.
  for (int y = 32; y <= 40; ++y)
    for (int x : {13, 15, 16}) {
      EXPECT_GT(Luma(test::PixelRgb(SPR_RUNNER_FIR_TREE, 14, y)), Luma(test::PixelRgb(SPR_RUNNER_FIR_TREE, x, y))) << y;
      if (x != 16) {
        EXPECT_LT(Luma(test::PixelRgb(SPR_RUNNER_FIR_TREE, 16, y)), Luma(test::PixelRgb(SPR_RUNNER_FIR_TREE, x, y))) << y;
      }
    }
  // The diamond's centre band keeps a sharp right edge in rows 17 to 27.
  for (int y = 17; y <= 27; ++y) {
    const int64_t a = test::PixelRgb(SPR_RUNNER_DIAMOND, 19, y), b = test::PixelRgb(SPR_RUNNER_DIAMOND, 20, y);
    for (int i = 0; i < 3; ++i) EXPECT_GT(Component(a, i), Component(b, i)) << y;
  }
  // Inside the diamond's rim only seven pixels, all in the shaded right
  // pavilion, are darker than its top edge; the pavilion's right rim pixel
  // is the darker of each row's two.
  int darker = 0;
  for (int y = 1; y < 33; ++y) {
    const auto [first, last] = Span(SPR_RUNNER_DIAMOND, y);
    for (int x = first + 1; x < last; ++x)
      if (Luma(test::PixelRgb(SPR_RUNNER_DIAMOND, x, y)) < Luma(0x6F6FAC)) {
        ++darker;
        EXPECT_TRUE(x >= 19 && x <= 26 && y >= 20 && y <= 30) << x << "," << y;
      }
    if (y >= 11 && y != 31) {
      EXPECT_LT(Luma(test::PixelRgb(SPR_RUNNER_DIAMOND, last, y)), Luma(test::PixelRgb(SPR_RUNNER_DIAMOND, first, y))) << y;
    }
  }
  EXPECT_EQ(darker, 7);
  // The rainbow emblem's centre prong: light rows light, dark rows dark with a darker middle pair.
  const std::set<int> kLight = {1, 3, 4, 6, 8, 9, 11, 13, 14, 16, 18, 19, 21, 23, 24, 26, 28, 30, 31};
  for (int y = 0; y <= 32; ++y) {
    if (y == 27) continue;
    double mean = 0;
    for (int x = 18; x <= 21; ++x) mean += Luma(test::PixelRgb(SPR_RUNNER_RAINBOW_EMBLEM, x, y)) / 4;
    // The side columns against the inner pixels beside them.
    for (auto [side, inner] : {std::make_pair(17, 18), std::make_pair(22, 21)}) {
      const double ratio = Luma(test::PixelRgb(SPR_RUNNER_RAINBOW_EMBLEM, side, y)) /
                           Luma(test::PixelRgb(SPR_RUNNER_RAINBOW_EMBLEM, inner, y));
      EXPECT_GE(ratio, kLight.count(y) ? 0.39 : 0.20) << y;
      EXPECT_LE(ratio, kLight.count(y) ? 0.61 : 0.43) << y;
    }
    if (kLight.count(y)) {
      EXPECT_GE(mean, 129) << y;
    } else {
      EXPECT_LE(mean, 102) << y;
      EXPECT_LT(Luma(test::PixelRgb(SPR_RUNNER_RAINBOW_EMBLEM, 19, y)),
                Luma(test::PixelRgb(SPR_RUNNER_RAINBOW_EMBLEM, 18, y))) << y;
    }
  }
  // The mug's body: each column 2..24 one colour over its body rows, the monogram aside.
  for (int x = 2; x <= 24; ++x) {
    std::set<int64_t> colours;
    for (int y = 12; y <= 25; ++y) {
      const int64_t c = test::PixelRgb(SPR_RUNNER_MUG, x, y);
      if (c != 0x804000) colours.insert(c);
    }
    EXPECT_EQ(colours.size(), 1u) << x;
  }
  // The mug's outline fades toward black in fifteen shades of its colour.
  int fades = 0;
  for (int k = 1; k <= 15; ++k) {
    const int r = k == 1 ? 4 : 61 * k / 16, g = k == 1 ? 4 : 62 * k / 16, b = k == 1 ? 3 : 57 * k / 16;
    fades += test::CountColour(SPR_RUNNER_MUG, r, g, b);
    EXPECT_GT(test::CountColour(SPR_RUNNER_MUG, r, g, b), 0) << k;
  }
  EXPECT_EQ(fades, 70);
}

// Every row of the mug, the diamond and the floppy disk is one run.
TEST(RunnerPictures, SingleRunRows) {
  BuildRunnerPictures();
  for (int n : {SPR_RUNNER_MUG, SPR_RUNNER_DIAMOND, SPR_RUNNER_FLOPPY})
    for (int y = 0; y < SpriteHeight(n); ++y) EXPECT_EQ(Runs(n, y).size(), 1u) << n << " row " << y;
  // The mallet: two runs in rows 23 to 28, one in every other row.
  for (int y = 0; y < 30; ++y)
    EXPECT_EQ(Runs(SPR_RUNNER_MALLET, y).size(), y >= 23 && y <= 28 ? 2u : 1u) << y;
  EXPECT_EQ(Span(SPR_RUNNER_FLOPPY, 0), std::make_pair(0, 32));
}

}  // namespace
}  // namespace wimbolt
