// The score file (format, checks, safe reading and saving) and the insertion
// of a new entry into the top ten, run in-process against a temporary data
// folder.
#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "halloffame/halloffame.h"
#include "halloffame/score_file.h"
#include "halloffame/score_storage.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "shell/screens.h"
#include "shell/state.h"
#include "tests/support/driver.h"

namespace wimbolt {
namespace {

namespace fs = std::filesystem;

struct Table {
  std::vector<std::u16string> names;  // entries 1..10
  std::vector<int32_t> scores;
  bool operator==(const Table&) const = default;
};

void PrintTo(const Table& t, std::ostream* out) {
  for (size_t i = 0; i < t.names.size(); ++i) *out << (i ? ", " : "") << ToUtf8(t.names[i]) << " " << t.scores[i];
}

const Table kDefaults{{u"bep", u"qvl", u"tud", u"gox", u"yas", u"fub", u"dwe", u"hoz", u"jin", u"pog"},
                      {550, 500, 450, 400, 350, 300, 250, 200, 150, 100}};
const Table kRejected{std::vector<std::u16string>(10, u"err"), std::vector<int32_t>(10, 1000)};

void SetTable(const Table& t) {
  for (int i = 1; i <= 10; ++i) {
    hofNames[i] = t.names[size_t(i - 1)];
    hofScores[i] = t.scores[size_t(i - 1)];
  }
}

Table GetTable() {
  Table t;
  for (int i = 1; i <= 10; ++i) {
    t.names.push_back(hofNames[i]);
    t.scores.push_back(hofScores[i]);
  }
  return t;
}

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

std::vector<std::string> SplitCrLf(const std::string& bytes) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(bytes.substr(start, end - start));
  if (start != bytes.size()) lines.push_back(bytes.substr(start));  // an unterminated tail
  return lines;
}

std::string JoinLines(const std::vector<std::string>& lines, const std::string& end) {
  std::string out;
  for (const std::string& l : lines) out += l + end;
  return out;
}

// Runs `step` with standard error going to a file, and gives what it wrote.
template <typename Step>
std::string StderrOf(Step step) {
  std::fflush(stderr);
  char name[] = "/tmp/wimbolt-stderr-XXXXXX";
  const int file = mkstemp(name);
  const int saved = dup(2);
  dup2(file, 2);
  step();
  std::fflush(stderr);
  dup2(saved, 2);
  close(saved);
  close(file);
  const std::string text = ReadBytes(name);
  unlink(name);
  return text;
}

// The score file's keys as the writer shows them: the number of a field
// with value v is v * m + a, and the checksum of a table with sum T is
// T * k + c. Found from two saved tables, so a test can build any file the
// reader takes, including ones whose values play never reaches.
struct FileKeys {
  int64_t m[42] = {}, a[42] = {};  // by line, 2..41
  int64_t k = 0, c = 0;
  std::string signature;
};

FileKeys KeysFromTheWriter() {
  Text names[11];
  int32_t scores[11] = {};
  const auto saved = [&](char16_t letter, int32_t value) {
    for (int i = 1; i <= 10; ++i) names[i] = Text(3, letter), scores[i] = value;
    return SplitCrLf(EncodeScoreFile(names, scores));
  };
  const std::vector<std::string> one = saved(1, 0), two = saved(2, 1);
  FileKeys keys;
  int64_t sumOne = 0, sumTwo = 0;
  for (int line = 2; line <= 41; ++line) {
    const int64_t x = std::stoll(one[size_t(line - 1)]), y = std::stoll(two[size_t(line - 1)]);
    keys.m[line] = y - x;
    keys.a[line] = line <= 31 ? x - keys.m[line] : x;  // letters hold 1 in `one`, scores 0
    sumOne += line <= 31 ? x : 0;
    sumTwo += line <= 31 ? y : 1;
  }
  const int64_t checkOne = std::stoll(one[41]), checkTwo = std::stoll(two[41]);
  keys.k = (checkTwo - checkOne) / (sumTwo - sumOne);
  keys.c = checkOne - keys.k * sumOne;
  keys.signature = one[43];
  return keys;
}

// A score file for the table, built from the keys alone.
std::string ForgedFile(const FileKeys& keys, const Table& t) {
  std::vector<std::string> lines(44);
  uint32_t sum = 0;
  for (int line = 2; line <= 41; ++line) {
    const int i = (line - 2) % 10 + 1, field = (line - 2) / 10;
    const std::u16string& name = t.names[size_t(i - 1)];
    const int64_t value = field < 3 ? (size_t(field) < name.size() ? int64_t(name[size_t(field)]) : 0)
                                    : int64_t(t.scores[size_t(i - 1)]);
    const int64_t number = value * keys.m[line] + keys.a[line];
    sum += uint32_t(field < 3 ? number : value);
    lines[size_t(line - 1)] = std::to_string(number);
  }
  for (int i = 1; i <= 10; ++i)
    for (int field = 0; field < 4; ++field) lines[0] += lines[size_t(10 * field + i)][0];
  lines[41] = std::to_string(int64_t(int32_t(sum)) * keys.k + keys.c);
  lines[42] = "Hiscores";
  lines[43] = keys.signature;
  return JoinLines(lines, "\r\n");
}

// Every test runs with its own empty data folder and the default table.
class ScoreFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* before = std::getenv("XDG_DATA_HOME");
    hadDataHome = before != nullptr;
    if (before) savedDataHome = before;
    dataHome = test::MakeTempDir();
    setenv("XDG_DATA_HOME", dataHome.c_str(), 1);
    folder = dataHome + "/wimbolt";
    path = folder + "/Wimbolt.dat";
    SetTable(kDefaults);
  }
  void TearDown() override {
    fs::remove_all(dataHome);
    if (hadDataHome) setenv("XDG_DATA_HOME", savedDataHome.c_str(), 1);
    else unsetenv("XDG_DATA_HOME");
  }

  std::string SavedBytes(const Table& t) {
    SetTable(t);
    return EncodeScoreFile(hofNames, hofScores);
  }
  // Puts bytes in the file's place, loads, and gives the table it leaves.
  Table LoadFrom(const std::string& bytes) {
    fs::create_directories(folder);
    WriteBytes(path, bytes);
    SetTable(kDefaults);
    LoadScores();
    return GetTable();
  }

  std::string dataHome, folder, path;
  bool hadDataHome = false;
  std::string savedDataHome;
};

