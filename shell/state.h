// The global game state: one flat block of plain variables shared by every
// screen for the whole run. The list below is the one place that names them;
// start-up clears them all, and the test driver's trace writes them all.
#pragma once

#include <cstdint>

#include "platform/platform.h"

namespace wimbolt {

// X(type, name) for a plain variable, A(type, name, elements) for an array.
#define WIMBOLT_STATE_BLOCK(X, A)                                              \
  /* shared by several screens */                                              \
  X(int32_t, score)                                                            \
  X(Text, scoreText)                                                           \
  X(int8_t, livesLeft)                                                         \
  X(int8_t, extraLifeDivisor)                                                  \
  X(int32_t, extraLifeQuotient)                                                \
  X(int8_t, levelNumber)                                                       \
  X(int8_t, gameCompleted)                                                     \
  X(int8_t, gameStarted)                                                       \
  X(int8_t, soundOn)                                                           \
  X(int8_t, currentTune)                                                       \
  X(int8_t, endTunePlaying)                                                    \
  X(int32_t, frameCounter)                                                     \
  X(uint8_t, starCountNear)                                                    \
  X(uint8_t, starCountMid)                                                     \
  X(uint8_t, starCountFar)                                                     \
  X(int8_t, enemyAnimFrame)                                                    \
  X(int8_t, enemyAnimFalling)                                                  \
  X(int32_t, screenWidth)                                                      \
  X(int32_t, screenHeight)                                                     \
  X(int32_t, headlineX)                                                        \
  A(Text, hofNames, 11)                                                        \
  A(int32_t, hofScores, 11)                                                    \
  A(Text, hofScoreTexts, 11)                                                   \
  A(Text, hofNameTexts, 11)                                                    \
  A(int32_t, appleXList, 12)                                                   \
  A(int32_t, appleYList, 12)                                                   \
  A(int32_t, applePopupXList, 12)                                              \
  A(int32_t, applePopupYList, 12)                                              \
  A(uint8_t, applePopupIntensityList, 12)                                      \
  /* the title screen */                                                       \
  X(int8_t, introShown)                                                        \
  X(int8_t, titleBarState)                                                     \
  X(int8_t, soundsLoaded)                                                      \
  X(uint8_t, loadingFadeIntensity)                                             \
  X(uint8_t, loadingTextIntensity)                                             \
  X(int8_t, loadingTextFalling)                                                \
  X(int8_t, titleMusicStarted)                                                 \
  X(int32_t, titleCycleFrame)                                                  \
  X(int8_t, cometPhase)                                                        \
  X(uint8_t, cometIntensity)                                                   \
  X(int32_t, cometX)                                                           \
  X(int32_t, cometY)                                                           \
  X(int8_t, cometMovingLeft)                                                   \
  X(uint8_t, cometRed)                                                         \
  X(uint8_t, cometGreen)                                                       \
  X(uint8_t, cometBlue)                                                        \
  X(int8_t, cometRowChosen)                                                    \
  A(int32_t, cometTrailIntensity, 8)                                           \
  X(int8_t, infoLineNumber)                                                    \
  X(int32_t, infoLineTimer)                                                    \
  X(int8_t, infoLineFadeState)                                                 \
  X(uint8_t, infoLineRed)                                                      \
  X(uint8_t, infoLineGreen)                                                    \
  X(uint8_t, infoLineBlue)                                                     \
  X(int8_t, promptColourIndex)                                                 \
  X(uint8_t, promptRed)                                                        \
  X(uint8_t, promptGreen)                                                      \
  X(uint8_t, promptBlue)                                                       \
  X(int8_t, titleEnemyKind)                                                    \
  X(int32_t, presentsX)                                                        \
  X(int32_t, creditLineX)                                                      \
  X(int32_t, cornerIconX)                                                      \
  X(int32_t, promptX)                                                          \
  X(int32_t, topTenNameX)                                                      \
  X(int32_t, makerLogoY)                                                       \
  X(int32_t, topTenScoreX)                                                     \
  /* the level screens */                                                      \
  X(uint8_t, playfieldFade)                                                    \
  X(int8_t, levelComplete)                                                     \
  X(int8_t, tunePick)                                                          \
  X(int8_t, tuneVolume)                                                        \
  X(int32_t, stepCount)                                                        \
  X(int32_t, stepBonus)                                                        \
  X(Text, stepBonusText)                                                       \
  X(int32_t, heroX)                                                            \
  X(int32_t, heroY)                                                            \
  X(int8_t, heroFacing)                                                        \
  X(int8_t, heroClimb)                                                         \
  X(int8_t, heroWalkFrame)                                                     \
  X(int8_t, heroWalkTicks)                                                     \
  X(int32_t, heroMinX)                                                         \
  X(int32_t, heroMaxX)                                                         \
  A(int32_t, ladderSlotX, 18)                                                  \
  A(int32_t, enemyX, 6)                                                        \
  A(int32_t, enemyY, 6)                                                        \
  A(int8_t, enemyDir, 6)                                                       \
  A(int8_t, enemyChoice, 6)                                                    \
  A(int8_t, enemyClimbBand, 6)                                                 \
  X(int32_t, enemyMinX)                                                        \
  X(int32_t, enemyMaxX)                                                        \
  X(int8_t, enemyAnimTicks)                                                    \
  X(int8_t, appleZoom)                                                         \
  A(int32_t, bonusRunnerStartFrame, 5)                                         \
  A(int32_t, bonusRunnerX, 5)                                                  \
  A(int32_t, bonusRunnerY, 5)                                                  \
  A(int8_t, bonusRunnerState, 5)                                               \
  A(int8_t, bonusRunnerSide, 5)                                                \
  A(int32_t, footprintRunnerStartFrame, 3)                                     \
  A(int32_t, footprintRunnerX, 3)                                              \
  A(int32_t, footprintRunnerY, 3)                                              \
  A(int8_t, footprintRunnerState, 3)                                           \
  A(int8_t, footprintRunnerSide, 3)                                            \
  X(int32_t, bannerX)                                                          \
  X(float, hiscorePercent)                                                     \
  X(float, tablePercent)

// The extern matters because several source files include this header: without it each would
// define its own copy and the link would fail on duplicates. X(int8_t, livesLeft) becomes "extern
// int8_t livesLeft;" here, and state.cpp supplies the one definition from the same entry, so type
// and name can't drift apart. The semicolon belongs to the macro, as the list puts nothing between
// its entries; any other macro passed to the list must end its own statement too.
#define WIMBOLT_DECLARE_VAR(type, name) extern type name;
// The size is part of the declared type: A(int32_t, enemyX, 6) becomes "extern int32_t
// enemyX[6];", with valid indexes 0 to 5. That lets ClearStateBlock loop over the array without
// being told its length, while StateBlockJson counts up to the n of the same entry. Changing the
// number in the list therefore resizes the definition, the clearing and the JSON together, but
// loops elsewhere that use a literal size don't follow. Code that counts from 1 needs one element
// more than its highest number.
#define WIMBOLT_DECLARE_ARRAY(type, name, n) extern type name[n];
WIMBOLT_STATE_BLOCK(WIMBOLT_DECLARE_VAR, WIMBOLT_DECLARE_ARRAY)
#undef WIMBOLT_DECLARE_VAR
#undef WIMBOLT_DECLARE_ARRAY

// Steps the enemy animation shared by every enemy: frames 1, 2, 3, 2, 1, ...
void StepEnemyAnimFrame();

// Sets every variable of the block to zero, empty texts.
void ClearStateBlock();
// The whole block as the members of one JSON object (without braces).
std::string StateBlockJson();

}  // namespace wimbolt
