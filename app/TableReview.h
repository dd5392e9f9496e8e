#pragma once
// The review of the deal just played, at the table: R (or the Review button drawn with
// the table aids) on the score page opens it. Its first page sums up the marks of the
// human's plays and names the two costliest; each next page (a click, Enter or Space)
// lays one of those two positions on the table as it stood, the better card framed in
// green and the card played in red; after the last page, or on R again, the score page
// is back. The review is searched on a thread of its own (coach/Review.h), so no frame
// waits for it.
//
// The deal's plays are taken from the match as it changes, frame by frame (Watch): a
// deal whose plays cannot all be followed that way gets no review.

#include <cstdint>
#include <vector>

#include "app/GameMedia.h"
#include "app/TableCoach.h"
#include "app/TablePainter.h"
#include "coach/Background.h"
#include "coach/Review.h"
#include "match/Game.h"

namespace vuzla {

inline constexpr int ReviewKey = 0x13;  // R
// The frame of the card played in a costly position: a red, apart from the better card's green.
inline constexpr std::uint32_t PlayedColour = 0xFFE0301E;

class TableReview {
 public:
  using Area = TableCoach::Area;

  // After the match step: a deal dealt starts a record, each play made adds to it.
  void Watch(const Game& game);
  // The score page of a deal recorded whole: opens its review (searched now, once), or
  // closes it when open. False when there is nothing to review.
  bool Toggle(const Game& game);
  // The deal to review instead of the one watched: a deal recorded elsewhere (a kept
  // replay's), with the table at its score page.
  void Take(const DealRecord& record);
  // The next page; after the last the review closes.
  void NextPage();
  bool Open() const { return page_ >= 0; }
  int Page() const { return page_; }
  // A search runs, or its result has not been drawn yet: the frame must come again.
  bool Searching() const { return review_.Started() && (review_.Result() == nullptr || !drawnReady_); }
  const DealReview* Result() const { return review_.Result(); }
  // The deal as recorded, for tests.
  const DealRecord& Record() const { return record_; }
  bool Recorded() const { return complete_; }
  // The button's place on the score page of a recorded deal; empty otherwise.
  Area Button(const Game& game, const GameMedia& media) const;
  // With the review open: its page over the frame's picture, and the button (with the
  // aids) on the score page.
  void Compose(const Game& game, const GameMedia& media, FramePicture& picture, bool button) const;

 private:
  DealRecord record_;
  bool recording_ = false;
  bool complete_ = false;
  Match last_{};
  Background<DealReview> review_;
  int page_ = -1;
  mutable bool drawnReady_ = false;  // the last picture composed held the search's result
};

}  // namespace vuzla
