#include "app/Resume.h"

#include <cstring>
#include <type_traits>

namespace vuzla {

static_assert(std::is_trivially_copyable_v<ResumePoint>);

ResumePoint TakeResumePoint(const Game& game, const Random& generator) {
  const MatchStanding standing = game.match().Standing();
  ResumePoint point;
  point.WeTotal = standing.WeTotal;
  point.TheyTotal = standing.TheyTotal;
  point.MatchTarget = standing.MatchTarget;
  point.HistoryCount = standing.HistoryCount;
  for (std::size_t i = 0; i < point.WeHistory.size(); ++i) {
    point.WeHistory[i] = standing.History[i][0];
    point.TheyHistory[i] = standing.History[i][1];
  }
  point.MatchOver = standing.MatchOver;
  point.HistoryReset = standing.HistoryReset;
  point.FirstDealDone = standing.FirstDealDone;
  point.LastSeat = standing.LastSeat;
  point.Generator = generator.Save();
  return point;
}

void ResumeAt(Game& game, Random& generator, const ResumePoint& point) {
  MatchStanding standing;
  standing.WeTotal = point.WeTotal;
  standing.TheyTotal = point.TheyTotal;
  standing.MatchTarget = point.MatchTarget;
  standing.HistoryCount = point.HistoryCount;
  for (std::size_t i = 0; i < point.WeHistory.size(); ++i) {
    standing.History[i] = {point.WeHistory[i], point.TheyHistory[i]};
  }
  standing.MatchOver = point.MatchOver;
  standing.HistoryReset = point.HistoryReset;
  standing.FirstDealDone = point.FirstDealDone;
  standing.LastSeat = point.LastSeat;
  // Before the first deal the target is the one a new match starts with.
  if (!point.FirstDealDone) standing.MatchTarget = Match(MatchRulesOf(game.settings())).MatchTarget();
  game.match().Resume(standing);
  generator.Restore(point.Generator);
  game.NewDeal();
}

std::string EncodeResumePoint(const ResumePoint& point) {
  std::string bytes(sizeof point, '\0');
  std::memcpy(bytes.data(), &point, sizeof point);
  return bytes;
}

std::optional<ResumePoint> DecodeResumePoint(const std::string& bytes, const Settings& settings) {
  if (bytes.size() != sizeof(ResumePoint)) return std::nullopt;
  ResumePoint point;
  std::memcpy(&point, bytes.data(), sizeof point);
  // Booleans must be 0 or 1 before they are read as booleans.
  unsigned char flags[4];
  std::memcpy(&flags[0], &point.MatchOver, 1);
  std::memcpy(&flags[1], &point.HistoryReset, 1);
  std::memcpy(&flags[2], &point.FirstDealDone, 1);
  for (int i = 0; i < 3; ++i)
    if (flags[i] > 1) return std::nullopt;
  constexpr int Far = 1 << 20;  // far above any total a match reaches
  const auto within = [](int n, int lowest, int highest) { return n >= lowest && n <= highest; };
  bool sound = within(point.WeTotal, 0, Far) && within(point.TheyTotal, 0, Far) &&
               within(point.MatchTarget, 0, Far) && within(point.HistoryCount, 0, 5) &&
               within(point.LastSeat, 0, settings.PlayerCount - 1);
  for (std::size_t i = 0; i < point.WeHistory.size(); ++i)
    sound = sound && within(point.WeHistory[i], 0, Far) && within(point.TheyHistory[i], 0, Far);
  if (!sound) return std::nullopt;
  return point;
}

}  // namespace vuzla
