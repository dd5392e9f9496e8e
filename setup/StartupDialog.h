#pragma once
// The options dialog shown before play: deck, rule variant, players, target score and
// animation speed, plus the pages with the keys, the rules, the credits and the licence.
//
// Its start button fills the settings record, keeps it and closes the dialog; the
// program then runs the game with it (the table layout belongs to the engine, so the
// dialog leaves it to the game). The dialog is off the screen before the game window
// opens.
//
// "Exit" and the window's close box end the dialog with no settings; exec() then
// returns QDialog::Rejected and the program ends with nothing unpacked.

#include <QDialog>

#include <array>
#include <optional>

#include "rules/Settings.h"

class QApplication;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace vuzla {

// Shows the options dialog modally. Returns the settings the player chose with the start
// button, or nothing after "Exit" or the close box.
std::optional<Settings> RunOptionsDialog(QApplication& app);

class frmStartup : public QDialog {
  Q_OBJECT

 public:
  explicit frmStartup(QWidget* parent = nullptr);

  // The settings record as the start button would write it from the controls' state.
  Settings StoreSettings() const;
  // The settings stored by the start button; nothing until it is pressed.
  const std::optional<Settings>& Chosen() const { return chosen_; }

  int CurrentTab = 0;        // the page now shown
  bool EndOnUnload = false;  // while true, closing the dialog ends the program

  // The controls, named as the players' manual and the tests refer to them.
  QLabel* Image1 = nullptr;  // title picture
  QLabel* Label4 = nullptr;  // notice under the picture
  QLabel* Label3 = nullptr;  // version
  QLabel* Label2 = nullptr;  // platform note
  QTabWidget* SSTab1 = nullptr;
  std::array<QFrame*, 6> Frame1{};
  QPushButton* Command2 = nullptr;  // "Exit"
  QPushButton* Command1 = nullptr;  // start
  QCheckBox* Check2 = nullptr;      // "Windowed"
  QCheckBox* Check1 = nullptr;      // "Use VidMem", never shown

  // Page "Deck".
  QRadioButton* Option4 = nullptr;      // "Royal"
  QRadioButton* Option2 = nullptr;      // "Roya3"
  QRadioButton* Option3 = nullptr;      // "Roya2"
  std::array<QLabel*, 4> Label9{};      // deck descriptions, indices 1 to 3
  std::array<QLabel*, 3> Image2{};      // deck previews: 0 "Royal", 1 "Roya2", 2 "Roya3"

  // Page "Keys".
  QLabel* Label1 = nullptr;
  QLabel* Label5 = nullptr;
  QLabel* Label6 = nullptr;

  // Page "Rules".
  QPlainTextEdit* Text2 = nullptr;
  QLabel* Label8 = nullptr;  // attribution of the rules text

  // Page "Credits": indices 0 to 3 and 5 to 8; index 4 is not part of the array.
  std::array<QLabel*, 9> Label7{};

  // Page "Licence".
  QPlainTextEdit* Text1 = nullptr;

  // Page "Options".
  QRadioButton* Option5 = nullptr;  // "Vuzla"
  QRadioButton* Option6 = nullptr;  // "Pishti"
  QRadioButton* Option7 = nullptr;  // "Zing"
  QComboBox* Combo1 = nullptr;      // target score
  QCheckBox* Check4 = nullptr;      // "Two-players"
  QCheckBox* Check3 = nullptr;      // "Slow animation"
  std::array<QLabel*, 4> Label12{};
  std::array<QLabel*, 2> Label13{};

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildHeader();
  void BuildButtons();
  void BuildDeckPage(QFrame* page);
  void BuildKeysPage(QFrame* page);
  void BuildRulesPage(QFrame* page);
  void BuildCreditsPage(QFrame* page);
  void BuildLicencePage(QFrame* page);
  void BuildOptionsPage(QFrame* page);
  QFrame* AddPage(int index, const QString& caption);
  void OnSelected(QRadioButton* button, void (frmStartup::*handler)());

  void Form_Load();
  void show_tabs();
  void SSTab1_Click(int index);
  void ShowDeckPreview(int shownIndex);
  void Option2_Click();
  void Option3_Click();
  void Option4_Click();
  void Option5_Click();
  void Option6_Click();
  void Option7_Click();
  void Command1_Click();
  void Command2_Click();

  std::optional<Settings> chosen_;
  Settings Record;  // the record as far as it is known: PakFileName once the dialog opens
};

}  // namespace vuzla
