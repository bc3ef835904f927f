// Runner pictures: the runners of levels 13 to 20.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "art/builders.h"
#include "art/common/painted.h"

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
  if (InkRed(c) != 0) return false;
  if (key == 'l') return InkGreen(c) >= 92 && InkGreen(c) <= 102 && InkBlue(c) >= 223;
  return InkGreen(c) >= 36 && InkGreen(c) <= 86 && InkBlue(c) >= 89 && InkBlue(c) <= 208 &&
         std::fabs(InkGreen(c) / 92.0 - InkBlue(c) / 230.0) <= 0.04;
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

const FitPart kEmblemFit[] = {{nullptr, 85, 0, 0}};
const Painting kEmblemPainting = {SPR_RUNNER_EMBLEM, 40, 38, kEmblem, PaintEmblem,
                                  "bBWctuvsTRefghH", kEmblemPins, Count(kEmblemPins),
                                  kEmblemFit, 1, EmblemShade};

// The floppy disk, lit from the upper left. Body: N the navy outline, b the
// mid-blue case, L its near-white left rim, p q r s t the columns beside the
// label, S the shadow under the label, i d the shadows above and right of the
// shutter, B the light bottom rim, D the dark bottom row. Label: o the orange
// band along the top, F the near-white field (Z its softer ends), W its pure
// white rows, R the two ruled lines, E G H its left, right and bottom edges. Shutter: a c e f its
// frame, k m g n the plate (cream top, light left columns, grey, light bottom
// row) with the faint streak z, and the window: w x y v its frame, j corners
// in the plate's colours, O the blue opening.
const char* const kFloppy[33] = {
    "NNNNoooooooooooooooooooooooooNNNN",
    "NbbbooooooooooooooooooooooooobbbN",
    "NLbbooooooooooooooooooooooooobbbN",
    "NLpqEZZFFFFFFFFFFFFFFFFFFFZZGrstN",
    "NLpqEZZFFFFFFFFFFFFFFFFFFFZZGrstN",
    "NLpqEZZFFFFFFFFFFFFFFFFFFFZZGrstN",
    "NLpqEZZFFFFFFFFFFFFFFFFFFFZZGrstN",
    "NLpqERRRRRRRRRRRRRRRRRRRRRRRGrstN",
    "NLpqEZZFFFFFFFFFFFFFFFFFFFZZGrstN",
    "NLpqEZZFFFFFFFFFFFFFFFFFFFZZGrstN",
    "NLpqEZZFFFFFFFFFFFFFFFFFFFZZGrstN",
    "NLpqEZZFFFFFFFFFFFFFFFFFFFZZGrstN",
    "NLpqEZWWWWWWWWWWWWWWWWWWWWWWGrstN",
    "NLpqERRRRRRRRRRRRRRRRRRRRRRRGrstN",
    "NLpqEZWWWWWWWWWWWWWWWWWWWWWWGrstN",
    "NLpqEZWWWWWWWWWWWWWWWWWWWWWWGrstN",
    "NLpqEZWWWWWWWWWWWWWWWWWWWWWWGrstN",
    "NLpqEZWWWWWWWWWWWWWWWWWWWWWWGrstN",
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
    case 'F': case 'Z': {
      static const uint32_t kRows[15] = {0xF8FFFF, 0xF7F9FA, 0xF8FAF9, 0xFAFBF8, 0, 0xFDFCFC, 0xFDFDFC,
                                         0xFEFDFC, 0xFEFEFC, 0xFDFDFD, 0, 0xFCFCFB, 0xFCFCFB, 0xFCFCFB, 0xFCFCFB};
      return key == 'Z' ? Mix(kRows[y - 3], 0xE8ECF0, 0.1 + 0.03 * (x % 3)) : kRows[y - 3];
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
  if (std::strchr("NbLpqrstSidBD", key)) return InkBlue(c) > InkGreen(c) && InkGreen(c) > InkRed(c);
  return true;
}

const PinnedPixel kFloppyPins[] = {
    {0, 0, 0x050C17},   {32, 0, 0x040911},  {32, 32, 0x040F1D}, {0, 30, 0x051024},
    {1, 31, 0x031229},  {2, 32, 0x07152D},  {1, 2, 0xEAF5FF},   {26, 11, 0xFFFFFF},
    {7, 31, 0xFFFFFF},  {9, 31, 0xFFFFFF},  {10, 31, 0xFFFFFF}, {11, 28, 0x7DB4F1},
    {13, 22, 0xFCF8EC}, {8, 32, 0x898A85},  {20, 32, 0x747673}, {4, 19, 0x4E7EB5},
    {27, 19, 0x3C6AA6}, {21, 31, 0xEFF0E1}, {5, 7, 0xEFF0E1},
};

const FitPart kFloppyFit[] = {{"NbLpqrstSidBD", 352, 0, 0}, {"oFZWREGH", 108, 0, 0},
                              {"acefkmjgznwxyvO", 195, 0, 0}};
const Painting kFloppyPainting = {SPR_RUNNER_FLOPPY, 33, 33, kFloppy, PaintFloppy, "oFWR",
                                  kFloppyPins, Count(kFloppyPins), kFloppyFit, 3, FloppyShade};

// The diamond, lit from the upper left: T its flat top edge, r the even rim
// of the crown and girdle, p the pavilion's rim, navy where a side keeps its
// column and lighter row by row after; c the white crown and girdle with W its
// commonest near-white, the lavender facet lines L M Q and the girdle band g;
// below the girdle the lit left pavilion a, the bright centre band C with its
// lavender left line n, and the shaded right pavilion s with its darker
// stroke, J above and K below.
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
    "......paaaaaaaCCCCCCsssJsssssp......",
    ".......paaaaaaCCCCCCsssJssssp.......",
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
      uint32_t navy = Mix(0x18185A, 0x10104A, Ramp(y, 12, 31));
      if (right && y != 31) navy = Scale(navy, 0.8);
      uint32_t light = Mix(0x8E8EC2, 0x6D71B3, Ramp(y, 11, 25));
      if (right) light = Mix(light, 0x20207A, 0.45);
      if (y == 11) return right ? Mix(0x8E8EC2, 0x20207A, 0.45) : 0x8E8EC2;
      return Mix(navy, light, double(since) / (run - 1 > 0 ? run - 1 : 1));
    }
    case 'W': return 0xFEFEFF;
    case 'c': {
      if (y == 1) return x % 3 ? 0xD1D8F0 : Mix(0xF8F8FD, 0xD8DEF2, x / 35.0);
      const double wave = 0.5 + 0.5 * std::sin(x * 1.7 + y * 0.9);
      return Mix(0xF8F9FD, 0xD6DCF1, 0.5 * wave + 0.03 * y);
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
    case 'J': return Rgb(122, 127, 192);
    case 'K': return Rgb(92, 99, 166);
    default: {  // s, the shaded right pavilion, darkening towards the rim
      uint32_t c = y <= 13 ? 0xCCD1EB : y <= 18 ? 0xACB2DC : y <= 23 ? 0x9193CB : 0x898CCA;
      if (x == 19) c = 0xA9AED9;
      return Mix(c, 0x8486C6, Ramp(x, 22, 33) * 0.6);
    }
  }
}

