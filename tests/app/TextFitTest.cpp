// Every text of the score page and of the table's aids, in every language, composed by
// the 800 x 600 painter and by the sharp painter at 1920 x 1080, checked against its box:
// the score page's words on the card and right of its red margin, the score strip in the
// picture and clear of the clock, the table's labels in the picture.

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

struct Size {
  int Width, Height;
};
constexpr Size Sizes[] = {{800, 600}, {1920, 1080}};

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

}  // namespace
}  // namespace vuzla::test
