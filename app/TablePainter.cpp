/*
 * Draws a frame in two stages: composing copies what the game shows into a FramePicture, and
 * painting sends that picture to a TablePainter without looking at the game again. The order of
 * the calls in PaintFrame is the stacking order, cards first and aids last. Composing leaves Aids
 * as it finds them, so a picture used again keeps its old marks until its owner clears them.
 */
#include "app/TablePainter.h"

#include <chrono>
#include <ctime>

namespace vuzla {

ClockTime LocalClockTime() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  return {local.tm_hour, local.tm_min};
}

void ComposeFramePicture(const Game& game, ClockTime now, FramePicture& out,
                         const ScorePageWords& words) {
  ComposeTableDrawing(game, out.Table);
  // With no score page the two score fields keep their former contents; PaintFrame tests the same
  // flag before it reads them.
  if (out.Table.ScorePageShown) {
    out.ScorePictures = ScorePagePictures(game.layout());
    out.ScoreTexts = vuzla::DrawScorePage(game, words);
  }
  out.Clock = ClockText(now.Hour, now.Minute);
  out.ClockX = game.layout().ClockX;
  out.ClockY = game.layout().ClockY;
}

void PaintFrame(const FramePicture& picture, TablePainter& painter) {
  const TableDrawing& table = picture.Table;
  for (int i = 0; i < table.CardCount; ++i) {
    const CardPicture& card = table.Cards[static_cast<std::size_t>(i)];
    painter.Card(card.CardId, card.X, card.Y);
  }
  if (table.ScorePageShown) {
    for (const PicturePlacement& placement : picture.ScorePictures) {
      painter.Picture(placement.Picture, placement.X, placement.Y, placement.Keyed);
    }
    for (int i = 0; i < picture.ScoreTexts.Count; ++i) {
      const ScoreText& line = picture.ScoreTexts.Lines[static_cast<std::size_t>(i)];
      painter.Text(line.Font, line.X, line.Y, line.Text);
    }
  }
  painter.Text(ClockFont, picture.ClockX, picture.ClockY, picture.Clock);
  PaintAids(picture.Aids, painter);
}

void PaintAids(const std::vector<AidMark>& aids, TablePainter& painter) {
  for (const AidMark& mark : aids) {
    if (mark.Text.empty()) {
      painter.Shade(mark.Left, mark.Top, mark.Right, mark.Bottom, mark.Colour);
    } else if (mark.Weight >= 255) {
      // A weight of 255 or more needs no mixing; 1 to 254 is faded, and 0 or less draws nothing.
      painter.Text(AidFont, mark.Left, mark.Top, mark.Text);
    } else if (mark.Weight > 0) {
      painter.FadedText(AidFont, mark.Left, mark.Top, mark.Text, mark.Weight);
    }
  }
}

}  // namespace vuzla
