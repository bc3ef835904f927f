#include "shell/registry.h"

#include "art/builders.h"
#include "media/media.h"
#include "shell/numbers.h"
#include "shell/state.h"

namespace wimbolt {

const SpriteRow kSpriteRows[] = {
    {1, 1, 216, 25, false},  // SPR_WALL_BROWN_216
    {1, 133, 96, 25, false},  // SPR_WALL_BROWN_96
    {1, 458, 357, 25, false},  // SPR_WALL_BROWN_357
    {2, 2, 36, 51, true},  // SPR_PICKUP_BOX
    {3, 3, 36, 51, true},  // SPR_SPARE_BOX
    {4, 4, 41, 93, false},  // SPR_LADDER
    {5, 5, 26, 50, false},  // SPR_BACK_FIGURE
    {6, 6, 26, 50, false},  // SPR_BACK_FIGURE_MIRROR
    {7, 7, 30, 30, true},  // SPR_SPARE_SQUARE
    {7, 988, 31, 28, false},  // SPR_RUNNER_FOOTPRINTS
    {7, 989, 82, 12, false},  // SPR_POPUP_STEPS
    {7, 1012, 128, 12, false},  // SPR_LOADING_TEXT
    {8, 8, 25, 25, false},  // SPR_APPLE
    {9, 9, 30, 30, false},  // SPR_RUNNER_STAR
    {10, 10, 12, 12, false},  // SPR_FONT
    {10, 11, 12, 12, false},  // SPR_FONT
    {10, 12, 12, 12, false},  // SPR_FONT
    {10, 13, 12, 12, false},  // SPR_FONT
    {10, 14, 12, 12, false},  // SPR_FONT
    {10, 15, 12, 12, false},  // SPR_FONT
    {10, 16, 12, 12, false},  // SPR_FONT
    {10, 17, 12, 12, false},  // SPR_FONT
    {10, 18, 12, 12, false},  // SPR_FONT
    {10, 19, 12, 12, false},  // SPR_FONT
    {10, 20, 12, 12, false},  // SPR_FONT
    {10, 21, 12, 12, false},  // SPR_FONT
    {10, 22, 12, 12, false},  // SPR_FONT
    {10, 23, 12, 12, false},  // SPR_FONT
    {10, 24, 12, 12, false},  // SPR_FONT
    {10, 25, 12, 12, false},  // SPR_FONT
    {10, 26, 12, 12, false},  // SPR_FONT
    {10, 27, 12, 12, false},  // SPR_FONT
    {10, 28, 12, 12, false},  // SPR_FONT
    {10, 29, 12, 12, false},  // SPR_FONT
    {10, 30, 12, 12, false},  // SPR_FONT
    {10, 31, 12, 12, false},  // SPR_FONT
    {10, 32, 12, 12, false},  // SPR_FONT
    {10, 33, 12, 12, false},  // SPR_FONT
    {10, 34, 12, 12, false},  // SPR_FONT
    {10, 35, 12, 12, false},  // SPR_FONT
    {10, 36, 12, 12, false},  // SPR_FONT
    {10, 37, 12, 12, false},  // SPR_FONT
    {10, 38, 12, 12, false},  // SPR_FONT
    {10, 39, 12, 12, false},  // SPR_FONT
    {10, 40, 12, 12, false},  // SPR_FONT
    {10, 41, 12, 12, false},  // SPR_FONT
    {10, 42, 12, 12, false},  // SPR_FONT
    {10, 43, 12, 12, false},  // SPR_FONT
    {10, 44, 12, 12, false},  // SPR_FONT
    {10, 45, 12, 12, false},  // SPR_FONT
    {10, 46, 12, 12, false},  // SPR_FONT
    {10, 47, 16, 16, false},  // SPR_FONT
    {10, 48, 12, 12, false},  // SPR_FONT
    {10, 49, 12, 12, false},  // SPR_FONT
    {10, 50, 12, 12, false},  // SPR_FONT
    {10, 51, 12, 12, false},  // SPR_FONT
    {10, 52, 12, 12, false},  // SPR_FONT
    {11, 60, 18, 15, false},  // SPR_LIFE_HEART
    {12, 61, 800, 30, false},  // SPR_STATUS_BAR
    {13, 62, 331, 20, false},  // SPR_TITLE_TEXT
    {14, 63, 190, 50, false},  // SPR_MAKER_LOGO
    {15, 64, 48, 28, false},  // SPR_ENEMY_CHOMPER_GREEN
    {15, 65, 48, 36, false},  // SPR_ENEMY_CHOMPER_GREEN
    {15, 66, 48, 42, false},  // SPR_ENEMY_CHOMPER_GREEN
    {16, 67, 48, 42, false},  // SPR_HERO_WALK_RIGHT
    {16, 68, 48, 42, false},  // SPR_HERO_WALK_RIGHT
    {16, 69, 48, 42, false},  // SPR_HERO_WALK_RIGHT
    {16, 70, 48, 42, false},  // SPR_HERO_WALK_RIGHT
    {16, 71, 48, 42, false},  // SPR_HERO_WALK_LEFT
    {16, 72, 48, 42, false},  // SPR_HERO_WALK_LEFT
    {16, 73, 48, 42, false},  // SPR_HERO_WALK_LEFT
    {16, 74, 48, 42, false},  // SPR_HERO_WALK_LEFT
    {16, 75, 36, 34, false},  // SPR_HERO_CLIMB_RIGHT
    {16, 76, 36, 34, false},  // SPR_HERO_CLIMB_LEFT
    {17, 77, 82, 12, false},  // SPR_HUD_SCORE_LABEL
    {17, 78, 68, 12, false},  // SPR_HUD_HIGH_LABEL
    {17, 79, 36, 12, false},  // SPR_HUD_LEVEL_LABEL
    {17, 80, 40, 12, false},  // SPR_POPUP_10
    {17, 131, 40, 12, false},  // SPR_POPUP_20
    {17, 137, 40, 12, false},  // SPR_POPUP_30
    {17, 185, 40, 12, false},  // SPR_POPUP_40
    {17, 206, 40, 12, false},  // SPR_POPUP_50
    {17, 262, 40, 12, false},  // SPR_POPUP_60
    {17, 290, 40, 12, false},  // SPR_POPUP_70
    {17, 307, 40, 12, false},  // SPR_POPUP_80
    {17, 324, 40, 12, false},  // SPR_POPUP_90
    {17, 345, 54, 12, false},  // SPR_POPUP_100
    {18, 81, 225, 25, false},  // SPR_WALL_ROYAL_225
    {19, 82, 48, 28, false},  // SPR_ENEMY_CHOMPER_VIOLET
    {19, 83, 48, 36, false},  // SPR_ENEMY_CHOMPER_VIOLET
    {19, 84, 48, 42, false},  // SPR_ENEMY_CHOMPER_VIOLET
    {20, 85, 48, 28, false},  // SPR_ENEMY_CHOMPER_PINK
    {20, 86, 48, 36, false},  // SPR_ENEMY_CHOMPER_PINK
    {20, 87, 48, 42, false},  // SPR_ENEMY_CHOMPER_PINK
    {21, 88, 48, 28, false},  // SPR_ENEMY_CHOMPER_YELLOW
    {21, 89, 48, 36, false},  // SPR_ENEMY_CHOMPER_YELLOW
    {21, 90, 48, 42, false},  // SPR_ENEMY_CHOMPER_YELLOW
    {22, 91, 48, 28, false},  // SPR_ENEMY_CHOMPER_GREY
    {22, 92, 48, 36, false},  // SPR_ENEMY_CHOMPER_GREY
    {22, 93, 48, 42, false},  // SPR_ENEMY_CHOMPER_GREY
    {23, 94, 48, 36, false},  // SPR_ENEMY_BLOB_VIOLET
    {23, 95, 48, 36, false},  // SPR_ENEMY_BLOB_VIOLET
    {23, 96, 48, 36, false},  // SPR_ENEMY_BLOB_VIOLET
    {24, 97, 48, 36, false},  // SPR_ENEMY_BLOB_PINK
    {24, 98, 48, 36, false},  // SPR_ENEMY_BLOB_PINK
    {24, 99, 48, 36, false},  // SPR_ENEMY_BLOB_PINK
    {25, 100, 48, 36, false},  // SPR_ENEMY_BLOB_GREEN
    {25, 101, 48, 36, false},  // SPR_ENEMY_BLOB_GREEN
    {25, 102, 48, 36, false},  // SPR_ENEMY_BLOB_GREEN
    {26, 103, 48, 36, false},  // SPR_ENEMY_BLOB_YELLOW
    {26, 104, 48, 36, false},  // SPR_ENEMY_BLOB_YELLOW
    {26, 105, 48, 36, false},  // SPR_ENEMY_BLOB_YELLOW
    {27, 106, 48, 36, false},  // SPR_ENEMY_BLOB_GREY
    {27, 107, 48, 36, false},  // SPR_ENEMY_BLOB_GREY
    {27, 108, 48, 36, false},  // SPR_ENEMY_BLOB_GREY
    {28, 109, 40, 24, false},  // SPR_RUNNER_HEART
    {29, 110, 48, 42, false},  // SPR_ENEMY_STALKEYE
    {29, 111, 48, 42, false},  // SPR_ENEMY_STALKEYE
    {29, 112, 48, 42, false},  // SPR_ENEMY_STALKEYE
    {29, 113, 48, 42, false},  // SPR_ENEMY_STALKEYE
    {29, 114, 48, 42, false},  // SPR_ENEMY_STALKEYE
    {29, 115, 48, 42, false},  // SPR_ENEMY_STALKEYE
    {29, 116, 48, 42, false},  // SPR_ENEMY_STALKEYE
    {29, 117, 48, 42, false},  // SPR_ENEMY_STALKEYE
    {29, 118, 48, 42, false},  // SPR_ENEMY_STALKEYE
    {29, 119, 48, 42, false},  // SPR_ENEMY_STALKEYE
    {29, 120, 48, 42, false},  // SPR_ENEMY_STALKEYE
    {29, 121, 48, 42, false},  // SPR_ENEMY_STALKEYE
    {29, 122, 48, 42, false},  // SPR_ENEMY_STALKEYE
    {29, 123, 48, 42, false},  // SPR_ENEMY_STALKEYE
    {29, 124, 48, 42, false},  // SPR_ENEMY_STALKEYE
    {30, 125, 99, 25, false},  // SPR_WALL_GREEN_99
    {30, 126, 160, 25, false},  // SPR_WALL_GREEN_160
    {30, 263, 210, 25, false},  // SPR_WALL_GREEN_210
    {31, 127, 32, 31, false},  // SPR_RUNNER_SAILBOAT
    {32, 128, 48, 42, false},  // SPR_ENEMY_SPIDER
    {32, 129, 48, 42, false},  // SPR_ENEMY_SPIDER
    {32, 130, 48, 42, false},  // SPR_ENEMY_SPIDER
    {32, 132, 35, 30, false},  // SPR_RUNNER_MALLET
    {33, 134, 326, 25, false},  // SPR_WALL_PURPLE_326
    {33, 135, 122, 25, false},  // SPR_WALL_PURPLE_122
    {34, 136, 30, 30, false},  // SPR_RUNNER_LOLLIPOP
    {35, 138, 48, 38, false},  // SPR_ENEMY_CRAB
    {35, 139, 48, 38, false},  // SPR_ENEMY_CRAB
    {35, 140, 48, 38, false},  // SPR_ENEMY_CRAB
    {35, 141, 48, 38, false},  // SPR_ENEMY_CRAB
    {35, 142, 48, 38, false},  // SPR_ENEMY_CRAB
    {35, 143, 48, 38, false},  // SPR_ENEMY_CRAB
    {35, 144, 48, 38, false},  // SPR_ENEMY_CRAB
    {35, 145, 48, 38, false},  // SPR_ENEMY_CRAB
    {35, 146, 48, 38, false},  // SPR_ENEMY_CRAB
    {35, 147, 48, 38, false},  // SPR_ENEMY_CRAB
    {35, 148, 48, 38, false},  // SPR_ENEMY_CRAB
    {35, 149, 48, 38, false},  // SPR_ENEMY_CRAB
    {35, 150, 48, 38, false},  // SPR_ENEMY_CRAB
    {35, 151, 48, 38, false},  // SPR_ENEMY_CRAB
    {35, 152, 48, 38, false},  // SPR_ENEMY_CRAB
    {36, 153, 48, 30, false},  // SPR_ENEMY_CYCLOPS
    {36, 154, 48, 30, false},  // SPR_ENEMY_CYCLOPS
    {36, 155, 48, 30, false},  // SPR_ENEMY_CYCLOPS
    {36, 156, 48, 30, false},  // SPR_ENEMY_CYCLOPS
    {36, 157, 48, 30, false},  // SPR_ENEMY_CYCLOPS
    {36, 158, 48, 30, false},  // SPR_ENEMY_CYCLOPS
    {36, 159, 48, 30, false},  // SPR_ENEMY_CYCLOPS
    {36, 160, 48, 30, false},  // SPR_ENEMY_CYCLOPS
    {36, 161, 48, 30, false},  // SPR_ENEMY_CYCLOPS
    {36, 162, 48, 30, false},  // SPR_ENEMY_CYCLOPS
    {36, 163, 48, 30, false},  // SPR_ENEMY_CYCLOPS
    {36, 164, 48, 30, false},  // SPR_ENEMY_CYCLOPS
    {36, 165, 48, 30, false},  // SPR_ENEMY_CYCLOPS
    {36, 166, 48, 30, false},  // SPR_ENEMY_CYCLOPS
    {36, 167, 48, 30, false},  // SPR_ENEMY_CYCLOPS
    {37, 168, 31, 40, false},  // SPR_RUNNER_GREEN_CARD
    {37, 169, 56, 25, false},  // SPR_WALL_BROWN_56
    {38, 170, 48, 36, false},  // SPR_ENEMY_BALLFACE
    {38, 171, 48, 36, false},  // SPR_ENEMY_BALLFACE
    {38, 172, 48, 36, false},  // SPR_ENEMY_BALLFACE
    {38, 173, 48, 36, false},  // SPR_ENEMY_BALLFACE
    {38, 174, 48, 36, false},  // SPR_ENEMY_BALLFACE
    {38, 175, 48, 36, false},  // SPR_ENEMY_BALLFACE
    {38, 176, 48, 36, false},  // SPR_ENEMY_BALLFACE
    {38, 177, 48, 36, false},  // SPR_ENEMY_BALLFACE
    {38, 178, 48, 36, false},  // SPR_ENEMY_BALLFACE
    {38, 179, 48, 36, false},  // SPR_ENEMY_BALLFACE
    {38, 180, 48, 36, false},  // SPR_ENEMY_BALLFACE
    {38, 181, 48, 36, false},  // SPR_ENEMY_BALLFACE
    {38, 182, 48, 36, false},  // SPR_ENEMY_BALLFACE
    {38, 183, 48, 36, false},  // SPR_ENEMY_BALLFACE
    {38, 184, 48, 36, false},  // SPR_ENEMY_BALLFACE
    {39, 186, 199, 25, false},  // SPR_WALL_OCHRE_199
    {39, 187, 38, 25, false},  // SPR_WALL_OCHRE_38
    {39, 341, 289, 25, false},  // SPR_WALL_OCHRE_289
    {39, 342, 111, 25, false},  // SPR_WALL_OCHRE_111
    {40, 188, 48, 36, false},  // SPR_ENEMY_GOGGLEBOT
    {40, 189, 48, 36, false},  // SPR_ENEMY_GOGGLEBOT
    {40, 190, 48, 36, false},  // SPR_ENEMY_GOGGLEBOT
    {40, 191, 48, 36, false},  // SPR_ENEMY_GOGGLEBOT
    {40, 192, 48, 36, false},  // SPR_ENEMY_GOGGLEBOT
    {40, 193, 48, 36, false},  // SPR_ENEMY_GOGGLEBOT
    {40, 194, 48, 36, false},  // SPR_ENEMY_GOGGLEBOT
    {40, 195, 48, 36, false},  // SPR_ENEMY_GOGGLEBOT
    {40, 196, 48, 36, false},  // SPR_ENEMY_GOGGLEBOT
    {40, 197, 48, 36, false},  // SPR_ENEMY_GOGGLEBOT
    {40, 198, 48, 36, false},  // SPR_ENEMY_GOGGLEBOT
    {40, 199, 48, 36, false},  // SPR_ENEMY_GOGGLEBOT
    {40, 200, 48, 36, false},  // SPR_ENEMY_GOGGLEBOT
    {40, 201, 48, 36, false},  // SPR_ENEMY_GOGGLEBOT
    {40, 202, 48, 36, false},  // SPR_ENEMY_GOGGLEBOT
    {41, 203, 109, 25, false},  // SPR_WALL_PLUM_109
    {41, 204, 53, 25, false},  // SPR_WALL_PLUM_53
    {41, 205, 282, 25, false},  // SPR_WALL_PLUM_282
    {42, 207, 48, 42, false},  // SPR_ENEMY_OWL
    {42, 208, 48, 42, false},  // SPR_ENEMY_OWL
    {42, 209, 48, 42, false},  // SPR_ENEMY_OWL
    {42, 210, 48, 42, false},  // SPR_ENEMY_OWL
    {42, 211, 48, 42, false},  // SPR_ENEMY_OWL
    {42, 212, 48, 42, false},  // SPR_ENEMY_OWL
    {42, 213, 48, 42, false},  // SPR_ENEMY_OWL
    {42, 214, 48, 42, false},  // SPR_ENEMY_OWL
    {42, 215, 48, 42, false},  // SPR_ENEMY_OWL
    {42, 216, 48, 42, false},  // SPR_ENEMY_OWL
    {42, 217, 48, 42, false},  // SPR_ENEMY_OWL
    {42, 218, 48, 42, false},  // SPR_ENEMY_OWL
    {42, 219, 48, 42, false},  // SPR_ENEMY_OWL
    {42, 220, 48, 42, false},  // SPR_ENEMY_OWL
    {42, 221, 48, 42, false},  // SPR_ENEMY_OWL
    {43, 222, 457, 25, false},  // SPR_WALL_STEEL_457
    {43, 223, 386, 25, false},  // SPR_WALL_STEEL_386
    {43, 224, 242, 25, false},  // SPR_WALL_STEEL_242
    {43, 225, 93, 25, false},  // SPR_WALL_STEEL_93
    {43, 226, 19, 25, false},  // SPR_WALL_STEEL_19
    {44, 227, 48, 37, false},  // SPR_ENEMY_SNAKE
    {44, 228, 48, 37, false},  // SPR_ENEMY_SNAKE
    {44, 229, 48, 37, false},  // SPR_ENEMY_SNAKE
    {44, 230, 48, 37, false},  // SPR_ENEMY_SNAKE
    {44, 231, 48, 37, false},  // SPR_ENEMY_SNAKE
    {44, 232, 48, 37, false},  // SPR_ENEMY_SNAKE
    {44, 233, 48, 37, false},  // SPR_ENEMY_SNAKE
    {44, 234, 48, 37, false},  // SPR_ENEMY_SNAKE
    {44, 235, 48, 37, false},  // SPR_ENEMY_SNAKE
    {44, 236, 48, 37, false},  // SPR_ENEMY_SNAKE
    {44, 237, 48, 37, false},  // SPR_ENEMY_SNAKE
    {44, 238, 48, 37, false},  // SPR_ENEMY_SNAKE
    {44, 239, 48, 37, false},  // SPR_ENEMY_SNAKE
    {44, 240, 48, 37, false},  // SPR_ENEMY_SNAKE
    {44, 241, 48, 37, false},  // SPR_ENEMY_SNAKE
    {45, 242, 457, 25, false},  // SPR_WALL_TEAL_457
    {45, 243, 386, 25, false},  // SPR_WALL_TEAL_386
    {45, 244, 242, 25, false},  // SPR_WALL_TEAL_242
    {45, 245, 93, 25, false},  // SPR_WALL_TEAL_93
    {45, 246, 19, 25, false},  // SPR_WALL_TEAL_19
    {46, 247, 48, 37, false},  // SPR_ENEMY_VISOR
    {46, 248, 48, 37, false},  // SPR_ENEMY_VISOR
    {46, 249, 48, 37, false},  // SPR_ENEMY_VISOR
    {46, 250, 48, 37, false},  // SPR_ENEMY_VISOR
    {46, 251, 48, 37, false},  // SPR_ENEMY_VISOR
    {46, 252, 48, 37, false},  // SPR_ENEMY_VISOR
    {46, 253, 48, 37, false},  // SPR_ENEMY_VISOR
    {46, 254, 48, 37, false},  // SPR_ENEMY_VISOR
    {46, 255, 48, 37, false},  // SPR_ENEMY_VISOR
    {46, 256, 48, 37, false},  // SPR_ENEMY_VISOR
    {46, 257, 48, 37, false},  // SPR_ENEMY_VISOR
    {46, 258, 48, 37, false},  // SPR_ENEMY_VISOR
    {46, 259, 48, 37, false},  // SPR_ENEMY_VISOR
    {46, 260, 48, 37, false},  // SPR_ENEMY_VISOR
    {46, 261, 48, 37, false},  // SPR_ENEMY_VISOR
    {47, 264, 30, 13, false},  // SPR_HUD_FOOTPRINT
    {47, 265, 100, 10, false},  // SPR_HUD_STEP_TRACK
    {47, 266, 10, 10, false},  // SPR_HUD_STEP_MARKER
    {47, 267, 10, 10, false},  // SPR_HUD_STEP_EMPTY
    {48, 268, 35, 34, false},  // SPR_RUNNER_STRAWBERRY
    {48, 269, 32, 32, false},  // SPR_RUNNER_MUG
    {48, 270, 35, 36, false},  // SPR_RUNNER_MUSIC_NOTE
    {48, 271, 40, 28, false},  // SPR_RUNNER_FLAG
    {48, 272, 29, 27, false},  // SPR_RUNNER_RADIO
    {48, 273, 21, 34, false},  // SPR_RUNNER_TREBLE_CLEF
    {49, 274, 48, 40, false},  // SPR_ENEMY_STRONGMAN
    {49, 275, 48, 40, false},  // SPR_ENEMY_STRONGMAN
    {49, 276, 48, 40, false},  // SPR_ENEMY_STRONGMAN
    {49, 277, 48, 40, false},  // SPR_ENEMY_STRONGMAN
    {49, 278, 48, 40, false},  // SPR_ENEMY_STRONGMAN
    {49, 279, 48, 40, false},  // SPR_ENEMY_STRONGMAN
    {49, 280, 48, 40, false},  // SPR_ENEMY_STRONGMAN
    {49, 281, 48, 40, false},  // SPR_ENEMY_STRONGMAN
    {49, 282, 48, 40, false},  // SPR_ENEMY_STRONGMAN
    {49, 283, 48, 40, false},  // SPR_ENEMY_STRONGMAN
    {49, 284, 48, 40, false},  // SPR_ENEMY_STRONGMAN
    {49, 285, 48, 40, false},  // SPR_ENEMY_STRONGMAN
    {49, 286, 48, 40, false},  // SPR_ENEMY_STRONGMAN
    {49, 287, 48, 40, false},  // SPR_ENEMY_STRONGMAN
    {49, 288, 48, 40, false},  // SPR_ENEMY_STRONGMAN
    {50, 289, 50, 25, false},  // SPR_WALL_BROWN_50
    {51, 291, 30, 42, false},  // SPR_RUNNER_FIR_TREE
    {52, 292, 48, 38, false},  // SPR_ENEMY_JUGGLER
    {52, 293, 48, 38, false},  // SPR_ENEMY_JUGGLER
    {52, 294, 48, 38, false},  // SPR_ENEMY_JUGGLER
    {52, 295, 48, 38, false},  // SPR_ENEMY_JUGGLER
    {52, 296, 48, 38, false},  // SPR_ENEMY_JUGGLER
    {52, 297, 48, 38, false},  // SPR_ENEMY_JUGGLER
    {52, 298, 48, 38, false},  // SPR_ENEMY_JUGGLER
    {52, 299, 48, 38, false},  // SPR_ENEMY_JUGGLER
    {52, 300, 48, 38, false},  // SPR_ENEMY_JUGGLER
    {52, 301, 48, 38, false},  // SPR_ENEMY_JUGGLER
    {52, 302, 48, 38, false},  // SPR_ENEMY_JUGGLER
    {52, 303, 48, 38, false},  // SPR_ENEMY_JUGGLER
    {52, 304, 48, 38, false},  // SPR_ENEMY_JUGGLER
    {52, 305, 48, 38, false},  // SPR_ENEMY_JUGGLER
    {52, 306, 48, 38, false},  // SPR_ENEMY_JUGGLER
    {53, 308, 40, 38, false},  // SPR_RUNNER_EMBLEM
    {54, 309, 48, 38, false},  // SPR_ENEMY_INVADER
    {54, 310, 48, 38, false},  // SPR_ENEMY_INVADER
    {54, 311, 48, 38, false},  // SPR_ENEMY_INVADER
    {54, 312, 48, 38, false},  // SPR_ENEMY_INVADER
    {54, 313, 48, 38, false},  // SPR_ENEMY_INVADER
    {54, 314, 48, 38, false},  // SPR_ENEMY_INVADER
    {54, 315, 48, 38, false},  // SPR_ENEMY_INVADER
    {54, 316, 48, 38, false},  // SPR_ENEMY_INVADER
    {54, 317, 48, 38, false},  // SPR_ENEMY_INVADER
    {54, 318, 48, 38, false},  // SPR_ENEMY_INVADER
    {54, 319, 48, 38, false},  // SPR_ENEMY_INVADER
    {54, 320, 48, 38, false},  // SPR_ENEMY_INVADER
    {54, 321, 48, 38, false},  // SPR_ENEMY_INVADER
    {54, 322, 48, 38, false},  // SPR_ENEMY_INVADER
    {54, 323, 48, 38, false},  // SPR_ENEMY_INVADER
    {55, 325, 38, 37, false},  // SPR_RUNNER_JOYSTICK
    {56, 326, 48, 42, false},  // SPR_ENEMY_SMILEY
    {56, 327, 48, 42, false},  // SPR_ENEMY_SMILEY
    {56, 328, 48, 42, false},  // SPR_ENEMY_SMILEY
    {56, 329, 48, 42, false},  // SPR_ENEMY_SMILEY
    {56, 330, 48, 42, false},  // SPR_ENEMY_SMILEY
    {56, 331, 48, 42, false},  // SPR_ENEMY_SMILEY
    {56, 332, 48, 42, false},  // SPR_ENEMY_SMILEY
    {56, 333, 48, 42, false},  // SPR_ENEMY_SMILEY
    {56, 334, 48, 42, false},  // SPR_ENEMY_SMILEY
    {56, 335, 48, 42, false},  // SPR_ENEMY_SMILEY
    {56, 336, 48, 42, false},  // SPR_ENEMY_SMILEY
    {56, 337, 48, 42, false},  // SPR_ENEMY_SMILEY
    {56, 338, 48, 42, false},  // SPR_ENEMY_SMILEY
    {56, 339, 48, 42, false},  // SPR_ENEMY_SMILEY
    {56, 340, 48, 42, false},  // SPR_ENEMY_SMILEY
    {57, 343, 30, 28, false},  // SPR_SOUND_ON
    {57, 344, 26, 28, false},  // SPR_SOUND_OFF
    {58, 346, 30, 36, false},  // SPR_RUNNER_RING
    {59, 347, 390, 25, false},  // SPR_WALL_GREY_390
    {59, 348, 211, 25, false},  // SPR_WALL_GREY_211
    {60, 349, 48, 39, false},  // SPR_ENEMY_PISTON
    {60, 350, 48, 39, false},  // SPR_ENEMY_PISTON
    {60, 351, 48, 39, false},  // SPR_ENEMY_PISTON
    {60, 352, 48, 39, false},  // SPR_ENEMY_PISTON
    {60, 353, 48, 39, false},  // SPR_ENEMY_PISTON
    {60, 354, 48, 39, false},  // SPR_ENEMY_PISTON
    {60, 355, 48, 39, false},  // SPR_ENEMY_PISTON
    {60, 356, 48, 39, false},  // SPR_ENEMY_PISTON
    {60, 357, 48, 39, false},  // SPR_ENEMY_PISTON
    {60, 358, 48, 39, false},  // SPR_ENEMY_PISTON
    {60, 359, 48, 39, false},  // SPR_ENEMY_PISTON
    {60, 360, 48, 39, false},  // SPR_ENEMY_PISTON
    {60, 361, 48, 39, false},  // SPR_ENEMY_PISTON
    {60, 362, 48, 39, false},  // SPR_ENEMY_PISTON
    {60, 363, 48, 39, false},  // SPR_ENEMY_PISTON
    {61, 364, 48, 39, false},  // SPR_ENEMY_MOTH
    {61, 365, 48, 39, false},  // SPR_ENEMY_MOTH
    {61, 366, 48, 39, false},  // SPR_ENEMY_MOTH
    {61, 367, 48, 39, false},  // SPR_ENEMY_MOTH
    {61, 368, 48, 39, false},  // SPR_ENEMY_MOTH
    {61, 369, 48, 39, false},  // SPR_ENEMY_MOTH
    {61, 370, 48, 39, false},  // SPR_ENEMY_MOTH
    {61, 371, 48, 39, false},  // SPR_ENEMY_MOTH
    {61, 372, 48, 39, false},  // SPR_ENEMY_MOTH
    {61, 373, 48, 39, false},  // SPR_ENEMY_MOTH
    {61, 374, 48, 39, false},  // SPR_ENEMY_MOTH
    {61, 375, 48, 39, false},  // SPR_ENEMY_MOTH
    {61, 376, 48, 39, false},  // SPR_ENEMY_MOTH
    {61, 377, 48, 39, false},  // SPR_ENEMY_MOTH
    {61, 378, 48, 39, false},  // SPR_ENEMY_MOTH
    {62, 379, 211, 25, false},  // SPR_WALL_ROYAL_211
    {63, 380, 40, 33, false},  // SPR_RUNNER_RAINBOW_EMBLEM
    {63, 381, 35, 38, false},  // SPR_RUNNER_PUZZLE_CUBE
    {63, 384, 36, 33, false},  // SPR_RUNNER_DIAMOND
    {63, 385, 33, 33, false},  // SPR_RUNNER_FLOPPY
    {64, 382, 19, 25, false},  // SPR_WALL_GREEN_19
    {64, 383, 90, 25, false},  // SPR_WALL_GREEN_90
    {65, 386, 48, 42, false},  // SPR_ENEMY_SHURIKEN
    {65, 387, 48, 42, false},  // SPR_ENEMY_SHURIKEN
    {65, 388, 48, 42, false},  // SPR_ENEMY_SHURIKEN
    {65, 389, 48, 42, false},  // SPR_ENEMY_SHURIKEN
    {65, 390, 48, 42, false},  // SPR_ENEMY_SHURIKEN
    {65, 391, 48, 42, false},  // SPR_ENEMY_SHURIKEN
    {65, 392, 48, 42, false},  // SPR_ENEMY_SHURIKEN
    {65, 393, 48, 42, false},  // SPR_ENEMY_SHURIKEN
    {65, 394, 48, 42, false},  // SPR_ENEMY_SHURIKEN
    {65, 395, 48, 42, false},  // SPR_ENEMY_SHURIKEN
    {65, 396, 48, 42, false},  // SPR_ENEMY_SHURIKEN
    {65, 397, 48, 42, false},  // SPR_ENEMY_SHURIKEN
    {65, 398, 48, 42, false},  // SPR_ENEMY_SHURIKEN
    {65, 399, 48, 42, false},  // SPR_ENEMY_SHURIKEN
    {65, 400, 48, 42, false},  // SPR_ENEMY_SHURIKEN
    {66, 401, 194, 12, false},  // SPR_ENTER_INITIALS
    {67, 402, 404, 12, false},  // SPR_START_PROMPT
    {67, 403, 642, 33, false},  // SPR_TITLE_CREDIT
    {67, 404, 222, 12, false},  // SPR_TOP_TEN_HEADER
    {67, 405, 257, 12, false},  // SPR_PRESENTS
    {67, 406, 54, 12, false},  // SPR_YEAR_TEXT
    {67, 981, 199, 12, false},  // SPR_CONGRATULATIONS_TEXT
    {68, 407, 348, 12, false},  // SPR_NO_SCORE_TEXT
    {68, 408, 124, 12, false},  // SPR_GAME_OVER_TEXT
    {68, 409, 121, 12, false},  // SPR_SAVING_TEXT
    {68, 466, 446, 12, false},  // SPR_INFO_LINE
    {68, 467, 299, 12, false},  // SPR_INFO_LINE
    {68, 468, 311, 12, false},  // SPR_INFO_LINE
    {68, 469, 573, 12, false},  // SPR_INFO_LINE
    {68, 470, 311, 12, false},  // SPR_INFO_LINE
    {68, 471, 219, 12, false},  // SPR_INFO_LINE
    {69, 410, 239, 12, false},  // SPR_INFO_LINE
    {69, 411, 280, 12, false},  // SPR_INFO_LINE
    {69, 412, 509, 12, false},  // SPR_INFO_LINE
    {69, 413, 212, 12, false},  // SPR_INFO_LINE
    {69, 414, 770, 15, false},  // SPR_INFO_LINE
    {69, 415, 542, 15, false},  // SPR_INFO_LINE
    {69, 416, 266, 12, false},  // SPR_INFO_LINE
    {69, 417, 427, 12, false},  // SPR_INFO_LINE
    {69, 418, 331, 12, false},  // SPR_INFO_LINE
    {69, 419, 725, 12, false},  // SPR_INFO_LINE
    {69, 420, 307, 12, false},  // SPR_INFO_LINE
    {69, 421, 482, 12, false},  // SPR_INFO_LINE
    {69, 422, 118, 12, false},  // SPR_INFO_LINE
    {69, 423, 401, 12, false},  // SPR_INFO_LINE
    {69, 424, 334, 12, false},  // SPR_INFO_LINE
    {69, 425, 388, 12, false},  // SPR_INFO_LINE
    {69, 426, 415, 12, false},  // SPR_INFO_LINE
    {69, 427, 91, 12, false},  // SPR_INFO_LINE
    {69, 428, 479, 12, false},  // SPR_INFO_LINE
    {69, 429, 361, 12, false},  // SPR_INFO_LINE
    {69, 430, 334, 12, false},  // SPR_INFO_LINE
    {69, 431, 608, 12, false},  // SPR_INFO_LINE
    {69, 432, 791, 15, false},  // SPR_INFO_LINE
    {69, 433, 320, 12, false},  // SPR_INFO_LINE
    {69, 434, 249, 12, false},  // SPR_INFO_LINE
    {69, 435, 577, 12, false},  // SPR_INFO_LINE
    {69, 436, 698, 12, false},  // SPR_INFO_LINE
    {69, 437, 334, 12, false},  // SPR_INFO_LINE
    {69, 438, 433, 12, false},  // SPR_INFO_LINE
    {69, 439, 401, 12, false},  // SPR_INFO_LINE
    {69, 440, 508, 12, false},  // SPR_INFO_LINE
    {69, 441, 388, 12, false},  // SPR_INFO_LINE
    {69, 442, 499, 15, false},  // SPR_INFO_LINE
    {69, 443, 248, 12, false},  // SPR_INFO_LINE
    {69, 444, 469, 12, false},  // SPR_INFO_LINE
    {69, 445, 555, 12, false},  // SPR_INFO_LINE
    {69, 446, 131, 12, false},  // SPR_INFO_LINE
    {69, 447, 253, 12, false},  // SPR_INFO_LINE
    {69, 448, 131, 12, false},  // SPR_INFO_LINE
    {69, 449, 640, 15, false},  // SPR_INFO_LINE
    {69, 450, 712, 12, false},  // SPR_INFO_LINE
    {69, 451, 781, 15, false},  // SPR_INFO_LINE
    {69, 452, 226, 12, false},  // SPR_INFO_LINE
    {69, 453, 754, 14, false},  // SPR_INFO_LINE
    {69, 454, 763, 15, false},  // SPR_INFO_LINE
    {69, 455, 768, 15, false},  // SPR_INFO_LINE
    {69, 456, 736, 15, false},  // SPR_INFO_LINE
    {69, 457, 361, 12, false},  // SPR_INFO_LINE
    {69, 459, 307, 12, false},  // SPR_INFO_LINE
    {69, 460, 766, 12, false},  // SPR_INFO_LINE
    {69, 461, 793, 12, false},  // SPR_INFO_LINE
    {69, 462, 442, 12, false},  // SPR_INFO_LINE
    {69, 463, 319, 12, false},  // SPR_INFO_LINE
    {69, 464, 709, 15, false},  // SPR_INFO_LINE
    {69, 465, 239, 12, false},  // SPR_INFO_LINE
    {70, 600, 48, 42, false},  // SPR_ENEMY_BEE
    {70, 601, 48, 42, false},  // SPR_ENEMY_BEE
    {70, 602, 48, 42, false},  // SPR_ENEMY_BEE
    {70, 603, 48, 42, false},  // SPR_ENEMY_BEE
    {70, 604, 48, 42, false},  // SPR_ENEMY_BEE
    {70, 605, 48, 42, false},  // SPR_ENEMY_BEE
    {70, 606, 48, 42, false},  // SPR_ENEMY_BEE
    {70, 607, 48, 42, false},  // SPR_ENEMY_BEE
    {70, 608, 48, 42, false},  // SPR_ENEMY_BEE
    {70, 609, 48, 42, false},  // SPR_ENEMY_BEE
    {70, 610, 48, 42, false},  // SPR_ENEMY_BEE
    {70, 611, 48, 42, false},  // SPR_ENEMY_BEE
    {70, 612, 48, 42, false},  // SPR_ENEMY_BEE
    {70, 613, 48, 42, false},  // SPR_ENEMY_BEE
    {70, 614, 48, 42, false},  // SPR_ENEMY_BEE
    {71, 615, 48, 42, false},  // SPR_ENEMY_BEACHBALL
    {71, 616, 48, 42, false},  // SPR_ENEMY_BEACHBALL
    {71, 617, 48, 42, false},  // SPR_ENEMY_BEACHBALL
    {71, 618, 48, 42, false},  // SPR_ENEMY_BEACHBALL
    {71, 619, 48, 42, false},  // SPR_ENEMY_BEACHBALL
    {71, 620, 48, 42, false},  // SPR_ENEMY_BEACHBALL
    {71, 621, 48, 42, false},  // SPR_ENEMY_BEACHBALL
    {71, 622, 48, 42, false},  // SPR_ENEMY_BEACHBALL
    {71, 623, 48, 42, false},  // SPR_ENEMY_BEACHBALL
    {71, 624, 48, 42, false},  // SPR_ENEMY_BEACHBALL
    {71, 625, 48, 42, false},  // SPR_ENEMY_BEACHBALL
    {71, 626, 48, 42, false},  // SPR_ENEMY_BEACHBALL
    {71, 627, 48, 42, false},  // SPR_ENEMY_BEACHBALL
    {71, 628, 48, 42, false},  // SPR_ENEMY_BEACHBALL
    {71, 629, 48, 42, false},  // SPR_ENEMY_BEACHBALL
    {72, 800, 48, 42, true},  // SPR_ENEMY_HITBOX
    {72, 801, 48, 36, true},  // SPR_ENEMY_HITBOX
    {72, 802, 48, 41, true},  // SPR_ENEMY_HITBOX
    {72, 803, 48, 38, true},  // SPR_ENEMY_HITBOX
    {72, 804, 48, 30, true},  // SPR_ENEMY_HITBOX
    {72, 805, 48, 37, true},  // SPR_ENEMY_HITBOX
    {72, 806, 48, 32, true},  // SPR_ENEMY_HITBOX
    {72, 807, 18, 17, false},  // SPR_TITLE_EMBLEM
    {72, 997, 18, 18, false},  // SPR_C_BADGE
    {72, 998, 197, 17, false},  // SPR_LOADING_CAPTION
    {72, 985, 1, 1, false},  // SPR_COMET_DOT
    {73, 900, 380, 551, false},  // SPR_LOADING_PICTURE
    {74, 2001, 97, 13, false},  // SPR_LEVEL_BANNER
    {74, 2002, 101, 13, false},  // SPR_LEVEL_BANNER
    {74, 2003, 101, 13, false},  // SPR_LEVEL_BANNER
    {74, 2004, 102, 13, false},  // SPR_LEVEL_BANNER
    {74, 2005, 101, 13, false},  // SPR_LEVEL_BANNER
    {74, 2006, 101, 13, false},  // SPR_LEVEL_BANNER
    {74, 2007, 101, 13, false},  // SPR_LEVEL_BANNER
    {74, 2008, 101, 13, false},  // SPR_LEVEL_BANNER
    {74, 2009, 101, 13, false},  // SPR_LEVEL_BANNER
    {74, 2010, 116, 13, false},  // SPR_LEVEL_BANNER
    {74, 2011, 112, 13, false},  // SPR_LEVEL_BANNER
    {74, 2012, 116, 13, false},  // SPR_LEVEL_BANNER
    {74, 2013, 116, 13, false},  // SPR_LEVEL_BANNER
    {74, 2014, 117, 13, false},  // SPR_LEVEL_BANNER
    {74, 2015, 116, 13, false},  // SPR_LEVEL_BANNER
    {74, 2016, 116, 13, false},  // SPR_LEVEL_BANNER
    {74, 2017, 116, 13, false},  // SPR_LEVEL_BANNER
    {74, 2018, 116, 13, false},  // SPR_LEVEL_BANNER
    {74, 2019, 116, 13, false},  // SPR_LEVEL_BANNER
    {74, 2020, 116, 13, false},  // SPR_LEVEL_BANNER
};
const size_t kSpriteRowCount = sizeof kSpriteRows / sizeof kSpriteRows[0];

const BuilderProc kBuilders[kBuilderCount] = {
    BuildBrownWallSprites,
    BuildPickupBoxSprite,
    BuildSpareBoxSprite,
    BuildLadderSprite,
    BuildBackFigureSprite,
    BuildBackFigureMirrorSprite,
    BuildStepSprites,
    BuildAppleSprite,
    BuildStarItemSprite,
    BuildFontSprites,
    BuildLifeHeartSprite,
    BuildStatusBarSprite,
    BuildTitleTextSprite,
    BuildMakerLogoSprite,
    BuildGreenChomperSprites,
    BuildHeroSprites,
    BuildHudTextSprites,
    BuildBlueWallSprite,
    BuildVioletChomperSprites,
    BuildPinkChomperSprites,
    BuildYellowChomperSprites,
    BuildGreyChomperSprites,
    BuildVioletBlobSprites,
    BuildPinkBlobSprites,
    BuildGreenBlobSprites,
    BuildYellowBlobSprites,
    BuildGreyBlobSprites,
    BuildHeartItemSprite,
    BuildStalkEyeEnemySprites,
    BuildGreenWallSprites,
    BuildSailboatSprite,
    BuildSpiderEnemySprites,
    BuildPurpleWallSprites,
    BuildLollipopSprite,
    BuildCrabEnemySprites,
    BuildCyclopsEnemySprites,
    BuildGreenCardAndWallSprites,
    BuildBallFaceEnemySprites,
    BuildOchreWallSprites,
    BuildGoggleBotEnemySprites,
    BuildPlumWallSprites,
    BuildOwlEnemySprites,
    BuildSteelWallSprites,
    BuildSnakeEnemySprites,
    BuildTealWallSprites,
    BuildVisorEnemySprites,
    BuildBonusGaugeSprites,
    BuildRunnerItemSprites,
    BuildStrongmanEnemySprites,
    BuildBrownWall50Sprite,
    BuildFirTreeSprite,
    BuildJugglerEnemySprites,
    BuildEmblemSprite,
    BuildInvaderEnemySprites,
    BuildJoystickSprite,
    BuildSmileyEnemySprites,
    BuildSoundIconSprites,
    BuildRingSprite,
    BuildGreyWallSprites,
    BuildPistonEnemySprites,
    BuildMothEnemySprites,
    BuildRoyalWallSprite,
    BuildLateRunnerItemSprites,
    BuildShortGreenWallSprites,
    BuildShurikenEnemySprites,
    BuildEnterInitialsSprite,
    BuildTitleCaptionSprites,
    BuildMessageSprites,
    BuildInfoLineSprites,
    BuildBeeEnemySprites,
    BuildBeachBallEnemySprites,
    BuildHitBoxAndIconSprites,
    BuildLoadingPictureSprite,
    BuildLevelBannerSprites,
};

void BuildAllSprites() {
  for (BuilderProc build : kBuilders) build();

  const MediaBlock pause = MediaPausePicture();
  LoadSpriteFromImage(SPR_PAUSE, pause.data, pause.size);

  struct Star { int number, size, r, g, b, radius; };
  static const Star kStars[] = {
      {SPR_STAR_NEAR, 2, 170, 150, 241, 2},
      {SPR_STAR_MID, 2, 240, 100, 90, 2},
      {SPR_STAR_FAR, 1, 254, 201, 250, 1},
  };
  for (const Star& s : kStars) {
    NewSprite(s.number, s.size, s.size);
    BeginDrawing(SpriteDrawTarget(s.number));
    FillCircle(0, 0, s.radius, MakeColour(s.r, s.g, s.b));
    EndDrawing();
  }
}

void LoadSounds() {
  for (int n = 1; n <= 4; ++n) LoadSoundFromMemory(n, MediaSound(n).data);
  SoundBlock tracks[7];
  for (int n = 5; n <= 11; ++n) {
    const MediaBlock block = MediaSound(n);
    tracks[n - 5] = SoundBlock{n, block.data, block.size};
  }
  LoadOggSoundsParallel(tracks, 7);
  soundsLoaded = 1;
}

}  // namespace wimbolt
