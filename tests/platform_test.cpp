// The platform layer's drawing, text and sound rules.
#include <gtest/gtest.h>

#include "platform/platform.h"
#include "tests/support/fresh_start.h"

namespace wimbolt {
namespace {

// Sprites, the compositor and the mixer are tested on a platform as start-up
// finds it: no sprite under the numbers used here, no drawing open and no
// sound playing but the one a test starts.
class Sprites : public test::FreshStart {};
class Compositor : public test::FreshStart {};
class Sound : public test::FreshStart {};

uint32_t FrameAt(int x, int y) { return FramePixels()[y * kScreenWidth + x]; }

void MakeSolid(int n, int w, int h, uint32_t colour) {
  NewSprite(n, w, h);
  BeginDrawing(SpriteDrawTarget(n));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) PlotPixel(x, y, colour);
  EndDrawing();
}

TEST_F(Sprites, EndDrawingMakesExactBlackTransparent) {
  NewSprite(100, 3, 1);
  BeginDrawing(SpriteDrawTarget(100));
  PlotPixel(0, 0, MakeColour(0, 0, 0));
  PlotPixel(1, 0, MakeColour(1, 0, 0));
  EndDrawing();
  EXPECT_EQ(SpritePixel(100, 0, 0) >> 24, 0u);
  EXPECT_EQ(SpritePixel(100, 1, 0), 0xFF010000u);  // near-black stays opaque
  EXPECT_EQ(SpritePixel(100, 2, 0) >> 24, 0u);     // never plotted
}

TEST_F(Sprites, PlottingWithoutDrawingOrOffTheSpriteDoesNothing) {
  NewSprite(101, 2, 2);
  PlotPixel(0, 0, MakeColour(9, 9, 9));  // no drawing open
  BeginDrawing(SpriteDrawTarget(101));
  PlotPixel(-1, 0, MakeColour(9, 9, 9));
  PlotPixel(2, 1, MakeColour(9, 9, 9));
  EndDrawing();
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 2; ++x) EXPECT_EQ(SpritePixel(101, x, y), 0u);
  EXPECT_EQ(BeginDrawing(SpriteDrawTarget(4242)), 0);
}

// Memory set aside makes no sprite, and leaves a built sprite as it was; a
// sprite later built under the number starts clear, larger or smaller.
TEST_F(Sprites, ReservedMemoryMakesNoSprite) {
  const int count = SpriteCount();
  ReserveSpritePixels(102, 4, 4);
  EXPECT_FALSE(SpriteExists(102));
  EXPECT_EQ(SpriteCount(), count);
  MakeSolid(103, 2, 2, MakeColour(7, 7, 7));
  ReserveSpritePixels(103, 8, 8);
  EXPECT_EQ(SpriteWidth(103), 2);
  EXPECT_EQ(SpritePixel(103, 1, 1), 0xFF070707u);
  for (int side : {3, 6}) {
    NewSprite(102, side, side);
    EXPECT_EQ(SpriteWidth(102), side);
    for (int y = 0; y < side; ++y)
      for (int x = 0; x < side; ++x) EXPECT_EQ(SpritePixel(102, x, y), 0u);
  }
}

TEST_F(Compositor, OpacityTintOpaqueAndClipping) {
  ClearFrame(MakeColour(100, 100, 100));
  MakeSolid(102, 2, 2, MakeColour(200, 0, 50));
  DrawSprite(102, 0, 0);
  EXPECT_EQ(FrameAt(0, 0), 0xC80032u);
  DrawSprite(102, 10, 10, 0);
  EXPECT_EQ(FrameAt(10, 10), 0x646464u);
  DrawSprite(102, 20, 20, 128);  // (200*128 + 100*127 + 127) / 255
  EXPECT_EQ(FrameAt(20, 20), (150u << 16) | (50u << 8) | 75u);
  DrawSprite(102, 30, 30, 255, MakeColour(1, 2, 3));  // tint replaces
  EXPECT_EQ(FrameAt(30, 30), 0x010203u);
  NewSprite(103, 2, 1);
  BeginDrawing(SpriteDrawTarget(103));
  PlotPixel(0, 0, MakeColour(5, 6, 7));
  EndDrawing();
  DrawSpriteOpaque(103, 40, 40);
  EXPECT_EQ(FrameAt(40, 40), 0x050607u);
  EXPECT_EQ(FrameAt(41, 40), 0u);  // transparent painted black
  DrawSprite(103, 41, 41);
  EXPECT_EQ(FrameAt(42, 41), 0x646464u);  // transparent see-through
  DrawSprite(102, 799, 550);      // clipped at the right and bottom
  DrawSprite(102, -1, -1);        // and at the left and top
  EXPECT_EQ(FrameAt(799, 550), 0xC80032u);
  DrawSprite(102, 100000, -100000);
}

