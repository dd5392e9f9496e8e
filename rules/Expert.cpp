/*
 * Picks a card by playing guessed deals out to their end and averaging the results. Begin reduces
 * the hand to distinct candidates, sets how many play-outs to run, and has ReadRound rebuild what
 * the opponents saw at their plays this round. Step then runs the play-outs: DrawGuess shuffles
 * the unseen cards until Likelihood lets a guess through, and PlayOut plays one candidate on a
 * copy of the match. Choice, Value and BonusAgainst read the running sums, so they hold final
 * figures only after Step has returned true.
 */
#include "rules/Expert.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "rules/Computer.h"

namespace vuzla {

namespace {

// A match won outweighs the points of the deal that wins it.
constexpr double MatchWin = 50.0;

// Cards of the same rank and the same points play alike.
bool SameKind(int a, int b, const CardPoints& points) {
  return RankOf(a) == RankOf(b) && points.Of(a) == points.Of(b);
}

}  // namespace

// From the side of seat's team: a lost match for We is a win for They, hence the comparison of two
// booleans. A They seat with WeLost gives false == false, so won is true and 50 is added.
double DealResultFor(const Match& match, int seat) {
  const Team ours = TeamOfSeat(seat);
  const Team theirs = ours == Team::We ? Team::They : Team::We;
  const double difference = match.DealPoints(ours) - match.DealPoints(theirs);
  if (!match.MatchOver()) return difference;
  const bool won = (match.Result() == MatchResult::WeWon) == (ours == Team::We);
  return difference + (won ? MatchWin : -MatchWin);
}

// Only the pointer to random is kept and nothing is drawn here, so the generator must outlive the
// calls to Step. The match is copied, and later changes to the caller's match do not reach the
// search.
void ExpertSearch::Begin(const Match& match, int seat, Random& random) {
  match_ = match;
  seat_ = seat;
  random_ = &random;
  sums_ = {};
  bonusesAgainst_ = {};
  guesses_ = 0;
  next_ = 0;
  total_ = 0;
  const SeatView view = SeatViewOf(match, seat);
  std::array<double, MaxHandSize> values{};
  HardValues(view, std::span(values).first(view.HandCount));
  candidateCount_ = 0;
  for (int i = 0; i < view.HandCount; ++i) {
    bool known = false;
    for (int c = 0; c < candidateCount_; ++c) {
      known = known || SameKind(view.Hand[candidates_[c]], view.Hand[i], view.Points);
    }
    if (known) continue;
    reckoning_[candidateCount_] = values[i];
    candidates_[candidateCount_++] = static_cast<std::int8_t>(i);
  }
  // total_ is still 0 here, so Done() is true at once and Step does nothing.
  if (candidateCount_ <= 1) return;  // one kind of card: nothing to weigh
  // The unseen cards in the order of their ids, so that where they really are has
  // no say in the guesses.
  unseenCount_ = 0;
  for (int id = 0; id < CardCount; ++id) {
    if (view.Where[id] == WhereUnknown) unseen_[unseenCount_++] = static_cast<std::uint8_t>(id);
  }
  const int plays = std::max(1, view.CardsToPlay());
  const int scale = match.Rules().Book.HandSize <= ExpertShortHand ? ExpertShortHandScale : 1;
  // With scale 1, 5 candidates and 24 plays left, 24000 / 120 gives 200 guesses and 1000
  // play-outs; with 2 candidates the 500 is cut to 240. The scale raises the budget and the upper
  // bound, not the lower one.
  guesses_ = std::clamp(scale * ExpertPlayBudget / (candidateCount_ * plays), ExpertMinGuesses,
                        scale * ExpertMaxGuesses);
  total_ = guesses_ * candidateCount_;
  ReadRound(match, view);
}

void ExpertSearch::ReadRound(const Match& match, const SeatView& view) {
  pastCount_ = 0;
  const int players = view.Players;
  const auto plays = match.RoundPlays();
  const int count = static_cast<int>(plays.size());
  if (count == 0) return;
  // Counts back from the seat to move. The second addition of players is needed because % keeps a
  // negative sign: with 4 players, Turn() 1 and 6 plays, play 0 gives -5 % 4 = -1, then seat 3.
  auto seatOf = [&](int i) { return ((match.Turn() - count + i) % players + players) % players; };

  // The hidden cards of each other seat now, and where a guess puts them: seat by
  // seat, as GuessUnseen deals them.
  std::array<int, MaxSeats> hidden{}, guessFrom{};
  // The offsets must follow the dealing order of Match::GuessUnseen, which skips this seat and any
  // face-up card; otherwise Likelihood would judge other hands than PlayOut plays.
  for (int s = 0, offset = 0; s < players; ++s) {
    if (s == seat_) continue;
    int faceUp = 0;
    for (int id = 0; id < CardCount; ++id) faceUp += view.Where[id] == s ? 1 : 0;
    hidden[s] = match.HandCount(s) - faceUp;
    guessFrom[s] = offset;
    offset += hidden[s];
  }
  // The seat that had captured last before each play.
  std::array<int, MaxSeats * MaxHandSize> capturer{};
  for (int i = 0, last = match.RoundFirstCapturer(); i < count; ++i) {
    capturer[i] = last;
    if (plays[i].Taken > 0) last = seatOf(i);
  }

  // Back from now, one play at a time: the pile and the cards taken before it.
  std::array<int, CardCount> table{};
  int tableCount = 0;
  for (const int id : match.Table()) table[tableCount++] = id;
  const std::array<std::span<const std::uint8_t>, 2> captured = {match.Captured(Team::We),
                                                                  match.Captured(Team::They)};
  // Captured cards are only ever appended, so an earlier state of a pile is a shorter prefix of
  // it, and lowering these counts undoes captures.
  std::array<int, 2> taken = {static_cast<int>(captured[0].size()), static_cast<int>(captured[1].size())};
  std::array<int, MaxSeats> handCounts{};
  for (int s = 0; s < players; ++s) handCounts[s] = match.HandCount(s);

  for (int i = count - 1; i >= 0; --i) {
    const int card = plays[i].CardId;
    const int seat = seatOf(i);
    const int team = Index(TeamOfSeat(seat));
    if (plays[i].Taken == 0) {
      if (tableCount == 0 || table[tableCount - 1] != card) return;  // not a round that was played
      --tableCount;
    } else {
      // TakeTable appends the table from bottom to top, the played card last. With 10 cards taken
      // and t = 3, index 9 must be the played card, indexes 7 and 8 go back to the table, and 7
      // cards stay taken.
      const int t = plays[i].Taken;
      if (tableCount != 0 || taken[team] < t || captured[team][taken[team] - 1] != card) return;
      for (int j = 0; j < t - 1; ++j) table[j] = captured[team][taken[team] - t + j];
      tableCount = t - 1;
      taken[team] -= t;
    }
    // Counted for every seat, before the skip below, because the views of earlier plays need the
    // hand sizes of all players. An opponent with no hidden cards is skipped, as a guess cannot
    // change its hand.
    ++handCounts[seat];
    if (TeamOfSeat(seat) == TeamOfSeat(seat_) || hidden[seat] == 0) continue;

    PastPlay& past = past_[pastCount_++];
    SeatView& then = past.View;
    then = view;
    then.Seat = seat;
    then.HandCounts = handCounts;
    then.TableCount = tableCount;
    std::copy_n(table.begin(), tableCount, then.Table.begin());
    then.WeCards = taken[0];
    then.TheyCards = taken[1];
    then.LastCapturer = capturer[i];
    then.Where.fill(WhereUnknown);
    for (int j = 0; j < tableCount; ++j) then.Where[table[j]] = WhereTable;
    for (int t = 0; t < 2; ++t) {
      for (int j = 0; j < taken[t]; ++j) then.Where[captured[t][j]] = WhereTable;
    }
    MarkFaceUpStock(match, then);
    // Its hand: the cards it played from this one on, the face-up ones it holds.
    then.HandCount = 0;
    for (int j = i; j < count; ++j) {
      if (seatOf(j) != seat) continue;
      then.Hand[then.HandCount++] = plays[j].CardId;
      then.Where[plays[j].CardId] = static_cast<std::int8_t>(seat);
    }
    for (int id = 0; id < CardCount; ++id) {
      if (view.Where[id] == seat) then.Hand[then.HandCount++] = id;
    }
    past.Known = then.HandCount;
    past.Card = card;
    past.GuessFrom = guessFrom[seat];
    past.GuessCount = hidden[seat];
    // Cards played from here on, face-up cards still held and hidden cards must add up to the hand
    // before the play.
    if (past.Known + past.GuessCount != handCounts[seat]) {  // cannot be: read nothing
      pastCount_ = 0;
      return;
    }
  }
}

// Summing the shortfalls and taking one exponential equals multiplying the weights of the single
// plays. Shortfalls of 0.5 and 0 give exp(-1), about 0.37; with no past plays the result is 1.
double ExpertSearch::Likelihood(std::span<const std::uint8_t> guess) const {
  double exponent = 0.0;
  for (int k = 0; k < pastCount_; ++k) {
    const PastPlay& past = past_[k];
    SeatView then = past.View;
    for (int j = 0; j < past.GuessCount; ++j) {
      const int id = guess[static_cast<std::size_t>(past.GuessFrom + j)];
      then.Hand[then.HandCount++] = id;
      then.Where[id] = static_cast<std::int8_t>(past.View.Seat);
    }
    std::array<double, MaxHandSize> values{};
    HardValues(then, std::span(values).first(then.HandCount));
    double best = values[0], played = 0.0;
    for (int j = 0; j < then.HandCount; ++j) {
      best = std::max(best, values[j]);
      if (then.Hand[j] == past.Card) played = values[j];
    }
    exponent += played - best;
  }
  return std::exp(ExpertPlaySharpness * exponent);
}

void ExpertSearch::DrawGuess() {
  for (int draws = 1;; ++draws) {
    // A Fisher-Yates shuffle; starting from the previous guess's order does not bias it.
    for (int i = unseenCount_ - 1; i > 0; --i) {
      const int j = static_cast<int>(random_->Unit() * (i + 1));
      std::swap(unseen_[i], unseen_[j]);
    }
    if (pastCount_ == 0 || draws == ExpertMaxDraws) return;
    const double likelihood = Likelihood(std::span(unseen_).first(unseenCount_));
    if (likelihood >= 1.0 || random_->Unit() < likelihood) return;
  }
}

double ExpertSearch::PlayOut(int candidate) {
  Match world = match_;
  // The guess goes in before the first play, since that play may end the round and deal new hands
  // from the stock. The seat's own hand is untouched, so the candidate's index stays valid.
  world.GuessUnseen(seat_, std::span(unseen_).first(unseenCount_));
  world.Play(seat_, candidates_[candidate]);
  bool answered = false;  // the seat has played again, or its partner has
  while (!world.DealOver()) {
    const int seat = world.Turn();
    const PlayOutcome outcome = world.Play(seat, ChooseHard(SeatViewOf(world, seat)));
    // At most one bonus is counted per play-out, which keeps BonusAgainst between 0 and 1.
    if (answered) continue;
    if (TeamOfSeat(seat) == TeamOfSeat(seat_)) {
      answered = true;
    } else if (outcome.Capture == Capture::Bonus) {
      ++bonusesAgainst_[static_cast<std::size_t>(candidate)];
      answered = true;
    }
  }
  return DealResultFor(world, seat_);
}

bool ExpertSearch::Step(int playOuts) {
  for (int k = 0; k < playOuts && next_ < total_; ++k, ++next_) {
    // Candidates take turns on the same guess: with 3 of them, play-out 7 is candidate 1 on the
    // third guess. The guess stays in unseen_, so a Step may stop between candidates.
    const int candidate = next_ % candidateCount_;
    if (candidate == 0) DrawGuess();  // a new guess, shared by every candidate
    sums_[candidate] += PlayOut(candidate);
  }
  return Done();
}

int ExpertSearch::Choice() const {
  if (candidateCount_ <= 1) return 0;
  int best = 0;
  double bestScore = 0.0;
  for (int c = 0; c < candidateCount_; ++c) {
    const double score = Value(c);
    // The margin keeps rounding noise from deciding; on a tie the earlier hand index stays.
    if (c == 0 || score > bestScore + 1e-9) {
      best = c;
      bestScore = score;
    }
  }
  return candidates_[best];
}

// handIndex refers to the hand as it was at Begin, before the chosen card is played.
int ExpertSearch::CandidateOf(int handIndex) const {
  const std::span<const std::uint8_t> hand = match_.HandOf(seat_);
  const CardPoints& points = match_.Rules().Book.Points;
  for (int c = 0; c < candidateCount_; ++c) {
    if (SameKind(hand[static_cast<std::size_t>(candidates_[c])], hand[static_cast<std::size_t>(handIndex)], points))
      return c;
  }
  return 0;
}

double ExpertSearch::Value(int c) const {
  // Also keeps the division below from dividing by zero.
  if (guesses_ == 0 || candidateCount_ <= 1) return reckoning_[static_cast<std::size_t>(c)];
  return sums_[static_cast<std::size_t>(c)] / guesses_ + reckoning_[static_cast<std::size_t>(c)];
}

double ExpertSearch::BonusAgainst(int c) const {
  if (guesses_ == 0 || candidateCount_ <= 1) return 0.0;
  return static_cast<double>(bonusesAgainst_[static_cast<std::size_t>(c)]) / guesses_;
}

int ChooseExpert(const Match& match, int seat, Random& random) {
  ExpertSearch search;
  search.Begin(match, seat, random);
  search.Step(search.PlayOuts());
  return search.Choice();
}

}  // namespace vuzla
