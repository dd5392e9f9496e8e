// The options dialog, driven through its real widgets.
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <vector>

#include "Version.h"
#include "setup/StartupDialog.h"

namespace vuzla {
namespace {

// All fields in one line, so that a failed comparison shows every difference at once.
std::string Describe(const Settings& s) {
  std::ostringstream out;
  out << "PakFileName=" << s.PakFileName << " DeckFolder=" << s.DeckFolder
      << " Resolution=" << s.Resolution << " SlowAnimation=" << s.SlowAnimation
      << " PishtiRules=" << s.PishtiRules << " ZingRules=" << s.ZingRules
      << " HandSize=" << s.HandSize << " TargetScore=" << s.TargetScore
      << " TwoPlayers=" << s.TwoPlayers << " PlayerCount=" << s.PlayerCount
      << " UseVidMem=" << s.UseVidMem << " FullScreen=" << s.FullScreen
      << " ScreenWidth=" << s.ScreenWidth << " ScreenHeight=" << s.ScreenHeight;
  return out.str();
}

// A dialog on the screen.
struct OpenDialog {
  frmStartup Dialog;

  OpenDialog() {
    Dialog.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&Dialog));
  }

  void ClickTab(int index) {
    QTabBar* bar = Dialog.SSTab1->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
  }
  static void Click(QAbstractButton* button) {
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
  }
  // Steps down the target list with the keyboard, as a player would.
  void PressDownOnTargetList(int times) {
    for (int i = 0; i < times; ++i) QTest::keyClick(Dialog.Combo1, Qt::Key_Down);
  }
  int VisiblePage() const {
    int shown = -1;
    for (int i = 0; i < 6; ++i) {
      if (!Dialog.Frame1[i]->isVisible()) continue;
      EXPECT_EQ(shown, -1) << "pages " << shown << " and " << i << " are both visible";
      shown = i;
    }
    return shown;
  }
  std::vector<bool> PreviewsShown() const {
    std::vector<bool> shown;
    for (QLabel* preview : Dialog.Image2) shown.push_back(preview->isVisible());
    return shown;
  }
};

TEST(StartupDialog, OpensOnTheDeckPageWithTheFirstDeckAndTheGreekRules) {
  OpenDialog open;
  frmStartup& d = open.Dialog;
  EXPECT_EQ(d.windowTitle(), "Vuzla (Freeware)");
  EXPECT_EQ(d.size(), QSize(538, 540));
  EXPECT_EQ(d.Label3->text().toStdString(), std::string("Version ") + VersionText);
  EXPECT_TRUE(d.EndOnUnload);

  QStringList captions;
  for (int i = 0; i < d.SSTab1->count(); ++i) captions << d.SSTab1->tabText(i);
  EXPECT_EQ(captions, QStringList({"Deck", "Keys", "Rules", "Credits", "Licence", "Options"}));
  EXPECT_EQ(d.CurrentTab, 0);
  EXPECT_EQ(open.VisiblePage(), 0);

  EXPECT_TRUE(d.Option4->isChecked());
  EXPECT_EQ(open.PreviewsShown(), std::vector<bool>({true, false, false}));

  open.ClickTab(5);
  EXPECT_TRUE(d.Option5->isChecked());
  EXPECT_FALSE(d.Combo1->isEnabled());
  EXPECT_EQ(d.Combo1->currentText(), "101 points");
  EXPECT_FALSE(d.Check3->isChecked());
  EXPECT_FALSE(d.Check4->isChecked());

  EXPECT_TRUE(d.Check2->isVisible());
  EXPECT_FALSE(d.Check2->isChecked());
  EXPECT_FALSE(d.Check1->isVisible());
  EXPECT_FALSE(d.Chosen());
}

TEST(StartupDialog, EachTabShowsExactlyItsOwnPage) {
  OpenDialog open;
  for (int tab : {3, 1, 5, 2, 4, 0, 5}) {
    SCOPED_TRACE(tab);
    open.ClickTab(tab);
    EXPECT_EQ(open.Dialog.CurrentTab, tab);
    EXPECT_EQ(open.VisiblePage(), tab);
  }
  open.ClickTab(5);  // the current tab again
  EXPECT_EQ(open.Dialog.CurrentTab, 5);
  EXPECT_EQ(open.VisiblePage(), 5);
}

