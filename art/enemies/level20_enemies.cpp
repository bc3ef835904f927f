// Level 20's beach balls: a ball edged by an outline-blue rim with an open
// hub, divided by an outline-blue cross into four areas in the enemy's two
// fill colours. Frames 1 and 3 carry the upright cross with the colours
// exchanged; frame 2 the turned cross, whose sectors lie between them.
#include "art/builders.h"
#include "art/enemies/enemy_sets.h"

namespace wimbolt {
namespace {

constexpr uint32_t kOutline = Ink(51, 39, 153);

// Rows 0-20 of the ball (rows 21-41 mirror them): first x of the span and
// the width of the rim at each end (0: the whole row is rim).
struct Span {
  int first, rim;
};
constexpr Span kUpperSpans[21] = {
    {18, 0}, {16, 2}, {14, 2}, {11, 3}, {11, 3}, {9, 2},  {9, 2},  {9, 2},  {7, 2},  {7, 2}, {4, 3},
    {4, 3},  {4, 3},  {2, 2},  {2, 2},  {2, 2},  {2, 2},  {2, 2},  {2, 2},  {2, 2},  {2, 2}};

// The left arms of the turned cross: upper-arm row (the lower arm's row is
// 40 minus it) and the arm's columns.
struct ArmRow {
  int row, x0, x1;
};
constexpr ArmRow kArms[] = {{9, 7, 8},    {10, 9, 10},  {11, 9, 10},  {12, 11, 13},
                            {13, 14, 15}, {14, 14, 15}, {15, 16, 17}, {16, 18, 20},
                            {17, 18, 20}};

// Placeholder fills that each enemy's pair replaces.
constexpr uint32_t kFirst = kEnemyViolet, kSecond = kEnemyYellow;

const Span& SpanOfRow(int y) { return kUpperSpans[y <= 20 ? y : 41 - y]; }

bool InHubOpening(int x, int y) { return y >= 19 && y <= 21 && x >= 21 && x <= 26; }

bool OnOutline(int x, int y) {
  const Span& s = SpanOfRow(y);
  const int last = 47 - s.first;
  if (s.rim == 0 || x < s.first + s.rim || x > last - s.rim) return true;
  return (y == 18 || y == 22) && x >= 21 && x <= 26;
}

// Fill of the upright cross in frame 1 (first colour top left and bottom right).
uint32_t UprightPixel(int x, int y) {
  if (OnOutline(x, y) || x == 23 || x == 24 || y == 20 || y == 21) return kOutline;
  const bool left = x <= 22, top = y <= 19;
  return left == top ? kFirst : kSecond;
}

uint32_t TurnedPixel(int x, int y, const int (&armLeft)[42][2]) {
  if (OnOutline(x, y)) return kOutline;
  const int a0 = armLeft[y][0], a1 = armLeft[y][1];
  if (a0 >= 0) {
    if ((x >= a0 && x <= a1) || (x >= 47 - a1 && x <= 47 - a0)) return kOutline;
    return x < a0 || x > 47 - a0 ? kSecond : kFirst;
  }
  return y >= 18 && y <= 22 ? kSecond : kFirst;
}

void PaintBall(Canvas& c, int frame) {
  int armLeft[42][2];
  for (auto& a : armLeft) a[0] = a[1] = -1;
  for (const ArmRow& a : kArms) {
    armLeft[a.row][0] = armLeft[40 - a.row][0] = a.x0;
    armLeft[a.row][1] = armLeft[40 - a.row][1] = a.x1;
  }
  ClearCanvas(c, 48, 42);
  for (int y = 0; y < 42; ++y) {
    const int first = SpanOfRow(y).first;
    for (int x = first; x <= 47 - first; ++x) {
      if (InHubOpening(x, y)) continue;
      c.pixel[y][x] = frame == 2 ? TurnedPixel(x, y, armLeft) : UprightPixel(x, y);
    }
  }
  if (frame == 3) {
    const uint32_t swap[][2] = {{kFirst, kSecond}, {kSecond, kFirst}};
    RecolourCanvas(c, swap, 2);
  }
}

EnemyFrames PaintBalls() {
  EnemyFrames p;
  for (int f = 0; f < 3; ++f) PaintBall(p.picture[f], f + 1);
  return p;
}

const uint32_t kPairs[5][2][2] = {
    {{kFirst, kEnemyViolet}, {kSecond, kEnemyYellow}}, {{kFirst, kEnemyPink}, {kSecond, kEnemyGrey}},
    {{kFirst, kEnemyGreen}, {kSecond, kEnemyGrey}},    {{kFirst, kEnemyYellow}, {kSecond, kEnemyPink}},
    {{kFirst, kEnemyViolet}, {kSecond, kEnemyGreen}}};
const EnemyVariant kBallVariants[5] = {
    {kPairs[0], 2}, {kPairs[1], 2}, {kPairs[2], 2}, {kPairs[3], 2}, {kPairs[4], 2}};

}  // namespace

void BuildBeachBallEnemySprites() {
  const EnemyFrames pictures = PaintBalls();
  PlotVariantSet(SPR_ENEMY_BEACHBALL, pictures.picture, kFramesInOrder, kBallVariants, 5);
}

}  // namespace wimbolt
