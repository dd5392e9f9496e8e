#include "app/ReplayKeeping.h"

#include "setup/KeptReplays.h"

namespace vuzla {

ReplayKeeping::ReplayKeeping(KeptFiles& files, const Settings& settings, const MatchStanding& start,
                             std::uint64_t seed)
    : files_(files), between_(start) {
  replay_.Rules = settings.Rules;
  replay_.PlayerCount = settings.PlayerCount;
  replay_.TargetScore = settings.TargetScore;
  replay_.Opponents = settings.Opponents;
  replay_.Practice = settings.Practice;
  replay_.Seed = seed;
  replay_.Start = start;
}

void ReplayKeeping::AfterFrame(const Game& game) {
  const DealRecording& record = game.dealRecording();
  if (record == DealRecording{}) return;  // no deal yet
  // A new deal: other cards, and fewer of them played. (A jack put back from the bottom
  // changes the stock before any card is played; a card taken back keeps it.)
  if (dealt_ && record.Stock != current_.Stock && record.PlayCount < current_.PlayCount) {
    // The last deal is closed; after a decided match, the next match begins.
    if (kept_) {
      replay_.Deals.clear();
      replay_.Start = between_;
      kept_ = false;
    } else {
      replay_.Deals.push_back(current_);
    }
  }
  current_ = record;
  dealt_ = true;
  const Match& match = game.match();
  if (match.DealOver()) {
    between_ = match.Standing();
    if (match.MatchOver() && !kept_) {
      Keep();
      kept_ = true;
    }
  }
}

void ReplayKeeping::Leave() {
  if (kept_ || !dealt_) return;
  const Replay gathered = Gathered();
  bool played = false;
  for (const DealRecording& deal : gathered.Deals) played = played || deal.PlayCount > 0;
  if (played) Keep();
  kept_ = true;
}

Replay ReplayKeeping::Gathered() const {
  Replay r = replay_;
  if (dealt_) r.Deals.push_back(current_);
  return r;
}

bool ReplayKeeping::Keep() {
  Replay r = Gathered();
  if (!FinishReplay(r)) {
    files_.Say("the match's deals do not play again; it is not kept as a replay");
    return false;
  }
  return KeepReplay(files_, r);
}

}  // namespace vuzla
