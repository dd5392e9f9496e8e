/*
 * Turns a Replay into JSON text and back, and works out the totals its deals reach. ReplayText
 * writes the fields that ParseReplay reads, so a change to one needs its match in the other.
 * ParseReplay narrows down in order: size, JSON syntax, format name, version, then the fields,
 * where the helpers throw and one catch turns that into Damaged. What single fields cannot show is
 * tested last, by playing the whole replay through Playback::Of. That test compares the totals
 * FinishReplay sets, so they must be right before the text is written.
 */
#include "replay/Replay.h"

#include <charconv>

#include <nlohmann/json.hpp>

#include "replay/Playback.h"

namespace vuzla {

namespace {

using Json = nlohmann::json;

constexpr std::string_view FormatName = "vuzla replay";

// Every read below throws on a missing field or one of the wrong type; the caller
// takes that as damage.
int IntIn(const Json& object, const char* name, int lowest, int highest) {
  const Json& value = object.at(name);
  // A number with a fraction part, even 4.0, is not an integer to the JSON library and is refused.
  if (!value.is_number_integer()) throw std::out_of_range(name);
  const auto v = value.get<std::int64_t>();
  // The range is checked on the 64-bit value, before narrowing: 4294967297 is refused here instead
  // of turning into 1.
  if (v < lowest || v > highest) throw std::out_of_range(name);
  return static_cast<int>(v);
}

bool BoolOf(const Json& object, const char* name) {
  const Json& value = object.at(name);
  if (!value.is_boolean()) throw std::out_of_range(name);
  return value.get<bool>();
}

// 64-bit seeds are kept as decimal text: JSON readers keep numbers as doubles.
std::uint64_t SeedOf(const Json& object, const char* name) {
  const Json& value = object.at(name);
  if (!value.is_string()) throw std::out_of_range(name);
  const std::string& text = value.get_ref<const std::string&>();
  std::uint64_t seed = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
  // The whole text must be the number. "12x" stops before its end, "-1" is no unsigned number, and
  // a value above 64 bits gives an error, so all three are refused.
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) throw std::out_of_range(name);
  return seed;
}

// An array of card ids, at most CardCount of them.
template <std::size_t N>
int CardsOf(const Json& object, const char* name, std::array<std::uint8_t, N>& out) {
  const Json& value = object.at(name);
  // The size is checked before anything is written, so n cannot run past the end of out.
  if (!value.is_array() || value.size() > N) throw std::out_of_range(name);
  int n = 0;
  for (const Json& card : value) {
    if (!card.is_number_integer()) throw std::out_of_range(name);
    const auto id = card.get<std::int64_t>();
    if (id < 0 || id >= CardCount) throw std::out_of_range(name);
    out[static_cast<std::size_t>(n++)] = static_cast<std::uint8_t>(id);
  }
  return n;
}

Json StandingJson(const MatchStanding& s) {
  Json history = Json::array();
  // The second bound keeps the loop inside the lines that History holds, even when HistoryCount is
  // larger.
  for (int i = 0; i < s.HistoryCount && i < HistoryLines; ++i) history.push_back({s.History[i][0], s.History[i][1]});
  return {{"we", s.WeTotal},           {"they", s.TheyTotal},       {"target", s.MatchTarget},
          {"history", history},        {"matchOver", s.MatchOver},  {"historyReset", s.HistoryReset},
          {"firstDealDone", s.FirstDealDone}, {"lastSeat", s.LastSeat}};
}

constexpr int MostPoints = 100000;  // far above any total a match reaches

MatchStanding StandingOf(const Json& j, int players) {
  MatchStanding s;
  s.WeTotal = IntIn(j, "we", -MostPoints, MostPoints);
  s.TheyTotal = IntIn(j, "they", -MostPoints, MostPoints);
  s.MatchTarget = IntIn(j, "target", 1, MostPoints);
  const Json& history = j.at("history");
  // StandingJson writes at most HistoryLines lines, so a longer list is refused. The check must
  // come before the loop that fills s.History.
  if (!history.is_array() || history.size() > HistoryLines) throw std::out_of_range("history");
  s.HistoryCount = static_cast<int>(history.size());
  for (std::size_t i = 0; i < history.size(); ++i) {
    const Json& line = history[i];
    if (!line.is_array() || line.size() != 2) throw std::out_of_range("history");
    for (std::size_t t = 0; t < 2; ++t) {
      if (!line[t].is_number_integer()) throw std::out_of_range("history");
      const auto v = line[t].get<std::int64_t>();
      if (v < -MostPoints || v > MostPoints) throw std::out_of_range("history");
      s.History[i][t] = static_cast<int>(v);
    }
  }
  s.MatchOver = BoolOf(j, "matchOver");
  s.HistoryReset = BoolOf(j, "historyReset");
  s.FirstDealDone = BoolOf(j, "firstDealDone");
  // The seat range depends on the number of players: 0 to 1 with two, 0 to 3 with four.
  s.LastSeat = IntIn(j, "lastSeat", 0, players - 1);
  return s;
}

Json DealJson(const DealRecording& deal) {
  Json j = {{"firstSeatDrawn", deal.FirstSeatDrawn},
            {"firstSeat", deal.FirstSeat},
            {"stock", Json(std::vector<int>(deal.Stock.begin(), deal.Stock.end()))},
            {"plays", Json(std::vector<int>(deal.Plays.begin(), deal.Plays.begin() + deal.PlayCount))}};
  // A deal without a seed gets no field at all, and DealOf then leaves Seed empty.
  if (deal.Seed) j["seed"] = std::to_string(*deal.Seed);
  return j;
}

DealRecording DealOf(const Json& j, int players) {
  DealRecording deal;
  if (j.contains("seed")) deal.Seed = SeedOf(j, "seed");
  deal.FirstSeatDrawn = BoolOf(j, "firstSeatDrawn");
  deal.FirstSeat = static_cast<std::int8_t>(IntIn(j, "firstSeat", 0, players - 1));
  // The stock must fill the pack, while plays may be fewer, as in a deal left early. Only ids and
  // their number are checked here, so a card given twice is not noticed at this point.
  if (CardsOf(j, "stock", deal.Stock) != CardCount) throw std::out_of_range("stock");
  deal.PlayCount = static_cast<std::uint8_t>(CardsOf(j, "plays", deal.Plays));
  return deal;
}

}  // namespace

