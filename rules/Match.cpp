#include "rules/Match.h"

#include <algorithm>
#include <type_traits>
#include <utility>

namespace vuzla {

static_assert(std::is_trivially_copyable_v<Match>);
static_assert(sizeof(Match) <= 1024);

MatchRules MatchRulesOf(const Settings& settings) { return MatchRulesOf(settings, RuleBookOf(settings.Rules)); }

MatchRules MatchRulesOf(const Settings& settings, const RuleBook& book) {
  MatchRules rules;
  rules.PlayerCount = static_cast<std::uint8_t>(settings.PlayerCount);
  rules.Book = book;
  rules.TargetScore = static_cast<std::int16_t>(settings.TargetScore);
  return rules;
}

std::string_view RefusalText(Refusal why) {
  switch (why) {
    case Refusal::None: return "allowed";
    case Refusal::NotDealt: return "no deal is dealt yet";
    case Refusal::DealOver: return "the deal is over";
    case Refusal::NoSuchSeat: return "no such seat at this table";
    case Refusal::NotYourTurn: return "not this seat's turn";
    case Refusal::NoSuchSlot: return "no card at that place in the hand";
    case Refusal::CardNotHeld: return "the seat does not hold that card";
  }
  return "unknown refusal";
}

Match::Match(const MatchRules& rules) : rules_(rules) {
  matchTarget_ = rules.TargetScore;
}

MatchStanding Match::Standing() const {
  MatchStanding s;
  s.WeTotal = total_[0];
  s.TheyTotal = total_[1];
  s.MatchTarget = matchTarget_;
  s.HistoryCount = historyCount_;
  for (int i = 0; i < HistoryLines; ++i) s.History[i] = {history_[i][0], history_[i][1]};
  s.MatchOver = matchOver_;
  s.HistoryReset = historyReset_;
  s.FirstDealDone = firstDealDone_;
  s.LastSeat = lastPlayed_;
  return s;
}

void Match::Resume(const MatchStanding& s) {
  total_ = {s.WeTotal, s.TheyTotal};
  matchTarget_ = s.MatchTarget;
  historyCount_ = static_cast<std::int16_t>(s.HistoryCount);
  for (int i = 0; i < HistoryLines; ++i) history_[i] = {s.History[i][0], s.History[i][1]};
  matchOver_ = s.MatchOver;
  historyReset_ = s.HistoryReset;
  firstDealDone_ = s.FirstDealDone;
  lastPlayed_ = static_cast<std::int8_t>(s.LastSeat);
}

void Match::StartDeal(UnitSource draw) {
  BeginDeal(draw);
  while (BottomIsJack()) SwapBottomJack(draw);
  DealHands();
  LayOpening();
}

void Match::BeginDeal(UnitSource draw) {
  ResetForDeal();

  // A card already in the stock is drawn again. A source stuck on taken cards (a
  // generator in a state it can never reach, such as all zero, gives one value for
  // ever) would draw without end: after far more misses in a row than a fair source
  // ever makes (the last card misses 4096 times in a row about once in 10^35
  // shuffles), the lowest card not yet in the stock is taken instead.
  constexpr int MostMisses = 4096;
  std::array<bool, CardCount> taken{};
  int misses = 0;
  for (int n = 0; n < CardCount;) {
    int c = std::clamp(static_cast<int>(draw() * CardCount), 0, CardCount - 1);
    if (taken[c] && ++misses < MostMisses) continue;
    if (taken[c]) c = static_cast<int>(std::find(taken.begin(), taken.end(), false) - taken.begin());
    misses = 0;
    taken[c] = true;
    deck_[n++] = static_cast<std::uint8_t>(c);
  }
  deckPos_ = 0;

  if (!firstDealDone_) {
    firstDealDone_ = true;
    firstSeat_ = static_cast<std::int8_t>(static_cast<int>(draw() * rules_.PlayerCount));
  } else {
    firstSeat_ = static_cast<std::int8_t>(NextFirstSeat());
  }
  turn_ = firstSeat_;
}

int Match::NextFirstSeat() const {
  // The seat before the previous first seat played its last card; two on from it
  // is one on from the previous first seat.
  const int players = rules_.PlayerCount;
  int a = lastPlayed_ + 2;
  if (a == players) a = 0;
  if (a == players + 1) a = 1;
  return a;
}

bool Match::BeginDealFrom(std::span<const std::uint8_t, CardCount> stock, int firstSeat) {
  if (inPlay_) return false;
  std::array<bool, CardCount> taken{};
  for (const std::uint8_t c : stock) {
    if (c >= CardCount || taken[c]) return false;
    taken[c] = true;
  }
  if (IsJack(stock[51])) return false;
  if (firstDealDone_ ? firstSeat != NextFirstSeat() : firstSeat < 0 || firstSeat >= rules_.PlayerCount) {
    return false;
  }
  ResetForDeal();
  std::copy(stock.begin(), stock.end(), deck_.begin());
  deckPos_ = 0;
  firstDealDone_ = true;
  firstSeat_ = static_cast<std::int8_t>(firstSeat);
  turn_ = firstSeat_;
  return true;
}

void Match::ResetForDeal() {
  if (matchOver_) {  // a side won the last deal: a new match
    matchOver_ = false;
    historyCount_ = 0;
    total_ = {};
    matchTarget_ = rules_.TargetScore;
  }
  if (historyReset_) {  // both passed the target: the lines go, the totals and target stay
    historyReset_ = false;
    historyCount_ = 0;
  }
  capturedCount_ = {};
  bonusCount_ = {};
  jackBonusCount_ = {};
  rankSeen_ = {};
  lastCapturer_ = 0;
  roundFirstCapturer_ = 0;
  dealPoints_ = {};
  scoreTable_ = {};
  handCount_ = {};
  tableCount_ = 0;
  lastRound_ = false;
  playedThisRound_ = 0;
  jacksReturned_ = 0;
  dealOver_ = false;
  inPlay_ = false;
  result_ = MatchResult::None;
}

void Match::SwapBottomJack(UnitSource draw) {
  // Nothing has been dealt yet, so any position 0..50 may receive the jack.
  const int r = static_cast<int>(draw() * 51);
  std::swap(deck_[r], deck_[51]);
}

void Match::DealHands() {
  const int players = rules_.PlayerCount;
  for (int pass = 0; pass < rules_.Book.HandSize; ++pass) {
    for (int k = 0; k < players; ++k) {
      const int seat = (firstSeat_ + k) % players;
      hands_[seat][handCount_[seat]++] = deck_[deckPos_++];
    }
  }
}

int Match::LayOpening() {
  int returned = 0;
  for (int pass = 1; pass <= 4; ++pass) {
    const int id = deck_[deckPos_++];
    AddToTable(id);
    if (pass == 4 && IsJack(id)) {
      // The jack goes under the stock, face up, and becomes its last card; the
      // undealt stock closes up over its place. Its count in RankSeen stays.
      for (int i = deckPos_; i <= 51; ++i) deck_[i - 1] = deck_[i];
      deck_[51] = static_cast<std::uint8_t>(id);
      ++jacksReturned_;
      ++returned;
      --deckPos_;
      --tableCount_;
      --pass;  // a replacement is dealt as the fourth card
    }
  }
  // The turn goes to the first seat.
  turn_ = firstSeat_;
  inPlay_ = true;
  return returned;
}

void Match::AddToTable(int id) {
  ++rankSeen_[RankOf(id)];
  table_[tableCount_++] = static_cast<std::uint8_t>(id);
}

void Match::TakeTable(Team team) {
  const int t = Index(team);
  for (int i = 0; i < tableCount_; ++i) {
    const int id = table_[i];
    captured_[t][capturedCount_[t]++] = table_[i];
    // The points of each card taken, by the rows of the score page.
    const CardPoints& points = rules_.Book.Points;
    if (const int special = points.Special(id); special > 0) {
      scoreTable_[SpecialsRow][t] = static_cast<std::int16_t>(scoreTable_[SpecialsRow][t] + special);
    } else if (const int rank = RankOf(id); points.RankScores(rank)) {
      ++scoreTable_[rank == 1 ? AcesRow : HonoursRow][t];
    }
  }
  tableCount_ = 0;
  ScoreDeal();
}

void Match::ScoreDeal() {
  for (int t = 0; t < 2; ++t) {
    scoreTable_[CardsRow][t] = capturedCount_[t];
    scoreTable_[BonusRow][t] = static_cast<std::int16_t>(10 * bonusCount_[t] + 10 * jackBonusCount_[t]);
    dealPoints_[t] = static_cast<std::int16_t>(scoreTable_[HonoursRow][t] + scoreTable_[AcesRow][t] +
                                               scoreTable_[SpecialsRow][t] + scoreTable_[BonusRow][t]);
  }
  // The side with more cards gets 3 points; on a tie nobody does.
  if (capturedCount_[0] > capturedCount_[1]) dealPoints_[0] += 3;
  if (capturedCount_[0] < capturedCount_[1]) dealPoints_[1] += 3;
}

PlayOutcome Match::Play(int seat, int handIndex) {
  PlayOutcome outcome;
  std::uint8_t* hand = hands_[seat].data();
  const int id = hand[handIndex];
  for (int i = handIndex + 1; i < handCount_[seat]; ++i) hand[i - 1] = hand[i];
  --handCount_[seat];
  outcome.Seat = static_cast<std::int8_t>(seat);
  outcome.CardId = static_cast<std::int8_t>(id);
  outcome.Slot = static_cast<std::int8_t>(handIndex);
  lastPlayed_ = static_cast<std::int8_t>(seat);
  turn_ = static_cast<std::int8_t>(seat + 1 == rules_.PlayerCount ? 0 : seat + 1);

  ++playedThisRound_;
  AddToTable(id);
  const int n = tableCount_;
  if (n >= 2) {
    const int topRank = RankOf(table_[n - 1]);
    const int belowRank = RankOf(table_[n - 2]);
    if (topRank == belowRank || topRank == JackRank) {
      lastCapturer_ = static_cast<std::int8_t>(seat);
      const Team team = TeamOfSeat(seat);
      const bool lastCard = lastRound_ && playedThisRound_ == rules_.CardsPerRound();
      const bool noBonus = lastCard && LastCardMakesNoBonus(rules_.Book, rules_.PlayerCount);
      outcome.Capture = Capture::Pile;
      if (topRank == belowRank && n == 2 && !noBonus) {
        outcome.Capture = Capture::Bonus;
        ++bonusCount_[Index(team)];
        if (topRank == JackRank) {
          ++jackBonusCount_[Index(team)];
          outcome.JackBonus = true;
        }
      }
      outcome.Taken = static_cast<std::int8_t>(n);
      TakeTable(team);
    }
  }
  roundPlays_[playedThisRound_ - 1] = {static_cast<std::uint8_t>(id), static_cast<std::uint8_t>(outcome.Taken)};
  EndOfRound(outcome);
  return outcome;
}

Refusal Match::CheckPlay(int seat, int handIndex) const {
  if (dealOver_) return Refusal::DealOver;
  if (!inPlay_) return Refusal::NotDealt;
  if (seat < 0 || seat >= rules_.PlayerCount) return Refusal::NoSuchSeat;
  if (seat != turn_) return Refusal::NotYourTurn;
  if (handIndex < 0 || handIndex >= handCount_[seat]) return Refusal::NoSuchSlot;
  return Refusal::None;
}

CheckedPlay Match::TryPlay(int seat, int handIndex) {
  CheckedPlay checked;
  checked.Refused = CheckPlay(seat, handIndex);
  if (checked.Played()) checked.Outcome = Play(seat, handIndex);
  return checked;
}

int Match::SlotOfCard(int seat, int cardId) const {
  if (seat < 0 || seat >= MaxSeats) return -1;
  for (int i = 0; i < handCount_[seat]; ++i)
    if (hands_[seat][i] == cardId) return i;
  return -1;
}

CheckedPlay Match::TryPlayCard(int seat, int cardId) {
  const int slot = SlotOfCard(seat, cardId);
  CheckedPlay checked;
  checked.Refused = CheckPlay(seat, slot);
  if (checked.Refused == Refusal::NoSuchSlot) checked.Refused = Refusal::CardNotHeld;
  if (checked.Played()) checked.Outcome = Play(seat, slot);
  return checked;
}

void Match::EndOfRound(PlayOutcome& outcome) {
  const int cardsPerRound = rules_.CardsPerRound();
  if (playedThisRound_ != cardsPerRound) return;  // the hands are not empty yet
  if (!lastRound_) {
    playedThisRound_ = 0;
    roundFirstCapturer_ = lastCapturer_;
    if (deckPos_ >= 51 - cardsPerRound) lastRound_ = true;  // one more set of hands left
    DealHands();
    outcome.NewHands = true;
    return;
  }
  if (tableCount_ >= 1) {  // the remainders go to the side that captured last
    outcome.RemaindersTo = TeamOfSeat(lastCapturer_);
    outcome.Remainders = static_cast<std::int8_t>(tableCount_);
    TakeTable(outcome.RemaindersTo);
  }
  CloseDeal();
  outcome.DealOver = true;
  outcome.MatchOver = matchOver_;
}

void Match::CloseDeal() {
  dealOver_ = true;
  inPlay_ = false;
  if (historyCount_ == HistoryLines) {  // fold the history into one line of the totals so far
    history_[0] = total_;
    historyCount_ = 1;
  }
  history_[historyCount_][0] = dealPoints_[0];
  history_[historyCount_][1] = dealPoints_[1];
  ++historyCount_;
  total_[0] += dealPoints_[0];
  total_[1] += dealPoints_[1];
  result_ = MatchResult::None;
  const bool weAbove = total_[0] > matchTarget_;
  const bool theyAbove = total_[1] > matchTarget_;
  if (weAbove != theyAbove) {
    result_ = weAbove ? MatchResult::WeWon : MatchResult::WeLost;
    matchOver_ = true;
  } else if (weAbove && theyAbove) {  // both passed it: play on to a higher target
    matchTarget_ += 100;
    historyReset_ = true;
  }
}

void Match::GuessUnseen(int seat, std::span<const std::uint8_t> cards) {
  // The bottom card and the jacks put back under it were face up.
  const int firstFaceUp = 51 - jacksReturned_;
  std::array<bool, CardCount> faceUp{};
  for (int p = firstFaceUp; p <= 51; ++p) faceUp[deck_[p]] = true;
  std::size_t next = 0;
  for (int s = 0; s < rules_.PlayerCount; ++s) {
    if (s == seat) continue;
    for (int i = 0; i < handCount_[s]; ++i) {
      if (!faceUp[hands_[s][i]] && next < cards.size()) hands_[s][i] = cards[next++];
    }
  }
  for (int p = deckPos_; p < firstFaceUp && next < cards.size(); ++p) deck_[p] = cards[next++];
}

}  // namespace vuzla