bool DiamondShade(char key, uint32_t c) {
  const int r = InkRed(c), g = InkGreen(c), b = InkBlue(c);
  const double luma = 0.299 * r + 0.587 * g + 0.114 * b;
  return b > r && b > g && r - g <= 3 && g - r <= 15 && (luma > 118 || key == 'p' || key == 'r' || key == 'T' || key == 'K');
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
    {31, 9, 0xFCFDFD},  {4, 11, 0xFDFDFD},
};

const FitPart kDiamondFit[] = {{nullptr, 510, 12, 446}};
const Painting kDiamondPainting = {SPR_RUNNER_DIAMOND, 36, 33, kDiamond, PaintDiamond, "W",
                                   kDiamondPins, Count(kDiamondPins), kDiamondFit, 1, DiamondShade};

// The rainbow emblem: three prongs striped across in one band colour a row,
// light rows L C between dark rows D E, the centre prong's darker side
// columns S T, near-black gap pixels g between the prongs, the dark outer rim
// r of the side prongs, scattered near-black rim pixels k, and dark specks x
// in the see-through break above the feet.
const char* const kRainbow[33] = {
    ".............rDD.TEEEET.DDr.............",
    ".............rLLgSCCCCSgLLr.............",
    ".............rDD.TEEEET.DDr.............",
    ".............rLLgSCCCCSgLLr.............",
    ".............rLLgSCCCCSgLLr.............",
    ".............rDD.TEEEET.DDr.............",
    ".............rLLgSCCCCSgLLr.............",
    ".............rDD.TEEEET.DDr.............",
    ".............rLLgSCCCCSgLLr.............",
    ".............rLLgSCCCCSgLLr.............",
    ".............rDD.TEEEET.DDr.............",
    ".............rLLgSCCCCSgLLr.............",
    "..............rD.TEEEET.Dr..............",
    ".............rLLgSCCCCSgLLr.............",
    ".............LLLgSCCCCSgLLL.............",
    "............kDDD.TEEEET.DDDk............",
    "............LLLLgSCCCCSgLLLL............",
    "...........kDDDD.TEEEET.DDDDk...........",
    "............LLLLgSCCCCSgLLLL............",
    "...........LLLLL.SCCCCS.LLLLL...........",
    "..........kDDDDD.TEEEET.DDDDDk..........",
    "..........LLLLLk.SCCCCS.kLLLLL..........",
    "..........DDDDD..TEEEET..DDDDD..........",
    "........LLLLLLL..SCCCCS..LLLLLLL........",
    ".......kLLLLLLk..SCCCCS..kLLLLLLk.......",
    "......DDDDDDDk...TEEEET...kDDDDDDD......",
    "...kkLLLLLLLLk...SCCCCS...kLLLLLLLLkk...",
    ".x..xx....xx......x..x......xx....xx..x.",
    "LLLLLLLLLLLk.....SCCCCS.....kLLLLLLLLLLL",
    "DDDDDDDDDD.......TEEEET.......DDDDDDDDDD",
    "LLLLLLLLk........SCCCCS........kLLLLLLLL",
    "LLLLLLLkk........SCCCCS........kkLLLLLLL",
    "DDDDk............TEEEET............kDDDD",
};

// The band colour of each row, as the centre prong's inner pixels show it:
// its middle pair in light rows, its outer pair x 18 and x 21 in dark rows.
const uint32_t kRainbowRows[33] = {
    0x375F1E, 0x92CDFF, 0x4A6AD6, 0x8C8BE9, 0x7C8DFF, 0x3A3083, 0x90A2FF, 0x424AB9, 0xC97BFA,
    0xC352FF, 0x4B3291, 0xE582FF, 0x46257F, 0xF6ABD0, 0xF96360, 0xAE413F, 0xFF9B79, 0x66170B,
    0xFFA81B, 0xFCC874, 0x9A5738, 0xFFB121, 0x674A15, 0xFFA018, 0xFFBE5F, 0x846A2B, 0xFAF555,
    0x050A02, 0xDBFF00, 0x51741A, 0x76A23C, 0x96FD2F, 0x125912,
};

// Light rows whose outer pair x 18 and x 21 carries a second shade of the
// band rather than a slightly darker copy of the middle (0: the copy).
uint32_t RainbowOuter(int y) {
  switch (y) {
    case 9: return 0xBD4CFF;
    case 19: return 0xFF8A00;
    case 24: return 0xD8813A;
    case 26: return 0xFFEF00;
    case 31: return 0x58FF00;
    default: return 0;
  }
}

// Every band shade the centre prong and the side prongs show exactly.
const uint32_t kRainbowShades[] = {
    0x375F1E, 0x92CDFF, 0x4A6AD6, 0x8C8BE9, 0x7C8DFF, 0x3A3083, 0x90A2FF, 0x424AB9, 0xC97BFA, 0xBD4CFF,
    0x4B3291, 0xE582FF, 0x46257F, 0xF6ABD0, 0xF96360, 0xAE413F, 0xFF9B79, 0x66170B, 0xFFA81B, 0xFCC874,
    0xFF8A00, 0x9A5738, 0xFFB121, 0x674A15, 0xFFA018, 0xFFBE5F, 0xD8813A, 0x846A2B, 0xFFEF00, 0xFAF555,
    0xDBFF00, 0x51741A, 0x76A23C, 0x58FF00, 0x96FD2F, 0x125912,
};

uint32_t PaintRainbow(char key, int x, int y) {
  const int m = x < 20 ? x : 39 - x;  // the mirrored column, 0..19
  const uint32_t band = kRainbowRows[y];
  const uint32_t outer = RainbowOuter(y) != 0 ? RainbowOuter(y) : Scale(band, 0.93);
  switch (key) {
    case 'C': return m == 19 ? band : outer;
    case 'E': return Scale(band, m == 19 ? 0.78 : 1.0);
    case 'S': return Scale(outer, 0.54);
    case 'T': return Scale(band, 0.36);
    case 'g': return Rgb(16 - (y % 3) * 4, 22 - (y % 3) * 6, 26 - (y % 3) * 7 + (x > 20));
    case 'r': {
      const bool black = y != 0 && y != 3 && y != 6 && y != 8 && y != 11 && y != 13;
      return black ? Rgb(y % 4 * 2, y % 3 * 3, 1 + y % 5 * 4) : Rgb(30 - y, 42 - y, 51 - y);
    }
    case 'k': return Rgb(10 + (y % 4) * 3, 12 + (y % 3) * 4, 6 + (m % 3) * 3);
    case 'x': return m == 18 ? 0x050A02 : m == 1 || m == 11 ? Rgb(25, 31, 10) : Rgb(30 + m, 44, 12);
    default: {  // L, D: a side prong, lightest across its middle
      const char* row = kRainbow[y];
      int a = m, b = m;
      while (a > 0 && std::strchr("LDk", row[a - 1])) --a;
      while (b < 16 && std::strchr("LDk", row[b + 1])) ++b;
      const double half = (b - a) / 2.0 + 0.5, t = std::fabs(m - (a + b) / 2.0) / half;
      uint32_t c = band;
      if (y == 0) c = 0x3C6621;
      if (y == 13) c = m == 14 ? 0xFAADD4 : 0xFF67B3;
      if (y >= 28 && y <= 31 && key == 'L') c = Mix(band, 0xFFFFFF, 0.05);
      return Scale(c, (key == 'L' ? 1.0 : 0.95) - 0.35 * t * t);
    }
  }
}

