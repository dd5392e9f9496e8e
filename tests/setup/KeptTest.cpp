// What the game keeps between runs, on a temporary home and desktop folders: the
// options, the statistics and a match to resume come back as they were kept, and no
// damaged, foreign or unwritable file ever stops the game.
#include <QFile>
#include <QLockFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "rules/Reachable.h"
#include "setup/KeptFiles.h"
#include "setup/KeptReplays.h"
#include "setup/Options.h"
#include "setup/PlayerKey.h"
#include "setup/SavedMatch.h"
#include "setup/Statistics.h"
#include "tests/ScratchFolder.h"

namespace vuzla {
namespace {

namespace fs = std::filesystem;

// A home of its own with the desktop's folders inside it, and every notice the game gives.
struct KeptTest : ::testing::Test {
  // Declared first, so the scratch folder exists before the other members and outlives them.
  testing::ScratchFolder Home{"vuzla-kept"};
  std::vector<std::string> Notices;
  // Declared after Notices because its callback writes there: members are destroyed in reverse
  // order, so the list is still alive as long as Files can call back.
  KeptFiles Files{[this](const std::string& line) { Notices.push_back(line); }};

  // The body runs after Files is built, so these tests rely on KeptFiles looking up the folders
  // when it is used and not when it is constructed.
  KeptTest() { PointFoldersAt(Home.Path); }

  // Sets the environment of the whole process, overwriting what was there. PathOf follows it at
  // its next call, which lets a test move the folders half way through, and a forked child
  // inherits the same folders.
  void PointFoldersAt(const fs::path& home) {
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
    setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
    setenv("XDG_STATE_HOME", (home / "state").c_str(), 1);
  }