TEST_F(ScoreFileTest, TablesTheGameCanHoldSurviveASaveAndALoad) {
  const Table cases[] = {
      kDefaults,
      kRejected,
      {{u"zzz", u"zzz", u"zzz", u"zzz", u"zzz", u"zzz", u"zzz", u"zzz", u"zzz", u"zzz"},
       std::vector<int32_t>(10, 99999)},
      {{u"abc", u"a", u"", u"ab", u"zz", u"q", u"err", u"x", u"", u"mno"},
       {99999, 5000, 4999, 1000, 999, 100, 10, 9, 1, 0}},
      // An order the insertion never makes is kept as it is.
      {{u"low", u"top", u"mid", u"aaa", u"bbb", u"ccc", u"ddd", u"eee", u"fff", u"ggg"},
       {10, 90000, 500, 1, 2, 3, 4, 5, 6, 7}},
  };
  for (const Table& t : cases) {
    SetTable(t);
    SaveScores();
    EXPECT_EQ(gameStarted, 1);
    SetTable(kDefaults);
    LoadScores();
    EXPECT_EQ(GetTable(), t) << "first name " << ToUtf8(t.names[0]);
  }
}

TEST_F(ScoreFileTest, SavedFileHasTheFortyFourLineLayout) {
  SetTable(kDefaults);
  SaveScores();
  const std::string bytes = ReadBytes(path);
  ASSERT_GE(bytes.size(), 2u);
  EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
  EXPECT_NE(bytes.substr(0, 3), "\xEF\xBB\xBF");
  const std::vector<std::string> lines = SplitCrLf(bytes);
  ASSERT_EQ(lines.size(), 44u);
  EXPECT_EQ(lines[42], "Hiscores");
  EXPECT_EQ(lines[43], "BluskerWimboltVantrel by QUORVELLINE");
  std::string lead;
  for (int i = 1; i <= 10; ++i)
    for (int field = 0; field < 4; ++field) lead += lines[size_t(10 * field + i)].at(0);
  EXPECT_EQ(lines[0], lead);
  EXPECT_EQ(lines[0].size(), 40u);
  for (size_t n = 1; n <= 41; ++n) {
    EXPECT_NE(lines[n].find_first_not_of("-0123456789"), 0u) << n;
    EXPECT_EQ(lines[n].find_first_not_of("-0123456789"), std::string::npos) << "line " << n + 1;
    EXPECT_TRUE(lines[n][0] != '0' || lines[n] == "0") << "no leading zeros, line " << n + 1;
  }
  // No number shows its letter or score as such.
  EXPECT_EQ(bytes.find("550\r\n"), std::string::npos);
}

TEST_F(ScoreFileTest, NoFileLeavesTheDefaultsAndAnEmptyFileInANewFolder) {
  setenv("XDG_DATA_HOME", (dataHome + "/deeper/still").c_str(), 1);
  LoadScores();
  EXPECT_EQ(GetTable(), kDefaults);
  const std::string made = dataHome + "/deeper/still/wimbolt/Wimbolt.dat";
  ASSERT_TRUE(fs::is_regular_file(made));
  EXPECT_EQ(fs::file_size(made), 0u);
}

// A data folder named through ".." below a folder not made yet leads to the
// player's table only once the game has made its folders: that table is
// read, and a save keeps its entries.
TEST_F(ScoreFileTest, ATableReachedOnlyOnceTheFoldersAreMadeIsReadAndKept) {
  const char* oldHome = std::getenv("HOME");
  const std::string savedHome = oldHome ? oldHome : "";
  const Table player{std::vector<std::u16string>(10, u"ply"), std::vector<int32_t>(10, 4321)};
  Table saved = player;
  saved.names.insert(saved.names.begin(), u"new");
  saved.scores.insert(saved.scores.begin(), 5000);
  saved.names.pop_back();
  saved.scores.pop_back();
  struct Case {
    const char* what;
    std::string dataHome, home;  // "" for no XDG_DATA_HOME
    std::string table;
  };
  const Case cases[] = {
      {"XDG_DATA_HOME", dataHome + "/n/..", "/nowhere", path},
      {"HOME", "", dataHome + "/home/n/..", dataHome + "/home/.local/share/wimbolt/Wimbolt.dat"},
  };
  for (const Case& c : cases) {
    fs::create_directories(fs::path(c.table).parent_path());
    WriteBytes(c.table, SavedBytes(player));
    if (c.dataHome.empty()) unsetenv("XDG_DATA_HOME");
    else setenv("XDG_DATA_HOME", c.dataHome.c_str(), 1);
    setenv("HOME", c.home.c_str(), 1);
    SetTable(kDefaults);
    LoadScores();
    EXPECT_EQ(GetTable(), player) << c.what;
    InsertHallOfFameEntry(u"new", 5000);
    SaveScores();
    EXPECT_EQ(ReadBytes(c.table), SavedBytes(saved)) << c.what;
  }
  if (oldHome) setenv("HOME", savedHome.c_str(), 1);
  else unsetenv("HOME");
}

