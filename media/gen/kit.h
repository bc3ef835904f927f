// A drum kit for the songs: one instrument per drum, with helpers for fills.
#pragma once

#include "compose.h"
#include "instruments.h"

namespace gen {

struct Kit {
  int kick, snare, hat, open, clap, tom, crash, shaker, rim, ride;

  static Kit Make(Composer& c, double level = 1.0, double tone = 1.0) {
    Kit k;
    Instrument i;
    i = preset::DrumKit(DrumType::Kick, 0.45 * level, 0.02); i.tone = tone; k.kick = c.Add(i);
    i = preset::DrumKit(DrumType::Snare, 0.42 * level, 0.12); i.tone = tone; k.snare = c.Add(i);
    i = preset::DrumKit(DrumType::HatClosed, 0.9 * level, 0.04); i.pan = 0.3; k.hat = c.Add(i);
    i = preset::DrumKit(DrumType::HatOpen, 0.55 * level, 0.06); i.pan = 0.3; k.open = c.Add(i);
    i = preset::DrumKit(DrumType::Clap, 0.3 * level, 0.15); i.pan = -0.1; k.clap = c.Add(i);
    i = preset::DrumKit(DrumType::Tom, 0.25 * level, 0.12); k.tom = c.Add(i);
    i = preset::DrumKit(DrumType::Crash, 0.25 * level, 0.12); i.pan = -0.35; k.crash = c.Add(i);
    i = preset::DrumKit(DrumType::Shaker, 0.6 * level, 0.05); i.pan = -0.4; k.shaker = c.Add(i);
    i = preset::DrumKit(DrumType::Rim, 0.2 * level, 0.1); i.pan = 0.2; k.rim = c.Add(i);
    i = preset::DrumKit(DrumType::Ride, 0.45 * level, 0.08); i.pan = -0.3; k.ride = c.Add(i);
    return k;
  }

  // A one-bar fill in the given bar of the given style 0..3 (for songs in 4/4 on a sixteenth grid).
  void Fill(Composer& c, int bar, int style, double vel = 0.8) const {
    const int spb = c.StepsPerBar();
    const double s0 = static_cast<double>(bar) * spb;
    switch (style % 4) {
      case 0:  // snare build in the second half
        c.Drum(snare, bar, 1, "x...x...x.x.xxxx", vel);
        c.Drum(kick, bar, 1, "x.....x.x.......", vel);
        break;
      case 1: {  // toms down
        static const int kTom[] = {50, 50, 47, 47, 43, 43, 40, 40};
        c.Drum(kick, bar, 1, "x.......", vel);
        c.Drum(snare, bar, 1, "....x...", vel);
        for (int i = 0; i < 8; ++i) c.Note(tom, s0 + spb / 2 + i, 1, kTom[i], vel * (0.8 + 0.03 * i));
        break;
      }
      case 2:  // syncopated hits
        c.Drum(kick, bar, 1, "x..x..x...x.....", vel);
        c.Drum(snare, bar, 1, "....x.....x.x.xx", vel);
        c.Drum(hat, bar, 1, "x.x.x.x.x.......", vel * 0.8);
        break;
      case 3: {  // snare roll crescendo
        for (int i = 0; i < spb; ++i) c.Note(snare, s0 + i, 1, 60, vel * (0.35 + 0.65 * i / spb));
        c.Drum(kick, bar, 1, "x...x...x...x...", vel);
        break;
      }
    }
  }
};

}  // namespace gen
