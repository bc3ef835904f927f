// Numbers, random numbers, sleeping and the text helpers.
#include <cmath>
#include <limits>
#include <random>

#include "platform/backend.h"
#include "platform/platform.h"

namespace wimbolt {

namespace {
// Draws random integers from one shared engine and converts between numbers, UTF-16 text and UTF-8
// bytes. The engine starts at seed 1 until SeedRandom replaces it, and each RandomBetween call
// advances it, so the order of calls decides the results. The text helpers keep no state and
// answer odd input with an empty text, 0 or a replacement character instead of failing. Positions
// and lengths count UTF-16 units, so a character outside the basic plane counts as two.
std::mt19937_64 randomEngine{1};
}

void SeedRandom(uint64_t seed) { randomEngine.seed(seed); }

int RandomBetween(int max, int min) {
  if (max < min) std::swap(max, min);
  // Widening first keeps the full int range from overflowing; the span is then 4294967296. It is
  // at least 1, so the remainders below never divide by zero.
  const uint64_t span = uint64_t(int64_t(max) - int64_t(min)) + 1;
  // Rejection keeps every value equally likely.
  const uint64_t limit = std::numeric_limits<uint64_t>::max() - std::numeric_limits<uint64_t>::max() % span;
  uint64_t r;
  // The limit is a multiple of span. For span 6 it drops the top four 64-bit values, which would
  // otherwise favour the low results.
  do r = randomEngine(); while (r >= limit);
  return int(int64_t(min) + int64_t(r % span));
}

void SleepMs(int milliseconds) {
  // Zero and negative times never reach the backend.
  if (milliseconds > 0) BackendSleepMs(milliseconds);
}

int64_t Truncate(double value) {
  // An infinite value or one that is not a number truncates to 0.
  if (!std::isfinite(value)) return 0;
  if (value >= 9.2233720368547748e18) return std::numeric_limits<int64_t>::max();
  if (value <= -9.2233720368547758e18) return std::numeric_limits<int64_t>::min();
  // Drops the fraction: 2.9 gives 2 and -2.9 gives -2. Converting a double outside the range of
  // int64_t is undefined, hence the tests above.
  return int64_t(value);
}

Text FormatInt(int64_t value) {
  const std::string s = std::to_string(value);
  // The digits and sign are ASCII, so widening each char gives the right UTF-16 unit.
  return Text(s.begin(), s.end());
}

int64_t ParseInt(const Text& text) {
  size_t i = 0;
  while (i < text.size() && (text[i] == u' ' || text[i] == u'\t')) ++i;
  bool negative = false;
  // The sign comes before the base mark: "-$1F" gives -31 and "%101" gives 5. Blanks after the
  // sign are not skipped, so "- 5" gives 0.
  if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) negative = text[i++] == u'-';
  int base = 10;
  if (i < text.size() && text[i] == u'$') base = 16, ++i;
  else if (i < text.size() && text[i] == u'%') base = 2, ++i;
  uint64_t value = 0;  // wraps on overflow instead of being undefined
  for (; i < text.size(); ++i) {
    const char16_t c = text[i];
    int digit;
    if (c >= u'0' && c <= u'9') digit = c - u'0';
    else if (base == 16 && c >= u'a' && c <= u'f') digit = c - u'a' + 10;
    else if (base == 16 && c >= u'A' && c <= u'F') digit = c - u'A' + 10;
    else break;
    // Parsing stops at the first character that does not fit and keeps what it has: "12abc" gives
    // 12 and "%102" gives 2.
    if (digit >= base) break;
    value = value * uint64_t(base) + uint64_t(digit);
  }
  // Negating as unsigned lets the smallest int64_t value parse without signed overflow.
  if (negative) value = uint64_t(0) - value;
  return int64_t(value);
}

Text TextSlice(const Text& text, int start, int length) {
  // Positions count from 1. A start below 1 moves to 1 without shortening the length, so ("hello",
  // -1, 3) gives "hel".
  if (start < 1) start = 1;
  // substr throws when its position lies past the end, so that case is answered here; a length
  // that is too long is simply cut.
  if (length <= 0 || size_t(start) > text.size()) return Text();
  return text.substr(size_t(start) - 1, size_t(length));
}

Text TextLeft(const Text& text, int n) {
  if (n <= 0) return Text();
  return text.substr(0, size_t(n));
}

Text TextRight(const Text& text, int n) {
  if (n <= 0) return Text();
  // Without this test the subtraction below would wrap for an n larger than the text.
  if (size_t(n) >= text.size()) return text;
  return text.substr(text.size() - size_t(n));
}

int TextLength(const Text& text) { return int(text.size()); }

int CharCode(const Text& text) { return text.empty() ? 0 : int(text[0]); }

Text CharToText(int code) {
  // Only the low 16 bits count, so 0x10041 gives "A". Code 0 gives an empty text, matching
  // CharCode's 0 for one.
  const char16_t c = char16_t(code & 0xFFFF);
  return c == 0 ? Text() : Text(1, c);
}

Text MakeSpaces(int n) { return n > 0 ? Text(size_t(n), u' ') : Text(); }

bool TextEquals(const Text& a, const Text& b) { return a == b; }

