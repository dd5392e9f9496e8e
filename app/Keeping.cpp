/*
 * Follows the match deal by deal and settles what of it reaches the kept files. DealWatch notes
 * events as the table shows them; after each frame MatchKeeping::AfterFrame takes the notes,
 * tallies a closed deal and then moves the resume point on. Leave writes or forgets the saved
 * match from that state, and ContinuePoint vets a saved match before it is continued.
 */
#include "app/Keeping.h"

#include <utility>

#include "rules/Reachable.h"

namespace vuzla {

void DealWatch::Shown(const Game& game, const Event& seen) {
  const std::size_t ours = Index(game.OurTeam());
  switch (seen.Kind) {
    case EventKind::DealBegun: begun_ = true; break;
    case EventKind::DealScored: {
      const TableView& view = game.view();
      ClosedDeal deal;
      deal.WePoints = seen.Points[ours];
      deal.TheyPoints = seen.Points[1 - ours];
      deal.WeBonus = view.Bonuses[ours];
      deal.TheyBonus = view.Bonuses[1 - ours];
      closed_ = deal;
      break;
    }
    case EventKind::MatchDecided:
      if (closed_) {
        closed_->Decided = true;
        // The result is told from We's side, so it is turned round when the local team is the
        // other one: there, anything but WeWon gives false == false, a win.
        closed_->WeWon = (seen.Result == MatchResult::WeWon) == (ours == Index(Team::We));
      }
      break;
    default: break;
  }
}

std::optional<ClosedDeal> DealWatch::TakeClosed() { return std::exchange(closed_, std::nullopt); }

bool DealWatch::TakeBegun() { return std::exchange(begun_, false); }

TallyKey TallyKeyFor(const Settings& settings) {
  return {settings.Rules, settings.PlayerCount == 2 ? 2 : 4, settings.Opponents, settings.Practice};
}

std::optional<ResumePoint> ContinuePoint(KeptFiles& files, const SavedMatch& saved, const Settings& settings) {
  const std::optional<ResumePoint> point = DecodeResumePoint(saved.MatchValue, settings);
  const MatchRules rules = MatchRulesOf(settings);
  QString problem;
  if (!point) {
    problem = "holds a match value this version cannot read";
  } else {
    const MatchStanding standing = StandingOf(*point, settings);
    const std::string unreachable = StandingProblem(standing, rules, saved.Deals.Deals);
    if (!unreachable.empty()) {
      problem = "holds a match no play reaches (" + QString::fromStdString(unreachable) + ")";
    } else if (point->Generator != saved.Generator || !GeneratorStateReachable(point->Generator)) {
      // The generator's state is kept twice, within the match value and beside it, and both copies
      // must agree.
      problem = "holds a generator state the match does not have";
    } else if (const bool fresh = standing.MatchOver;  // offered as the next match, from its start
               (fresh ? 0 : standing.WeTotal) != saved.WeTotal || (fresh ? 0 : standing.TheyTotal) != saved.TheyTotal ||
               (fresh ? rules.TargetScore : standing.MatchTarget) != saved.Target) {
      // A decided match must be offered as 0 to 0 with the rules' target, so one that ended 520 to
      // 310 and still shows those totals is refused.
      problem = "offers figures that are not the match's";
    }
  }
  if (problem.isEmpty()) return point;
  files.SetAside(Kept::Match, problem);  // the one message: the game starts without it
  return std::nullopt;
}

MatchKeeping::MatchKeeping(KeptFiles& files, Game& game, const Random& generator,
                           const std::optional<SavedMatch>& continued, std::unique_ptr<QLockFile> claim)
    : files_(files),
      game_(game),
      settings_(game.settings()),
      key_(TallyKeyFor(game.settings())),
      pending_(continued ? continued->Deals : MatchTally{}),
      point_(TakeResumePoint(game, generator)),
      claim_(std::move(claim)) {
  // The kept point replaces the one just taken from the game, so leaving before another deal
  // closes saves the match as it was kept.
  if (continued) {
    if (const std::optional<ResumePoint> point = DecodeResumePoint(continued->MatchValue, settings_))
      point_ = *point;
  }
  game_.AddListener(watch_);
}

MatchKeeping::~MatchKeeping() { game_.RemoveListener(watch_); }

void MatchKeeping::OnDeal(const ClosedDeal& deal) {
  const MatchTally before = pending_;
  pending_.AddDeal(deal.WePoints, deal.TheyPoints, deal.WeBonus, deal.TheyBonus);
  if (!deal.Decided) return;
  if (Record(std::pair(pending_, deal.WeWon))) {
    ForgetSavedMatch(files_);
  } else if (!unrecorded_) {
    // point_ is still the match as it stood before this deal.
    unrecorded_ = Unrecorded{point_, before, pending_, deal.WeWon};
    files_.Say("the statistics cannot be written, so the decided match is not counted; it is kept and its last "
               "deal is dealt again at the next start");
  }
  pending_ = {};
}

void MatchKeeping::AfterFrame(const Game& game, const Random& generator) {
  // Taken even when a deal closes in this frame, so that the flag cannot linger and pass later for
  // the next match's first deal.
  const bool begun = watch_.TakeBegun();
  if (const std::optional<ClosedDeal> deal = watch_.TakeClosed()) {
    // The deal is counted before point_ moves on, because a match that cannot be recorded needs
    // the old point_, from before its deciding deal.
    OnDeal(*deal);
    point_ = TakeResumePoint(game, generator);
    nextMatchBegun_ = false;
  } else if (begun && point_.MatchOver) {
    nextMatchBegun_ = true;
  }
}

bool MatchKeeping::Record(const std::optional<std::pair<MatchTally, bool>>& deals) {
  // A match still waiting goes in first, within the same update, and is dropped only once the
  // write succeeds, so a failure leaves it for the next try.
  const bool recorded = Statistics::Update(files_, [&](Statistics& statistics) {
    if (unrecorded_) statistics.RecordMatch(key_, unrecorded_->Deals, unrecorded_->WeWon);
    if (deals) statistics.RecordMatch(key_, deals->first, deals->second);
  });
  if (recorded) unrecorded_.reset();
  return recorded;
}

void MatchKeeping::Leave() {
  if (unrecorded_ && !Record(std::nullopt)) {
    // Kept as it stood before its deciding deal; the old file, if any, stays when this
    // cannot be written either.
    point_ = unrecorded_->Point;
    // The deciding deal will be dealt again, so the tally goes back with the point; otherwise that
    // deal would count twice.
    pending_ = unrecorded_->Before;
  } else if (point_.MatchOver && !nextMatchBegun_) {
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
