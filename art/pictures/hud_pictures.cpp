// The small pictures of the HUD and the step bonus: the footprint runner,
// the HUD's footprint, the gauge's two marker balls and the life heart.
#include "art/pictures/hud_pictures.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "art/builders.h"
#include "art/common/painted.h"

namespace wimbolt {

namespace {

// A grey picture as a character map: '#' is the flat body colour, 'o' an
// outline pixel whose grey darkens with the empty space around it, '1' to '4'
// fixed greys, 'n' a nearly black speck.
struct GreyPicture {
  int number;
  int width;
  int height;
  int body;           // grey of '#'
  int lightestEdge;   // grey of an outline pixel with one empty neighbour
  int darkestEdge;
  int shadeSpread;        // how far outline greys of one kind scatter
  int edgeGreys;          // how many different greys the outline takes
  const int* fixedGreys;  // greys of '1' to '4'
  bool (*allowed)(char key, uint32_t colour);  // greys the fit may nudge an outline to
  const char* rows[28];
};

// Two bare footprints, heels left and toes right, the left foot above. Each
// sole has a round heel, clearly shorter than the broad ball, joined to it
// along the outer edge by a waist that the arch cuts in from the inner side;
// five toes stand apart in an arc before the ball, from a single pixel on the
// outer edge to the big toe on the inner side. The lower print mirrors the
// upper one, its smallest toe two pixels wide.
const GreyPicture kRunnerFootprints = {
    SPR_RUNNER_FOOTPRINTS, 31, 28, 255, 254, 62, 23, 73, nullptr, GreyBetween<62, 254>,
    {"..................#............", "...........ooooo.....oo........",
     "..........o######o...o#........", "..ooooooo#########o............",
     ".o#################o.o#o.......", "o##################o.o#o.......",
     "o#######o##########o...........", "o######...#########o.o##o......",
     ".o####o...o#######o..o##o......", "..####o...o#######.............",
     "...o#o.....######o.o###o.......", "............o###o..o###o.......",
     "...............................", "...............................",
     "...............................", "...............................",
     "..................ooooo..o###o.", ".........o#o.....######o.o###o.",
     "........####o...o#######.......", ".......o####o...o#######o..o##o",
     "......o######...#########o.o##o", "......o#######o##########o.....",
     "......o##################o.o#o.", ".......o#################o.o#o.",
     "........ooooooo#########o......", "................o######o...o#..",
     ".................ooooo.....oo..", "........................##....."}};

const int kSecondToeGreys[4] = {189, 180, 177, 177};

// The HUD's footprint on its side: toes down the left edge, heel at the right.
const GreyPicture kHudFootprint = {
    SPR_HUD_FOOTPRINT, 30, 13, 179, 138, 3, 7, 22, kSecondToeGreys, GreyBetween<3, 138>,
    {"o##o..e####e.........e######e.", "####.e#######e......e########e",
     "o##o.##########e.e############", "..n..e########################",
     ".o12.#########################", ".o34.e########################",
     "..n...e######################e", "...e#.######################e.",
     "...#e..e###################e..", "........e###########e.........",
     ".....e#..e#########e..........", ".....#e...e#####e.............",
     "........e....................."}};

int EmptyNeighbours(const GreyPicture& picture, int x, int y) {
  int empty = 0;
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx) {
      if (dx == 0 && dy == 0) continue;
      const int nx = x + dx, ny = y + dy;
      if (nx < 0 || ny < 0 || nx >= picture.width || ny >= picture.height ||
          picture.rows[ny][nx] == '.')
        ++empty;
    }
  return empty;
}

void PlotGreyPicture(const GreyPicture& picture) {
  if (BuildRememberedPainting(picture.number)) return;
  // The greys in plotting order; the outline's raw greys are spread over the
  // whole edge range, then fitted to their count of greys.
  uint32_t colours[31 * 28];
  bool edge[31 * 28];
  uint32_t kept[8] = {uint32_t(picture.body) * 0x010101u};
  int keptCount = 1, count = 0, rawDark = 255, rawLight = 0;
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x) {
      const char c = picture.rows[y][x];
      int grey = 0;
      if (c == '.') continue;
      edge[count] = c != '#' && !(c >= '1' && c <= '4');
      if (c == '#') {
        grey = picture.body;
      } else if (c >= '1' && c <= '4') {
        grey = picture.fixedGreys[c - '1'];
        kept[keptCount++] = uint32_t(grey) * 0x010101u;
      } else if (c == 'n') {
        grey = picture.darkestEdge + (x + y) % 5;
      } else {
        // More empty space around the pixel, less of it covered by the foot.
        const int span = picture.lightestEdge - picture.darkestEdge;
        const int empty = EmptyNeighbours(picture, x, y);
        grey = picture.lightestEdge - span * (empty - 1) / 6 - (x * 7 + y * 11) % picture.shadeSpread;
      }
      if (edge[count]) {
        rawDark = std::min(rawDark, grey);
        rawLight = std::max(rawLight, grey);
      }
      colours[count++] = uint32_t(grey);
    }
  const int span = picture.lightestEdge - picture.darkestEdge, rawSpan = std::max(1, rawLight - rawDark);
  for (int i = 0; i < count; ++i) {
    int grey = int(colours[i]);
    if (edge[i]) grey = picture.darkestEdge + ((grey - rawDark) * span + rawSpan / 2) / rawSpan;
    colours[i] = uint32_t(grey) * 0x010101u;
  }
  // The two ends of the range stay where they fell.
  kept[keptCount++] = uint32_t(picture.lightestEdge) * 0x010101u;
  kept[keptCount++] = uint32_t(picture.darkestEdge) * 0x010101u;
  int others = 0;  // different greys off the outline
  for (int k = 0; k < keptCount - 2; ++k) {
    bool repeat = false;
    for (int j = 0; j < k; ++j) repeat = repeat || kept[j] == kept[k];
    others += !repeat;
  }
  const FitPart fit = {nullptr, picture.edgeGreys + others, 0, 0};
  BuildPaintedColours(picture.number, picture.width, picture.height, picture.rows, colours, fit, kept, keptCount,
                      picture.allowed);
}

