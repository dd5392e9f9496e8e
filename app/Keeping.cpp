#include "app/Keeping.h"

namespace vuzla {

std::optional<ClosedDeal> DealWatch::Look(const Game& game) {
  const bool closed = game.table().GameState == GameState::EndOfMatch;
  const bool justClosed = closed && !closed_;
  closed_ = closed;
  if (!justClosed) return std::nullopt;
  const ScoreState& score = game.score();
  const RuleState& rules = game.rules();
  ClosedDeal deal;
  deal.WePoints = score.WeDealPoints;
  deal.TheyPoints = score.TheyDealPoints;
  deal.WeBonus = rules.WeVuzlaCount;
  deal.TheyBonus = rules.TheyVuzlaCount;
  deal.Decided = score.MatchOver;
  deal.WeWon = score.MatchOver && score.WeTotal > score.TheyTotal;
  return deal;
}

TallyKey TallyKeyFor(const Settings& settings) {
  const RuleSet rules = settings.ZingRules     ? RuleSet::Zing
                        : settings.PishtiRules ? RuleSet::Pishti
                                               : RuleSet::Vuzla;
  return {rules, settings.PlayerCount == 2 ? 2 : 4};
}

MatchKeeping::MatchKeeping(KeptFiles& files, const Settings& settings, MatchTally pending)
    : files_(files), key_(TallyKeyFor(settings)), pending_(pending) {}

void MatchKeeping::OnDeal(const ClosedDeal& deal) {
  pending_.AddDeal(deal.WePoints, deal.TheyPoints, deal.WeBonus, deal.TheyBonus);
  if (!deal.Decided) return;
  Statistics statistics = Statistics::Load(files_);
  statistics.RecordMatch(key_, pending_, deal.WeWon);
  statistics.Save(files_);
  pending_ = {};
}

void MatchKeeping::AfterFrame(const Game& game) {
  if (const std::optional<ClosedDeal> deal = watch_.Look(game)) OnDeal(*deal);
}

}  // namespace vuzla
