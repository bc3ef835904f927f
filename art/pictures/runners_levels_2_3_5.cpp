// Runner pictures: the runners of levels 2, 3 and 5.
#include "art/builders.h"
#include "art/common/shaded.h"

namespace wimbolt {

namespace {

// The heart, lit from above: f the fill, darkening from the orange-red core
// (c) towards the point (p, q the darkest) and the flanks; e the dark edge
// along the lobe tops and the right flank; m the seam below the notch;
// h, i the highlights of the two lobes; l the rim light along the lower
// left, fading inwards into the fill through j and k.
const char* const kHeart[24] = {
    ".......eeeeeeee..........eeeeeeee.......",
    "....eeeffffffffeee.....eeffffffffeee....",
    "..eeffffffhhhfffffee.eeffffiiiffffffee..",
    ".efffffhhhhhhhhhffffmfffiiiiiiiiifffffe.",
    ".fffffhhhhhhhhhhhfffmffiiiiiiiiiiiffffe.",
    ".ljfffhhhhhhhhhhhfffmffiiiiiiiiiiiffffe.",
    ".ljffffhhhhhhhhhffffmfffiiiiiiiiiffffffe",
    "ljfffffffhhhhhffffffmfffffiiiiiffffffffe",
    "ljfffffffffffffffffffffffffffffffffffffe",
    ".ljffffffffffffffffffffffffffffffffffffe",
    ".ljffffffffffffffffffcffffffffffffffffe.",
    ".ljkffffffffffffffffffffffffffffffffffe.",
    "..ljkffffffffffffffffffffffffffffffffe..",
    "...ljkffffffffffffffffffffffffffffffe...",
    "....ljkffffffffffffffffffffffffffffe....",
    ".....ljkffffffffffffffffffffffffffe.....",
    "......ljkffffffffffffffffffffffffe......",
    ".......ljkffffffffffffffffffffffe.......",
    "........ljkffffffffffffffffffffe........",
    ".........ljkffffffffffffffffffe.........",
    "...........ljkffffffffffffffe...........",
    ".............ljkffffffffffe.............",
    "..............ljkffffffffe..............",
    ".................fffpfq.................",
};

const ShadeInk kHeartInks[] = {
    {'f', {255, 80, 0}, {146, 0, 0}, 21, 10, 42, 23, false, true},
    {'c', {255, 80, 0}, {255, 80, 0}, 0, 0, 0, 0, false},
    {'e', {176, 8, 0}, {135, 0, 0}, 7, 0, 26, 22, false},
    {'m', {168, 10, 0}, {222, 44, 0}, 20, 3, 20, 7, false},
    {'h', {255, 170, 156}, {206, 40, 16}, 11, 4, 17, 8, false, true},
    {'i', {255, 175, 159}, {206, 40, 16}, 28, 4, 34, 8, false, true},
    {'l', {222, 96, 96}, {170, 52, 50}, 1, 5, 17, 22, false},
    {'j', {206, 72, 66}, {166, 40, 36}, 1, 5, 17, 22, false},
    {'k', {190, 44, 32}, {161, 24, 18}, 1, 5, 17, 22, false},
    {'p', {143, 0, 0}, {143, 0, 0}, 0, 0, 0, 0, false},
    {'q', {119, 0, 0}, {119, 0, 0}, 0, 0, 0, 0, false},
};

// The heart's shading: 646 colours among its 708 pixels, none on more than
// six; the core, the highlight peaks and the point keep their colours.
const uint32_t kHeartKept[] = {0xFF5000, 0x8F0000, 0x770000, 0xFFAA9C, 0xFFAF9F};
const FitPart kHeartFit = {nullptr, 646, 6, 0};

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
    ".......ojemsssccccccccco........",
    ".......ojemsssccccccccco........",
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
    {'s', {254, 182, 29}, {255, 251, 160}, 12, 24, 25, 20, false},
    {'G', {254, 181, 28}, {254, 181, 28}, 0, 0, 0, 0, false},
    {'Y', {255, 252, 161}, {255, 252, 161}, 0, 0, 0, 0, false},
    {'o', {87, 87, 58}, {155, 143, 92}, 13, 1, 28, 25, false},
    {'w', {255, 255, 248}, {250, 250, 226}, 17, 11, 19, 12, true},
    {'W', {255, 255, 255}, {255, 255, 255}, 0, 0, 0, 0, false},
    {'c', {173, 211, 255}, {191, 222, 255}, 14, 15, 22, 14, false},
    {'m', {96, 94, 76}, {147, 145, 121}, 10, 4, 10, 24, false},
    {'M', {51, 49, 36}, {51, 49, 36}, 0, 0, 0, 0, false},
    {'j', {255, 255, 192}, {250, 198, 56}, 1, 20, 9, 20, false},
    {'e', {72, 70, 58}, {122, 116, 96}, 9, 13, 9, 19, false},
    {'k', {45, 43, 37}, {45, 43, 37}, 0, 0, 0, 0, false},
    {'b', {60, 43, 0}, {52, 47, 23}, 12, 26, 17, 26, false},
    {'d', {113, 101, 96}, {170, 164, 165}, 0, 28, 31, 28, false},
    {'g', {228, 228, 230}, {178, 178, 180}, 2, 29, 29, 29, false},
    {'u', {255, 255, 255}, {66, 66, 67}, 2, 30, 22, 30, false},
};

// The boat's shading: 472 colours among its 502 pixels, none on more than
// four; the named colours keep their pixels.
const uint32_t kSailboatKept[] = {0xFEB51C, 0xFFFCA1, 0xFFFFFF, 0x333124, 0x2D2B25, 0x424243, 0xADD3FF, 0xBFDEFF};
const FitPart kSailboatFit = {nullptr, 472, 4, 0};

// The lollipop: a pinwheel of red (r) and white (w) arms with pink blends (p)
// inside a red rim, bright on its four straight runs (R), darker at their
// ends (E) and darkest on the diagonal steps (o), lighter where the stick
// meets it and where a white arm's tail reaches it; then the stick, dark along its lower-left line (a), light on the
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

// The pixels' colours in plotting order: no two arms' pixels quite alike,
// but for the lower white arms' commonest white.
const uint32_t kLollipopColours[390] = {
    0xBA1011, 0xFF1516, 0xFF1516, 0xFF1516, 0xFF1617, 0xFF1617, 0xBA1112,  // row 0
    0xA50F0F, 0xAD1010, 0xEA0C06, 0xEA0D05, 0xEA0D08, 0xEA0C07, 0xEA0D07, 0xEA0D06, 0xEDF6F5,  // row 1
    0xD52927, 0xA51210,
    0x950D0D, 0x9D0E0E, 0xEA0E06, 0xEA0E07, 0xE90E07, 0xE90D08, 0xE90C07, 0xE90D06, 0xE90D07,  // row 2
    0xF0807D, 0xEDF5F6, 0xEDF4F5, 0xEDF5F4, 0x9D110F, 0x950D0D,
    0x950D0D, 0xECF6F5, 0xEEF5F5, 0xEDF4F4, 0xF08785, 0xF08481, 0xF0817E, 0xF07E7C, 0xF07C79,  // row 3
    0xE80D07, 0xF07A77, 0xEDF5F5, 0xEDF5F5, 0xEDF5F5, 0xEDF5F5, 0xECF5F5, 0x950D0D,
    0x9D0E0E, 0xEDF7F6, 0xEDF6F7, 0xECF6F6, 0xEEF7F5, 0xEEF6F4, 0xEEF7F6, 0xEFF7F5, 0xEFF6F5,  // row 4
    0xE80E07, 0xE80F08, 0xF17673, 0xEEF6F5, 0xEDF7F7, 0xEDF6F6, 0xEDF6F6, 0x9D110F,
    0xA50F0F, 0xEEF7F7, 0xEEF6F8, 0xEEF5F6, 0xEEF6F6, 0xEEF6F6, 0xEFF7F6, 0xEFF6F7, 0xEFF6F6,  // row 5
    0xF0F6F6, 0xEA1008, 0xE91008, 0xE91109, 0xF27471, 0xEEF6F6, 0xEEF6F6, 0xEEF6F7, 0xF28481,
    0xA51210,
    0xD52626, 0xEFF8F7, 0xEFF7F8, 0xF0F7F7, 0xF3817E, 0xF37D7A, 0xF37976, 0xF37673, 0xF0F8F6,  // row 6
    0xF0F7F6, 0xEC110A, 0xEB120A, 0xEA130A, 0xF3706D, 0xEFF8F8, 0xEFF7F7, 0xF37D7B, 0xEC140C,
    0xAD1311,
    0xBA1011, 0xF0F9F8, 0xF0F8F9, 0xF0F7F8, 0xF3827F, 0xEC150C, 0xED150B, 0xED150C, 0xED140D,  // row 7
    0xF36E6B, 0xF1F8F7, 0xED130D, 0xED140C, 0xEB140C, 0xF36D6A, 0xF0F8F7, 0xF0F8F8, 0xF37C7A,
    0xED160E, 0xEC160D, 0xBA1414,
    0xFF1516, 0xED190F, 0xF48885, 0xF48380, 0xEC170F, 0xED170D, 0xEE170D, 0xEE170E, 0xED160F,  // row 8
    0xF46B68, 0xF2F8F8, 0xEE1510, 0xEE160F, 0xED170E, 0xF46C69, 0xF1F9F9, 0xF1F8F9, 0xF47C79,
    0xEE1810, 0xED180F, 0xFF1B1C,
    0xFF1516, 0xED1911, 0xEC1912, 0xEC1911, 0xED1910, 0xEF1A0F, 0xEF190F, 0xEE1910, 0xED1811,  // row 9
    0xEC1712, 0xF5605C, 0xEE1712, 0xF5615D, 0xF56764, 0xF2FAFA, 0xF2F9FB, 0xF2F9FA, 0xF57D7A,
    0xEF1912, 0xEE1911, 0xFF1B1C,
    0xFF1516, 0xED1B13, 0xED1A13, 0xF6807C, 0xF3FBFA, 0xF3FAFB, 0xF3F9FA, 0xF3FAF9, 0xF4FAFA,  // row 10
    0xF6615D, 0xED0C05, 0xF6605D, 0xF3FBFB, 0xF3F9F9, 0xF3FAFA, 0xF3FAFA, 0xF3FAFA, 0xF67F7C,
    0xEF1B13, 0xEF1A13, 0xFF1C1D,
    0xFF1617, 0xEE1D14, 0xED1C15, 0xF77E7B, 0xF4FBFB, 0xF4FAFC, 0xF4FAFB, 0xF76865, 0xF7625E,  // row 11
    0xEE1A15, 0xF7615D, 0xF01A15, 0xEF1B15, 0xEE1B14, 0xED1D12, 0xED1C12, 0xEF1C13, 0xF01C16,
    0xF01C15, 0xEF1C14, 0xFF1C1D,
    0xFF1617, 0xEF1E16, 0xEE1D17, 0xF87E7B, 0xF5FBFC, 0xF5FBFB, 0xF86E6B, 0xEF1C15, 0xEE1B16,  // row 12
    0xEE1A17, 0xF4FBFA, 0xF86D69, 0xEF1B16, 0xEE1C15, 0xEE1C14, 0xEF1D14, 0xF01D15, 0xF88582,
    0xF88987, 0xEF1D17, 0xFF1C1D,
    0xBA1112, 0xF01E17, 0xEF1E18, 0xF97F7C, 0xF6FCFD, 0xF6FBFC, 0xF9706D, 0xF11D16, 0xEF1C17,  // row 13
    0xEF1B17, 0xF5FCFB, 0xF9716D, 0xEF1C16, 0xEF1D15, 0xEF1D16, 0xF01E16, 0xF98581, 0xF6FCFB,
    0xF7FCFC, 0xF5FCFC, 0xBA1515,
    0xAD1110, 0xF01F1A, 0xF9817E, 0xF7FCFE, 0xF7FBFD, 0xF97470, 0xF21D17, 0xF11D17, 0xF01C18,  // row 14
    0xF6FDFD, 0xF6FCFC, 0xF97976, 0xF97D7A, 0xF9807E, 0xF98481, 0xF8FCFD, 0xF7FDFE, 0xF7FCFD,
    0xD52827,
    0xA5100F, 0xF1201B, 0xF8FDFE, 0xF8FDFC, 0xF9FDFD, 0xFA7875, 0xF31E1A, 0xF31E19, 0xF21D19,  // row 15
    0xF6FDFC, 0xF7FDFC, 0xF7FEFE, 0xF7FDFD, 0xF8FEFE, 0xF8FCFC, 0xF8FDFD, 0xF8FDFD, 0xF8FDFD,
    0xA51110,
    0x9D0F0E, 0xF9FFFE, 0xF9FEFF, 0xF9FEFE, 0xF8FEFD, 0xFB7B78, 0xF41F1C, 0xF41F1C, 0xFAFFFF,  // row 16
    0xF7FEFD, 0xF8FEFD, 0xF8FEFD, 0xF8FEFD, 0xF9FEFE, 0xF9FEFE, 0xF9FEFE, 0xBF2E2C,
    0x950D0D, 0xFAFFFF, 0xFAFFFF, 0xFAFFFF, 0xFAFFFF, 0xFAFFFF, 0xFC807D, 0xF4201F, 0xFC827F,  // row 17
    0xFC8482, 0xFC8784, 0xFC8A87, 0xFC8D8B, 0xFAFFFF, 0xFAFFFF, 0xFAFFFF, 0xC53231,
    0x950D0D, 0x9D0F0E, 0xFAFFFF, 0xFAFFFF, 0xFAFFFF, 0xFC8683, 0xF3201F, 0xF3201F, 0xF3201F,  // row 18
    0xF3201F, 0xF3201F, 0xF2211F, 0xFC9592, 0xBF2E2C, 0xC53231, 0xD6EAEC, 0xD3E5E8,
    0xA5100F, 0xD52726, 0xFAFFFF, 0xF2201E, 0xF2201F, 0xF2201F, 0xF2201F, 0xF2201E, 0xF2201E,  // row 19
    0xAD1211, 0xA51110, 0x96A8AC, 0xDEDEDF, 0xDBDADB,
    0xBA1414, 0xFF1B1C, 0xFF1B1C, 0xFF1C1D, 0xFF1C1D, 0xFF1C1D, 0xBA1515, 0x929394, 0xDEDEDF,  // row 20
    0xDBDADB,
    0x929394, 0xDEDEDF, 0xDBDADB,  // row 21
    0x929394, 0xDEDEDF, 0xDBDADB,  // row 22
    0x929394, 0xDEDEDF, 0xDBDADB,  // row 23
    0x929394, 0xDEDEDF, 0xDBDADB,  // row 24
    0x929394, 0xDEDEDF, 0xDBDADB,  // row 25
    0x929394, 0xDEDEDF, 0xDBDADB,  // row 26
    0x929394, 0xBEBEBF, 0xBAB9BA,  // row 27
    0x7A7B7C, 0xA0A0A1, 0x969697,  // row 28
    0x626263,  // row 29
};

}  // namespace

void BuildHeartItemSprite() {
  BuildFittedShadedSprite(SPR_RUNNER_HEART, 40, 24, kHeart, kHeartInks, 11, kHeartFit, kHeartKept, Count(kHeartKept));
}
void BuildSailboatSprite() {
  BuildFittedShadedSprite(SPR_RUNNER_SAILBOAT, 32, 31, kSailboat, kSailboatInks, 16, kSailboatFit, kSailboatKept,
                          Count(kSailboatKept));
}
void BuildLollipopSprite() {
  BuildListedColourSprite(SPR_RUNNER_LOLLIPOP, 30, 30, kLollipop, kLollipopColours);
}

}  // namespace wimbolt
