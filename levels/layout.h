// The layout record of one level: everything that makes a level different
// from another, as constant data. The level engine reads a row and derives
// the hero slots, the enemies' climb lists and the apple clearance sets from
// it at set-up; it never asks which level it is playing.
//
// Rows are written with designated initialisers in field order. The two
// open lists (`wallSegments`, `ladders`) end at their first empty entry
// (sprite 0, band 0), so a row lists only what it has.
#pragma once

#include <cstdint>

namespace wimbolt {

enum class ScoreOnEntry : int8_t { resetScore, addStepBonus };
enum class MusicOnEntry : int8_t { stopTitleTune, stopCurrentTune };
enum class EnemyAnimOnEntry : int8_t { restartEnemyAnim, keepEnemyAnim };
enum class LadderLook : int8_t { normal, dark };
enum class EnemyClimbs : int8_t { all, enemy1Only, enemies2to5Only, none };

// `nextScreen` of the last level: the game is completed and the game-end
// screen opens.
constexpr int kGameEnd = 21;

// An optional colour: `on` false means "none" (drawn in its own colours).
struct Tint {
  bool on = false;
  uint8_t r = 0, g = 0, b = 0;
};
constexpr Tint Colour(int r, int g, int b) {
  return Tint{true, uint8_t(r), uint8_t(g), uint8_t(b)};
}
constexpr Tint kNoTint{};

struct WallSegment {
  int sprite = 0;  // 0 ends the list
  int x = 0, y = 0;
};

// One ladder between the two hero floors of one band.
struct LadderSlot {
  int band = 0;  // 1..4; 0 ends the list
  int x = 0;
  LadderLook look = LadderLook::normal;
  bool heroClimbs = true;
  EnemyClimbs enemyClimbs = EnemyClimbs::all;
};

struct EnemyStart {
  int x = 0, y = 0;
};

constexpr int kMaxWallSegments = 32;
constexpr int kMaxLadders = 17;

struct LevelLayout {
  // Identity and flow.
  int levelNumber = 0;
  ScoreOnEntry scoreOnEntry = ScoreOnEntry::addStepBonus;
  MusicOnEntry musicOnEntry = MusicOnEntry::stopCurrentTune;
  EnemyAnimOnEntry enemyAnimOnEntry = EnemyAnimOnEntry::restartEnemyAnim;
  int nextScreen = 0;  // a level number, or kGameEnd

  // Floors and walls (pictures only).
  int floorSprite = 0;
  int floorStepX = 0;
  int floorLastX = 0;
  int bottomFloorY = 523;
  WallSegment wallSegments[kMaxWallSegments] = {};
  int wallIntensity = 255;

  // Ladders, in drawing order.
  LadderSlot ladders[kMaxLadders] = {};
  Tint ladderTint = kNoTint;
  Tint darkLadderTint = kNoTint;

  // The hero.
  int heroMinX = 6;
  int heroMaxX = 753;
  int heroUpFromY[4] = {388, 295, 200, 106};  // bands 1..4

  // The enemies.
  int enemyMinX = 5;
  int enemyMaxX = 751;
  int enemyRowY[5] = {93, 187, 281, 375, 469};  // rows 1 (top) .. 5
  int enemyDrawOffsetY = 13;
  EnemyStart enemyStarts[5] = {};
  int enemySprites[5] = {};  // first sprite of each enemy's three-sprite set
  // Shared order: frame f shows first + f - 1. Otherwise enemy k shows
  // first + enemyFrameOrder[k - 1][f - 1] in frame f.
  bool sharedFrameOrder = true;
  int enemyFrameOrder[5][3] = {};
  bool hasEnemyTints = false;
  Tint enemyTints[5] = {};
  int enemyHitBox = 800;

  // Apples and bonus runners.
  int appleValue = 0;
  int applePopupSprite = 0;
  int runnerPicture = 0;
  int runnerValue = 0;             // points of a caught bonus runner
  bool runnerValueByKind = false;  // true: each bonus runner draws a kind 1..4
  int runnerHitBoxes[3] = {9, 9, 9};  // runners 1-3, runner 4, footprint runners

  // The level banner.
  int bannerStopX = 346;
};

// The row of level n (1..20), or nullptr when there is none.
const LevelLayout* FindLevelLayout(int n);

// Rows 1..9 (levels/levels_01_09.cpp) and 10..20 (levels/levels_10_20.cpp),
// each file defining its own function: element n - 1 (resp. n - 10) of the
// returned array is level n's row. The engine holds a weak stand-in that
// returns nullptr, so levels without their rows file fall back to the title.
const LevelLayout* LevelRows01To09();  // 9 rows, levels 1..9
const LevelLayout* LevelRows10To20();  // 11 rows, levels 10..20

}  // namespace wimbolt
