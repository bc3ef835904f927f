// The sprite builders, in the order BuildAllSprites calls them.
#pragma once

#include "platform/platform.h"
#include "shell/numbers.h"

namespace wimbolt {

// The number after each declaration is its one-based place in the calling order, so builder n
// belongs at entry n - 1 of kBuilders: the heart, 28, at index 27. Some bodies pass their own
// number on, as this one passes 1 to BuildPlaceholderSprites, so a change of order must reach
// those literals too.
void BuildBrownWallSprites();  // 1
void BuildPickupBoxSprite();  // 2
void BuildSpareBoxSprite();  // 3
void BuildLadderSprite();  // 4
void BuildBackFigureSprite();  // 5
void BuildBackFigureMirrorSprite();  // 6
void BuildStepSprites();  // 7
void BuildAppleSprite();  // 8
void BuildStarItemSprite();  // 9
void BuildFontSprites();  // 10
void BuildLifeHeartSprite();  // 11
void BuildStatusBarSprite();  // 12
void BuildTitleTextSprite();  // 13
void BuildMakerLogoSprite();  // 14
void BuildGreenChomperSprites();  // 15
void BuildHeroSprites();  // 16
void BuildHudTextSprites();  // 17
void BuildBlueWallSprite();  // 18
void BuildVioletChomperSprites();  // 19
void BuildPinkChomperSprites();  // 20
void BuildYellowChomperSprites();  // 21
void BuildGreyChomperSprites();  // 22
void BuildVioletBlobSprites();  // 23
void BuildPinkBlobSprites();  // 24
void BuildGreenBlobSprites();  // 25
void BuildYellowBlobSprites();  // 26
void BuildGreyBlobSprites();  // 27
// Hands a 40 x 24 letter grid and its ink table to BuildShadedSprite. The size and the ink count,
// 9, are written out in the call, so a new row or ink means changing them as well.
void BuildHeartItemSprite();  // 28
void BuildStalkEyeEnemySprites();  // 29
void BuildGreenWallSprites();  // 30
// Drawn like the heart, from a 32 x 31 grid with 16 inks.
void BuildSailboatSprite();  // 31
// Passes 32, its own place in the order, to BuildPlaceholderSprites.
void BuildSpiderEnemySprites();  // 32
void BuildPurpleWallSprites();  // 33
// A 30 x 30 grid with 15 inks, one letter to each pixel.
void BuildLollipopSprite();  // 34
void BuildCrabEnemySprites();  // 35
void BuildCyclopsEnemySprites();  // 36
// Makes two sprites in one step: the card first, then the wall through BuildBrownWall56Sprite,
// which has no number of its own here.
void BuildGreenCardAndWallSprites();  // 37
void BuildBallFaceEnemySprites();  // 38
void BuildOchreWallSprites();  // 39
void BuildGoggleBotEnemySprites();  // 40
void BuildPlumWallSprites();  // 41
void BuildOwlEnemySprites();  // 42
void BuildSteelWallSprites();  // 43
void BuildSnakeEnemySprites();  // 44
void BuildTealWallSprites();  // 45
void BuildVisorEnemySprites();  // 46
void BuildBonusGaugeSprites();  // 47
// Passes 48, its own place, to BuildPlaceholderSprites.
void BuildRunnerItemSprites();  // 48
void BuildStrongmanEnemySprites();  // 49
void BuildBrownWall50Sprite();  // 50
void BuildFirTreeSprite();  // 51
void BuildJugglerEnemySprites();  // 52
void BuildEmblemSprite();  // 53
void BuildInvaderEnemySprites();  // 54
void BuildJoystickSprite();  // 55
void BuildSmileyEnemySprites();  // 56
void BuildSoundIconSprites();  // 57
void BuildRingSprite();  // 58
void BuildGreyWallSprites();  // 59
void BuildPistonEnemySprites();  // 60
void BuildMothEnemySprites();  // 61
void BuildRoyalWallSprite();  // 62
void BuildLateRunnerItemSprites();  // 63
void BuildShortGreenWallSprites();  // 64
void BuildShurikenEnemySprites();  // 65
void BuildEnterInitialsSprite();  // 66
void BuildTitleCaptionSprites();  // 67
void BuildMessageSprites();  // 68
void BuildInfoLineSprites();  // 69
void BuildBeeEnemySprites();  // 70
void BuildBeachBallEnemySprites();  // 71
void BuildHitBoxAndIconSprites();  // 72
void BuildLoadingPictureSprite();  // 73
void BuildLevelBannerSprites();  // 74

// The 74 builders in calling order, for BuildAllSprites and the build's fit
// recorder.
constexpr int kBuilderCount = 74;
using BuilderProc = void (*)();
// The array bound ties the definition to kBuilderCount, so adding a builder means raising the
// count and adding its entry together.
extern const BuilderProc kBuilders[kBuilderCount];

// Sprite 169, the short brown wall that builder 37 makes beside its card.
void BuildBrownWall56Sprite();
// Sprite 132, the mallet runner that builder 32 makes after its spider frames.
void BuildMalletSprite();

}  // namespace wimbolt
