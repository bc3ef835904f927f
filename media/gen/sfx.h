#pragma once

#include <vector>

namespace gen {

// Stereo interleaved floats of the exact frame counts of blocks 1-4.
std::vector<float> EffectAppleTaken();    // 10041 frames
std::vector<float> EffectRunnerCaught();  // 75797 frames
std::vector<float> EffectExtraLife();     // 122585 frames
std::vector<float> EffectLifeLost();      // 60736 frames

}  // namespace gen
