// Info lines 1 to 55 of the title menu: their sizes (which the menu's
// centring table relies on), white lettering, the quoted lines as the
// lettering sets them, the comma rows, and the wall sprite between them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "art/builders.h"
#include "art/text/glyphs.h"
#include "platform/platform.h"
#include "tests/support/sprite_reader.h"

namespace wimbolt {
namespace {

using test::ColourHistogram;
using test::PixelRgb;

struct LineRow {
  int line, sprite, width, height;
  const char* quoted;  // nullptr for a line given by its role
};

const LineRow kLines[] = {
    {1, 410, 239, 12, nullptr},
    {2, 411, 280, 12, nullptr},
    {3, 412, 509, 12, nullptr},
    {4, 413, 212, 12, nullptr},
    {5, 414, 770, 15, nullptr},
    {6, 415, 542, 15, nullptr},
    {7, 416, 266, 12, nullptr},
    {8, 417, 427, 12, "SOFTWARE STUDIO QUORVELLINE 2014"},
    {9, 418, 331, 12, "+1 LIFE EVERY 5000 POINTS"},
    {10, 419, 725, 12, nullptr},
    {11, 420, 307, 12, "5 ENEMIES IN EACH LEVEL"},
    {12, 421, 482, 12, "RANDOM SCORE BONUSES FROM 11TH LEVEL"},
    {13, 422, 118, 12, "20 LEVELS"},
    {14, 423, 401, 12, "ACCELERATION ON THE BIG LADDER"},
    {15, 424, 334, 12, "CONSTANT SPEED OF ENEMIES"},
    {16, 425, 388, 12, "AUTOMATICALLY SAVE YOUR SCORE"},
    {17, 426, 415, 12, nullptr},
    {18, 427, 91, 12, "5 LIVES"},
    {19, 428, 479, 12, "WIMBOLT SKID WHEN USING LEFT + RIGHT"},
    {20, 429, 361, 12, "APPLES INSTEAD OF TREASURES"},
    {21, 430, 334, 12, "HEARTS INSTEAD OF DUMMIES"},
    {22, 431, 608, 12, nullptr},
    {23, 432, 791, 15, nullptr},
    {24, 433, 320, 12, "NEW BONUSES AND DRAWINGS"},
    {25, 434, 249, 12, "INTERLUDES CANCELED"},
    {26, 435, 577, 12, "WIMBOLTS CONFLICT WITH THE ENEMY IS QUIETER"},
    {27, 436, 698, 12, "ENEMIES DO NOT FALL IN THE PROCESS TO THE NEXT LEVEL"},
    {28, 437, 334, 12, "SOUND EFFECTS IN THE GAME"},
    {29, 438, 433, 12, "ABILITY TO DISABLE / ENABLE SOUND"},
    {30, 439, 401, 12, "FALSE LADDERS ONLY FOR ENEMIES"},
    {31, 440, 508, 12, "SOME LEVELS ARE A LITTLE BIT DIFFERENT"},
    {32, 441, 388, 12, nullptr},
    {33, 442, 499, 15, "COUNTING STEPS, BONUS = 1000 - X STEPS"},
    {34, 443, 248, 12, "11 ITEMS TO COLLECT"},
    {35, 444, 469, 12, "COLOR CONTRAST MODIFIED FOR WINDOWS"},
    {36, 445, 555, 12, "PRESS M OR S KEY TO DISABLE / ENABLE SOUND"},
    {37, 446, 131, 12, "ARROW KEYS"},
    {38, 447, 253, 12, "ESC KEY TO THE MENU"},
    {39, 448, 131, 12, "AI ENEMIES"},
    {40, 449, 640, 15, nullptr},
    {41, 450, 712, 12, nullptr},
    {42, 451, 781, 15, nullptr},
    {43, 452, 226, 12, "MUCH LARGER SPACE"},
    {44, 453, 754, 14, nullptr},
    {45, 454, 763, 15, nullptr},
    {46, 455, 768, 15, nullptr},
    {47, 456, 736, 15, nullptr},
    {48, 457, 361, 12, nullptr},
    {49, 459, 307, 12, "3 BONUSES IN EACH LEVEL"},
    {50, 460, 766, 12, nullptr},
    {51, 461, 793, 12, nullptr},
    {52, 462, 442, 12, nullptr},
    {53, 463, 319, 12, nullptr},
    {54, 464, 709, 15, nullptr},
    {55, 465, 239, 12, "SPECIAL STEP-BONUS"},
};

bool ColumnLit(int sprite, int x) {
  for (int y = 0; y < SpriteHeight(sprite); ++y)
    if (PixelRgb(sprite, x, y) >= 0) return true;
  return false;
}
int LitIn(int sprite, int fromRow, int toRow) {
  int lit = 0;
  for (int y = fromRow; y <= toRow; ++y)
    for (int x = 0; x < SpriteWidth(sprite); ++x) lit += PixelRgb(sprite, x, y) >= 0;
  return lit;
}
std::vector<uint32_t> Pixels(int n) {
  std::vector<uint32_t> p;
  for (int y = 0; y < SpriteHeight(n); ++y)
    for (int x = 0; x < SpriteWidth(n); ++x) p.push_back(uint32_t(PixelRgb(n, x, y)));
  return p;
}

class InfoLines : public ::testing::Test {
 protected:
  void SetUp() override { BuildInfoLineSprites(); }
};

TEST_F(InfoLines, EveryLineHasItsSizeWhiteLetteringAndNoMargin) {
  for (const LineRow& r : kLines) {
    ASSERT_TRUE(SpriteExists(r.sprite)) << r.line;
    EXPECT_EQ(SpriteWidth(r.sprite), r.width) << "line " << r.line;
    EXPECT_EQ(SpriteHeight(r.sprite), r.height) << "line " << r.line;
    const auto h = ColourHistogram(r.sprite);
    ASSERT_EQ(h.size(), 1u) << r.line;
    EXPECT_EQ(h.begin()->first, 0xFFFFFF) << r.line;
    // Lit pixels reach all four edges: the sprite is their bounding box.
    const test::Box box = test::OpaqueBox(r.sprite);
    EXPECT_TRUE(box.left == 0 && box.top == 0 && box.right == r.width - 1 && box.bottom == r.height - 1)
        << r.line;
  }
}

TEST_F(InfoLines, QuotedLinesAreSetAsTheLetteringSetsThem) {
  static InfoLineLayout layout;
  for (const LineRow& r : kLines) {
    if (r.quoted == nullptr || r.line == 29 || r.line == 33) continue;
    LayoutInfoLine(r.quoted, {false, 0, {}}, layout);
    ASSERT_EQ(layout.width, r.width) << r.line;
    int wrong = 0;
    for (int y = 0; y < r.height; ++y)
      for (int x = 0; x < r.width; ++x) wrong += (layout.image.ink[y][x] != 0) != (PixelRgb(r.sprite, x, y) >= 0);
    EXPECT_EQ(wrong, 0) << "line " << r.line;
  }
  // Line 29: the slash stands at its pen rounded down and advances 5 px, so
  // the regular rules would make it one column wider.
  LayoutInfoLine("ABILITY TO DISABLE / ENABLE SOUND", {false, 0, {}}, layout);
  EXPECT_EQ(layout.width, 434);
  // Both lines still show the same glyphs up to the slash.
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 240; ++x) EXPECT_EQ(layout.image.ink[y][x] != 0, PixelRgb(438, x, y) >= 0) << x;
}

TEST_F(InfoLines, CommaTailsAloneReachBelowTheLetters) {
  for (const LineRow& r : kLines) {
    if (r.height == 12) continue;
    const std::string text = r.quoted ? r.quoted : "";
    // A comma's tail holds 1, 2 and 1 pixels in the three rows under the
    // letters (two rows higher up in line 44, where 2 and 1 remain below).
    const int tail = LitIn(r.sprite, 12, r.height - 1);
    EXPECT_GT(tail, 0) << r.line;
    EXPECT_EQ(tail % (r.height == 15 ? 4 : 3), 0) << "line " << r.line;
    if (!text.empty()) {
      int commas = 0;
      for (char c : text) commas += c == ',';
      EXPECT_EQ(tail, 4 * commas) << r.line;
    }
  }
  EXPECT_EQ(LitIn(453, 12, 13), 3 * 3) << "line 44's three commas, one row higher";
}

TEST_F(InfoLines, LinesStartingWithAStemHaveNoMargin) {
  // 'I' and '1' stand 4 px into their cells; the cut leaves their stems at column 0.
  for (int x = 0; x < 4; ++x) EXPECT_TRUE(ColumnLit(434, x)) << "the I's stem, " << x;
  for (int x = 0; x < 3; ++x) EXPECT_TRUE(ColumnLit(443, x)) << "the 1's stem, " << x;
  for (int x = 4; x < 9; ++x) EXPECT_FALSE(ColumnLit(434, x)) << x;
  EXPECT_TRUE(ColumnLit(434, 9)) << "the 'N' of INTERLUDES begins at x 9";
}

TEST_F(InfoLines, TheWallBetweenLines48And49IsLeftAloneAndRebuildsMatch) {
  NewSprite(458, 5, 3);
  BeginDrawing(SpriteDrawTarget(458));
  PlotPixel(2, 1, MakeColour(9, 8, 7));
  EndDrawing();
  std::vector<std::vector<uint32_t>> first;
  for (const LineRow& r : kLines) first.push_back(Pixels(r.sprite));
  BuildInfoLineSprites();
  EXPECT_EQ(SpriteWidth(458), 5);
  EXPECT_EQ(PixelRgb(458, 2, 1), 0x090807);
  EXPECT_EQ(test::OpaqueCount(458), 1);
  for (size_t i = 0; i < std::size(kLines); ++i) EXPECT_EQ(Pixels(kLines[i].sprite), first[i]) << kLines[i].line;
}

}  // namespace
}  // namespace wimbolt