  static fs::path PathOf(Kept kind) { return KeptFiles::PathOf(kind).toStdString(); }
  // Makes the folders above the file first, since a test may write before the game has saved
  // anything. The stream is a temporary, so it is flushed and closed when the statement ends and
  // the bytes can be read back at once.
  static void WriteFile(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
  }
  // Gives an empty string for a file that cannot be opened, so a test that needs the file to be
  // there has to check that apart.
  static std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
};

// The values that the out-of-range test puts back differ here from their defaults, so a setting
// that is lost on the way shows up in a comparison. The function returns equal values at each
// call, which lets the tests call it again for the expected side.
Options SomeOptions() {
  Options o;
  o.Deck = "Roya3";
  o.Rules = RuleSet::Zing;
  o.Targets = {200, 500, 500};
  o.TwoPlayers = true;
  o.SlowAnimation = true;
  o.FastAnimation = true;
  o.ShowTableAids = false;
  o.Opponents = Strength::Hard;
  o.Windowed = true;
  o.SoundOn = false;
  o.Volume = 40;
  o.Language = "sr@latin";
  // Holds a comma, quotes, an equals sign and a percent sign, characters that could upset a file
  // made of Key=value lines if they were written bare.
  o.PlayerName = "Ana, \"ace\" = 100%";
  o.DialogPage = 5;
  // The negative X has to survive as well: a window can stand to the left of the screen's origin.
  o.Window = {true, -40, 30, 1024, 700, true};
  return o;
}

// Makes three tallies, not two: the last two matches have the same rules and number of players,
// but a key without a strength means Normal and the other says Expert.
Statistics SomeStatistics() {
  Statistics s;
  // One match of two deals: 75 points for and 32 against, 3 bonuses for and 1 against, with 40 as
  // the best deal.
  MatchTally deals;
  deals.AddDeal(40, 12, 2, 0);
  deals.AddDeal(35, 20, 1, 1);
  s.RecordMatch({RuleSet::Vuzla, 4}, deals, true);
  s.RecordMatch({RuleSet::Zing, 2}, deals, false);
  s.RecordMatch({RuleSet::Zing, 2, Strength::Expert}, deals, false);
  return s;
}

// The figures must agree with each other, because loading checks them: 20 + 14 gives the 34 of
// WeTotal, 31 + 20 the 51 of TheyTotal, and Target equals the target chosen for Zing. Change one
// and the related ones have to follow, as well as the texts that the edit test searches for.
SavedMatch SomeMatch() {
  SavedMatch m;
  m.Played.Deck = "Roya2";
  m.Played.Rules = RuleSet::Zing;
  // Targets is indexed by rule set, with Vuzla at 0, Pishti at 1 and Zing at 2, so this is the
  // entry that counts for the rules chosen above.
  m.Played.Targets[2] = 500;
  m.Played.TwoPlayers = true;
  m.Played.Opponents = Strength::Expert;
  m.Played.Windowed = true;
  // The second word has all 64 bits set, which a number kept as a double would round. The file
  // holds the words as quoted digits instead, the first one as 0000000000000001.
  m.Generator = {1, 0xFFFFFFFFFFFFFFFFULL, 0x0123456789ABCDEFULL, 42};
  // The length is passed because the text starts with a zero byte, at which a plain C string would
  // end. The 17 bytes are the 16 written out and the literal's own closing zero, so zero bytes at
  // both ends and a byte that is not UTF-8 must come back.
  m.MatchValue = std::string("\x00\x01\xFF match value\x00", 17);
  m.Deals.AddDeal(20, 31, 1, 0);
  m.Deals.AddDeal(14, 20, 0, 1);
  m.WeTotal = 34;
  m.TheyTotal = 51;
  m.Target = 500;
  return m;
}

// One way to keep and to read back each kind of file, and what reading finds when
// nothing usable is kept.
struct Kind {
  const char* Name;
  Kept File;
  // True when the file was written. The functions take the KeptFiles to use, so a test can save
  // through one and read through another as a later run would.
  std::function<bool(KeptFiles&)> Save;
  // True when what is read back is what Save kept; false when it is the defaults.
  std::function<bool(KeptFiles&)> LoadsKept;
  // For options this means equal to a default-built Options, for statistics no tallies, and for a
  // match no value at all.
  std::function<bool(KeptFiles&)> LoadsNothing;
};

// Built once, at the first call. A new kind of file added here is taken through the tests that
// loop over this list, but the count of three files in the first test would have to grow with it.
const std::vector<Kind>& Kinds() {
  static const std::vector<Kind> kinds{
      {"options", Kept::Options, [](KeptFiles& f) { return SaveOptions(f, SomeOptions()); },
       [](KeptFiles& f) { return LoadOptions(f) == SomeOptions(); },
       [](KeptFiles& f) { return LoadOptions(f) == Options{}; }},
      {"statistics", Kept::Statistics, [](KeptFiles& f) { return SomeStatistics().Save(f); },
       [](KeptFiles& f) { return Statistics::Load(f) == SomeStatistics(); },
       [](KeptFiles& f) { return Statistics::Load(f).Tallies().empty(); }},
      {"match", Kept::Match, [](KeptFiles& f) { return SaveMatch(f, SomeMatch()); },
       [](KeptFiles& f) { return LoadSavedMatch(f) == SomeMatch(); },
       [](KeptFiles& f) { return !LoadSavedMatch(f).has_value(); }},
  };
  return kinds;
}

// Checks the places first, then takes each kind through nothing kept, saved and read back.
TEST_F(KeptTest, EachKindComesBackAsKeptInTheDesktopsFolders) {
  const std::pair<Kept, fs::path> places[] = {
      {Kept::Options, Home / "config/vuzla/vuzla.conf"},
      {Kept::Statistics, Home / "data/vuzla/statistics.json"},
      {Kept::Match, Home / "state/vuzla/match.json"},
  };
  for (const auto& [file, place] : places) EXPECT_EQ(PathOf(file), place);
  for (const Kind& kind : Kinds()) {
    SCOPED_TRACE(kind.Name);
    EXPECT_TRUE(kind.LoadsNothing(Files)) << "nothing kept yet";
    ASSERT_TRUE(kind.Save(Files));
    EXPECT_TRUE(kind.LoadsKept(Files));
    // A .bad file would mean that the game took its own output for a damaged file.
    EXPECT_FALSE(fs::exists(PathOf(kind.File).string() + ".bad"));
  }
  EXPECT_EQ(Notices, std::vector<std::string>{});
  // Nothing but the three files: no temporary file is left beside them.
  int files = 0;
  // Counts through all the folders under the home, so a leftover lock or a .bad file would raise
  // the number too.
  for (const auto& entry : fs::recursive_directory_iterator(Home.Path)) files += entry.is_regular_file();
  EXPECT_EQ(files, 3);
}

// PlayerKey makes the file on the first call and reads it on the second. Comparing the public keys
// shows that the second call did not quietly make a new pair.
TEST_F(KeptTest, ThePlayersKeyIsMadeOnceBesideTheOptionsForTheUserAlone) {
  const fs::path place = Home / "config/vuzla/player.key";
  EXPECT_EQ(PlayerKeyPath().toStdString(), place);
  const auto made = PlayerKey(Files);
  ASSERT_TRUE(made);
  // The mask leaves the nine read, write and execute bits, and the comparison is exact: one bit
  // for the group or for others fails it.
  EXPECT_EQ(fs::status(place).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
  const auto again = PlayerKey(Files);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->PublicKey(), made->PublicKey());
  EXPECT_EQ(Notices, std::vector<std::string>{});

  // A damaged key is said and left for the player to look at, never replaced.
  WriteFile(place, "not a key");
  // Unlike the options, the statistics and the match, a damaged key keeps its place and its
  // contents. The caller gets nothing and one notice, and no new key is written over the old
  // bytes.
  EXPECT_FALSE(PlayerKey(Files));
  EXPECT_EQ(ReadFile(place), "not a key");
  ASSERT_EQ(Notices.size(), 1u);
  EXPECT_NE(Notices[0].find("player's key"), std::string::npos) << Notices[0];
}

// The folder is looked up at each PathOf call, so changing the variable between two calls is
// enough to test both the missing and the relative value.
TEST_F(KeptTest, WithoutAStateFolderTheMatchIsKeptUnderTheHome) {
  unsetenv("XDG_STATE_HOME");
  EXPECT_EQ(PathOf(Kept::Match), Home / ".local/state/vuzla/match.json");
  setenv("XDG_STATE_HOME", "relative/state", 1);  // not absolute: ignored, as the desktop says
  EXPECT_EQ(PathOf(Kept::Match), Home / ".local/state/vuzla/match.json");
}

// Damaged files of every kind are moved aside whole, said once, and the game starts
// with defaults; after that the file can be kept again.
TEST_F(KeptTest, DamagedFilesAreMovedAsideAndTheDefaultsUsed) {
  struct Damage {
    const char* Name;
    // Gets the path to spoil and the bytes of a good file, which the truncated case cuts in half.
    std::function<void(const fs::path&, const std::string& good)> Make;
  };
  const std::vector<Damage> damages{
      {"empty", [](const fs::path& p, const std::string&) { WriteFile(p, ""); }},
      {"truncated", [](const fs::path& p, const std::string& good) {
         // Cut inside a line, as a write that stopped half way leaves it.
         std::string half = good.substr(0, good.size() / 2);
         // If the cut falls just behind a line's end, the newline goes too. Otherwise the half
         // could end in a complete line and pass for a shorter but whole options file.
         if (!half.empty() && half.back() == '\n') half.pop_back();
         WriteFile(p, half); }},
      {"binary", [](const fs::path& p, const std::string&) { WriteFile(p, std::string("\x89PNG\r\n\x1a\n\0\0\xff\xfe\n", 13)); }},
      {"json array", [](const fs::path& p, const std::string&) { WriteFile(p, "[1, 2, 3]\n"); }},
      {"json of wrong types", [](const fs::path& p, const std::string&) {
         // This is sound JSON with the right key names, so what has to refuse it is the check of
         // the types: format is a string and tallies is an object where a list belongs.
         WriteFile(p, R"({"format": "1", "version": 7, "tallies": {"played": "many"}})" "\n"); }},
      {"huge", [](const fs::path& p, const std::string&) {
         // This case does not go through WriteFile, so it makes the folders itself.
         fs::create_directories(p.parent_path());
         std::ofstream(p) << "[Game]\n";
         // Growing a file this way fills it with zeros that take no room on most file systems. The
         // size is 100 * 1048576 = 104857600 bytes, behind a first line that looks like an options
         // file.
         fs::resize_file(p, 100u << 20);  // sparse: 100 MB written in no time
       }},
  };
  for (const Kind& kind : Kinds()) {
    ASSERT_TRUE(kind.Save(Files));
    // Taken once for each kind. The damages overwrite the file, and the save at the end of each
    // pass puts a good one back for the next.
    const std::string good = ReadFile(PathOf(kind.File));
    for (const Damage& damage : damages) {
      SCOPED_TRACE(std::string(kind.Name) + ", " + damage.Name);
      const fs::path path = PathOf(kind.File);
      damage.Make(path, good);
      // Must be read before loading, which moves the file away. Since each damage has another size
      // than the one before it, the comparison below also shows that a .bad file from the previous
      // pass was replaced by this one.
      const auto damagedSize = fs::file_size(path);
      Notices.clear();
      // A separate object, so that nothing Files has read or already said in an earlier pass can
      // hide a notice here.
      KeptFiles run{[this](const std::string& line) { Notices.push_back(line); }};  // a new run
      EXPECT_TRUE(kind.LoadsNothing(run));
      EXPECT_FALSE(fs::exists(path));
      ASSERT_TRUE(fs::exists(path.string() + ".bad"));
      EXPECT_EQ(fs::file_size(path.string() + ".bad"), damagedSize) << "moved aside whole";
      ASSERT_EQ(Notices.size(), 1u);
      EXPECT_NE(Notices[0].find(path.string()), std::string::npos) << Notices[0];
      // The second read finds no file, which is the ordinary case of nothing kept and so adds no
      // notice.
      EXPECT_TRUE(kind.LoadsNothing(run));
      EXPECT_EQ(Notices.size(), 1u) << "said once";
      ASSERT_TRUE(kind.Save(Files));
      EXPECT_TRUE(kind.LoadsKept(Files));
    }
  }
}

// A name taken by a folder would block saving for good, since a file cannot be renamed over a
// folder. Moving the folder to .bad frees the name, and the save after it then succeeds.
TEST_F(KeptTest, AFolderWhereAFileBelongsIsMovedAsideToo) {
  for (const Kind& kind : Kinds()) {
    SCOPED_TRACE(kind.Name);
    // This makes a folder with the file's own name, not just the folders above it.
    fs::create_directories(PathOf(kind.File));
    EXPECT_TRUE(kind.LoadsNothing(Files));
    EXPECT_TRUE(fs::is_directory(PathOf(kind.File).string() + ".bad"));
    ASSERT_TRUE(kind.Save(Files));
    EXPECT_TRUE(kind.LoadsKept(Files));
  }
}

// A hand-edited options file: each value that is not one the game knows takes its
// default, and the values around it still count.
TEST_F(KeptTest, OptionValuesOutOfRangeTakeTheirDefaults) {
  struct Case {
    // The whole line to put in place of the one with the same key in a good file.
    const char* Line;
    std::function<void(Options&)> Expect;  // applied to SomeOptions(): the value back to its default
  };
  // A value out of range is not pulled to the nearest limit: Volume=-1 gives the default 100 and
  // not 0. Targets are judged by rule set, so 150 is refused for Zing although the other two offer
  // it, and names of languages must match in case.
  const Case cases[] = {
      {"Deck=Roya9", [](Options& o) { o.Deck = "Royal"; }},
      {"Deck=1", [](Options& o) { o.Deck = "Royal"; }},
      {"RuleSet=Poker", [](Options& o) { o.Rules = RuleSet::Vuzla; }},
      {"Players=3", [](Options& o) { o.TwoPlayers = false; }},
      {"Players=two", [](Options& o) { o.TwoPlayers = false; }},
      {"TargetZing=150", [](Options& o) { o.Targets[2] = 100; }},  // not a Zing choice
      {"TargetVuzla=-5", [](Options& o) { o.Targets[0] = 150; }},
      {"TargetPishti=99999999999", [](Options& o) { o.Targets[1] = 150; }},
      {"SlowAnimation=yes", [](Options& o) { o.SlowAnimation = false; }},
      {"Windowed=1", [](Options& o) { o.Windowed = false; }},
      {"Sound=off", [](Options& o) { o.SoundOn = true; }},
      {"FastAnimation=2", [](Options& o) { o.FastAnimation = false; }},
      {"Volume=101", [](Options& o) { o.Volume = 100; }},
      {"Volume=-1", [](Options& o) { o.Volume = 100; }},
      {"Volume=loud", [](Options& o) { o.Volume = 100; }},
      {"Language=xx", [](Options& o) { o.Language = ""; }},  // no language of the game
      {"Language=sr@LATIN", [](Options& o) { o.Language = ""; }},
      {"Opponents=grandmaster", [](Options& o) { o.Opponents = Strength::Normal; }},
      {"PlayerName=", [](Options& o) { o.PlayerName = ""; }},
      {"PlayerName=Bell%07", [](Options& o) { o.PlayerName = ""; }},  // a control character
      {"PlayerName=%FF%FE", [](Options& o) { o.PlayerName = ""; }},    // not UTF-8
      {"PlayerName=abcdefghijklmnopqrstuvwxy", [](Options& o) { o.PlayerName = ""; }},  // 25 letters
  };
  ASSERT_TRUE(SaveOptions(Files, SomeOptions()));
  const std::string good = ReadFile(PathOf(Kept::Options));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Line);
    // The key with its equals sign, such as "Volume=".
    const std::string key = std::string(c.Line).substr(0, std::string(c.Line).find('=') + 1);
    // The newline in front ties the match to the start of a line, so a longer key that ends in the
    // same letters is not found by mistake.
    const auto at = good.find("\n" + key);
    ASSERT_NE(at, std::string::npos);
    const auto end = good.find('\n', at + 1);
    // Keeps the text up to and including the newline before the key, puts in the new line, and
    // goes on from the old line's own newline. With Volume=101, "\nVolume=40\n" becomes
    // "\nVolume=101\n" and the rest stays as it was.
    WriteFile(PathOf(Kept::Options), good.substr(0, at + 1) + c.Line + good.substr(end));
    Options expected = SomeOptions();
    c.Expect(expected);
    // Compares the whole of the options, so a bad value that upset its neighbours would fail here
    // just as one that was accepted.
    EXPECT_EQ(LoadOptions(Files), expected);
  }
  // The window's place is taken whole or not at all.
  WriteFile(PathOf(Kept::Options), "[Window]\nX=10\nY=10\nWidth=90000\nHeight=600\n");
  // Only the width is out of range, yet X, Y and the height are dropped with it.
  EXPECT_FALSE(LoadOptions(Files).Window.Known);
  WriteFile(PathOf(Kept::Options), "[Dialog]\nPage=64\n[Window]\nX=10\nY=20\nWidth=900\nHeight=700\n");
  const Options loaded = LoadOptions(Files);
  // Page 64 is out of range and reads as the first page, while the window in the same file is
  // taken.
  EXPECT_EQ(loaded.DialogPage, 0);
  // The last field is not in the file and reads as false; the place still counts as known.
  EXPECT_EQ(loaded.Window, (WindowPlace{true, 10, 20, 900, 700, false}));
  EXPECT_EQ(Notices, std::vector<std::string>{}) << "a wrong value is no damaged file";
}

