// The title and result text lines of the title and game-end screens.
#include "art/builders.h"
#include "art/text/glyphs.h"

namespace wimbolt {

namespace {

TextImage captionImage;
InfoLineLayout bannerLayout;

// One line of game-font cells: text, pitch, first cell x, glyph top y, colour slot.
struct CaptionLine {
  const char* text;
  int pitch;
  int x0;
  int y0;
};

struct Caption {
  int number;
  int width;
  int height;
  int lineCount;
  CaptionLine lines[2];
  uint32_t colours[2];  // per line; kFrontColour for white
};

}  // namespace

void BuildTitleCaptionSprites() {
  const Caption captions[] = {
      {SPR_START_PROMPT, 404, 12, 1, {{"PRESS SPACE TO START THE GAME", 14, 0, 0}}, {kFrontColour}},
      // The credit to the earlier version: its authors, and below them its
      // platform and year, centred under the first line.
      {SPR_TITLE_CREDIT,
       642,
       33,
       2,
       {{"ORIGINAL GAME BY JORAN FELSKE & MIRABEL TOLVEN", 14, 0, 0},
        {"KESTRA ORBIS  1984", 14, 196, 21}},
       {MakeColour(178, 178, 178), MakeColour(158, 158, 158)}},
      {SPR_TOP_TEN_HEADER, 222, 12, 1, {{"WIMBOLTS TOP TEN", 14, 0, 0}}, {MakeColour(119, 119, 119)}},
      {SPR_PRESENTS, 257, 12, 1, {{"PRESENTS", 35, 0, 0}}, {kFrontColour}},
      {SPR_YEAR_TEXT, 54, 12, 1, {{"2014", 14, 0, 0}}, {kFrontColour}},
  };
  for (const Caption& caption : captions) {
    ClearTextImage(captionImage, caption.width, caption.height);
    for (int i = 0; i < caption.lineCount; ++i) {
      const CaptionLine& line = caption.lines[i];
      SetFontText(captionImage, line.text, line.x0, line.y0, line.pitch, i + 1);
    }
    PlotTextImage(caption.number, captionImage, caption.colours);
  }

  // "CONGRATULATIONS" in the narrow capitals of the info lines.
  const InfoSpacing regular = {false, 0, {}};
  LayoutInfoLine("CONGRATULATIONS", regular, bannerLayout);
  PlotInfoLine(SPR_CONGRATULATIONS_TEXT, bannerLayout);
}

}  // namespace wimbolt
