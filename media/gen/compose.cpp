/*
 * Turns short text patterns for chords, melodies, bass, arpeggios, pads and drums into timed note
 * events, then renders those events to interleaved samples. The pattern methods walk a step grid
 * and pass their notes to Note, which fixes time, length, velocity and seed on the spot. Chords
 * are looked up while a pattern is being added, so Chords has to run before the bass, arpeggio,
 * pad or harmony calls that rely on it. RenderSong shares the events out over threads, sums their
 * dry, reverb and delay buses, runs the mix bus, and finally sets the level with a gain and a
 * limiter.
 */
#include "compose.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "loudness.h"

namespace gen {

namespace {

// A '|' counts as a space, so bar lines are purely visual: "c4|d4" gives two tokens. Empty text
// gives an empty list.
std::vector<std::string> Tokens(const std::string& s) {
  std::vector<std::string> out;
  std::string clean = s;
  for (char& ch : clean)
    if (ch == '|') ch = ' ';
  std::istringstream in(clean);
  std::string t;
  while (in >> t) out.push_back(t);
  return out;
}

// Semitones above C, or -1 when the letter names no note. The cast matters because tolower is
// undefined for negative char values.
int PitchClass(char letter) {
  switch (std::tolower(static_cast<unsigned char>(letter))) {
    case 'c': return 0;
    case 'd': return 2;
    case 'e': return 4;
    case 'f': return 5;
    case 'g': return 7;
    case 'a': return 9;
    case 'b': return 11;
  }
  return -1;
}

[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what); }

// Reads root, accidental, quality up to a '/', and an optional slash bass. "Bbm7/F" gives root 10,
// intervals {0, 3, 7, 10} and bass 5. An empty token fails too, because tok[0] is then the null
// character.
Chord ParseChord(const std::string& tok) {
  Chord c;
  size_t i = 0;
  int pc = PitchClass(tok[0]);
  if (pc < 0) Fail("bad chord " + tok);
  ++i;
  if (i < tok.size() && tok[i] == '#') { ++pc; ++i; }
  else if (i < tok.size() && tok[i] == 'b') { --pc; ++i; }
  // Adding 12 first keeps Cb in range: -1 becomes 11, while B# goes from 12 to 0.
  c.root = (pc + 12) % 12;
  std::string q;
  while (i < tok.size() && tok[i] != '/') q += tok[i++];
  // Each list starts at the root and has at least three entries, which Bass relies on when it
  // reads iv[1] and iv[2]. Ninths are stored as 14, so the fourth entry is not necessarily a
  // seventh.
  if (q.empty()) c.iv = {0, 4, 7};
  else if (q == "m") c.iv = {0, 3, 7};
  else if (q == "7") c.iv = {0, 4, 7, 10};
  else if (q == "maj7") c.iv = {0, 4, 7, 11};
  else if (q == "m7") c.iv = {0, 3, 7, 10};
  else if (q == "sus4") c.iv = {0, 5, 7};
  else if (q == "sus2") c.iv = {0, 2, 7};
  else if (q == "7sus4") c.iv = {0, 5, 7, 10};
  else if (q == "dim") c.iv = {0, 3, 6};
  else if (q == "dim7") c.iv = {0, 3, 6, 9};
  else if (q == "m7b5") c.iv = {0, 3, 6, 10};
  else if (q == "aug") c.iv = {0, 4, 8};
  else if (q == "add9") c.iv = {0, 4, 7, 14};
  else if (q == "madd9") c.iv = {0, 3, 7, 14};
  else if (q == "6") c.iv = {0, 4, 7, 9};
  else if (q == "m6") c.iv = {0, 3, 7, 9};
  else if (q == "9") c.iv = {0, 4, 7, 10, 14};
  else if (q == "m9") c.iv = {0, 3, 7, 10, 14};
  else if (q == "maj9") c.iv = {0, 4, 7, 11, 14};
  else Fail("bad chord quality " + tok);
  if (i < tok.size() && tok[i] == '/') {
    ++i;
    // For a token ending in '/', this reads the string's terminating null, which gives -1 and so
    // the error below.
    int b = PitchClass(tok[i]);
    if (b < 0) Fail("bad slash bass " + tok);
    ++i;
    if (i < tok.size() && tok[i] == '#') ++b;
    else if (i < tok.size() && tok[i] == 'b') --b;
    c.bass = (b + 12) % 12;
  }
  return c;
}

int Above(int pc, int low) {  // lowest pitch >= low with this pitch class
  // The second + 12 is needed because % can be negative: for pc 0 and low 40 it gives -4, then 8,
  // so the result is 48. The result lies in low to low + 11.
  int p = low + ((pc - low) % 12 + 12) % 12;
  return p;
}

}  // namespace