// A name is the player's own text: whatever it holds comes back as it was, and means
// nothing to the file around it.
TEST_F(KeptTest, PlayerNamesComeBackAsGiven) {
  // The names look like comments, sections, keys and escapes, or have spaces at their ends that a
  // careless reader would trim. The last one has 24 letters, the longest that is kept: the same
  // name with a 25th is refused in the test above.
  for (const char* name : {"Ana", "Αναστασία", "Ђорђе Şükrü", "a=b;c#d", "[Game]", "\\back\\slash",
                           "@Variant(x)", "100% sure, yes", "  spaced  ", "abcdefghijklmnopqrstuvwx"}) {
    SCOPED_TRACE(name);
    Options options = SomeOptions();
    options.PlayerName = name;
    ASSERT_TRUE(SaveOptions(Files, options));
    EXPECT_EQ(LoadOptions(Files), options);
  }
  EXPECT_EQ(Notices, std::vector<std::string>{});
}

TEST_F(KeptTest, EveryRuleSetOffersItsTargets) {
  // The two iterators come from two separate calls, so this holds only while TargetScores hands
  // out a view of one lasting array. If it returned a container by value, the pair would belong to
  // different objects.
  EXPECT_EQ(std::vector<int>(TargetScores(RuleSet::Vuzla).begin(), TargetScores(RuleSet::Vuzla).end()),
            (std::vector<int>{100, 150, 200, 500}));
  EXPECT_EQ(std::vector<int>(TargetScores(RuleSet::Pishti).begin(), TargetScores(RuleSet::Pishti).end()),
            (std::vector<int>{100, 150, 200, 500}));
  EXPECT_EQ(std::vector<int>(TargetScores(RuleSet::Zing).begin(), TargetScores(RuleSet::Zing).end()),
            (std::vector<int>{100, 200, 500}));
  // In the order Vuzla, Pishti, Zing. Each default is one of the scores offered above; Zing starts
  // at 100 because it does not offer 150.
  EXPECT_EQ(Options{}.Targets, (std::array<int, 3>{150, 150, 100}));
}

TEST_F(KeptTest, StatisticsAddUpMatchByMatch) {
  Statistics s;
  const TallyKey four{RuleSet::Pishti, 4};
  // A good match has two deals with 55 points for and 50 against; the bad one has a single deal
  // with 5 for and 60 against.
  MatchTally good, bad;
  good.AddDeal(30, 10, 2, 1);
  good.AddDeal(25, 40, 0, 3);
  bad.AddDeal(5, 60, 0, 4);
  // The streak runs 1, 2, then 0 at the loss, then 1, 2, 3. The loss in the middle shows that it
  // starts again and does not go on to 5.
  for (bool won : {true, true, false, true, true, true}) s.RecordMatch(four, won ? good : bad, won);
  s.RecordMatch({RuleSet::Pishti, 2}, bad, false);

  const Tally& t = s.Tallies().at(four);
  EXPECT_EQ(t.Played, 6);
  EXPECT_EQ(t.Won, 5);
  EXPECT_EQ(t.Lost, 1);
  // Five good matches and one bad: 5 * 2 + 1 = 11 deals, 275 + 5 = 280 points for, 250 + 60 = 310
  // against, 5 * 2 = 10 bonuses for and 20 + 4 = 24 against. The best deal is a maximum and not a
  // sum, so it stays 30.
  EXPECT_EQ(t.Deals, (MatchTally{11, 5 * 55 + 5, 5 * 50 + 60, 10, 5 * 4 + 4, 30}));
  EXPECT_EQ(t.Streak, 3);
  EXPECT_EQ(t.LongestStreak, 3);
  const Tally& two = s.Tallies().at({RuleSet::Pishti, 2});
  EXPECT_EQ(two.Deals.BestDeal, 5) << "the best deal of a tally is its own, even when poor";
  EXPECT_EQ(two.Streak, 0);

  ASSERT_TRUE(s.Save(Files));
  EXPECT_EQ(Statistics::Load(Files), s);
  s.Reset();
  // A reset is kept by writing statistics without tallies over the old ones, and such a file must
  // read as empty.
  ASSERT_TRUE(s.Save(Files));
  EXPECT_TRUE(Statistics::Load(Files).Tallies().empty());
}

