// Numbered sprites as CPU pixel buffers and the software compositor that
// builds every frame in one 800 x 551 buffer.
#include <png.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/backend.h"
#include "platform/platform.h"

namespace wimbolt {

// Keeps sprites as pixel arrays in one table indexed by number and draws them in software into a
// single static frame, which PresentFrame hands to the backend. A sprite is made by NewSprite,
// opened through SpriteDrawTarget and BeginDrawing, plotted, then closed by EndDrawing, which
// works out the alpha of its pixels; until then, pixels plotted on a new sprite stay see-through.
// The DrawSprite forms all end in Compose, which clips and then takes a fast unscaled path or a
// scaling one. One shared pointer marks the open drawing, so two can never be open at once.
struct DrawTarget {
  int number;
};

namespace {

// The created size fixes the layout of pixels, while the displayed size can change without
// touching them. Alpha is either 0 or 255, which ComposeRow relies on.
struct Sprite {
  bool exists = false;
  int width = 0, height = 0;
  int displayWidth = 0, displayHeight = 0;
  std::vector<uint32_t> pixels;  // 0xAARRGGBB
};

Sprite sprites[kMaxSpriteNumber];
DrawTarget targets[kMaxSpriteNumber];
int spriteCount = 0;
uint32_t frame[kScreenWidth * kScreenHeight];
Sprite* drawing = nullptr;  // the sprite open for drawing

constexpr uint32_t kOpaque = 0xFF000000u;
constexpr int kMaxSpriteSide = 4096;

// Null covers both a number outside the table and a slot with no sprite, so callers need a single
// test.
Sprite* Find(int n) {
  if (n < 0 || n >= kMaxSpriteNumber || !sprites[n].exists) return nullptr;
  return &sprites[n];
}

// Forgets a sprite but keeps its pixel memory for the next sprite built
// under that number: every title entry rebuilds the same set.
void Discard(Sprite& s) {
  if (s.exists) --spriteCount;
  s.exists = false;
  s.width = s.height = s.displayWidth = s.displayHeight = 0;
  s.pixels.clear();
}

// (src * opacity + dst * (255 - opacity)) / 255 rounded to nearest, for red
// and blue side by side in one word and green on its own; exact for every
// input (t + (t >> 8)) >> 8 with t = v + 128 equals (v + 127) / 255 here.
inline uint32_t Blend(uint32_t src, uint32_t dst, uint32_t opacity) {
  const uint32_t inv = 255 - opacity;
  // Each 16-bit lane holds at most 255 * 255 + 128 = 65153, so blue cannot carry into red. For 200
  // over 100 at opacity 64, t is 12800 + 19100 + 128 = 32028, and (32028 + 125) >> 8 gives 125.
  uint32_t rb = (src & 0xFF00FF) * opacity + (dst & 0xFF00FF) * inv + 0x800080;
  rb = ((rb + ((rb >> 8) & 0xFF00FF)) >> 8) & 0xFF00FF;
  uint32_t g = ((src >> 8) & 0xFF) * opacity + ((dst >> 8) & 0xFF) * inv + 128;
  g = (g + (g >> 8)) >> 8;
  return rb | (g << 8);
}

// One row of a sprite drawn unscaled; the pixel modes are fixed per call so
// the inner loop carries no decisions and compiles to vector code. A sprite
// pixel's alpha is 0 or 255, so its sign bit selects the visible pixels.
template <bool kBlend, bool kTint, bool kHolesBlack>
inline void ComposeRow(const uint32_t* src, uint32_t* out, int count, uint32_t opacity, uint32_t tint) {
  for (int i = 0; i < count; ++i) {
    const uint32_t p = src[i];
    // The signed shift spreads the top bit over the word: 0xFF102030 gives all ones and 0 gives 0,
    // so the masks below pick sprite or frame without a branch.
    const uint32_t visible = uint32_t(int32_t(p) >> 31);
    const uint32_t c = kTint ? tint : (p & 0xFFFFFF);
    if constexpr (kHolesBlack) {
      out[i] = c & visible;
    } else {
      const uint32_t d = out[i];
      const uint32_t shown = kBlend ? Blend(c, d, opacity) : c;
      out[i] = (shown & visible) | (d & ~visible);
    }
  }
}

template <bool kBlend, bool kTint, bool kHolesBlack>
void ComposeUnscaled(const Sprite& s, int x, int y, int x0, int y0, int x1, int y1, uint32_t opacity,
                     uint32_t tint) {
  // The source offset makes up for clipping: with x = -10, x0 is 0 and each row starts at source
  // column 10.
  for (int py = y0; py < y1; ++py)
    ComposeRow<kBlend, kTint, kHolesBlack>(s.pixels.data() + size_t(py - y) * s.width + (x0 - x),
                                       frame + size_t(py) * kScreenWidth + x0, x1 - x0, opacity, tint);
}

// The one drawing routine: nearest-neighbour scaling to the displayed size,
// clipping, opacity, optional tint, optionally transparent pixels as black.
void Compose(int n, int x, int y, int opacity, bool tinted, uint32_t tint, bool opaque) {
  // Noted before any check, so draws of missing sprites and draws at opacity 0 are reported too.
  BackendNoteDraw(n, x, y, opacity, tinted, tint, opaque);
  const Sprite* s = Find(n);
  if (!s || s->width == 0 || s->height == 0) return;
  opacity = std::clamp(opacity, 0, 255);
  if (opacity == 0) return;
  const int dw = s->displayWidth, dh = s->displayHeight;
  if (dw <= 0 || dh <= 0) return;
  const int x0 = std::max(x, 0), y0 = std::max(y, 0);
  // The sum is made in 64 bits because a large x plus the width could overflow an int. Right and
  // bottom edges are exclusive.
  const int x1 = int(std::min<int64_t>(int64_t(x) + dw, kScreenWidth));
  const int y1 = int(std::min<int64_t>(int64_t(y) + dh, kScreenHeight));
  if (x0 >= x1 || y0 >= y1) return;
  // tint given as r + g*256 + b*65536, the frame holds 0x00RRGGBB
  const uint32_t tintRgb = ((tint & 0xFF) << 16) | (tint & 0xFF00) | ((tint >> 16) & 0xFF);
  const uint32_t a = uint32_t(opacity);
  if (dw == s->width && dh == s->height) {
    const bool blend = opacity != 255;
    // This branch ignores opacity and tint, which holds because DrawSpriteOpaque passes 255 and no
    // tint.
    if (opaque) {
      ComposeUnscaled<false, false, true>(*s, x, y, x0, y0, x1, y1, a, 0);
    } else if (blend) {
      if (tinted) ComposeUnscaled<true, true, false>(*s, x, y, x0, y0, x1, y1, a, tintRgb);
      else ComposeUnscaled<true, false, false>(*s, x, y, x0, y0, x1, y1, a, 0);
    } else {
      if (tinted) ComposeUnscaled<false, true, false>(*s, x, y, x0, y0, x1, y1, a, tintRgb);
      else ComposeUnscaled<false, false, false>(*s, x, y, x0, y0, x1, y1, a, 0);
    }
    return;
  }
  for (int py = y0; py < y1; ++py) {
    // Since py - y stays below dh, the source row stays below the height. A sprite 10 high shown
    // 20 high maps its last row, 19, to 190 / 20 = 9.
    const int sy = int(int64_t(py - y) * s->height / dh);
    const uint32_t* row = s->pixels.data() + size_t(sy) * s->width;
    uint32_t* out = frame + size_t(py) * kScreenWidth;
    for (int px = x0; px < x1; ++px) {
      const uint32_t p = row[int64_t(px - x) * s->width / dw];
      uint32_t c;
      if ((p & kOpaque) == 0) {
        if (!opaque) continue;
        c = 0;
      } else {
        c = tinted ? tintRgb : (p & 0xFFFFFF);
      }
      out[px] = opacity == 255 ? c : Blend(c, out[px], a);
    }
  }
}

}  // namespace

// Each part wraps to its low byte, so 256 counts as 0. (255, 128, 0) gives 0x0080FF, with red
// lowest, the reverse of the frame's order.
uint32_t MakeColour(int r, int g, int b) {
  return uint32_t(r & 0xFF) | (uint32_t(g & 0xFF) << 8) | (uint32_t(b & 0xFF) << 16);
}

void OpenScreenInWindow(int, int) {
  // Closing first leaves no drawing that points at a discarded sprite.
  EndDrawing();
  for (Sprite& s : sprites) Discard(s);
  std::memset(frame, 0, sizeof frame);
  BackendOpenScreen();
}

void CloseScreen() {
  BackendCloseScreen();
}

void CloseSprites() {
  drawing = nullptr;
  // Assigning an empty Sprite gives the pixel memory back, unlike Discard, which keeps it.
  for (Sprite& s : sprites) s = Sprite{};
  spriteCount = 0;
}

void ClearFrame(uint32_t colour) {
  if ((colour & 0xFFFFFF) == 0) {
    std::memset(frame, 0, sizeof frame);
    return;
  }
  // Swaps red and blue into the frame's order: 0x0000FF, pure red, fills with 0xFF0000.
  const uint32_t rgb = ((colour & 0xFF) << 16) | (colour & 0xFF00) | ((colour >> 16) & 0xFF);
  std::fill(std::begin(frame), std::end(frame), rgb);
}

// The frame is not cleared here, so later draws land on top of it until ClearFrame runs.
void PresentFrame() { BackendPresent(frame); }

const uint32_t* FramePixels() { return frame; }

bool NewSprite(int n, int w, int h) {
  if (n < 0 || n >= kMaxSpriteNumber || w <= 0 || h <= 0 || w > kMaxSpriteSide ||
      h > kMaxSpriteSide)
    return false;
  Sprite& s = sprites[n];
  // Rebuilding the sprite being drawn closes that drawing without EndDrawing; the caller must open
  // it again before plotting.
  if (drawing == &s) drawing = nullptr;
  if (!s.exists) ++spriteCount;
  s.exists = true;
  s.width = s.displayWidth = w;
  s.height = s.displayHeight = h;
  s.pixels.assign(size_t(w) * h, 0);
  return true;
}

void ReserveSpritePixels(int n, int w, int h) {
  if (n < 0 || n >= kMaxSpriteNumber || w <= 0 || h <= 0 || w > kMaxSpriteSide ||
      h > kMaxSpriteSide)
    return;
  Sprite& s = sprites[n];
  const size_t size = size_t(w) * h;
  // An existing sprite is left alone, because the clear() below would empty its pixels while its
  // size stayed set.
  if (s.exists || s.pixels.capacity() >= size) return;
  // Writing the zeros makes the system hand over the pages now rather than
  // one by one during the first build; clear() keeps them.
  s.pixels.assign(size, 0);
  s.pixels.clear();
}

bool SpriteExists(int n) { return Find(n) != nullptr; }

// The handle carries only the number and BeginDrawing looks the sprite up again, so one kept after
// its sprite is discarded opens nothing.
DrawTarget* SpriteDrawTarget(int n) {
  if (!Find(n)) return nullptr;
  targets[n].number = n;
  return &targets[n];
}

// Switching targets does not close the previous drawing, so call EndDrawing first or that sprite's
// new pixels miss their alpha update.
int BeginDrawing(DrawTarget* target) {
  drawing = target ? Find(target->number) : nullptr;
  return drawing ? 1 : 0;
}

void PlotPixel(int x, int y, uint32_t colour) {
  Sprite* s = drawing;
  // As unsigned, a negative coordinate becomes huge, so one comparison rejects both sides.
  if (!s || unsigned(x) >= unsigned(s->width) || unsigned(y) >= unsigned(s->height)) return;
  uint32_t& p = s->pixels[size_t(y) * s->width + x];
  // The old alpha is kept: black plotted on an opaque pixel turns see-through only at EndDrawing.
  p = (p & kOpaque) | ((colour & 0xFF) << 16) | (colour & 0xFF00) | ((colour >> 16) & 0xFF);
}

void PlotPixel(int x, int y) { PlotPixel(x, y, MakeColour(255, 255, 255)); }

void FillCircle(int cx, int cy, int radius, uint32_t colour) {
  if (!drawing) return;
  // The loops cover just the part of the bounding square that lies on the sprite. The edge counts
  // as inside: radius 0 plots one pixel and radius 1 plots five.
  for (int y = std::max(0, cy - radius); y <= std::min(drawing->height - 1, cy + radius); ++y)
    for (int x = std::max(0, cx - radius); x <= std::min(drawing->width - 1, cx + radius); ++x)
      if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius) PlotPixel(x, y, colour);
}

