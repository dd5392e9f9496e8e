/*
 * Runs the table's menu as a small state machine: closed, open on the entries, or open on the
 * question before a new match. Key and Click move the highlight or pass through Choose, which
 * hands a MenuChoice back to the caller; the menu itself changes no setting and stays open after a
 * choice. Places works out all boxes and texts afresh from the font and the values, and Compose,
 * Click and Hover share it, so they need the same values for clicks to land on what is drawn.
 */
#include "app/TableMenu.h"

#include <algorithm>

#include "app/Frame.h"
#include "media/Display.h"
#include "rules/Utf8.h"

namespace vuzla {
namespace {

// ARGB colours, those of the table's aids.
constexpr std::uint32_t Paper = 0xFFFFF3DC;
constexpr std::uint32_t Ink = 0xFF182890;
constexpr std::uint32_t Marker = 0xFFFFD400;
constexpr std::uint32_t Dimmed = 0x60000000;

constexpr int Padding = 14;  // between the panel's border and its texts
constexpr int RowGap = 4;    // between two rows

// The cell of the aids' font; 17 x 27 when it is not loaded (nothing is written then).
struct Metrics {
  int Advance = 17;
  int Height = 27;
};

Metrics MetricsOf(const GameMedia& media) {
  const std::optional<BitmapFont>& font = media.ScoreFonts[AidFont];
  // A cell 19 wide gives an advance of 17. A cell of 2 or less takes the default, so the advance
  // stays above zero.
  if (!font || font->CellWidth <= 2) return {};
  return {font->CellWidth - 2, font->CellHeight};
}

// Characters advance by 2 less than their cell, and the last one needs its full cell: 5 characters
// at an advance of 17 take 87.
int TextWidth(const Metrics& m, const std::string& text) { return CharacterCount(text) * m.Advance + 2; }

bool Inside(const Box& box, Point at) {
  return at.x >= box.Left && at.x < box.Right && at.y >= box.Top && at.y < box.Bottom;
}

void Fill(std::vector<AidMark>& out, Box box, std::uint32_t colour) {
  out.push_back({box.Left, box.Top, box.Right, box.Bottom, colour, {}});
}

void Outline(std::vector<AidMark>& out, Box box, std::uint32_t colour) {
  Fill(out, {box.Left, box.Top, box.Right, box.Top + 1}, colour);
  Fill(out, {box.Left, box.Bottom - 1, box.Right, box.Bottom}, colour);
  // The two sides leave out the top and bottom lines, so no corner is filled twice.
  Fill(out, {box.Left, box.Top + 1, box.Left + 1, box.Bottom - 1}, colour);
  Fill(out, {box.Right - 1, box.Top + 1, box.Right, box.Bottom - 1}, colour);
}

std::string EntryText(const MenuTexts& t, MenuEntry entry, const MenuValues& v) {
  switch (entry) {
    case MenuEntry::NewMatch: return t.NewMatch;
    case MenuEntry::Options: return t.Options;
    case MenuEntry::Rules: return t.Rules;
    case MenuEntry::Statistics: return t.Statistics;
    case MenuEntry::Sound: return v.SoundOn ? t.SoundOn : t.SoundOff;
    case MenuEntry::Volume: return WithFigures(t.Volume, {v.Volume});
    // The enum's value is the index, so the texts must stand in the order Slow, Normal, Fast.
    case MenuEntry::Speed: return t.Speeds[static_cast<std::size_t>(v.Speed)];
    case MenuEntry::FullScreen: return v.FullScreen ? t.FullScreenOn : t.FullScreenOff;
    case MenuEntry::Quit: break;
  }
  return t.Quit;
}

}  // namespace

AnimationSpeed SpeedOf(const Settings& settings) {
  // Slow wins when both settings are on.
  if (settings.SlowAnimation) return AnimationSpeed::Slow;
  return settings.FastAnimation ? AnimationSpeed::Fast : AnimationSpeed::Normal;
}

int NextVolume(int volume, int step) {
  // Rounds to the nearest ten before stepping: 44 counts as 40 and 45 as 50. From 100, step 0 goes
  // round to 10, while step 1 stays at 100.
  const int tens = std::clamp((volume + 5) / 10, 1, 10);
  if (step == 0) return tens == 10 ? 10 : (tens + 1) * 10;
  return std::clamp(tens + step, 1, 10) * 10;
}

AnimationSpeed NextSpeed(AnimationSpeed speed, int step) {
  const int at = static_cast<int>(speed);
  // From Fast this gives (2 + 1) % 3 = 0, which is Slow; a step of 1 would stay at Fast.
  if (step == 0) return static_cast<AnimationSpeed>((at + 1) % 3);
  return static_cast<AnimationSpeed>(std::clamp(at + step, 0, 2));
}

// Clear of the bare cloth the table keeps in its very corners.
Box MenuButtonBox() { return {BackBufferWidth - 48, 14, BackBufferWidth - 20, 38}; }

void TableMenu::Show() {
  open_ = true;
  asking_ = false;
  highlighted_ = 0;
}

void TableMenu::Close() {
  open_ = false;
  asking_ = false;
}

void TableMenu::Ask(int we, int they) {
  open_ = true;
  asking_ = true;
  // Row 0 of the question is the one that starts the new match, so Enter straight away confirms
  // it.
  highlighted_ = 0;
  we_ = we;
  they_ = they;
}

std::optional<MenuChoice> TableMenu::Choose(int step) {
  if (asking_) {
    if (highlighted_ == 0) return MenuChoice{MenuEntry::NewMatch, step, true};
    asking_ = false;  // keep playing: back to the entries, on the new match
    highlighted_ = static_cast<int>(MenuEntry::NewMatch);
    return std::nullopt;
  }
  // The row number is the MenuEntry value, so the rows in Places must keep the enum's order.
  return MenuChoice{static_cast<MenuEntry>(highlighted_), step, false};
}

std::optional<MenuChoice> TableMenu::Key(int code) {
  if (!open_) return std::nullopt;
  const int rows = RowCount();
  switch (code) {
    case UpKey:
      // Adding rows first keeps the remainder from going negative: from row 0 of 9, 8 % 9 lands on
      // the last row.
      highlighted_ = (highlighted_ + rows - 1) % rows;
      return std::nullopt;
    case DownKey:
      highlighted_ = (highlighted_ + 1) % rows;
      return std::nullopt;
    case EnterKey:
    case KeypadEnterKey:
    case SpaceKey:
      return Choose(0);
    case LeftKey:
    case RightKey: {
      if (asking_) return std::nullopt;
      const auto entry = static_cast<MenuEntry>(highlighted_);
      // Sound and full screen have two states only and change through Enter, Space or a click.
      if (entry != MenuEntry::Volume && entry != MenuEntry::Speed) return std::nullopt;
      return MenuChoice{entry, code == RightKey ? 1 : -1, false};
    }
    case EscapeKey:
      if (asking_) {
        asking_ = false;
        highlighted_ = static_cast<int>(MenuEntry::NewMatch);
      } else {
        Close();
      }
      return std::nullopt;
    // Closes outright from the question too, where Escape only goes back to the entries.
    case MenuKey:
      Close();
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

std::optional<MenuChoice> TableMenu::Click(const GameMedia& media, const MenuValues& values, Point at) {
  if (!open_) return std::nullopt;
  const MenuPlaces places = Places(media, values);
  for (int row = 0; row < static_cast<int>(places.Rows.size()); ++row) {
    if (!Inside(places.Rows[static_cast<std::size_t>(row)], at)) continue;
    // The highlight moves first because Choose acts on the highlighted row.
    highlighted_ = row;
    return Choose(0);
  }
  // A press on the panel but between its rows, on a heading for instance, does nothing.
  if (!Inside(places.Panel, at)) Close();
  return std::nullopt;
}

void TableMenu::Hover(const GameMedia& media, const MenuValues& values, Point at) {
  if (!open_) return;
  const MenuPlaces places = Places(media, values);
  for (int row = 0; row < static_cast<int>(places.Rows.size()); ++row) {
    // With no row under the pointer the highlight stays, so one set by the keys is kept.
    if (Inside(places.Rows[static_cast<std::size_t>(row)], at)) highlighted_ = row;
  }
}

MenuPlaces TableMenu::Places(const GameMedia& media, const MenuValues& values) const {
  const MenuTexts& t = media.Texts.Menu;
  const Metrics m = MetricsOf(media);
  MenuPlaces places;
  if (asking_) {
    places.HeadingTexts = {t.Question, WithFigures(t.MatchLost, {we_, they_})};
    places.RowTexts = {t.StartNewMatch, t.KeepPlaying};
  } else {
    places.HeadingTexts = {t.Title};
    for (int entry = 0; entry < MenuEntryCount; ++entry)
      places.RowTexts.push_back(EntryText(t, static_cast<MenuEntry>(entry), values));
  }
  int widest = 0;
  for (const std::string& text : places.HeadingTexts) widest = std::max(widest, TextWidth(m, text));
  for (const std::string& text : places.RowTexts) widest = std::max(widest, TextWidth(m, text));
  const int rowHeight = m.Height + RowGap;
  const int lines = static_cast<int>(places.HeadingTexts.size() + places.RowTexts.size());
  // A gap of one row's gap again between the headings and the entries.
  const int width = widest + 2 * Padding;
  // With a font 27 high a row takes 31, so the entries with their title, 10 lines, need 28 + 310 +
  // 4 = 342; the question, 4 lines, needs 156.
  const int height = 2 * Padding + lines * rowHeight + RowGap;
  const int left = (BackBufferWidth - width) / 2;
  const int top = (BackBufferHeight - height) / 2;
  places.Panel = {left, top, left + width, top + height};
  int y = top + Padding;
  for (std::size_t i = 0; i < places.HeadingTexts.size(); ++i, y += rowHeight)
    places.Headings.push_back({left + Padding, y, left + width - Padding, y + m.Height});
  y += RowGap;
  // Each box reaches half a row gap above and below its text, so neighbouring rows touch without
  // overlapping, and a click between two texts still hits one row.
  for (std::size_t i = 0; i < places.RowTexts.size(); ++i, y += rowHeight)
    places.Rows.push_back({left + Padding / 2, y - RowGap / 2, left + width - Padding / 2, y + m.Height + RowGap / 2});
  return places;
}

void TableMenu::Compose(const GameMedia& media, const MenuValues& values, std::vector<AidMark>& out) const {
  if (!open_) return;
  const MenuPlaces places = Places(media, values);
  const Metrics m = MetricsOf(media);
  // Has to come before the panel, or it would darken the panel as well.
  Fill(out, {0, 0, BackBufferWidth, BackBufferHeight}, Dimmed);
  Fill(out, places.Panel, Paper);
  Outline(out, places.Panel, Ink);
  for (std::size_t i = 0; i < places.Headings.size(); ++i) {
    const Box& line = places.Headings[i];
    const std::string& text = places.HeadingTexts[i];
    // Centred, and a line under the last.
    const int x = line.Left + (line.Width() - TextWidth(m, text)) / 2;
    // A text mark is an empty box at the text's top left corner, with no colour of its own.
    out.push_back({x, line.Top, x, line.Top, 0, text});
  }
  // Both forms of the menu have at least one heading, which back() relies on.
  const Box& last = places.Headings.back();
  Fill(out, {places.Panel.Left + Padding, last.Bottom + RowGap / 2, places.Panel.Right - Padding,
             last.Bottom + RowGap / 2 + 1}, Ink);
  for (std::size_t row = 0; row < places.Rows.size(); ++row) {
    const Box& box = places.Rows[row];
    if (static_cast<int>(row) == highlighted_) {
      Fill(out, box, Marker);
      Outline(out, box, Ink);
    }
    // Undoes the widening of the row box in Places, so the text starts at the panel's full
    // padding.
    const int x = box.Left + Padding / 2;
    const int y = box.Top + RowGap / 2;
    out.push_back({x, y, x, y, 0, places.RowTexts[row]});
  }
}

void TableMenu::ComposeButton(std::vector<AidMark>& out) {
  const Box b = MenuButtonBox();
  Fill(out, b, Paper);
  Outline(out, b, Ink);
  // Three bars.
  for (int bar = 0; bar < 3; ++bar) {
    // The bars start at 20, 25 and 30 and are 2 high, which leaves 6 pixels free above and below
    // them in a button from 14 to 38.
    const int y = b.Top + 6 + bar * 5;
    Fill(out, {b.Left + 6, y, b.Right - 6, y + 2}, Ink);
  }
}

}  // namespace vuzla
