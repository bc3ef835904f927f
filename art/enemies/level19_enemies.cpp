// Level 19's bees, seen from above, head up: antennae, a dark head, a light
// thorax, a banded body with two see-through waists, a light abdomen, a dark
// tail and a stinger, under two wings of mid-tone stripes on alternate rows.
// The wings close and the body rises one row a frame. Each frame is a map of
// tone and shade per pixel; a variant paints it in its three full colours,
// darkened by the shade. The letters give each pixel's shade as drawn; a
// fit then moves single shades by a step or two, so that each sprite and
// each tone has its number of colours.
#include <algorithm>
#include <map>
#include <vector>

#include "art/builders.h"
#include "art/common/derived_colours.h"
#include "art/common/recorded_sprites.h"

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
constexpr uint32_t InkOf(Rgb c) { return Ink(c.r, c.g, c.b); }
// Full colours per variant: dark, mid, light in frames 1 and 2, and the
// sprites whose brightest pixel of a tone is one step dimmer; the darkest
// colours; and the colour counts each sprite and tone has.
struct BeeColours {
  Rgb dark, mid, light;
  Rgb darkFrame3, lightFrame2, lightFrame3;
  Rgb darkest;            // of the dark tone, over the three frames
  Rgb midLow, midLowest;  // the darkest mid: frames 1 and 3, frame 2
  Rgb lightLow;           // the darkest light colour, also its most frequent
  int darkDepth;          // 1000: the dark shade as drawn; deepened (1180) or eased (930)
  int spriteColours[3];
  int toneColours[3];
  Rgb frequent[3];
  int frequentCount[3];
};
constexpr BeeColours kVariants[5] = {
    {{76, 64, 0}, {121, 121, 108}, {197, 213, 106}, {73, 62, 0}, {197, 213, 106}, {196, 212, 106},
     {51, 43, 0}, {100, 100, 89}, {99, 99, 88}, {184, 199, 99}, 1000,
     {74, 78, 72}, {30, 33, 20}, {{60, 51, 0}, {119, 119, 105}, {184, 199, 99}}, {152, 220, 116}},
    {{124, 34, 0}, {167, 84, 84}, {223, 192, 84}, {120, 33, 0}, {223, 192, 84}, {223, 192, 83},
     {83, 23, 0}, {137, 69, 69}, {134, 67, 67}, {208, 179, 78}, 1000,
     {77, 79, 72}, {30, 42, 18}, {{100, 27, 0}, {164, 82, 82}, {208, 179, 78}}, {126, 220, 116}},
    {{43, 64, 0}, {84, 121, 197}, {172, 214, 190}, {41, 62, 0}, {172, 213, 190}, {171, 213, 189},
     {26, 39, 0}, {70, 100, 162}, {68, 98, 159}, {160, 199, 177}, 1180,
     {78, 81, 76}, {26, 46, 20}, {{33, 49, 0}, {82, 119, 192}, {160, 199, 177}}, {132, 220, 116}},
    {{41, 88, 0}, {82, 145, 82}, {169, 225, 81}, {39, 85, 0}, {169, 224, 81}, {168, 224, 81},
     {28, 61, 0}, {68, 120, 68}, {67, 118, 67}, {158, 210, 76}, 930,
     {73, 75, 72}, {27, 34, 23}, {{33, 71, 0}, {80, 142, 80}, {158, 210, 76}}, {152, 224, 116}},
    {{60, 60, 60}, {121, 121, 121}, {197, 197, 197}, {58, 58, 58}, {197, 197, 197}, {196, 196, 196},
     {40, 40, 40}, {101, 101, 101}, {99, 99, 99}, {184, 184, 184}, 1000,
     {52, 53, 48}, {20, 22, 13}, {{48, 48, 48}, {119, 119, 119}, {184, 184, 184}}, {140, 224, 116}},
};
constexpr int kYellow = 0, kGrey = 4;

int Top(uint32_t c) { return std::max({InkRed(c), InkGreen(c), InkBlue(c)}); }
int Sum(uint32_t c) { return InkRed(c) + InkGreen(c) + InkBlue(c); }

