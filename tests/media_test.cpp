// The embedded media blocks: WAV layout of the effects, lengths of the Ogg
// Vorbis tracks, clean loops, the PAUSE picture and the storage order; the
// mix the generator measured: loudness at play volume, melody against the
// rest, the loudness at each loop's return; and the generator's command line.
#include <sys/wait.h>

#include <gtest/gtest.h>
#include <png.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <numeric>
#include <sstream>
#include <string>
#include <vector>

#include "media/media.h"
#include "tests/support/driver.h"

namespace wimbolt {
namespace {

uint32_t Le32(const unsigned char* p) { return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24; }
uint16_t Le16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
bool Tag(const unsigned char* p, const char* tag) { return std::memcmp(p, tag, 4) == 0; }

constexpr size_t kWavBytes[4] = {80430, 606478, 980782, 485990};

struct Track { int number; int channels; int64_t frames; bool looped; };
constexpr Track kTracks[7] = {
    {5, 2, 9167232, true}, {6, 2, 4235904, true}, {7, 1, 9983232, false}, {8, 2, 6210496, true},
    {9, 2, 5134528, true}, {10, 2, 6492736, true}, {11, 2, 7903936, true},
};

// An Ogg stream in memory for libvorbisfile.
struct MemoryStream {
  const unsigned char* data;
  size_t size;
  size_t pos = 0;
};

size_t MemRead(void* dst, size_t size, size_t count, void* src) {
  auto* m = static_cast<MemoryStream*>(src);
  const size_t n = std::min(size * count, m->size - m->pos);
  std::memcpy(dst, m->data + m->pos, n);
  m->pos += n;
  return size ? n / size : 0;
}
int MemSeek(void* src, ogg_int64_t off, int whence) {
  auto* m = static_cast<MemoryStream*>(src);
  ogg_int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? static_cast<ogg_int64_t>(m->pos)
                                                                   : static_cast<ogg_int64_t>(m->size);
  const ogg_int64_t p = base + off;
  if (p < 0 || p > static_cast<ogg_int64_t>(m->size)) return -1;
  m->pos = static_cast<size_t>(p);
  return 0;
}
long MemTell(void* src) { return static_cast<long>(static_cast<MemoryStream*>(src)->pos); }

const ov_callbacks kMemCallbacks = {MemRead, MemSeek, nullptr, MemTell};

TEST(Media, WavEffectsHaveTheExtensibleLayout) {
  static const unsigned char kPcmGuid[16] = {0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x10, 0x00,
                                             0x80, 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};
  for (int n = 1; n <= 4; ++n) {
    SCOPED_TRACE(n);
    const MediaBlock b = MediaSound(n);
    ASSERT_EQ(b.size, kWavBytes[n - 1]);
    const unsigned char* p = b.data;
    ASSERT_TRUE(Tag(p, "RIFF"));
    EXPECT_EQ(Le32(p + 4) + 8u, b.size);
    EXPECT_TRUE(Tag(p + 8, "WAVE"));
    ASSERT_TRUE(Tag(p + 12, "fmt "));
    ASSERT_EQ(Le32(p + 16), 40u);
    const unsigned char* f = p + 20;
    EXPECT_EQ(Le16(f + 0), 0xFFFE);      // extensible
    EXPECT_EQ(Le16(f + 2), 2);           // channels
    EXPECT_EQ(Le32(f + 4), 44100u);      // sample rate
    EXPECT_EQ(Le32(f + 8), 44100u * 8);  // bytes per second
    EXPECT_EQ(Le16(f + 12), 8);          // block align
    EXPECT_EQ(Le16(f + 14), 32);         // bits per sample
    EXPECT_EQ(Le16(f + 16), 22);         // extension size
    EXPECT_EQ(Le16(f + 18), 32);         // valid bits
    EXPECT_EQ(Le32(f + 20), 3u);         // front left | front right
    EXPECT_EQ(std::memcmp(f + 24, kPcmGuid, 16), 0);
    ASSERT_TRUE(Tag(p + 60, "LIST"));
    EXPECT_EQ(Le32(p + 64), 26u);
    ASSERT_TRUE(Tag(p + 94, "data"));
    EXPECT_EQ(Le32(p + 98), b.size - 102);
    EXPECT_EQ((b.size - 102) % 8, 0u);
  }
}

TEST(Media, WavEffectsStartAndEndSilentWithoutClipping) {
  for (int n = 1; n <= 4; ++n) {
    SCOPED_TRACE(n);
    const MediaBlock b = MediaSound(n);
    const size_t samples = (b.size - 102) / 4;
    const unsigned char* d = b.data + 102;
    double peak = 0.0;
    for (size_t i = 0; i < samples; ++i) {
      const double v = static_cast<int32_t>(Le32(d + 4 * i)) / 2147483648.0;
      peak = std::max(peak, std::fabs(v));
    }
    EXPECT_GT(peak, 0.1);
    EXPECT_LT(peak, 0.95);
    for (size_t i : {size_t{0}, size_t{1}, samples - 2, samples - 1})
      EXPECT_LT(std::abs(static_cast<double>(static_cast<int32_t>(Le32(d + 4 * i)))) / 2147483648.0, 0.01) << i;
  }
}

TEST(Media, OggTracksHaveTheirExactLengths) {
  for (const Track& t : kTracks) {
    SCOPED_TRACE(t.number);
    const MediaBlock b = MediaSound(t.number);
    ASSERT_GT(b.size, 100000u);
    MemoryStream m{b.data, b.size};
    OggVorbis_File vf;
    ASSERT_EQ(ov_open_callbacks(&m, &vf, nullptr, 0, kMemCallbacks), 0);
    const vorbis_info* vi = ov_info(&vf, -1);
    ASSERT_NE(vi, nullptr);
    EXPECT_EQ(vi->channels, t.channels);
    EXPECT_EQ(vi->rate, 44100);
    EXPECT_EQ(ov_streams(&vf), 1);
    EXPECT_EQ(ov_pcm_total(&vf, -1), t.frames);
    ov_clear(&vf);
  }
}

// The frames around a looped tune's seam: its first and its last 10 ms (441
// frames), interleaved.
struct Seam {
  std::vector<float> head, tail;
};

// The sample steps at a seam, one channel: the step from the last frame back
// to the first, and the largest step between neighbouring frames of the 10 ms
// on either side. A seam without a click steps no further than the signal
// around it does.
struct SeamSteps {
  double across = 0.0, around = 0.0;
};
SeamSteps StepsAtSeam(const Seam& s, int channels, int c) {
  SeamSteps out;
  const size_t n = s.head.size() / channels;
  out.across = std::fabs(s.head[c] - s.tail[(n - 1) * channels + c]);
  for (const std::vector<float>* side : {&s.head, &s.tail})
    for (size_t i = 1; i < n; ++i)
      out.around = std::max(out.around, static_cast<double>(std::fabs((*side)[i * channels + c] -
                                                                      (*side)[(i - 1) * channels + c])));
  return out;
}

// Every tune decoded completely: full length, no hard clipping, a looped
// tune's end joining its start without a click, the end tune ending silent.
TEST(Media, TunesDecodeCleanlyAndLoopSeamlessly) {
  constexpr size_t kSide = 441;
  for (const Track& t : kTracks) {
    SCOPED_TRACE(t.number);
    const MediaBlock b = MediaSound(t.number);
    MemoryStream m{b.data, b.size};
    OggVorbis_File vf;
    ASSERT_EQ(ov_open_callbacks(&m, &vf, nullptr, 0, kMemCallbacks), 0);
    Seam seam;
    std::vector<float> ring(kSide * t.channels);  // the last kSide frames read, round and round
    int64_t frames = 0;
    double peak = 0.0;
    int section = 0;
    for (;;) {
      float** pcm;
      const long n = ov_read_float(&vf, &pcm, 4096, &section);
      if (n == 0) break;
      ASSERT_GT(n, 0);
      for (long i = 0; i < n; ++i) {
        const int64_t f = frames + i;
        for (int c = 0; c < t.channels; ++c) {
          const float v = pcm[c][i];
          peak = std::max(peak, static_cast<double>(std::fabs(v)));
          if (f < static_cast<int64_t>(kSide)) seam.head.push_back(v);
          ring[(f % kSide) * t.channels + c] = v;
        }
      }
      frames += n;
    }
    ov_clear(&vf);
    EXPECT_EQ(frames, t.frames);
    EXPECT_LT(peak, 0.98);
    EXPECT_GT(peak, 0.3);
    ASSERT_EQ(seam.head.size(), kSide * t.channels);
    for (size_t k = 0; k < kSide; ++k)
      for (int c = 0; c < t.channels; ++c) seam.tail.push_back(ring[((frames + k) % kSide) * t.channels + c]);
    if (!t.looped) {
      for (int c = 0; c < t.channels; ++c)  // ends in silence
        EXPECT_LT(std::fabs(seam.tail[(kSide - 1) * t.channels + c]), 0.01) << c;
      continue;
    }
    for (int c = 0; c < t.channels; ++c) {
      const SeamSteps s = StepsAtSeam(seam, t.channels, c);
      EXPECT_LE(s.across, s.around) << "channel " << c;
    }
    // The same seam with its end 0.2 off its start, up or down: a click the check hears.
    for (const float click : {0.2f, -0.2f}) {
      Seam clicked = seam;
      for (float& v : clicked.tail) v += click;
      for (int c = 0; c < t.channels; ++c) {
        const SeamSteps s = StepsAtSeam(clicked, t.channels, c);
        EXPECT_GT(s.across, s.around) << "click " << click << " channel " << c;
      }
    }
  }
}

// The generator's figures (mix.txt, written with the media), one sound a line.
struct MixFigures {
  int volume = 0;
  double integrated = 0, loudest = 0, melody = 0, rest = 0;  // LUFS at play volume
  double melodyLow = 0;  // LU, melody against the rest in its weakest tenth of 3 s windows
  double below250 = 0, mid500to3k = 0, above3k = 0;        // shares of the energy
  double seamDrop = 0, insideDrop = 0;  // looped tunes: LU from the last 3 s to the first, and the largest inside
};

// The file's first line names its twelve columns, behind a "#"; without
// that header no figures are read.
std::map<int, MixFigures> ReadMixFigures() {
  std::map<int, MixFigures> out;
  std::ifstream in(WIMBOLT_MEDIA_FIGURES);
  std::string header;
  std::getline(in, header);
  std::istringstream names(header);
  std::vector<std::string> columns;
  for (std::string name; names >> name;) columns.push_back(name);
  if (columns.size() != 13 || columns[0] != "#" || columns[1] != "sound" || columns[2] != "volume") {
    ADD_FAILURE() << "the first line of " << WIMBOLT_MEDIA_FIGURES << " is not the column header: " << header;
    return out;
  }
  int n;
  MixFigures f;
  while (in >> n >> f.volume >> f.integrated >> f.loudest >> f.melody >> f.rest >> f.melodyLow >> f.below250 >>
         f.mid500to3k >> f.above3k >> f.seamDrop >> f.insideDrop)
    out[n] = f;
  return out;
}

// At the volumes the game plays them: the five level tunes alike, the title
// and end tunes near them, every effect heard over the music but not
// shouting, the life-lost cue above the bass, the title music not dark, and
// in every tune the melody at least as loud as its accompaniment, and in no
// stretch of it lost under the accompaniment.
TEST(Media, SoundsAreBalancedAtTheirPlayVolumes) {
  const std::map<int, MixFigures> fig = ReadMixFigures();
  ASSERT_EQ(fig.size(), 11u) << WIMBOLT_MEDIA_FIGURES;
  static const int kVolume[12] = {0, 100, 38, 45, 19, 50, 52, 44, 51, 51, 40, 51};
  for (const auto& [n, f] : fig) EXPECT_EQ(f.volume, kVolume[n]) << n;
  std::vector<double> levels;
  for (int n : {6, 8, 9, 10, 11}) levels.push_back(fig.at(n).integrated);
  const auto [lo, hi] = std::minmax_element(levels.begin(), levels.end());
  EXPECT_LE(*hi - *lo, 1.0);
  const double music = std::accumulate(levels.begin(), levels.end(), 0.0) / levels.size();
  EXPECT_GT(music, -30.0);
  for (int n : {5, 7}) EXPECT_NEAR(fig.at(n).integrated, music, 1.5) << n;
  for (int n = 1; n <= 4; ++n) {
    EXPECT_GE(fig.at(n).loudest - music, 1.0) << n;
    EXPECT_LE(fig.at(n).loudest - music, 5.0) << n;
  }
  EXPECT_GT(fig.at(4).mid500to3k, 0.5);
  EXPECT_LT(fig.at(5).below250, 0.5);
  for (int n = 5; n <= 11; ++n) {
    EXPECT_GE(fig.at(n).melody, fig.at(n).rest) << n;
    EXPECT_GE(fig.at(n).melodyLow, -4.0) << n;
  }
}

// A looped tune returns to its start as smoothly as it runs inside: its
// short-term loudness (3 s, at play volume) falls from its last seconds to its
// first no further than from any 3 s inside it to the next. (The figures are
// measured on the generator's unencoded mix, whole seconds from the seam.)
TEST(Media, LoopedTunesReturnNoQuieterThanTheyRunInside) {
  const std::map<int, MixFigures> fig = ReadMixFigures();
  ASSERT_EQ(fig.size(), 11u) << WIMBOLT_MEDIA_FIGURES;
  for (const Track& t : kTracks) {
    const MixFigures& f = fig.at(t.number);
    if (!t.looped) {
      EXPECT_EQ(f.seamDrop, 0.0) << t.number;
      continue;
    }
    EXPECT_GT(f.insideDrop, 0.5) << t.number;  // measured at all: every tune has a quieter stretch somewhere
    EXPECT_LE(f.seamDrop, f.insideDrop) << t.number;
  }
}

// The media generator's command line: --help shows how to call it, and an
// option or block number it does not know is refused; neither writes a thing.
TEST(MediaGenerator, HelpAndUnknownArgumentsShowTheUsageAndWriteNothing) {
  namespace fs = std::filesystem;
  const std::string dir = test::MakeTempDir();
  struct Case {
    std::string arguments;
    int exitCode;
    const char* says;  // in the output
  };
  const Case cases[] = {
      {"--help", 0, "usage: wimbolt_media_gen DIR"},
      {"out 5 --help", 0, "usage: wimbolt_media_gen DIR"},
      {"", 2, "no output folder given"},
      {"--version", 2, "unknown option --version"},
      {"-o out", 2, "unknown option -o"},
      {"--instruments", 2, "--instruments takes one folder"},
      {"--check out", 2, "--check takes no arguments"},
      {"--parts 4", 2, "not a block number (5-11): 4"},
      {"out 13", 2, "not a block number (1-12): 13"},
      {"out 6x", 2, "not a block number (1-12): 6x"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments);
    fs::create_directory(dir + "/out");
    const std::string command = "cd '" + dir + "' && timeout 20 '" WIMBOLT_MEDIA_GEN "' " + c.arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    char buf[512];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, pipe)) > 0) output.append(buf, n);
    const int status = pclose(pipe);
    EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, c.exitCode) << output;
    EXPECT_NE(output.find(c.says), std::string::npos) << output;
    EXPECT_NE(output.find("usage: wimbolt_media_gen DIR"), std::string::npos) << output;
    // Only the empty folder made above is there.
    std::vector<std::string> made;
    for (const auto& e : fs::recursive_directory_iterator(dir)) made.push_back(e.path().lexically_relative(dir));
    EXPECT_EQ(made, std::vector<std::string>{"out"});
  }
  fs::remove_all(dir);
}

