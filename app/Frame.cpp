#include "app/Frame.h"

#include <algorithm>

#include "app/BackBufferPainter.h"

namespace vuzla {

std::string WindowTitle(bool paused) { return paused ? "Vuzla \u2014 Paused" : "Vuzla"; }

FrameResult Frame::Run(ClockTime now) {
  host_.ReadMouse();
  const std::vector<InputEvent> input = host_.TakeInput();
  // With the menu closed Escape ends the game before any other press of the frame is
  // looked at; in the menu it closes the menu.
  if (!menu_.Open() && std::any_of(input.begin(), input.end(), [](const InputEvent& event) {
        return event.kind == InputEvent::Kind::KeyPress && event.code == EscapeKey;
      })) {
    return FrameResult::Quit;
  }

  // No press: last frame's choice is cleared. Then every press in order; a click on a
  // finished deal starts the next one even while paused.
  game_.HandleClick(host_.MouseX(), host_.MouseY(), false, host_.Paused());
  for (const InputEvent& event : input) {
    if (const std::optional<FrameResult> leave = Handle(event)) return *leave;
  }
  const Point at{host_.MouseX(), host_.MouseY()};
  // The pointer moving over the menu highlights the entry under it; resting, it leaves the
  // keys' choice alone.
  if (lastPointer_ && at != *lastPointer_) menu_.Hover(media_, Values(), at);
  lastPointer_ = at;
  // The menu stands over a table that waits; closed during the pause, the table is shown
  // once without it before the pause's picture.
  if (menu_.Open() || (menuShown_ && host_.Paused())) {
    ComposeStill(now);
    return FrameResult::Composed;
  }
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
  FinishPicture(now);
  // After the drawing, so that the chosen card's first step shows in the next frame.
  // The keyboard's choice moves from a card played to the nearest one left in the hand,
  // so that Enter plays again at once.
  if (const int played = game_.table().ClickedSlot; played >= 0 && played == chosenSlot_) {
    chosenSlot_ = game_.NearestHandSlot(played);
  }
  game_.LaunchClickedCard();
  host_.DrawAtMouse(media_.CursorSurface, PointerHotSpot, PointerHotSpot, PointerSize,
                    PointerSize, true);
  pointer_ = at;
  return FrameResult::Composed;
}

void Frame::FinishPicture(ClockTime now) {
  ComposeFramePicture(game_, now, picture_, media_.Texts.ScorePage);
  aids_.Compose(game_, media_, picture_.Aids, chosenSlot_);
  if (overlay_) overlay_(picture_.Aids);
  coach_.Watch(game_);
  coach_.Compose(game_, media_, picture_.Aids, aids_.Shown());
  review_.Watch(game_);
  review_.Compose(game_, media_, picture_, aids_.Shown());
  if (aids_.Shown()) TableMenu::ComposeButton(picture_.Aids);
  menu_.Compose(media_, Values(), picture_.Aids);
  menuShown_ = menu_.Open();
  BackBufferPainter painter(media_, backBuffer_);
  PaintFrame(picture_, painter);
}

void Frame::ComposeStill(ClockTime now) {
  DrawSurface(media_.BackgroundSurface, backBuffer_, EmptyRect, 0, 0, false);
  FinishPicture(now);
  pauseShown_ = false;
  host_.DrawAtMouse(media_.CursorSurface, PointerHotSpot, PointerHotSpot, PointerSize,
                    PointerSize, true);
  pointer_ = {host_.MouseX(), host_.MouseY()};
}

TableWake Frame::NextChange(bool paused) const {
  // The match waits while the menu is open.
  const bool still = paused || menu_.Open();
  TableWake wake = NextTableChange(game_, still);
  if (!still && (aids_.Animating() || coach_.Searching() || review_.Searching())) wake.EveryFrame = true;
  return wake;
}

MenuValues Frame::Values() const {
  return {.SoundOn = !host_.Muted(), .Volume = host_.Volume(), .Speed = SpeedOf(game_.settings()),
          .FullScreen = host_.FullScreen()};
}

std::optional<FrameResult> Frame::Apply(const MenuChoice& choice) {
  switch (choice.Entry) {
    case MenuEntry::NewMatch:
      if (!choice.Confirmed && host_.KeepsMatch()) {
        menu_.Ask(game_.match().Total(Team::We), game_.match().Total(Team::They));
        return std::nullopt;
      }
      menu_.Close();
      return FrameResult::NewMatch;
    case MenuEntry::Options:
    case MenuEntry::Rules:
    case MenuEntry::Statistics:
      menu_.Close();
      dialogAsked_ = choice.Entry;
      return FrameResult::ToDialog;
    case MenuEntry::Sound:
      host_.ToggleMute();
      break;
    case MenuEntry::Volume:
      host_.SetVolume(NextVolume(host_.Volume(), choice.Step));
      break;
    case MenuEntry::Speed: {
      const AnimationSpeed speed = NextSpeed(SpeedOf(game_.settings()), choice.Step);
      game_.SetAnimationSpeed(speed == AnimationSpeed::Slow, speed == AnimationSpeed::Fast);
      break;
    }
    case MenuEntry::FullScreen:
      host_.ToggleFullScreen();
      break;
    case MenuEntry::Quit:
      menu_.Close();
      return FrameResult::Quit;
  }
  return std::nullopt;
}

std::optional<FrameResult> Frame::Handle(const InputEvent& event) {
  const Box button = MenuButtonBox();
  const bool onButton = aids_.Shown() && event.at.x >= button.Left && event.at.x < button.Right &&
                        event.at.y >= button.Top && event.at.y < button.Bottom;
  if (event.kind == InputEvent::Kind::ButtonPress && event.code == LeftButton) {
    if (menu_.Open()) {
      if (onButton) {
        menu_.Close();
        return std::nullopt;
      }
      const std::optional<MenuChoice> choice = menu_.Click(media_, Values(), event.at);
      return choice ? Apply(*choice) : std::nullopt;
    }
    if (onButton) {
      menu_.Show();
      return std::nullopt;
    }
    // The review's pages take the clicks while it is open.
    if (review_.Open()) {
      review_.NextPage();
      return std::nullopt;
    }
    if (aids_.Shown() && review_.Button(game_, media_).Contains(event.at.x, event.at.y)) {
      review_.Toggle(game_);
      return std::nullopt;
    }
    if (aids_.Shown() && !host_.Paused() && coach_.Button(game_, media_).Contains(event.at.x, event.at.y)) {
      coach_.Ask(game_);
      return std::nullopt;
    }
    // Once a card is chosen, later clicks of the frame must not clear the choice.
    if (game_.table().ClickedSlot < 0) game_.HandleClick(event.at.x, event.at.y, true, host_.Paused());
    return std::nullopt;
  }
  if (event.kind != InputEvent::Kind::KeyPress) return std::nullopt;
  if (menu_.Open()) {
    // F11 and M as ever; every other key is the menu's.
    if (event.code == FullScreenKey) {
      host_.ToggleFullScreen();
    } else if (event.code == MuteKey) {
      host_.ToggleMute();
    } else if (const std::optional<MenuChoice> choice = menu_.Key(event.code)) {
      return Apply(*choice);
    }
    return std::nullopt;
  }
  switch (event.code) {
    case MenuKey:
      menu_.Show();
      break;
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
  return std::nullopt;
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
