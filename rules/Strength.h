#pragma once
// The strengths of the computer players. One strength plays all three computer
// seats of a game; the simulator may give each team its own.
//
//   Easy    takes a pile when it can, otherwise plays a random card; never holds a
//           jack back.
//   Normal  ChooseCard, the game's own procedure (the default).
//   Hard    remembers every card seen in the deal and weighs what the next
//           opponent may take from the table.
//   Expert  plays every card of its hand forward to the end of the deal on many
//           guesses of the unseen cards, with Hard at every seat, and keeps the card
//           with the best average result for its team; the guesses follow what the
//           opponents have played since the hands were dealt.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace vuzla {

enum class Strength : std::uint8_t { Easy, Normal, Hard, Expert };

inline constexpr std::array<Strength, 4> Strengths = {Strength::Easy, Strength::Normal,
                                                       Strength::Hard, Strength::Expert};

// The lower-case word of the command lines and of the simulator's lines: "easy",
// "normal", "hard", "expert".
std::string_view StrengthWord(Strength strength);
// The name players read: "Easy", "Normal", "Hard", "Expert".
std::string_view StrengthName(Strength strength);
// The strength of a word of StrengthWord; nothing for any other text.
std::optional<Strength> StrengthOfWord(std::string_view word);

}  // namespace vuzla
