// The options dialog, driven through its real widgets.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QHeaderView>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <vector>

#include "Version.h"
#include "replay/DealNumber.h"
#include "rules/Random.h"
#include "setup/KeptReplays.h"
#include "setup/Language.h"
#include "setup/SavedMatch.h"
#include "setup/StartupDialog.h"
#include "setup/StatisticsPage.h"
#include "tests/ScratchFolder.h"

namespace vuzla {
namespace {

// All fields in one line, so that a failed comparison shows every difference at once.
std::string Describe(const Settings& s) {
  std::ostringstream out;
  out << "PakFileName=" << s.PakFileName << " DeckFolder=" << s.DeckFolder
      << " SlowAnimation=" << s.SlowAnimation
      << " Rules=" << RuleSetNames[std::size_t(s.Rules)] << " TargetScore=" << s.TargetScore
      << " TwoPlayers=" << s.TwoPlayers << " PlayerCount=" << s.PlayerCount
      << " UseVidMem=" << s.UseVidMem << " FullScreen=" << s.FullScreen
      << " ScreenWidth=" << s.ScreenWidth << " ScreenHeight=" << s.ScreenHeight
      << " Language=" << s.Language << " Opponents=" << StrengthWord(s.Opponents)
      << " Practice=" << s.Practice << " ShowTableAids=" << s.ShowTableAids << " DealNumber=" << s.DealNumber
      << " ReplayFile=" << s.ReplayFile << " ReviewReplay=" << s.ReviewReplay;
  return out.str();
}

// A match of two played on the rules, each seat playing its first card, as it is kept
// as a replay: played to its end, or left after lastPlays cards of its deal number deals.
Replay PlayedReplay(int deals = 1000, int lastPlays = -1) {
  Replay r;
  r.PlayerCount = 2;
  r.TargetScore = RuleBookOf(r.Rules).DefaultTarget;
  Match match(RulesOf(r));
  r.Start = match.Standing();
  Random random(7);
  auto draw = [&random] { return random.Unit(); };
  for (int d = 0; d < deals && !match.MatchOver(); ++d) {
    DealRecording record;
    record.Seed = 100 + std::uint64_t(d);
    record.FirstSeatDrawn = !match.Standing().FirstDealDone;
    match.BeginDeal(draw);
    record.TakeStock(match);
    while (match.BottomIsJack()) {
      match.SwapBottomJack(draw);
      record.TakeStock(match);
    }
    match.DealHands();
    match.LayOpening();
    for (int played = 0; !match.DealOver() && !(d + 1 == deals && played == lastPlays); ++played) {
      record.AddPlay(match.HandOf(match.Turn())[0]);
      match.Play(match.Turn(), 0);
    }
    r.Deals.push_back(record);
  }
  EXPECT_TRUE(FinishReplay(r));
  return r;
}

// A kept replay file, newer than any the game keeps while the test runs.
QString WriteReplayFile(const char* name, const std::string& text) {
  const QString path = KeptFiles::PathOf(Kept::Replays) + "/" + name;
  QDir().mkpath(KeptFiles::PathOf(Kept::Replays));
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(text.data(), qint64(text.size())) == qint64(text.size()));
  return path;
}

// A home of its own, where the dialog finds and keeps its options, statistics and a
// match to continue; shared by the dialogs of one test, as by two starts of the game.
struct KeptHome {
  testing::ScratchFolder Folder{"vuzla-dialog"};
  void PointAt() const {
    setenv("HOME", Folder.Path.c_str(), 1);
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"}) unsetenv(name);
  }
};

// A dialog on the screen.
struct OpenDialog {
  std::shared_ptr<KeptHome> Home;
  bool Pointed = (Home->PointAt(), true);
  std::vector<std::string> Notices;
  KeptFiles Kept{[this](const std::string& line) { Notices.push_back(line); }};
  StartupDialog Dialog{Kept, nullptr, nullptr, 0};  // hearing no real table

  explicit OpenDialog(std::shared_ptr<KeptHome> home = std::make_shared<KeptHome>())
      : Home(std::move(home)) {
    Dialog.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&Dialog));
  }
  // A language chosen in the dialog stays installed; the next test starts in English.
  ~OpenDialog() { InstallLanguage("en"); }

  void ClickTab(int index) {
    QTabBar* bar = Dialog.Tabs->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
  }
  static void Click(QAbstractButton* button) {
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
  }
  // Picks a language from its list as a player would: opens it and clicks the entry.
  void ChooseLanguage(const QString& name) {
    QComboBox* list = Dialog.LanguageList;
    const int index = list->findText(name);
    ASSERT_GE(index, 0) << name.toStdString();
    list->showPopup();
    QAbstractItemView* view = list->view();
    const QRect entry = view->visualRect(view->model()->index(index, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, entry.center());
    ASSERT_EQ(list->currentIndex(), index);
    QCoreApplication::processEvents();  // the widgets learn of the language through events
  }
  // Steps down the target list with the keyboard, as a player would.
  void PressDownOnTargetList(int times) {
    for (int i = 0; i < times; ++i) QTest::keyClick(Dialog.TargetList, Qt::Key_Down);
  }
  // Steps through the opponents' list with the keyboard; negative steps go up.
  void StepOpponentsList(int steps) {
    for (int i = 0; i < std::abs(steps); ++i)
      QTest::keyClick(Dialog.OpponentsList, steps > 0 ? Qt::Key_Down : Qt::Key_Up);
  }
  int VisiblePage() const {
    int shown = -1;
    for (int i = 0; i < PageCount; ++i) {
      if (!Dialog.Pages[i]->isVisible()) continue;
      EXPECT_EQ(shown, -1) << "pages " << shown << " and " << i << " are both visible";
      shown = i;
    }
    return shown;
  }
  std::vector<bool> PreviewsShown() const {
    std::vector<bool> shown;
    for (QLabel* preview : Dialog.DeckPreviews) shown.push_back(preview->isVisible());
    return shown;
  }
};