void EndDrawing() {
  if (!drawing) return;
  // Only exact black disappears; 0x000001 becomes 0xFF000001 and is drawn.
  for (uint32_t& p : drawing->pixels) p = (p & 0xFFFFFF) ? (p | kOpaque) : 0;
  drawing = nullptr;
}

bool LoadSpriteFromImage(int n, const unsigned char* data, size_t size) {
  if (!data || size == 0) return false;
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, data, size)) return false;
  image.format = PNG_FORMAT_RGB;
  // The size is checked before the buffer is allocated, which caps it at 4096 * 4096 * 3 bytes.
  if (image.width == 0 || image.height == 0 || image.width > unsigned(kMaxSpriteSide) ||
      image.height > unsigned(kMaxSpriteSide)) {
    png_image_free(&image);
    return false;
  }
  std::vector<unsigned char> rgb(PNG_IMAGE_SIZE(image));
  // With no background given, libpng blends any alpha onto the buffer as it stands. The vector
  // starts zeroed, so fully transparent pixels come out black and end up see-through.
  if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) {
    png_image_free(&image);
    return false;
  }
  const int w = int(image.width), h = int(image.height);
  // The sprite is replaced only once decoding has worked, so a picture that fails to decode leaves
  // the old sprite in place.
  if (!NewSprite(n, w, h)) return false;
  BeginDrawing(SpriteDrawTarget(n));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const unsigned char* p = &rgb[(size_t(y) * w + x) * 3];
      PlotPixel(x, y, MakeColour(p[0], p[1], p[2]));
    }
  EndDrawing();
  return true;
}

