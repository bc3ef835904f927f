/*
 * Clears a level by planning against the game's own recorded runs. Each round replays the keys
 * found so far, compares the traced hero with the predicted one, cuts the plan back to where they
 * part, and plans on from there to the apples left. The enemies' tracks come from the idle frames
 * after the script, so a plan is only a forecast until the next replay confirms it.
 */
#include "tests/support/level_player.h"

#include <gtest/gtest.h>

namespace wimbolt::test {

const LevelLayout& Row(int n) {
  const LevelLayout* row = FindLevelLayout(n);
  EXPECT_NE(row, nullptr) << "level " << n;
  return *row;
}

namespace {
// For x from 0 up: 10 gives 9, 11 gives 12.
int HeroSlot(int x) { return (x + 1) / 3 * 3; }  // nearest multiple of 3
}  // namespace

std::vector<LadderSlot> Ladders(const LevelLayout& row) {
  std::vector<LadderSlot> out;
  for (const LadderSlot& l : row.ladders)
    if (l.band != 0) out.push_back(l);
  return out;
}

std::set<int> HeroSlots(const LevelLayout& row, int band) {
  std::set<int> s;
  for (const LadderSlot& l : Ladders(row))
    if (l.band == band && l.heroClimbs) s.insert(HeroSlot(l.x));
  return s;
}

HeroState HeroOf(const Json& record) {
  return HeroState{record["heroX"].Int(), record["heroY"].Int(), record["heroFacing"].Int()};
}

// Strict overlap of a 48 by 42 hero and a 25 by 25 apple: with the hero at x 100, an apple at 147
// can touch, one at 148 only meets the edge.
bool TouchesApple(const HeroState& h, int ax, int ay) {
  return ax < h.x + 48 && h.x < ax + 25 && ay < h.y + 42 && h.y < ay + 25;
}

std::vector<std::string> ScriptOf(const std::vector<Key>& keys) {
  std::vector<std::string> lines;
  for (size_t f = 0; f < keys.size(); ++f)
    if (keys[f] != kNone) lines.push_back(std::to_string(f + 1) + " " + kKeyName[keys[f]]);
  return lines;
}

EnemyTrack EnemiesAfter(const RunResult& r, int kept, int lives) {
  const int frames = int(r.frames.size());
  EnemyTrack enemies;
  enemies.first = kept + 1;
  for (int f = kept + 1; f <= frames && r.Frame(f)["livesLeft"].Int() >= lives; ++f) {
    std::array<std::pair<int, int>, 5> at;
    for (int k = 1; k <= 5; ++k)
      at[size_t(k - 1)] = {r.Frame(f)["enemyX"][size_t(k)].Int(), r.Frame(f)["enemyY"][size_t(k)].Int()};
    enemies.at.push_back(at);
    enemies.last = f;
  }
  --enemies.last;  // the frame of a catch is drawn with the enemies already put back
  // Without a lost life the loop ran to the final frame, which is good, so the decrement is
  // undone: of 500 frames, 499 becomes 500 again.
  if (enemies.last == frames - 1) ++enemies.last;
  return enemies;
}

// The assertions return early, so `r` and `last` mean something only if none failed.
void PlayLevelToItsEnd(int level, int seed, RunResult& r, int& last) {
  const HeroRules rules(Row(level));
  std::vector<Key> keys;            // keys[f - 1] is held in frame f
  std::vector<HeroState> expected;  // the hero after frame f
  RunOptions o;
  o.startLevel = level;
  o.hasLives = true;
  o.startLives = 23;  // the most a game holds
  o.seed = seed;
  bool cleared = false;
  for (int round = 0; round < 40 && !cleared; ++round) {
    o.keys = ScriptOf(keys);
    o.frames = int(keys.size()) + 400;
    r = RunHeadless(o);
    ASSERT_EQ(int(r.frames.size()), o.frames);
    // Where the game and the plan part, keep the frames up to there.
    int kept = int(keys.size());
    for (int f = 1; f <= int(keys.size()); ++f)
      if (!(HeroOf(r.Frame(f)) == expected[size_t(f - 1)])) {
        kept = f;
        break;
      }
    keys.resize(size_t(kept));
    expected.resize(size_t(kept));
    for (int f = 1; f <= kept; ++f) cleared = cleared || r.Frame(f)["levelComplete"].Int() == 1;
    if (cleared) break;
    // The first round keeps no frames, and frames count from 1.
    const test::Json& now = r.Frame(std::max(kept, 1));
    HeroState hero = kept ? HeroOf(now) : HeroState{};
    // Takes the game's state over the predicted one; otherwise the next replay would part at this
    // same frame and drop all planned after it.
    if (kept) expected.back() = hero;
    int fade = kept ? now["playfieldFade"].Int() : 0;

    const EnemyTrack enemies = EnemiesAfter(r, kept, now["livesLeft"].Int());

    std::vector<std::pair<int, int>> apples;
    for (int i = 1; i <= 11; ++i)
      if (now["appleXList"][size_t(i)].Int() != 800)
        apples.push_back({now["appleXList"][size_t(i)].Int(), now["appleYList"][size_t(i)].Int()});
    while (!apples.empty()) {
      auto touches = [&](const HeroState& h) {
        for (auto [ax, ay] : apples)
          if (TouchesApple(h, ax, ay)) return true;
        return false;
      };
      // Apples count from frame 81; the last one waits for a full fade-in.
      const int t0 = int(keys.size());
      // The fade gains 3 a frame up to 255: from 195 at frame 100, the last apple waits until
      // frame 120.
      const int ready = std::max(81, apples.size() == 1 ? t0 + (255 - fade) / 3 : 0);
      std::vector<Key> route;
      for (int wait = 0;; ) {
        route = RouteAvoiding(rules, hero, t0 + wait, enemies, touches);
        ASSERT_FALSE(route.empty()) << "no way to the apples left";
        const int arrival = t0 + wait + int(route.size());
        if (arrival >= ready || wait > 400) {
          route.insert(route.begin(), size_t(wait), kNone);
          break;
        }
        // Starting later meets the enemies elsewhere, so the route is searched again and may
        // change length.
        wait += ready - arrival;
      }
      for (Key k : route) {
        hero = rules.Step(hero, k);
        keys.push_back(k);
        expected.push_back(hero);
      }
      fade = std::min(255, fade + 3 * int(route.size()));
      std::erase_if(apples, [&](auto a) { return TouchesApple(hero, a.first, a.second); });
    }
  }
  ASSERT_TRUE(cleared) << "level " << level << " not cleared";

  // The idle tail leaves room for the 87 frames required after completion.
  o.keys = ScriptOf(keys);
  o.frames = int(keys.size()) + 100;
  r = RunHeadless(o);
  last = 0;
  for (int f = 1; f <= int(r.frames.size()) && !last; ++f)
    if (r.Frame(f)["levelComplete"].Int()) last = f;
  ASSERT_GT(last, 0);
  ASSERT_GE(int(r.frames.size()), last + 87);
}

}  // namespace wimbolt::test
