#include "app/SeatNames.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/CoachMarks.h"
#include "media/WindowScale.h"
#include "rules/Utf8.h"

namespace vuzla {

namespace {

using namespace coachmarks;

// Names are cut to this many characters on the table, so that those of the side seats
// never meet.
constexpr int ShownNameChars = 10;
constexpr std::uint32_t FaintPaper = (Paper & 0x00FFFFFF) | 0x90000000;

std::string Shown(const std::string& name) {
  if (CharacterCount(name) <= ShownNameChars) return name;
  std::string cut;
  int count = 0;
  for (std::size_t at = 0; at < name.size() && count < ShownNameChars; ++count) {
    std::size_t next = at + 1;
    while (next < name.size() && (static_cast<unsigned char>(name[next]) & 0xC0) == 0x80) ++next;
    cut += name.substr(at, next - at);
    at = next;
  }
  return cut + ".";
}

struct HandArea {
  int Left = 0, Top = 0, Right = 0, Bottom = 0;
};

// Where a place's hand lies when it holds a whole hand, as the deal lays it.
HandArea HandBox(const Layout& l, int place, bool topRow, int handSize) {
  const int last = std::max(handSize, 1) - 1;
  if (place == 0) return {l.Hand0X, l.Hand0Y, l.Hand0X + last * l.Hand0Spacing + l.CardWidth, l.Hand0Y + l.CardHeight};
  if (topRow) return {l.TopHandX, l.TopHandY, l.TopHandX + last * l.TopHandSpacing + l.CardWidth, l.TopHandY + l.CardHeight};
  if (place == 1) return {l.Hand1X, l.Hand1Y, l.Hand1X + l.CardWidth, l.Hand1Y + last * l.Hand1Spacing + l.CardHeight};
  return {l.Hand3X, l.Hand3Y, l.Hand3X + l.CardWidth, l.Hand3Y + last * l.Hand3Spacing + l.CardHeight};
}

int Width(const Metrics& m, const std::vector<std::string>& lines) {
  int widest = 0;
  for (const std::string& line : lines) widest = std::max(widest, CharacterCount(line));
  return widest * m.Advance + 14;
}

// A note of lines, its top-left corner at (left, top), kept inside the picture; a faint
// one lets the table show through its paper.
void NoteAt(std::vector<AidMark>& out, const Metrics& m, int left, int top, const std::vector<std::string>& lines,
            bool faint) {
  const int height = static_cast<int>(lines.size()) * m.Height + 4;
  const std::size_t first = out.size();
  Note(out, m, std::clamp(left, 2, BackBufferWidth - Width(m, lines) - 2), std::clamp(top, 2, BackBufferHeight - height - 2),
       lines, Ink);
  if (faint) out[first].Colour = FaintPaper;
}

}  // namespace

void ComposeSeatNames(const Game& game, const std::vector<net::SeatInfo>& seats, const GameMedia& media,
                      std::vector<AidMark>& out) {
  if (game.table().GameState == GameState::EndOfMatch) return;
  const Metrics m = MetricsOf(media);
  const Layout& l = game.layout();
  const TableTexts& texts = media.Texts;
  const int players = std::min(game.settings().PlayerCount, static_cast<int>(seats.size()));
  const int handSize = RuleBookOf(game.settings().Rules).HandSize;
  // A person gone from the table has a faint note.
  const auto linesOf = [&](int seat) -> std::vector<std::string> {
    const net::SeatInfo& info = seats[static_cast<std::size_t>(seat)];
    return {info.Person ? Shown(info.Name) : texts.ComputerSeat};
  };
  // The bottom and top hands' names right of them, the side columns' under them.
  int waitingTop = 2;
  int waitingLeft = BackBufferWidth / 2;
  for (int seat = 0; seat < players; ++seat) {
    const std::vector<std::string> name = linesOf(seat);
    const net::SeatInfo& info = seats[static_cast<std::size_t>(seat)];
    const bool faint = info.Person && !info.Connected;
    const int place = game.PlaceOf(seat);
    const bool topRow = place == 2 || (place == 1 && players == 2);
    const HandArea hand = HandBox(l, place, topRow, handSize);
    if (place == 0) {
      NoteAt(out, m, hand.Right + 8, (hand.Top + hand.Bottom - m.Height) / 2, name, faint);
    } else if (topRow) {
      NoteAt(out, m, hand.Right + 8, hand.Top + 12, name, faint);
      waitingLeft = hand.Right + 8;
      waitingTop = hand.Top + 12 + m.Height + 10;
    } else {
      NoteAt(out, m, (hand.Left + hand.Right - Width(m, name)) / 2, hand.Bottom + 6, name, faint);
    }
  }
  const int turn = game.SeatToPlay();
  if (turn >= 0 && turn < players && turn != game.LocalSeat() && seats[static_cast<std::size_t>(turn)].Person) {
    // The person awaited and gone: the others see that the seat waits for them.
    const net::SeatInfo& awaited = seats[static_cast<std::size_t>(turn)];
    std::vector<std::string> lines{WithWord(texts.WaitingFor, Shown(awaited.Name))};
    if (!awaited.Connected) lines.push_back(texts.Away);
    NoteAt(out, m, waitingLeft, waitingTop, lines, false);
  }
}

}  // namespace vuzla
