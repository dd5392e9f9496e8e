/*
 * Records a deal by comparing the match of one call with that of the next, then shows a search's
 * findings on it as pages over the frame. Watch builds record_ play by play, or Take hands in a
 * finished one; complete_ must be set before Toggle starts the search in review_ and opens the
 * first page. page_ holds what is shown: -1 closed, 0 the summary, k the k-th entry of Costliest.
 * Compose changes a picture already composed from the game, and notes in drawnReady_ whether the
 * result was there, which Searching reads to ask for another frame.
 */
#include "app/TableReview.h"

#include <string>

#include "app/CoachMarks.h"
#include "coach/CoachTexts.h"
#include "media/Display.h"

namespace vuzla {
namespace {

using namespace coachmarks;

// A deal just dealt and opened: the opening's four cards on the table, nothing taken,
// nothing played.
bool DealStart(const Match& match) {
  return match.InPlay() && !match.DealOver() && match.Table().size() == 4 && match.PlayedThisRound() == 0 &&
         match.CapturedCount(Team::We) + match.CapturedCount(Team::They) == 0;
}

bool ScorePage(const Game& game) { return game.table().GameState == GameState::EndOfMatch; }

}  // namespace

void TableReview::Watch(const Game& game) {
  const Match& now = game.match();
  if (now == last_) return;
  if (DealStart(now)) {
    // A search still running, and a page still open, belong to the deal before, so both go when
    // the record starts over.
    record_ = {now, {}};
    recording_ = true;
    complete_ = false;
    review_.Cancel();
    page_ = -1;
  } else if (recording_) {
    // The play that leads from the match as it was to the match now.
    recording_ = false;
    // The match does not tell which card was played, so each slot of the seat to move is tried on
    // a copy of last_ and the whole outcome compared with now. If none fits, say because two plays
    // fell between two calls, recording_ and complete_ both stay false and the deal gets no
    // review.
    const int seat = last_.Turn();
    const std::span<const std::uint8_t> hand = last_.HandOf(seat);
    for (int slot = 0; last_.InPlay() && slot < static_cast<int>(hand.size()); ++slot) {
      Match played = last_;
      played.Play(seat, slot);
      if (!(played == now)) continue;
      // The card is read from the hand as it was before the play; last_ may be overwritten only
      // after this loop.
      record_.Plays.push_back({static_cast<std::int8_t>(seat), static_cast<std::int8_t>(hand[static_cast<std::size_t>(slot)])});
      recording_ = !now.DealOver();
      complete_ = now.DealOver();
      break;
    }
  }
  last_ = now;
}

void TableReview::Take(const DealRecord& record) {
  record_ = record;
  // With recording off, Watch adds no play to the record given here; only a new deal's start
  // replaces it.
  recording_ = false;
  complete_ = true;
  review_.Cancel();
  page_ = -1;
}

bool TableReview::Toggle(const Game& game) {
  if (Open()) {
    page_ = -1;
    return true;
  }
  if (!ScorePage(game) || !complete_) return false;
  if (!review_.Started()) {
    const int seat = game.table().SeatHuman;
    // The search works on its own copies of the record and the seat, so Watch may change record_
    // meanwhile. Closing and opening again finds the search started and keeps its result.
    review_.Start([record = record_, seat](const std::atomic<bool>& stop) { return ReviewDeal(record, seat, stop); });
  }
  page_ = 0;
  return true;
}

void TableReview::NextPage() {
  if (!Open()) return;
  const DealReview* review = Result();
  // With two costly plays there are 3 pages, so page_ goes 0, 1, 2 and then -1. Before the result
  // is there only the summary counts, and the next page closes the review.
  const int pages = 1 + (review ? review->CostliestCount : 0);
  page_ = page_ + 1 < pages ? page_ + 1 : -1;
}

TableReview::Area TableReview::Button(const Game& game, const GameMedia& media) const {
  if (!ScorePage(game) || !complete_) return {};
  const Metrics m = MetricsOf(media);
  // Compose writes this same label 7 in from the left edge, hence the 14 for both sides: 8
  // characters at an advance of 10 give a width of 94.
  const int width = CharacterCount(media.CoachWords.ReviewButton + " R") * m.Advance + 14;
  const int right = BackBufferWidth - 8;
  const int bottom = BackBufferHeight - m.Height - 12;
  return {right - width, bottom - m.Height - 4, right, bottom};
}

void TableReview::Compose(const Game& game, const GameMedia& media, FramePicture& picture, bool button) const {
  // Noted before the page below fetches the result. A search that ends in between then costs one
  // frame more; the other way round, the frames could stop on a page still waiting.
  drawnReady_ = review_.Result() != nullptr;
  const Metrics m = MetricsOf(media);
  const CoachTexts& words = media.CoachWords;
  std::vector<AidMark>& out = picture.Aids;
  if (!Open()) {
    if (const Area area = Button(game, media); button && area.Right > area.Left) {
      Fill(out, area.Left, area.Top, area.Right, area.Bottom, Paper);
      FrameRound(out, area.Left, area.Top, area.Right, area.Bottom, 2, Ink);
      Write(out, area.Left + 7, area.Top + 2, words.ReviewButton + " R");
    }
    return;
  }
  const int columns = (BackBufferWidth - 40) / m.Advance;
  const DealReview* review = Result();
  if (page_ == 0 || review == nullptr) {
    // The summary, over the score page dimmed.
    Fill(out, 0, 0, BackBufferWidth, BackBufferHeight, Dimmed);
    std::vector<std::string> lines{words.ReviewTitle, ""};
    if (review == nullptr) {
      lines.push_back("\u2026");
    } else if (review->Plays.empty()) {
      lines.push_back(words.NothingToReview);
    } else {
      std::array<int, PlayMarks> counts{};
      for (const ReviewedPlay& play : review->Plays) ++counts[static_cast<std::size_t>(play.Mark)];
      std::string tally;
      for (int mark = 0; mark < PlayMarks; ++mark) {
        if (counts[static_cast<std::size_t>(mark)] == 0) continue;
        if (!tally.empty()) tally += " \u00B7 ";
        tally += MarkText(static_cast<PlayMark>(mark), words) + " " + std::to_string(counts[static_cast<std::size_t>(mark)]);
      }
      for (const std::string& line : Lines(tally, columns)) lines.push_back(line);
      for (int k = 0; k < review->CostliestCount; ++k) {
        const ReviewedPlay& play = review->Plays[static_cast<std::size_t>(review->Costliest[static_cast<std::size_t>(k)])];
        lines.push_back("");
        for (const std::string& line : Lines(MarkText(play.Mark, words) + ": " + ReviewLineText(play, words), columns))
          lines.push_back(line);
      }
    }
    Note(out, m, 16, 16, lines, Ink);
    return;
  }

  // A costly position as it stood: the pile and the hand, nothing else; no mark of the
  // score page either.
  out.clear();
  // Page 1 shows Costliest[0], and that entry is itself an index into Plays.
  const ReviewedPlay& play = review->Plays[static_cast<std::size_t>(review->Costliest[static_cast<std::size_t>(page_ - 1)])];
  const Layout& layout = game.layout();
  TableDrawing& table = picture.Table;
  table.CardCount = 0;
  table.ScorePageShown = false;
  const auto pile = play.Before.Table();
  const int shownPile = std::min<int>(static_cast<int>(pile.size()), 6);
  for (int i = 0; i < shownPile; ++i) {
    // Only the last six cards of the pile are laid out, the last one on top. With 9 in the pile, i
    // = 0 takes pile[3] and i = 5 takes pile[8], each 18 right of the one before.
    table.Cards[static_cast<std::size_t>(table.CardCount++)] = {pile[pile.size() - static_cast<std::size_t>(shownPile - i)],
                                                                layout.PlayX + 18 * i, layout.PlayY};
  }
  const auto hand = play.Before.HandOf(review->Seat);
  for (std::size_t i = 0; i < hand.size(); ++i) {
    const int x = layout.Hand0HomeX + static_cast<int>(i) * layout.Hand0HomeSpacing;
    table.Cards[static_cast<std::size_t>(table.CardCount++)] = {hand[i], x, layout.Hand0HomeY};
  }
  for (std::size_t i = 0; i < hand.size(); ++i) {
    const int card = hand[i];
    if (card != play.Best && card != play.Played) continue;
    const int x = layout.Hand0HomeX + static_cast<int>(i) * layout.Hand0HomeSpacing;
    // The part that shows: up to the next card lying on it.
    const int right = i + 1 < hand.size() ? std::min(x + layout.CardWidth, x + layout.Hand0HomeSpacing) : x + layout.CardWidth;
    // Best is tested first: when the card played was also the best, its single frame is in the
    // hint colour, and so is the note below.
    const std::uint32_t colour = card == play.Best ? HintColour : PlayedColour;
    FrameRound(out, x - 5, layout.Hand0HomeY - 5, right + 5, layout.Hand0HomeY + layout.CardHeight + 5, 3, colour);
  }
  std::vector<std::string> lines = Lines(MarkText(play.Mark, words) + ": " + ReviewLineText(play, words), columns);
  for (const std::string& line : Lines(WithWords(words.Hindsight, {CardNameOf(play.Hindsight, words)}), columns))
    lines.push_back(line);
  Note(out, m, 16, 16, lines, play.Best == play.Played ? HintColour : PlayedColour);
}

}  // namespace vuzla
