#include "app/TableAids.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

#include "app/DealByNumber.h"
#include "media/Display.h"
#include "media/Glyphs.h"

#include "match/TableDrawing.h"
#include "rules/Cards.h"

namespace vuzla {
namespace {

// ARGB colours.
constexpr std::uint32_t Paper = 0xFFFFF3DC;   // the cream of the score page
constexpr std::uint32_t Ink = 0xFF182890;     // its dark blue
constexpr std::uint32_t Marker = 0xFFFFD400;  // a warm yellow, seen on the cloth and on cards
constexpr std::uint32_t Dimmed = 0x80000000;  // half way to black

// The cell of the aids' font; 19 x 27 when it is not loaded (nothing is written then).
struct Metrics {
  int Advance = 17;
  int Height = 27;
};

Metrics MetricsOf(const GameMedia& media) {
  const std::optional<BitmapFont>& font = media.ScoreFonts[AidFont];
  if (!font || font->CellWidth <= 2) return {};
  return {font->CellWidth - 2, font->CellHeight};
}

int TextWidth(const Metrics& m, std::string_view text) {
  return CharacterCount(text) * m.Advance + 2;
}

std::uint32_t WithAlpha(std::uint32_t colour, int weight) {
  return (colour & 0x00FFFFFF) | static_cast<std::uint32_t>(std::clamp(weight, 0, 255)) << 24;
}

class Marks {
 public:
  Marks(std::vector<AidMark>& out, const Metrics& metrics) : out_(out), m_(metrics) {}

  void Fill(Box box, std::uint32_t colour) {
    out_.push_back({box.Left, box.Top, box.Right, box.Bottom, colour, {}});
  }
  void Frame(Box box, int thickness, std::uint32_t colour) {
    Fill({box.Left, box.Top, box.Right, box.Top + thickness}, colour);
    Fill({box.Left, box.Bottom - thickness, box.Right, box.Bottom}, colour);
    Fill({box.Left, box.Top + thickness, box.Left + thickness, box.Bottom - thickness}, colour);
    Fill({box.Right - thickness, box.Top + thickness, box.Right, box.Bottom - thickness}, colour);
  }
  void Write(int x, int y, std::string_view text) {
    out_.push_back({x, y, x, y, 0, std::string(text)});
  }
  void Write(int x, int y, std::string_view text, int weight) {
    out_.push_back({x, y, x, y, 0, std::string(text), weight});
  }
  // A cream note with dark blue text, centred on centreX, its top at top; weight 255 is
  // solid, less lets the table show through, the text as much as its note.
  void Note(int centreX, int top, std::string_view text, int weight = 255) {
    const int width = TextWidth(m_, text) + 12;
    const int height = m_.Height + 2;
    const int left = std::clamp(centreX - width / 2, 2, BackBufferWidth - width - 2);
    const Box box{left, top, left + width, top + height};
    Fill(box, WithAlpha(Paper, weight));
    Frame(box, 1, WithAlpha(Ink, weight));
    Write(box.Left + 6, box.Top + 1, text, weight);
  }
  // A note along the picture's bottom edge, centred on centreX, its top at top: the text
  // where a cell's ink ends at the edge (a cell's last row is empty), the note from top
  // down, so that neither the text nor the frame is cut.
  void EdgeNote(int centreX, int top, std::string_view text) {
    const int width = TextWidth(m_, text) + 12;
    const int left = std::clamp(centreX - width / 2, 2, BackBufferWidth - width - 2);
    const Box box{left, top, left + width, BackBufferHeight};
    Fill(box, Paper);
    Frame(box, 1, Ink);
    Write(box.Left + 6, BackBufferHeight - (m_.Height - 1), text);
  }
  const Metrics& Metric() const { return m_; }

