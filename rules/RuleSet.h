#pragma once
// The rule sets as data: one row each of what differs between them. The capture
// rule, the bonus capture, the deal and the bonus and most-cards points are the same
// for all of them.
//
// A variant is one more RuleBook value. A Match holds its RuleBook by value (plain
// numbers, no pointers), so a row made anywhere, a test's or a tool's, plays like the
// game's own rows without being registered.

#include <array>
#include <cstdint>
#include <span>

#include "rules/Cards.h"

namespace vuzla {

// The rule sets the game offers; kept files name them by RuleSetNames.
enum class RuleSet { Vuzla = 0, Pishti = 1, Zing = 2 };
inline constexpr int RuleSetCount = 3;
inline constexpr std::array<RuleSet, RuleSetCount> RuleSets{RuleSet::Vuzla, RuleSet::Pishti, RuleSet::Zing};
inline constexpr std::array<const char*, RuleSetCount> RuleSetNames{"Vuzla", "Pishti", "Zing"};

// Rows of a deal's score table.
enum ScoreRow : std::uint8_t { CardsRow, HonoursRow, AcesRow, SpecialsRow, BonusRow };
inline constexpr int ScoreRows = 5;

// What a captured card scores. The ten of diamonds and the two of clubs score their
// own points; any other card scores 1 when its rank is among OnePointRanks (an ace
// in the aces row, another rank in the honours row), else nothing.
struct CardPoints {
  std::uint8_t TenOfDiamonds = 0;
  std::uint8_t TwoOfClubs = 0;
  std::uint16_t OnePointRanks = 0;  // bit r set: a card of rank r (1..13) scores 1

  // The special cards' points; 0 for every other card.
  constexpr int Special(int id) const {
    const Card card = Card::FromId(id);
    if (card.IsTenOfDiamonds()) return TenOfDiamonds;
    if (card.IsTwoOfClubs()) return TwoOfClubs;
    return 0;
  }
  constexpr bool RankScores(int rank) const { return ((OnePointRanks >> rank) & 1) != 0; }
  // Everything the card scores.
  constexpr int Of(int id) const {
    if (const int special = Special(id); special > 0) return special;
    return RankScores(RankOf(id)) ? 1 : 0;
  }
  bool operator==(const CardPoints&) const = default;
};

constexpr std::uint16_t RanksOf(std::initializer_list<int> ranks) {
  std::uint16_t bits = 0;
  for (const int rank : ranks) bits = static_cast<std::uint16_t>(bits | 1u << rank);
  return bits;
}

// What a line of the score page is labelled with.
enum class ScoreLabel : std::uint8_t { Cards, Aces, Honours, Jacks, Specials, Bonus };
// The word of the bonus capture: the score page's label of its row and what the
// table says of it.
enum class BonusWord : std::uint8_t { Vuzla, Pishti, Zing };

// One line of the score page under its heads: the row it shows, and its label.
struct ScoreLine {
  ScoreRow Row = CardsRow;
  ScoreLabel Label = ScoreLabel::Cards;
  bool operator==(const ScoreLine&) const = default;
};

// Whether the last card of a deal can make a bonus capture.
enum class LastCardBonus : std::uint8_t {
  Always,
  NotWithFourPlayers,  // four players: the last card takes a lone card without a bonus
};

inline constexpr int MaxTargets = 4;
inline constexpr int MaxHandSize = 6;

struct RuleBook {
  // Cards dealt to each seat at a time, 1 to MaxHandSize; the 48 cards left after
  // the opening four are dealt in whole sets of hands.
  std::uint8_t HandSize = 6;
  CardPoints Points;
  std::array<ScoreLine, ScoreRows> PageLines{};  // top first
  BonusWord Bonus = BonusWord::Vuzla;
  LastCardBonus LastCard = LastCardBonus::Always;
  // The targets offered, in the order the dialog lists them, and the one a player
  // starts with. A side wins with a total above the target.
  std::array<int, MaxTargets> Targets{};
  int TargetCount = 0;
  int DefaultTarget = 150;

  constexpr std::span<const int> OfferedTargets() const {
    return std::span(Targets).first(TargetCount);
  }
  bool operator==(const RuleBook&) const = default;
};

inline constexpr std::array<ScoreLine, ScoreRows> HonoursPage{{{CardsRow, ScoreLabel::Cards},
                                                               {AcesRow, ScoreLabel::Aces},
                                                               {HonoursRow, ScoreLabel::Honours},
                                                               {SpecialsRow, ScoreLabel::Specials},
                                                               {BonusRow, ScoreLabel::Bonus}}};
inline constexpr std::array<ScoreLine, ScoreRows> JacksPage{{{CardsRow, ScoreLabel::Cards},
                                                             {AcesRow, ScoreLabel::Aces},
                                                             {HonoursRow, ScoreLabel::Jacks},
                                                             {SpecialsRow, ScoreLabel::Specials},
                                                             {BonusRow, ScoreLabel::Bonus}}};

// The game's rule sets, by RuleSet.
inline constexpr std::array<RuleBook, RuleSetCount> RuleBooks{{
    {.HandSize = 6,
     .Points = {.TenOfDiamonds = 2, .TwoOfClubs = 1, .OnePointRanks = RanksOf({1, 10, 11, 12, 13})},
     .PageLines = HonoursPage,
     .Bonus = BonusWord::Vuzla,
     .LastCard = LastCardBonus::NotWithFourPlayers,
     .Targets = {100, 150, 200, 500},
     .TargetCount = 4,
     .DefaultTarget = 150},
    {.HandSize = 6,
     .Points = {.TenOfDiamonds = 3, .TwoOfClubs = 2, .OnePointRanks = RanksOf({1, 11})},
     .PageLines = JacksPage,
     .Bonus = BonusWord::Pishti,
     .LastCard = LastCardBonus::NotWithFourPlayers,
     .Targets = {100, 150, 200, 500},
     .TargetCount = 4,
     .DefaultTarget = 150},
    {.HandSize = 4,
     .Points = {.TenOfDiamonds = 2, .TwoOfClubs = 1, .OnePointRanks = RanksOf({1, 10, 11, 12, 13})},
     .PageLines = HonoursPage,
     .Bonus = BonusWord::Zing,
     .LastCard = LastCardBonus::Always,
     .Targets = {100, 200, 500},
     .TargetCount = 3,
     .DefaultTarget = 100},
}};

constexpr const RuleBook& RuleBookOf(RuleSet set) { return RuleBooks[static_cast<std::size_t>(set)]; }

// The last card of the deal, played by one of players seats, takes a lone card of
// its rank without a bonus.
constexpr bool LastCardMakesNoBonus(const RuleBook& book, int players) {
  return book.LastCard == LastCardBonus::NotWithFourPlayers && players == 4;
}

}  // namespace vuzla
