// Fitting a picture's colours to its count of colours: the nudges every
// fitted picture rests on, here on pictures one row high whose pixels are
// painted beforehand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "art/common/painted.h"

namespace wimbolt {
namespace {

std::map<uint32_t, int> Uses(const std::vector<uint32_t>& colours) {
  std::map<uint32_t, int> uses;
  for (uint32_t c : colours) ++uses[c];
  return uses;
}

// Gives 0 for an empty map.
int Largest(const std::map<uint32_t, int>& uses) {
  int most = 0;
  for (const auto& [c, n] : uses) most = std::max(most, n);
  return most;
}

// Fits a row of pixels, every one of them the letter 'a', as one part.
std::vector<uint32_t> FitRow(const std::vector<uint32_t>& colours, const FitPart& part,
                             const uint32_t* kept = nullptr, int keptCount = 0,
                             bool (*allowed)(char, uint32_t) = nullptr) {
  // The painting only points at this string, the row array and the caller's colours, so all of
  // them must live until FittedColours returns.
  const std::string row(colours.size(), 'a');
  const char* rows[] = {row.c_str()};
  Painting painting = {9999, int(colours.size()), 1, rows, nullptr, "", nullptr, 0, &part, 1, allowed};
  painting.keptColours = kept;
  painting.keptColourCount = keptCount;
  painting.colours = colours.data();
  return FittedColours(painting);
}

// The largest difference in a single channel: 0x806040 against 0x816042 gives 2.
int Step(uint32_t a, uint32_t b) {
  int most = 0;
  for (int s = 0; s < 24; s += 8) most = std::max(most, std::abs(int(a >> s & 0xFF) - int(b >> s & 0xFF)));
  return most;
}

TEST(ColourFit, SplitsFlatColoursByTheSmallestNudges) {
  struct Case { int count, flatColours, distinct, maxUse; };
  // In each case distinct times maxUse is at least the pixel count, as a fit needs; 20 colours
  // used up to 4 times can cover 30 pixels.
  const Case kCases[] = {{40, 1, 40, 1}, {30, 3, 20, 4}, {100, 2, 60, 3}, {9, 1, 9, 9}};
  for (const Case& k : kCases) {
    SCOPED_TRACE(k.count);
    std::vector<uint32_t> painted(k.count);
    // Splits the row into equal flat stretches. With 30 pixels and 3 colours, pixels 0-9 are
    // 0x806040, 10-19 are 0x906040 and 20-29 are 0xA06040.
    for (int i = 0; i < k.count; ++i) painted[i] = 0x806040u + uint32_t(i * k.flatColours / k.count) * 0x100000u;
    const std::vector<uint32_t> colours = FitRow(painted, {nullptr, k.distinct, k.maxUse, 0});
    const auto uses = Uses(colours);
    EXPECT_EQ(int(uses.size()), k.distinct);
    EXPECT_LE(Largest(uses), k.maxUse);
    for (int i = 0; i < k.count; ++i) EXPECT_LE(Step(colours[i], painted[i]), 4) << i;
  }
}

TEST(ColourFit, MergesNearColoursIntoTheirNeighbours) {
  std::vector<uint32_t> painted;
  // Twenty reds, 3 levels apart, from 0x40 to 0x79. Twelve colours used at most twice cover up to
  // 24 pixels, so the fit is possible.
  for (int i = 0; i < 20; ++i) painted.push_back(0x400000u + uint32_t(i * 3) * 0x10000u);
  const std::vector<uint32_t> colours = FitRow(painted, {nullptr, 12, 2, 0});
  const auto uses = Uses(colours);
  EXPECT_EQ(uses.size(), 12u);
  EXPECT_LE(Largest(uses), 2);
  // Merging may only reuse painted colours, not mix new ones.
  for (int i = 0; i < 20; ++i) EXPECT_NE(std::find(painted.begin(), painted.end(), colours[i]), painted.end());
}

TEST(ColourFit, KeptColoursHoldTheirPixelsAndGreysStayGreyInRange) {
  const uint32_t kept[] = {0x505050u, 0x010000u};
  std::vector<uint32_t> painted(24, 0x505050u);
  // Eight pixels each of 0x010000, 0x4F4F4F and 0x505050. Ten colours less the two kept ones leave
  // eight, so every 0x4F4F4F pixel needs a grey of its own. Both kept colours lie outside the
  // allowed greys 40 to 79.
  for (int i = 0; i < 24; i += 3) painted[i] = 0x010000u;
  for (int i = 1; i < 24; i += 3) painted[i] = 0x4F4F4Fu;
  const FitPart fit = {nullptr, 10, 24, 0};
  const std::vector<uint32_t> colours = FitRow(painted, fit, kept, 2, GreyBetween<40, 79>);
  EXPECT_EQ(Uses(colours).size(), 10u);
  for (int i = 0; i < 24; ++i) {
    const bool wasKept = painted[i] == kept[0] || painted[i] == kept[1];
    // Holds both ways: a kept pixel stays on a kept colour, and no other pixel may move onto one.
    EXPECT_EQ(colours[i] == kept[0] || colours[i] == kept[1], wasKept) << i;
    if (wasKept) continue;
    const int g = int(colours[i] & 0xFF);
    EXPECT_EQ(colours[i], uint32_t(g) * 0x010101u) << i;
    EXPECT_TRUE(g >= 40 && g <= 79) << g;
  }
  // The same colours always come out the same.
  EXPECT_EQ(FitRow(painted, fit, kept, 2, GreyBetween<40, 79>), colours);
}

}  // namespace
}  // namespace wimbolt