TEST(StartupDialog, OpensOnTheDeckPageWithTheFirstDeckAndTheGreekRules) {
  OpenDialog open;
  StartupDialog& d = open.Dialog;
  EXPECT_EQ(d.windowTitle(), "Vuzla (Freeware)");
  EXPECT_EQ(d.size(), QSize(538, 540));
  EXPECT_EQ(d.VersionLabel->text().toStdString(), std::string("Version ") + VersionText);
  EXPECT_TRUE(d.CloseEndsProgram);

  QStringList captions;
  for (int i = 0; i < d.Tabs->count(); ++i) captions << d.Tabs->tabText(i);
  EXPECT_EQ(captions,
            QStringList({"Deck", "Keys", "Rules", "Credits", "Licence", "Options", "Statistics", "Friends"}));
  EXPECT_EQ(d.CurrentPage, 0);
  EXPECT_EQ(open.VisiblePage(), 0);

  EXPECT_TRUE(d.DeckChoices[StartupDialog::EnglishDeck]->isChecked());
  EXPECT_EQ(open.PreviewsShown(), std::vector<bool>({true, false, false}));

  open.ClickTab(5);
  EXPECT_TRUE(d.VuzlaChoice->isChecked());
  EXPECT_TRUE(d.TargetList->isEnabled());
  EXPECT_EQ(d.TargetList->currentText(), "151 points");
  EXPECT_FALSE(d.ContinueButton->isVisible()) << "no match to continue";
  EXPECT_FALSE(d.SlowAnimationBox->isChecked());
  EXPECT_FALSE(d.TwoPlayersBox->isChecked());
  EXPECT_TRUE(d.TableAidsBox->isChecked());

  // A fixed size: no maximise button, only the title and the close box.
  EXPECT_TRUE(d.windowFlags().testFlag(Qt::CustomizeWindowHint));
  EXPECT_FALSE(d.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_TRUE(d.windowFlags().testFlag(Qt::WindowCloseButtonHint));
  EXPECT_EQ(d.minimumSize(), d.maximumSize());

  EXPECT_TRUE(d.WindowedBox->isVisible());
  EXPECT_FALSE(d.WindowedBox->isChecked());
  EXPECT_FALSE(d.VidMemBox->isVisible());
  EXPECT_FALSE(d.Chosen());
}

TEST(StartupDialog, EachTabShowsExactlyItsOwnPage) {
  OpenDialog open;
  for (int tab : {3, 1, 5, 2, 4, 0, 5}) {
    SCOPED_TRACE(tab);
    open.ClickTab(tab);
    EXPECT_EQ(open.Dialog.CurrentPage, tab);
    EXPECT_EQ(open.VisiblePage(), tab);
  }
  open.ClickTab(5);  // the current tab again
  EXPECT_EQ(open.Dialog.CurrentPage, 5);
  EXPECT_EQ(open.VisiblePage(), 5);
}

// A control placed past the edge of its page cannot be seen or clicked: every control of
// every page lies wholly inside the page, and the page wholly inside its tab.
TEST(StartupDialog, EveryControlLiesInsideItsPage) {
  OpenDialog open;
  for (int tab = 0; tab < PageCount; ++tab) {
    SCOPED_TRACE(open.Dialog.Tabs->tabText(tab).toStdString());
    open.ClickTab(tab);
    const QFrame* page = open.Dialog.Pages[tab];
    const QWidget* tabPage = page->parentWidget();
    EXPECT_TRUE(tabPage->rect().contains(page->geometry()))
        << "the page reaches past its tab's " << tabPage->width() << " x " << tabPage->height();
    for (const QWidget* control : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (control->isHidden()) continue;
      const QRect place = control->geometry();
      EXPECT_TRUE(page->rect().contains(place))
          << control->metaObject()->className() << " at (" << place.x() << ", " << place.y()
          << ", " << place.width() << ", " << place.height() << ") on a page of "
          << page->width() << " x " << page->height();
    }
  }
}

// The language chosen is shown at once, on every page and in the window's title, and
// English brings the source texts back.
TEST(StartupDialog, ChoosingALanguageShowsItAtOnce) {
  OpenDialog open;
  StartupDialog& d = open.Dialog;
  open.ClickTab(OptionsPage);
  const struct {
    const char* Name;
    const char* DeckTab;
    const char* Language;
  } cases[] = {
      {"Türkçe", "Deste", "Dil"},
      {"Ελληνικά", "Τράπουλα", "Γλώσσα"},
      {"Српски", "Шпил", "Језик"},
      {"English", "Deck", "Language"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    open.ChooseLanguage(QString::fromUtf8(c.Name));
    EXPECT_EQ(d.Tabs->tabText(DeckPage), QString::fromUtf8(c.DeckTab));
    EXPECT_EQ(d.LanguageLabel->text(), QString::fromUtf8(c.Language));
    EXPECT_EQ(d.LanguageList->currentText(), QString::fromUtf8(c.Name)) << "the choice stays";
    EXPECT_EQ(open.VisiblePage(), OptionsPage) << "the page stays";
  }
  EXPECT_EQ(d.windowTitle(), "Vuzla (Freeware)");
}

TEST(StartupDialog, EachDeckShowsOnlyItsOwnPreview) {
  OpenDialog open;
  StartupDialog& d = open.Dialog;
  const struct {
    QRadioButton* Button;
    std::vector<bool> Previews;
  } cases[] = {
      {d.DeckChoices[StartupDialog::FrenchDeck], {false, true, false}},
      {d.DeckChoices[StartupDialog::GermanDeck], {false, false, true}},
      {d.DeckChoices[StartupDialog::EnglishDeck], {true, false, false}},
      {d.DeckChoices[StartupDialog::GermanDeck], {false, false, true}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Button->text().toStdString());
    OpenDialog::Click(c.Button);
    EXPECT_TRUE(c.Button->isChecked());
    EXPECT_EQ(open.PreviewsShown(), c.Previews);
  }
}

QStringList Entries(const QComboBox* list) {
  QStringList entries;
  for (int i = 0; i < list->count(); ++i) entries << list->itemText(i);
  return entries;
}

// Every rule set offers its own targets and keeps its own choice among them.
TEST(StartupDialog, EachRuleSetOffersItsTargetsAndKeepsItsChoice) {
  OpenDialog open;
  StartupDialog& d = open.Dialog;
  open.ClickTab(OptionsPage);
  const QStringList race{"101 points", "151 points", "201 points", "501 points"};
  EXPECT_EQ(Entries(d.TargetList), race);
  open.PressDownOnTargetList(2);
  EXPECT_EQ(d.TargetList->currentText(), "501 points");

  OpenDialog::Click(d.ZingChoice);
  EXPECT_TRUE(d.TargetList->isEnabled());
  EXPECT_EQ(Entries(d.TargetList), QStringList({"101 points", "201 points", "501 points"}));
  EXPECT_EQ(d.TargetList->currentText(), "101 points") << "Zing's own default";
  open.PressDownOnTargetList(1);
  EXPECT_EQ(d.TargetList->currentText(), "201 points");

  OpenDialog::Click(d.PishtiChoice);
  EXPECT_EQ(Entries(d.TargetList), race);
  EXPECT_EQ(d.TargetList->currentText(), "151 points");
  OpenDialog::Click(d.VuzlaChoice);
  EXPECT_EQ(d.TargetList->currentText(), "501 points");
  OpenDialog::Click(d.ZingChoice);
  EXPECT_EQ(d.TargetList->currentText(), "201 points");
}

TEST(StartupDialog, OpponentsListOffersFourStrengthsEachWithItsOwnLine) {
  OpenDialog open;
  StartupDialog& d = open.Dialog;
  open.ClickTab(5);
  ASSERT_EQ(d.OpponentsList->count(), 4);
  EXPECT_EQ(d.OpponentsList->currentText(), "Normal");
  open.StepOpponentsList(-1);
  std::vector<QString> lines;
  for (const char* name : {"Easy", "Normal", "Hard", "Expert"}) {
    EXPECT_EQ(d.OpponentsList->currentText(), name);
    EXPECT_TRUE(d.OpponentsDescription->text().startsWith("Opponents: "));
    for (const QString& before : lines) EXPECT_NE(d.OpponentsDescription->text(), before) << name;
    lines.push_back(d.OpponentsDescription->text());
    open.StepOpponentsList(1);
  }
}

struct StartCase {
  const char* Name;
  std::function<void(OpenDialog&)> Choose;
  std::function<void(Settings&)> Expect;  // changes from the record of the untouched dialog
};

const StartCase StartCases[] = {
    {"left as it opens", [](OpenDialog&) {}, [](Settings&) {}},
    {"second deck from the top",
     [](OpenDialog& o) { OpenDialog::Click(o.Dialog.DeckChoices[StartupDialog::FrenchDeck]); },
     [](Settings& s) { s.DeckFolder = "Roya3"; }},
    {"third deck", [](OpenDialog& o) { OpenDialog::Click(o.Dialog.DeckChoices[StartupDialog::GermanDeck]); },
     [](Settings& s) { s.DeckFolder = "Roya2"; }},
    {"third deck, then back to the first",
     [](OpenDialog& o) {
       OpenDialog::Click(o.Dialog.DeckChoices[StartupDialog::GermanDeck]);
       OpenDialog::Click(o.Dialog.DeckChoices[StartupDialog::EnglishDeck]);
     },
     [](Settings&) {}},
    {"Zing with 501 points",
     [](OpenDialog& o) {
       o.ClickTab(5);
       OpenDialog::Click(o.Dialog.ZingChoice);
       o.PressDownOnTargetList(2);
     },
     [](Settings& s) {
       s.Rules = RuleSet::Zing;
       s.TargetScore = 500;
     }},
    {"201 points under Zing, then Pishti",
     [](OpenDialog& o) {
       o.ClickTab(5);
       OpenDialog::Click(o.Dialog.ZingChoice);
       o.PressDownOnTargetList(1);
       OpenDialog::Click(o.Dialog.PishtiChoice);
     },
     [](Settings& s) { s.Rules = RuleSet::Pishti; }},  // Pishti's own 150
    {"Vuzla to 101 points",
     [](OpenDialog& o) {
       o.ClickTab(5);
       QTest::keyClick(o.Dialog.TargetList, Qt::Key_Up);
     },
     [](Settings& s) { s.TargetScore = 100; }},
    {"Pishti to 201 points",
     [](OpenDialog& o) {
       o.ClickTab(5);
       OpenDialog::Click(o.Dialog.PishtiChoice);
       o.PressDownOnTargetList(1);
     },
     [](Settings& s) {
       s.Rules = RuleSet::Pishti;
       s.TargetScore = 200;
     }},
    {"Zing with 501 points and two players",
     [](OpenDialog& o) {
       o.ClickTab(5);
       OpenDialog::Click(o.Dialog.ZingChoice);
       o.PressDownOnTargetList(2);
       OpenDialog::Click(o.Dialog.TwoPlayersBox);
     },
     [](Settings& s) {
       s.Rules = RuleSet::Zing;
       s.TargetScore = 500;
       s.TwoPlayers = true;
       s.PlayerCount = 2;
     }},
    {"Zing, then back to the Greek rules",
     [](OpenDialog& o) {
       o.ClickTab(5);
       OpenDialog::Click(o.Dialog.ZingChoice);
       OpenDialog::Click(o.Dialog.VuzlaChoice);
     },
     [](Settings&) {}},
    {"slow animation",
     [](OpenDialog& o) {
       o.ClickTab(5);
       OpenDialog::Click(o.Dialog.SlowAnimationBox);
     },
     [](Settings& s) { s.SlowAnimation = true; }},
    {"turn, captures and score off",
     [](OpenDialog& o) {
       o.ClickTab(5);
       OpenDialog::Click(o.Dialog.TableAidsBox);
     },
     [](Settings& s) { s.ShowTableAids = false; }},
    {"two players ticked and unticked again",
     [](OpenDialog& o) {
       o.ClickTab(5);
       OpenDialog::Click(o.Dialog.TwoPlayersBox);
       OpenDialog::Click(o.Dialog.TwoPlayersBox);
     },
     [](Settings&) {}},
    {"expert opponents",
     [](OpenDialog& o) {
       o.ClickTab(5);
       o.StepOpponentsList(2);
     },
     [](Settings& s) { s.Opponents = Strength::Expert; }},
    {"easy opponents with two players",
     [](OpenDialog& o) {
       o.ClickTab(5);
       o.StepOpponentsList(-1);
       OpenDialog::Click(o.Dialog.TwoPlayersBox);
     },
     [](Settings& s) {
       s.Opponents = Strength::Easy;
       s.TwoPlayers = true;
       s.PlayerCount = 2;
     }},
    {"windowed", [](OpenDialog& o) { OpenDialog::Click(o.Dialog.WindowedBox); },
     [](Settings& s) { s.FullScreen = false; }},
    {"Serbian in Latin letters",
     [](OpenDialog& o) {
       o.ChooseLanguage("Srpski");
     },
     [](Settings& s) { s.Language = "sr@latin"; }},
    {"English, chosen rather than the system's",
     [](OpenDialog& o) {
       o.ChooseLanguage("English");
     },
     [](Settings& s) { s.Language = "en"; }},
};

TEST(StartupDialog, StartButtonKeepsTheChosenSettingsAndClosesTheDialog) {
  for (const StartCase& c : StartCases) {
    SCOPED_TRACE(c.Name);
    OpenDialog open;
    c.Choose(open);
    Settings expected = DefaultDialogSettings();
    c.Expect(expected);

    OpenDialog::Click(open.Dialog.StartButton);

    ASSERT_TRUE(open.Dialog.Chosen());
    EXPECT_EQ(Describe(*open.Dialog.Chosen()), Describe(expected));
    EXPECT_FALSE(open.Dialog.isVisible()) << "the dialog must be gone before the game starts";
    EXPECT_FALSE(open.Dialog.CloseEndsProgram);
    EXPECT_EQ(open.Dialog.result(), QDialog::Accepted);
  }
}

TEST(StartupDialog, ExitAndTheCloseBoxEndTheDialogWithoutStarting) {
  const std::pair<const char*, std::function<void(StartupDialog&)>> ways[] = {
      {"Exit", [](StartupDialog& d) { OpenDialog::Click(d.ExitButton); }},
      {"close box", [](StartupDialog& d) { d.close(); }},
  };
  for (const auto& [name, leave] : ways) {
    SCOPED_TRACE(name);
    OpenDialog open;
    leave(open.Dialog);
    EXPECT_FALSE(open.Dialog.isVisible());
    EXPECT_EQ(open.Dialog.result(), QDialog::Rejected);
    EXPECT_FALSE(open.Dialog.Chosen());
  }
}

// The modal run as the program makes it: the buttons are pressed while exec() waits,
// and the game runs after the dialog has returned, not inside its handler.
TEST(StartupDialog, RunOptionsDialogReturnsTheSettingsOrNothingAfterExit) {
  for (const char* button : {"Exit", "start"}) {
    SCOPED_TRACE(button);
    QTimer::singleShot(0, [button] {
      auto* dialog = qobject_cast<StartupDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      (std::string(button) == "Exit" ? dialog->ExitButton : dialog->StartButton)->click();
    });
    KeptHome home;
    home.PointAt();
    KeptFiles kept;
    const std::optional<Settings> chosen = RunOptionsDialog(*qApp, kept);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    if (std::string(button) == "Exit") {
      EXPECT_FALSE(chosen);
    } else {
      ASSERT_TRUE(chosen);
      EXPECT_EQ(Describe(*chosen), Describe(DefaultDialogSettings()));
    }
  }
}

// Choices made in the dialog come back at the next start; "Exit" keeps nothing new.
TEST(StartupDialog, ChoicesComeBackAtTheNextStart) {
  const auto home = std::make_shared<KeptHome>();
  Settings chosen;
  {
    OpenDialog first(home);
    OpenDialog::Click(first.Dialog.DeckChoices[StartupDialog::GermanDeck]);
    OpenDialog::Click(first.Dialog.WindowedBox);
    first.ClickTab(OptionsPage);
    OpenDialog::Click(first.Dialog.PishtiChoice);
    first.PressDownOnTargetList(2);  // 501 points
    OpenDialog::Click(first.Dialog.TwoPlayersBox);
    OpenDialog::Click(first.Dialog.SlowAnimationBox);
    OpenDialog::Click(first.Dialog.PracticeBox);
    OpenDialog::Click(first.Dialog.StartButton);
    ASSERT_TRUE(first.Dialog.Chosen());
    chosen = *first.Dialog.Chosen();
  }
  EXPECT_EQ(chosen.DeckFolder, "Roya2");
  EXPECT_EQ(chosen.TargetScore, 500);
  EXPECT_TRUE(chosen.Practice);
  {
    OpenDialog second(home);
    StartupDialog& d = second.Dialog;
    EXPECT_EQ(d.CurrentPage, OptionsPage) << "opens on the page it was left on";
    EXPECT_EQ(second.VisiblePage(), OptionsPage);
    EXPECT_TRUE(d.DeckChoices[StartupDialog::GermanDeck]->isChecked());
    EXPECT_TRUE(d.PishtiChoice->isChecked());
    EXPECT_EQ(d.TargetList->currentText(), "501 points");
    EXPECT_TRUE(d.TwoPlayersBox->isChecked());
    EXPECT_TRUE(d.SlowAnimationBox->isChecked());
    EXPECT_TRUE(d.PracticeBox->isChecked());
    EXPECT_TRUE(d.WindowedBox->isChecked());
    EXPECT_EQ(Describe(d.StoreSettings()), Describe(chosen));
    // Changed, then left with "Exit": nothing of it is kept.
    OpenDialog::Click(d.VuzlaChoice);
    OpenDialog::Click(d.WindowedBox);
    second.ClickTab(KeysPage);
    OpenDialog::Click(d.ExitButton);
  }
  OpenDialog third(home);
  EXPECT_EQ(Describe(third.Dialog.StoreSettings()), Describe(chosen));
  EXPECT_EQ(third.Dialog.CurrentPage, OptionsPage);
  EXPECT_EQ(third.Notices, std::vector<std::string>{});
}

// The language chosen comes back at the next start: the program installs it before the
// dialog shows, and the list shows it chosen; the system's language comes back as such.
TEST(StartupDialog, TheLanguageComesBackAtTheNextStart) {
  const struct {
    const char* Name;
    const char* Code;
    const char* DeckTab;  // the first tab's caption once it is back
  } cases[] = {
      {"Türkçe", "tr", "Deste"},
      {"Srpski", "sr@latin", "Špil"},
      {"System", "", "Deck"},  // the tests' system speaks English
  };
  const auto home = std::make_shared<KeptHome>();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    {
      OpenDialog first(home);
      first.ChooseLanguage(QString::fromUtf8(c.Name));
      OpenDialog::Click(first.Dialog.StartButton);
      ASSERT_TRUE(first.Dialog.Chosen());
      EXPECT_EQ(first.Dialog.Chosen()->Language, c.Code);
    }
    ASSERT_EQ(InstalledLanguage(), "en") << "as a new run of the program starts";
    // The next start, as the program makes it; "Exit" keeps nothing new.
    for (const char* leave : {"Exit", "start"}) {
      SCOPED_TRACE(leave);
      QString deckTab, listShows;
      QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<StartupDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        deckTab = dialog->Tabs->tabText(DeckPage);
        listShows = dialog->LanguageList->currentData().toString();
        if (std::string(leave) == "Exit") {
          dialog->LanguageList->setCurrentIndex(dialog->LanguageList->findData("el"));
          dialog->ExitButton->click();
        } else {
          dialog->StartButton->click();
        }
      });
      home->PointAt();
      KeptFiles kept;
      const std::optional<Settings> chosen = RunOptionsDialog(*qApp, kept);
      EXPECT_EQ(deckTab, QString::fromUtf8(c.DeckTab));
      EXPECT_EQ(listShows, QString::fromUtf8(c.Code));
      if (chosen) {
        EXPECT_EQ(chosen->Language, c.Code);
      }
      InstallLanguage("en");
    }
  }
}

