// The layout rows of levels 1 to 9 and their entries.
#include "levels/engine.h"
#include "shell/numbers.h"

namespace wimbolt {

namespace {

using L = LadderSlot;
// The fields of L are positional, so the look comes third and the enemies' rule fifth: L{1, 195,
// kNormal, true, kAll} is an undarkened band-1 ladder at x 195 that the hero and all five enemies
// climb.
constexpr LadderLook kNormal = LadderLook::normal;
constexpr LadderLook kDark = LadderLook::dark;
constexpr EnemyClimbs kAll = EnemyClimbs::all;
constexpr EnemyClimbs kEnemy1 = EnemyClimbs::enemy1Only;
constexpr EnemyClimbs kEnemies2to5 = EnemyClimbs::enemies2to5Only;

// The position in the array decides which entry below runs a row, not its levelNumber, so the two
// must agree: level 1 is index 0. Designated initialisers must follow the field order of
// LevelLayout or the row does not compile. List entries left out are zero, and that ends a list:
// level 1 fills nine of the 17 ladder slots, and the tenth has band 0.
const LevelLayout kRows[9] = {
    // ---- level 1: brown stone, untinted ladders, chompers, stars worth 100 ----
    {
        .levelNumber = 1,
        .scoreOnEntry = ScoreOnEntry::resetScore,
        .musicOnEntry = MusicOnEntry::stopTitleTune,
        .enemyAnimOnEntry = EnemyAnimOnEntry::keepEnemyAnim,
        .nextScreen = 2,
        .floorSprite = SPR_WALL_BROWN_357,
        .floorStepX = 357,
        .floorLastX = 720,
        .bottomFloorY = 523,
        .wallSegments = {{1, -34, 429}, {458, 239, 429}, {1, 652, 429},
                         {1, -138, 335}, {1, 134, 335}, {458, 403, 335}, {1, 614, 335},
                         {1, -50, 241}, {1, 221, 241}, {1, 389, 241}, {1, 662, 241},
                         {1, -138, 147}, {1, 134, 147}, {1, 403, 147}, {1, 492, 147},
                         {1, 764, 147}},
        .wallIntensity = 255,
        .ladders = {L{1, 195, kNormal, true, kAll}, L{1, 608, kNormal, true, kAll},
                    L{2, 90, kNormal, true, kAll}, L{2, 360, kNormal, true, kAll},
                    L{3, 178, kNormal, true, kAll}, L{3, 618, kNormal, true, kAll},
                    L{4, 90, kNormal, true, kAll}, L{4, 360, kNormal, true, kAll},
                    L{4, 720, kNormal, true, kAll}},
        .ladderTint = kNoTint,
        .darkLadderTint = kNoTint,
        .heroMinX = 6,
        .heroMaxX = 750,
        .heroUpFromY = {388, 295, 200, 106},
        .enemyMinX = 6,
        .enemyMaxX = 750,
        .enemyRowY = {97, 191, 285, 379, 473},
        .enemyDrawOffsetY = 0,
        .enemyStarts = {{14, 97}, {14, 97}, {14, 97}, {14, 97}, {14, 97}},
        .enemySprites = {SPR_ENEMY_CHOMPER_GREY, SPR_ENEMY_CHOMPER_VIOLET, SPR_ENEMY_CHOMPER_PINK,
                         SPR_ENEMY_CHOMPER_YELLOW, SPR_ENEMY_CHOMPER_GREEN},
        .sharedFrameOrder = true,
        .hasEnemyTints = false,
        .enemyHitBox = 800,
        .appleValue = 10,
        .applePopupSprite = SPR_POPUP_10,
        .runnerPicture = SPR_RUNNER_STAR,
        .runnerValue = 100,
        .runnerHitBoxes = {SPR_RUNNER_STAR, SPR_RUNNER_STAR, SPR_RUNNER_STAR},
        .bannerStopX = 346,
    },
};

}  // namespace

// The array has static storage, so the pointer stays good for the whole run. It carries no length,
// so a caller must keep the index within 0 to 8 itself.
const LevelLayout* LevelRows01To09() { return kRows; }

// The row goes to RunLevel by reference and is const, so playing the level cannot alter it for the
// next game.
ScreenId PlayLevel1() { return RunLevel(kRows[0]); }
ScreenId PlayLevel2() { return RunLevel(kRows[1]); }
ScreenId PlayLevel3() { return RunLevel(kRows[2]); }
ScreenId PlayLevel4() { return RunLevel(kRows[3]); }
ScreenId PlayLevel5() { return RunLevel(kRows[4]); }
ScreenId PlayLevel6() { return RunLevel(kRows[5]); }
ScreenId PlayLevel7() { return RunLevel(kRows[6]); }
ScreenId PlayLevel8() { return RunLevel(kRows[7]); }
ScreenId PlayLevel9() { return RunLevel(kRows[8]); }

}  // namespace wimbolt