const PinnedPixel kRainbowPins[] = {
    {13, 5, 0x000001}, {26, 5, 0x000001}, {11, 28, 0x000100}, {28, 28, 0x000100},
    {16, 1, 0x10161A}, {23, 1, 0x10161B}, {7, 26, 0xFEF956}, {32, 26, 0xFEF956},
    {0, 28, 0xDCFF00}, {39, 28, 0xD1DC6C}, {39, 29, 0x58703A}, {39, 30, 0x80A050},
    {39, 31, 0x70C040}, {39, 32, 0x2A5A2A}, {18, 17, 0x66170B},
    // The side prongs' own shades of the top rim and the pink row, and the
    // centre prong's side columns beside its lightest blue.
    {14, 0, 0x3C6621}, {25, 0, 0x3C6621}, {14, 13, 0xFAADD4}, {25, 13, 0xFAADD4},
    {15, 13, 0xFF67B3}, {24, 13, 0xFF67B3}, {17, 1, 0x53728C}, {22, 1, 0x53728C},
};
const FitPart kRainbowFit[] = {{nullptr, 230, 0, 0}};
const Painting kRainbowPainting = {SPR_RUNNER_RAINBOW_EMBLEM, 40, 33, kRainbow, PaintRainbow, "",
                                   kRainbowPins, Count(kRainbowPins), kRainbowFit, 1, nullptr,
                                   kRainbowShades, Count(kRainbowShades)};

// The puzzle cube, seen from above one corner, lit from above and the front:
// t the top face with its dotted front-tile lines d and the dark edges e E
// where it meets the left and right faces; l r the side faces, their tile
// seams s with lighter lines h on their outer side, the light front edge F
// and the front-corner highlight H; the question marks q (left face) and Q
// (top face), the white strokes w on the right face, small light marks m, the
// bright foot of the front edge o, and the near-black fringe f of the
// slanted edges.
const char* const kCube[38] = {
    "...............fttttf..............",
    ".............f.ftttttff............",
    "...........ffttttttttttff..........",
    ".........fftttttttttttttttf........",
    ".......ttttttttttttQQQQQttttf......",
    ".....tttttttttttttttttQQQtttttf....",
    "...tttttttttttttttttttttQQQtttttf..",
    "tttttttttttttttttttttttttQQtttttttt",
    "tttttttttttttttQQQQQQQQQttttttttttt",
    "lltttttttttttQQtttttttttttttttttttr",
    "letttttttQQQtttttdtttttttttttttttEr",
    "llletttttQQttttdtttdtttttttttttErrr",
    "lllhettttttttdtttttttdtttttttErrrrr",
    "lllhslettttdtttttttttttdtttErshrrrr",
    "lllhsqqletdttttttttttttdttErrshrrrr",
    "lllhsqqqqhettttttttttttsErrrrsmmrrr",
    "lllhqqlqqqslettHHtttttEshrrrrsmrrrr",
    "lllhslllqqsllettHHHttErshrrrrshrrrr",
    "lllhslllqqslllletHHErrrshrrrwwhrrrr",
    "lllhslllqqslllllFHrrrrrshrrrwwhrrrr",
    "lllhslllqqslllllFHrrrrrshrrwwshrrrr",
    "mllhsllqqqslllllFrrrrrrshrrwwshrrrr",
    "mmlhsllqqhslllllFrrrrrrshrwwrshrrrw",
    "mllhslqqlhslllllFrrrrrrshrwwrshrrww",
    "lllhslqqlhslllllFrrrrrrshwwrrshrrww",
    "lllhsllllhqqllllFrrrrrrshwwrrshrrww",
    "lllhsllllhqqllllFrrrrrrshrrrrshrwwr",
    ".flhsllllhsqllllFrrrrrrshrrrrshrwwr",
    "...fsllllhslllllFrrrrrrshrrrrshrwf.",
    "...fsllllhslllllFrrrrrrshrrrrshf...",
    "....f.fllhslllllFrrrrrrshrrrrsf....",
    "......fllhslllllFrrmmrrshrrrrf.....",
    "........fhslllllFrrrmmrshrr........",
    ".......f..flllllFrrrmrrshr.........",
    "...........fllloorrrrrrs...........",
    "..........f.flooorrrrr.............",
    ".............floorrrr..............",
    "..............ffffrr...............",
};

// How near pixel (x, y) lies to one of the faint seams that split the tiles
// across a face: 1 on a seam's line, 0 half a pixel or more away. On each
// side face two seams run parallel to its upper and lower edges, a third and
// two thirds of the way down; on the top face the seams run parallel to its
// edges, those that set off the front tile aside.
double FaintSeam(char key, int x, int y) {
  auto near = [](double offset, double pixels) { return Ramp(std::fabs(offset) * pixels, 0.55, 0.45); };
  if (key == 't') {
    // (s, t): 0 at the back corner, 1 at the left and right corners.
    const double dx = (x - 17) / 17.0, sum = (y + 1) / 9.0, s = (sum - dx) / 2, t = (sum + dx) / 2;
    const double pixels = 1 / std::sqrt(1 / (34.0 * 34.0) + 1 / (18.0 * 18.0));
    double v = std::fmax(near(s - 1 / 3.0, pixels), near(t - 1 / 3.0, pixels));
    if (t < 0.62) v = std::fmax(v, near(s - 2 / 3.0, pixels));
    if (s < 0.62) v = std::fmax(v, near(t - 2 / 3.0, pixels));
    return v;
  }
  const bool left = x <= 16;
  const double u = left ? x / 16.5 : (34 - x) / 17.0;
  const double top = 8 + 9 * u, bottom = (left ? 26 : 27) + (left ? 11 : 10) * u;
  const double v = (y - top) / (bottom - top), pixels = bottom - top;
  return std::fmax(near(v - 1 / 3.0, pixels), near(v - 2 / 3.0, pixels));
}

// Each tile is lit a little more in its middle than at its seams, so that
// the faces read as tiles: 1 in a tile's middle, 0 at its corners.
double TileMiddle(char key, int x, int y) {
  auto middle = [](double f) { f -= std::floor(f); return 1 - 4 * (f - 0.5) * (f - 0.5); };
  if (key == 't') {
    const double dx = (x - 17) / 17.0, sum = (y + 1) / 9.0;
    return middle(1.5 * (sum - dx)) * middle(1.5 * (sum + dx));
  }
  const bool left = x <= 16;
  const double u = left ? x / 16.5 : (34 - x) / 17.0;
  const double top = 8 + 9 * u, bottom = (left ? 26 : 27) + (left ? 11 : 10) * u;
  static const double kLeft[4] = {-0.5, 4, 10, 16.5}, kRight[4] = {16.5, 23, 29, 34.5};
  const double* seams = left ? kLeft : kRight;
  int i = 0;
  while (i < 2 && x > seams[i + 1]) ++i;
  return middle((x - seams[i]) / (seams[i + 1] - seams[i])) * middle(3 * (y - top) / (bottom - top));
}