SavedMatch AMatchLeftInTheMiddle() {
  SavedMatch m;
  m.Played.Deck = "Roya3";
  m.Played.Rules = RuleSet::Zing;
  m.Played.Targets[std::size_t(RuleSet::Zing)] = 200;
  m.Played.TwoPlayers = true;
  m.Generator = {1, 2, 3, 4};
  m.MatchValue = "the engine's bytes";
  m.Deals.AddDeal(20, 31, 1, 2);
  m.Deals.AddDeal(14, 20, 0, 0);
  m.WeTotal = 34;
  m.TheyTotal = 51;
  m.Target = 200;
  return m;
}

// A match left in the middle is offered on the first page, beside the usual start, and
// continued with the settings it was played with.
TEST(StartupDialog, OffersToContinueAMatchLeftInTheMiddle) {
  const auto home = std::make_shared<KeptHome>();
  home->PointAt();
  {
    KeptFiles kept;
    Options left;
    left.DialogPage = LicencePage;
    ASSERT_TRUE(SaveOptions(kept, left));
    ASSERT_TRUE(SaveMatch(kept, AMatchLeftInTheMiddle()));
  }
  OpenDialog open(home);
  StartupDialog& d = open.Dialog;
  EXPECT_EQ(open.VisiblePage(), DeckPage) << "the offer is on the first page";
  ASSERT_TRUE(d.ContinueButton->isVisible());
  EXPECT_EQ(d.ContinueButton->text(), QString("Continue the Zing match for 2 (We 34 \u2013 They 51, to 201)"));
  EXPECT_TRUE(d.StartButton->isVisible());
  QDir().mkpath(VUZLA_SHOT_DIR);
  EXPECT_TRUE(d.grab().save(VUZLA_SHOT_DIR "/dialog-continue.png"));

  OpenDialog::Click(d.ContinueButton);
  ASSERT_TRUE(d.Chosen());
  ASSERT_TRUE(d.Continued());
  EXPECT_EQ(*d.Continued(), AMatchLeftInTheMiddle());
  Settings expected = DefaultDialogSettings();
  expected.DeckFolder = "Roya3";
  expected.Rules = RuleSet::Zing;
  expected.TargetScore = 200;
  expected.TwoPlayers = true;
  expected.PlayerCount = 2;
  EXPECT_EQ(Describe(*d.Chosen()), Describe(expected));
  EXPECT_EQ(d.result(), QDialog::Accepted);
}

