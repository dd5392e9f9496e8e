#include "app/Keeping.h"

namespace vuzla {

std::optional<ClosedDeal> DealWatch::Look(const Game& game) {
  const bool closed = game.table().GameState == GameState::EndOfMatch;
  const bool justClosed = closed && !closed_;
  closed_ = closed;
  if (!justClosed) return std::nullopt;
  const Match& match = game.match();
  ClosedDeal deal;
  deal.WePoints = match.DealPoints(Team::We);
  deal.TheyPoints = match.DealPoints(Team::They);
  deal.WeBonus = match.BonusCount(Team::We);
  deal.TheyBonus = match.BonusCount(Team::They);
  deal.Decided = match.MatchOver();
  deal.WeWon = match.Result() == MatchResult::WeWon;
  return deal;
}

TallyKey TallyKeyFor(const Settings& settings) {
  return {settings.Rules, settings.PlayerCount == 2 ? 2 : 4, settings.Opponents};
}

MatchKeeping::MatchKeeping(KeptFiles& files, const Game& game, const Random& generator,
                           const std::optional<SavedMatch>& continued)
    : files_(files),
      settings_(game.settings()),
      key_(TallyKeyFor(game.settings())),
      pending_(continued ? continued->Deals : MatchTally{}),
      point_(TakeResumePoint(game, generator)) {
  if (continued) {
    if (const std::optional<ResumePoint> point = DecodeResumePoint(continued->MatchValue, settings_))
      point_ = *point;
  }
}

void MatchKeeping::OnDeal(const ClosedDeal& deal) {
  pending_.AddDeal(deal.WePoints, deal.TheyPoints, deal.WeBonus, deal.TheyBonus);
  if (!deal.Decided) return;
  Statistics statistics = Statistics::Load(files_);
  statistics.RecordMatch(key_, pending_, deal.WeWon);
  statistics.Save(files_);
  ForgetSavedMatch(files_);
  pending_ = {};
}

void MatchKeeping::AfterFrame(const Game& game, const Random& generator) {
  if (const std::optional<ClosedDeal> deal = watch_.Look(game)) {
    OnDeal(*deal);
    point_ = TakeResumePoint(game, generator);
    nextMatchBegun_ = false;
  } else if (point_.MatchOver && !game.match().MatchOver()) {
    nextMatchBegun_ = true;
  }
}

void MatchKeeping::Leave() {
  if (point_.MatchOver && !nextMatchBegun_) {
    ForgetSavedMatch(files_);
    return;
  }
  SavedMatch saved;
  saved.Played = OptionsFor(settings_);
  saved.Generator = point_.Generator;
  saved.MatchValue = EncodeResumePoint(point_);
  saved.Deals = pending_;
  // Continued from a decided match, the point deals the first deal of the next one.
  const bool fresh = !point_.FirstDealDone || point_.MatchOver;
  saved.WeTotal = fresh ? 0 : point_.WeTotal;
  saved.TheyTotal = fresh ? 0 : point_.TheyTotal;
  // Before a match's first deal has been laid out its target is not set yet: it is the
  // one a new match starts with.
  saved.Target = fresh ? Match(MatchRulesOf(settings_)).MatchTarget() : point_.MatchTarget;
  SaveMatch(files_, saved);
}

}  // namespace vuzla
