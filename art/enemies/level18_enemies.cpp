// Level 18's shurikens: a shaded four-armed star with a round hub. Frame 1
// points its arms straight up, right, down and left; frame 2 is turned about
// 23 degrees clockwise, frame 3 an eighth of a turn, drawn on blocks of 2 and
// 3 pixels. Each arm is white on its counter-clockwise half, bright on its
// clockwise edge and dark at the hub. The violet star holds the base colours;
// the pink, olive, teal and grey stars are worked out from it pixel by pixel.
#include "art/builders.h"
#include "art/common/derived_colours.h"
#include "art/common/recorded_sprites.h"

namespace wimbolt {
namespace {

// Frames 1 and 2 are drawn as their upper arm and the upper-left quarter of
// the hub; the quarter turn (x, y) -> (44 - y, x - 3) about the centre
// (23.5, 20.5) gives the rest.
const char* const kStraightArm[13] = {
    "eaPHHPae...",
    "fbccccbg...",
    "...fcCCCcbg",
    "...fACCCccg",
    "...ghhhhhhg",
    ".....WWWSFH",
    ".....WWWsFY",
    ".....WWWsFY",
    ".....WWWsFY",
    ".....WWWSFH",
    ".....kXkkkk",
    ".....KKKKKK",
    ".....lnnnnl",
};
const char* const kStraightHub[8] = {
    "...mmPPP",
    "...mdbFF",
    "...mxbFF",
    "MMmdbBFF",
    "MdxbFFFF",
    "LBbbFFFF",
    "LFFFFFFF",
    "LFFFFFFF",
};
const GridLegend kStraightInks[] = {
    {'A', Ink(120, 126, 199)}, {'B', Ink(154, 157, 231)}, {'C', Ink(114, 120, 191)},
    {'F', Ink(138, 144, 206)}, {'H', Ink(139, 135, 255)}, {'K', Ink(62, 71, 112)},
    {'L', Ink(150, 154, 233)}, {'M', Ink(110, 116, 180)}, {'P', Ink(161, 163, 240)},
    {'S', Ink(97, 103, 173)}, {'W', Ink(255, 255, 255)}, {'X', Ink(47, 58, 91)},
    {'Y', Ink(165, 166, 247)}, {'a', Ink(150, 153, 228)}, {'b', Ink(146, 150, 218)},
    {'c', Ink(127, 132, 206)}, {'d', Ink(71, 79, 135)}, {'e', Ink(77, 85, 141)},
    {'f', Ink(89, 96, 153)}, {'g', Ink(66, 74, 119)}, {'h', Ink(74, 81, 130)},
    {'k', Ink(52, 62, 98)}, {'l', Ink(66, 75, 117)}, {'m', Ink(100, 107, 168)},
    {'n', Ink(70, 79, 124)}, {'s', Ink(84, 91, 162)}, {'x', Ink(57, 66, 104)}};

const char* const kTurningArm[13] = {
    "...eaaAY......",
    "...fbcBB......",
    "......oqqQqqpo",
    "......orrrrrsp",
    "......orttttsp",
    "......otWWWusp",
    "......ouWWWusp",
    "......oXWWWvvw",
    "......WWuvz...",
    "......WWvvz...",
    "ghhhhhiiijj...",
    "kkkkkllllmm...",
    "nnnnnnnnnnn...",
};
const char* const kTurningHub[8] = {
    "...12777",
    "...135FF",
    "...145FF",
    "221356FF",
    "2345FFFF",
    "7655FFFF",
    "7FFFFFFF",
    "7FFFFFFF",
};
const GridLegend kTurningInks[] = {
    {'1', Ink(100, 103, 173)}, {'2', Ink(120, 127, 193)}, {'3', Ink(78, 83, 147)},
    {'4', Ink(66, 74, 119)}, {'5', Ink(140, 145, 214)}, {'6', Ink(147, 152, 220)},
    {'7', Ink(151, 152, 223)}, {'A', Ink(144, 152, 219)}, {'B', Ink(142, 147, 212)},
    {'F', Ink(138, 144, 206)}, {'G', Ink(102, 125, 102)}, {'H', Ink(107, 129, 107)},
    {'I', Ink(113, 135, 113)}, {'Q', Ink(148, 153, 221)}, {'W', Ink(255, 255, 255)},
    {'X', Ink(60, 69, 115)}, {'Y', Ink(156, 159, 234)}, {'a', Ink(146, 150, 218)},
    {'b', Ink(133, 139, 202)}, {'c', Ink(141, 144, 207)}, {'e', Ink(81, 88, 156)},
    {'f', Ink(75, 83, 145)}, {'g', Ink(82, 90, 160)}, {'h', Ink(81, 88, 157)},
    {'i', Ink(73, 84, 145)}, {'j', Ink(74, 82, 143)}, {'k', Ink(70, 78, 135)},
    {'l', Ink(67, 75, 126)}, {'m', Ink(63, 72, 121)}, {'n', Ink(72, 81, 142)},
    {'o', Ink(70, 81, 137)}, {'p', Ink(74, 82, 142)}, {'q', Ink(138, 145, 209)},
    {'r', Ink(135, 144, 205)}, {'s', Ink(90, 98, 169)}, {'t', Ink(120, 126, 199)},
    {'u', Ink(115, 121, 187)}, {'v', Ink(101, 108, 177)}, {'w', Ink(69, 80, 136)},
    {'z', Ink(78, 85, 151)}};

const char* const kDiagonal[37] = {
    "...........................IJY........",
    "...........................HII........",
    "...........................qGH........",
    "...........................NNNHY......",
    "...........................EMNQG......",
    "...YHGWWMED................YnQWW......",
    "...IGqWWEDC................lmnWW......",
    "...HqQWWXCB................klmWW......",
    "YIHNNMQYWWWYgg..SSSSSS..ggYWWWXE......",
    "JIGNMEmlWWWggg..SxxxxS..gggWWWCD......",
    "IHqNEDlkWWWQgg..SxxxxS..ggQWWWBC......",
    "........YgQutssRbbbbbbRsstuQgY........",
    "........gggtsrrrbFFFFbrrrstggg........",
    "...........srrbbbFFFFbbbrrs...........",
    "...........srrbFFFFFFFFbrrs...........",
    "...........RrrbFFFFFffFbrrR...........",
    "........SSSbbbbFFFFFFFFFbbbSSS........",
    "........SxxbFFFFFFFFFFFFFFbxxS........",
    "........SxxbFFFFFFFFFFFFFFbxxS........",
    "........SxxbFFFFFFFfFFFFFFbxxS........",
    "........SSSbbbbFFFFFFFFbbbbSSS........",
    "...........RrrbFFFFFFFFbrrR...........",
    "...........RrrbFFFFFFFFbrrR...........",
    "...........srrbbbFFFFbbbrrs...........",
    "........gggsrrrrbFFFFbrrrrsggg........",
    "........gggtsrrrbFFFFbrrrstggg........",
    "........YgQutssRbbbbbbRsstuQgY........",
    "......CBWWWQgg..SxxxxS..ggQWWWkYDENqHI",
    "......DXWWWYgg..SSSSSS..ggYWWWlQEMNGIY",
    "......WWkji................ABXWWQpG...",
    "......WWmlk................BCDWWpqH...",
    "......WWQmY................CDEWWqGY...",
    "......qQMED...........................",
    "......GqNME...........................",
    "......YHNNN...........................",
    "........HGq...........................",
    "........YIH...........................",
};
const GridLegend kDiagonalInks[] = {
    {'A', Ink(84, 91, 162)}, {'B', Ink(82, 89, 164)}, {'C', Ink(81, 88, 157)},
    {'D', Ink(78, 83, 147)}, {'E', Ink(74, 82, 142)}, {'F', Ink(138, 144, 206)},
    {'G', Ink(139, 145, 207)}, {'H', Ink(136, 142, 204)}, {'I', Ink(133, 139, 202)},
    {'J', Ink(131, 137, 199)}, {'M', Ink(78, 83, 146)}, {'N', Ink(76, 82, 143)},
    {'Q', Ink(135, 143, 202)}, {'R', Ink(70, 81, 137)}, {'S', Ink(104, 107, 176)},
    {'W', Ink(255, 255, 255)}, {'X', Ink(67, 76, 128)}, {'Y', Ink(150, 154, 225)},
    {'b', Ink(145, 151, 212)}, {'f', Ink(138, 144, 207)}, {'g', Ink(149, 153, 224)},
    {'i', Ink(151, 152, 223)}, {'j', Ink(144, 152, 219)}, {'k', Ink(142, 147, 212)},
    {'l', Ink(144, 149, 215)}, {'m', Ink(143, 147, 219)}, {'n', Ink(141, 147, 213)},
    {'p', Ink(140, 145, 214)}, {'q', Ink(138, 145, 209)}, {'r', Ink(70, 79, 124)},
    {'s', Ink(74, 82, 143)}, {'t', Ink(78, 85, 148)}, {'u', Ink(81, 87, 153)},
    {'x', Ink(100, 103, 173)}};

// Only the upper arm of frame 2 carries a greyish spur under its shaft, and
// the five pixels beside the spur are one shade darker than on the other arms.
struct Override {
  int x, y;
  char letter;
};
constexpr Override kUpperArmOnly[] = {{32, 8, 'G'}, {33, 8, 'H'}, {34, 8, 'I'}, {32, 7, '1'},
                                      {33, 7, '1'}, {34, 7, 'k'}, {31, 8, '3'}, {31, 9, '3'}};

constexpr int kTurnA = 44, kTurnB = 3;

void PaintTurnedStar(Canvas& picture, const char* const* arm, int armRows, int armColumns, int armX,
                     const char* const* hub, const GridLegend* legend, int count) {
  static Canvas quarter;
  ClearCanvas(quarter, 48, 42);
  CellGrid armGrid{arm, armColumns, armRows, 1, 1, legend, count};
  armGrid.originX = armX;
  PaintCellGrid(quarter, armGrid);
  CellGrid hubGrid{hub, 8, 8, 1, 1, legend, count};
  hubGrid.originX = 16;
  hubGrid.originY = 13;
  PaintCellGrid(quarter, hubGrid);
  ClearCanvas(picture, 48, 42);
  PaintFourTurns(quarter, picture, kTurnA, kTurnB);
}

// ---- the other stars, from the violet one -----------------------------------
// Tone steps T(c, e) = 255 (c / 255)^e to the nearest whole number.
struct StarCurves {
  ToneCurve pinkRed, pinkGreen, oliveBlue, tealGreen, tealBlue, tealAll;
};
StarCurves curves;

uint32_t PinkStar(uint32_t ink, int, int, const void*) {
  // Two shades keep their green one lower than the step gives.
  if (ink == Ink(148, 153, 221)) return Ink(208, 132, 221);
  if (ink == Ink(135, 143, 202)) return Ink(201, 121, 202);
  return Ink(curves.pinkRed.level[InkRed(ink)], curves.pinkGreen.level[InkGreen(ink)], InkBlue(ink));
}

uint32_t OliveStar(uint32_t ink, int, int, const void*) {
  return Ink(InkRed(ink), InkGreen(ink), curves.oliveBlue.level[InkBlue(ink)]);
}

// Teal takes two steps in turn, rounding between them.
uint32_t TealStar(uint32_t ink, int, int, const void*) {
  const ToneCurve& all = curves.tealAll;
  return Ink(all.level[InkRed(ink)], all.level[curves.tealGreen.level[InkGreen(ink)]],
             all.level[curves.tealBlue.level[InkBlue(ink)]]);
}

// Paints the violet star's three frames and works the other four stars out
// of them: star 3 v + f is frame f of variant v.
void PaintStars(Canvas (&stars)[15]) {
  static Canvas pictures[3];
  FillToneCurve(curves.pinkRed, 0.372);
  FillToneCurve(curves.pinkGreen, 1.281);
  FillToneCurve(curves.oliveBlue, 5.92);
  FillToneCurve(curves.tealGreen, 0.4414);
  FillToneCurve(curves.tealBlue, 1.1406);
  FillToneCurve(curves.tealAll, 1.1406);
  constexpr int kStraightCount = sizeof kStraightInks / sizeof kStraightInks[0];
  constexpr int kTurningCount = sizeof kTurningInks / sizeof kTurningInks[0];
  constexpr int kDiagonalCount = sizeof kDiagonalInks / sizeof kDiagonalInks[0];
  PaintTurnedStar(pictures[0], kStraightArm, 13, 11, 16, kStraightHub, kStraightInks, kStraightCount);
  PaintTurnedStar(pictures[1], kTurningArm, 13, 14, 21, kTurningHub, kTurningInks, kTurningCount);
  for (const Override& o : kUpperArmOnly)
    PaintPixel(pictures[1], o.x, o.y, LegendInk(kTurningInks, kTurningCount, o.letter));
  ClearCanvas(pictures[2], 48, 42);
  CellGrid diagonal{kDiagonal, 38, 37, 1, 1, kDiagonalInks, kDiagonalCount};
  diagonal.originX = 5;
  diagonal.originY = 2;
  PaintCellGrid(pictures[2], diagonal);

  const PixelRule rules[5] = {nullptr, PinkStar, OliveStar, TealStar, LumaGrey};
  for (int v = 0; v < 5; ++v)
    for (int f = 0; f < 3; ++f) {
      Canvas& star = stars[3 * v + f];
      star = pictures[f];
      if (rules[v] != nullptr) DerivePixels(star, rules[v], nullptr);
    }
}

}  // namespace

void BuildShurikenEnemySprites() {
  if (BuildRememberedSprites(SPR_ENEMY_SHURIKEN, 15)) return;
  static Canvas stars[15];
  PaintStars(stars);
  for (int i = 0; i < 15; ++i) PlotCanvas(SPR_ENEMY_SHURIKEN + i, stars[i]);
}

}  // namespace wimbolt