uint32_t PaintCube(char key, int x, int y) {
  const double wave = std::sin(x * 2.3 + y * 1.1) * 0.5;
  switch (key) {
    case 't': {
      const double d = std::sqrt((x - 17.4) * (x - 17.4) / 4 + (y - 5.0) * (y - 5.0)) / 9.0;
      uint32_t c = Scale(Mix(0xC8E8FC, 0x76A8F0, std::pow(Ramp(d, 0.1, 1.1), 1.7) + 0.02 * wave),
                         0.96 + 0.08 * TileMiddle(key, x, y) - 0.15 * FaintSeam(key, x, y));
      return d < 0.495 ? (c | 0xFF) : c;  // the lit back of the face saturates in blue
    }
    case 'l': {
      static const uint32_t kTiles[3] = {0x325AA4, 0x4D7ACB, 0x5B93E8};
      const uint32_t base = kTiles[x <= 3 ? 0 : x <= 9 ? 1 : 2];
      const uint32_t c = Mix(base, Scale(base, 0.86), Ramp(y, 12, 36) - 0.5 + 0.04 * wave);
      return Scale(c, 0.94 + 0.12 * TileMiddle(key, x, y) - 0.16 * FaintSeam(key, x, y));
    }
    case 'r': {
      static const uint32_t kTiles[3] = {0x5A92EF, 0x4A7EC8, 0x3A67B4};
      const uint32_t base = kTiles[x <= 22 ? 0 : x <= 28 ? 1 : 2];
      const uint32_t c = Mix(base, Scale(base, 0.86), Ramp(y, 12, 36) - 0.5 + 0.04 * wave);
      return Scale(c, 0.94 + 0.12 * TileMiddle(key, x, y) - 0.16 * FaintSeam(key, x, y));
    }
    case 's': {
      if (x == 23 && y <= 16) return Rgb(36 + wave, 64 + wave, 122 + wave);
      const uint32_t c = x == 4 ? 0x4870B0 : x == 10 ? 0x466DB1 : x == 23 ? 0x416DB6 : 0x3563AF;
      return Mix(c, Scale(c, 0.9), Ramp(y, 12, 36) - 0.5 + 0.04 * wave);
    }
    case 'h': {
      const uint32_t c = x == 3 ? 0x527CC6 : x == 9 ? 0x6291DE : x == 24 ? 0x5F94E4 : 0x4E82D2;
      return Mix(c, Scale(c, 0.9), Ramp(y, 12, 36) - 0.5 + 0.04 * wave);
    }
    case 'F': return Rgb(130 + 3 * wave, 179 + 3 * wave, 255);
    case 'H': return Rgb(186 + (20 - y) * 2 + wave, 223 + (20 - y) + wave, 255);
    case 'e': return Mix(0x3A5FA4, 0x13294F, 1 - std::fabs(y - 13) / 3.0);
    case 'E': return Mix(0x2F58A1, 0x3965AF, Ramp(y, 10, 18));
    case 'd': return Mix(0x4D6585, 0x6881A7, Ramp(std::fabs(x - 17), 0, 6));
    case 'q': return Mix(0xFCFFFF, 0xE0F7FF, Ramp(y, 14, 24) + 0.1 * wave);
    case 'Q': return Mix(0xFAFCFF, 0xDDEEFF, 0.3 + 0.3 * wave);
    case 'w': return Mix(0xF6FAFF, 0xE2F1FF, 0.5 + wave);
    case 'm': return Mix(0xC1E5FF, 0xE6F9FF, 0.5 + wave);
    case 'o': return Mix(0xE0EEFF, 0xF4F8FF, 0.5 + wave);
    default: return Rgb(8 + 12 * (wave + 0.5), 14 + 16 * (wave + 0.5), 24 + 28 * (wave + 0.5));  // f
  }
}

bool CubeShade(char, uint32_t c) { return InkBlue(c) >= InkGreen(c) && InkGreen(c) >= InkRed(c); }

const PinnedPixel kCubePins[] = {
    {15, 0, 0x020304},  {32, 6, 0x030303},  {3, 29, 0x0A0F14},  {4, 30, 0x000001},
    {7, 33, 0x000001},  {10, 35, 0x000001}, {29, 31, 0x000101}, {15, 37, 0x030200},
    {13, 1, 0x040608},  {7, 4, 0x323E4E},   {3, 6, 0x708DB1},   {0, 8, 0x90C0FF},
    {34, 8, 0xB4D8FF},  {0, 11, 0x2854A4},  {17, 10, 0x4D6585}, {23, 14, 0x6881A7},
    {7, 13, 0x132A53},  {33, 10, 0x2F58A1}, {29, 12, 0x3965AF}, {17, 17, 0xCAE7FF},
    {15, 35, 0xFFFFFF}, {15, 34, 0xF6F9FF}, {15, 36, 0xFFF6E5}, {8, 16, 0xFFFFFF},
    {8, 21, 0xFFFFFF},  {19, 4, 0xFFFFFF},  {21, 4, 0xFFFFFF},  {16, 8, 0xFFFFFF},
    {18, 8, 0xFFFFFF},  {20, 8, 0xFFEBEB},  {25, 7, 0xFFF8F8},  {22, 4, 0xFFF9F5},
    {24, 6, 0xFFFAF7},  {26, 6, 0xFFF6F4},  {20, 4, 0xFFFBFA},  {22, 8, 0xFFF4F2},
    {27, 22, 0xFFFFFF}, {26, 24, 0xFFFFFF}, {26, 25, 0xFFFFFF}, {34, 23, 0xFFFFFF},
    {34, 24, 0xFFFFFF}, {33, 25, 0xFFFFFF}, {32, 27, 0xFFFFFF}, {32, 28, 0xFFBC37},
    {30, 15, 0xC1E5FF}, {20, 32, 0xE6F9FF}, {0, 22, 0xD4F8FF}, {12, 5, 0xB3D7FF},
    {17, 3, 0xB3D7FF},  {25, 9, 0xB3D7FF},  {8, 8, 0xB3D7FF},  {30, 8, 0x96C4FF},
};
const FitPart kCubeFit[] = {{nullptr, 977, 3, 930}};
const Painting kCubePainting = {SPR_RUNNER_PUZZLE_CUBE, 35, 38, kCube, PaintCube, "", kCubePins,
                                Count(kCubePins), kCubeFit, 1, CubeShade};

// The gold ring with a white stone, seen from the front: s the stone with
// its pure white middle W; G the gold setting, lit from the upper right; the
// band b around the see-through hole, its outer edge o and its dark rim i
// beside the hole.
const char* const kRing[36] = {
    "...........sssssssss..........",
    ".........ssssssssssss.........",
    "........ssssssWWWWWsss........",
    ".......GssssssWWWWWWWsGG......",
    "......GGGGsssssssssssGGG......",
    "......GGGGGGGGGGGGGGGGGG......",
    "......GGGGGGGGGGGGGGGGGG......",
    "......GGGGGGGGGGGGGGGGGG......",
    "......GGGGGGGGGGGGGGGGGG......",
    ".......GGGGGGGGGGGGGGGG.......",
    "........GGGGGGGGGGGGGG........",
    "........GGGGGGGGGGGGGG........",
    "......oobbbbbbbbbbbbbboo......",
    ".....obbbbbbbbbbbbbbbbbbo.....",
    "....obbbbbbiiiiiiiiibbbbboo...",
    "...obbbbbii.........ibbbbbbo..",
    "..obbbbbi............iibbbbbo.",
    ".obbbbbi...............ibbbbo.",
    ".obbbbi.................ibbbo.",
    "obbbbi..................ibbbbo",
    "obbbi....................ibbbo",
    "obbbi....................ibbbo",
    "obbi.....................ibbbo",
    "obbi.....................ibbbo",
    "obbbi....................ibbbo",
    "obbbi...................ibbbbo",
    "obbbbi..................ibbbo.",
    ".obbbbi.................ibbbo.",
    ".obbbbbi...............ibbbo..",
    "..obbbbbii.........iiiibbbbo..",
    "...obbbbbbiiiiiiiiibbbbbbbo...",
    "....obbbbbbbbbbbbbbbbbbbbo....",
    ".....oobbbbbbbbbbbbbbbboo.....",
    ".......oobbbbbbbbbbbooo.......",
    ".........ooobbbbbooo..........",
    "............ooooo.............",
};

