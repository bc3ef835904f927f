// The animations of the first title visit as drawn, frame by frame: the
// loading picture's fade and the pulsing "LOADING..."; the
// stars standing still through the loading screen and drifting at 3, 2 and
// 1 px per frame in the menu, returning beyond the right edge; the corner
// icon's 2178-frame cycle; the comet's sweeps between x 226 and 579; the
// info line's 560-frame clock and its fade through black; the enemy pair's
// 27-frame steps. Read from the headless backend's draw record with the
// title screen run in-process.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "platform/headless.h"
#include "shell/screens.h"
#include "shell/state.h"
#include "tests/support/fresh_start.h"

namespace wimbolt {
namespace {

using Frame = std::vector<HeadlessDraw>;

// The loading screen draws frames 1 to 927; the menu follows. The run ends
// a few frames after the corner icon's cycle has come round once.
constexpr int kLastLoadingFrame = 927;
constexpr int kFrames = 3110;

// The cycle time t with which the update of frame n runs: the menu's first
// update (frame 928) runs with t = 2, the last loading frame having counted
// already; t = 2178 ends the cycle and t runs on from 1.
int CycleTimeOfUpdate(int n) {
  const int t = n - kLastLoadingFrame + 1;
  return t <= 2178 ? t : t - 2178;
}
bool AfterTheCycleEnded(int n) { return n - kLastLoadingFrame + 1 > 2178; }

class TitleAnimations : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // What start-up leaves for the title screen's first visit.
    test::ResetToFreshStart();
    screenWidth = 800;
    screenHeight = 551;
    soundOn = 1;
    loadingTextIntensity = 177;
    static const char16_t* const kNames[11] = {u"",    u"bep", u"qvl", u"tud", u"gox", u"yas",
                                               u"fub", u"dwe", u"hoz", u"jin", u"pog"};
    for (int i = 1; i <= 10; ++i) hofNames[i] = kNames[i], hofScores[i] = 600 - 50 * i;
    SeedRandom(11);
    HeadlessOptions o;
    o.recordDraws = true;
    const int base = HeadlessFramesPresented();
    o.frameLimit = base + kFrames;
    ConfigureHeadless(o);
    EXPECT_EQ(ShowTitleScreen(), QuitProgram);
    frames = new std::vector<Frame>(kFrames + 1);
    for (HeadlessDraw& d : TakeHeadlessDraws()) {
      const int n = d.frame - base;
      if (n >= 1 && n <= kFrames) (*frames)[size_t(n)].push_back(d);
    }
    ConfigureHeadless(HeadlessOptions{});
  }
  static void TearDownTestSuite() { delete frames; }

  // Every draw of frame n of one of the sprites in [from, to].
  static Frame Of(int n, int from, int to) {
    Frame out;
    for (const HeadlessDraw& d : (*frames)[size_t(n)])
      if (d.sprite >= from && d.sprite <= to) out.push_back(d);
    return out;
  }
  static Frame Of(int n, int sprite) { return Of(n, sprite, sprite); }

  static std::vector<Frame>* frames;
};
std::vector<Frame>* TitleAnimations::frames = nullptr;

