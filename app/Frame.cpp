#include "app/Frame.h"

namespace vuzla {

FrameResult Frame::Run(ClockTime now) {
  host_.ReadKeyBoard();
  host_.ReadMouse();
  if (host_.KeyDown(EscapeKey)) return FrameResult::Quit;
  HandlePauseKey();

  // A click on a finished deal starts the next one even while paused.
  game_.HandleClick(host_.MouseX(), host_.MouseY(), host_.MouseButtonDown(LeftButton),
                    host_.Paused());
  if (host_.Paused()) return FrameResult::Paused;

  DrawSurface(media_.BackgroundSurface, backBuffer_, EmptyRect, 0, 0, false);
  game_.MatchStep();
  DrawTable(game_, media_, backBuffer_, now);
  // After the drawing, so that the chosen card's first step shows in the next frame.
  game_.LaunchClickedCard();
  host_.DrawAtMouse(media_.CursorSurface, PointerHotSpot, PointerHotSpot, PointerSize,
                    PointerSize, true);
  return FrameResult::Composed;
}

void Frame::HandlePauseKey() {
  const bool held = host_.KeyDown(PauseKey);
  if (held && !pauseKeyLatch_) {
    host_.TogglePause();
    pauseKeyLatch_ = true;
  }
  if (!held) pauseKeyLatch_ = false;
}

}  // namespace vuzla
