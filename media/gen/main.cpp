// Media generator: writes sound01.wav .. sound04.wav, sound05.ogg ..
// sound11.ogg and pause.png into the directory given as argument.
// Output is deterministic: every random choice comes from fixed seeds.
//
//   wimbolt_media_gen DIR [N...]        all blocks, or only blocks N (1-11, 12 = picture)
//   wimbolt_media_gen --check           long melody notes that are not tones of their chord
//   wimbolt_media_gen --instruments DIR each instrument preset on a short phrase (WAV)
//   wimbolt_media_gen --parts N...      loudness of each instrument of tracks N against the whole
//   wimbolt_media_gen --help            these lines
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "encode.h"
#include "instruments.h"
#include "loudness.h"
#include "pause.h"
#include "sfx.h"
#include "songs.h"

namespace {

std::mutex gLog;
bool gFailed = false;

double Now() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void Report(const std::string& what) {
  std::lock_guard<std::mutex> lock(gLog);
  std::printf("media: %s\n", what.c_str());
  std::fflush(stdout);
}

void Fail(const std::string& what) {
  std::lock_guard<std::mutex> lock(gLog);
  std::fprintf(stderr, "media generator: %s\n", what.c_str());
  gFailed = true;
}

void Save(const std::string& path, const std::vector<uint8_t>& data) {
  if (!gen::WriteFile(path, data)) Fail("cannot write " + path);
}

struct Track {
  int number;
  std::function<gen::Composer()> build;
  int threads;
};

// The volume (percent) at which the game plays each sound 1 to 11.
constexpr int kPlayVolume[12] = {0, 100, 38, 45, 19, 50, 52, 44, 51, 51, 40, 51};

// The loudness (LUFS) every sound is made for at its play volume: the five
// level tunes, title and end tune alike; the effects a few LU above them
// (their loudest 400 ms), so that they are heard over the music.
constexpr double kTuneLoudness = -24.0;
constexpr double kEffectLoudness[5] = {0, -21.5, -20.5, -20.5, -21.0};

// The loudness a sound's file needs to reach `atPlay` at its play volume.
double FileLoudness(int n, double atPlay) { return atPlay - 20.0 * std::log10(kPlayVolume[n] / 100.0); }

// The mix figures of one sound, at its play volume.
struct Figures {
  bool measured = false;
  gen::Loudness loud;
  double melody = -70.0, rest = -70.0;  // tunes: integrated LUFS of the melody and of everything else
  double melodyLow = 0.0;  // tunes: melody against the rest (LU) in its weakest tenth of the 3 s windows it plays in
  bool looped = false;
  gen::SeamLoudness seam;  // looped tunes: the drop at the return to the start, and the largest inside
  gen::BandShares bands;
};
Figures gFigures[12];

Figures Measure(int n, const std::vector<float>& pcm, int channels, const std::vector<float>* melody, bool looped) {
  const double gain = kPlayVolume[n] / 100.0;
  Figures f;
  f.measured = true;
  f.loud = gen::MeasureLoudness(pcm, channels, gain, melody == nullptr);
  f.bands = gen::MeasureBands(pcm, channels);
  f.looped = looped;
  if (looped) f.seam = gen::MeasureSeam(pcm, channels, gain);
  if (melody) {
    std::vector<float> rest(pcm.size());
    for (size_t i = 0; i < pcm.size(); ++i) rest[i] = pcm[i] - (*melody)[i];
    f.melody = gen::MeasureLoudness(*melody, channels, gain).integrated;
    f.rest = gen::MeasureLoudness(rest, channels, gain).integrated;
    const std::vector<double> m = gen::ShortTermLoudness(*melody, channels, gain);
    const std::vector<double> r = gen::ShortTermLoudness(rest, channels, gain);
    std::vector<double> d;
    for (size_t i = 0; i < m.size() && i < r.size(); ++i)
      if (m[i] > r[i] - 20.0) d.push_back(m[i] - r[i]);  // windows where a melody plays
    std::sort(d.begin(), d.end());
    if (!d.empty()) f.melodyLow = d[d.size() / 10];
  }
  return f;
}

// The column names of mix.txt: LUFS at play volume, LU for differences,
// shares of the energy for the bands.
constexpr char kFiguresHeader[] =
    "# sound volume integrated_lufs loudest_400ms_lufs melody_lufs rest_lufs melody_weakest_tenth_lu "
    "share_below_250hz share_500hz_to_3khz share_above_3khz seam_drop_lu largest_drop_inside_lu";

// Prints the figures of every sound measured and writes them to DIR/mix.txt,
// one line a sound: number, volume, integrated and loudest-400-ms loudness,
// melody and rest (tunes), the melody's weakest tenth against the rest, band shares under 250 Hz, 0.5-3 kHz,
// above 3 kHz, and for a looped tune the short-term drop at its seam and the largest inside it (0 0 otherwise).
void ReportFigures(const std::string& dir) {
  // The file's first line names its columns, as the printed table's does.
  std::string text = std::string(kFiguresHeader) + "\n";
  char line[240];
  Report("sound  vol  LUFS at play volume: whole, loudest 400 ms  melody-rest (weakest tenth)  <250Hz 0.5-3kHz >3kHz"
         "  seam drop (largest inside)");
  for (int n = 1; n <= 11; ++n) {
    const Figures& f = gFigures[n];
    if (!f.measured) continue;
    char balance[32] = "";
    if (n >= 5) std::snprintf(balance, sizeof balance, "%+5.1f (%+5.1f) LU", f.melody - f.rest, f.melodyLow);
    char loudest[16] = "     -";  // measured on the effects only
    if (n < 5) std::snprintf(loudest, sizeof loudest, "%6.1f", f.loud.momentaryMax);
    char seam[32] = "";
    if (f.looped) std::snprintf(seam, sizeof seam, "%+5.1f (%+5.1f) LU", f.seam.seamDrop, f.seam.insideDrop);
    std::snprintf(line, sizeof line, "%5d  %3d  %6.1f  %s  %28s  %6.0f %% %6.0f %% %4.0f %%  %20s", n,
                  kPlayVolume[n], f.loud.integrated, loudest, balance, 100 * f.bands.below250,
                  100 * f.bands.mid500to3k, 100 * f.bands.above3k, seam);
    std::string shown = line;
    shown.erase(shown.find_last_not_of(' ') + 1);
    Report(shown);
    std::snprintf(line, sizeof line, "%d %d %.3f %.3f %.3f %.3f %.3f %.4f %.4f %.4f %.3f %.3f\n", n, kPlayVolume[n],
                  f.loud.integrated, f.loud.momentaryMax, f.melody, f.rest, f.melodyLow, f.bands.below250,
                  f.bands.mid500to3k, f.bands.above3k, f.seam.seamDrop, f.seam.insideDrop);
    text += line;
  }
  Save(dir + "/mix.txt", std::vector<uint8_t>(text.begin(), text.end()));
}

constexpr char kUsage[] =
    "usage: wimbolt_media_gen DIR [N...] | --check | --instruments DIR | --parts N... | --help\n";
constexpr char kHelp[] =
    "  DIR [N...]         write every block into the folder DIR, or only blocks N (1-11 sounds, 12 the picture)\n"
    "  --check            list long melody notes that are not tones of their chord\n"
    "  --instruments DIR  write each instrument preset on a short phrase into DIR (WAV)\n"
    "  --parts N...       loudness of each instrument of tracks N (5-11) against the whole\n";

// A block number from `lo` to `hi` written as a plain whole number, or 0.
int BlockNumber(const char* text, int lo, int hi) {
  char* end = nullptr;
  const long v = std::strtol(text, &end, 10);
  if (end == text || *end != '\0' || v < lo || v > hi) return 0;
  return static_cast<int>(v);
}

// Checks the command line before anything is written: false (with the usage
// line on standard error) when it is not one of the forms of kUsage.
bool GoodArguments(int argc, char** argv) {
  auto bad = [](const std::string& why) {
    std::fprintf(stderr, "wimbolt_media_gen: %s\n%s", why.c_str(), kUsage);
    return false;
  };
  if (argc < 2) return bad("no output folder given");
  const std::string first = argv[1];
  int lo = 1, hi = 12;  // the arguments after the first are block numbers lo..hi
  if (first == "--check") {
    if (argc > 2) return bad("--check takes no arguments");
    return true;
  } else if (first == "--instruments") {
    if (argc != 3 || argv[2][0] == '-') return bad("--instruments takes one folder");
    return true;
  } else if (first == "--parts") {
    if (argc < 3) return bad("--parts takes track numbers");
    lo = 5;
    hi = 11;
  } else if (first.empty() || first[0] == '-') {
    return bad("unknown option " + first);
  }
  for (int i = 2; i < argc; ++i)
    if (BlockNumber(argv[i], lo, hi) == 0)
      return bad(std::string("not a block number (") + std::to_string(lo) + "-" + std::to_string(hi) + "): " + argv[i]);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
      std::printf("%s%s", kUsage, kHelp);
      return 0;
    }
  if (!GoodArguments(argc, argv)) return 2;
  const std::string dir = argv[1];
  if (dir == "--instruments") {  // each preset on a short phrase, for listening
    const std::pair<const char*, gen::Instrument> presets[] = {
        {"chiplead", gen::preset::ChipLead()}, {"sawlead", gen::preset::SawLead()},
        {"flute", gen::preset::Flute()},       {"bell", gen::preset::Bell()},
        {"epiano", gen::preset::EPiano()},     {"pluck", gen::preset::Pluck()},
        {"piano", gen::preset::Piano()},       {"pad", gen::preset::Pad()},
        {"strings", gen::preset::Strings()},   {"brass", gen::preset::Brass()},
        {"synthbass", gen::preset::SynthBass()}, {"roundbass", gen::preset::RoundBass()},
        {"pluckbass", gen::preset::PluckBass()}, {"arp", gen::preset::ArpSynth()},
        {"organ", gen::preset::Organ()},
    };
    for (const auto& [label, ins] : presets) {
      gen::SongInfo info;
      info.name = label;
      info.frames = 44100 * 6;
      info.loop = false;
      info.bpm = 120;
      gen::Composer c(info);
      const int id = c.Add(ins);
      const bool low = std::strstr(label, "bass") != nullptr;
      c.Melody(id, 0, low ? "c2 . e2 . g2 . c3 . | a1 . . . . . . . | r" : "c4 . e4 . g4 . c5 . | a4 . . . . . . . | r", 2);
      c.mix.targetRms = 1.0;
      c.mix.maxReduction = 1.0;
      c.mix.peak = 0.5;
      Save(std::string(argv[2]) + "/" + label + ".wav", gen::EncodeWav(gen::RenderSong(c)));
    }
    return 0;
  }
  if (dir == "--check") {  // lists long notes that are not tones of the chord under them
    for (auto build : {gen::SongTitle, gen::SongLevel1, gen::SongEnd, gen::SongLevel2, gen::SongLevel3,
                       gen::SongLevel4, gen::SongLevel5}) {
      gen::Composer c = build();
      for (const auto& e : c.Events()) {
        const gen::Instrument& in = c.Instruments()[e.ins];
        if (in.kind == gen::Kind::Drum) continue;
        const double step = e.ev.time / c.StepSec();
        const double steps = e.ev.dur / c.StepSec();
        if (steps < c.Info().stepsPerBeat * 0.9) continue;
        const gen::Chord ch = c.ChordAt(std::round(step));
        const int pc = static_cast<int>(std::lround(e.ev.pitch)) % 12;
        bool ok = false;
        for (int iv : ch.iv) ok = ok || (ch.root + iv) % 12 == pc;
        if (ch.bass == pc) ok = true;
        if (!ok)
          std::printf("%s: bar %.2f ins %d pitch %d (%.1f steps) over root %d\n", c.Info().name,
                      step / c.StepsPerBar() + 1, e.ins, static_cast<int>(std::lround(e.ev.pitch)), steps,
                      ch.root);
      }
    }
    return 0;
  }
  const Track tracks[] = {
      {5, gen::SongTitle, 3},  {6, gen::SongLevel1, 1}, {7, gen::SongEnd, 2},   {8, gen::SongLevel2, 2},
      {9, gen::SongLevel3, 1}, {10, gen::SongLevel4, 2}, {11, gen::SongLevel5, 2},
  };
  if (dir == "--parts") {  // the loudness of each part of a track against the whole, unnormalised
    std::vector<std::thread> pool;
    for (int i = 2; i < argc; ++i) {
      const int number = BlockNumber(argv[i], 5, 11);
      for (const Track& t : tracks) {
        if (t.number != number) continue;
        pool.emplace_back([t]() {
          gen::Composer whole = t.build();
          whole.mix.fixedGain = 1.0;
          const int ch = whole.Info().channels;
          const double all = gen::MeasureLoudness(gen::RenderSong(whole, 2), ch, 1.0).integrated;
          std::string text = "sound" + std::to_string(t.number) + " parts (LU against the whole, low share):\n";
          for (size_t k = 0; k < whole.Instruments().size(); ++k) {
            gen::Composer part = t.build();
            part.mix.fixedGain = 1.0;
            part.KeepOnly(static_cast<int>(k));
            if (part.Events().empty()) continue;
            const std::vector<float> pcm = gen::RenderSong(part, 1);
            char line[120];
            std::snprintf(line, sizeof line, "  instrument %2zu: %+6.1f LU  %3.0f %% under 250 Hz  %zu notes\n", k,
                          gen::MeasureLoudness(pcm, ch, 1.0).integrated - all,
                          100 * gen::MeasureBands(pcm, ch).below250, part.Events().size());
            text += line;
          }
          Report(text);
        });
      }
    }
    for (auto& th : pool) th.join();
    return 0;
  }
  std::vector<int> only;
  for (int i = 2; i < argc; ++i) only.push_back(BlockNumber(argv[i], 1, 12));
  auto wanted = [&](int n) {
    if (only.empty()) return true;
    for (int o : only)
      if (o == n) return true;
    return false;
  };
  const double t0 = Now();
  char name[64];

