// Sound 11: level tune 5. G minor, fast and heroic, 112 bars (about 150 BPM):
// intro, A, B, A, a bridge in E flat major, the theme a tone higher in A minor,
// A in full and a turn-around.
#include "kit.h"
#include "songs.h"

namespace gen {

namespace {

#define THEME_12 \
    "g4 . bb4 d5 g5 . f5 d5 | eb5 . d5 bb4 g4 . bb4 . | f5 . d5 f5 bb5 . a5 f5 | a5 . . . f5 . c5 . |" \
    "d5 . g5 . bb5 . a5 g5 | g5 . f5 eb5 f5 . g5 . | eb5 . d5 c5 g5 . eb5 . | f#5 . . . d5 . a4 . |" \
    "g4 . bb4 d5 g5 . f5 d5 | eb5 . d5 bb4 g4 . bb4 . | f5 . d5 f5 bb5 . c6 d6 | c6 . . . a5 . f5 . |"
const char* kA = THEME_12 "g5 . bb5 . eb6 . d6 c6 | c6 . bb5 . g5 . eb5 . | d5 . . . f#5 . a5 . | d6 . . . . . r r |";
const char* kA12 = THEME_12;  // the first twelve bars alone
#undef THEME_12
const char* kAEnd =  // last four bars of the theme in A minor, turning to D major
    "f5 . a5 . d6 . c6 a5 | c6 . . . d6 . . . | d6 . . . a5 . f#5 . | d5 . . . . . r r |";
const char* kB =
    "bb5 . . . g5 . eb5 . | f5 . . . d5 . bb4 . | c5 . eb5 . g5 . c6 . | bb5 . . . g5 . . . |"
    "g5 . bb5 . eb6 . d6 . | d6 . c6 . bb5 . f5 . | f#5 . a5 . d6 . c6 . | a5 . . . f#5 . . . |"
    "g5 . . . bb5 . . . | a5 . . . c6 . . . | d6 . c6 . a5 . f5 . | g5 . . . d5 . . . |"
    "eb5 . g5 . c6 . eb6 . | d6 . . . a5 . f#5 . | g5 . . . bb5 . d6 . | d6 . . . c6 . a5 . |";
const char* kBridge =  // quarter grid, E flat major
    "g5 . . . | f5 . d5 . | eb5 . g5 . | c6 . . . | bb5 . g5 . | f5 . d5 . | c5 . eb5 . | d5 . f5 . |"
    "g5 . bb5 . | d6 . f5 . | g5 . c6 . | eb6 . c6 . | c6 . ab5 . | bb5 . d6 . | eb6 . . . | e5 . g#5 b5 |";

}  // namespace

Composer SongLevel5() {
  SongInfo s;
  s.name = "Level tune 5";
  s.frames = 7903936;
  s.channels = 2;
  s.loop = true;
  s.bars = 112;
  s.seed = 1101;
  Composer c(s);
  c.mix.reverbRoom = 0.7; c.mix.reverbReturn = 0.5;
  c.mix.echoSteps = 3; c.mix.echoFeedback = 0.35; c.mix.echoReturn = 0.35;

  Instrument leadI = preset::SawLead(); leadI.cutoff = 3000; leadI.gain = 0.3;
  const int lead = c.Add(leadI);
  Instrument lead2I = preset::ChipLead(0.3); lead2I.gain = 0.27; lead2I.pan = 0.25;
  const int lead2 = c.Add(lead2I);
  Instrument brassI = preset::Brass(); brassI.gain = 0.27; brassI.pan = -0.15;
  const int brass = c.Add(brassI);
  Instrument stabI = preset::Brass(); stabI.attack = 0.005; stabI.decay = 0.22; stabI.sustain = 0.3;
  stabI.gain = 0.12; stabI.pan = 0.2; stabI.cutoff = 1100;
  const int stab = c.Add(stabI);
  const int strings = c.Add(preset::Strings());
  Instrument stringsLeadI = preset::Strings(); stringsLeadI.gain = 0.2;  // the bridge's tune
  const int stringsLead = c.Add(stringsLeadI);
  Instrument padI = preset::Pad(); padI.gain = 0.06;
  const int pad = c.Add(padI);
  Instrument arpI = preset::ArpSynth(); arpI.gain = 0.11; arpI.pan = -0.3;
  const int arp = c.Add(arpI);
  Instrument bassI = preset::SynthBass(); bassI.gain = 0.22;
  const int bass = c.Add(bassI);
  Instrument bellI = preset::Bell(); bellI.gain = 0.13; bellI.pan = 0.35;
  const int bell = c.Add(bellI);
  const Kit k = Kit::Make(c);

  const char* chA = "Gm Eb Bb F Gm Eb Cm D Gm Eb Bb F Eb Cm D D";
  const char* chB = "Eb Bb Cm Gm Eb Bb D D Eb F Dm Gm Cm D Gm D";
  c.Chords(0, "Gm Gm Eb F Gm Gm Eb D");
  c.Chords(8, chA);
  c.Chords(24, chB);
  c.Chords(40, chA);
  c.Chords(56, "Eb Bb Cm Ab Eb Bb Ab Bb Eb Bb Cm Ab Fm Bb Eb E");
  c.Chords(72, "Am F C G Am F Dm E Am F C G Dm F:2 G:2 D D");
  c.Chords(88, chA);
  c.Chords(104, "Eb F Gm Gm Eb F D D");

  const char* drive = "1 . 1 . 1 . 1 . 1 . 1 . 8 . 1 .";
  const char* drive2 = "1 . 1 . 8 . 1 . 1 . 1 . 8 . 5 .";
  const char* arp16 = "0 1 2 3 0 1 2 3 0 1 2 3 0 1 2 3";

  // Intro: lands on a crash and a low hit, and the band drives on from the
  // turn-around under a brass call, so that the loop comes back round at the
  // level it left; strings and arpeggio carry it into the theme.
  c.Note(k.crash, 0, 1, 60, 0.7);
  c.Note(k.tom, 0, 1, 38, 0.7);
  c.Melody(brass, 0, "g5 . . . d5 . g5 . | bb5 . a5 . g5 . d5 . | eb5 . g5 . bb5 . g5 . | a5 . . . f5 . c5 . |"
                      "g5 . . . d5 . g5 . | bb5 . a5 . g5 . bb5 . | c6 . bb5 . g5 . eb5 . | f#5 . . . a5 . d5 . |",
           2, 0, 0.75, 0.85);
  c.Pad(stab, 0, 8, 62, 0.6, "x.....x.....x...", 3);
  c.Pad(strings, 0, 8, 62, 0.55);
  c.Arp(arp, 0, 8, arp16, 55, 0.35);
  c.Bass(bass, 0, 8, drive, 31, 0.8);
  c.Drum(k.kick, 0, 7, "x...x...x...x...", 0.85);
  c.Drum(k.snare, 0, 7, "....x.......x...", 0.7);
  c.Drum(k.hat, 0, 7, "x.x.x.x.x.x.x.x.", 0.5);
  c.Drum(k.tom, 2, 2, "x.......x.......", 0.5, 43);
  k.Fill(c, 7, 3, 0.8);

  auto fullDrums = [&](int bar, int bars, bool dense) {
    c.Drum(k.kick, bar, bars, dense ? "x...x...x...x.x." : "x...x...x...x...", 0.85);
    c.Drum(k.snare, bar, bars - 1, "....x.......x...", 0.75);
    c.Drum(k.hat, bar, bars - 1, dense ? "xxXxxxXxxxXxxxXx" : "x.x.x.x.x.x.x.x.", 0.5);
    c.Drum(k.open, bar, bars, "..............x.", 0.4);
    c.Note(k.crash, bar * 16.0, 1, 60, 0.8);
  };

  // A
  c.Melody(lead, 8, kA, 2, 0, 0.8, 0.85);
  c.Pad(pad, 8, 16, 62, 0.5);
  c.Arp(arp, 8, 16, arp16, 55, 0.35);
  c.Bass(bass, 8, 16, drive, 31, 0.85);
  fullDrums(8, 16, false);
  k.Fill(c, 15, 2, 0.6);
  k.Fill(c, 23, 1, 0.75);

  // B: brass melody with strings
  c.Melody(brass, 24, kB, 2, 0, 0.8, 0.92);
  c.Melody(bell, 24, kB, 2, 12, 0.3, 0.9);
  c.Pad(strings, 24, 16, 62, 0.55);
  c.Pad(stab, 24, 16, 60, 0.55, "x..x..x.........", 3);
  c.Bass(bass, 24, 16, drive2, 31, 0.85);
  fullDrums(24, 16, true);
  c.Drum(k.clap, 24, 15, "....x.......x...", 0.4);
  k.Fill(c, 31, 0, 0.6);
  k.Fill(c, 39, 3, 0.75);

  // A': chip lead, saw a third below
  c.Melody(lead2, 40, kA, 2, 12, 0.7, 0.75);
  c.Harmony(lead, 40, kA, 2, 7, true, -2, 0.55, 0.8, -0.2);
  c.Pad(pad, 40, 16, 62, 0.5);
  c.Arp(arp, 40, 16, "0 1 2 3 4 3 2 1 0 1 2 3 4 3 2 1", 55, 0.35);
  c.Bass(bass, 40, 16, drive2, 31, 0.85);
  fullDrums(40, 16, false);
  k.Fill(c, 47, 2, 0.6);
  k.Fill(c, 55, 1, 0.75);

  // Bridge in E flat: lighter, half time, bell and strings.
  c.Melody(stringsLead, 56, kBridge, 4, 0, 0.75, 0.97);
  c.Melody(bell, 56, kBridge, 4, 0, 0.5);
  c.Pad(pad, 56, 16, 63, 0.45);
  c.Arp(arp, 56, 16, "0 . 1 . 2 . 3 . 4 . 3 . 2 . 1 .", 58, 0.4);
  c.Bass(bass, 56, 16, "1 . . . . . . . 1 . . . 5, . . .", 31, 0.75, 0.95);
  c.Drum(k.kick, 56, 15, "x.........x.....", 0.75);
  c.Drum(k.snare, 56, 15, "........x.......", 0.6);
  c.Drum(k.ride, 56, 15, "x.x.x.x.x.x.x.x.", 0.45);
  c.Note(k.crash, 56 * 16.0, 1, 60, 0.6);
  k.Fill(c, 71, 3, 0.85);

  // C: the theme a tone higher, in A minor, full and bright.
  c.Melody(lead, 72, kA12, 2, 2, 0.8, 0.85);
  c.Melody(lead, 84, kAEnd, 2, 0, 0.8, 0.85);
  c.Melody(brass, 72, kA12, 2, -10, 0.45, 0.85);
  c.Melody(brass, 84, kAEnd, 2, -12, 0.45, 0.85);
  c.Pad(strings, 72, 16, 64, 0.5);
  c.Arp(arp, 72, 16, arp16, 57, 0.35);
  c.Bass(bass, 72, 16, drive2, 33, 0.85);
  fullDrums(72, 16, true);
  c.Drum(k.clap, 72, 15, "....x.......x...", 0.4);
  k.Fill(c, 79, 0, 0.6);
  k.Fill(c, 87, 1, 0.75);

  // A'': theme in full, with harmony and strings.
  c.Melody(lead, 88, kA, 2, 0, 0.9, 0.85);
  c.Harmony(lead2, 88, kA, 2, 7, true, 2, 0.5, 0.75, 0.3);
  c.Pad(strings, 88, 16, 62, 0.45);
  c.Pad(stab, 88, 16, 60, 0.5, "x.....x.....x...", 3);
  c.Arp(arp, 88, 16, arp16, 55, 0.35);
  c.Bass(bass, 88, 16, drive, 31, 0.85);
  fullDrums(88, 16, true);
  k.Fill(c, 95, 2, 0.6);
  k.Fill(c, 103, 0, 0.7);

  // Turn-around
  c.Melody(brass, 104, "g5 . . . eb5 . . . | f5 . . . a5 . . . | bb5 . . . a5 . g5 . | d5 . . . . . . . |"
                        "g5 . . . bb5 . . . | c6 . . . a5 . . . | f#5 . . . a5 . . . | d6 . . . . . r r |", 2, 0, 0.7);
  c.Pad(stab, 104, 8, 62, 0.6, "x..x..x.........", 3);
  c.Arp(arp, 104, 8, arp16, 55, 0.35);
  c.Bass(bass, 104, 8, drive, 31, 0.85);
  c.Drum(k.kick, 104, 8, "x...x...x...x...", 0.85);
  c.Drum(k.snare, 104, 7, "....x.......x...", 0.7);
  c.Drum(k.hat, 104, 7, "x.x.x.x.x.x.x.x.", 0.5);
  c.Note(k.crash, 104 * 16.0, 1, 60, 0.7);
  k.Fill(c, 111, 3, 0.8);
  return c;
}

}  // namespace gen
