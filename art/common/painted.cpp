#include "art/common/painted.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "art/common/recorded_sprites.h"
#include "art/common/shaded.h"

namespace wimbolt {

uint32_t Rgb(double r, double g, double b) {
  auto c = [](double v) { return uint32_t(std::lround(v < 0 ? 0 : v > 255 ? 255 : v)); };
  return c(r) << 16 | c(g) << 8 | c(b);
}

uint32_t Mix(uint32_t a, uint32_t b, double t) {
  return Rgb(InkRed(a) + (InkRed(b) - InkRed(a)) * t, InkGreen(a) + (InkGreen(b) - InkGreen(a)) * t,
             InkBlue(a) + (InkBlue(b) - InkBlue(a)) * t);
}

uint32_t Scale(uint32_t c, double f) { return Rgb(InkRed(c) * f, InkGreen(c) * f, InkBlue(c) * f); }

double Ramp(double v, double v0, double v1) {
  const double t = (v - v0) / (v1 - v0);
  return t < 0 ? 0 : t > 1 ? 1 : t;
}

uint32_t Along(const uint32_t* stops, int count, double t) {
  t = t < 0 ? 0 : t > 1 ? 1 : t;
  const double at = t * (count - 1);
  const int i = std::min(int(at), count - 2);
  return Mix(stops[i], stops[i + 1], at - i);
}

namespace {

struct Pixel {
  int x, y;
  char key;
  uint32_t colour;
  bool kept;
};

// Pixel counts by colour in an open-addressed table: the fit looks colours
// up far more often than it changes them. Every colour a pixel ever had keeps
// its slot; the fit gives each pixel at most two new shades, so a table of
// four slots a pixel never fills.
class ColourCounts {
 public:
  explicit ColourCounts(size_t pixels) {
    size_t size = 1024;
    while (size < 4 * pixels) size *= 2;
    slots_.resize(size);
  }
  int operator[](uint32_t c) const { return slots_[Find(c)].count; }
  void Add(uint32_t c, int n) {
    Slot& s = slots_[Find(c)];
    s.key = c + 1;
    distinct_ += (s.count == 0) - (s.count + n == 0);
    s.count += n;
  }
  int Distinct() const { return distinct_; }
  int Singles() const {
    int n = 0;
    for (const Slot& s : slots_) n += s.count == 1;
    return n;
  }

 private:
  struct Slot {
    uint32_t key = 0;  // colour + 1; 0 marks an empty slot
    int count = 0;
  };
  size_t Find(uint32_t c) const {
    size_t i = ((c * 2654435761u) >> 7) & (slots_.size() - 1);
    while (slots_[i].key != 0 && slots_[i].key != c + 1) i = (i + 1) & (slots_.size() - 1);
    return i;
  }
  std::vector<Slot> slots_;
  int distinct_ = 0;
};

// The fitting pass. Kept pixels (pinned, of a kept letter or painted a kept
// colour) never change, and no other pixel may take one of their colours.
// The rest are nudged by single levels to new shades, or merged into a
// neighbour's shade, until the picture holds exactly the wanted number of
// colours with none of the free ones over its reuse limit.
class Fitter {
 public:
  Fitter(const Painting& p, const FitPart& part, std::vector<Pixel>& pixels)
      : p_(p), part_(part), px_(pixels), kept_(pixels.size()), count_(pixels.size()) {
    index_.assign(p.width * p.height, -1);
    for (size_t i = 0; i < px_.size(); ++i) {
      Pixel& q = px_[i];
      const bool inPart = part.keys == nullptr || std::strchr(part.keys, q.key) != nullptr;
      if (!inPart || q.kept) kept_.Add(q.colour, 1);
      if (!inPart) continue;
      index_[q.y * p.width + q.x] = int(i);
      count_.Add(q.colour, 1);
      if (!q.kept) free_.push_back(int(i));
    }
  }

  void Run() {
    const int limit = part_.maxUse > 0 ? part_.maxUse : 1 << 20;
    for (int i : free_) {
      Pixel& q = px_[i];
      if (q.colour == 0 || kept_[q.colour] || count_[q.colour] > limit) Nudge(q);
    }
    for (int reach = 1; reach <= 3 && Distinct() > part_.distinct; ++reach) Merge(reach, limit);
    if (Distinct() < part_.distinct) Split();
    if (part_.singles > 0) Balance(limit);
  }

 private:
  int Distinct() const { return count_.Distinct(); }

  bool Allowed(char key, uint32_t c) const {
    if (c == 0) return false;
    return p_.allowed == nullptr || p_.allowed(key, c);
  }

  void Move(Pixel& q, uint32_t to) {
    count_.Add(q.colour, -1);
    q.colour = to;
    count_.Add(to, 1);
  }

