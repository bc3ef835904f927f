// Bonus pictures: the runner pictures of levels 2, 3 and 5. The spider
// frames, the card and the later runner pictures are still stand-ins.
#include "art/builders.h"
#include "art/cell_grid.h"

namespace wimbolt {

namespace {

// The heart, lit from above: f the fill, darkening from the orange-red core
// (c) towards the point (p, q the darkest) and the flanks; e the dark edge
// along the lobe tops and the right flank; m the seam below the notch;
// h, i the highlights of the two lobes; l the rim light along the lower left.
const char* const kHeart[24] = {
    ".......eeeeeeee..........eeeeeeee.......",
    "....eeeffffffffeee.....eeffffffffeee....",
    "..eeffffffhhhfffffee.eeffffiiiffffffee..",
    ".efffffhhhhhhhhhffffmfffiiiiiiiiifffffe.",
    ".fffffhhhhhhhhhhhfffmffiiiiiiiiiiiffffe.",
    ".llfffhhhhhhhhhhhfffmffiiiiiiiiiiiffffe.",
    ".llffffhhhhhhhhhffffmfffiiiiiiiiiffffffe",
    "llfffffffhhhhhffffffmfffffiiiiiffffffffe",
    "llfffffffffffffffffffffffffffffffffffffe",
    ".llffffffffffffffffffffffffffffffffffffe",
    ".llffffffffffffffffffcffffffffffffffffe.",
    ".lllffffffffffffffffffffffffffffffffffe.",
    "..lllffffffffffffffffffffffffffffffffe..",
    "...lllffffffffffffffffffffffffffffffe...",
    "....lllffffffffffffffffffffffffffffe....",
    ".....lllffffffffffffffffffffffffffe.....",
    "......lllffffffffffffffffffffffffe......",
    ".......lllffffffffffffffffffffffe.......",
    "........lllffffffffffffffffffffe........",
    ".........lllffffffffffffffffffe.........",
    "...........lllffffffffffffffe...........",
    ".............lllffffffffffe.............",
    "..............lllffffffffe..............",
    ".................fffpfq.................",
};

const ShadeInk kHeartInks[] = {
    {'f', {255, 80, 0}, {146, 0, 0}, 21, 10, 21, 24, true},
    {'c', {255, 80, 0}, {255, 80, 0}, 0, 0, 0, 0, false},
    {'e', {176, 8, 0}, {135, 0, 0}, 20, 0, 39, 12, false},
    {'m', {168, 10, 0}, {222, 44, 0}, 20, 3, 20, 7, false},
    {'h', {255, 170, 156}, {236, 72, 50}, 11, 4, 16, 7, true},
    {'i', {255, 175, 159}, {236, 72, 50}, 28, 4, 33, 7, true},
    {'l', {222, 96, 96}, {170, 52, 50}, 1, 5, 17, 22, false},
    {'p', {143, 0, 0}, {143, 0, 0}, 0, 0, 0, 0, false},
    {'q', {119, 0, 0}, {119, 0, 0}, 0, 0, 0, 0, false},
};

// The sailing boat: s the main sail, golden by the mast (G) to pale yellow
// at its edge (Y); o the stepped outlines of both sails; w, W the glare and
// c the sky-blue band across the main sail; m the mast, M its dark top; j the
// jib, e its dark edge by the mast, k its darkest pixel; b the boom; d the
// deck line, g and u the hull. The jib stands on the deck: its 110 pixels
// are the 98 left of the mast down to row 27 and the deck line's first twelve.
const char* const kSailboat[31] = {
    "...........s....................",
    "...........sso..................",
    "...........ssso.................",
    "..........Msssso................",
    "..........mssssso...............",
    "..........msssssso..............",
    "..........msssssso..............",
    "..........mssssssso.............",
    "..........msssssssso............",
    "..........mssssssssso...........",
    "..........mssssswwwso...........",
    "..........mssssswWwsso..........",
    ".........kmssssswwwwso..........",
    "........oemssccccccccco.........",
    ".......ojemsscccccccccso........",
    ".......ojemsscccccccccso........",
    "......ojjemssssssssssssso.......",
    ".....ojjjemssssssssssssso.......",
    ".....ojjjemsssssssssssssso......",
    "....ojjjjemsssssssssssssso......",
    "....ojjjjjmssssssssssssssYo.....",
    "...ojjjjjjmssssssssssssssso.....",
    "...ojjjjjjmsssssssssssssssso....",
    "..ojjjjjjjmssssssssssssssssso...",
    "..ojjjjjjjmsGssssssssssssssso...",
    ".ojjjjjjjjjssssssssssssssssso...",
    ".jjjjjjjjjjjbbbbbb..............",
    "jjjjjjjjjjjj....................",
    "dddddddddddddddddddddddddddddddd",
    "gggggggggggggggggggggggggggggg..",
    "uuuuuuuuuuuuuuuuuuuuuuu.........",
};

const ShadeInk kSailboatInks[] = {
    {'s', {254, 181, 28}, {255, 252, 161}, 12, 24, 25, 20, false},
    {'G', {254, 181, 28}, {254, 181, 28}, 0, 0, 0, 0, false},
    {'Y', {255, 252, 161}, {255, 252, 161}, 0, 0, 0, 0, false},
    {'o', {87, 87, 58}, {155, 143, 92}, 11, 1, 28, 25, false},
    {'w', {255, 255, 248}, {250, 250, 226}, 17, 11, 19, 12, true},
    {'W', {255, 255, 255}, {255, 255, 255}, 0, 0, 0, 0, false},
    {'c', {191, 222, 255}, {173, 211, 255}, 13, 13, 21, 15, false},
    {'m', {96, 94, 76}, {147, 145, 121}, 10, 4, 10, 24, false},
    {'M', {51, 49, 36}, {51, 49, 36}, 0, 0, 0, 0, false},
    {'j', {255, 255, 192}, {250, 198, 56}, 1, 20, 9, 20, false},
    {'e', {72, 70, 58}, {122, 116, 96}, 9, 13, 9, 19, false},
    {'k', {45, 43, 37}, {45, 43, 37}, 0, 0, 0, 0, false},
    {'b', {60, 43, 0}, {52, 47, 23}, 12, 26, 17, 26, false},
    {'d', {113, 101, 96}, {170, 164, 165}, 0, 28, 31, 28, false},
    {'g', {196, 196, 198}, {222, 222, 224}, 0, 29, 29, 29, false},
    {'u', {255, 255, 255}, {66, 66, 67}, 2, 30, 22, 30, false},
};

// The lollipop: a pinwheel of red (r) and white (w) arms with pink blends (p)
// inside a red rim, bright on its four straight runs (R), darker at their
// ends (E) and darkest on the diagonal steps (o), lighter where the stick
// meets it; then the stick, dark along its lower-left line (a), light on the
// other two (b, c), cyan-tinted where it leaves the disc (x, y, z) and
// rounded off by darker pixels (X, Y, Z).
const char* const kLollipop[30] = {
    ".......ERRRRRE................",
    ".....oorrrrrrwoo..............",
    "...oorrrrrrrpwwwoo............",
    "..owwwppppprpwwwwwo...........",
    "..owwwwwwwwrrpwwwwo...........",
    ".owwwwwwwwwrrrpwwwpo..........",
    ".owwwppppwwrrrpwwpro..........",
    "EwwwprrrrpwrrrpwwprrE.........",
    "RrpprrrrrpwrrrpwwprrR.........",
    "RrrrrrrrrrprppwwwprrR.........",
    "RrrpwwwwwprpwwwwwprrR.........",
    "RrrpwwwpprprrrrrrrrrR.........",
    "RrrpwwprrrwprrrrrpprR.........",
    "ErrpwwprrrwprrrrpwwwE.........",
    ".orpwwprrrwwppppwwwo..........",
    ".orwwwprrrwwwwwwwwwo..........",
    "..owwwwprrwwwwwwwwo...........",
    "..owwwwwprpppppwwwo...........",
    "...oowwwprrrrrrpooyz..........",
    ".....oowrrrrrroo..xbc.........",
    ".......ERRRRRE.....abc........",
    "....................abc.......",
    ".....................abc......",
    "......................abc.....",
    ".......................abc....",
    "........................abc...",
    ".........................abc..",
    "..........................aYZ.",
    "...........................XYZ",
    "............................X.",
};

const ShadeInk kLollipopInks[] = {
    {'r', {233, 15, 6}, {243, 34, 30}, 10, 0, 10, 20, false},
    {'w', {237, 245, 245}, {250, 255, 255}, 10, 1, 10, 16, false},
    {'p', {240, 148, 150}, {252, 176, 178}, 10, 0, 10, 20, false},
    {'R', {255, 18, 19}, {255, 31, 32}, 0, 0, 20, 20, false},
    {'E', {186, 15, 16}, {186, 22, 22}, 0, 0, 20, 20, false},
    {'o', {212, 62, 60}, {149, 13, 13}, 17, 17, 14, 14, true},
    {'a', {146, 147, 148}, {146, 147, 148}, 0, 0, 0, 0, false},
    {'b', {222, 222, 223}, {222, 222, 223}, 0, 0, 0, 0, false},
    {'c', {219, 218, 219}, {219, 218, 219}, 0, 0, 0, 0, false},
    {'x', {150, 168, 172}, {150, 168, 172}, 0, 0, 0, 0, false},
    {'y', {214, 234, 236}, {214, 234, 236}, 0, 0, 0, 0, false},
    {'z', {211, 229, 232}, {211, 229, 232}, 0, 0, 0, 0, false},
    {'X', {122, 123, 124}, {98, 98, 99}, 27, 28, 28, 29, false},
    {'Y', {190, 190, 191}, {160, 160, 161}, 27, 27, 28, 28, false},
    {'Z', {186, 185, 186}, {150, 150, 151}, 28, 27, 29, 28, false},
};

}  // namespace

void BuildHeartItemSprite() { BuildShadedSprite(SPR_RUNNER_HEART, 40, 24, kHeart, kHeartInks, 9); }
void BuildSailboatSprite() { BuildShadedSprite(SPR_RUNNER_SAILBOAT, 32, 31, kSailboat, kSailboatInks, 16); }
void BuildSpiderEnemySprites() { BuildPlaceholderSprites(32); }
void BuildLollipopSprite() { BuildShadedSprite(SPR_RUNNER_LOLLIPOP, 30, 30, kLollipop, kLollipopInks, 15); }
void BuildGreenCardAndWallSprites() {
  BuildPlaceholderSprite(37, SPR_RUNNER_GREEN_CARD);
  BuildBrownWall56Sprite();
}
void BuildRunnerItemSprites() { BuildPlaceholderSprites(48); }

}  // namespace wimbolt
