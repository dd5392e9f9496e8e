#pragma once
// The painter of the 800 x 600 RGB565 back buffer: the loaded pictures copied at scale 1
// with the magenta key, the texts from the bitmap fonts. Tests and golden frames see
// exactly this.

#include "app/GameMedia.h"
#include "app/TablePainter.h"
#include "media/Surface.h"

namespace vuzla {

class BackBufferPainter : public TablePainter {
 public:
  BackBufferPainter(GameMedia& media, Surface& backBuffer) : media_(media), backBuffer_(backBuffer) {}

  void Background() override;
  void Card(int cardId, int x, int y) override;
  void Picture(ScorePagePicture picture, int x, int y, bool keyed) override;
  void Text(int font, int x, int y, std::string_view text) override;
  void FadedText(int font, int x, int y, std::string_view text, int weight) override;
  void Shade(int left, int top, int right, int bottom, std::uint32_t argb) override;
  void Pointer(int x, int y) override;

 private:
  GameMedia& media_;
  Surface& backBuffer_;
};

// The loaded picture of a score page entry.
const Surface& ScorePagePictureOf(const GameMedia& media, ScorePagePicture picture);
// The bitmap font of a text (ClockFont or a score font entry); empty when never loaded.
const std::optional<BitmapFont>& FontOf(const GameMedia& media, int font);

}  // namespace vuzla
