// The hall of fame's table operations beside LoadScores and SaveScores.
#pragma once

#include <cstdint>

#include "platform/platform.h"

namespace wimbolt {

// Puts a qualifying entry into hofNames/hofScores[1..10] at its place by
// score; the entries below it move down and the tenth drops out. A score
// below the tenth changes nothing.
void InsertHallOfFameEntry(const Text& name, int32_t x);

}  // namespace wimbolt
