#pragma once
// What the simulator reports: one JSON line per finished deal or match, and We's share
// of wins.

#include <string>

#include "rules/Match.h"
#include "rules/Strength.h"

namespace vuzla::sim {

// What the simulator reports of one finished deal.
struct DealRecord {
  int Match = 0;
  int Deal = 0;  // within its match
  std::string Variant;
  int Players = 0;
  int FirstSeat = 0;
  long Frames = 0;
  int WeCards = 0, TheyCards = 0;
  int WePoints = 0, TheyPoints = 0;
  int WeVuzlas = 0, TheyVuzlas = 0;
  int WeJackVuzlas = 0, TheyJackVuzlas = 0;
  int WeTotal = 0, TheyTotal = 0;
  int Target = 0;  // the target this deal was played against
  std::string Result;
};

// Fills in the score of the deal match has just closed.
void FillScore(DealRecord& record, const Match& match);

// One line of JSON, keys in a fixed order, no newline.
std::string DealJson(const DealRecord& record);

// What the simulator reports of one finished match.
struct MatchRecord {
  int Match = 0;
  std::string Variant;
  int Players = 0;
  Strength We = Strength::Normal;
  Strength They = Strength::Normal;
  int Deals = 0;
  int WeTotal = 0, TheyTotal = 0;
  bool WeWon = false;
};

// {"match":1,"variant":"vuzla","players":2,"we":"hard","they":"normal","deals":7,
//  "we_total":161,"they_total":120,"winner":"we"}
std::string MatchJson(const MatchRecord& record);

// A share of wins with its 95 % interval (Wilson's score interval).
struct WinShare {
  double Share = 0.0;
  double Low = 0.0;
  double High = 0.0;
};
WinShare WinShareOf(int wins, int matches);

// "We won 1234 of 2000 matches: 61.7 % (95 % interval 59.5 % to 63.8 %)"
std::string WinShareText(int wins, int matches);

}  // namespace vuzla::sim