// The hints asked for at the table count with their match and are kept with a match
// to continue; statistics kept before hints were counted read as none.
TEST_F(KeptTest, HintsCountWithTheirMatchAndOlderFilesHaveNone) {
  Statistics s;
  const TallyKey key{RuleSet::Vuzla, 2, Strength::Expert};
  MatchTally helped, alone;
  helped.AddDeal(40, 12, 2, 0);
  // Set by hand because AddDeal takes only points and bonuses. RecordMatch then adds it to the
  // tally like the other figures: 4 + 0 + 4 = 8.
  helped.Hints = 4;
  alone.AddDeal(10, 30, 0, 1);
  s.RecordMatch(key, helped, true);
  s.RecordMatch(key, alone, false);
  s.RecordMatch(key, helped, true);
  EXPECT_EQ(s.Tallies().at(key).Deals.Hints, 8);
  ASSERT_TRUE(s.Save(Files));
  EXPECT_NE(ReadFile(PathOf(Kept::Statistics)).find(R"("hints": 8)"), std::string::npos);
  EXPECT_EQ(Statistics::Load(Files), s);

  // The figures agree with each other (2 won and 1 lost make 3 played), so the absent keys are the
  // one thing that this file tests.
  const std::string before = R"({"format": 1, "tallies": [{"rules": "Zing", "players": 2,
      "played": 3, "won": 2, "lost": 1, "deals": 9, "pointsFor": 120, "pointsAgainst": 99,
      "bonusFor": 4, "bonusAgainst": 1, "bestDeal": 30, "streak": 0, "longestStreak": 2}]})" "\n";
  WriteFile(PathOf(Kept::Statistics), before);
  const Statistics old = Statistics::Load(Files);
  ASSERT_EQ(old.Tallies().size(), 1u);
  EXPECT_EQ(old.Tallies().begin()->second.Deals.Hints, 0);
  EXPECT_EQ(old.Tallies().begin()->second.Deals.Deals, 9);
  // Has to come before the loop, whose damaged files are meant to give notices.
  EXPECT_EQ(Notices, std::vector<std::string>{});
  for (const char* wrong : {R"("hints": -1, )", R"("hints": "two", )", R"("hints": 1.5, )"}) {
    // Puts the wrong hints in front of "played" in a fresh copy. Each piece ends in a comma and a
    // space, so the result is still sound JSON and the value alone is at fault.
    WriteFile(PathOf(Kept::Statistics), std::string(before).insert(before.find("\"played\""), wrong));
    EXPECT_TRUE(Statistics::Load(Files).Tallies().empty()) << wrong;
    EXPECT_TRUE(fs::exists(PathOf(Kept::Statistics).string() + ".bad")) << wrong;
    // Without this the .bad file of one pass would satisfy the check of the next.
    fs::remove(PathOf(Kept::Statistics).string() + ".bad");
  }

  SavedMatch match = SomeMatch();
  match.Deals.Hints = 2;
  ASSERT_TRUE(SaveMatch(Files, match));
  EXPECT_EQ(LoadSavedMatch(Files), match);
}

// The edited text still parses and 7 is a possible number of wins by itself. It is refused because
// the tally has one match played.
TEST_F(KeptTest, StatisticsWhoseFiguresDoNotAddUpAreMovedAside) {
  ASSERT_TRUE(SomeStatistics().Save(Files));
  std::string text = ReadFile(PathOf(Kept::Statistics));
  const auto at = text.find("\"won\": 1");
  ASSERT_NE(at, std::string::npos) << text;
  // Replaces exactly the 8 characters found, so the comma behind them stays.
  text.replace(at, 8, "\"won\": 7");
  WriteFile(PathOf(Kept::Statistics), text);
  EXPECT_TRUE(Statistics::Load(Files).Tallies().empty());
  EXPECT_TRUE(fs::exists(PathOf(Kept::Statistics).string() + ".bad"));
}

// Each strength of the computer players has its tallies of its own; an entry kept before
// the strengths were offered counts as played at Normal.
TEST_F(KeptTest, StatisticsAreKeptPerStrengthAndOldOnesCountAsNormal) {
  Statistics s;
  MatchTally deals;
  deals.AddDeal(60, 40, 1, 0);
  // One match for each strength, won by all but Expert. The extra win for Hard below makes that
  // streak 2 without touching the other tallies.
  for (Strength opponents : Strengths) s.RecordMatch({RuleSet::Pishti, 4, opponents}, deals, opponents != Strength::Expert);
  s.RecordMatch({RuleSet::Pishti, 4, Strength::Hard}, deals, true);
  ASSERT_EQ(s.Tallies().size(), 4u);
  EXPECT_EQ(s.Tallies().at({RuleSet::Pishti, 4, Strength::Hard}).Streak, 2);
  EXPECT_EQ(s.Tallies().at({RuleSet::Pishti, 4, Strength::Expert}).Lost, 1);
  // The key leaves out the strength and must find the same entry as one that says Normal.
  EXPECT_EQ(s.Tallies().at({RuleSet::Pishti, 4}).Played, 1) << "Normal is the strength by default";
  ASSERT_TRUE(s.Save(Files));
  EXPECT_NE(ReadFile(PathOf(Kept::Statistics)).find(R"("opponents": "expert")"), std::string::npos);
  EXPECT_EQ(Statistics::Load(Files), s);

  const std::string before = R"({"format": 1, "tallies": [{"rules": "Zing", "players": 2,
      "played": 3, "won": 2, "lost": 1, "deals": 9, "pointsFor": 120, "pointsAgainst": 99,
      "bonusFor": 4, "bonusAgainst": 1, "bestDeal": 30, "streak": 0, "longestStreak": 2}]})" "\n";
  WriteFile(PathOf(Kept::Statistics), before);
  const Statistics old = Statistics::Load(Files);
  ASSERT_EQ(old.Tallies().size(), 1u);
  // The missing strength is filled in while reading, so the old entry lands under the same key as
  // new matches at Normal and adds up with them.
  EXPECT_EQ(old.Tallies().begin()->first, (TallyKey{RuleSet::Zing, 2, Strength::Normal}));
  EXPECT_EQ(old.Tallies().begin()->second.Won, 2);
  EXPECT_EQ(Notices, std::vector<std::string>{});

  // A strength the game does not know, or one kind of match twice, is a damaged file.
  const std::pair<const char*, std::string> damaged[] = {
      {"unknown strength", std::string(before).insert(before.find("\"players\""), R"("opponents": "Hard", )")},
      {"strength not a word", std::string(before).insert(before.find("\"players\""), R"("opponents": 2, )")},
      {"one kind twice", R"({"format": 1, "tallies": [{"rules": "Zing", "players": 2, "opponents": "normal",)"
                         + before.substr(before.find("\"played\""), before.find('}') - before.find("\"played\"") + 1)
                         + ", " + before.substr(before.find("{\"rules")) },
  };
  // The first two texts gain an "opponents" that is refused: the file's own words are in small
  // letters, so "Hard" is unknown, and 2 is no word. The third has one entry that says normal and
  // one that says nothing. Both mean Zing for two at Normal, so the key comes twice and neither
  // entry can be preferred.
  for (const auto& [name, text] : damaged) {
    SCOPED_TRACE(name);
    WriteFile(PathOf(Kept::Statistics), text);
    EXPECT_TRUE(Statistics::Load(Files).Tallies().empty());
    EXPECT_TRUE(fs::exists(PathOf(Kept::Statistics).string() + ".bad"));
  }
}

