// The seven music tracks (Ogg blocks 5-11): each builds its note data.
#pragma once

#include "compose.h"

namespace gen {

Composer SongTitle();      // 5: title music, stereo, looped
Composer SongLevel1();     // 6: level tune 1, stereo, looped
Composer SongEnd();        // 7: end tune, mono, plays once
Composer SongLevel2();     // 8
Composer SongLevel3();     // 9
Composer SongLevel4();     // 10
Composer SongLevel5();     // 11

}  // namespace gen
