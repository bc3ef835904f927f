// Loudness and spectrum figures of the generated sounds, measured at the
// volume the game plays them: EBU R128 loudness (libebur128) and the share
// of the energy in a few frequency bands.
#pragma once

#include <vector>

namespace gen {

struct Loudness {
  double integrated = -70.0;  // LUFS over the whole sound (gated)
  double momentaryMax = -70.0;  // LUFS, the loudest 400 ms
};

// Interleaved floats of 1 or 2 channels at 44.1 kHz, scaled by gain (the
// game's volume / 100). A mono sound is measured as the game plays it: the
// same signal on both speakers. The loudest momentary value is looked for
// only on request (in steps of 10 ms; it is slow on long tracks).
Loudness MeasureLoudness(const std::vector<float>& pcm, int channels, double gain, bool momentary = false);

// Short-term loudness (LUFS over 3 s) once a second, the same way.
std::vector<double> ShortTermLoudness(const std::vector<float>& pcm, int channels, double gain);

// How a looped sound returns to its start, in short-term loudness (3 s) the
// same way: the drop from its last 3 s to its first 3 s, and the largest drop
// inside it from the 3 s before a point to the 3 s after it, at every whole
// second from the seam (in LU; a rise counts as a negative drop).
struct SeamLoudness {
  double seamDrop = 0.0;
  double insideDrop = 0.0;
};
SeamLoudness MeasureSeam(const std::vector<float>& pcm, int channels, double gain);

struct BandShares {
  double below250 = 0.0;     // fraction of the energy under 250 Hz
  double mid500to3k = 0.0;   // fraction between 500 Hz and 3 kHz
  double above3k = 0.0;      // fraction above 3 kHz
};

BandShares MeasureBands(const std::vector<float>& pcm, int channels);

}  // namespace gen
