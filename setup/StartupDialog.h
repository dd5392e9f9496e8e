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
//
// Every text is translated (tr()); the language is installed before the dialog is made.

#include <QDialog>

#include <array>
#include <functional>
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

// The pages, in the order of their tabs.
enum DialogPage { DeckPage, KeysPage, RulesPage, CreditsPage, LicencePage, OptionsPage, PageCount };

class StartupDialog : public QDialog {
  Q_OBJECT

 public:
  explicit StartupDialog(QWidget* parent = nullptr);

  // The settings record as the start button would write it from the controls' state.
  Settings StoreSettings() const;
  // The settings stored by the start button; nothing until it is pressed.
  const std::optional<Settings>& Chosen() const { return chosen_; }

  int CurrentPage = DeckPage;     // the page now shown
  bool CloseEndsProgram = false;  // while true, closing the dialog ends the program

  // Above the pages and below them.
  QLabel* TitlePicture = nullptr;
  QLabel* Notice = nullptr;        // the line under the picture
  QLabel* VersionLabel = nullptr;
  QLabel* PlatformNote = nullptr;  // what the game needs from the system
  QTabWidget* Tabs = nullptr;
  std::array<QFrame*, PageCount> Pages{};
  QPushButton* ExitButton = nullptr;
  QPushButton* StartButton = nullptr;
  QCheckBox* WindowedBox = nullptr;
  QCheckBox* VidMemBox = nullptr;  // "Use VidMem", never shown

  // Page "Deck": the decks and their previews, in the order shown.
  enum Deck { EnglishDeck, FrenchDeck, GermanDeck, DeckCount };
  std::array<QRadioButton*, DeckCount> DeckChoices{};
  std::array<QLabel*, DeckCount> DeckDescriptions{};
  std::array<QLabel*, DeckCount> DeckPreviews{};

  // Page "Keys".
  QLabel* ClickKeyText = nullptr;
  QLabel* PauseKeyText = nullptr;
  QLabel* EscapeKeyText = nullptr;

  // Page "Rules".
  QPlainTextEdit* RulesText = nullptr;
  QLabel* RulesAttribution = nullptr;

  // Page "Credits", one label a line.
  std::array<QLabel*, 8> CreditLines{};

  // Page "Licence".
  QPlainTextEdit* LicenceText = nullptr;

  // Page "Options".
  QRadioButton* VuzlaChoice = nullptr;
  QRadioButton* PishtiChoice = nullptr;
  QRadioButton* ZingChoice = nullptr;
  std::array<QLabel*, 3> VariantDescriptions{};  // Vuzla, Pishti, Zing
  QComboBox* TargetList = nullptr;
  QLabel* TargetDescription = nullptr;
  QCheckBox* TwoPlayersBox = nullptr;
  QLabel* TwoPlayersDescription = nullptr;
  QCheckBox* SlowAnimationBox = nullptr;
  QLabel* SlowAnimationDescription = nullptr;

 protected:
  void closeEvent(QCloseEvent* event) override;
  // A language installed while the dialog is open is shown at once.
  void changeEvent(QEvent* event) override;

 private:
  void BuildHeader();
  void BuildButtons();
  void BuildDeckPage(QFrame* page);
  void BuildKeysPage(QFrame* page);
  void BuildRulesPage(QFrame* page);
  void BuildCreditsPage(QFrame* page);
  void BuildLicencePage(QFrame* page);
  void BuildOptionsPage(QFrame* page);
  QFrame* AddPage(DialogPage page);
  void SetTexts();
  void OnSelected(QRadioButton* button, std::function<void()> handler);

  void SetInitialState();
  void ShowPage(int index);
  void ShowDeckPreview(Deck deck);
  void StartGame();

  std::optional<Settings> chosen_;
  Settings Record;  // the record as far as it is known: PakFileName once the dialog opens
};

}  // namespace vuzla
