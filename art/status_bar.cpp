// The status bar behind the HUD: an 800 x 30 band of dark green whose level
// changes smoothly, darkest in a valley near the left edge and brightest in
// the top-right corner.
//
// The bar is painted from a bilinear blend of twelve control values. The top,
// middle and bottom rows are held as runs; every other row is worked out
// between them: the blend plus the drift of the held rows, cut into level
// bands that fall one step at a time to the row's valley and rise one step at
// a time to its right end, each band boundary kept within one level of the
// blend and of the rows above and below.
#include <cmath>

#include "art/builders.h"

namespace wimbolt {

namespace {

constexpr int kBarWidth = 800;
constexpr int kBarHeight = 30;

const int kControlColumns[6] = {0, 94, 215, 462, 562, 799};
const double kControlTop[6] = {38.8, 37.8, 43.45, 55.95, 60.3, 69.15};
const double kControlBottom[6] = {41.25, 38.4, 42.65, 44.65, 47.2, 49.2};

double PaintingRule(int x, int y) {
  int i = 0;
  while (i < 4 && x > kControlColumns[i + 1]) ++i;
  const double s = double(x - kControlColumns[i]) / (kControlColumns[i + 1] - kControlColumns[i]);
  const double top = kControlTop[i] + s * (kControlTop[i + 1] - kControlTop[i]);
  const double bottom = kControlBottom[i] + s * (kControlBottom[i + 1] - kControlBottom[i]);
  return top + (bottom - top) * y / 29.0;
}

int RoundHalfUp(double v) { return static_cast<int>(std::floor(v + 0.5)); }

// The held rows as (last column, level) runs.
struct Run {
  int last;
  int level;
};

const Run kRow0[] = {{23, 40},  {55, 39},  {98, 38},  {116, 39}, {136, 40}, {156, 41}, {178, 42},
                     {198, 43}, {220, 44}, {242, 45}, {264, 46}, {286, 47}, {310, 48}, {332, 49},
                     {354, 50}, {378, 51}, {400, 52}, {422, 53}, {446, 54}, {470, 55}, {494, 56},
                     {516, 57}, {540, 58}, {566, 59}, {590, 60}, {614, 61}, {642, 62}, {666, 63},
                     {698, 64}, {726, 65}, {738, 66}, {754, 67}, {770, 68}, {799, 69}};
const Run kRow15[] = {{33, 40},  {73, 39},  {104, 38}, {124, 39}, {144, 40}, {168, 41},
                      {196, 42}, {228, 43}, {272, 44}, {334, 45}, {358, 46}, {378, 47},
                      {402, 48}, {430, 49}, {454, 50}, {482, 51}, {510, 52}, {538, 53},
                      {574, 54}, {614, 55}, {710, 56}, {730, 57}, {758, 58}, {799, 59}};
const Run kRow29[] = {{35, 41},  {81, 40},  {111, 39}, {123, 38}, {143, 39}, {164, 40},
                      {188, 41}, {219, 42}, {259, 43}, {335, 44}, {406, 45}, {487, 44},
                      {531, 45}, {587, 46}, {699, 47}, {727, 48}, {799, 49}};

// Per row: level at column 0, the darkest level and its run, the brightest
// level and the column where it starts (it runs to the right edge).
struct RowSummary {
  int left;
  int darkest;
  int darkFirst;
  int darkLast;
  int brightest;
  int brightFirst;
};

const RowSummary kRows[kBarHeight] = {
    {40, 38, 56, 98, 69, 771},   {39, 37, 70, 84, 68, 765},   {39, 37, 64, 88, 68, 775},
    {39, 37, 61, 93, 67, 770},   {39, 37, 64, 94, 66, 760},   {39, 37, 67, 93, 66, 775},
    {39, 37, 70, 92, 65, 769},   {39, 37, 73, 89, 64, 760},   {39, 37, 77, 89, 64, 778},
    {39, 37, 80, 89, 63, 768},   {39, 37, 83, 89, 62, 751},   {40, 37, 86, 88, 62, 781},
    {40, 38, 64, 104, 61, 759},  {40, 38, 66, 104, 60, 750},  {40, 38, 70, 104, 60, 788},
    {40, 38, 74, 104, 59, 759},  {40, 38, 77, 104, 58, 749},  {40, 38, 80, 104, 58, 767},
    {40, 38, 82, 105, 57, 758},  {40, 38, 84, 109, 56, 748},  {40, 38, 87, 108, 56, 771},
    {40, 38, 90, 108, 55, 757},  {40, 38, 94, 110, 55, 795},  {40, 38, 97, 112, 54, 774},
    {40, 38, 98, 112, 53, 760},  {40, 38, 102, 116, 52, 739}, {41, 38, 105, 116, 52, 781},
    {41, 38, 106, 118, 51, 747}, {41, 38, 109, 120, 50, 738}, {41, 38, 112, 123, 49, 728},
};

// The notches of the bottom rows: the level drops back by one over a few columns.
struct Notch {
  int row;
  int level;  // the level around the notch
  int first;
  int last;
};
const Notch kNotches[] = {{27, 49, 668, 690}, {28, 45, 437, 465}, {29, 45, 407, 487}};

// Right of column 300 a new level starts on a lattice of every fourth column
// that moves with the row.
int LatticePhase(int y) {
  static const int kPhase[5] = {3, 1, 3, 2, 0};
  return y == 7 ? 0 : kPhase[y % 5];
}

int bar[kBarHeight][kBarWidth];

void FillRuns(int y, const Run* runs, int count) {
  int x = 0;
  for (int i = 0; i < count; ++i)
    for (; x <= runs[i].last; ++x) bar[y][x] = runs[i].level;
}

int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

// Works out row y between the row above it and the held row `below`, k rows
// further down.
void PaintRow(int y, int below, int k, int heldAbove) {
  const RowSummary& row = kRows[y];
  const double t = double(y - heldAbove) / (below - heldAbove);
  double profile[kBarWidth];
  int rule[kBarWidth];
  for (int x = 0; x < kBarWidth; ++x) {
    // the blend, drifted as the held rows drift from it
    const double driftAbove = bar[heldAbove][x] - PaintingRule(x, heldAbove);
    const double driftBelow = bar[below][x] - PaintingRule(x, below);
    profile[x] = PaintingRule(x, y) + (1 - t) * driftAbove + t * driftBelow;
    rule[x] = RoundHalfUp(PaintingRule(x, y));
  }
  const int* above = bar[y - 1];
  const int* next = bar[below];
  const int* limits[3] = {above, next, rule};
  const int slack[3] = {1, k, 1};

  // Left flank: from the level at column 0 down to the valley. start[L] is the
  // first column at level L or lower.
  int x0 = 0;
  int level = row.left;
  for (int L = row.left - 1; L > row.darkest; --L) {
    int x = x0 + 1;
    while (x < row.darkFirst - 1 && profile[x] >= L + 0.5) ++x;
    int lo = x0 + 1, hi = row.darkFirst - (L - row.darkest);
    for (int i = 0; i < 3; ++i) {
      for (int c = 0; c < row.darkFirst; ++c)
        if (limits[i][c] < L + 1 - slack[i]) { hi = hi < c ? hi : c; break; }
      for (int c = row.darkFirst - 1; c >= 0; --c)
        if (limits[i][c] > L + slack[i]) { lo = lo > c + 1 ? lo : c + 1; break; }
    }
    x = Clamp(x, lo, hi);
    for (int c = x0; c < x; ++c) bar[y][c] = level;
    x0 = x;
    level = L;
  }
  for (int c = x0; c < row.darkFirst; ++c) bar[y][c] = level;
  for (int c = row.darkFirst; c <= row.darkLast; ++c) bar[y][c] = row.darkest;

  // Right flank: from the valley up to the brightest level at the right edge.
  int start = row.darkLast + 1;
  level = row.darkest + 1;
  int runMax[kBarWidth];
  double best = -1e9;
  for (int c = row.darkLast + 1; c < kBarWidth; ++c) {
    best = profile[c] > best ? profile[c] : best;
    runMax[c] = static_cast<int>(std::floor(best + 0.5));
  }
  for (int L = row.darkest + 2; L <= row.brightest; ++L) {
    int x = start + 1;
    while (x < kBarWidth && runMax[x] < L) ++x;
    if (x > 300) {
      int snapped = x;
      for (int d = 0; d <= 2; ++d) {
        if ((x - d) % 4 == LatticePhase(y)) { snapped = x - d; break; }
        if ((x + d) % 4 == LatticePhase(y)) { snapped = x + d; break; }
      }
      x = snapped;
    }
    int lo = start + 1, hi = kBarWidth - (row.brightest - L);
    for (int i = 0; i < 3; ++i) {
      for (int c = kBarWidth - 1; c > row.darkLast; --c)
        if (limits[i][c] < L - slack[i]) { lo = lo > c + 1 ? lo : c + 1; break; }
      for (int c = row.darkLast + 1; c < kBarWidth; ++c)
        if (limits[i][c] > L - 1 + slack[i]) { hi = hi < c ? hi : c; break; }
    }
    for (const Notch& notch : kNotches) {
      if (notch.row == y && L == notch.level) hi = hi < notch.first - 1 ? hi : notch.first - 1;
      if (notch.row == y && L == notch.level + 1) lo = lo > notch.last + 2 ? lo : notch.last + 2;
      // keep the rows above a notch within one level of it
      if (notch.row > y && L == notch.level - 1 + (notch.row - y) + 1)
        lo = lo > notch.last + 1 ? lo : notch.last + 1;
      // and the rows below it
      if (notch.row < y && L == notch.level + (y - notch.row))
        lo = lo > notch.last + 1 ? lo : notch.last + 1;
    }
    if (L == row.brightest) x = row.brightFirst;
    x = Clamp(x, lo, hi);
    for (int c = start; c < x; ++c) bar[y][c] = level;
    start = x;
    level = L;
  }
  for (int c = start; c < kBarWidth; ++c) bar[y][c] = level;
  for (const Notch& notch : kNotches)
    if (notch.row == y)
      for (int c = notch.first; c <= notch.last; ++c) bar[y][c] = notch.level - 1;
}

}  // namespace

void BuildStatusBarSprite() {
  FillRuns(0, kRow0, sizeof kRow0 / sizeof kRow0[0]);
  FillRuns(15, kRow15, sizeof kRow15 / sizeof kRow15[0]);
  FillRuns(29, kRow29, sizeof kRow29 / sizeof kRow29[0]);
  for (int y = 1; y < 15; ++y) PaintRow(y, 15, 15 - y, 0);
  for (int y = 16; y < 29; ++y) PaintRow(y, 29, 29 - y, 15);

  NewSprite(SPR_STATUS_BAR, kBarWidth, kBarHeight);
  if (BeginDrawing(SpriteDrawTarget(SPR_STATUS_BAR)) == 0) return;
  for (int y = 0; y < kBarHeight; ++y)
    for (int x = 0; x < kBarWidth; ++x) PlotPixel(x, y, MakeColour(0, bar[y][x], 0));
  EndDrawing();
}

}  // namespace wimbolt