// Returns the MIDI-style number, with c4 as 60, or -1 for malformed text. The first 'b' is the
// note and a second one the flat, so "bb3" is 58. The accidental is not wrapped, so "cb4" is 59
// and stays next to c4.
int ParsePitch(const std::string& tok) {
  if (tok.empty()) return -1;
  int pc = PitchClass(tok[0]);
  if (pc < 0) return -1;
  size_t i = 1;
  if (i < tok.size() && tok[i] == '#') { ++pc; ++i; }
  else if (i < tok.size() && tok[i] == 'b') { --pc; ++i; }
  if (i >= tok.size() || !std::isdigit(static_cast<unsigned char>(tok[i]))) return -1;
  const int oct = std::stoi(tok.substr(i));
  return (oct + 1) * 12 + pc;
}

Composer::Composer(const SongInfo& info) : info_(info), rng_(info.seed) {
  const double steps = static_cast<double>(info.bars) * info.beatsPerBar * info.stepsPerBeat;
  // A loop takes its step length from the frame count, so that the bars fill it exactly; bpm plays
  // no part. Otherwise 120 bpm with 4 steps per beat gives 0.125 s per step.
  if (info.loop) stepSec_ = info.frames / kRate / steps;
  else stepSec_ = 60.0 / info.bpm / info.stepsPerBeat;
}

// The returned index is the ins that the pattern methods expect; Note uses it without a range
// check, so add the instrument first.
int Composer::Add(const Instrument& ins) {
  instruments_.push_back(ins);
  return static_cast<int>(instruments_.size()) - 1;
}

// Swing delays odd whole steps and leaves fractional positions alone. With swing 0.2, step 3
// sounds at 3.2 steps while step 3.5 stays put. The small tolerances absorb rounding in steps that
// were computed as sums.
double Composer::StepTime(double step) const {
  double t = step * stepSec_;
  const double whole = std::floor(step + 1e-9);
  if (info_.swing > 0.0 && std::fabs(step - whole) < 1e-9 && (static_cast<long>(whole) & 1))
    t += info_.swing * stepSec_;
  return t;
}

// Takes two random draws and one seed per call, so adding, removing or reordering a note changes
// the small variations of all notes added after it.
void Composer::Note(int ins, double step, double steps, double pitch, double vel, double pan) {
  Event e;
  e.ins = ins;
  const bool drum = instruments_[ins].kind == Kind::Drum;
  const double jitter = drum ? 0.0007 : 0.0025;
  e.ev.time = StepTime(step) + jitter * rng_.Bipolar();
  // The jitter may push a note on step 0 before the start of the song.
  e.ev.time = std::max(0.0, e.ev.time);
  const double end = StepTime(step + steps);
  // The length is measured between swung grid times, without the jitter. With swing 0.2 a one-step
  // note lasts 1.2 steps from step 2 and 0.8 from step 3. The floor of 10 ms keeps the duration
  // positive.
  e.ev.dur = std::max(0.01, end - StepTime(step));
  e.ev.pitch = pitch;
  e.ev.vel = std::clamp(vel * (1.0 + 0.05 * rng_.Bipolar()), 0.05, 1.0);
  e.ev.pan = pan;
  e.ev.seed = seedCounter_++;
  e.melody = melodyNotes_;
  events_.push_back(e);
}

// A token lasts one bar unless it carries ":beats". With 4 beats of 4 steps, "C:2 G:2" at bar 1
// puts changes at steps 16 and 24. A "-" only moves time on, so the chord before it keeps
// sounding.
void Composer::Chords(int bar, const std::string& tokens) {
  double step = static_cast<double>(bar) * StepsPerBar();
  for (const std::string& t : Tokens(tokens)) {
    std::string name = t;
    double beats = info_.beatsPerBar;
    const size_t colon = t.find(':');
    if (colon != std::string::npos) {
      name = t.substr(0, colon);
      beats = std::stod(t.substr(colon + 1));
    }
    if (name != "-") {
      const Chord c = ParseChord(name);
      // A change already at this step is replaced, so a later call can overwrite part of an
      // earlier progression.
      chords_.erase(std::remove_if(chords_.begin(), chords_.end(),
                                   [&](const auto& p) { return std::fabs(p.first - step) < 1e-9; }),
                    chords_.end());
      chords_.emplace_back(step, c);
      // ChordAt stops at the first later entry, so the list must stay sorted even when calls come
      // in any bar order.
      std::sort(chords_.begin(), chords_.end(),
                [](const auto& a, const auto& b) { return a.first < b.first; });
    }
    step += beats * info_.stepsPerBeat;
  }
}

// The remaining events keep the times, velocities and seeds they drew when added, so a solo
// matches that instrument's part in the full song.
void Composer::KeepOnly(int ins) {
  events_.erase(std::remove_if(events_.begin(), events_.end(), [ins](const Event& e) { return e.ins != ins; }),
                events_.end());
}

// Gives the last change at or before the step; ahead of the first change it is a default Chord.
Chord Composer::ChordAt(double step) const {
  Chord c;
  for (const auto& p : chords_) {
    if (p.first <= step + 1e-9) c = p.second;
    else break;
  }
  return c;
}