TEST_F(TitleAnimations, StarsStandThroughLoadingAndDriftInTheMenu) {
  struct Layer { int sprite, count, speed; };
  const Layer layers[] = {{3001, 11, 3}, {3002, 25, 2}, {3003, 65, 1}};
  for (const Layer& layer : layers) {
    SCOPED_TRACE("sprite " + std::to_string(layer.sprite));
    int returns = 0;
    for (int n = 1; n <= kFrames; ++n) {
      const Frame now = Of(n, layer.sprite);
      ASSERT_EQ(now.size(), size_t(layer.count)) << "frame " << n;
      if (n == 1) {
        for (const HeadlessDraw& d : now) {
          EXPECT_TRUE(d.x >= 1 && d.x <= 800 && d.y >= 1 && d.y <= 551) << d.x << "," << d.y;
          EXPECT_TRUE(d.opacity >= 185 && d.opacity <= 255) << d.opacity;
        }
        continue;
      }
      const Frame before = Of(n - 1, layer.sprite);
      for (size_t i = 0; i < now.size(); ++i) {
        const HeadlessDraw &a = before[i], &b = now[i];
        SCOPED_TRACE("frame " + std::to_string(n) + " star " + std::to_string(i + 1));
        EXPECT_FALSE(b.tinted || b.opaque);
        if (n - 1 <= kLastLoadingFrame) {  // a loading frame's update leaves the stars alone
          EXPECT_TRUE(b.x == a.x && b.y == a.y && b.opacity == a.opacity);
        } else if (a.x >= 0) {
          EXPECT_TRUE(b.x == a.x - layer.speed && b.y == a.y && b.opacity == a.opacity)
              << a.x << " -> " << b.x;
        } else {  // one frame at a negative x, then back beyond the right edge
          ++returns;
          EXPECT_TRUE(b.x >= 800 && b.x <= 1005 && b.y >= 1 && b.y <= 551) << b.x << "," << b.y;
          EXPECT_TRUE(b.opacity >= 185 && b.opacity <= 255) << b.opacity;
        }
      }
    }
    EXPECT_GT(returns, layer.count / 2);
  }
  // The stars are the first thing of every frame: near, then middle, then far.
  for (int n = 1; n <= kFrames; ++n) {
    const Frame& all = (*frames)[size_t(n)];
    ASSERT_GE(all.size(), 101u);
    for (size_t i = 0; i < 101; ++i)
      ASSERT_EQ(all[i].sprite, i < 11 ? 3001 : i < 36 ? 3002 : 3003) << "frame " << n << " draw " << i;
  }
}

// The picture and caption fade in over frames 3 to 177, hold at 255 and fade
// out over frames 752 to 927; "LOADING..." pulses by 2 per frame from 177.
TEST_F(TitleAnimations, LoadingPictureFadeAndPulsingText) {
  struct Point { int frame, opacity; };
  const Point points[] = {{1, 0}, {2, 0}, {3, 1}, {4, 3}, {5, 4}, {178, 255}, {751, 255}, {752, 254}, {927, 1}};
  for (const Point& p : points) {
    SCOPED_TRACE("frame " + std::to_string(p.frame));
    const Frame picture = Of(p.frame, 900), caption = Of(p.frame, 998);
    ASSERT_EQ(picture.size(), 1u);
    ASSERT_EQ(caption.size(), 1u);
    EXPECT_TRUE(picture[0].x == 220 && picture[0].y == 0 && caption[0].x == 9 && caption[0].y == 494);
    EXPECT_EQ(picture[0].opacity, p.opacity);
    EXPECT_EQ(caption[0].opacity, p.opacity);
  }
  int high = 0, low = 255, highAfterFirstFall = 0;
  for (int n = 1; n <= kLastLoadingFrame; ++n) {
    SCOPED_TRACE("frame " + std::to_string(n));
    const int fade = Of(n, 900).at(0).opacity, before = n > 1 ? Of(n - 1, 900).at(0).opacity : 0;
    if (n > 3 && n <= 178) { EXPECT_GT(fade, before); }
    if (n > 178 && n <= 751) { EXPECT_EQ(fade, 255); }
    if (n > 752) { EXPECT_LT(fade, before); }
    const Frame text = Of(n, 1012);
    ASSERT_EQ(text.size(), 1u);
    EXPECT_TRUE(text[0].x == 635 && text[0].y == 31 && text[0].tinted && text[0].tint == MakeColour(221, 223, 227));
    const int v = text[0].opacity;
    if (n == 1) { EXPECT_EQ(v, 177); }
    if (n == 2) { EXPECT_EQ(v, 179); }
    if (n > 1) { EXPECT_LE(std::abs(v - Of(n - 1, 1012)[0].opacity), 2); }
    high = std::max(high, v);
    low = std::min(low, v);
    if (low == 0) highAfterFirstFall = std::max(highAfterFirstFall, v);
  }
  EXPECT_EQ(high, 253);
  EXPECT_EQ(low, 0);
  EXPECT_EQ(highAfterFirstFall, 252);
  EXPECT_TRUE(Of(kLastLoadingFrame + 1, 900).empty() && Of(kLastLoadingFrame + 1, 1012).empty());
}