TEST_F(Compositor, ScaleIsNearestNeighbourAndLastsUntilRebuilt) {
  ClearFrame(0);
  NewSprite(104, 2, 1);
  BeginDrawing(SpriteDrawTarget(104));
  PlotPixel(0, 0, MakeColour(10, 0, 0));
  PlotPixel(1, 0, MakeColour(20, 0, 0));
  EndDrawing();
  ScaleSprite(104, 4, 2);
  DrawSprite(104, 0, 0);
  EXPECT_EQ(FrameAt(1, 1), 0x0A0000u);
  EXPECT_EQ(FrameAt(2, 1), 0x140000u);
  EXPECT_EQ(FrameAt(4, 0), 0u);
  EXPECT_TRUE(SpritesOverlap(104, 0, 0, 104, 3, 1));
  NewSprite(104, 2, 1);
  EXPECT_EQ(SpriteDisplayWidth(104), 2);
}

TEST_F(Compositor, OverlapIsStrict) {
  MakeSolid(105, 10, 10, MakeColour(1, 1, 1));
  NewSprite(106, 5, 5);  // empty sprites collide too
  struct Case { int x2, y2; bool overlap; };
  const Case cases[] = {{9, 9, true}, {10, 0, false}, {0, 10, false}, {-5, 0, false},
                        {-4, -4, true}, {5, 5, true}};
  for (const Case& c : cases)
    EXPECT_EQ(SpritesOverlap(105, 0, 0, 106, c.x2, c.y2), c.overlap) << c.x2 << "," << c.y2;
  EXPECT_FALSE(SpritesOverlap(105, 0, 0, 4343, 0, 0));
}

TEST_F(Compositor, FillCircleCoversSmallDots) {
  NewSprite(107, 2, 2);
  BeginDrawing(SpriteDrawTarget(107));
  FillCircle(0, 0, 2, MakeColour(170, 150, 241));
  EndDrawing();
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 2; ++x) EXPECT_EQ(SpritePixel(107, x, y), 0xFFAA96F1u);
}

TEST(Text, HelpersAndNumbers) {
  EXPECT_EQ(FormatInt(-12), u"-12");
  EXPECT_EQ(FormatInt(0), u"0");
  struct Parse { const char16_t* text; int64_t value; };
  const Parse cases[] = {{u"  42", 42},  {u"\t-7x", -7}, {u"+5", 5},  {u"$ff", 255},
                         {u"%101", 5},   {u"abc", 0},    {u"", 0},    {u"12 34", 12},
                         {u"99999999999999999999999", ParseInt(u"99999999999999999999999")}};
  for (const Parse& c : cases) EXPECT_EQ(ParseInt(c.text), c.value) << ToUtf8(c.text);
  EXPECT_EQ(Truncate(-2.7), -2);
  EXPECT_EQ(Truncate(2.7), 2);
  EXPECT_EQ(Truncate(1.0 / 0.0), 0);
  EXPECT_EQ(Truncate(-1.0 / 0.0), 0);
  EXPECT_EQ(TextSlice(u"hello", 2, 3), u"ell");
  EXPECT_EQ(TextSlice(u"hello", 9, 3), u"");
  EXPECT_EQ(TextLeft(u"ab", 5), u"ab");
  EXPECT_EQ(TextRight(u"abc", 1), u"c");
  EXPECT_EQ(CharCode(u""), 0);
  EXPECT_EQ(CharToText(0x10041), u"A");
  EXPECT_EQ(CharToText(0), u"");
  EXPECT_EQ(MakeSpaces(3), u"   ");
  EXPECT_EQ(FromUtf8("\xC3\xA9"), u"\u00e9");
  EXPECT_EQ(ToUtf8(u"\u00e9"), "\xC3\xA9");
  EXPECT_EQ(FromUtf8("\xC3"), u"\uFFFD");
}

