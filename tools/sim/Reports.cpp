/*
 * Turns finished deals and matches into text. FillScore copies the score out of a Match into a
 * DealRecord, whose other fields the caller sets. DealJson and MatchJson format a record in a
 * fixed buffer and return a string, while WinShareText puts into words the estimate of WinShareOf.
 */
#include "tools/sim/Reports.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "match/ScorePage.h"

namespace vuzla::sim {

void FillScore(DealRecord& record, const Match& match) {
  record.WeCards = match.CapturedCount(Team::We);
  record.TheyCards = match.CapturedCount(Team::They);
  record.WePoints = match.DealPoints(Team::We);
  record.TheyPoints = match.DealPoints(Team::They);
  record.WeVuzlas = match.BonusCount(Team::We);
  record.TheyVuzlas = match.BonusCount(Team::They);
  record.WeJackVuzlas = match.JackBonusCount(Team::We);
  record.TheyJackVuzlas = match.JackBonusCount(Team::They);
  record.WeTotal = match.Total(Team::We);
  record.TheyTotal = match.Total(Team::They);
  record.Result = std::string(ResultText(match.Result()));
}

// snprintf cuts off what exceeds the buffer, so new keys may need a larger one. Variant and Result
// go in unescaped and must hold no quotes or backslashes.
std::string DealJson(const DealRecord& r) {
  char line[512];
  std::snprintf(line, sizeof line,
                "{\"match\":%d,\"deal\":%d,\"variant\":\"%s\",\"players\":%d,\"first_seat\":%d,"
                "\"frames\":%ld,\"we_cards\":%d,\"they_cards\":%d,\"we_points\":%d,"
                "\"they_points\":%d,\"we_vuzlas\":%d,\"they_vuzlas\":%d,\"we_jack_vuzlas\":%d,"
                "\"they_jack_vuzlas\":%d,\"we_total\":%d,\"they_total\":%d,\"target\":%d,"
                "\"result\":\"%s\"}",
                r.Match, r.Deal, r.Variant.c_str(), r.Players, r.FirstSeat, r.Frames, r.WeCards,
                r.TheyCards, r.WePoints, r.TheyPoints, r.WeVuzlas, r.TheyVuzlas, r.WeJackVuzlas,
                r.TheyJackVuzlas, r.WeTotal, r.TheyTotal, r.Target, r.Result.c_str());
  return line;
}

// The std::string temporaries give %s terminated text and live until the snprintf call is over.
std::string MatchJson(const MatchRecord& r) {
  char line[256];
  std::snprintf(line, sizeof line,
                "{\"match\":%d,\"variant\":\"%s\",\"players\":%d,\"we\":\"%s\",\"they\":\"%s\","
                "\"deals\":%d,\"we_total\":%d,\"they_total\":%d,\"winner\":\"%s\"}",
                r.Match, r.Variant.c_str(), r.Players, std::string(StrengthWord(r.We)).c_str(),
                std::string(StrengthWord(r.They)).c_str(), r.Deals, r.WeTotal, r.TheyTotal,
                r.WeWon ? "we" : "they");
  return line;
}

WinShare WinShareOf(int wins, int matches) {
  // With nothing played there is no estimate, so the interval is the whole range; this also keeps
  // the division below from a zero.
  if (matches <= 0) return {0.0, 0.0, 1.0};
  constexpr double z = 1.959963984540054;  // the 97.5 % point of the normal distribution
  const double n = matches;
  const double p = wins / n;
  const double centre = (p + z * z / (2 * n)) / (1 + z * z / n);
  // wins must lie between 0 and matches. For 0 wins of 10, centre and half both come to about
  // 0.139, so the interval runs from 0 to about 0.278 and keeps a width although p is 0.
  const double half = z / (1 + z * z / n) * std::sqrt(p * (1 - p) / n + z * z / (4 * n * n));
  return {p, std::max(0.0, centre - half), std::min(1.0, centre + half)};
}

std::string WinShareText(int wins, int matches) {
  const WinShare share = WinShareOf(wins, matches);
  char text[160];
  std::snprintf(text, sizeof text, "We won %d of %d matches: %.1f %% (95 %% interval %.1f %% to %.1f %%)",
                wins, matches, 100 * share.Share, 100 * share.Low, 100 * share.High);
  return text;
}

}  // namespace vuzla::sim
