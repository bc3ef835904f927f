// The loading-screen picture, sprite 900: its pixel table, and the painting
// read back from the sprite the game builds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "art/builders.h"
#include "art/pictures/loading_picture.h"
#include "platform/platform.h"
#include "tests/support/driver.h"
#include "tests/support/sprite_reader.h"

namespace wimbolt {
namespace {

// Checks the loading-screen sprite from two sides: the list of pixel records it is built from, and
// the pixels read back once it is built. The plain tests look at the table alone, first against a
// fresh run of the painting tool, then for order and bounds. The fixture tests build the sprite
// first and read it mainly through test::PixelRgb, where a negative value means see-through. They
// go from exact equality with the table to the sky's formula, the see-through areas, the named
// colours and the ladder's geometry. Boxes and counts are fixed numbers describing this one
// painting, so changed art means changing them too.
constexpr int kPic = SPR_LOADING_PICTURE;
constexpr int kW = 380, kH = 551;

// Both corners belong to the box, so {0, 396, 41, 397} covers 42 columns by 2 rows, 84 positions.
struct Rect { int x0, y0, x1, y1; };  // inclusive
bool In(const Rect& r, int x, int y) { return x >= r.x0 && x <= r.x1 && y >= r.y0 && y <= r.y1; }
bool InAny(const std::vector<Rect>& rs, int x, int y) {
  return std::any_of(rs.begin(), rs.end(), [&](const Rect& r) { return In(r, x, y); });
}
// Packs a colour into 0xRRGGBB. The 64-bit type leaves room for negative values, so see-through
// (-1) can't be mistaken for a colour.
int64_t Rgb(int r, int g, int b) { return int64_t(r) << 16 | g << 8 | b; }
// The channel readers expect a real colour. Given -1 they return 255, as if see-through were
// white, so callers test c >= 0 first or rely on that 255 to fail a limit.
int Red(int64_t c) { return int(c >> 16) & 255; }
int Green(int64_t c) { return int(c >> 8) & 255; }
int Blue(int64_t c) { return int(c) & 255; }

TEST(LoadingPictureTable, AFreshPaintingIsTheEmbeddedTableByteForByte) {
  const std::span<const PicturePixel> t = LoadingPicturePixels();
  // The records are compared as raw memory, so the tool's output has to match PicturePixel's
  // layout in field order and size as well as in values.
  const auto* embedded = reinterpret_cast<const unsigned char*>(t.data());
  const std::vector<unsigned char> fresh = test::ToolOutput(WIMBOLT_LOADING_PAINTER);
  // Vector equality covers length as well as content. Wrapping it in EXPECT_TRUE keeps a mismatch
  // from printing both byte arrays; the message gives the fresh size alone.
  EXPECT_TRUE(fresh == std::vector<unsigned char>(embedded, embedded + t.size_bytes())) << fresh.size() << " bytes";
}

class LoadingPicture : public ::testing::Test {
 protected:
  // Runs before each TEST_F, so those tests start from a newly built sprite whatever an earlier
  // one drew on it. The LoadingPictureTable tests use plain TEST because they read no sprite.
  void SetUp() override { BuildLoadingPictureSprite(); }
};

// The sky's colour by its rule: a base (0, G, B) from a profile in
// s = y - 0.0092 x, odd rows the base, even rows halfway to white.
int64_t SkyRule(int x, int y) {
  // Row 0 is one flat colour. The sloped rule agrees at x = 0, where green is (67 + 255) / 2 =
  // 161, but at x = 379 it would drift down to 159.
  if (y == 0) return Rgb(127, 161, 255);
  struct Key { double s, g, b; };
  const Key keys[] = {{0, 67, 255}, {127, 182, 255}, {211, 42, 167}, {294, 181, 255}, {389, 41, 167}, {421, 44, 186}};
  // The bands tilt slightly: across the full width s falls by about 3.5, so a given colour sits
  // three to four rows lower at the right edge than at the left.
  const double s = y - 0.0092 * x;
  // Finds the segment with keys[k].s below s. Stopping at k = 4 keeps keys[k + 1] inside the six
  // entries. An s outside the keys isn't clamped: the first or last segment is extended in a
  // straight line, as the right end of row 1 needs, where s is about -2.49.
  int k = 0;
  while (k < 4 && s > keys[k + 1].s) ++k;
  const double t = (s - keys[k].s) / (keys[k + 1].s - keys[k].s);
  const int g = int(std::lround(keys[k].g + (keys[k + 1].g - keys[k].g) * t));
  const int b = int(std::lround(keys[k].b + (keys[k + 1].b - keys[k].b) * t));
  // At x = 0, row 1 has s = 1 and green 67 + 115 / 127, rounded to 68, giving (0, 68, 255). Row 2
  // has a base green of 69 and is lightened to (127, 162, 255).
  return y % 2 ? Rgb(0, g, b) : Rgb(127, (g + 255) / 2, (b + 255) / 2);
}

TEST(LoadingPictureTable, RecordsRunRowByRowInsideThePicture) {
  const std::span<const PicturePixel> t = LoadingPicturePixels();
  ASSERT_GT(t.size(), 200000u);
  // The picture has 380 * 551 = 209380 positions. The table must hold fewer, because positions
  // without a record are how most of the see-through pixels arise.
  ASSERT_LT(t.size(), size_t(kW * kH));
  for (size_t i = 0; i < t.size(); ++i) {
    // The column limit must hold before the order check below means anything: x = 380 in row 0
    // would give the same index as x = 0 in row 1.
    ASSERT_LT(t[i].x, kW);
    ASSERT_LT(t[i].y, kH);
    if (i > 0) {
      // Strictly rising row-major indices prove both the order and the absence of duplicates in
      // one pass.
      ASSERT_LT(t[i - 1].y * kW + t[i - 1].x, t[i].y * kW + t[i].x) << i;  // each position once
    }
  }
  EXPECT_EQ(t.front().x, 0);
  EXPECT_EQ(t.front().y, 0);
  EXPECT_EQ(Rgb(t.front().r, t.front().g, t.front().b), Rgb(127, 161, 255));
  EXPECT_EQ(t.back().x, kW - 1);
  EXPECT_EQ(t.back().y, kH - 1);
  EXPECT_EQ(Rgb(t.back().r, t.back().g, t.back().b), Rgb(110, 109, 110));
  // Smooth shading, not a flat palette.
  std::vector<uint32_t> colours;
  for (const PicturePixel& p : t) colours.push_back(uint32_t(p.r) << 16 | p.g << 8 | p.b);
  // std::unique drops adjacent repeats only, so the colours must be sorted for the distance it
  // returns to be the number of distinct ones.
  std::sort(colours.begin(), colours.end());
  EXPECT_GT(std::unique(colours.begin(), colours.end()) - colours.begin(), 20000);
}

TEST_F(LoadingPicture, SpriteHoldsEveryRecordAndNothingElse) {
  ASSERT_EQ(SpriteWidth(kPic), kW);
  ASSERT_EQ(SpriteHeight(kPic), kH);
  // Starts with every position see-through, then the records fill in theirs. A pixel the builder
  // paints without a record therefore fails the comparison just as a lost one does.
  std::vector<int64_t> expected(size_t(kW) * kH, -1);  // no record: see-through
  int nearBlack = 0;
  for (const PicturePixel& p : LoadingPicturePixels()) {
    const int64_t c = Rgb(p.r, p.g, p.b);
    // Pure black doubles as the see-through value in the sprite, so a (0, 0, 0) record reads back
    // as -1. The nearest visible black is (0, 0, 1), which is why the test insists that the table
    // has some.
    expected[size_t(p.y) * kW + p.x] = c == 0 ? -1 : c;  // a black record is see-through too
    nearBlack += c == Rgb(0, 0, 1);
  }
  EXPECT_GT(nearBlack, 0) << "the bee's outline holds (0, 0, 1), which must stay opaque";
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) ASSERT_EQ(test::PixelRgb(kPic, x, y), expected[size_t(y) * kW + x]) << x << "," << y;
}

TEST_F(LoadingPicture, RebuildReplacesTheSprite) {
  // Keeps the raw SpritePixel values in row order; the loop after the rebuild must walk in the
  // same order for first[i++] to line up.
  std::vector<uint32_t> first;
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) first.push_back(SpritePixel(kPic, x, y));
  // Scribble over it; the rebuild must not draw over what was there.
  BeginDrawing(SpriteDrawTarget(kPic));
  // The scribble crosses the full width, including positions that may have no record. A rebuild
  // that merely painted its records over the old sprite would leave (1, 2, 3) showing there.
  for (int x = 0; x < kW; ++x) PlotPixel(x, 300, MakeColour(1, 2, 3));
  EndDrawing();
  BuildLoadingPictureSprite();
  size_t i = 0;
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) ASSERT_EQ(SpritePixel(kPic, x, y), first[i++]) << x << "," << y;
}