namespace {

// The chord is ignored; the parameter is there to fit the map pointer that MelodyMapped takes.
int Transpose(int p, const int* arg, const Chord&) { return p + arg[0]; }

// arg: key root, minor flag, degrees.
int Diatonic(int p, const int* arg, const Chord&) {
  static const int kMajor[7] = {0, 2, 4, 5, 7, 9, 11};
  static const int kMinor[7] = {0, 2, 3, 5, 7, 8, 10};
  const int* sc = arg[1] ? kMinor : kMajor;
  const int rel = p - arg[0];
  // Floor, not truncation, keeps pc in 0 to 11 below the key root: rel -1 gives octave -1 and pc
  // 11.
  const int oct = static_cast<int>(std::floor(rel / 12.0));
  const int pc = rel - 12 * oct;
  int idx = 0;
  for (int i = 0; i < 7; ++i)
    if (sc[i] <= pc) idx = i;
  const int chroma = pc - sc[idx];  // a note outside the scale keeps its offset
  int k = idx + arg[2];
  int o = oct;
  // Carries scale degrees across the octave. In C major with degrees 2, pitch 71 has index 6, so k
  // goes from 8 to 1 and the octave rises, giving 74. Pitch 61 keeps its offset of 1 and becomes
  // 65.
  while (k < 0) { k += 7; --o; }
  while (k >= 7) { k -= 7; ++o; }
  return arg[0] + 12 * o + sc[k] + chroma;
}

// Compares pitch classes only, so a ninth stored as 14 matches the note two semitones above the
// root in any octave.
bool InChord(int p, const Chord& c) {
  const int pc = ((p % 12) + 12) % 12;
  for (int iv : c.iv)
    if ((c.root + iv) % 12 == pc) return true;
  return false;
}

// A chord tone moves to the nearest other chord tone 3 to 9 semitones away; only the sign of
// degrees counts there, with zero meaning up. Over C major, 64 goes to 67 upwards and to 60
// downwards. Notes outside the chord move by scale degrees instead.
int HarmonyVoice(int p, const int* arg, const Chord& c) {
  if (InChord(p, c)) {
    const int dir = arg[2] < 0 ? -1 : 1;
    for (int d = 3; d <= 9; ++d)
      if (InChord(p + dir * d, c)) return p + dir * d;
  }
  return Diatonic(p, arg, c);
}

}  // namespace

// Tags its notes as melody, which lets RenderSong deliver them as a separate signal.
void Composer::Melody(int ins, int bar, const std::string& notes, int stepMul, int transpose, double vel,
                      double gate, double pan) {
  const int arg[1] = {transpose};
  MelodyMapped(ins, bar, notes, stepMul, vel, gate, pan, Transpose, arg, true);
}

// Takes the same path as Melody but leaves the notes untagged, so they stay out of the separate
// melody signal.
void Composer::Counter(int ins, int bar, const std::string& notes, int stepMul, int transpose, double vel,
                       double gate, double pan) {
  const int arg[1] = {transpose};
  MelodyMapped(ins, bar, notes, stepMul, vel, gate, pan, Transpose, arg, false);
}

void Composer::Harmony(int ins, int bar, const std::string& notes, int stepMul, int keyRoot, bool minor,
                       int degrees, double vel, double gate, double pan) {
  const int arg[3] = {keyRoot, minor ? 1 : 0, degrees};
  MelodyMapped(ins, bar, notes, stepMul, vel, gate, pan, HarmonyVoice, arg, false);
}

// Each token covers stepMul steps. A note is held back until the next note, a rest or the end,
// because holds may still lengthen it. With stepMul 2, "c4 . e4 r" gives c4 at step 0 for 4 steps
// and e4 at step 4 for 2, before gate scales the lengths.
void Composer::MelodyMapped(int ins, int bar, const std::string& notes, int stepMul, double vel, double gate,
                            double pan, int (*map)(int, const int*, const Chord&), const int* arg,
                            bool melody) {
  const auto toks = Tokens(notes);
  double step = static_cast<double>(bar) * StepsPerBar();
  int cur = -1;
  double curStart = 0, curLen = 0, curVel = vel;
  auto flush = [&]() {
    if (cur >= 0) {
      // Note copies this member into the event, so it is set just around the call and cleared
      // again for the other pattern methods.
      melodyNotes_ = melody;
      // The chord is taken at the note's start, not at the step where the flush happens, which may
      // already be under the next chord.
      Note(ins, curStart, curLen * gate, map(cur, arg, ChordAt(curStart)), curVel, pan);
      melodyNotes_ = false;
    }
    cur = -1;
  };
  for (const std::string& t0 : toks) {
    std::string t = t0;
    if (t == "." || t == "-") {
      // A hold with no note pending is simply silence; the step still advances below.
      if (cur >= 0) curLen += stepMul;
    } else if (t == "r") {
      flush();
    } else {
      double v = vel;
      while (!t.empty() && (t[0] == '>' || t[0] == '_')) {
        // Worked out from vel each time, so repeated marks do not add up and the last one wins.
        v = t[0] == '>' ? std::min(1.0, vel * 1.2) : vel * 0.6;
        t = t.substr(1);
      }
      const int p = ParsePitch(t);
      if (p < 0) Fail("bad melody token " + t0);
      flush();
      cur = p;
      curStart = step;
      curLen = stepMul;
      curVel = v;
    }
    step += stepMul;
  }
  flush();
}

