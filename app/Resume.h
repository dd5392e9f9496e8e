#pragma once
// A match left in the middle, taken up again at the start of the deal it had reached.
// Between two deals (and before the first) the whole match is its scores, the seat
// that played last, and the random generator's state: a deal started from them is
// dealt the same way, the same cards in the same places.

#include <optional>
#include <string>

#include "match/Game.h"
#include "rules/Random.h"

namespace vuzla {

// The match between two deals.
struct ResumePoint {
  int WeTotal = 0;
  int TheyTotal = 0;
  int MatchTarget = 0;
  int HistoryCount = 0;
  std::array<int, 5> WeHistory{};
  std::array<int, 5> TheyHistory{};
  bool MatchOver = false;
  bool HistoryReset = false;
  bool FirstDealDone = false;
  int LastSeat = 0;  // the seat that played the last card of the last deal
  Random::State Generator{};
};

// The match as it stands now; taken when a deal has closed, or before the first deal.
ResumePoint TakeResumePoint(const Game& game, const Random& generator);

// The match's standing the point gives back, as the rules take it up again.
MatchStanding StandingOf(const ResumePoint& point, const Settings& settings);

// Instead of StartMatch: the scores and the generator as they were, then the next deal.
void ResumeAt(Game& game, Random& generator, const ResumePoint& point);

// The point as bytes, field by field after a mark and a version, and back; nothing when
// the bytes are not a point a game of these settings could have reached. The bytes of
// a point kept before this encoding, the struct's own, are read too.
std::string EncodeResumePoint(const ResumePoint& point);
std::optional<ResumePoint> DecodeResumePoint(const std::string& bytes, const Settings& settings);

}  // namespace vuzla