// Practice matches (cards taken back) have tallies of their own beside the others of
// the same kind; an entry kept before practice was offered is no practice.
TEST_F(KeptTest, PracticeMatchesAreCountedApart) {
  Statistics s;
  MatchTally deals;
  deals.AddDeal(60, 40, 1, 0);
  const TallyKey played{RuleSet::Vuzla, 4, Strength::Hard};
  // The fourth field of the key marks practice. Everything else equals the key above, so that mark
  // alone keeps the two tallies apart.
  const TallyKey practised{RuleSet::Vuzla, 4, Strength::Hard, true};
  s.RecordMatch(played, deals, false);
  s.RecordMatch(practised, deals, true);
  s.RecordMatch(practised, deals, true);
  ASSERT_TRUE(s.Save(Files));
  const Statistics back = Statistics::Load(Files);
  EXPECT_EQ(back, s);
  EXPECT_EQ(back.Tallies().at(played).Played, 1);
  EXPECT_EQ(back.Tallies().at(played).Won, 0);
  EXPECT_EQ(back.Tallies().at(practised).Streak, 2);

  const std::string text = ReadFile(PathOf(Kept::Statistics));
  // The first and the last place of the word agree, so it is not written a second time for the
  // ordinary entry.
  EXPECT_EQ(text.find("\"practice\""), text.rfind("\"practice\"")) << "written for the practice entry only";
  std::string notBool = text;
  // The 16 characters cover the key, the colon and the word true. A 1 is refused, since the value
  // has to be a JSON boolean and is not converted.
  notBool.replace(notBool.find("\"practice\": true"), 16, "\"practice\": 1");
  WriteFile(PathOf(Kept::Statistics), notBool);
  EXPECT_TRUE(Statistics::Load(Files).Tallies().empty());
  EXPECT_TRUE(fs::exists(PathOf(Kept::Statistics).string() + ".bad"));
}

// The version is looked at before the contents are judged: a match from another version is not
// damaged, and the copy that wrote it may still want it. So there is a notice but no .bad file.
TEST_F(KeptTest, AMatchOfAnotherVersionIsLeftAloneWithAMessage) {
  ASSERT_TRUE(SaveMatch(Files, SomeMatch()));
  std::string text = ReadFile(PathOf(Kept::Match));
  const auto at = text.find("\"version\": \"");
  ASSERT_NE(at, std::string::npos);
  // Goes in right behind the opening quote, 12 characters after the start of the match. Whatever
  // the version is, it now begins with "0." and differs from the game's own.
  text.insert(at + 12, "0.");
  WriteFile(PathOf(Kept::Match), text);
  EXPECT_FALSE(LoadSavedMatch(Files).has_value());
  ASSERT_EQ(Notices.size(), 1u);
  EXPECT_NE(Notices[0].find("version 0."), std::string::npos) << Notices[0];
  EXPECT_TRUE(fs::exists(PathOf(Kept::Match))) << "not damaged: left where it is";
}

TEST_F(KeptTest, AMatchWhoseValueWasChangedIsRefused) {
  ASSERT_TRUE(SaveMatch(Files, SomeMatch()));
  std::string text = ReadFile(PathOf(Kept::Match));
  const auto at = text.find("\"match\": \"");
  ASSERT_NE(at, std::string::npos);
  // Changes the first character of the value. Choosing between A and B makes sure that it really
  // changes, even when it was an A already, and leaves the JSON sound.
  text[at + 10] = text[at + 10] == 'A' ? 'B' : 'A';
  WriteFile(PathOf(Kept::Match), text);
  EXPECT_FALSE(LoadSavedMatch(Files).has_value());
  EXPECT_TRUE(fs::exists(PathOf(Kept::Match).string() + ".bad"));
}

// Forgetting removes the file itself, so a later start finds nothing to offer.
TEST_F(KeptTest, AForgottenMatchLeavesNoFile) {
  ASSERT_TRUE(SaveMatch(Files, SomeMatch()));
  ForgetSavedMatch(Files);
  EXPECT_FALSE(fs::exists(PathOf(Kept::Match)));
  EXPECT_FALSE(LoadSavedMatch(Files).has_value());
}

// A home where no folder can be made: nothing is written, every kind reads as
// nothing kept, and the game says so once.
TEST_F(KeptTest, AReadOnlyHomeKeepsNothingAndSaysSoOnce) {
  // A plain file in the place of a folder stops everybody from making folders below it. Taking
  // away the right to write would not do, because a test run as root could write all the same.
  WriteFile(Home / "blocked", "a file where the folders would go");
  PointFoldersAt(Home / "blocked");
  for (const Kind& kind : Kinds()) {
    SCOPED_TRACE(kind.Name);
    EXPECT_FALSE(kind.Save(Files));
    EXPECT_TRUE(kind.LoadsNothing(Files));
  }
  // Forgetting a match that could not be kept must add no second notice to the one the loop gave.
  ForgetSavedMatch(Files);
  ASSERT_EQ(Notices.size(), 1u);
  EXPECT_NE(Notices[0].find("keeps nothing"), std::string::npos) << Notices[0];
  EXPECT_EQ(ReadFile(Home / "blocked"), "a file where the folders would go");
}