TEST(Media, PausePictureIsRgbOnPureBlack) {
  const MediaBlock b = MediaPausePicture();
  ASSERT_GT(b.size, 100u);
  EXPECT_LT(b.size, 2000u);
  static const unsigned char kSig[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  ASSERT_EQ(std::memcmp(b.data, kSig, 8), 0);
  ASSERT_TRUE(Tag(b.data + 12, "IHDR"));
  EXPECT_EQ(b.data[24], 8);  // bits per channel
  EXPECT_EQ(b.data[25], 2);  // RGB without alpha
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  ASSERT_TRUE(png_image_begin_read_from_memory(&image, b.data, b.size));
  EXPECT_EQ(image.width, 82u);
  EXPECT_EQ(image.height, 20u);
  image.format = PNG_FORMAT_RGB;
  std::vector<unsigned char> rgb(PNG_IMAGE_SIZE(image));
  ASSERT_TRUE(png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr));
  png_image_free(&image);
  size_t black = 0, bright = 0, soft = 0;
  for (size_t i = 0; i < rgb.size(); i += 3) {
    const int r = rgb[i], g = rgb[i + 1], bl = rgb[i + 2];
    const int m = std::max({r, g, bl});
    if (m == 0) ++black;
    else if (m >= 180) ++bright;
    else ++soft;
  }
  // The frame around the word is pure black; the letters are light with soft grey edges.
  for (int x = 0; x < 82; ++x)
    for (int y : {0, 19}) EXPECT_EQ(rgb[(y * 82 + x) * 3] | rgb[(y * 82 + x) * 3 + 1] | rgb[(y * 82 + x) * 3 + 2], 0);
  for (int y = 0; y < 20; ++y)
    for (int x : {0, 1, 80, 81}) EXPECT_EQ(rgb[(y * 82 + x) * 3] | rgb[(y * 82 + x) * 3 + 1] | rgb[(y * 82 + x) * 3 + 2], 0);
  EXPECT_GT(black, 82u * 20 / 2);
  EXPECT_GT(bright, 80u);
  EXPECT_GT(soft, 60u);
}

