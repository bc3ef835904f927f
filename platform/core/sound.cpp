// Numbered sounds: WAV effects kept as stored, Ogg Vorbis tracks decoded
// completely to 16-bit PCM, and the mixer that plays them at 44,100 Hz stereo.
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/backend.h"
#include "platform/platform.h"

namespace wimbolt {

namespace {

// Two loaders turn embedded data into entries of one fixed table, and the mixer adds up the
// entries that are playing. The loaders parse or decode into a local Sound without holding the
// lock and publish it through Install, so slow decoding does not hold up the mixer. The play
// controls only change an entry's state; the samples move on in MixSound when the backend pulls
// them. soundMutex guards the table on both sides.
constexpr int kMaxSounds = 64;

// Samples are interleaved, and a frame is one sample per channel: 1000 stereo values make 500
// frames. Only the vector that bits selects is filled, and the mixer relies on that pairing and on
// channels being 1 or 2.
struct Sound {
  bool exists = false;
  int channels = 0;
  int bits = 16;                 // 16 (decoded tracks) or 32 (stored effects)
  std::vector<int16_t> pcm16;
  std::vector<int32_t> pcm32;
  size_t frames = 0;
  size_t position = 0;           // next frame to play
  bool playing = false;
  bool looped = false;
  int volume = 100;
};

Sound sounds[kMaxSounds];
std::mutex soundMutex;  // the mixer runs on the audio thread

// The caller must hold soundMutex, and for as long as it uses the pointer, since Install and
// CloseSound overwrite entries in place.
Sound* Find(int n) {
  if (n < 0 || n >= kMaxSounds || !sounds[n].exists) return nullptr;
  return &sounds[n];
}

uint32_t ReadLe32(const unsigned char* p) {
  return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}
uint16_t ReadLe16(const unsigned char* p) { return uint16_t(p[0] | (p[1] << 8)); }

struct MemoryStream {
  const unsigned char* data;
  size_t size;
  size_t position;
};

// Follows fread: only whole items are copied and their number is returned. With 10 bytes left, a
// request for 4 items of 4 bytes copies 8 and returns 2. The check for size 0 protects the
// divisions.
size_t StreamRead(void* out, size_t size, size_t count, void* source) {
  auto* s = static_cast<MemoryStream*>(source);
  if (size == 0) return 0;
  const size_t wanted = size * count;
  const size_t left = s->size - s->position;
  const size_t n = std::min(wanted, left) / size * size;
  std::memcpy(out, s->data + s->position, n);
  s->position += n;
  return n / size;
}

int StreamSeek(void* source, ogg_int64_t offset, int whence) {
  auto* s = static_cast<MemoryStream*>(source);
  int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? int64_t(s->position) : int64_t(s->size);
  const int64_t target = base + offset;
  // The position just past the last byte is allowed, because vorbisfile seeks to the end to learn
  // the stream's length.
  if (target < 0 || target > int64_t(s->size)) return -1;
  s->position = size_t(target);
  return 0;
}

long StreamTell(void* source) { return long(static_cast<MemoryStream*>(source)->position); }

// Decodes a whole Ogg Vorbis stream; returns false when it is not one.
bool DecodeOgg(const unsigned char* data, size_t size, Sound& out) {
  MemoryStream stream{data, size, 0};
  // No close callback, as the stream only borrows the caller's memory.
  ov_callbacks callbacks{StreamRead, StreamSeek, nullptr, StreamTell};
  OggVorbis_File vf;
  if (ov_open_callbacks(&stream, &vf, nullptr, 0, callbacks) != 0) return false;
  const vorbis_info* info = ov_info(&vf, -1);
  if (!info || info->channels < 1 || info->channels > 2) {
    ov_clear(&vf);
    return false;
  }
  out.channels = info->channels;
  out.bits = 16;
  const ogg_int64_t total = ov_pcm_total(&vf, -1);
  // The total only saves regrowth; the final length comes from what was really decoded, so an
  // unknown (negative) total does no harm.
  if (total > 0) out.pcm16.reserve(size_t(total) * out.channels);
  ov_pcm_seek(&vf, 0);
  char buffer[16384];
  int section = 0;
  for (;;) {
    // Asks for little-endian, 2-byte, signed samples. The result is a byte count that covers all
    // channels.
    const long n = ov_read(&vf, buffer, sizeof buffer, 0, 2, 1, &section);
    // A hole is a gap in the data, and decoding goes on behind it. Any other error ends the loop
    // like the end of the stream, keeping what was decoded so far.
    if (n == OV_HOLE) continue;
    if (n <= 0) break;
    const size_t samples = size_t(n) / 2;
    const size_t old = out.pcm16.size();
    out.pcm16.resize(old + samples);
    std::memcpy(out.pcm16.data() + old, buffer, samples * 2);
  }
  ov_clear(&vf);
  out.frames = out.pcm16.size() / out.channels;
  return true;
}

void Install(int n, Sound&& decoded) {
  std::lock_guard<std::mutex> lock(soundMutex);
  decoded.exists = true;
  decoded.volume = 100;
  sounds[n] = std::move(decoded);
}

}  // namespace

// Takes no size: the length comes from the RIFF header, so data must be readable as far as that
// header says. A "data" chunk counts only after a "fmt " chunk has set the channels.
bool LoadSoundFromMemory(int n, const unsigned char* data) {
  if (n < 0 || n >= kMaxSounds || !data) return false;
  if (std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WAVE", 4) != 0) return false;
  const size_t total = size_t(ReadLe32(data + 4)) + 8;
  Sound s;
  size_t at = 12;
  int format = 0;
  while (at + 8 <= total) {
    const unsigned char* chunk = data + at;
    const size_t length = ReadLe32(chunk + 4);
    if (at + 8 + length > total) break;
    if (std::memcmp(chunk, "fmt ", 4) == 0 && length >= 16) {
      format = ReadLe16(chunk + 8);
      s.channels = ReadLe16(chunk + 10);
      s.bits = ReadLe16(chunk + 22);
    } else if (std::memcmp(chunk, "data", 4) == 0 && s.channels >= 1 && s.channels <= 2) {
      (void)format;
      const unsigned char* p = chunk + 8;
      if (s.bits == 32) {
        s.pcm32.resize(length / 4);
        std::memcpy(s.pcm32.data(), p, s.pcm32.size() * 4);
        s.frames = s.pcm32.size() / s.channels;
      } else if (s.bits == 16) {
        s.pcm16.resize(length / 2);
        std::memcpy(s.pcm16.data(), p, s.pcm16.size() * 2);
        s.frames = s.pcm16.size() / s.channels;
      } else {
        return false;
      }
      Install(n, std::move(s));
      return true;
    }
    // Chunks start at even offsets: a chunk of 5 bytes takes 8 + 5 + 1 = 14.
    at += 8 + length + (length & 1);
  }
  return false;
}

bool LoadSoundFromMemory(int n, const unsigned char* data, size_t size) {
  if (n < 0 || n >= kMaxSounds || !data) return false;
  Sound s;
  if (!DecodeOgg(data, size, s)) return false;
  Install(n, std::move(s));
  return true;
}

void LoadOggSoundsParallel(const SoundBlock* blocks, int count) {
  std::vector<Sound> decoded(size_t(std::max(count, 0)));
  // Not vector<bool>, whose packed bits the threads could not write independently. Both vectors
  // get their full size before the threads start, so each worker writes only its own elements.
  std::vector<char> ok(decoded.size(), 0);
  std::vector<std::thread> workers;
  for (int i = 0; i < count; ++i)
    workers.emplace_back([&, i] { ok[i] = DecodeOgg(blocks[i].data, blocks[i].size, decoded[i]); });
  for (std::thread& t : workers) t.join();
  // Installed in block order after all threads have ended, so of two blocks with the same number
  // the later one stays.
  for (int i = 0; i < count; ++i)
    if (ok[i] && blocks[i].number >= 0 && blocks[i].number < kMaxSounds)
      Install(blocks[i].number, std::move(decoded[i]));
}

// Every call is noted for the test driver's trace, also on a number that
// holds no sound (the call then does nothing else).
void StartSound(int n, bool looped) {
  BackendNoteSound(looped ? "loop" : "play", n, 0);
  {
    std::lock_guard<std::mutex> lock(soundMutex);
    Sound* s = Find(n);
    if (!s) return;
    s->position = 0;
    s->playing = true;
    s->looped = looped;
  }
}

void HaltSound(int n) {
  BackendNoteSound("halt", n, 0);
  {
    std::lock_guard<std::mutex> lock(soundMutex);
    Sound* s = Find(n);
    if (!s) return;
    s->playing = false;
    s->position = 0;
  }
}

void SetSoundVolume(int n, int volume) {
  BackendNoteSound("volume", n, volume);
  {
    std::lock_guard<std::mutex> lock(soundMutex);
    Sound* s = Find(n);
    if (!s) return;
    // The trace gets the volume as asked for, the table the clamped one: 150 is noted but stored
    // as 100.
    s->volume = std::clamp(volume, 0, 100);
  }
}

bool SoundExists(int n) {
  std::lock_guard<std::mutex> lock(soundMutex);
  return Find(n) != nullptr;
}

bool SoundPlaying(int n) {
  std::lock_guard<std::mutex> lock(soundMutex);
  const Sound* s = Find(n);
  return s && s->playing;
}

int SoundChannels(int n) {
  std::lock_guard<std::mutex> lock(soundMutex);
  const Sound* s = Find(n);
  return s ? s->channels : 0;
}

size_t SoundFrames(int n) {
  std::lock_guard<std::mutex> lock(soundMutex);
  const Sound* s = Find(n);
  return s ? s->frames : 0;
}

void MixSound(int16_t* out, int frames) {
  std::vector<int32_t> acc(size_t(std::max(frames, 0)) * 2, 0);
  {
    std::lock_guard<std::mutex> lock(soundMutex);
    for (Sound& s : sounds) {
      if (!s.exists || !s.playing || s.frames == 0) continue;
      const int32_t gain = s.volume;  // linear factor volume / 100
      for (int f = 0; f < frames; ++f) {
        // Checked before reading, so a sound that ends exactly with one buffer still counts as
        // playing until the next call.
        if (s.position >= s.frames) {
          if (!s.looped) {
            s.playing = false;
            s.position = 0;
            break;
          }
          s.position = 0;
        }
        int32_t l, r;
        const size_t i = s.position * size_t(s.channels);
        if (s.bits == 32) {
          // The upper 16 bits bring stored 32-bit samples to the scale of the decoded tracks.
          l = s.pcm32[i] >> 16;
          r = s.channels == 2 ? s.pcm32[i + 1] >> 16 : l;
        } else {
          l = s.pcm16[i];
          r = s.channels == 2 ? s.pcm16[i + 1] : l;
        }
        // 32 bits are enough: a volume of at most 100 keeps the product near 3.3 million, and 64
        // sounds at full level add up to about 2.1 million.
        acc[size_t(f) * 2] += l * gain / 100;
        acc[size_t(f) * 2 + 1] += r * gain / 100;
        ++s.position;
      }
    }
  }
  // Clamped only after all sounds are added, so loud ones can cancel out: 30000 + 30000 - 40000
  // gives 20000, while 60000 alone becomes 32767.
  for (size_t i = 0; i < acc.size(); ++i) out[i] = int16_t(std::clamp(acc[i], -32768, 32767));
}

void CloseSound() {
  // Called before taking the lock: a backend that waits here for a running MixSound would
  // otherwise wait forever.
  BackendCloseSound();
  std::lock_guard<std::mutex> lock(soundMutex);
  for (Sound& s : sounds) s = Sound{};
}

}  // namespace wimbolt