// Mix over t clamped to 0..1.
uint32_t MixWithin(uint32_t a, uint32_t b, double t) { return Mix(a, b, std::clamp(t, 0.0, 1.0)); }

// The marker ball: one disc drawn in two colourings, lit from the upper left.
struct BallColours {
  int number;
  bool topRightSpeck;  // the green ball's nearly black pixel at row 0, column 8
  uint32_t edgeDark, base, secondLight, thirdTop, thirdBottom, coreDark, coreLight, coreSpot;
  uint32_t spot[3];
};

const BallColours kGreenBall = {SPR_HUD_STEP_MARKER, true,
                                0x000100, 0x428F04, 0xB1DD86, 0xD2F1B3, 0x68B128, 0x68CC11, 0xB0EB78, 0xD5F4B7,
                                {0xE8F8DA, 0xE7F8D5, 0xE9F9DA}};
const BallColours kOrangeBall = {SPR_HUD_STEP_EMPTY, false,
                                 0x960200, 0xDF8402, 0xF6D97A, 0xFAEFAA, 0xE9A81F, 0xE9C60C, 0xF6E86C, 0xFAF2AF,
                                 {0xFDF7D5, 0xFDF7D0, 0xFDF8D5}};

// Columns covered in each row of the 10 x 10 disc.
const int kBallRows[10][2] = {{2, 8}, {1, 8}, {1, 9}, {0, 9}, {0, 9},
                              {0, 9}, {1, 9}, {1, 9}, {2, 8}, {3, 6}};

