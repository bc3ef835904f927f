// The rows of levels 10 to 20: walls, ladders, enemies, apples and runners of
// the second half of the game. From level 11 on the bonus runners carry a
// random value by kind; level 20 ends the game instead of starting a level.
#include "levels/engine.h"
#include "shell/numbers.h"

namespace wimbolt {

// Holds the constant layout rows of eleven levels and starts each level from its own row. An entry
// hands its row by reference to RunLevel and returns the screen that comes back, while
// LevelRows10To20 gives out the same array for lookup by number. Small constexpr builders and a
// sprite macro, undefined again after the table, keep the rows short, and a field left out of a
// row takes its LevelLayout default. Both ways in rely on level n sitting at index n - 10, so
// moving a row means changing the entries and the lookup together.
ScreenId PlayLevel10();
ScreenId PlayLevel11();
ScreenId PlayLevel12();
ScreenId PlayLevel13();
ScreenId PlayLevel14();
ScreenId PlayLevel15();
ScreenId PlayLevel16();
ScreenId PlayLevel17();
ScreenId PlayLevel18();
ScreenId PlayLevel19();
ScreenId PlayLevel20();

namespace {

using enum LadderLook;
using enum EnemyClimbs;

// A ladder the hero and all five enemies climb.
constexpr LadderSlot Ladder(int band, int x) { return LadderSlot{band, x, normal, true, all}; }
// A dark ladder that only the enemies climb.
constexpr LadderSlot DarkLadder(int band, int x) { return LadderSlot{band, x, dark, false, all}; }
// A ladder that only the hero climbs.
constexpr LadderSlot HeroOnlyLadder(int band, int x) { return LadderSlot{band, x, normal, true, none}; }

// Enemy k shows the three sprites of its own set, in the shared order.
#define ENEMY_SET(first) {(first), (first) + 3, (first) + 6, (first) + 9, (first) + 12}

// Being constexpr, the table is checked by the compiler: an eighteenth ladder or a 33rd wall
// segment in a row is an error. Enemy starts and ladder places must agree in parity. As level 19's
// row notes, an enemy meets a ladder at its x + 8; a start at x 15 gives 23, odd like every ladder
// x in levels 10 to 18 and 20, while level 19 starts at 14 and has even ladders but for one.
// ENEMY_SET spaces the enemies three sprites apart, so enemy 3 of level 10 shows SPR_ENEMY_SNAKE +
// 6, + 7 and + 8 in frames 1 to 3.
constexpr LevelLayout kRows[11] = {
    // Level 10: teal walls, twelve grey ladders 4-4-2-2, snakes, the flag
    // runner at a fixed 1000 points.
    {
        .levelNumber = 10,
        .nextScreen = 11,
        .floorSprite = SPR_WALL_TEAL_457,
        .floorStepX = 455,
        .floorLastX = 800,
        .wallSegments = {{SPR_WALL_TEAL_242, -112, 147}, {SPR_WALL_TEAL_457, 183, 147},
                         {SPR_WALL_TEAL_242, 693, 147},
                         {SPR_WALL_TEAL_242, -76, 241}, {SPR_WALL_TEAL_386, 219, 241},
                         {SPR_WALL_TEAL_242, 657, 241},
                         {SPR_WALL_TEAL_242, -112, 335}, {SPR_WALL_TEAL_19, 183, 335},
                         {SPR_WALL_TEAL_242, 255, 335}, {SPR_WALL_TEAL_242, 326, 335},
                         {SPR_WALL_TEAL_19, 621, 335}, {SPR_WALL_TEAL_242, 693, 335},
                         {SPR_WALL_TEAL_93, 0, 429}, {SPR_WALL_TEAL_93, 147, 429},
                         {SPR_WALL_TEAL_242, 291, 429}, {SPR_WALL_TEAL_93, 584, 429},
                         {SPR_WALL_TEAL_93, 729, 429}},
        .ladders = {Ladder(1, 687), Ladder(1, 543), Ladder(1, 249), Ladder(1, 105),
                    Ladder(2, 651), Ladder(2, 579), Ladder(2, 213), Ladder(2, 141),
                    Ladder(3, 615), Ladder(3, 177),
                    Ladder(4, 651), Ladder(4, 141)},
        .ladderTint = Colour(96, 96, 96),
        .enemyStarts = {{15, 93}, {15, 187}, {15, 187}, {15, 93}, {15, 93}},
        .enemySprites = ENEMY_SET(SPR_ENEMY_SNAKE),
        .enemyHitBox = SPR_ENEMY_HITBOX + 5,
        .appleValue = 50,
        .applePopupSprite = SPR_POPUP_50,
        .runnerPicture = SPR_RUNNER_FLAG,
        .runnerValue = 1000,
        .runnerHitBoxes = {SPR_RUNNER_LOLLIPOP, SPR_RUNNER_STAR, SPR_RUNNER_STAR},
        .bannerStopX = 341,
    },
    // Level 11: green walls at 253, seven violet ladders 2-1-2-2, visors.
    {
        .levelNumber = 11,
        .nextScreen = 12,
        .floorSprite = SPR_WALL_GREEN_210,
        .floorStepX = 210,
        .floorLastX = 630,
        .wallSegments = {{SPR_WALL_GREEN_160, -60, 429}, {SPR_WALL_GREEN_210, 153, 429},
                         {SPR_WALL_GREEN_210, 363, 429}, {SPR_WALL_GREEN_160, 480, 429},
                         {SPR_WALL_GREEN_160, 693, 429},
                         {SPR_WALL_GREEN_210, 0, 335}, {SPR_WALL_GREEN_210, 159, 335},
                         {SPR_WALL_GREEN_210, 423, 335}, {SPR_WALL_GREEN_210, 633, 335},
                         {SPR_WALL_GREEN_210, 0, 241}, {SPR_WALL_GREEN_99, 139, 241},
                         {SPR_WALL_GREEN_210, 291, 241}, {SPR_WALL_GREEN_210, 555, 241},
                         {SPR_WALL_GREEN_99, 750, 241},
                         {SPR_WALL_GREEN_160, -60, 147}, {SPR_WALL_GREEN_210, 153, 147},
                         {SPR_WALL_GREEN_210, 363, 147}, {SPR_WALL_GREEN_99, 541, 147},
                         {SPR_WALL_GREEN_160, 693, 147}},
        .wallIntensity = 253,
        .ladders = {Ladder(1, 111), Ladder(1, 651),
                    Ladder(2, 381),
                    Ladder(3, 249), Ladder(3, 513),
                    Ladder(4, 111), Ladder(4, 651)},
        .ladderTint = Colour(134, 122, 222),
        .enemyStarts = {{15, 93}, {15, 187}, {15, 281}, {15, 93}, {15, 93}},
        .enemySprites = ENEMY_SET(SPR_ENEMY_VISOR),
        .enemyHitBox = SPR_ENEMY_HITBOX + 4,
        .appleValue = 60,
        .applePopupSprite = SPR_POPUP_60,
        .runnerPicture = SPR_RUNNER_RADIO,
        .runnerValueByKind = true,
        .runnerHitBoxes = {SPR_RUNNER_LOLLIPOP, SPR_RUNNER_STAR, SPR_RUNNER_STAR},
        .bannerStopX = 341,
    },
    // Level 12: brown walls, twelve green ladders 4-2-3-3 with big ladders at
    // 213 (bands 1-2) and 555 (bands 3-4), strongmen.
    {
        .levelNumber = 12,
        .nextScreen = 13,
        .floorSprite = SPR_WALL_BROWN_357,
        .floorStepX = 357,
        .floorLastX = 720,
        .wallSegments = {{SPR_WALL_BROWN_216, -117, 429}, {SPR_WALL_BROWN_50, 153, 429},
                         {SPR_WALL_BROWN_96, 255, 429}, {SPR_WALL_BROWN_50, 315, 429},
                         {SPR_WALL_BROWN_96, 417, 429}, {SPR_WALL_BROWN_50, 495, 429},
                         {SPR_WALL_BROWN_216, 597, 429},
                         {SPR_WALL_BROWN_216, -14, 335}, {SPR_WALL_BROWN_216, 255, 335},
                         {SPR_WALL_BROWN_216, 435, 335}, {SPR_WALL_BROWN_96, 705, 335},
                         {SPR_WALL_BROWN_216, -117, 241}, {SPR_WALL_BROWN_96, 153, 241},
                         {SPR_WALL_BROWN_96, 229, 241}, {SPR_WALL_BROWN_50, 315, 241},
                         {SPR_WALL_BROWN_96, 417, 241}, {SPR_WALL_BROWN_50, 495, 241},
                         {SPR_WALL_BROWN_216, 597, 241},
                         {SPR_WALL_BROWN_216, -14, 147}, {SPR_WALL_BROWN_216, 255, 147},
                         {SPR_WALL_BROWN_96, 449, 147}, {SPR_WALL_BROWN_50, 597, 147},
                         {SPR_WALL_BROWN_50, 601, 147}, {SPR_WALL_BROWN_96, 705, 147}},
        .ladders = {Ladder(1, 111), Ladder(1, 213), Ladder(1, 375), Ladder(1, 555),
                    Ladder(2, 213), Ladder(2, 663),
                    Ladder(3, 111), Ladder(3, 375), Ladder(3, 555),
                    Ladder(4, 213), Ladder(4, 555), Ladder(4, 663)},
        .ladderTint = Colour(114, 177, 75),
        .enemyStarts = {{15, 93}, {15, 187}, {15, 281}, {15, 93}, {15, 93}},
        .enemySprites = ENEMY_SET(SPR_ENEMY_STRONGMAN),
        .enemyHitBox = SPR_ENEMY_HITBOX + 6,
        .appleValue = 60,
        .applePopupSprite = SPR_POPUP_60,
        .runnerPicture = SPR_RUNNER_TREBLE_CLEF,
        .runnerValueByKind = true,
        .runnerHitBoxes = {SPR_RUNNER_LOLLIPOP, SPR_RUNNER_STAR, SPR_RUNNER_STAR},
        .bannerStopX = 341,
    },
    // Level 13: purple walls at 253, two grey ladders a band, a big ladder at
    // 129 through bands 2 and 3, jugglers.
    {
        .levelNumber = 13,
        .nextScreen = 14,
        .floorSprite = SPR_WALL_PURPLE_326,
        .floorStepX = 325,
        .floorLastX = 650,
        .wallSegments = {{SPR_WALL_PURPLE_326, -28, 429}, {SPR_WALL_PURPLE_122, 351, 429},
                         {SPR_WALL_PURPLE_122, 423, 429}, {SPR_WALL_PURPLE_326, 597, 429},
                         {SPR_WALL_PURPLE_122, -3, 335}, {SPR_WALL_PURPLE_326, 171, 335},
                         {SPR_WALL_PURPLE_122, 497, 335}, {SPR_WALL_PURPLE_122, 530, 335},
                         {SPR_WALL_PURPLE_122, 705, 335},
                         {SPR_WALL_PURPLE_122, -3, 241}, {SPR_WALL_PURPLE_122, 171, 241},
                         {SPR_WALL_PURPLE_122, 279, 241}, {SPR_WALL_PURPLE_326, 453, 241},
                         {SPR_WALL_PURPLE_122, 701, 241},
                         {SPR_WALL_PURPLE_326, -52, 147}, {SPR_WALL_PURPLE_122, 327, 147},
                         {SPR_WALL_PURPLE_122, 449, 147}, {SPR_WALL_PURPLE_122, 458, 147},
                         {SPR_WALL_PURPLE_326, 633, 147}},
        .wallIntensity = 253,
        .ladders = {Ladder(1, 309), Ladder(1, 555),
                    Ladder(2, 129), Ladder(2, 663),
                    Ladder(3, 129), Ladder(3, 411),
                    Ladder(4, 285), Ladder(4, 591)},
        .ladderTint = Colour(96, 96, 96),
        .enemyStarts = {{15, 93}, {15, 187}, {15, 281}, {15, 93}, {15, 93}},
        .enemySprites = ENEMY_SET(SPR_ENEMY_JUGGLER),
        .enemyHitBox = SPR_ENEMY_HITBOX + 3,
        .appleValue = 70,
        .applePopupSprite = SPR_POPUP_70,
        .runnerPicture = SPR_RUNNER_FIR_TREE,
        .runnerValueByKind = true,
        .runnerHitBoxes = {SPR_RUNNER_LOLLIPOP, SPR_RUNNER_STAR, SPR_RUNNER_STAR},
        .bannerStopX = 341,
    },
    // Level 14: steel-blue walls, pale cyan ladders 2-1-2-3, insects.
    {
        .levelNumber = 14,
        .nextScreen = 15,
        .floorSprite = SPR_WALL_STEEL_457,
        .floorStepX = 455,
        .floorLastX = 800,
        .wallSegments = {{SPR_WALL_STEEL_242, -40, 429}, {SPR_WALL_STEEL_242, 255, 429},
                         {SPR_WALL_STEEL_93, 450, 429}, {SPR_WALL_STEEL_242, 597, 429},
                         {SPR_WALL_STEEL_242, 0, 335}, {SPR_WALL_STEEL_242, 123, 335},
                         {SPR_WALL_STEEL_242, 417, 335}, {SPR_WALL_STEEL_242, 601, 335},
                         {SPR_WALL_STEEL_242, -141, 241}, {SPR_WALL_STEEL_386, 153, 241},
                         {SPR_WALL_STEEL_242, 411, 241}, {SPR_WALL_STEEL_242, 705, 241},
                         {SPR_WALL_STEEL_242, -40, 147}, {SPR_WALL_STEEL_93, 255, 147},
                         {SPR_WALL_STEEL_93, 272, 147}, {SPR_WALL_STEEL_93, 417, 147},
                         {SPR_WALL_STEEL_93, 452, 147}, {SPR_WALL_STEEL_242, 597, 147}},
        .ladders = {Ladder(1, 213), Ladder(1, 555),
                    Ladder(2, 375),
                    Ladder(3, 111), Ladder(3, 663),
                    Ladder(4, 213), Ladder(4, 375), Ladder(4, 555)},
        .ladderTint = Colour(132, 197, 204),
        .enemyStarts = {{15, 93}, {15, 187}, {15, 281}, {15, 93}, {15, 93}},
        .enemySprites = ENEMY_SET(SPR_ENEMY_INVADER),
        .enemyHitBox = SPR_ENEMY_HITBOX + 1,
        .appleValue = 80,
        .applePopupSprite = SPR_POPUP_80,
        .runnerPicture = SPR_RUNNER_EMBLEM,
        .runnerValueByKind = true,
        .runnerHitBoxes = {SPR_RUNNER_LOLLIPOP, SPR_RUNNER_STAR, SPR_RUNNER_STAR},
        .bannerStopX = 341,
    },
    // Level 15: ochre walls, eleven yellow ladders 3-2-3-3, a big ladder at
    // 375 through bands 3 and 4, smiling heads.
    {
        .levelNumber = 15,
        .nextScreen = 16,
        .floorSprite = SPR_WALL_OCHRE_289,
        .floorStepX = 289,
        .floorLastX = 796,
        .wallSegments = {{SPR_WALL_OCHRE_111, -45, 429}, {SPR_WALL_OCHRE_199, 117, 429},
                         {SPR_WALL_OCHRE_111, 253, 429}, {SPR_WALL_OCHRE_289, 417, 429},
                         {SPR_WALL_OCHRE_111, 759, 429},
                         {SPR_WALL_OCHRE_289, -86, 335}, {SPR_WALL_OCHRE_199, 255, 335},
                         {SPR_WALL_OCHRE_111, 416, 335}, {SPR_WALL_OCHRE_289, 579, 335},
                         {SPR_WALL_OCHRE_111, -9, 241}, {SPR_WALL_OCHRE_199, 153, 241},
                         {SPR_WALL_OCHRE_38, 328, 241}, {SPR_WALL_OCHRE_199, 417, 241},
                         {SPR_WALL_OCHRE_38, 591, 241}, {SPR_WALL_OCHRE_199, 681, 241},
                         {SPR_WALL_OCHRE_289, -86, 147}, {SPR_WALL_OCHRE_111, 255, 147},
                         {SPR_WALL_OCHRE_111, 417, 147}, {SPR_WALL_OCHRE_289, 579, 147}},
        .ladders = {Ladder(1, 75), Ladder(1, 375), Ladder(1, 717),
                    Ladder(2, 213), Ladder(2, 537),
                    Ladder(3, 111), Ladder(3, 375), Ladder(3, 639),
                    Ladder(4, 213), Ladder(4, 375), Ladder(4, 537)},
        .ladderTint = Colour(213, 223, 124),
        .enemyStarts = {{15, 93}, {15, 187}, {15, 281}, {15, 93}, {15, 93}},
        .enemySprites = ENEMY_SET(SPR_ENEMY_SMILEY),
        .enemyHitBox = SPR_ENEMY_HITBOX + 0,
        .appleValue = 90,
        .applePopupSprite = SPR_POPUP_90,
        .runnerPicture = SPR_RUNNER_JOYSTICK,
        .runnerValueByKind = true,
        .runnerHitBoxes = {SPR_RUNNER_LOLLIPOP, SPR_RUNNER_STAR, SPR_RUNNER_STAR},
        .bannerStopX = 341,
    },
    // Level 16: grey walls, ladders at 111, 375 and 639, the one at 375
    // running unbroken from the bottom floor to the top, pistons.
    {
        .levelNumber = 16,
        .nextScreen = 17,
        .floorSprite = SPR_WALL_GREY_390,
        .floorStepX = 390,
        .floorLastX = 796,
        .wallSegments = {{SPR_WALL_GREY_211, -110, 429}, {SPR_WALL_GREY_211, 153, 429},
                         {SPR_WALL_GREY_211, 417, 429}, {SPR_WALL_GREY_211, 681, 429},
                         {SPR_WALL_GREY_390, -25, 335}, {SPR_WALL_GREY_390, 417, 335},
                         {SPR_WALL_GREY_211, -110, 241}, {SPR_WALL_GREY_211, 153, 241},
                         {SPR_WALL_GREY_211, 417, 241}, {SPR_WALL_GREY_211, 681, 241},
                         {SPR_WALL_GREY_390, -25, 147}, {SPR_WALL_GREY_390, 417, 147}},
        .ladders = {Ladder(1, 111), Ladder(1, 375), Ladder(1, 639),
                    Ladder(2, 375),
                    Ladder(3, 111), Ladder(3, 375), Ladder(3, 639),
                    Ladder(4, 375)},
        .ladderTint = Colour(103, 82, 0),
        .enemyStarts = {{15, 93}, {15, 187}, {15, 281}, {15, 93}, {15, 93}},
        .enemySprites = ENEMY_SET(SPR_ENEMY_PISTON),
        .enemyHitBox = SPR_ENEMY_HITBOX + 1,
        .appleValue = 100,
        .applePopupSprite = SPR_POPUP_100,
        .runnerPicture = SPR_RUNNER_RING,
        .runnerValueByKind = true,
        .runnerHitBoxes = {SPR_RUNNER_LOLLIPOP, SPR_RUNNER_STAR, SPR_RUNNER_STAR},
        .bannerStopX = 341,
    },
    // Level 17: royal-blue walls at 250, level 16's ladders plus five dark
    // ones that only the moths climb.
    {
        .levelNumber = 17,
        .nextScreen = 18,
        .floorSprite = SPR_WALL_ROYAL_225,
        .floorStepX = 216,
        .floorLastX = 648,
        .wallSegments = {{SPR_WALL_ROYAL_211, -110, 429}, {SPR_WALL_ROYAL_211, 153, 429},
                         {SPR_WALL_ROYAL_211, 417, 429}, {SPR_WALL_ROYAL_211, 681, 429},
                         {SPR_WALL_ROYAL_211, -110, 335}, {SPR_WALL_ROYAL_211, 153, 335},
                         {SPR_WALL_ROYAL_211, 417, 335}, {SPR_WALL_ROYAL_211, 681, 335},
                         {SPR_WALL_ROYAL_211, -110, 241}, {SPR_WALL_ROYAL_211, 153, 241},
                         {SPR_WALL_ROYAL_211, 417, 241}, {SPR_WALL_ROYAL_211, 681, 241},
                         {SPR_WALL_ROYAL_211, -110, 147}, {SPR_WALL_ROYAL_211, 153, 147},
                         {SPR_WALL_ROYAL_211, 417, 147}, {SPR_WALL_ROYAL_211, 681, 147}},
        .wallIntensity = 250,
        .ladders = {Ladder(1, 111), Ladder(1, 375), Ladder(1, 639),
                    Ladder(2, 375),
                    Ladder(3, 111), DarkLadder(3, 375), Ladder(3, 639),
                    Ladder(4, 375), DarkLadder(4, 111), DarkLadder(4, 639),
                    DarkLadder(2, 111), DarkLadder(2, 639)},
        .ladderTint = Colour(213, 223, 124),
        .darkLadderTint = Colour(39, 39, 39),
        .enemyStarts = {{15, 93}, {15, 93}, {15, 93}, {15, 93}, {15, 93}},
        .enemySprites = ENEMY_SET(SPR_ENEMY_MOTH),
        .enemyHitBox = SPR_ENEMY_HITBOX + 3,
        .appleValue = 100,
        .applePopupSprite = SPR_POPUP_100,
        .runnerPicture = SPR_RUNNER_RAINBOW_EMBLEM,
        .runnerValueByKind = true,
        .runnerHitBoxes = {SPR_RUNNER_LOLLIPOP, SPR_RUNNER_STAR, SPR_RUNNER_STAR},
        .bannerStopX = 341,
    },
    // Level 18: green walls with the bottom floor 3 px lower, a dark ladder
    // at 399 in every band, shuriken enemies of which 1 and 3 turn backward.
    {
        .levelNumber = 18,
        .nextScreen = 19,
        .floorSprite = SPR_WALL_GREEN_210,
        .floorStepX = 210,
        .floorLastX = 630,
        .bottomFloorY = 526,
        .wallSegments = {{SPR_WALL_GREEN_160, -29, 429}, {SPR_WALL_GREEN_160, 183, 429},
                         {SPR_WALL_GREEN_160, 229, 429}, {SPR_WALL_GREEN_160, 441, 429},
                         {SPR_WALL_GREEN_160, 481, 429}, {SPR_WALL_GREEN_160, 693, 429},
                         {SPR_WALL_GREEN_210, -43, 335}, {SPR_WALL_GREEN_160, 219, 335},
                         {SPR_WALL_GREEN_19, 370, 335}, {SPR_WALL_GREEN_160, 441, 335},
                         {SPR_WALL_GREEN_19, 586, 335}, {SPR_WALL_GREEN_210, 657, 335},
                         {SPR_WALL_GREEN_160, -29, 241}, {SPR_WALL_GREEN_19, 183, 241},
                         {SPR_WALL_GREEN_99, 255, 241}, {SPR_WALL_GREEN_99, 291, 241},
                         {SPR_WALL_GREEN_99, 441, 241}, {SPR_WALL_GREEN_99, 468, 241},
                         {SPR_WALL_GREEN_19, 621, 241}, {SPR_WALL_GREEN_160, 693, 241},
                         {SPR_WALL_GREEN_160, -65, 147}, {SPR_WALL_GREEN_90, 147, 147},
                         {SPR_WALL_GREEN_99, 291, 147}, {SPR_WALL_GREEN_90, 441, 147},
                         {SPR_WALL_GREEN_90, 585, 147}, {SPR_WALL_GREEN_99, 729, 147}},
        .ladders = {Ladder(1, 141), Ladder(1, 651),
                    Ladder(2, 177), Ladder(2, 615),
                    Ladder(3, 141), Ladder(3, 213), Ladder(3, 579), Ladder(3, 651),
                    Ladder(4, 105), Ladder(4, 249), Ladder(4, 543), Ladder(4, 687),
                    DarkLadder(1, 399), DarkLadder(2, 399), DarkLadder(3, 399),
                    DarkLadder(4, 399)},
        .ladderTint = Colour(213, 223, 124),
        .darkLadderTint = Colour(39, 39, 39),
        .enemyStarts = {{15, 93}, {15, 93}, {15, 93}, {15, 93}, {15, 93}},
        .enemySprites = ENEMY_SET(SPR_ENEMY_SHURIKEN),
        .sharedFrameOrder = false,
        .enemyFrameOrder = {{2, 1, 0}, {0, 1, 2}, {2, 1, 0}, {0, 1, 2}, {0, 1, 2}},
        .enemyHitBox = SPR_ENEMY_HITBOX + 0,
        .appleValue = 100,
        .applePopupSprite = SPR_POPUP_100,
        .runnerPicture = SPR_RUNNER_PUZZLE_CUBE,
        .runnerValueByKind = true,
        .runnerHitBoxes = {SPR_RUNNER_LOLLIPOP, SPR_RUNNER_STAR, SPR_RUNNER_STAR},
        .bannerStopX = 341,
    },
    // Level 19: level 1's ladder places and enemy geometry (rows 97 to 473,
    // even x from 14, drawn at their own y) with four dark ladders; the
    // enemy animation runs on from level 18.
    {
        .levelNumber = 19,
        .enemyAnimOnEntry = EnemyAnimOnEntry::keepEnemyAnim,
        .nextScreen = 20,
        .floorSprite = SPR_WALL_BROWN_357,
        .floorStepX = 357,
        .floorLastX = 720,
        .wallSegments = {{SPR_WALL_BROWN_216, -34, 429}, {SPR_WALL_BROWN_216, 241, 429},
                         {SPR_WALL_BROWN_216, 378, 429}, {SPR_WALL_BROWN_216, 653, 429},
                         {SPR_WALL_BROWN_216, -139, 335}, {SPR_WALL_BROWN_216, 134, 335},
                         {SPR_WALL_BROWN_216, 404, 335}, {SPR_WALL_BROWN_216, 616, 335},
                         {SPR_WALL_BROWN_216, -51, 241}, {SPR_WALL_BROWN_216, 222, 241},
                         {SPR_WALL_BROWN_216, 390, 241}, {SPR_WALL_BROWN_216, 662, 241},
                         {SPR_WALL_BROWN_216, -139, 147}, {SPR_WALL_BROWN_216, 134, 147},
                         {SPR_WALL_BROWN_216, 404, 147}, {SPR_WALL_BROWN_216, 492, 147},
                         {SPR_WALL_BROWN_216, 764, 147}},
        // The dark band-1 ladder at 195 stays in the enemies' list as in
        // level 1, though their even x + 8 never meets it.
        .ladders = {DarkLadder(1, 195), Ladder(1, 608),
                    DarkLadder(2, 90), Ladder(2, 360),
                    Ladder(3, 178), Ladder(3, 618),
                    DarkLadder(4, 90), Ladder(4, 360), DarkLadder(4, 720)},
        .ladderTint = Colour(132, 197, 204),
        .darkLadderTint = Colour(39, 39, 39),
        .heroMaxX = 750,
        .enemyMinX = 6,
        .enemyMaxX = 750,
        .enemyRowY = {97, 191, 285, 379, 473},
        .enemyDrawOffsetY = 0,
        .enemyStarts = {{14, 97}, {14, 97}, {14, 97}, {14, 97}, {14, 97}},
        .enemySprites = ENEMY_SET(SPR_ENEMY_BEE),
        .enemyHitBox = SPR_ENEMY_HITBOX + 0,
        .appleValue = 100,
        .applePopupSprite = SPR_POPUP_100,
        .runnerPicture = SPR_RUNNER_DIAMOND,
        .runnerValueByKind = true,
        .runnerHitBoxes = {SPR_RUNNER_LOLLIPOP, SPR_RUNNER_STAR, SPR_RUNNER_STAR},
        .bannerStopX = 341,
    },
    // Level 20: brown walls, all seventeen ladder slots in five columns, the
    // band-3 ladder at 213 for the hero alone; clearing it ends the game.
    {
        .levelNumber = 20,
        .nextScreen = kGameEnd,
        .floorSprite = SPR_WALL_BROWN_357,
        .floorStepX = 357,
        .floorLastX = 720,
        .wallSegments = {{SPR_WALL_BROWN_216, -117, 429}, {SPR_WALL_BROWN_50, 153, 429},
                         {SPR_WALL_BROWN_96, 255, 429}, {SPR_WALL_BROWN_50, 315, 429},
                         {SPR_WALL_BROWN_96, 417, 429}, {SPR_WALL_BROWN_50, 495, 429},
                         {SPR_WALL_BROWN_216, 597, 429},
                         {SPR_WALL_BROWN_216, -117, 335}, {SPR_WALL_BROWN_50, 153, 335},
                         {SPR_WALL_BROWN_96, 255, 335}, {SPR_WALL_BROWN_50, 315, 335},
                         {SPR_WALL_BROWN_96, 417, 335}, {SPR_WALL_BROWN_50, 495, 335},
                         {SPR_WALL_BROWN_50, 601, 335}, {SPR_WALL_BROWN_96, 705, 335},
                         {SPR_WALL_BROWN_216, -117, 241}, {SPR_WALL_BROWN_50, 153, 241},
                         {SPR_WALL_BROWN_96, 255, 241}, {SPR_WALL_BROWN_50, 315, 241},
                         {SPR_WALL_BROWN_96, 417, 241}, {SPR_WALL_BROWN_50, 495, 241},
                         {SPR_WALL_BROWN_50, 601, 241}, {SPR_WALL_BROWN_96, 705, 241},
                         {SPR_WALL_BROWN_216, -14, 147}, {SPR_WALL_BROWN_216, 255, 147},
                         {SPR_WALL_BROWN_96, 449, 147}, {SPR_WALL_BROWN_50, 597, 147},
                         {SPR_WALL_BROWN_50, 601, 147}, {SPR_WALL_BROWN_96, 705, 147}},
        .ladders = {Ladder(1, 111), Ladder(1, 213), Ladder(1, 375), Ladder(1, 555),
                    Ladder(2, 213), Ladder(2, 663),
                    Ladder(3, 111), Ladder(3, 375), Ladder(3, 555),
                    Ladder(4, 213), Ladder(4, 555), Ladder(4, 663),
                    Ladder(2, 111), HeroOnlyLadder(3, 213), Ladder(2, 375), Ladder(2, 555),
                    Ladder(3, 663)},
        .ladderTint = Colour(114, 177, 75),
        .enemyStarts = {{15, 93}, {15, 93}, {15, 93}, {15, 93}, {15, 93}},
        .enemySprites = ENEMY_SET(SPR_ENEMY_BEACHBALL),
        .enemyHitBox = SPR_ENEMY_HITBOX + 0,
        .appleValue = 100,
        .applePopupSprite = SPR_POPUP_100,
        .runnerPicture = SPR_RUNNER_FLOPPY,
        .runnerValueByKind = true,
        .runnerHitBoxes = {SPR_RUNNER_LOLLIPOP, SPR_RUNNER_STAR, SPR_RUNNER_STAR},
        .bannerStopX = 341,
    },
};

#undef ENEMY_SET

}  // namespace

// kRows has internal linkage, so this pointer is how other files reach the rows, and its static
// storage keeps it valid for the whole run. No length comes with it: the caller must check that n
// is 10 to 20 before subtracting. Level 15, for example, is index 5, and level 9 would give -1,
// outside the array.
const LevelLayout* LevelRows10To20() { return kRows; }

// Level 10 is the one row here that sets runnerValue and leaves runnerValueByKind at false, so a
// caught bonus runner is worth a flat 1000; the later rows do the reverse. Enemies 2 and 3 both
// start at y 187, the second enemy row, and the other three at 93, the top one. A start y has to
// be one of the enemyRowY values. The ladders mirror each other about x 396: in each band the
// pairs add up to 792, such as 687 + 105 and 543 + 249.
ScreenId PlayLevel10() { return RunLevel(kRows[0]); }
// Level 11 has a single ladder in band 2, at x 381, so hero and enemies share it, and removing it
// would leave no ladder between the two floors of that band. It is also the axis of the layout:
// the pairs 111 and 651, and 249 and 513, each add up to 762, twice 381. Enemies 1 to 3 start one
// to a row at y 93, 187 and 281, and enemies 4 and 5 join enemy 1 at the top. runnerValue stays 0
// because the value is drawn by kind.
ScreenId PlayLevel11() { return RunLevel(kRows[1]); }
// Level 12's big ladders are no type of their own: each is two slots with the same x in
// neighbouring bands, here 213 in bands 1 and 2 and 555 in bands 3 and 4. Shifting one slot alone
// would break the long climb into two separate ladders. The ladders at 111 and 375 stand in bands
// 1 and 3 and the one at 663 in bands 2 and 4, so those do not join up. Wall segments are pictures
// only, so the two placed at 597 and 601 in the top row may overlap without changing where anyone
// can walk.
ScreenId PlayLevel12() { return RunLevel(kRows[2]); }
// Level 13 places its eight ladders without mirror symmetry; only x 129 repeats in neighbouring
// bands, which makes the climb through bands 2 and 3. Nothing ties appleValue to applePopupSprite:
// 70 and SPR_POPUP_70 are separate fields, so a new apple value needs its matching popup picture
// changed by hand. The wall intensity of 253 is set here because the default is 255. The unset
// hero limits stay at 6 and 753, and the enemies' limits at 5 and 751.
ScreenId PlayLevel13() { return RunLevel(kRows[3]); }
// Level 14 narrows to one ladder in band 2, at x 375, which is the only link between the floors of
// that band. Band 4 has a ladder at 375 as well, but band 3 has none there, so a climber has to
// walk to 111 or 663 and back in between. Band 4 then offers three ways up, at 213, 375 and 555.
// The eight slots used leave the ninth with band 0, which ends the list.
ScreenId PlayLevel14() { return RunLevel(kRows[4]); }
// In level 15 the ladder at 375 stands in bands 1, 3 and 4 but not in band 2. A hero who climbs it
// from the bottom must therefore walk to 213 or 537 for band 2 and return to 375, from where bands
// 3 and 4 form one climb. Adding a band-2 slot at 375 would open a straight way from bottom to top
// and change the level's character. All eleven ladders are open to the hero and to every enemy.
ScreenId PlayLevel15() { return RunLevel(kRows[5]); }
// Level 16's unbroken ladder is four slots at x 375, one for each band, and each slot must stay
// for the climb to hold. Bands 2 and 4 have no other ladder, so everyone changing floors there
// meets in the same column. The side ladders at 111 and 639 exist only in bands 1 and 3 and lie
// evenly about 375, since 111 + 639 = 750.
ScreenId PlayLevel16() { return RunLevel(kRows[6]); }
// Level 17 covers all twelve places of three columns by four bands, seven for hero and enemies and
// five dark ones for the enemies alone. One of the dark five is level 16's ladder at 375 in band
// 3, so the hero's middle climb is cut there: after bands 1 and 2 he must walk to 111 or 639 for
// band 3 and come back to 375 for band 4. The enemies still have the whole column. The band-2 dark
// ladders come last in the list, which is drawing order and need not be sorted by band.
ScreenId PlayLevel17() { return RunLevel(kRows[7]); }
// Level 18 must set sharedFrameOrder to false, or its enemyFrameOrder table has no effect. Enemy
// 3's set starts at SPR_ENEMY_SHURIKEN + 6 and its order is 2, 1, 0, so frames 1 to 3 show + 8, +
// 7 and + 6; enemy 2 starts at + 3 and runs forward through + 3, + 4 and + 5. The lower
// bottomFloorY moves only the floor picture, as heroUpFromY keeps its defaults. With twelve shared
// and four dark ladders, 16 of the 17 slots are taken.
ScreenId PlayLevel18() { return RunLevel(kRows[8]); }
// Level 19's enemy fields belong together and should change as a set: the rows begin at 97, the
// starts use that same 97, and the draw offset is 0 instead of the default 13. The even start x
// matters for climbing: an enemy at x 600 meets the ladder at 608, while the one at 195 would need
// x 187, which is odd. With four ladders dark, the hero has one ladder each in bands 1, 2 and 4,
// at 608, 360 and 360, and two in band 3.
ScreenId PlayLevel19() { return RunLevel(kRows[9]); }
// Level 20 begins with the same twelve ladders as level 12 and adds five, which fills the array.
// No empty entry is left to end the list, so a reader must also stop at kMaxLadders. Columns 213
// and 555 reach through all four bands, but the band-3 ladder at 213 is closed to enemies, so only
// 555 carries them from bottom to top while the hero can use either. nextScreen is kGameEnd, 21,
// which is not a level number and has no row in this table.
ScreenId PlayLevel20() { return RunLevel(kRows[10]); }

}  // namespace wimbolt
