// The score file on disk: its place, reading it safely and replacing it
// whole. LoadScores and SaveScores (shell/screens.h) are built on these.
#pragma once

#include <string>

namespace wimbolt {

// The data folder, $XDG_DATA_HOME/wimbolt or ~/.local/share/wimbolt; empty
// when no home folder is known.
std::string ScoreFolder();
// The score file in that folder; empty when there is no folder.
std::string ScoreFilePath();

enum ScoreReadResult {
  ScoreBytesRead,       // bytes holds the file's first bytes, up to the read limit
  ScoreFileMissing,     // there was no file; an empty one has been made
  ScoreFileUnreadable,  // something that is not a readable regular file is there
};
// `problem`, when given, gets the reason a file could not be read.
ScoreReadResult ReadScoreFile(std::string& bytes, std::string* problem = nullptr);

// Writes bytes as the new score file through a flushed temporary file and a
// rename; through a symbolic link in its place, the file the link leads to
// is the one replaced. On failure the old file stays as it was, one line on
// standard error says why, and the result is false. A file that LoadScores
// could not read, or anything but a regular file, is never replaced.
// Before writing, temporary files of earlier saves whose process is no
// longer running are removed.
bool WriteScoreFile(const std::string& bytes);

// Removes the regular files ".Wimbolt.dat.<pid>.tmp" of the folder whose
// process has ended.
void RemoveStaleTempFiles(const std::string& folder);

}  // namespace wimbolt
