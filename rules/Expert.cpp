#include "rules/Expert.h"

#include <algorithm>
#include <span>

#include "rules/Computer.h"

namespace vuzla {

namespace {

// A match won outweighs the points of the deal that wins it.
constexpr double MatchWin = 50.0;

// Cards of the same rank and the same points play alike.
bool SameKind(int a, int b, bool pishti) {
  return RankOfId(a) == RankOfId(b) && PointsOfId(a, pishti) == PointsOfId(b, pishti);
}

}  // namespace

double DealResultFor(const Match& match, int seat) {
  const Team ours = TeamOfSeat(seat);
  const Team theirs = ours == Team::We ? Team::They : Team::We;
  const double difference = match.DealPoints(ours) - match.DealPoints(theirs);
  if (!match.MatchOver()) return difference;
  const bool won = (match.Result() == MatchResult::WeWon) == (ours == Team::We);
  return difference + (won ? MatchWin : -MatchWin);
}

void ExpertSearch::Begin(const Match& match, int seat, Random& random) {
  match_ = match;
  seat_ = seat;
  random_ = &random;
  sums_ = {};
  next_ = 0;
  total_ = 0;
  const SeatView view = SeatViewOf(match, seat);
  std::array<double, MaxHandSize> values{};
  HardValues(view, std::span(values).first(view.HandCount));
  candidateCount_ = 0;
  for (int i = 0; i < view.HandCount; ++i) {
    bool known = false;
    for (int c = 0; c < candidateCount_; ++c) {
      known = known || SameKind(view.Hand[candidates_[c]], view.Hand[i], view.PishtiRules);
    }
    if (known) continue;
    reckoning_[candidateCount_] = values[i];
    candidates_[candidateCount_++] = static_cast<std::int8_t>(i);
  }
  if (candidateCount_ <= 1) return;  // one kind of card: nothing to weigh
  // The unseen cards in the order of their ids, so that where they really are has
  // no say in the guesses.
  unseenCount_ = 0;
  for (int id = 0; id < CardCount; ++id) {
    if (view.Where[id] == WhereUnknown) unseen_[unseenCount_++] = static_cast<std::uint8_t>(id);
  }
  const int plays = std::max(1, view.CardsToPlay());
  guesses_ = std::clamp(ExpertPlayBudget / (candidateCount_ * plays), ExpertMinGuesses,
                        ExpertMaxGuesses);
  total_ = guesses_ * candidateCount_;
}

double ExpertSearch::PlayOut(int candidate) {
  Match world = match_;
  world.GuessUnseen(seat_, std::span(unseen_).first(unseenCount_));
  world.Play(seat_, candidates_[candidate]);
  while (!world.DealOver()) {
    const int seat = world.Turn();
    world.Play(seat, ChooseHard(SeatViewOf(world, seat)));
  }
  return DealResultFor(world, seat_);
}

bool ExpertSearch::Step(int playOuts) {
  for (int k = 0; k < playOuts && next_ < total_; ++k, ++next_) {
    const int candidate = next_ % candidateCount_;
    if (candidate == 0) {
      // A new guess, shared by every candidate: a shuffle of the unseen cards.
      for (int i = unseenCount_ - 1; i > 0; --i) {
        const int j = static_cast<int>(random_->Unit() * (i + 1));
        std::swap(unseen_[i], unseen_[j]);
      }
    }
    sums_[candidate] += PlayOut(candidate);
  }
  return Done();
}

int ExpertSearch::Choice() const {
  if (candidateCount_ <= 1) return 0;
  int best = 0;
  double bestScore = 0.0;
  for (int c = 0; c < candidateCount_; ++c) {
    const double score = sums_[c] / guesses_ + reckoning_[c];
    if (c == 0 || score > bestScore + 1e-9) {
      best = c;
      bestScore = score;
    }
  }
  return candidates_[best];
}

int ChooseExpert(const Match& match, int seat, Random& random) {
  ExpertSearch search;
  search.Begin(match, seat, random);
  search.Step(search.PlayOuts());
  return search.Choice();
}

}  // namespace vuzla