MatchRules RulesOf(const Replay& replay) {
  MatchRules rules;
  rules.Book = RuleBookOf(replay.Rules);
  rules.PlayerCount = static_cast<std::uint8_t>(replay.PlayerCount);
  // The target is narrowed to 16 bits. ParseReplay takes at most 30000, which fits below the limit
  // of 32767.
  rules.TargetScore = static_cast<std::int16_t>(replay.TargetScore);
  return rules;
}

std::string_view ReplayProblemText(ReplayProblem problem) {
  switch (problem) {
    case ReplayProblem::None: return "a replay";
    case ReplayProblem::TooBig: return "the file is far bigger than any replay";
    case ReplayProblem::NotJson: return "the file is not a replay: it is not JSON text";
    case ReplayProblem::NotReplay: return "the file is not a replay of this game";
    case ReplayProblem::OtherVersion: return "the replay was kept by another version of the game";
    case ReplayProblem::Damaged: return "the replay is damaged: its deals do not play by the rules";
  }
  // Reached only by a value outside the enumeration. With no default in the switch, a compiler can
  // warn about a problem that has no text.
  return "unknown problem";
}

std::string ReplayText(const Replay& r) {
  Json deals = Json::array();
  for (const DealRecording& deal : r.Deals) deals.push_back(DealJson(deal));
  const Json j = {{"format", FormatName},
                  {"version", ReplayVersion},
                  {"rules", RuleSetNames[static_cast<std::size_t>(r.Rules)]},
                  {"players", r.PlayerCount},
                  {"target", r.TargetScore},
                  {"opponents", StrengthWord(r.Opponents)},
                  {"seat", r.Seat},
                  {"practice", r.Practice},
                  {"seed", std::to_string(r.Seed)},
                  {"start", StandingJson(r.Start)},
                  {"deals", deals},
                  {"we", r.WeTotal},
                  {"they", r.TheyTotal}};
  return j.dump(1) + "\n";
}