// A new match would take the kept one's place: the start button asks first, in the
// player's words, and only a yes starts; continuing asks nothing.
TEST(StartupDialog, StartingANewMatchOverAKeptOneAsksFirst) {
  const auto home = std::make_shared<KeptHome>();
  home->PointAt();
  {
    KeptFiles kept;
    ASSERT_TRUE(SaveMatch(kept, AMatchLeftInTheMiddle()));
  }
  OpenDialog open(home);
  StartupDialog& d = open.Dialog;
  std::vector<QString> asked;
  bool answer = false;
  d.ConfirmNewMatch = [&](QWidget*, const QString& question) {
    asked.push_back(question);
    return answer;
  };
  OpenDialog::Click(d.StartButton);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0], QString("Start a new match? The match We 34 \u2013 They 51 will be lost."));
  EXPECT_FALSE(d.Chosen()) << "a no starts nothing";
  EXPECT_TRUE(d.isVisible());
  EXPECT_TRUE(d.CloseEndsProgram);
  KeptFiles kept;
  EXPECT_TRUE(LoadSavedMatch(kept).has_value());

  answer = true;
  OpenDialog::Click(d.StartButton);
  EXPECT_EQ(asked.size(), 2u);
  ASSERT_TRUE(d.Chosen());
  EXPECT_FALSE(d.Continued());

  OpenDialog again(home);
  again.Dialog.ConfirmNewMatch = [&](QWidget*, const QString& question) {
    asked.push_back(question);
    return false;
  };
  OpenDialog::Click(again.Dialog.ContinueButton);
  EXPECT_EQ(asked.size(), 2u) << "continuing loses nothing";
  EXPECT_TRUE(again.Dialog.Continued());
}