// Gold of brightness v: one hue up to v = 1, whitening above it.
uint32_t Gold(double v) {
  if (v <= 1) return Rgb(250 * v, 215 * v, 78 * v);
  const double s = v - 1;
  return Rgb(250 + 20 * s, 215 + 130 * s, std::fmin(78 + 300 * s, 252));
}

double BandLight(int x, int y) {
  if (y <= 14) {
    if (x >= 19) return 0.7 + 0.65 * std::exp(-((x - 21.5) * (x - 21.5) + (y - 13) * (y - 13)) / 4);
    if (x <= 10) return 0.55 + 0.45 * std::exp(-((x - 9.5) * (x - 9.5) + (y - 13) * (y - 13)) / 3);
    return 0.26 + 0.33 * (y - 12);
  }
  if (y >= 29) {
    const double stripe = std::exp(-(y - 32.7) * (y - 32.7) / 0.9) * (1 - std::fabs(x - 12.5) / 13);
    const double end = std::exp(-((x - 6.5) * (x - 6.5) + (y - 31) * (y - 31)) / 3);
    return 0.5 + 1.05 * stripe + 0.6 * end - 0.1 * Ramp(x, 14, 26);
  }
  if (x <= 12) return 0.45 + 0.27 * std::exp(-(x - 2) * (x - 2) / 1.5) + 0.4 * std::exp(-(y - 15) * (y - 15) / 2) * Ramp(x, 8, 4);
  return 0.38 + 0.36 * std::exp(-(x - 27.6) * (x - 27.6) / 1.0) + 0.45 * std::exp(-((x - 25) * (x - 25) + (y - 15) * (y - 15)) / 2.5);
}

uint32_t PaintRing(char key, int x, int y) {
  switch (key) {
    case 'W': return 0xFFFFFF;
    case 's': {
      if (y == 0) return x <= 14 ? Mix(0x45454A, 0x79797A, (x - 11) / 3.0) : Mix(0x79797A, 0x222222, (x - 14) / 5.0);
      if (y == 4) return x <= 15 ? Mix(0xE1D39A, 0xFBFAF2, (x - 10) / 5.0) : Mix(0xFBFAF2, 0xE8E2CC, (x - 15) / 5.0);
      if (x <= 9) return Mix(0xCDC29A, 0xE8E0CC, (x - 8) + (y - 2) * 0.3);
      if (x >= 19) return Mix(0xF4F4F6, 0xBDBCBF, (x - 19) / 2.0);
      return Mix(0xDADCE6, 0xF6F6FA, (x - 9) / 5.0 + (y - 1) * 0.15);
    }
    case 'G': {
      const double stripe = std::exp(-(y - 6) * (y - 6) / 0.7) * std::exp(-(x - 17.5) * (x - 17.5) / 8);
      double v = (y <= 5 ? 0.95 : 0.95 - 0.09 * (y - 5)) + 0.75 * stripe;
      v *= 0.15 + 0.85 * Ramp(x, 6, 12);
      if (x >= 22) v *= 0.85;
      return Gold(v);
    }
    case 'i': {
      const double thin = std::exp(-((x - 3) * (x - 3) + (y - 22.5) * (y - 22.5)) / 2);
      return Gold(0.03 + 0.2 * (0.5 + 0.5 * std::sin(x * 0.9 + y * 0.7)) * (x > 14 ? 0.3 : 1) + 0.45 * thin);
    }
    case 'o': {
      // The outermost pixel of a row is a little darker still than the one inside it.
      const bool outermost = x < 15 ? x == 0 || kRing[y][x - 1] == '.' : x == 29 || kRing[y][x + 1] == '.';
      return Gold(std::fmin(BandLight(x, y), 0.9) * (outermost ? 0.45 : 0.5));
    }
    default: return Gold(BandLight(x, y));  // b
  }
}

bool RingShade(char key, uint32_t c) {
  const int r = InkRed(c), g = InkGreen(c), b = InkBlue(c);
  // Nothing but the stone's pure whites is lighter than the bottom arc's highlight.
  if (0.299 * r + 0.587 * g + 0.114 * b > 0.299 * 255 + 0.587 * 255 + 0.114 * 252) return false;
  if (key == 's') return true;
  if (r < 40 || r > 249) return g <= r && b <= g;
  return g >= 0.80 * r && g <= 0.92 * r && b >= 0.24 * r && b <= 0.40 * r;
}

const PinnedPixel kRingPins[] = {
    {14, 0, 0x79797A},  {11, 0, 0x454546},  {19, 0, 0x222222},  {9, 2, 0xE8E0CC},
    {8, 3, 0xCDC29A},   {21, 2, 0xBDBCBF},  {11, 3, 0xECEDF4},  {10, 4, 0xE1D39A},
    {15, 4, 0xFBFAF2},  {17, 6, 0xFFFFEF},  {17, 5, 0xF4E483},  {15, 9, 0x94802D},
    {10, 10, 0x493E17}, {6, 7, 0x201907},   {21, 13, 0xFFFFC2}, {23, 14, 0xFFFF8E},
    {25, 15, 0xFFE261}, {10, 13, 0xF7DA62}, {12, 12, 0x423713}, {12, 13, 0x937D2E},
    {15, 14, 0x0C0A02}, {2, 22, 0xB29939},  {0, 22, 0x65551F},  {28, 22, 0xB59B3A},
    {29, 22, 0x726222}, {26, 22, 0x3E3412}, {25, 22, 0x030201}, {14, 30, 0x030200},
    {12, 33, 0xFFFFFC}, {14, 35, 0x302606}, {7, 31, 0xFFEA6A}, {9, 32, 0xFFFFA2},
    {17, 7, 0xF6E777},  {19, 32, 0xDDC152}, {21, 31, 0xB99F3C}, {10, 9, 0x64551E},
    {9, 15, 0x352E0E},  {25, 24, 0x181607}, {25, 21, 0x040400}, {21, 16, 0x010000},
    {24, 19, 0x000100}, {3, 23, 0x826F27}, {0, 26, 0x1F1A09}, {6, 32, 0xCDAE41},  {12, 35, 0x241D06},
    // The hole's rim: near-black on the right and below, lighter where the left side is thinnest.
    {20, 15, 0x090802}, {5, 19, 0x070602}, {18, 30, 0x090803}, {22, 16, 0x0A0803}, {6, 18, 0x080702},
    {4, 20, 0x463C16},  {4, 25, 0x483E16},
};
const FitPart kRingFit[] = {{nullptr, 495, 3, 479}};
const Painting kRingPainting = {SPR_RUNNER_RING, 30, 36, kRing, PaintRing, "W", kRingPins,
                                Count(kRingPins), kRingFit, 1, RingShade};