TEST_F(ScoreFileTest, DamagedAndForeignFilesGiveTheirVerdicts) {
  const Table mine{{u"abc", u"de", u"f", u"ghi", u"jkl", u"mno", u"pqr", u"stu", u"vwx", u"yz"},
                   {9000, 8000, 7000, 6000, 5000, 4000, 3000, 2000, 1000, 0}};
  const std::string good = SavedBytes(mine);
  const std::vector<std::string> lines = SplitCrLf(good);
  auto edited = [&](int line, const std::string& text) {
    std::vector<std::string> l = lines;
    l[size_t(line - 1)] = text;
    return JoinLines(l, "\r\n");
  };
  auto numberPlus = [&](int line, int64_t add) { return std::to_string(std::stoll(lines[size_t(line - 1)]) + add); };
  std::string flippedDigit = lines[31];
  flippedDigit[1] = flippedDigit[1] == '9' ? '1' : '9';  // a change the decoding cannot hide
  std::vector<std::string> first43(lines.begin(), lines.begin() + 43);
  std::vector<std::string> first30(lines.begin(), lines.begin() + 30);
  std::vector<std::string> noNumbers(44, "abc");
  noNumbers[43] = lines[43];

  struct Case {
    const char* what;
    std::string bytes;
    Table expected;
  };
  const Case cases[] = {
      {"as written", good, mine},
      {"empty file", "", kDefaults},
      {"empty first line", "\r\n" + good, kDefaults},
      {"NUL first", std::string(1, '\0') + good, kDefaults},
      {"truncated to 30 lines", JoinLines(first30, "\r\n"), kRejected},
      {"cut inside the last line", good.substr(0, good.size() - 10), kRejected},
      {"a score digit changed", edited(32, flippedDigit), kRejected},
      {"a blank before a score number", edited(33, " " + lines[32]), kRejected},
      {"letter number off by one, same letter", edited(2, numberPlus(2, 1)), mine},
      {"checksum off by one, same inversion", edited(42, numberPlus(42, 1)), mine},
      {"checksum changed", edited(42, numberPlus(42, 100000)), kRejected},
      {"byte-order mark", "\xEF\xBB\xBF" + good, kRejected},
      {"LF line ends", JoinLines(lines, "\n"), mine},
      {"CR line ends", JoinLines(lines, "\r"), mine},
      {"NUL line ends", JoinLines(lines, std::string(1, '\0')), mine},
      {"lines beyond 44", good + "junk\r\nmore junk\r\n", mine},
      {"another section tag", edited(43, "Lowscores"), mine},
      {"no signature", JoinLines(first43, "\r\n"), kRejected},
      {"signature in other case", edited(44, "bluskerwimboltvantrel by quorvelline"), kRejected},
      {"signature with a blank", edited(44, lines[43] + " "), kRejected},
      {"no numbers at all", JoinLines(noNumbers, "\r\n"), kRejected},
      {"line 1 alone", lines[0] + "\r\n", kRejected},
      {"huge numbers", edited(32, "99999999999999999999999") , kRejected},
      {"most negative numbers", edited(42, "-9223372036854775808"), kRejected},
      {"valid table then 10 MB", good + std::string(10 << 20, 'x'), mine},
      {"1 MB without a line end", std::string(1 << 20, '7'), kRejected},
      {"binary noise", std::string("\x80\xff\xfe\x01\x02\r\n\xc3", 8), kRejected},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LoadFrom(c.bytes), c.expected) << c.what;
    // The file itself is never changed by reading it.
    EXPECT_EQ(ReadBytes(path), c.bytes) << c.what;
  }
}

TEST_F(ScoreFileTest, ThingsThatAreNotARegularFileKeepTheDefaults) {
  fs::create_directories(folder);
  const auto check = [&](const char* what) {
    SetTable(kDefaults);
    LoadScores();
    EXPECT_EQ(GetTable(), kDefaults) << what;
  };
  fs::create_directory(path);
  check("a directory");
  EXPECT_TRUE(fs::is_directory(path));
  fs::remove(path);

  ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
  check("a named pipe with no writer");  // would block a plain read
  EXPECT_TRUE(fs::is_fifo(path));
  fs::remove(path);

  fs::create_symlink("/dev/zero", path);
  check("an endless device");
  fs::remove(path);

  fs::create_symlink(path, path);
  check("a link to itself");
  EXPECT_TRUE(fs::is_symlink(path)) << "an unreadable file is not replaced by an empty one";
  fs::remove(path);

  // A link to a valid file is followed.
  const Table t{std::vector<std::u16string>(10, u"lnk"), std::vector<int32_t>(10, 42)};
  WriteBytes(dataHome + "/elsewhere.dat", SavedBytes(t));
  fs::create_symlink(dataHome + "/elsewhere.dat", path);
  SetTable(kDefaults);
  LoadScores();
  EXPECT_EQ(GetTable(), t);
}

TEST_F(ScoreFileTest, EveryTableTheReaderTakesComesBackFromASave) {
  const FileKeys keys = KeysFromTheWriter();
  ASSERT_EQ(ForgedFile(keys, kDefaults), SavedBytes(kDefaults)) << "the keys are read right";
  Table highest{std::vector<std::u16string>(10, u"\uFFFF\uFFFF\uFFFF"), {}};
  Table lowest{std::vector<std::u16string>(10, u"\u0001"), {}};
  for (int i = 1; i <= 10; ++i) {
    // The largest and smallest scores the reader's 32-bit decoding gives.
    highest.scores.push_back(int32_t(INT32_MAX / keys.m[31 + i]));
    lowest.scores.push_back(int32_t(INT32_MIN / keys.m[31 + i]));
  }
  Table pastWrap = kDefaults;  // a table sum whose checksum no longer fits in 32 bits
  pastWrap.scores[0] = 2300000;
  Table mixed = highest;
  for (size_t i = 5; i < 10; ++i) mixed.scores[i] = lowest.scores[i], mixed.names[i] = u"z";
  for (const Table& t : {highest, lowest, pastWrap, mixed}) {
    const std::string forged = ForgedFile(keys, t);
    ASSERT_EQ(LoadFrom(forged), t) << "the reader takes the file, score 1 " << t.scores[0];
    SaveScores();
    SetTable(kDefaults);
    LoadScores();
    EXPECT_EQ(GetTable(), t) << "score 1 " << t.scores[0];
    EXPECT_EQ(ReadBytes(path), forged) << "score 1 " << t.scores[0];
  }
}

TEST_F(ScoreFileTest, AFileThatCannotBeReadIsKeptAndSavesFail) {
  fs::create_directories(folder);
  const Table player{std::vector<std::u16string>(10, u"ply"), std::vector<int32_t>(10, 4321)};
  const std::string playersFile = dataHome + "/players.dat";
  WriteBytes(playersFile, SavedBytes(player));
  struct Fixture {
    const char* what;
    void (*make)(const std::string& path, const std::string& playersFile);
    bool asRootToo;
  };
  const Fixture fixtures[] = {
      // /proc/self/mem is a regular file whose first bytes give an I/O error
      // to every reader, root included.
      {"a link to a file that gives an I/O error",
       [](const std::string& p, const std::string&) { fs::create_symlink("/proc/self/mem", p); }, true},
      {"a folder", [](const std::string& p, const std::string&) { fs::create_directory(p); }, true},
      {"a file without read permission",
       [](const std::string& p, const std::string& f) {
         fs::copy_file(f, p);
         chmod(p.c_str(), 0200);
       },
       false},  // root reads it anyway
  };
  for (const Fixture& f : fixtures) {
    if (!f.asRootToo && geteuid() == 0) continue;
    f.make(path, playersFile);
    const auto before = fs::symlink_status(path).type();
    SetTable(kDefaults);
    const std::string loadErrors = StderrOf([] { LoadScores(); });
    EXPECT_EQ(GetTable(), kDefaults) << f.what;
    EXPECT_EQ(std::count(loadErrors.begin(), loadErrors.end(), '\n'), 1) << f.what << ": " << loadErrors;
    EXPECT_NE(loadErrors.find(path + " could not be read"), std::string::npos) << f.what << ": " << loadErrors;

    InsertHallOfFameEntry(u"new", 5000);
    const std::string saveErrors = StderrOf([] { SaveScores(); });
    EXPECT_EQ(HeadlessWindowTitle(), " Saving score... failed") << f.what;
    EXPECT_EQ(std::count(saveErrors.begin(), saveErrors.end(), '\n'), 1) << f.what << ": " << saveErrors;
    EXPECT_NE(saveErrors.find("not saved"), std::string::npos) << f.what << ": " << saveErrors;
    EXPECT_EQ(fs::symlink_status(path).type(), before) << f.what << ": the file is kept";
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1) << f.what;
    if (before == fs::file_type::regular) {
      chmod(path.c_str(), 0600);
      EXPECT_EQ(ReadBytes(path), SavedBytes(player)) << f.what;
    }
    fs::remove_all(path);
  }

  // A file that read badly at start-up and reads well later may hold the
  // player's table: a save still leaves it alone.
  fs::create_symlink("/proc/self/mem", path);
  StderrOf([] { LoadScores(); });
  fs::remove(path);
  fs::copy_file(playersFile, path);
  StderrOf([] { SaveScores(); });
  EXPECT_EQ(HeadlessWindowTitle(), " Saving score... failed");
  EXPECT_EQ(ReadBytes(path), SavedBytes(player));
  // A missing file or one read well at start-up is saved as usual.
  fs::remove(path);
  EXPECT_EQ(StderrOf([] { LoadScores(); }), "");
  SetTable(player);
  EXPECT_EQ(StderrOf([] { SaveScores(); }), "");
  EXPECT_EQ(HeadlessWindowTitle(), " Saving score...");
  EXPECT_EQ(ReadBytes(path), SavedBytes(player));
}

