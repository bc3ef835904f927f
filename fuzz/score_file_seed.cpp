// Writes a few valid score files into the folder given, as the fuzzer's
// starting corpus.
#include <cstdio>
#include <string>

#include "halloffame/score_file.h"
#include "platform/backend.h"

namespace wimbolt {
void BackendSleepMs(int) {}
}  // namespace wimbolt

int main(int argc, char** argv) {
  using namespace wimbolt;
  if (argc != 2) return 2;
  Text names[11] = {u"", u"bep", u"qvl", u"tud", u"gox", u"yas", u"fub", u"dwe", u"hoz", u"jin", u"pog"};
  int32_t scores[11] = {0, 550, 500, 450, 400, 350, 300, 250, 200, 150, 100};
  const std::string valid = EncodeScoreFile(names, scores);
  names[3] = u"a";
  names[7] = u"";
  scores[1] = 99999;
  const std::string shortNames = EncodeScoreFile(names, scores);
  // A table only a file can bring in: its checksum does not fit in 32 bits.
  scores[1] = 2300000;
  const std::string large = EncodeScoreFile(names, scores);
  const struct { const char* name; const std::string& bytes; } files[] = {
      {"valid.dat", valid}, {"short.dat", shortNames}, {"large.dat", large}};
  for (const auto& f : files) {
    std::FILE* out = std::fopen((std::string(argv[1]) + "/" + f.name).c_str(), "wb");
    if (!out) return 1;
    std::fwrite(f.bytes.data(), 1, f.bytes.size(), out);
    std::fclose(out);
  }
  return 0;
}
