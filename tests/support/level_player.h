// Playing a level headless with planned keys: the hero's rules on floors and
// ladders, the enemies' way as a run shows it, routes around them or into
// them, and a planner that clears a whole level.
#pragma once

#include <algorithm>
#include <array>
#include <deque>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "levels/layout.h"
#include "tests/support/driver.h"

namespace wimbolt::test {

const LevelLayout& Row(int n);
std::vector<LadderSlot> Ladders(const LevelLayout& row);
// The x at which the hero climbs the ladders of `band`.
std::set<int> HeroSlots(const LevelLayout& row, int band);

struct HeroState {
  int x = 15, y = 480, facing = 1;
  bool operator==(const HeroState&) const = default;
};
enum Key { kNone, kLeft, kRight, kUp, kDown };
inline const char* const kKeyName[] = {"", "LEFT", "RIGHT", "UP", "DOWN"};

struct HeroRules {
  std::set<int> slots[5];  // bands 1..4
  int minX = 6, maxX = 753;
  explicit HeroRules(const LevelLayout& row) : minX(row.heroMinX), maxX(row.heroMaxX) {
    for (int b = 1; b <= 4; ++b) slots[b] = HeroSlots(row, b);
  }
  bool Foot(int floor, int x) const { return floor < 4 && slots[floor + 1].count(x) != 0; }

  // One frame of the hero's rules with one key held.
  HeroState Step(HeroState h, Key k) const {
    static const int kFloorY[5] = {480, 387, 294, 198, 105};
    static const int kUpMin[5] = {0, 388, 295, 200, 106}, kUpMax[5] = {0, 480, 479, 385, 291};
    static const int kDownMin[5] = {0, 386, 292, 198, 104}, kDownMax[5] = {0, 478, 384, 291, 196};
    for (int f = 0; f < 5; ++f) {
      if (h.y == kFloorY[f]) {
        if (k == kRight && !Foot(f, h.x) && h.x <= maxX) h.facing = 1, h.x += 3;
        if (k == kLeft && !Foot(f, h.x) && h.x >= minX) h.facing = 2, h.x -= 3;
        if (k == kRight && Foot(f, h.x) && h.facing == 2) h.x += 3;
        if (k == kLeft && Foot(f, h.x) && h.facing == 1) h.x -= 3;
      }
      if (f == 4) break;
      const int b = f + 1;
      if (k == kUp && slots[b].count(h.x) && h.y >= kUpMin[b] && h.y <= kUpMax[b]) h.y -= 3;
      if (k == kDown && slots[b].count(h.x) && h.y >= kDownMin[b] && h.y <= kDownMax[b]) h.y += 3;
    }
    return h;
  }

  static int Index(const HeroState& h) { return (h.x / 3) * 256 * 2 + (h.y / 3) * 2 + (h.facing - 1); }

