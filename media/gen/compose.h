// Note data helpers: chords, melodies in a small text notation, bass and
// arpeggio patterns built from the chords, pads, drum patterns; and the
// renderer that turns a song into PCM (loop-safe effects, normalisation).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "synth.h"

namespace gen {

struct SongInfo {
  const char* name = "";
  int64_t frames = 0;      // exact length of the result
  int channels = 2;
  bool loop = true;        // looped: the end flows into the start
  int bars = 16;           // looped: the loop holds exactly this many bars
  int beatsPerBar = 4;
  int stepsPerBeat = 4;    // grid of the patterns (4: sixteenths in 4/4)
  double bpm = 120.0;      // used when not looped
  double swing = 0.0;      // fraction of a step that odd steps are late
  uint64_t seed = 1;
};

struct MixSettings {
  double reverbRoom = 0.75, reverbDamp = 0.4, reverbWidth = 1.0, reverbReturn = 0.5;
  double echoSteps = 3.0, echoFeedback = 0.35, echoDamp = 0.4, echoReturn = 0.5;
  double targetRms = 0.15;   // wanted RMS level (full scale 1.0), when no loudness is set
  double loudness = 0.0;     // < 0: wanted loudness in LUFS instead (EBU R128, mono on both speakers)
  bool loudestWindow = false;  // the loudness is that of the loudest 400 ms, not of the whole
  double peak = 0.84;        // ceiling for the highest sample
  double maxReduction = 1.6; // at most this much gain taken off the peaks by the limiter
  double fadeOut = 0.0;      // seconds of fade at the end (not looped)
  double fixedGain = 0.0;    // > 0: this output gain instead of the level and limiter
};

struct Chord {
  int root = 0;              // pitch class
  std::vector<int> iv{0, 4, 7};
  int bass = -1;             // pitch class of a slash bass, -1 if none
};

class Composer {
 public:
  explicit Composer(const SongInfo& info);

  int Add(const Instrument& ins);
  Instrument& Ins(int id) { return instruments_[id]; }

  int StepsPerBar() const { return info_.beatsPerBar * info_.stepsPerBeat; }
  double StepSec() const { return stepSec_; }
  const SongInfo& Info() const { return info_; }
  MixSettings mix;
  Rng& Random() { return rng_; }

  // Chord tokens, one bar each unless suffixed ":beats" (e.g. "Am F:2 G:2").
  void Chords(int bar, const std::string& tokens);
  // Melody in a grid of stepMul steps per token: "c5 . e5 g5 | r a#4 ."
  // Its notes are the tune's melody (the mix figures weigh them against the rest).
  // '.' holds the previous note, 'r' rests, '>' before a note accents it, '_' softens.
  void Melody(int ins, int bar, const std::string& notes, int stepMul = 2, int transpose = 0,
              double vel = 0.8, double gate = 0.92, double pan = 0.0);
  // A countermelody: the same notation, heard as part of the accompaniment.
  void Counter(int ins, int bar, const std::string& notes, int stepMul = 2, int transpose = 0,
               double vel = 0.8, double gate = 0.92, double pan = 0.0);
  // A harmony voice for the same notation: a note of the chord under it moves to
  // the next chord tone below (degrees < 0) or above; other notes move `degrees`
  // steps along the key's scale (e.g. -2: a third below).
  void Harmony(int ins, int bar, const std::string& notes, int stepMul, int keyRoot, bool minor, int degrees,
               double vel = 0.6, double gate = 0.92, double pan = 0.0);
  // Bass pattern from the chords, one token per step, repeated:
  // 1 root (or slash bass), 3, 5, 7, 8 (octave), 2, 4, 6; ',' after a token: octave lower, '\'' higher.
  void Bass(int ins, int bar, int bars, const std::string& pat, int low = 33, double vel = 0.8,
            double gate = 0.85);
  // Arpeggio: digits index the chord tones upwards from the lowest one >= low.
  void Arp(int ins, int bar, int bars, const std::string& pat, int low, double vel = 0.7,
           double gate = 0.8, double pan = 0.0);
  // Sustained chords near centre; rhythm (one char a step, repeated): 'x' hit, '-' hold, '.' off.
  void Pad(int ins, int bar, int bars, int center, double vel = 0.6, const std::string& rhythm = "",
           int maxVoices = 4, double pan = 0.0);
  // Drum pattern, one char a step, repeated: 'x' hit, 'X' accent, 'o' ghost, '.' nothing.
  void Drum(int ins, int bar, int bars, const std::string& pat, double vel = 0.8, double pitch = 60);
  // A single note at a step position (fractional steps allowed).
  void Note(int ins, double step, double steps, double pitch, double vel, double pan = 0.0);

  Chord ChordAt(double step) const;
  // Drops every event but those of one instrument (to study a part on its own).
  void KeepOnly(int ins);

  struct Event { int ins; NoteEvent ev; bool melody; };
  const std::vector<Event>& Events() const { return events_; }
  const std::vector<Instrument>& Instruments() const { return instruments_; }
  double LengthSec() const { return info_.frames / kRate; }

 private:
  double StepTime(double step) const;
  void MelodyMapped(int ins, int bar, const std::string& notes, int stepMul, double vel, double gate, double pan,
                    int (*map)(int, const int*, const Chord&), const int* arg, bool melody);

  SongInfo info_;
  double stepSec_;
  Rng rng_;
  std::vector<Instrument> instruments_;
  std::vector<Event> events_;
  std::vector<std::pair<double, Chord>> chords_;
  uint32_t seedCounter_ = 1;
  bool melodyNotes_ = false;  // Note() marks its events as the melody
};

// Renders the song: interleaved floats (channels per frame), exactly info.frames frames.
// With `melody`, also the melody's own share of the result (same effects and gain).
std::vector<float> RenderSong(const Composer& c, int threads = 1, std::vector<float>* melody = nullptr);

int ParsePitch(const std::string& tok);  // "c#5" -> 73, -1 if not a pitch

}  // namespace gen