// Enter presses the button that has the focus; from a list, a box or a choice it starts
// nothing.
TEST(StartupDialog, EnterStartsNothingFromAListOrABox) {
  OpenDialog open;
  StartupDialog& d = open.Dialog;
  open.ClickTab(OptionsPage);
  QWidget* const quiet[] = {d.TargetList, d.OpponentsList, d.LanguageList, d.TwoPlayersBox,
                            d.SlowAnimationBox, d.TableAidsBox, d.WindowedBox, d.PishtiChoice};
  for (QWidget* focused : quiet) {
    SCOPED_TRACE(focused->metaObject()->className());
    focused->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), focused);
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) QTest::keyClick(focused, key);
    EXPECT_FALSE(d.Chosen());
    EXPECT_TRUE(d.isVisible());
  }
  EXPECT_FALSE(d.PishtiChoice->isChecked()) << "Enter chose nothing either";
  open.ClickTab(RulesPage);
  d.RulesText->setFocus();
  QTest::keyClick(d.RulesText, Qt::Key_Return);
  EXPECT_FALSE(d.Chosen());

  d.StartButton->setFocus();
  QTest::keyClick(d.StartButton, Qt::Key_Return);
  EXPECT_TRUE(d.Chosen()) << "the start button with the focus starts";
}

// The statistics as a table, one row a kind of match; "Reset" asks, and only a yes
// forgets them.
TEST(StartupDialog, StatisticsPageShowsTheTableAndResetAsksFirst) {
  const auto home = std::make_shared<KeptHome>();
  home->PointAt();
  {
    KeptFiles kept;
    Statistics s;
    MatchTally deals;
    deals.AddDeal(40, 12, 2, 0);
    deals.AddDeal(35, 20, 1, 1);
    deals.Hints = 3;
    s.RecordMatch({RuleSet::Vuzla, 4}, deals, true);
    s.RecordMatch({RuleSet::Vuzla, 4}, deals, true);
    s.RecordMatch({RuleSet::Zing, 2}, deals, false);
    s.RecordMatch({RuleSet::Zing, 2, Strength::Expert}, deals, false);
    s.RecordMatch({RuleSet::Zing, 2, Strength::Expert, true}, deals, true);
    ASSERT_TRUE(s.Save(kept));
  }
  OpenDialog open(home);
  open.ClickTab(StatisticsTab);
  StatisticsPage& page = *open.Dialog.Statistics;
  ASSERT_TRUE(page.Table->isVisible());
  ASSERT_EQ(page.Table->rowCount(), 4);
  EXPECT_EQ(page.Table->verticalHeaderItem(0)->text(), "Vuzla\n4 players\nNormal");
  EXPECT_EQ(page.Table->verticalHeaderItem(1)->text(), "Zing\n2 players\nNormal");
  EXPECT_EQ(page.Table->verticalHeaderItem(2)->text(), "Zing\n2 players\nExpert");
  EXPECT_EQ(page.Table->verticalHeaderItem(3)->text(), "Zing\n2 players\nExpert\npractice");
  QStringList vuzla;
  for (int c = 0; c < page.Table->columnCount(); ++c) vuzla << page.Table->item(0, c)->text();
  // played, won, lost, deals, points for and against, bonus for and against, best deal,
  // streak, longest streak, hints
  EXPECT_EQ(vuzla, QStringList({"2", "2", "0", "4", "150", "64", "6", "2", "40", "2", "2", "6"}));
  QDir().mkpath(VUZLA_SHOT_DIR);
  EXPECT_TRUE(open.Dialog.grab().save(VUZLA_SHOT_DIR "/dialog-statistics.png"));

  int asked = 0;
  page.ConfirmReset = [&asked](QWidget*) { return ++asked == 2; };  // no, then yes
  OpenDialog::Click(page.ResetButton);
  EXPECT_EQ(page.Table->rowCount(), 4) << "a no keeps them";
  OpenDialog::Click(page.ResetButton);
  EXPECT_EQ(asked, 2);
  EXPECT_FALSE(page.Table->isVisible());
  EXPECT_TRUE(page.Empty->isVisible());
  EXPECT_FALSE(page.ResetButton->isEnabled());
  KeptFiles kept;
  EXPECT_TRUE(Statistics::Load(kept).Tallies().empty()) << "forgotten in the file too";
}

