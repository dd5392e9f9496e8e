#include "app/TableDraw.h"

#include <chrono>
#include <ctime>

#include "match/TableDrawing.h"

namespace vuzla {
namespace {

const Surface& PictureOf(const GameMedia& media, ScorePagePicture picture) {
  switch (picture) {
    case ScorePagePicture::Background: return media.BackgroundSurface;
    case ScorePagePicture::ScorePage: return media.ScorePageSurface;
    case ScorePagePicture::HorzLine1: return media.HorzLineSurface1;
    case ScorePagePicture::VertLine: return media.VertLineSurface;
    case ScorePagePicture::HorzLine2: return media.HorzLineSurface2;
    case ScorePagePicture::HorzLine3: return media.HorzLineSurface3;
  }
  return media.BackgroundSurface;
}

void DrawCards(const TableDrawing& drawing, const GameMedia& media, Surface& backBuffer) {
  for (int i = 0; i < drawing.CardCount; ++i) {
    const CardPicture& card = drawing.Cards[i];
    const Surface& picture =
        card.CardId == CardBack ? media.CardBackSurface : media.CardFaceSurfaces[card.CardId];
    DrawSurface(picture, backBuffer, EmptyRect, card.X, card.Y, true);
  }
}

void DrawScorePagePictures(const Game& game, const GameMedia& media, Surface& backBuffer) {
  for (const PicturePlacement& placement : ScorePagePictures(game.layout())) {
    DrawSurface(PictureOf(media, placement.Picture), backBuffer, EmptyRect, placement.X,
                placement.Y, placement.Keyed);
  }
}

// A font entry that was never loaded (score font 11) draws nothing.
void DrawText(std::optional<BitmapFont>& font, Surface& backBuffer, int x, int y,
              const std::string& text) {
  if (!font) return;
  font->X = static_cast<float>(x);
  font->Y = static_cast<float>(y);
  font->DrawText(backBuffer, text, true);
}

}  // namespace

ClockTime LocalClockTime() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  return {local.tm_hour, local.tm_min};
}

void DrawTable(const Game& game, GameMedia& media, Surface& backBuffer, ClockTime now) {
  TableDrawing drawing;
  ComposeTableDrawing(game, drawing);
  DrawCards(drawing, media, backBuffer);
  if (drawing.ScorePageShown) {
    DrawScorePagePictures(game, media, backBuffer);
    DrawScorePage(game, media, backBuffer);
  }
  const Layout& layout = game.layout();
  DrawText(media.DigitFont, backBuffer, layout.ClockX, layout.ClockY,
           ClockText(now.Hour, now.Minute));
}

void DrawScorePage(const Game& game, GameMedia& media, Surface& backBuffer) {
  const ScorePageText page = vuzla::DrawScorePage(game);
  for (int i = 0; i < page.Count; ++i) {
    const ScoreText& line = page.Lines[i];
    DrawText(media.ScoreFonts[line.Font], backBuffer, line.X, line.Y, line.Text);
  }
}

}  // namespace vuzla
