// Instrument presets shared by the songs and the effects.
#pragma once

#include "synth.h"

namespace gen::preset {

// Fields a preset doesn't set keep the defaults of Instrument, here and below. Each call returns a
// fresh copy, so a caller can adjust it before handing it to Composer::Add, as Kit::Make does. The
// pulse width is a parameter because it decides which harmonics are weak.
inline Instrument ChipLead(double pw = 0.35) {
  Instrument i;
  i.wave1 = Wave::Pulse; i.pulseWidth = pw;
  i.wave2 = Wave::Pulse; i.mix2 = 0.4; i.detune2 = 6;
  i.cutoff = 3800; i.keyTrack = 0.6; i.resonance = 0.15; i.envAmount = 1.0; i.fDecay = 0.25;
  i.attack = 0.004; i.decay = 0.35; i.sustain = 0.6; i.release = 0.08;
  i.vibDepth = 14; i.vibRate = 5.6; i.vibDelay = 0.18;
  i.gain = 0.22; i.reverbSend = 0.18; i.delaySend = 0.18;
  return i;
}

// The two saws are slightly detuned, so they drift in and out of phase and the tone keeps moving.
// The filter envelope settles at 0.3 rather than closing fully, which leaves a held note some
// edge.
inline Instrument SawLead() {
  Instrument i;
  i.wave1 = Wave::Saw; i.wave2 = Wave::Saw; i.mix2 = 0.8; i.detune2 = 9;
  i.cutoff = 2200; i.keyTrack = 0.7; i.resonance = 0.2; i.envAmount = 1.6; i.fDecay = 0.35; i.fSustain = 0.3;
  i.attack = 0.008; i.decay = 0.5; i.sustain = 0.7; i.release = 0.12;
  i.vibDepth = 12; i.vibRate = 5.2; i.vibDelay = 0.25;
  i.gain = 0.17; i.reverbSend = 0.22; i.delaySend = 0.2;
  return i;
}

// Level and filter both rise over a short ramp (0.025 and 0.03), so notes start softer than those
// of SawLead, and the vibrato sets in sooner (0.12 against 0.25).
inline Instrument Fiddle() {
  Instrument i;
  i.wave1 = Wave::Saw; i.wave2 = Wave::Saw; i.mix2 = 0.5; i.detune2 = 5;
  i.cutoff = 2600; i.keyTrack = 0.6; i.resonance = 0.2; i.envAmount = 0.5; i.fAttack = 0.03; i.fDecay = 0.2;
  i.fSustain = 0.6;
  i.attack = 0.025; i.decay = 0.4; i.sustain = 0.8; i.release = 0.1;
  i.vibDepth = 16; i.vibRate = 5.8; i.vibDelay = 0.12;
  i.gain = 0.2; i.reverbSend = 0.22; i.delaySend = 0.12;
  return i;
}

// The sine sounds an octave above the triangle. The noise is kept far below both, as breath rather
// than hiss.
inline Instrument Flute() {
  Instrument i;
  i.wave1 = Wave::Triangle; i.wave2 = Wave::Sine; i.mix2 = 0.7; i.octave2 = 1; i.noiseLevel = 0.025;
  i.cutoff = 3200; i.keyTrack = 0.5; i.resonance = 0.05;
  i.attack = 0.05; i.decay = 0.6; i.sustain = 0.85; i.release = 0.18;
  i.vibDepth = 16; i.vibRate = 5.0; i.vibDelay = 0.3;
  i.gain = 0.2; i.reverbSend = 0.3; i.delaySend = 0.1;
  return i;
}

// The ratio of 3.5 isn't a whole number, so the FM sidebands fall off the harmonic series and
// sound metallic. With a sustain of 0 the note dies away even while held.
inline Instrument Bell() {
  Instrument i;
  i.kind = Kind::FM; i.fmRatio = 3.5; i.fmIndex = 2.2; i.fmIndexDecay = 0.9;
  i.filter = true; i.cutoff = 6500; i.keyTrack = 0.0; i.resonance = 0.0;  // tames folded sidebands
  i.attack = 0.002; i.decay = 1.8; i.sustain = 0.0; i.release = 0.9;
  i.gain = 0.2; i.reverbSend = 0.35; i.delaySend = 0.25;
  return i;
}

// The whole-number ratios keep the spectrum harmonic. The second modulator, at ratio 14, decays in
// 0.06 against 1.2 for the first, so it colours just the strike.
inline Instrument EPiano() {
  Instrument i;
  i.kind = Kind::FM; i.fmRatio = 1.0; i.fmIndex = 1.3; i.fmIndexDecay = 1.2; i.fmIndexSustain = 0.15;
  i.fmRatio2 = 14.0; i.fmIndex2 = 0.5; i.fmIndex2Decay = 0.06;
  i.filter = false;
  i.attack = 0.002; i.decay = 2.8; i.sustain = 0.0; i.release = 0.35;
  i.gain = 0.22; i.reverbSend = 0.25; i.delaySend = 0.1;
  return i;
}

// The length of the ring is set by pluckDecay, not by the envelope's decay, which stays at its
// default.
inline Instrument Pluck(double decay = 1.4, double bright = 0.6) {
  Instrument i;
  i.kind = Kind::Pluck; i.pluckDecay = decay; i.pluckBright = bright;
  i.filter = true; i.cutoff = 5000; i.keyTrack = 0.3; i.resonance = 0.0;
  i.release = 0.12;
  i.gain = 0.35; i.reverbSend = 0.2; i.delaySend = 0.15;
  return i;
}

// The high velSens makes the level follow the velocity closely; compare 0.4 in Pad.
inline Instrument Piano() {
  Instrument i;
  i.kind = Kind::Piano; i.brightness = 0.5; i.release = 0.35;
  i.gain = 0.3; i.reverbSend = 0.3; i.velSens = 0.8;
  return i;
}

// The gain is low because a chord sums several notes of five detuned saws each: four notes make
// 20. The filter opens more slowly than the level rises (0.8 against 0.45), and the long release
// lets one chord fade under the next.
inline Instrument Pad() {
  Instrument i;
  i.wave1 = Wave::Saw; i.unison = 5; i.unisonDetune = 22; i.unisonSpread = 0.8;
  i.cutoff = 1100; i.keyTrack = 0.3; i.resonance = 0.1; i.envAmount = 0.6; i.fAttack = 0.8; i.fDecay = 2.0; i.fSustain = 0.5;
  i.attack = 0.45; i.decay = 1.5; i.sustain = 0.85; i.release = 1.2;
  i.gain = 0.075; i.reverbSend = 0.35; i.velSens = 0.4;
  return i;
}

// Fewer and closer unison saws than Pad, a faster attack and a vibrato make this fit for moving
// lines as well as chords.
inline Instrument Strings() {
  Instrument i;
  i.wave1 = Wave::Saw; i.unison = 3; i.unisonDetune = 14; i.unisonSpread = 0.7;
  i.cutoff = 1900; i.keyTrack = 0.5; i.resonance = 0.05;
  i.attack = 0.3; i.decay = 1.0; i.sustain = 0.9; i.release = 0.9;
  i.vibDepth = 9; i.vibRate = 5.3; i.vibDelay = 0.35;
  i.gain = 0.07; i.reverbSend = 0.4; i.velSens = 0.5;
  return i;
}

// The filter starts low and peaks after the level does (0.06 against 0.03), which gives the swell
// at the start of a note. velToCutoff makes louder notes brighter as well.
inline Instrument Brass() {
  Instrument i;
  i.wave1 = Wave::Saw; i.wave2 = Wave::Saw; i.mix2 = 0.9; i.detune2 = 8;
  i.cutoff = 700; i.keyTrack = 0.8; i.resonance = 0.1; i.envAmount = 2.0;
  i.fAttack = 0.06; i.fDecay = 0.4; i.fSustain = 0.55; i.velToCutoff = 1.0;
  i.attack = 0.03; i.decay = 0.6; i.sustain = 0.8; i.release = 0.15;
  i.vibDepth = 10; i.vibRate = 5.0; i.vibDelay = 0.3;
  i.gain = 0.17; i.reverbSend = 0.28;
  return i;
}

// The second oscillator runs an octave below the first. The low cutoff relies on the strong, quick
// filter envelope for the bite of each note; with envAmount lowered, the notes turn dull.
inline Instrument SynthBass() {
  Instrument i;
  i.wave1 = Wave::Saw; i.wave2 = Wave::Square; i.mix2 = 0.5; i.octave2 = -1; i.subLevel = 0.3;
  i.cutoff = 380; i.keyTrack = 0.6; i.resonance = 0.3; i.envAmount = 2.4; i.fDecay = 0.18; i.fSustain = 0.15;
  i.attack = 0.003; i.decay = 0.4; i.sustain = 0.75; i.release = 0.05;
  i.gain = 0.3; i.reverbSend = 0.02;
  return i;
}

// Triangle and sine carry little above the fundamental, so the gain can be higher than that of the
// saw-based SynthBass.
inline Instrument RoundBass() {
  Instrument i;
  i.wave1 = Wave::Triangle; i.wave2 = Wave::Sine; i.mix2 = 0.8; i.subLevel = 0.2;
  i.cutoff = 900; i.keyTrack = 0.3; i.resonance = 0.0; i.envAmount = 1.0; i.fDecay = 0.2;
  i.attack = 0.004; i.decay = 0.8; i.sustain = 0.6; i.release = 0.07;
  i.gain = 0.5; i.reverbSend = 0.03;
  return i;
}

// The cutoff of 700, against 5000 in Pluck, removes much of the string's level, and the doubled
// gain makes up for it.
inline Instrument PluckBass() {
  Instrument i;
  i.kind = Kind::Pluck; i.pluckDecay = 1.8; i.pluckBright = 0.35;
  i.filter = true; i.cutoff = 700; i.keyTrack = 0.5; i.resonance = 0.1;
  i.release = 0.06;
  i.gain = 0.7; i.reverbSend = 0.02;
  return i;
}

// With a sustain of 0, holding a note beyond its decay adds nothing. The strong delay send fills
// the gaps between the short notes with echoes.
inline Instrument ArpSynth() {
  Instrument i;
  i.wave1 = Wave::Square; i.wave2 = Wave::Saw; i.mix2 = 0.4; i.detune2 = 5;
  i.cutoff = 1400; i.keyTrack = 0.6; i.resonance = 0.3; i.envAmount = 2.2; i.fDecay = 0.12;
  i.attack = 0.002; i.decay = 0.35; i.sustain = 0.0; i.release = 0.08;
  i.gain = 0.14; i.reverbSend = 0.25; i.delaySend = 0.3;
  return i;
}

// The level hardly changes while a key is held (sustain 0.9), and the vibrato is there almost from
// the start.
inline Instrument Organ() {
  Instrument i;
  i.wave1 = Wave::Square; i.wave2 = Wave::Sine; i.mix2 = 0.6; i.octave2 = 1; i.subLevel = 0.2;
  i.cutoff = 2400; i.keyTrack = 0.4; i.resonance = 0.05;
  i.attack = 0.01; i.decay = 0.3; i.sustain = 0.9; i.release = 0.08;
  i.vibDepth = 10; i.vibRate = 6.2; i.vibDelay = 0.05;
  i.gain = 0.12; i.reverbSend = 0.2;
  return i;
}

// The gain has no default because the drums need very different ones: Kit::Make passes 0.9 for the
// closed hat and 0.2 for the rim. The high velSens lets accents and ghost notes stand apart.
inline Instrument DrumKit(DrumType t, double gain, double reverb = 0.06) {
  Instrument i;
  i.kind = Kind::Drum; i.drum = t; i.gain = gain; i.reverbSend = reverb; i.velSens = 0.8;
  return i;
}

}  // namespace gen::preset