TEST_F(TitleAnimations, CornerIconCycle) {
  for (int n = 1; n <= kLastLoadingFrame; ++n) EXPECT_TRUE(Of(n, 807).empty() && Of(n, 997).empty());
  // Spans of cycle time drawn: the icon, and its opacity where it holds still
  // (-1: a fade by 1 or 2 per frame between the ends given).
  struct Span { int from, to, sprite, opacity, first, last; };
  const Span spans[] = {
      {2, 177, 807, -1, 2, 219},      {178, 1000, 807, 219, 0, 0},    {1001, 1177, 807, -1, 218, 0},
      {1178, 1354, 997, -1, 1, 219},  {1355, 2000, 997, 219, 0, 0},   {2001, 2177, 997, -1, 218, 0},
      {2178, 2178, 997, 0, 0, 0},     {1, 2, 807, -1, 1, 2},
  };
  std::vector<int> opacityAt(kFrames + 1, -1);
  for (int n = kLastLoadingFrame + 1; n <= kFrames; ++n) {
    const Frame emblem = Of(n, 807), badge = Of(n, 997);
    ASSERT_EQ(emblem.size() + badge.size(), 1u) << "frame " << n;
    const HeadlessDraw& d = emblem.empty() ? badge[0] : emblem[0];
    EXPECT_TRUE(d.x == 698 && d.y == 523 && !d.tinted) << "frame " << n;
    if (n == kLastLoadingFrame + 1) {  // drawn before any cycle step: the title entry's 0
      EXPECT_EQ(d.sprite, 807);
      EXPECT_EQ(d.opacity, 0);
      continue;
    }
    const int t = CycleTimeOfUpdate(n - 1);  // a frame draws what the update before it left
    bool found = false;
    for (const Span& s : spans) {
      if (t < s.from || t > s.to || (s.from == 1 && !AfterTheCycleEnded(n - 1))) continue;
      found = true;
      SCOPED_TRACE("frame " + std::to_string(n) + " t " + std::to_string(t));
      EXPECT_EQ(d.sprite, s.sprite);
      if (s.opacity >= 0) {
        EXPECT_EQ(d.opacity, s.opacity);
      } else {
        if (t == s.from) { EXPECT_EQ(d.opacity, s.first); }
        if (t == s.to) { EXPECT_EQ(d.opacity, s.last); }
        if (t != s.from) {
          const int step = std::abs(d.opacity - opacityAt[size_t(n - 1)]);
          EXPECT_TRUE(step == 1 || step == 2) << step;
        }
      }
    }
    EXPECT_TRUE(found) << "frame " << n << " t " << t;
    opacityAt[size_t(n)] = d.opacity;
  }
}

TEST_F(TitleAnimations, CometSweepsBetween226And579WhileTheBadgeShows) {
  int sweepFrame = -1, y = 0;
  uint32_t colour = 0;
  int passes = 0;
  for (int n = 1; n <= kFrames; ++n) {
    const Frame dots = Of(n, 985);
    const bool badge = !Of(n, 997).empty();
    if (!badge) {
      EXPECT_TRUE(dots.empty()) << "frame " << n;
      continue;
    }
    ASSERT_EQ(dots.size(), 8u) << "frame " << n;
    ++sweepFrame;
    SCOPED_TRACE("frame " + std::to_string(n));
    // Out from 226 to 579 and back at 1 px per frame.
    const int p = sweepFrame % 706;
    const int x = p <= 353 ? 226 + p : 579 - (p - 353);
    const bool right = p >= 1 && p <= 353;
    const HeadlessDraw& head = dots[0];
    EXPECT_EQ(head.x, x);
    if (sweepFrame == 0) {
      y = head.y;
      EXPECT_TRUE(y == 129 || y == 192 || y == 507) << y;
    }
    EXPECT_EQ(head.y, y);
    EXPECT_EQ(head.opacity, Of(n, 997)[0].opacity);  // as bright as the badge
    // A new colour each time it sets off from 226, the same for every dot.
    if (p == 1) {
      colour = head.tint;
      ++passes;
    }
    for (const HeadlessDraw& d : dots) {
      EXPECT_TRUE(d.tinted);
      if (sweepFrame > 0) { EXPECT_EQ(d.tint, colour); }
    }
    // The trail behind the head, each dot 20 dimmer than the head one frame before.
    if (sweepFrame == 0) continue;
    const int before = Of(n - 1, 985)[0].opacity;
    for (int k = 1; k <= 7; ++k) {
      const HeadlessDraw& d = dots[size_t(k)];
      EXPECT_EQ(d.x, right ? x - k : x + k) << "dot " << k;
      EXPECT_EQ(d.y, y);
      EXPECT_EQ(d.opacity, std::max(0, before - 20 * k)) << "dot " << k;
    }
  }
  EXPECT_EQ(sweepFrame + 1, 1001);  // drawn through cycle times 1178 to 2178
  EXPECT_EQ(passes, 2);
}

