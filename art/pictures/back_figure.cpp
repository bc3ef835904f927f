// The small figure seen from behind, in an olive helmet with a red plume, a
// large olive pack on its back, a brown sleeve and trousers and two brown
// boots, lit from the left; and the same figure mirrored left to right. One
// letter per pixel, each letter one colour of the legend.
#include "art/builders.h"
#include "art/common/cell_grid.h"

namespace wimbolt {

namespace {

constexpr int kFigureWidth = 26;
constexpr int kFigureHeight = 50;

const char* const kBackFigure[kFigureHeight] = {
    "............00............",  // 0: helmet: the top of the dome
    "..........00110...........",
    ".........0330110..........",
    ".......0033301110.........",
    "......033333031110........",
    ".....03333330331110.......",
    "....0454433303321110......",
    "...055555433033311100.....",
    "...0555555430333111000....",
    "..05556555503333210000....",
    "..0556765550333320ZY00....",  // 10: the plume hangs from here down the right side
    "..0567876550333320ZXX0....",
    "..0568876550333320ZXX0....",
    ".s05678765503333210ZXXs...",
    ".z05566655503333210ZXXs...",
    ".z05555555503333210ZXXz...",
    ".z05555555403333110ZXXz...",
    ".z01111111111111110ZXXz...",  // 17: the darker band above the rim
    "..z0111111111111110YXX....",
    "...z03344333333330YXXX....",  // 19: the lower rim
    "...z033343333333330YXXX...",
    "....z0034333333330000YX...",
    "...BCHx0000000000xxbaa....",  // 22: shoulder, the rim's lower edge, the top of the pack
    "..BICHyyLKKKKKLL0ydcba....",  // 23: the band: light row, dark line, mid row
    ".BJICHuuAAAAAAAAredcbaz...",
    ".BJICHrrNMMMMMNNredcbaz...",
    "BJJICHrrqpnlkjiarhfeeaz...",  // 26: sleeve, pack with its flap
    "BJJICHrrqpomkjiiihgeeaz...",
    ".BIICHrromljiiiigfeecaz...",
    ".BIICHrrpnlkiiiihfeeaz....",
    ".BICCHrromljiiihgfedaz....",
    ".BICCHrrihgeedcbaaaaaz....",
    ".zICCHHrclkiiiigfee::GB...",  // 32: strap, right arm
    ".zr%&&&$rkjiiihgf+::GFB...",  // 33: bare left hand
    "..z@&&&%r===+=+--:aaGFB...",
    "..z@&&&$reeccbaaaaarGAB...",
    "..z#&%&#rjiiihgfedarGAB...",
    "...z##rrkiiiihfeedarGAAB..",
    "..BCRomljiiiigfeedarFAAB..",  // 38: trousers beside the pack
    "..BCRnmbaaaaaaaaaaarFAAB..",
    "..BCQnbssttttvvvvwwwFAAAB.",
    "..BCQEEEQPCCQSQCPOOAFAAAB.",  // 41: trousers
    "..BCQSESQPPCQRQCPOOAAFAAB.",
    ".BPCQRERCPPCQRQCPOAAAFAAB.",
    ".zTTTTTAAOOPPPPOOAATTTFAAz",  // 44: boots
    ".zUUUUUTTOOOPPPOOBTTUUUTTz",
    ".zVVVVVUB.........BUVVVUUz",  // 46: the boots stand apart
    "..zDDDDDB.........BWWWWWWz",
    "...zzzzz..........zDDDDDz.",
    "...................zzzzz..",
};

// 0-8 the olive greys of the helmet, darkest (also its outline and seam) to
// lightest; a-q the yellowish olives of the pack, darkest to lightest; A-W the
// browns; r-z the violet-blacks of the outline and the lines between the
// parts; X-Z the plume's reds; @ & % $ # the hand's skin; = + - : the strap.
const GridInk kBackFigureInks[] = {
    // helmet
    {'0', 36, 34, 20}, {'1', 52, 49, 30}, {'2', 62, 58, 37}, {'3', 74, 69, 44},
    {'4', 87, 82, 52}, {'5', 100, 95, 60}, {'6', 122, 116, 77}, {'7', 145, 138, 93},
    {'8', 168, 161, 112},
    // pack
    {'a', 39, 38, 23}, {'b', 48, 47, 28}, {'c', 58, 57, 34}, {'d', 67, 66, 39},
    {'e', 77, 76, 45}, {'f', 86, 85, 50}, {'g', 94, 93, 55}, {'h', 103, 101, 60},
    {'i', 111, 109, 65}, {'j', 120, 118, 72}, {'k', 129, 127, 80}, {'l', 138, 136, 87},
    {'m', 146, 144, 94}, {'n', 154, 152, 101}, {'o', 162, 160, 108}, {'p', 170, 168, 116},
    {'q', 177, 175, 123},
    // browns: A the darkest (right arm, the band's dark line, deep shadows),
    // B the red-brown edge, C the sleeve's and trousers' middle brown, D the
    // soles, E the trousers' orange highlight; F, G the right arm; H, I, J the
    // sleeve; K-N the band's light and middle rows; O-S the trousers; T-W the
    // boots, lighter towards the soles
    {'A', 24, 12, 3}, {'B', 49, 18, 16}, {'C', 101, 54, 16}, {'D', 134, 94, 64},
    {'E', 195, 104, 30}, {'F', 40, 22, 8}, {'G', 58, 32, 12}, {'H', 80, 42, 13},
    {'I', 124, 68, 22}, {'J', 148, 82, 28}, {'K', 160, 104, 62}, {'L', 140, 92, 54},
    {'M', 118, 70, 34}, {'N', 96, 58, 28}, {'O', 64, 34, 12}, {'P', 84, 45, 14},
    {'Q', 120, 64, 19}, {'R', 148, 79, 23}, {'S', 172, 92, 27}, {'T', 70, 44, 26},
    {'U', 88, 58, 36}, {'V', 104, 70, 45}, {'W', 118, 82, 54},
    // violet-black: z the outer edge, r the lines between the parts
    {'r', 29, 19, 30}, {'s', 31, 20, 32}, {'t', 33, 20, 34}, {'u', 34, 22, 33},
    {'v', 35, 21, 35}, {'w', 36, 22, 38}, {'x', 38, 22, 37}, {'y', 40, 22, 40},
    {'z', 40, 24, 32},
    // plume: shadow, middle, lit edge
    {'X', 57, 5, 16}, {'Y', 105, 22, 3}, {'Z', 177, 79, 69},
    // hand: highlight, skin, two shades, the dark between the fingers
    {'@', 251, 236, 230}, {'&', 253, 213, 183}, {'%', 234, 163, 119}, {'$', 210, 133, 96},
    {'#', 158, 62, 55},
    // strap: light, two middles, its dark ends
    {'=', 229, 230, 199}, {'+', 196, 181, 159}, {'-', 177, 153, 152}, {':', 94, 82, 82},
};
constexpr int kBackFigureInkCount = sizeof kBackFigureInks / sizeof kBackFigureInks[0];

}  // namespace

void BuildBackFigureSprite() {
  BuildCellGridSprite(SPR_BACK_FIGURE, kFigureWidth, kFigureHeight, kBackFigure, 1, 1,
                      kBackFigureInks, kBackFigureInkCount);
}

void BuildBackFigureMirrorSprite() {
  BuildCellGridSprite(SPR_BACK_FIGURE_MIRROR, kFigureWidth, kFigureHeight, kBackFigure, 1, 1,
                      kBackFigureInks, kBackFigureInkCount, true);
}

}  // namespace wimbolt