Text FromUtf8(const std::string& s) {
  Text out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    uint32_t cp;
    int extra;
    if (c < 0x80) cp = c, extra = 0;
    else if ((c & 0xE0) == 0xC0) cp = c & 0x1F, extra = 1;
    else if ((c & 0xF0) == 0xE0) cp = c & 0x0F, extra = 2;
    else if ((c & 0xF8) == 0xF0) cp = c & 0x07, extra = 3;
    else { out += u'\uFFFD'; ++i; continue; }
    // Keeps the loop below inside the string. A sequence cut off by the end turns the whole tail
    // into one U+FFFD.
    if (i + size_t(extra) >= s.size() && extra > 0) {
      out += u'\uFFFD';
      break;
    }
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      const unsigned char cc = static_cast<unsigned char>(s[i + k]);
      if ((cc & 0xC0) != 0x80) { ok = false; break; }
      // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
      cp = (cp << 6) | (cc & 0x3F);
    }
    // Only the lead byte is skipped, so a plain character right after it is still read.
    if (!ok) { out += u'\uFFFD'; ++i; continue; }
    i += size_t(extra) + 1;
    if (cp >= 0x10000 && cp <= 0x10FFFF) {
      // Splits into a surrogate pair: U+1F600 leaves 0xF600, giving D83D and DE00.
      cp -= 0x10000;
      out += char16_t(0xD800 + (cp >> 10));
      out += char16_t(0xDC00 + (cp & 0x3FF));
    } else if (cp < 0x10000) {
      out += char16_t(cp);
    } else {
      out += u'\uFFFD';
    }
  }
  return out;
}

std::string ToUtf8(const Text& t) {
  std::string out;
  out.reserve(t.size());
  for (size_t i = 0; i < t.size(); ++i) {
    uint32_t cp = t[i];
    if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < t.size() && t[i + 1] >= 0xDC00 && t[i + 1] <= 0xDFFF) {
      // Joins the pair again: D83D DE00 gives 0x1F600. The extra ++i steps over the second half.
      cp = 0x10000 + ((cp - 0xD800) << 10) + (t[i + 1] - 0xDC00);
      ++i;
    }
    if (cp < 0x80) {
      out += char(cp);
    } else if (cp < 0x800) {
      // U+00E9 becomes C3 A9.
      out += char(0xC0 | (cp >> 6));
      out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      out += char(0xE0 | (cp >> 12));
      out += char(0x80 | ((cp >> 6) & 0x3F));
      out += char(0x80 | (cp & 0x3F));
    } else {
      out += char(0xF0 | (cp >> 18));
      out += char(0x80 | ((cp >> 12) & 0x3F));
      out += char(0x80 | ((cp >> 6) & 0x3F));
      out += char(0x80 | (cp & 0x3F));
    }
  }
  return out;
}

std::string ShownPath(const std::string& path) {
  std::string shown;
  const size_t n = path.size();
  // Reading past the end yields 0, which is in no continuation range, so a cut-off sequence counts
  // as malformed.
  auto at = [&](size_t i) { return i < n ? (unsigned char)path[i] : 0u; };
  for (size_t i = 0; i < n;) {
    const unsigned c = at(i);
    // The length of a well-formed UTF-8 sequence starting here, 0 for none;
    // the C1 controls (U+0080 to U+009F) count as none, as they act on a
    // terminal like the control bytes.
    size_t length = 0;
    const auto cont = [&](size_t k, unsigned lo = 0x80, unsigned hi = 0xBF) {
      return at(i + k) >= lo && at(i + k) <= hi;
    };
    // The narrower second-byte ranges below rule out overlong forms (E0, F0), surrogates (ED) and
    // values above U+10FFFF (F4).
    if (c >= 0x20 && c < 0x7f && c != '\\') length = 1;
    else if (c == 0xC2) length = cont(1, 0xA0) ? 2 : 0;
    else if (c >= 0xC3 && c <= 0xDF) length = cont(1) ? 2 : 0;
    else if (c == 0xE0) length = cont(1, 0xA0) && cont(2) ? 3 : 0;
    else if (c == 0xED) length = cont(1, 0x80, 0x9F) && cont(2) ? 3 : 0;
    else if (c >= 0xE1 && c <= 0xEF) length = cont(1) && cont(2) ? 3 : 0;
    else if (c == 0xF0) length = cont(1, 0x90) && cont(2) && cont(3) ? 4 : 0;
    else if (c >= 0xF1 && c <= 0xF3) length = cont(1) && cont(2) && cont(3) ? 4 : 0;
    else if (c == 0xF4) length = cont(1, 0x80, 0x8F) && cont(2) && cont(3) ? 4 : 0;
    if (length > 0) {
      shown.append(path, i, length);
      i += length;
      continue;
    }
    static const char kHex[] = "0123456789abcdef";
    // Doubling the backslash keeps a literal one in the path distinct from an escape made here.
    if (c == '\t') shown += "\\t";
    else if (c == '\n') shown += "\\n";
    else if (c == '\r') shown += "\\r";
    else if (c == '\\') shown += "\\\\";
    else shown += {'\\', 'x', kHex[c >> 4], kHex[c & 15]};
    // Moves on by one byte, so a broken sequence is escaped byte by byte and reading resumes at
    // the next valid start.
    ++i;
  }
  return shown;
}

}  // namespace wimbolt