TEST_F(LoadingPicture, SkyFollowsItsRuleWhereItIsPlainlySky) {
  // Row 0 is plain; row 1 follows the sloped bands.
  for (int x = 0; x < kW; ++x) ASSERT_EQ(test::PixelRgb(kPic, x, 0), Rgb(127, 161, 255)) << x;
  EXPECT_EQ(test::PixelRgb(kPic, 0, 1), Rgb(0, 68, 255));
  // Here s = 1 - 0.0092 * 379, about -2.49, so green is 67 - 2.25, rounded to 65. Against 68 at
  // the left end, this pins the direction of the slope.
  EXPECT_EQ(test::PixelRgb(kPic, kW - 1, 1), Rgb(0, 65, 255));
  // These boxes start at row 1 or lower and avoid the painted parts. Moving an edge into the bee,
  // the ladder or a wall would compare their colours with the sky formula.
  const Rect plainSky[] = {
      {0, 1, 379, 24},     // the top band, above the ladder and the bee
      {270, 30, 379, 140}, // right of the bee, above the wall
      {60, 150, 110, 184}, // left of the upper wall's coping
      {0, 77, 15, 92},     // between the first two rungs
      {70, 300, 84, 310},  // left of the workman's face
  };
  for (const Rect& r : plainSky)
    for (int y = r.y0; y <= r.y1; ++y)
      for (int x = r.x0; x <= r.x1; ++x) {
        const int64_t got = test::PixelRgb(kPic, x, y), want = SkyRule(x, y);
        // Must come before the channel checks, since a see-through pixel would read as 255 in each
        // channel and could pass for a blue of 255.
        ASSERT_GE(got, 0) << x << "," << y;
        // One step of difference per channel is allowed, which absorbs rounding in the painted
        // values.
        ASSERT_LE(std::abs(Red(got) - Red(want)), 1) << x << "," << y;
        ASSERT_LE(std::abs(Green(got) - Green(want)), 1) << x << "," << y;
        ASSERT_LE(std::abs(Blue(got) - Blue(want)), 1) << x << "," << y;
      }
}

