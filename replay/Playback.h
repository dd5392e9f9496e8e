#pragma once
// A replay played on the rules, one step at a time: each deal dealt, then each card
// played. Every position is the Match as it stood, so a step back lands on exactly the
// value the step forward left.
//
//   std::optional<Playback> playback = Playback::Of(replay);
//   while (playback->Forward()) Show(playback->Now());
//   playback->Back();

#include <optional>
#include <vector>

#include "replay/Replay.h"
#include "rules/Match.h"

namespace vuzla {

class Playback {
 public:
  // Nothing when the replay's deals and plays are not ones the rules deal and allow,
  // or they do not reach its totals.
  static std::optional<Playback> Of(const Replay& replay);

  // What led to a position: a deal dealt (Card -1) or a seat's card.
  struct Step {
    int Deal = 0;
    int Seat = -1;
    int Card = -1;
    PlayOutcome Outcome{};
  };

  int Positions() const { return static_cast<int>(positions_.size()); }
  int At() const { return at_; }
  const Match& Now() const { return positions_[static_cast<std::size_t>(at_)]; }
  const Match& At(int position) const { return positions_[static_cast<std::size_t>(position)]; }
  // The step that led to position (1 .. Positions() - 1).
  const Step& StepTo(int position) const { return steps_[static_cast<std::size_t>(position)]; }
  bool Forward();
  bool Back();
  // Goes to position, kept within 0 .. Positions() - 1.
  void Seek(int position);

  // A deal played to its end: the positions where it was dealt and opened and where it
  // closed.
  struct ClosedDeal {
    int Deal = 0;
    int Dealt = 0;
    int Closed = 0;
  };
  // The last deal played to its end; nothing when none was (a match left in its first deal).
  std::optional<ClosedDeal> LastClosedDeal() const;

 private:
  std::vector<Match> positions_;
  std::vector<Step> steps_;
  int at_ = 0;
};

}  // namespace vuzla
