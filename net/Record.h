#pragma once
// A finished deal's result as one JSON line, in the simulator's form, so that the
// lines of a server's record, of each seat's headless player and of the simulator
// can be compared as they are.

#include <string>

#include "net/Protocol.h"

namespace vuzla::net {

struct DealResult {
  int Match = 1;
  int Deal = 1;  // within its match
  RuleSet Rules = RuleSet::Vuzla;
  int Players = 4;
  int FirstSeat = 0;
  std::array<int, 2> Cards{}, Points{}, Bonuses{}, JackBonuses{}, Totals{};  // [team]
  int Target = 0;  // the target the deal was played against
  MatchResult Result = MatchResult::None;
};

// {"match":1,"deal":1,"variant":"vuzla","players":4,"first_seat":0,"frames":0,
//  "we_cards":30,...,"target":150,"result":""}: no newline.
std::string DealJson(const DealResult& deal);

// The result of the deal seen closed in view.
DealResult DealResultOf(const SeenTable& view, int match, int deal, int target);

}  // namespace vuzla::net