// A path from the environment reaches the terminal with no byte that could
// move the cursor, change colours or retitle the window; letters stay.
TEST(Text, ShownPathEscapesWhatATerminalWouldActOn) {
  struct Case { std::string path, shown; };
  const Case cases[] = {
      {"/home/ann/.local/share/wimbolt/Wimbolt.dat", "/home/ann/.local/share/wimbolt/Wimbolt.dat"},
      {"/tmp/\x1b]0;owned\x07/x", "/tmp/\\x1b]0;owned\\x07/x"},
      {"/a\tb\nc\rd\\e\x7f", "/a\\tb\\nc\\rd\\\\e\\x7f"},
      {"/M\xC3\xBCller/\xE6\x97\xA5/\xF0\x9F\x8D\x8E", "/M\xC3\xBCller/\xE6\x97\xA5/\xF0\x9F\x8D\x8E"},
      {"/c1\xC2\x9B" "2J", "/c1\\xc2\\x9b2J"},           // U+009B, the one-byte CSI
      {"/bad\xFF\xC3", "/bad\\xff\\xc3"},                  // not UTF-8, cut short
      {"/over\xC0\xAF\xE0\x80\xAF\xED\xA0\x80", "/over\\xc0\\xaf\\xe0\\x80\\xaf\\xed\\xa0\\x80"},
      {std::string("/nul\0x", 6), "/nul\\x00x"},
  };
  for (const Case& c : cases) EXPECT_EQ(ShownPath(c.path), c.shown) << c.shown;
}

TEST(Random, UniformWithBothEnds) {
  SeedRandom(7);
  int seen[6] = {};
  for (int i = 0; i < 6000; ++i) {
    const int v = RandomBetween(5, 1);
    ASSERT_GE(v, 1);
    ASSERT_LE(v, 5);
    ++seen[v];
  }
  for (int v = 1; v <= 5; ++v) EXPECT_GT(seen[v], 1000);
  EXPECT_EQ(RandomBetween(3, 3), 3);
}

// A WAV of 32-bit stereo frames, as the game's effects are stored.
std::vector<unsigned char> MakeWav(const std::vector<int32_t>& samples) {
  std::vector<unsigned char> w;
  auto put32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) w.push_back((v >> (8 * i)) & 0xFF); };
  auto put16 = [&](uint16_t v) { w.push_back(v & 0xFF); w.push_back(v >> 8); };
  const uint32_t data = uint32_t(samples.size() * 4);
  w.insert(w.end(), {'R', 'I', 'F', 'F'});
  put32(4 + 8 + 16 + 8 + data);
  w.insert(w.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  put32(16);
  put16(1); put16(2); put32(44100); put32(44100 * 8); put16(8); put16(32);
  w.insert(w.end(), {'d', 'a', 't', 'a'});
  put32(data);
  for (int32_t s : samples) put32(uint32_t(s));
  return w;
}

TEST_F(Sound, RestartHaltAndVolumeThroughTheMixer) {
  const auto wav = MakeWav({1000 << 16, 2000 << 16, 3000 << 16, 4000 << 16});
  ASSERT_TRUE(LoadSoundFromMemory(30, wav.data()));
  EXPECT_EQ(SoundFrames(30), 2u);
  int16_t out[8];
  MixSound(out, 1);
  EXPECT_EQ(out[0], 0);  // nothing plays yet
  StartSound(30);
  MixSound(out, 1);
  EXPECT_EQ(out[0], 1000);
  EXPECT_EQ(out[1], 2000);
  StartSound(30);  // a playing sound starts again
  SetSoundVolume(30, 50);
  MixSound(out, 3);
  EXPECT_EQ(out[0], 500);
  EXPECT_EQ(out[2], 1500);
  EXPECT_EQ(out[4], 0);  // played once, then silent
  EXPECT_FALSE(SoundPlaying(30));
  StartSound(30, true);
  MixSound(out, 3);
  EXPECT_EQ(out[4], 500);  // looped back to the start, volume kept
  HaltSound(30);
  MixSound(out, 1);
  EXPECT_EQ(out[0], 0);
  StartSound(30);
  MixSound(out, 1);
  EXPECT_EQ(out[0], 500);  // halted sounds start from the beginning
  HaltSound(31);           // no sound under that number: nothing happens
  StartSound(31);
}

}  // namespace
}  // namespace wimbolt
