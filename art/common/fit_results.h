// The colour fits are products of the build. The fit recorder
// (art/common/fit_recorder/) runs every sprite builder once with the fitting
// passes behind BuildPainting and FitColourCounts, and records what each fit
// settled on under its picture's key. The game embeds that record
// (fit_results.cpp) and its builders plot from it: the same work at every
// title entry, and nothing fitted while the game runs.
//
// The record is a block of 32-bit words: the number of entries n, then n
// entries of three words (key, first word, word count) by ascending key, then
// the entries' words. A painting (keyed by its sprite number) records its
// width and height, then for each plotted pixel, in plotting order,
// y * width + x and its colour (0xRRGGBB). A FitColourCounts fit records the
// distance it left, then the colour of every item.
#pragma once

#include <cstdint>

namespace wimbolt {

// The words `record` holds under `key`, and their number; nullptr (count 0)
// when it holds none.
const uint32_t* RecordedWords(const uint32_t* record, int key, int* count);

// The record the game embeds.
const uint32_t* GameFitRecord();

}  // namespace wimbolt
