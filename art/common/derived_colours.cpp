#include "art/common/derived_colours.h"

#include <cmath>
#include <cstdlib>
#include <vector>

namespace wimbolt {

void FillToneCurve(ToneCurve& curve, double exponent) {
  for (int c = 0; c < 256; ++c)
    curve.level[c] = uint8_t(std::lround(255.0 * std::pow(c / 255.0, exponent)));
}

uint32_t LumaGrey(uint32_t ink, int, int, const void*) {
  const int v = Luma601(InkRed(ink), InkGreen(ink), InkBlue(ink));
  return Ink(v, v, v);
}

namespace {

// Pixel counts per colour, per sprite and in all, in an open-addressed table.
struct ColourCounts {
  static constexpr int kSlots = 1 << 16;
  uint32_t key[kSlots];
  int perSprite[kSlots][kFitMax];
  int total[kSlots];
  bool used[kSlots];
  int filled;
  int Slot(uint32_t colour) {
    uint32_t at = (colour * 2654435761u) >> 18;
    while (used[at] && key[at] != colour) at = (at + 1) & (kSlots - 1);
    if (!used[at]) used[at] = true, key[at] = colour, ++filled;
    return int(at);
  }
};

struct FitState {
  const FitTargets& targets;
  ColourCounts& counts;
  int spriteDistinct[kFitMax] = {}, poolDistinct[kFitMax] = {};
  int frequentSlot[kFitMax] = {};
  int onRule = 0;

  const FitRules& rules;
  int marked = 0;
  int rivals = 0;  // colours as frequent as their pool's most frequent one

  bool Rival(int pool, uint32_t colour, int total) const {
    return targets.frequent[pool] != 0 && colour != targets.frequent[pool] && total >= targets.frequentCount[pool];
  }

  void Add(const FitItem& item, uint32_t colour, int sign) {
    AddFace(item.sprites, item.pool, item.weight, colour & 0xFFFFFF, sign);
    if (colour == item.rule) onRule += sign * item.weight * __builtin_popcount(item.sprites);
    if (item.twinSprites == 0) return;
    AddFace(item.twinSprites, item.twinPool, item.weight, rules.twin(colour) & 0xFFFFFF, sign);
    if (colour >> 31) marked += sign * item.weight * __builtin_popcount(item.twinSprites);
  }
  void AddFace(int sprites, int pool, int weight, uint32_t colour, int sign) {
    const int slot = counts.Slot(colour);
    for (int f = 0; f < kFitMax; ++f) {
      if (!(sprites >> f & 1)) continue;
      int& n = counts.perSprite[slot][f];
      if (n == 0 && sign > 0) ++spriteDistinct[f];
      n += sign * weight;
      if (n == 0) --spriteDistinct[f];
      int& t = counts.total[slot];
      if (t == 0 && sign > 0) ++poolDistinct[pool];
      const bool rivalBefore = Rival(pool, colour, t);
      t += sign * weight;
      if (t == 0) --poolDistinct[pool];
      rivals += int(Rival(pool, colour, t)) - int(rivalBefore);
    }
  }
  int Distance() const {
    int d = targets.onRule < 0 ? 0 : std::abs(onRule - targets.onRule);
    if (targets.marked >= 0) d += std::abs(marked - targets.marked);
    d += rivals;
    for (int i = 0; i < kFitMax; ++i) {
      if (targets.spriteColours[i] >= 0) d += std::abs(spriteDistinct[i] - targets.spriteColours[i]);
      d += std::abs(poolDistinct[i] - targets.poolColours[i]);
      if (targets.frequent[i] != 0) d += std::abs(counts.total[frequentSlot[i]] - targets.frequentCount[i]);
    }
    return d;
  }
};

}  // namespace

namespace {

int Fit(FitItem* items, int count, const FitTargets& targets, const FitRules& rules, uint32_t seed, int rounds) {
  static ColourCounts counts;
  counts = ColourCounts{};
  FitState state{targets, counts, {}, {}, {}, 0, rules, 0};
  for (int i = 0; i < kFitMax; ++i)
    if (targets.frequent[i] != 0) state.frequentSlot[i] = counts.Slot(targets.frequent[i]);
  for (int i = 0; i < count; ++i) state.Add(items[i], items[i].colour, +1);
  int distance = state.Distance();
  uint32_t random = seed;
  auto next = [&random] { return random = random * 1664525u + 1013904223u, random >> 8; };
  // The table keeps every colour tried; a fit that has tried too many stops.
  for (int round = 0; round < rounds && distance > 0 && counts.filled < ColourCounts::kSlots / 2; ++round) {
    const int index = int(next() % uint32_t(count));
    FitItem& item = items[index];
    if (item.pinned) continue;
    // Three kinds of nudge: a neighbour of the rule, the colour of another
    // item of the pool (merging two colours), or back onto the rule.
    const uint32_t kind = next() % 5;
    uint32_t colour = item.rule;
    if (kind < 2) {
      colour = rules.propose(item, next(), rules.context);
    } else if (kind < 4) {
      // Mostly a nearby item, whose rule colour is likely close.
      const int near = kind == 2 ? index + int(next() % 129) - 64 : int(next() % uint32_t(count));
      if (near < 0 || near >= count) continue;
      const FitItem& other = items[near];
      if (other.pool != item.pool) continue;
      colour = other.colour;
    }
    if (colour == item.colour || !rules.allows(item, colour, rules.context)) continue;
    const uint32_t old = item.colour;
    state.Add(item, old, -1);
    state.Add(item, colour, +1);
    const int d = state.Distance();
    if (d <= distance) {
      item.colour = colour, distance = d;
    } else {
      state.Add(item, colour, -1);
      state.Add(item, old, +1);
    }
  }
  return distance;
}

}  // namespace

int FitColourCounts(FitItem* items, int count, const FitTargets& targets, const FitRules& rules, uint32_t seed,
                    int rounds) {
  // The colour counts first, then the pixels on the rule, with moves that
  // keep the counts.
  // A fit that stalls starts again from the rule with the next seed.
  FitTargets counts = targets;
  counts.onRule = -1;
  std::vector<uint32_t> start(size_t(count), 0);
  for (int i = 0; i < count; ++i) start[size_t(i)] = items[i].colour;
  int left = 0;
  for (int attempt = 0; attempt < 8; ++attempt, seed += 2) {
    for (int i = 0; i < count; ++i) items[i].colour = start[size_t(i)];
    left = Fit(items, count, counts, rules, seed, rounds);
    if (targets.onRule >= 0) left = Fit(items, count, targets, rules, seed + 1, rounds);
    if (left == 0) break;
  }
  return left;
}

}  // namespace wimbolt

namespace wimbolt {

std::vector<ShadeStep> ShadeLadder(int r, int g, int b, int lowest) {
  std::vector<ShadeStep> steps;
  // Shades in hundred-thousandths: finer than any step of an 8-bit channel.
  for (int s = (lowest + 9) / 10; s <= 100000; ++s) {
    const uint32_t c = Ink(int(RoundHalfUp(int64_t(r) * s, 100000)), int(RoundHalfUp(int64_t(g) * s, 100000)),
                           int(RoundHalfUp(int64_t(b) * s, 100000)));
    if (steps.empty() || steps.back().colour != c) steps.push_back({c, s * 10});
  }
  return steps;
}

}  // namespace wimbolt
