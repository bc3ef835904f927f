// Info lines 1 to 55 of the title menu: rules, controls, changes from the
// earlier version, credits, thanks and greetings, each a white text sprite
// in the info-line lettering, as wide and high as its lit pixels. Lines 56 to
// 61 are set with the game-end texts.
#include <cstdint>

#include "art/builders.h"
#include "art/common/recorded_sprites.h"
#include "art/text/glyphs.h"

namespace wimbolt {

namespace {

// How a line is set beyond regular spacing with 13.5-px word gaps.
enum InfoSetting {
  kPlain,
  kSlashKeepsPen,   // the slash stands at its pen position rounded down and advances 5 px
  kCommaAndEquals,  // the comma advances 5 px and the '=' 11.5 px
  kRaisedCommas,    // the comma tails stand one row higher: 14 rows, not 15
};

struct InfoLineText {
  int line;
  const char* text;
  InfoSetting setting;
};

// The credited people, firms, sites and computers are the game's own.
const InfoLineText kInfoLines[] = {
    {1, "GRAPHICS: YRSA VIK", kPlain},
    {2, "NEW ENEMIES: YRSA VIK", kPlain},
    {3, "SPRITES FROM THE OLD KESTRA ORBIS GAME", kPlain},
    {4, "TESTING: IVO ELD", kPlain},
    {5, "SPECIAL THANKS TO THE COMMUNITIES OF QUIRREL BASIC, KOBALT", kPlain},
    {6, "GREETINGS TO GRETA NORDAHL, PERRIN KANTER", kPlain},
    {7, "CODE: RAGNA KRAGSETH", kPlain},
    {8, "SOFTWARE STUDIO QUORVELLINE 2014", kPlain},
    {9, "+1 LIFE EVERY 5000 POINTS", kPlain},
    {10, "ORIGINAL GAME FOR KESTRA ORBIS PUBLISHED BY HOLLOWFERN", kPlain},
    {11, "5 ENEMIES IN EACH LEVEL", kPlain},
    {12, "RANDOM SCORE BONUSES FROM 11TH LEVEL", kPlain},
    {13, "20 LEVELS", kPlain},
    {14, "ACCELERATION ON THE BIG LADDER", kPlain},
    {15, "CONSTANT SPEED OF ENEMIES", kPlain},
    {16, "AUTOMATICALLY SAVE YOUR SCORE", kPlain},
    {17, "SPECIAL THANKS TO PIXELBARN.ORG", kPlain},
    {18, "5 LIVES", kPlain},
    {19, "WIMBOLT SKID WHEN USING LEFT + RIGHT", kPlain},
    {20, "APPLES INSTEAD OF TREASURES", kPlain},
    {21, "HEARTS INSTEAD OF DUMMIES", kPlain},
    {22, "3/4 RGB COLOR PALETTE OF THE KESTRA ORBIS ONLY", kPlain},
    {23, "16-BIT WALLS: AUD LUNDEVALL, KNUT OSBY, SOLVI HAVLO, SPRITEATTIC.ORG", kPlain},
    {24, "NEW BONUSES AND DRAWINGS", kPlain},
    {25, "INTERLUDES CANCELED", kPlain},
    {26, "WIMBOLTS CONFLICT WITH THE ENEMY IS QUIETER", kPlain},
    {27, "ENEMIES DO NOT FALL IN THE PROCESS TO THE NEXT LEVEL", kPlain},
    {28, "SOUND EFFECTS IN THE GAME", kPlain},
    {29, "ABILITY TO DISABLE / ENABLE SOUND", kSlashKeepsPen},
    {30, "FALSE LADDERS ONLY FOR ENEMIES", kPlain},
    {31, "SOME LEVELS ARE A LITTLE BIT DIFFERENT", kPlain},
    {32, "NEW FONT FROM THE KESTRA NOVA", kPlain},
    {33, "COUNTING STEPS, BONUS = 1000 - X STEPS", kCommaAndEquals},
    {34, "11 ITEMS TO COLLECT", kPlain},
    {35, "COLOR CONTRAST MODIFIED FOR WINDOWS", kPlain},
    {36, "PRESS M OR S KEY TO DISABLE / ENABLE SOUND", kPlain},
    {37, "ARROW KEYS", kPlain},
    {38, "ESC KEY TO THE MENU", kPlain},
    {39, "AI ENEMIES", kPlain},
    {40, "SOUND EFFECTS: HALLA LUND, STIG MONT, MAREN KORVI", kPlain},
    {41, "THIS GAME IS HARDER THAN THE ORIGINAL ON KESTRA ORBIS", kPlain},
    {42, "NEW SPRITES: TOVE STEEN, AUD TJORNE, SIVERT KORVI, TILE LOFT", kPlain},
    {43, "MUCH LARGER SPACE", kPlain},
    {44, "NEW SPRITES: BERIT ESK, TOVE ELD, BODIL ASKI, DAGNY BRANDT", kRaisedCommas},
    {45, "NEW SPRITES: BRINDLEMOSS SOFT, BRAMBLEGLOW, OSWIN T. REINE", kPlain},
    {46, "NEW SPRITES: ESPEN QUILL, PERRIN VIK, BRISA KORR, EMBERHOLT", kPlain},
    {47, "NEW SPRITES: SOLVI J. MOSSER, TILDA DORVE, MOSSGATE ARTS", kPlain},
    {48, "MUSIC BY CHIPWREN AKA FENNA", kPlain},
    {49, "3 BONUSES IN EACH LEVEL", kPlain},
    {50, "SPECIAL THANKS TO THE RETRO WEB SITE WWW.ORBISCORNER.INFO", kPlain},
    {51, "THANKS TO INGRID ASKE FOR HER HELP WITH THE GAME AND SPREADING IT", kPlain},
    {52, "ALL MUSIC COMPILED ON KESTRA NOVA", kPlain},
    {53, "THE C BADGE: SIVERT HOLT", kPlain},
    {54, "GREETINGS TO DAGNY REINE, BODIL KANTER, SIVERT GRENMAR", kPlain},
    {55, "SPECIAL STEP-BONUS", kPlain},
};

// The lines' lit pixels as runs along their rows. The build works them out
// and records the sprites (BuildRememberedSprites); the game plots those.
struct InkRun {
  uint8_t y;
  uint16_t x;
  uint16_t length;
};
constexpr int kLineCount = int(sizeof kInfoLines / sizeof kInfoLines[0]);
constexpr int kMaxInkRuns = 32768;

struct SetLines {
  int width[kLineCount];
  int height[kLineCount];
  int firstRun[kLineCount + 1];
  InkRun runs[kMaxInkRuns];
};
SetLines setLines;
InfoLineLayout infoLayout;

void SetAllLines() {
  int runCount = 0;
  for (int i = 0; i < kLineCount; ++i) {
    const InfoLineText& info = kInfoLines[i];
    InfoSpacing spacing = {false, 0, {}};
    if (info.setting == kSlashKeepsPen) {
      spacing.settingCount = 1;
      spacing.settings[0] = {'/', 5.0, true};
    } else if (info.setting == kCommaAndEquals) {
      spacing.settingCount = 2;
      spacing.settings[0] = {',', 5.0, false};
      spacing.settings[1] = {'=', 11.5, false};
    }
    spacing.commasOneRowHigher = info.setting == kRaisedCommas;
    LayoutInfoLine(info.text, spacing, infoLayout);
    setLines.width[i] = infoLayout.width;
    setLines.height[i] = infoLayout.height;
    setLines.firstRun[i] = runCount;
    for (int y = 0; y < infoLayout.height; ++y)
      for (int x = 0; x < infoLayout.width; ++x) {
        if (infoLayout.image.ink[y][x] == 0) continue;
        const int start = x;
        while (x < infoLayout.width && infoLayout.image.ink[y][x] != 0) ++x;
        if (runCount < kMaxInkRuns)
          setLines.runs[runCount++] = {uint8_t(y), uint16_t(start), uint16_t(x - start)};
      }
  }
  setLines.firstRun[kLineCount] = runCount;
}

}  // namespace

void BuildInfoLineSprites() {
  // Lines 1-48 and 49-55, either side of the wall sprite 458.
  const bool before = BuildRememberedSprites(SPR_INFO_LINE, 48);
  if (BuildRememberedSprites(SPR_INFO_LINE + 49, 7) && before) return;
  SetAllLines();
  for (int i = 0; i < kLineCount; ++i) {
    // Line k is sprite 409 + k up to line 48; sprite 458 after it is a wall.
    const int line = kInfoLines[i].line;
    const int number = line <= 48 ? SPR_INFO_LINE - 1 + line : SPR_INFO_LINE + line;
    NewSprite(number, setLines.width[i], setLines.height[i]);
    if (BeginDrawing(SpriteDrawTarget(number)) == 0) continue;
    for (int r = setLines.firstRun[i]; r < setLines.firstRun[i + 1]; ++r) {
      const InkRun& run = setLines.runs[r];
      for (int x = run.x; x < run.x + run.length; ++x) PlotPixel(x, run.y);
    }
    EndDrawing();
  }
}

}  // namespace wimbolt