// A data folder set from outside may hold bytes a terminal acts on: the
// messages about the score file show them escaped.
TEST_F(ScoreFileTest, MessagesShowTheFilesPathEscaped) {
  const std::string odd = dataHome + "/\x1b]0;owned\x07\n";
  const std::string shown = dataHome + "/\\x1b]0;owned\\x07\\n/wimbolt";
  setenv("XDG_DATA_HOME", odd.c_str(), 1);
  fs::create_directories(odd + "/wimbolt/Wimbolt.dat");  // a folder: not readable as a table
  const std::string loadErrors = StderrOf([] { LoadScores(); });
  EXPECT_NE(loadErrors.find(shown + "/Wimbolt.dat could not be read"), std::string::npos) << loadErrors;
  const std::string saveErrors = StderrOf([] { SaveScores(); });
  EXPECT_NE(saveErrors.find(shown + "/Wimbolt.dat could not be read"), std::string::npos) << saveErrors;
  for (const std::string& text : {loadErrors, saveErrors}) {
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
    EXPECT_EQ(text.find('\x1b'), std::string::npos) << text;
    EXPECT_EQ(text.find('\x07'), std::string::npos) << text;
  }
}

TEST_F(ScoreFileTest, ASaveGoesThroughASymbolicLinkToTheFileItLeadsTo) {
  fs::create_directories(folder);
  const std::string elsewhere = dataHome + "/elsewhere";
  fs::create_directories(elsewhere);
  const Table before{std::vector<std::u16string>(10, u"old"), std::vector<int32_t>(10, 300)};
  const Table after{std::vector<std::u16string>(10, u"new"), std::vector<int32_t>(10, 700)};
  struct Case {
    const char* what;
    std::string link;     // the link at the score file's place
    std::string target;   // the file the save must replace
    bool targetExists;
  };
  const Case cases[] = {
      {"a relative link", "../elsewhere/table.dat", elsewhere + "/table.dat", true},
      {"an absolute link to a link", elsewhere + "/hop", elsewhere + "/table.dat", true},
      {"a link to no file yet", elsewhere + "/new.dat", elsewhere + "/new.dat", false},
  };
  for (const Case& c : cases) {
    if (c.targetExists) WriteBytes(c.target, SavedBytes(before));
    fs::create_symlink(c.link, path);
    if (c.link == elsewhere + "/hop") fs::create_symlink("table.dat", elsewhere + "/hop");
    SetTable(kDefaults);
    LoadScores();
    EXPECT_EQ(GetTable(), c.targetExists ? before : kDefaults) << c.what;
    SetTable(after);
    EXPECT_EQ(StderrOf([] { SaveScores(); }), "") << c.what;
    EXPECT_EQ(HeadlessWindowTitle(), " Saving score...") << c.what;
    ASSERT_TRUE(fs::is_symlink(path)) << c.what;
    EXPECT_EQ(fs::read_symlink(path), c.link) << c.what;
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(c.target))) << c.what;
    EXPECT_EQ(ReadBytes(c.target), SavedBytes(after)) << c.what;
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1) << c.what;
    fs::remove(path);
    for (const auto& entry : fs::directory_iterator(elsewhere)) fs::remove(entry.path());
  }

  // A link that has come to lead to a pipe since start-up is not written.
  LoadScores();
  fs::remove(path);  // the empty file the start made
  ASSERT_EQ(mkfifo((elsewhere + "/pipe").c_str(), 0600), 0);
  fs::create_symlink(elsewhere + "/pipe", path);
  const std::string errors = StderrOf([] { SaveScores(); });
  EXPECT_EQ(HeadlessWindowTitle(), " Saving score... failed");
  EXPECT_NE(errors.find("is not a regular file"), std::string::npos) << errors;
  EXPECT_TRUE(fs::is_fifo(elsewhere + "/pipe"));
  EXPECT_EQ(std::distance(fs::directory_iterator(elsewhere), fs::directory_iterator()), 1);
}

TEST_F(ScoreFileTest, ARejectedFileStaysUntilTheNextSaveWritesTheErrTable) {
  const std::string foreign = "not a score file\r\n";
  EXPECT_EQ(LoadFrom(foreign), kRejected);
  EXPECT_EQ(ReadBytes(path), foreign);
  InsertHallOfFameEntry(u"abc", 1001);
  SaveScores();
  SetTable(kDefaults);
  LoadScores();
  Table expected = kRejected;
  expected.names.insert(expected.names.begin(), u"abc");
  expected.scores.insert(expected.scores.begin(), 1001);
  expected.names.pop_back();
  expected.scores.pop_back();
  EXPECT_EQ(GetTable(), expected);
}