TEST_F(LoadingPicture, SeeThroughOnlyInTheDarkCoresOfItsParts) {
  // Where see-through pixels may lie: the bee's dark parts, the workman's
  // hair, eyes, moustache and mouth, chin, hand, outline, brush and boots, the
  // ladder's rail and bottom rung, the upper wall's mortar, the crack and the
  // signature.
  const std::vector<Rect> parts = {
      {179, 54, 215, 82},   {188, 70, 225, 93},   {215, 83, 246, 115},  {229, 97, 256, 126},
      {88, 256, 175, 283},  {103, 256, 146, 282}, {91, 283, 167, 310},  {107, 311, 172, 322},
      {55, 332, 58, 347},   {82, 324, 190, 440},  {125, 397, 180, 440}, {62, 441, 180, 486},
      {26, 220, 53, 462},   {0, 396, 41, 397},    {254, 160, 379, 328}, {337, 513, 349, 515},
      {349, 545, 370, 548},
  };
  // Never in the sky, the grass or the heart.
  const std::vector<Rect> never = {
      {0, 0, 379, 37},      {60, 150, 110, 184},  {0, 495, 195, 550},   {230, 205, 350, 260},
      {250, 260, 330, 295}, {280, 295, 295, 310}, {0, 77, 15, 92},
  };
  int seeThrough = 0, bottomRung = 0, exposed = 0;
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      if (test::PixelRgb(kPic, x, y) >= 0) continue;
      ++seeThrough;
      // Counts see-through pixels in the bottom rung's two core rows, x from 0 to 41, for the
      // share checked after the loops.
      bottomRung += y >= 396 && y <= 397 && x <= 41;
      ASSERT_TRUE(InAny(parts, x, y)) << x << "," << y;
      // The permitted boxes are coarse: the upper wall's {254, 160, 379, 328} also spans much of
      // the heart. A hole at (300, 240) passes the check above and is caught here.
      ASSERT_FALSE(InAny(never, x, y)) << x << "," << y;
      // A core: its darkest neighbours are near-black.
      // Most lie inside near-black ink; few touch a lighter pixel directly.
      bool touchesLight = false;
      for (const auto& [dx, dy] : {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}}) {
        // Clamping at the border turns an outside neighbour into the pixel itself, which is
        // see-through and so never counts as light.
        const int64_t c = test::PixelRgb(kPic, std::clamp(x + dx, 0, kW - 1), std::clamp(y + dy, 0, kH - 1));
        touchesLight |= c >= 0 && std::max({Red(c), Green(c), Blue(c)}) >= 60;
      }
      exposed += touchesLight;
    }
  // Fewer than one see-through pixel in five may touch a lighter one. A pixel adds at most one to
  // exposed, however many of its neighbours are light.
  EXPECT_LT(exposed * 5, seeThrough) << exposed;
  EXPECT_GT(seeThrough, 1500);
  EXPECT_LT(seeThrough, 6000);
  // The two rows hold 84 positions, so the limit works out at 63 and at least 64 must be
  // see-through.
  EXPECT_GT(bottomRung, 2 * 42 * 3 / 4) << "the bottom rung's core line is mostly see-through";
  // Rows 549 and 550 are whole; the picture has no border.
  for (int y : {549, 550})
    for (int x = 0; x < kW; ++x) ASSERT_GE(test::PixelRgb(kPic, x, y), 0) << x << "," << y;
}