void DrawSprite(int n, int x, int y) { Compose(n, x, y, 255, false, 0, false); }
void DrawSprite(int n, int x, int y, int opacity) { Compose(n, x, y, opacity, false, 0, false); }
// A separate flag marks the tint as present because 0 is a real tint: it draws a black silhouette.
void DrawSprite(int n, int x, int y, int opacity, uint32_t tint) {
  Compose(n, x, y, opacity, true, tint, false);
}
void DrawSpriteOpaque(int n, int x, int y) { Compose(n, x, y, 255, false, 0, true); }

// Always works from the created pixels, so repeated scaling loses nothing. A side of 0 or less
// hides the sprite from Compose.
void ScaleSprite(int n, int w, int h) {
  Sprite* s = Find(n);
  if (!s) return;
  s->displayWidth = std::clamp(w, 0, kMaxSpriteSide);
  s->displayHeight = std::clamp(h, 0, kMaxSpriteSide);
}

// Compares whole rectangles, see-through pixels included. Touching edges do not count: with a 10
// wide at x 0, b at x 10 misses and at x 9 can hit.
bool SpritesOverlap(int a, int x1, int y1, int b, int x2, int y2) {
  const Sprite* sa = Find(a);
  const Sprite* sb = Find(b);
  if (!sa || !sb) return false;
  const int64_t wa = sa->displayWidth, ha = sa->displayHeight;
  const int64_t wb = sb->displayWidth, hb = sb->displayHeight;
  return x2 < x1 + wa && x1 < x2 + wb && y2 < y1 + ha && y1 < y2 + hb;
}

int SpriteWidth(int n) { const Sprite* s = Find(n); return s ? s->width : 0; }
int SpriteHeight(int n) { const Sprite* s = Find(n); return s ? s->height : 0; }
int SpriteDisplayWidth(int n) { const Sprite* s = Find(n); return s ? s->displayWidth : 0; }
int SpriteDisplayHeight(int n) { const Sprite* s = Find(n); return s ? s->displayHeight : 0; }
// Returns 0 for a missing sprite or a point off it, the same value as a see-through pixel.
uint32_t SpritePixel(int n, int x, int y) {
  const Sprite* s = Find(n);
  if (!s || unsigned(x) >= unsigned(s->width) || unsigned(y) >= unsigned(s->height)) return 0;
  return s->pixels[size_t(y) * s->width + x];
}
int SpriteCount() { return spriteCount; }

}  // namespace wimbolt
