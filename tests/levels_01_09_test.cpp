// Levels 1 to 9: every field of their rows against the level descriptions,
// wall segment by wall segment and ladder by ladder, with the sizes of the
// catch boxes and pictures the rows name.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "levels/layout.h"
#include "shell/numbers.h"
#include "shell/registry.h"

namespace wimbolt {
namespace {

// Short names keep each ladder of the table to one slot of five values. In these nine levels a D
// ladder is also one the hero cannot climb, and an N ladder one he can.
constexpr LadderLook N = LadderLook::normal;
constexpr LadderLook D = LadderLook::dark;
constexpr EnemyClimbs A = EnemyClimbs::all;
// Ladders split between the enemies occur in levels 3 and 4 alone. In level 3, for instance, enemy
// 1 has the band-2 ladder at 387, while enemies 2 to 5 have the dark one at 105.
constexpr EnemyClimbs E1 = EnemyClimbs::enemy1Only;
constexpr EnemyClimbs E25 = EnemyClimbs::enemies2to5Only;

// The defaulted comparison lets one EXPECT_EQ check width and height together.
struct Size {
  int width, height;
  bool operator==(const Size&) const = default;
};

// Searches by the sprite's number, because its position in kSpriteRows need not equal that number.
// The first match wins.
Size SizeOf(int number) {
  for (size_t i = 0; i < kSpriteRowCount; ++i)
    if (kSpriteRows[i].number == number) return {kSpriteRows[i].width, kSpriteRows[i].height};
  // A non-fatal failure, since gtest's fatal ones need a function that returns void. The 0 by 0
  // handed back then fails the caller's comparison as well, as no size in the table is zero.
  ADD_FAILURE() << "no sprite " << number;
  return {0, 0};
}

// Puts the on flag ahead of the three channels so that one comparison covers all four. A tint that
// is off must therefore also have its channels at 0 to equal kNone: {0, 30, 30, 30} would fail.
std::array<int, 4> Rgb(const Tint& t) { return {t.on, t.r, t.g, t.b}; }
constexpr std::array<int, 4> kNone = {0, 0, 0, 0};
constexpr std::array<int, 4> On(int r, int g, int b) { return {1, r, g, b}; }

// The table fills this struct by position, so its fields and the rows must change together. Many
// neighbours are plain ints: two of them swapped here would still compile and only show up as
// failed checks.
struct EarlyRow {
  int level;
  ScoreOnEntry score;
  MusicOnEntry music;
  EnemyAnimOnEntry anim;
  // The floor is laid from x 0 in steps of floorStepX while x is at most floorLastX. Level 1, with
  // 357 and 720, gets tiles at 0, 357 and 714; level 2, with 216 and 648, gets a fourth tile
  // exactly on its limit.
  int floorSprite, floorStepX, floorLastX;
  // Compared index by index, so the order counts as well as the content. The zero entry that ends
  // a shorter list in the layout is not written here.
  std::vector<WallSegment> walls;
  int wallIntensity;
  // Each slot holds band, x, look, whether the hero climbs it and which enemies do. Bands count
  // upwards from the bottom floor, 1 to 4.
  std::vector<LadderSlot> ladders;
  // darkTint is on just in levels 3, 4 and 8, the ones whose ladder lists contain a D entry.
  std::array<int, 4> tint, darkTint;
  int heroMaxX;
  std::array<int, 4> heroUpFromY;
  int enemyMinX, enemyMaxX;
  // Heights of the five enemy rows from the top down, 94 px apart.
  std::array<int, 5> rowY;
  int drawOffsetY;
  std::array<EnemyStart, 5> starts;
  std::array<int, 5> sprites;
  // A list that is not empty needs five entries, one for each enemy, because the test indexes it
  // by enemy without a bounds check. The same goes for tints below.
  std::vector<std::array<int, 3>> frameOrder;  // empty: shared
  std::vector<std::array<int, 4>> tints;       // empty: none
  int hitBox;
  // The size is looked up through the sprite number the layout names, so resizing that sprite
  // fails this test even when the layout itself is unchanged.
  Size hitBoxSize;
  int appleValue, applePopup;
  int runnerPicture;
  Size runnerSize;
  int runnerValue;
  // Up to level 6 the first box has the same number as runnerPicture. Levels 7 to 9 keep 136 while
  // their pictures are 268, 269 and 270, so the box cannot be derived from the picture.
  std::array<int, 3> runnerHitBoxes;
};

// Used by all the rows but level 4, which has 291 in place of 295 as its second value.
constexpr std::array<int, 4> kUsualUp = {388, 295, 200, 106};
// Levels 1 and 2 use these heights, each 4 px further down the screen than its counterpart in
// kRows.
constexpr std::array<int, 5> kLowRows = {97, 191, 285, 379, 473};
constexpr std::array<int, 5> kRows = {93, 187, 281, 375, 469};
// Each element names EnemyStart because std::array wraps a built-in array: with bare inner braces
// the first pair would be taken for that whole array and the list would not compile. The y values
// are the top two heights of kRows.
constexpr std::array<EnemyStart, 5> kTwoStarts = {
    EnemyStart{15, 93}, EnemyStart{15, 187}, EnemyStart{15, 187}, EnemyStart{15, 93},
    EnemyStart{15, 93}};
constexpr std::array<EnemyStart, 5> kThreeStarts = {
    EnemyStart{15, 93}, EnemyStart{15, 187}, EnemyStart{15, 281}, EnemyStart{15, 93},
    EnemyStart{15, 93}};
// The three entry rules shared by levels 2 to 9. Level 1 differs in all three and spells its own
// out.
constexpr ScoreOnEntry kAdd = ScoreOnEntry::addStepBonus;
constexpr MusicOnEntry kStopTune = MusicOnEntry::stopCurrentTune;
constexpr EnemyAnimOnEntry kRestart = EnemyAnimOnEntry::restartEnemyAnim;

// The table is built on the first call and lives until the program ends, so the reference stays
// valid. Each entry carries its own level number, so the order of the entries does not matter to
// the test.
const std::vector<EarlyRow>& Expectations() {
  static const std::vector<EarlyRow> kRowsOf1To9 = {
      {1, ScoreOnEntry::resetScore, MusicOnEntry::stopTitleTune, EnemyAnimOnEntry::keepEnemyAnim,
       458, 357, 720,
       {{1, -34, 429}, {458, 239, 429}, {1, 652, 429}, {1, -138, 335}, {1, 134, 335},
        {458, 403, 335}, {1, 614, 335}, {1, -50, 241}, {1, 221, 241}, {1, 389, 241},
        {1, 662, 241}, {1, -138, 147}, {1, 134, 147}, {1, 403, 147}, {1, 492, 147},
        {1, 764, 147}},
       255,
       {{1, 195, N, true, A}, {1, 608, N, true, A}, {2, 90, N, true, A}, {2, 360, N, true, A},
        {3, 178, N, true, A}, {3, 618, N, true, A}, {4, 90, N, true, A}, {4, 360, N, true, A},
        {4, 720, N, true, A}},
       kNone, kNone, 750, kUsualUp, 6, 750, kLowRows, 0,
       {EnemyStart{14, 97}, EnemyStart{14, 97}, EnemyStart{14, 97}, EnemyStart{14, 97},
        EnemyStart{14, 97}},
       {91, 82, 85, 88, 64}, {}, {}, 800, {48, 42}, 10, 80, 9, {30, 30}, 100, {9, 9, 9}},
      {2, kAdd, kStopTune, kRestart, 81, 216, 648,
       {{81, -133, 429}, {81, 150, 429}, {81, 430, 429}, {81, 454, 429}, {81, 739, 429},
        {81, 0, 335}, {81, 11, 335}, {81, 295, 335}, {81, 310, 335}, {81, 595, 335},
        {81, -84, 241}, {81, 199, 241}, {81, 408, 241}, {81, 689, 241}, {81, 0, 147},
        {81, 149, 147}, {81, 430, 147}, {81, 632, 147}},
       250,
       {{1, 105, N, true, A}, {1, 387, N, true, A}, {1, 693, N, true, A}, {2, 249, N, true, A},
        {2, 549, N, true, A}, {3, 153, N, true, A}, {3, 645, N, true, A}, {4, 387, N, true, A}},
       On(131, 240, 220), kNone, 750, kUsualUp, 5, 751, kLowRows, 13,
       {EnemyStart{15, 97}, EnemyStart{15, 191}, EnemyStart{15, 285}, EnemyStart{15, 285},
        EnemyStart{15, 285}},
       {94, 97, 100, 103, 106}, {}, {}, 801, {48, 36}, 10, 80, 109, {40, 24}, 200, {109, 9, 9}},
      {3, kAdd, kStopTune, kRestart, 263, 210, 630,
       {{126, -65, 429}, {126, 149, 429}, {125, 279, 429}, {263, 428, 429}, {263, 638, 429},
        {126, -65, 335}, {126, 149, 335}, {125, 279, 335}, {126, 428, 335}, {126, 514, 335},
        {125, 729, 335}, {126, -65, 241}, {126, 428, 241}, {126, 639, 241}, {126, 149, 241},
        {125, 279, 241}, {126, 0, 147}, {126, 68, 147}, {125, 279, 147}, {126, 428, 147},
        {126, 518, 147}, {125, 729, 147}},
       253,
       {{1, 105, N, true, A}, {1, 387, N, true, A}, {2, 387, N, true, E1}, {2, 687, N, true, A},
        {3, 105, N, true, E1}, {3, 387, N, true, A}, {3, 597, N, true, A}, {4, 237, N, true, A},
        {4, 387, N, true, E1}, {4, 687, N, true, E1}, {2, 105, D, false, E25}},
       On(213, 223, 124), On(30, 30, 30), 753, kUsualUp, 5, 751, kRows, 13, kTwoStarts,
       {110, 113, 116, 119, 122}, {}, {}, 802, {48, 41}, 20, 131, 127, {32, 31}, 300,
       {127, 9, 9}},
      {4, kAdd, kStopTune, kRestart, 458, 357, 720,
       {{1, -122, 429}, {1, 148, 429}, {1, 190, 429}, {1, 461, 429}, {133, 732, 429},
        {1, 0, 335}, {133, 130, 335}, {1, 282, 335}, {1, 459, 335}, {133, 732, 335},
        {1, 0, 241}, {133, 130, 241}, {133, 280, 241}, {1, 431, 241}, {133, 579, 241},
        {133, 732, 241}, {1, -122, 147}, {1, 148, 147}, {133, 339, 147}, {133, 491, 147},
        {133, 579, 147}, {133, 732, 147}},
       253,
       {{1, 105, N, true, A}, {1, 417, N, true, A}, {2, 687, N, true, A}, {2, 237, N, true, A},
        {3, 687, N, true, E1}, {3, 237, N, true, A}, {3, 387, N, true, A}, {4, 687, N, true, A},
        {4, 105, N, true, E1}, {4, 447, N, true, E1}, {1, 687, D, false, E25}},
       On(114, 177, 75), On(30, 30, 30), 753, {388, 291, 200, 106}, 5, 751, kRows, 13,
       kThreeStarts, {128, 128, 128, 128, 128}, {},
       {On(134, 122, 222), On(193, 129, 120), On(213, 223, 124), On(114, 177, 75),
        On(179, 179, 179)},
       800, {48, 42}, 20, 131, 132, {35, 30}, 400, {132, 9, 9}},
      {5, kAdd, kStopTune, kRestart, 134, 325, 650,
       {{135, -29, 429}, {135, 148, 429}, {134, 249, 429}, {135, 553, 429}, {135, 729, 429},
        {134, -130, 335}, {134, 249, 335}, {134, 627, 335}, {135, 352, 241}, {134, -27, 241},
        {134, 527, 241}, {134, 0, 147}, {135, 261, 147}, {134, 435, 147}, {135, 681, 147}},
       253,
       {{1, 105, N, true, A}, {1, 687, N, true, A}, {2, 207, N, true, A}, {2, 585, N, true, A},
        {3, 309, N, true, A}, {3, 483, N, true, A}, {4, 393, N, true, A}},
       On(72, 58, 170), kNone, 753, kUsualUp, 5, 751, kRows, 13, kThreeStarts,
       {138, 141, 144, 147, 150}, {}, {}, 803, {48, 38}, 30, 137, 136, {30, 30}, 500,
       {136, 9, 9}},
      {6, kAdd, kStopTune, kRestart, 458, 357, 720,
       {{133, -3, 429}, {133, 148, 429}, {133, 215, 429}, {169, 363, 429}, {169, 404, 429},
        {133, 513, 429}, {133, 580, 429}, {133, 729, 429}, {1, -13, 335}, {169, 255, 335},
        {1, 622, 335}, {169, 363, 335}, {169, 404, 335}, {169, 513, 335}, {133, -3, 241},
        {169, 148, 241}, {1, 255, 241}, {133, 471, 241}, {169, 622, 241}, {133, 729, 241},
        {133, -3, 147}, {1, 148, 147}, {1, 364, 147}, {133, 580, 147}, {133, 729, 147}},
       255,
       {{1, 105, N, true, A}, {1, 321, N, true, A}, {1, 471, N, true, A}, {1, 687, N, true, A},
        {2, 213, N, true, A}, {2, 321, N, true, A}, {2, 471, N, true, A}, {2, 579, N, true, A},
        {3, 105, N, true, A}, {3, 213, N, true, A}, {3, 579, N, true, A}, {3, 687, N, true, A},
        {4, 105, N, true, A}, {4, 687, N, true, A}},
       On(179, 179, 179), kNone, 753, kUsualUp, 5, 751, kRows, 13, kThreeStarts,
       {153, 156, 159, 162, 165}, {}, {}, 804, {48, 30}, 30, 137, 168, {31, 40}, 600,
       {168, 9, 9}},
      {7, kAdd, kStopTune, kRestart, 341, 289, 796,
       {{186, -105, 429}, {186, 149, 429}, {187, 338, 429}, {186, 430, 429}, {186, 476, 429},
        {186, 730, 429}, {186, 2, 335}, {186, 255, 335}, {186, 340, 335}, {186, 592, 335},
        {187, 790, 335}, {186, -93, 241}, {187, 162, 241}, {186, 255, 241}, {186, 340, 241},
        {187, 592, 241}, {186, 682, 241}, {186, -93, 147}, {186, 162, 147}, {187, 338, 147},
        {186, 430, 147}, {186, 682, 147}},
       255,
       {{1, 105, N, true, A}, {1, 387, N, true, A}, {1, 687, N, true, A}, {2, 213, N, true, A},
        {2, 549, N, true, A}, {3, 117, N, true, A}, {3, 213, N, true, A}, {3, 549, N, true, A},
        {3, 639, N, true, A}, {4, 117, N, true, A}, {4, 387, N, true, A}, {4, 639, N, true, A}},
       On(134, 122, 222), kNone, 753, kUsualUp, 5, 751, kRows, 13, kTwoStarts,
       {170, 173, 176, 179, 182},
       // Frame 2 is every face from the front; 2 and 5 look the other way.
       {{1, 0, 2}, {2, 0, 1}, {1, 0, 2}, {1, 0, 2}, {2, 0, 1}}, {}, 801, {48, 36}, 40, 185,
       268, {35, 34}, 700, {136, 9, 9}},
      {8, kAdd, kStopTune, kRestart, 205, 282, 565,
       {{205, 0, 429}, {203, 266, 429}, {205, 430, 429}, {203, 712, 429}, {205, -79, 335},
        {205, 256, 335}, {205, 593, 335}, {203, -14, 241}, {204, 150, 241}, {203, 256, 241},
        {204, 322, 241}, {203, 430, 241}, {203, 731, 241}, {204, 593, 241}, {204, 623, 241},
        {203, -14, 147}, {205, 150, 147}, {205, 395, 147}, {203, 731, 147}},
       255,
       {{1, 387, N, true, A}, {2, 213, N, true, A}, {2, 549, N, true, A}, {3, 213, N, true, A},
        {3, 387, N, true, A}, {3, 549, N, true, A}, {4, 105, N, true, A}, {4, 687, N, true, A},
        {3, 105, D, false, A}, {3, 687, D, false, A}},
       On(132, 197, 204), On(30, 30, 30), 753, kUsualUp, 5, 751, kRows, 13, kTwoStarts,
       {188, 191, 194, 197, 200}, {}, {}, 804, {48, 30}, 40, 185, 269, {32, 32}, 800,
       {136, 9, 9}},
      {9, kAdd, kStopTune, kRestart, 222, 455, 800,
       {{224, -112, 429}, {222, 183, 429}, {224, 693, 429}, {224, -76, 335}, {223, 219, 335},
        {224, 657, 335}, {224, -112, 241}, {226, 183, 241}, {224, 255, 241}, {224, 326, 241},
        {226, 621, 241}, {224, 693, 241}, {225, 0, 147}, {225, 147, 147}, {224, 291, 147},
        {225, 584, 147}, {225, 729, 147}},
       255,
       {{1, 141, N, true, A}, {1, 651, N, true, A}, {2, 177, N, true, A}, {2, 615, N, true, A},
        {3, 141, N, true, A}, {3, 213, N, true, A}, {3, 579, N, true, A}, {3, 651, N, true, A},
        {4, 105, N, true, A}, {4, 249, N, true, A}, {4, 543, N, true, A}, {4, 687, N, true, A}},
       On(193, 129, 120), kNone, 753, kUsualUp, 5, 751, kRows, 13, kTwoStarts,
       {207, 210, 213, 216, 219}, {}, {}, 800, {48, 42}, 50, 206, 270, {35, 36}, 900,
       {136, 9, 9}},
  };
  return kRowsOf1To9;
}

// Walks the table and compares the layout found for each level with its entry. Nearly all checks
// are EXPECT, so one run reports every differing field.
TEST(EarlyLevelRows, EveryFieldMatchesItsLevel) {
  for (const EarlyRow& e : Expectations()) {
    // Adds the level to each failure message, since the checks below are the same for all nine.
    SCOPED_TRACE("level " + std::to_string(e.level));
    const LevelLayout* found = FindLevelLayout(e.level);
    // Fatal because the pointer is dereferenced next. A level that is not found ends the whole
    // test, leaving the levels after it unchecked.
    ASSERT_NE(found, nullptr);
    const LevelLayout& row = *found;
    EXPECT_EQ(row.levelNumber, e.level);
    EXPECT_EQ(row.nextScreen, e.level + 1);
    EXPECT_EQ(row.scoreOnEntry, e.score);
    EXPECT_EQ(row.musicOnEntry, e.music);
    EXPECT_EQ(row.enemyAnimOnEntry, e.anim);

    EXPECT_EQ(row.floorSprite, e.floorSprite);
    EXPECT_EQ(row.floorStepX, e.floorStepX);
    EXPECT_EQ(row.floorLastX, e.floorLastX);
    // Written as a constant, with no field in EarlyRow, because the nine levels agree on it; the
    // same holds for heroMinX and bannerStopX below.
    EXPECT_EQ(row.bottomFloorY, 523);
    EXPECT_EQ(row.wallIntensity, e.wallIntensity);
    // Declared outside the loop because its final value is the number of segments in the layout.
    size_t w = 0;
    // A sprite of 0 ends the list. The bound is tested first, so a completely full array is not
    // read past its end.
    for (; w < size_t(kMaxWallSegments) && row.wallSegments[w].sprite != 0; ++w) {
      // Surplus segments have nothing to be compared with, but the loop goes on counting them so
      // that the check after it reports the true number.
      if (w >= e.walls.size()) continue;
      const WallSegment& got = row.wallSegments[w];
      const WallSegment& want = e.walls[w];
      EXPECT_TRUE(got.sprite == want.sprite && got.x == want.x && got.y == want.y)
          << "segment " << w + 1 << ": " << got.sprite << " at (" << got.x << ", " << got.y
          << "), wanted " << want.sprite << " at (" << want.x << ", " << want.y << ")";
    }
    // The only check that notices a layout with too few segments: with 15 where 16 are wanted, the
    // loop stops after 15 matches and never looks at the last entry.
    EXPECT_EQ(w, e.walls.size()) << "segments";

    size_t l = 0;
    // Same scheme as for the walls, except that a band of 0 marks the end.
    for (; l < size_t(kMaxLadders) && row.ladders[l].band != 0; ++l) {
      if (l >= e.ladders.size()) continue;
      const LadderSlot& got = row.ladders[l];
      const LadderSlot& want = e.ladders[l];
      // Look and enemyClimbs are printed as their numeric enum values, and the ladder number
      // counts from 1 in table order.
      EXPECT_TRUE(got.band == want.band && got.x == want.x && got.look == want.look &&
                  got.heroClimbs == want.heroClimbs && got.enemyClimbs == want.enemyClimbs)
          << "ladder " << l + 1 << ": band " << got.band << " x " << got.x << " look "
          << int(got.look) << " hero " << got.heroClimbs << " enemies " << int(got.enemyClimbs)
          << "; wanted band " << want.band << " x " << want.x << " look " << int(want.look)
          << " hero " << want.heroClimbs << " enemies " << int(want.enemyClimbs);
    }
    EXPECT_EQ(l, e.ladders.size()) << "ladders";
    EXPECT_EQ(Rgb(row.ladderTint), e.tint);
    EXPECT_EQ(Rgb(row.darkLadderTint), e.darkTint);

    EXPECT_EQ(row.heroMinX, 6);
    EXPECT_EQ(row.heroMaxX, e.heroMaxX);
    // Copied into a std::array so that the four values compare as a whole. The outer parentheses
    // are needed because the macro would otherwise split its arguments at the commas inside the
    // braces.
    EXPECT_EQ((std::array<int, 4>{row.heroUpFromY[0], row.heroUpFromY[1], row.heroUpFromY[2],
                                  row.heroUpFromY[3]}),
              e.heroUpFromY);

    EXPECT_EQ(row.enemyMinX, e.enemyMinX);
    EXPECT_EQ(row.enemyMaxX, e.enemyMaxX);
    // The five row heights share this loop with the five enemies, so for a failed enemyRowY the
    // number in the trace counts rows from the top.
    for (int k = 0; k < 5; ++k) {
      SCOPED_TRACE("enemy " + std::to_string(k + 1));
      EXPECT_EQ(row.enemyRowY[k], e.rowY[size_t(k)]);
      EXPECT_EQ(row.enemyStarts[k].x, e.starts[size_t(k)].x);
      EXPECT_EQ(row.enemyStarts[k].y, e.starts[size_t(k)].y);
      EXPECT_EQ(row.enemySprites[k], e.sprites[size_t(k)]);
      // Only level 7 has its own orders. Each is an offset added to the enemy's first sprite:
      // enemy 1 with 170 and {1, 0, 2} shows 171, 170, 172, and enemy 2 with 173 and {2, 0, 1}
      // shows 175, 173, 174.
      if (!e.frameOrder.empty()) {
        for (int f = 0; f < 3; ++f)
          EXPECT_EQ(row.enemyFrameOrder[k][f], e.frameOrder[size_t(k)][size_t(f)]) << "frame " << f + 1;
      }
      // Only level 4 gets here: its five enemies share sprite 128 and differ by tint.
      if (!e.tints.empty()) {
        EXPECT_EQ(Rgb(row.enemyTints[k]), e.tints[size_t(k)]);
      }
    }
    EXPECT_EQ(row.enemyDrawOffsetY, e.drawOffsetY);
    // Ties the layout's flag to the table. Without this a layout wrongly marked as shared would
    // pass, as the loop above looks at the orders and not at the flag.
    EXPECT_EQ(row.sharedFrameOrder, e.frameOrder.empty());
    EXPECT_EQ(row.hasEnemyTints, !e.tints.empty());
    EXPECT_EQ(row.enemyHitBox, e.hitBox);
    EXPECT_EQ(SizeOf(row.enemyHitBox), e.hitBoxSize);

    EXPECT_EQ(row.appleValue, e.appleValue);
    EXPECT_EQ(row.applePopupSprite, e.applePopup);
    EXPECT_EQ(row.runnerPicture, e.runnerPicture);
    EXPECT_EQ(SizeOf(row.runnerPicture), e.runnerSize);
    // The runner's value is fixed in these levels, at 100 times the level number, so runnerValue
    // is always compared.
    EXPECT_FALSE(row.runnerValueByKind);
    EXPECT_EQ(row.runnerValue, e.runnerValue);
    EXPECT_EQ((std::array<int, 3>{row.runnerHitBoxes[0], row.runnerHitBoxes[1],
                                  row.runnerHitBoxes[2]}),
              e.runnerHitBoxes);
    EXPECT_EQ(row.bannerStopX, 346);
  }
}

}  // namespace
}  // namespace wimbolt
