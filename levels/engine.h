// The level engine that every level runs with its own layout row.
#pragma once

#include "levels/layout.h"
#include "shell/screens.h"

namespace wimbolt {

// Sets the level up with `row`, runs its frame loop and returns the next screen.
ScreenId RunLevel(const LevelLayout& row);

ScreenId PlayLevel1();
ScreenId PlayLevel2();
ScreenId PlayLevel3();
ScreenId PlayLevel4();
ScreenId PlayLevel5();
ScreenId PlayLevel6();
ScreenId PlayLevel7();
ScreenId PlayLevel8();
ScreenId PlayLevel9();
ScreenId PlayLevel10();
ScreenId PlayLevel11();
ScreenId PlayLevel12();
ScreenId PlayLevel13();
ScreenId PlayLevel14();
ScreenId PlayLevel15();
ScreenId PlayLevel16();
ScreenId PlayLevel17();
ScreenId PlayLevel18();
ScreenId PlayLevel19();
ScreenId PlayLevel20();

// For the benchmark and in-process tests: the set-up of a level without its
// loop, then one unpaused level frame (window title, drawing, updates, hero,
// collisions and counters) without polling, presenting or reading keys.
// Returns the ScreenId of a hand-over the frame reaches, or -1.
void SetUpLevelForBenchmark(const LevelLayout& row);
int RunLevelFrameForBenchmark();

}  // namespace wimbolt