TEST_F(LoadingPicture, WorkmansPupilsAreSeeThroughInLightEyeballs) {
  // Each pupil: a see-through disc whose ring is light grey, not a dark line.
  for (const int cx : {107, 126}) {
    const int cy = 271;
    EXPECT_LT(test::PixelRgb(kPic, cx, cy), 0) << cx;
    int light = 0, ring = 0;
    for (int a = 0; a < 16; ++a) {
      // Takes 16 samples around a circle of radius 4.6, one step being about 2 pi / 16. For cx =
      // 107, a = 0 lands on (112, 271) and a = 4 on (107, 276).
      const int x = int(std::lround(cx + 4.6 * std::cos(a * 0.3927))), y = int(std::lround(cy + 4.6 * std::sin(a * 0.3927)));
      const int64_t c = test::PixelRgb(kPic, x, y);
      ++ring;
      light += c >= 0 && Red(c) > 110 && Green(c) > 110 && Blue(c) > 110;
    }
    // ring ends at 16, so 12 light samples are enough and up to four may fall on something darker.
    EXPECT_GE(light, ring * 3 / 4) << cx;
  }
}

// Every colour the picture names for one of its elements is found there and
// nowhere else: every pixel of it lies inside that element's boxes.
TEST_F(LoadingPicture, NamedColoursLieInTheirElements) {
  const Rect ladder{0, 26, 57, 470}, bee{171, 38, 264, 133}, heart{205, 173, 372, 316}, grass{0, 315, 379, 550},
      hero{31, 219, 191, 489}, upperWall{117, 148, 379, 395}, lowerWall{200, 402, 379, 550},
      signature{344, 544, 372, 550};
  // Elements made of separate pieces get a list of boxes, and a pixel may lie in any of them. This
  // keeps the gap between the pieces out of bounds, which one large box would not.
  const std::vector<Rect> walls{upperWall, lowerWall}, wings{{175, 70, 215, 125}, {225, 55, 255, 85}},
      heartEyes{{249, 212, 273, 238}, {282, 202, 313, 237}}, irises{{267, 223, 275, 230}, {291, 220, 298, 227}},
      boots{{62, 445, 126, 481}, {127, 445, 182, 489}};
  const Rect gloss{321, 182, 360, 219}, glossCore{326, 184, 354, 201}, smile{286, 267, 302, 296},
      lawnTop{0, 335, 379, 460}, cap{85, 219, 163, 262}, face{89, 258, 174, 320}, eyes{102, 264, 138, 278},
      shirt{55, 320, 186, 388}, dungarees{60, 305, 191, 463}, brush{128, 405, 178, 450};
  // atLeast is the least number of pixels of exactly this colour. Even a 1 matters: without it, a
  // colour missing from the picture would pass, having no pixel outside its boxes.
  struct Case { const char* what; int r, g, b; std::vector<Rect> boxes; int atLeast; };
  const Case cases[] = {
      {"rail core, darkest", 3, 3, 3, {ladder}, 1},
      {"rail core, lightest", 24, 24, 24, {ladder}, 1},
      {"rung middle line", 24, 35, 46, {ladder}, 1},
      {"rung lit top", 64, 72, 81, {ladder}, 1},
      {"rung lower side", 44, 52, 61, {ladder}, 1},
      {"bee outline, darkest", 0, 0, 1, {bee}, 1},
      {"bee outline, lightest", 0, 0, 6, {bee}, 1},
      {"bee yellow", 245, 177, 0, {bee}, 1},
      {"bee yellow, deeper", 238, 166, 0, {bee}, 1},
      {"bee band edge", 182, 135, 0, {bee}, 1},
      {"bee wing over yellow", 247, 217, 134, wings, 1},
      {"coping top strip, left", 224, 225, 227, walls, 1},
      {"coping top strip, right", 233, 234, 236, walls, 1},
      {"coping front band", 180, 172, 170, walls, 1},
      {"coping front band", 179, 171, 169, walls, 1},
      {"coping front band", 178, 170, 168, walls, 1},
      {"grey-brown of the walls' shaded faces", 153, 135, 125, walls, 1500},
      {"left face brick", 152, 134, 124, walls, 1},
      {"left face brick, shade strip", 151, 133, 123, walls, 1},
      {"white of the walls' faces", 226, 227, 229, walls, 1500},
      {"front face brick", 225, 226, 228, walls, 1},
      {"front face brick", 223, 224, 226, walls, 1},
      {"crack's light edge", 231, 232, 234, walls, 1},
      {"lower shade strip, lightest", 137, 121, 112, {lowerWall}, 1},
      {"lower shade strip, darkest", 36, 31, 30, {lowerWall}, 1},
      {"crack", 11, 7, 8, {lowerWall}, 200},
      {"crack's core", 2, 0, 1, {lowerWall}, 50},
      {"heart dark red", 89, 3, 0, {heart}, 1},
      {"heart dark red", 110, 6, 0, {heart}, 1},
      {"heart dark red", 118, 6, 0, {heart}, 1},
      {"heart bright red", 174, 0, 0, {heart}, 1},
      {"heart bright red", 175, 0, 0, {heart}, 1},
      {"heart's highlight core", 242, 226, 226, {glossCore}, 40},
      {"heart's highlight pink", 235, 191, 186, {gloss}, 1},
      {"heart's highlight pink", 229, 157, 142, {gloss}, 1},
      {"heart's eye whites", 230, 229, 236, heartEyes, 30},
      {"heart's eye rims, darkest", 41, 0, 0, heartEyes, 1},
      {"heart's eye rims, lightest", 66, 0, 0, heartEyes, 1},
      {"heart's irises", 31, 58, 15, irises, 2},
      {"heart's smile", 37, 2, 0, {smile}, 15},
      {"grass green", 64, 175, 73, {grass}, 12000},
      {"lawn patch", 63, 174, 72, {lawnTop}, 1},
      {"lawn patch", 62, 173, 71, {lawnTop}, 1},
      {"lawn patch", 62, 173, 72, {lawnTop}, 1},
      {"lawn patch", 62, 172, 71, {lawnTop}, 1},
      {"blade strokes", 18, 17, 15, {grass}, 1},
      {"blade strokes", 20, 25, 18, {grass}, 1},
      {"blade strokes", 29, 49, 27, {grass}, 1},
      {"dark green under the boots", 29, 74, 30, {grass}, 1},
      {"cap", 44, 93, 131, {cap}, 1},
      {"cap", 55, 97, 129, {cap}, 1},
      {"face skin", 245, 198, 167, {face}, 1},
      {"face skin, shaded", 198, 134, 100, {face}, 1},
      {"face skin, deepest", 170, 114, 87, {face}, 1},
      {"eye rims, darkest", 116, 120, 125, {eyes}, 1},
      {"eye rims, lightest", 147, 145, 153, {eyes}, 1},
      {"shirt", 203, 210, 231, {shirt}, 1},
      {"shirt, shaded", 180, 191, 216, {shirt}, 1},
      {"dungarees", 2, 72, 107, {dungarees}, 1},
      {"dungarees", 26, 83, 118, {dungarees}, 1},
      {"dungarees", 25, 83, 127, {dungarees}, 1},
      {"dungarees' shadow", 10, 38, 66, {dungarees}, 1},
      {"dungaree legs", 24, 61, 93, {dungarees}, 1},
      {"arm's skin", 245, 198, 168, {hero}, 1},
      {"brush's bristles", 249, 247, 211, {brush}, 5},
      {"brush's bristles", 250, 247, 211, {brush}, 1},
      {"brush's stock", 220, 196, 151, {brush}, 1},
      {"brush's stock", 220, 200, 161, {brush}, 1},
      {"boot uppers", 189, 138, 30, boots, 1},
      {"boot uppers", 189, 141, 30, boots, 1},
      {"boot uppers", 178, 130, 20, boots, 1},
      {"boot uppers", 199, 145, 39, boots, 1},
      {"soles", 80, 63, 40, boots, 1},
      {"soles", 42, 24, 0, boots, 1},
      {"soles", 29, 15, 0, boots, 1},
      // The rail's core ramp passes the signature's darkest grey.
      {"signature's darkest grey", 13, 13, 13, {signature, ladder}, 3},
  };
  // Groups all positions by colour in a single pass, so each case is one lookup instead of another
  // scan of 209380 pixels. See-through positions gather under -1, which no case asks for.
  std::map<int64_t, std::vector<std::pair<int, int>>> where;
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) where[test::PixelRgb(kPic, x, y)].push_back({x, y});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Looking up an absent colour with [] adds an empty list, so the count check reports 0 instead
    // of the lookup failing.
    const auto& at = where[Rgb(c.r, c.g, c.b)];
    EXPECT_GE(int(at.size()), c.atLeast) << c.r << "," << c.g << "," << c.b;
    for (const auto& [x, y] : at) ASSERT_TRUE(InAny(c.boxes, x, y)) << c.r << "," << c.g << "," << c.b << " at " << x << "," << y;
  }
  // The light edge lines the crack's right branch.
  const auto& edge = where[Rgb(231, 232, 234)];
  EXPECT_TRUE(std::any_of(edge.begin(), edge.end(), [](auto& p) { return In({280, 466, 300, 478}, p.first, p.second); }));
  // The signature: neutral greys on the white face, down to (13, 13, 13).
  int darkestGrey = 0;
  for (int y = 544; y <= 550; ++y)
    for (int x = 344; x <= 372; ++x) {
      const int64_t c = test::PixelRgb(kPic, x, y);
      // Skips the wall behind the letters as well as see-through pixels. The wall's white, such as
      // (226, 227, 229), isn't a neutral grey and would fail the equality below.
      if (c < 0 || Red(c) > 200) continue;
      EXPECT_TRUE(Red(c) == Green(c) && Green(c) == Blue(c)) << x << "," << y;
      darkestGrey += c == Rgb(13, 13, 13);
    }
  // The table case for (13, 13, 13) also accepts ladder pixels, so this count inside the
  // signature's own box is what shows that the letters reach that grey.
  EXPECT_GE(darkestGrey, 3);
  // The grass green is the commonest colour of the picture.
  const auto h = test::ColourHistogram(kPic);
  const auto top = std::max_element(h.begin(), h.end(), [](auto& a, auto& b) { return a.second < b.second; });
  EXPECT_EQ(int64_t(top->first), Rgb(64, 175, 73));
}