// The decorated fir tree, lit from the left: three tiers of foliage g with a
// darker rim e on each row's outermost pixels, L the commonest light green,
// G the pale bluish glow in the bottom tier; twelve crimson baubles B, with
// olive mixtures m where they meet the foliage; the trunk's olive collar c,
// its brown k and its foot f.
const char* const kFirTree[42] = {
    "..............ee..............",
    ".............egge.............",
    "............eggge.............",
    "............egggge............",
    "...........eLggggge...........",
    "..........egLgggggge..........",
    ".........egLLggggggge.........",
    "........BBBeggggggeBBB........",
    ".......BBBBBBegeBBB.BBB.......",
    "........B.BBBegeBBBBBB........",
    "..........egggggggge..........",
    ".........egggggggggge.........",
    "........eggggLggggggge........",
    ".......eggggLggggggggge.......",
    "......eggggLggggggggggge......",
    ".....egggggggggggggggggge.....",
    ".....Bmegggggggggggggggge.....",
    "...BBBBeggggggggggggggemBBm...",
    "...BBBBegggggggggggemBBBBBB...",
    "...BBBBeggmBBBmggggeBBBBBBB...",
    "....BBBeggBBBBBggggeBBBmBBm...",
    ".....BmeggBBBBBggggemBB.......",
    "......egggmBBBmgggggggge......",
    ".....egggggggGGggggggggge.....",
    "....egggggLggGGgggggggggge....",
    "...egggggLggGGGggggggggggge...",
    "..egggggLgggGGGgggggggggemB...",
    "..eggggLLggGGGGgggggggggeBBBB.",
    "..BBmeggggGGGGGgggggggggeBBBB.",
    "BBBBBeggggGGGGGgggggggggeBBBB.",
    "BBBBB.emgGGGGGGgggggggge.BBBBB",
    ".BBB..mBBm..cccccmBBBm...BBB..",
    "......BBBB...kkkkBBBBB...mB...",
    "......BBBB...kkkkBBBBB........",
    "......mBBm...kkkkBBBBB........",
    ".............kkkk.BBB.........",
    ".............kkkk.............",
    ".............kkkk.............",
    ".............kkkk.............",
    ".............kkkk.............",
    ".............kkkk.............",
    "..............ff..............",
};

struct Bauble {
  int8_t x0, x1, y0, y1;
  uint32_t lightest;  // its lightest red, pinned at its highlight
};
const Bauble kBaubles[12] = {
    {7, 10, 7, 9, 0xD02F3A},   {11, 12, 8, 9, 0xB73138},  {16, 18, 8, 9, 0xBF242E},  {19, 22, 7, 9, 0xC62733},
    {3, 6, 16, 21, 0xD36057},  {10, 14, 19, 22, 0xE15159}, {20, 23, 18, 21, 0xDA444D}, {23, 26, 17, 20, 0xD63641},
    {0, 4, 28, 31, 0xDF3844},  {6, 9, 31, 34, 0xEF7378},  {17, 21, 31, 35, 0xE4545B}, {25, 29, 26, 32, 0xDB424C}};

double Luma(uint32_t c) { return 0.299 * InkRed(c) + 0.587 * InkGreen(c) + 0.114 * InkBlue(c); }

uint32_t PaintFirTree(char key, int x, int y) {
  const int tier = y <= 9 ? 0 : y <= 21 ? 1 : 2;
  static const uint32_t kLight[3] = {0x61AC21, 0x62AD23, 0x61AC21};
  static const uint32_t kShadow[3] = {0x4A7B22, 0x436A22, 0x416723};
  const int top = tier == 0 ? 0 : tier == 1 ? 10 : 22, bottom = tier == 0 ? 9 : tier == 1 ? 21 : 30;
  switch (key) {
    case 'L': return 0x61AC21;
    case 'g': {
      const double right = Ramp(x, 12, 25), left = Ramp(x, 12, 3) * 0.25;
      uint32_t c = Mix(kLight[tier], kShadow[tier], right * 0.95 + left + 0.08 * Ramp(y, top, bottom));
      if (tier == 1 && x >= 11 && x <= 14 && y >= 14 && y <= 19) c = (c & 0xFFFF00) | uint32_t(37 + (x + y) % 4);
      return c;
    }
    case 'e': {
      const double t = Ramp(y, top, tier == 1 ? 15 : bottom);
      return x < 15 ? Mix(0x4B7520, 0x294113, t) : Mix(0x375121, 0x1E2A15, t);
    }
    case 'G': return Mix(0x69B030, 0x77BB44, Ramp(y, 23, 30) - 0.05 * std::fabs(x - 12));
    case 'm': return (x + y) % 3 == 0 ? Rgb(110 - y % 5, 85 + (x % 4) * 3, 34) : Rgb(121 - (x % 5) * 3, 122 - (y % 4) * 2, 38);
    case 'c': return Rgb(106 - (x - 13) * 2, 101 - (x - 13), 45);
    case 'k': {
      static const uint32_t kColumns[4] = {0x603224, 0x6C3625, 0x653324, 0x432827};
      return Mix(kColumns[x - 13], Scale(kColumns[x - 13], 0.88), Ramp(y, 32, 40));
    }
    case 'f': return x == 14 ? 0x33241B : 0x2E1813;
    default: {  // B, a bauble lit from the upper left
      for (const Bauble& b : kBaubles) {
        if (x < b.x0 || x > b.x1 || y < b.y0 || y > b.y1) continue;
        const double rx = (b.x1 - b.x0) / 2.0 + 0.5, ry = (b.y1 - b.y0) / 2.0 + 0.5;
        const double hx = (b.x0 + b.x1) / 2.0 - 0.4 * rx, hy = (b.y0 + b.y1) / 2.0 - 0.4 * ry;
        const double d = std::sqrt((x - hx) * (x - hx) / (rx * rx) + (y - hy) * (y - hy) / (ry * ry));
        static const uint32_t kBall[4] = {0xE4626C, 0xC91320, 0xB91320, 0x3F0F13};
        const uint32_t c = Along(kBall, 4, d / 1.5);
        // Kept a few levels below the highlight, so that a nudge by the fit cannot pass it.
        const double most = Luma(b.lightest) - 4;
        return Luma(c) > most ? Scale(c, most / Luma(c)) : c;
      }
      return 0xB91320;
    }
  }
}

const PinnedPixel kFirTreePins[] = {
    {14, 0, 0x2D4C14},  {15, 0, 0x284015},  {11, 10, 0x677621}, {8, 8, 0xD02F3A},  {10, 8, 0x3F1A17},
    {11, 8, 0xB73138},  {16, 9, 0xBF242E},  {16, 8, 0xA74B2B},  {18, 8, 0x2A1914}, {21, 8, 0xC62733},
    {19, 9, 0x070704},  {4, 17, 0xD36057},  {5, 19, 0xDA4952},  {7, 19, 0x4A2D14}, {8, 19, 0x111B09},
    {12, 20, 0xE15159}, {21, 20, 0xDA444D}, {25, 18, 0xD63641}, {26, 17, 0x2C0A0D}, {1, 29, 0xDF3844},
    {7, 32, 0xEF7378},  {7, 30, 0x636B23},  {18, 33, 0xE4545B}, {20, 35, 0x290B0F}, {27, 30, 0xDB424C},
    {29, 30, 0x471219}, {12, 31, 0x27321A}, {12, 14, 0x62AD23}, {22, 14, 0x436A22}, {7, 14, 0x5C9F22},
    {13, 23, 0x69B030}, {12, 30, 0x77BB44}, {14, 22, 0x65A82C}, {10, 10, 0x4B7520}, {5, 15, 0x294113},
    {19, 10, 0x375121}, {24, 15, 0x1E2A15},
};
const FitPart kFirTreeFit[] = {{nullptr, 465, 11, 0}};
const Painting kFirTreePainting = {SPR_RUNNER_FIR_TREE, 30, 42, kFirTree, PaintFirTree, "L",
                                   kFirTreePins, Count(kFirTreePins), kFirTreeFit, 1, nullptr};

