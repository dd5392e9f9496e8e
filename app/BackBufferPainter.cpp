#include "app/BackBufferPainter.h"

#include "app/Frame.h"

namespace vuzla {

const Surface& ScorePagePictureOf(const GameMedia& media, ScorePagePicture picture) {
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

const std::optional<BitmapFont>& FontOf(const GameMedia& media, int font) {
  if (font == ClockFont) return media.DigitFont;
  return media.ScoreFonts[static_cast<std::size_t>(font)];
}

void BackBufferPainter::Background() {
  DrawSurface(media_.BackgroundSurface, backBuffer_, EmptyRect, 0, 0, false);
}

void BackBufferPainter::Card(int cardId, int x, int y) {
  const Surface& picture =
      cardId == CardBack ? media_.CardBackSurface : media_.CardFaceSurfaces[static_cast<std::size_t>(cardId)];
  DrawSurface(picture, backBuffer_, EmptyRect, x, y, true);
}

void BackBufferPainter::Picture(ScorePagePicture picture, int x, int y, bool keyed) {
  DrawSurface(ScorePagePictureOf(media_, picture), backBuffer_, EmptyRect, x, y, keyed);
}

// A font entry that was never loaded (score font 11) draws nothing.
void BackBufferPainter::Text(int font, int x, int y, std::string_view text) {
  std::optional<BitmapFont>& loaded =
      font == ClockFont ? media_.DigitFont : media_.ScoreFonts[static_cast<std::size_t>(font)];
  if (!loaded) return;
  loaded->X = static_cast<float>(x);
  loaded->Y = static_cast<float>(y);
  loaded->DrawText(backBuffer_, text, true);
}

void BackBufferPainter::Pointer(int x, int y) {
  DrawSurface(media_.CursorSurface, backBuffer_, {0, 0, PointerSize, PointerSize}, x - PointerHotSpot,
              y - PointerHotSpot, true);
}

}  // namespace vuzla
