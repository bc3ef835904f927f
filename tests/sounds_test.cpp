// What the player hears, played headless: which sound starts or stops,
// looped or once, at which volume, and in which frame, on the title screen,
// in the levels, at the game end, and nothing at all with sound off. The
// driver's trace notes every sound call of a frame in the order made; each
// test lists the calls it expects frame by frame and holds every other
// frame of its run to silence.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/driver.h"
#include "tests/support/level_player.h"

namespace wimbolt::test {
namespace {

using Calls = std::vector<std::string>;  // "loop 5", "play 1", "halt 7", "volume 5 50"

Calls CallsOf(const Json& frame) {
  Calls calls;
  for (const Json& s : frame["sounds"].array) {
    std::string c = s[0].string + " " + std::to_string(s[1].Int());
    if (s[0].string == "volume") c += " " + std::to_string(s[2].Int());
    calls.push_back(c);
  }
  return calls;
}

std::string Join(const Calls& calls) {
  std::string s = "[";
  for (const std::string& c : calls) s += (s.size() > 1 ? ", " : "") + c;
  return s + "]";
}

// The sound calls a run is to make, frame by frame; a frame not listed
// makes none.
struct Heard {
  std::map<int, Calls> frames;
  void Add(int frame, const Calls& calls) {
    Calls& at = frames[frame];
    at.insert(at.end(), calls.begin(), calls.end());
  }
};

// Every frame of the run makes exactly the calls listed for it, in order.
void ExpectHeard(const RunResult& r, const Heard& want) {
  int wrong = 0;
  for (int f = 1; f <= int(r.frames.size()); ++f) {
    const auto it = want.frames.find(f);
    const Calls expected = it == want.frames.end() ? Calls{} : it->second;
    const Calls got = CallsOf(r.Frame(f));
    if (got == expected) continue;
    ADD_FAILURE() << "frame " << f << " (" << r.Frame(f)["screen"].string << "): heard " << Join(got)
                  << ", expected " << Join(expected);
    if (++wrong == 12) return;  // enough to see the fault
  }
  for (const auto& [f, calls] : want.frames)
    EXPECT_LE(f, int(r.frames.size())) << "the run ended before frame " << f << " " << Join(calls);
}

// The level tunes by pick: sound and volume.
struct Tune {
  int sound, volume;
};
constexpr Tune kTunes[6] = {{0, 0}, {6, 52}, {8, 51}, {9, 51}, {10, 40}, {11, 51}};

std::string N(int n) { return std::to_string(n); }

const Calls kTitleMusic = {"volume 5 50", "loop 5"};

// A level's set-up: the tune that played stops, the tune of `pick` gets its
// volume and starts looped.
Calls LevelTune(int stopped, int pick) {
  const Tune t = kTunes[pick];
  return {"halt " + N(stopped), "volume " + N(t.sound) + " " + N(t.volume), "loop " + N(t.sound)};
}

// The pick of the level whose first frame is `f`, checked against the tune
// the state names.
int PickAt(const RunResult& r, int f) {
  const Json& s = r.Frame(f);
  const int pick = s["tunePick"].Int();
  EXPECT_TRUE(pick >= 1 && pick <= 5) << "frame " << f << ": pick " << pick;
  if (pick < 1 || pick > 5) return 1;
  EXPECT_EQ(s["currentTune"].Int(), kTunes[pick].sound) << "frame " << f;
  EXPECT_EQ(s["tuneVolume"].Int(), kTunes[pick].volume) << "frame " << f;
  return pick;
}

bool IsLevel(const Json& s) { return s["screen"].string.rfind("level", 0) == 0; }

int Parked(const Json& s, const char* list, int count) {
  int n = 0;
  for (int i = 1; i <= count; ++i) {
    const int v = s[list][size_t(i)].Int();
    n += v == 800 || v == -100;
  }
  return n;
}

struct Effects {
  int apples = 0, runners = 0, deaths = 0, extraLives = 0;
};

// Finds the effects of every level frame from the state of the run: apples
// parked at 800, runners parked at 800 or -100, lives lost and extra lives
// given. With sound on each one is heard in its frame, once, in the order
// of the frame's steps: the enemy hit, the apples, the runners, the extra
// life. With sound off they are counted and nothing is heard.
Effects AddEffects(const RunResult& r, bool soundOn, Heard& want) {
  static const Calls kLifeLost = {"volume 4 19", "play 4"}, kApple = {"volume 1 100", "play 1"},
                     kRunner = {"volume 2 38", "play 2"}, kExtraLife = {"volume 3 45", "play 3"};
  Effects e;
  for (int f = 2; f <= int(r.frames.size()); ++f) {
    const Json& was = r.Frame(f - 1);
    const Json& now = r.Frame(f);
    if (!IsLevel(now) || !IsLevel(was)) continue;
    const int extra = now["extraLifeDivisor"].Int() - was["extraLifeDivisor"].Int();
    int deaths = 0, apples = 0, runners = 0;
    if (now["screen"].string == was["screen"].string) {
      deaths = was["livesLeft"].Int() - now["livesLeft"].Int() + extra;
      apples = Parked(now, "appleXList", 11) - Parked(was, "appleXList", 11);
      runners = Parked(now, "bonusRunnerY", 4) - Parked(was, "bonusRunnerY", 4) +
                Parked(now, "footprintRunnerY", 2) - Parked(was, "footprintRunnerY", 2);
    }
    e.deaths += deaths;
    e.apples += apples;
    e.runners += runners;
    e.extraLives += extra;
    if (!soundOn) continue;
    for (int i = 0; i < deaths; ++i) want.Add(f, kLifeLost);
    for (int i = 0; i < apples; ++i) want.Add(f, kApple);
    for (int i = 0; i < runners; ++i) want.Add(f, kRunner);
    for (int i = 0; i < extra; ++i) want.Add(f, kExtraLife);
  }
  return e;
}

int FirstFrameOf(const RunResult& r, const std::string& screen, int from) {
  for (int f = from; f <= int(r.frames.size()); ++f)
    if (r.Frame(f)["screen"].string == screen) return f;
  return 0;
}

// ---- the title screen and level 1 -------------------------------------------------

// One run of title visits. The first visit's loading screen is silent; the
// title music starts at its first menu frame. M and S toggle the sound once
// per frame while held: off stops the title music, on starts it looped again
// at the volume it has. A game started with sound on stops the title music
// and starts its tune; Esc (and the pause key) stop nothing, and the next
// visit stops that tune and starts the title music. With sound off the next
// game and the visit after it are silent and the tune values stay; sound
// turned on in a visit that began with it off starts the music at once, and
// the next frame's check stops the last level tune and starts the title
// music once more, at volume 50. Start and Esc held together then run
// through fifty games of one frame each, whose picks reach all five tunes.
TEST(TitleSounds, VisitsTogglesAndLevelOneTunes) {
  RunOptions o;
  o.seed = 4;
  o.frames = 1080;
  o.keys = {"935-937 M", "940-941 S", "944 S", "948 SPACE", "952 P",    "954 P",
            "956 ESC",   "960 M",     "962 SPACE", "966 ESC", "970 M", "975-1074 SPACE+ESC"};
  const RunResult r = RunHeadless(o);
  ASSERT_EQ(int(r.frames.size()), o.frames);
  ASSERT_EQ(r.Frame(948)["screen"].string, "title");
  ASSERT_EQ(r.Frame(949)["screen"].string, "level1");
  ASSERT_EQ(r.Frame(957)["screen"].string, "title");
  ASSERT_EQ(r.Frame(963)["screen"].string, "level1");
  ASSERT_EQ(r.Frame(967)["screen"].string, "title");

  Heard want;
  want.Add(928, kTitleMusic);  // the first menu frame, never a loading frame
  want.Add(935, {"halt 5"});
  want.Add(936, {"loop 5"});
  want.Add(937, {"halt 5"});
  want.Add(940, {"loop 5"});
  want.Add(941, {"halt 5"});
  want.Add(944, {"loop 5"});  // and no second start in the frame after it
  const int first = PickAt(r, 949);
  const int tune = kTunes[first].sound;
  want.Add(949, LevelTune(5, first));
  want.Add(957, {"halt " + N(tune)});
  want.Add(957, kTitleMusic);
  want.Add(960, {"halt 5"});
  want.Add(970, {"loop 5"});
  want.Add(971, {"halt " + N(tune)});
  want.Add(971, kTitleMusic);
  std::set<int> picks{first};
  int previous = tune;
  for (int f = 976; f <= 1074; f += 2) {
    EXPECT_EQ(r.Frame(f)["screen"].string, "level1") << f;
    const int pick = PickAt(r, f);
    picks.insert(pick);
    want.Add(f, LevelTune(5, pick));
    want.Add(f + 1, {"halt " + N(kTunes[pick].sound)});
    want.Add(f + 1, kTitleMusic);
    previous = kTunes[pick].sound;
  }
  EXPECT_EQ(r.Frame(1075)["screen"].string, "title");
  EXPECT_EQ(r.Frame(1075)["currentTune"].Int(), previous);
  ExpectHeard(r, want);
  EXPECT_EQ(picks, (std::set<int>{1, 2, 3, 4, 5}));

  for (auto [f, on] : {std::pair{935, 0}, {936, 1}, {937, 0}, {939, 0}, {940, 1}, {941, 0}, {943, 0}, {944, 1}})
    EXPECT_EQ(r.Frame(f)["soundOn"].Int(), on) << f;
  // The game and the visit with sound off keep the tune values of the game before.
  for (int f = 960; f <= 970; ++f) {
    const Json& s = r.Frame(f);
    EXPECT_EQ(s["soundOn"].Int(), f < 970 ? 0 : 1) << f;
    EXPECT_EQ(s["tunePick"].Int(), first) << f;
    EXPECT_EQ(s["currentTune"].Int(), tune) << f;
    EXPECT_EQ(s["tuneVolume"].Int(), kTunes[first].volume) << f;
  }
  EXPECT_EQ(r.Frame(967)["levelNumber"].Int(), 1) << "a silent visit leaves the level number";
  EXPECT_EQ(r.Frame(971)["levelNumber"].Int(), 0);
}

// ---- the effects, the game end and the title after it ------------------------------

constexpr int kBottomAppleY = 498, kBottomRunnerY = 484;

struct EffectsGame {
  RunResult run;
  int gameEnd = 0, title = 0;
};

// A game of level 1 that sounds every effect at least once, started from the
// title screen by `titleKeys` or, when there are none, by the driver's level
// entry, with a score of 4990 and no spare life: the hero takes an apple on
// the bottom floor, which brings the extra life, waits there for a bonus
// runner on the bottom row, and, with `footprintsToo`, for the first
// footprint runner on that row as well, and then walks into the enemies
// until the game is over. At the game-end screen he types his initials, and
// the title screen follows. The first seed from `seed` on whose level holds
// such an apple and such runners is played.
EffectsGame PlayEffectsGame(const std::vector<std::string>& titleKeys, int levelStart, int seed,
                            bool footprintsToo) {
  EffectsGame game;
  const HeroRules rules(Row(1));
  RunOptions o;
  o.startLevel = titleKeys.empty() ? 1 : 0;
  o.hasScore = true;
  o.startScore = 4990;
  o.hasLives = true;
  o.startLives = 0;
  auto run = [&](const std::vector<Key>& keys, const std::vector<std::string>& more, int frames) {
    o.keys = titleKeys;
    for (const std::string& k : ScriptOf(keys)) o.keys.push_back(k);
    for (const std::string& k : more) o.keys.push_back(k);
    o.frames = frames;
    RunResult r = RunHeadless(o);
    EXPECT_EQ(int(r.frames.size()), frames);
    return r;
  };
  auto letters = [](int from) { return std::vector<std::string>{N(from) + "-" + N(from + 9) + " A"}; };
  for (int tries = 0; tries < 100; ++tries, ++seed) {
    // The level as it goes with no key held, up to 500 frames after the
    // runners waited for start (the second bonus runner starts by its frame
    // 2000, the first footprint runner is taken only when it starts by 1500).
    // From the driver's level entry the set-up is looked at first.
    o.seed = seed;
    const int probe = levelStart + 2500;
    RunResult r = run({}, {}, titleKeys.empty() ? levelStart : probe);
    if (int(r.frames.size()) < levelStart) return game;
    if (r.Frame(levelStart)["screen"].string != "level1") {
      ADD_FAILURE() << "frame " << levelStart << " is not level 1";
      return game;
    }
    int bonusStart = 0, footprintStart = 0;
    for (int k = 1; k <= 2 && !bonusStart; ++k)
      if (r.Frame(levelStart)["bonusRunnerY"][size_t(k)].Int() == kBottomRunnerY)
        bonusStart = r.Frame(levelStart)["bonusRunnerStartFrame"][size_t(k)].Int();
    if (r.Frame(levelStart)["footprintRunnerY"][1].Int() == kBottomRunnerY &&
        r.Frame(levelStart)["footprintRunnerStartFrame"][1].Int() <= 1500)
      footprintStart = r.Frame(levelStart)["footprintRunnerStartFrame"][1].Int();
    std::vector<int> bottomApples;
    for (int i = 1; i <= 11; ++i)
      if (r.Frame(levelStart)["appleYList"][size_t(i)].Int() == kBottomAppleY)
        bottomApples.push_back(r.Frame(levelStart)["appleXList"][size_t(i)].Int());
    if (!bonusStart || (footprintsToo && !footprintStart) || bottomApples.empty()) continue;
    if (int(r.frames.size()) < probe) r = run({}, {}, probe);
    const Json& set = r.Frame(levelStart);

    // To an apple, arriving not before the level's frame 81, and wait there.
    const EnemyTrack enemies = EnemiesAfter(r, levelStart, set["livesLeft"].Int());
    std::vector<Key> keys(size_t(levelStart - 1), kNone);
    const int ready = levelStart + 80;
    for (int wait = 0; wait <= 200; ++wait) {
      const std::vector<Key> route =
          RouteAvoiding(rules, HeroState{}, levelStart - 1 + wait, enemies, [&](const HeroState& h) {
            for (int x : bottomApples)
              if (TouchesApple(h, x, kBottomAppleY)) return true;
            return false;
          });
      if (route.empty()) break;
      if (levelStart - 1 + wait + int(route.size()) < ready) continue;
      keys.insert(keys.end(), size_t(wait), kNone);
      keys.insert(keys.end(), route.begin(), route.end());
      break;
    }
    if (int(keys.size()) < ready) continue;
    const int waitEnd = levelStart + std::max(bonusStart, footprintsToo ? footprintStart : 0) + 500;
    r = run(keys, {}, waitEnd);
    int bonusCaught = 0, footprintCaught = footprintsToo ? 0 : 1;
    for (int f = levelStart + 1; f <= waitEnd && r.Frame(f)["livesLeft"].Int() >= 0; ++f) {
      if (!bonusCaught && Parked(r.Frame(f), "bonusRunnerY", 4) > Parked(r.Frame(f - 1), "bonusRunnerY", 4))
        bonusCaught = f;
      if (!footprintCaught &&
          Parked(r.Frame(f), "footprintRunnerY", 2) > Parked(r.Frame(f - 1), "footprintRunnerY", 2))
        footprintCaught = f;
    }
    const int caught = bonusCaught && footprintCaught ? std::max(bonusCaught, footprintCaught) : 0;
    if (!caught || r.Frame(caught)["extraLifeDivisor"].Int() != 2) continue;
    keys.resize(size_t(caught), kNone);

    // Into the enemies until no life is left; where the game and the plan
    // part, the rest is planned again from where the hero is.
    int fatal = 0;
    for (int round = 0; round < 20 && !fatal; ++round) {
      const int t0 = int(keys.size());
      const int lives = r.Frame(t0)["livesLeft"].Int();
      HeroState hero = HeroOf(r.Frame(t0));
      const EnemyTrack track = EnemiesAfter(r, t0, lives);
      std::vector<Key> route =
          RouteInto(rules, hero, t0, 600, [&](const HeroState& h, int t) { return track.Catches(h, t); });
      if (route.empty()) route.assign(200, kNone);  // let the enemies come nearer
      std::vector<HeroState> expected;
      for (Key k : route) expected.push_back(hero = rules.Step(hero, k));
      keys.insert(keys.end(), route.begin(), route.end());
      r = run(keys, letters(int(keys.size()) + 1), int(keys.size()) + 600);
      int death = 0, parted = 0;
      for (int f = t0 + 1; f <= int(r.frames.size()) && !death; ++f) {
        if (r.Frame(f)["livesLeft"].Int() < lives) death = f;
        if (!parted && f <= int(keys.size()) && !(HeroOf(r.Frame(f)) == expected[size_t(f - t0 - 1)]))
          parted = f;
      }
      if (death && (!parted || death <= parted)) {
        if (r.Frame(death)["livesLeft"].Int() < 0) fatal = death;
        keys.resize(size_t(death), kNone);
      } else if (parted) {
        keys.resize(size_t(parted), kNone);
      }
    }
    if (!fatal) {
      ADD_FAILURE() << "seed " << seed << ": the hero kept a life";
      return game;
    }
    // The game-end screen opens two frames after the last life is lost.
    game.gameEnd = FirstFrameOf(r, "gameend", fatal);
    EXPECT_EQ(game.gameEnd, fatal + 2);
    if (!game.gameEnd || !FirstFrameOf(r, "title", game.gameEnd)) {
      r = run(keys, letters(fatal + 1), fatal + 40);  // the initials went in too late
      game.gameEnd = FirstFrameOf(r, "gameend", fatal);
    }
    game.title = game.gameEnd ? FirstFrameOf(r, "title", game.gameEnd) : 0;
    EXPECT_GT(game.title, 0) << "no title screen after the game end";
    game.run = std::move(r);
    return game;
  }
  ADD_FAILURE() << "no seed with a bottom-floor apple and an early runner on the bottom row";
  return game;
}

void ExpectEveryEffect(const Effects& e) {
  EXPECT_GE(e.apples, 1);
  EXPECT_GE(e.runners, 1);
  EXPECT_GE(e.extraLives, 1);
  EXPECT_GE(e.deaths, 2) << "the game ends with the second death";
}

// With sound on: level 1 stops the title music and starts its tune; every
// apple, runner, death and extra life sounds once at its volume in its
// frame; the level stops nothing when the game is over; the game-end screen
// stops the tune and plays the end tune once at 44; the title screen after
// it stops the end tune and the tune and starts its music.
TEST(EffectSounds, AGameWithSoundOn) {
  const EffectsGame game = PlayEffectsGame({}, 1, 11, true);
  if (HasFailure() || !game.title) return;
  const RunResult& r = game.run;
  Heard want;
  const int pick = PickAt(r, 1);
  const int tune = kTunes[pick].sound;
  want.Add(1, LevelTune(5, pick));
  const Effects e = AddEffects(r, true, want);
  ExpectEveryEffect(e);
  want.Add(game.gameEnd, {"halt " + N(tune), "volume 7 44", "play 7"});
  want.Add(game.title, {"halt 7", "halt " + N(tune)});
  want.Add(game.title, kTitleMusic);
  ExpectHeard(r, want);
  EXPECT_EQ(r.Frame(game.gameEnd - 1)["endTunePlaying"].Int(), 0);
  for (int f = game.gameEnd; f < game.title; ++f) EXPECT_EQ(r.Frame(f)["endTunePlaying"].Int(), 1) << f;
  EXPECT_EQ(r.Frame(game.title)["endTunePlaying"].Int(), 0);
  EXPECT_EQ(r.Frame(game.title)["levelNumber"].Int(), 0);
}

// With sound off, set on the title screen before the game: nothing is
// started or stopped anywhere, neither the apples, the runner, the deaths
// and the extra life nor the game-end screen or the title screen after it,
// and the tune values stay as they were.
TEST(EffectSounds, AGameWithSoundOff) {
  const EffectsGame game = PlayEffectsGame({"930 M", "932 SPACE"}, 933, 3, false);
  if (HasFailure() || !game.title) return;
  const RunResult& r = game.run;
  Heard want;
  want.Add(928, kTitleMusic);
  want.Add(930, {"halt 5"});
  ExpectEveryEffect(AddEffects(r, false, want));
  ExpectHeard(r, want);
  for (int f = 930; f <= int(r.frames.size()); ++f) {
    const Json& s = r.Frame(f);
    ASSERT_EQ(s["soundOn"].Int(), 0) << f;
    EXPECT_EQ(s["tunePick"].Int(), 0) << f;
    EXPECT_EQ(s["currentTune"].Int(), 0) << f;
    EXPECT_EQ(s["tuneVolume"].Int(), 0) << f;
    EXPECT_EQ(s["endTunePlaying"].Int(), 0) << f;
  }
}

// ---- the hand-overs of levels 16 to 19 -------------------------------------------

struct HandOver {
  int level, seed;
};

void PrintTo(const HandOver& c, std::ostream* os) { *os << "level " << c.level << ", seed " << c.seed; }

class HandOverSounds : public ::testing::TestWithParam<HandOver> {};

// A cleared level hands over to the next, whose set-up stops the tune that
// played and starts one of another pick. The driver's level entry stops
// its current tune, which is none. Every effect of both levels sounds in
// its frame; nothing else is heard.
TEST_P(HandOverSounds, NextLevelStopsTheTuneAndPicksAnother) {
  const HandOver c = GetParam();
  RunResult r;
  int last = 0;
  PlayLevelToItsEnd(c.level, c.seed, r, last);
  if (HasFatalFailure()) return;
  const int next = last + 87;
  ASSERT_EQ(r.Frame(next - 1)["screen"].string, "level" + N(c.level));
  ASSERT_EQ(r.Frame(next)["screen"].string, "level" + N(c.level + 1));
  Heard want;
  const int before = PickAt(r, 1);
  want.Add(1, LevelTune(0, before));
  const int after = PickAt(r, next);
  EXPECT_NE(after, before) << "two levels in a row play the same tune";
  want.Add(next, LevelTune(kTunes[before].sound, after));
  const Effects e = AddEffects(r, true, want);
  EXPECT_EQ(e.apples, 11);
  ExpectHeard(r, want);
}

// On seed 3 the first pick drawn for level 19 is level 18's own, which is
// then drawn again.
INSTANTIATE_TEST_SUITE_P(Levels16To19, HandOverSounds,
                         ::testing::Values(HandOver{16, 3}, HandOver{17, 2}, HandOver{18, 3}),
                         [](const auto& info) { return "Level" + N(info.param.level); });

}  // namespace
}  // namespace wimbolt::test