// ---- the pixels of the three frames --------------------------------------------
const char* BodyRow(int frame, int body) {
  const char* const* maps[3] = {kWingsWide, kWingsHalf, kWingsNarrow};
  return body <= 6 ? kHead[body] : body >= 32 ? kTail[body - 32] : maps[frame - 1][body - 7];
}

int ToneOf(char letter) {
  if (letter == '.') return -1;
  if (letter == '*' || DarkShade(letter) >= 0) return kDark;
  return MidShade(letter) >= 0 ? kMid : kLight;
}

// Head and tail keep their colours from frame to frame: frames 1 and 2 in
// body rows 0-7 and 31-38, frame 3 with them in body rows 1-6 and 33-38.
int SharedFrames(int frame, int body) {
  const bool firstTwo = body <= 7 || body >= 31, all = (body >= 1 && body <= 6) || body >= 33;
  if (all) return 7;
  if (firstTwo && frame <= 2) return 3;
  return 1 << (frame - 1);
}

// ---- the fit ---------------------------------------------------------------------
// Each item is a pixel, its mirror when both have the same letter, and the
// same pixels of the frames that share them. It takes a colour of its
// tone's shade ladder whose shade lies within reach of its shade as drawn
// (millionths: dark, mid, light). The yellow bee's fit reaches furthest; the
// other bees follow its shades closely, so that a cell has nearly the same
// shade in every variant.
constexpr int kReach[3] = {40000, 25000, 15000};
constexpr int kFollow[3] = {12000, 8000, 4500};
struct BeeItem {
  const std::vector<ShadeStep>* ladder;
  int base;            // ladder step of the shade as drawn
  int shade;           // the shade as drawn
  int floor, ceiling;  // largest channel allowed
  uint32_t darkest;    // the one colour whose largest channel is the floor
  int greyFloor;       // the grey twin's darkest mid
  const BeeColours* colours;
};
struct BeeFit {
  const FitItem* items;
  std::vector<BeeItem> extra;
  const int* reach;
};
constexpr uint32_t kLifted = 0x80000000u;  // the grey twin one level above

int StepOf(const std::vector<ShadeStep>& ladder, uint32_t colour) {
  const auto at = std::lower_bound(ladder.begin(), ladder.end(), colour,
                                   [](const ShadeStep& s, uint32_t c) { return Sum(s.colour) < Sum(c); });
  return at != ladder.end() && at->colour == colour ? int(at - ladder.begin()) : -1;
}

uint32_t GreyTwin(uint32_t colour) {
  const int v = InkRed(colour) + (colour & kLifted ? 1 : 0);
  return Ink(v, v, v);
}

Rgb FullColour(const BeeColours& c, int tone, int frame) {
  if (tone == kMid) return c.mid;
  if (tone == kDark) return frame == 3 ? c.darkFrame3 : c.dark;
  return frame == 1 ? c.light : frame == 2 ? c.lightFrame2 : c.lightFrame3;
}

// Measured by its own shade (its largest channel over the full colour's), a
// colour is within one level of the rule in every channel; the tone's most
// frequent colour is the set's own.
bool NearRule(uint32_t c, Rgb full, Rgb frequent) {
  if (c == InkOf(frequent)) return true;
  const int top = std::max({full.r, full.g, full.b}), m = Top(c);
  return std::abs(InkRed(c) * top - full.r * m) <= top && std::abs(InkGreen(c) * top - full.g * m) <= top &&
         std::abs(InkBlue(c) * top - full.b * m) <= top;
}

