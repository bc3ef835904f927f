#pragma once

#include "shell/starfield.h"

namespace wimbolt {

// The set-up a title entry makes before its first frame.
void TitleEntry(Starfield& stars);
void RunTitleMenuFrameForBenchmark(Starfield& stars);

}  // namespace wimbolt
