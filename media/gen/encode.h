// Encoders of the generator: WAV (extensible, 32-bit integer PCM), Ogg Vorbis, PNG.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace gen {

// Stereo interleaved floats in [-1, 1] -> a complete RIFF/WAVE file
// (40-byte extensible fmt chunk, 26-byte LIST/INFO chunk, data chunk).
std::vector<uint8_t> EncodeWav(const std::vector<float>& stereo);

// Interleaved floats -> a complete Ogg Vorbis stream of exactly the given frames.
std::vector<uint8_t> EncodeOgg(const std::vector<float>& pcm, int channels, double quality, int serial,
                               const std::string& title);

// 8-bit RGB pixels (row-major, 3 bytes a pixel) -> PNG, colour type 2, level 9.
std::vector<uint8_t> EncodePng(const std::vector<uint8_t>& rgb, int width, int height);

bool WriteFile(const std::string& path, const std::vector<uint8_t>& data);

}  // namespace gen