 private:
  std::vector<AidMark>& out_;
  Metrics m_;
};

// Where a computer seat's turn marker goes: on the table side of its cards.
enum class Side { Above, Below, Right, Left };
Side TableSide(Box hand) {
  const int cx = (hand.Left + hand.Right) / 2;
  const int cy = (hand.Top + hand.Bottom) / 2;
  if (cy > 400) return Side::Above;
  if (hand.Bottom < 250) return Side::Below;
  return cx < 160 ? Side::Right : Side::Left;
}

}  // namespace

std::string CapturedCardsText(const TableTexts& texts, int cards) {
  return texts.CardCount[static_cast<std::size_t>(std::clamp(cards, 0, 52))];
}

std::string BonusText(const TableTexts& texts, BonusWord word, bool jack) {
  switch (word) {
    case BonusWord::Pishti: return jack ? texts.JackPishtiBonus : texts.PishtiBonus;
    case BonusWord::Zing: return jack ? texts.JackZingBonus : texts.ZingBonus;
    case BonusWord::Vuzla: break;
  }
  return jack ? texts.JackVuzlaBonus : texts.VuzlaBonus;
}

std::string ScoreStripText(const TableTexts& texts, int we, int they, int matchTarget, Strength opponents) {
  return WithFigures(texts.ScoreStrip, {we, they, matchTarget + 1}) + " \u00B7 " +
         texts.Strengths[static_cast<std::size_t>(opponents)];
}

Box HandBox(const Game& game, int seat) {
  const Layout& layout = game.layout();
  std::optional<Box> box;
  for (int slot = 0; slot < HandSlots; ++slot) {
    const CardSprite& card = game.table().SeatHand[seat][slot];
    if (!card.Visible || card.Moving) continue;
    const int x = static_cast<int>(std::lrint(card.X));
    const int y = static_cast<int>(std::lrint(card.Y));
    const Box one{x, y, x + layout.CardWidth, y + layout.CardHeight};
    if (!box) {
      box = one;
    } else {
      box = Box{std::min(box->Left, one.Left), std::min(box->Top, one.Top),
                std::max(box->Right, one.Right), std::max(box->Bottom, one.Bottom)};
    }
  }
  return box.value_or(Box{});
}

void TableAids::Shown(const Game& game, const Event& seen) {
  if (!shown_) return;
  if (seen.Kind == EventKind::Capture) {
    taken_ = Taken{seen.Seat, seen.Count, false, false, game.view().Rules.Book.Bonus};
  } else if (seen.Kind == EventKind::Bonus && taken_) {
    taken_->Bonus = true;
    taken_->Jack = seen.JackBonus;
  }
}

bool TableAids::AfterStep(const TableTexts& texts) {
  if (!shown_) return false;
  if (labelAge_ >= 0 && ++labelAge_ >= LabelShownFrames + LabelFadeFrames) labelAge_ = -1;
  if (!taken_) return false;
  const Taken taken = *taken_;
  taken_.reset();
  labelText_ = taken.Bonus ? BonusText(texts, taken.Word, taken.Jack) : CapturedCardsText(texts, taken.Cards);
  labelSeat_ = taken.Seat;
  labelAge_ = 0;
  return taken.Bonus;
}

void ComposeTopNote(const GameMedia& media, const std::string& text, std::vector<AidMark>& out) {
  Marks marks(out, MetricsOf(media));
  marks.Note(BackBufferWidth / 2, 4, text);
}

namespace {

// The right edge of the table pile's count at its widest, whatever the count.
int PileCountRight(const Layout& layout, const Metrics& m, const TableTexts& texts) {
  int widest = 0;
  for (const std::string& count : texts.CardCount) widest = std::max(widest, TextWidth(m, count) + 12);
  return layout.PlayX + layout.CardWidth / 2 + (widest + 1) / 2;
}

// The bottom of the score page's card as drawn, its shadow left out, and the right edge
// of the inside of its printed trim.
constexpr int CardBottom = 576;
constexpr int TrimRight = 558;

// The score page's aids, over the page as drawn: under the totals the 3 points for the
// most cards and "Click to go on", the deal's number under the card; at the end of a
// match a note over the history with the winner, the final totals and "Click for a new
// match".
void ComposeScorePage(const Game& game, const GameMedia& media, Marks& marks) {
  const Metrics& m = marks.Metric();
  const Layout& layout = game.layout();
  const TableTexts& texts = media.Texts;
  // Centred on the page's middle line.
  int centre = BackBufferWidth / 2;
  for (const PicturePlacement& placement : ScorePagePictures(layout)) {
    if (placement.Picture == ScorePagePicture::VertLine) centre = placement.X + media.VertLineSurface.Width() / 2;
  }
  const TableView& view = game.view();
  const std::size_t ours = Index(game.OurTeam());
  const int ourCards = view.Rows[CardsRow][ours];
  const int theirCards = view.Rows[CardsRow][1 - ours];
  const std::string mostCards = ourCards > theirCards   ? WithWord(texts.MostCards, texts.ScorePage.We)
                                : ourCards < theirCards ? WithWord(texts.MostCards, texts.ScorePage.They)
                                                        : texts.EvenCards;
  const bool decided = view.Result != MatchResult::None;
  // Under the result, or where it would stand, below the page's middle line and above the
  // card's suits, centred between the left of the page's words (right of its red margin)
  // and the trim; "Click to go on" under it, or in the note of a match's end.
  const int y = decided ? layout.ScoreResultY + 36 : layout.ScoreResultY + 19;
  const int wordsLeft = DrawScorePage(game, texts.ScorePage).Lines[0].X;
  const auto writeOnPage = [&](int top, const std::string& text) {
    marks.Write((wordsLeft + TrimRight - TextWidth(m, text)) / 2, top, text);
  };
  writeOnPage(y, mostCards);
  if (!decided) writeOnPage(y + m.Height, texts.ClickToGoOn);
  // The deal's number, wider than the card, under it.
  if (const std::optional<DealNumber> number = DealNumberOf(game)) {
    marks.EdgeNote(centre, CardBottom, WithWord(texts.DealNumber, DealNumberText(*number).value_or("")));
  }
  if (!decided) return;

  const bool weWon = (view.Result == MatchResult::WeWon) == (ours == 0);
  const std::string lines[] = {weWon ? texts.MatchWon : texts.MatchLost,
                               WithFigures(texts.FinalTotals, {view.Totals[ours], view.Totals[1 - ours]}),
                               texts.ClickForNewMatch};
  int widest = 0;
  for (const std::string& text : lines) widest = std::max(widest, TextWidth(m, text));
  constexpr int Padding = SummaryPadding, Gap = 4;
  const int width = widest + 2 * Padding;
  const int height = 2 * Padding + 3 * m.Height + 2 * Gap;
  const int middle = (layout.ScoreTableY + 6 * layout.ScoreRowStep + layout.ScoreTotalY) / 2;
  const int left = std::clamp(centre - width / 2, 2, BackBufferWidth - width - 2);
  const Box note{left, middle - height / 2, left + width, middle - height / 2 + height};
  marks.Fill(note, Paper);
  marks.Frame(note, 2, Ink);
  int top = note.Top + Padding;
  for (const std::string& text : lines) {
    marks.Write(note.Left + (width - TextWidth(m, text)) / 2, top, text);
    top += m.Height + Gap;
  }
  // Who won underlined in the turn's yellow.
  marks.Fill({note.Left + Padding, note.Top + Padding + m.Height, note.Right - Padding, note.Top + Padding + m.Height + 2},
             Marker);
}

}  // namespace

void TableAids::Compose(const Game& game, const GameMedia& media, std::vector<AidMark>& out,
                        int chosenSlot) const {
  out.clear();
  if (!shown_) return;
  Marks marks(out, MetricsOf(media));
  const Metrics& m = marks.Metric();
  const TableModel& t = game.table();
  const Layout& layout = game.layout();

  if (t.GameState == GameState::EndOfMatch) {
    ComposeScorePage(game, media, marks);
    return;
  }

  // The score strip along the bottom edge, below the human's cards and the captured
  // pile, left of the clock; first, so that the turn's glow and the chosen card's frame
  // lie over its edge.
  // Where the whole text would reach the clock (long words, three-figure totals), the
  // players' strength is left out: the totals and the target always show. The local
  // seat's view holds the totals as the rules have them, the local team's first.
  const TableView& view = game.view();
  const std::size_t ours = Index(game.OurTeam());
  const int we = view.Totals[ours];
  const int they = view.Totals[1 - ours];
  const int room = layout.ClockX - 8 - 2;
  std::string strip = ScoreStripText(media.Texts, we, they, view.MatchTarget, game.settings().Opponents);
  if (TextWidth(m, strip) + 12 > room)
    strip = WithFigures(media.Texts.ScoreStrip, {we, they, view.MatchTarget + 1});
  const int width = TextWidth(m, strip) + 12;
  marks.EdgeNote(layout.ClockX - 8 - width / 2, layout.Hand0HomeY + layout.CardHeight + 1, strip);

  // The turn: the human's hand glows; a computer seat gets a bar on the table side of
  // its cards.
  if (const int seat = SeatToPlay(game); seat >= 0) {
    const Box hand = HandBox(game, seat);
    if (hand.Width() > 0) {
      if (seat == t.SeatHuman) {
        constexpr int Out = TurnFrameMargin, Thick = TurnFrameThickness;
        marks.Frame({hand.Left - Out, hand.Top - Out, hand.Right + Out, hand.Bottom + Out}, Thick, Marker);
        // The card chosen by key: a frame round the part of it that shows, where a
        // click would take it, so that it stands out inside the hand's glow.
        if (chosenSlot >= 0 && chosenSlot < HandSlots) {
          const CardSprite& card = t.SeatHand[seat][chosenSlot];
          if (card.Visible && !card.Moving) {
            const int x = static_cast<int>(std::lrint(card.X));
            const int y = static_cast<int>(std::lrint(card.Y));
            int right = x + layout.CardWidth;
            for (int above = chosenSlot + 1; above < HandSlots; ++above) {  // the card lying on it
              const CardSprite& next = t.SeatHand[seat][above];
              if (!next.Visible || next.Moving) continue;
              right = std::clamp(static_cast<int>(std::lrint(next.X)), x + 1, right);
              break;
            }
            constexpr int M = ChosenCardMargin;
            marks.Frame({x - M, y - M, right + M, y + layout.CardHeight + M}, ChosenCardThickness,
                        ChosenCardColour);
          }
        }
      } else {
        constexpr int Gap = 4, Thick = 6;
        switch (TableSide(hand)) {
          case Side::Below: marks.Fill({hand.Left, hand.Bottom + Gap, hand.Right, hand.Bottom + Gap + Thick}, Marker); break;
          case Side::Above: marks.Fill({hand.Left, hand.Top - Gap - Thick, hand.Right, hand.Top - Gap}, Marker); break;
          case Side::Right: marks.Fill({hand.Right + Gap, hand.Top, hand.Right + Gap + Thick, hand.Bottom}, Marker); break;
          case Side::Left: marks.Fill({hand.Left - Gap - Thick, hand.Top, hand.Left - Gap, hand.Bottom}, Marker); break;
        }
      }
    }
  }

  // The pile's count, under the pile, while its cards lie there.
  if (t.GameState == GameState::NormalPlay && t.TableCount > 0) {
    marks.Note(layout.PlayX + layout.CardWidth / 2, layout.PlayY + layout.CardHeight + 8, CapturedCardsText(media.Texts, t.TableCount));
  }

  // The capture's label at the seat that made it, the note and its text fading together
  // at the end.
  if (labelAge_ >= 0) {
    const int weight = labelAge_ < LabelShownFrames
                           ? 255
                           : 255 * (LabelShownFrames + LabelFadeFrames - labelAge_) / LabelFadeFrames;
    Box at = HandBox(game, labelSeat_);
    if (at.Width() == 0) {  // the seat's last card was the capturing one: where its hand lies
      const CardSprite& home = t.SeatHand[labelSeat_][0];
      at = {home.HomeX, home.HomeY, home.HomeX + layout.CardWidth, home.HomeY + layout.CardHeight};
    }
    const int noteHeight = m.Height + 2;
    const int labelWidth = TextWidth(m, labelText_) + 12;
    const int cx = (at.Left + at.Right) / 2;
    const int cy = (at.Top + at.Bottom) / 2;
    if (labelSeat_ == t.SeatHuman) {
      // Just above the human's cards, clear of the turn's glow, and right of where the
      // table pile's count stands, however wide it grows.
      const int left = std::max(cx - labelWidth / 2, PileCountRight(layout, m, media.Texts) + 8);
      marks.Note(left + labelWidth / 2, layout.Hand0HomeY - TurnFrameMargin - 2 - noteHeight, labelText_, weight);
    } else if (at.Bottom < 250 || cx < 160) {  // the top and the left seat: below
      marks.Note(cx, at.Bottom + 10, labelText_, weight);
    } else {  // the right seat: on the free cloth right of its cards
      marks.Note(at.Right + 16 + labelWidth / 2, cy - noteHeight / 2, labelText_, weight);
    }
  }
}

void TableAids::ComposePause(const GameMedia& media, std::vector<AidMark>& out) const {
  Marks marks(out, MetricsOf(media));
  marks.Fill({0, 0, BackBufferWidth, BackBufferHeight}, Dimmed);
  marks.Note(BackBufferWidth / 2, BackBufferHeight / 2 - marks.Metric().Height / 2, media.Texts.Paused);
}

}  // namespace vuzla
