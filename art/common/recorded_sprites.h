// Sprites worked out by the build. A builder whose pictures take work that
// never changes and is too slow to repeat at every title entry (the colour
// fits of BuildPainting and FitColourCounts above all) begins with
// BuildRememberedSprites. In the game (recorded_sprites.cpp) it plots the
// pixels the build recorded for those sprites and returns true: the same
// plotting at every title entry, and no fit ever run by the game. The sprite
// recorder (art/common/sprite_recorder/) links its own version, which returns
// false so that the builder does its work, and records the sprites' pixels
// once the builder is done; the build embeds that record.
//
// The record is a block of 32-bit words: the number of entries n, then n
// entries of three words (sprite number, first word, word count) by
// ascending sprite number, then the entries' words. A sprite's words are its
// width and height, then one word for each opaque pixel, rows from the top
// and each row from left to right: its colour (0xRRGGBB) under a top byte
// (1 to 255) that is how far it lies past the pixel before, counting along
// the rows (the first pixel's distance counts from just before the top-left
// corner). A word whose top byte is 0 plots nothing and moves on by its
// value, for the gaps too wide for one byte.
#pragma once

#include <cstdint>

namespace wimbolt {

// Sprites first .. first + count - 1 from the record; false (nothing built)
// when it lacks one of them.
bool BuildRememberedSprites(int first, int count);

// The words `record` holds for sprite `number`, and their number; nullptr
// (count 0) when it holds none.
const uint32_t* RecordedWords(const uint32_t* record, int number, int* count);

}  // namespace wimbolt
