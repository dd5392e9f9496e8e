/*
 * Copies a closed deal out of a seat's view into a DealResult, and prints a DealResult as one line
 * of JSON. In each pair index 0 is the "we" side and index 1 the "they" side, both when filled and
 * when printed.
 */
#include "net/Record.h"

#include <cstdio>
#include <string_view>

namespace vuzla::net {
namespace {

// The result as the simulator's deal lines write it.
std::string_view ResultWord(MatchResult result) {
  switch (result) {
    case MatchResult::WeWon: return "We Won!";
    case MatchResult::WeLost: return "We lost!";
    case MatchResult::None: break;
  }
  return "";
}

}  // namespace

std::string DealJson(const DealResult& d) {
  // The fixed text takes about 235 characters and the fifteen integers at most 11 each when 32
  // bits wide, so a line stays under 420; count a new field in, since snprintf cuts at the size.
  char line[512];
  std::snprintf(line, sizeof line,
                "{\"match\":%d,\"deal\":%d,\"variant\":\"%s\",\"players\":%d,\"first_seat\":%d,"
                "\"frames\":0,\"we_cards\":%d,\"they_cards\":%d,\"we_points\":%d,"
                "\"they_points\":%d,\"we_vuzlas\":%d,\"they_vuzlas\":%d,\"we_jack_vuzlas\":%d,"
                "\"they_jack_vuzlas\":%d,\"we_total\":%d,\"they_total\":%d,\"target\":%d,"
                "\"result\":\"%s\"}",
                d.Match, d.Deal, std::string(RuleSetWord(d.Rules)).c_str(), d.Players, d.FirstSeat,
                d.Cards[0], d.Cards[1], d.Points[0], d.Points[1], d.Bonuses[0], d.Bonuses[1],
                d.JackBonuses[0], d.JackBonuses[1], d.Totals[0], d.Totals[1], d.Target,
                std::string(ResultWord(d.Result)).c_str());
  return line;
}

// DealOver is not looked at: on a view still in play this would give the counts so far.
DealResult DealResultOf(const SeenTable& view, int match, int deal, int target) {
  const SeatView& v = view.View;
  DealResult d;
  d.Match = match;
  d.Deal = deal;
  d.Rules = view.Rules;
  d.Players = v.Players;
  d.FirstSeat = view.FirstSeat;
  d.Cards = {v.WeCards, v.TheyCards};
  d.Points = {v.WeDealPoints, v.TheyDealPoints};
  d.Bonuses = view.Bonuses;
  d.JackBonuses = view.JackBonuses;
  d.Totals = {v.WeTotal, v.TheyTotal};
  d.Target = target;
  d.Result = view.Result;
  return d;
}

}  // namespace vuzla::net
