// Sound 6: level tune 1. C major, bouncy and bright, 56 bars (about 140 BPM).
#include "kit.h"
#include "songs.h"

namespace gen {

// Builds the 56-bar loop as a list of placed parts and hands it back in a Composer: song data and
// mix, then instruments, chords, and finally tunes, bass, arpeggio, pad and drums. The blocks meet
// only through their bar numbers, so intro 0, A 4, B 20, A' 28, bridge 44 and turnaround 52 must
// agree between the chord lists, the tunes and the drum rows. Bass, arpeggio and pad strings name
// no notes; they take their pitches from the chord of the bar. Later calls pick an instrument by
// the number that Add returned.
Composer SongLevel1() {
  SongInfo s;
  s.name = "Level tune 1";
  // Frames and bars together give the tempo: 56 bars of 4 beats are 224 beats, 4235904 / 224 is
  // about 18910 frames a beat, and at 44100 frames a second that is about 140 BPM. Changing one
  // figure alone shifts the speed.
  s.frames = 4235904;
  s.channels = 2;
  s.loop = true;
  s.bars = 56;
  s.swing = 0.08;
  s.seed = 601;
  Composer c(s);
  c.mix.reverbRoom = 0.6; c.mix.reverbReturn = 0.45;
  c.mix.echoSteps = 3; c.mix.echoFeedback = 0.3; c.mix.echoReturn = 0.35;

  Instrument leadi = preset::ChipLead(0.3); leadi.gain = 0.26;
  const int lead = c.Add(leadi);
  Instrument lead2i = preset::ChipLead(0.5); lead2i.gain = 0.22; lead2i.pan = 0.2;
  lead2i.cutoff = 2600;
  const int lead2 = c.Add(lead2i);
  Instrument belli = preset::Bell(); belli.gain = 0.16; belli.pan = -0.25;
  const int bell = c.Add(belli);
  Instrument bassi = preset::SynthBass(); bassi.gain = 0.24;
  const int bass = c.Add(bassi);
  Instrument arpi = preset::ArpSynth(); arpi.pan = -0.35;
  const int arp = c.Add(arpi);
  Instrument padi = preset::Pad(); padi.gain = 0.05;
  const int pad = c.Add(padi);
  const Kit k = Kit::Make(c);

  // ---- chords
  c.Chords(0, "C Am F G");                          // intro
  // One symbol covers one bar, so these sixteen reach from bar 4 to 19 and the next list can start
  // at 20.
  c.Chords(4, "C G Am F C F G G C G Am F F G C C");    // A
  c.Chords(20, "F G Em Am Dm Em F G");               // B
  c.Chords(28, "C G Am F C F G G C G Am F F G C C");   // A'
  c.Chords(44, "Am Am F F Dm Dm E E");               // bridge
  c.Chords(52, "F G C G");                          // turnaround

  // ---- melody A (8th grid)
  const char* a1 =
      "c5 . e5 g5 . e5 d5 c5 | d5 . . b4 g4 . . . | a4 . c5 e5 . c5 b4 a4 | f5 . e5 . d5 . c5 . |"
      "e5 . g5 c6 . g5 e5 g5 | a5 . . f5 . a5 c6 a5 | g5 . f5 . e5 . d5 . | b4 . d5 . g5 . r r |";
  // Shares its first four bars with a1. The last four run over F G C C and come home to c5, where
  // a1 ends over G and leads on.
  const char* a2 =
      "c5 . e5 g5 . e5 d5 c5 | d5 . . b4 g4 . . . | a4 . c5 e5 . c5 b4 a4 | f5 . e5 . d5 . c5 . |"
      "a4 . c5 f5 . a5 g5 f5 | g5 . . d5 b4 . d5 . | c5 . . . . . e5 d5 | c5 . . . r . g4 . |";
  const char* b =
      "a5 . . . g5 . f5 . | g5 . . . d5 . . . | e5 . g5 . b5 . g5 . | a5 . . . . . e5 . |"
      "f5 . . e5 d5 . a4 . | b4 . . c5 d5 . e5 . | f5 . e5 f5 a5 . g5 f5 | g5 . . . d5 . b4 . |";
  const char* bridge =
      "e5 . . . a5 . . . | g5 . e5 . c5 . . . | d5 . . . f5 . . . | e5 . c5 . a4 . . . |"
      "d5 . f5 . a5 . . . | c6 . . . a5 . f5 . | g#5 . . . e5 . . . | b5 . . . g#5 . e5 . |";
  const char* turn = "a5 . g5 f5 e5 . d5 c5 | b4 . d5 g5 . f5 e5 d5 | e5 . . c5 g4 . c5 . | d5 . b4 . g4 . . . |";

  // Eight tokens a bar times the 2 steps given for a token fill the 16 steps of a bar. a1 is eight
  // bars long, so a2 follows at 4 + 8 = 12.
  c.Melody(lead, 4, a1, 2, 0, 0.8, 0.85);
  c.Melody(lead, 12, a2, 2, 0, 0.8, 0.85);
  c.Melody(lead, 20, b, 2, 0, 0.8, 0.92);
  c.Melody(bell, 20, b, 2, -12, 0.45);
  // A': theme on the second lead an octave up, with the chip lead a third below in places.
  c.Melody(lead2, 28, a1, 2, 12, 0.7, 0.7);
  // The same strings as lead2 without its 12 semitones: c5 here against c6 there.
  c.Melody(lead, 28, a1, 2, 0, 0.55, 0.6, -0.2);
  c.Melody(lead2, 36, a2, 2, 12, 0.7, 0.7);
  c.Melody(lead, 36, a2, 2, 0, 0.55, 0.6, -0.2);
  c.Melody(bell, 44, bridge, 2, 0, 0.75);
  c.Melody(lead2, 44, bridge, 2, 0, 0.5, 0.9, 0.1);
  // Two bars of rest come first, so this second line enters at 48 + 2 = 50, with g#, b, d and e
  // over the two E bars.
  c.Melody(lead2, 48, "r . . . r . . . | r . . . r . . . | g#4 . . . b4 . . . | d5 . . . e5 . . . |", 2, 0, 0.5);
  c.Melody(lead, 52, turn, 2, 0, 0.75, 0.8);

  // ---- bass
  const char* bassA = "1 . . 1 . . 5 . 8 . . 1 . 1 5, .";
  // Spelled out although it equals bassA, so a change to bassA does not reach the intro.
  c.Bass(bass, 0, 4, "1 . . 1 . . 5 . 8 . . 1 . 1 5, .", 36, 0.75);
  c.Bass(bass, 4, 16, bassA, 36, 0.8);
  c.Bass(bass, 20, 8, "1 . 8 . 1 . 8 . 1 . 8 . 5 . 3 .", 36, 0.8);
  c.Bass(bass, 28, 16, bassA, 36, 0.85);
  c.Bass(bass, 44, 6, "1 . . . . . . . 1 . . . . . 5, .", 36, 0.7);
  // For the last two bridge bars the bass moves to steady eighths on the root, in step with the
  // denser kick from bar 50.
  c.Bass(bass, 50, 2, "1 . 1 . 1 . 1 . 1 . 1 . 1 . 1 .", 36, 0.8);
  c.Bass(bass, 52, 4, "1 . . 1 . . 5 . 8 . . 1 . 5 3 .", 36, 0.85);

  // ---- arpeggio and pad
  c.Arp(arp, 0, 4, "0 1 2 3 4 3 2 1", 60, 0.6);
  c.Arp(arp, 4, 16, "0 . 2 1 3 . 2 1", 60, 0.45);
  c.Arp(arp, 20, 8, "0 1 2 3 2 1 2 3", 64, 0.5);
  c.Arp(arp, 28, 16, "0 2 1 3 2 4 3 5", 60, 0.5);
  c.Arp(arp, 44, 8, "0 1 2 3 4 5 4 3 2 1 2 3 4 5 6 5", 57, 0.4);
  c.Arp(arp, 52, 4, "0 1 2 3 4 3 2 1", 60, 0.55);
  c.Pad(pad, 0, 4, 64, 0.5);
  c.Pad(pad, 20, 8, 65, 0.6);
  c.Pad(pad, 36, 8, 64, 0.5);
  c.Pad(pad, 44, 12, 62, 0.45);
  // With this call the pad covers the song except bars 28 to 35, so it comes in afresh halfway
  // through A'.
  c.Pad(pad, 4, 16, 67, 0.45, "x.....x.x.......", 3);

  // ---- drums
  const char* kickA = "x.......x.x.....";
  const char* snA = "....x.......x...";
  const char* hatA = "x.x.x.x.x.x.x.xo";
  // Intro: the turnaround's groove goes on under a bell figure, so that the
  // loop comes back round at the level it left.
  const char* hook = "g5 . e5 c5 . e5 g5 . | a5 . e5 c5 . e5 a5 . | a5 . f5 c5 . f5 a5 c6 | b5 . g5 . d5 . b4 . |";
  c.Melody(bell, 0, hook, 2, 0, 0.8);
  c.Counter(lead2, 0, hook, 2, -12, 0.45, 0.6, 0.1);
  // Kick, snare and hat stop after three bars, which leaves bar 3 to the fill.
  c.Drum(k.kick, 0, 3, kickA, 0.8);
  c.Drum(k.snare, 0, 3, snA, 0.65);
  c.Drum(k.hat, 0, 3, hatA, 0.65);
  k.Fill(c, 3, 0, 0.7);
  // Both 16-bar themes share this groove. For sec = 28 the crash falls on step 28 * 16 = 448 and
  // the fills on bars 35 and 43; snare and hat run only 15 bars to make room for the second fill.
  for (int sec : {4, 28}) {
    c.Drum(k.kick, sec, 16, kickA, 0.85);
    c.Drum(k.snare, sec, 15, snA, 0.75);
    c.Drum(k.hat, sec, 15, hatA, 0.7);
    c.Drum(k.open, sec, 16, "..............x.", 0.5);
    c.Note(k.crash, sec * 16.0, 1, 60, 0.8);
    k.Fill(c, sec + 7, 2, 0.6);
    k.Fill(c, sec + 15, sec == 4 ? 1 : 3, 0.75);
  }
  c.Drum(k.clap, 28, 15, "....x.......x...", 0.5);
  // B: four on the floor with open hats.
  c.Drum(k.kick, 20, 8, "x...x...x...x...", 0.85);
  c.Drum(k.snare, 20, 7, "....x.......x..o", 0.7);
  c.Drum(k.open, 20, 8, "..x...x...x...x.", 0.55);
  c.Note(k.crash, 20 * 16.0, 1, 60, 0.7);
  k.Fill(c, 27, 0, 0.7);
  // Bridge: half time, then a build.
  c.Drum(k.kick, 44, 6, "x.........x.....", 0.75);
  c.Drum(k.rim, 44, 6, "........x.......", 0.6);
  c.Drum(k.shaker, 44, 6, "x.xxx.xxx.xxx.xx", 0.5);
  c.Drum(k.kick, 50, 2, "x...x...x...x...", 0.8);
  k.Fill(c, 51, 3, 0.8);
  c.Note(k.crash, 44 * 16.0, 1, 60, 0.6);
  // Turnaround.
  c.Note(k.crash, 52 * 16.0, 1, 60, 0.8);
  c.Drum(k.kick, 52, 3, kickA, 0.85);
  c.Drum(k.snare, 52, 3, snA, 0.75);
  c.Drum(k.hat, 52, 3, hatA, 0.7);
  // Last bar before the loop returns to bar 0; the three rows above end at bar 54.
  k.Fill(c, 55, 1, 0.7);
  return c;
}

}  // namespace gen
