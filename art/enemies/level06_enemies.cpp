// The cyclops of level 6: an oval blob, wider than tall, with one large eye
// and a small brown smile. The body hops up 4 pixels a frame while its dark
// pupil looks down-left, up-left and up-right. Painted as boxes on 4 x 2
// cell edges; rows count from the body's top row.
#include "art/builders.h"
#include "art/enemies/enemy_sets.h"

namespace wimbolt {
namespace {

constexpr uint32_t kPupil = Ink(43, 33, 33);  // very dark, but opaque

struct RowSpan {
  int top, bottom, left, right;  // rows relative to the body's top row
};

// The body outline, widest in its middle rows.
constexpr RowSpan kOutline[] = {
    {0, 1, 16, 31},  {2, 3, 12, 35},   {4, 5, 8, 39},    {6, 13, 4, 43},
    {14, 17, 8, 39}, {18, 19, 12, 35}, {20, 21, 16, 31},
};
constexpr RowSpan kEye = {2, 9, 16, 31};
constexpr RowSpan kSmile[] = {{14, 15, 16, 19}, {14, 15, 28, 31}, {16, 17, 20, 27}};

struct CyclopsFrame {
  int bodyTop;
  RowSpan pupil;
};
constexpr CyclopsFrame kFrames[3] = {
    {8, {6, 9, 16, 23}},  // resting on the ground, looking down and to the left
    {4, {2, 5, 16, 23}},  // looking up and to the left
    {0, {2, 5, 24, 31}},  // at the top of the hop, looking up and to the right
};

void PaintSpan(Canvas& canvas, int top, const RowSpan& span, uint32_t ink) {
  PaintBox(canvas, span.left, top + span.top, span.right, top + span.bottom, ink);
}

EnemyFrames PaintCyclopsPictures() {
  EnemyFrames p;
  for (int f = 0; f < 3; ++f) {
    Canvas& c = p.picture[f];
    const int t = kFrames[f].bodyTop;
    ClearCanvas(c, 48, 30);
    for (const RowSpan& span : kOutline) PaintSpan(c, t, span, kEnemyViolet);
    PaintSpan(c, t, kEye, kEnemyWhite);
    PaintSpan(c, t, kFrames[f].pupil, kPupil);
    for (const RowSpan& span : kSmile) PaintSpan(c, t, span, kEnemyBrown);
  }
  return p;
}

}  // namespace

void BuildCyclopsEnemySprites() {
  const EnemyFrames pictures = PaintCyclopsPictures();
  PlotBodyColourSet(SPR_ENEMY_CYCLOPS, pictures.picture, kFramesInOrder, kEnemyViolet,
                    kUsualEnemyBodies, 5);
}

}  // namespace wimbolt