// A score file saved by an earlier build of the game, of a table that is not
// the default one: unusual letters, a tie, two "err" rows and scores of 0.
// Players keep such files across builds: this one must still read as its
// table, and the writer must still write those very bytes for it.
TEST_F(ScoreFileTest, AFileSavedByAnEarlierBuildReadsAsItsTableAndIsWrittenAlike) {
  const Table kept{{u"zzz", u"qxj", u"abc", u"err", u"err", u"mom", u"yak", u"kiw", u"pog", u"aaa"},
                   {99999, 4321, 4321, 1000, 1000, 777, 50, 10, 0, 0}};
  const std::string saved = ReadBytes(WIMBOLT_SOURCE_DIR "/tests/data/saved_table.dat");
  ASSERT_EQ(SplitCrLf(saved).size(), 44u) << "the kept file is whole";
  EXPECT_EQ(LoadFrom(saved), kept);
  EXPECT_EQ(SavedBytes(kept), saved);
}

// A save replaces the file with one of the same permissions, so a table the
// player made private stays private, also through a link; a first save
// makes the file as any new file of the player's is made.
TEST_F(ScoreFileTest, ASaveKeepsThePermissionsOfTheFileItReplaces) {
  fs::create_directories(folder);
  const mode_t oldMask = umask(022);
  const std::string elsewhere = dataHome + "/private.dat";
  struct Case {
    const char* what;
    bool exists, throughLink;
    mode_t mode, expected;
  };
  const Case cases[] = {
      {"a private file", true, false, 0600, 0600},
      {"a file for the group", true, false, 0640, 0640},
      {"a file readable by all", true, false, 0644, 0644},
      {"a private file behind a link", true, true, 0600, 0600},
      {"no file yet", false, false, 0, 0644},
  };
  for (const Case& c : cases) {
    const std::string target = c.throughLink ? elsewhere : path;
    if (c.throughLink) fs::create_symlink(elsewhere, path);
    if (c.exists) {
      WriteBytes(target, SavedBytes(kDefaults));
      chmod(target.c_str(), c.mode);
    }
    SetTable(kDefaults);
    LoadScores();
    InsertHallOfFameEntry(u"new", 5000);
    EXPECT_EQ(StderrOf([] { SaveScores(); }), "") << c.what;
    struct stat st;
    ASSERT_EQ(stat(target.c_str(), &st), 0) << c.what;
    EXPECT_EQ(st.st_mode & 07777, c.expected) << c.what;
    EXPECT_EQ(ReadBytes(target), EncodeScoreFile(hofNames, hofScores)) << c.what;
    fs::remove(path);
    fs::remove(elsewhere);
  }
  umask(oldMask);
}

// Runs `step` in a child process with its standard error in `errors`; the
// child's exit code is what `step` gives. Gives the child's wait status.
template <typename Step>
int InChild(Step step, std::string& errors) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return -1;
  const pid_t child = fork();
  if (child == 0) {
    dup2(pipeFds[1], 2);
    close(pipeFds[0]);
    _exit(step());
  }
  close(pipeFds[1]);
  char buf[512];
  ssize_t n;
  while ((n = read(pipeFds[0], buf, sizeof buf)) > 0) errors.append(buf, size_t(n));
  close(pipeFds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  return status;
}

// Runs `step` as InChild does, as `user` with `groups` (the first its own),
// or as root for user 0.
int AsUser(uid_t user, std::vector<gid_t> groups, const std::function<int()>& step, std::string& errors) {
  return InChild(
      [&] {
        if (user != 0 &&
            (setgroups(groups.size(), groups.data()) != 0 || setgid(groups[0]) != 0 || setuid(user) != 0))
          return 4;
        return step();
      },
      errors);
}

// The default table with the entry "new" 5000, as a save below leaves it.
Table TableWithNewEntry() {
  SetTable(kDefaults);
  InsertHallOfFameEntry(u"new", 5000);
  return GetTable();
}

// `saver` loads the table and saves it with the entry "new" 5000, in a
// child; the save must succeed and say nothing.
void SaveNewEntryAs(const std::string& what, uid_t saver, std::vector<gid_t> groups) {
  std::string errors;
  const int status = AsUser(
      saver, groups,
      [] {
        SetTable(kDefaults);
        LoadScores();
        InsertHallOfFameEntry(u"new", 5000);
        SaveScores();
        return HeadlessWindowTitle() == " Saving score..." ? 0 : 3;
      },
      errors);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << what << ": " << errors;
  EXPECT_EQ(errors, "") << what;
}

// `reader` loads the table `saved` in a child, with no complaint.
void ExpectLoadedAs(const std::string& what, uid_t reader, std::vector<gid_t> groups, const Table& saved) {
  std::string errors;
  const int read = AsUser(
      reader, groups,
      [&] {
        SetTable(kDefaults);
        LoadScores();
        return GetTable() == saved ? 0 : 3;
      },
      errors);
  EXPECT_TRUE(WIFEXITED(read) && WEXITSTATUS(read) == 0) << what << ": " << errors;
  EXPECT_EQ(errors, "") << what;
}

// A data folder named through ".." below a folder not made yet reaches the
// score file only once the game has made that folder. A file that cannot be
// read there is still the player's to keep: the start-up says why, and no
// save replaces it, even once it can be reached, the player having mended
// the folder's mode meanwhile.
TEST_F(ScoreFileTest, AnUnreadableTableReachedOnlyOnceTheFoldersAreMadeIsKept) {
  // Modes bind the tests' own user unless it is root; then the player is
  // another user.
  const bool asRoot = geteuid() == 0;
  constexpr uid_t kPlayer = 4242;
  constexpr gid_t kPlayersGroup = 4343;
  const std::string player = SavedBytes({std::vector<std::u16string>(10, u"ply"), std::vector<int32_t>(10, 4321)});
  struct Case {
    const char* what;
    std::string base;  // holds "wimbolt", reached as base/n/..
    std::string kept;  // the file that must be left as it is
    const char* why;
    bool asPlayer;     // run as a user whom the folder's mode binds
  };
  const Case cases[] = {
      {"a file where the folder should be", dataHome + "/f", dataHome + "/f/wimbolt", "Not a directory", false},
      {"a folder the player may not search", dataHome + "/s", dataHome + "/s/wimbolt/Wimbolt.dat",
       "Permission denied", true},
  };
  if (asRoot) {
    ASSERT_EQ(chown(dataHome.c_str(), kPlayer, kPlayersGroup), 0);
  }
  for (const Case& c : cases) {
    const std::string wimboltFolder = c.base + "/wimbolt";
    fs::create_directories(c.asPlayer ? wimboltFolder : c.base);
    WriteBytes(c.kept, player);
    if (c.asPlayer && asRoot) {
      for (const std::string& mine : {c.base, wimboltFolder, c.kept})
        ASSERT_EQ(chown(mine.c_str(), kPlayer, kPlayersGroup), 0) << c.what;
    }
    if (c.asPlayer) chmod(wimboltFolder.c_str(), 0);
    setenv("XDG_DATA_HOME", (c.base + "/n/..").c_str(), 1);
    std::string errors;
    const int status = AsUser(
        c.asPlayer && asRoot ? kPlayer : 0, {kPlayersGroup},
        [&] {
          SetTable(kDefaults);
          LoadScores();
          if (GetTable() != kDefaults) return 3;
          if (c.asPlayer && chmod(wimboltFolder.c_str(), 0700) != 0) return 5;
          InsertHallOfFameEntry(u"new", 5000);
          SaveScores();
          return HeadlessWindowTitle() == " Saving score... failed" ? 0 : 6;
        },
        errors);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << c.what << ": " << errors;
    EXPECT_NE(errors.find("Wimbolt.dat could not be read (" + std::string(c.why) + "); it is kept"),
              std::string::npos)
        << c.what << ": " << errors;
    chmod(wimboltFolder.c_str(), 0700);
    EXPECT_EQ(ReadBytes(c.kept), player) << c.what;
  }
}

