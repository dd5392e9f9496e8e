#pragma once
// A deal as it was dealt and played: the seed its draws began from (when the
// generator says), the stock once the bottom jacks were swapped away, the first seat,
// and every card played, in order. From it the deal is dealt and played again on the
// rules (Match::BeginDealFrom, then the plays) or, from the seed, on the table.

#include <array>
#include <cstdint>
#include <optional>

#include "rules/Match.h"

namespace vuzla {

struct DealRecording {
  std::optional<std::uint64_t> Seed;
  bool FirstSeatDrawn = false;  // the match's first deal: the first seat was drawn
  std::int8_t FirstSeat = 0;
  std::array<std::uint8_t, CardCount> Stock{};
  std::array<std::uint8_t, CardCount> Plays{};
  std::uint8_t PlayCount = 0;
  bool operator==(const DealRecording&) const = default;

  // After BeginDeal and after each SwapBottomJack.
  void TakeStock(const Match& match) {
    const auto stock = match.Stock();
    for (int i = 0; i < CardCount; ++i) Stock[static_cast<std::size_t>(i)] = stock[static_cast<std::size_t>(i)];
    FirstSeat = static_cast<std::int8_t>(match.FirstSeat());
  }
  void AddPlay(int cardId) {
    if (PlayCount < CardCount) Plays[PlayCount++] = static_cast<std::uint8_t>(cardId);
  }
};

}  // namespace vuzla
