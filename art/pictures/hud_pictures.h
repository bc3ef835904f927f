// The HUD's and the step bonus's pictures, drawn by the text builders that
// also set their lettering.
#pragma once

namespace wimbolt {

void PlotRunnerFootprints();  // sprite 988, the footprint runner
void PlotHudFootprint();      // sprite 264, the HUD's footprint icon
void PlotStepBalls();         // the gauge's green and orange marker balls

}  // namespace wimbolt
