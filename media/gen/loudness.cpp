/*
 * Measures finished sound: loudness through libebur128 and the spread of energy over frequency
 * bands through an FFT of its own. The loudness functions feed a stereo meter that lives for one
 * call, applying the gain to copies of the samples, so the input is never changed. Short-term
 * readings come from one helper that can wrap round the end of the sound, which lets the seam of a
 * loop be compared with its inside. Sample counts assume 44100 frames a second.
 */
#include "loudness.h"

#include <ebur128.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <stdexcept>

#include "synth.h"

namespace gen {

Loudness MeasureLoudness(const std::vector<float>& pcm, int channels, double gain, bool momentary) {
  // The meter has two channels even for mono, which is fed to both; that reads about 3 LU higher
  // than one channel alone.
  ebur128_state* st = ebur128_init(2, 44100, EBUR128_MODE_I | EBUR128_MODE_M);
  if (!st) throw std::runtime_error("cannot start the loudness meter");
  const size_t frames = pcm.size() / channels;
  // Feed 10 ms at a time and note the loudest momentary value; a short effect
  // is followed by 400 ms of silence so that every window over it is seen.
  const size_t hop = momentary ? 441 : 44100;
  // 17640 frames are 400 ms. In the integrated value, blocks of pure silence are dropped by the
  // gate of the standard.
  const size_t total = frames + 17640;
  std::vector<float> buf(2 * hop);
  Loudness out;
  for (size_t f0 = 0; f0 < total; f0 += hop) {
    const size_t n = std::min(hop, total - f0);
    for (size_t k = 0; k < n; ++k) {
      const size_t f = f0 + k;
      float l = 0.0f, r = 0.0f;
      if (f < frames) {
        l = static_cast<float>(pcm[f * channels] * gain);
        r = channels == 2 ? static_cast<float>(pcm[f * channels + 1] * gain) : l;
      }
      buf[2 * k] = l;
      buf[2 * k + 1] = r;
    }
    ebur128_add_frames_float(st, buf.data(), n);
    double m;
    // Nothing is read before the first 400 ms are in, since the window would not be full. Silence
    // reads as minus infinity, which isfinite keeps out, so the field then stays at its default.
    if (momentary && f0 + n >= 17640 && ebur128_loudness_momentary(st, &m) == EBUR128_SUCCESS && std::isfinite(m))
      out.momentaryMax = std::max(out.momentaryMax, m);
  }
  double g;
  if (ebur128_loudness_global(st, &g) == EBUR128_SUCCESS && std::isfinite(g)) out.integrated = g;
  ebur128_destroy(&st);
  return out;
}

namespace {

// Short-term loudness once a second over `seconds` seconds of the sound read
// from frame `start` on, wrapping round its end: value k is that of the 3 s
// ending 3 + k seconds after `start`.
std::vector<double> ShortTermRun(const std::vector<float>& pcm, int channels, double gain, size_t start,
                                 size_t seconds) {
  ebur128_state* st = ebur128_init(2, 44100, EBUR128_MODE_S);
  if (!st) throw std::runtime_error("cannot start the loudness meter");
  const size_t frames = pcm.size() / channels;
  const size_t hop = 44100;
  std::vector<float> buf(2 * hop);
  std::vector<double> out;
  // The frames test also guards the modulo below; an empty sound gives an empty result.
  for (size_t s = 0; s < seconds && frames > 0; ++s) {
    for (size_t k = 0; k < hop; ++k) {
      // For a 10 s loop read from 7 s on, s = 3 and k = 0 give 441000 % 441000 = 0, the first
      // frame after the seam.
      const size_t f = (start + s * hop + k) % frames;
      buf[2 * k] = static_cast<float>(pcm[f * channels] * gain);
      buf[2 * k + 1] = channels == 2 ? static_cast<float>(pcm[f * channels + 1] * gain) : buf[2 * k];
    }
    ebur128_add_frames_float(st, buf.data(), hop);
    double v;
    // The first value comes after three seconds, so n seconds give n - 2 values. Silence is stored
    // as -70 rather than skipped, because callers rely on the index as a time.
    if (s >= 2 && ebur128_loudness_shortterm(st, &v) == EBUR128_SUCCESS) out.push_back(std::isfinite(v) ? v : -70.0);
  }
  ebur128_destroy(&st);
  return out;
}

}  // namespace

// Counts whole seconds only: 10.5 s give 8 values, and less than 3 s give none.
std::vector<double> ShortTermLoudness(const std::vector<float>& pcm, int channels, double gain) {
  return ShortTermRun(pcm, channels, gain, 0, pcm.size() / channels / 44100);
}

SeamLoudness MeasureSeam(const std::vector<float>& pcm, int channels, double gain) {
  const size_t frames = pcm.size() / channels;
  const size_t hop = 44100, window = 3;
  SeamLoudness out;
  // Two separate 3 s windows need at least 6 s; shorter sounds keep the default result.
  if (frames < 2 * window * hop) return out;
  // Read from 3 s before the end round to the start: value k is the 3 s ending k seconds after the seam.
  const size_t whole = frames / hop;
  const std::vector<double> s = ShortTermRun(pcm, channels, gain, frames - window * hop, whole + window);
  // The last 3 s before the seam against the first 3 s after it; positive when the loop restarts
  // quieter than it ended.
  out.seamDrop = s[0] - s[window];
  // Finds the largest such drop between neighbouring windows that don't cross the seam, as a
  // yardstick for seamDrop. With 10 whole seconds k runs from 3 to 7, and the last step compares
  // seconds 4 to 7 with 7 to 10.
  for (size_t k = window; k + window <= whole && k + window < s.size(); ++k)
    out.insideDrop = std::max(out.insideDrop, s[k] - s[k + window]);
  return out;
}

namespace {

// In-place radix-2 transform; the size must be a power of two. The result isn't scaled, which
// doesn't matter to MeasureBands, as it takes ratios.
void Fft(std::vector<std::complex<double>>& a) {
  const size_t n = a.size();
  // Puts the input in bit-reversed order, with j counting in reversed bits: for n = 8, i = 1, 2, 3
  // give j = 4, 2, 6. The i < j test swaps each pair once instead of swapping it back.
  for (size_t i = 1, j = 0; i < n; ++i) {
    size_t bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(a[i], a[j]);
  }
  // Joins neighbouring transforms of half the length into one of length len, with wk stepping
  // round the unit circle.
  for (size_t len = 2; len <= n; len <<= 1) {
    const std::complex<double> w = std::polar(1.0, -2.0 * kPi / static_cast<double>(len));
    for (size_t i = 0; i < n; i += len) {
      std::complex<double> wk = 1.0;
      for (size_t k = 0; k < len / 2; ++k) {
        const std::complex<double> u = a[i + k], v = a[i + k + len / 2] * wk;
        a[i + k] = u + v;
        a[i + k + len / 2] = u - v;
        wk *= w;
      }
    }
  }
}

}  // namespace

BandShares MeasureBands(const std::vector<float>& pcm, int channels) {
  // Hann-windowed spectra of 4096 frames, one every 4096 frames, summed.
  const size_t N = 4096;
  const size_t frames = pcm.size() / channels;
  std::vector<double> power(N / 2, 0.0);
  std::vector<std::complex<double>> a(N);
  for (size_t f0 = 0; f0 < frames; f0 += N) {
    for (size_t k = 0; k < N; ++k) {
      const size_t f = f0 + k;
      double v = 0.0;
      // Stereo is averaged to mono, so content in opposite phase cancels out. Frames past the end
      // count as zeros in the last block.
      if (f < frames) v = channels == 2 ? 0.5 * (pcm[2 * f] + pcm[2 * f + 1]) : pcm[f];
      a[k] = v * (0.5 - 0.5 * std::cos(2.0 * kPi * k / N));
    }
    Fft(a);
    for (size_t k = 1; k < N / 2; ++k) power[k] += std::norm(a[k]);
  }
  double all = 0.0, low = 0.0, mid = 0.0, high = 0.0;
  // Bin 0, the constant offset, is left out. At 44100 Hz the bins are about 10.77 Hz apart, so bin
  // 23 (247.6 Hz) is the last one below 250. Energy from 250 to 500 Hz counts in the total but in
  // no band, so the shares needn't add up to 1.
  for (size_t k = 1; k < N / 2; ++k) {
    const double hz = k * kRate / N;
    all += power[k];
    if (hz < 250.0) low += power[k];
    if (hz >= 500.0 && hz < 3000.0) mid += power[k];
    if (hz >= 3000.0) high += power[k];
  }
  BandShares s;
  // Silence would divide by zero, so the shares keep their defaults.
  if (all > 0.0) {
    s.below250 = low / all;
    s.mid500to3k = mid / all;
    s.above3k = high / all;
  }
  return s;
}

}  // namespace gen
