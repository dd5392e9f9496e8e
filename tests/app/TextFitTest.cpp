// Every text of the score page, of the table's aids and of the menu, in every language,
// composed by the 800 x 600 painter and by the sharp painter at 1920 x 1080, checked
// against its box: the score page's words on the card and right of its red margin, the
// score page's aids on the card and the end of a match's texts in their note, the score
// strip in the picture and clear of the clock, the table's labels in the picture, the
// menu's texts in its panel; and what the aids draw at the human's turn kept off its
// cards, on wide screens too.

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/BackBufferPainter.h"
#include "app/Loading.h"
#include "app/SharpPainter.h"
#include "app/TableAids.h"
#include "match/TableDrawing.h"
#include "rules/Utf8.h"
#include "setup/Language.h"
#include "setup/TableTexts.h"
#include "tests/ScratchFolder.h"
#include "tests/app/AppTestSupport.h"
#include "tests/rules/MatchBuilder.h"

namespace vuzla::test {
namespace {

constexpr const char* Languages[] = {"en", "el", "tr", "sq", "sr", "sr@latin"};
// The card of the score page on the table, and the inside of its printed trim.
constexpr Rect Card{166, 10, 570, 576};
constexpr Rect InsideTrim{Card.left + 12, Card.top + 12, Card.right - 12, Card.bottom - 12};
constexpr int SuitsTop = 543;  // the four suits printed at the foot of the card

struct Size {
  int Width, Height;
};
constexpr Size Sizes[] = {{800, 600}, {1920, 1080}};
constexpr Size WideSizes[] = {{800, 600}, {1920, 1080}, {2560, 1080}};

std::string SizeName(Size size) { return std::to_string(size.Width) + "x" + std::to_string(size.Height); }

// The box (in the 800 x 600 layout) of what `with` paints over `without`, with one painter
// or the other; the sharp painter's pixels are taken back to the layout's, outwards.
class Composer {
 public:
  Composer(GameMedia& media, const std::string& picturesLanguage, Size size)
      : media_(media), size_(size) {
    if (size.Width == 800) return;
    const std::filesystem::path& root = TestResourceRoot();
    // The cards drawn once for all the compositions.
    static const testing::ScratchFolder cache{"vuzla-text-fit"};
    sharp_.emplace(media, DeckArtSource{"Royal", ReadDeckArt(root, "Royal")}, CardCache(cache.Path),
                   ReadSheetFaces(root), ReadTableArt(root, picturesLanguage));
  }

  std::optional<Rect> Added(const FramePicture& without, const FramePicture& with) {
    if (!sharp_) {
      const Surface a = Small(without), b = Small(with);
      return Box(800, 600, [&](int x, int y) { return a.At(x, y) != b.At(x, y); });
    }
    std::vector<std::uint32_t> a, b;
    ScaledCanvas ca = Sharp(without, a), cb = Sharp(with, b);
    const auto box = Box(size_.Width, size_.Height,
                         [&](int x, int y) { return a[std::size_t(y) * size_.Width + x] != b[std::size_t(y) * size_.Width + x]; });
    if (!box) return std::nullopt;
    const double s = cb.Scale();
    const Rect place = cb.Place();
    return Rect{int(std::floor((box->left - place.left) / s)), int(std::floor((box->top - place.top) / s)),
                int(std::ceil((box->right - place.left) / s)), int(std::ceil((box->bottom - place.top) / s))};
  }

  // How many of the pixels `with` paints over `without` lie inside one of the areas (in
  // the 800 x 600 layout), by the pixel's centre.
  int AddedWithin(const FramePicture& without, const FramePicture& with, const std::vector<Rect>& areas) {
    const auto inside = [&](double x, double y) {
      for (const Rect& area : areas)
        if (x >= area.left && x < area.right && y >= area.top && y < area.bottom) return true;
      return false;
    };
    int count = 0;
    if (!sharp_) {
      const Surface a = Small(without), b = Small(with);
      for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x) count += a.At(x, y) != b.At(x, y) && inside(x + 0.5, y + 0.5);
      return count;
    }
    std::vector<std::uint32_t> a, b;
    Sharp(without, a);
    ScaledCanvas canvas = Sharp(with, b);
    const double scale = canvas.Scale();
    const Rect place = canvas.Place();
    for (int y = 0; y < size_.Height; ++y)
      for (int x = 0; x < size_.Width; ++x) {
        const std::size_t at = std::size_t(y) * size_.Width + x;
        count += a[at] != b[at] && inside((x + 0.5 - place.left) / scale, (y + 0.5 - place.top) / scale);
      }
    return count;
  }