  // Shortest key sequence from `from` to a state that `goal` accepts; empty
  // when none is found (or when `from` already is one).
  template <class Goal>
  std::vector<Key> Route(const HeroState& from, Goal goal) const {
    std::vector<int> parent(300 * 256 * 2, -1);
    std::vector<Key> how(parent.size(), kNone);
    std::deque<HeroState> queue{from};
    parent[Index(from)] = Index(from);
    while (!queue.empty()) {
      const HeroState h = queue.front();
      queue.pop_front();
      if (goal(h) && !(h == from)) {
        std::vector<Key> keys;
        for (int i = Index(h); i != Index(from); i = parent[i]) keys.push_back(how[i]);
        std::reverse(keys.begin(), keys.end());
        return keys;
      }
      for (Key k : {kLeft, kRight, kUp, kDown}) {
        const HeroState next = Step(h, k);
        const int i = Index(next);
        if (parent[i] != -1) continue;
        parent[i] = Index(h);
        how[i] = k;
        queue.push_back(next);
      }
    }
    return {};
  }
};

HeroState HeroOf(const Json& record);
bool TouchesApple(const HeroState& h, int ax, int ay);
// Key-script lines for `keys`, where keys[f - 1] is held in frame f.
std::vector<std::string> ScriptOf(const std::vector<Key>& keys);

// Where the enemies stand after frame f, for the frames in which that is
// known: they go their own way whatever the hero does, until he is caught.
struct EnemyTrack {
  int first = 1, last = 0;
  std::vector<std::array<std::pair<int, int>, 5>> at;
  bool Catches(const HeroState& h, int f) const {
    if (f < first || f > last) return false;
    for (auto [ex, ey] : at[size_t(f - first)])
      if (ex + 8 < h.x + 48 && h.x < ex + 56 && ey + 10 < h.y + 42 && h.y < ey + 52) return true;
    return false;
  }
};

// The enemies of run `r` after frame `kept`, as long as the hero keeps
// `lives` lives.
EnemyTrack EnemiesAfter(const RunResult& r, int kept, int lives);

// The quickest keys from `from` after frame `t0` to a place that `goal`
// accepts, keeping clear of the enemies where their way is known.
template <class Goal>
std::vector<Key> RouteAvoiding(const HeroRules& rules, const HeroState& from, int t0,
                               const EnemyTrack& enemies, Goal goal) {
  struct Step {
    int parent;
    Key key;
    HeroState state;
  };
  std::vector<std::vector<Step>> layers{{Step{-1, kNone, from}}};
  std::set<int> seenAfterKnown;
  for (int t = t0 + 1; t <= t0 + 3000; ++t) {
    const bool known = t <= enemies.last;
    std::set<int> seen;
    std::vector<Step> next;
    const std::vector<Step>& layer = layers.back();
    for (int i = 0; i < int(layer.size()); ++i) {
      for (Key k : {kNone, kLeft, kRight, kUp, kDown}) {
        const HeroState h = rules.Step(layer[size_t(i)].state, k);
        if (known && enemies.Catches(h, t)) continue;
        std::set<int>& dedup = known ? seen : seenAfterKnown;
        if (!dedup.insert(HeroRules::Index(h)).second) continue;
        next.push_back(Step{i, k, h});
        if (goal(h)) {
          std::vector<Key> keys;
          layers.push_back(next);
          for (int l = int(layers.size()) - 1, j = int(next.size()) - 1; l > 0; --l) {
            keys.push_back(layers[size_t(l)][size_t(j)].key);
            j = layers[size_t(l)][size_t(j)].parent;
          }
          std::reverse(keys.begin(), keys.end());
          return keys;
        }
      }
    }
    if (next.empty()) return rules.Route(from, goal);  // boxed in: take the plain way
    layers.push_back(std::move(next));
  }
  return {};
}

// The quickest keys from `from` after frame `t0` to a place and frame that
// `goal(hero, frame)` accepts, within `horizon` frames; empty when there is
// none. Only the hero's rules count: nothing is kept clear of.
template <class Goal>
std::vector<Key> RouteInto(const HeroRules& rules, const HeroState& from, int t0, int horizon, Goal goal) {
  std::vector<std::vector<std::pair<int, Key>>> back;  // per frame: the parent and the key
  std::vector<HeroState> layer{from};
  std::vector<int> seen(300 * 256 * 2, 0);  // the last frame that reached a state
  for (int t = t0 + 1; t <= t0 + horizon; ++t) {
    std::vector<HeroState> next;
    std::vector<std::pair<int, Key>> how;
    for (int i = 0; i < int(layer.size()); ++i)
      for (Key k : {kNone, kLeft, kRight, kUp, kDown}) {
        const HeroState h = rules.Step(layer[size_t(i)], k);
        int& mark = seen[size_t(HeroRules::Index(h))];
        if (mark == t) continue;
        mark = t;
        next.push_back(h);
        how.push_back({i, k});
        if (goal(h, t)) {
          back.push_back(std::move(how));
          std::vector<Key> keys;
          for (int l = int(back.size()) - 1, j = int(next.size()) - 1; l >= 0; --l) {
            keys.push_back(back[size_t(l)][size_t(j)].second);
            j = back[size_t(l)][size_t(j)].first;
          }
          std::reverse(keys.begin(), keys.end());
          return keys;
        }
      }
    back.push_back(std::move(how));
    layer = std::move(next);
  }
  return {};
}

// Plays `level` to its end: the hero is steered from apple to apple on the
// quickest ways his rules allow, around the enemies as far as their way is
// known from the last run; where an enemy still catches him the rest is
// planned again from where the game put him. The last apple waits for a
// fully faded-in playfield. `r` is the run with 100 frames after the plan,
// `last` the frame in which the last apple went.
void PlayLevelToItsEnd(int level, int seed, RunResult& r, int& last);

}  // namespace wimbolt::test