namespace {

// What tone means depends on the caller: Bass reads it as a chord degree from 1 to 8, Arp as an
// index from 0.
struct ToneTok { bool rest = false, hold = false; int tone = 0; int oct = 0; };

std::vector<ToneTok> ParseTones(const std::string& pat) {
  std::vector<ToneTok> out;
  for (const std::string& t : Tokens(pat)) {
    ToneTok tt;
    if (t == "." || t == "-") tt.hold = true;
    else if (t == "r") tt.rest = true;
    else {
      // stoi stops at the first non-digit, so the octave marks may follow the number: "5'" is tone
      // 5 one octave up, "1,," tone 1 two down. A token that doesn't start with a number makes
      // stoi throw.
      tt.tone = std::stoi(t);
      for (char ch : t) {
        if (ch == ',') --tt.oct;
        if (ch == '\'') ++tt.oct;
      }
    }
    out.push_back(tt);
  }
  return out;
}

}  // namespace

// One token is one step. The chord is read when a note starts, so a held note keeps its pitch
// across a chord change.
void Composer::Bass(int ins, int bar, int bars, const std::string& pat, int low, double vel, double gate) {
  const auto toks = ParseTones(pat);
  if (toks.empty()) return;
  const double start = static_cast<double>(bar) * StepsPerBar();
  const int total = bars * StepsPerBar();
  int cur = -1;
  double curStart = 0, curLen = 0;
  auto flush = [&]() {
    if (cur >= 0) Note(ins, curStart, curLen * gate, cur, vel);
    cur = -1;
  };
  for (int s = 0; s < total; ++s) {
    // The pattern repeats by its own length, not by bars: 12 tokens over 16-step bars shift
    // against the bar line. The empty check above also protects this modulo.
    const ToneTok& t = toks[s % toks.size()];
    const double step = start + s;
    if (t.hold) {
      if (cur >= 0) curLen += 1;
      continue;
    }
    flush();
    if (t.rest) continue;
    const Chord c = ChordAt(step);
    const int base = Above(c.root, low);
    int p;
    switch (t.tone) {
      // Only tone 1 follows a slash bass; the others count from the root. For C/E with low 36,
      // tone 1 is 40 and tone 5 is 43.
      case 1: p = c.bass >= 0 ? Above(c.bass, low) : base; break;
      case 2: p = base + 2; break;
      case 3: p = base + c.iv[1]; break;
      case 4: p = base + 5; break;
      case 5: p = base + c.iv[2]; break;
      case 6: p = base + 9; break;
      // Uses the chord's fourth note if it lies within the octave, so a sixth chord gives 9 here.
      // Triads and added ninths fall back to a minor seventh, 10.
      case 7: p = base + (c.iv.size() > 3 && c.iv[3] < 12 ? c.iv[3] : 10); break;
      case 8: p = base + 12; break;
      default: Fail("bad bass tone");
    }
    p += 12 * t.oct;
    cur = p;
    curStart = step;
    curLen = 1;
  }
  flush();
}

// Steps, holds and repeats work as in Bass, but the number indexes a rising ladder of chord tones
// instead of naming a degree.
void Composer::Arp(int ins, int bar, int bars, const std::string& pat, int low, double vel, double gate,
                   double pan) {
  const auto toks = ParseTones(pat);
  if (toks.empty()) return;
  const double start = static_cast<double>(bar) * StepsPerBar();
  const int total = bars * StepsPerBar();
  int cur = -1;
  double curStart = 0, curLen = 0;
  auto flush = [&]() {
    if (cur >= 0) Note(ins, curStart, curLen * gate, cur, vel, pan);
    cur = -1;
  };
  for (int s = 0; s < total; ++s) {
    const ToneTok& t = toks[s % toks.size()];
    const double step = start + s;
    if (t.hold) {
      if (cur >= 0) curLen += 1;
      continue;
    }
    flush();
    if (t.rest) continue;
    const Chord c = ChordAt(step);
    std::vector<int> tones;
    // Builds five octaves of chord tones from low upwards. For C major with low 60 the ladder is
    // 60, 64, 67, 72 and so on, so index 3 is the upper C.
    for (int o = 0; o < 5; ++o)
      for (int iv : c.iv) tones.push_back(Above((c.root + iv) % 12, low) + 12 * o);
    std::sort(tones.begin(), tones.end());
    tones.erase(std::unique(tones.begin(), tones.end()), tones.end());
    // Out-of-range indexes stick to the lowest or highest rung.
    const int idx = std::clamp(t.tone, 0, static_cast<int>(tones.size()) - 1);
    cur = tones[idx] + 12 * t.oct;
    curStart = step;
    curLen = 1;
  }
  flush();
}