// A save by someone else, root say, leaves the table the player's own: the
// new file has the owner and group of the one it replaces. A saver the
// system does not let give a file away saves it as their own, in the old
// file's group where they belong to it, so a table a group shares stays
// readable by the whole group.
TEST_F(ScoreFileTest, ASaveKeepsTheOwnerAndGroupOfTheFileItReplaces) {
  if (geteuid() != 0) GTEST_SKIP() << "giving a file to another owner needs the tests to run as root";
  constexpr uid_t kRoot = 0, kPlayer = 4242, kSaver = 4244;
  constexpr gid_t kPlayersGroup = 4343, kSaversGroup = 4545, kShared = 5000;
  const std::string elsewhere = dataHome + "/private.dat";
  fs::create_directories(folder);
  // The data folders are the player's, in a group that may write them.
  for (const std::string& mine : {dataHome, folder}) {
    ASSERT_EQ(chown(mine.c_str(), kPlayer, kShared), 0);
    ASSERT_EQ(chmod(mine.c_str(), 0770), 0);
  }
  struct Case {
    const char* what;
    uid_t saver;
    std::vector<gid_t> saversGroups;
    bool throughLink;
    gid_t oldGroup;
    mode_t mode;
    uid_t owner;
    gid_t group;
  };
  const Case cases[] = {
      {"root saves the player's private table", kRoot, {}, false, kPlayersGroup, 0600, kPlayer, kPlayersGroup},
      {"root saves it through a link", kRoot, {}, true, kPlayersGroup, 0600, kPlayer, kPlayersGroup},
      {"the player saves a table in root's group", kPlayer, {kPlayersGroup}, false, 0, 0640, kPlayer,
       kPlayersGroup},
      {"another player of the table's group saves it", kSaver, {kSaversGroup, kShared}, false, kShared, 0660, kSaver,
       kShared},
  };
  for (const Case& c : cases) {
    const std::string target = c.throughLink ? elsewhere : path;
    if (c.throughLink) fs::create_symlink(elsewhere, path);
    WriteBytes(target, SavedBytes(kDefaults));
    ASSERT_EQ(chown(target.c_str(), kPlayer, c.oldGroup), 0);
    ASSERT_EQ(chmod(target.c_str(), c.mode), 0);
    SaveNewEntryAs(c.what, c.saver, c.saversGroups);
    struct stat st;
    ASSERT_EQ(lstat(target.c_str(), &st), 0) << c.what;
    EXPECT_EQ(st.st_uid, c.owner) << c.what;
    EXPECT_EQ(st.st_gid, c.group) << c.what;
    EXPECT_EQ(st.st_mode & 07777, c.mode) << c.what;
    const Table saved = TableWithNewEntry();
    EXPECT_EQ(ReadBytes(target), SavedBytes(saved)) << c.what;
    // The player who owned the table, a member of the shared group, still
    // loads it with the new entry and no complaint.
    ExpectLoadedAs(std::string(c.what) + ": the player's load", kPlayer, {kPlayersGroup, kShared}, saved);
    fs::remove(path);
    fs::remove(elsewhere);
  }
}

// An access ACL as the system keeps it: version 2, then entries of a tag,
// permissions and an id, little-endian, sorted by tag and then id.
struct AclEntry {
  uint16_t tag, permissions;
  uint32_t id;
};
constexpr uint16_t kAclOwner = 0x01, kAclUser = 0x02, kAclGroup = 0x04, kAclMask = 0x10, kAclOthers = 0x20;
constexpr uint32_t kNoId = 0xFFFFFFFF;
const char kAccessAcl[] = "system.posix_acl_access";

std::string AclBytes(std::initializer_list<AclEntry> entries) {
  std::string bytes;
  auto put = [&](uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes += char((value >> (8 * i)) & 0xFF);
  };
  put(2, 4);
  for (const AclEntry& e : entries) {
    put(e.tag, 2);
    put(e.permissions, 2);
    put(e.id, 4);
  }
  return bytes;
}

// The file's access ACL, or "none" when it has none.
std::string AclOf(const std::string& path) {
  char bytes[1024];
  const ssize_t n = getxattr(path.c_str(), kAccessAcl, bytes, sizeof bytes);
  return n < 0 ? (errno == ENODATA ? "none" : std::string("unread: ") + std::strerror(errno))
               : std::string(bytes, size_t(n));
}

