// The game-end screen's lettering ("ENTER INITIALS", "NO SCORE FOR HALL OF
// FAME", "GAME OVER", "SAVING...") in the game font, and the last six info
// lines of the title menu in the info-line lettering.
#include "art/builders.h"
#include "art/text/glyphs.h"

namespace wimbolt {

namespace {

TextImage promptImage;
InfoLineLayout lineLayout;

// A prompt in the game font: one 14-px cell per character, a blank cell per
// word space, cut after the last inked column.
void BuildPrompt(int number, const char* text, uint32_t colour) {
  ClearTextImage(promptImage, kTextMaxWidth, 12);
  SetFontText(promptImage, text, 0, 0, 14, 1);
  TrimTextImage(promptImage);
  const uint32_t colours[1] = {colour};
  PlotTextImage(number, promptImage, colours);
}

struct InfoLine {
  int number;
  const char* text;
  bool closeSpacing;
  double wordGap;       // every word gap but the last
  double lastWordGap;   // the gap before the last word
};

// Lines 56 and 57 name the earlier home computer's maker and the computer with
// their years; 59 and 60 credit the music and the loading picture.
const InfoLine kLastInfoLines[] = {
    {SPR_INFO_LINE + 56, "KESTRA HOME ELECTRONICS 1980-1994", false, 13.5, 19.0},
    {SPR_INFO_LINE + 57, "KESTRA ORBIS 1984-1995", false, 13.5, 19.0},
    {SPR_INFO_LINE + 58, "RANDOM MUSIC IN THE GAME", true, 13.5, 13.5},
    {SPR_INFO_LINE + 59, "ALL MUSIC IN MODULE FILES KESTRA ORBIS TUNEFORM", true, 8.0, 8.0},
    {SPR_INFO_LINE + 60, "LOADER ART BY HELGA DORN", true, 13.5, 13.5},
    {SPR_INFO_LINE + 61, "STARRY BACKGROUND", true, 13.5, 13.5},
};

}  // namespace

void BuildEnterInitialsSprite() {
  BuildPrompt(SPR_ENTER_INITIALS, "ENTER INITIALS", MakeColour(132, 197, 204));
}

void BuildMessageSprites() {
  BuildPrompt(SPR_NO_SCORE_TEXT, "NO SCORE FOR HALL OF FAME", kFrontColour);
  BuildPrompt(SPR_GAME_OVER_TEXT, "GAME OVER", kFrontColour);
  BuildPrompt(SPR_SAVING_TEXT, "SAVING...", kFrontColour);
  for (const InfoLine& line : kLastInfoLines) {
    InfoSpacing spacing = {line.closeSpacing, 0, {}};
    int gaps = 0;
    for (const char* c = line.text; *c != 0; ++c) gaps += *c == ' ';
    for (int i = 0; i < gaps && i < kMaxWordGaps; ++i)
      spacing.wordGaps[i] = i == gaps - 1 ? line.lastWordGap : line.wordGap;
    spacing.wordGapCount = gaps < kMaxWordGaps ? gaps : kMaxWordGaps;
    LayoutInfoLine(line.text, spacing, lineLayout);
    PlotInfoLine(line.number, lineLayout);
  }
}

}  // namespace wimbolt
