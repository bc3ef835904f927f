// Levels 10 to 20: their rows against the level descriptions, the ladders
// they open to the hero and the enemies, climbs and runner values played
// headless, and the end of the game after level 20. The platform openings
// and the reach of every ladder are checked in all twenty levels.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "levels/layout.h"
#include "shell/numbers.h"
#include "platform/platform.h"
#include "shell/registry.h"
#include "tests/support/driver.h"
#include "tests/support/level_player.h"
#include "tests/support/sprite_reader.h"

namespace wimbolt {
namespace {

using test::HeroRules;
using test::HeroSlots;
using test::HeroState;
using test::Key;
using test::kKeyName;
using test::Ladders;
using test::PlayLevelToItsEnd;
using test::Row;
using test::RunHeadless;
using test::RunOptions;
using test::RunResult;
using enum test::Key;

int SpriteWidthOf(int number) {
  for (size_t i = 0; i < kSpriteRowCount; ++i)
    if (kSpriteRows[i].number == number) return kSpriteRows[i].width;
  ADD_FAILURE() << "no sprite " << number;
  return 0;
}

std::set<int> EnemySlots(const LevelLayout& row, int band) {
  std::set<int> s;
  for (const LadderSlot& l : Ladders(row))
    if (l.band == band && l.enemyClimbs == EnemyClimbs::all) s.insert(l.x);
  return s;
}

// ---- the rows against the level descriptions ------------------------------------

struct RowExpectation {
  int level;
  int next;
  int floorSprite;
  std::vector<int> floorTiles;
  int wallIntensity;
  std::array<int, 3> tint;
  std::array<int, 3> darkTint;  // -1: none
  std::vector<int> slotsInOrder;              // `ladderSlotX` in drawing order
  std::array<std::set<int>, 4> hero;          // the hero's x per band
  std::array<std::set<int>, 4> enemies;       // the enemies' x + 8 per band
  int enemySet;
  int hitBox;
  std::array<int, 5> startY;
  int appleValue, applePopup, runnerPicture, runnerValue;  // 0: by kind
};

const std::vector<RowExpectation>& Expectations() {
  static const std::vector<RowExpectation> kRows = {
      {10, 11, SPR_WALL_TEAL_457, {0, 455}, 255, {96, 96, 96}, {-1},
       {687, 543, 249, 105, 651, 579, 213, 141, 615, 177, 651, 141},
       {{{687, 543, 249, 105}, {651, 579, 213, 141}, {615, 177}, {651, 141}}},
       {{{687, 543, 249, 105}, {651, 579, 213, 141}, {615, 177}, {651, 141}}},
       SPR_ENEMY_SNAKE, 805, {93, 187, 187, 93, 93}, 50, SPR_POPUP_50, SPR_RUNNER_FLAG, 1000},
      {11, 12, SPR_WALL_GREEN_210, {0, 210, 420, 630}, 253, {134, 122, 222}, {-1},
       {111, 651, 381, 249, 513, 111, 651},
       {{{111, 651}, {381}, {249, 513}, {111, 651}}},
       {{{111, 651}, {381}, {249, 513}, {111, 651}}},
       SPR_ENEMY_VISOR, 804, {93, 187, 281, 93, 93}, 60, SPR_POPUP_60, SPR_RUNNER_RADIO, 0},
      {12, 13, SPR_WALL_BROWN_357, {0, 357, 714}, 255, {114, 177, 75}, {-1},
       {111, 213, 375, 555, 213, 663, 111, 375, 555, 213, 555, 663},
       {{{111, 213, 375, 555}, {213, 663}, {111, 375, 555}, {213, 555, 663}}},
       {{{111, 213, 375, 555}, {213, 663}, {111, 375, 555}, {213, 555, 663}}},
       SPR_ENEMY_STRONGMAN, 806, {93, 187, 281, 93, 93}, 60, SPR_POPUP_60,
       SPR_RUNNER_TREBLE_CLEF, 0},
      {13, 14, SPR_WALL_PURPLE_326, {0, 325, 650}, 253, {96, 96, 96}, {-1},
       {309, 555, 129, 663, 129, 411, 285, 591},
       {{{309, 555}, {129, 663}, {129, 411}, {285, 591}}},
       {{{309, 555}, {129, 663}, {129, 411}, {285, 591}}},
       SPR_ENEMY_JUGGLER, 803, {93, 187, 281, 93, 93}, 70, SPR_POPUP_70, SPR_RUNNER_FIR_TREE, 0},
      {14, 15, SPR_WALL_STEEL_457, {0, 455}, 255, {132, 197, 204}, {-1},
       {213, 555, 375, 111, 663, 213, 375, 555},
       {{{213, 555}, {375}, {111, 663}, {213, 375, 555}}},
       {{{213, 555}, {375}, {111, 663}, {213, 375, 555}}},
       SPR_ENEMY_INVADER, 801, {93, 187, 281, 93, 93}, 80, SPR_POPUP_80, SPR_RUNNER_EMBLEM, 0},
      {15, 16, SPR_WALL_OCHRE_289, {0, 289, 578}, 255, {213, 223, 124}, {-1},
       {75, 375, 717, 213, 537, 111, 375, 639, 213, 375, 537},
       {{{75, 375, 717}, {213, 537}, {111, 375, 639}, {213, 375, 537}}},
       {{{75, 375, 717}, {213, 537}, {111, 375, 639}, {213, 375, 537}}},
       SPR_ENEMY_SMILEY, 800, {93, 187, 281, 93, 93}, 90, SPR_POPUP_90, SPR_RUNNER_JOYSTICK, 0},
      {16, 17, SPR_WALL_GREY_390, {0, 390, 780}, 255, {103, 82, 0}, {-1},
       {111, 375, 639, 375, 111, 375, 639, 375},
       {{{111, 375, 639}, {375}, {111, 375, 639}, {375}}},
       {{{111, 375, 639}, {375}, {111, 375, 639}, {375}}},
       SPR_ENEMY_PISTON, 801, {93, 187, 281, 93, 93}, 100, SPR_POPUP_100, SPR_RUNNER_RING, 0},
      {17, 18, SPR_WALL_ROYAL_225, {0, 216, 432, 648}, 250, {213, 223, 124}, {39, 39, 39},
       {111, 375, 639, 375, 111, 375, 639, 375, 111, 639, 111, 639},
       {{{111, 375, 639}, {375}, {111, 639}, {375}}},
       {{{111, 375, 639}, {375, 111, 639}, {111, 375, 639}, {375, 111, 639}}},
       SPR_ENEMY_MOTH, 803, {93, 93, 93, 93, 93}, 100, SPR_POPUP_100,
       SPR_RUNNER_RAINBOW_EMBLEM, 0},
      {18, 19, SPR_WALL_GREEN_210, {0, 210, 420, 630}, 255, {213, 223, 124}, {39, 39, 39},
       {141, 651, 177, 615, 141, 213, 579, 651, 105, 249, 543, 687, 399, 399, 399, 399},
       {{{141, 651}, {177, 615}, {141, 213, 579, 651}, {105, 249, 543, 687}}},
       {{{141, 651, 399}, {177, 615, 399}, {141, 213, 579, 651, 399}, {105, 249, 543, 687, 399}}},
       SPR_ENEMY_SHURIKEN, 800, {93, 93, 93, 93, 93}, 100, SPR_POPUP_100,
       SPR_RUNNER_PUZZLE_CUBE, 0},
      {19, 20, SPR_WALL_BROWN_357, {0, 357, 714}, 255, {132, 197, 204}, {39, 39, 39},
       {195, 608, 90, 360, 178, 618, 90, 360, 720},
       {{{609}, {360}, {177, 618}, {360}}},
       {{{195, 608}, {90, 360}, {178, 618}, {90, 360, 720}}},
       SPR_ENEMY_BEE, 800, {97, 97, 97, 97, 97}, 100, SPR_POPUP_100, SPR_RUNNER_DIAMOND, 0},
      {20, kGameEnd, SPR_WALL_BROWN_357, {0, 357, 714}, 255, {114, 177, 75}, {-1},
       {111, 213, 375, 555, 213, 663, 111, 375, 555, 213, 555, 663, 111, 213, 375, 555, 663},
       {{{111, 213, 375, 555}, {213, 663, 111, 375, 555}, {111, 375, 555, 213, 663},
         {213, 555, 663}}},
       {{{111, 213, 375, 555}, {213, 663, 111, 375, 555}, {111, 375, 555, 663},
         {213, 555, 663}}},
       SPR_ENEMY_BEACHBALL, 800, {93, 93, 93, 93, 93}, 100, SPR_POPUP_100, SPR_RUNNER_FLOPPY, 0},
  };
  return kRows;
}

TEST(LateLevelRows, EveryRowMatchesItsLevel) {
  for (const RowExpectation& e : Expectations()) {
    SCOPED_TRACE("level " + std::to_string(e.level));
    const LevelLayout& row = Row(e.level);
    EXPECT_EQ(row.levelNumber, e.level);
    EXPECT_EQ(row.nextScreen, e.next);
    EXPECT_EQ(row.scoreOnEntry, ScoreOnEntry::addStepBonus);
    EXPECT_EQ(row.musicOnEntry, MusicOnEntry::stopCurrentTune);
    EXPECT_EQ(row.enemyAnimOnEntry, e.level == 19 ? EnemyAnimOnEntry::keepEnemyAnim
                                                  : EnemyAnimOnEntry::restartEnemyAnim);

    EXPECT_EQ(row.floorSprite, e.floorSprite);
    std::vector<int> tiles;
    for (int x = 0; x <= row.floorLastX; x += row.floorStepX) tiles.push_back(x);
    EXPECT_EQ(tiles, e.floorTiles);
    EXPECT_EQ(row.bottomFloorY, e.level == 18 ? 526 : 523);
    EXPECT_EQ(row.wallIntensity, e.wallIntensity);

    EXPECT_TRUE(row.ladderTint.on);
    EXPECT_EQ((std::array<int, 3>{row.ladderTint.r, row.ladderTint.g, row.ladderTint.b}), e.tint);
    EXPECT_EQ(row.darkLadderTint.on, e.darkTint[0] >= 0);
    if (e.darkTint[0] >= 0) {
      EXPECT_EQ((std::array<int, 3>{row.darkLadderTint.r, row.darkLadderTint.g,
                                    row.darkLadderTint.b}),
                e.darkTint);
    }
    std::vector<int> order;
    for (const LadderSlot& l : Ladders(row)) {
      order.push_back(l.x);
      // A ladder is dark exactly when the hero cannot climb it.
      EXPECT_EQ(l.look == LadderLook::dark, !l.heroClimbs) << "x " << l.x;
    }
    EXPECT_EQ(order, e.slotsInOrder);
    for (int b = 1; b <= 4; ++b) {
      EXPECT_EQ(HeroSlots(row, b), e.hero[b - 1]) << "hero, band " << b;
      EXPECT_EQ(EnemySlots(row, b), e.enemies[b - 1]) << "enemies, band " << b;
    }

    const bool late = e.level != 19;
    EXPECT_EQ(row.heroMinX, 6);
    EXPECT_EQ(row.heroMaxX, late ? 753 : 750);
    EXPECT_EQ(row.enemyMinX, late ? 5 : 6);
    EXPECT_EQ(row.enemyMaxX, late ? 751 : 750);
    EXPECT_EQ(row.enemyRowY[0], late ? 93 : 97);
    EXPECT_EQ(row.enemyRowY[4], late ? 469 : 473);
    EXPECT_EQ(row.enemyDrawOffsetY, late ? 13 : 0);
    for (int k = 0; k < 5; ++k) {
      EXPECT_EQ(row.enemyStarts[k].x, late ? 15 : 14);
      EXPECT_EQ(row.enemyStarts[k].y, e.startY[k]);
      EXPECT_EQ(row.enemySprites[k], e.enemySet + 3 * k);
    }
    EXPECT_EQ(row.sharedFrameOrder, e.level != 18);
    EXPECT_FALSE(row.hasEnemyTints);
    EXPECT_EQ(row.enemyHitBox, e.hitBox);

    EXPECT_EQ(row.appleValue, e.appleValue);
    EXPECT_EQ(row.applePopupSprite, e.applePopup);
    EXPECT_EQ(row.runnerPicture, e.runnerPicture);
    EXPECT_EQ(row.runnerValueByKind, e.runnerValue == 0);
    if (e.runnerValue != 0) {
      EXPECT_EQ(row.runnerValue, e.runnerValue);
    }
    EXPECT_EQ((std::array<int, 3>{row.runnerHitBoxes[0], row.runnerHitBoxes[1],
                                  row.runnerHitBoxes[2]}),
              (std::array<int, 3>{SPR_RUNNER_LOLLIPOP, SPR_RUNNER_STAR, SPR_RUNNER_STAR}));
    EXPECT_EQ(row.bannerStopX, 341);
  }
}

// Level 18: enemies 1 and 3 turn the other way round from 2, 4 and 5.
TEST(LateLevelRows, Level18EnemyFrames) {
  const LevelLayout& row = Row(18);
  const int expected[3][5] = {{388, 389, 394, 395, 398},
                              {387, 390, 393, 396, 399},
                              {386, 391, 392, 397, 400}};
  for (int f = 1; f <= 3; ++f)
    for (int k = 1; k <= 5; ++k)
      EXPECT_EQ(row.enemySprites[k - 1] + row.enemyFrameOrder[k - 1][f - 1], expected[f - 1][k - 1])
          << "frame " << f << ", enemy " << k;
}

// Every opening of a platform row lets exactly one ladder of the band below
// through, the picture wholly inside it, and every ladder has its opening;
// the floors have none. This holds in every level, the first nine included.
TEST(LevelRows, PlatformGapsHoldOneLadderEach) {
  constexpr int kRowBand[][2] = {{429, 1}, {335, 2}, {241, 3}, {147, 4}};
  for (int n = 1; n <= 20; ++n) {
    SCOPED_TRACE("level " + std::to_string(n));
    const LevelLayout& row = Row(n);
    std::vector<bool> floor(800, false);
    for (int x = 0; x <= row.floorLastX; x += row.floorStepX)
      for (int c = x; c < x + SpriteWidthOf(row.floorSprite) && c < 800; ++c) floor[c] = true;
    EXPECT_EQ(std::count(floor.begin(), floor.end(), false), 0) << "floor gap";

    for (const auto& [y, band] : kRowBand) {
      std::vector<bool> wall(800, false);
      for (const WallSegment& s : row.wallSegments) {
        if (s.sprite == 0 || s.y != y) continue;
        for (int c = std::max(0, s.x); c < s.x + SpriteWidthOf(s.sprite) && c < 800; ++c)
          wall[c] = true;
      }
      std::vector<int> bandLadders;
      for (const LadderSlot& l : Ladders(row))
        if (l.band == band) bandLadders.push_back(l.x);
      int matched = 0;
      for (int c = 0; c < 800;) {
        if (wall[c]) {
          ++c;
          continue;
        }
        int end = c;
        while (end + 1 < 800 && !wall[end + 1]) ++end;
        int inside = 0;
        for (int x : bandLadders)
          if (x - 4 >= c && x + 36 <= end) ++inside;
        // Levels 3 and 7 leave a sliver of a pixel or two at a screen edge
        // (row 241 at 799, row 335 at 0 to 1), too narrow for any ladder.
        const bool edgeSliver = (c == 0 || end == 799) && end - c + 1 < 4;
        EXPECT_EQ(inside, edgeSliver ? 0 : 1) << "row " << y << " opening " << c << ".." << end;
        matched += inside;
        c = end + 1;
      }
      EXPECT_EQ(matched, int(bandLadders.size())) << "row " << y;
    }
  }
}

// ---- the hero's rules, for reachability and route planning ------------------------

// The hero can stand at the foot and at the top of every ladder he climbs,
// and every ladder on an enemy's list lies on that enemy's 2-px grid, in
// every level.
TEST(LevelRows, EveryLadderCanBeReached) {
  static const int kFloorY[5] = {480, 387, 294, 198, 105};
  for (int n = 1; n <= 20; ++n) {
    SCOPED_TRACE("level " + std::to_string(n));
    const LevelLayout& row = Row(n);
    const HeroRules rules(row);
    std::set<std::pair<int, int>> reached{{15, 480}};
    rules.Route(HeroState{}, [&](const HeroState& h) {
      reached.insert({h.x, h.y});
      return false;
    });
    for (int b = 1; b <= 4; ++b) {
      for (int x : rules.slots[b]) {
        for (int floorY : {kFloorY[b - 1], kFloorY[b]})
          EXPECT_TRUE(reached.count({x, floorY}))
              << "band " << b << " x " << x << " floor " << floorY;
      }
    }
    for (const LadderSlot& l : Ladders(row)) {
      if (l.enemyClimbs == EnemyClimbs::none) continue;
      const int standX = l.x - 8;
      const bool onGrid = (standX - row.enemyStarts[0].x) % 2 == 0 && standX >= row.enemyMinX &&
                          standX <= row.enemyMaxX;
      // Level 1's band-1 ladder at 195, kept dark in level 19, is off the
      // enemies' even grid: no enemy ever climbs it.
      EXPECT_EQ(onGrid, !((n == 1 || n == 19) && l.x == 195)) << "band " << l.band << " x " << l.x;
    }
  }
}

// ---- headless play -----------------------------------------------------------------

struct Phase {
  Key key;
  int frames;
};

std::vector<std::string> Script(const std::vector<Phase>& phases) {
  std::vector<std::string> lines;
  int frame = 1;
  for (const Phase& p : phases) {
    if (p.key != kNone)
      lines.push_back(std::to_string(frame) + "-" + std::to_string(frame + p.frames - 1) + " " +
                      kKeyName[p.key]);
    frame += p.frames;
  }
  return lines;
}

struct Climb {
  int level;
  std::vector<Phase> phases;
  int measured;       // the phase whose climb is counted
  int frames;         // frames in which the hero moves during it
  int startY, endY;   // where that climb starts and ends
};

// The hero's record in frame f is the state after that frame's move, so the
// move of frame f shows as a change between records f - 1 and f.
TEST(LateLevelPlay, ClimbsTakeTheirFrames) {
  const std::vector<Climb> climbs = {
      // Level 16, x 375 runs through all four bands: 77 frames up, 125 down.
      {16, {{kRight, 40}, {kUp, 40}, {kRight, 100}, {kDown, 40}, {kUp, 100}, {kDown, 140}}, 4, 77, 480, 105},
      {16, {{kRight, 40}, {kUp, 40}, {kRight, 100}, {kDown, 40}, {kUp, 100}, {kDown, 140}}, 5, 125, 105, 480},
      {16, {{kRight, 40}, {kUp, 40}}, 1, 31, 480, 387},
      // Level 17: the dark band-3 ladder above 375 stops the climb at 294.
      {17, {{kRight, 40}, {kUp, 40}, {kRight, 100}, {kDown, 40}, {kUp, 80}}, 4, 46, 480, 294},
      // Level 12: 6 px a frame up to 384, then 3 px to 294, where 213 ends.
      {12, {{kRight, 40}, {kUp, 40}, {kRight, 40}, {kDown, 40}, {kUp, 80}}, 4, 46, 480, 294},
      // Level 13: the big ladder at 129 from 387 to 198, and back down.
      {13, {{kRight, 120}, {kUp, 40}, {kLeft, 70}, {kUp, 70}, {kDown, 80}}, 3, 47, 387, 198},
      {13, {{kRight, 120}, {kUp, 40}, {kLeft, 70}, {kUp, 70}, {kDown, 80}}, 4, 63, 198, 387},
      // Level 19: the hero passes the dark foot at 195, climbs the 608 ladder at 609.
      {19, {{kRight, 230}, {kUp, 40}}, 1, 31, 480, 387},
      // Level 20: 111 carries him from 480 to 198; 213 from 105 to 480 and back.
      {20, {{kRight, 40}, {kUp, 80}, {kRight, 50}, {kUp, 40}, {kDown, 140}, {kUp, 100}}, 1, 62, 480, 198},
      {20, {{kRight, 40}, {kUp, 80}, {kRight, 50}, {kUp, 40}, {kDown, 140}, {kUp, 100}}, 4, 125, 105, 480},
      {20, {{kRight, 40}, {kUp, 70}, {kRight, 40}, {kDown, 100}, {kUp, 90}}, 4, 77, 480, 105},
  };
  std::map<std::string, RunResult> runs;
  for (const Climb& c : climbs) {
    SCOPED_TRACE("level " + std::to_string(c.level) + ", phase " + std::to_string(c.measured));
    int from = 1, total = 0;
    for (int i = 0; i < int(c.phases.size()); ++i) {
      if (i < c.measured) from += c.phases[size_t(i)].frames;
      total += c.phases[size_t(i)].frames;
    }
    const int to = from + c.phases[size_t(c.measured)].frames - 1;
    // An enemy may catch the hero on the way; the climb is counted on the
    // first seed on which the hero keeps his lives until it ends.
    bool counted = false;
    for (int seed = 1; seed <= 20 && !counted; ++seed) {
      const std::vector<std::string> keys = Script(c.phases);
      std::string id = std::to_string(c.level) + "/" + std::to_string(seed);
      for (const std::string& k : keys) id += "/" + k;
      if (!runs.count(id)) {
        RunOptions o;
        o.startLevel = c.level;
        o.frames = total;
        o.seed = seed;
        o.keys = keys;
        runs[id] = RunHeadless(o);
      }
      const RunResult& r = runs[id];
      ASSERT_EQ(int(r.frames.size()), total);
      if (r.Frame(to)["livesLeft"].Int() != r.Frame(1)["livesLeft"].Int()) continue;
      counted = true;
      EXPECT_EQ(r.Frame(from - 1)["heroY"].Int(), c.startY);
      int moves = 0, lastMove = 0;
      for (int f = from; f <= to; ++f)
        if (r.Frame(f)["heroY"].Int() != r.Frame(f - 1)["heroY"].Int()) ++moves, lastMove = f;
      EXPECT_EQ(moves, c.frames);
      EXPECT_EQ(lastMove - from + 1, c.frames) << "the climb stopped on the way";
      EXPECT_EQ(r.Frame(to)["heroY"].Int(), c.endY);
    }
    EXPECT_TRUE(counted) << "the hero died on every seed";
  }
}


// ---- bonus runners ---------------------------------------------------------------

// True when every pixel of `glyph` shows, as drawn untinted at full
// intensity, at (x, y) of the captured frame `shot`.
bool GlyphShows(int shot, int glyph, int x, int y) {
  if (test::OpaqueCount(glyph) == 0) return false;
  for (int gy = 0; gy < SpriteHeight(glyph); ++gy)
    for (int gx = 0; gx < SpriteWidth(glyph); ++gx) {
      const int64_t g = test::PixelRgb(glyph, gx, gy);
      if (g >= 0 && test::PixelRgb(shot, x + gx, y + gy) != g) return false;
    }
  return true;
}

std::vector<unsigned char> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
}

// The hero stays at his start on the bottom floor, where the bonus runners
// of the bottom row run into him. Level 10's are worth 1000 each; from
// level 11 on each is worth 200, 500, 700 or 1000 by its kind, and its
// pop-up shows the plus sign and exactly the digits of that value.
TEST(LateLevelPlay, RunnerValuesAndTheirPopups) {
  BuildAllSprites();
  constexpr int kShot = kMaxSpriteNumber - 1;
  std::set<int> valuesSeen;
  for (int level : {10, 11, 20}) {
    SCOPED_TRACE("level " + std::to_string(level));
    const int wanted = level == 10 ? 1 : 2;
    int catches = 0;
    for (int seed = 100 * level; seed < 100 * level + 60 && catches < wanted; ++seed) {
      RunOptions probe;
      probe.startLevel = level;
      probe.frames = 1;
      probe.seed = seed;
      const test::Json setUp = RunHeadless(probe).Frame(1);
      int k = 0;
      for (int i = 1; i <= 4 && !k; ++i)
        if (setUp["bonusRunnerY"][size_t(i)].Int() == 484 &&
            setUp["bonusRunnerStartFrame"][size_t(i)].Int() <= 700)
          k = i;
      if (!k) continue;

      // A runner from the right meets the hero some 384 frames after its
      // start, one from the left some 47; the frames around that are
      // captured.
      const int start = setUp["bonusRunnerStartFrame"][size_t(k)].Int();
      const int meet = start + (setUp["bonusRunnerSide"][size_t(k)].Int() == 1 ? 384 : 47);
      const std::string dir = test::MakeTempDir();
      RunOptions o = probe;
      o.frames = meet + 12;
      for (int f = meet - 9; f <= meet + 11; ++f)
        o.shots.push_back({f, dir + "/" + std::to_string(f) + ".png"});
      RunResult r = RunHeadless(o);
      int caught = 0;
      for (int f = meet - 10; f <= meet + 10 && !caught; ++f)
        if (r.Frame(f)["bonusRunnerY"][size_t(k)].Int() != 484) caught = f;
      ASSERT_GT(caught, 0) << "seed " << seed << ": runner " << k << " passed the hero";
      const int value = r.Frame(caught)["score"].Int() - r.Frame(caught - 1)["score"].Int();
      if (level == 10) {
        EXPECT_EQ(value, 1000);
      } else {
        EXPECT_TRUE(value == 200 || value == 500 || value == 700 || value == 1000) << value;
      }
      valuesSeen.insert(value);
      ++catches;

      // The frame after the catch shows the pop-up at full intensity, 10 px
      // left of where the runner was caught and 45 px below it.
      const std::vector<unsigned char> png = ReadFile(dir + "/" + std::to_string(caught + 1) + ".png");
      ASSERT_TRUE(LoadSpriteFromImage(kShot, png.data(), png.size()));
      const std::string digits = std::to_string(value);
      std::vector<int> glyphs{SPR_FONT_PLUS};
      for (char d : digits) glyphs.push_back(SPR_FONT + (d - '0'));
      const int before = r.Frame(caught - 1)["bonusRunnerX"][size_t(k)].Int();
      bool found = false;
      for (int x = before - 13; x <= before - 7 && !found; ++x) {
        bool all = true;
        int shown = 0;
        for (size_t g = 0; g < glyphs.size() && all; ++g) {
          const int gx = x + 14 * int(g);
          if (gx < 0) continue;  // cut off at the left edge
          all = GlyphShows(kShot, glyphs[g], gx, 529);
          ++shown;
        }
        // No further digit follows the value's last one.
        const int after = x + 14 * int(glyphs.size());
        found = all && shown >= 2 && !GlyphShows(kShot, SPR_FONT, after, 529);
      }
      EXPECT_TRUE(found) << "seed " << seed << ": no \"+" << digits << "\" pop-up near x "
                         << before - 10;
    }
    EXPECT_EQ(catches, wanted) << "too few runners on the bottom row";
  }
  EXPECT_GE(valuesSeen.size(), 2u) << "the kinds never vary";
}

// Level 20 cleared: the eleventh apple is taken on a fully faded-in
// playfield, the fade-out takes 85 frames and the game-end screen follows,
// in its congratulations version, after one more frame at 0.
TEST(LateLevelPlay, ClearingLevel20OpensTheCongratulations) {
  RunResult r;
  int last = 0;
  PlayLevelToItsEnd(20, 5, r, last);
  if (HasFatalFailure()) return;
  EXPECT_EQ(r.Frame(last)["playfieldFade"].Int(), 255);
  for (int f = last + 1; f <= last + 86; ++f) EXPECT_EQ(r.Frame(f)["screen"].string, "level20") << f;
  EXPECT_EQ(r.Frame(last + 86)["playfieldFade"].Int(), 0);
  const test::Json& end = r.Frame(last + 87);
  EXPECT_EQ(end["screen"].string, "gameend");
  EXPECT_EQ(end["gameCompleted"].Int(), 1);
  EXPECT_EQ(end["title"].string, " Congratulations");
  // Level 20's step bonus reaches no score.
  EXPECT_EQ(end["score"].Int(), r.Frame(last + 86)["score"].Int());
}

// Level 19 cleared hands over to level 20, which adds level 19's frozen
// step bonus to the score and starts its own row.
TEST(LateLevelPlay, ClearingLevel19StartsLevel20) {
  RunResult r;
  int last = 0;
  PlayLevelToItsEnd(19, 7, r, last);
  if (HasFatalFailure()) return;
  EXPECT_EQ(r.Frame(last + 86)["screen"].string, "level19");
  const test::Json& next = r.Frame(last + 87);
  EXPECT_EQ(next["screen"].string, "level20");
  EXPECT_EQ(next["levelNumber"].Int(), 20);
  EXPECT_EQ(next["gameCompleted"].Int(), 0);
  EXPECT_EQ(next["ladderSlotX"][17].Int(), 663);
  const int bonus = r.Frame(last)["stepBonus"].Int();
  EXPECT_GT(bonus, 0);
  EXPECT_EQ(r.Frame(last + 86)["stepBonus"].Int(), bonus) << "the bonus froze with the last apple";
  EXPECT_EQ(next["score"].Int(), r.Frame(last + 86)["score"].Int() + bonus);
}

}  // namespace
}  // namespace wimbolt
