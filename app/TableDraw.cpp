/*
 * Composes one frame's picture from the game at the given time, then paints it onto the back
 * buffer.
 */
#include "app/TableDraw.h"

#include "app/BackBufferPainter.h"

namespace vuzla {

void DrawTable(const Game& game, GameMedia& media, Surface& backBuffer, ClockTime now) {
  FramePicture picture;
  ComposeFramePicture(game, now, picture, media.Texts.ScorePage);
  BackBufferPainter painter(media, backBuffer);
  PaintFrame(picture, painter);
}

}  // namespace vuzla
