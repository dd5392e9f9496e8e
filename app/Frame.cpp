#include "app/Frame.h"

#include <algorithm>

#include "app/BackBufferPainter.h"

namespace vuzla {

std::string WindowTitle(bool paused) { return paused ? "Vuzla \u2014 Paused" : "Vuzla"; }

FrameResult Frame::Run(ClockTime now) {
  host_.ReadMouse();
  const std::vector<InputEvent> input = host_.TakeInput();
  // Escape ends the game before any other press of the frame is looked at.
  if (std::any_of(input.begin(), input.end(), [](const InputEvent& event) {
        return event.kind == InputEvent::Kind::KeyPress && event.code == EscapeKey;
      })) {
    return FrameResult::Quit;
  }

  // No press: last frame's choice is cleared. Then every press in order; a click on a
  // finished deal starts the next one even while paused.
  game_.HandleClick(host_.MouseX(), host_.MouseY(), false, host_.Paused());
  for (const InputEvent& event : input) Handle(event);
  if (host_.Paused()) {
    // Once: the table dimmed under the pause's text, over the last picture; then the
    // picture stays.
    if (!aids_.Shown() || pauseShown_) return FrameResult::Paused;
    const std::size_t shown = picture_.Aids.size();
    aids_.ComposePause(media_, picture_.Aids);
    BackBufferPainter painter(media_, backBuffer_);
    PaintAids({picture_.Aids.begin() + static_cast<std::ptrdiff_t>(shown), picture_.Aids.end()}, painter);
    pauseShown_ = true;
    return FrameResult::Composed;
  }
  pauseShown_ = false;

  DrawSurface(media_.BackgroundSurface, backBuffer_, EmptyRect, 0, 0, false);
  game_.MatchStep();
  if (aids_.AfterStep(media_.Texts)) media_.Sounds.PlayWave(SlotNumber(SoundSlot::Bonus), false);
  ComposeFramePicture(game_, now, picture_, media_.Texts.ScorePage);
  aids_.Compose(game_, media_, picture_.Aids, chosenSlot_);
  if (overlay_) overlay_(picture_.Aids);
  coach_.Watch(game_);
  coach_.Compose(game_, media_, picture_.Aids, aids_.Shown());
  review_.Watch(game_);
  review_.Compose(game_, media_, picture_, aids_.Shown());
  BackBufferPainter painter(media_, backBuffer_);
  PaintFrame(picture_, painter);
  // After the drawing, so that the chosen card's first step shows in the next frame.
  // The keyboard's choice moves from a card played to the nearest one left in the hand,
  // so that Enter plays again at once.
  if (const int played = game_.table().ClickedSlot; played >= 0 && played == chosenSlot_) {
    chosenSlot_ = game_.NearestHandSlot(played);
  }
  game_.LaunchClickedCard();
  host_.DrawAtMouse(media_.CursorSurface, PointerHotSpot, PointerHotSpot, PointerSize,
                    PointerSize, true);
  pointer_ = {host_.MouseX(), host_.MouseY()};
  return FrameResult::Composed;
}

TableWake Frame::NextChange(bool paused) const {
  TableWake wake = NextTableChange(game_, paused);
  if (!paused && (aids_.Animating() || coach_.Searching() || review_.Searching())) wake.EveryFrame = true;
  return wake;
}

void Frame::Handle(const InputEvent& event) {
  if (event.kind == InputEvent::Kind::ButtonPress && event.code == LeftButton) {
    // The review's pages take the clicks while it is open.
    if (review_.Open()) {
      review_.NextPage();
      return;
    }
    if (aids_.Shown() && review_.Button(game_, media_).Contains(event.at.x, event.at.y)) {
      review_.Toggle(game_);
      return;
    }
    if (aids_.Shown() && !host_.Paused() && coach_.Button(game_, media_).Contains(event.at.x, event.at.y)) {
      coach_.Ask(game_);
      return;
    }
    // Once a card is chosen, later clicks of the frame must not clear the choice.
    if (game_.table().ClickedSlot < 0) game_.HandleClick(event.at.x, event.at.y, true, host_.Paused());
    return;
  }
  if (event.kind != InputEvent::Kind::KeyPress) return;
  switch (event.code) {
    case PauseKey:
      host_.TogglePause();
      break;
    case FullScreenKey:
      host_.ToggleFullScreen();
      break;
    case MuteKey:
      host_.ToggleMute();
      break;
    case BackspaceKey:
      game_.TakeBack();
      break;
    case HintKey:
      if (!host_.Paused()) coach_.Ask(game_);
      break;
    case ReviewKey:
      review_.Toggle(game_);
      break;
    case LeftKey:
      ChooseNext(-1);
      break;
    case RightKey:
      ChooseNext(1);
      break;
    case EnterKey:
    case KeypadEnterKey:
    case SpaceKey:
      // As a click on the chosen card; with none chosen it plays nothing, but on the
      // score page it goes on all the same. The review's next page while it is open.
      if (review_.Open()) {
        review_.NextPage();
      } else if (game_.table().ClickedSlot < 0) {
        game_.HandleSlotPress(chosenSlot_, host_.Paused());
      }
      break;
    default:
      if (event.code >= OneKey && event.code < OneKey + HandSlots) {
        // The n-th card of the hand from the left; beyond the hand, nothing.
        const int slot = game_.SlotOfOrdinal(event.code - OneKey, game_.table().SeatHuman);
        if (slot >= 0) chosenSlot_ = slot;
      }
      break;
  }
}

void Frame::ChooseNext(int step) {
  const TableModel& t = game_.table();
  const auto& hand = t.SeatHand[t.SeatHuman];
  const auto inHand = [&hand](int slot) { return hand[slot].Visible && !hand[slot].Moving; };
  // With no card chosen Right chooses the first card of the hand and Left the last.
  int slot = chosenSlot_ >= 0 && inHand(chosenSlot_) ? chosenSlot_ : step > 0 ? -1 : HandSlots;
  for (int tries = 0; tries < HandSlots; ++tries) {
    slot += step;
    if (slot < 0) slot = HandSlots - 1;
    if (slot >= HandSlots) slot = 0;
    if (inHand(slot)) {
      chosenSlot_ = slot;
      return;
    }
  }
}

}  // namespace vuzla
