#pragma once
// The coach at the table: H (or the Hint button) while the human is to play asks for
// the card the Expert search would play, searched on a thread of its own
// (coach/Background.h) so that no frame waits; once found, the card is framed in the
// hand and its reason written above it, until the position changes. Drawn on top of
// the table, after the aids; before the first hint nothing of it is drawn but the button.

#include <cstdint>
#include <optional>
#include <vector>

#include "app/GameMedia.h"
#include "app/TablePainter.h"
#include "coach/Background.h"
#include "coach/CoachTexts.h"
#include "coach/Hint.h"
#include "match/Game.h"

namespace vuzla {

inline constexpr int HintKey = 0x23;  // H
// The hinted card's frame: a bright green, apart from the turn's yellow and the
// keyboard's red.
inline constexpr std::uint32_t HintColour = 0xFF20C040;

class TableCoach {
 public:
  // H or the button: a hint for the human's card, when the human is to play. True when
  // a search started (or its hint is already shown).
  bool Ask(const Game& game);
  // The button's place, while the human is to play; empty otherwise.
  struct Area {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    bool Contains(int x, int y) const { return x >= Left && x < Right && y >= Top && y < Bottom; }
  };
  Area Button(const Game& game, const GameMedia& media) const;
  // The marks after the aids: the button, and the hint once found for the position now.
  // The button only with the table aids.
  void Compose(const Game& game, const GameMedia& media, std::vector<AidMark>& out, bool button) const;
  // A search runs, or its hint has not been drawn yet: the frame must come again.
  bool Searching() const { return hint_.Started() && (hint_.Result() == nullptr || !drawnReady_); }
  // The hint for the position now, once found.
  const Hint* Shown(const Game& game) const;
  // Hints asked for since the table opened, each position once; the statistics count
  // them by match (app/Keeping.h).
  int Asked() const { return asked_; }
  // After the match step: a search for a position gone is given up.
  void Watch(const Game& game);

 private:
  Background<Hint> hint_;
  Match position_{};
  int asked_ = 0;
  mutable bool drawnReady_ = false;  // the last picture composed held the search's hint
};

}  // namespace vuzla