// A table the player shares with one named user by an ACL stays shared with
// that user after a save, the player's own or root's; a table with no ACL
// gets none from its folder's default ACL.
TEST_F(ScoreFileTest, ASaveKeepsTheAccessAclOfTheFileItReplaces) {
  if (geteuid() != 0) GTEST_SKIP() << "saving as the player and as root needs the tests to run as root";
  constexpr uid_t kPlayer = 4242, kReader = 4246;
  constexpr gid_t kPlayersGroup = 4343, kReadersGroup = 4747;
  fs::create_directories(folder);
  for (const std::string& mine : {dataHome, folder}) {
    ASSERT_EQ(chown(mine.c_str(), kPlayer, kPlayersGroup), 0);
    ASSERT_EQ(chmod(mine.c_str(), 0755), 0);
  }
  // rw- for the player, r-- for the reader, nothing for the group and others.
  const std::string shared = AclBytes(
      {{kAclOwner, 6, kNoId}, {kAclUser, 4, kReader}, {kAclGroup, 0, kNoId}, {kAclMask, 4, kNoId}, {kAclOthers, 0, kNoId}});
  const Table saved = TableWithNewEntry();
  struct Case {
    const char* what;
    uid_t saver;
    std::vector<gid_t> saversGroups;
  };
  const Case cases[] = {{"the player saves the shared table", kPlayer, {kPlayersGroup}},
                        {"root saves it", 0, {}}};
  for (const Case& c : cases) {
    WriteBytes(path, SavedBytes(kDefaults));
    ASSERT_EQ(chown(path.c_str(), kPlayer, kPlayersGroup), 0);
    if (setxattr(path.c_str(), kAccessAcl, shared.data(), shared.size(), 0) != 0) {
      if (errno == EOPNOTSUPP) GTEST_SKIP() << "the file system of " << path << " takes no ACLs";
      FAIL() << "setting the ACL: " << std::strerror(errno);
    }
    const std::string before = AclOf(path);
    SaveNewEntryAs(c.what, c.saver, c.saversGroups);
    EXPECT_EQ(AclOf(path), before) << c.what;
    struct stat st;
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u) << c.what;
    EXPECT_EQ(st.st_uid, kPlayer) << c.what;
    ExpectLoadedAs(std::string(c.what) + ": the reader's load", kReader, {kReadersGroup}, saved);
    fs::remove(path);
  }
  // New files in the folder get an ACL naming the reader; the private table
  // saved there keeps none, and its permissions.
  const std::string inherited = AclBytes(
      {{kAclOwner, 7, kNoId}, {kAclUser, 4, kReader}, {kAclGroup, 5, kNoId}, {kAclMask, 5, kNoId}, {kAclOthers, 5, kNoId}});
  ASSERT_EQ(setxattr(folder.c_str(), "system.posix_acl_default", inherited.data(), inherited.size(), 0), 0)
      << std::strerror(errno);
  WriteBytes(path, SavedBytes(kDefaults));
  ASSERT_EQ(removexattr(path.c_str(), kAccessAcl), 0) << std::strerror(errno);
  ASSERT_EQ(chown(path.c_str(), kPlayer, kPlayersGroup), 0);
  ASSERT_EQ(chmod(path.c_str(), 0600), 0);
  SaveNewEntryAs("root saves a private table", 0, {});
  EXPECT_EQ(AclOf(path), "none");
  struct stat st;
  ASSERT_EQ(stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0600u);
  EXPECT_EQ(ReadBytes(path), SavedBytes(saved));
}

TEST_F(ScoreFileTest, TheFolderFollowsXdgDataHomeOrTheHomeFolder) {
  const char* oldHome = std::getenv("HOME");
  const std::string savedHome = oldHome ? oldHome : "";
  setenv("HOME", "/home/player", 1);
  setenv("XDG_DATA_HOME", "/data/place/", 1);
  EXPECT_EQ(ScoreFilePath(), "/data/place/wimbolt/Wimbolt.dat");
  for (const char* notAPlace : {"", "relative/place"}) {
    setenv("XDG_DATA_HOME", notAPlace, 1);
    EXPECT_EQ(ScoreFilePath(), "/home/player/.local/share/wimbolt/Wimbolt.dat") << notAPlace;
  }
  unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(ScoreFilePath(), "/home/player/.local/share/wimbolt/Wimbolt.dat");
  if (oldHome) setenv("HOME", savedHome.c_str(), 1);
  else unsetenv("HOME");
}

// Runs SaveScores of `table` in a child process whose files may grow to
// `sizeLimit` bytes, after the game's own start-up when `started`; returns
// the child's wait status (exit 0 when the window title showed the failed
// save, 3 when it did not) and its standard error. The size signal is at its
// default action and let through first, whatever the test program was
// started with, so that only the game's start-up keeps it from killing.
int SaveInChild(const Table& table, rlim_t sizeLimit, bool started, std::string& errors) {
  return InChild(
      [&] {
        test::SetSignalToDefault(SIGXFSZ);
        if (started) StartPlatform();
        const rlimit noCore{0, 0};
        setrlimit(RLIMIT_CORE, &noCore);
        const rlimit limit{sizeLimit, sizeLimit};
        setrlimit(RLIMIT_FSIZE, &limit);
        SetTable(table);
        SaveScores();
        return HeadlessWindowTitle() == " Saving score... failed" ? 0 : 3;
      },
      errors);
}

TEST_F(ScoreFileTest, AFailedOrKilledSaveLeavesTheOldFileWhole) {
  SetTable(kDefaults);
  SaveScores();
  const std::string old = ReadBytes(path);
  const Table other{std::vector<std::u16string>(10, u"new"), std::vector<int32_t>(10, 777)};

  // Past a file-size limit the game's save fails as any failed save does:
  // the failed title, one line with the reason, no file left behind.
  std::string errors;
  const int failed = SaveInChild(other, 100, true, errors);
  ASSERT_TRUE(WIFEXITED(failed)) << "killed by signal " << (WIFSIGNALED(failed) ? WTERMSIG(failed) : 0);
  EXPECT_EQ(WEXITSTATUS(failed), 0) << "the window title shows the failed save";
  EXPECT_EQ(ReadBytes(path), old);
  EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
  EXPECT_NE(errors.find("not saved"), std::string::npos) << errors;
  EXPECT_NE(errors.find(std::strerror(EFBIG)), std::string::npos) << errors;
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1)
      << "the temporary file is cleaned up";

  // A save killed halfway, here by the size signal without the game's
  // start-up, leaves the old file too.
  errors.clear();
  const int killed = SaveInChild(other, 100, false, errors);
  ASSERT_TRUE(WIFSIGNALED(killed));
  EXPECT_EQ(WTERMSIG(killed), SIGXFSZ);
  EXPECT_EQ(ReadBytes(path), old);
  SetTable(other);
  LoadScores();
  EXPECT_EQ(GetTable(), kDefaults);
}

// A process id that is certainly not running: a child that has exited and
// been reaped.
pid_t EndedProcessId() {
  const pid_t child = fork();
  if (child == 0) _exit(0);
  int status = 0;
  waitpid(child, &status, 0);
  return child;
}

