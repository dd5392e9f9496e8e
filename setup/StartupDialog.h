#pragma once
// The options dialog shown before play: deck, rule variant, players, target score,
// animation speed, the strength of the computer players and practice, plus the pages
// with the keys, the rules, the credits and the licence, the statistics with the kept
// replays, and a table to host for friends or join. The first page also starts a deal
// by its number; the statistics page starts a replay watched or reviewed.
//
// Its start button fills the settings record, keeps it and closes the dialog; the
// program then runs the game with it (the table layout belongs to the engine, so the
// dialog leaves it to the game). The dialog is off the screen before the game window
// opens.
//
// "Exit" and the window's close box end the dialog with no settings; exec() then
// returns QDialog::Rejected and the program ends with nothing unpacked.
//
// Every text is translated (tr()); the language is installed before the dialog is made
// (RunOptionsDialog installs the one kept from the last start).
//
// The dialog opens with the options kept from the last start (deck, rule set and each
// rule set's target, players, slow animation, windowed, language, the page it was left
// on); the start button keeps them again, "Exit" keeps nothing new. When a match was
// left in the middle, the first page offers to continue it, and the start button asks
// before a new match takes its place.
//
// Enter presses the button that has the focus and nothing else: it never starts a game
// from a list, a box or a page.

#include <QDialog>

#include <array>
#include <functional>
#include <optional>

#include "rules/Settings.h"
#include "setup/Hosting.h"
#include "setup/KeptFiles.h"
#include "setup/Options.h"
#include "setup/SavedMatch.h"

class QApplication;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace vuzla {
class FriendsPage;
class StatisticsPage;
}

namespace vuzla {

// Installs the language kept from the last start and shows the options dialog modally.
// Returns the settings the player chose with the start
// button, or nothing after "Exit" or the close box. kept: where the options, the
// statistics and a match to continue are kept. continued, when given, is set to the
// kept match when the player chose to continue it. hosting, when given, is what
// the game lends the dialog to host a table for friends. page, when not -1, is the
// page it opens on, as the table's menu asks.
std::optional<Settings> RunOptionsDialog(QApplication& app, KeptFiles& kept,
                                         std::optional<SavedMatch>* continued = nullptr,
                                         const TableHosting* hosting = nullptr, int page = -1);

// The pages, in the order of their tabs.
enum DialogPage {
  DeckPage,
  KeysPage,
  RulesPage,
  CreditsPage,
  LicencePage,
  OptionsPage,
  StatisticsTab,
  FriendsTab,
  PageCount
};

class StartupDialog : public QDialog {
  Q_OBJECT

 public:
  // Reads and keeps its options, statistics and a match to continue through kept.
  // hosting: what the game lends to host a table (none: no hosting); beaconPort:
  // where the tables of the local network are heard, -1 for the game's own port.
  explicit StartupDialog(KeptFiles& kept, QWidget* parent = nullptr, const TableHosting* hosting = nullptr,
                         int beaconPort = -1);

  // The settings record as the start button would write it from the controls' state.
  Settings StoreSettings() const;
  // The settings stored by the start button; nothing until it is pressed.
  const std::optional<Settings>& Chosen() const { return chosen_; }
  // The options the controls show now.
  Options ChosenOptions() const;
  // Shows the page (a DialogPage) instead of the one it opened on.
  void OpenOn(int page);
  // The kept match, once the player chose to continue it.
  const std::optional<SavedMatch>& Continued() const { return continued_; }

  // Asked before a new match replaces the kept one, with the question to ask; true goes
  // on. By default a message box asks.
  std::function<bool(QWidget* parent, const QString& question)> ConfirmNewMatch;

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
  // On the first page, only when a match was left in the middle.
  QPushButton* ContinueButton = nullptr;
  // On the first page: a deal's number, checked as it is typed, what it deals or why it
  // is none, and the button that starts a match at that deal.
  QLabel* DealNumberLabel = nullptr;
  QLineEdit* DealNumberField = nullptr;
  QLabel* DealNumberNote = nullptr;
  QPushButton* PlayDealButton = nullptr;
  // On the Options page.
  QLabel* LanguageLabel = nullptr;
  QComboBox* LanguageList = nullptr;  // the entries of LanguageChoices, in their order

  // Page "Deck": the decks and their previews, in the order shown.
  enum Deck { EnglishDeck, FrenchDeck, GermanDeck, DeckCount };
  std::array<QRadioButton*, DeckCount> DeckChoices{};
  std::array<QLabel*, DeckCount> DeckDescriptions{};
  std::array<QLabel*, DeckCount> DeckPreviews{};

  // Page "Keys".
  // The Keys page, one line a key, top to bottom.
  QLabel* ClickKeyText = nullptr;
  QLabel* ChooseKeyText = nullptr;
  QLabel* PlayKeyText = nullptr;
  QLabel* PauseKeyText = nullptr;
  QLabel* FullScreenKeyText = nullptr;
  QLabel* MuteKeyText = nullptr;
  QLabel* MenuKeyText = nullptr;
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
  QCheckBox* TableAidsBox = nullptr;  // the turn, captures, score and pause on the table
  QCheckBox* PracticeBox = nullptr;   // the player may take back their last card
  QComboBox* OpponentsList = nullptr;   // the strengths, Easy to Expert
  QLabel* OpponentsDescription = nullptr;  // one line on the strength chosen

  // Page "Statistics".
  StatisticsPage* Statistics = nullptr;

  // Page "Friends".
  FriendsPage* Friends = nullptr;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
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
  void DescribeOpponents();
  Strength ShownOpponents() const;
  // The start button, or the deal number's: a new match, at that deal when given.
  void StartGame(const std::string& dealNumber = std::string());
  void ContinueMatch();
  void CheckDealNumber();
  void PlayDeal();
  // The statistics page's Watch or Review.
  void WatchReplay(const QString& path, bool review);
  RuleSet ShownRules() const;
  // Fills the target list with the targets of the rule set now chosen.
  void ShowTargets();
  // What a table hosted now would play, in words.
  QString TableSummary() const;

  KeptFiles& kept_;
  Options options_;                   // as kept, then as the controls change them
  std::optional<SavedMatch> saved_;   // a match to continue, as kept
  std::optional<SavedMatch> continued_;
  std::optional<Settings> chosen_;
  Settings Record;  // the record as far as it is known: PakFileName once the dialog opens
};

}  // namespace vuzla
