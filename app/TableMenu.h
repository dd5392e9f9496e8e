#pragma once
// The menu at the table: F10, or a click on its button in the top right corner (drawn
// with the table's aids), opens it over the table. It starts a new match (asking first
// when the match in play would be kept), opens the options dialog on its Options, Rules
// or Statistics page, turns the sound on and off and sets its volume, sets the speed of
// the cards, switches full screen and leaves the game. Up and Down move through it,
// Enter or a click chooses, Left and Right change a value, Escape closes it. While it is
// open the match stands still; closed, it draws nothing.

#include <optional>
#include <string>
#include <vector>

#include "app/GameMedia.h"
#include "app/TableAids.h"
#include "app/TablePainter.h"
#include "media/Input.h"

namespace vuzla {

enum class AnimationSpeed { Slow, Normal, Fast };  // Normal: the table's own
AnimationSpeed SpeedOf(const Settings& settings);

// What the entries with a value show.
struct MenuValues {
  bool SoundOn = true;
  int Volume = 100;  // 0 to 100
  AnimationSpeed Speed = AnimationSpeed::Normal;
  bool FullScreen = false;
};

enum class MenuEntry { NewMatch, Options, Rules, Statistics, Sound, Volume, Speed, FullScreen, Quit };
inline constexpr int MenuEntryCount = 9;

// An entry chosen. On the entries with a value, Step 0 asks for the next value, going
// round (Enter, a click), 1 for the next one up and -1 for the next one down (Right and
// Left, stopping at the ends). Confirmed: the new match was asked for in the question
// that follows a first choice of it.
struct MenuChoice {
  MenuEntry Entry = MenuEntry::NewMatch;
  int Step = 0;
  bool Confirmed = false;
  friend bool operator==(const MenuChoice&, const MenuChoice&) = default;
};

// The volumes offered, 10 to 100 in tens, and the speeds, Slow to Fast: the next one on
// from a value, as MenuChoice's Step says.
int NextVolume(int volume, int step);
AnimationSpeed NextSpeed(AnimationSpeed speed, int step);

// Where the menu's parts are drawn, for its picture and for its clicks.
struct MenuPlaces {
  Box Panel;
  std::vector<Box> Headings;       // the title, or the question's two lines
  std::vector<std::string> HeadingTexts;
  std::vector<Box> Rows;           // one an entry that can be chosen
  std::vector<std::string> RowTexts;
};

// The button that opens the menu, near the top right corner.
Box MenuButtonBox();

class TableMenu {
 public:
  bool Open() const { return open_; }
  // The question before a new match is shown instead of the entries.
  bool Asking() const { return asking_; }
  int Highlighted() const { return highlighted_; }

  // Opens on the first entry; Close closes, from the question too.
  void Show();
  void Close();
  // The question "Start a new match?" with the totals that would be lost.
  void Ask(int we, int they);

  // A press of a key while open. Up and Down go round the entries, Enter and Space choose
  // the highlighted one, Left and Right change its value, Escape and F10 close the menu
  // (in the question: back to the entries). Any other key does nothing.
  std::optional<MenuChoice> Key(int code);
  // A press of the left button while open: an entry's row chooses it; the button or a
  // place outside the menu closes it.
  std::optional<MenuChoice> Click(const GameMedia& media, const MenuValues& values, Point at);
  // The pointer moved to at: the entry under it is highlighted.
  void Hover(const GameMedia& media, const MenuValues& values, Point at);

  MenuPlaces Places(const GameMedia& media, const MenuValues& values) const;
  // The marks over the finished table: the table dimmed, the panel, the highlighted row.
  void Compose(const GameMedia& media, const MenuValues& values, std::vector<AidMark>& out) const;
  // The button, drawn whether the menu is open or not.
  static void ComposeButton(std::vector<AidMark>& out);

 private:
  int RowCount() const { return asking_ ? 2 : MenuEntryCount; }
  std::optional<MenuChoice> Choose(int step);

  bool open_ = false;
  bool asking_ = false;
  int highlighted_ = 0;
  int we_ = 0, they_ = 0;
};

}  // namespace vuzla
