/*
 * Turns one note at a time into stereo samples and provides the reverb and echo that work on a
 * running signal. RenderNote works out the length, sizes the buffer, hands it to the renderer for
 * the instrument's kind, then smooths the ends and applies the gain. The renderers build their
 * sound from the same small parts: a band-limited oscillator, a state-variable filter and an ADSR
 * envelope, created afresh for each note, so notes share no state. Reverb and Echo are the
 * opposite: their delay lines carry over from call to call, so samples must be fed in order.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>

namespace gen {

// Note 69 gives 440 Hz and 12 more doubles it. Note 60 gives 261.63 Hz, the reference used below
// for key tracking and decay times.
double MidiToHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

namespace {

// Used as exp(-kLn1000 * t / T), which reaches 0.001 at t = T, so T is the time to fall by 60 dB.
constexpr double kLn1000 = 6.907755278982137;  // decay to -60 dB

// Correction that rounds off a jump at the phase wrap, within one sample on either side. It runs
// from -1 at t = 0 up to 0 at t = dt, and from 0 at 1 - dt up to 1 just before the wrap. A saw
// going from 1 to -1 thus meets at 0 on both sides, which reduces aliasing.
inline double PolyBlep(double t, double dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

// Expects t in 0..1, and dt as the phase step per sample. Sine and triangle have no jumps and so
// need no correction.
inline double Osc(Wave w, double t, double dt, double pw) {
  switch (w) {
    case Wave::Sine: return std::sin(2.0 * kPi * t);
    case Wave::Triangle: return t < 0.5 ? 4.0 * t - 1.0 : 3.0 - 4.0 * t;
    case Wave::Saw: return 2.0 * t - 1.0 - PolyBlep(t, dt);
    case Wave::Square: pw = 0.5; [[fallthrough]];
    case Wave::Pulse: {
      double v = t < pw ? 1.0 : -1.0;
      v += PolyBlep(t, dt);
      // Phase measured from the falling edge. With pw = 0.25, t = 0.25 gives t2 = 1.0, wrapped to
      // 0, so the second correction lands exactly on that edge. It is subtracted because the edge
      // goes down.
      double t2 = t + 1.0 - pw;
      if (t2 >= 1.0) t2 -= 1.0;
      v -= PolyBlep(t2, dt);
      return v;
    }
  }
  return 0.0;
}

// Topology-preserving state-variable filter (Simper).
struct Svf {
  // With these starting coefficients the low and band outputs stay at 0, so Set has to run before
  // Run gives a useful signal. RenderSubtractive fills this struct by position, so the field order
  // matters.
  double ic1 = 0, ic2 = 0, a1 = 1, a2 = 0, a3 = 0, k = 2;
  void Set(double hz, double res) {
    // tan() grows without bound as hz nears half the sample rate; the upper limit keeps g at about
    // 6.3 or below.
    hz = std::clamp(hz, 15.0, kRate * 0.45);
    const double g = std::tan(kPi * hz / kRate);
    // Damping runs from 2 at no resonance to 0.1 at full. It does not reach 0, where the filter
    // would ring on undamped.
    k = 2.0 - 1.9 * std::clamp(res, 0.0, 1.0);
    a1 = 1.0 / (1.0 + g * (g + k));
    a2 = g * a1;
    a3 = g * a2;
  }
  // Returns low-pass; band and high on request.
  inline double Run(double v0, double* band = nullptr, double* high = nullptr) {
    const double v3 = v0 - ic2;
    const double v1 = a1 * ic1 + a2 * v3;
    const double v2 = ic2 + a2 * ic1 + a3 * v3;
    // The stored states are updated after v1 and v2, which both need the old values.
    ic1 = 2.0 * v1 - ic1;
    ic2 = 2.0 * v2 - ic2;
    if (band) *band = v1;
    if (high) *high = v0 - k * v1 - v2;
    return v2;
  }
};

// ADSR envelope, advanced sample by sample (or in steps of 8 samples).
struct Adsr {
  double a, d, s, r, gate;
  double level = 0.0;
  long pos = 0;
  const long gateN, attackN;
  const double dc, rc, dc8, rc8;
  // Converts seconds to samples and per-sample factors. The attack lasts at least one sample,
  // since Next divides by it, and the lower limit on decay and release avoids a division by zero.
  // dc8 and rc8 are the eighth powers, so one step of 8 decays as far as eight single steps.
  Adsr(double a_, double d_, double s_, double r_, double gate_)
      : a(a_), d(d_), s(s_), r(r_), gate(gate_),
        gateN(static_cast<long>(gate_ * kRate)),
        attackN(std::max(1L, static_cast<long>(a_ * kRate))),
        dc(std::exp(-kLn1000 / (std::max(d_, 1e-4) * kRate))),
        rc(std::exp(-kLn1000 / (std::max(r_, 1e-4) * kRate))),
        dc8(std::pow(dc, 8.0)),
        rc8(std::pow(rc, 8.0)) {}
  // Value at the current position, then advance by k samples (1 or 8).
  double Next(int k = 1) {
    // The level is returned as it was before the step, so a note's first value is 0.
    const double v = level;
    for (int step = 0; step < (k == 8 ? 1 : k); ++step) {
      const long p = pos;
      if (p < gateN) {
        if (p < attackN) {
          // With attackN = 100 and k = 1 the level goes 0.01, 0.02 and so on up to 1. With k = 8
          // the step may overshoot the end, hence the limit.
          level = std::min(1.0, static_cast<double>(p + k) / attackN);
          if (p + k >= attackN) level = 1.0;
        } else {
          // Closes in on the sustain level by a fixed ratio. From 1 towards s = 0.5, the level
          // after d seconds is 0.5005.
          level = s + (level - s) * (k == 8 ? dc8 : dc);
        }
      } else {
        // Release starts from whatever level was reached, so a note let go during its attack fades
        // without a jump.
        level *= (k == 8 ? rc8 : rc);
      }
    }
    pos += k;
    return v;
  }
};

// velSens sets how much velocity counts: at 0 the result is 1, at 1 it is vel itself. For example,
// velSens 0.5 and vel 0.6 give 0.8.
double VelAmp(const Instrument& ins, double vel) { return 1.0 - ins.velSens + ins.velSens * vel; }

void FinishTail(Stereo& out, size_t n) {
  // Short linear ramp to zero at the very end: no click when the note stops.
  const size_t ramp = std::min<size_t>(n, 96);
  for (size_t i = 0; i < ramp; ++i) {
    const float g = static_cast<float>(i) / ramp;
    // Counts back from the end: the last sample is multiplied by 0 and the gain rises towards the
    // front. In a note shorter than 112 samples the two ramps overlap and multiply.
    out.l[n - 1 - i] *= g;
    out.r[n - 1 - i] *= g;
  }
  const size_t att = std::min<size_t>(n, 16);  // tiny fade-in guards against a step at the start
  for (size_t i = 0; i < att; ++i) {
    const float g = static_cast<float>(i + 1) / (att + 1);
    out.l[i] *= g;
    out.r[i] *= g;
  }
}

// Works in semitones, so the offsets simply add up. A glide with glideFrom = -2 and glideTime =
// 0.1 is at -1 after 0.05 s. Vibrato depth is in cents, hence the / 100; it starts at zero phase
// and fades in over 0.3 s, so the pitch does not jump when it sets in.
double PitchAt(const Instrument& ins, const NoteEvent& ev, double t) {
  double p = ev.pitch;
  if (ins.pitchEnv != 0.0) p += ins.pitchEnv * std::exp(-t / std::max(ins.pitchDecay, 1e-4));
  if (ins.glideTime > 0.0 && t < ins.glideTime) p += ins.glideFrom * (1.0 - t / ins.glideTime);
  if (ins.vibDepth > 0.0 && t > ins.vibDelay) {
    const double ramp = std::min(1.0, (t - ins.vibDelay) / 0.3);
    p += ramp * ins.vibDepth / 100.0 * std::sin(2.0 * kPi * ins.vibRate * (t - ins.vibDelay));
  }
  return p;
}

void RenderSubtractive(const Instrument& ins, const NoteEvent& ev, Stereo& out, size_t n) {
  Rng rng(ev.seed);
  const int voices = std::max(1, ins.unison);
  std::vector<double> ph1(voices), ph2(voices), det(voices), panL(voices), panR(voices);
  for (int v = 0; v < voices; ++v) {
    // Random starting phases keep the unison voices from lining up at the attack. They come from
    // the event's seed, as does the noise below.
    ph1[v] = rng.Uniform();
    ph2[v] = rng.Uniform();
    // Spreads the voices evenly over -1..1, so three sit at -1, 0 and 1. A single voice is handled
    // apart, as voices - 1 would be zero. A unisonDetune of 20 cents puts the outer voices at -10
    // and +10.
    const double pos = voices == 1 ? 0.0 : (2.0 * v / (voices - 1) - 1.0);
    det[v] = std::pow(2.0, pos * ins.unisonDetune * 0.5 / 1200.0);
    const double p = pos * ins.unisonSpread;
    // Equal-power panning: the squares of the two gains add up to 1. The spread must not exceed 1,
    // or a square root would get a negative number.
    panL[v] = std::sqrt(0.5 * (1.0 - p));
    panR[v] = std::sqrt(0.5 * (1.0 + p));
  }
  // Voices with unrelated phases add in power, so dividing by the square root of their number
  // keeps the loudness about even.
  const double norm = 1.0 / std::sqrt(static_cast<double>(voices));
  const bool stereo = voices > 1 && ins.unisonSpread > 0.0;
  Svf fl, fr;
  Adsr amp{ins.attack, ins.decay, ins.sustain, ins.release, ev.dur};
  Adsr fenv{ins.fAttack, ins.fDecay, ins.fSustain, ins.release, ev.dur};
  const double va = VelAmp(ins, ev.vel);
  const double r2 = std::pow(2.0, ins.detune2 / 1200.0 + ins.octave2);
  double subPh = 0.0;
  double freq = MidiToHz(ev.pitch);
  for (size_t i = 0; i < n; ++i) {
    const double t = i / kRate;
    // Pitch and filter are updated once per 8 samples to save costly calls. fenv.Next(8) depends
    // on this interval; if one changes, the other must too.
    if ((i & 7) == 0) {
      freq = MidiToHz(PitchAt(ins, ev, t));
      if (ins.filter) {
        const double fe = fenv.Next(8);
        // Key tracking uses the written pitch, so glide and vibrato do not move the cutoff. With
        // keyTrack 0.5, a note an octave above middle C raises it by a factor of 1.41. The
        // envelope and velocity terms are in octaves, with velocity 0.7 as neutral.
        double hz = ins.cutoff * std::pow(MidiToHz(ev.pitch) / 261.63, ins.keyTrack) *
                    std::pow(2.0, ins.envAmount * fe + ins.velToCutoff * (ev.vel - 0.7));
        fl.Set(hz, ins.resonance);
        // The right filter takes over the new coefficients but keeps its own two states; resetting
        // those would click.
        fr = Svf{fr.ic1, fr.ic2, fl.a1, fl.a2, fl.a3, fl.k};
      }
    }
    double sl = 0.0, sr = 0.0;
    for (int v = 0; v < voices; ++v) {
      const double dt1 = freq * det[v] / kRate;
      double s = Osc(ins.wave1, ph1[v], dt1, ins.pulseWidth);
      ph1[v] += dt1;
      if (ph1[v] >= 1.0) ph1[v] -= 1.0;
      if (ins.mix2 > 0.0) {
        const double dt2 = dt1 * r2;
        s += ins.mix2 * Osc(ins.wave2, ph2[v], dt2, ins.pulseWidth);
        ph2[v] += dt2;
        if (ph2[v] >= 1.0) ph2[v] -= 1.0;
      }
      sl += s * panL[v];
      sr += s * panR[v];
    }
    // A centred voice has a pan gain of 0.707 per side, and 1.414 brings it back to 1.
    sl *= norm * 1.41421356;
    sr *= norm * 1.41421356;
    double extra = 0.0;
    if (ins.subLevel > 0.0) {
      extra += ins.subLevel * std::sin(2.0 * kPi * subPh);
      // Half the note's frequency, so the sub sine lies an octave below.
      subPh += freq * 0.5 / kRate;
      if (subPh >= 1.0) subPh -= 1.0;
    }
    if (ins.noiseLevel > 0.0) extra += ins.noiseLevel * rng.Bipolar();
    sl += extra;
    sr += extra;
    if (ins.filter) {
      sl = fl.Run(sl);
      // Without stereo spread both channels are identical here, so the second filter run is saved.
      sr = stereo ? fr.Run(sr) : sl;
    } else if (!stereo) {
      sr = sl;
    }
    const double e = amp.Next() * va;
    out.l[i] = static_cast<float>(sl * e);
    out.r[i] = static_cast<float>(sr * e);
  }
}

// Phase modulation: one or two sine modulators shift the phase of a sine carrier. The first index
// falls from its full value to the fmIndexSustain fraction, the second to zero, so the tone is
// brightest at the attack. Velocity scales both indices from 0.5 to 1, which makes soft notes
// duller as well.
void RenderFm(const Instrument& ins, const NoteEvent& ev, Stereo& out, size_t n) {
  Adsr amp{ins.attack, ins.decay, ins.sustain, ins.release, ev.dur};
  const double va = VelAmp(ins, ev.vel);
  double pc = 0.0, pm = 0.0, pm2 = 0.0;
  Svf f;
  if (ins.filter) f.Set(ins.cutoff * std::pow(MidiToHz(ev.pitch) / 261.63, ins.keyTrack), ins.resonance);
  const double idxVel = 0.5 + 0.5 * ev.vel;
  double freq = MidiToHz(ev.pitch);
  for (size_t i = 0; i < n; ++i) {
    const double t = i / kRate;
    if ((i & 7) == 0) freq = MidiToHz(PitchAt(ins, ev, t));
    const double idx = ins.fmIndex * idxVel *
                       (ins.fmIndexSustain + (1.0 - ins.fmIndexSustain) *
                                                 std::exp(-kLn1000 * t / std::max(ins.fmIndexDecay, 1e-4)));
    double mod = idx * std::sin(2.0 * kPi * pm);
    if (ins.fmIndex2 > 0.0) {
      mod += ins.fmIndex2 * idxVel * std::exp(-kLn1000 * t / std::max(ins.fmIndex2Decay, 1e-4)) *
             std::sin(2.0 * kPi * pm2);
      pm2 += freq * ins.fmRatio2 / kRate;
      pm2 -= std::floor(pm2);
    }
    double s = std::sin(2.0 * kPi * pc + mod);
    pc += freq / kRate;
    // Removing the whole part copes with steps larger than 1, which high ratios could produce.
    pc -= std::floor(pc);
    pm += freq * ins.fmRatio / kRate;
    pm -= std::floor(pm);
    if (ins.filter) s = f.Run(s);
    const double v = s * amp.Next() * va;
    out.l[i] = out.r[i] = static_cast<float>(v);
  }
}

// Plucked string as a delay loop: a burst of noise one period long circulates and is averaged a
// little on each pass, so it settles into a tone whose highs die first.
void RenderPluck(const Instrument& ins, const NoteEvent& ev, Stereo& out, size_t n) {
  Rng rng(ev.seed);
  const double freq = MidiToHz(ev.pitch);
  const double period = kRate / freq;
  const size_t len = static_cast<size_t>(period) + 4;
  std::vector<double> line(len * 2 + 8, 0.0);
  const size_t size = line.size();
  // Excitation: noise shaped by brightness and velocity.
  double lp = 0.0;
  // Coefficient of a one-pole low-pass: 1 leaves the noise raw, smaller values darken it. The
  // lower limit matters because at 0 the burst would be silent.
  const double b = std::clamp(ins.pluckBright * (0.6 + 0.4 * ev.vel), 0.02, 1.0);
  for (size_t i = 0; i < static_cast<size_t>(period); ++i) {
    lp += b * (rng.Bipolar() - lp);
    line[i] = lp;
  }
  // Remove DC of the excitation.
  double mean = 0.0;
  // The averaging in the loop hardly weakens a constant offset, so it would linger through the
  // note.
  for (size_t i = 0; i < static_cast<size_t>(period); ++i) mean += line[i];
  mean /= std::floor(period);
  for (size_t i = 0; i < static_cast<size_t>(period); ++i) line[i] -= mean;
  const double decayT = ins.pluckDecay * std::pow(261.63 / freq, 0.5);
  // Loop gain per pass. At 100 Hz and a decayT of 2 s there are 200 passes, so g = 0.001^(1/200),
  // about 0.966.
  const double g = std::pow(0.001, 1.0 / (decayT * freq));
  // With a sustain of 1 the envelope stays open until the gate ends, so the decay comes from the
  // loop alone.
  Adsr amp{0.001, 1e9, 1.0, ins.release, ev.dur};
  const double va = VelAmp(ins, ev.vel) * 2.0;
  Svf f;
  if (ins.filter) f.Set(ins.cutoff * std::pow(freq / 261.63, ins.keyTrack), ins.resonance);
  // Read position trails the write position by the period (fractional, linear interpolation).
  size_t w = static_cast<size_t>(period);
  double prev = 0.0;
  for (size_t i = 0; i < n; ++i) {
    // The average of x and prev delays by half a sample, so the read distance is shortened by 0.5
    // to keep the whole loop at one period and the note in tune.
    double rp = static_cast<double>(w) - (period - 0.5);
    while (rp < 0) rp += size;
    const size_t i0 = static_cast<size_t>(rp) % size;
    const size_t i1 = (i0 + 1) % size;
    const double fr = rp - std::floor(rp);
    const double x = line[i0] * (1.0 - fr) + line[i1] * fr;
    const double y = g * (0.5 * x + 0.5 * prev);
    prev = x;
    line[w % size] = y;
    ++w;
    double s = x;
    if (ins.filter) s = f.Run(s);
    const double v = s * amp.Next() * va;
    out.l[i] = out.r[i] = static_cast<float>(v);
  }
}

// Adds up to 12 decaying partials and a short hammer noise. The sines are made by rotating a point
// by a fixed angle per sample, which avoids a sin() call per partial.
void RenderPiano(const Instrument& ins, const NoteEvent& ev, Stereo& out, size_t n) {
  const double f0 = MidiToHz(ev.pitch);
  // Fewer partials for high notes: 440 Hz gets the full 12, 2000 Hz gets 4.
  const int partials = std::clamp(static_cast<int>(9000.0 / f0), 1, 12);
  const double base = std::min(7.0, 5.0 * std::pow(261.63 / f0, 0.7)) * ins.drumDecay;
  const double B = 0.0003;
  // Each partial: two slightly detuned strings as rotating phasors with a decay per sample.
  struct P { double c, s, cr, sr, c2, s2, cr2, sr2, amp, dec; };
  std::vector<P> ps;
  const double bright = ins.brightness * (0.5 + 0.7 * ev.vel);
  for (int k = 1; k <= partials; ++k) {
    // String stiffness pushes upper partials sharp; at k = 12 the factor is about 1.021.
    const double fk = f0 * k * std::sqrt(1.0 + B * k * k);
    if (fk > 16000.0) break;
    const double a = std::pow(1.0 / k, 2.2 - 1.4 * bright) * (k == 2 ? 0.8 : 1.0);
    // Higher partials fade sooner: the sixth takes a quarter of the time of the first.
    const double T = base / (1.0 + 0.6 * (k - 1));
    const double w1 = 2.0 * kPi * fk / kRate, w2 = 2.0 * kPi * fk * 1.0006 / kRate;
    // The second string is about one cent sharp, which gives a slow beating. It starts at its
    // peak, a quarter turn ahead; the damper's attack hides that step.
    ps.push_back({1.0, 0.0, std::cos(w1), std::sin(w1), 0.0, 1.0, std::cos(w2), std::sin(w2), a,
                  std::exp(-kLn1000 / (T * kRate))});
  }
  Adsr damper{0.002, 1e9, 1.0, ins.release, ev.dur};
  const double va = VelAmp(ins, ev.vel) * 0.5;
  Rng rng(ev.seed);
  Svf hammer;
  hammer.Set(std::min(8000.0, f0 * 6.0), 0.2);
  for (size_t i = 0; i < n; ++i) {
    double s = 0.0;
    for (P& p : ps) {
      s += p.amp * (p.s + 0.6 * p.s2);
      // Both new coordinates need the old pair, so they go into temporaries before anything is
      // written back.
      const double c1 = p.c * p.cr - p.s * p.sr, s1 = p.s * p.cr + p.c * p.sr;
      const double c2 = p.c2 * p.cr2 - p.s2 * p.sr2, s2 = p.s2 * p.cr2 + p.c2 * p.sr2;
      p.c = c1; p.s = s1; p.c2 = c2; p.s2 = s2;
      p.amp *= p.dec;
    }
    if ((i & 1023) == 1023) {  // keep the phasors on the unit circle
      for (P& p : ps) {
        // Rounding slowly changes the radius. Scaling it back to 1 does not disturb the decay,
        // which is held separately in amp.
        const double g1 = 1.0 / std::sqrt(p.c * p.c + p.s * p.s), g2 = 1.0 / std::sqrt(p.c2 * p.c2 + p.s2 * p.s2);
        p.c *= g1; p.s *= g1; p.c2 *= g2; p.s2 *= g2;
      }
    }
    // By sample 2000 the noise has fallen to exp(-10), so stopping there is inaudible.
    if (i < 2000) s += 0.15 * std::exp(-static_cast<double>(i) / 200.0) * hammer.Run(rng.Bipolar());
    const double v = s * damper.Next() * va;
    out.l[i] = out.r[i] = static_cast<float>(v);
  }
}

// Six detuned square waves: the classic metallic cymbal source.
struct Metal {
  // Staggered starting phases keep the six squares from switching together on the first sample.
  double ph[6] = {0, 0.13, 0.37, 0.51, 0.72, 0.89};
  double inc[6];
  explicit Metal(double tone) {
    // These frequencies share no simple ratios, so the sum sounds metallic rather than like a
    // note.
    static const double f[6] = {205.3, 304.4, 369.6, 522.7, 540.0, 800.0};
    for (int k = 0; k < 6; ++k) inc[k] = f[k] * tone / kRate;
  }
  double Next() {
    double s = 0.0;
    for (int k = 0; k < 6; ++k) {
      s += ph[k] < 0.5 ? 1.0 : -1.0;
      ph[k] += inc[k];
      if (ph[k] >= 1.0) ph[k] -= 1.0;
    }
    return s / 6.0;
  }
};

// The first switch sets the filters once, the second builds the sound sample by sample. The gate
// time plays no part, and the pitch matters for Tom alone; the other drums are tuned through tone.
void RenderDrum(const Instrument& ins, const NoteEvent& ev, Stereo& out, size_t n) {
  Rng rng(ev.seed);
  const double va = VelAmp(ins, ev.vel);
  const double tone = ins.tone, dk = ins.drumDecay;
  Svf f1, f2;
  double ph = 0.0, ph2 = 0.0;
  switch (ins.drum) {
    case DrumType::Kick: f1.Set(3000.0, 0.0); break;
    case DrumType::Snare: f1.Set(2400.0 * tone, 0.3); f2.Set(9000.0, 0.0); break;
    case DrumType::HatClosed:
    case DrumType::HatOpen: f1.Set(7500.0 * tone, 0.2); f2.Set(11000.0, 0.1); break;
    case DrumType::Clap: f1.Set(1300.0 * tone, 0.55); break;
    case DrumType::Crash:
    case DrumType::Ride: f1.Set(4500.0 * tone, 0.1); f2.Set(9000.0, 0.1); break;
    case DrumType::Shaker: f1.Set(6500.0 * tone, 0.4); break;
    case DrumType::Rim: f1.Set(1800.0 * tone, 0.7); break;
    case DrumType::Tom: f1.Set(800.0, 0.0); break;
    default: break;
  }
  Metal metal(tone);
  for (size_t i = 0; i < n; ++i) {
    const double t = i / kRate;
    double s = 0.0;
    switch (ins.drum) {
      case DrumType::Kick: {
        // With tone 1 the pitch drops from 166 Hz towards 46 Hz and passes about 90 Hz after 35
        // ms. Adding up the phase keeps the sweep smooth.
        const double fr = 46.0 * tone + 120.0 * tone * std::exp(-t / 0.035);
        ph += fr / kRate;
        const double body = std::sin(2.0 * kPi * ph) * std::exp(-kLn1000 * t / (0.45 * dk));
        const double click = t < 0.004 ? f1.Run(rng.Bipolar()) * (1.0 - t / 0.004) * 0.4 : 0.0;
        s = std::tanh(1.6 * body) * 0.9 + click;
        break;
      }
      case DrumType::Snare: {
        ph += 185.0 * tone / kRate;
        ph2 += 330.0 * tone / kRate;
        const double body = (std::sin(2.0 * kPi * ph) + 0.6 * std::sin(2.0 * kPi * ph2)) *
                            std::exp(-kLn1000 * t / (0.12 * dk));
        double band;
        // The low-pass return value is dropped; the band output arrives through the pointer.
        f1.Run(rng.Bipolar(), &band);
        const double nz = f2.Run(band * 1.5 + 0.3 * rng.Bipolar()) * std::exp(-kLn1000 * t / (0.22 * dk));
        s = 0.5 * body + 1.1 * nz;
        break;
      }
      case DrumType::HatClosed:
      case DrumType::HatOpen: {
        const double T = (ins.drum == DrumType::HatClosed ? 0.06 : 0.45) * dk;
        double high;
        const double src = 0.6 * metal.Next() + 0.5 * rng.Bipolar();
        f1.Run(src, nullptr, &high);
        s = f2.Run(high) * std::exp(-kLn1000 * t / T) * 1.4;
        break;
      }
      case DrumType::Clap: {
        double env = 0.0;
        for (int k = 0; k < 3; ++k) {
          // Three short bursts at 0, 11 and 22 ms imitate several hands. The tail sets in with the
          // third, and taking the maximum instead of the sum keeps the envelope from exceeding 1.
          const double tk = t - k * 0.011;
          if (tk >= 0.0 && tk < 0.011) env = std::max(env, std::exp(-tk / 0.003));
        }
        const double tl = t - 0.022;
        if (tl >= 0.0) env = std::max(env, std::exp(-kLn1000 * tl / (0.2 * dk)));
        double band;
        f1.Run(rng.Bipolar(), &band);
        s = band * env * 2.0;
        break;
      }
      case DrumType::Tom: {
        const double base = MidiToHz(ev.pitch) * tone;
        const double fr = base * (1.0 + 0.5 * std::exp(-t / 0.05));
        ph += fr / kRate;
        s = std::sin(2.0 * kPi * ph) * std::exp(-kLn1000 * t / (0.5 * dk)) +
            0.15 * f1.Run(rng.Bipolar()) * std::exp(-t / 0.01);
        break;
      }
      case DrumType::Crash:
      case DrumType::Ride: {
        const bool crash = ins.drum == DrumType::Crash;
        const double T = (crash ? 2.2 : 1.2) * dk;
        double high;
        // A crash leans on noise, a ride on the metallic squares.
        const double src = (crash ? 0.5 : 0.8) * metal.Next() + (crash ? 0.7 : 0.3) * rng.Bipolar();
        f1.Run(src, nullptr, &high);
        const double attack = std::min(1.0, t / 0.002);
        s = f2.Run(high) * attack * std::exp(-kLn1000 * t / T) * (crash ? 1.2 : 0.8);
        break;
      }
      case DrumType::Shaker: {
        double band;
        f1.Run(rng.Bipolar(), &band);
        const double env = std::min(1.0, t / 0.012) * std::exp(-kLn1000 * t / (0.09 * dk));
        s = band * env * 1.2;
        break;
      }
      case DrumType::Rim: {
        double band;
        f1.Run(rng.Bipolar() * 0.5 + std::sin(2.0 * kPi * 1700.0 * tone * t), &band);
        s = band * std::exp(-kLn1000 * t / (0.04 * dk)) * 2.0;
        break;
      }
      default: break;
    }
    const double v = s * va;
    out.l[i] = out.r[i] = static_cast<float>(v);
  }
}

// Lengths are a little longer than the 60 dB times in RenderDrum, such as 0.5 against 0.45 for
// Kick, so the decay is not cut off audibly. Change both together.
double DrumLength(const Instrument& ins) {
  switch (ins.drum) {
    case DrumType::Kick: return 0.5 * ins.drumDecay;
    case DrumType::Snare: return 0.3 * ins.drumDecay;
    case DrumType::HatClosed: return 0.08 * ins.drumDecay;
    case DrumType::HatOpen: return 0.5 * ins.drumDecay;
    case DrumType::Clap: return 0.3 * ins.drumDecay;
    case DrumType::Tom: return 0.55 * ins.drumDecay;
    case DrumType::Crash: return 2.3 * ins.drumDecay;
    case DrumType::Ride: return 1.3 * ins.drumDecay;
    case DrumType::Shaker: return 0.11 * ins.drumDecay;
    case DrumType::Rim: return 0.05 * ins.drumDecay;
    default: return 0.1;
  }
}

}  // namespace

void RenderNote(const Instrument& ins, const NoteEvent& ev, Stereo& out) {
  double len;
  switch (ins.kind) {
    case Kind::Drum: len = DrumLength(ins); break;
    case Kind::Pluck: {
      // Repeats the decay formula of RenderPluck, and the Piano case that of RenderPiano. If they
      // drift apart, notes are cut early or end in silence.
      const double decayT = ins.pluckDecay * std::pow(261.63 / MidiToHz(ev.pitch), 0.5);
      len = std::min(ev.dur + ins.release, decayT);
      break;
    }
    case Kind::Piano: {
      const double base = std::min(7.0, 5.0 * std::pow(261.63 / MidiToHz(ev.pitch), 0.7)) * ins.drumDecay;
      len = std::min(ev.dur + ins.release, base);
      break;
    }
    default:
      len = ev.dur + ins.release;
      // With no sustain level nothing is left after the decay: attack 0.01 and decay 0.3 end a 2 s
      // note at 0.31 s.
      if (ins.sustain <= 0.0) len = std::min(len, ins.attack + ins.decay);
      break;
  }
  const size_t n = std::max<size_t>(64, static_cast<size_t>(len * kRate));
  out.Resize(n);
  switch (ins.kind) {
    case Kind::Subtractive: RenderSubtractive(ins, ev, out, n); break;
    case Kind::FM: RenderFm(ins, ev, out, n); break;
    case Kind::Pluck: RenderPluck(ins, ev, out, n); break;
    case Kind::Piano: RenderPiano(ins, ev, out, n); break;
    case Kind::Drum: RenderDrum(ins, ev, out, n); break;
  }
  FinishTail(out, n);
  for (size_t i = 0; i < n; ++i) {
    out.l[i] *= static_cast<float>(ins.gain);
    out.r[i] *= static_cast<float>(ins.gain);
  }
}

// ---------------------------------------------------------------- Reverb

Reverb::Reverb(double room, double damp, double width) {
  // Delay lengths in samples, chosen unequal so the echoes do not pile up at the same moments. The
  // right channel's are 23 longer, which makes the two sides differ and sound wide.
  static const int kComb[8] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
  static const int kAp[4] = {556, 441, 341, 225};
  for (int i = 0; i < 8; ++i) {
    combL_[i].buf.assign(kComb[i], 0.0f);
    combR_[i].buf.assign(kComb[i] + 23, 0.0f);
  }
  for (int i = 0; i < 4; ++i) {
    apL_[i].buf.assign(kAp[i], 0.0f);
    apR_[i].buf.assign(kAp[i] + 23, 0.0f);
  }
  // A room of 0.8 gives 0.924 and 1 gives 0.98. The value must stay below 1, or the tail would not
  // die away.
  feedback_ = static_cast<float>(room * 0.28 + 0.7);
  damp1_ = static_cast<float>(damp * 0.4);
  damp2_ = 1.0f - damp1_;
  // Width 1 keeps the sides apart (1 and 0); width 0 mixes them equally (0.5 and 0.5) into mono.
  wet1_ = static_cast<float>(width / 2 + 0.5);
  wet2_ = static_cast<float>((1 - width) / 2);
}

// Eight comb filters run side by side on the mono sum, then four allpasses in series thicken the
// result. The input is scaled far down because the combs add up and feed back strongly. The output
// is the reverb alone, without the dry signal.
void Reverb::Process(float inL, float inR, float& outL, float& outR) {
  const float in = (inL + inR) * 0.015f;
  float oL = 0, oR = 0;
  for (int i = 0; i < 8; ++i) {
    for (int c = 0; c < 2; ++c) {
      Comb& cb = c == 0 ? combL_[i] : combR_[i];
      const float y = cb.buf[cb.pos];
      // Low-pass inside the loop, so treble fades faster than bass.
      cb.store = y * damp2_ + cb.store * damp1_;
      cb.buf[cb.pos] = in + cb.store * feedback_;
      if (++cb.pos >= cb.buf.size()) cb.pos = 0;
      (c == 0 ? oL : oR) += y;
    }
  }
  for (int i = 0; i < 4; ++i) {
    for (int c = 0; c < 2; ++c) {
      Allpass& ap = c == 0 ? apL_[i] : apR_[i];
      float& o = c == 0 ? oL : oR;
      const float b = ap.buf[ap.pos];
      // The buffer needs the incoming o, so this comes before o is replaced.
      ap.buf[ap.pos] = o + b * 0.5f;
      o = b - o;
      if (++ap.pos >= ap.buf.size()) ap.pos = 0;
    }
  }
  outL = oL * wet1_ + oR * wet2_;
  outR = oR * wet1_ + oL * wet2_;
}

// ---------------------------------------------------------------- Echo

Echo::Echo(double seconds, double feedback, double damp)
    : bufL_(std::max<size_t>(1, static_cast<size_t>(seconds * kRate)), 0.0f),
      bufR_(bufL_.size(), 0.0f),
      feedback_(static_cast<float>(feedback)),
      damp_(static_cast<float>(damp)) {}

// Ping-pong delay: the mono input enters the left line, the left feeds the right, and the right
// returns to the left. An impulse is heard left after one delay, right after two, then left again.
// Feedback is applied once per round trip, and the output holds just the repeats.
void Echo::Process(float inL, float inR, float& outL, float& outR) {
  const float dl = bufL_[pos_], dr = bufR_[pos_];
  // With damp_ at 0 the repeats pass unfiltered; higher values make each pass darker.
  lpL_ += (1.0f - damp_) * (dl - lpL_);
  lpR_ += (1.0f - damp_) * (dr - lpR_);
  bufL_[pos_] = 0.5f * (inL + inR) + feedback_ * lpR_;
  bufR_[pos_] = lpL_;
  if (++pos_ >= bufL_.size()) pos_ = 0;
  outL = dl;
  outR = dr;
}

}  // namespace gen