// A deal's number is checked letter by letter as it is typed: what it deals, or why it
// deals nothing; only a number's deal can be played, and it starts as the start button
// does, asking first when a kept match would be lost.
TEST(StartupDialog, ADealNumberIsCheckedAsItIsTypedAndStartsItsDeal) {
  const std::string number = *DealNumberText({RuleSet::Pishti, 2, 1, 0xC0FFEE42u});
  std::string typo = number;
  typo[1] = typo[1] == 'A' ? 'B' : 'A';
  const struct {
    std::string Typed;
    const char* Note;  // a part of what the page says
    bool Playable;
  } cases[] = {
      {"", "", false},
      {number.substr(0, 4), "Too short", false},
      {number + "-" + number, "Too long", false},
      {number.substr(0, number.size() - 1), "left out", false},
      {typo, "mistyped", false},
      {number.substr(0, 3) + "\u00E9" + number.substr(4), "no \u201C\u00E9\u201D", false},
      {number, "A Pishti deal for 2 players.", true},
  };
  OpenDialog open;
  StartupDialog& d = open.Dialog;
  ASSERT_TRUE(d.DealNumberField->isVisible());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Typed);
    d.DealNumberField->clear();
    // Typed a key at a time; a letter no key of the test's keyboard has, put in whole.
    const QString typed = QString::fromUtf8(c.Typed);
    for (const QChar key : typed) {
      if (key.unicode() < 0x80)
        QTest::keyClicks(d.DealNumberField, QString(key));
      else
        d.DealNumberField->insert(QString(key));
    }
    EXPECT_TRUE(d.DealNumberNote->text().contains(QString::fromUtf8(c.Note))) << d.DealNumberNote->text().toStdString();
    EXPECT_EQ(d.DealNumberNote->text().isEmpty(), c.Typed.empty());
    EXPECT_EQ(d.PlayDealButton->isEnabled(), c.Playable);
    if (c.Playable) continue;
    OpenDialog::Click(d.PlayDealButton);
    EXPECT_FALSE(d.Chosen()) << "a click on a refused number starts nothing";
  }
  // Typed as a player reads it out: lower case, spaces; the game gets the number's own text.
  d.DealNumberField->clear();
  std::string spoken;
  for (const char ch : number) spoken += ch == '-' ? ' ' : char(std::tolower(static_cast<unsigned char>(ch)));
  QTest::keyClicks(d.DealNumberField, QString::fromStdString(spoken));
  QTest::keyClick(d.DealNumberField, Qt::Key_Return);
  EXPECT_FALSE(d.Chosen()) << "Enter in the field starts nothing";
  OpenDialog::Click(d.PlayDealButton);
  ASSERT_TRUE(d.Chosen());
  EXPECT_EQ(d.Chosen()->DealNumber, number);
  EXPECT_EQ(d.Chosen()->ReplayFile, "");
}

// The kept replays, newest first: when, what and how each ended; Watch and Review start
// the game with the one chosen, Review only on a replay with a deal played to its end. A
// replay that does not read, even one damaged after the list was made, says why, and
// the dialog stays as it was.
TEST(StartupDialog, TheStatisticsPageWatchesAndReviewsTheKeptReplays) {
  const auto home = std::make_shared<KeptHome>();
  home->PointAt();
  const Replay decided = PlayedReplay();
  const Replay leftEarly = PlayedReplay(1, 9);
  {
    KeptFiles kept;
    ASSERT_TRUE(KeepReplay(kept, decided));
  }
  const QString early = WriteReplayFile("20990101-000000-000.json", ReplayText(leftEarly));
  Replay wrongTotal = decided;
  wrongTotal.WeTotal += 1;
  WriteReplayFile("20990101-000000-001.json", ReplayText(wrongTotal));
  std::string otherVersion = ReplayText(decided);
  const std::size_t version = otherVersion.find("\"version\": 1");
  ASSERT_NE(version, std::string::npos) << otherVersion;
  otherVersion.replace(version, 12, "\"version\": 9");
  WriteReplayFile("20990101-000000-002.json", otherVersion);

  OpenDialog open(home);
  open.ClickTab(StatisticsTab);
  StatisticsPage& page = *open.Dialog.Statistics;
  EXPECT_FALSE(page.Replays->isVisible());
  OpenDialog::Click(page.ReplaysButton);
  ASSERT_TRUE(page.Replays->isVisible());
  EXPECT_FALSE(page.Table->isVisible());
  EXPECT_FALSE(page.ResetButton->isVisible());
  ASSERT_EQ(page.Replays->rowCount(), 4);
  const auto chooseRow = [&page](int row) {
    page.Replays->selectRow(row);
    QCoreApplication::processEvents();
  };
  const struct {
    int Row;
    const char* Result;
    const char* Note;
    bool Watchable, Reviewable;
  } rows[] = {
      {0, "cannot be watched", "another version of the game (format 9)", false, false},
      {1, "cannot be watched", "damaged", false, false},
      {2, "left before the end", "no deal to its end", true, false},
      {3, decided.WeTotal > decided.TheyTotal ? ", won" : ", lost", "Deals: ", true, true},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.Row);
    chooseRow(r.Row);
    EXPECT_TRUE(page.Replays->item(r.Row, 3)->text().contains(r.Result)) << page.Replays->item(r.Row, 3)->text().toStdString();
    EXPECT_TRUE(page.ReplayNote->text().contains(r.Note)) << page.ReplayNote->text().toStdString();
    EXPECT_EQ(page.WatchButton->isEnabled(), r.Watchable);
    EXPECT_EQ(page.ReviewButton->isEnabled(), r.Reviewable);
  }
  EXPECT_EQ(page.Replays->item(3, 1)->text(), "Vuzla");
  EXPECT_EQ(page.Replays->item(3, 2)->text(), "2");
  EXPECT_TRUE(page.Replays->item(3, 3)->text().startsWith(
      QString("We %1 \u2013 They %2").arg(decided.WeTotal).arg(decided.TheyTotal)));
  EXPECT_FALSE(page.Replays->item(3, 0)->text().isEmpty()) << "when it was kept";

  // Damaged after the list was made: Watch says so and starts nothing.
  chooseRow(2);
  WriteReplayFile("20990101-000000-000.json", "{\"format\":");
  OpenDialog::Click(page.WatchButton);
  EXPECT_FALSE(open.Dialog.Chosen());
  EXPECT_TRUE(open.Dialog.isVisible());
  EXPECT_TRUE(page.ReplayNote->text().contains("no replay of this game")) << page.ReplayNote->text().toStdString();
  EXPECT_FALSE(page.WatchButton->isEnabled());
  EXPECT_EQ(page.Replays->rowCount(), 4);
  EXPECT_TRUE(QFile::exists(early)) << "nothing is removed";

  chooseRow(3);
  OpenDialog::Click(page.ReviewButton);
  ASSERT_TRUE(open.Dialog.Chosen());
  EXPECT_EQ(QString::fromStdString(open.Dialog.Chosen()->ReplayFile), KeptReplayFiles().back());
  EXPECT_TRUE(open.Dialog.Chosen()->ReviewReplay);

  OpenDialog again(home);
  EXPECT_EQ(again.Dialog.CurrentPage, StatisticsTab) << "the page is kept as for a match";
  OpenDialog::Click(again.Dialog.Statistics->ReplaysButton);
  again.Dialog.Statistics->Replays->selectRow(3);
  OpenDialog::Click(again.Dialog.Statistics->WatchButton);
  ASSERT_TRUE(again.Dialog.Chosen());
  EXPECT_FALSE(again.Dialog.Chosen()->ReplayFile.empty());
  EXPECT_FALSE(again.Dialog.Chosen()->ReviewReplay);
}

