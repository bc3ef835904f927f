// The game-end screen that closes every game: "GAME OVER", or
// "CONGRATULATIONS" after level 20, over a starfield with rising hearts, the
// final score, and either the initials entry for a score that reaches the
// top ten or the line saying that it does not.
#include "halloffame/halloffame.h"
#include "shell/numbers.h"
#include "shell/screens.h"
#include "shell/starfield.h"
#include "shell/state.h"

namespace wimbolt {

namespace {

const StarfieldRanges kGameEndStars{1, 800, 1, 551, 800, 1005};

constexpr int kMaxHearts = 150;
constexpr int kInitialSlotX[4] = {0, 380, 394, 408};
constexpr int kInitialsY = 232;
constexpr int kHighestScore = 99999;

// The rising hearts, elements 1..heartCount.
uint8_t heartCount;
int32_t heartXList[kMaxHearts + 1];
int32_t heartYList[kMaxHearts + 1];
int32_t heartSpeedList[kMaxHearts + 1];

// The initials typed so far: 0..3, and 4 once the third has been shown.
int lettersTyped;
Text typedInitials[4];

bool ScoreQualifies() { return score >= hofScores[10]; }

bool LeaveKeyHeld() {
  return IsKeyDown(KEY_ESCAPE) || IsKeyDown(KEY_BACKSPACE) || IsKeyDown(KEY_RETURN) ||
         IsKeyDown(KEY_NUMPADENTER) || IsKeyDown(KEY_SPACE);
}

// The first letter held, in alphabetical order, or 0.
char HeldLetter() {
  for (char letter = 'A'; letter <= 'Z'; ++letter)
    if (IsKeyDown(LetterScanCode(letter))) return char(letter - 'A' + 'a');
  return 0;
}

void DrawGameEndFrame(const Starfield& stars) {
  DrawStarfield(stars);
  for (int i = 1; i <= heartCount; ++i) DrawSprite(SPR_LIFE_HEART, heartXList[i], heartYList[i], 239);
  if (gameCompleted == 1)
    DrawSprite(SPR_CONGRATULATIONS_TEXT, headlineX, 140, 255, MakeColour(193, 129, 120));
  else
    DrawSprite(SPR_GAME_OVER_TEXT, headlineX, 140, 255, MakeColour(255, 255, 255));
  const bool qualifies = ScoreQualifies();
  if (qualifies)
    DrawSprite(SPR_ENTER_INITIALS, 303, 182);
  else
    DrawSprite(SPR_NO_SCORE_TEXT, 226, 182, 230, MakeColour(120, 120, 120));
  DrawSprite(SPR_HUD_SCORE_LABEL, 6, 5);
  for (int k = 1; k <= TextLength(scoreText); ++k) {
    const int c = CharCode(TextSlice(scoreText, k, 1));
    if (c >= '0' && c <= '9')
      DrawSprite(SPR_FONT_DIGIT_0 + (c - '0'), 76 + 14 * k, 5, 255, MakeColour(213, 223, 124));
  }
  if (qualifies && lettersTyped <= 2)
    for (int k = lettersTyped + 1; k <= 3; ++k)
      DrawSprite(SPR_FONT_DOT, kInitialSlotX[k], kInitialsY, 250, MakeColour(150, 150, 150));
  DrawSprite(SPR_ENEMY_CHOMPER_GREEN + 2, 22, 161);
  DrawSprite(SPR_ENEMY_CHOMPER_GREEN + 2, 730, 161);
  if (lettersTyped >= 1 && lettersTyped <= 3)
    for (int k = 1; k <= lettersTyped; ++k)
      DrawSprite(SPR_FONT_LETTER_A + (CharCode(typedInitials[k]) - 'a'), kInitialSlotX[k], kInitialsY, 255,
                 MakeColour(255, 255, 255));
  if (lettersTyped == 3) DrawSprite(SPR_SAVING_TEXT, 339, 301, 255, MakeColour(90, 90, 90));
}

void PlaceHeart(int i, int lowestY) {
  heartXList[i] = RandomBetween(777, 11);
  heartYList[i] = RandomBetween(lowestY, 800);
  heartSpeedList[i] = RandomBetween(3, 1);
}

void MoveHearts() {
  for (int i = 1; i <= heartCount; ++i) heartYList[i] -= heartSpeedList[i];
  for (int i = 1; i <= heartCount; ++i)
    if (heartYList[i] < -100) PlaceHeart(i, 3000);
}

// Enters the three typed letters with the score into the table and saves it.
void SaveTypedEntry() {
  InsertHallOfFameEntry(typedInitials[1] + typedInitials[2] + typedInitials[3], score);
  SleepMs(111);
  SaveScores();
}

}  // namespace

ScreenId ShowGameEndScreen() {
  SetMainWindowTitle(gameCompleted == 1 ? u" Congratulations" : u" Game Over");
  starCountNear = 11;
  starCountMid = 25;
  starCountFar = 75;
  frameCounter = 1;
  headlineX = gameCompleted == 1 ? 301 : 339;
  heartCount = uint8_t(gameCompleted == 1 ? RandomBetween(65, 15) : RandomBetween(150, 15));
  if (score > kHighestScore) score = kHighestScore;
  scoreText = FormatInt(score);
  lettersTyped = 0;
  for (Text& letter : typedInitials) letter.clear();
  if (soundOn == 1) {
    HaltSound(currentTune);
    SetSoundVolume(SND_END_TUNE, 44);
    StartSound(SND_END_TUNE);
    endTunePlaying = 1;
  }
  Starfield stars;
  SetUpStarfield(stars, kGameEndStars);
  for (int i = 1; i <= heartCount; ++i) PlaceHeart(i, 3500);

  for (;;) {
    if (PollWindowEvent() == kCloseRequest) {
      // Three letters typed are a whole entry: it is kept even when the
      // window is closed before the screen has saved it. An entry still
      // being typed is dropped.
      if (lettersTyped >= 3) SaveTypedEntry();
      return QuitProgram;
    }
    ClearFrame(0);
    DrawGameEndFrame(stars);
    PresentFrame();
    MoveStarfield(stars, kGameEndStars);
    if (lettersTyped == 3) {
      // The three letters and "SAVING..." stay on the screen meanwhile.
      lettersTyped = 4;
      SleepMs(1302);
    }
    ReadKeyboard();
    if (!ScoreQualifies()) {
      if (LeaveKeyHeld()) {
        SleepMs(301);
        return TitleScreen;
      }
    } else {
      const char letter = HeldLetter();
      if (letter != 0 && lettersTyped < 3) {
        typedInitials[lettersTyped + 1] = Text(1, char16_t(letter));
        SleepMs(199);
        ++lettersTyped;
      }
    }
    if (lettersTyped == 4) {
      SaveTypedEntry();
      return TitleScreen;
    }
    MoveHearts();
  }
}

}  // namespace wimbolt
