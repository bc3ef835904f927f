// Level 19's bees, seen from above, head up: antennae, a dark head, a light
// thorax, a banded body with two see-through waists, a light abdomen, a dark
// tail and a stinger, under two wings of mid-tone stripes on alternate rows.
// The wings close and the body rises one row a frame. Each frame is a map of
// tone and shade per pixel; a variant paints it in its three full colours,
// darkened by the shade.
#include <cstring>

#include "art/builders.h"
#include "art/enemies/derived_colours.h"

namespace wimbolt {
namespace {

// Letters: a-p dark, A-W mid, 0-4 light, each a shade of its tone's full
// colour; '*' dark in the frame-3 full colour (the head's and tail's outer
// corners and the stinger's tip, which reach full brightness in frame 3).

// Body rows 0-6 (antennae and head) and 32-38 (tail and stinger), the same
// in every frame.
const char* const kHead[7] = {
    ".............olln..............nllo.............",
    "...............nlln..........nlln...............",
    ".................nlln......nlln.................",
    "...................jhjjjjjjhj...................",
    "...................jeeeeeeeej...................",
    ".................*jheROOOORehj*.................",
    ".................jeRRccccccRRej.................",
};
const char* const kTail[7] = {
    ".................jeeecccccceeej.................",
    ".................*jRReeeeeeRRj*.................",
    "...................jjROOOORjj...................",
    ".....................jjhhjj.....................",
    ".......................kk.......................",
    ".......................mm.......................",
    ".......................**.......................",
};
// Body rows 7-31 under the wings: widest in frame 1, closing over frames 2
// and 3.
const char* const kWingsWide[25] = {
    "...............OOOOpp321123ppOOOO...............",
    "..........WORPOOOOO3210000123OOOOOPROW..........",
    "........SQ...jfffDB3210000123BDfffj...QS........",
    "......WORUUUUPPNMLKKJ321123JKKLMNPPUUUUROW......",
    "....SQ.......jb3223ML321123LM3223bj.......QS....",
    "....QORUUUUUUPPNMLKOOddddddOOKLMNPPUUUUUUROQ....",
    "..OL.........ifffffMLffffffLMfffffi.........LO..",
    "..QORUUUUUUUUPPOOOOOOiiiiiiOOOOOOPPUUUUUUUUROQ..",
    "..OL.........jffj..ML......LM..jffj.........LO..",
    "OORUUUUUUUUUUPPOOLKKJddddddJKKLOOPPUUUUUUUUUUROS",
    "JL...........jffb33DB321123BD33bffj...........LO",
    "JORUUUUUUUUUUPPNMHFDB321123BDFHMNPPUUUUUUUUUUROO",
    "JL...........jb3223DB321123BD3223bj...........LO",
    "JORUUUUUUUUUUPPLJHFDB321123BDFHJLPPUUUUUUUUUUROO",
    "JL...........jb3223DB321123BD3223bj...........LO",
    "JORUUUUUUUUUUPPNMLKKJddddddJKKLMNPPUUUUUUUUUUROO",
    "OL...........iffffgMLiiiiiiLMgffffi...........LS",
    "..QORUUUUUUUUPRRQQO..........OOOOOPUUUUUUUUROQ..",
    "..OL.........ij..FBddddddddddBDfffi.........LO..",
    "..QORUUUUUUUUPRPOMJ3210000123JKLMOPUUUUUUUUROQ..",
    "....SQ.......ML421000000000000124LM.......QS....",
    "......WORUUUW..cb32100000000123bc..WUUUROW......",
    "...............jb32100000000123bj...............",
    "...............jjcc3210000123ccjj...............",
    ".................jfcc321123ccfj.................",
};
const char* const kWingsHalf[25] = {
    "...............OOOOpp321123ppOOOO...............",
    ".............POOOOO3210000123OOOOOP.............",
    "..........SQMffffDDDB321123BDDDffffMQS..........",
    "..........QORPPNMLKKJ321123JKKLMNPPROQ..........",
    "........SQ...jb3223ML321123LM3223bj...QS........",
    "........QORUUPPNNMLOOJJddJJOOLMNNPPUUROQ........",
    "......OL.....ifffffffMLffLMfffffffi.....LO......",
    "......QORUUUUPPOOOOOOOOiiOOOOOOOOPPUUUUROQ......",
    "......OL.....jj......ML..LM......jj.....LO......",
    "....QORUUUUUUPPOOMLLKJJddJJKLLMOOPPUUUUUUROQ....",
    "....OL.......jffb3223DA33AD3223bffj.......LO....",
    "....QORUUUUUUPPNNJHGEDA33ADEGHJNNPPUUUUUUROQ....",
    "....OL.......jb321123DA33AD321123bj.......LO....",
    "....QORUUUUUUPPMKJHGEDA33ADEGHJKMPPUUUUUUROQ....",
    "....OL.......jb321123DA33AD321123bj.......LO....",
    "....QORUUUUUUPPNNMLLKJJddJJKLLMNNPPUUUUUUROQ....",
    "....OL.......ifffffffMLiiLMfffffffi.......LO....",
    "......QORUUUUPPOOOOOOOO..OOOOOOOOPPUUUUROQ......",
    "......OL.....ifffffffDBddBDfffffffi.....LO......",
    "......QORUUUUPPNNMLLKJJ33JJKLLMNNPPUUUUROQ......",
    "......OL.....jb3223DB321123BD3223bj.....LO......",
    "........QORUUPOMLEB3210000123BELMOPUUROQ........",
    "........SQ.....ML42100000000124LM.....QS........",
    "..........WORPOjjcc3210000123ccjjOPROW..........",
    ".................jfcc321123ccfj.................",
};
const char* const kWingsNarrow[25] = {
    "...............OOOOaa321123aaOOOO...............",
    ".............SQffML4210000124LMffQS.............",
    ".............PPNMLKKJ321123JKKLMNPP.............",
    "..........SQMfb3223DB321123BD3223bfMQS..........",
    "..........QORPPNMLKOO321123OOKLMNPPROQ..........",
    "........OL...ifffffffDBddBDfffffffi...LO........",
    "........QORUUPPOOOOOOOOffOOOOOOOOPPUUROQ........",
    "........OL...ifffffffMLiiLMfffffffi...LO........",
    "........QORUUPPOOOOOOOO..OOOOOOOOPPUUROQ........",
    "......OL.....ifffffffDBddBDfffffffi.....LO......",
    "......QORUUUUPPOOMLLKJJ33JJKLLMOOPPUUUUROQ......",
    "......OL.....jffb3223DB33BD3223bffj.....LO......",
    "......QORUUUUPPNNJHGEDB33BDEGHJNNPPUUUUROQ......",
    "......OL.....jb321123DB33BD321123bj.....LO......",
    "......QORUUUUPPNNMLLKJJ33JJKLLMNNPPUUUUROQ......",
    "......OL.....ifffffffDBddBDfffffffi.....OQ......",
    "......QORUUUUPPOOOOOOOOiiOOOOOOOOPPUUROS........",
    "........OL...jj......ML..LM......jj...LQ........",
    "........QORUUPPNNMLLKJJddJJKLLMNNPPUUROQ........",
    "........OL...jb3223DB321123BD3223bj...OQ........",
    "........QORUUPPNMHFDB321123BDFHMNPPROS..........",
    "..........SQM..jfDB3210000123BDfj..MQV..........",
    ".............WOOOKJ3210000123JKOOOW.............",
    "...............SQfc3210000123cfQS...............",
    "...............SQffcc321123ccffQS...............",
};

enum Tone { kDark, kMid, kLight };

// Shade in thousandths of a letter, or -1 when it is no shade of the tone.
int DarkShade(char c) {
  constexpr int kLevels[] = {701, 720, 750, 760, 780, 800, 820, 840, 880, 900, 920, 930, 946, 965, 1000, 668};
  return c >= 'a' && c <= 'p' ? kLevels[c - 'a'] : -1;
}
// Mid shades are k / 121 for k = 99 .. 121: one level of the yellow bee's wing apiece.
int MidShade(char c) { return c >= 'A' && c <= 'W' ? int(RoundHalfUp(1000 * (99 + c - 'A'), 121)) : -1; }
int LightShade(char c) {
  constexpr int kLevels[] = {932, 945, 957, 982, 1000};
  return c >= '0' && c <= '4' ? kLevels[c - '0'] : -1;
}

struct Rgb {
  int r, g, b;
};
// Full colours per variant: dark, mid, light in frames 1 and 2, and the
// sprites whose brightest pixel of a tone is one step dimmer.
struct BeeColours {
  Rgb dark, mid, light;
  Rgb darkFrame3, lightFrame2, lightFrame3;
  // The darkest shades, chosen per variant within one level of the rule:
  // mid 'B' (frames 1 and 3), mid 'A' (frame 2 alone) and light '0'.
  Rgb midLow, midLowest, lightLow;
  const char* liftedMid;  // mid letters drawn one level above the rule
  int darkDepth;  // 1000: the dark shade as drawn; otherwise deepened (1180) or eased (930)
};
constexpr BeeColours kVariants[5] = {
    {{76, 64, 0}, {121, 121, 108}, {197, 213, 106}, {73, 62, 0}, {197, 213, 106}, {196, 212, 106},
     {100, 100, 89}, {99, 99, 88}, {184, 199, 99}, "", 1000},
    {{124, 34, 0}, {167, 84, 84}, {223, 192, 84}, {120, 33, 0}, {223, 192, 84}, {223, 192, 83},
     {137, 69, 69}, {134, 67, 67}, {208, 179, 78}, "", 1000},
    {{43, 64, 0}, {84, 121, 197}, {172, 214, 190}, {41, 62, 0}, {172, 213, 190}, {171, 213, 189},
     {70, 100, 162}, {68, 98, 159}, {160, 199, 177}, "", 1180},
    {{41, 88, 0}, {82, 145, 82}, {169, 225, 81}, {39, 85, 0}, {169, 224, 81}, {168, 224, 81},
     {68, 120, 68}, {67, 118, 67}, {158, 210, 76}, "", 930},
    {{60, 60, 60}, {121, 121, 121}, {197, 197, 197}, {58, 58, 58}, {197, 197, 197}, {196, 196, 196},
     {101, 101, 101}, {99, 99, 99}, {184, 184, 184}, "FG", 1000},
};

// Colour = full colour x shade, rounded half up; shade in millionths.
uint32_t Shaded(Rgb full, int64_t shade) {
  return Ink(int(RoundHalfUp(full.r * shade, 1000000)), int(RoundHalfUp(full.g * shade, 1000000)),
             int(RoundHalfUp(full.b * shade, 1000000)));
}

void PaintBee(Canvas& c, const char* const* middle, int frame, const BeeColours& v) {
  ClearCanvas(c, 48, 42);
  // Frame f draws body row b at sprite row b + 3 - f: the body rises one row
  // a frame. The head and the tail keep their colours from frame to frame,
  // so in frame 3 they still take the dark full colour of frames 1 and 2.
  for (int body = 0; body <= 38; ++body) {
    const char* row = body <= 6 ? kHead[body] : body >= 32 ? kTail[body - 32] : middle[body - 7];
    const int y = body + 3 - frame;
    const bool headOrTail = (body >= 1 && body <= 6) || body >= 33;
    for (int x = 0; x < 48; ++x) {
      const char letter = row[x];
      if (letter == '.') continue;
      if (letter == '*') {
        c.pixel[y][x] = Ink(v.darkFrame3.r, v.darkFrame3.g, v.darkFrame3.b);
      } else if (int s = DarkShade(letter); s >= 0) {
        const int64_t deep = 1000000 - int64_t(v.darkDepth) * (1000 - s);
        c.pixel[y][x] = Shaded(frame == 3 && !headOrTail ? v.darkFrame3 : v.dark, deep);
      } else if (letter == 'A' || letter == 'B') {
        const Rgb low = letter == 'A' ? v.midLowest : v.midLow;
        c.pixel[y][x] = Ink(low.r, low.g, low.b);
      } else if (letter == '0') {
        c.pixel[y][x] = Ink(v.lightLow.r, v.lightLow.g, v.lightLow.b);
      } else if (int m = MidShade(letter); m >= 0) {
        c.pixel[y][x] = Shaded(v.mid, m * 1000);
        if (std::strchr(v.liftedMid, letter) != nullptr) c.pixel[y][x] += 0x010101;
      } else {
        // Light shades keep one colour in every frame; only the brightest
        // pixels take their own frame's full colour.
        const Rgb full = letter != '4' || frame == 1 ? v.light : frame == 2 ? v.lightFrame2 : v.lightFrame3;
        c.pixel[y][x] = Shaded(full, LightShade(letter) * 1000);
      }
    }
  }
}

}  // namespace

void BuildBeeEnemySprites() {
  static Canvas work;
  const char* const* maps[3] = {kWingsWide, kWingsHalf, kWingsNarrow};
  for (int v = 0; v < 5; ++v)
    for (int f = 0; f < 3; ++f) {
      PaintBee(work, maps[f], f + 1, kVariants[v]);
      PlotCanvas(SPR_ENEMY_BEE + 3 * v + f, work);
    }
}

}  // namespace wimbolt
