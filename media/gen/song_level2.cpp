// Sound 8: level tune 2. A minor, driving, 88 bars (about 150 BPM): intro,
// theme A, theme B, A on a new lead, a breakdown that builds up, B again.
#include "kit.h"
#include "songs.h"

namespace gen {

namespace {

// Sixteen bars on an eighth-note grid: eight tokens a bar, where a dot holds the note before it
// and r is a rest. In the first bar a4 lasts two eighths, then c5 and e5 one each. SongLevel2
// gives 2 steps to a token, so 8 * 2 fills the 16 steps of a bar; a token too many or too few
// breaks that sum.
const char* kA =
    "a4 . c5 e5 a5 . g5 e5 | f5 . e5 c5 a4 . c5 . | d5 . b4 d5 g5 . f5 d5 | e5 . . . b4 . . . |"
    "a4 . c5 e5 a5 . b5 c6 | a5 . g5 f5 e5 . c5 . | d5 e5 f5 . g5 . b4 . | d5 . . . g4 . . . |"
    "a4 . c5 e5 a5 . g5 e5 | f5 . e5 c5 a4 . c5 . | d5 . b4 d5 g5 . a5 b5 | g5 . . . e5 . . . |"
    "f5 . a5 . c6 . a5 . | b5 . g5 . d5 . b4 . | c5 . b4 . a4 . . . | r . . . e5 . a4 . |";
// Kept apart from kBEnd because the last B gives the saw lead only these twelve bars, while the
// chip lead plays all sixteen.
const char* kB12 =  // theme B but for its last four bars
    "f5 . . . e5 . d5 . | d5 . . . b4 . g4 . | c5 . e5 . g5 . c6 . | b5 . a5 . e5 . . . |"
    "f5 . e5 . d5 . a5 . | g#5 . . . b5 . g#5 . | a5 . . . . . . . | b5 . . . g#5 . e5 . |"
    "d6 . . . c6 . a5 . | b5 . . . g5 . d5 . | e5 . g5 . c6 . e6 . | d6 . c6 . a5 . . . |";
const char* kBEnd = "f5 . a5 . d6 . a5 . | b5 . g#5 . e5 . d5 . | c5 . e5 . a5 . . . | g#5 . . . e5 . . . |";
// A quarter-note grid: four tokens a bar, so it has to be played with 4 steps a token, not the 2
// of the other tables.
const char* kC =
    "c6 . . . | d6 . . . | e6 . . . | a5 . . . | c6 . . . | b5 . g5 . | g#5 . . . | b5 . . . |"
    "a5 . c6 . | b5 . d6 . | c6 . e6 . | a5 . . . | f5 . a5 . | g#5 . b5 . | a5 . . . | e5 . . . |";

}  // namespace

// Fills a Composer with the 88-bar loop and returns it. Song data, mix and instruments come first,
// then the chord lists, then one block of calls for each section: intro 0, A 8, B 24, A' 40, C 56,
// B' 72. A section's tune, chords and drums are tied only by these bar numbers, so making one
// longer means moving all that follows, the crash positions (bar * 16 steps) and the frame count
// as well.
Composer SongLevel2() {
  SongInfo s;
  s.name = "Level tune 2";
  // 88 bars of 4 beats are 352 beats; 6210496 / 352 is about 17643 frames a beat, or about 150 BPM
  // at 44100 frames a second. Bars and frames have to change together to keep that tempo.
  s.frames = 6210496;
  s.channels = 2;
  s.loop = true;
  s.bars = 88;
  s.seed = 801;
  Composer c(s);
  // The first part must be a std::string, since two char pointers cannot be added. The result is
  // 12 + 4 = 16 bars, the length of chB.
  const std::string kB = std::string(kB12) + kBEnd;
  c.mix.reverbRoom = 0.65; c.mix.reverbReturn = 0.45;
  c.mix.echoSteps = 3; c.mix.echoFeedback = 0.35; c.mix.echoReturn = 0.4;

  Instrument leadI = preset::SawLead(); leadI.cutoff = 2600; leadI.gain = 0.25;
  const int lead = c.Add(leadI);
  Instrument chipI = preset::ChipLead(0.25); chipI.gain = 0.27; chipI.pan = 0.15;
  const int chip = c.Add(chipI);
  Instrument bellI = preset::Bell(); bellI.gain = 0.14; bellI.pan = 0.3;
  const int bell = c.Add(bellI);
  Instrument bassI = preset::SynthBass(); bassI.cutoff = 450; bassI.gain = 0.22;
  const int bass = c.Add(bassI);
  Instrument arpI = preset::ArpSynth(); arpI.pan = -0.3; arpI.gain = 0.12;
  const int arp = c.Add(arpI);
  Instrument padI = preset::Pad(); padI.gain = 0.06;
  const int pad = c.Add(padI);
  // A near-instant attack, short decay and low sustain turn the brass into separate hits, which
  // the rhythm strings of the stab parts need.
  Instrument stabI = preset::Brass(); stabI.attack = 0.005; stabI.decay = 0.25; stabI.sustain = 0.3;
  stabI.gain = 0.12; stabI.cutoff = 1200; stabI.pan = 0.2;
  const int stab = c.Add(stabI);
  const Kit k = Kit::Make(c);

  c.Chords(0, "Am Am F G Am Am F E");
  const char* chA = "Am F G Em Am F G G Am F G Em F G Am Am";
  const char* chB = "Dm G C Am Dm E Am E Dm G C Am Dm E Am E";
  c.Chords(8, chA);
  c.Chords(24, chB);
  c.Chords(40, chA);
  c.Chords(56, "F G Am Am F G E E F G Am Am Dm E Am E");
  c.Chords(72, chB);

  // Intro: the band goes on from the end of B' under a chip and bell figure,
  // so that the loop comes back round at the level it left; the arp joins halfway.
  const char* hook =
      "a5 . e5 . c5 . e5 . | a5 . e5 . c6 . a5 . | a5 . f5 . c5 . f5 . | g5 . d5 . b4 . d5 . |"
      "a5 . e5 . c5 . e5 . | a5 . e5 . c6 . e6 . | c6 . a5 . f5 . a5 . | g#5 . e5 . b4 . e5 . |";
  c.Melody(chip, 0, hook, 2, 0, 0.8, 0.6, -0.1);
  c.Counter(bell, 0, hook, 2, 0, 0.6);
  // The same pattern and strength as in theme A, so the bass runs across bar 8 without a break.
  c.Bass(bass, 0, 8, "1 . 1 . 8 . 1 . 1 . 1 . 8 . 5 .", 33, 0.8);
  c.Pad(stab, 0, 8, 64, 0.7, "x.....x.....x...", 3);
  c.Pad(pad, 0, 8, 64, 0.5);
  c.Note(k.crash, 0, 1, 60, 0.7);
  c.Arp(arp, 4, 4, "0 1 2 3 0 1 2 3 0 1 2 3 0 1 2 3", 57, 0.35);
  c.Drum(k.open, 0, 8, "..............x.", 0.4);
  // Kick, hat, snare and clap leave bar 7 to the fill; the open hat row goes on through it.
  c.Drum(k.kick, 0, 7, "x...x...x...x...", 0.85);
  c.Drum(k.hat, 0, 7, "x.x.x.x.x.x.x.x.", 0.55);
  c.Drum(k.snare, 0, 7, "....x.......x...", 0.7);
  c.Drum(k.clap, 0, 7, "....x.......x...", 0.35);
  k.Fill(c, 7, 3, 0.75);

  // A
  c.Melody(lead, 8, kA, 2, 0, 0.8, 0.85);
  c.Pad(pad, 8, 16, 64, 0.5);
  c.Arp(arp, 8, 16, "0 . 1 . 2 . 1 . 0 . 1 . 2 . 3 .", 57, 0.4);
  c.Bass(bass, 8, 16, "1 . 1 . 8 . 1 . 1 . 1 . 8 . 5 .", 33, 0.8);
  c.Drum(k.kick, 8, 16, "x...x...x...x...", 0.85);
  c.Drum(k.snare, 8, 15, "....x.......x...", 0.75);
  c.Drum(k.hat, 8, 15, "x.x.x.x.x.x.x.x.", 0.6);
  c.Drum(k.open, 8, 16, "..............x.", 0.4);
  c.Note(k.crash, 8 * 16.0, 1, 60, 0.8);
  // Lies on top of the running snare and hat in the middle of the theme, and is softer than the
  // one at bar 23, where those two have stopped.
  k.Fill(c, 15, 2, 0.6);
  k.Fill(c, 23, 1, 0.75);

  // B
  c.Melody(chip, 24, kB, 2, 0, 0.8, 0.9);
  c.Melody(bell, 24, kB, 2, 0, 0.35, 0.9, -0.5);
  c.Pad(stab, 24, 16, 62, 0.65, "x..x..x...x..x..", 3);
  // The pad waits for the second half of B, together with the crash on bar 32.
  c.Pad(pad, 32, 8, 66, 0.45);
  c.Bass(bass, 24, 16, "1 . 8 . 1 . 8 . 1 . 8 . 1 . 8 .", 33, 0.8);
  c.Drum(k.kick, 24, 16, "x...x...x...x..x", 0.85);
  c.Drum(k.snare, 24, 15, "....x.......x...", 0.75);
  c.Drum(k.clap, 24, 15, "....x.......x...", 0.4);
  c.Drum(k.hat, 24, 15, "xxxXxxxXxxxXxxxX", 0.45);
  c.Note(k.crash, 24 * 16.0, 1, 60, 0.8);
  c.Note(k.crash, 32 * 16.0, 1, 60, 0.6);
  k.Fill(c, 31, 0, 0.65);
  k.Fill(c, 39, 3, 0.75);

  // A' on the chip lead an octave up, saw lead a third below.
  c.Melody(chip, 40, kA, 2, 12, 0.72, 0.7);
  // 9 and true give the key, A (nine semitones above C) minor, and -2 asks for two scale steps
  // down. The third is counted from the written note: where kA has a4, the chip sounds a5 and this
  // part lies a third below a4.
  c.Harmony(lead, 40, kA, 2, 9, true, -2, 0.55, 0.8, -0.2);
  c.Pad(pad, 40, 16, 64, 0.5);
  c.Arp(arp, 40, 16, "0 1 2 3 2 1 2 3 0 1 2 3 4 3 2 1", 57, 0.4);
  c.Bass(bass, 40, 16, "1 . 1 . 8 . 1 . 1 . 1 . 8 . 5 .", 33, 0.85);
  c.Drum(k.kick, 40, 16, "x...x...x...x...", 0.85);
  c.Drum(k.snare, 40, 15, "....x.......x...", 0.75);
  c.Drum(k.hat, 40, 15, "x.x.x.x.x.x.x.xx", 0.6);
  c.Drum(k.open, 40, 16, "..x...x...x...x.", 0.35);
  c.Note(k.crash, 40 * 16.0, 1, 60, 0.8);
  k.Fill(c, 47, 0, 0.6);
  k.Fill(c, 55, 1, 0.75);

  // C: breakdown, then a build.
  c.Melody(chip, 56, kC, 4, 0, 0.6, 0.9);
  c.Melody(bell, 56, kC, 4, 0, 0.5);
  // Four bars of rest put the entry at 64 + 4 = 68, where these notes match the last four bars of
  // kC and so double the chip lead.
  c.Melody(lead, 64, "r . . . | r . . . | r . . . | r . . . | f5 . a5 . | g#5 . b5 . | a5 . . . | e5 . . . |", 4, 0,
           0.6);
  c.Pad(pad, 56, 16, 62, 0.45);
  c.Arp(arp, 56, 16, "0 1 2 3 4 3 2 1 0 1 2 3 4 5 4 3", 57, 0.35);
  c.Bass(bass, 56, 8, "1 . . . . . . . 1 . . . . . . .", 33, 0.7, 0.95);
  // The build starts here: two bass notes a bar become eight, while the kick goes from two hits to
  // four.
  c.Bass(bass, 64, 8, "1 . 1 . 1 . 1 . 1 . 1 . 1 . 1 .", 33, 0.75);
  c.Drum(k.kick, 56, 8, "x.........x.....", 0.7);
  c.Drum(k.shaker, 56, 8, "x.xxx.xxx.xxx.xx", 0.45);
  c.Drum(k.kick, 64, 7, "x...x...x...x...", 0.8);
  c.Drum(k.snare, 64, 7, "........x.......", 0.6);
  c.Drum(k.hat, 64, 7, "..x...x...x...x.", 0.5);
  k.Fill(c, 71, 3, 0.85);
  c.Note(k.crash, 56 * 16.0, 1, 60, 0.6);
  c.Note(k.crash, 64 * 16.0, 1, 60, 0.6);

  // B': the chip and saw leads together, full drums; its last four bars on
  // the chip alone, without stabs and clap, at the level of the intro they lead into.
  c.Melody(chip, 72, kB, 2, 0, 0.75, 0.9);
  // An octave below the chip lead and without kBEnd, so it stops after bar 83, as do the stab and
  // clap rows of 12 bars.
  c.Melody(lead, 72, kB12, 2, -12, 0.55, 0.9, 0.2);
  c.Pad(stab, 72, 12, 62, 0.65, "x..x..x...x..x..", 3);
  c.Pad(pad, 72, 16, 66, 0.45);
  // The first B has no arpeggio; here it sits at 69, twelve semitones above the 57 of the earlier
  // ones.
  c.Arp(arp, 72, 16, "0 . 1 . 2 . 1 . 0 . 1 . 2 . 3 .", 69, 0.35);
  c.Bass(bass, 72, 16, "1 . 8 . 1 . 8 . 1 . 8 . 1 . 8 .", 33, 0.85);
  c.Drum(k.kick, 72, 16, "x...x...x...x..x", 0.85);
  c.Drum(k.snare, 72, 15, "....x.......x...", 0.75);
  c.Drum(k.clap, 72, 12, "....x.......x...", 0.4);
  c.Drum(k.hat, 72, 15, "xxxXxxxXxxxXxxxX", 0.45);
  c.Note(k.crash, 72 * 16.0, 1, 60, 0.85);
  k.Fill(c, 79, 2, 0.65);
  // Fills bar 87, the last of the loop, after snare and hat have ended at bar 86; the intro's
  // crash on step 0 follows it.
  k.Fill(c, 87, 0, 0.75);
  return c;
}

}  // namespace gen
