#pragma once
// The match as a value: everything that decides play and score, and nothing of
// frames, sprites, pixels, sounds or the clock. It is trivially copyable and small,
// so a search may copy it freely and a save may write its bytes; it is played
// forward one card at a time, and each play resolves its whole effect at once.
//
// A deal from the start, straight on the rules:
//
//   vuzla::Match match(MatchRulesOf(settings));
//   match.StartDeal(draw);                 // shuffle, turn the bottom card, deal, open
//   while (!match.DealOver()) {
//     const int seat = match.Turn();
//     const PlayOutcome what = match.Play(seat, ChooseCard(match, seat, draw));
//   }
//   match.StartDeal(draw);                 // the next deal (a new match after a win)
//
// StartDeal is also available in its steps (BeginDeal, SwapBottomJack, DealHands,
// LayOpening), for a caller that shows them one after the other.
//
// Play trusts its caller (the computer players, a search). A play from a caller that
// cannot vouch for it (a person, a remote seat, a replay) goes through TryPlay or
// TryPlayCard, which refuse it, changing nothing, and say why:
//
//   const CheckedPlay checked = match.TryPlayCard(seat, cardId);
//   if (checked.Refused != Refusal::None) Log(RefusalText(checked.Refused));
//
// What each step did, as events and as each seat may see them: rules/Events.h.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "rules/Cards.h"
#include "rules/Random.h"
#include "rules/RuleSet.h"
#include "rules/Settings.h"

namespace vuzla {

enum class Team : std::uint8_t { We, They };

// Seats 0 and 2 play as We, seats 1 and 3 as They.
constexpr Team TeamOfSeat(int seat) { return seat == 1 || seat == 3 ? Team::They : Team::We; }
constexpr int Index(Team team) { return team == Team::We ? 0 : 1; }

inline constexpr int MaxSeats = 4;

// What decides play and score: the rule set's row and what the player chose.
struct MatchRules {
  RuleBook Book = RuleBookOf(RuleSet::Vuzla);
  std::uint8_t PlayerCount = 4;  // 2 or 4
  std::int16_t TargetScore = 150;  // the chosen target: a side wins with a total above it
  bool operator==(const MatchRules&) const = default;

  int CardsPerRound() const { return Book.HandSize * PlayerCount; }
};
MatchRules MatchRulesOf(const Settings& settings);  // the settings' rule set
MatchRules MatchRulesOf(const Settings& settings, const RuleBook& book);

// How the last deal left the match.
enum class MatchResult : std::uint8_t { None, WeWon, WeLost };

inline constexpr int HistoryLines = 5;  // deal lines on the score page

enum class Capture : std::uint8_t {
  None,   // the card stays on the pile
  Pile,   // the card takes the pile (same rank as the card under it, or a jack)
  Bonus,  // the card takes a lone card of its rank: a Vuzla, pishti or zing
};

// What one play did, in the order it happened.
struct PlayOutcome {
  std::int8_t Seat = 0;
  std::int8_t CardId = 0;
  std::int8_t Slot = 0;            // its place in the hand it left
  vuzla::Capture Capture = Capture::None;
  bool JackBonus = false;          // the bonus capture of a lone jack by a jack
  std::int8_t Taken = 0;           // cards the capture took, the played card among them
  bool NewHands = false;           // every hand was empty: the next hands were dealt
  std::int8_t Remainders = 0;      // cards left on the table that went to RemaindersTo
  Team RemaindersTo = Team::We;
  bool DealOver = false;           // the deal is scored and closed
  bool MatchOver = false;          // ... and a side won the match
  bool operator==(const PlayOutcome&) const = default;
};

// Why a play was refused.
enum class Refusal : std::uint8_t {
  None,         // the play is allowed
  NotDealt,     // no deal has been dealt and opened yet
  DealOver,     // the deal is over: the next one has to be started
  NoSuchSeat,   // the seat does not play at this table
  NotYourTurn,  // another seat is to play
  NoSuchSlot,   // the hand index is outside the seat's hand
  CardNotHeld,  // the card is not in the seat's hand
};
std::string_view RefusalText(Refusal why);  // for logs, in English

// A checked play: refused (and nothing changed), or played with this outcome.
struct CheckedPlay {
  Refusal Refused = Refusal::None;
  PlayOutcome Outcome{};
  bool Played() const { return Refused == Refusal::None; }
};

// One play of the current round, as every seat saw it.
struct RoundPlay {
  std::uint8_t CardId = 0;
  std::uint8_t Taken = 0;  // cards the capture took, the played card among them; 0 when none
  bool operator==(const RoundPlay&) const = default;
};

// The whole match between two deals (and before the first): a deal started from it
// and from the generator's state is dealt and played as it would have been.
struct MatchStanding {
  int WeTotal = 0;
  int TheyTotal = 0;
  int MatchTarget = 0;
  int HistoryCount = 0;
  std::array<std::array<int, 2>, HistoryLines> History{};  // [line][team]
  bool MatchOver = false;     // a side has won: the next deal starts a new match
  bool HistoryReset = false;  // both passed the target: the next deal clears the history
  bool FirstDealDone = false;
  int LastSeat = 0;  // the seat that played the last card of the last deal
  bool operator==(const MatchStanding&) const = default;
};

class Match {
 public:
  Match() = default;
  explicit Match(const MatchRules& rules);
  bool operator==(const Match&) const = default;