TEST(StartupDialog, PagesCarryTheirTexts) {
  OpenDialog open;
  StartupDialog& d = open.Dialog;
  const QString rules = d.RulesText->toPlainText();
  for (const char* word : {"jack", "Pishti", "Zing", "151", "101", "ten of diamonds", "two of clubs"})
    EXPECT_TRUE(rules.contains(word)) << word;
  EXPECT_FALSE(d.RulesAttribution->text().isEmpty());

  const QString licence = d.LicenceText->toPlainText();
  EXPECT_TRUE(licence.startsWith("Vuzla is free software"));
  EXPECT_TRUE(licence.contains("GNU GENERAL PUBLIC LICENSE"));
  EXPECT_TRUE(licence.contains("END OF TERMS AND CONDITIONS"));

  for (QLabel* line : d.CreditLines) EXPECT_FALSE(line->text().isEmpty());
}

// The Keys page names every key the game answers to, one line each, in the order of play.
TEST(StartupDialog, TheKeysPageNamesEveryKey) {
  OpenDialog open;
  StartupDialog& d = open.Dialog;
  open.ClickTab(KeysPage);
  const struct {
    QLabel* Line;
    std::vector<const char*> Names;
  } lines[] = {
      {d.ClickKeyText, {"Left-click"}},
      {d.ChooseKeyText, {"LEFT", "RIGHT", "1 to 6"}},
      {d.PlayKeyText, {"ENTER", "SPACE", "score page"}},
      {d.PauseKeyText, {"P "}},
      {d.FullScreenKeyText, {"F11"}},
      {d.MuteKeyText, {"M "}},
      {d.MenuKeyText, {"F10", "menu"}},
      {d.EscapeKeyText, {"ESCAPE"}},
  };
  int bottom = 0;
  for (const auto& line : lines) {
    ASSERT_NE(line.Line, nullptr);
    SCOPED_TRACE(line.Line->text().toStdString());
    EXPECT_TRUE(line.Line->isVisible());
    for (const char* name : line.Names) EXPECT_TRUE(line.Line->text().contains(name)) << name;
    EXPECT_GE(line.Line->geometry().top(), bottom) << "lines do not overlap";
    bottom = line.Line->geometry().bottom() + 1;
  }
  EXPECT_LE(bottom, d.ClickKeyText->parentWidget()->height());
}

// Fixed places leave no room to grow: every caption must fit the place it was given, in
// every language: labels, buttons, every entry of every list, the tabs in one row, and
// the statistics' headings in their cells.
void ExpectNoTextCutOff(OpenDialog& open) {
  StartupDialog& d = open.Dialog;
  for (QLabel* label : d.findChildren<QLabel*>()) {
    if (label->text().isEmpty()) continue;
    SCOPED_TRACE(label->text().toStdString());
    const QRect room = label->contentsRect();
    if (label->wordWrap())
      EXPECT_LE(label->heightForWidth(room.width()), room.height());
    else
      EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), room.width());
  }
  for (QAbstractButton* button : d.findChildren<QAbstractButton*>()) {
    if (button->parent() == d.Tabs->tabBar()) continue;
    SCOPED_TRACE(button->text().toStdString());
    EXPECT_LE(button->sizeHint().width(), button->width());
  }
  for (QComboBox* list : d.findChildren<QComboBox*>()) {
    QStyleOptionComboBox option;
    option.initFrom(list);
    const int room =
        list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list).width();
    for (int i = 0; i < list->count(); ++i) {
      SCOPED_TRACE(list->itemText(i).toStdString());
      EXPECT_LE(list->fontMetrics().horizontalAdvance(list->itemText(i)), room);
    }
  }
  const QTabBar* bar = d.Tabs->tabBar();
  int tabs = 0;
  for (int i = 0; i < bar->count(); ++i) tabs += bar->tabRect(i).width();
  EXPECT_LE(tabs, d.Tabs->width()) << "the tabs do not fit in one row";
  EXPECT_GE(bar->tabRect(bar->count() - 1).right(), 0);
  EXPECT_LE(bar->tabRect(bar->count() - 1).right(), bar->width()) << "the last tab is cut";

  // Each kept replay's cells within the list's width.
  if (const QTableWidget* replays = d.Statistics->Replays; replays->isVisible()) {
    const QFontMetrics metrics(replays->font());
    for (int row = 0; row < replays->rowCount(); ++row) {
      for (int c = 0; c < replays->columnCount(); ++c) {
        SCOPED_TRACE(replays->item(row, c)->text().toStdString());
        EXPECT_LE(metrics.horizontalAdvance(replays->item(row, c)->text()), replays->columnWidth(c) - 4);
      }
    }
    EXPECT_LE(replays->horizontalHeader()->length(), replays->viewport()->width());
  }
  QTableWidget* table = d.Statistics->Table;
  // The headings' cells are laid out while their page shows.
  if (!table->isVisible()) return;
  EXPECT_LE(table->horizontalHeader()->length(), table->viewport()->width())
      << "the columns reach past the table";
  for (QHeaderView* header : {table->horizontalHeader(), table->verticalHeader()}) {
    const bool across = header->orientation() == Qt::Horizontal;
    const int count = across ? table->columnCount() : table->rowCount();
    for (int i = 0; i < count; ++i) {
      const QTableWidgetItem* item = across ? table->horizontalHeaderItem(i) : table->verticalHeaderItem(i);
      SCOPED_TRACE(item->text().toStdString());
      const QFontMetrics metrics(header->font());
      const QSize needed = metrics.size(0, item->text());
      // A heading's cell, less the frame's two pixels each side.
      const QSize cell = across ? QSize(header->sectionSize(i), header->height())
                                : QSize(header->width(), header->sectionSize(i));
      EXPECT_LE(needed.width(), cell.width() - 4);
      EXPECT_LE(needed.height(), cell.height() - 4);
    }
  }
}

// A home with the longest offer to continue and a row of statistics of each kind.
std::shared_ptr<KeptHome> AHomeWithEveryText() {
  const auto home = std::make_shared<KeptHome>();
  home->PointAt();
  KeptFiles kept;
  SavedMatch match;
  match.Played.Rules = RuleSet::Pishti;
  match.Generator = {1, 2, 3, 4};
  match.MatchValue = "the engine's bytes";
  match.Deals.AddDeal(80, 70, 1, 0);
  match.Deals.AddDeal(68, 69, 0, 1);
  match.WeTotal = 148;
  match.TheyTotal = 139;
  match.Target = 250;
  EXPECT_TRUE(SaveMatch(kept, match));
  Statistics s;
  MatchTally deals;
  deals.AddDeal(140, 112, 12, 10);
  for (RuleSet rules : {RuleSet::Vuzla, RuleSet::Pishti, RuleSet::Zing})
    for (Strength strength : Strengths) s.RecordMatch({rules, 4, strength}, deals, true);
  s.RecordMatch({RuleSet::Pishti, 2, Strength::Expert, true}, deals, true);
  EXPECT_TRUE(s.Save(kept));
  // Replays of each result: left before its end (the newest, chosen first), decided.
  EXPECT_TRUE(KeepReplay(kept, PlayedReplay()));
  WriteReplayFile("20991231-235959-999.json", ReplayText(PlayedReplay(3, 5)));
  return home;
}