  // The 800 x 600 composition alone, for finding the card's margin.
  Surface Small(const FramePicture& picture) {
    Surface surface(800, 600);
    surface.SetClipRect({0, 0, 800, 600});
    BackBufferPainter painter(media_, surface);
    painter.Background();
    PaintFrame(picture, painter);
    return surface;
  }

 private:
  template <typename Differs>
  static std::optional<Rect> Box(int width, int height, Differs&& differs) {
    Rect box{width, height, -1, -1};
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x)
        if (differs(x, y))
          box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1), std::max(box.bottom, y + 1)};
    if (box.right < 0) return std::nullopt;
    return box;
  }

  ScaledCanvas Sharp(const FramePicture& picture, std::vector<std::uint32_t>& pixels) {
    pixels.assign(std::size_t(size_.Width) * size_.Height, 0);
    ScaledCanvas canvas;
    canvas.Attach(pixels.data(), size_.Width * 4, size_.Width, size_.Height);
    sharp_->Prepare(size_.Width, size_.Height);
    while (!sharp_->Ready()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    sharp_->Paint(picture, {-100, -100}, canvas);
    return canvas;
  }

  GameMedia& media_;
  Size size_;
  std::optional<SharpPainter> sharp_;
};

// The column of the card's red margin in a row of a composed page, or -1.
int MarginColumn(const Surface& page, int y) {
  for (int x = Card.left + 8; x < 300; ++x) {
    const std::uint16_t v = page.At(x, y);
    const int red = (v >> 11) << 3, green = ((v >> 5) & 63) << 2, blue = (v & 31) << 3;
    if (red > 200 && red - green > 40 && red - blue > 40) return x;
  }
  return -1;
}

// A decided match with wide figures in every row and five deals in the history.
Match Decided(RuleSet set, bool weWin) {
  MatchRules rules;
  rules.Book = RuleBookOf(set);
  MatchBuilder match(rules);
  match.Target(150);
  for (int deal = 0; deal < 4; ++deal) match.DealPoints(25, 25).CloseDeal();
  match.DealPoints(weWin ? 125 : 25, weWin ? 25 : 125).CloseDeal();
  for (const ScoreRow row : {CardsRow, AcesRow, HonoursRow, SpecialsRow, BonusRow}) match.ScoreRow(row, 26, 120);
  return match.Build();
}

class TextFit : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    static int argc = 1;
    static char name[] = "vuzla";
    static char* argv[] = {name, nullptr};
    if (QCoreApplication::instance() == nullptr) new QCoreApplication(argc, argv);
  }
  void TearDown() override { InstallLanguage("en"); }
};

// The score page of every rule set, won and lost, in every language and at both sizes:
// its words stay inside the card's trim and right of its red margin.
TEST_F(TextFit, TheScorePageKeepsItsWordsOnTheCardRightOfTheMargin) {
  for (const char* language : Languages) {
    SCOPED_TRACE(language);
    ASSERT_EQ(InstallLanguage(language), language);
    TestTable table(1, PlainTable());
    table.media.Texts = TranslatedTableTexts();
    LoadImages(table.media, TestResourceRoot(), table.settings, table.game);
    const Layout& l = table.game.layout();
    const ScorePagePlace place{l.ScoreTableX, l.ScoreTableY, l.ScoreRowStep, l.ScoreTotalX,
                               l.ScoreTotalY, l.ScoreResultX, l.ScoreResultY};
    FramePicture bare;
    bare.Table.ScorePageShown = true;
    bare.ScorePictures = ScorePagePictures(l);
    bare.ScoreTexts.Count = 0;
    for (const Size size : Sizes) {
      SCOPED_TRACE(SizeName(size));
      Composer composer(table.media, table.media.Texts.PicturesLanguage, size);
      const int margin = MarginColumn(composer.Small(bare), l.ScoreTableY + 2 * l.ScoreRowStep + 4);
      ASSERT_GE(margin, InsideTrim.left) << "no margin inside the trim";
      for (const RuleSet set : RuleSets) {
        for (const bool weWin : {true, false}) {
          SCOPED_TRACE(std::string(RuleSetNames[std::size_t(set)]) + (weWin ? " won" : " lost"));
          FramePicture page = bare;
          page.ScoreTexts = DrawScorePage(Decided(set, weWin), place, table.media.Texts.ScorePage);
          const std::optional<Rect> words = composer.Added(bare, page);
          ASSERT_TRUE(words) << "no words on the page";
          EXPECT_GT(words->left, margin + 1) << "the words cross the card's margin";
          EXPECT_LE(words->right, InsideTrim.right);
          EXPECT_GE(words->top, InsideTrim.top);
          EXPECT_LE(words->bottom, InsideTrim.bottom);
        }
      }
    }
  }
}

