// Painted pictures: a letter grid says which pixel belongs to which part of
// the picture, a paint procedure gives each part its shading, and a fitting
// pass settles the picture's colour counts by nudging single shades.
//
// The painting and fitting run once, on the first build; later builds plot
// the remembered pixels, so every build gives the same picture.
#pragma once

#include <cstdint>

namespace wimbolt {

// 0xRRGGBB, each component clamped to 0..255.
uint32_t Rgb(double r, double g, double b);
uint32_t Mix(uint32_t a, uint32_t b, double t);  // t = 0 gives a, 1 gives b
uint32_t Scale(uint32_t c, double f);            // every component times f
// 0 at v0 rising to 1 at v1 (either order), clamped.
double Ramp(double v, double v0, double v1);
// The colour at t (0..1) along the stops, evenly spaced.
uint32_t Along(const uint32_t* stops, int count, double t);
inline int Red(uint32_t c) { return int(c >> 16) & 0xFF; }
inline int Green(uint32_t c) { return int(c >> 8) & 0xFF; }
inline int Blue(uint32_t c) { return int(c) & 0xFF; }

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
  uint32_t (*paint)(char key, int x, int y);
  const char* keptKeys;     // letters whose painted colour the fit leaves alone
  const PinnedPixel* pins;
  int pinCount;
  // The colour counts the fit settles, one part of the picture at a time.
  const FitPart* parts;
  int partCount;
  // Whether a shade nudged by the fit may stand for a pixel of this letter
  // (nullptr: any colour but black).
  bool (*allowed)(char key, uint32_t colour);
};

template <typename T, int N>
constexpr int Count(const T (&)[N]) { return N; }

// Paints (on the first call), fits and plots the picture into its sprite.
void BuildPainting(const Painting& painting);

}  // namespace wimbolt