void Composer::Pad(int ins, int bar, int bars, int center, double vel, const std::string& rhythm,
                   int maxVoices, double pan) {
  const double start = static_cast<double>(bar) * StepsPerBar();
  const double end = start + static_cast<double>(bars) * StepsPerBar();
  // Puts each chord note into the octave from center - 6 to center + 5, so the hand stays put
  // while chords change. With center 60, C major comes out as 55, 60, 64.
  auto voicing = [&](const Chord& c) {
    std::vector<int> iv = c.iv;
    while (static_cast<int>(iv.size()) > maxVoices) {
      // Drop the fifth first, then the highest extension.
      auto it = std::find(iv.begin(), iv.end(), 7);
      // With three voices, {0, 4, 7, 10, 14} loses 7, then 14, leaving {0, 4, 10}. The size test
      // makes a plain triad lose its top note instead.
      if (it != iv.end() && iv.size() > 3) iv.erase(it);
      else iv.pop_back();
    }
    std::vector<int> ps;
    for (int v : iv) ps.push_back(Above((c.root + v) % 12, center - 6));
    std::sort(ps.begin(), ps.end());
    return ps;
  };
  auto play = [&](double s0, double len) {
    // Split at chord changes.
    double s = s0;
    const double e = s0 + len;
    while (s < e - 1e-9) {
      double next = e;
      // Finds the earliest change strictly after s. The tolerance keeps a change at s itself from
      // producing an empty segment.
      for (const auto& p : chords_)
        if (p.first > s + 1e-9 && p.first < next) next = p.first;
      const Chord c = ChordAt(s);
      int k = 0;
      for (int p : voicing(c)) {
        // Voices alternate left and right from the lowest up, 0.25 off the pan, or half that when
        // the pitch divides by 3. A single-voice pad stays at pan.
        const double pp = maxVoices > 1 ? pan + 0.25 * (k++ % 2 ? 1 : -1) * (p % 3 ? 1 : 0.5) : pan;
        Note(ins, s, (next - s) * 0.98, p, vel, pp);
      }
      s = next;
    }
  };
  // Without a rhythm the chord is sustained and struck again only where the chord changes.
  if (rhythm.empty()) {
    play(start, end - start);
    return;
  }
  std::string r;
  for (char ch : rhythm)
    if (ch != ' ' && ch != '|') r += ch;
  const int total = static_cast<int>(end - start);
  for (int s = 0; s < total; ++s) {
    // A stroke begins at 'x' and runs through the '-' steps after it, even past the pattern's
    // wrap. The loop then visits those steps too and skips them here.
    if (r[s % r.size()] != 'x') continue;
    int len = 1;
    while (s + len < total && r[(s + len) % r.size()] == '-') ++len;
    play(start + s, len);
  }
}

// 'x' is a normal hit, 'X' an accent and 'o' a soft one; any other character is a silent step.
// Spaces and '|' take no time.
void Composer::Drum(int ins, int bar, int bars, const std::string& pat, double vel, double pitch) {
  std::string p;
  for (char ch : pat)
    if (ch != ' ' && ch != '|') p += ch;
  if (p.empty()) return;
  const double start = static_cast<double>(bar) * StepsPerBar();
  const int total = bars * StepsPerBar();
  for (int s = 0; s < total; ++s) {
    const char ch = p[s % p.size()];
    double v;
    switch (ch) {
      case 'x': v = vel; break;
      case 'X': v = std::min(1.0, vel * 1.25); break;
      case 'o': v = vel * 0.45; break;
      default: continue;
    }
    Note(ins, start + s, 1, pitch, v);
  }
}

// ------------------------------------------------------------------ rendering