// Plays frames with the aids on, every label's text checked against the picture, until
// `done` or for at most `frames` frames; returns the last frame that shows the clock.
template <typename Done>
FramePicture PlayChecking(TestTable& table, long frames, Done&& done) {
  const int advance = table.media.ScoreFonts[AidFont]->CellWidth - 2;
  const int inkHeight = table.media.ScoreFonts[AidFont]->CellHeight - 1;
  FramePicture last;
  for (long i = 0; i < frames && !done(); ++i) {
    EXPECT_EQ(table.StepAsPlayer(), FrameResult::Composed);
    for (const AidMark& mark : table.frame.Picture().Aids) {
      if (mark.Text.empty()) continue;
      const int right = mark.Left + CharacterCount(mark.Text) * advance;
      EXPECT_TRUE(mark.Left >= 0 && mark.Top >= 0 && right <= BackBufferWidth && mark.Top + inkHeight <= BackBufferHeight)
          << "\"" << mark.Text << "\" at " << mark.Left << ", " << mark.Top;
    }
    if (!table.frame.Picture().Clock.empty()) last = table.frame.Picture();
  }
  return last;
}

Settings LongMatch() {
  Settings settings = DefaultDialogSettings();
  settings.Opponents = Strength::Expert;
  settings.TargetScore = 500;
  return settings;
}

// The labels of a deal's captures and bonuses, and the strip, in every language: each
// text inside the picture in every frame.
TEST_F(TextFit, TheTablesLabelsStayInThePicture) {
  for (const char* language : Languages) {
    SCOPED_TRACE(language);
    ASSERT_EQ(InstallLanguage(language), language);
    TestTable table(7, LongMatch());
    table.media.Texts = TranslatedTableTexts();
    PlayChecking(table, 3000, [] { return false; });
  }
}

// The score strip of a match to 501 against the strongest players, with a three-figure
// total, the longest it reads, in every language and at both sizes: whole inside the
// picture, a gap short of the clock.
TEST_F(TextFit, TheScoreStripStaysInThePictureAndClearOfTheClock) {
  TestTable table(7, LongMatch());
  const auto threeFigures = [&] {
    return std::max(table.game.match().Total(Team::We), table.game.match().Total(Team::They)) >= 100;
  };
  PlayChecking(table, 400000, threeFigures);
  ASSERT_TRUE(threeFigures());
  for (const char* language : Languages) {
    SCOPED_TRACE(language);
    ASSERT_EQ(InstallLanguage(language), language);
    table.media.Texts = TranslatedTableTexts();
    const FramePicture frame = PlayChecking(table, 30, [] { return false; });
    ASSERT_FALSE(frame.Clock.empty());
    // The strip: its text along the bottom edge, and the note's marks from its top down.
    const AidMark* text = nullptr;
    for (const AidMark& mark : frame.Aids)
      if (!mark.Text.empty() && mark.Top > BackBufferHeight - 40) text = &mark;
    ASSERT_NE(text, nullptr) << "no score strip";
    SCOPED_TRACE(text->Text);
    FramePicture without = frame;
    without.Aids.clear();
    for (const AidMark& mark : frame.Aids)
      if (mark.Top < text->Top || mark.Left < text->Left - 6) without.Aids.push_back(mark);
    FramePicture noClock = without;
    noClock.Clock.clear();

    for (const Size size : Sizes) {
      SCOPED_TRACE(SizeName(size));
      Composer composer(table.media, table.media.Texts.PicturesLanguage, size);
      const std::optional<Rect> strip = composer.Added(without, frame);
      const std::optional<Rect> clock = composer.Added(noClock, without);
      ASSERT_TRUE(strip && clock);
      EXPECT_GE(strip->left, 0);
      EXPECT_LE(strip->bottom, BackBufferHeight);
      EXPECT_LT(strip->right + 2, clock->left) << "the strip reaches the clock";
    }
  }
}

Settings SetUpOf(RuleSet rules, int players) {
  Settings settings = DefaultDialogSettings();
  settings.Rules = rules;
  settings.PlayerCount = players;
  settings.TwoPlayers = players == 2;
  return settings;
}

