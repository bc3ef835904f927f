// Runner pictures: the mallet (level 4), the green card (level 6) and the
// pictures of levels 7 to 12.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "art/builders.h"
#include "art/common/painted.h"

namespace wimbolt {

namespace {

// The flag, a red-white-red tricolour with a red leaf, glossy above row 13:
// its frame F f (top, red and grey), S (sides), M m (bottom, maroon and grey);
// one pixel inside it p (pale pink over the red bands), P (the pink side
// columns), e (the pale pink band edges), then q (the saturated red beside the
// edges), r (the red fill), W (pure white), w (near white below the gloss
// edge); the leaf L, its stem s and its soft edge l.
const char* const kFlag[28] = {
    "FFFFFFFFFFffffffffffffffffffffFFFFFFFFFF",
    "SppppppppeWWWWWWWWWWWWWWWWWWWWeppppppppS",
    "SPrrrrrrqeWWWWWWWWWWWWWWWWWWWWeqrrrrrrPS",
    "SPrrrrrrqeWWWWWWWWWWWWWWWWWWWWeqrrrrrrPS",
    "SPrrrrrrqeWWWWWWWWWllWWWWWWWWWeqrrrrrrPS",
    "SPrrrrrrqeWWWWWWWWlLLlWWWWWWWWeqrrrrrrPS",
    "SPrrrrrrqeWWWWWWWllLLllWWWWWWWeqrrrrrrPS",
    "SPrrrrrrqeWWWWWWlLLLLLLlWWWWWWeqrrrrrrPS",
    "SPrrrrrrqeWWWWWWlLLLLLLlWWWWWWeqrrrrrrPS",
    "SPrrrrrrqeWWWWlllLLLLLLlllWWWWeqrrrrrrPS",
    "SPrrrrrrqeWWWlLLlLLLLLLlLLlWWWeqrrrrrrPS",
    "SPrrrrrrqeWWlLLLlLLLLLLlLLLlWWeqrrrrrrPS",
    "SPrrrrrrqeWlLLLLLLLLLLLLLLLLlWeqrrrrrrPS",
    "SPrrrrrrqewwLLLLLLLLLLLLLLLLwweqrrrrrrPS",
    "SPrrrrrrqewwLLLLLLLLLLLLLLLLwweqrrrrrrPS",
    "SPrrrrrrqewwlLLLLLLLLLLLLLLlwweqrrrrrrPS",
    "SPrrrrrrqewwwlLLLLLLLLLLLLlwwweqrrrrrrPS",
    "SPrrrrrrqewwwwlLLLLLLLLLLlwwwweqrrrrrrPS",
    "SPrrrrrrqewwwwwLLLLLLLLLLwwwwweqrrrrrrPS",
    "SPrrrrrrqewwwwwwwllssllwwwwwwweqrrrrrrPS",
    "SPrrrrrrqewwwwwwwwlsslwwwwwwwweqrrrrrrPS",
    "SPrrrrrrqewwwwwwwwlsslwwwwwwwweqrrrrrrPS",
    "SPrrrrrrqewwwwwwwwlsslwwwwwwwweqrrrrrrPS",
    "SPrrrrrrqewwwwwwwwwsswwwwwwwwweqrrrrrrPS",
    "SPrrrrrrqewwwwwwwwwWWwwwwwwwwweqrrrrrrPS",
    "SPrrrrrrqewwwwwwwwwWwwwwwwwwwweqrrrrrrPS",
    "SPrrrrrrqeWWWWWWWWWWWWWWWWWWWWeqrrrrrrPS",
    "MMMMMMMMMMmmmmmmmmmmmmmmmmmmmmMMMMMMMMMM",
};

uint32_t PaintFlag(char key, int x, int y) {
  const double off = std::fabs(x - 19.5), down = (y - 1) / 25.0;
  const bool lit = y <= 12;
  switch (key) {
    case 'F': return Rgb(224 - (off - 15) * 0.8, 24 + (off - 15) * 0.5, 39);
    case 'f': return 0xEAEAEA;
    case 'M': return Rgb(126 + (off - 15) * 0.8, 18, 25);
    case 'm': return Rgb(146 - off * 0.6, 146 - off * 0.6, 146 - off * 0.6);
    case 'S': return Mix(0xDE212D, 0x8C151F, down);
    case 'p': return Rgb(252, 196 - (19.5 - off) * 0.9, 202 - (19.5 - off));
    case 'P': return Mix(0xF5ACB2, 0xC8606C, down);
    case 'e': return lit ? Rgb(250, 192 - y, 198 - y) : Rgb(236, 166 - (y - 13), 172 - (y - 13));
    case 'q': return lit ? Rgb(240, 70 - y, 84 - y) : Rgb(222, 34 - (y - 13) * 0.6, 48 - (y - 13) * 0.6);
    case 'r': {
      const double side = std::fabs(off - 15.5) / 3.5;  // 0 mid-band, 1 by its edges
      if (lit) return Mix(Rgb(244, 136, 142 - 4 * side), Rgb(244, 92, 103), Ramp(y, 2, 12) + 0.05 * side);
      return Mix(Rgb(229, 80, 91 - 3 * side), Rgb(216, 40, 53), Ramp(y, 13, 26) + 0.05 * side);
    }
    case 'W': return 0xFFFFFF;
    case 'w': return Rgb(252 - (y - 13) * 0.4, 252 - (y - 13) * 0.4, 253 - (y - 13) * 0.3);
    case 'L': {
      if (lit) return Rgb(255, 65 + off * 0.7, 65 + off * 0.7);
      const double t = Ramp(y, 13, 18);
      const double gb = 51 - 27 * t + off * 0.5;
      return Rgb(242 + 9 * t, gb, gb);
    }
    case 's': {
      const double gb = 153 + 35 * Ramp(y, 19, 23);
      return Rgb(251 + 2 * Ramp(y, 19, 23), gb, gb);
    }
    default: {  // l, the leaf's soft edge blended with the white
      const double gb = lit ? 160 + off * 2 : 140 + off * 2 + (y - 13) * 1.5;
      return Rgb(lit ? 255 : 250, gb, gb);
    }
  }
}

bool FlagShade(char key, uint32_t c) {
  if (key == 'L' || key == 'l' || key == 's') return InkGreen(c) == InkBlue(c) && InkRed(c) >= InkGreen(c);
  if (key == 'f' || key == 'm' || key == 'w') return true;
  return InkRed(c) > InkGreen(c) + 20;
}

const PinnedPixel kFlagPins[] = {{16, 18, 0xFB0000}, {23, 18, 0xFB0000}};
const FitPart kFlagFit[] = {{nullptr, 622, 0, 0}};

const Painting kFlagPainting = {SPR_RUNNER_FLAG, 40, 28, kFlag, PaintFlag, "W", kFlagPins,
                                Count(kFlagPins), kFlagFit, 1, FlagShade};

// The portable radio, lit from above. Cool greys: H h the highlight along the
// casing's top, c its face, o its darker outer columns, B the darkest bottom
// row, L the lighter ledge under the panels, G the grille's border, C the
// dial frame's corners. Neutral greys: the grille's near-black slats k and
// dark grey slats g, the dial's frame D, face d and scale marks m, the
// knob's ribbed inner column n and dark outer one K, the antenna a. Red: the
// dial's bar R.
const char* const kRadio[27] = {
    ".....................aaa.....",
    "..................aaaaaa.....",
    "................aaaaaa.......",
    ".............aaaaaa..........",
    "...........aaaaaa............",
    ".........aaaaaa..............",
    "......aaaaaaa................",
    "hhhhHHHHHHHHHHHHHHHHHHhhhhh..",
    "oocccccccccccccccccccccccoo..",
    "oocccccccccccccccccccccccoo..",
    "ooGGGGGGGGGGGGGGcCDDDDDDCoonK",
    "ooGggggggggggggGcDddddddDoonK",
    "ooGkkkkkkkkkkkkGcDmdmdmdDoonK",
    "ooGggggggggggggGcDRRRRRRDoonK",
    "ooGkkkkkkkkkkkkGcDRRRRRRDoonK",
    "ooGggggggggggggGcDddddddDoonK",
    "ooGkkkkkkkkkkkkGcDmdmdmdDoo..",
    "ooGggggggggggggGcDddddddDoo..",
    "ooGkkkkkkkkkkkkGcDmdmdmdDoo..",
    "ooGggggggggggggGcDddddddDoo..",
    "ooGkkkkkkkkkkkkGcDmdmdmdDoo..",
    "ooGggggggggggggGcDddddddDoo..",
    "ooGGGGGGGGGGGGGGcCDDDDDDDoo..",
    "ooLLLLLLLLLLLLLLLLLLLLLLLoo..",
    "oocccccccccccccccccccccccoo..",
    "oocccccccccccccccccccccccoo..",
    "BBBBBBBBBBBBBBBBBBBBBBBBBBB..",
};

uint32_t CoolGrey(double v, double x) { return Rgb(v, v + 2 + x * 0.02, v + 4 + x * 0.03); }

uint32_t PaintRadio(char key, int x, int y) {
  static const uint32_t kFace[4] = {0xBFC4C6, 0xA9ADB0, 0x8C9093, 0x4B4B4C};
  switch (key) {
    case 'H': return 0xE5E7E8;
    case 'h': { const double d = std::fabs(x - 13) * 0.8; return Rgb(222 - d, 224 - d, 227 - d); }
    case 'c': case 'o': {
      const uint32_t c = Along(kFace, 4, std::pow(Ramp(y, 8, 25), 1.3));
      const double edge = key == 'o' ? 0.92 - 0.03 * (x == 0 || x == 26) : 1 - 0.02 * std::fabs(x - 13) / 13;
      return Rgb(InkRed(c) * edge, InkGreen(c) * edge + 0.5, InkBlue(c) * edge + 1);
    }
    case 'B': return Rgb(50 + x % 3, 50 + x % 3, 51 + x % 3);
    case 'L': return CoolGrey(150 - std::fabs(x - 13) * 0.6, x);
    case 'G': {
      if (y == 22) return CoolGrey(48 + x * 0.3, x);
      if (y == 10) return x <= 3 || x >= 14 ? CoolGrey(110 - y, x) : CoolGrey(20 + x % 4, x);
      return y % 2 ? CoolGrey(150 - y * 2, x) : CoolGrey(30 + y, x);
    }
    case 'C': return CoolGrey(70 + y * 0.5, x);
    case 'k': { const double v = 12 + std::fabs(x - 8.5) * 0.7 + (y - 12) * 0.3; return Rgb(v, v, v); }
    case 'g': { const double v = 58 + (y - 11) * 3 + std::fabs(x - 8.5) * 0.8; return Rgb(v, v, v); }
    case 'D': { const double v = 72 + (y - 10) * 0.8 + (x - 17) * 0.5; return Rgb(v, v, v); }
    case 'd': { const double v = 237 - 81 * Ramp(y, 11, 21) - (x - 18) * 0.3; return Rgb(v, v, v); }
    case 'm': { const double v = 190 - 60 * Ramp(y, 12, 20) - (x - 18) * 0.5; return Rgb(v, v, v); }
    case 'R': return y == 13 ? 0xD75454 : 0xD02121;  // the bar, flat in each of its two rows
    case 'n': { const double v = y % 2 ? 92 : 58; return Rgb(v, v, v); }
    case 'K': { const double v = 34 + (y - 10) * 1.5; return Rgb(v, v, v); }
    default: {  // a, the antenna: near-black at both ends of a row, lighter between
      const int first = kRadio[y][0] == 'a' ? 0 : int(std::strchr(kRadio[y], 'a') - kRadio[y]);
      const int last = int(std::strrchr(kRadio[y], 'a') - kRadio[y]);
      const double mid = (first + last) / 2.0, half = (last - first) / 2.0;
      const double v = y == 0 ? 20 + (x - 21) * 8 : 8 + 140 * (1 - std::fabs(x - mid) / half) - y * 0.5;
      return Rgb(v, v, v);
    }
  }
}

bool RadioShade(char key, uint32_t c) {
  const int r = InkRed(c), g = InkGreen(c), b = InkBlue(c);
  if (std::strchr("HhcoBLGC", key)) return b - r >= 1 && b - r <= 8 && g >= r && g <= b;
  if (key == 'R') return r > g && g == b;
  if (key == 'k') return r == g && g == b && r >= 12;  // the slats go no darker than 12
  return r == g && g == b && r > 0 && r < 255;
}

const PinnedPixel kRadioPins[] = {
    {1, 25, 0x4B4B4C},  {0, 26, 0x1B1B1D},  {26, 26, 0x1D1D1D}, {8, 12, 0x0C0C0C},  {8, 6, 0x949494},
    {6, 6, 0x010101},   {0, 8, 0xB6BBBE},   {13, 8, 0xBFC4C6},
    // The dial face: greys 236 and 237 along its top row, 156 and 157 along its bottom row.
    {18, 11, 0xECECEC}, {19, 11, 0xEDEDED}, {20, 11, 0xEDEDED}, {21, 11, 0xECECEC}, {22, 11, 0xECECEC},
    {23, 11, 0xECECEC}, {18, 21, 0x9C9C9C}, {19, 21, 0x9D9D9D}, {20, 21, 0x9C9C9C}, {21, 21, 0x9C9C9C},
    {22, 21, 0x9C9C9C}, {23, 21, 0x9C9C9C},
};
const FitPart kRadioFit[] = {{nullptr, 284, 0, 0}};
const Painting kRadioPainting = {SPR_RUNNER_RADIO, 29, 27, kRadio, PaintRadio, "HBR", kRadioPins,
                                 Count(kRadioPins), kRadioFit, 1, RadioShade};

// The mug of a brown drink, seen from slightly above, lit from the front. Its
// outline O, whose outermost pixels fade toward black in fifteen steps (1 the
// darkest .. F the lightest); the mouth: p the far lip, i the flat inside of
// the cup, k its left wall, d the drink, h the highlight along the rim's inner
// right side, n the near lip; b the body, shaded column by column, with the
// monogram M; s the base band; the handle: a its arms, w its outer bar, o
// the opening between them.
const char* const kMug[32] = {
    "......1555666677777881..........",
    "...18DOOOOOOOOOOOOOOOOD1........",
    ".1DOOOppppppppppppppppOOD2......",
    "2OOiiiiiiiiiiiiiiiiiiiiiOO2.....",
    "8OiiiiiiiiiiiiiiiiiiiiiiiOE.....",
    "8OkkkkkkkdddddddddhhhhhhhhO2....",
    "9OkkkkdddddddddddddddhhhhhO9....",
    "9OkkkdddddddddddddddddhhhhOE....",
    "OOkkkdddddddddddddddddhhhOOOE2..",
    "OOkkkkkdddddddddddddhhhhhOOOww9.",
    "OOnnnnnnnnnnnnnnnnnnnnnnnOOOwwO3",
    "OOnnnnnnnnnnnnnnnnnnnnnnnaaawwOO",
    "OObbbbbbbbbbbbbbbbbbbbbbbaaawwOO",
    "OObbbbbbbbbbbbbbbbbbbbbbbooOwwOO",
    "OObbbbMMMMMMbbbMMbbbMMbbbooOwwOO",
    "OObbbbMMbbbMMbbMMbbbMMbbbooOwwOO",
    "OObbbbMMbbbMMbbMMbMbMMbbbooOwwOO",
    "OObbbbMMMMMMbbbMMbMbMMbbbooOwwOO",
    "OObbbbMMMMMMbbbMMbMbMMbbbooOwwOO",
    "OObbbbMMbbbMMbbMMMMMMMbbbOOOwwOO",
    "OObbbbMMbbbMMbbMMMMMMMbbbaaawwOO",
    "OObbbbMMMMMMbbbMMMbMMMbbbaaawwO3",
    "OObbbbbbbbbbbbbbbbbbbbbbbOOOwwA.",
    "OObbbbbbbbbbbbbbbbbbbbbbbOOOE3..",
    "AObbbbbbbbbbbbbbbbbbbbbbbOOE....",
    "3ObbbbbbbbbbbbbbbbbbbbbbbOO4....",
    ".AObbbbbbbbbbbbbbbbbbbbbbOF.....",
    "..FOssssssssssssssssssssOO4.....",
    "..4OOssssssssssssssssssOOA......",
    "...AOOOsssssssssssssOOOOB.......",
    "....4FOOOOOOOOOOOOOOOFB4........",
    "......5BBBCOOOOOCCCD5...........",
};

constexpr uint32_t kMugOutline = 0x3D3E39;

uint32_t PaintMug(char key, int x, int y) {
  if (const char* fade = std::strchr("123456789ABCDEF", key)) {
    const int k = int(fade - "123456789ABCDEF") + 1;  // the outline colour times k/16
    return k == 1 ? 0x040403 : Rgb(61 * k / 16, 62 * k / 16, 57 * k / 16);
  }
  switch (key) {
    case 'O': return kMugOutline;
    case 'M': return 0x804000;
    case 'o': return 0x4B4E4E;
    case 'b': {  // one colour per column: near white at x 12 to 14
      if (x == 13) return 0xFEFEFE;
      const double t = x < 13 ? (13 - x) / 11.0 : (x - 13) / 11.0;
      const double e = std::pow(t, 1.4);
      return x < 13 ? Rgb(253 - 119 * e, 253 - 111 * e, 253 - 99 * e)
                    : Rgb(252 - 125 * e, 252 - 116 * e, 253 - 104 * e);
    }
    case 'i': return y == 3 ? 0x76808E : 0x868F9B;
    case 'k': return Rgb(134 - (x - 2) * 3 + y, 143 - (x - 2) * 3 + y, 155 - (x - 2) * 2 + y);
    case 'p': return Rgb(150 + std::fabs(x - 13) * 1.5, 156 + std::fabs(x - 13) * 1.5, 162 + std::fabs(x - 13));
    case 'h': return Rgb(246 - (x - 20) - (y - 5), 247 - (x - 20) - (y - 5), 250 - (x - 20) * 0.5);
    case 'n': return Rgb(214 - std::fabs(x - 13) * 1.6 - (y - 10) * 8, 216 - std::fabs(x - 13) * 1.5 - (y - 10) * 8,
                         220 - std::fabs(x - 13) * 1.2 - (y - 10) * 6);
    case 'd': {
      const int left = int(std::strchr(kMug[y], 'd') - kMug[y]);
      const int right = int(std::strrchr(kMug[y], 'd') - kMug[y]);
      if (y == 7 && x == left) return 0x0A0601;
      if (y == 7 && x == right) return 0x0E0801;
      const double near = Ramp(y, 5, 9), middle = 1 - std::fabs(x - 13) / 9.0;
      const uint32_t far = Mix(0x3D342B, 0x2A1F14, 1 - middle);
      const uint32_t front = Mix(0x6E3E10, 0xA55D13, middle);
      const uint32_t c = Mix(far, front, near);
      return x == left || x == right ? Scale(c, 0.45) : c;
    }
    case 's': return y == 29 ? Rgb(196 - std::fabs(x - 13) * 2, 200 - std::fabs(x - 13) * 2, 204 - std::fabs(x - 13) * 1.5)
                             : Rgb(118 + (y - 27) * 12 - std::fabs(x - 13) * 1.5, 124 + (y - 27) * 12 - std::fabs(x - 13) * 1.5,
                                   132 + (y - 27) * 11 - std::fabs(x - 13));
    case 'a': return Rgb(130 + (x - 25) * 40 + (y % 2) * 4, 134 + (x - 25) * 40 + (y % 2) * 4, 140 + (x - 25) * 38);
    default: return Rgb(236 + (x - 28) * 8 - std::fabs(y - 15.5) * 0.6, 238 + (x - 28) * 7 - std::fabs(y - 15.5) * 0.6,
                        242 + (x - 28) * 6);  // w, the handle's outer bar
  }
}

bool MugShade(char, uint32_t c) { return c != 0xFFFFFF; }

const PinnedPixel kMugPins[] = {{13, 9, 0xA55D13}, {12, 2, 0x969CA2}};
const FitPart kMugFit[] = {{nullptr, 287, 0, 0}};
const Painting kMugPainting = {SPR_RUNNER_MUG, 32, 32, kMug, PaintMug, "O123456789ABCDEFMobi", kMugPins,
                               Count(kMugPins), kMugFit, 1, MugShade};

// The green card, a banknote standing upright: T its dull top edge, p the
// pale strip along its top with dark ends P, m the mid-green line under it,
// S the side edges, f the two-toned face split between rows 21 and 22, r the
// medallion's ring in the face's colours, d its light disc, s the sign's S
// and B its bar, u the pale upper panel of the frame and U its bright lower
// U with a softer edge V; the curled corner: L its dark top line, K its very
// dark left side with the softer shadow v beside it, D the dark triangle, R
// the light ridge and b the shaded band along it, c the rest; E the darkest
// bottom edge.
const char* const kGreenCard[40] = {
    ".TTTTTTTTTTTTTTTTTTTTTTTTTTTTT.",
    "PpppppppppppppppppppppppppppppP",
    "PpppppppppppppppppppppppppppppP",
    "PpppppppppppppppppppppppppppppP",
    ".mmmmmmmmmmmmmmmmmmmmmmmmmmmmm.",
    ".SfffffffffffffffffffffffffffS.",
    ".SfffffuuuuuuuuuuuuuuuuufffffS.",
    ".SffffuuuuuuuuuuuuuuuuuuuffffS.",
    ".SffffuuuuuuuuuuuuuuuuuuuffffS.",
    ".SffuuuuuuuuuuuuuuuuuuuuuuuffS.",
    ".SffuuuuuuuuuuuuuuuuuuuuuuuffS.",
    ".SffuuuuuuuurrrrrrruuuuuuuuffS.",
    ".SffuuuuuurrrrrrrrrrruuuuuuffS.",
    ".SffuuuuurrrrrrrrrrrrruuuuuffS.",
    ".SffuuurrrrrdddddddrrrrruuuffS.",
    ".SffuuurrrdddddddddddrrruuuffS.",
    ".SffuurrrdddddddddddddrrruuffS.",
    ".SfffrrrddssddddssssdddrrrfffS.",
    ".SfffrrrddssdddsddddsddrrrfffS.",
    ".SfffrrdddsddddsddddsdddrrfffS.",
    ".SfffrrdddsddddsddddsdddrrfffS.",
    ".SfffrrddBBBBBBBBBBBBBBdrrfffS.",
    ".SfffrrddBBBBBBBBBBBBBddrrfffS.",
    ".SfffrrdddsddddsddddsdddrrfffS.",
    ".SfffrrdddsddddsddddsdddrrfffS.",
    ".SfffrrrddsddddsddddsddrrrfffS.",
    ".SffUrrrdddssssdddddsddrrrUffS.",
    ".SffUfrrrdddddddddddddrrrfUffS.",
    ".SffUffrrrdddddddddddrrrffUffS.",
    ".SffUffrrrrrdddddddrrrrrfUUffS.",
    ".SffUffffrrrrrrrrrrrrrffUUUffS.",
    ".SffUUffffrrrrrrrrrrrKLLLLLLLS.",
    ".SffUUUfffffrrrrrrrfvKDDDRRccS.",
    ".SffVUUUffffffffffffvKDDRRbbbS.",
    ".SfffVUUUUffffffffffvKDRRbbbcS.",
    ".SffffVVUUUUUUUUUUUUvKRRbbbccS.",
    ".SffffffVVVUUUUUUUUUvKRbbbcccS.",
    ".SffffffffffVVVVVVVfvKRbbccccS.",
    ".SffffffffffffffffffvKcbbccccS.",
    "..EEEEEEEEEEEEEEEEEE..EEEEEEE..",
};

uint32_t PaintGreenCard(char key, int x, int y) {
  const double wave = std::sin(x * 1.7 + y * 2.3), across = std::fabs(x - 15) / 15.0;
  const bool upper = y <= 21;
  switch (key) {
    case 'T': return Rgb(68 + wave * 2, 73 + wave * 2, 58 + wave);
    case 'p': {
      static const uint32_t kRows[3] = {0xE4F2C6, 0xD4E1BA, 0xBCD59E};
      const double lift = std::exp(-(x - 11) * (x - 11) / 60.0) * (y == 1 ? 16 : 10);
      const uint32_t c = kRows[y - 1];
      return Rgb(InkRed(c) + lift - 6 + wave, InkGreen(c) + lift - 4 + wave, InkBlue(c) + lift - 6);
    }
    case 'P': return Rgb(70 + y * 4, 92 + y * 4, 52 + y * 3);
    case 'm': return Rgb(92 + wave * 3, 148 + wave * 3, 56 + wave * 2);
    case 'S': {
      const uint32_t top = Rgb(95 + wave * 2, 150 + wave * 2, 60), low = Rgb(53 + wave, 94 + wave * 2, 30);
      return y <= 11 ? top : Mix(top, low, Ramp(y, 12, 22));
    }
    case 'f': case 'r': case 's': case 'B':
      if (key == 's' || key == 'B') return upper ? Rgb(62 + wave * 3, 106 + wave * 4, 40 + wave * 2) : Rgb(70 + wave * 3, 122 + wave * 4, 40 + wave * 2);
      return upper ? Rgb(76 + wave * 3 - across * 3, 123 + wave * 4 - across * 5, 46 + wave * 2)
                   : Rgb(79 + wave * 3 - across * 3, 139 + wave * 4 - across * 6, 44 + wave * 2);
    case 'u': return Rgb(164 + wave * 4 - Ramp(y, 6, 16) * 8, 222 + wave * 4 - Ramp(y, 6, 16) * 8, 86 + wave * 3 - Ramp(y, 6, 16) * 5);
    case 'U': return Rgb(70 + wave * 8 + 10 * Ramp(y, 26, 35), 156 + wave * 8 + 10 * Ramp(y, 26, 35), 34 + wave * 5 + 5 * Ramp(y, 26, 35));
    case 'V': return Rgb(78 + wave * 3, 150 + wave * 4, 40 + wave * 2);
    case 'd': {
      const double lit = std::exp(-((x - 11) * (x - 11) + (y - 16) * (y - 16)) / 30.0);
      return upper ? Rgb(114 + 18 * lit + wave * 3, 186 + 18 * lit + wave * 3, 59 + 9 * lit + wave * 2)
                   : Rgb(106 + wave * 4 - (y - 23) * 0.8, 183 + wave * 4 - (y - 23), 54 + wave * 3);
    }
    case 'L': return Rgb(45 + wave * 3, 80 + wave * 4, 25 + wave * 2);
    case 'K': return Rgb(33 - (y - 31) * 0.4 + wave, 58 - (y - 31) * 0.6 + wave, 17 - (y - 31) * 0.2);
    case 'v': return Rgb(56 + wave * 2, 98 + wave * 3, 32 + wave);
    case 'D': return Rgb(38 + wave * 2, 66 + wave * 3, 20 + wave);
    case 'R': return Rgb(92 + wave * 5 - (y - 32), 168 + wave * 5 - (y - 32) * 2, 52 + wave * 3);
    case 'b': return Rgb(56 + wave * 3, 101 + wave * 4, 31 + wave * 2);
    case 'c': return Rgb(78 + wave * 4, 140 + wave * 5, 44 + wave * 3);
    default: return Rgb(32 + wave * 2 + across * 3, 59 + wave * 3 + across * 3, 18 + wave);  // E
  }
}

bool GreenCardShade(char, uint32_t c) { return InkGreen(c) > InkRed(c) && InkRed(c) > InkBlue(c); }

const PinnedPixel kGreenCardPins[] = {
    {11, 1, 0xF4FFD8}, {12, 7, 0xABE35B}, {15, 35, 0x64B831}, {9, 17, 0x9CE14F}, {21, 37, 0x1E350F},
    {25, 32, 0x66B239}, {10, 20, 0x3A6425},
};
const FitPart kGreenCardFit[] = {{nullptr, 1024, 5, 915}};
const Painting kGreenCardPainting = {SPR_RUNNER_GREEN_CARD, 31, 40, kGreenCard, PaintGreenCard, "",
                                     kGreenCardPins, Count(kGreenCardPins), kGreenCardFit, 1,
                                     GreenCardShade};

// The mallet: its tilted head, yellow faces h with a pale cream highlight C
// and yellow-green blends Y along the green face G of its upper-right side;
// the tan wooden handle w, lit along its upper-left edge l, darker just below
// the head d and dark at its end e. Pixels on the silhouette are painted
// darker than those inside. The head is a block with straight sides between
// its four corners (a blunt top in row 0, the right corner at column 34, the
// bottom corner in row 28, the left corner at (5, 9)); the handle meets it at
// x 11 to 13.
const char* const kMallet[30] = {
    ".................GGGGG.............",
    "............GGGGGGGGGGGGGG.........",
    "...........GGGGGGGGGGGGGGGG........",
    "..........YYYYYGGGGGGGGGGGG........",
    ".........hhhhhhYGGGGGGGGGGGG.......",
    ".........hhhhhhhhhhhYGGGGGGGG......",
    "........hhhhhhhhCCCCCCYGGGGGG......",
    ".......hhhhhhhhhCCCCCChYGGGGGG.....",
    "......hhhhhhhhhhCCCCCChYGGGGGG.....",
    ".....hhhhhhhhhhhCCCCCChhYGGGGGG....",
    "......hhhhhhhhhhCCCCCChhhYGGGGGG...",
    "......hhhhhhhhhhhhhhhhhhhYGGGGGG...",
    ".......hhhhhhhhhhhhhhhhhhhYGGGGGG..",
    "........hhhhhhhhhhhhhhhhhhhYGGGGGG.",
    ".........hhhhhhhhhhhhhhhhhhYGGGGGG.",
    ".........hhhhhhhhhhhhhhhhhhYGGGGGG.",
    "..........hhhhhhhhhhhhhhhhhhYGGGGGG",
    "...........hhhhhhhhhhhhhhhhhYGGGGGG",
    "...........lwlhhhhhhhhhhhhhhYGGGGGG",
    ".........lwwwlhhhhhhhhhhhhhhhYGGGG.",
    ".......llwwwwdhhhhhhhhhhhhhhhhYGG..",
    "....llwwwwwwwdhhhhhhhhhhhhhhhhh....",
    "..llwwwwwwwwwdhhhhhhhhhhhhhhhh.....",
    "wwwwwwwwwwwd...hhhhhhhhhhhhhh......",
    "wwwwwwwwwwww....hhhhhhhhhhhh.......",
    "wwwwwwwwww.......hhhhhhhhhh........",
    "ewwwwwwww.........hhhhhhh..........",
    "eewwwwww..........hhhhhh...........",
    "eeewwww............hhhh............",
    "eeeeww.............................",
};

bool MalletEdge(int x, int y) {
  static const int kSides[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
  for (const auto& s : kSides) {
    const int nx = x + s[0], ny = y + s[1];
    if (nx < 0 || ny < 0 || nx >= 35 || ny >= 30 || kMallet[ny][nx] == '.') return true;
  }
  return false;
}

uint32_t PaintMallet(char key, int x, int y) {
  const double wave = std::sin(x * 2.1 + y * 1.3);
  const bool edge = MalletEdge(x, y);
  switch (key) {
    case 'C': {
      const double d = std::hypot(x - 19.5, (y - 7.5) * 1.3) / 4.5;
      return Rgb(255, 255 - d * 8, 223 - d * 60 + wave * 2);
    }
    case 'h': case 'Y': {
      // Pale next to the highlight, deepening to golden toward the bottom corner.
      const double along = (y - 8 + 0.1 * (x - 18)) / 20;  // toward the bottom corner
      const double t = Ramp(along + 0.01 * std::hypot(x - 18, y - 8), 0.3, 0.75);
      uint32_t c = Mix(0xFCF07A, 0xF2C713, t);
      c = Mix(c, 0xFBEC5D, 0.5 * std::exp(-(t - 0.25) * (t - 0.25) * 12));
      c = Rgb(InkRed(c) + wave, InkGreen(c) + wave * 2, InkBlue(c) + wave * 3);
      if (key == 'Y') {  // toward the green, but never greener than red
        c = Mix(c, 0x93CE3C, 0.35);
        c = Rgb(InkRed(c), std::min(InkGreen(c), InkRed(c)), InkBlue(c));
      }
      return edge ? Mix(c, 0x6E6E2D, 0.55 + 0.1 * wave) : c;
    }
    case 'G': {
      const char* row = kMallet[y];
      const int inner = int(std::strchr(row, 'G') - row);
      const double along = Ramp(y, 0, 20), in = double(x - inner) / 6;
      uint32_t c = Mix(0x9AD444, 0x62A805, along * 0.3);
      if (x == inner) c = Mix(c, 0xD3F2AE, 0.7 - along * 0.3);
      c = Rgb(InkRed(c) + wave * 2, InkGreen(c) + wave * 2, InkBlue(c) + wave * 2);
      return edge ? Mix(c, 0x4F7A15, 0.6 - 0.2 * in) : c;
    }
    case 'l': return Rgb(245 - wave * 4 - y * 0.5, 210 - wave * 4 - y * 0.6, 124 - wave * 3 - y);
    case 'd': return Rgb(163 + wave * 3, 120 + wave * 3, 36 + wave * 2);
    case 'e': {
      const double t = Ramp(x + (29 - y), 0, 3);
      return Rgb(1 + 90 * t + wave, 1 + 58 * t, 14 * t);
    }
    default: {  // w, the wood
      const double grain = std::sin((x * 0.59 + y * 0.81) * 2.4) * 6;
      const uint32_t c = Rgb(205 + grain + wave * 3, 158 + grain + wave * 2, 62 + grain * 0.5 + wave * 2);
      return edge ? Scale(c, 0.72) : c;
    }
  }
}

bool MalletShade(char key, uint32_t c) {
  const int r = InkRed(c), g = InkGreen(c), b = InkBlue(c);
  if (key == 'G') return g > r && g > b;
  if (std::strchr("wlde", key)) return r >= g && g >= b;
  return r >= g && r >= b;
}

const PinnedPixel kMalletPins[] = {
    {19, 6, 0xFFFFDF}, {20, 9, 0xFFFFDF}, {21, 21, 0xF2C713}, {20, 26, 0xF3C614},
    {17, 0, 0x4F7A15}, {7, 7, 0x6E6E2D}, {0, 29, 0x010100}, {24, 7, 0xD3F2AE}, {30, 19, 0x62A805},
    {4, 21, 0xF5D27C}, {13, 21, 0xA37824}, {3, 29, 0x5B3B0E},
};
const FitPart kMalletFit[] = {{"hYC", 370, 3, 0}, {"G", 150, 3, 0}, {"wlde", 98, 3, 0}};
const Painting kMalletPainting = {SPR_RUNNER_MALLET, 35, 30, kMallet, PaintMallet, "", kMalletPins,
                                  Count(kMalletPins), kMalletFit, 3, MalletShade};

// The strawberry: r its red fill, coral at the top and deepest in the lower
// middle, h the pale pink highlight streaks, s the seeds, d the calyx's
// shadow on the berry, k the dark rim down its left edge; c the olive calyx,
// dark along its sepals' edges, and t its stem stub.
const char* const kStrawberry[34] = {
    ".................tt................",
    "............c..cccccc..............",
    "...........cc..ccccccc.............",
    "............ccccccccc..............",
    ".....rrrrrrrrrrccccccccc...........",
    "....rrrrrrrrrrrccccccccc...........",
    "...rrrrrrrrrrrrccccccccc...........",
    "..rrrrrrrrrrrrrccccccccc...........",
    ".rrrrrrrrrrrrrrccccccccccccccc.....",
    ".krrrrrrrrhhrrrddrccccccccccccc....",
    ".krrrrrhhhhhhrrrrrddccccccccccc....",
    "krrrrhhhsshhhhhrrrrrrdrccccccccc...",
    "krrrrrrrhhhhrrsrrrrrsrrddrcccccc...",
    "krhhrrrrrrrrrrrrrrrrrrrrsrdrccccc..",
    "krhhrsrrrrrrrrrrrrrrrrhhrrrrrccccc.",
    "krhhrrrrrrrsrrrrrsrrhhhhhhrrrrccccc",
    "krhhrrrrrrrrrrrrrrrhhhhhhhhrrrccccc",
    ".khhrrrrrrrrrrrrrrrrhhhhhhrrrrrcccc",
    ".khhrrrrsrrrrrssrrrrrrhhrrrrrrr..cc",
    ".khhrrrrrrrrrrrrrrrrrsrrrrrsrrr....",
    ".khhrrrrrrrrrrrrrrrrrrrrrrrrrrr....",
    ".khhsrrrrrrsrrrrrrrrrrrrrrrrrrr....",
    ".krrrrrrrrrrrrrrrsrrrrrrsrrrrhr....",
    ".krrrrrrrrrrrrrrrrrrrrrrrrrrrhr....",
    ".krrrrrsrrrrrrrrrrrrrrrrrrrrhr.....",
    "..krrrrrrrrrrrsrrrrrsrrrrrrhr......",
    "..krrrrrrrrrrrrrrrrrrrrrrrrhr......",
    "...rrrrrrrsrrrrrrrrrrrsrrrhr.......",
    "....rrrrrrrrrrrrsrrrrrrrrhr........",
    ".....rrrrrrrrssrrrsrrrhr...........",
    ".......rrrrrrrrrrrrrhr.............",
    "........rrrrrrrrrrrr...............",
    "..........rrrrrrrr.................",
    "...........rrrrr...................",
};

uint32_t PaintStrawberry(char key, int x, int y) {
  const double wave = std::sin(x * 1.3 + y * 2.9);
  switch (key) {
    case 'r': {
      const double depth = 0.72 * Ramp(y, 5, 20) * (1 - 0.6 * Ramp(std::fabs(x - 12), 6, 14)) - 0.2 * Ramp(y, 27, 33);
      uint32_t c = Mix(0xF06E55, 0xD90608, depth);
      c = Mix(c, 0xE0503C, 0.25 * Ramp(x, 20, 30));
      return Rgb(InkRed(c) - 5 + wave * 3, InkGreen(c) + 4 + wave * 4, InkBlue(c) + 2 + wave * 3);
    }
    case 'h': {
      const double d = std::hypot(x - 11, y - 9) / 16;
      return Rgb(255 - d * 14 + wave * 2, 250 - d * 70 + wave * 3, 255 - d * 80 + wave * 3);
    }
    case 's': return Mix(0xD38300, 0xE5F84E, 0.5 + 0.45 * std::sin(x * 0.8 + y * 0.5));
    case 'd': return Mix(0x8E5300, 0xAB7D24, (x - 15) / 11.0);
    case 'k': return Mix(0x78140F, 0x2A0301, 1 - std::fabs(y - 16) / 10.0);
    case 't': return x == 17 ? 0x6A6F2F : 0x737B31;
    default: {  // c, the calyx
      static const int kSides[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
      int open = 0;
      for (const auto& s : kSides) {
        const int nx = x + s[0], ny = y + s[1];
        open += nx < 0 || ny < 0 || nx >= 35 || ny >= 34 || kStrawberry[ny][nx] != 'c';
      }
      if (y == 2 && x == 17) return 0xFFFF7B;
      const double mid = 0.5 + 0.5 * std::sin(x * 0.9 - y * 0.6);
      const uint32_t c = Mix(0x94A124, 0x5CB029, mid * 0.15);
      return open ? Mix(c, 0x313711, 0.35 + 0.2 * open) : Rgb(InkRed(c) + wave * 4, InkGreen(c) + wave * 4, InkBlue(c) + wave * 2);
    }
  }
}

const PinnedPixel kStrawberryPins[] = {
    {7, 5, 0xFF785E},   {14, 17, 0xD90608}, {11, 9, 0xFFFAFF}, {0, 16, 0x2A0301}, {15, 9, 0x8E5300},
    {26, 13, 0xAB7D24}, {17, 2, 0xFFFF7B},  {11, 2, 0x313711},  {24, 10, 0x5CB029}, {5, 14, 0xD38300},
    {16, 28, 0xE5F84E},
};
const FitPart kStrawberryFit[] = {{nullptr, 805, 1, 0}};
const Painting kStrawberryPainting = {SPR_RUNNER_STRAWBERRY, 35, 34, kStrawberry, PaintStrawberry,
                                      "t", kStrawberryPins, Count(kStrawberryPins), kStrawberryFit, 1,
                                      nullptr};

// The double music note in glossy blues: the beam, lit along its upper half
// u, a bright azure band a below, dark navy n at its left end and on the
// steps of its edges; the stems L and R, each a dark left, bright middle and
// darker right column, whose straight runs repeat two shades a column (1 2 3
// on the left stem, 4 5 6 on the right); the oval heads h and H.
const char* const kMusicNote[36] = {
    "................................nuu",
    "...........................nuuuuuuu",
    ".....................nuuuuuuuuuuuuu",
    "................nuuuuuuuuuuuuuuuuuu",
    "..........nuuuuuuuuuuuuuuuuuuuuuuuu",
    "..........nuuuuuuuuuuuuuuuuaaaauaaa",
    "..........nuuuuuuuuuuaaaaaaaaaaaaaa",
    "..........naauuuaaaaaaaaaaananaaaaa",
    "..........naaaaaaaaaaananan....aaaa",
    "..........naaaaaananan.........aaaa",
    "..........LLLaaa...............aRRR",
    "..........LLL...................RRR",
    "..........LLL...................RRR",
    "..........LLL...................RRR",
    "..........123...................456",
    "..........123...................456",
    "..........123...................456",
    "..........123...................456",
    "..........123...................456",
    "..........123...................456",
    "..........LLL...................RRR",
    "..........LLL...................RRR",
    "..........LLL...................RRR",
    "..........LLL...................RRR",
    "..........LLL..............HHHH.HHH",
    "..........LLL...........HHHHHHHHHHH",
    "..........LLL..........HHHHHHHHHHHH",
    ".....hhhh.hhh.........HHHHHHHHHHHHH",
    "..hhhhhhhhhhh.........HHHHHHHHHHHHH",
    ".hhhhhhhhhhhh.........HHHHHHHHHHHHH",
    "hhhhhhhhhhhhh.........HHHHHHHHHHHH.",
    "hhhhhhhhhhhhh..........HHHHHHHHH...",
    "hhhhhhhhhhhhh............HHHHHH....",
    "hhhhhhhhhhhh.......................",
    ".hhhhhhhhh.........................",
    "...hhhhhh..........................",
};

uint32_t PaintMusicNote(char key, int x, int y) {
  const double wave = std::sin(x * 1.7 + y * 2.3);
  switch (key) {
    case 'u': {
      const double along = Ramp(x, 11, 32);
      return Mix(0x4C84F0, 0xB5EBFC, along * along + 0.02 * wave);
    }
    case 'a': {
      const int bottom = [&] { int b = y; while (b < 10 && std::strchr("uan", kMusicNote[b + 1][x])) ++b; return b; }();
      return Mix(0x45D0FF, 0x2260C8, 0.2 * (3 - (bottom - y)) + 0.05 * wave + 0.15 * Ramp(x, 26, 12));
    }
    case 'n': return Rgb(20 + 6 * wave, 36 + (x % 5) * 5, 98 + (y % 4) * 10);
    case '1': return y < 17 ? 0x24567B : 0x25577C;
    case '2': return y < 17 ? 0x50B3FF : 0x51B4FF;
    case '3': return y < 17 ? 0x293E80 : 0x2A3F81;
    case '4': return y < 17 ? 0x1A405B : 0x1B415C;
    case '5': return y < 17 ? 0x49A8FE : 0x4AA9FE;
    case '6': return y < 17 ? 0x3752A7 : 0x3651A6;
    case 'L': case 'R': {
      static const uint32_t kColumns[6] = {0x24567B, 0x50B3FF, 0x293E80, 0x1A405B, 0x49A8FE, 0x3752A7};
      const int column = key == 'L' ? x - 10 : x - 29;
      uint32_t c = kColumns[column];
      if (key == 'R' && column == 5) c = Mix(c, 0x2B4492, Ramp(y, 12, 23));
      return Rgb(InkRed(c) + wave, InkGreen(c) + 2 * wave, InkBlue(c) - 1 + wave);
    }
    default: {  // h, H: a glossy oval head
      const int x0 = key == 'h' ? 0 : 22, y0 = key == 'h' ? 27 : 24;
      const double u = (x - x0 - 6) / 6.5, v = (y - y0 - 4) / 4.5;
      const double r = std::sqrt(u * u + v * v);
      if (r > 0.92) return Mix(0x1E3A8C, 0x10173E, Ramp(v, 0, 1.0) * (key == 'h' ? 1 : 0.7));
      if (v > 0.45) return Mix(0x5BF0FF, 0x0076EB, Ramp(v, 0.45, 0.9) + 0.03 * wave);
      const double hl = std::hypot(u + 0.45, v + 0.45);
      if (hl < 0.3) return Mix(0xD6FFFF, 0xA6E4FF, hl / 0.3);
      return Mix(0x8CCBFF, 0x008EFE, Ramp(hl, 0.2, 1.0) + 0.03 * wave);
    }
  }
}

bool MusicNoteShade(char, uint32_t c) { return InkBlue(c) > InkGreen(c) && InkBlue(c) > InkRed(c); }

const PinnedPixel kMusicNotePins[] = {
    {3, 35, 0x10173E}, {32, 1, 0x7EFFFF}, {31, 2, 0x0050CA}, {32, 2, 0x0052CC}, {33, 2, 0x0451CB},
    {10, 5, 0x4C84F0}, {30, 2, 0xB5EBFC}, {22, 6, 0x45D0FF}, {3, 29, 0xD6FFFF}, {8, 31, 0x0076EB},
    {9, 30, 0x008EFE}, {6, 33, 0x5BF0FF}, {34, 23, 0x2B4492},
};
const FitPart kMusicNoteFit[] = {{nullptr, 446, 1, 0}};
const Painting kMusicNotePainting = {SPR_RUNNER_MUSIC_NOTE, 35, 36, kMusicNote, PaintMusicNote,
                                     "123456", kMusicNotePins, Count(kMusicNotePins), kMusicNoteFit,
                                     1, MusicNoteShade};

// The treble clef: one stroke with a white core W (V its commonest
// near-white), darkening outward through light tones 4 and 3 to the middle
// and dark tones 2 of its outer edge and the darkest tones 1 round its
// enclosed holes, all on one warm ramp from white to black-brown. The white
// core traces the figure: the ring of the upper loop, the neck running down
// into the lower loop's left side, the bottom, the right side and the top
// arc curling in to end beside the crescent, the stem down through the loop
// and the tail, and the solid ball it hooks into. Where two strokes lie side
// by side, their dark edges keep them apart.
const char* const kTrebleClef[34] = {
    ".........222222......",
    "........24444442.....",
    ".......244WWWW442....",
    ".......24W4114W42....",
    ".......24W1..1W42....",
    ".......24W1..1W42....",
    ".......24W4114W42....",
    ".......244WWWW442....",
    ".......24W444432.....",
    ".......2W43222222....",
    "......24W4332........",
    ".....24W4332.........",
    "....24W4332..........",
    "....2W43123333322....",
    "..23W431.1444V4432...",
    ".24W1..11WVWWWWWV432.",
    ".2W1..14W3224V423V42.",
    "24W1.14W42134W4224W42",
    "24W1.14W31.14W3114W42",
    "2VW1.14W31.14W1..1W42",
    "24W1..1W31.14W1..1W42",
    "244W1..1321.1W3114W42",
    ".244W112321.1W424W42.",
    "..2V4WW4333134W4W42..",
    "...2444WWWWWWWWV42...",
    "....22232322112W42...",
    ".....2333321..1W2....",
    "....23444431..1W2....",
    "....24VWWW41..1W2....",
    "....2WWWWWV1..1W2....",
    "....2WWWWV431.1W2....",
    "....24WVWW4441WW2....",
    ".....2344WWWV432.....",
    "......22222222.......",
};

// The ramp at v (0 black-brown .. 1 white): green equals blue, red runs
// ahead of them by up to 33 in the mid-dark tones.
uint32_t ClefRamp(double v) {
  v = v < 0 ? 0 : v > 1 ? 1 : v;
  const double gb = 255 * v, warm = 33 * std::sin(3.14159265 * std::pow(v, 0.8)) * (v < 0.6 ? 1 : 0.5);
  return Rgb(gb + warm, gb, gb);
}

uint32_t PaintTrebleClef(char key, int x, int y) {
  // A slow swell along the stroke, so that neighbouring edge pixels differ
  // by a shade or two and the rim reads as one smooth edge.
  const double wave = 0.5 + 0.5 * std::sin(x * 0.37 + y * 0.23);
  switch (key) {
    case 'W': return 0xFFFFFF;
    case 'V': return 0xFEFDFD;
    case '4': return ClefRamp(0.66 + 0.1 * wave);
    case '3': return ClefRamp(0.44 + 0.08 * wave);
    case '2': return ClefRamp(0.24 + 0.22 * wave);
    default: return ClefRamp(0.02 + 0.16 * wave);  // 1, round a hole
  }
}

bool TrebleClefShade(char, uint32_t c) {
  return InkGreen(c) == InkBlue(c) && InkRed(c) >= InkGreen(c) && InkRed(c) - InkGreen(c) <= 33 && c != 0xFFFFFF;
}

const PinnedPixel kTrebleClefPins[] = {{7, 15, 0x030000}, {0, 17, 0x5A3939}, {0, 18, 0x7F5E5E}};
const FitPart kTrebleClefFit[] = {{nullptr, 176, 0, 0}};
const Painting kTrebleClefPainting = {SPR_RUNNER_TREBLE_CLEF, 21, 34, kTrebleClef, PaintTrebleClef,
                                      "WV", kTrebleClefPins, Count(kTrebleClefPins), kTrebleClefFit,
                                      1, TrebleClefShade};

}  // namespace

void BuildMalletSprite() { BuildPainting(kMalletPainting); }
void BuildGreenCardAndWallSprites() {
  BuildPainting(kGreenCardPainting);
  BuildBrownWall56Sprite();
}
void BuildRunnerItemSprites() {
  BuildPainting(kStrawberryPainting);
  BuildPainting(kMugPainting);
  BuildPainting(kMusicNotePainting);
  BuildPainting(kFlagPainting);
  BuildPainting(kRadioPainting);
  BuildPainting(kTrebleClefPainting);
}

}  // namespace wimbolt