TEST_F(TitleAnimations, InfoLineClockAndFadeThroughBlack) {
  // x of info lines 1 to 61.
  const int kLineX[62] = {0,   281, 260, 145, 294, 15,  128, 267, 186, 234, 38,  246, 158, 342, 199, 233,
                          205, 192, 356, 160, 219, 233, 96,  4,   240, 276, 111, 51,  233, 183, 199, 145,
                          205, 150, 277, 165, 122, 335, 274, 335, 80,  44,  10,  287, 23,  19,  16,  32,
                          219, 246, 17,  3,   178, 240, 46,  281, 176, 250, 244, 113, 244, 291};
  // Grey 132 for 560 updates, down by one per frame to black, a new line in
  // the frame that finds it black, back up by one per frame to 132.
  struct Span { int from, to, grey, step; };
  const Span spans[] = {{928, 1487, 132, 0},  {1488, 1619, 131, -1}, {1620, 1751, 1, 1},  {1752, 2311, 132, 0},
                        {2312, 2443, 131, -1}, {2444, 2575, 1, 1},   {2576, kFrames, 132, 0}};
  for (int n = 1; n <= kLastLoadingFrame; ++n) EXPECT_TRUE(Of(n, 410, 471).empty());
  int sprite = 0;
  for (const Span& s : spans)
    for (int n = s.from; n <= s.to; ++n) {
      SCOPED_TRACE("frame " + std::to_string(n));
      const Frame line = Of(n, 410, 471);
      ASSERT_EQ(line.size(), 1u);
      const HeadlessDraw& d = line[0];
      const int number = d.sprite <= 457 ? d.sprite - 409 : d.sprite - 410;
      ASSERT_NE(d.sprite, 458);  // a wall piece, not a line
      EXPECT_EQ(d.x, kLineX[number]);
      EXPECT_EQ(d.y, 275);
      EXPECT_EQ(d.opacity, 255);
      const int grey = s.grey + s.step * (n - s.from);
      EXPECT_TRUE(d.tinted);
      EXPECT_EQ(d.tint, MakeColour(grey, grey, grey));
      if (n == 928) { EXPECT_EQ(number, 48); }  // the first line of the first visit
      if (n != s.from || s.step != 1) {
        if (n > 928) { EXPECT_EQ(d.sprite, sprite); }  // lines change only in the black frame
      }
      sprite = d.sprite;
    }
}