void PlotBall(const BallColours& ball) {
  // Peel the disc into rings: 1 for the edge, 2, 3, and 4 for the core.
  int ring[10][10] = {};
  for (int y = 0; y < 10; ++y)
    for (int x = kBallRows[y][0]; x <= kBallRows[y][1]; ++x)
      if (ball.topRightSpeck || y != 0 || x != 8) ring[y][x] = -1;
  for (int level = 1; level <= 4; ++level) {
    int next[10][10];
    for (int y = 0; y < 10; ++y)
      for (int x = 0; x < 10; ++x) {
        next[y][x] = ring[y][x];
        if (ring[y][x] != -1) continue;
        bool outer = level == 4;
        const int d[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
        for (const auto& s : d) {
          const int nx = x + s[0], ny = y + s[1];
          if (nx < 0 || ny < 0 || nx > 9 || ny > 9 || (ring[ny][nx] != -1)) outer = true;
        }
        if (outer) next[y][x] = level;
      }
    for (int y = 0; y < 10; ++y)
      for (int x = 0; x < 10; ++x) ring[y][x] = next[y][x];
  }

  NewSprite(ball.number, 10, 10);
  if (BeginDrawing(SpriteDrawTarget(ball.number)) == 0) return;
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 10; ++x) {
      if (ring[y][x] <= 0) continue;
      // light: 1 at the upper left, 0 at the lower right
      const double light = 1.0 - (x + y) / 18.0;
      uint32_t colour;
      if (y == 2 && x == 3) {
        colour = ball.spot[0];
      } else if (y == 2 && x == 4) {
        colour = ball.spot[1];
      } else if (y == 3 && x == 3) {
        colour = ball.spot[2];
      } else if (y == 3 && x == 4) {
        colour = ball.coreSpot;
      } else if (ring[y][x] == 4) {
        colour = MixWithin(ball.coreDark, ball.coreLight, light * 1.1 - 0.1 + (x % 2) * 0.04);
      } else if (ring[y][x] == 3) {
        colour = MixWithin(ball.thirdBottom, ball.thirdTop, 1.0 - y / 8.0 + (x - 4) * 0.03);
      } else if (ring[y][x] == 2) {
        // lighter along the top and the right side
        const double lift = (y <= 1 ? 0.9 - 0.08 * (5 - x) : 0.0) + (x >= 8 ? 0.7 - 0.07 * y : 0.0);
        colour = MixWithin(ball.base, ball.secondLight, lift);
      } else {
        // the edge: near the base colour at the top middle and the right column,
        // darker where the outline steps and along the left and the bottom
        double keep = 0.25;
        if (y == 0) keep = 0.95 - 0.1 * std::abs(x - 5);
        if (x == 9) keep = 0.9 - 0.1 * std::abs(y - 4);
        if (x == 0 || y == 9) keep = 0.35 - 0.03 * y;
        if ((y == 0 && x == 8) || (y == 9 && (x == 3 || x == 6)) || (x == 1 && (y == 1 || y == 7)))
          keep = 0.0;
        colour = MixWithin(ball.edgeDark, ball.base, keep);
      }
      PlotPixel(x, y, MakeColour(InkRed(colour), InkGreen(colour), InkBlue(colour)));
    }
  EndDrawing();
}

// The life heart's silhouette: the covered columns of each row (row 0 has two
// lobe tops), and six dark specks just outside its lower edges.
const int kHeartRuns[15][2] = {{1, 16}, {0, 16}, {0, 17}, {0, 17}, {0, 17},
                               {0, 17}, {0, 17}, {1, 16}, {1, 15}, {2, 15},
                               {3, 14}, {4, 13}, {5, 11}, {6, 10}, {7, 9}};
const int kHeartSpecks[6][2] = {{5, 13}, {11, 13}, {5, 14}, {6, 14}, {10, 14}, {11, 14}};

bool HeartCovers(int x, int y) {
  if (y < 0 || y > 14) return false;
  if (y == 0 && (x == 8 || x == 9)) return false;
  return x >= kHeartRuns[y][0] && x <= kHeartRuns[y][1];
}

bool HeartSpeck(int x, int y) {
  for (const auto& s : kHeartSpecks)
    if (s[0] == x && s[1] == y) return true;
  return false;
}