// Each part's see-through positions, told apart in the table: positions with
// no record and records of (0, 0, 0). Parts whose boxes overlap are counted
// together over their boxes.
TEST_F(LoadingPicture, EachPartHasItsSeeThroughCount) {
  // The sprite shows both kinds of hole as see-through, so they can only be told apart from the
  // records. Positions that no record touches keep the initial 0.
  std::vector<int> kind(size_t(kW) * kH, 0);  // 0 no record, 1 black record, 2 colour
  for (const PicturePixel& p : LoadingPicturePixels())
    kind[size_t(p.y) * kW + p.x] = (p.r | p.g | p.b) == 0 ? 1 : 2;
  struct Part { const char* what; std::vector<Rect> boxes; int unplotted, black; };
  const Part parts[] = {
      {"bee's head cap, dark bands and rear cap",
       {{179, 54, 215, 82}, {188, 70, 225, 93}, {215, 83, 246, 115}, {229, 97, 256, 126}}, 116 + 191 + 304 + 238, 4 + 7 + 2},
      {"workman's hair, ear, eyes, brows, moustache and mouth",
       {{88, 256, 175, 283}, {103, 256, 146, 282}, {91, 283, 167, 310}}, 271 + 167 + 639, 16 + 19},
      {"workman's chin and collar", {{107, 311, 172, 322}}, 10, 1},
      {"workman's arm and hand at the ladder", {{55, 332, 58, 347}}, 10, 0},
      {"workman's body outline, brush hand and brush", {{82, 324, 190, 440}, {125, 397, 180, 440}}, 138 + 213, 5},
      {"workman's legs and boots", {{62, 441, 180, 486}}, 516, 10},
      {"ladder's rail and bottom rung", {{26, 220, 53, 462}, {0, 396, 41, 397}}, 79 + 45, 17 + 25},
      {"upper wall's mortar and coping outline", {{254, 160, 379, 328}}, 37, 18},
      {"lower wall's crack", {{337, 513, 349, 515}}, 1, 1},
      {"signature's letters", {{349, 545, 370, 548}}, 9, 0},
  };
  int unplotted = 0, black = 0;
  for (const Part& part : parts) {
    SCOPED_TRACE(part.what);
    int u = 0, b = 0;
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x)
        if (InAny(part.boxes, x, y)) {
          u += kind[size_t(y) * kW + x] == 0;
          b += kind[size_t(y) * kW + x] == 1;
        }
    EXPECT_EQ(u, part.unplotted);
    EXPECT_EQ(b, part.black);
    // Boxes of different parts don't overlap, so these sums hold no position twice. The listed
    // figures add up to 2984 unplotted and 125 black; matching the whole-picture counts below
    // proves that no hole lies elsewhere.
    unplotted += u;
    black += b;
  }
  // Nothing is see-through outside those parts.
  EXPECT_EQ(std::count(kind.begin(), kind.end(), 0), unplotted);
  EXPECT_EQ(std::count(kind.begin(), kind.end(), 1), black);
  // All but 329 of the unplotted positions lie inside near-black ink.
  int besideLight = 0;
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      if (kind[size_t(y) * kW + x] != 0) continue;
      bool light = false;
      for (const auto& [dx, dy] : {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}}) {
        // Neighbours beyond the picture are skipped, so a hole on the border is judged by the
        // neighbours it has.
        if (x + dx < 0 || x + dx >= kW || y + dy < 0 || y + dy >= kH) continue;
        const int64_t c = test::PixelRgb(kPic, x + dx, y + dy);
        light |= c >= 0 && std::max({Red(c), Green(c), Blue(c)}) >= 60;
      }
      besideLight += light;
    }
  // An exact count over the unplotted positions alone, about 11 percent of the 2984. The looser
  // one-in-five limit in the earlier test takes in the black records too.
  EXPECT_EQ(besideLight, 329);
}