// A deal by its number over a kept match asks as the start button does.
TEST(StartupDialog, ADealByNumberOverAKeptMatchAsksFirst) {
  OpenDialog open(AHomeWithEveryText());
  StartupDialog& d = open.Dialog;
  std::vector<QString> asked;
  bool answer = false;
  d.ConfirmNewMatch = [&](QWidget*, const QString& question) {
    asked.push_back(question);
    return answer;
  };
  d.DealNumberField->setText(QString::fromStdString(*DealNumberText({RuleSet::Vuzla, 4, -1, 5})));
  OpenDialog::Click(d.PlayDealButton);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_FALSE(d.Chosen()) << "a no keeps the dialog open";
  answer = true;
  OpenDialog::Click(d.PlayDealButton);
  ASSERT_TRUE(d.Chosen());
  EXPECT_FALSE(d.Chosen()->DealNumber.empty());
}

TEST(StartupDialog, NoTextIsCutOffInAnyLanguage) {
  for (const LanguageName& language : LanguageChoices) {
    if (*language.Code == '\0') continue;
    SCOPED_TRACE(language.Code);
    ASSERT_EQ(InstallLanguage(language.Code), language.Code);
    OpenDialog open(AHomeWithEveryText());
    if (std::string(language.Code) != "en") {
      EXPECT_NE(open.Dialog.Tabs->tabText(0), "Deck") << "the dialog is not translated";
    }
    ASSERT_TRUE(open.Dialog.ContinueButton->isVisible());
    // Every page in each language, checked as it shows, and a picture of it for a
    // person to look at.
    QDir().mkpath(VUZLA_SHOT_DIR);
    for (int page = 0; page < PageCount; ++page) {
      SCOPED_TRACE(page);
      open.ClickTab(page);
      ExpectNoTextCutOff(open);
      const QString file = QString(VUZLA_SHOT_DIR "/dialog-%1-%2.png").arg(language.Code).arg(page);
      EXPECT_TRUE(open.Dialog.grab().save(file)) << file.toStdString();
    }
    // The replays in place of the figures, and a deal number typed wrong and right.
    open.ClickTab(StatisticsTab);
    OpenDialog::Click(open.Dialog.Statistics->ReplaysButton);
    ASSERT_TRUE(open.Dialog.Statistics->Replays->isVisible());
    ExpectNoTextCutOff(open);
    EXPECT_TRUE(open.Dialog.grab().save(QString(VUZLA_SHOT_DIR "/dialog-%1-replays.png").arg(language.Code)));
    OpenDialog::Click(open.Dialog.Statistics->ReplaysButton);
    open.ClickTab(DeckPage);
    for (const char* typed : {"4F7K-2M9Q-XH0", "4F7K-2M9Q-XH03-4F7K-2M9Q-XH03", "4F7K-2M9Q-XH0!", "4F7K"}) {
      open.Dialog.DealNumberField->setText(typed);
      ExpectNoTextCutOff(open);
    }
    open.Dialog.DealNumberField->setText(QString::fromStdString(*DealNumberText({RuleSet::Pishti, 4, 1, 77})));
    ExpectNoTextCutOff(open);
    EXPECT_TRUE(open.Dialog.grab().save(QString(VUZLA_SHOT_DIR "/dialog-%1-deal.png").arg(language.Code)));
  }
  InstallLanguage("en");
}

// The statistics name each kind of match in the dialog's language, its rule set too.
TEST(StartupDialog, StatisticsNameTheKindsOfMatchInTheLanguage) {
  const struct {
    const char* Code;
    const char* FirstRow;
  } cases[] = {
      {"el", "Βούζλα\n4 παίκτες\n"},
      {"sr", "Вузла\n4 играча\n"},
      {"tr", "Vuzla\n4 oyuncu\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Code);
    ASSERT_EQ(InstallLanguage(c.Code), c.Code);
    OpenDialog open(AHomeWithEveryText());
    const QTableWidget* table = open.Dialog.Statistics->Table;
    ASSERT_GT(table->rowCount(), 0);
    EXPECT_TRUE(table->verticalHeaderItem(0)->text().startsWith(QString::fromUtf8(c.FirstRow)))
        << table->verticalHeaderItem(0)->text().toStdString();
  }
}

// The title picture names the games as the language writes them; a language that writes
// them as English does shows the English picture.
TEST(StartupDialog, TheTitleNamesTheGamesInTheLanguage) {
  if (!QFile::exists(":/pictures/title.png")) GTEST_SKIP() << "built without the pictures";
  const auto titleIn = [](const char* code) {
    EXPECT_EQ(InstallLanguage(code), code);
    OpenDialog open;
    return open.Dialog.TitlePicture->pixmap().toImage();
  };
  const QImage english = titleIn("en");
  for (const char* code : {"el", "tr", "sr", "sr@latin"}) {
    SCOPED_TRACE(code);
    const QImage own = titleIn(code);
    EXPECT_EQ(own.size(), english.size());
    EXPECT_NE(own, english);
  }
  EXPECT_EQ(titleIn("sq"), english) << "Albanian writes Vuzla, Pishti, Zing";
  InstallLanguage("en");
}

// The rules and credits pages in each language, written in it, with the game's own names.
TEST(StartupDialog, TheRulesPageIsWrittenInEachLanguage) {
  const struct {
    const char* Code;
    std::vector<const char*> Words;
  } cases[] = {
      {"en", {"VUZLA, PISHTI AND ZING", "ten of diamonds", "151"}},
      {"el", {"ΒΟΥΖΛΑ, ΠΙΣΤΙ ΚΑΙ ΖΙΝΓΚ", "δέκα καρό", "βαλές", "151"}},
      {"tr", {"VUZLA, PİŞTİ VE ZİNG", "karo onlu", "vale", "151"}},
      {"sq", {"VUZLA, PISHTI DHE ZING", "dhjetëshi karo", "fant", "151"}},
      {"sr", {"ВУЗЛА, ПИШТИ И ЗИНГ", "десетка каро", "жандар", "151"}},
      {"sr@latin", {"VUZLA, PIŠTI I ZING", "desetka karo", "žandar", "151"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Code);
    ASSERT_EQ(InstallLanguage(c.Code), c.Code);
    OpenDialog open;
    const QString rules = open.Dialog.RulesText->toPlainText();
    for (const char* word : c.Words) EXPECT_TRUE(rules.contains(QString::fromUtf8(word))) << word;
    EXPECT_FALSE(open.Dialog.RulesAttribution->text().isEmpty());
    // The credits are in the language too; only the names of the works stay as they are.
    const QString thanks = open.Dialog.CreditLines.back()->text();
    EXPECT_EQ(thanks == "Thanks to everyone who keeps these table games alive.", std::string(c.Code) == "en")
        << thanks.toStdString();
  }
}

// Pictures of every page for a person to look at; each must be a real picture.
TEST(StartupDialog, GrabsEveryPage) {
  OpenDialog open;
  QDir().mkpath(VUZLA_SHOT_DIR);
  for (int tab = 0; tab < PageCount; ++tab) {
    open.ClickTab(tab);
    const QPixmap shot = open.Dialog.grab();
    const QString file = QString(VUZLA_SHOT_DIR "/dialog-%1.png").arg(tab);
    EXPECT_TRUE(shot.save(file)) << file.toStdString();
    EXPECT_EQ(shot.size(), QSize(538, 540));
  }
}

}  // namespace
}  // namespace vuzla
