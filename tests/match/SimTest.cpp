// The simulator's command line: options, exit statuses and its output.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tools/sim/RulesSimulator.h"
#include "tools/sim/Simulator.h"

namespace vuzla {
namespace {

// Checks the simulator in two ways: as a separate process, through its exit status and printed
// bytes, and in this process, through its classes and option parser. RunSim starts the binary and
// collects what it prints; the recorded runs supply both arguments and expected output. Much of
// the checking rests on one rule: a deal played in frames and the same deal played on the rules
// alone differ in nothing but the frame count. The build must define VUZLA_SIM_BINARY and
// VUZLA_SIM_LINES.
struct SimRun {
  // Stays -1 when the pipe cannot be opened, and is set to -1 when the process did not exit
  // normally. No real exit status is negative, so neither case can pass for one.
  int status = -1;
  std::string out;
};

SimRun RunSim(const std::string& arguments) {
  // The shell splits the arguments at spaces, so one string can hold several options. Error output
  // is dropped and never reaches the output being compared.
  const std::string command = std::string(VUZLA_SIM_BINARY) + " " + arguments + " 2>/dev/null";
  SimRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return run;
  // Filled in pieces and appended by the count read, because fread puts no terminating zero after
  // the bytes.
  std::array<char, 4096> buffer;
  std::size_t n = 0;
  while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) run.out.append(buffer.data(), n);
  // pclose waits for the process to end and returns a packed wait status, which has to be unpacked
  // before it can be compared with 0 or 2.
  const int status = pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

// A newline at the end of the text adds no empty line: "a\nb\n" gives two. The tests can therefore
// take the number of lines as the number of deals.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The recorded runs: a line "$ ARGS" starts a run, the lines after it are what the
// simulator printed for it.
struct RecordedRun {
  std::string arguments;
  std::string out;
};

std::vector<RecordedRun> RecordedRuns() {
  std::vector<RecordedRun> runs;
  // A file that cannot be opened raises no error here; the list just comes back empty.
  std::ifstream in(VUZLA_SIM_LINES);
  for (std::string line; std::getline(in, line);) {
    // Skips the file's own remarks, even between the output lines of a run.
    if (line.starts_with("#")) continue;
    if (line.starts_with("$ ")) {
      runs.push_back({line.substr(2), ""});
    } else if (!runs.empty()) {
      // getline took the newline off; it goes back on because the output is compared byte for
      // byte. Lines before the first "$ " belong to no run and are dropped.
      runs.back().out += line + "\n";
    }
  }
  return runs;
}

TEST(SimTest, PrintsTheRecordedLinesOfEverySetUp) {
  const std::vector<RecordedRun> runs = RecordedRuns();
  // Without this an empty list would pass, as the loop would check nothing.
  ASSERT_FALSE(runs.empty());
  for (const RecordedRun& recorded : runs) {
    const SimRun run = RunSim(recorded.arguments);
    EXPECT_EQ(run.status, 0) << recorded.arguments;
    EXPECT_EQ(run.out, recorded.out) << recorded.arguments;
  }
}

// Straight on the rules, the same deals come out, with no frames.
TEST(SimTest, RulesOnlyPrintsTheSameLinesWithNoFrames) {
  // Finds the one value that may differ between the two ways of playing: "frames":812 in a
  // recorded line becomes "frames":0 before the comparison.
  const std::regex frames(R"re("frames":\d+)re");
  for (const RecordedRun& recorded : RecordedRuns()) {
    const SimRun run = RunSim(recorded.arguments + " --rules-only");
    EXPECT_EQ(run.status, 0) << recorded.arguments;
    EXPECT_EQ(run.out, std::regex_replace(recorded.out, frames, "\"frames\":0")) << recorded.arguments;
  }
}

// --we and --they play deals too: in the game's frames and on the rules alone the
// same deals come out; --we normal is the human's seat played as --human ai plays it.
TEST(SimTest, TeamsAtAStrengthPlayTheSameDealsInFramesAndOnTheRules) {
  const std::regex frames(R"re("frames":\d+)re");
  const SimRun plain = RunSim("--seed 9 --deals 2");
  ASSERT_EQ(plain.status, 0);
  // Naming Normal for either team must change nothing against the run that names no strength.
  EXPECT_EQ(RunSim("--seed 9 --deals 2 --we normal").out, plain.out);
  EXPECT_EQ(RunSim("--seed 9 --deals 2 --they normal").out, plain.out);
  for (const char* arguments : {"--seed 9 --deals 2 --we hard --they easy",
                                "--seed 9 --deals 2 --they hard",
                                "--seed 6 --deals 1 --variant zing --players 2 --we expert --they hard",
                                "--seed 6 --deals 1 --variant zing --we easy --they expert"}) {
    const SimRun framed = RunSim(arguments);
    const SimRun rules = RunSim(std::string(arguments) + " --rules-only");
    EXPECT_EQ(framed.status, 0) << arguments;
    EXPECT_EQ(rules.status, 0) << arguments;
    EXPECT_EQ(Lines(framed.out).size(), std::string(arguments).find("--deals 2") != std::string::npos ? 2u : 1u)
        << arguments;
    EXPECT_EQ(rules.out, std::regex_replace(framed.out, frames, "\"frames\":0")) << arguments;
  }
  // The comparisons above would also hold if the strengths were ignored; this one shows that they
  // change the play.
  EXPECT_NE(RunSim("--seed 9 --deals 2 --we hard --they easy").out, plain.out);
  // Both options say who plays the human's seat, so giving them together is refused.
  EXPECT_EQ(RunSim("--seed 9 --deals 2 --we normal --human random").status, 2);
}

// A rule variant is one row: four-card hands under Pishti's scoring, to a short target,
// made here and nowhere else, plays whole matches in the game's frames and on the rules
// alone, the same deals both ways.
TEST(SimTest, ARowMadeHerePlaysWholeMatchesInFramesAndOnTheRules) {
  RuleBook fourCardPishti = RuleBookOf(RuleSet::Pishti);
  fourCardPishti.HandSize = 4;
  // The list, its count and the default are set together, so that 50 is the row's one target.
  fourCardPishti.Targets = {50};
  fourCardPishti.TargetCount = 1;
  fourCardPishti.DefaultTarget = 50;
  for (const int players : {2, 4}) {
    SCOPED_TRACE(players);
    sim::SimOptions o;
    o.Seed = 11;
    o.Variant = "pishti";
    o.Book = fourCardPishti;
    o.Players = players;
    sim::Simulator framed(o);
    sim::RulesSimulator rules(o);
    int decided = 0;
    // Ends after two decided matches, so the step from one match to the next is played too; the
    // limit of 40 deals keeps a match that never ends from hanging the test.
    for (int deal = 0; deal < 40 && decided < 2; ++deal) {
      SCOPED_TRACE(deal);
      std::optional<sim::DealRecord> shown = framed.PlayDeal();
      ASSERT_TRUE(shown.has_value());
      const sim::DealRecord played = rules.PlayDeal();
      EXPECT_GT(shown->Frames, 0);
      // Cleared after the check above, because the rules alone count no frames and the two records
      // must otherwise print alike.
      shown->Frames = 0;
      EXPECT_EQ(sim::DealJson(played), sim::DealJson(*shown));
      // The last hands were four cards a seat; the deal scores 13 and 3 for the most cards.
      EXPECT_EQ(rules.match().PlayedThisRound(), 4 * players);
      EXPECT_EQ(framed.game().match().PlayedThisRound(), 4 * players);
      const int bonuses = 10 * (played.WeVuzlas + played.TheyVuzlas + played.WeJackVuzlas + played.TheyJackVuzlas);
      // With 26 cards each, neither team gets the 3 points for the most cards. Cards at 27 to 25
      // and one bonus give 16 + 10 = 26 points in all; at 26 to 26 the same deal gives 23.
      const int tie = played.WeCards == 26 ? 3 : 0;
      EXPECT_EQ(played.WePoints + played.TheyPoints, 16 - tie + bonuses);
      EXPECT_EQ(played.WeCards + played.TheyCards, 52);
      EXPECT_GE(played.Target, 50);
      if (!played.Result.empty()) ++decided;

    }
    EXPECT_EQ(decided, 2);
  }
}

TEST(SimTest, SameSeedSameBytesOtherSeedOtherDeals) {
  const SimRun a = RunSim("--seed 42 --deals 4 --variant zing --players 2 --target 200");
  const SimRun b = RunSim("--seed 42 --deals 4 --variant zing --players 2 --target 200");
  // The other seed guards against a simulator that ignores its seed, which would still pass the
  // first comparison.
  const SimRun c = RunSim("--seed 43 --deals 4 --variant zing --players 2 --target 200");
  ASSERT_EQ(a.status, 0);
  EXPECT_EQ(a.out, b.out);
  EXPECT_NE(a.out, c.out);
  EXPECT_EQ(Lines(a.out).size(), 4u);
}

TEST(SimTest, EachLineHasTheKeysInOrder) {
  const SimRun run = RunSim("--seed 3 --deals 2 --slow --human random --variant pishti");
  ASSERT_EQ(run.status, 0);
  // The pattern must match the whole line, so a key added, dropped or moved fails. The result may
  // be empty, as it is while the match is undecided.
  const std::regex line(
      R"re(\{"match":\d+,"deal":\d+,"variant":"pishti","players":4,"first_seat":[0-3],)re"
      R"re("frames":\d+,"we_cards":\d+,"they_cards":\d+,"we_points":\d+,"they_points":\d+,)re"
      R"re("we_vuzlas":\d+,"they_vuzlas":\d+,"we_jack_vuzlas":\d+,"they_jack_vuzlas":\d+,)re"
      R"re("we_total":\d+,"they_total":\d+,"target":150,"result":"(|We Won!|We lost!)"\})re");
  const std::vector<std::string> lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 2u);
  for (const std::string& l : lines) EXPECT_TRUE(std::regex_match(l, line)) << l;
  EXPECT_NE(lines[0].find("\"match\":1,\"deal\":1,"), std::string::npos);
  // Holds only while the first deal of this seed leaves the match undecided; otherwise the second
  // line would start match 2.
  EXPECT_NE(lines[1].find("\"match\":1,\"deal\":2,"), std::string::npos);
}

TEST(SimTest, MatchesFollowOneAnother) {
  // A Zing match to 100 is over after a few deals; the next line starts match 2.
  const SimRun run = RunSim("--seed 5 --deals 12 --variant zing --target 100");
  ASSERT_EQ(run.status, 0);
  const std::vector<std::string> lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 12u);
  bool nextIsNewMatch = false;
  int match = 1;
  for (const std::string& l : lines) {
    if (nextIsNewMatch) ++match;
    EXPECT_NE(l.find("\"match\":" + std::to_string(match) + ","), std::string::npos) << l;
    nextIsNewMatch = l.find("Won!") != std::string::npos || l.find("lost!") != std::string::npos;
  }
  // Makes sure at least one match ended, or the numbering would not have been tried.
  EXPECT_GT(match, 1);
}