// Plays until the human is to play with a full hand, the most cards it holds.
void UntilFullHandToPlay(TestTable& table) {
  const int handSize = RuleBookOf(table.settings.Rules).HandSize;
  const auto ready = [&] {
    const TableModel& t = table.game.table();
    return t.AwaitingHuman && !t.HumanChose && table.game.match().HandCount(0) == handSize &&
           SeatToPlay(table.game) == 0;
  };
  for (int i = 0; i < 40000 && !ready(); ++i) {
    const TableModel& t = table.game.table();
    // The human's first card of a round is played only once the hand is full.
    if (t.AwaitingHuman && !t.HumanChose && table.game.match().HandCount(0) < handSize) {
      ASSERT_EQ(table.StepAsPlayer(), FrameResult::Composed);
    } else {
      ASSERT_EQ(table.Step(), FrameResult::Composed);
    }
  }
  ASSERT_TRUE(ready());
}

// At the human's turn with a full hand, in every set-up and at 800 x 600 and on wide
// screens, in every language: nothing the aids draw (the score strip along the bottom
// edge, the glow round the hand, the rest) covers a pixel of the human's cards.
TEST_F(TextFit, TheStripAndTheTurnFrameNeverCoverThePlayersCards) {
  struct Case {
    RuleSet Rules;
    int Players;
    const char* Language;
  };
  std::vector<Case> cases;
  for (const RuleSet rules : RuleSets)
    for (const int players : {2, 4}) cases.push_back({rules, players, "en"});
  for (const char* language : Languages) cases.push_back({RuleSet::Vuzla, 4, language});
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(RuleSetNames[std::size_t(c.Rules)]) + " for " + std::to_string(c.Players) + ", " + c.Language);
    ASSERT_EQ(InstallLanguage(c.Language), c.Language);
    TestTable table(9, SetUpOf(c.Rules, c.Players));
    table.media.Texts = TranslatedTableTexts();
    UntilFullHandToPlay(table);
    const FramePicture& with = table.frame.Picture();
    ASSERT_FALSE(with.Aids.empty());
    FramePicture without = with;
    without.Aids.clear();
    std::vector<Rect> cards;
    const Layout& l = table.game.layout();
    for (const CardSprite& card : table.game.table().SeatHand[0]) {
      if (!card.Visible) continue;
      const int x = static_cast<int>(std::lrint(card.X)), y = static_cast<int>(std::lrint(card.Y));
      cards.push_back({x, y, x + l.CardWidth, y + l.CardHeight});
    }
    ASSERT_EQ(static_cast<int>(cards.size()), RuleBookOf(c.Rules).HandSize);
    for (const Size size : WideSizes) {
      SCOPED_TRACE(SizeName(size));
      Composer composer(table.media, table.media.Texts.PicturesLanguage, size);
      EXPECT_EQ(composer.AddedWithin(without, with, cards), 0) << "the aids cover the human's cards";
      EXPECT_GT(composer.AddedWithin(without, with, {{0, 0, 800, 600}}), 0) << "the aids drew nothing";
    }
  }
}

// Plays a deal to its score page, the totals before it as given.
void ToScorePage(TestTable& table, int we, int they) {
  MatchStanding standing = table.game.match().Standing();
  standing.WeTotal = we;
  standing.TheyTotal = they;
  table.game.match().Resume(standing);
  while (table.game.table().GameState != GameState::EndOfMatch && table.frames < 40000)
    ASSERT_EQ(table.StepAsPlayer(), FrameResult::Composed);
  ASSERT_EQ(table.game.table().GameState, GameState::EndOfMatch);
}