ReadReplay ParseReplay(std::string_view text) {
  ReadReplay read;
  // Comes before parsing, so that an oversized text costs no time or memory in the JSON reader.
  if (text.size() > ReplaySizeLimit) {
    read.Problem = ReplayProblem::TooBig;
    return read;
  }
  // The last argument turns exceptions off: bad syntax gives a discarded value, which is tested
  // next.
  const Json j = Json::parse(text.begin(), text.end(), nullptr, false);
  if (j.is_discarded()) {
    read.Problem = ReplayProblem::NotJson;
    return read;
  }
  // The order of the tests matters: j is const, and reading a key that is not there with [] is not
  // allowed on a const object.
  if (!j.is_object() || !j.contains("format") || j["format"] != FormatName) {
    read.Problem = ReplayProblem::NotReplay;
    return read;
  }
  const Json* version = j.contains("version") ? &j["version"] : nullptr;
  if (version == nullptr || !version->is_number_integer()) {
    read.Problem = ReplayProblem::Damaged;
    return read;
  }
  // Tested before the other fields, so that a replay of another version is reported as such and
  // not as damaged when its fields differ.
  if (*version != ReplayVersion) {
    read.Problem = ReplayProblem::OtherVersion;
    const auto v = version->get<std::int64_t>();
    // A version outside 1 to 999999 is reported as 0, which also keeps the cast to int within
    // range.
    read.Version = v > 0 && v < 1000000 ? static_cast<int>(v) : 0;
    return read;
  }
  // Filled apart from read and moved into it only after the last check, so a refused text leaves
  // read.Replay empty.
  Replay r;
  try {
    const Json& rules = j.at("rules");
    if (!rules.is_string()) throw std::out_of_range("rules");
    bool known = false;
    for (int i = 0; i < RuleSetCount; ++i) {
      if (rules == RuleSetNames[static_cast<std::size_t>(i)]) {
        // The index in RuleSetNames is the value of the enumeration, here and in ReplayText, so
        // the names must stay in the order of RuleSet.
        r.Rules = static_cast<RuleSet>(i);
        known = true;
      }
    }
    if (!known) throw std::out_of_range("rules");
    r.PlayerCount = IntIn(j, "players", 2, 4);
    // The range 2 to 4 lets three through, but a match has two or four players.
    if (r.PlayerCount == 3) throw std::out_of_range("players");
    r.TargetScore = IntIn(j, "target", 1, 30000);
    const Json& opponents = j.at("opponents");
    if (!opponents.is_string()) throw std::out_of_range("opponents");
    const std::optional<Strength> strength = StrengthOfWord(opponents.get_ref<const std::string&>());
    if (!strength) throw std::out_of_range("opponents");
    r.Opponents = *strength;
    // PlayerCount must be read before this line, since it bounds the seat here and the seats in
    // the standing and the deals.
    r.Seat = IntIn(j, "seat", 0, r.PlayerCount - 1);
    r.Practice = BoolOf(j, "practice");
    r.Seed = SeedOf(j, "seed");
    r.Start = StandingOf(j.at("start"), r.PlayerCount);
    const Json& deals = j.at("deals");
    if (!deals.is_array() || deals.size() > 1000) throw std::out_of_range("deals");
    for (const Json& deal : deals) r.Deals.push_back(DealOf(deal, r.PlayerCount));
    r.WeTotal = IntIn(j, "we", -MostPoints, MostPoints);
    r.TheyTotal = IntIn(j, "they", -MostPoints, MostPoints);
  } catch (const std::exception&) {
    read.Problem = ReplayProblem::Damaged;
    return read;
  }
  // Plays each deal to the end of its recording and compares the totals. The positions built on
  // the way are dropped.
  if (!Playback::Of(r)) {
    read.Problem = ReplayProblem::Damaged;
    return read;
  }
  read.Replay = std::move(r);
  return read;
}

// Plays the deals on a Match of its own, and writes the totals only after the last card is
// accepted. When it returns false, the replay is as it was.
bool FinishReplay(Replay& replay) {
  Match match(RulesOf(replay));
  match.Resume(replay.Start);
  for (const DealRecording& deal : replay.Deals) {
    if (!match.BeginDealFrom(deal.Stock, deal.FirstSeat)) return false;
    match.DealHands();
    match.LayOpening();
    for (int i = 0; i < deal.PlayCount; ++i) {
      if (!match.TryPlayCard(match.Turn(), deal.Plays[static_cast<std::size_t>(i)]).Played()) return false;
    }
  }
  replay.WeTotal = match.Total(Team::We);
  replay.TheyTotal = match.Total(Team::They);
  return true;
}

}  // namespace vuzla
