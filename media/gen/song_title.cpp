// Sound 5: title music. D major, warm and inviting, 104 bars (about 120 BPM):
// intro, theme A, theme B, A with a countermelody, bridge in B minor, full A,
// and an outro that thins out into the intro again.
#include "kit.h"
#include "songs.h"

namespace gen {

namespace {

// The grid is eight tokens to a bar, so the calls that play this string pass 2 sixteenth steps per
// token: 8 x 2 = 16. The rows join into one string of 16 bars, the length of the chord rows and of
// the sections that use it, so an edit has to keep eight tokens in a bar and 16 bars in total.
const char* kThemeA =
    "f#5 . . e5 d5 . a4 . | c#5 . . d5 e5 . . . | d5 . . c#5 b4 . f#4 . | g4 . a4 . b4 . d5 . |"
    "a5 . . g5 f#5 . d5 . | g5 . f#5 . e5 . d5 . | e5 . . . c#5 . a4 . | e5 . . . . . r r |"
    "f#5 . . e5 d5 . a4 . | c#5 . . d5 e5 . a5 . | f#5 . . e5 d5 . b4 . | d5 . . c#5 b4 . g4 . |"
    "g4 . b4 . e5 . g5 . | f#5 . e5 . c#5 . e5 . | d5 . . . . . . . | r . . . a4 . d5 e5 |";
// Same grid and length as kThemeA. Flute and bell both read this string from bar 24, so an edit
// here changes two parts at once.
const char* kThemeB =
    "b5 . . a5 g5 . d5 . | e5 . . f#5 e5 . c#5 . | c#5 . . d5 c#5 . a4 . | b4 . . . f#5 . . . |"
    "g5 . a5 . b5 . d6 . | c#6 . . b5 a5 . e5 . | f#5 . . . a5 . . . | d5 . . . . . r r |"
    "g5 . . f#5 e5 . b4 . | a5 . . g5 f#5 . c#5 . | d5 . e5 . g5 . b5 . | a5 . . . e5 . . . |"
    "g5 . f#5 . e5 . d5 . | b4 . d5 . g5 . b5 . | a5 . . . . . g5 . | e5 . . . c#5 . . . |";
// Countermelody for the second A (quarter-note grid).
const char* kCounter =
    "a4 . . . | e4 . a4 . | f#4 . . . | d4 . g4 . | f#4 . a4 . | b4 . g4 . | a4 . . . | c#5 . . . |"
    "a4 . . . | e4 . a4 . | b4 . . . | g4 . d4 . | e4 . g4 . | a4 . g4 . | f#4 . . . | a4 . . . |";
// Bridge over B minor (quarter-note grid).
const char* kBridge =
    "b4 . d5 . | d5 . b4 . | a4 . f#5 . | e5 . . . | f#5 . b5 . | g5 . d5 . | e5 . g5 . | f#5 e5 c#5 . |"
    "d5 . f#5 . | g5 . b5 . | a5 . f#5 d5 | e5 . . . | d5 . b4 . | e5 . g5 . | e5 . c#5 . | a4 . . . |";

}  // namespace

// Fills in the song settings, registers the instruments, lays down the chords and then writes the
// sections in playing order. Most calls take a start bar counted from 0 and, where needed, a
// number of bars. Note is the exception: it takes sixteenth steps, so bar 8 is written 8 * 16.0 =
// 128.
Composer SongTitle() {
  SongInfo s;
  s.name = "Title music";
  // This length and s.bars describe the same piece: 9167232 / 104 is about 88146 frames per bar.
  // Changing one without the other changes the tempo they imply.
  s.frames = 9167232;
  s.channels = 2;
  s.loop = true;
  s.bars = 104;
  s.swing = 0.05;
  s.seed = 501;
  Composer c(s);
  c.mix.reverbRoom = 0.8; c.mix.reverbDamp = 0.45; c.mix.reverbReturn = 0.6;
  c.mix.echoSteps = 6; c.mix.echoFeedback = 0.35; c.mix.echoReturn = 0.35;

  Instrument leadI = preset::SawLead();
  leadI.cutoff = 2500; leadI.envAmount = 1.2; leadI.gain = 0.22;
  // Add returns the number by which the later calls name this instrument, so a preset is adjusted
  // before it is handed over.
  const int lead = c.Add(leadI);
  Instrument fluteI = preset::Flute(); fluteI.gain = 0.26;
  const int flute = c.Add(fluteI);
  Instrument bellI = preset::Bell(); bellI.pan = 0.3; bellI.gain = 0.15;
  const int bell = c.Add(bellI);
  Instrument epI = preset::EPiano(); epI.pan = -0.2; epI.gain = 0.13;
  const int ep = c.Add(epI);
  const int strings = c.Add(preset::Strings());
  const int pad = c.Add(preset::Pad());
  Instrument bassI = preset::RoundBass(); bassI.wave1 = Wave::Saw; bassI.mix2 = 0.5; bassI.cutoff = 700;
  bassI.keyTrack = 0.5; bassI.gain = 0.22;
  const int bass = c.Add(bassI);
  Instrument arpI = preset::ArpSynth(); arpI.pan = 0.35; arpI.gain = 0.1; arpI.cutoff = 1100;
  const int arp = c.Add(arpI);
  Instrument brassI = preset::Brass(); brassI.gain = 0.11; brassI.pan = -0.25;
  const int brass = c.Add(brassI);
  const Kit k = Kit::Make(c, 0.85);

  // ---------------------------------------------------------------- chords
  c.Chords(0, "D A/C# Bm G D A/C# G A");
  // Sixteen chords, one per bar, shared by the three A sections at bars 8, 40 and 72. The pads,
  // arps and basses below name no chords themselves, only rhythms and degrees, so the harmony is
  // changed here.
  const char* chA = "D A Bm G D G A A D A Bm G Em A D D";
  const char* chB = "G A F#m Bm G A D D Em F#m G A Em G A A";
  c.Chords(8, chA);
  c.Chords(24, chB);
  c.Chords(40, chA);
  c.Chords(56, "Bm G D A Bm G Em A Bm G D A G Em A A");
  c.Chords(72, chA);
  // Counting Em:2 and A:2 as half a bar each gives 14 + 1 + 1 = 16 bars. The row ends on A, the
  // dominant, which leads back to the D of bar 0 when the track loops.
  c.Chords(88, "D A/C# Bm G D A/C# G A D Bm G A D G Em:2 A:2 A");

  // ---------------------------------------------------------------- intro (0-7)
  c.Pad(pad, 0, 8, 62, 0.55);
  c.Arp(bell, 0, 8, "0 . 2 . 4 . 3 . 1 . 3 . 5 . 4 .", 62, 0.45, 0.9);
  c.Bass(bass, 0, 8, "1 . . . . . . . . . . . . . . .", 38, 0.6, 0.95);
  c.Drum(k.kick, 4, 4, "x...............", 0.55);
  // Covers bars 4 to 6, one bar less than the kick, so the shaker drops out just before theme A.
  c.Drum(k.shaker, 4, 3, "..x...x...x...xo", 0.5);
  c.Melody(flute, 6, "r . . . a4 . d5 . | e5 . . . a4 . . . |", 2, 0, 0.5);

  // ---------------------------------------------------------------- A (8-23)
  c.Melody(lead, 8, kThemeA, 2, 0, 0.78, 0.9);
  c.Pad(ep, 8, 16, 62, 0.55, "x.....x...x.....", 4);
  // Enters at bar 16, halfway through the theme, so the second eight bars sound fuller than the
  // first.
  c.Pad(strings, 16, 8, 66, 0.45);
  c.Bass(bass, 8, 16, "1 . . . . . 1 . 5, . . . 1 . . .", 38, 0.75);
  c.Drum(k.kick, 8, 16, "x.......x.x.....", 0.75);
  // Fifteen bars instead of 16: rim and hat stop after bar 22 and leave bar 23 to the fill, while
  // kick and shaker carry on beneath it. The later sections use the same 15 + 1 split.
  c.Drum(k.rim, 8, 15, "....x.......x...", 0.6);
  c.Drum(k.hat, 8, 15, "x.x.x.x.x.x.x.x.", 0.5);
  c.Drum(k.shaker, 8, 16, "..x...x...x...x.", 0.35);
  c.Note(k.crash, 8 * 16.0, 1, 60, 0.6);
  k.Fill(c, 23, 0, 0.6);

  // ---------------------------------------------------------------- B (24-39)
  c.Melody(flute, 24, kThemeB, 2, 0, 0.75, 0.95);
  // Doubles the flute an octave lower (-12 semitones) and much more softly, 0.35 against 0.75.
  c.Melody(bell, 24, kThemeB, 2, -12, 0.35, 0.9, -0.3);
  c.Pad(pad, 24, 16, 62, 0.5);
  c.Arp(arp, 24, 16, "0 1 2 1 3 1 2 1 0 1 2 1 3 2 1 2", 57, 0.45);
  c.Bass(bass, 24, 16, "1 . . 1 . . 5, . 1 . . 1 . . 8 .", 38, 0.8);
  c.Drum(k.kick, 24, 16, "x..x....x.x.....", 0.8);
  c.Drum(k.snare, 24, 15, "....x.......x...", 0.65);
  c.Drum(k.hat, 24, 15, "x.xxx.xxx.xxx.xx", 0.45);
  c.Drum(k.open, 24, 16, "......x.......x.", 0.4);
  c.Note(k.crash, 24 * 16.0, 1, 60, 0.7);
  // Bar 31 is the middle of the section, where snare and hat keep playing, so this fill lies on
  // top of the beat. The one in bar 39 replaces them.
  k.Fill(c, 31, 2, 0.55);
  k.Fill(c, 39, 1, 0.7);

  // ---------------------------------------------------------------- A' (40-55)
  Instrument lead2I = preset::ChipLead(0.4); lead2I.gain = 0.22; lead2I.cutoff = 2400;
  const int lead2 = c.Add(lead2I);
  c.Melody(lead2, 40, kThemeA, 2, 0, 0.75, 0.85);
  // kCounter has four tokens to a bar, hence 4 steps per token where the themes use 2.
  c.Counter(strings, 40, kCounter, 4, 0, 0.6, 0.98);
  c.Pad(ep, 40, 16, 62, 0.55, "x.....x...x...x.", 4);
  c.Bass(bass, 40, 16, "1 . . 1 . . 5, . 1 . 3 . 5 . 8 .", 38, 0.8);
  c.Drum(k.kick, 40, 16, "x.......x.x.....", 0.8);
  c.Drum(k.snare, 40, 15, "....x.......x...", 0.65);
  c.Drum(k.clap, 40, 15, "............x...", 0.45);
  c.Drum(k.hat, 40, 15, "x.x.x.x.x.x.x.xo", 0.5);
  c.Note(k.crash, 40 * 16.0, 1, 60, 0.7);
  k.Fill(c, 47, 2, 0.55);
  k.Fill(c, 55, 3, 0.7);

  // ---------------------------------------------------------------- bridge (56-71)
  c.Melody(flute, 56, kBridge, 4, 0, 0.75, 0.97);
  // Rests except in bars 67 and 71, where the flute holds a long note, so the brass answers it
  // instead of covering it. Its c#5 is the third of the A chord in bar 67.
  c.Melody(brass, 64, "r . . . | r . . . | r . . . | c#5 . . . | r . . . | r . . . | r . . . | r . a4 . |", 4, 0, 0.55);
  c.Pad(pad, 56, 16, 61, 0.6);
  c.Arp(arp, 56, 16, "0 . 1 . 2 . 3 . 2 . 1 . 2 . 3 .", 59, 0.4);
  c.Arp(bell, 64, 8, "4 . . . . . 3 . . . . . 2 . . .", 62, 0.35);
  c.Bass(bass, 56, 16, "1 . . . . . . . 5, . . . . . . .", 38, 0.75, 0.95);
  c.Drum(k.kick, 56, 15, "x.........x.....", 0.7);
  // One stroke in the middle of the bar, where the other sections have two, gives the bridge a
  // half-time feel.
  c.Drum(k.snare, 56, 15, "........x.......", 0.55);
  c.Drum(k.ride, 56, 15, "x.x.x.x.x.x.x.x.", 0.45);
  k.Fill(c, 71, 3, 0.75);
  c.Note(k.crash, 56 * 16.0, 1, 60, 0.55);

  // ---------------------------------------------------------------- A'' (72-87)
  c.Melody(lead, 72, kThemeA, 2, 12, 0.8, 0.88);
  c.Harmony(lead2, 72, kThemeA, 2, 2, false, -2, 0.4, 0.8, 0.3);
  // Raised an octave along with the lead, which also plays at +12 here.
  c.Counter(strings, 72, kCounter, 4, 12, 0.45, 0.98);
  c.Pad(pad, 72, 16, 62, 0.45);
  c.Pad(ep, 72, 16, 62, 0.4, "x.....x...x...x.", 4);
  c.Bass(bass, 72, 16, "1 . . 1 . . 5, . 1 . 3 . 5 . 8 .", 38, 0.85);
  c.Drum(k.kick, 72, 16, "x..x....x.x.....", 0.85);
  c.Drum(k.snare, 72, 15, "....x.......x...", 0.7);
  c.Drum(k.hat, 72, 15, "x.xxx.xxx.xxx.xx", 0.5);
  c.Drum(k.open, 72, 16, "..............x.", 0.45);
  c.Note(k.crash, 72 * 16.0, 1, 60, 0.8);
  c.Note(k.crash, 80 * 16.0, 1, 60, 0.6);
  k.Fill(c, 79, 0, 0.6);
  k.Fill(c, 87, 1, 0.65);

  // ---------------------------------------------------------------- outro (88-103)
  c.Melody(bell, 88, "f#5 . . e5 d5 . a4 . | c#5 . . d5 e5 . . . | d5 . . c#5 b4 . f#4 . | g4 . a4 . b4 . d5 . |",
           2, 12, 0.7);
  c.Melody(flute, 92, "a5 . . g5 f#5 . d5 . | e5 . . . c#5 . a4 . | d5 . . . . . . . | e5 . . . . . . . |", 2, 0,
           0.6);
  c.Melody(flute, 96, "r . . . r . . . | r . . . r . . . | a4 . . . b4 . d5 . | e5 . . . c#5 . . . |", 2, 0, 0.45);
  c.Pad(pad, 88, 16, 62, 0.5);
  // The bell figure and, below, the bass pattern are those of bars 0 to 7, so the end already
  // sounds like the intro.
  c.Arp(bell, 96, 8, "0 . 2 . 4 . 3 . 1 . 3 . 5 . 4 .", 62, 0.4, 0.9);
  c.Arp(arp, 88, 8, "0 1 2 1 3 1 2 1 0 1 2 1 3 2 1 2", 57, 0.35);
  c.Bass(bass, 88, 8, "1 . . . . . 1 . 5, . . . 1 . . .", 38, 0.7);
  c.Bass(bass, 96, 8, "1 . . . . . . . . . . . . . . .", 38, 0.6, 0.95);
  c.Drum(k.kick, 88, 8, "x.......x.......", 0.65);
  c.Drum(k.rim, 88, 8, "....x.......x...", 0.5);
  // Runs to bar 99, four bars longer than kick and rim. Bars 100 to 103 have no drums, just like
  // bars 0 to 3, which hides the loop point.
  c.Drum(k.shaker, 88, 12, "..x...x...x...x.", 0.35);
  return c;
}

}  // namespace gen