  // The nearest colour no pixel has yet: a level or a few away from the
  // pixel's own, nearer steps first.
  bool Nudge(Pixel& q) {
    const int c[3] = {InkRed(q.colour), InkGreen(q.colour), InkBlue(q.colour)};
    auto take = [&](int r, int g, int b) {
      if (r < 0 || g < 0 || b < 0 || r > 255 || g > 255 || b > 255) return false;
      const uint32_t to = uint32_t(r << 16 | g << 8 | b);
      if (count_[to] || kept_[to] || !Allowed(q.key, to)) return false;
      Move(q, to);
      return true;
    };
    // The nearest shades first, then lighter or darker by the same step in
    // every component (which keeps a grey grey), then the farther shades,
    // and last the farther greys.
    auto shell = [&](int d) {
      for (int dr = -d; dr <= d; ++dr)
        for (int dg = -(d - std::abs(dr)); dg <= d - std::abs(dr); ++dg)
          for (int sign = -1; sign <= 1; sign += 2) {
            const int db = sign * (d - std::abs(dr) - std::abs(dg));
            if (db == 0 && sign > 0) continue;
            if (take(c[0] + dr, c[1] + dg, c[2] + db)) return true;
          }
      return false;
    };
    auto grey = [&](int k) { return take(c[0] + k, c[1] + k, c[2] + k) || take(c[0] - k, c[1] - k, c[2] - k); };
    if (shell(1) || shell(2)) return true;
    for (int k = 1; k <= 4; ++k)
      if (grey(k)) return true;
    for (int d = 3; d < 12; ++d)
      if (shell(d)) return true;
    for (int k = 5; k <= 12; ++k)
      if (grey(k)) return true;
    return false;
  }

  // The free pixels grouped by colour: byColour_ holds (colour, pixel)
  // sorted, each group a run of it starting at its first pixel.
  struct Group {
    int start, size, first;
  };
  std::vector<Group> Groups() {
    byColour_.clear();
    for (int i : free_) byColour_.push_back({px_[i].colour, i});
    std::sort(byColour_.begin(), byColour_.end());
    std::vector<Group> groups;
    for (size_t s = 0; s < byColour_.size();) {
      size_t e = s;
      while (e < byColour_.size() && byColour_[e].first == byColour_[s].first) ++e;
      groups.push_back({int(s), int(e - s), byColour_[s].second});
      s = e;
    }
    return groups;
  }

  // Colours on few pixels are painted over with the nearest colour of a
  // neighbour of the same part, fewest-used colours first.
  void Merge(int reach, int limit) {
    std::vector<Group> groups = Groups();
    std::sort(groups.begin(), groups.end(), [](const Group& a, const Group& b) {
      return a.size != b.size ? a.size < b.size : a.first < b.first;
    });
    std::vector<std::pair<int, uint32_t>> moves;
    std::vector<std::pair<uint32_t, int>> taken;  // colours the moves fill, and by how many
    for (const Group& group : groups) {
      if (Distinct() <= part_.distinct) return;
      const uint32_t c = px_[group.first].colour;
      if (count_[c] != group.size) continue;
      moves.clear();
      taken.clear();
      bool ok = true;
      for (int k = group.start; k < group.start + group.size && ok; ++k) {
        const Pixel& q = px_[byColour_[k].second];
        uint32_t best = 0;
        int bestDistance = 1 << 30;
        for (int dy = -reach; dy <= reach; ++dy)
          for (int dx = -reach; dx <= reach; ++dx) {
            const int x = q.x + dx, y = q.y + dy;
            if (x < 0 || y < 0 || x >= p_.width || y >= p_.height) continue;
            const int j = index_[y * p_.width + x];
            if (j < 0 || px_[j].kept || px_[j].key != q.key) continue;
            const uint32_t n = px_[j].colour;
            int filled = 0;
            for (const auto& t : taken) filled += t.first == n ? t.second : 0;
            if (n == c || count_[n] + filled >= limit || !Allowed(q.key, n)) continue;
            const int distance = std::abs(InkRed(n) - InkRed(c)) + std::abs(InkGreen(n) - InkGreen(c)) +
                                 std::abs(InkBlue(n) - InkBlue(c));
            if (distance < bestDistance) bestDistance = distance, best = n;
          }
        if (bestDistance == 1 << 30) {
          ok = false;
          break;
        }
        bool counted = false;
        for (auto& t : taken)
          if (t.first == best) ++t.second, counted = true;
        if (!counted) taken.push_back({best, 1});
        moves.push_back({byColour_[k].second, best});
      }
      if (!ok) continue;
      for (auto [i, to] : moves) Move(px_[i], to);
    }
  }

  int Singles() const {
    return count_.Singles();
  }

