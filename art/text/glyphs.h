// The game's three letterings, held once as data and shared by every builder
// that sets text in them:
//  - the 12 x 12 game font (sprites 10 to 52, the HUD labels and pop-ups, the
//    game-end prompts and the title captions);
//  - the condensed info-line lettering (the info lines, "CONGRATULATIONS" and
//    "LOADING...");
//  - the banner typeface of the "LEVEL n" banners.
// Text is composed into a TextImage, a small ink bitmap, and then plotted
// into its sprite row by row, left to right, each lit pixel once.
#pragma once

#include <cstdint>

namespace wimbolt {

// ---- ink bitmaps -------------------------------------------------------------
constexpr int kTextMaxWidth = 800;
constexpr int kTextMaxHeight = 33;

// ink[y][x] is 0 for no ink, otherwise the colour slot (1, 2, ...) of the pixel.
struct TextImage {
  int width;
  int height;
  unsigned char ink[kTextMaxHeight][kTextMaxWidth];
};

// A slot colour that means "plot with the front colour" (the colour-less plot).
constexpr uint32_t kFrontColour = 0xFFFFFFFFu;

void ClearTextImage(TextImage& image, int width, int height);
// Moves the ink to column 0 and cuts the width after the last inked column;
// the height is kept.
void TrimTextImage(TextImage& image);
int TextImageInkCount(const TextImage& image);
// Creates sprite n at the image's size and plots every inked pixel once, row by
// row, left to right, in slotColours[slot - 1]. Plots nothing when the sprite
// cannot be created or opened.
void PlotTextImage(int n, const TextImage& image, const uint32_t* slotColours);

// ---- the game font --------------------------------------------------------------
constexpr int kFontGlyphCount = 43;  // sprites 10 to 52
constexpr int kFontFirstSprite = 10;

// Glyph index (sprite - 10) of a character, -1 when the font has none.
// Lowercase letters map to their capitals, as the stored initials are shown.
int FontGlyphIndex(char c);
int FontGlyphSize(int index);  // 12, or 16 for the circled C sign
bool FontGlyphInk(int index, int x, int y);
int FontGlyphInkCount(int index);
// Sets text into the image: character i's cell at (x0 + pitch * i, y0), in the
// given colour slot. Blanks and characters without a glyph leave their cell empty.
void SetFontText(TextImage& image, const char* text, int x0, int y0, int pitch, int slot);

// ---- the info-line lettering ----------------------------------------------------
struct InfoGlyph {
  char character;
  int inkWidth;     // length of every row
  int inkOffset;    // from the cell's left edge to the leftmost ink column
  double advance;   // pen movement in regular spacing
  int rowCount;     // 12, or 15 for the comma
  const char* rows[15];
};

constexpr int kInfoGlyphCount = 42;
extern const InfoGlyph kInfoLettering[kInfoGlyphCount];

// nullptr for a character outside the lettering.
const InfoGlyph* FindInfoGlyph(char c);

constexpr int kMaxWordGaps = 16;

// A sign set differently in one line: its own advance, and whether it stands
// at its pen position rounded down even where it starts a word.
struct InfoGlyphSetting {
  char character;
  double advance;
  bool penRoundedDown;
};
constexpr int kMaxGlyphSettings = 2;

struct InfoSpacing {
  bool closeSpacing;
  int wordGapCount;                // gaps past the list are 13.5 px
  double wordGaps[kMaxWordGaps];
  int settingCount = 0;
  InfoGlyphSetting settings[kMaxGlyphSettings] = {};
  bool commasOneRowHigher = false;  // comma tails in rows 9 to 13 rather than 10 to 14
};

constexpr int kMaxInfoGlyphs = 80;
struct InfoLineLayout {
  int width;
  int height;
  int glyphCount;
  char characters[kMaxInfoGlyphs];
  int inkX[kMaxInfoGlyphs];  // leftmost ink column of each glyph, after the cut
  TextImage image;           // the lit pixels, read row by row for plotting order
};

// Sets one line of text (single spaces between words) and cuts it to the
// bounding box of its lit pixels. Characters outside the lettering are skipped
// without moving the pen.
void LayoutInfoLine(const char* text, const InfoSpacing& spacing, InfoLineLayout& layout);
// Creates sprite n from the layout and plots its lit pixels white.
void PlotInfoLine(int n, const InfoLineLayout& layout);

// ---- the pen ramp -------------------------------------------------------------------
// The fifteen greys of the hand-lettered pictures (the title lettering and the
// loading caption), keyed 'A' (the white core) to 'O': lighter the more of the
// pixel the pen stroke covers.
constexpr uint8_t kPenGreys[15] = {255, 178, 151, 131, 115, 101, 88, 77, 66, 56, 47, 38, 30, 22, 15};

// ---- the banner typeface -----------------------------------------------------------
constexpr int kBannerGlyphHeight = 13;
constexpr int kBannerPitch = 15;
// Rows of the banner glyph for 'L', 'E', 'V' or a digit; nullptr for others.
const char* const* BannerGlyphRows(char c);

}  // namespace wimbolt