  // ---- Dealing ----------------------------------------------------------------
  // The whole start of a deal: BeginDeal, then SwapBottomJack while the bottom card
  // is a jack, DealHands and LayOpening.
  void StartDeal(UnitSource draw);
  // The new-match and history resets, the shuffle (one draw a card, drawn again
  // when taken) and, at the first deal only, the first seat (one draw); later deals
  // start one seat on. The bottom card of the stock is turned up.
  void BeginDeal(UnitSource draw);
  // BeginDeal with the stock as it lay once the bottom jacks were swapped away, for a
  // deal played again from its record. False, changing nothing, while a deal is in
  // play, when stock is not the 52 cards with a bottom card other than a jack, or when
  // firstSeat is not the seat this deal starts from (any seat at a match's first deal).
  bool BeginDealFrom(std::span<const std::uint8_t, CardCount> stock, int firstSeat);
  bool BottomIsJack() const { return IsJack(deck_[51]); }
  // A turned-up jack goes back into the stock at a random place (one draw).
  void SwapBottomJack(UnitSource draw);
  // One card at a time to each seat in turn from the first seat, as many rounds as
  // the rule set's hand size.
  void DealHands();
  // Four cards to the table; while the fourth is a jack it goes under the stock,
  // face up, and the next card replaces it. Returns the jacks that went back.
  int LayOpening();

  // ---- Play -------------------------------------------------------------------
  // Plays card handIndex (0 .. HandCount(seat) - 1) of seat, which must be Turn().
  // Resolves the capture, the bonus capture, the new hands when every hand is
  // empty, the remainders at the end of the deal, and the scoring and closing of
  // the deal. Draws nothing.
  PlayOutcome Play(int seat, int handIndex);
  // None when Play(seat, handIndex) is a play of the rules: the deal is open, it is
  // seat's turn and handIndex is within its hand.
  Refusal CheckPlay(int seat, int handIndex) const;
  // Play after CheckPlay; a refused play changes nothing.
  CheckedPlay TryPlay(int seat, int handIndex);
  // The same with the card named instead of its place in the hand.
  CheckedPlay TryPlayCard(int seat, int cardId);
  // Where cardId lies in seat's hand, or -1 when seat does not hold it.
  int SlotOfCard(int seat, int cardId) const;

  // ---- What a seat may see ----------------------------------------------------
  const MatchRules& Rules() const { return rules_; }
  int Turn() const { return turn_; }
  int FirstSeat() const { return firstSeat_; }
  // The hand of a seat, in the order its cards were dealt; every card of it is a legal
  // play, so a seat has HandCount(seat) plays to choose from.
  std::span<const std::uint8_t> HandOf(int seat) const {
    return std::span(hands_[seat]).first(handCount_[seat]);
  }
  int HandCount(int seat) const { return handCount_[seat]; }
  // The table pile, bottom first, top card last.
  std::span<const std::uint8_t> Table() const { return std::span(table_).first(tableCount_); }
  // Cards of each rank (1..13) laid on the table in this deal, opening cards included.
  int RankSeen(int rank) const { return rankSeen_[rank]; }
  // The face-up bottom card of the stock, which the dealer gets last.
  int BottomCard() const { return deck_[51]; }
  // The hands now dealt use up the stock.
  bool LastRound() const { return lastRound_; }
  int StockLeft() const { return 52 - deckPos_; }
  int PlayedThisRound() const { return playedThisRound_; }
  // The plays since the hands were last dealt, first first. Play i was made by
  // seat Turn() - PlayedThisRound() + i (modulo the players).
  std::span<const RoundPlay> RoundPlays() const {
    return std::span(roundPlays_).first(playedThisRound_);
  }
  // The seat that had captured last when the hands were dealt.
  int RoundFirstCapturer() const { return roundFirstCapturer_; }
  int JacksReturned() const { return jacksReturned_; }
  int LastCapturer() const { return lastCapturer_; }
  bool DealOver() const { return dealOver_; }
  // The deal is dealt and opened and not over: a card may be played.
  bool InPlay() const { return inPlay_; }
  bool MatchOver() const { return matchOver_; }

