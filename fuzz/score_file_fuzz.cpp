// Feeds any bytes to the score file parser: it must neither crash nor hang,
// must give a table only when it says it does, and every table it accepts
// must come out of a save unchanged.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "halloffame/score_file.h"
#include "platform/backend.h"

namespace wimbolt {
// The text helpers' sleep is not used by the parser.
void BackendSleepMs(int) {}
}  // namespace wimbolt

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace wimbolt;
  if (size > kScoreFileReadLimit) size = kScoreFileReadLimit;  // all the game ever reads
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  Text names[11];
  int32_t scores[11] = {};
  for (int i = 1; i <= 10; ++i) names[i] = u"kep", scores[i] = 7;
  const ScoreFileVerdict verdict = ParseScoreFile(bytes, names, scores);
  if (verdict == ScoreFileEmpty)
    for (int i = 1; i <= 10; ++i)
      if (names[i] != u"kep" || scores[i] != 7) std::abort();  // the table must stay
  if (verdict == ScoreFileAccepted) {
    Text again[11];
    int32_t againScores[11] = {};
    if (ParseScoreFile(EncodeScoreFile(names, scores), again, againScores) != ScoreFileAccepted) std::abort();
    for (int i = 1; i <= 10; ++i)
      if (again[i] != names[i] || againScores[i] != scores[i]) std::abort();
  }
  return 0;
}
