#pragma once

#include <vector>

namespace gen {

// Stereo interleaved floats of the exact frame counts of blocks 1-4, brought
// to the given loudness (LUFS of their loudest 400 ms).
std::vector<float> EffectAppleTaken(double loudness);    // 10041 frames
std::vector<float> EffectRunnerCaught(double loudness);  // 75797 frames
std::vector<float> EffectExtraLife(double loudness);     // 122585 frames
std::vector<float> EffectLifeLost(double loudness);      // 60736 frames

}  // namespace gen