TEST_F(TitleAnimations, EnemyPairAndPromptStepEvery27Frames) {
  const int kFirsts[] = {64, 82, 85, 88, 91};
  const uint32_t kPrompt[] = {MakeColour(134, 122, 222), MakeColour(193, 129, 120), MakeColour(213, 223, 124),
                              MakeColour(114, 177, 75),  MakeColour(179, 179, 179), MakeColour(132, 197, 204),
                              MakeColour(39, 39, 39),    MakeColour(240, 240, 240)};
  static const int kCycle[4] = {1, 2, 3, 2};
  int first = 0;
  uint32_t prompt = 0;
  for (int n = 1; n <= kFrames; ++n) {
    std::vector<HeadlessDraw> pair;
    for (const HeadlessDraw& d : (*frames)[size_t(n)])
      if (d.opaque) pair.push_back(d);
    if (n <= kLastLoadingFrame) {
      EXPECT_TRUE(pair.empty());
      continue;
    }
    SCOPED_TRACE("frame " + std::to_string(n));
    ASSERT_EQ(pair.size(), 2u);
    if (first == 0) first = pair[0].sprite;
    EXPECT_NE(std::find(std::begin(kFirsts), std::end(kFirsts), first), std::end(kFirsts)) << first;
    // The menu's first update finds the 27-frame clock at 2: its first step
    // shows in frame 954, then one every 27 frames.
    const int steps = n >= 954 ? 1 + (n - 954) / 27 : 0;
    const int frame = kCycle[steps % 4];
    EXPECT_EQ(pair[0].sprite, first + frame - 1);
    EXPECT_EQ(pair[1].sprite, first + frame - 1);
    EXPECT_TRUE(pair[0].x == 22 && pair[0].y == 160 && pair[1].x == 730 && pair[1].y == 160);
    const Frame promptDraw = Of(n, 402);
    ASSERT_EQ(promptDraw.size(), 1u);
    EXPECT_NE(std::find(std::begin(kPrompt), std::end(kPrompt), promptDraw[0].tint), std::end(kPrompt));
    if (n > 928 && promptDraw[0].tint != prompt) {
      EXPECT_EQ((n - 954) % 27, 0) << "a new prompt colour";
    }
    prompt = promptDraw[0].tint;
  }
}

// Frame 1200 of the first visit, the emblem at full brightness and line 48
// in grey 132: the menu's draw table item by item, after the 101 stars
// (the prompt's colour and the enemy pair are the tests above).
TEST_F(TitleAnimations, MenuFrameDrawsItsTableInOrder) {
  struct Want {
    int sprite, x, y, opacity;
    uint32_t tint;  // 0: no tint
    bool operator==(const Want&) const = default;
  };
  const uint32_t yellow = MakeColour(213, 223, 124);
  std::vector<Want> want = {
      {63, 306, 28, 229, 0},
      {405, 272, 107, 255, MakeColour(221, 223, 227)},
      {62, 235, 164, 254, MakeColour(114, 177, 75)},
      {403, 80, 227, 254, 0},
      {406, 725, 525, 254, MakeColour(62, 59, 51)},
      {807, 698, 523, 219, 0},
      {457, 219, 275, 255, MakeColour(132, 132, 132)},
      {404, 289, 302, 254, 0},
  };
  // The default table: "bep" 550 down to "pog" 100; the first, second and
  // last letter of each name, then the score digits.
  const char* names[10] = {"bep", "qvl", "tud", "gox", "yas", "fub", "dwe", "hoz", "jin", "pog"};
  for (int i = 1; i <= 10; ++i)
    for (int k = 0; k < 3; ++k) want.push_back({20 + names[i - 1][k] - 'a', 261 + 14 * k, 320 + 15 * i, 252, yellow});
  for (int i = 1; i <= 10; ++i) {
    const std::string digits = std::to_string(600 - 50 * i);
    for (size_t k = 0; k < digits.size(); ++k)
      want.push_back({10 + digits[k] - '0', 469 + 14 * int(k), 320 + 15 * i, 252, yellow});
  }
  want.push_back({343, 14, 508, 240, 0});  // sound on

  const Frame& all = (*frames)[1200];
  ASSERT_GT(all.size(), 101u);
  std::vector<Want> got;
  for (size_t i = 101; i < all.size(); ++i) {
    const HeadlessDraw& d = all[i];
    if (d.opaque) continue;
    if (d.sprite == 402) {
      EXPECT_TRUE(d.x == 199 && d.y == 525 && d.opacity == 254 && d.tinted);
      continue;
    }
    got.push_back({d.sprite, d.x, d.y, d.opacity, d.tinted ? d.tint : 0});
  }
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i)
    EXPECT_TRUE(got[i] == want[i]) << "item " << i << ": sprite " << got[i].sprite << " at " << got[i].x << ","
                                   << got[i].y << " opacity " << got[i].opacity << " tint " << got[i].tint;
}

}  // namespace
}  // namespace wimbolt