TEST(StartupDialog, EachDeckShowsOnlyItsOwnPreview) {
  OpenDialog open;
  frmStartup& d = open.Dialog;
  const struct {
    QRadioButton* Button;
    std::vector<bool> Previews;
  } cases[] = {
      {d.Option2, {false, false, true}},
      {d.Option3, {false, true, false}},
      {d.Option4, {true, false, false}},
      {d.Option3, {false, true, false}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Button->text().toStdString());
    OpenDialog::Click(c.Button);
    EXPECT_TRUE(c.Button->isChecked());
    EXPECT_EQ(open.PreviewsShown(), c.Previews);
  }
}

TEST(StartupDialog, OnlyZingEnablesTheTargetListWhichKeepsItsChoice) {
  OpenDialog open;
  frmStartup& d = open.Dialog;
  open.ClickTab(5);
  open.PressDownOnTargetList(1);  // disabled under the Greek rules: no effect
  EXPECT_EQ(d.Combo1->currentIndex(), 0);

  OpenDialog::Click(d.Option7);
  EXPECT_TRUE(d.Combo1->isEnabled());
  open.PressDownOnTargetList(1);
  EXPECT_EQ(d.Combo1->currentText(), "201 points");

  OpenDialog::Click(d.Option6);
  EXPECT_FALSE(d.Combo1->isEnabled());
  EXPECT_EQ(d.Combo1->currentText(), "201 points");
  OpenDialog::Click(d.Option5);
  EXPECT_FALSE(d.Combo1->isEnabled());
}

struct StartCase {
  const char* Name;
  std::function<void(OpenDialog&)> Choose;
  std::function<void(Settings&)> Expect;  // changes from the record of the untouched dialog
};

const StartCase StartCases[] = {
    {"left as it opens", [](OpenDialog&) {}, [](Settings&) {}},
    {"second deck from the top",
     [](OpenDialog& o) { OpenDialog::Click(o.Dialog.Option2); },
     [](Settings& s) { s.DeckFolder = "Roya3"; }},
    {"third deck", [](OpenDialog& o) { OpenDialog::Click(o.Dialog.Option3); },
     [](Settings& s) { s.DeckFolder = "Roya2"; }},
    {"third deck, then back to the first",
     [](OpenDialog& o) {
       OpenDialog::Click(o.Dialog.Option3);
       OpenDialog::Click(o.Dialog.Option4);
     },
     [](Settings&) {}},
    {"Zing with 501 points",
     [](OpenDialog& o) {
       o.ClickTab(5);
       OpenDialog::Click(o.Dialog.Option7);
       o.PressDownOnTargetList(2);
     },
     [](Settings& s) {
       s.ZingRules = true;
       s.HandSize = 4;
       s.TargetScore = 500;
     }},
    {"201 points under Zing, then Pishti",
     [](OpenDialog& o) {
       o.ClickTab(5);
       OpenDialog::Click(o.Dialog.Option7);
       o.PressDownOnTargetList(1);
       OpenDialog::Click(o.Dialog.Option6);
     },
     [](Settings& s) {
       s.PishtiRules = true;
       s.TargetScore = 200;
     }},
    {"Zing with 501 points and two players",
     [](OpenDialog& o) {
       o.ClickTab(5);
       OpenDialog::Click(o.Dialog.Option7);
       o.PressDownOnTargetList(2);
       OpenDialog::Click(o.Dialog.Check4);
     },
     [](Settings& s) {
       s.ZingRules = true;
       s.HandSize = 4;
       s.TargetScore = 500;
       s.TwoPlayers = true;
       s.PlayerCount = 2;
     }},
    {"Zing, then back to the Greek rules",
     [](OpenDialog& o) {
       o.ClickTab(5);
       OpenDialog::Click(o.Dialog.Option7);
       OpenDialog::Click(o.Dialog.Option5);
     },
     [](Settings&) {}},
    {"slow animation",
     [](OpenDialog& o) {
       o.ClickTab(5);
       OpenDialog::Click(o.Dialog.Check3);
     },
     [](Settings& s) { s.SlowAnimation = true; }},
    {"two players ticked and unticked again",
     [](OpenDialog& o) {
       o.ClickTab(5);
       OpenDialog::Click(o.Dialog.Check4);
       OpenDialog::Click(o.Dialog.Check4);
     },
     [](Settings&) {}},
    {"windowed", [](OpenDialog& o) { OpenDialog::Click(o.Dialog.Check2); },
     [](Settings& s) { s.FullScreen = false; }},
};

