#pragma once
// One frame of play, from the reading of the keys to the pointer on top of the
// finished picture. What it needs from its surroundings (the devices, the pause, the
// drawing of the pointer) comes through FrameHost: the game plugs in the real input,
// tests a script.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/GameMedia.h"
#include "app/Pacing.h"
#include "app/TableAids.h"
#include "app/TableCoach.h"
#include "app/TableReview.h"
#include "app/TableDraw.h"
#include "app/TableMenu.h"
#include "app/TablePainter.h"
#include "match/Game.h"
#include "media/Input.h"
#include "media/Surface.h"

namespace vuzla {

// Set-1 key codes.
inline constexpr int EscapeKey = 1;
inline constexpr int PauseKey = 25;
inline constexpr int MuteKey = 0x32;        // M
inline constexpr int FullScreenKey = 0x57;  // F11
inline constexpr int MenuKey = 0x44;        // F10
inline constexpr int EnterKey = 0x1C;
inline constexpr int KeypadEnterKey = 0x9C;
inline constexpr int SpaceKey = 0x39;
inline constexpr int LeftKey = 0xCB;   // the arrow keys
inline constexpr int RightKey = 0xCD;
inline constexpr int UpKey = 0xC8;
inline constexpr int DownKey = 0xD0;
inline constexpr int OneKey = 0x02;    // 1 to 6: 0x02 to 0x07
inline constexpr int MinusKey = 0x0C;  // - and =, the keypad's - and +
inline constexpr int PlusKey = 0x0D;
inline constexpr int KeypadMinusKey = 0x4A;
inline constexpr int KeypadPlusKey = 0x4E;
inline constexpr int BackspaceKey = 0x0E;
inline constexpr int LeftButton = 0;

// The window's title: "Vuzla", or "Vuzla — Paused" while paused.
std::string WindowTitle(bool paused);

class FrameHost {
 public:
  virtual ~FrameHost() = default;
  // The pointer's current place.
  virtual void ReadMouse() = 0;
  // The presses and releases since the last frame, oldest first.
  virtual std::vector<InputEvent> TakeInput() = 0;
  virtual int MouseX() const = 0;
  virtual int MouseY() const = 0;
  virtual bool Paused() const = 0;
  virtual void TogglePause() = 0;
  // F11: full screen to window and back.
  virtual void ToggleFullScreen() = 0;
  // M: the sounds off and on again.
  virtual void ToggleMute() = 0;
  // What the menu shows and sets besides: the sound, its volume (0 to 100), full screen.
  virtual bool Muted() const = 0;
  virtual int Volume() const = 0;
  virtual void SetVolume(int percent) = 0;
  virtual bool FullScreen() const = 0;
  // Leaving now would keep the match in play, so that a new match asks first.
  virtual bool KeepsMatch() const = 0;
  virtual void DrawAtMouse(const Surface& surface, int hotX, int hotY, int width, int height,
                           bool useColorKey) = 0;
};

enum class FrameResult {
  Quit,      // Escape, or the menu's Quit: the game ends
  NewMatch,  // the menu's New match: a new match replaces this one
  ToDialog,  // the menu's Options, Rules or Statistics (DialogAsked): the game ends for the dialog
  Paused,    // nothing moved and nothing was drawn
  Composed,  // a new picture is on the back buffer, ready to present
};

class Frame {
 public:
  // The aids are told of what the game shows while the frame lives.
  Frame(Game& game, GameMedia& media, Surface& backBuffer, FrameHost& host)
      : game_(game), media_(media), backBuffer_(backBuffer), host_(host),
        aids_(game.settings().ShowTableAids) {
    game_.AddListener(aids_);
  }
  ~Frame() { game_.RemoveListener(aids_); }
  Frame(const Frame&) = delete;
  Frame& operator=(const Frame&) = delete;

  // Takes the presses since the last frame in order, advances the match and composes
  // the picture, the clock showing `now`. Presenting it is the caller's part.
  FrameResult Run(ClockTime now);
  // The table as it stands, the match not moving, on the back buffer: what the window
  // shows while the game waits before its first frame.
  void ComposeTable(ClockTime now) { ComposeStill(now); }
  // What the last composed frame showed, for a second painter, and where its pointer was.
  const FramePicture& Picture() const { return picture_; }
  Point PointerAt() const { return pointer_; }

  const TableAids& Aids() const { return aids_; }
  // Marks of its own added after the aids in every frame composed (a replay's controls).
  void SetOverlay(std::function<void(std::vector<AidMark>&)> overlay) { overlay_ = std::move(overlay); }
  const TableCoach& Coach() const { return coach_; }
  const TableReview& Review() const { return review_; }
  // Opens the review of a deal recorded elsewhere, the table at its score page; false
  // when the table shows no score page.
  bool OpenReview(const DealRecord& record) {
    review_.Take(record);
    return review_.Toggle(game_);
  }
  const TableMenu& Menu() const { return menu_; }
  // After ToDialog: the entry chosen, Options, Rules or Statistics.
  MenuEntry DialogAsked() const { return dialogAsked_; }
  // The human's card chosen from the keyboard: its slot, or -1.
  int ChosenSlot() const { return chosenSlot_; }
  // When the picture next changes without input: the table's forecast, and every frame
  // while a capture's label fades.
  TableWake NextChange(bool paused) const;

 private:
  // One press or release: every press of P toggles the pause, every click counts; with
  // the menu open they go to the menu. What the menu chose may end the frame.
  std::optional<FrameResult> Handle(const InputEvent& event);
  std::optional<FrameResult> Apply(const MenuChoice& choice);
  MenuValues Values() const;
  // The table as it stands, with the menu over it when open: the match does not move.
  void ComposeStill(ClockTime now);
  void FinishPicture(ClockTime now);
  // Left and Right: the human's card before or after the chosen one, round the hand;
  // with none chosen, the first card or the last.
  void ChooseNext(int step);

  Game& game_;
  GameMedia& media_;
  Surface& backBuffer_;
  FrameHost& host_;
  FramePicture picture_;
  Point pointer_;
  TableAids aids_;
  TableCoach coach_;
  TableReview review_;
  int chosenSlot_ = -1;
  bool pauseShown_ = false;  // the pause's own picture has been composed
  std::function<void(std::vector<AidMark>&)> overlay_;
  TableMenu menu_;
  bool menuShown_ = false;   // the last picture composed shows the menu
  MenuEntry dialogAsked_ = MenuEntry::Options;
  std::optional<Point> lastPointer_;  // where the pointer was in the last frame
};

}  // namespace vuzla
