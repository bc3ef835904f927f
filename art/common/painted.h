// Painted pictures: a letter grid says which pixel belongs to which part of
// the picture, a paint procedure (or a list of colours worked out beforehand)
// gives each part its shading, and a fitting pass settles the picture's
// colour counts by nudging single shades. Every fitted picture of the game
// goes through this one pass.
//
// The painting and fitting run in the build (recorded_sprites.h): the game
// plots the pixels the build recorded, the same at every title entry.
#pragma once

#include <cstdint>
#include <vector>

#include "art/common/derived_colours.h"

namespace wimbolt {

// 0xRRGGBB, each component clamped to 0..255.
uint32_t Rgb(double r, double g, double b);
uint32_t Mix(uint32_t a, uint32_t b, double t);  // t = 0 gives a, 1 gives b
uint32_t Scale(uint32_t c, double f);            // every component times f
// 0 at v0 rising to 1 at v1 (either order), clamped.
double Ramp(double v, double v0, double v1);
// The colour at t (0..1) along the stops, evenly spaced.
uint32_t Along(const uint32_t* stops, int count, double t);

// A pixel whose colour is set, whatever its letter paints, and kept by the fit.
struct PinnedPixel {
  int8_t x, y;
  uint32_t colour;
};

// A part of a picture for the fit: its letters (nullptr: every letter), the
// number of distinct colours its pixels end with, the most pixels any colour
// the fit may change covers (0: no limit), and how many of the part's colours
// end on a single pixel (0: any number). A part's free pixels never take a
// colour of another part, nor one of the part's kept pixels.
struct FitPart {
  const char* keys;
  int distinct;
  int maxUse;
  int singles;
};

struct Painting {
  int number, width, height;
  const char* const* rows;  // one letter per pixel; '.' stays see-through
  uint32_t (*paint)(char key, int x, int y);  // nullptr when `colours` are given
  const char* keptKeys;     // letters whose painted colour the fit leaves alone
  const PinnedPixel* pins;
  int pinCount;
  // The colour counts the fit settles, one part of the picture at a time.
  const FitPart* parts;
  int partCount;
  // Whether a shade nudged by the fit may stand for a pixel of this letter
  // (nullptr: any colour but black).
  bool (*allowed)(char key, uint32_t colour);
  // Colours that keep every pixel painted with them, as kept letters do.
  const uint32_t* keptColours = nullptr;
  int keptColourCount = 0;
  // The painted colours in plotting order, rows from the top and each row
  // from left to right, for a picture shaded beforehand (paint is then
  // nullptr).
  const uint32_t* colours = nullptr;
};

template <typename T, int N>
constexpr int Count(const T (&)[N]) { return N; }

// Plots the painted and fitted picture into its sprite.
void BuildPainting(const Painting& painting);

// Plots sprite `number` from the pixels the build recorded for it and returns
// true; false (and nothing built) when there are none, as while the build
// records them (BuildRememberedSprites). Builders that work out their colours
// before fitting call it first, so that the game never does that work.
bool BuildRememberedPainting(int number);

// A picture shaded beforehand (`colours` as in Painting), fitted as the one
// part `part` whose `kept` colours keep their pixels, and built as
// BuildPainting builds.
void BuildPaintedColours(int number, int width, int height, const char* const* rows,
                         const uint32_t* colours, const FitPart& part, const uint32_t* kept,
                         int keptCount, bool (*allowed)(char key, uint32_t colour) = nullptr);

// The picture's colours after the fit, in plotting order, worked out afresh
// (what the build records).
std::vector<uint32_t> FittedColours(const Painting& painting);

// Whether a colour is a neutral grey from Lo to Hi: the rule of the grey
// pictures.
template <int Lo, int Hi>
bool GreyBetween(char, uint32_t c) {
  const int g = int(c & 0xFF);
  return c == uint32_t(g) * 0x010101u && g >= Lo && g <= Hi;
}

}  // namespace wimbolt
