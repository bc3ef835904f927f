// The font, the HUD labels and points pop-ups, the level banners, the
// step-bonus gauge, the "+STEPS" pop-up and the loading text. The pictures
// these builders draw beside their lettering are in art/pictures/.
#include "art/builders.h"
#include "art/pictures/hud_pictures.h"
#include "art/text/glyphs.h"

namespace wimbolt {

namespace {

TextImage textImage;  // scratch bitmap shared by the text builders
InfoLineLayout infoLayout;

// Sets a text in the game font at the 14-px advance and cuts it to its ink.
void ComposeFontLine(const char* text) {
  ClearTextImage(textImage, kTextMaxWidth, 12);
  SetFontText(textImage, text, 0, 0, 14, 1);
  TrimTextImage(textImage);
}

struct HudText {
  int number;
  const char* text;
  int r, g, b;
};

const HudText kHudTexts[] = {
    {SPR_HUD_SCORE_LABEL, "SCORE-", 132, 197, 204}, {SPR_HUD_HIGH_LABEL, "HIGH-", 132, 197, 204},
    {SPR_HUD_LEVEL_LABEL, "LV.", 132, 197, 204},    {SPR_POPUP_10, "+10", 255, 255, 255},
    {SPR_POPUP_20, "+20", 255, 255, 255},           {SPR_POPUP_30, "+30", 255, 255, 255},
    {SPR_POPUP_40, "+40", 255, 255, 255},           {SPR_POPUP_50, "+50", 255, 255, 255},
    {SPR_POPUP_60, "+60", 255, 255, 255},           {SPR_POPUP_70, "+70", 255, 255, 255},
    {SPR_POPUP_80, "+80", 255, 255, 255},           {SPR_POPUP_90, "+90", 255, 255, 255},
    {SPR_POPUP_100, "+100", 255, 255, 255},
};

}  // namespace

void BuildStepSprites() {
  // The spare square is created and closed with nothing in it.
  NewSprite(SPR_SPARE_SQUARE, 30, 30);
  if (BeginDrawing(SpriteDrawTarget(SPR_SPARE_SQUARE)) != 0) EndDrawing();

  PlotRunnerFootprints();

  const uint32_t white[1] = {kFrontColour};
  ComposeFontLine("+STEPS");
  PlotTextImage(SPR_POPUP_STEPS, textImage, white);

  const InfoSpacing regular = {false, 0, {}};
  LayoutInfoLine("LOADING...", regular, infoLayout);
  PlotInfoLine(SPR_LOADING_TEXT, infoLayout);
}

void BuildFontSprites() {
  for (int index = 0; index < kFontGlyphCount; ++index) {
    const int n = kFontFirstSprite + index;
    const int size = FontGlyphSize(index);
    NewSprite(n, size, size);
    if (BeginDrawing(SpriteDrawTarget(n)) == 0) continue;
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x)
        if (FontGlyphInk(index, x, y)) PlotPixel(x, y);
    EndDrawing();
  }
}

void BuildHudTextSprites() {
  for (const HudText& hud : kHudTexts) {
    ComposeFontLine(hud.text);
    const uint32_t colour[1] = {MakeColour(hud.r, hud.g, hud.b)};
    PlotTextImage(hud.number, textImage, colour);
  }
}

void BuildLevelBannerSprites() {
  for (int level = 1; level <= 20; ++level) {
    char text[12] = "LEVEL ";
    if (level >= 10) {
      text[6] = static_cast<char>('0' + level / 10);
      text[7] = static_cast<char>('0' + level % 10);
    } else {
      text[6] = static_cast<char>('0' + level);
    }
    // Characters on a 15-px pitch, the blank drawing nothing; the sprite ends
    // after the last inked column.
    ClearTextImage(textImage, kTextMaxWidth, kBannerGlyphHeight);
    for (int k = 0; text[k] != 0; ++k) {
      const char* const* rows = BannerGlyphRows(text[k]);
      if (rows == nullptr) continue;
      for (int y = 0; y < kBannerGlyphHeight; ++y)
        for (int x = 0; rows[y][x] != 0; ++x)
          if (rows[y][x] == '#') textImage.ink[y][kBannerPitch * k + x] = 1;
    }
    TrimTextImage(textImage);
    const uint32_t white[1] = {kFrontColour};
    PlotTextImage(SPR_LEVEL_BANNER + level, textImage, white);
  }
}

void BuildBonusGaugeSprites() {
  PlotHudFootprint();

  // The track: four identical 25-px sections of a 2-px slate-blue line.
  NewSprite(SPR_HUD_STEP_TRACK, 100, 10);
  if (BeginDrawing(SpriteDrawTarget(SPR_HUD_STEP_TRACK)) != 0) {
    for (int y = 4; y <= 5; ++y)
      for (int x = 0; x < 100; ++x) {
        const int c = x % 25;
        int r = 97, g = 122, b = 150;
        if (y == 4 && c == 24) b = 149;
        if (y == 5) {
          static const int kLowerTail[6][3] = {{97, 122, 149}, {98, 122, 148}, {99, 121, 147},
                                               {99, 121, 147}, {98, 122, 148}, {98, 122, 149}};
          if (c == 0) r = 68, g = 86, b = 105;
          if (c == 24) r = 69, g = 85, b = 104;
          if (c >= 18 && c <= 23) r = kLowerTail[c - 18][0], g = kLowerTail[c - 18][1],
                                  b = kLowerTail[c - 18][2];
        }
        PlotPixel(x, y, MakeColour(r, g, b));
      }
    EndDrawing();
  }

  PlotStepBalls();
}

}  // namespace wimbolt