TEST(Media, BlocksAreStoredInOrderOneAfterTheOther) {
  for (int n = 1; n <= 4; ++n) EXPECT_TRUE(Tag(MediaSound(n).data, "RIFF")) << n;
  for (int n = 5; n <= 11; ++n) EXPECT_TRUE(Tag(MediaSound(n).data, "OggS")) << n;
  EXPECT_EQ(std::memcmp(MediaPausePicture().data, "\x89PNG", 4), 0);
  for (int n = 1; n < 11; ++n) EXPECT_EQ(MediaSound(n).data + MediaSound(n).size, MediaSound(n + 1).data) << n;
  EXPECT_EQ(MediaSound(11).data + MediaSound(11).size, MediaPausePicture().data);
  // Each Ogg block is exactly one complete stream: its last page carries the end-of-stream flag.
  for (int n = 5; n <= 11; ++n) {
    const MediaBlock b = MediaSound(n);
    size_t pos = 0, lastPage = 0;
    while (pos + 27 <= b.size && Tag(b.data + pos, "OggS")) {
      lastPage = pos;
      const int segs = b.data[pos + 26];
      size_t body = 0;
      for (int s = 0; s < segs; ++s) body += b.data[pos + 27 + s];
      pos += 27 + segs + body;
    }
    EXPECT_EQ(pos, b.size) << n;
    EXPECT_TRUE(b.data[lastPage + 5] & 4) << n;
  }
  EXPECT_EQ(MediaSound(0).data, nullptr);
  EXPECT_EQ(MediaSound(12).size, 0u);
}

}  // namespace
}  // namespace wimbolt
