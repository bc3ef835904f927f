// Sound 7: end tune. F major waltz, calm and reflective, mono; plays once and
// fades out on its last chord. 80 bars of 3/4 at 66 BPM, then the final chord.
#include "kit.h"
#include "songs.h"

namespace gen {

namespace {

// Eighth-note grid, six tokens a bar.
const char* kA =
    "a4 . . . c5 . | g4 . . . e4 . | f4 . a4 . d5 . | c5 . . . . . |"
    "d5 . . . f5 . | c5 . . . a4 . | bb4 . a4 . g4 . | g4 . . . . . |"
    "a4 . . . c5 . | g4 . . . c5 . | f5 . e5 . d5 . | e5 . . . c5 . |"
    "d5 . . . f5 . | e5 . d5 . c5 . | f5 . . . . . | r . . . . . |";
const char* kA2 =  // the second time: a few turns of its own
    "a4 . . . c5 . | g4 . . . e4 . | f4 . a4 . d5 . | c5 . . . a4 c5 |"
    "d5 . . . f5 . | c5 . . . a4 . | bb4 . a4 . g4 . | c5 . . . . . |"
    "a4 . . . c5 . | g4 . . . c5 . | f5 . e5 . d5 . | e5 . c5 . g5 . |"
    "f5 . . . a5 . | g5 . e5 . c5 . | f5 . . . . . | r . . . . . |";
const char* kB =
    "d5 . . . f5 . | e5 . . . c5 . | d5 . . . bb4 . | a4 . . . . . |"
    "bb4 . . . d5 . | a4 . f4 . a4 . | g4 . . . bb4 . | c5 . . . . . |"
    "f5 . . . a5 . | g5 . e5 . c5 . | f5 . . . d5 . | c5 . . . a4 . |"
    "bb4 . d5 . g5 . | f5 . . . d5 . | e5 . . . . . | g4 . . . . . |";
const char* kCoda =
    "d5 . . . f5 . | e5 . . . c5 . | c5 . . . a4 . | f4 . . . a4 . |"
    "bb4 . . . d5 . | c5 . . . e4 . | f4 . . . . . | . . . . . . |"
    "d5 . . . f5 . | e5 . . . g4 . | a4 . . . . . | . . . . . . |";

}  // namespace

Composer SongEnd() {
  SongInfo s;
  s.name = "End tune";
  s.frames = 9983232;
  s.channels = 1;
  s.loop = false;
  s.bars = 80;
  s.beatsPerBar = 3;
  s.stepsPerBeat = 2;
  s.bpm = 66.0;
  s.seed = 701;
  Composer c(s);
  c.mix.reverbRoom = 0.85; c.mix.reverbDamp = 0.5; c.mix.reverbReturn = 0.7;
  c.mix.echoReturn = 0.0;
  c.mix.maxReduction = 1.25;
  c.mix.fadeOut = 7.0;

  Instrument pianoI = preset::Piano(); pianoI.gain = 0.55;
  const int piano = c.Add(pianoI);
  Instrument accI = preset::Piano(); accI.gain = 0.16; accI.brightness = 0.3;
  const int acc = c.Add(accI);
  Instrument fluteI = preset::Flute(); fluteI.gain = 0.13; fluteI.vibDepth = 12;
  const int flute = c.Add(fluteI);
  Instrument stringsI = preset::Strings(); stringsI.gain = 0.04; stringsI.attack = 0.8; stringsI.release = 2.0;
  stringsI.cutoff = 1400;
  const int strings = c.Add(stringsI);
  Instrument padI = preset::Pad(); padI.gain = 0.04; padI.cutoff = 800; padI.attack = 1.2; padI.release = 3.0;
  const int pad = c.Add(padI);
  Instrument bassI = preset::RoundBass(); bassI.gain = 0.22; bassI.decay = 2.0; bassI.sustain = 0.4;
  bassI.release = 0.5;
  const int bass = c.Add(bassI);
  Instrument bellI = preset::Bell(); bellI.gain = 0.09;
  const int bell = c.Add(bellI);

  c.Chords(0, "F Bb F C");
  const char* chA = "F C/E Dm Am/C Bb F/A Gm C F C/E Dm Am/C Bb C F F";
  const char* chB = "Dm Am Bb F Gm Dm Eb C Dm Am Bb F Gm Bb C C";
  c.Chords(4, chA);
  c.Chords(20, chA);
  c.Chords(36, chB);
  c.Chords(52, chA);
  c.Chords(68, "Bb C Am Dm Gm C F F Bb C F F");
  c.Chords(80, "F");

  const char* waltz = "0 . 2 3 4 3";   // flowing left hand
  const char* waltz2 = "0 2 4 2 3 2";

  // Intro: piano alone.
  c.Arp(acc, 0, 4, waltz, 53, 0.5, 1.6);
  c.Bass(bass, 0, 4, "1 . . . . .", 41, 0.5, 0.95);

  // A: piano melody.
  c.Melody(piano, 4, kA, 1, 12, 0.6, 1.1);
  c.Arp(acc, 4, 16, waltz, 53, 0.45, 1.6);
  c.Bass(bass, 4, 16, "1 . . . . .", 41, 0.5, 0.95);

  // A': flute takes the tune, strings enter.
  c.Melody(flute, 20, kA2, 1, 0, 0.6, 0.97);
  c.Arp(acc, 20, 16, waltz2, 53, 0.42, 1.5);
  c.Pad(strings, 20, 16, 60, 0.5);
  c.Bass(bass, 20, 16, "1 . . . 5, .", 41, 0.5, 0.95);

  // B: in D minor, piano and strings, bells on the turns.
  c.Melody(piano, 36, kB, 1, 12, 0.7, 1.1);
  c.Arp(acc, 36, 16, waltz, 50, 0.42, 1.6);
  c.Pad(pad, 36, 16, 60, 0.5);
  c.Melody(bell, 43, "c6 . . . . . |", 1, 0, 0.4);
  c.Melody(bell, 51, "g5 . . . . . |", 1, 12, 0.35);
  c.Bass(bass, 36, 16, "1 . . . . .", 38, 0.5, 0.95);

  // A'': flute and piano an octave apart, strings.
  c.Melody(flute, 52, kA2, 1, 0, 0.55, 0.97);
  c.Melody(piano, 52, kA2, 1, 12, 0.45, 1.05);
  c.Arp(acc, 52, 16, waltz2, 53, 0.4, 1.5);
  c.Pad(strings, 52, 16, 62, 0.5);
  c.Bass(bass, 52, 16, "1 . . . 5, .", 41, 0.5, 0.95);

  // Coda, slowing in feel: longer notes, strings and pad.
  c.Melody(piano, 68, kCoda, 1, 12, 0.62, 1.15);
  c.Arp(acc, 68, 12, "0 . 2 . 4 .", 53, 0.38, 1.8);
  c.Pad(strings, 68, 12, 60, 0.45);
  c.Pad(pad, 72, 8, 57, 0.45);
  c.Bass(bass, 68, 12, "1 . . . . .", 41, 0.45, 0.95);

  // The final chord, left to ring.
  const double end = 80.0 * c.StepsPerBar();
  for (int p : {41, 53, 57, 60, 65}) c.Note(acc, end, 12, p, 0.45);
  c.Note(piano, end + 0.5, 12, 69 + 12, 0.4);
  c.Note(strings, end, 14, 65, 0.45);
  c.Note(strings, end, 14, 69, 0.4);
  c.Note(strings, end, 14, 72, 0.4);
  c.Note(pad, end, 16, 53, 0.4);
  c.Note(bell, end + 2, 4, 84, 0.3);
  return c;
}

}  // namespace gen