// The joystick, seen from above and in front, lit from above and the left:
// K the green ball knob, s the white shaft, n the near-black pixel beside its
// top, b the small green button, B the large one, c the grey cable; the base:
// t its grey top face with its commonest greys G and H, q the near-black
// square under the shaft, l the step line, r the rim, u the blue band round
// the two side faces, w the brown line under it, k the dark skirt and o the
// outline.
const char* const kJoystick[37] = {
    ".....................KKKKK............",
    "....................KKKKKKK...........",
    "...................KKKKKKKKK..........",
    "...................KKKKKKKKK..........",
    "...................KKKKKKKKK..........",
    "...................KKKKKKKKK..........",
    "...................KKKKKKKKK..........",
    "....................KKKKKKK...........",
    ".....................KKKKK............",
    ".cc................b.nsss.............",
    "ccccc...........bbbbbbsss.............",
    ".ccccccccccc...bbbbbbbssso............",
    "....cccccccccctbbbbbbbsssto...........",
    "..........tttttbbbbtttsssttto.........",
    ".....BBBBttttttttbtHGGsssGGGHo........",
    "...BBBBBBBBttttttHHGGGsssGGGGHo.......",
    "..BBBBBBBBBBtttttttHHGGtGGGGHHtto.....",
    "..BBBBBBBBBBttttttttHHGGGGGHHtttto....",
    "..BBBBBBBBBttttttttttttttttttttttto...",
    "...uBBBBBBBttttttttttqqqqttttttttttto.",
    "...uuBBBBBBltttttttttqqqqtttttttttttto",
    "...wuuuuurrrlttttttttqqqqttttttttttttt",
    "...owuuuuuurrltttttttqqqqttttttttttttl",
    "....owuuuuuurrlttttttttttttttttttttlrr",
    ".....owuuuuuurrllltttttttttttttttlrruu",
    "......owwuuuuurrrrlttttttttttttlrruuuu",
    ".......okwwuuuurrrrltttttttttlrruuuuuw",
    "........okkwuuuuuurrlltttttlrruuuuuwkk",
    ".........ookwuuuuuurrrttlrruuuuuwkkkko",
    "...........okwuuuuuurrtlrruuuuuwkkkko.",
    "............okwuuuuuuuuuuuuuwwkkkko...",
    ".............okwwuuuuuuuuuwwkkkko.....",
    "..............okkkuuuuuuwwkkkko.......",
    "...............oookwuuwwkkkko.........",
    "..................okwwkkkko...........",
    "...................okkkko.............",
    "....................oo................",
};

uint32_t Grey(double v) { return Rgb(v, v, v); }

// Whether a pixel of the joystick's top face lies beside one of its buttons.
bool TouchesButton(int x, int y) {
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx) {
      const int nx = x + dx, ny = y + dy;
      if (nx >= 0 && nx < 38 && ny >= 0 && ny < 37 && (kJoystick[ny][nx] == 'b' || kJoystick[ny][nx] == 'B')) return true;
    }
  return false;
}

uint32_t PaintJoystick(char key, int x, int y) {
  const double wave = std::sin(x * 1.9 + y * 2.7);
  switch (key) {
    case 'K': {
      const double dx = x - 23, dy = y - 4, r = std::sqrt(dx * dx + dy * dy);
      if (y == 8) return Rgb(6 + wave * 4, 7 + wave * 4, 4 + wave * 3);
      if (r > 3.6) {  // the ring: mid green at the top and sides, dark at the diagonals, darkest below
        const double diagonal = std::fabs(std::sin(2 * std::atan2(dy, dx)));
        return Mix(0x53AC09, 0x091301, diagonal * (dy > 0 ? 1.0 : 0.55));
      }
      // The lit upper half of the ball: a small bright highlight falling off
      // quickly to the mid green, lighter on the left.
      if (y <= 4) {
        const double d = std::sqrt((x - 22.7) * (x - 22.7) + (y - 2.8) * (y - 2.8) * 1.4) + 0.25 * std::fmax(dx, 0);
        return Mix(0xBCE899, 0x46910F, std::pow(Ramp(d, 0.4, 4.2), 1.4));
      }
      return Rgb(64 - dx * 2, 136 - dx * 3 - (y - 5) * 6, 2 + (y % 2) * 3);
    }
    case 's': return x == 22 ? Rgb(134 - (y - 9), 127 - (y - 9), 123 - (y - 9)) : x == 24 ? Rgb(118 - (y - 9), 117 - (y - 9), 112 - (y - 9))
                                                                                       : Rgb(253, 254 - (y % 2), 249 + (y % 3));
    case 'n': return 0x030204;
    case 'b':
      if (y == 9) return 0x071101;
      if (x == 15 || (y == 10 && x == 16)) return Rgb(34 + y, 72 + y, 3);
      if (y <= 12) return Mix(0xBBFA89, 0x5CA50F, Ramp(std::fabs(x - 19) + (12 - y) * 0.8, 0, 5));
      return Mix(0x64E900, 0x48A500, Ramp(x + y, 29, 31));
    case 'B':
      if (y <= 16 && (x <= 3 || y == 14 || (y == 15 && x <= 4))) return Rgb(1 + (x + y) % 5, 1 + (x + y) % 12, (x + y) % 2);
      if (y <= 18) return Mix(0xBAE894, 0x62CC04, std::pow(Ramp(std::hypot((x - 6.8) / 4.6, (y - 16.8) / 1.9), 0.1, 1.05), 1.5));
      return y == 19 ? Rgb(85 + (x - 4) * 2.3, 187 + (x - 4) * 3.8, (x % 3) * 2) : Rgb(50 + (x - 6) * 5, 106 + (x - 6) * 10, x % 2);
    case 'c': {
      if (x <= 2) return Grey(8 + x * 8 + (y - 9) * 2);
      const bool upper = kJoystick[y - 1][x] != 'c' || y == 10;
      return upper ? Grey(127 - (x - 2) * 3 - (y - 10) * 4) : Grey(24 + (x - 4) * 6 + (y - 11) * 4);
    }
    case 'G': return 0x434343;
    case 'H': return 0x424242;
    case 'q': return 0x030303;
    case 't': {
      if (x >= 17 && x <= 18 && y >= 16 && y <= 21) return Rgb(96 - (y - 16) * 4, 93 - (y - 16) * 4, 93 - (y - 16) * 4);
      if (y == 18 && x >= 19 && x <= 26) return Rgb(75 + (x - 19), 76 - (x - 19) * 0.4, 77 - (x - 19) * 0.4);
      if (x == 20 && y >= 19 && y <= 22) return Rgb(35 + (y - 19) * 2, 34 + (y - 19) * 2, 32 + (y - 19) * 2);
      if (x >= 25 && x <= 27 && y >= 19 && y <= 22) return Mix(0x202017, 0x38362B, (x - 25) / 2.0);
      if (y <= 15 && x <= 21 && TouchesButton(x, y)) return Rgb(64 - (y - 12), 55 + (x - 14) * 0.5, 72 - (x - 14) * 0.3);
      // One plane lit from the upper left: lighter at the back, darker toward the front corner.
      return Grey(79 - 16 * Ramp(x + y - 0.4 * x, 20, 44) + 0.8 * wave);
    }
    case 'l':
      if (x <= 15) return Grey(116 - std::fabs(x - 12) * 6 - (y - 18));
      if (x <= 21) return Rgb(60 - (x - 16) * 6, 59 - (x - 16) * 6, 56 - (x - 16) * 6);
      return Mix(0x16150E, 0x3B392C, Ramp(x, 27, 34));
    case 'r':
      if (x <= 15) {  // mid grey along the step line, a dark warm lower edge toward the band
        const uint32_t warm = Rgb(66 + (x - 9) * 1.2, 40 + (x - 9) * 2 + wave, 40);
        return kJoystick[y][x + 1] == 'r' ? warm : Mix(warm, Rgb(98, 96, 96), 0.8);
      }
      if (x <= 27) return Rgb(108 + (x - 16) * 3, 95 + (x - 16) * 2.8, 90 + (x - 16) * 2.7);
      return Mix(0x5E4A41, 0x6C5752, Ramp(x, 29, 37));
    case 'u':
      if (x <= 15) return Rgb(60 + wave * 4, 152 + (9.7 - x) * 4.5 - (y - 24.2) * 3, 197 + (9.7 - x) * 4.5);
      if (x <= 27) return Rgb(57 + wave * 2, 132 - (x - 15) * 1.2, 167 - (x - 15) * 1.2);
      return Rgb(55 + wave * 3, 120 - (x - 32) * 2, 150 - (x - 32) * 2);
    case 'w': return Rgb(57 + wave * 5, 44 - (y - 22) * 0.6, 38 - (y - 22) * 0.7);
    case 'k': return x <= 20 ? Rgb(56 + wave * 3, 56 + wave * 3, 58 + wave * 3) : Grey(62 + wave * 5);
    default: return Grey(22 + 14 * (wave + 1));  // o, the outline
  }
}