namespace {

struct Buses {
  Stereo dry, rev, dly;
  void Resize(size_t n) { dry.Resize(n); rev.Resize(n); dly.Resize(n); }
};

// Renders the events of one share into b: every `step`th event from `from`
// that is not the melody's; the melody's events go into mel (when given, else
// into b of share 0), so that the melody can be measured on its own.
void RenderEvents(const Composer& c, size_t from, size_t step, Buses& b, Buses* mel) {
  const auto& evs = c.Events();
  const auto& ins = c.Instruments();
  const size_t n = b.dry.size();
  Stereo tmp;
  for (size_t i = 0; i < evs.size(); ++i) {
    Buses* into = &b;
    if (evs[i].melody) {
      // Share 0 alone renders the melody, so mel has a single writing thread and needs no lock.
      if (from != 0) continue;
      if (mel) into = mel;
    } else if (i % step != from) {
      continue;
    }
    const Instrument& in = ins[evs[i].ins];
    RenderNote(in, evs[i].ev, tmp);
    const double pan = std::clamp(in.pan + evs[i].ev.pan, -1.0, 1.0);
    // Equal-power panning scaled by the square root of 2: the centre has gain 1 on both sides, a
    // hard side about 1.41 and 0.
    const float gl = static_cast<float>(std::cos((pan + 1.0) * kPi / 4.0) * 1.41421356);
    const float gr = static_cast<float>(std::sin((pan + 1.0) * kPi / 4.0) * 1.41421356);
    const float rs = static_cast<float>(in.reverbSend), ds = static_cast<float>(in.delaySend);
    int64_t pos = static_cast<int64_t>(std::llround(evs[i].ev.time * kRate));
    if (pos < 0) pos = 0;
    // Whatever rings past the end of the bus is cut; the caller leaves a tail for it.
    for (size_t k = 0; k < tmp.size() && static_cast<size_t>(pos) + k < n; ++k) {
      const size_t j = pos + k;
      const float l = tmp.l[k] * gl, r = tmp.r[k] * gr;
      into->dry.l[j] += l;
      into->dry.r[j] += r;
      if (rs > 0) { into->rev.l[j] += l * rs; into->rev.r[j] += r * rs; }
      if (ds > 0) { into->dly.l[j] += l * ds; into->dly.r[j] += r * ds; }
    }
  }
}

// Runs a stateful stereo effect over a periodic signal of period n so that its
// output is periodic too: warm up on the end of the period first.
template <class Fx>
void RunPeriodic(Fx& fx, const Stereo& in, size_t n, bool loop, Stereo& out) {
  out.Resize(n);
  float l, r;
  if (loop) {
    // At most the last 40 s are run with the output dropped, so that echoes from the loop's end
    // are already sounding at its start. A shorter loop is run through once.
    const size_t warm = std::min(n, static_cast<size_t>(40 * kRate));
    for (size_t i = n - warm; i < n; ++i) fx.Process(in.l[i], in.r[i], l, r);
  }
  for (size_t i = 0; i < n; ++i) {
    fx.Process(in.l[i], in.r[i], l, r);
    out.l[i] = l;
    out.r[i] = r;
  }
}

struct HighPass {
  double a, xl = 0, yl = 0, xr = 0, yr = 0;
  explicit HighPass(double hz) : a(1.0 / (1.0 + 2.0 * kPi * hz / kRate)) {}
  void Process(float il, float ir, float& ol, float& orr) {
    // One-pole filter: a constant input adds no difference, so the output decays to zero, while
    // fast changes pass nearly unaltered.
    yl = a * (yl + il - xl); xl = il;
    yr = a * (yr + ir - xr); xr = ir;
    ol = static_cast<float>(yl);
    orr = static_cast<float>(yr);
  }
};

// Look-ahead peak limiter, as a gain for every frame: the gain follows the sliding
// minimum of the gain each sample needs, recovers with a release time, and is
// smoothed over the look-ahead window so that it never lets a sample exceed the
// ceiling. For a loop the gain curve wraps around so that the end still joins
// the start. The same curve serves the melody's share of the mix.
std::vector<float> LimiterGain(const std::vector<float>& pcm, int ch, bool loop, double ceiling) {
  const size_t n = pcm.size() / ch;
  const int A = 96;  // look-ahead, about 2 ms
  std::vector<float> need(n);
  for (size_t i = 0; i < n; ++i) {
    double p = 0.0;
    for (int c = 0; c < ch; ++c) p = std::max(p, static_cast<double>(std::fabs(pcm[i * ch + c])));
    // A peak of 2 under a ceiling of 0.9 needs 0.45. The loudest channel decides for the whole
    // frame, so the stereo balance does not move.
    need[i] = static_cast<float>(p > ceiling ? ceiling / p : 1.0);
  }
  auto at = [&](long i) -> float {
    if (i < 0 || i >= static_cast<long>(n)) {
      if (!loop) return 1.0f;
      i = ((i % static_cast<long>(n)) + static_cast<long>(n)) % static_cast<long>(n);
    }
    return need[i];
  };
  // Sliding minimum over [i - A, i + A] (monotonic deque).
  std::vector<float> h(n);
  {
    // Values rise from head to back, so the head is the window's minimum. Each frame enters once,
    // which keeps the cost linear; the used-up front is trimmed now and then.
    std::vector<std::pair<long, float>> dq;
    size_t head = 0;
    long next = -A;
    for (long i = 0; i < static_cast<long>(n); ++i) {
      while (next <= i + A) {
        const float v = at(next);
        while (dq.size() > head && dq.back().second >= v) dq.pop_back();
        dq.emplace_back(next, v);
        ++next;
      }
      while (dq[head].first < i - A) ++head;
      h[i] = dq[head].second;
      if (head > 4096) { dq.erase(dq.begin(), dq.begin() + head); head = 0; }
    }
  }
  // Release: the gain climbs back towards 1 with a time constant of about 120 ms.
  const float k = static_cast<float>(1.0 - std::exp(-1.0 / (0.12 * kRate)));
  // A loop runs the release twice: the first pass only carries r to the end, so the second starts
  // as if the loop had just played.
  float r = 1.0f;
  for (int pass = loop ? 0 : 1; pass < 2; ++pass)
    for (size_t i = 0; i < n; ++i) {
      // Drops take effect at once, since h already dips A frames before the peak; only the way
      // back up is slowed.
      r = std::min(h[i], r + (1.0f - r) * k);
      if (pass == 1) h[i] = r;
    }
  // Smoothing: a centred moving average over A samples stays below every need it covers.
  const int W = A / 2;
  double acc = 0.0;
  auto hv = [&](long i) -> double {
    if (i < 0 || i >= static_cast<long>(n)) {
      if (!loop) return 1.0;
      i = ((i % static_cast<long>(n)) + static_cast<long>(n)) % static_cast<long>(n);
    }
    return h[i];
  };
  for (long j = -W; j <= W; ++j) acc += hv(j);
  std::vector<float> gain(n);
  for (long i = 0; i < static_cast<long>(n); ++i) {
    gain[i] = static_cast<float>(acc / (2 * W + 1));
    acc += hv(i + W + 1) - hv(i - W);
  }
  return gain;
}

// The mix bus of a song: echo, reverb, their returns, a high-pass against
// rumble and the fade-out. Takes the buses (and frees them).
Stereo MixBus(const Composer& c, Buses& b) {
  const size_t n = static_cast<size_t>(c.Info().frames);
  const bool loop = c.Info().loop;
  const MixSettings& m = c.mix;
  Stereo echoOut;
  {
    // The delay is given in steps, so the repeats follow the song's tempo.
    Echo echo(m.echoSteps * c.StepSec(), m.echoFeedback, m.echoDamp);
    RunPeriodic(echo, b.dly, n, loop, echoOut);
  }
  b.dly = Stereo();
  for (size_t i = 0; i < n; ++i) {
    // Part of the echo goes into the reverb, so the echo has to run first.
    b.rev.l[i] += 0.3f * echoOut.l[i];
    b.rev.r[i] += 0.3f * echoOut.r[i];
  }
  Stereo revOut;
  {
    Reverb rv(m.reverbRoom, m.reverbDamp, m.reverbWidth);
    RunPeriodic(rv, b.rev, n, loop, revOut);
  }
  b.rev = Stereo();
  for (size_t i = 0; i < n; ++i) {
    b.dry.l[i] += static_cast<float>(m.reverbReturn) * revOut.l[i] + static_cast<float>(m.echoReturn) * echoOut.l[i];
    b.dry.r[i] += static_cast<float>(m.reverbReturn) * revOut.r[i] + static_cast<float>(m.echoReturn) * echoOut.r[i];
  }
  revOut = Stereo();
  echoOut = Stereo();
  Stereo mix;
  {
    HighPass hp(18.0);
    RunPeriodic(hp, b.dry, n, loop, mix);
  }
  b.dry = Stereo();
  if (!loop && m.fadeOut > 0.0) {
    const size_t f = std::min(n, static_cast<size_t>(m.fadeOut * kRate));
    for (size_t i = 0; i < f; ++i) {
      // i counts back from the last frame, which gets gain 0; the raised cosine climbs to nearly 1
      // at the start of the fade.
      const double x = static_cast<double>(i) / f;  // 0 at the end
      const float g = static_cast<float>(0.5 - 0.5 * std::cos(kPi * x));
      mix.l[n - 1 - i] *= g;
      mix.r[n - 1 - i] *= g;
    }
  }
  return mix;
}

// Interleaves the mix into the song's channels (mono: the mean of both sides).
std::vector<float> Interleave(const Stereo& mix, int ch) {
  const size_t n = mix.size();
  std::vector<float> out(n * ch);
  for (size_t i = 0; i < n; ++i) {
    // ch has to be 1 or 2, as the other branch writes two samples per frame.
    if (ch == 1) {
      out[i] = 0.5f * (mix.l[i] + mix.r[i]);
    } else {
      out[2 * i] = mix.l[i];
      out[2 * i + 1] = mix.r[i];
    }
  }
  return out;
}

}  // namespace