TEST_F(ScoreFileTest, ASaveRemovesTheTemporaryFilesOfEndedSavesOnly) {
  fs::create_directories(folder);
  const std::string ended = std::to_string(EndedProcessId());
  struct Leftover {
    std::string name;
    bool folderNotFile;
    bool removed;
  };
  const Leftover leftovers[] = {
      {".Wimbolt.dat." + ended + ".tmp", false, true},
      {".Wimbolt.dat.1.tmp", false, false},  // process 1 is always running
      {".Wimbolt.dat." + std::to_string(getppid()) + ".tmp", false, false},
      {".Wimbolt.dat." + ended + "x.tmp", false, false},
      {".Wimbolt.dat.tmp", false, false},
      {"Wimbolt.dat." + ended + ".tmp", false, false},
      {".Other.dat." + ended + ".tmp", false, false},
      {".Wimbolt.dat." + std::to_string(EndedProcessId()) + ".tmp", true, false},  // not a regular file
  };
  for (const Leftover& l : leftovers) {
    if (l.folderNotFile) fs::create_directory(folder + "/" + l.name);
    else WriteBytes(folder + "/" + l.name, "partial");
  }
  SetTable(kDefaults);
  SaveScores();
  for (const Leftover& l : leftovers) EXPECT_EQ(fs::exists(folder + "/" + l.name), !l.removed) << l.name;
  EXPECT_EQ(ReadBytes(path), SavedBytes(kDefaults));
}

TEST_F(ScoreFileTest, KillingRepeatedSavesAtRandomPointsNeverDamagesTheFile) {
  const Table a = kDefaults;
  const Table b{std::vector<std::u16string>(10, u"bbb"), {9, 8, 7, 6, 5, 4, 3, 2, 1, 0}};
  SetTable(a);
  SaveScores();
  std::mt19937 random(7);
  for (int round = 0; round < 20; ++round) {
    const pid_t child = fork();
    if (child == 0) {
      for (int i = 0;; ++i) {
        SetTable(i % 2 ? a : b);
        SaveScores();
      }
    }
    usleep(useconds_t(random() % 3000));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    std::string bytes;
    ASSERT_EQ(ReadScoreFile(bytes), ScoreBytesRead);
    Text names[11];
    int32_t scores[11] = {};
    ASSERT_EQ(ParseScoreFile(bytes, names, scores), ScoreFileAccepted) << "round " << round;
  }
}

// ---- the platform's text files --------------------------------------------

TEST_F(ScoreFileTest, TextFilesReadLinesSafelyAndWriteCrLf) {
  fs::create_directories(folder);
  const std::string p = folder + "/lines.txt";
  WriteBytes(p, std::string("\xEF\xBB\xBFone\r\ntwo\nthree\rfour\0five\r\r\n\xC3\xA9", 32));
  OpenTextFile(p);
  const char16_t* expected[] = {u"\uFEFFone", u"two", u"three", u"four", u"five", u"", u"\u00E9", u"", u""};
  for (const char16_t* line : expected) EXPECT_EQ(ReadTextLine(), Text(line));
  EXPECT_TRUE(CloseTextFile());

  CreateTextFile(p);
  WriteTextLine(u"\u00E9a");
  WriteTextLine(u"");
  EXPECT_TRUE(CloseTextFile());
  EXPECT_EQ(ReadBytes(p), "\xC3\xA9" "a\r\n\r\n");

  OpenTextFile(folder + "/absent.txt");
  EXPECT_EQ(ReadTextLine(), u"");
  CloseTextFile();
  EXPECT_TRUE(fs::is_regular_file(folder + "/absent.txt"));

  // A pipe or a device is neither waited on nor read without end.
  ASSERT_EQ(mkfifo((folder + "/pipe").c_str(), 0600), 0);
  OpenTextFile(folder + "/pipe");
  EXPECT_EQ(ReadTextLine(), u"");
  EXPECT_FALSE(CloseTextFile());
  CreateTextFile(folder + "/pipe");
  WriteTextLine(u"x");
  EXPECT_FALSE(CloseTextFile());
  OpenTextFile("/dev/zero");
  EXPECT_EQ(ReadTextLine(), u"");
  CloseTextFile();

  // Reading stops after 64 KiB.
  WriteBytes(p, std::string(100000, 'x'));
  OpenTextFile(p);
  EXPECT_EQ(ReadTextLine().size(), 65536u);
  EXPECT_EQ(ReadTextLine(), u"");
  CloseTextFile();
}

// ---- insertion ------------------------------------------------------------

struct InsertCase {
  const char* what;
  std::vector<int32_t> before;
  int32_t x;
  int place;  // 0: nothing changes
};

TEST(HallOfFameInsertion, PlacesByTheRangeTestsAndTheTieRules) {
  const std::vector<int32_t> def = kDefaults.scores;
  const std::vector<int32_t> err(10, 1000);
  const InsertCase cases[] = {
      {"equal to the tenth", def, 100, 10},
      {"between ninth and tenth", def, 120, 10},
      {"equal to the ninth: takes place 9", def, 150, 9},
      {"above all", def, 551, 1},
      {"equal to the first", def, 550, 2},
      {"between first and second", def, 520, 2},
      {"equal to the fourth", def, 400, 5},
      {"below the tenth", def, 99, 0},
      {"err table, equal", err, 1000, 10},
      {"err table, above", err, 1001, 1},
      {"err table, below", err, 999, 0},
      {"three ties at 3..5", {900, 800, 400, 400, 400, 300, 200, 100, 50, 10}, 400, 6},
      {"equal to ninth and tenth", {900, 800, 700, 600, 500, 400, 300, 200, 100, 100}, 100, 10},
      {"ties reaching place 9 (G + E = 9)", {900, 800, 700, 600, 500, 400, 300, 200, 200, 100}, 200, 9},
      {"ties at 7..9 (G + E = 9)", {900, 800, 700, 600, 500, 400, 200, 200, 200, 100}, 200, 9},
      {"ties at 6..8 (G + E = 8)", {900, 800, 700, 600, 500, 200, 200, 200, 150, 100}, 200, 9},
      {"all ten equal", std::vector<int32_t>(10, 5), 5, 10},
      {"negative scores", {5, 4, 3, 2, 1, 0, -1, -2, -3, -4}, -1, 8},
  };
  for (const InsertCase& c : cases) {
    Table t;
    for (int i = 0; i < 10; ++i) t.names.push_back(u"e" + std::u16string(1, char16_t(u'a' + i)));
    t.scores = c.before;
    SetTable(t);
    InsertHallOfFameEntry(u"new", c.x);
    Table expected = t;
    if (c.place != 0) {
      expected.names.insert(expected.names.begin() + (c.place - 1), u"new");
      expected.scores.insert(expected.scores.begin() + (c.place - 1), c.x);
      expected.names.pop_back();
      expected.scores.pop_back();
    }
    EXPECT_EQ(GetTable(), expected) << c.what;
  }
}

}  // namespace
}  // namespace wimbolt
