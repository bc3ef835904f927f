// The game's embedded media: sounds 1 to 11 and the PAUSE picture, stored one
// after the other in the program's data.
#pragma once

#include <cstddef>

namespace wimbolt {

struct MediaBlock {
  const unsigned char* data;
  size_t size;
};

MediaBlock MediaSound(int n);  // 1..11; 1-4 WAV, 5-11 Ogg Vorbis
MediaBlock MediaPausePicture();

}  // namespace wimbolt
