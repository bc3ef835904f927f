// Sound 10: level tune 4. E dorian funk with a light swing, 80 bars (about
// 130 BPM): clavinet chops, a syncopated bass, a wah lead and organ chords.
#include "kit.h"
#include "songs.h"

namespace gen {

namespace {

// Sixteen tokens a bar, a dot holding the note before it. The three tables use different grids and
// need different steps a token to fill a 16-step bar: 1 here, 2 for kB and 4 for kC. All three
// come to sixteen bars.
const char* kA =  // sixteenth grid
    "e5 . . g5 . . a5 . b5 . . . a5 . g5 . | e5 . . . . . . . r . c#5 . d5 . e5 . |"
    "g5 . . a5 . . b5 . d6 . . . b5 . a5 . | b5 . a5 . g5 . e5 . . . . . r . . . |"
    "e5 . . g5 . . a5 . b5 . . . d6 . b5 . | c#6 . . . b5 . a5 . e5 . . . g5 . a5 . |"
    "b5 . . . g5 . . . e5 . . . g5 . b5 . | a5 . . . f#5 . . . d#5 . . . f#5 . . . |"
    "e5 . . g5 . . a5 . b5 . . . a5 . g5 . | e5 . . . . . . . r . e5 . f#5 . g5 . |"
    "a5 . . b5 . . d6 . e6 . . . d6 . b5 . | c#6 . . . a5 . . . e5 . . . r . . . |"
    "d6 . . . b5 . . . g5 . a5 . b5 . d6 . | e6 . . . d6 . b5 . g5 . . . e5 . . . |"
    "c6 . . . a5 . . . e5 . g5 . a5 . c6 . | b5 . . . . . . . d#5 . f#5 . a5 . b5 . |";
const char* kB =  // eighth grid
    "e5 . . . g5 . b5 . | a5 . . . f#5 . d5 . | e5 . . . g5 . c6 . | a5 . . . f#5 . . . |"
    "g5 . b5 . e6 . d6 . | d6 . . . a5 . f#5 . | c6 . b5 . a5 . g5 . | f#5 . . . d#5 . . . |"
    "d5 . g5 . b5 . d6 . | c#6 . . . a5 . f#5 . | g5 . . . b5 . e6 . | c#6 . . . . . r r |"
    "e6 . d6 . b5 . g5 . | a5 . f#5 . d5 . f#5 . | e5 . . . . . . . | r . . . d#5 . f#5 . |";
const char* kC =  // quarter grid
    "a5 . . . | f#5 . . . | b5 . . . | g5 . . . | c6 . . . | b5 . a5 . | g5 . . . | e5 . . . |"
    "a5 . c6 . | d6 . c6 . | b5 . . . | g5 . e5 . | c6 . . . | b5 . . . | g5 . . . | f#5 . . . |";

}  // namespace

// Composes the 80-bar funk loop and returns it in a Composer. After song data, mix and instruments
// come the chords, then rhythm strings shared by several sections, then the sections themselves at
// bars 0, 8, 24, 40, 48 and 64. Bar numbers are the only tie between a tune, its chords and its
// drums. Fills close every eighth bar, from 7 to 79; where one ends a section, the snare or rim
// row is a bar shorter than the section to clear the way.
Composer SongLevel4() {
  SongInfo s;
  s.name = "Level tune 4";
  // 80 bars of 4 beats are 320 beats; 6492736 / 320 is about 20290 frames a beat, or about 130 BPM
  // at 44100 frames a second. A new bar count needs a new frame count to hold the tempo.
  s.frames = 6492736;
  s.channels = 2;
  s.loop = true;
  s.bars = 80;
  s.swing = 0.14;
  s.seed = 1001;
  Composer c(s);
  c.mix.reverbRoom = 0.5; c.mix.reverbReturn = 0.4;
  c.mix.echoSteps = 3; c.mix.echoFeedback = 0.3; c.mix.echoReturn = 0.3;

  Instrument wahI = preset::SawLead();
  wahI.wave2 = Wave::Pulse; wahI.pulseWidth = 0.3; wahI.mix2 = 0.6;
  // The wah comes from the filter: a low cutoff with strong resonance, opened by a large envelope
  // that rises quickly and falls back on each note.
  wahI.cutoff = 700; wahI.resonance = 0.6; wahI.envAmount = 2.6; wahI.fAttack = 0.04; wahI.fDecay = 0.25;
  wahI.fSustain = 0.25; wahI.gain = 0.25; wahI.vibDepth = 10;
  const int wah = c.Add(wahI);
  Instrument clavI = preset::Pluck(0.5, 0.9); clavI.gain = 0.24; clavI.cutoff = 3500; clavI.resonance = 0.4;
  clavI.pan = -0.3; clavI.release = 0.04;
  const int clav = c.Add(clavI);
  Instrument organI = preset::Organ(); organI.gain = 0.08; organI.pan = 0.3;
  const int organ = c.Add(organI);
  Instrument epI = preset::EPiano(); epI.gain = 0.13; epI.pan = 0.15;
  const int ep = c.Add(epI);
  epI.gain = 0.24;  // the same piano, up front where it plays the tune
  // A second number for the piano, so that the tune and the backing parts can have different
  // gains: epLead carries the riff and kB, ep the harmony and chords.
  const int epLead = c.Add(epI);
  Instrument bassI = preset::SynthBass();
  bassI.wave2 = Wave::Pulse; bassI.cutoff = 500; bassI.resonance = 0.45; bassI.envAmount = 2.8; bassI.fDecay = 0.1;
  bassI.decay = 0.3; bassI.sustain = 0.5; bassI.gain = 0.24;
  const int bass = c.Add(bassI);
  Instrument brassI = preset::Brass(); brassI.attack = 0.01; brassI.decay = 0.2; brassI.sustain = 0.4;
  brassI.gain = 0.11;
  const int brass = c.Add(brassI);
  const Kit k = Kit::Make(c, 0.85);

  c.Chords(0, "Em7 A7 Em7 A7 Em7 A7 Em7 B7");
  const char* chA = "Em7 A7 Em7 A7 Em7 A7 Cmaj7 B7 Em7 A7 Em7 A7 Gmaj7 Cmaj7 Am7 B7";
  c.Chords(8, chA);
  c.Chords(24, "Cmaj7 Bm7 Am7 D Cmaj7 Bm7 Am7 B7 Gmaj7 F#m7 Em7 A7 Cmaj7 D Em7 B7");
  c.Chords(40, "Em7 Em7 A7 A7 Em7 Em7 A7 B7");
  c.Chords(48, chA);
  c.Chords(64, "Am7 D Gmaj7 Cmaj7 Am7 B7 Em7 Em7 Am7 D Gmaj7 Cmaj7 Am7 B7 Em7 B7");

  // Sixteen tokens, one a step, counted as degrees above the chord's root. The rests matter as
  // much as the notes: the first 1 is held for two steps and then cut off by r, which keeps the
  // line short and leaves gaps for the clavinet.
  const char* funkBass = "1 . r 8 r 1 . r 7 . 8 r 5 . 1 r";
  const char* funkBass2 = "1 . r 1 r 8 . 7 r 5 . r 3 . 1 r";
  // Hits on steps 2, 5, 7, 10, 13 and 15, none of them on a beat (0, 4, 8, 12), so the chops fall
  // between the main snare strokes.
  const char* clavChop = "..x..x.x..x..x.x";
  const char* kick = "x.....x...x.....";
  // The kick pattern with one more hit, on step 13; it goes with funkBass2 in B and A'.
  const char* kick2 = "x.....x...x..x..";
  const char* snare = "....X..o.o..X..o";
  const char* hats = "x.xxx.xxx.xxx.xx";

  // Intro: the band goes on from the end of C under a riff of the wah lead,
  // piano and brass, so that the loop comes back round at the level it left;
  // the organ joins halfway.
  const char* riff = "e5 . . g5 . b5 . . | a5 . g5 . e5 . c#5 . | e5 . . g5 . b5 . . | a5 . g5 . e5 . c#5 . |"
                     "e5 . . g5 . b5 . . | a5 . g5 . e5 . c#5 . | e5 . . g5 . d6 . . | a5 . f#5 . d#5 . b4 . |";
  c.Melody(wah, 0, riff, 2, 0, 0.6, 0.8);
  c.Counter(epLead, 0, riff, 2, 0, 0.6, 0.8);
  // The riff once more, an octave below the wah lead and piano.
  c.Counter(brass, 0, riff, 2, -12, 0.45, 0.5);
  c.Bass(bass, 0, 8, funkBass, 28, 0.85);
  c.Pad(clav, 0, 8, 64, 0.6, clavChop, 3);
  c.Pad(organ, 4, 4, 62, 0.4);
  c.Drum(k.kick, 0, 8, kick, 0.85);
  c.Drum(k.hat, 0, 7, hats, 0.5);
  c.Drum(k.snare, 0, 7, snare, 0.7);
  c.Note(k.crash, 0, 1, 60, 0.6);
  k.Fill(c, 7, 2, 0.7);

  // A: wah lead.
  c.Melody(wah, 8, kA, 1, 0, 0.8, 0.85);
  c.Bass(bass, 8, 16, funkBass, 28, 0.85);
  c.Pad(clav, 8, 16, 64, 0.55, clavChop, 3);
  // Enters at bar 16, halfway through A, just as the intro's organ joins after four of its eight
  // bars.
  c.Pad(organ, 16, 8, 62, 0.4);
  c.Drum(k.kick, 8, 16, kick, 0.85);
  c.Drum(k.snare, 8, 15, snare, 0.7);
  c.Drum(k.hat, 8, 15, hats, 0.5);
  c.Drum(k.open, 8, 16, "......x.......x.", 0.35);
  c.Note(k.crash, 8 * 16.0, 1, 60, 0.6);
  k.Fill(c, 15, 2, 0.6);
  k.Fill(c, 23, 0, 0.7);

  // B: electric piano melody, organ chords, brass answers.
  c.Melody(epLead, 24, kB, 2, 0, 0.8, 0.95);
  // Doubles the piano tune an octave lower, and quietly.
  c.Melody(organ, 24, kB, 2, -12, 0.35, 0.95);
  // Hits on steps 10 and 13, late in the bar. They coincide with the last two hits of the clavinet
  // pattern on the next line, so a change to one string should be made in both.
  c.Pad(brass, 24, 16, 64, 0.6, "..........x..x..", 3);
  c.Pad(clav, 24, 16, 60, 0.5, "x..x..x...x..x..", 3);
  c.Bass(bass, 24, 16, funkBass2, 28, 0.85);
  c.Drum(k.kick, 24, 16, kick2, 0.85);
  c.Drum(k.snare, 24, 15, snare, 0.7);
  c.Drum(k.hat, 24, 15, "xxxxxxxxxxxxxxxx", 0.4);
  c.Drum(k.shaker, 24, 16, "..x...x...x...x.", 0.35);
  c.Note(k.crash, 24 * 16.0, 1, 60, 0.6);
  k.Fill(c, 31, 2, 0.6);
  k.Fill(c, 39, 1, 0.7);

  // Breakdown: bass, clav and rim, organ stabs later.
  c.Bass(bass, 40, 8, funkBass, 28, 0.8);
  c.Pad(clav, 40, 8, 64, 0.55, clavChop, 3);
  c.Pad(organ, 44, 4, 64, 0.55, "x.......x.x.....", 3);
  c.Drum(k.kick, 40, 8, "x.........x.....", 0.75);
  // The rim takes the snare's place on beats two and four, and stops a bar early for the fill at
  // 47.
  c.Drum(k.rim, 40, 7, "....x.......x...", 0.6);
  c.Drum(k.shaker, 40, 8, "x.xxx.xxx.xxx.xx", 0.45);
  k.Fill(c, 47, 3, 0.75);

  // A': wah lead with the electric piano a third below.
  c.Melody(wah, 48, kA, 1, 0, 0.8, 0.85);
  // 4 and true give E (four semitones above C) minor as the key, and -2 sets the part two scale
  // steps below the written tune. It uses the quieter ep, not epLead.
  c.Harmony(ep, 48, kA, 1, 4, true, -2, 0.4, 0.8, 0.3);
  c.Bass(bass, 48, 16, funkBass2, 28, 0.85);
  c.Pad(clav, 48, 16, 64, 0.55, clavChop, 3);
  c.Pad(organ, 48, 16, 62, 0.35);
  c.Drum(k.kick, 48, 16, kick2, 0.85);
  c.Drum(k.snare, 48, 15, snare, 0.7);
  c.Drum(k.clap, 48, 15, "....x.......x...", 0.35);
  c.Drum(k.hat, 48, 15, hats, 0.5);
  c.Note(k.crash, 48 * 16.0, 1, 60, 0.7);
  k.Fill(c, 55, 2, 0.6);
  k.Fill(c, 63, 0, 0.7);

  // C: long wah notes over the turn-around, brass stabs.
  c.Melody(wah, 64, kC, 4, 0, 0.75, 0.95);
  // Four steps a token, as kC is on the quarter grid; the brass plays the wah's tune an octave
  // lower.
  c.Melody(brass, 64, kC, 4, -12, 0.45, 0.5);
  c.Pad(ep, 64, 16, 62, 0.5, "x.....x...x.....", 4);
  // Returns to the first bass pattern, and the kick below to its plain form. These, the clavinet
  // chops and the snare are what the intro plays too, so the loop goes round without a change of
  // groove.
  c.Bass(bass, 64, 16, funkBass, 28, 0.85);
  c.Pad(clav, 64, 16, 64, 0.5, clavChop, 3);
  c.Drum(k.kick, 64, 16, kick, 0.85);
  c.Drum(k.snare, 64, 15, snare, 0.7);
  c.Drum(k.ride, 64, 15, "x.x.x.x.x.x.x.x.", 0.45);
  c.Note(k.crash, 64 * 16.0, 1, 60, 0.7);
  k.Fill(c, 71, 2, 0.6);
  // The last bar of the loop: snare and ride have stopped at bar 78, while the kick, bass and
  // clavinet play on to the end.
  k.Fill(c, 79, 1, 0.7);
  return c;
}

}  // namespace gen