// Returns frames times channels samples. A given melody vector receives the melody's own share at
// the same gain as in the full mix.
std::vector<float> RenderSong(const Composer& c, int threads, std::vector<float>* melody) {
  const size_t n = static_cast<size_t>(c.Info().frames);
  const bool loop = c.Info().loop;
  // Ten seconds of room for notes that ring past the end; a loop folds them back to its start,
  // other songs drop them.
  const size_t tail = static_cast<size_t>(10 * kRate);
  threads = std::max(1, threads);
  std::vector<Buses> parts(threads);
  Buses mel;
  if (melody) mel.Resize(n + tail);
  {
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t) {
      parts[t].Resize(n + tail);
      // t is captured by value because the loop changes it; parts already has its full size, so
      // the references stay valid.
      pool.emplace_back([&, t]() { RenderEvents(c, t, threads, parts[t], melody ? &mel : nullptr); });
    }
    for (auto& th : pool) th.join();
  }
  Buses& b = parts[0];
  auto add = [&](const Buses& o) {
    for (size_t i = 0; i < n + tail; ++i) {
      b.dry.l[i] += o.dry.l[i]; b.dry.r[i] += o.dry.r[i];
      b.rev.l[i] += o.rev.l[i]; b.rev.r[i] += o.rev.r[i];
      b.dly.l[i] += o.dly.l[i]; b.dly.r[i] += o.dly.r[i];
    }
  };
  for (int t = 1; t < threads; ++t) {
    add(parts[t]);
    parts[t] = Buses();
  }
  // The melody was kept out of the shares, so it joins the full mix here, while mel stays intact
  // for its own pass.
  if (melody) add(mel);
  // Wrap the tails of the last notes around to the start of the loop.
  for (Buses* bs : {&b, &mel})
    for (Stereo* s : {&bs->dry, &bs->rev, &bs->dly}) {
      if (s->size() == 0) continue;
      if (loop)
        for (size_t i = n; i < n + tail; ++i) {
          s->l[i - n] += s->l[i];
          s->r[i - n] += s->r[i];
        }
      s->l.resize(n);
      s->r.resize(n);
    }
  const MixSettings& m = c.mix;
  const int ch = c.Info().channels;
  std::vector<float> out = Interleave(MixBus(c, b), ch);
  // The tiny starting peak keeps the division below finite for a silent song.
  double sum = 0.0, peak = 1e-9;
  for (size_t i = 0; i < n; ++i) {
    double s2 = 0.0;
    for (int k = 0; k < ch; ++k) {
      const double v = out[i * ch + k];
      s2 += v * v;
      peak = std::max(peak, std::fabs(v));
    }
    sum += s2 / ch;
  }
  const double rms = std::sqrt(sum / n) + 1e-12;
  // Bring the level up to the wanted loudness (or RMS), allowing the limiter
  // at most maxReduction of gain reduction on the loudest peaks.
  const double most = m.peak * m.maxReduction / peak;
  auto level = [&](const std::vector<float>& pcm) {
    const Loudness l = MeasureLoudness(pcm, ch, 1.0, m.loudestWindow);
    return m.loudestWindow ? l.momentaryMax : l.integrated;
  };
  double g = m.fixedGain;
  // A negative loudness selects the loudness target, otherwise the RMS target applies. Aiming at
  // -14 from -20 gives 6 dB, a gain of about 2, unless the cap is lower. A positive fixedGain
  // skips all this and the limiter too.
  if (g <= 0.0) g = std::min(m.loudness < 0.0 ? std::pow(10.0, (m.loudness - level(out)) / 20.0) : m.targetRms / rms, most);
  std::vector<float> gain;
  // Kept only when aiming at a loudness; being empty also switches off the correction loop.
  const std::vector<float> unlimited = m.fixedGain <= 0.0 && m.loudness < 0.0 ? out : std::vector<float>();
  auto apply = [&]() {
    for (size_t i = 0; i < out.size(); ++i) out[i] = static_cast<float>(out[i] * g);
    gain.clear();
    // An empty gain curve afterwards means the limiter did not run.
    if (m.fixedGain <= 0.0 && peak * g > m.peak) {
      gain = LimiterGain(out, ch, loop, m.peak);
      for (size_t i = 0; i < n; ++i)
        for (int k = 0; k < ch; ++k) out[i * ch + k] *= gain[i];
    }
  };
  apply();
  // The limiter takes a little loudness off: correct the gain (a few times at
  // most, as more gain means more limiting).
  for (int pass = 0; pass < 3 && !gain.empty() && !unlimited.empty(); ++pass) {
    // Falling 0.5 dB short raises g by about 6 percent. The loop ends once the change is below
    // half a percent, which includes having reached the cap.
    const double lost = m.loudness - level(out);
    const double g2 = std::min(g * std::pow(10.0, lost / 20.0), most);
    if (std::fabs(g2 / g - 1.0) < 0.005) break;
    g = g2;
    // apply scales out in place, so each try has to start from the unlimited samples.
    out = unlimited;
    apply();
  }
  if (melody) {
    *melody = Interleave(MixBus(c, mel), ch);
    // Using the full mix's limiter curve, not one of its own, keeps the melody at the level it has
    // inside the mix.
    for (size_t i = 0; i < n; ++i)
      for (int k = 0; k < ch; ++k) (*melody)[i * ch + k] *= static_cast<float>(g * (gain.empty() ? 1.0f : gain[i]));
  }
  return out;
}

}  // namespace gen