  // The nearest colour of a free neighbour of the same part whose pixel count
  // passes the test, or 0 when there is none.
  uint32_t NeighbourColour(const Pixel& q, bool (*wanted)(int count, int limit), int limit) {
    uint32_t best = 0;
    int bestDistance = 1 << 30;
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) {
        const int x = q.x + dx, y = q.y + dy;
        if (x < 0 || y < 0 || x >= p_.width || y >= p_.height) continue;
        const int j = index_[y * p_.width + x];
        if (j < 0 || px_[j].kept || px_[j].key != q.key) continue;
        const uint32_t n = px_[j].colour;
        if (n == q.colour || !wanted(count_[n], limit) || !Allowed(q.key, n)) continue;
        const int distance = std::abs(InkRed(n) - InkRed(q.colour)) + std::abs(InkGreen(n) - InkGreen(q.colour)) +
                             std::abs(InkBlue(n) - InkBlue(q.colour));
        if (distance < bestDistance) bestDistance = distance, best = n;
      }
    return best;
  }

  // Brings the number of single-pixel colours to the wanted one while the
  // number of colours stays: a pixel of a pair joins a neighbour's shared
  // colour (one single more), or a pixel of a colour on three or more joins
  // a neighbour's single colour (one single fewer).
  void Balance(int limit) {
    int singles = Singles();
    for (int pass = 0; pass < 4 && singles != part_.singles; ++pass)
      for (int i : free_) {
        if (singles == part_.singles) return;
        Pixel& q = px_[i];
        const int k = count_[q.colour];
        if (singles < part_.singles && k == 2) {
          const uint32_t to = NeighbourColour(q, [](int n, int most) { return n >= 2 && n < most; }, limit);
          if (to != 0) Move(q, to), ++singles;
        } else if (singles > part_.singles && k >= 3) {
          const uint32_t to = NeighbourColour(q, [](int n, int) { return n == 1; }, limit);
          if (to != 0) Move(q, to), --singles;
        }
      }
  }

  // Shared colours give pixels to new shades of their own, most-used first.
  void Split() {
    std::vector<Group> groups = Groups();
    std::sort(groups.begin(), groups.end(), [](const Group& a, const Group& b) {
      return a.size != b.size ? a.size > b.size : a.first < b.first;
    });
    for (const Group& group : groups) {
      if (group.size < 2) break;
      for (int k = group.start + group.size - 1; k > group.start && Distinct() < part_.distinct; --k)
        if (!Nudge(px_[byColour_[k].second])) break;  // no free shade near this colour
      if (Distinct() >= part_.distinct) return;
    }
  }

  const Painting& p_;
  const FitPart& part_;
  std::vector<Pixel>& px_;
  std::vector<int> free_;
  std::vector<std::pair<uint32_t, int>> byColour_;
  std::vector<int> index_;
  ColourCounts kept_;  // colours a free pixel may not take
  ColourCounts count_;
};

std::vector<Pixel> Paint(const Painting& p) {
  bool keptKey[256] = {};
  for (const char* k = p.keptKeys; k && *k; ++k) keptKey[uint8_t(*k)] = true;
  std::vector<int> pin(p.width * p.height, -1);
  for (int i = 0; i < p.pinCount; ++i) pin[p.pins[i].y * p.width + p.pins[i].x] = i;
  auto keptColour = [&](uint32_t c) {
    for (int i = 0; i < p.keptColourCount; ++i)
      if (p.keptColours[i] == c) return true;
    return false;
  };
  std::vector<Pixel> pixels;
  const uint32_t* next = p.colours;
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x) {
      const char key = p.rows[y][x];
      if (key == '.') continue;
      const uint32_t painted = next != nullptr ? *next++ : p.paint(key, x, y);
      const int i = pin[y * p.width + x];
      if (i >= 0) pixels.push_back({x, y, key, p.pins[i].colour, true});
      else pixels.push_back({x, y, key, painted, keptKey[uint8_t(key)] || keptColour(painted)});
    }
  for (int i = 0; i < p.partCount; ++i) Fitter(p, p.parts[i], pixels).Run();
  return pixels;
}

}  // namespace

void BuildPaintedColours(int number, int width, int height, const char* const* rows,
                         const uint32_t* colours, const FitPart& part, const uint32_t* kept,
                         int keptCount, bool (*allowed)(char key, uint32_t colour)) {
  Painting painting = {number, width, height, rows, nullptr, "", nullptr, 0, &part, 1, allowed};
  painting.keptColours = kept;
  painting.keptColourCount = keptCount;
  painting.colours = colours;
  BuildPainting(painting);
}

std::vector<uint32_t> FittedColours(const Painting& painting) {
  std::vector<uint32_t> colours;
  for (const Pixel& q : Paint(painting)) colours.push_back(q.colour);
  return colours;
}

bool BuildRememberedPainting(int number) { return BuildRememberedSprites(number, 1); }

void BuildPainting(const Painting& painting) {
  if (BuildRememberedPainting(painting.number)) return;
  BuildListedColourSprite(painting.number, painting.width, painting.height, painting.rows,
                          FittedColours(painting).data());
}

}  // namespace wimbolt
