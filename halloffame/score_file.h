// The score file's content: 44 lines of scrambled numbers that hold the
// hall of fame, with a checksum and an identification line. This part only
// turns a table into the file's bytes and the file's bytes into a table; where
// the file lives and how it is read and written is in score_storage.cpp.
#pragma once

#include <cstdint>
#include <string>

#include "platform/platform.h"

namespace wimbolt {

constexpr int kScoreFileLines = 44;
// The most of the file that is ever read; the 44 lines the game writes take
// well under a kilobyte.
constexpr size_t kScoreFileReadLimit = 64 * 1024;

// The table that replaces a file that fails the checks.
constexpr const char16_t* kRejectedName = u"err";
constexpr int32_t kRejectedScore = 1000;

enum ScoreFileVerdict {
  ScoreFileEmpty,     // the first line is empty: the table is left as it is
  ScoreFileAccepted,  // the table now holds the file's entries
  ScoreFileRejected,  // the table now holds ten "err" entries of 1000 points
};

// Splits bytes into lines as the game's text files are read: a line runs up
// to a LF, a CR (a LF right after it belongs to the same line end), a NUL
// byte or the end, and is decoded as UTF-8 (a byte-order mark stays in the
// text). Lines past the end of the bytes are empty. Fills lines[1..count].
void SplitTextLines(const std::string& bytes, Text* lines, int count);

// Reads the file's bytes into names[1..10] and scores[1..10] as the verdict
// says; any bytes at all are safe here.
ScoreFileVerdict ParseScoreFile(const std::string& bytes, Text names[11], int32_t scores[11]);

// The 44 lines of the table names[1..10], scores[1..10], each ended by CR LF.
// Every table that ParseScoreFile accepts comes back from these bytes
// unchanged.
std::string EncodeScoreFile(const Text names[11], const int32_t scores[11]);

// Fills the table with the rejected-file entries.
void FillRejectedTable(Text names[11], int32_t scores[11]);

}  // namespace wimbolt
