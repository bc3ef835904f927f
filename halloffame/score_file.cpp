// The score file's 44 lines: every letter and every score of the table as a
// number c * M + A with a key pair of its own, line 1 made of the first
// characters of those forty numbers, a checksum of the whole table on line
// 42, the section tag and the identification text.
//
// The file's numbers come from outside the game, so the decoding works on
// unsigned values where a subtraction could leave the signed range: the
// results are the same two's-complement values, and no line can make the
// arithmetic undefined.
#include "halloffame/score_file.h"

namespace wimbolt {

namespace {

struct FieldKey {
  int32_t m;  // multiplier, 2..127
  int32_t a;  // addend, 1..127
};

// Letter p (0..2) of entry i (1..10) uses kLetterKeys[p][i]; the score of
// entry i uses kScoreKeys[i]. Element 0 is not used.
constexpr FieldKey kLetterKeys[3][11] = {
    {{0, 0}, {37, 91}, {53, 17}, {29, 104}, {71, 66}, {43, 9}, {61, 122}, {19, 48}, {83, 75}, {47, 31}, {67, 113}},
    {{0, 0}, {59, 27}, {23, 88}, {79, 14}, {41, 101}, {97, 56}, {31, 7}, {73, 119}, {17, 62}, {89, 40}, {13, 95}},
    {{0, 0}, {44, 73}, {87, 3}, {26, 110}, {65, 45}, {38, 82}, {109, 21}, {57, 98}, {34, 5}, {76, 127}, {21, 60}},
};
constexpr FieldKey kScoreKeys[11] = {{0, 0},   {7, 115}, {11, 38}, {5, 86},  {13, 12}, {3, 99},
                                     {17, 54}, {9, 121}, {6, 33},  {15, 70}, {4, 107}};

// The checksum of a table with sum T is (T * K1 + K2) * K3.
constexpr int32_t kChecksumK1 = 23;
constexpr int32_t kChecksumK2 = 91;
constexpr int32_t kChecksumK3 = 41;

const Text kSectionTag = u"Hiscores";
const Text kSignature = u"BluskerWimboltVantrel by QUORVELLINE";

constexpr bool KeysInRange() {
  for (int p = 0; p < 3; ++p)
    for (int i = 1; i <= 10; ++i)
      if (kLetterKeys[p][i].m < 2 || kLetterKeys[p][i].m > 127 || kLetterKeys[p][i].a < 1 ||
          kLetterKeys[p][i].a > 127)
        return false;
  for (int i = 1; i <= 10; ++i)
    if (kScoreKeys[i].m < 2 || kScoreKeys[i].m > 127 || kScoreKeys[i].a < 1 || kScoreKeys[i].a > 127)
      return false;
  return kChecksumK1 >= 1 && kChecksumK1 <= 127 && kChecksumK2 >= 1 && kChecksumK2 <= 127 &&
         kChecksumK3 >= 1 && kChecksumK3 <= 127;
}
static_assert(KeysInRange(), "every key lies in 1..127 and every multiplier is at least 2");

// The largest checksum of a table the game can hold: every letter a "z",
// every score 99999. The smallest table sum (no letters, scores 0) is the sum
// of the addends, which is positive, so the checksum never goes below 0.
constexpr int64_t LargestChecksum() {
  int64_t t = 0;
  for (int p = 0; p < 3; ++p)
    for (int i = 1; i <= 10; ++i) t += int64_t(u'z') * kLetterKeys[p][i].m + kLetterKeys[p][i].a;
  t += int64_t(10) * 99999;
  return (t * kChecksumK1 + kChecksumK2) * kChecksumK3;
}
static_assert(LargestChecksum() < (int64_t(1) << 31),
              "the checksum of every table play can make fits in 32 bits");

// The code of character p (1..3) of a name, 0 when the name is shorter.
int LetterCode(const Text& name, int p) { return CharCode(TextSlice(name, p, 1)); }

int64_t LetterNumber(int code, int p, int i) {
  const FieldKey& k = kLetterKeys[p - 1][i];
  return int64_t(code) * k.m + k.a;
}

// The table sum: the thirty letter numbers added in 64 bits in three groups
// of ten, cut to 32 bits after each group, then the ten scores added with
// 32-bit wrapping. This is the plain sum modulo 2^32.
int32_t TableSum(const int64_t letterNumbers[3][11], const int32_t scores[11]) {
  uint64_t total = 0;
  for (int p = 0; p < 3; ++p) {
    for (int i = 1; i <= 10; ++i) total += uint64_t(letterNumbers[p][i]);
    total &= 0xFFFFFFFFu;
  }
  uint32_t sum = uint32_t(total);
  for (int i = 1; i <= 10; ++i) sum += uint32_t(scores[i]);
  return int32_t(sum);
}

// The checksum is formed in 64 bits. For every table play can make it is
// below 2^31 (see LargestChecksum), the value a 32-bit form gives too; a
// table with larger values, which only a file can bring in, would wrap there
// and then fail the reader's inversion on the next start. In 64 bits the
// reader recovers T from every table it accepts.
int64_t Checksum(int32_t t) { return (int64_t(t) * kChecksumK1 + kChecksumK2) * kChecksumK3; }

// The thirty letter numbers of a table as the writer forms them.
void EncodeLetters(const Text names[11], int64_t numbers[3][11]) {
  for (int p = 1; p <= 3; ++p)
    for (int i = 1; i <= 10; ++i) numbers[p - 1][i] = LetterNumber(LetterCode(names[i], p), p, i);
}

// Line 1 from the letter texts and the score texts.
Text LeadDigits(const Text letterTexts[3][11], const Text scoreTexts[11]) {
  Text line;
  for (int i = 1; i <= 10; ++i) {
    for (int p = 0; p < 3; ++p) line += TextLeft(letterTexts[p][i], 1);
    line += TextLeft(scoreTexts[i], 1);
  }
  return line;
}

}  // namespace

void SplitTextLines(const std::string& bytes, Text* lines, int count) {
  size_t pos = 0;
  for (int n = 1; n <= count; ++n) {
    std::string line;
    while (pos < bytes.size()) {
      const char c = bytes[pos++];
      if (c == '\n' || c == '\0') break;
      if (c == '\r') {
        if (pos < bytes.size() && bytes[pos] == '\n') ++pos;
        break;
      }
      line += c;
    }
    lines[n] = FromUtf8(line);
  }
}

void FillRejectedTable(Text names[11], int32_t scores[11]) {
  for (int i = 1; i <= 10; ++i) {
    names[i] = kRejectedName;
    scores[i] = kRejectedScore;
  }
}

std::string EncodeScoreFile(const Text names[11], const int32_t scores[11]) {
  int64_t letterNumbers[3][11] = {};
  EncodeLetters(names, letterNumbers);
  Text letterTexts[3][11];
  for (int p = 0; p < 3; ++p)
    for (int i = 1; i <= 10; ++i) letterTexts[p][i] = FormatInt(letterNumbers[p][i]);
  Text scoreTexts[11];
  for (int i = 1; i <= 10; ++i)
    scoreTexts[i] = FormatInt(int64_t(scores[i]) * kScoreKeys[i].m + kScoreKeys[i].a);
  const int64_t checksum = Checksum(TableSum(letterNumbers, scores));

  std::string out;
  auto write = [&out](const Text& line) { out += ToUtf8(line) + "\r\n"; };
  write(LeadDigits(letterTexts, scoreTexts));
  for (int p = 0; p < 3; ++p)
    for (int i = 1; i <= 10; ++i) write(letterTexts[p][i]);
  for (int i = 1; i <= 10; ++i) write(scoreTexts[i]);
  write(FormatInt(checksum));
  write(kSectionTag);
  write(kSignature);
  return out;
}

ScoreFileVerdict ParseScoreFile(const std::string& bytes, Text names[11], int32_t scores[11]) {
  Text lines[kScoreFileLines + 1];
  SplitTextLines(bytes, lines, 1);
  if (lines[1].empty()) return ScoreFileEmpty;
  SplitTextLines(bytes, lines, kScoreFileLines);

  // Names: (v - A) / M, truncating, one character per letter, code 0 none.
  Text decodedNames[11];
  for (int i = 1; i <= 10; ++i) {
    for (int p = 1; p <= 3; ++p) {
      const FieldKey& k = kLetterKeys[p - 1][i];
      const int64_t v = ParseInt(lines[1 + 10 * (p - 1) + i]);
      const int64_t q = int64_t(uint64_t(v) - uint64_t(k.a)) / k.m;
      decodedNames[i] += CharToText(int(uint64_t(q) & 0xFFFFu));
    }
  }
  // Scores: the low 32 bits of the value, then (x - A) / M in 32 bits.
  int32_t decodedScores[11] = {};
  for (int i = 1; i <= 10; ++i) {
    const FieldKey& k = kScoreKeys[i];
    const uint32_t x = uint32_t(uint64_t(ParseInt(lines[31 + i])));
    decodedScores[i] = int32_t(x - uint32_t(k.a)) / k.m;
  }
  // Checksum: ((v / K3) - K2) / K1, then its low 32 bits.
  const int64_t v = ParseInt(lines[42]);
  const int64_t inner = int64_t(uint64_t(v / kChecksumK3) - uint64_t(kChecksumK2));
  const int32_t d = int32_t(uint32_t(uint64_t(inner / kChecksumK1)));

  // The decoded names encoded again, as the writer would.
  int64_t letterNumbers[3][11] = {};
  EncodeLetters(decodedNames, letterNumbers);
  Text letterTexts[3][11];
  for (int p = 0; p < 3; ++p)
    for (int i = 1; i <= 10; ++i) letterTexts[p][i] = FormatInt(letterNumbers[p][i]);
  Text scoreLines[11];
  for (int i = 1; i <= 10; ++i) scoreLines[i] = lines[31 + i];

  const bool accepted = d == TableSum(letterNumbers, decodedScores) &&
                        TextEquals(LeadDigits(letterTexts, scoreLines), lines[1]) &&
                        TextEquals(lines[44], kSignature);
  if (!accepted) {
    FillRejectedTable(names, scores);
    return ScoreFileRejected;
  }
  for (int i = 1; i <= 10; ++i) {
    names[i] = decodedNames[i];
    scores[i] = decodedScores[i];
  }
  return ScoreFileAccepted;
}

}  // namespace wimbolt