TEST(StartupDialog, StartButtonKeepsTheChosenSettingsAndClosesTheDialog) {
  for (const StartCase& c : StartCases) {
    SCOPED_TRACE(c.Name);
    OpenDialog open;
    c.Choose(open);
    Settings expected = DefaultDialogSettings();
    c.Expect(expected);

    OpenDialog::Click(open.Dialog.Command1);

    ASSERT_TRUE(open.Dialog.Chosen());
    EXPECT_EQ(Describe(*open.Dialog.Chosen()), Describe(expected));
    EXPECT_FALSE(open.Dialog.isVisible()) << "the dialog must be gone before the game starts";
    EXPECT_FALSE(open.Dialog.EndOnUnload);
    EXPECT_EQ(open.Dialog.result(), QDialog::Accepted);
  }
}

TEST(StartupDialog, ExitAndTheCloseBoxEndTheDialogWithoutStarting) {
  const std::pair<const char*, std::function<void(frmStartup&)>> ways[] = {
      {"Exit", [](frmStartup& d) { OpenDialog::Click(d.Command2); }},
      {"close box", [](frmStartup& d) { d.close(); }},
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
      auto* dialog = qobject_cast<frmStartup*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      (std::string(button) == "Exit" ? dialog->Command2 : dialog->Command1)->click();
    });
    const std::optional<Settings> chosen = RunOptionsDialog(*qApp);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    if (std::string(button) == "Exit") {
      EXPECT_FALSE(chosen);
    } else {
      ASSERT_TRUE(chosen);
      EXPECT_EQ(Describe(*chosen), Describe(DefaultDialogSettings()));
    }
  }
}

TEST(StartupDialog, PagesCarryTheirTexts) {
  OpenDialog open;
  frmStartup& d = open.Dialog;
  const QString rules = d.Text2->toPlainText();
  for (const char* word : {"jack", "Pishti", "Zing", "150", "ten of diamonds", "two of clubs"})
    EXPECT_TRUE(rules.contains(word)) << word;
  EXPECT_FALSE(d.Label8->text().isEmpty());

  const QString licence = d.Text1->toPlainText();
  EXPECT_TRUE(licence.startsWith("Vuzla is free software"));
  EXPECT_TRUE(licence.contains("GNU GENERAL PUBLIC LICENSE"));
  EXPECT_TRUE(licence.contains("END OF TERMS AND CONDITIONS"));

  for (int i = 0; i < 9; ++i) {
    SCOPED_TRACE(i);
    if (i == 4) {
      EXPECT_EQ(d.Label7[i], nullptr);
    } else {
      ASSERT_NE(d.Label7[i], nullptr);
      EXPECT_FALSE(d.Label7[i]->text().isEmpty());
    }
  }
}

// Fixed places leave no room to grow: every caption must fit the place it was given.
TEST(StartupDialog, NoTextIsCutOff) {
  OpenDialog open;
  for (QLabel* label : open.Dialog.findChildren<QLabel*>()) {
    if (label->text().isEmpty()) continue;
    SCOPED_TRACE(label->text().toStdString());
    const QRect room = label->contentsRect();
    if (label->wordWrap())
      EXPECT_LE(label->heightForWidth(room.width()), room.height());
    else
      EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), room.width());
  }
  for (QAbstractButton* button : open.Dialog.findChildren<QAbstractButton*>()) {
    if (button->parent() == open.Dialog.SSTab1->tabBar()) continue;
    SCOPED_TRACE(button->text().toStdString());
    EXPECT_LE(button->sizeHint().width(), button->width());
  }
}

// Pictures of every page for a person to look at; each must be a real picture.
TEST(StartupDialog, GrabsEveryPage) {
  OpenDialog open;
  QDir().mkpath(VUZLA_SHOT_DIR);
  for (int tab = 0; tab < 6; ++tab) {
    open.ClickTab(tab);
    const QPixmap shot = open.Dialog.grab();
    const QString file = QString(VUZLA_SHOT_DIR "/dialog-%1.png").arg(tab);
    EXPECT_TRUE(shot.save(file)) << file.toStdString();
    EXPECT_EQ(shot.size(), QSize(538, 540));
  }
}

}  // namespace
}  // namespace vuzla