TEST(SimTest, BadOptionsExitWithStatus2) {
  for (const char* arguments : {"--players 3", "--variant chess", "--seed", "--seed x1",
                                "--seed -4", "--target 120", "--deals 0", "--human sometimes",
                                "--frobnicate", "extra"}) {
    const SimRun run = RunSim(arguments);
    EXPECT_EQ(run.status, 2) << arguments;
    // RunSim drops error output, so this shows just that nothing went to standard output; the
    // wording is checked on ParseOptions in the next test.
    EXPECT_TRUE(run.out.empty()) << arguments;
  }
  EXPECT_EQ(RunSim("--help").status, 0);
}

TEST(SimTest, BadOptionsAreNamedInTheMessage) {
  struct Case {
    std::vector<const char*> arguments;
    std::string message;
  };
  // The unknown option gets the same message with or without a value after it. The arguments start
  // at the first option, with no program name before them.
  for (const Case& c : {Case{{"--frobnicate"}, "unknown option: --frobnicate"},
                        Case{{"--frobnicate", "3"}, "unknown option: --frobnicate"},
                        Case{{"--seed"}, "--seed needs a value"},
                        Case{{"--players", "3"}, "bad number of players: 3"}}) {
    std::string error;
    bool help = false;
    const auto options =
        sim::ParseOptions(static_cast<int>(c.arguments.size()), c.arguments.data(), error, help);
    EXPECT_FALSE(options.has_value()) << c.message;
    EXPECT_EQ(error, c.message);
  }
}

TEST(SimTest, OptionsBecomeTheDialogsSettings) {
  sim::SimOptions o;
  o.Variant = "zing";
  o.Players = 2;
  o.Target = 500;
  o.Slow = true;
  const Settings s = sim::SettingsFor(o);
  EXPECT_EQ(s.Rules, RuleSet::Zing);
  EXPECT_EQ(s.TargetScore, 500);
  EXPECT_TRUE(s.TwoPlayers);
  EXPECT_EQ(s.PlayerCount, 2);
  EXPECT_TRUE(s.SlowAnimation);
  // The same options are used again, so the target of 500 and the slow motion are still set here;
  // the checks below look at the rule set and the player count alone.
  o.Variant = "pishti";
  o.Players = 4;
  const Settings p = sim::SettingsFor(o);
  EXPECT_EQ(p.Rules, RuleSet::Pishti);
  EXPECT_EQ(p.PlayerCount, 4);
}

}  // namespace
}  // namespace vuzla