// A full disk: every kind of file keeps its old contents whole.
TEST_F(KeptTest, AFullDiskLeavesTheOldFileIntact) {
  const fs::path disk = Home / "disk";
  fs::create_directories(disk);
  // Needs a right that ordinary users lack, so the test is skipped without it and not failed.
  if (mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=64k") != 0)
    GTEST_SKIP() << "cannot mount a small disk here (" << std::strerror(errno)
                 << "); needs the right to mount";
  // Unmounts on the way out, also when an ASSERT returns early. As a local of the test it goes
  // before the fixture's scratch folder, and MNT_DETACH works even while a file on the disk is
  // still open.
  struct Unmount {
    fs::path At;
    ~Unmount() { umount2(At.c_str(), MNT_DETACH); }
  } unmount{disk};
  PointFoldersAt(disk);
  // The good files must be in place while there is still room.
  for (const Kind& kind : Kinds()) ASSERT_TRUE(kind.Save(Files)) << kind.Name;
  std::vector<std::string> before;
  for (const Kind& kind : Kinds()) before.push_back(ReadFile(PathOf(kind.File)));
  {  // fill every free block
    std::ofstream filler(disk / "filler", std::ios::binary);
    const std::string block(4096, 'x');
    // Offers up to 64 * 4096 bytes = 256 KiB to a disk of 64 KiB. Flushing after each block brings
    // the error out at once, and the next write then fails and ends the loop.
    for (int i = 0; i < 64 && filler.write(block.data(), block.size()); ++i) filler.flush();
  }
  Statistics more = SomeStatistics();
  // No such key is in SomeStatistics, so the new text is longer than the old.
  for (int i = 0; i < 3; ++i) more.RecordMatch({RuleSet::Vuzla, 2}, {}, true);  // a new entry
  SavedMatch longer = SomeMatch();
  longer.MatchValue.assign(20000, 'v');
  Options other = SomeOptions();
  other.Deck = "Roya2";
  // From here on the list holds only what the three failed saves say, one notice for each.
  Notices.clear();
  EXPECT_FALSE(SaveOptions(Files, other));
  EXPECT_FALSE(more.Save(Files));
  EXPECT_FALSE(SaveMatch(Files, longer));
  EXPECT_EQ(Notices.size(), 3u);
  for (std::size_t i = 0; i < Kinds().size(); ++i) {
    SCOPED_TRACE(Kinds()[i].Name);
    // A save that emptied or overwrote the file in place would already have lost these bytes when
    // the disk ran out.
    EXPECT_EQ(ReadFile(PathOf(Kinds()[i].File)), before[i]);
    EXPECT_TRUE(Kinds()[i].LoadsKept(Files));
  }
}

// Options changed on the disk since they were last read (another copy of the game wrote
// them) are read as they are now, even when the new file has the old one's size and time.
TEST_F(KeptTest, OptionsAreReadAsTheFileIsNow) {
  ASSERT_TRUE(SaveOptions(Files, SomeOptions()));
  // Reads once before the change, so that a reader which remembers the file has something stale to
  // return.
  ASSERT_EQ(LoadOptions(Files), SomeOptions());
  const fs::path path = PathOf(Kept::Options);
  const auto time = fs::last_write_time(path);
  std::string text = ReadFile(path);
  const auto at = text.find("Deck=Roya3");
  ASSERT_NE(at, std::string::npos);
  // The new line has the same 10 characters in length, which leaves the file's size unchanged.
  text.replace(at, 10, "Deck=Roya2");
  WriteFile(path, text);
  // Has to follow the write, which sets a new time. Size and time are now those of the file read
  // before, and only its contents can tell that it changed.
  fs::last_write_time(path, time);
  EXPECT_EQ(LoadOptions(Files).Deck, "Roya2");
}

// Forged matches whose check was made again: every figure of the offer must be one a
// match reaches, or the file is moved aside with one message and nothing is offered.
TEST_F(KeptTest, AForgedMatchWithACorrectCheckIsRefused) {
  const std::pair<const char*, std::function<void(SavedMatch&)>> forgeries[] = {
      {"all-zero generator", [](SavedMatch& m) { m.Generator = {}; }},
      {"target not raised by 100s", [](SavedMatch& m) { m.Target = 550; }},
      {"target below the chosen one", [](SavedMatch& m) { m.Target = 400; }},
      {"target raised more often than deals closed", [](SavedMatch& m) { m.Target = 800; }},
      {"totals not the deals' points", [](SavedMatch& m) { m.WeTotal += 1; }},
      {"points beyond two deals", [](SavedMatch& m) { m.WeTotal = m.Deals.PointsFor = 2 * MostDealPoints + 1; }},
      {"best deal above the points", [](SavedMatch& m) { m.Deals.BestDeal = m.Deals.PointsFor + 1; }},
      {"bonuses beyond two deals", [](SavedMatch& m) { m.Deals.BonusFor = 2 * MostBonusesInADeal + 1; }},
      {"figures before the first deal", [](SavedMatch& m) { m.Deals = {}; }},
  };
  // SomeMatch has two closed deals and the target 500. So 550 is no step of 100, 400 lies below
  // the choice, and 800 would need three raises. The forgery with too many points changes the
  // total along with PointsFor, so the rule on points in a deal refuses it and not the comparison
  // of the two.
  for (const auto& [name, forge] : forgeries) {
    SCOPED_TRACE(name);
    SavedMatch forged = SomeMatch();
    forge(forged);
    // SaveMatch writes the forged figures without judging them and makes a check that fits, so the
    // refusal has to come from the rules that loading applies to the figures.
    ASSERT_TRUE(SaveMatch(Files, forged));
    std::vector<std::string> notices;
    KeptFiles next{[&](const std::string& line) { notices.push_back(line); }};  // the next start
    EXPECT_FALSE(LoadSavedMatch(next).has_value());
    EXPECT_EQ(notices.size(), 1u);
    EXPECT_FALSE(fs::exists(PathOf(Kept::Match)));
    EXPECT_TRUE(fs::exists(PathOf(Kept::Match).string() + ".bad"));
  }
}

// Any field edited in the file without making the check again is refused: the check
// covers the settings, the deals' and the offer's figures as well as the engine's value.
TEST_F(KeptTest, AFieldEditedOutsideTheCheckIsRefused) {
  const std::pair<const char*, const char*> edits[] = {
      {"\"target\": 500,\n        \"windowed\"", "\"target\": 200,\n        \"windowed\""},  // the settings'
      {"\"we\": 34", "\"we\": 35"},
      {"\"target\": 500,\n    \"they\"", "\"target\": 600,\n    \"they\""},  // the offer's target
      {"\"0000000000000001\"", "\"0000000000000002\""},
      {"\"pointsFor\": 34", "\"pointsFor\": 35"},
      {"\"deck\": \"Roya2\"", "\"deck\": \"Royal\""},
  };
  ASSERT_TRUE(SaveMatch(Files, SomeMatch()));
  const std::string good = ReadFile(PathOf(Kept::Match));
  // The texts to find depend on how the file is laid out. "target" stands in it twice, so the line
  // after it, with its indentation, tells the settings' target from the offer's. The new values
  // are mostly plausible, such as a target raised from 500 to 600, and show that the check is made
  // over these fields too.
  for (const auto& [from, to] : edits) {
    SCOPED_TRACE(from);
    std::string text = good;
    const auto at = text.find(from);
    ASSERT_NE(at, std::string::npos) << text;
    text.replace(at, std::string(from).size(), to);
    WriteFile(PathOf(Kept::Match), text);
    std::vector<std::string> notices;
    KeptFiles next{[&](const std::string& line) { notices.push_back(line); }};
    EXPECT_FALSE(LoadSavedMatch(next).has_value());
    ASSERT_EQ(notices.size(), 1u);
    // The wording matters: it tells a refusal by the check from one by the rules on the figures.
    EXPECT_NE(notices[0].find("its check does not match"), std::string::npos) << notices[0];
  }
}

// Figures at the largest int, and one more match on top: what the game writes, it
// reads back as it wrote it, and the figures still add up.
TEST_F(KeptTest, StatisticsAtTheirLimitReadBackAfterOneMoreMatch) {
  const std::string most = std::to_string(std::numeric_limits<int>::max());
  const std::string best = std::to_string(MostDealPoints);
  const std::pair<const char*, std::string> limits[] = {
      {"every figure", "\"played\": M, \"won\": M, \"lost\": 0, \"streak\": M, \"longestStreak\": M"},
      {"the deals' figures", "\"played\": 3, \"won\": 1, \"lost\": 2, \"streak\": 0, \"longestStreak\": 1"},
  };
  for (const auto& [name, counts] : limits) {
    SCOPED_TRACE(name);
    std::string entry = "{\"rules\": \"" + std::string(RuleSetNames[0]) + "\", \"players\": 4, " + counts +
                        ", \"deals\": M, \"pointsFor\": M, \"pointsAgainst\": M, \"bonusFor\": M, \"bonusAgainst\": M, "
                        "\"bestDeal\": " + best + "}";
    // Puts the largest int in place of each M. The digits hold no M, so the loop comes to an end.
    for (std::size_t at; (at = entry.find('M')) != std::string::npos;) entry.replace(at, 1, most);
    WriteFile(PathOf(Kept::Statistics), "{\"format\": 1, \"tallies\": [" + entry + "]}");
    Statistics kept = Statistics::Load(Files);
    ASSERT_EQ(kept.Tallies().size(), 1u) << "the file at the limit is read";
    MatchTally deals;
    deals.AddDeal(40, 12, 2, 0);
    // A win and then a loss on top of the largest int, where plain addition would overflow. In the
    // first row played and won are both at the limit when the loss arrives, so holding each figure
    // at the limit by itself would leave won + lost above played.
    for (const bool won : {true, false}) kept.RecordMatch({RuleSet::Vuzla, 4}, deals, won);
    ASSERT_TRUE(kept.Save(Files));
    // Load checks the figures against each other, so this also fails when RecordMatch leaves a
    // tally that does not add up.
    EXPECT_EQ(Statistics::Load(Files), kept);
    EXPECT_EQ(Notices, std::vector<std::string>{});
  }
}

// Figures that no run of the game writes are refused: each against the others.
TEST_F(KeptTest, StatisticsThatDoNotAddUpAreRefused) {
  const std::pair<const char*, const char*> wrongs[] = {
      {"a streak longer than the wins", "\"played\": 4, \"won\": 2, \"lost\": 2, \"streak\": 3, \"longestStreak\": 3, "
                                        "\"deals\": 9, \"pointsFor\": 90, \"pointsAgainst\": 90, \"bonusFor\": 1, "
                                        "\"bonusAgainst\": 1, \"bestDeal\": 30"},
      {"fewer deals than matches", "\"played\": 4, \"won\": 2, \"lost\": 2, \"streak\": 1, \"longestStreak\": 2, "
                                   "\"deals\": 3, \"pointsFor\": 90, \"pointsAgainst\": 90, \"bonusFor\": 1, "
                                   "\"bonusAgainst\": 1, \"bestDeal\": 30"},
      {"a best deal above the points", "\"played\": 4, \"won\": 2, \"lost\": 2, \"streak\": 1, \"longestStreak\": 2, "
                                       "\"deals\": 9, \"pointsFor\": 20, \"pointsAgainst\": 90, \"bonusFor\": 1, "
                                       "\"bonusAgainst\": 1, \"bestDeal\": 30"},
      {"more bonuses than the deals hold", "\"played\": 4, \"won\": 2, \"lost\": 2, \"streak\": 1, \"longestStreak\": 2, "
                                           "\"deals\": 9, \"pointsFor\": 90, \"pointsAgainst\": 90, \"bonusFor\": 200, "
                                           "\"bonusAgainst\": 100, \"bestDeal\": 30"},
      {"more points than the deals give", "\"played\": 4, \"won\": 2, \"lost\": 2, \"streak\": 1, \"longestStreak\": 2, "
                                          "\"deals\": 9, \"pointsFor\": 90000, \"pointsAgainst\": 90, \"bonusFor\": 1, "
                                          "\"bonusAgainst\": 1, \"bestDeal\": 30"},
      {"deals without a match", "\"played\": 0, \"won\": 0, \"lost\": 0, \"streak\": 0, \"longestStreak\": 0, "
                                "\"deals\": 2, \"pointsFor\": 20, \"pointsAgainst\": 20, \"bonusFor\": 0, "
                                "\"bonusAgainst\": 0, \"bestDeal\": 10"},
  };
  // Each row breaks one rule and keeps to the others where it can. The usual tally is 4 matches
  // with 9 deals and 90 points; the rows turn that into a streak of 3 from 2 wins, 3 deals for 4
  // matches, or 300 bonuses in 9 deals.
  for (const auto& [name, figures] : wrongs) {
    SCOPED_TRACE(name);
    WriteFile(PathOf(Kept::Statistics), "{\"format\": 1, \"tallies\": [{\"rules\": \"" + std::string(RuleSetNames[0]) +
                                            "\", \"players\": 4, " + figures + "}]}");
    std::vector<std::string> notices;
    KeptFiles next{[&](const std::string& line) { notices.push_back(line); }};
    EXPECT_TRUE(Statistics::Load(next).Tallies().empty());
    ASSERT_EQ(notices.size(), 1u);
    // Shows that the text was read and then refused for its figures, and not for a slip in the
    // JSON above.
    EXPECT_NE(notices[0].find("do not add up"), std::string::npos) << notices[0];
  }
}

// Two processes recording matches at once, each reading, changing and writing the file
// many times: every match of both is counted.
TEST_F(KeptTest, TwoProcessesUpdatingStatisticsAtOnceLoseNothing) {
  constexpr int Each = 40;
  MatchTally deals;
  deals.AddDeal(40, 12, 2, 0);
  std::vector<pid_t> children;
  for (const bool won : {true, false}) {
    const pid_t child = fork();
    if (child == 0) {
      // The child has its own copy of the memory, so notices added to the fixture's list would
      // never reach the parent. It keeps quiet and reports through its exit status.
      KeptFiles files{[](const std::string&) {}};
      bool written = true;
      for (int i = 0; i < Each; ++i)
        written = Statistics::Update(files, [&](Statistics& s) { s.RecordMatch({RuleSet::Vuzla, 4}, deals, won); }) &&
                  written;
      // Ends the child at once. Returning would run the rest of the test and the fixture's
      // destructors a second time, in a process that shares the parent's folders.
      _exit(written ? 0 : 1);
    }
    children.push_back(child);
  }
  for (const pid_t child : children) {
    int status = 0;
    // Both children must have ended before the file is read, or the count would be taken too
    // early.
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  }
  const Tally tally = Statistics::Load(Files).Tallies().at({RuleSet::Vuzla, 4});
  // 40 matches from each child make 80 played and 40 won. One update that read the file before the
  // other had written it would leave fewer.
  EXPECT_EQ(tally.Played, 2 * Each);
  EXPECT_EQ(tally.Won, Each);
  EXPECT_EQ(tally.Deals.Deals, 2 * Each);
  EXPECT_EQ(Notices, std::vector<std::string>{});
}

// The copy that continues the kept match holds it: another copy neither offers nor
// claims it until the holder ends, even one that ended without letting go; a claim of
// a file that changed since it was offered fails.
TEST_F(KeptTest, AKeptMatchIsContinuedByOneCopyOnly) {
  ASSERT_TRUE(SaveMatch(Files, SomeMatch()));
  const std::optional<SavedMatch> offered = LoadSavedMatch(Files);
  ASSERT_TRUE(offered.has_value());
  {
    // The lock lives as long as this pointer, so the end of the block gives the match free again.
    const std::unique_ptr<QLockFile> claim = ClaimSavedMatch(Files, *offered);
    ASSERT_NE(claim, nullptr);
    std::vector<std::string> elsewhere;
    KeptFiles other{[&](const std::string& line) { elsewhere.push_back(line); }};
    EXPECT_FALSE(LoadSavedMatch(other).has_value());
    EXPECT_EQ(ClaimSavedMatch(other, *offered), nullptr);
    // One notice from the refused load and one from the refused claim.
    ASSERT_EQ(elsewhere.size(), 2u);
    EXPECT_NE(elsewhere[0].find("being continued by another copy"), std::string::npos) << elsewhere[0];
    EXPECT_TRUE(fs::exists(PathOf(Kept::Match))) << "left to the copy that holds it";
  }
  const pid_t child = fork();
  if (child == 0) {
    KeptFiles files{[](const std::string&) {}};
    const std::unique_ptr<QLockFile> claim = ClaimSavedMatch(files, *offered);
    // Skips the destructor of claim, so the lock is left behind in the name of a process that no
    // longer runs.
    _exit(claim ? 0 : 1);  // ends without letting go, as a killed copy
  }
  int status = 0;
  // Also clears the ended child away. Until then its process id still exists, and a test for a
  // living holder could take it for one.
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(LoadSavedMatch(Files), offered) << "a claim whose holder ended is free";
  SavedMatch changed = *offered;
  // The extra deal and the total rise together by one point, so this match adds up by itself. It
  // is refused because it is not the one in the file.
  changed.Deals.AddDeal(1, 0, 0, 0);
  changed.WeTotal += 1;
  EXPECT_EQ(ClaimSavedMatch(Files, changed), nullptr);
  // Succeeds only if the refused claim before it let go of the lock.
  EXPECT_NE(ClaimSavedMatch(Files, *offered), nullptr);
}

// A run killed between writing a temporary file and renaming it into place leaves
// NAME.XXXXXX beside the file; the next start sweeps exactly those, nothing else.
TEST_F(KeptTest, TheNextStartSweepsTemporariesAKilledRunLeft) {
  for (const Kind& kind : Kinds()) ASSERT_TRUE(kind.Save(Files)) << kind.Name;
  const fs::path folder = PathOf(Kept::Statistics).parent_path();
  const pid_t child = fork();
  if (child == 0) {  // writes a temporary file and is killed before it renames it
    // The stream is closed at the end of this statement, so the half-written text is on the disk
    // before the kill.
    std::ofstream(folder / "statistics.json.Ab12Cd") << "{\"format\": 1, \"tall";
    // SIGKILL cannot be caught, so no destructor or exit handler gets a chance to tidy up.
    kill(getpid(), SIGKILL);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(fs::exists(folder / "statistics.json.Ab12Cd"));
  const std::vector<fs::path> strays{PathOf(Kept::Options).string() + ".x9Y8z7", PathOf(Kept::Match).string() + ".QQQQQQ"};
  for (const fs::path& stray : strays) WriteFile(stray, "half");
  // Near misses: seven characters, only three, a hyphen among the six, and a name that is not one
  // of the game's files. The .bad file counts most, as it may be the player's last copy of a
  // damaged file.
  const std::vector<fs::path> others{folder / "statistics.json.Ab12Cd7", folder / "statistics.json.bad",
                                     folder / "statistics.json.Ab-2Cd", folder / "notes.Ab12Cd"};
  for (const fs::path& other : others) WriteFile(other, "not the game's");
  KeptFiles next{[this](const std::string& line) { Notices.push_back(line); }};
  // Called on a fresh object, as at a start, and after the strays have been written.
  next.SweepTemporaries();
  EXPECT_FALSE(fs::exists(folder / "statistics.json.Ab12Cd"));
  for (const fs::path& stray : strays) EXPECT_FALSE(fs::exists(stray)) << stray;
  for (const fs::path& other : others) EXPECT_TRUE(fs::exists(other)) << other;
  for (const Kind& kind : Kinds()) EXPECT_TRUE(kind.LoadsKept(next)) << kind.Name;
  for (const Kept kind : {Kept::Options, Kept::Statistics, Kept::Match})
    EXPECT_FALSE(fs::exists(PathOf(kind).string() + ".lock")) << "no lock is left behind";
  EXPECT_EQ(Notices, std::vector<std::string>{});
}

}  // namespace
}  // namespace vuzla

