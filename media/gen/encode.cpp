/*
 * Turns rendered audio and pixels into complete file images held in byte vectors, and writes such
 * vectors to disk. The WAV encoder lays out its header by hand with the little-endian helpers,
 * while the Ogg and PNG encoders drive libvorbis with libogg, and libpng, and append whatever
 * bytes those hand back. No state is shared between calls: each encoder builds its own library
 * objects and releases them before it returns. Failures of the libraries that are detected are
 * thrown as runtime_error, while file errors come back as false.
 */
#include "encode.h"

#include <png.h>
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <stdexcept>

namespace gen {

namespace {

// Low byte first, as RIFF requires on any host: 44100 (0xAC44) becomes 44 AC.
void Put16(std::vector<uint8_t>& v, uint32_t x) {
  v.push_back(x & 0xFF);
  v.push_back((x >> 8) & 0xFF);
}
void Put32(std::vector<uint8_t>& v, uint32_t x) {
  Put16(v, x & 0xFFFF);
  Put16(v, x >> 16);
}
// Copies exactly four characters without the NUL, so the tag must have at least four.
void PutTag(std::vector<uint8_t>& v, const char* tag) { v.insert(v.end(), tag, tag + 4); }

}  // namespace

std::vector<uint8_t> EncodeWav(const std::vector<float>& stereo) {
  const uint32_t frames = static_cast<uint32_t>(stereo.size() / 2);
  // Two channels of four bytes make 8 bytes a frame.
  const uint32_t dataBytes = frames * 8;
  static const char kSoftware[14] = "Wimbolt synth";  // 13 characters and the NUL
  std::vector<uint8_t> v;
  v.reserve(102 + dataBytes);
  PutTag(v, "RIFF");
  // The header takes 102 bytes: 12 for RIFF and WAVE, 48 for fmt, 34 for LIST, 8 for the data
  // chunk's head. The RIFF size leaves out its own tag and size field, hence the 8 taken off. A
  // changed chunk must be reflected here and in the reserve above.
  Put32(v, 102 - 8 + dataBytes);
  PutTag(v, "WAVE");
  PutTag(v, "fmt ");
  Put32(v, 40);
  Put16(v, 0xFFFE);       // WAVE_FORMAT_EXTENSIBLE
  Put16(v, 2);            // channels
  Put32(v, 44100);        // sample rate
  Put32(v, 44100 * 8);    // bytes per second
  Put16(v, 8);            // block align
  Put16(v, 32);           // bits per sample
  Put16(v, 22);           // extension size
  Put16(v, 32);           // valid bits
  Put32(v, 3);            // channel mask: front left | front right
  // KSDATAFORMAT_SUBTYPE_PCM {00000001-0000-0010-8000-00AA00389B71}
  static const uint8_t kPcmGuid[16] = {0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x10, 0x00,
                                       0x80, 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};
  v.insert(v.end(), kPcmGuid, kPcmGuid + 16);
  PutTag(v, "LIST");
  // 4 for INFO, 4 for ISFT, 4 for its size and 14 for the text make 26. The text's length is even,
  // so RIFF needs no pad byte after it.
  Put32(v, 26);
  PutTag(v, "INFO");
  PutTag(v, "ISFT");
  Put32(v, sizeof kSoftware);
  v.insert(v.end(), kSoftware, kSoftware + sizeof kSoftware);
  PutTag(v, "data");
  Put32(v, dataBytes);
  for (float f : stereo) {
    // The scaling is done in double because a float cannot hold 2147483647 and would round it up
    // to 2147483648, one past the int32 range. Clamping first keeps overshoots from wrapping: 1.5
    // gives 2147483647 and -1.5 gives -2147483647.
    const double x = std::clamp(static_cast<double>(f), -1.0, 1.0) * 2147483647.0;
    const int32_t s = static_cast<int32_t>(std::lround(x));
    Put32(v, static_cast<uint32_t>(s));
  }
  return v;
}

std::vector<uint8_t> EncodeOgg(const std::vector<float>& pcm, int channels, double quality, int serial,
                               const std::string& title) {
  std::vector<uint8_t> out;
  vorbis_info vi;
  vorbis_info_init(&vi);
  if (vorbis_encode_init_vbr(&vi, channels, 44100, static_cast<float>(quality)) != 0)
    throw std::runtime_error("vorbis_encode_init_vbr failed");
  vorbis_comment vc;
  vorbis_comment_init(&vc);
  vorbis_comment_add_tag(&vc, "TITLE", title.c_str());
  vorbis_comment_add_tag(&vc, "ARTIST", "Wimbolt synth");
  vorbis_dsp_state vd;
  vorbis_block vb;
  vorbis_analysis_init(&vd, &vi);
  vorbis_block_init(&vd, &vb);
  ogg_stream_state os;
  // The serial number identifies this logical stream in every one of its pages.
  ogg_stream_init(&os, serial);
  auto emit = [&](const ogg_page& og) {
    out.insert(out.end(), og.header, og.header + og.header_len);
    out.insert(out.end(), og.body, og.body + og.body_len);
  };
  {
    // The three Vorbis headers must come first and in this order. Flushing, rather than waiting
    // for full pages, makes the audio start on a fresh page, as the Vorbis mapping for Ogg
    // demands.
    ogg_packet h, hc, hcode;
    vorbis_analysis_headerout(&vd, &vc, &h, &hc, &hcode);
    ogg_stream_packetin(&os, &h);
    ogg_stream_packetin(&os, &hc);
    ogg_stream_packetin(&os, &hcode);
    ogg_page og;
    while (ogg_stream_flush(&os, &og) != 0) emit(og);
  }
  const size_t frames = pcm.size() / channels;
  const size_t chunk = 4096;
  size_t pos = 0;
  bool eos = false;
  while (!eos) {
    if (pos < frames) {
      const size_t n = std::min(chunk, frames - pos);
      // The library lends one buffer per channel, so the interleaved samples are split here; the
      // count passed to vorbis_analysis_wrote tells it how many were filled.
      float** buf = vorbis_analysis_buffer(&vd, static_cast<int>(n));
      for (size_t i = 0; i < n; ++i)
        for (int c = 0; c < channels; ++c) buf[c][i] = pcm[(pos + i) * channels + c];
      vorbis_analysis_wrote(&vd, static_cast<int>(n));
      pos += n;
    } else {
      // Zero frames marks the end of the input. The encoder then flushes its last blocks and sets
      // the end flag on the final packet, which lets pageout release the last page even when it
      // isn't full and ends the outer loop.
      vorbis_analysis_wrote(&vd, 0);
    }
    while (vorbis_analysis_blockout(&vd, &vb) == 1) {
      vorbis_analysis(&vb, nullptr);
      vorbis_bitrate_addblock(&vb);
      ogg_packet op;
      while (vorbis_bitrate_flushpacket(&vd, &op)) {
        ogg_stream_packetin(&os, &op);
        ogg_page og;
        while (ogg_stream_pageout(&os, &og) != 0) {
          emit(og);
          if (ogg_page_eos(&og)) eos = true;
        }
      }
    }
  }
  // The block and the DSP state refer to the vorbis_info, so that is cleared last.
  ogg_stream_clear(&os);
  vorbis_block_clear(&vb);
  vorbis_dsp_clear(&vd);
  vorbis_comment_clear(&vc);
  vorbis_info_clear(&vi);
  return out;
}

namespace {

void PngWrite(png_structp png, png_bytep data, png_size_t len) {
  auto* v = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
  v->insert(v->end(), data, data + len);
}
// Nothing to flush, as the bytes go straight into a vector.
void PngFlush(png_structp) {}

std::vector<uint8_t> PngWithFilter(const std::vector<uint8_t>& rgb, int w, int h, int filter, int strategy) {
  std::vector<uint8_t> out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    throw std::runtime_error("png encoding failed");
  }
  png_set_write_fn(png, &out, PngWrite, PngFlush);
  png_set_IHDR(png, info, w, h, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_set_compression_level(png, 9);
  png_set_compression_mem_level(png, 9);
  png_set_compression_strategy(png, strategy);
  // A single filter flag fixes the filter for all rows; PNG_ALL_FILTERS lets libpng choose one for
  // each row.
  png_set_filter(png, PNG_FILTER_TYPE_BASE, filter);
  png_write_info(png, info);
  std::vector<png_bytep> rows(h);
  // The index is widened to size_t before multiplying so that large images don't overflow int. The
  // cast only satisfies libpng's row pointer type.
  for (int y = 0; y < h; ++y) rows[y] = const_cast<png_bytep>(&rgb[static_cast<size_t>(y) * w * 3]);
  png_write_image(png, rows.data());
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return out;
}

}  // namespace

std::vector<uint8_t> EncodePng(const std::vector<uint8_t>& rgb, int width, int height) {
  // Try the filter choices and zlib strategies; keep the smallest file.
  static const int kFilters[] = {PNG_FILTER_NONE, PNG_FILTER_SUB, PNG_FILTER_UP, PNG_FILTER_AVG,
                                 PNG_FILTER_PAETH, PNG_ALL_FILTERS};
  static const int kStrategies[] = {0 /*default*/, 1 /*filtered*/};
  std::vector<uint8_t> best;
  for (int f : kFilters)
    for (int s : kStrategies) {
      // Six filter choices times two strategies make 12 full encodings, all of the same pixels. On
      // equal sizes the earlier one stays.
      auto v = PngWithFilter(rgb, width, height, f, s);
      if (best.empty() || v.size() < best.size()) best = std::move(v);
    }
  return best;
}

// The data goes to a temporary name first and takes the final name only when fully written, so a
// failed write leaves an existing file at path as it was.
bool WriteFile(const std::string& path, const std::vector<uint8_t>& data) {
  const std::string tmp = path + ".tmp";
  FILE* f = std::fopen(tmp.c_str(), "wb");
  if (!f) return false;
  const bool ok = std::fwrite(data.data(), 1, data.size(), f) == data.size();
  // fclose comes first in the test so that the file is closed even after a short write; its result
  // matters too, since buffered data may only fail to reach the disk then.
  if (std::fclose(f) != 0 || !ok) return false;
  return std::rename(tmp.c_str(), path.c_str()) == 0;
}

}  // namespace gen
