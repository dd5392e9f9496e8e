#include "app/Resume.h"

#include <cstring>
#include <type_traits>

namespace vuzla {

static_assert(std::is_trivially_copyable_v<ResumePoint>);

ResumePoint TakeResumePoint(const Game& game, const Random& generator) {
  const ScoreState& score = game.score();
  ResumePoint point;
  point.WeTotal = score.WeTotal;
  point.TheyTotal = score.TheyTotal;
  point.MatchTarget = score.MatchTarget;
  point.HistoryCount = score.HistoryCount;
  for (std::size_t i = 0; i < point.WeHistory.size(); ++i) {
    point.WeHistory[i] = score.WeHistory[i];
    point.TheyHistory[i] = score.TheyHistory[i];
  }
  point.MatchOver = score.MatchOver;
  point.HistoryReset = score.HistoryReset;
  point.FirstDealDone = game.table().FirstDealDone;
  point.LastSeat = game.table().CurrentSeat;
  point.Generator = generator.Save();
  return point;
}

void ResumeAt(Game& game, Random& generator, const ResumePoint& point) {
  ScoreState& score = game.score();
  score.WeTotal = point.WeTotal;
  score.TheyTotal = point.TheyTotal;
  score.MatchTarget = point.MatchTarget;
  score.HistoryCount = point.HistoryCount;
  for (std::size_t i = 0; i < point.WeHistory.size(); ++i) {
    score.WeHistory[i] = point.WeHistory[i];
    score.TheyHistory[i] = point.TheyHistory[i];
  }
  score.MatchOver = point.MatchOver;
  score.HistoryReset = point.HistoryReset;
  game.table().FirstDealDone = point.FirstDealDone;
  game.table().CurrentSeat = point.LastSeat;
  generator.Restore(point.Generator);
  game.NewDeal();
  // The very first deal of a match sets the target after laying it out, as StartMatch does.
  if (!point.FirstDealDone) SetMatchTarget(score, game.settings());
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