  std::vector<std::thread> pool;
  for (const Track& t : tracks) {
    if (!wanted(t.number)) continue;
    pool.emplace_back([t, &dir, t0]() {
      try {
        gen::Composer c = t.build();
        c.mix.loudness = FileLoudness(t.number, kTuneLoudness);
        std::vector<float> melody;
        const std::vector<float> pcm = gen::RenderSong(c, t.threads, &melody);
        gFigures[t.number] = Measure(t.number, pcm, c.Info().channels, &melody, c.Info().loop);
        melody = std::vector<float>();
        const double tr = Now();
        const std::vector<uint8_t> ogg = gen::EncodeOgg(pcm, c.Info().channels, 0.35, 0x5700 + t.number,
                                                        c.Info().name);
        char path[64];
        std::snprintf(path, sizeof path, "/sound%02d.ogg", t.number);
        Save(dir + path, ogg);
        char msg[160];
        std::snprintf(msg, sizeof msg, "sound%02d.ogg  %lld frames, %zu bytes (%.1f s render, %.1f s encode)",
                      t.number, static_cast<long long>(c.Info().frames), ogg.size(), tr - t0, Now() - tr);
        Report(msg);
      } catch (const std::exception& e) {
        Fail(std::string("track ") + std::to_string(t.number) + ": " + e.what());
      }
    });
  }