bool BeeAllows(const FitItem& item, uint32_t colour, const void* context) {
  const BeeFit& fit = *static_cast<const BeeFit*>(context);
  const BeeItem& e = fit.extra[size_t(&item - fit.items)];
  const uint32_t ink = colour & ~kLifted;
  const int step = StepOf(*e.ladder, ink);
  if (step < 0 || Top(ink) < e.floor || Top(ink) > e.ceiling || (Top(ink) == e.floor && ink != e.darkest)) return false;
  const int reach = fit.reach[item.pool % 3];
  const int next = step + 1 < int(e.ladder->size()) ? (*e.ladder)[size_t(step) + 1].shade : 1000001;
  if ((*e.ladder)[size_t(step)].shade > e.shade + reach || next <= e.shade - reach) return false;
  const int frames = (item.sprites | item.sprites >> 3) & 7, tone = item.pool % 3;
  for (int f = 1; f <= 3; ++f)
    if ((frames >> (f - 1) & 1) && !NearRule(ink, FullColour(*e.colours, tone, f), e.colours->frequent[tone]))
      return false;
  // The grey twin's light stays below its own full colour as well.
  for (int f = 1; f <= 3; ++f)
    if (item.twinSprites != 0 && tone == kLight && (frames >> (f - 1) & 1) &&
        InkRed(ink) >= FullColour(kVariants[kGrey], kLight, f).r)
      return false;
  if (colour & kLifted) {
    if (item.twinSprites == 0 || item.pool != kMid) return false;
    if (InkRed(ink) + 1 >= kVariants[kGrey].mid.r) return false;  // full brightness stays with the drawing
  }
  return item.twinSprites == 0 || item.pool != kMid || InkRed(GreyTwin(colour)) >= e.greyFloor;
}

uint32_t BeePropose(const FitItem& item, uint32_t random, const void* context) {
  const BeeFit& fit = *static_cast<const BeeFit*>(context);
  const BeeItem& e = fit.extra[size_t(&item - fit.items)];
  const int reach = fit.reach[item.pool % 3], shade = e.shade - reach + int(random % uint32_t(2 * reach + 1));
  int step = e.base;
  while (step > 0 && (*e.ladder)[size_t(step)].shade > shade) --step;
  while (step + 1 < int(e.ladder->size()) && (*e.ladder)[size_t(step) + 1].shade <= shade) ++step;
  const bool lift = item.twinSprites != 0 && item.pool == kMid && (random >> 20) % 8 == 0;
  return (*e.ladder)[size_t(step)].colour | (lift ? kLifted : 0);
}

struct Ladders {
  std::vector<ShadeStep> dark, darkFrame3, mid, light;
};
// The most frequent colour of a tone is the variant's own; where the rule
// misses it by one level (the yellow and the blue wing), it joins the
// ladder beside the rule's colours of its largest channel.
void AddColour(std::vector<ShadeStep>& ladder, Rgb colour) {
  const uint32_t c = InkOf(colour);
  auto at = ladder.begin();
  while (at != ladder.end() && Sum(at->colour) < Sum(c)) ++at;
  if (at != ladder.end() && at->colour == c) return;
  // It takes the upper half of its darker neighbour's shades.
  const int upper = at == ladder.end() ? 1000000 : at->shade;
  const int shade = at == ladder.begin() ? upper : ((at - 1)->shade + upper) / 2;
  ladder.insert(at, {c, shade});
}
void FillLadders(Ladders& l, const BeeColours& v) {
  l.dark = ShadeLadder(v.dark.r, v.dark.g, v.dark.b, 550000);
  l.darkFrame3 = ShadeLadder(v.darkFrame3.r, v.darkFrame3.g, v.darkFrame3.b, 550000);
  l.mid = ShadeLadder(v.mid.r, v.mid.g, v.mid.b, 750000);
  l.light = ShadeLadder(v.light.r, v.light.g, v.light.b, 900000);
  AddColour(l.dark, v.frequent[kDark]);
  AddColour(l.mid, v.frequent[kMid]);
  AddColour(l.light, v.frequent[kLight]);
}

// The fixed pixels of each frame: the brightest of each tone.
uint32_t NamedColour(const BeeColours& v, int frame, int x, int y, char letter) {
  const int body = y - 3 + frame, mx = std::min(x, 47 - x);
  if (letter == '*') return InkOf(v.darkFrame3);
  if (body == 0 && mx == 13) return InkOf(frame == 3 ? v.darkFrame3 : v.dark);
  struct Named { int frame, x, y; };
  constexpr Named kMid1[] = {{1, 10, 10}, {1, 6, 12}, {1, 6, 30}, {1, 12, 30}, {2, 10, 31}, {3, 13, 29}};
  for (const Named& n : kMid1)
    if (n.frame == frame && n.x == mx && n.y == y) return InkOf(v.mid);
  constexpr Named kLight1[] = {{1, 15, 29}, {2, 17, 30}, {3, 19, 8}};
  for (const Named& n : kLight1)
    if (n.frame == frame && n.x == mx && n.y == y)
      return InkOf(frame == 1 ? v.light : frame == 2 ? v.lightFrame2 : v.lightFrame3);
  return 0;
}

