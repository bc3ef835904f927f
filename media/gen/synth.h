// A small synthesizer for the generator: oscillators, envelopes, filters,
// noise drums and the effects (reverb, echo) of the mix bus.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace gen {

constexpr double kRate = 44100.0;
constexpr double kPi = 3.14159265358979323846;

// Deterministic pseudo-random numbers (xorshift64*).
class Rng {
 public:
  explicit Rng(uint64_t seed) : s_(seed * 2654435761u + 0x9E3779B97F4A7C15ull) { if (!s_) s_ = 1; }
  uint64_t Next() {
    s_ ^= s_ >> 12; s_ ^= s_ << 25; s_ ^= s_ >> 27;
    return s_ * 2685821657736338717ull;
  }
  double Uniform() { return (Next() >> 11) * (1.0 / 9007199254740992.0); }  // [0,1)
  double Bipolar() { return Uniform() * 2.0 - 1.0; }                          // [-1,1)
 private:
  uint64_t s_;
};

enum class Wave { Sine, Triangle, Saw, Square, Pulse };
enum class DrumType { None, Kick, Snare, HatClosed, HatOpen, Clap, Tom, Crash, Shaker, Rim, Ride };

enum class Kind { Subtractive, FM, Pluck, Piano, Drum };

struct Instrument {
  Kind kind = Kind::Subtractive;
  // Oscillators (subtractive).
  Wave wave1 = Wave::Saw;
  Wave wave2 = Wave::Saw;
  double mix2 = 0.0;       // level of the second oscillator
  double detune2 = 0.0;    // cents
  int octave2 = 0;         // octaves above/below
  double pulseWidth = 0.5;
  double subLevel = 0.0;   // sine one octave below
  double noiseLevel = 0.0;
  int unison = 1;          // voices per oscillator
  double unisonDetune = 0.0;  // cents between outer voices
  double unisonSpread = 0.0;  // stereo width of the voices, 0..1
  // Filter (state-variable low-pass).
  bool filter = true;
  double cutoff = 3000.0;     // Hz at middle C
  double keyTrack = 0.5;      // 0..1
  double resonance = 0.1;     // 0..1
  double envAmount = 0.0;     // octaves added at the envelope's peak
  double fAttack = 0.002, fDecay = 0.3, fSustain = 0.0;
  double velToCutoff = 0.0;   // octaves at full velocity
  // Amplitude envelope: times in seconds (decay and release: to -60 dB).
  double attack = 0.005, decay = 0.3, sustain = 0.7, release = 0.15;
  // Vibrato.
  double vibDepth = 0.0, vibRate = 5.5, vibDelay = 0.25;  // cents, Hz, s
  // Pitch envelope: semitones added at the start, decaying with pitchDecay.
  double pitchEnv = 0.0, pitchDecay = 0.03;
  double glideFrom = 0.0;     // semitones: start offset sliding to the pitch
  double glideTime = 0.0;
  // FM (two operators, modulator ratio and index envelope).
  double fmRatio = 1.0, fmIndex = 0.0, fmIndexDecay = 0.5, fmIndexSustain = 0.0;
  double fmRatio2 = 0.0, fmIndex2 = 0.0, fmIndex2Decay = 0.1;  // optional second modulator
  // Pluck (Karplus-Strong).
  double pluckDecay = 2.0;    // seconds to -60 dB at middle C
  double pluckBright = 0.5;   // 0..1
  // Piano-like additive.
  double brightness = 0.5;
  // Drums.
  DrumType drum = DrumType::None;
  double tone = 1.0;          // drum tuning factor
  double drumDecay = 1.0;     // drum length factor
  // Mix.
  double gain = 1.0;
  double pan = 0.0;           // -1..1
  double reverbSend = 0.15;
  double delaySend = 0.0;
  double velSens = 0.7;       // 0: velocity ignored, 1: fully
};

struct Stereo {
  std::vector<float> l, r;
  void Resize(size_t n) { l.assign(n, 0.0f); r.assign(n, 0.0f); }
  size_t size() const { return l.size(); }
};

// One note for an instrument: start time and gate length in seconds.
struct NoteEvent {
  double time = 0.0;
  double dur = 0.1;
  double pitch = 60.0;   // MIDI number, fractional allowed
  double vel = 0.8;      // 0..1
  double pan = 0.0;      // added to the instrument's pan
  uint32_t seed = 1;
};

// Renders one note into a fresh stereo buffer (unpanned besides unison spread);
// returns the number of frames written.
void RenderNote(const Instrument& ins, const NoteEvent& ev, Stereo& out);

// Freeverb-style stereo reverb.
class Reverb {
 public:
  Reverb(double room, double damp, double width = 1.0);
  void Process(float inL, float inR, float& outL, float& outR);
 private:
  struct Comb { std::vector<float> buf; size_t pos = 0; float store = 0; };
  struct Allpass { std::vector<float> buf; size_t pos = 0; };
  Comb combL_[8], combR_[8];
  Allpass apL_[4], apR_[4];
  float feedback_, damp1_, damp2_, wet1_, wet2_;
};

// Stereo ping-pong echo with a damped feedback path.
class Echo {
 public:
  Echo(double seconds, double feedback, double damp);
  void Process(float inL, float inR, float& outL, float& outR);
 private:
  std::vector<float> bufL_, bufR_;
  size_t pos_ = 0;
  float feedback_, damp_, lpL_ = 0, lpR_ = 0;
};

double MidiToHz(double midi);

}  // namespace gen