namespace vuzla {
namespace {

// A replay of one deal left after its first cards, valid as the game writes it.
Replay SomeReplay(int firstSeat) {
  Replay r;
  r.PlayerCount = 2;
  r.TargetScore = 150;
  // Needs the number of players and the target, so both are set before RulesOf reads them.
  Match match(RulesOf(r));
  r.Start = match.Standing();
  DealRecording deal;
  // Fills the stock with 0 up to CardCount - 1, so each card number is there exactly once.
  for (int i = 0; i < CardCount; ++i) deal.Stock[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
  deal.FirstSeat = static_cast<std::int8_t>(firstSeat);
  deal.FirstSeatDrawn = true;
  deal.Seed = 99;
  r.Deals.push_back(deal);
  // Must come after the deal has been added. EXPECT is used because ASSERT returns without a value
  // and does not compile in a function that returns a replay.
  EXPECT_TRUE(FinishReplay(r));
  return r;
}

using KeptReplaysTest = KeptTest;

// Keeps three replays more than the limit, so that old ones have to go, with two files in the
// folder that a careless clean-up would take along.
TEST_F(KeptReplaysTest, TheNewestAreKeptAndNothingElseInTheFolderGoes) {
  const fs::path folder = PathOf(Kept::Replays);
  WriteFile(folder / "notes.txt", "mine");
  // Begins like the name of a replay and has an old date, but does not end in .json, so it neither
  // counts as a replay nor goes as the oldest.
  WriteFile(folder / "20000101-000000-000.json.bak", "mine too");
  for (int i = 0; i < KeptReplayCount + 3; ++i) ASSERT_TRUE(KeepReplay(Files, SomeReplay(i % 2)));
  const std::vector<QString> kept = KeptReplayFiles();
  ASSERT_EQ(static_cast<int>(kept.size()), KeptReplayCount);
  EXPECT_TRUE(fs::exists(folder / "notes.txt"));
  EXPECT_TRUE(fs::exists(folder / "20000101-000000-000.json.bak"));
  // Newest first: the last kept is first seat 0 again ((KeptReplayCount + 2) % 2).
  const ReadReplay newest = ReadReplayFile(kept.front());
  ASSERT_TRUE(newest.Replay);
  EXPECT_EQ(*newest.Replay, SomeReplay((KeptReplayCount + 2) % 2));
  for (const QString& path : kept) EXPECT_TRUE(ReadReplayFile(path).Replay) << path.toStdString();
  for (const auto& item : fs::directory_iterator(folder)) {
    const std::string name = item.path().filename().string();
    // The date, the time and the number take 8 + 1 + 6 + 1 + 3 = 19 characters, so the .bak file
    // has ".json." at 19. In the other names it must be absent, since a temporary file would carry
    // its ending after ".json.".
    EXPECT_EQ(name.find(".json."), name == "20000101-000000-000.json.bak" ? 19u : std::string::npos)
        << name << ": no temporary file is left";
  }
  EXPECT_EQ(Notices, std::vector<std::string>{});
}

// Replays are treated differently from the options, the statistics and the match: reading reports
// a problem and leaves the file where it is, with no .bad copy.
TEST_F(KeptReplaysTest, ADamagedOrForeignFileIsRefusedAndNothingElseChanges) {
  ASSERT_TRUE(KeepReplay(Files, SomeReplay(1)));
  const fs::path good = KeptReplayFiles().front().toStdString();
  const std::string text = ReadFile(good);
  struct Case {
    const char* Name;
    std::string Bytes;
    ReplayProblem Problem;
  };
  const Case cases[] = {
      {"20300101-000000-001.json", text.substr(0, text.size() / 3), ReplayProblem::NotJson},
      {"20300101-000000-002.json", std::string(ReplaySizeLimit + 10, '{'), ReplayProblem::TooBig},
      {"20300101-000000-003.json", "{\"format\": \"vuzla replay\", \"version\": 7}", ReplayProblem::OtherVersion},
      {"20300101-000000-004.json", "\x89PNG\r\n", ReplayProblem::NotJson},
  };
  // The oversized file is nothing but opening braces and so is no JSON either. That it is reported
  // as TooBig shows that the size is judged first.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    const fs::path path = PathOf(Kept::Replays) / c.Name;
    WriteFile(path, c.Bytes);
    const ReadReplay read = ReadReplayFile(QString::fromStdString(path.string()));
    EXPECT_FALSE(read.Replay);
    EXPECT_EQ(read.Problem, c.Problem);
    EXPECT_EQ(ReadFile(path), c.Bytes) << "left as it is";
  }
  EXPECT_EQ(ReadFile(good), text);
  EXPECT_TRUE(ReadReplayFile(QString::fromStdString(good.string())).Replay);
  // The good replay and the four bad ones. The list goes by name and does not open the files to
  // judge them, so a caller must be ready for a listed file that cannot be read.
  EXPECT_EQ(KeptReplayFiles().size(), 5u);
  // A file that does not exist gives a result without a replay, just as a damaged one does.
  EXPECT_FALSE(ReadReplayFile(QString::fromStdString((PathOf(Kept::Replays) / "none.json").string())).Replay);
}

}  // namespace
}  // namespace vuzla