uint32_t HeartColour(int x, int y) {
  const int left = kHeartRuns[y][0], right = kHeartRuns[y][1];
  const int vary = (x * 7 + y * 3) % 5;  // keeps neighbouring shades apart
  // rim: outermost pixel of each row, the lobe tops and the notch
  const bool rim = y == 0 || x == left || x == right || (y == 1 && (x == 8 || x == 9));
  if (rim) {
    if (y >= 12) return Rgb(50 - 6 * (14 - y) + vary, 14 - 2 * (14 - y), 1);
    if (y == 0) {
      const int centre = x <= 7 ? 4 : 13;
      const int d = std::abs(x - centre);
      return x <= 7 ? Rgb(204 - 45 * d + vary, 98 - 24 * d, 28 - 7 * d)
                    : Rgb(190 - 50 * d + vary, 71 - 19 * d, 8 - 2 * d);
    }
    if (y == 1 && (x == 8 || x == 9)) return Rgb(120 + vary, 45, 5);
    // near-black along the lower slanted edges, (3,0,0) and (1,0,0) from row 9 down
    if (y == 8) return Rgb(10 + vary, 0, 0);
    if (y == 9) return Rgb(x == left ? 3 : 6, 0, 0);
    if (y >= 10) return Rgb((x == left) == (y == 10) ? 1 : 3, 0, 0);
    if (x == left) return Rgb(122 - 14 * std::abs(y - 4) + vary, 59 - 7 * std::abs(y - 4), 22 - 3 * std::abs(y - 4));
    return Rgb(65 - 10 * std::abs(y - 4) + vary, 24 - 4 * std::abs(y - 4), 2);
  }
  if (x == 10 && (y == 2 || y == 3)) return Rgb(255, 147 - 6 * (y - 2), 17 + vary);
  if ((x == 8 || x == 9) && y <= 2) return Rgb(150 + 6 * (x - 8) + vary, 59 + 5 * (x - 8), 7);
  // reflected light just inside the right and lower-right edges
  if (x == right - 1 && y >= 3) {
    const double t = (y - 3) / 10.0;
    const uint32_t c = MixWithin(0xB44601, 0xDA7000, t);
    return Rgb(InkRed(c) + vary, InkGreen(c), InkBlue(c));
  }
  const double d = std::sqrt((x - 3.0) * (x - 3.0) + (y - 3.0) * (y - 3.0));
  uint32_t c;
  if (d < 1.2)
    c = MixWithin(0xFFFFFA, 0xFFF5C8, d / 1.2);
  else if (d < 2.3)
    c = MixWithin(0xFFF2B5, 0xFFEDB3, d - 1.2);
  else if (d < 3.2)
    c = MixWithin(0xFFC85A, 0xFFA425, (d - 2.3) / 0.9);
  else {
    // the body darkens toward a deep band across the lower right, then
    // lightens again in the light thrown back from below
    const double s = x + y;
    if (s <= 8)
      c = MixWithin(0xFFA425, 0xF07D14, (s - 5) / 3.0);
    else if (s <= 12)
      c = MixWithin(0xF07D14, 0xE5630A, (s - 8) / 4.0);
    else if (s <= 17)
      c = MixWithin(0xE5630A, 0xA41A03, (s - 12) / 5.0);
    else
      c = MixWithin(0xA41A03, 0xC45401, (s - 17) / 4.0);
  }
  return Rgb(InkRed(c) - vary, InkGreen(c) + (y % 2), InkBlue(c));
}

// The heart's shading: 200 colours among its 209 pixels, every colour but
// the near-blacks (1,0,0) and (3,0,0) on one pixel only.
const uint32_t kHeartKept[] = {0x010000, 0x030000, 0xFFFFFA, 0x320E01};
const FitPart kHeartFit = {nullptr, 200, 1, 0};

void PlotHeart(int number) {
  if (BuildRememberedPainting(number)) return;
  uint32_t colours[270];
  int count = 0;
  for (int y = 0; y < 15; ++y)
    for (int x = 0; x < 18; ++x) {
      uint32_t c = 0x010000;  // a speck
      if (HeartCovers(x, y)) c = HeartColour(x, y);
      else if (!HeartSpeck(x, y)) continue;
      // never pure black: the near-black rim stays opaque
      colours[count++] = Rgb(std::max(InkRed(c), 1), InkGreen(c), std::min(InkBlue(c), 250));
    }
  // The letter grid the fit works on: h the heart, s a speck.
  static char grid[15][19];
  static const char* rows[15];
  for (int y = 0; y < 15; ++y) {
    for (int x = 0; x < 18; ++x) grid[y][x] = HeartCovers(x, y) ? 'h' : HeartSpeck(x, y) ? 's' : '.';
    rows[y] = grid[y];
  }
  BuildPaintedColours(number, 18, 15, rows, colours, kHeartFit, kHeartKept, Count(kHeartKept));
}

}  // namespace

void PlotRunnerFootprints() { PlotGreyPicture(kRunnerFootprints); }
void PlotHudFootprint() { PlotGreyPicture(kHudFootprint); }
void PlotStepBalls() {
  PlotBall(kGreenBall);
  PlotBall(kOrangeBall);
}
void BuildLifeHeartSprite() { PlotHeart(SPR_LIFE_HEART); }

}  // namespace wimbolt