  // ---- The deal's and the match's score ---------------------------------------
  std::span<const std::uint8_t> Captured(Team team) const {
    return std::span(captured_[Index(team)]).first(capturedCount_[Index(team)]);
  }
  int CapturedCount(Team team) const { return capturedCount_[Index(team)]; }
  int BonusCount(Team team) const { return bonusCount_[Index(team)]; }
  int JackBonusCount(Team team) const { return jackBonusCount_[Index(team)]; }
  // Points of the deal so far: the cards taken, 3 for more cards, the bonuses.
  int DealPoints(Team team) const { return dealPoints_[Index(team)]; }
  int ScoreOf(ScoreRow row, Team team) const { return scoreTable_[row][Index(team)]; }
  int Total(Team team) const { return total_[Index(team)]; }
  int MatchTarget() const { return matchTarget_; }
  int HistoryCount() const { return historyCount_; }
  // Line i (0 oldest) of the score page's history.
  int History(int line, Team team) const { return history_[line][Index(team)]; }
  MatchResult Result() const { return result_; }

  // Between two deals: what carries over to the next one, and taking it up again.
  MatchStanding Standing() const;
  void Resume(const MatchStanding& standing);

  // ---- Guesses of a search -----------------------------------------------------
  // Puts cards, in their order, into every place that seat cannot see: first the
  // other seats' hands, seat by seat in slot order, skipping the cards they were
  // dealt face up from the bottom of the stock; then the face-down stock, in
  // dealing order. cards holds as many cards as those places, which are exactly
  // the cards the seat has not seen.
  void GuessUnseen(int seat, std::span<const std::uint8_t> cards);

  // The stock in dealing order (position 51 the bottom card) and the next position.
  // Not what a seat may see: a fair player reads only BottomCard of it.
  std::span<const std::uint8_t, CardCount> Stock() const { return deck_; }
  int StockPosition() const { return deckPos_; }

 private:
  friend class MatchBuilder;  // tests lay out positions by hand
  friend struct MatchCoding;  // a match as bytes (rules/Encoding.h)

  void ResetForDeal();
  int NextFirstSeat() const;
  void AddToTable(int id);
  void TakeTable(Team team);
  void EndOfRound(PlayOutcome& outcome);
  void ScoreDeal();
  void CloseDeal();

  MatchRules rules_{};
  std::array<std::uint8_t, CardCount> deck_{};
  std::array<std::array<std::uint8_t, MaxHandSize>, MaxSeats> hands_{};
  std::array<std::uint8_t, MaxSeats> handCount_{};
  std::array<std::uint8_t, CardCount> table_{};
  std::array<std::array<std::uint8_t, CardCount>, 2> captured_{};
  std::array<std::uint8_t, 2> capturedCount_{};
  std::array<std::uint8_t, 14> rankSeen_{};
  std::array<std::uint8_t, 2> bonusCount_{};
  std::array<std::uint8_t, 2> jackBonusCount_{};
  std::uint8_t tableCount_ = 0;
  std::uint8_t deckPos_ = 0;
  std::uint8_t playedThisRound_ = 0;
  std::uint8_t jacksReturned_ = 0;
  std::int8_t turn_ = 0;
  std::int8_t firstSeat_ = 0;
  std::int8_t lastPlayed_ = 0;
  std::int8_t lastCapturer_ = 0;
  bool lastRound_ = false;
  bool firstDealDone_ = false;
  bool dealOver_ = false;
  bool inPlay_ = false;
  bool matchOver_ = false;
  bool historyReset_ = false;
  MatchResult result_ = MatchResult::None;
  std::int32_t matchTarget_ = 150;
  std::int16_t historyCount_ = 0;
  std::array<std::array<std::int16_t, 2>, ScoreRows> scoreTable_{};
  std::array<std::int16_t, 2> dealPoints_{};
  std::array<std::int32_t, 2> total_{};
  std::array<std::array<std::int32_t, 2>, HistoryLines> history_{};
  std::array<RoundPlay, MaxSeats * MaxHandSize> roundPlays_{};
  std::int8_t roundFirstCapturer_ = 0;
};

}  // namespace vuzla