// The yellow bee as fitted: its items and the shade each took (millionths).
struct YellowFit {
  std::vector<FitItem> items;
  std::vector<int> shade;
};

// Works out one variant's three frames. The yellow bee's fit also fits the
// grey bee's mid and light tones, which follow it; the other bees then
// follow the yellow bee's shades.
void FitBees(int variant, YellowFit& yellow, Canvas (&out)[5][3]) {
  const bool lead = variant == kYellow;
  const BeeColours& v = kVariants[variant];
  const BeeColours& grey = kVariants[kGrey];
  Ladders ladders;
  FillLadders(ladders, v);
  std::vector<FitItem> items;
  BeeFit fit{nullptr, {}, lead ? kReach : kFollow};
  std::map<int, int> itemOf;  // (frames, body row, column) -> item
  struct Place { int item, frame, x, y; };
  std::vector<Place> places;
  for (int f = 1; f <= 3; ++f)
    for (int body = 0; body <= 38; ++body) {
      const char* row = BodyRow(f, body);
      const int y = body + 3 - f;
      for (int x = 0; x < 48; ++x) {
        const int tone = ToneOf(row[x]);
        if (tone < 0) continue;
        // One item per cell and its mirror, shared by the frames that keep
        // the cell's colour.
        const int frames = SharedFrames(f, body);
        const int mx = row[47 - x] == row[x] ? std::min(x, 47 - x) : x;
        const int key = (frames * 64 + body) * 64 + mx;
        if (auto it = itemOf.find(key); it != itemOf.end()) {
          places.push_back({it->second, f, x, y});
          continue;
        }
        const int index = int(items.size());
        const std::vector<ShadeStep>& ladder = tone == kMid    ? ladders.mid
                                               : tone == kLight ? ladders.light
                                               : f == 3 && frames == 4 ? ladders.darkFrame3
                                                                      : ladders.dark;
        const int drawn = row[x] == '*'     ? 1000000
                          : tone == kDark   ? DarkShade(row[x]) * 1000
                          : tone == kMid    ? MidShade(row[x]) * 1000
                                            : LightShade(row[x]) * 1000;
        int shade = lead ? drawn : yellow.shade[size_t(index)];
        if (tone == kDark) shade = 1000000 - (1000000 - shade) / 1000 * v.darkDepth;
        int base = 0;
        while (base + 1 < int(ladder.size()) && ladder[size_t(base) + 1].shade <= shade) ++base;
        int ceiling = 255;
        for (int g = 1; g <= 3; ++g)
          if (frames >> (g - 1) & 1) ceiling = std::min(ceiling, Top(InkOf(FullColour(v, tone, g))));
        const uint32_t darkest = InkOf(tone == kDark    ? v.darkest
                                       : tone == kLight ? v.lightLow
                                       : frames == 2    ? v.midLowest
                                                        : v.midLow);
        FitItem item{0, 0, uint8_t(frames), uint8_t(row[47 - x] == row[x] ? 2 : 1), uint8_t(tone), false};
        if (lead && tone != kDark) item.twinSprites = uint8_t(frames << 3), item.twinPool = uint8_t(3 + tone);
        item.colour = item.rule = ladder[size_t(base)].colour;
        // Only the cells drawn at full brightness reach it, in every variant
        // alike; the others stay below. The grey bee's mid and light tones
        // are the yellow bee's.
        if (const uint32_t named = NamedColour(v, f, x, y, row[x]); named != 0)
          item.colour = named, item.pinned = true;
        else if (drawn >= 1000000)
          item.colour = InkOf(FullColour(v, tone, f)), item.pinned = true;
        if (variant == kGrey && tone != kDark)
          item.colour = GreyTwin(yellow.items[size_t(index)].colour), item.pinned = true;
        --ceiling;
        itemOf[key] = index;
        places.push_back({index, f, x, y});
        items.push_back(item);
        fit.extra.push_back({&ladder, base, shade, Top(darkest), ceiling, darkest,
                             frames == 2 ? grey.midLowest.r : grey.midLow.r, &v});
      }
    }
  // The darkest colour of each tone, pinned where the drawing is darkest.
  auto pinDarkest = [&](int pool, int frames, uint32_t colour) {
    int best = -1;
    for (int i = 0; i < int(items.size()); ++i)
      if (items[i].pool == pool && !items[i].pinned && items[i].sprites == frames &&
          (best < 0 || fit.extra[size_t(i)].base < fit.extra[size_t(best)].base))
        best = i;
    items[size_t(best)].colour = colour, items[size_t(best)].pinned = true;
  };
  for (int f = 1; f <= 3 && variant != kGrey; ++f) {
    pinDarkest(kLight, 1 << (f - 1), InkOf(v.lightLow));
    pinDarkest(kMid, 1 << (f - 1), InkOf(f == 2 ? v.midLowest : v.midLow) | (lead && f != 2 ? kLifted : 0));
  }
  pinDarkest(kDark, 1, InkOf(v.darkest));
  // A shade that the limits refuse starts at the nearest one allowed.
  fit.items = items.data();
  for (size_t i = 0; i < items.size(); ++i) {
    FitItem& item = items[i];
    const BeeItem& e = fit.extra[i];
    for (int d = 0; !item.pinned && !BeeAllows(item, item.colour, &fit) && d < int(e.ladder->size()); ++d)
      for (int step : {e.base + d, e.base - d})
        for (uint32_t lift : {0u, kLifted})
          if (step >= 0 && step < int(e.ladder->size()) && !BeeAllows(item, item.colour, &fit))
            item.colour = (*e.ladder)[size_t(step)].colour | lift;
  }
  FitTargets targets{};
  for (int i = 0; i < 3; ++i) {
    targets.spriteColours[i] = v.spriteColours[i];
    targets.poolColours[i] = v.toneColours[i];
    targets.frequent[i] = InkOf(v.frequent[i]) & 0xFFFFFF;
    targets.frequentCount[i] = v.frequentCount[i];
    if (!lead) continue;
    targets.spriteColours[3 + i] = -1;  // settled with the grey bee's dark tone
    if (i == kDark) continue;
    targets.poolColours[3 + i] = grey.toneColours[i];
    targets.frequent[3 + i] = InkOf(grey.frequent[i]) & 0xFFFFFF;
    targets.frequentCount[3 + i] = grey.frequentCount[i];
  }
  targets.onRule = -1;
  if (lead) targets.marked = 55;  // grey wing pixels one level above the yellow bee's
  FitRules rules{BeeAllows, BeePropose, &fit};
  rules.twin = GreyTwin;
  FitColourCounts(items.data(), int(items.size()), targets, rules, 19 + uint32_t(variant), 600000);
  if (lead) {
    // The shade each item took: the middle of its colour's shades.
    yellow.items = items;
    yellow.shade.clear();
    for (size_t i = 0; i < items.size(); ++i) {
      const BeeItem& e = fit.extra[i];
      const int step = StepOf(*e.ladder, items[i].colour & ~kLifted);
      const int next = step >= 0 && step + 1 < int(e.ladder->size()) ? (*e.ladder)[size_t(step) + 1].shade : 1000000;
      yellow.shade.push_back(step < 0 ? e.shade : ((*e.ladder)[size_t(step)].shade + next) / 2);
    }
  }
  for (int f = 0; f < 3; ++f) ClearCanvas(out[variant][f], 48, 42);
  for (const Place& p : places) out[variant][p.frame - 1].pixel[p.y][p.x] = items[size_t(p.item)].colour & ~kLifted;
}

}  // namespace

void BuildBeeEnemySprites() {
  if (BuildRememberedSprites(SPR_ENEMY_BEE, 15)) return;
  static Canvas bees[5][3];
  YellowFit yellow;
  for (int v : {kYellow, kGrey, 1, 2, 3}) FitBees(v, yellow, bees);
  for (int v = 0; v < 5; ++v)
    for (int f = 0; f < 3; ++f) PlotCanvas(SPR_ENEMY_BEE + 3 * v + f, bees[v][f]);
}

}  // namespace wimbolt
