// The title screen: on the first visit the loading screen, then the title
// menu with its starfield, corner icon, comet, info lines, prompt, top-ten
// table, enemy pair and sound icon.
#include <algorithm>
#include <cmath>

#include "shell/numbers.h"
#include "shell/registry.h"
#include "shell/screens.h"
#include "shell/starfield.h"
#include "shell/state.h"
#include "shell/title.h"

namespace wimbolt {

namespace {

// Both SetUpStarfield and MoveStarfield get these same ranges, so the stars placed at entry and
// the stars moved each frame keep to one field.
const StarfieldRanges kTitleStars{1, 800, 1, 551, 800, 1005};

// x of info lines 1..61 (element 0 unused), all drawn at y 275.
const int kInfoLineX[62] = {0, 281, 260, 145, 294, 15, 128, 267, 186, 234, 38, 246, 158, 342, 199, 233, 205, 192, 356, 160, 219, 233, 96, 4, 240, 276, 111, 51, 233, 183, 199, 145, 205, 150, 277, 165, 122, 335, 274, 335, 80, 44, 10, 287, 23, 19, 16, 32, 219, 246, 17, 3, 178, 240, 46, 281, 176, 250, 244, 113, 244, 291};

struct Rgb { uint8_t r, g, b; };
// PickPromptColour draws an index from 1 to 8, so element 0 only keeps the numbering one-based.
const Rgb kPromptColours[9] = {{0, 0, 0},       {134, 122, 222}, {193, 129, 120},
                               {213, 223, 124}, {114, 177, 75},  {179, 179, 179},
                               {132, 197, 204}, {39, 39, 39},    {240, 240, 240}};
// StepComet picks row 1, 2 or 3; element 0 is unused.
const int kCometRowY[4] = {0, 129, 192, 507};
// First sprite number for each titleEnemyKind 1 to 5. DrawMenuFrame adds enemyAnimFrame - 1, so
// kind 2 at frame 3 draws sprite 82 + 2 = 84.
const int kTitleEnemyFirst[6] = {0, 64, 82, 85, 88, 91};

const Text kTitle = u" Blusker Wimbolt Vantrel";
const Text kTitleVersioned = u" Blusker Wimbolt Vantrel v1.1";

// Nearest integer, halves to even, kept within a byte.
uint8_t RoundToByte(double v) {
  // The clamp has to come before the cast, because converting a double outside 0 to 255 to uint8_t
  // is undefined. The fade formulas do run past 255 and rely on this.
  return uint8_t(std::clamp(std::nearbyint(v), 0.0, 255.0));
}

void PickPromptColour() {
  promptColourIndex = int8_t(RandomBetween(8, 1));
  promptRed = kPromptColours[promptColourIndex].r;
  promptGreen = kPromptColours[promptColourIndex].g;
  promptBlue = kPromptColours[promptColourIndex].b;
}

void DrawLoadingFrame(const Starfield& stars) {
  DrawStarfield(stars);
  DrawSprite(SPR_LOADING_PICTURE, 220, 0, loadingFadeIntensity);
  DrawSprite(SPR_LOADING_CAPTION, 9, 494, loadingFadeIntensity);
  DrawSprite(SPR_LOADING_TEXT, 635, 31, loadingTextIntensity, MakeColour(221, 223, 227));
}

void DrawTopTen() {
  const uint32_t colour = MakeColour(213, 223, 124);
  // Three cells per name: its first, second and last character. A character outside a to z leaves
  // its 14-pixel cell blank without shifting the others.
  for (int i = 1; i <= 10; ++i) {
    const Text& name = hofNameTexts[i];
    const Text letters[3] = {TextLeft(name, 1), TextSlice(name, 2, 1), TextRight(name, 1)};
    for (int k = 0; k < 3; ++k) {
      const int c = CharCode(letters[k]);
      if (c >= 'a' && c <= 'z')
        DrawSprite(SPR_FONT_LETTER_A + (c - 'a'), topTenNameX + 14 * k, 320 + 15 * i, 252, colour);
    }
  }
  for (int i = 1; i <= 10; ++i) {
    const Text& digits = hofScoreTexts[i];
    for (int k = 1; k <= 5; ++k) {
      const int c = CharCode(TextSlice(digits, k, 1));
      // A zero in the first column is not drawn, while later columns show it. Digits start at the
      // left edge, and those after the fifth are ignored.
      const bool shown = k == 1 ? (c >= '1' && c <= '9') : (c >= '0' && c <= '9');
      if (shown)
        DrawSprite(SPR_FONT_DIGIT_0 + (c - '0'), topTenScoreX + 14 * (k - 1), 320 + 15 * i, 252, colour);
    }
  }
}

void DrawMenuFrame(const Starfield& stars) {
  DrawStarfield(stars);
  DrawSprite(SPR_MAKER_LOGO, 306, makerLogoY - 2, 229);
  DrawSprite(SPR_PRESENTS, presentsX, 107, 255, MakeColour(221, 223, 227));
  DrawSprite(SPR_TITLE_TEXT, 235, 164, 254, MakeColour(114, 177, 75));
  DrawSprite(SPR_TITLE_CREDIT, creditLineX, 227, 254);
  DrawSprite(SPR_YEAR_TEXT, cornerIconX + 27, 525, 254, MakeColour(62, 59, 51));
  // Icon, comet and trail all take their brightness from cometIntensity, so the fades of
  // StepCornerCycle dim the comet together with the badge.
  DrawSprite(cometPhase == 0 ? SPR_TITLE_EMBLEM : SPR_C_BADGE, cornerIconX, 523, cometIntensity);
  if (cometPhase == 1) {
    const uint32_t tint = MakeColour(cometRed, cometGreen, cometBlue);
    DrawSprite(SPR_COMET_DOT, cometX, cometY, cometIntensity, tint);
    // The trail lies behind the comet: to its left while it moves right, to its right while it
    // moves left.
    for (int k = 1; k <= 7; ++k)
      DrawSprite(SPR_COMET_DOT, cometMovingLeft == 0 ? cometX - k : cometX + k, cometY,
                 cometTrailIntensity[k], tint);
  }
  if (infoLineNumber >= 1 && infoLineNumber <= 61)
    DrawSprite(InfoLineSprite(infoLineNumber), kInfoLineX[infoLineNumber], 275, 255,
               MakeColour(infoLineRed, infoLineGreen, infoLineBlue));
  DrawSprite(SPR_START_PROMPT, promptX, 525, 254, MakeColour(promptRed, promptGreen, promptBlue));
  DrawSprite(SPR_TOP_TEN_HEADER, headlineX, 302, 254);
  DrawTopTen();
  // The clamp keeps the table index in range even when titleEnemyKind is not 1 to 5.
  const int enemy = kTitleEnemyFirst[std::clamp<int>(titleEnemyKind, 1, 5)] + enemyAnimFrame - 1;
  DrawSpriteOpaque(enemy, 22, 160);
  DrawSpriteOpaque(enemy, 730, 160);
  DrawSprite(soundOn == 1 ? SPR_SOUND_ON : SPR_SOUND_OFF, 14, 508, 240);
}

// Moves the intensity by 2 per call. The rise stops at 254 because adding 2 there would wrap the
// byte to 0. Both blocks can run in one call: on reaching 254 the fall starts at once and leaves
// 252. The max with 0 catches odd values, where 1 - 2 would be negative.
void PulseLoadingText() {
  if (loadingTextFalling == 0) {
    if (loadingTextIntensity < 254) loadingTextIntensity = uint8_t(loadingTextIntensity + 2);
    if (loadingTextIntensity >= 254) loadingTextFalling = 1;
  }
  if (loadingTextFalling == 1) {
    if (loadingTextIntensity > 0)
      loadingTextIntensity = uint8_t(std::max(0, loadingTextIntensity - 2));
    if (loadingTextIntensity == 0) loadingTextFalling = 0;
  }
}

void TitleSoundChecks() {
  if (soundOn == 1 && endTunePlaying == 1) {
    HaltSound(SND_END_TUNE);
    endTunePlaying = 0;
  }
  // A nonzero levelNumber means that a level's tune may still be playing. Clearing it makes the
  // halt happen once; with the sound off, both stay as they are.
  if (soundOn == 1 && levelNumber != 0) {
    HaltSound(currentTune);
    levelNumber = 0;
  }
  // The music waits until the loading screen is over, then starts once per title entry, since
  // TitleEntry clears titleMusicStarted.
  if (introShown == 1 && titleMusicStarted == 0 && soundOn == 1) {
    SetSoundVolume(SND_TITLE_MUSIC, 50);
    StartSound(SND_TITLE_MUSIC, true);
    titleMusicStarted = 1;
  }
}

// Runs the comet between x 226 and 579, one pixel per call in phase 1. The turns test for
// equality, which works because the step is exactly 1 and TitleEntry starts at 226. A new colour
// is drawn at the left turn.
void StepComet() {
  if (cometPhase == 1) {
    if (cometX == 226) {
      cometMovingLeft = 0;
      cometRed = uint8_t(RandomBetween(255, 0));
      cometGreen = uint8_t(RandomBetween(255, 0));
      cometBlue = uint8_t(RandomBetween(255, 0));
    }
    if (cometX == 579) cometMovingLeft = 1;
  }
  // The row is chosen once while the comet is hidden, so it doesn't jump in flight. Phase 1 clears
  // the flag to allow a new choice in the next hidden phase.
  if (cometPhase != 1 && cometRowChosen == 0) {
    cometY = kCometRowY[RandomBetween(3, 1)];
    cometRowChosen = 1;
  }
  if (cometPhase == 1) {
    cometRowChosen = 0;
    cometX += cometMovingLeft == 0 ? 1 : -1;
    // An intensity of 100 gives a trail of 80, 60, 40, 20, 0, 0, 0.
    for (int k = 1; k <= 7; ++k) cometTrailIntensity[k] = std::max(0, cometIntensity - 20 * k);
  }
}

// Frames 0 to 1177 show the emblem, 1178 to 2177 the badge and comet; frame 2178 wraps to 0. Each
// half fades in over 177 frames to 219, holds, and fades out to 0 in its last 177, so the pictures
// are swapped while dark.
void StepCornerCycle() {
  int t = titleCycleFrame;
  if (t <= 1177) {
    cometPhase = 0;
  } else if (t <= 2177) {
    cometPhase = 1;
  } else {
    t = titleCycleFrame = 0;
  }
  if (t >= 0 && t <= 177) cometIntensity = RoundToByte(t * 1.23728813);
  else if (t > 1000 && t <= 1177) cometIntensity = RoundToByte(t * -1.2372881 + 1456.28813);
  else if (t > 1177 && t <= 1354) cometIntensity = RoundToByte(t * 1.23728813 - 1456.2881);
  else if (t > 2000 && t <= 2177) cometIntensity = RoundToByte(t * -1.2372881 + 2693.57627);
}

// State 0 waits for the timer to reach 560, 1 fades out, 2 picks a line, 3 fades in to 132 and
// restarts the timer. The three channels move together, so testing red is enough. States 1 to 3
// can follow one another within one call.
void StepInfoLine() {
  if (infoLineTimer == 560 && infoLineFadeState == 0) infoLineFadeState = 1;
  if (infoLineFadeState == 1) {
    if (infoLineRed > 0) {
      --infoLineRed;
      --infoLineGreen;
      --infoLineBlue;
    } else {
      infoLineFadeState = 2;
    }
  }
  if (infoLineFadeState == 2) {
    infoLineNumber = int8_t(RandomBetween(61, 1));
    infoLineFadeState = 3;
  }
  if (infoLineFadeState == 3) {
    if (infoLineRed < 132) {
      ++infoLineRed;
      ++infoLineGreen;
      ++infoLineBlue;
    } else {
      infoLineTimer = 0;
      infoLineFadeState = 0;
    }
  }
}

void StepPromptClock() {
  if (frameCounter != 27) return;
  PickPromptColour();
  StepEnemyAnimFrame();
  frameCounter = 0;
}

void StepLoadingFade() {
  const int f = frameCounter;
  // Rises from 0 at frame 1 to 255 at frame 177. From 750 the next line must come second, as it
  // overrides this one: at frame 800 this gives 255 and the next 183.
  if (loadingFadeIntensity < 255) loadingFadeIntensity = RoundToByte(f * 1.44886363 - 1.44886363);
  if (f >= 750) loadingFadeIntensity = RoundToByte(f * -1.4406779 + 1335.50847);
  if (f >= 927) {
    introShown = 1;
    // Both counters must restart for the menu. StepPromptClock waits for exactly 27 and
    // StepInfoLine for exactly 560, and a count already at 927 would have passed them.
    frameCounter = 1;
    infoLineTimer = 0;
  }
}

bool StartKeyHeld() {
  return IsKeyDown(KEY_RETURN) || IsKeyDown(KEY_NUMPADENTER) || IsKeyDown(KEY_SPACE) ||
         IsKeyDown(KEY_RCONTROL) || IsKeyDown(KEY_LCONTROL);
}

// The keys of a title frame; returns true when a game starts.
bool TitleKeys() {
  ReadKeyboard();
  if (introShown != 1) return false;
  if (StartKeyHeld()) {
    SleepMs(301);
    return true;
  }
  if (IsKeyDown(KEY_M) || IsKeyDown(KEY_S)) {
    // The keys are polled every frame, so the pause keeps a short press from toggling the sound
    // several times.
    SleepMs(301);
    if (soundOn == 1) {
      soundOn = 0;
      HaltSound(SND_TITLE_MUSIC);
    } else {
      soundOn = 1;
      StartSound(SND_TITLE_MUSIC, true);
    }
  }
  return false;
}

}  // namespace

void TitleEntry(Starfield& stars) {
  starCountNear = 11;
  starCountMid = 25;
  starCountFar = 65;
  frameCounter = 1;
  livesLeft = 4;
  enemyAnimFrame = 1;
  enemyAnimFalling = 0;
  cometPhase = 0;
  cometIntensity = 0;
  titleCycleFrame = 1;
  infoLineNumber = int8_t(gameStarted == 1 ? RandomBetween(61, 1) : 48);
  infoLineTimer = 0;
  infoLineRed = infoLineGreen = infoLineBlue = 132;
  titleMusicStarted = 0;
  gameCompleted = 0;
  cometRowChosen = 0;
  if (gameStarted == 0) OpenMainWindow(screenWidth, screenHeight, u" ");
  SetMainWindowTitle(kTitle);
  OpenScreenInWindow(screenWidth, screenHeight);
  BuildAllSprites();
  presentsX = 272;
  creditLineX = 80;
  cornerIconX = 698;
  promptX = 199;
  headlineX = 289;
  topTenNameX = 261;
  makerLogoY = 30;
  topTenScoreX = 469;
  titleEnemyKind = int8_t(RandomBetween(5, 1));
  PickPromptColour();
  extraLifeDivisor = 1;
  extraLifeQuotient = 0;
  loadingFadeIntensity = 0;
  cometX = 226;
  // The table's texts are made once per entry; DrawTopTen reads only these, so later changes to
  // the scores show at the next entry.
  for (int i = 1; i <= 10; ++i) {
    hofScoreTexts[i] = FormatInt(hofScores[i]);
    hofNameTexts[i] = hofNames[i];
  }
  SetUpStarfield(stars, kTitleStars);
  if (introShown != 1) SetMainWindowTitle(kTitleVersioned);
}

ScreenId ShowTitleScreen() {
  NoteRunningScreen("title");
  Starfield stars;
  TitleEntry(stars);
  for (;;) {
    if (PollWindowEvent() == kCloseRequest) return QuitProgram;
    ClearFrame(0);
    if (introShown == 0) {
      DrawLoadingFrame(stars);
      if (titleBarState == 0) {
        SetMainWindowTitle(kTitleVersioned);
        titleBarState = 1;
      }
      PresentFrame();
      // Runs after PresentFrame, so the fully lit picture is already on show while the sounds
      // load.
      if (loadingFadeIntensity == 255 && soundsLoaded == 0) LoadSounds();
      PulseLoadingText();
      TitleSoundChecks();
      StepComet();
      StepLoadingFade();
      if (TitleKeys()) return LevelScreen(1);
      ++frameCounter;
      ++infoLineTimer;
      // The corner cycle stands still during loading and first advances in the frame that ends it.
      if (introShown == 1) ++titleCycleFrame;
      continue;
    }
    if (titleBarState == 1) {
      SetMainWindowTitle(kTitle);
      titleBarState = 2;
    }
    DrawMenuFrame(stars);
    PresentFrame();
    MoveStarfield(stars, kTitleStars);
    TitleSoundChecks();
    StepComet();
    StepCornerCycle();
    StepInfoLine();
    StepPromptClock();
    if (TitleKeys()) return LevelScreen(1);
    ++frameCounter;
    ++infoLineTimer;
    ++titleCycleFrame;
  }
}

// One title-menu frame without polling or keys, for the benchmark.
void RunTitleMenuFrameForBenchmark(Starfield& stars) {
  // Keeps the step order of the menu loop, but also leaves out PresentFrame and TitleSoundChecks.
  ClearFrame(0);
  DrawMenuFrame(stars);
  MoveStarfield(stars, kTitleStars);
  StepComet();
  StepCornerCycle();
  StepInfoLine();
  StepPromptClock();
  ++frameCounter;
  ++infoLineTimer;
  ++titleCycleFrame;
}

}  // namespace wimbolt