bool JoystickShade(char key, uint32_t c) {
  const int r = InkRed(c), g = InkGreen(c), b = InkBlue(c), top = std::max(r, std::max(g, b));
  if (key == 'u') return b - r > 15;
  if (key == 'K' || key == 'b' || key == 'B') return g > r && g > b;
  if (key == 'o') return top >= 2 && top <= 53;
  if (key == 'c') return r == g && g == b && top >= 2;
  return b - r <= 15 && top >= 2 && (g <= r + 10);
}

const PinnedPixel kJoystickPins[] = {
    {23, 3, 0xBCE899},  {22, 3, 0xADEA7E},  {19, 4, 0x53AC09},  {19, 6, 0x091301},  {24, 8, 0x000100},
    {22, 8, 0x0A0A09},  {23, 8, 0x325119},  {21, 8, 0x0F0E0D},  {23, 9, 0xD2CED3},  {23, 10, 0xFFFFFF},
    {23, 11, 0xFDFEF8}, {23, 12, 0xFEFEFA}, {23, 13, 0xFFFFFB},
    {23, 14, 0xFFFFFF}, {23, 15, 0xF6F6F0}, {22, 15, 0x242324}, {24, 15, 0x030303}, {23, 16, 0x2F2B2C},
    {25, 11, 0x0A0A0A}, {19, 12, 0xBBFA89}, {18, 12, 0xB3F180}, {16, 13, 0x64E900}, {17, 14, 0x48A500},
    {15, 11, 0x224803}, {7, 17, 0xBAE894}, {2, 16, 0x000100},  {6, 14, 0x050C01},  {2, 10, 0x7F7F7F},
    {5, 11, 0x717171},  {4, 12, 0x070707},  {0, 10, 0x202020},  {2, 9, 0x030303},   {1, 11, 0x040404},
    {6, 11, 0x464646},  {7, 11, 0x313131},  {14, 12, 0x403748}, {18, 14, 0x3D2D4C}, {10, 14, 0x3A3144},
    {28, 13, 0x010101}, {9, 28, 0x010101},  {10, 13, 0x010101}, {24, 35, 0x010101}, {21, 36, 0x040404},
    {20, 36, 0x161616}, {37, 20, 0x030303}, {19, 25, 0x030303}, {25, 25, 0x030303}, {26, 25, 0x030303},
    {19, 26, 0x030303}, {20, 26, 0x030303}, {21, 26, 0x030303}, {22, 26, 0x030303}, {23, 26, 0x030303},
    {24, 26, 0x030303}, {25, 26, 0x030303}, {21, 27, 0x030303}, {22, 27, 0x030303}, {24, 25, 0x1F1F1D},
    {20, 27, 0x1F1F1D}, {23, 27, 0x262523}, {21, 25, 0x787879}, {22, 25, 0x787878}, {19, 24, 0x525252},
    {20, 24, 0x545454}, {21, 24, 0x565656}, {22, 24, 0x575757}, {23, 24, 0x585858}, {24, 24, 0x5A5A5A},
    {25, 24, 0x5B5B5B}, {12, 20, 0x747071}, {16, 23, 0x3C3B38}, {18, 25, 0x1F1E1C}, {27, 24, 0x16150E},
    {34, 21, 0x3B392C}, {9, 21, 0x41222A}, {10, 22, 0x412D25}, {15, 26, 0x48352B}, {17, 28, 0x6C5F5A},
    {22, 29, 0x8F7F79}, {29, 26, 0x5E4A41}, {37, 22, 0x6C5752}, {6, 22, 0x43C4FD}, {35, 24, 0x277597},
    {37, 23, 0x25708F}, {8, 25, 0x33211A},
    // The outline's near-blacks, and dark pixels just above them in tone.
    {11, 29, 0x020202}, {36, 29, 0x030203}, {4, 23, 0x0A0A0A},  {5, 24, 0x0C0B0B}, {6, 25, 0x080808},
    {7, 26, 0x0E0D0D},  {8, 27, 0x060606},  {34, 30, 0x0B0B0A}, {32, 31, 0x0D0D0C}, {30, 32, 0x090909},
    {28, 33, 0x070707}, {26, 34, 0x0F0E0E}, {1, 9, 0x0C0C0C},   {25, 8, 0x12140C},  {7, 14, 0x122605},
    {8, 14, 0x183207},
};
const FitPart kJoystickFit[] = {{nullptr, 612, 4, 559}};
const Painting kJoystickPainting = {SPR_RUNNER_JOYSTICK, 38, 37, kJoystick, PaintJoystick, "GHq",
                                   kJoystickPins, Count(kJoystickPins), kJoystickFit, 1, JoystickShade};

}  // namespace

void BuildFirTreeSprite() { BuildPainting(kFirTreePainting); }
void BuildEmblemSprite() { BuildPainting(kEmblemPainting); }
void BuildJoystickSprite() { BuildPainting(kJoystickPainting); }
void BuildRingSprite() { BuildPainting(kRingPainting); }
void BuildLateRunnerItemSprites() {
  BuildPainting(kRainbowPainting);
  BuildPainting(kCubePainting);
  BuildPainting(kDiamondPainting);
  BuildPainting(kFloppyPainting);
}

}  // namespace wimbolt
