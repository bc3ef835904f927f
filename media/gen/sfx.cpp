// The four sound effects (WAV blocks 1-4).
#include "sfx.h"

#include "compose.h"
#include "instruments.h"

namespace gen {

namespace {

// Steps of 0.1 s (150 BPM, sixteenths).
SongInfo EffectInfo(const char* name, int64_t frames, uint64_t seed) {
  SongInfo s;
  s.name = name;
  s.frames = frames;
  s.channels = 2;
  s.loop = false;
  s.bpm = 150.0;
  s.seed = seed;
  return s;
}

// Brings the effect to its loudness, its peaks held under the ceiling by at
// most `limit` of gain reduction.
std::vector<float> Finish(Composer& c, double loudness, double limit, double fade) {
  c.mix.loudness = loudness;
  c.mix.loudestWindow = true;
  c.mix.peak = 0.89;
  c.mix.maxReduction = limit;
  c.mix.fadeOut = fade;
  return RenderSong(c);
}

}  // namespace

// 1: apple taken, 0.228 s: a bright two-note chime.
std::vector<float> EffectAppleTaken(double loudness) {
  Composer c(EffectInfo("apple", 10041, 101));
  Instrument bell = preset::Bell();
  bell.fmRatio = 4.0; bell.fmIndex = 1.1; bell.fmIndexDecay = 0.1; bell.cutoff = 9000;
  bell.decay = 0.5; bell.release = 0.08; bell.gain = 0.5; bell.reverbSend = 0.25; bell.delaySend = 0;
  const int b = c.Add(bell);
  Instrument tick = preset::Pluck(0.5, 0.9);
  tick.gain = 0.5; tick.reverbSend = 0.1; tick.delaySend = 0;
  const int p = c.Add(tick);
  c.Note(b, 0.0, 0.4, 88, 0.85, -0.15);  // E6
  c.Note(p, 0.0, 0.4, 76, 0.7, -0.15);
  c.Note(b, 0.45, 0.9, 95, 1.0, 0.15);   // B6
  c.Note(p, 0.45, 0.9, 83, 0.7, 0.15);
  c.mix.reverbRoom = 0.5; c.mix.reverbReturn = 0.5;
  c.mix.echoReturn = 0.0;
  return Finish(c, loudness, 1.5, 0.06);
}

// 2: runner caught, 1.719 s: a happy rising arpeggio with a sparkling top.
std::vector<float> EffectRunnerCaught(double loudness) {
  Composer c(EffectInfo("caught", 75797, 102));
  Instrument lead = preset::ChipLead(0.25);
  lead.decay = 0.25; lead.sustain = 0.3; lead.release = 0.1; lead.vibDepth = 0; lead.gain = 0.3;
  const int l = c.Add(lead);
  Instrument bell = preset::Bell();
  bell.decay = 1.2; bell.gain = 0.28;
  const int b = c.Add(bell);
  Instrument bass = preset::RoundBass();
  bass.gain = 0.3;
  const int bs = c.Add(bass);
  // C major up two octaves in quick steps, then G7 -> C sparkle.
  static const int kUp[] = {72, 76, 79, 84, 88, 91, 96};
  for (int i = 0; i < 7; ++i) {
    const double t = i * 0.6;
    c.Note(l, t, 0.55, kUp[i], 0.75 + 0.03 * i, (i % 2 ? 0.25 : -0.25));
    c.Note(b, t, 0.5, kUp[i] + 12, 0.5 + 0.05 * i, (i % 2 ? -0.3 : 0.3));
  }
  c.Note(l, 4.3, 2.5, 91, 0.85, -0.1);
  c.Note(l, 4.3, 2.5, 88, 0.7, 0.1);
  c.Note(b, 4.3, 4.0, 100, 0.8, 0.2);
  c.Note(b, 4.9, 4.0, 103, 0.6, -0.2);
  c.Note(bs, 0.0, 2.2, 48, 0.8);
  c.Note(bs, 2.4, 1.8, 43, 0.75);
  c.Note(bs, 4.3, 4.0, 48, 0.85);
  c.mix.reverbRoom = 0.6; c.mix.reverbReturn = 0.5;
  c.mix.echoSteps = 1.5; c.mix.echoFeedback = 0.3; c.mix.echoReturn = 0.4;
  return Finish(c, loudness, 1.5, 0.45);
}

// 3: extra life, 2.780 s: a brass fanfare over a timpani roll, ending on a bright chord.
std::vector<float> EffectExtraLife(double loudness) {
  Composer c(EffectInfo("extralife", 122585, 103));
  Instrument brass = preset::Brass();
  brass.gain = 0.3; brass.release = 0.2;
  const int br = c.Add(brass);
  Instrument brass2 = preset::Brass();
  brass2.gain = 0.2; brass2.cutoff = 600; brass2.pan = 0.0;
  const int b2 = c.Add(brass2);
  Instrument tom = preset::DrumKit(DrumType::Tom, 0.5, 0.15);
  const int tm = c.Add(tom);
  const int cr = c.Add(preset::DrumKit(DrumType::Crash, 0.22, 0.2));
  Instrument bell = preset::Bell();
  bell.gain = 0.16;
  const int bl = c.Add(bell);
  // Triplet pickup G G G, then C (held), then G C E and a long G with vibrato.
  const double tr = 0.8;  // one triplet note (0.08 s)
  c.Note(br, 0.0, tr * 0.8, 67, 0.75, -0.1);
  c.Note(br, tr, tr * 0.8, 67, 0.75, -0.1);
  c.Note(br, 2 * tr, tr * 0.8, 67, 0.8, -0.1);
  c.Note(br, 3 * tr, 2.6, 72, 0.9, -0.1);
  c.Note(br, 6.0, 1.0, 67, 0.8, -0.1);
  c.Note(br, 7.2, 1.0, 72, 0.85, -0.1);
  c.Note(br, 8.4, 1.0, 76, 0.9, -0.1);
  c.Note(br, 9.6, 15.0, 79, 1.0, -0.1);
  // Harmony below.
  c.Note(b2, 3 * tr, 2.6, 64, 0.8, 0.25);
  c.Note(b2, 9.6, 15.0, 76, 0.85, 0.25);
  c.Note(b2, 9.6, 15.0, 72, 0.85, -0.25);
  c.Note(b2, 9.6, 15.0, 60, 0.8, 0.0);
  for (int i = 0; i < 6; ++i) c.Note(tm, 6.0 + i * 0.6, 0.5, 43, 0.45 + 0.07 * i);
  c.Note(tm, 3 * tr, 1.0, 36, 0.8);
  c.Note(tm, 9.6, 1.0, 36, 1.0);
  c.Note(cr, 9.6, 1.0, 60, 0.8);
  c.Note(bl, 9.6, 6.0, 91, 0.6, 0.3);
  c.Note(bl, 10.2, 6.0, 96, 0.5, -0.3);
  c.mix.reverbRoom = 0.7; c.mix.reverbReturn = 0.55;
  c.mix.echoReturn = 0.0;
  return Finish(c, loudness, 1.5, 0.9);
}

// 4: life lost, 1.377 s: a sad descending "wah wah wah waaah" on a muted
// trumpet, pitched where it cuts through the music (0.5 to 3 kHz).
std::vector<float> EffectLifeLost(double loudness) {
  Composer c(EffectInfo("lifelost", 60736, 104));
  Instrument tp = preset::Brass();
  tp.cutoff = 900; tp.keyTrack = 0.5; tp.resonance = 0.45; tp.envAmount = 1.6;
  tp.fAttack = 0.06; tp.fDecay = 0.2; tp.fSustain = 0.3;
  tp.attack = 0.015; tp.release = 0.08; tp.vibDepth = 0; tp.gain = 0.35;
  const int a = c.Add(tp);
  Instrument slide = tp;
  slide.vibDepth = 35; slide.vibRate = 6.5; slide.vibDelay = 0.2;
  slide.fDecay = 0.5; slide.fSustain = 0.4;
  slide.glideFrom = 1.5; slide.glideTime = 0.7;
  const int s = c.Add(slide);
  Instrument low = tp;  // the same line a sixth below, softer
  low.gain = 0.2; low.pan = 0.2;
  const int l = c.Add(low);
  Instrument lowSlide = slide;
  lowSlide.gain = 0.2; lowSlide.pan = 0.2;
  const int ls = c.Add(lowSlide);
  c.Note(a, 0.0, 2.0, 79, 0.85, -0.1);    // G5
  c.Note(a, 2.4, 2.0, 78, 0.8, -0.1);     // F#5
  c.Note(a, 4.8, 2.0, 77, 0.75, -0.1);    // F5
  c.Note(s, 7.2, 5.6, 74.5, 0.85, -0.1);  // E5 sliding down to D#5 with vibrato
  c.Note(l, 0.0, 2.0, 70, 0.8);           // Bb4
  c.Note(l, 2.4, 2.0, 69, 0.75);
  c.Note(l, 4.8, 2.0, 68, 0.7);
  c.Note(ls, 7.2, 5.6, 65.5, 0.8);
  c.mix.reverbRoom = 0.5; c.mix.reverbReturn = 0.35;
  c.mix.echoReturn = 0.0;
  return Finish(c, loudness, 1.8, 0.3);
}

}  // namespace gen
