// Bonus pictures: the runner pictures of levels 13 to 20.
#include <cmath>
#include <cstring>

#include "art/builders.h"
#include "art/pictures/painted.h"

namespace wimbolt {

namespace {

// The ring emblem: a flat blue ring cut open on its right, a blue wedge over
// a red one in the opening. b, B the ring's two equal-looking blues; l its
// lighter rim just inside the curves, c the straight arm ends, d the darker
// edge pixels that a circle only partly covers. The blue wedge: W body, t top
// row, u bottom row, v left column, s stair, T tip; the red wedge: R body,
// e top row, g bottom row, f left column, h stair, H tip.
const char* const kEmblem[38] = {
    "........................................",
    ".............dlllBBBBlld................",
    "..........dlllbbbBBBBBBc................",
    ".........dlbbbbbbBBBBBBc................",
    ".......dllbbbbbbbbBBBBBc................",
    "......dlbbbbbbbbbbBBBBBc................",
    ".....dlbbbbbbbbbbbBBBBBc................",
    "....dlbbbbbbbbbbbbBBBBBc................",
    "....lbbbbbbbbbbblbBBBlBc................",
    "...dlbbbbbbbbblld....dlc................",
    "...lbbbbbbbbbl..........................",
    "..lbbbbbbbbbl...........vtttttttttttttT.",
    "..lbbbbbbbbl............vWWWWWWWWWWWWs..",
    ".dlbbbbbbbl.............vWWWWWWWWWWWs...",
    ".lBbbbbbbl..............vWWWWWWWWWWs....",
    ".BBbbbbbbl..............vWWWWWWWWWs.....",
    ".BBbbbbbld..............vWWWWWWWWs......",
    ".BBbbbbbb...............vuuuuuuus.......",
    ".BBbbbbbb...............................",
    ".BBbbbbbb...............................",
    ".BBbbbbbb...............feeeeeeeh.......",
    ".BBbbbbbld..............fRRRRRRRRh......",
    ".BBbbbbbbl..............fRRRRRRRRRh.....",
    ".BBbbbbbbl..............fRRRRRRRRRRh....",
    ".dlbbbbbbbl.............fRRRRRRRRRRRh...",
    "..lbbbbbbbbl............fRRRRRRRRRRRRh..",
    "..lbbbbbbbbbl...........fgggggggggggggH.",
    "...lbbbbbbbbbl.........d................",
    "...dlbbbbbbbbblld....llc................",
    "....lbbbbbbbbbbblbbbbbbc................",
    "....dlbbbbbbbbbbbbbbbbbc................",
    ".....dlbbbbbbbbbbbbbbbbc................",
    "......dlbbbbbbbbbbbbbbbc................",
    ".......dllBBBBBBBBBBBBBc................",
    ".........dlBBBBBBBBBBBBc................",
    "..........dlllBBBBBBBBBc................",
    ".............dlllBBBBllc................",
    ".................ddd....................",
};

uint32_t PaintEmblem(char key, int x, int y) {
  static const uint32_t kBlueStair[6] = {0x005DEB, 0x005EEC, 0x005FEB, 0x005DED, 0x005EEE, 0x005FE9};
  static const uint32_t kRedStair[6] = {0xFA2934, 0xFB2A35, 0xFC2B36, 0xFD2C37, 0xFE2A34, 0xFF2B35};
  const double dx = x + 0.5 - 19, dy = y + 0.5 - 19, r = std::sqrt(dx * dx + dy * dy);
  switch (key) {
    case 'b': return 0x005CE6;
    case 'B': case 'W': return 0x005CE5;
    case 'c': return 0x0067FF;
    case 'l': {
      const double t = std::fabs(std::sin(2 * std::atan2(dy, dx)));
      return Rgb(0, 93 + 9 * t, 232 + 23 * t);
    }
    case 'd': {
      const double edge = std::fmin(18 - r, r - 10);
      const double f = 0.39 + 0.54 * Ramp(edge, -0.5, 0.7);
      return Rgb(0, 92 * f, 230 * f);
    }
    case 't': return x % 2 ? 0x005CE2 : 0x005CE3;
    case 'u': return 0x005AE6;
    case 'v': return 0x0067FE;
    case 's': return kBlueStair[y - 12];
    case 'T': return 0x0063E6;
    case 'R': return 0xFF2933;
    case 'e': return 0xFF2F3A;
    case 'f': return 0xFE2F3A;
    case 'g': return x % 2 ? 0xFF2733 : 0xFF2833;
    case 'h': return kRedStair[y - 20];
    default: return 0xF3303A;  // H, the red tip
  }
}

bool EmblemShade(char key, uint32_t c) {
  if (Red(c) != 0) return false;
  if (key == 'l') return Green(c) >= 92 && Green(c) <= 102 && Blue(c) >= 223;
  return Green(c) >= 36 && Green(c) <= 86 && Blue(c) >= 89 && Blue(c) <= 208 &&
         std::fabs(Green(c) / 92.0 - Blue(c) / 230.0) <= 0.04;
}

// The arm ends' corners, the darkest edge pixels, and rim pixels in the
// wedge stair's own blues.
const PinnedPixel kEmblemPins[] = {
    {23, 28, 0x0069FF}, {23, 36, 0x0067EC}, {9, 21, 0x002459},  {17, 37, 0x002762},
    {18, 37, 0x002D72}, {19, 37, 0x002661}, {24, 11, 0x0066FB}, {24, 20, 0xFE3340},
    {11, 2, 0x005FEB},  {8, 4, 0x005FEB},   {6, 6, 0x005FEB},   {4, 8, 0x005FEB},
    {11, 35, 0x005FEB}, {8, 33, 0x005FEB},  {12, 2, 0x005DEB},  {9, 4, 0x005DEB},
    {7, 5, 0x005DEB},   {5, 7, 0x005DEB},   {12, 35, 0x005DEB}, {9, 33, 0x005DEB},
    {2, 11, 0x005EEC},
};

const FitPart kEmblemFit[] = {{nullptr, 85, 0}};
const Painting kEmblemPainting = {SPR_RUNNER_EMBLEM, 40, 38, kEmblem, PaintEmblem,
                                  "bBWctuvsTRefghH", kEmblemPins, Count(kEmblemPins),
                                  kEmblemFit, 1, EmblemShade};

// The floppy disk, lit from the upper left. Body: N the navy outline, b the
// mid-blue case, L its near-white left rim, p q r s t the columns beside the
// label, S the shadow under the label, i d the shadows above and right of the
// shutter, B the light bottom rim, D the dark bottom row. Label: o the orange
// band along the top, F the near-white field, W its pure white rows, R the two
// ruled lines, E G H its left, right and bottom edges. Shutter: a c e f its
// frame, k m g n the plate (cream top, light left columns, grey, light bottom
// row) with the faint streak z, and the window: w x y v its frame, j corners
// in the plate's colours, O the blue opening.
const char* const kFloppy[33] = {
    "NNNNoooooooooooooooooooooooooNNNN",
    "NbbbooooooooooooooooooooooooobbbN",
    "NLbbooooooooooooooooooooooooobbbN",
    "NLpqEFFFFFFFFFFFFFFFFFFFFFFFGrstN",
    "NLpqEFFFFFFFFFFFFFFFFFFFFFFFGrstN",
    "NLpqEFFFFFFFFFFFFFFFFFFFFFFFGrstN",
    "NLpqEFFFFFFFFFFFFFFFFFFFFFFFGrstN",
    "NLpqERRRRRRRRRRRRRRRRRRRRRRRGrstN",
    "NLpqEFFFFFFFFFFFFFFFFFFFFFFFGrstN",
    "NLpqEFFFFFFFFFFFFFFFFFFFFFFFGrstN",
    "NLpqEFFFFFFFFFFFFFFFFFFFFFFFGrstN",
    "NLpqEFFFFFFFFFFFFFFFFFFFFFFFGrstN",
    "NLpqEFWWWWWWWWWWWWWWWWWWWWWWGrstN",
    "NLpqERRRRRRRRRRRRRRRRRRRRRRRGrstN",
    "NLpqEFWWWWWWWWWWWWWWWWWWWWWWGrstN",
    "NLpqEFWWWWWWWWWWWWWWWWWWWWWWGrstN",
    "NLpqEFWWWWWWWWWWWWWWWWWWWWWWGrstN",
    "NLpqEFWWWWWWWWWWWWWWWWWWWWWWGrstN",
    "NLpqHHHHHHHHHHHHHHHHHHHHHHHHHrstN",
    "NLbbSSSSSSSSSSSSSSSSSSSSSSSSbbbbN",
    "NLbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbN",
    "NLbbbbaaaaaaaaaaaaaaaaaiiiiiibbbN",
    "NLbbbbckkkkkkkkkkkkkkkedbbbbbbbbN",
    "NLbbbbcmmwwwwwjgggggzgedbbbbbbbbN",
    "NLbbbbcmmxOOOOyggggzggedbbbbbbbbN",
    "NLbbbbcmmxOOOOyggggzggedbbbbbbbbN",
    "NLbbbbcmmxOOOOygggzgggedbbbbbbbbN",
    "NLbbbbcmmxOOOOyggzggggedbbbbbbbbN",
    "NLbbbbcmmxOOOOyggzggggedbbbbbbbbN",
    "NLBbbbcmmxOOOOygzgggggedbbbbbbbbN",
    "NbBBbbcmmjvvvvjgggggggedbbbbbbbbN",
    ".NbBBBcnnnnnnnnnnnnnnnedBBBBBBBbN",
    "..NDDDcfffffffffffffffeDDDDDDDDDN",
};

uint32_t PaintFloppy(char key, int x, int y) {
  const double down = y / 32.0, across = x / 32.0;
  switch (key) {
    case 'N': return x == 0 ? Rgb(9, 41 + 3 * down, 91 + 4 * down) : x == 32 ? Rgb(22, 46 - 8 * down, 81 - 6 * down)
                            : Mix(0x0A2A5C, 0x142C50, across);
    case 'b':
      if (x >= 24 && y >= 19) return Rgb(104 + 4 * std::cos((x - 24) * 0.9), 152 + 5 * std::cos((x - 24) * 0.9),
                                         206 + 6 * std::cos((x - 24) * 0.9) - 3 * down);
      return Rgb(116 - 12 * across - 4 * down, 164 - 10 * across - 4 * down, 218 - 9 * across - 4 * down);
    case 'L': return Rgb(229 - 4 * down, 242 - 2 * down, 255);
    case 'p': return Rgb(113 + 2 * (down - 0.3), 161, 212 - 2 * down);
    case 'q': return Rgb(66, 114 + 3 * down, 171 + 2 * down);
    case 'r': return Rgb(51 + 2 * down, 101, 163 + 2 * down);
    case 's': return Rgb(88, 136 + 2 * down, 191);
    case 't': return Rgb(136 + 2 * down, 168, 206 + 2 * down);
    case 'S': return Mix(0x4E7EB5, 0x3C6AA6, (x - 4) / 23.0);
    case 'i': return Rgb(82 + (x - 23) * 0.4, 127, 181);
    case 'd': return Rgb(87, 110 + (y - 26) * 0.3, 132);
    case 'B': return x == 4 && y == 31 ? 0xB7DCFF : Mix(0x83ADDE, 0xB7DCFF, 1 - std::fabs(x - 4) / 26.0);
    case 'D': return Rgb(52, 100 + (x - 17) * 0.2, 165);
    case 'o': {
      static const uint32_t kBand[3] = {0x7A3B09, 0xF1953D, 0xFF7301};
      if (x == 4) return Mix(kBand[y], 0x7FA0C8, 0.35);
      if (x == 28) return Mix(kBand[y], 0x8C96A0, 0.5);
      if (y > 0 && (x == 5 || x >= 26)) return Mix(kBand[y], 0xFFFFFF, 0.04 * (x == 5 ? 1 : x - 25));
      return kBand[y];
    }
    case 'F': {
      static const uint32_t kRows[15] = {0xF8FFFF, 0xF7F9FA, 0xF8FAF9, 0xFAFBF8, 0, 0xFDFCFC, 0xFDFDFC,
                                         0xFEFDFC, 0xFEFEFC, 0xFDFDFD, 0, 0xFCFCFB, 0xFCFCFB, 0xFCFCFB, 0xFCFCFB};
      return x < 7 || x > 25 ? Mix(kRows[y - 3], 0xE8ECF0, 0.1 + 0.03 * (x % 3)) : kRows[y - 3];
    }
    case 'W': return 0xFFFFFF;
    case 'R':
      if (x == 5) return 0xEFF0E1;
      if (x == 27) return 0xF3F1E2;
      return y == 7 ? 0xE2E6DD : 0xE2E7DE;
    case 'E': return Rgb(184 - 4 * Ramp(y, 3, 17), 200 - 2 * Ramp(y, 3, 17), 217);
    case 'G': return Rgb(141 - 3 * Ramp(y, 3, 17), 165 - 2 * Ramp(y, 3, 17), 194);
    case 'H': return x == 4 ? 0x819CBE : x == 28 ? 0x6787B2 : Rgb(212 - 3 * across, 218 - 2 * across, 223);
    case 'a': return Rgb(87 + 2 * std::sin(x), 101, 114 - 2 * std::cos(x));
    case 'c': return Rgb(109, 104 - 2 * down, 90 + 2 * down);
    case 'e': return Rgb(187 - 2 * down, 186, 174 + 2 * down);
    case 'f': return Mix(0x898A85, 0x747673, (x - 8) / 12.0);
    case 'k': return Mix(0xF5F0E0, 0xFCF8EC, 1 - std::fabs(x - 13) / 8.0);
    case 'm': return Rgb(235 - (x - 7) * 2, 238 - Ramp(y, 23, 30) * 3, 227);
    case 'j': return x == 9 ? 0xE8EDE1 : 0xD9DCD2;
    case 'g': return Rgb(212 - (x - 15) * 0.6 + (y - 26) * 0.5, 216 - (x - 15) * 0.5, 208 + (y - 26) * 0.4);
    case 'z': return Rgb(197, 202 - (y - 23) * 0.4, 193);
    case 'n': return Rgb(241 - (x - 7) * 0.3, 244, 238 - (x - 7) * 0.3);
    case 'w': return Rgb(63, 74, 80 + (x - 9) * 0.5);
    case 'x': return Rgb(120, 122, 114 + (y - 24) * 0.5);
    case 'y': return Rgb(170, 169, 156 - (y - 24) * 0.5);
    case 'v': return Rgb(148, 148, 140 + (x - 9) * 0.5);
    default:  // O, the window's opening
      if (y == 29) return Rgb(90 + (x - 10), 122, 158);
      if (x == 10) return Rgb(81, 119, 165 + (y - 24));
      if (x == 13) return Rgb(78, 101, 126 + (y - 24));
      return Mix(0x4B81C2, 0x7DB4F1, (y - 24) / 4.0 - (x - 11) * 0.08);
  }
}

bool FloppyShade(char key, uint32_t c) {
  if (std::strchr("NbLpqrstSidBD", key)) return Blue(c) > Green(c) && Green(c) > Red(c);
  return true;
}

const PinnedPixel kFloppyPins[] = {
    {0, 0, 0x050C17},   {32, 0, 0x040911},  {32, 32, 0x040F1D}, {0, 30, 0x051024},
    {1, 31, 0x031229},  {2, 32, 0x07152D},  {1, 2, 0xEAF5FF},   {26, 11, 0xFFFFFF},
    {7, 31, 0xFFFFFF},  {9, 31, 0xFFFFFF},  {10, 31, 0xFFFFFF}, {11, 28, 0x7DB4F1},
    {13, 22, 0xFCF8EC}, {8, 32, 0x898A85},  {20, 32, 0x747673}, {4, 19, 0x4E7EB5},
    {27, 19, 0x3C6AA6}, {21, 31, 0xEFF0E1}, {5, 7, 0xEFF0E1},
};

const FitPart kFloppyFit[] = {{"NbLpqrstSidBD", 352, 0}, {"oFWREGH", 108, 0},
                              {"acefkmjgznwxyvO", 195, 0}};
const Painting kFloppyPainting = {SPR_RUNNER_FLOPPY, 33, 33, kFloppy, PaintFloppy, "oWR",
                                  kFloppyPins, Count(kFloppyPins), kFloppyFit, 3, FloppyShade};

// The diamond, lit from the upper left: T its flat top edge, r the even rim
// of the crown and girdle, p the pavilion's rim, navy where a side keeps its
// column and lighter row by row after; c the white crown and girdle with W its
// commonest near-white, the lavender facet lines L M Q and the girdle band g;
// below the girdle the lit left pavilion a, the bright centre band C with its
// lavender left line n, and the shaded right pavilion s with its darker
// stroke K.
const char* const kDiamond[33] = {
    ".........TTTTTTTTTTTTTTTTTT.........",
    "........rccccccccccccccccccr........",
    ".......rcWcLcccWWWWcMcccWWcWr.......",
    "......rWWcccLWWWWWWccMWWWWWccr......",
    ".....rWWWWcLcWWWWWWcMcWWWWWWcQr.....",
    "....rWWWWWcLcWWWWWWcMcWWWWWWccQr....",
    "...rWWWWWWcLcWWWcccMcccccccccQccr...",
    "..rccccccccLcccccccccccMcccccQcccr..",
    ".rccccccccLccccccccccccMccccccQcccr.",
    "rccWccccccLcgggggggggggggcccccQccccr",
    "rccccccccccgggggggCCCCCCcccccccccccr",
    ".paaaaaaaaaaaaaaaaCCCCCCssssssssssp.",
    ".paaaaaaaaaaaaaaaaCCCCCCssssssssssp.",
    "..paaaaaaaaaaaCCCCCCCCCCsssssssssp..",
    "...paaaaaaaaaaCCCCCCssssssssssssp...",
    "....paaaaaaaaaCCCCCCsssssssssssp....",
    "....paaaaaaaaaCCCCCCsssssssssssp....",
    ".....paaaaaaaaCCCCCCssssssssssp.....",
    "......paaaaaaaCCCCCCsssKsssssp......",
    ".......paaaaaaCCCCCCsssKssssp.......",
    "........paaaanCCCCCCssKssssp........",
    "........paaaanaCCCCCssKssssp........",
    ".........paaaanCCCCCsKssssp.........",
    "..........paaanCCCCWsssssp..........",
    "...........paaaaCCCCssssp...........",
    "............paaaCCCCsssp............",
    "............paaaCCCCsssp............",
    ".............paaaCCsssp.............",
    "..............paaCCssp..............",
    "...............paCCsp...............",
    "................pCCsp...............",
    "................pCCp................",
    ".................pp.................",
};

// Rows in which a pavilion side keeps its column, the left side's then the right's.
bool KeepsColumn(int y, bool right) {
  return y == 12 || y == 16 || y == 21 || y == 26 || y == (right ? 30 : 31);
}

uint32_t PaintDiamond(char key, int x, int y) {
  switch (key) {
    case 'T': return Rgb(111 + (x % 2), 111, 172);
    case 'r': return Rgb(86 + (y % 3), 87 + (y % 2), 154 + (x > 17));
    case 'p': {
      const bool right = x > 17;
      int since = 0, run = 1;
      while (y - since > 11 && !KeepsColumn(y - since, right)) ++since;
      while (y + run < 32 && !KeepsColumn(y + run, right)) ++run;
      run += since;
      const uint32_t navy = Mix(0x18185A, 0x10104A, Ramp(y, 12, 31));
      uint32_t light = Mix(0x8E8EC2, 0x6D71B3, Ramp(y, 11, 25));
      if (right) light = Mix(light, 0x20207A, 0.45);
      if (y == 11) return right ? Mix(0x8E8EC2, 0x20207A, 0.45) : 0x8E8EC2;
      return Mix(navy, light, double(since) / (run - 1 > 0 ? run - 1 : 1));
    }
    case 'W': return 0xFEFEFF;
    case 'c': {
      if (y == 1) return x % 3 ? 0xD1D8F0 : Mix(0xF8F8FD, 0xD8DEF2, x / 35.0);
      const double wave = 0.5 + 0.5 * std::sin(x * 1.7 + y * 0.9);
      return Mix(0xFDFDFF, 0xE2E6F5, wave * (0.4 + 0.06 * y));
    }
    case 'L': return Mix(0xA7AAD8, 0xC4C7E6, Ramp(y, 2, 9));
    case 'M': return Rgb(186 + (y % 2), 190 - (y % 3), 225);
    case 'Q': return Rgb(165 + (y % 3), 174 - (y % 2), 220);
    case 'g': return Mix(0xBBBFE2, 0xD0D4EC, std::fabs(x - 17) / 8.0);
    case 'a':
      if (y <= 13 && x <= 10) return Rgb(253 - (x % 2), 252, 254);
      if (y <= 12) return Rgb(209 + (x % 3), 213, 237);
      if (y <= 18) return Mix(0xF2F4FB, 0xE6E9F5, Ramp(y, 14, 18));
      if (y <= 23) return Mix(0xCCD0EA, 0xC2C6E6, Ramp(y, 19, 23));
      return Mix(0xB8BCDF, 0xACB0D9, Ramp(y, 24, 29));
    case 'C':
      if (y <= 23) return Rgb(252 - (x % 2), 252, 254);
      if (y <= 28) return Mix(0xE4EAF6, 0xD6DCF0, Ramp(y, 24, 28));
      return Mix(0xB8BFE3, 0xAEB4DD, Ramp(y, 29, 31));
    case 'n': return Rgb(150, 154, 205);
    case 'K': return y < 20 ? Rgb(122, 127, 192) : Rgb(92, 99, 166);
    default: {  // s, the shaded right pavilion, darkening towards the rim
      uint32_t c = y <= 13 ? 0xCCD1EB : y <= 18 ? 0xACB2DC : y <= 23 ? 0x9193CB : 0x898CCA;
      return Mix(c, 0x8486C6, Ramp(x, 22, 33) * 0.6);
    }
  }
}

bool DiamondShade(char, uint32_t c) {
  const int r = Red(c), g = Green(c), b = Blue(c);
  const double luma = 0.299 * r + 0.587 * g + 0.114 * b;
  return b > r && b > g && r - g <= 3 && g - r <= 15 && luma > 118;
}

const PinnedPixel kDiamondPins[] = {
    {9, 0, 0x434388},   {26, 0, 0x434388},  {24, 0, 0x696CAC},  {25, 0, 0x5E60A5},
    {9, 1, 0xD6D6EB},   {1, 9, 0xD6D6EB},   {12, 3, 0x979BD0},  {21, 3, 0x7F82C1},
    {30, 8, 0x9299CD},  {24, 9, 0x8F94CA},  {26, 2, 0xFFFFFF},  {4, 13, 0xFFFFFF},
    {5, 14, 0xFFFFFF},  {7, 17, 0xFFFFFF},  {14, 22, 0x7F83C0}, {21, 22, 0x404997},
    {20, 30, 0x070935}, {31, 16, 0x0B0B3A}, {4, 16, 0x0C0C3D}, {1, 12, 0x181854},
    {8, 21, 0x111349},  {12, 26, 0x101049}, {16, 31, 0x14144F}, {19, 31, 0x131450},
    {4, 15, 0x7A7AB4},  {8, 20, 0x8487BA},  {12, 25, 0x6D71B3}, {1, 11, 0x8E8EC2},
    {27, 20, 0x3F4892}, {26, 21, 0x525DA6}, {24, 23, 0x62669F}, {22, 25, 0x6467A8},
    {19, 29, 0x6A6EA8}, {20, 23, 0x797DBE}, {32, 9, 0xEAF0FA},
    // Near-whites with no blue cast.
    {33, 9, 0xFEFFFF},  {3, 9, 0xFEFEFF},   {2, 10, 0xFDFDFD},  {3, 10, 0xFCFCFC},
    {4, 10, 0xFEFEFE},  {32, 10, 0xFBFBFB}, {33, 10, 0xFDFEFE}, {2, 11, 0xFCFDFD},
    {3, 11, 0xFEFEFE},  {5, 11, 0xFAFAFA},  {2, 12, 0xFBFBFB},  {3, 12, 0xFDFDFD},
    {3, 13, 0xFCFCFC},  {8, 2, 0xFEFEFE},   {9, 3, 0xFDFDFD},   {13, 2, 0xFCFCFC},
    {14, 2, 0xFEFFFF},  {22, 2, 0xFBFBFB},  {23, 2, 0xFDFDFD},  {27, 3, 0xFEFEFE},
    {31, 9, 0xFCFDFD},
};

const FitPart kDiamondFit[] = {{nullptr, 510, 12}};
const Painting kDiamondPainting = {SPR_RUNNER_DIAMOND, 36, 33, kDiamond, PaintDiamond, "W",
                                   kDiamondPins, Count(kDiamondPins), kDiamondFit, 1, DiamondShade};

}  // namespace

void BuildFirTreeSprite() { BuildPlaceholderSprites(51); }
void BuildEmblemSprite() { BuildPainting(kEmblemPainting); }
void BuildJoystickSprite() { BuildPlaceholderSprites(55); }
void BuildRingSprite() { BuildPlaceholderSprites(58); }
void BuildLateRunnerItemSprites() {
  BuildPlaceholderSprite(63, SPR_RUNNER_RAINBOW_EMBLEM);
  BuildPlaceholderSprite(63, SPR_RUNNER_PUZZLE_CUBE);
  BuildPainting(kDiamondPainting);
  BuildPainting(kFloppyPainting);
}

}  // namespace wimbolt