  try {
    using Effect = std::vector<float> (*)(double);
    const Effect effects[4] = {gen::EffectAppleTaken, gen::EffectRunnerCaught, gen::EffectExtraLife,
                               gen::EffectLifeLost};
    for (int n = 1; n <= 4; ++n) {
      if (!wanted(n)) continue;
      const std::vector<float> pcm = effects[n - 1](FileLoudness(n, kEffectLoudness[n]));
      gFigures[n] = Measure(n, pcm, 2, nullptr, false);
      const std::vector<uint8_t> wav = gen::EncodeWav(pcm);
      std::snprintf(name, sizeof name, "/sound%02d.wav", n);
      Save(dir + name, wav);
      Report(std::string(name + 1) + "  " + std::to_string(wav.size()) + " bytes");
    }
    if (wanted(12)) {
      const std::vector<uint8_t> png = gen::EncodePng(gen::PaintPause(82, 20), 82, 20);
      Save(dir + "/pause.png", png);
      Report("pause.png  " + std::to_string(png.size()) + " bytes");
    }
  } catch (const std::exception& e) {
    Fail(e.what());
  }
  for (auto& th : pool) th.join();
  if (gFailed) return 1;
  ReportFigures(dir);
  if (gFailed) return 1;
  std::snprintf(name, sizeof name, "%.1f", Now() - t0);
  Report(std::string("done in ") + name + " s");
  return 0;
}
