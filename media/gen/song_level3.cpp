// Sound 9: level tune 3. G major jig in 12/8, fiddle and flute over a
// bouncing bass, 64 bars (about 132 dotted-quarter beats a minute).
#include "kit.h"
#include "songs.h"

namespace gen {

namespace {

// Sixteen bars of twelve eighths, grouped in threes: "d5 . b4" is a long and a short note within
// one beat. One token is one step here, so the tables are played with 1 step a token.
const char* kA =
    "d5 . b4 d5 . g5 b5 . g5 d5 . b4 | e5 . c5 e5 . g5 c6 . b5 a5 . g5 |"
    "b4 . d5 g5 . b5 a5 . g5 f#5 . g5 | a5 . . f#5 . d5 e5 . f#5 a5 . f#5 |"
    "g5 . d5 b4 . d5 g5 . a5 b5 . g5 | c6 . . b5 . a5 g5 . e5 c5 . e5 |"
    "d5 . f#5 a5 . c6 b5 . a5 f#5 . a5 | g5 . . . . . d5 . . b4 . . |"
    "e5 . g5 b5 . g5 e5 . g5 b5 . e6 | c6 . b5 a5 . g5 e5 . g5 c6 . a5 |"
    "b5 . a5 g5 . d5 b4 . d5 g5 . b5 | a5 . . f#5 . d5 f#5 . a5 d6 . c6 |"
    "b5 . a5 g5 . e5 c5 . e5 g5 . c6 | a5 . f#5 d5 . f#5 a5 . c6 b5 . a5 |"
    "g5 . . b5 . . d6 . . b5 . . | g5 . . . . . r . . d5 . . |";
const char* kB =
    "b5 . . . . . a5 . g5 f#5 . e5 | e5 . . g5 . . c6 . . b5 . a5 |"
    "b5 . . . . . d6 . b5 g5 . b5 | a5 . . . . . f#5 . . d5 . . |"
    "e5 . f#5 g5 . a5 b5 . . e6 . . | c6 . b5 a5 . g5 e5 . . a5 . . |"
    "f#5 . g5 a5 . b5 c6 . b5 a5 . f#5 | d5 . . . . . r . . d5 e5 f#5 |"
    "g5 . . e5 . . c6 . . g5 . . | a5 . . f#5 . . d6 . . a5 . . |"
    "b5 . a5 f#5 . d5 f#5 . a5 b5 . d6 | e6 . . . . . b5 . . g5 . . |"
    "c6 . . b5 . a5 g5 . . e5 . . | d5 . e5 f#5 . g5 a5 . b5 c6 . a5 |"
    "b5 . . g5 . . d5 . . g5 . . | a5 . . . . . f#5 . . d5 . . |";
// Only eight bars, half the length of the other two tables, to match the eight chords at bar 52.
const char* kC =
    "a5 . . e5 . . c6 . . a5 . . | f#5 . . a5 . . d6 . . . . . |"
    "b5 . . g5 . . d5 . . g5 . . | e5 . . . . . b4 . . . . . |"
    "c5 . e5 a5 . c6 e6 . c6 a5 . e5 | f#5 . a5 d6 . a5 f#5 . d5 f#5 . a5 |"
    "g5 . . b5 . . d6 . . g6 . . | g5 . . . . . r . . r . . |";

}  // namespace

// Assembles the 64-bar jig in a Composer and returns it: song data, instruments, chords, the
// shared rhythm strings, then the sections at bars 0, 4, 20, 36, 52 and 60. Tunes, chords and
// drums are lined up by bar number alone. A bar has 12 steps, so each rhythm string is twelve
// places long and crash positions are bar * 12. Drum fills are written out as one-bar snare
// patterns that take over where the regular snare row stops.
Composer SongLevel3() {
  SongInfo s;
  s.name = "Level tune 3";
  // 64 bars of 4 beats are 256 beats; 5134528 / 256 is about 20057 frames a beat, or about 132
  // beats a minute at 44100 frames a second.
  s.frames = 5134528;
  s.channels = 2;
  s.loop = true;
  s.bars = 64;
  s.beatsPerBar = 4;
  // Three steps a beat make the 12/8 feel: 4 * 3 = 12 steps a bar. The note tables, rhythm strings
  // and the 12.0 in the crash positions all depend on it.
  s.stepsPerBeat = 3;
  s.seed = 901;
  Composer c(s);
  c.mix.reverbRoom = 0.55; c.mix.reverbReturn = 0.45;
  c.mix.echoSteps = 3; c.mix.echoFeedback = 0.3; c.mix.echoReturn = 0.3;

  // The jig's lead: a bowed fiddle, apart from the plucked guitar chords.
  Instrument fiddleI = preset::Fiddle(); fiddleI.gain = 0.17; fiddleI.pan = -0.1;
  const int fiddle = c.Add(fiddleI);
  Instrument fluteI = preset::Flute(); fluteI.gain = 0.19; fluteI.pan = 0.15;
  const int flute = c.Add(fluteI);
  Instrument organI = preset::Organ(); organI.gain = 0.05; organI.pan = 0.25;
  const int organ = c.Add(organI);
  Instrument bellI = preset::Bell(); bellI.gain = 0.13; bellI.pan = -0.35;
  const int bell = c.Add(bellI);
  Instrument bassI = preset::PluckBass(); bassI.gain = 0.5;
  const int bass = c.Add(bassI);
  Instrument guitarI = preset::Pluck(0.7, 0.45); guitarI.gain = 0.18; guitarI.pan = 0.35;
  const int guitar = c.Add(guitarI);
  const Kit k = Kit::Make(c, 0.85);

  c.Chords(0, "G C D G");
  const char* chA = "G C G D G C D G Em C G D C D G G";
  c.Chords(4, chA);
  c.Chords(20, "Em C G D Em Am D D C D Bm Em C D G D");
  c.Chords(36, chA);
  c.Chords(52, "Am D G Em Am D G G");
  c.Chords(60, "C D G D");

  const char* bassPat = "1 . . 5, . . 1 . . 5, . .";
  const char* bassWalk = "1 . . 5, . . 8 . . 5 . .";
  // Hits on steps 0, 2, 3, 5, 6, 8, 9 and 11: the first and last eighth of every beat, with the
  // middle one left out.
  const char* strum = "x.xx.xx.xx.x";  // off-beat guitar chops
  const char* kick = "x.....x.....";
  // Steps 3 and 9 are beats two and four, between the kick's steps 0 and 6 on beats one and three.
  const char* snare = "...x.....x..";
  const char* shake = "x.ox.ox.ox.o";

  // Intro
  c.Bass(bass, 0, 4, bassPat, 36, 0.8);
  c.Pad(guitar, 0, 4, 62, 0.6, strum, 3);
  c.Drum(k.shaker, 0, 4, shake, 0.5);
  c.Drum(k.kick, 2, 2, kick, 0.7);
  // Nine steps of rest leave just the last beat of bar 3 for a three-note run up into the theme.
  c.Melody(fiddle, 3, "r . . r . . r . . d5 e5 f#5 |", 1, 0, 0.7);

  // A
  c.Melody(fiddle, 4, kA, 1, 0, 0.8, 0.95);
  c.Bass(bass, 4, 16, bassPat, 36, 0.85);
  c.Pad(guitar, 4, 16, 62, 0.55, strum, 3);
  c.Drum(k.kick, 4, 16, kick, 0.8);
  c.Drum(k.snare, 4, 15, snare, 0.6);
  c.Drum(k.shaker, 4, 16, shake, 0.5);
  c.Note(k.crash, 4 * 12.0, 1, 60, 0.6);
  // Stands in for a fill: the regular snare ends at bar 18, and this denser bar leads into B.
  c.Drum(k.snare, 19, 1, "...x..x.xxxx", 0.65);

  // B: flute melody, organ chords
  c.Melody(flute, 20, kB, 1, 0, 0.8, 0.97);
  // After two bars of rest the bell strikes at bars 30 and 31, on the b5 and e6 that open the
  // flute's bars there.
  c.Melody(bell, 28, "r . . . . . r . . . . . | r . . . . . r . . . . . | b5 . . . . . . . . . . . | e6 . . . . . . . . . . . |", 1, 0, 0.4);
  c.Pad(organ, 20, 16, 62, 0.55, "x.....x.....", 3);
  c.Pad(guitar, 20, 16, 62, 0.5, "..x..x..x..x", 3);
  c.Bass(bass, 20, 16, bassWalk, 36, 0.85);
  c.Drum(k.kick, 20, 16, "x..x..x..x..", 0.6);
  c.Drum(k.snare, 20, 15, snare, 0.6);
  c.Drum(k.hat, 20, 15, "x.xx.xx.xx.x", 0.45);
  c.Drum(k.open, 20, 16, "..........x.", 0.35);
  c.Note(k.crash, 20 * 12.0, 1, 60, 0.6);
  c.Drum(k.snare, 35, 1, "x..x..x.xxxx", 0.7);

  // A': fiddle and flute together, flute a sixth below.
  c.Melody(fiddle, 36, kA, 1, 0, 0.85, 0.95);
  c.Harmony(flute, 36, kA, 1, 7, false, -2, 0.35, 0.9, 0.2);
  c.Bass(bass, 36, 16, bassWalk, 36, 0.85);
  c.Pad(guitar, 36, 16, 62, 0.55, strum, 3);
  // Organ here and hat below join for the second half of A' only. The hat stops after bar 50, so
  // that bar 51 belongs to the snare.
  c.Pad(organ, 44, 8, 62, 0.45, "x...........", 3);
  c.Drum(k.kick, 36, 16, kick, 0.8);
  c.Drum(k.snare, 36, 15, snare, 0.65);
  c.Drum(k.clap, 36, 15, ".........x..", 0.4);
  c.Drum(k.shaker, 36, 16, shake, 0.5);
  c.Drum(k.hat, 44, 7, "..x..x..x..x", 0.4);
  c.Note(k.crash, 36 * 12.0, 1, 60, 0.7);
  c.Drum(k.snare, 51, 1, "...x..x.xxxx", 0.65);

  // C: bell and organ call and answer, toms.
  c.Melody(bell, 52, kC, 1, 0, 0.65);
  // Plays the bell's tune an octave lower.
  c.Melody(organ, 52, kC, 1, -12, 0.45, 0.95);
  c.Bass(bass, 52, 8, "1 . . . . . 5, . . . . .", 36, 0.8);
  c.Drum(k.tom, 52, 7, "x.....x..x..", 0.55, 45);
  c.Drum(k.shaker, 52, 8, shake, 0.45);
  // The six hits in a row begin on step 6, just where kC goes over to rests in its last bar.
  c.Drum(k.snare, 59, 1, "x..x..xxxxxx", 0.6);

  // Outro, back to the intro
  c.Melody(fiddle, 60, "e5 . g5 c6 . . g5 . e5 c5 . . | d5 . f#5 a5 . . f#5 . d5 a4 . . | b4 . d5 g5 . . d5 . b4 g4 . . | r . . r . . r . . d5 e5 f#5 |", 1, 0, 0.7);
  // Bass, guitar and shaker take up the intro's patterns again, so the groove carries over the
  // loop point; the kick then drops out until bar 2.
  c.Bass(bass, 60, 4, bassPat, 36, 0.8);
  c.Pad(guitar, 60, 4, 62, 0.55, strum, 3);
  c.Drum(k.kick, 60, 4, kick, 0.7);
  c.Drum(k.shaker, 60, 4, shake, 0.5);
  return c;
}

}  // namespace gen