TEST_F(LoadingPicture, LadderRailRungsAndBolts) {
  // The rail's centre line x = 22.5 + 0.0706 (y - 35) is near-black or see-through.
  for (int y : {40, 80, 125, 170, 225, 280, 300, 380, 420, 455}) {
    // The rail leans right going down: x is 23 at y = 40 and 52 at y = 455. The sampled rows all
    // lie between the rungs' rims, so no rung or bolt is read in place of the rail.
    const int x = int(std::lround(22.5 + 0.0706 * (y - 35)));
    const int64_t c = test::PixelRgb(kPic, x, y);
    EXPECT_TRUE(c < 0 || std::max({Red(c), Green(c), Blue(c)}) <= 24) << y;
  }
  // Row ranges are inclusive, and the rim range encloses the core. The bolts sit within a pixel of
  // the rail's centre line: at y = 396 it gives 47.99, and boltX is 48.
  struct Rung { int core0, core1, rim0, rim1, boltX, boltY; int64_t boltLight; };
  const Rung rungs[] = {
      {65, 67, 61, 71, 25, 65, Rgb(150, 147, 143)},     {102, 105, 98, 108, 27, 102, Rgb(168, 165, 162)},
      {144, 148, 142, 151, 30, 145, Rgb(144, 141, 138)}, {193, 197, 188, 203, 34, 193, Rgb(191, 188, 185)},
      {247, 253, 243, 258, 37, 250, Rgb(182, 178, 175)}, {314, 320, 307, 326, 42, 316, Rgb(169, 165, 166)},
      {392, 401, 385, 406, 48, 396, Rgb(211, 209, 210)},
  };
  for (const Rung& r : rungs) {
    SCOPED_TRACE(r.core0);
    EXPECT_EQ(test::PixelRgb(kPic, r.boltX, r.boltY), r.boltLight);
    // Samples the rung to the left of the rail, whose centre is already at x = 25 by the first
    // rung and moves further right below it.
    for (int x : {2, 10, 18}) {
      for (int y = r.core0; y <= r.core1; ++y) {
        const int64_t c = test::PixelRgb(kPic, x, y);
        EXPECT_TRUE(c < 0 || std::max({Red(c), Green(c), Blue(c)}) < 60) << x << "," << y;
      }
      // Sky just outside the rim (the bottom rung stands in the grass blades).
      for (int y : {r.rim0 - 2, r.rim1 + 2}) {
        // Skips just the row below the last rung, 406 + 2 = 408. The row above it, 383, is still
        // checked.
        if (y > 400) continue;
        const int64_t c = test::PixelRgb(kPic, x, y);
        // The sky rule gives red 0 or 127 and a blue of 167 or more, so these limits leave a
        // little room. A see-through pixel reads as red 255 and fails without a separate test.
        EXPECT_TRUE(Red(c) <= 128 && Blue(c) >= 150) << x << "," << y;
      }
    }
  }
}

}  // namespace
}  // namespace wimbolt