// The score page's aids of a deal and of a match won and lost, in every language and at
// both sizes: the lines under the totals on the card, inside its trim; the end of a
// match's texts inside their note, and the note on the card.
TEST_F(TextFit, TheScorePagesAidsAndTheEndOfAMatchFitInEveryLanguage) {
  const struct {
    const char* Name;
    int We, They;
  } cases[] = {{"undecided", 0, 0}, {"won", 160, 0}, {"lost", 0, 160}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TestTable table(5, DefaultDialogSettings());
    ToScorePage(table, c.We, c.They);
    for (const char* language : Languages) {
      SCOPED_TRACE(language);
      ASSERT_EQ(InstallLanguage(language), language);
      table.media.Texts = TranslatedTableTexts();
      LoadImages(table.media, TestResourceRoot(), table.settings, table.game);
      ASSERT_EQ(table.Step(), FrameResult::Composed);
      const FramePicture& with = table.frame.Picture();
      // The note: the cream fill under "Click for a new match", when the match is decided.
      const AidMark* note = nullptr;
      for (const AidMark& text : with.Aids) {
        if (text.Text != table.media.Texts.ClickForNewMatch) continue;
        for (const AidMark& mark : with.Aids)
          if (mark.Text.empty() && (mark.Colour & 0xFFFFFF) == 0xFFF3DC && text.Left >= mark.Left && text.Left < mark.Right &&
              text.Top >= mark.Top && text.Top < mark.Bottom)
            note = &mark;
      }
      ASSERT_EQ(note != nullptr, c.We + c.They > 0);
      FramePicture without = with;
      without.Aids.clear();
      FramePicture lines = without, summary = without;  // the lines under the totals; the note's texts
      const int totals = table.game.layout().ScoreTotalY;
      for (const AidMark& mark : with.Aids) {
        const bool inNote = note && mark.Top >= note->Top && mark.Top < note->Bottom;
        if (!mark.Text.empty() && mark.Top > totals && mark.Left < Card.right)
          lines.Aids.push_back(mark);  // not the review's button
        if (inNote || mark.Text.empty()) summary.Aids.push_back(mark);
      }
      FramePicture noteOnly = without;
      for (const AidMark& mark : summary.Aids)
        if (mark.Text.empty()) noteOnly.Aids.push_back(mark);
      for (const Size size : Sizes) {
        SCOPED_TRACE(SizeName(size));
        Composer composer(table.media, table.media.Texts.PicturesLanguage, size);
        const std::optional<Rect> below = composer.Added(without, lines);
        ASSERT_TRUE(below);
        const int margin = MarginColumn(composer.Small(without), table.game.layout().ScoreResultY + 19 + 4);
        ASSERT_GE(margin, InsideTrim.left) << "no margin inside the trim";
        EXPECT_GT(below->left, margin + 1) << "the words cross the card's margin";
        EXPECT_LE(below->right, InsideTrim.right);
        EXPECT_GT(below->top, totals);
        EXPECT_LE(below->bottom, SuitsTop) << "on the card's suits";
        if (!note) continue;
        EXPECT_GE(note->Left, Card.left);
        EXPECT_LE(note->Right, Card.right);
        const std::optional<Rect> texts = composer.Added(noteOnly, summary);
        ASSERT_TRUE(texts);
        EXPECT_GE(texts->left, note->Left + 2);
        EXPECT_LE(texts->right, note->Right - 2);
        EXPECT_GE(texts->top, note->Top + 2);
        EXPECT_LE(texts->bottom, note->Bottom - 2);
      }
    }
  }
}

// The menu's entries, with each value they show, and its question, in every language and
// at both sizes: all its texts inside the panel, clear of its border.
TEST_F(TextFit, TheMenusTextsStayInsideItsPanel) {
  const MenuValues values[] = {{true, 10, AnimationSpeed::Slow, false},
                               {false, 100, AnimationSpeed::Normal, true},
                               {false, 100, AnimationSpeed::Fast, true}};
  TestTable table(3, DefaultDialogSettings());
  for (int i = 0; i < 60; ++i) ASSERT_EQ(table.Step(), FrameResult::Composed);
  FramePicture bare = table.frame.Picture();
  bare.Aids.clear();
  for (const char* language : Languages) {
    SCOPED_TRACE(language);
    ASSERT_EQ(InstallLanguage(language), language);
    table.media.Texts = TranslatedTableTexts();
    for (const Size size : Sizes) {
      SCOPED_TRACE(SizeName(size));
      Composer composer(table.media, table.media.Texts.PicturesLanguage, size);
      for (int state = 0; state <= static_cast<int>(std::size(values)); ++state) {
        const bool asking = state == static_cast<int>(std::size(values));
        SCOPED_TRACE(asking ? "question" : "entries " + std::to_string(state));
        const MenuValues& shown = values[asking ? 0 : state];
        TableMenu menu;
        if (asking) {
          menu.Ask(999, 999);
        } else {
          menu.Show();
        }
        FramePicture with = bare, boxes = bare;
        menu.Compose(table.media, shown, with.Aids);
        for (const AidMark& mark : with.Aids)
          if (mark.Text.empty()) boxes.Aids.push_back(mark);
        const Box panel = menu.Places(table.media, shown).Panel;
        const std::optional<Rect> texts = composer.Added(boxes, with);
        ASSERT_TRUE(texts);
        EXPECT_GE(texts->left, panel.Left + 4);
        EXPECT_LE(texts->right, panel.Right - 4);
        EXPECT_GE(texts->top, panel.Top + 2);
        EXPECT_LE(texts->bottom, panel.Bottom - 2);
      }
    }
  }
}

}  // namespace
}  // namespace vuzla::test
