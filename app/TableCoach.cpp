/*
 * Finds a hint for the human's card with a background search and draws it over the table. Ask
 * copies the match into position_ and starts the search on it; Ask, Watch and Shown compare that
 * copy with the live match, so a hint counts only while the two are equal. Compose draws the
 * button and, once there is a result, the frame and the reason. It also records in drawnReady_
 * whether the result was there, which Searching reads to call for another frame.
 */
#include "app/TableCoach.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "app/CoachMarks.h"
#include "app/TableAids.h"
#include "media/Display.h"
#include "media/Glyphs.h"

namespace vuzla {
namespace {

using namespace coachmarks;

bool HumanToPlay(const Game& game) {
  const TableModel& t = game.table();
  return SeatToPlay(game) == t.SeatHuman && game.match().Turn() == t.SeatHuman && game.match().InPlay();
}

}  // namespace

bool TableCoach::Ask(const Game& game) {
  if (!HumanToPlay(game)) return false;
  if (hint_.Started() && position_ == game.match()) return true;  // already asked here
  position_ = game.match();
  const int seat = game.table().SeatHuman;
  // The search captures its own copies of the position and the seat, so it does not read the live
  // match while play changes it.
  hint_.Start([position = position_, seat](const std::atomic<bool>& stop) { return HintFor(position, seat, stop); });
  ++asked_;
  return true;
}

void TableCoach::Watch(const Game& game) {
  if (hint_.Started() && !(position_ == game.match())) hint_.Cancel();
}

const Hint* TableCoach::Shown(const Game& game) const {
  if (!hint_.Started() || !(position_ == game.match()) || !HumanToPlay(game)) return nullptr;
  return hint_.Result();
}

TableCoach::Area TableCoach::Button(const Game& game, const GameMedia& media) const {
  if (!HumanToPlay(game)) return {};
  const Metrics m = MetricsOf(media);
  const int width = CharacterCount(media.CoachWords.HintButton + " H") * m.Advance + 14;
  const int right = BackBufferWidth - 8;
  const int bottom = BackBufferHeight - m.Height - 12;
  return {right - width, bottom - m.Height - 4, right, bottom};
}

void TableCoach::Compose(const Game& game, const GameMedia& media, std::vector<AidMark>& out, bool button) const {
  // Read once before drawing: a result that arrives later in this call leaves it false, so
  // Searching still asks for another frame.
  drawnReady_ = hint_.Result() != nullptr;  // first: the button shows whether the search runs
  const Metrics m = MetricsOf(media);
  if (const Area area = Button(game, media); button && area.Right > area.Left) {
    Fill(out, area.Left, area.Top, area.Right, area.Bottom, Paper);
    FrameRound(out, area.Left, area.Top, area.Right, area.Bottom, 2, Searching() ? HintColour : Ink);
    Write(out, area.Left + 7, area.Top + 2, media.CoachWords.HintButton + " H");
  }
  const Hint* hint = Shown(game);
  if (hint == nullptr) return;
  const TableModel& t = game.table();
  const Layout& layout = game.layout();
  int handRight = 0, handTop = BackBufferHeight;
  for (int slot = 0; slot < HandSlots; ++slot) {
    const CardSprite& card = t.SeatHand[t.SeatHuman][slot];
    if (!card.Visible || card.Moving) continue;
    const int x = static_cast<int>(std::lrint(card.X));
    const int y = static_cast<int>(std::lrint(card.Y));
    handRight = std::max(handRight, x + layout.CardWidth);
    handTop = std::min(handTop, y);
    // The other cards count only towards the hand's right edge and top, which place the note.
    if (card.CardId != hint->Card) continue;
    // The part of the card that shows: up to the next card lying on it.
    int right = x + layout.CardWidth;
    for (int above = slot + 1; above < HandSlots; ++above) {
      const CardSprite& next = t.SeatHand[t.SeatHuman][above];
      if (!next.Visible || next.Moving) continue;
      // With a card 70 wide at 200 and the next at 218, right becomes 218 and the frame spans 195
      // to 223. The lower bound leaves at least one pixel of the card.
      right = std::clamp(static_cast<int>(std::lrint(next.X)), x + 1, right);
      break;
    }
    FrameRound(out, x - 5, y - 5, right + 5, y + layout.CardHeight + 5, 3, HintColour);
  }
  // The reason, on the cloth right of the hand.
  const std::string reason = ReasonText(*hint, game.match().Rules().Book.Bonus, media.CoachWords);
  // Starting no further right than the middle leaves the note room beside a wide hand.
  const int left = std::min(handRight + 14, BackBufferWidth / 2);
  const int columns = std::max(8, (BackBufferWidth - 10 - left - 12) / m.Advance);
  const std::vector<std::string> lines = Lines(reason, columns);
  Note(out, m, left, std::max(0, handTop), lines, HintColour);
}

}  // namespace vuzla
