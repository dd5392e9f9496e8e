#include "setup/StartupDialog.h"

#include <QApplication>

#include <algorithm>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>

#include "Version.h"
#include "net/Beacon.h"
#include "replay/DealNumber.h"
#include "setup/FixedPlaces.h"
#include "setup/FriendsPage.h"
#include "setup/Language.h"
#include "setup/StatisticsPage.h"

namespace vuzla {
namespace {

// Every control sits at a fixed place (pixels at 96 dpi) inside the 538 x 540 inner area.
constexpr QSize InnerArea{538, 540};
// Where a page's frame sits inside its tab page, and how big it is.
constexpr QRect PageFrame{6, 6, 501, 181};

const QColor DialogGrey{0xC0, 0xC0, 0xC0};
const QColor DisabledText{0x6A, 0x6A, 0x6A};
const QColor RulesYellow{0xFF, 0xFF, 0xE1};

QLabel* WrappedLabel(QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return label;
}

// The picture built with the program, or, in a build made without the pictures, a plain
// stand-in of the same size so that the layout stays the same.
QPixmap Picture(const QString& name, QSize size) {
  QPixmap picture(":/pictures/" + name);
  if (!picture.isNull()) return picture;
  QPixmap standIn(size);
  standIn.fill(QColor(0x80, 0x80, 0x80));
  QPainter painter(&standIn);
  painter.setPen(Qt::white);
  painter.drawText(standIn.rect(), Qt::AlignCenter | Qt::TextWordWrap, name);
  return standIn;
}

// The tabs as the style draws them, a little narrower: eight captions share the row
// of the tab widget's fixed width.
class NarrowTabs : public QProxyStyle {
 public:
  int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
    const int value = QProxyStyle::pixelMetric(metric, option, widget);
    return metric == PM_TabBarTabHSpace ? std::max(0, value - 6) : value;
  }
};

QLabel* PictureBox(const QString& name, const QRect& place, QWidget* parent) {
  auto* box = Place(new QLabel(parent), place);
  box->setPixmap(Picture(name, place.size()));
  return box;
}

// The target list's entries and the scores they stand for: a match is won by a total
// above the target, so "101 points" means a target of 100.
struct TargetChoice {
  const char* Caption;
  int Score;
};
constexpr std::array<TargetChoice, 4> TargetChoices{{
    {QT_TRANSLATE_NOOP("vuzla::StartupDialog", "101 points"), 100},
    {QT_TRANSLATE_NOOP("vuzla::StartupDialog", "151 points"), 150},
    {QT_TRANSLATE_NOOP("vuzla::StartupDialog", "201 points"), 200},
    {QT_TRANSLATE_NOOP("vuzla::StartupDialog", "501 points"), 500},
}};

const char* TargetCaption(int score) {
  for (const TargetChoice& choice : TargetChoices)
    if (choice.Score == score) return choice.Caption;
  return "";
}

constexpr std::array<const char*, 3> DeckFolders{"Royal", "Roya3", "Roya2"};  // by Deck

// The entries of the opponents' list, in the order of the strengths, with the line
// that describes each. One strength plays every computer seat, the partner too.
struct StrengthChoice {
  const char* Caption;
  const char* Description;
};
constexpr std::array<StrengthChoice, 4> StrengthChoices{{
    {QT_TRANSLATE_NOOP("vuzla::StartupDialog", "Easy"),
     QT_TRANSLATE_NOOP("vuzla::StartupDialog",
                       "Opponents: they take a pile when they can, else play any card.")},
    {QT_TRANSLATE_NOOP("vuzla::StartupDialog", "Normal"),
     QT_TRANSLATE_NOOP("vuzla::StartupDialog",
                       "Opponents: the computer players as they have always played.")},
    {QT_TRANSLATE_NOOP("vuzla::StartupDialog", "Hard"),
     QT_TRANSLATE_NOOP("vuzla::StartupDialog",
                       "Opponents: they remember every card seen and guard the table.")},
    {QT_TRANSLATE_NOOP("vuzla::StartupDialog", "Expert"),
     QT_TRANSLATE_NOOP("vuzla::StartupDialog",
                       "Opponents: they play each card out to the end of the deal first.")},
}};
static_assert(StrengthChoices.size() == Strengths.size());

// The question in a box whose buttons say what they do; the safe one is the default.
bool AskWithABox(QWidget* parent, const QString& question) {
  QMessageBox box(QMessageBox::Question, StartupDialog::tr("Vuzla"), question, QMessageBox::NoButton, parent);
  QPushButton* start = box.addButton(StartupDialog::tr("New match"), QMessageBox::AcceptRole);
  QPushButton* back = box.addButton(StartupDialog::tr("Back"), QMessageBox::RejectRole);
  box.setDefaultButton(back);
  box.setEscapeButton(back);
  box.exec();
  return box.clickedButton() == start;
}

}  // namespace

StartupDialog::StartupDialog(KeptFiles& kept, QWidget* parent, const TableHosting* hosting, int beaconPort)
    : QDialog(parent),
      ConfirmNewMatch(AskWithABox),
      kept_(kept),
      options_(LoadOptions(kept)),
      saved_(LoadSavedMatch(kept)) {
  setWindowTitle(tr("Vuzla (Freeware)"));
  setFixedSize(InnerArea);
  // A title and a close box: a dialog of fixed size has nothing to maximise.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  setFont(FixedPlacesFont());
  QPalette grey = palette();
  grey.setColor(QPalette::Window, DialogGrey);
  grey.setColor(QPalette::Button, DialogGrey);
  // Greyed-out text must stay readable on the grey: the target list shows its choice
  // while it is disabled.
  for (QPalette::ColorRole role : {QPalette::Text, QPalette::ButtonText, QPalette::WindowText})
    grey.setColor(QPalette::Disabled, role, DisabledText);
  setPalette(grey);
  setAutoFillBackground(true);

  BuildHeader();
  BuildButtons();
  BuildDeckPage(AddPage(DeckPage));
  BuildKeysPage(AddPage(KeysPage));
  BuildRulesPage(AddPage(RulesPage));
  BuildCreditsPage(AddPage(CreditsPage));
  BuildLicencePage(AddPage(LicencePage));
  BuildOptionsPage(AddPage(OptionsPage));
  Statistics = new StatisticsPage(kept_, AddPage(StatisticsTab));
  Statistics->WatchReplay = [this](const QString& path, bool review) { WatchReplay(path, review); };
  Friends = new FriendsPage(hosting, beaconPort < 0 ? net::BeaconPort : static_cast<unsigned short>(beaconPort),
                            AddPage(FriendsTab));
  Friends->setGeometry(0, 0, PageFrame.width(), PageFrame.height());
  Friends->TableSettings = [this] { return StoreSettings(); };
  Friends->TableSummary = [this] { return TableSummary(); };
  connect(Tabs, &QTabWidget::currentChanged, this, &StartupDialog::ShowPage);
  SetTexts();
  SetInitialState();
}

void StartupDialog::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) SetTexts();
  QDialog::changeEvent(event);
}

// Every text the player reads, in the language installed now.
void StartupDialog::SetTexts() {
  setWindowTitle(tr("Vuzla (Freeware)"));
  // The games' names under the title as the language writes them.
  const QString ownTitle =
      QString("title-%1.png").arg(QString::fromStdString(TranslationSuffix(InstalledLanguage())));
  TitlePicture->setPixmap(
      Picture(QFile::exists(":/pictures/" + ownTitle) ? ownTitle : QString("title.png"), TitlePicture->size()));
  Notice->setText(tr("A fishing card game for one pack: Vuzla, Pishti and Zing."));
  VersionLabel->setText(
      tr("Version %1.%2.%3").arg(VersionMajor).arg(VersionMinor).arg(VersionRevision));
  PlatformNote->setText(tr("Requires SDL 2 and Qt 6"));
  PlatformNote->setToolTip(
      tr("SDL 2 and Qt 6 come with your system: install them with its package manager "
         "(on Debian: libsdl2-2.0-0, libsdl2-image-2.0-0, libsdl2-mixer-2.0-0 and "
         "libqt6widgets6)."));
  ExitButton->setText(tr("Exit"));
  DealNumberLabel->setText(tr("Deal number"));
  PlayDealButton->setText(tr("Play this deal"));
  CheckDealNumber();
  WindowedBox->setText(tr("Windowed"));
  StartButton->setText(tr("I have read the licence terms and I agree, let's play!"));

  const std::array<QString, PageCount> captions{tr("Deck"),    tr("Keys"),    tr("Rules"),
                                                tr("Credits"), tr("Licence"), tr("Options"),
                                                tr("Statistics"), tr("Friends")};
  for (int page = 0; page < PageCount; ++page) Tabs->setTabText(page, captions[page]);

  const std::array<QString, DeckCount> decks{tr("Classic English cards [800x600 resolution]"),
                                             tr("Classic French cards [800x600 resolution]"),
                                             tr("Classic German cards [800x600 resolution]")};
  const std::array<QString, DeckCount> deckDescriptions{
      tr("French suited deck (English pattern)."), tr("French suited deck (Paris pattern)."),
      tr("French suited deck (19th-century German pattern).")};
  for (int deck = 0; deck < DeckCount; ++deck) {
    DeckChoices[deck]->setText(decks[deck]);
    DeckDescriptions[deck]->setText(deckDescriptions[deck]);
  }

  ClickKeyText->setText(tr("Left-click to play a card when it is your turn."));
  ChooseKeyText->setText(tr("The LEFT and RIGHT arrows, or 1 to 6, choose one of your cards."));
  PlayKeyText->setText(tr("ENTER or SPACE plays the chosen card, or goes on from the score page."));
  PauseKeyText->setText(
      tr("Pressing the key P at any time pauses the game. Press again to resume."));
  FullScreenKeyText->setText(tr("F11 switches between full screen and a window."));
  MenuKeyText->setText(tr("F10 opens the menu: new match, options, sound, speed."));
  MuteKeyText->setText(tr("M turns the sounds off, and on again."));
  EscapeKeyText->setText(tr("Use the ESCAPE key to exit the game."));

  RulesText->setPlainText(LocalisedText("rules"));
  RulesAttribution->setText(LocalisedText("rules-attribution").trimmed());
  const QStringList lines = LocalisedText("credits").split('\n');
  for (std::size_t row = 0; row < CreditLines.size(); ++row)
    CreditLines[row]->setText(row < std::size_t(lines.size()) ? lines[qsizetype(row)] : QString());
  LicenceText->setPlainText(LocalisedText("licence-notice") + ResourceText("COPYING"));

  VuzlaChoice->setText(tr("Vuzla"));
  PishtiChoice->setText(tr("Pishti"));
  ZingChoice->setText(tr("Zing"));
  VariantDescriptions[0]->setText(
      tr("As played in Greece, 1 point for picture cards (J-Q-K), all tens and aces, 2 points "
         "for 10 diamonds, 1 for 2 of clubs, and 3 points for most of cards."));
  VariantDescriptions[1]->setText(
      tr("As played in Turkey, 1 point for all jacks and aces, 3 points for 10 of diamonds, 2 "
         "for 2 of clubs, and 3 points for most of cards."));
  VariantDescriptions[2]->setText(
      tr("As played in Montenegro and Albania. Same point system as the Greek variant but with "
         "4 cards on hand."));
  for (int i = 0; i < TargetList->count(); ++i)
    TargetList->setItemText(i, tr(TargetCaption(TargetList->itemData(i).toInt())));
  TargetDescription->setText(tr("Target score: a side wins when its total reaches it."));
  if (saved_) {
    const std::size_t rules = std::size_t(saved_->Played.Rules);
    ContinueButton->setText(tr("Continue the %1 match for %2 (We %3 \u2013 They %4, to %5)")
                                .arg(tr(RuleSetNames[rules]))
                                .arg(saved_->Played.TwoPlayers ? 2 : 4)
                                .arg(saved_->WeTotal)
                                .arg(saved_->TheyTotal)
                                .arg(saved_->Target + 1));  // the total that wins, as the targets' captions say
  }
  TwoPlayersBox->setText(tr("Two-players"));
  TwoPlayersDescription->setText(
      tr("Check to play with one opponent only. Default is game of 4 players."));
  SlowAnimationBox->setText(tr("Slow animation"));
  SlowAnimationDescription->setText(tr("Check for slower and finer card animation."));
  LanguageLabel->setText(tr("Language"));
  LanguageList->setItemText(0, tr("System"));
  TableAidsBox->setText(tr("Table aids"));
  TableAidsBox->setToolTip(tr("The turn, the captures, the score and the pause shown on the table."));
  PracticeBox->setText(tr("Practice"));
  PracticeBox->setToolTip(tr("Backspace takes back your last card. Practice matches are counted apart."));
  for (int i = 0; i < int(StrengthChoices.size()); ++i)
    OpponentsList->setItemText(i, tr(StrengthChoices[std::size_t(i)].Caption));
  DescribeOpponents();
  Friends->SetTexts();
}

// The controls at their places; their texts come from SetTexts.
void StartupDialog::BuildHeader() {
  TitlePicture = PictureBox("title.png", {24, 0, 464, 263}, this);
  Notice = Place(new QLabel(this), {8, 264, 521, 17});
  Notice->setAlignment(Qt::AlignCenter);
  VersionLabel = Place(new QLabel(this), {8, 280, 153, 17});
  PlatformNote = Place(new QLabel(this), {316, 280, 213, 17});
  PlatformNote->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  Tabs = Place(new QTabWidget(this), {8, 300, 521, 217});
  auto* narrow = new NarrowTabs;
  narrow->setParent(Tabs);
  Tabs->tabBar()->setStyle(narrow);
}

void StartupDialog::BuildButtons() {
  ExitButton = Place(new QPushButton(this), {8, 520, 93, 17});
  connect(ExitButton, &QPushButton::clicked, this, [this] { done(Rejected); });
  // The one box the player may change besides the game options: a window instead of the
  // whole screen. It sits between the two buttons.
  WindowedBox = Place(new QCheckBox(this), {118, 520, 120, 17});
  StartButton = Place(new QPushButton(this), {256, 520, 273, 17});
  StartButton->setDefault(true);
  connect(StartButton, &QPushButton::clicked, this, [this] { StartGame(); });
  // Kept for the settings record only; video memory means nothing on this platform.
  VidMemBox = Place(new QCheckBox("Use VidMem", this), {8, 544, 120, 17});
  VidMemBox->hide();
}

QFrame* StartupDialog::AddPage(DialogPage page) {
  auto* tabPage = new QWidget;
  Tabs->addTab(tabPage, QString());
  Pages[page] = Place(new QFrame(tabPage), PageFrame);
  return Pages[page];
}

void StartupDialog::BuildDeckPage(QFrame* page) {
  int top = 6;
  for (int deck = 0; deck < DeckCount; ++deck) {
    DeckChoices[deck] = Place(new QRadioButton(page), {8, top, 350, 17});
    DeckDescriptions[deck] = Place(new QLabel(page), {28, top + 18, 330, 17});
    OnSelected(DeckChoices[deck], [this, deck] { ShowDeckPreview(Deck(deck)); });
    top += 40;
  }
  // Under the decks: a deal by its number, then a match left in the middle.
  DealNumberLabel = Place(new QLabel(page), {8, 127, 100, 17});
  DealNumberField = Place(new QLineEdit(page), {110, 126, 120, 19});
  DealNumberField->setPlaceholderText("4F7K-2M9Q-XH03");
  DealNumberField->setMaxLength(40);
  connect(DealNumberField, &QLineEdit::textChanged, this, &StartupDialog::CheckDealNumber);
  PlayDealButton = Place(new QPushButton(page), {234, 126, 134, 19});
  connect(PlayDealButton, &QPushButton::clicked, this, &StartupDialog::PlayDeal);
  DealNumberNote = Place(new QLabel(page), {8, 145, 360, 16});
  ContinueButton = Place(new QPushButton(page), {8, 162, 360, 19});
  ContinueButton->setVisible(saved_.has_value());
  connect(ContinueButton, &QPushButton::clicked, this, &StartupDialog::ContinueMatch);
  // The previews lie on top of each other at the right of the page, centred on one spot.
  DeckPreviews[EnglishDeck] = PictureBox("preview-Royal.png", {371, 12, 122, 157}, page);
  DeckPreviews[GermanDeck] = PictureBox("preview-Roya2.png", {375, 12, 114, 157}, page);
  DeckPreviews[FrenchDeck] = PictureBox("preview-Roya3.png", {376, 10, 112, 162}, page);
}

void StartupDialog::BuildKeysPage(QFrame* page) {
  int top = 8;
  for (QLabel** line : {&ClickKeyText, &ChooseKeyText, &PlayKeyText, &PauseKeyText,
                        &FullScreenKeyText, &MuteKeyText, &MenuKeyText, &EscapeKeyText}) {
    *line = Place(WrappedLabel(page), {8, top, 485, 17});
    top += 22;
  }
}

void StartupDialog::BuildRulesPage(QFrame* page) {
  RulesText = Place(new QPlainTextEdit(page), {0, 0, 501, 160});
  RulesText->setReadOnly(true);
  RulesText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  RulesText->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  QPalette yellow = RulesText->palette();
  yellow.setColor(QPalette::Base, RulesYellow);
  RulesText->setPalette(yellow);
  RulesAttribution = Place(new QLabel(page), {0, 164, 501, 17});
}

void StartupDialog::BuildCreditsPage(QFrame* page) {
  int top = 8;
  for (QLabel*& line : CreditLines) {
    line = Place(new QLabel(page), {8, top, 485, 17});
    top += 21;
  }
}

void StartupDialog::BuildLicencePage(QFrame* page) {
  LicenceText = Place(new QPlainTextEdit(page), {0, 0, PageFrame.width(), PageFrame.height()});
  LicenceText->setReadOnly(true);
  LicenceText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  LicenceText->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void StartupDialog::BuildOptionsPage(QFrame* page) {
  // Controls on the left, their descriptions on the right, top to bottom.
  constexpr int ControlX = 8, ControlWidth = 112, TextX = 124, TextWidth = 372;
  const auto control = [&](int top, int height = 17) {
    return QRect(ControlX, top, ControlWidth, height);
  };
  const auto text = [&](int top, int height) { return QRect(TextX, top, TextWidth, height); };

  // Nine rows in the page's 181 pixels: each rule set's two lines, then a row a choice.
  QRadioButton** variants[] = {&VuzlaChoice, &PishtiChoice, &ZingChoice};
  int top = 0;
  for (std::size_t i = 0; i < VariantDescriptions.size(); ++i) {
    *variants[i] = Place(new QRadioButton(page), control(top));
    VariantDescriptions[i] = Place(WrappedLabel(page), text(top, 31));
    top += 31;
  }
  // Each rule set has its own targets and keeps its own choice among them.
  for (QRadioButton* choice : {VuzlaChoice, PishtiChoice, ZingChoice})
    OnSelected(choice, [this] { ShowTargets(); });
  TargetList = Place(new QComboBox(page), control(94, 19));
  connect(TargetList, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (index >= 0) options_.Targets[std::size_t(ShownRules())] = TargetList->itemData(index).toInt();
  });
  TargetDescription = Place(WrappedLabel(page), text(95, 17));
  TwoPlayersBox = Place(new QCheckBox(page), control(113));
  TwoPlayersDescription = Place(WrappedLabel(page), text(113, 17));
  SlowAnimationBox = Place(new QCheckBox(page), control(130));
  SlowAnimationDescription = Place(WrappedLabel(page), text(130, 17));
  OpponentsList = Place(new QComboBox(page), control(147, 19));
  for (std::size_t i = 0; i < StrengthChoices.size(); ++i) OpponentsList->addItem(QString());
  OpponentsDescription = Place(WrappedLabel(page), text(148, 17));
  connect(OpponentsList, &QComboBox::currentIndexChanged, this, [this] { DescribeOpponents(); });
  // The last row: the table aids and practice at the left, the language at the right.
  TableAidsBox = Place(new QCheckBox(page), QRect(ControlX, 165, 146, 16));
  PracticeBox = Place(new QCheckBox(page), QRect(158, 165, 138, 16));
  // The language of the dialog and the table; chosen, it is shown at once.
  LanguageLabel = Place(new QLabel(page), {300, 165, 84, 16});
  LanguageLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  LanguageList = Place(new QComboBox(page), {388, 163, TextX + TextWidth - 388, 18});
  for (const LanguageName& language : LanguageChoices)
    LanguageList->addItem(QString::fromUtf8(language.Name), QString::fromUtf8(language.Code));
  connect(LanguageList, &QComboBox::activated, this, [this](int index) {
    InstallLanguage(LanguageList->itemData(index).toString().toStdString());
  });
}

// A choice's handler runs however the choice is made: a click, the keyboard, or code.
void StartupDialog::OnSelected(QRadioButton* button, std::function<void()> handler) {
  connect(button, &QRadioButton::toggled, this, [handler = std::move(handler)](bool on) {
    if (on) handler();
  });
}

// The controls as the kept options say; with nothing kept, the first deck, the Greek
// rules and 151 points, four players, normal speed, full screen, the first page.
void StartupDialog::SetInitialState() {
  int deck = EnglishDeck;
  for (int d = 0; d < DeckCount; ++d)
    if (options_.Deck == DeckFolders[std::size_t(d)]) deck = d;
  DeckChoices[deck]->setChecked(true);
  ShowDeckPreview(Deck(deck));
  QRadioButton* rules[] = {VuzlaChoice, PishtiChoice, ZingChoice};
  rules[std::size_t(options_.Rules)]->setChecked(true);
  ShowTargets();
  TwoPlayersBox->setChecked(options_.TwoPlayers);
  SlowAnimationBox->setChecked(options_.SlowAnimation);
  OpponentsList->setCurrentIndex(int(options_.Opponents));
  WindowedBox->setChecked(options_.Windowed);
  // The language kept is the one installed (RunOptionsDialog installs it first).
  const int language = LanguageList->findData(QString::fromStdString(options_.Language));
  LanguageList->setCurrentIndex(std::max(language, 0));
  TableAidsBox->setChecked(options_.ShowTableAids);
  PracticeBox->setChecked(options_.Practice);
  Friends->SetPlayerName(options_.PlayerName);

  Record.PakFileName = "res106.pak";
  // A match to continue is offered on the first page.
  const int page = saved_ ? DeckPage : std::clamp(options_.DialogPage, 0, PageCount - 1);
  ShowPage(page);
  Tabs->setCurrentIndex(page);
  CloseEndsProgram = true;
}

QString StartupDialog::TableSummary() const {
  const RuleSet rules = ShownRules();
  return tr("%1, %2 players, %3, computer players: %4")
      .arg(tr(RuleSetNames[std::size_t(rules)]))
      .arg(TwoPlayersBox->isChecked() ? 2 : 4)
      .arg(tr(TargetCaption(TargetList->currentData().toInt())))
      .arg(tr(StrengthChoices[std::size_t(ShownOpponents())].Caption));
}

void StartupDialog::DescribeOpponents() {
  const int chosen = std::max(0, OpponentsList->currentIndex());
  OpponentsDescription->setText(tr(StrengthChoices[std::size_t(chosen)].Description));
}

Strength StartupDialog::ShownOpponents() const {
  return Strengths[std::size_t(std::max(0, OpponentsList->currentIndex()))];
}

RuleSet StartupDialog::ShownRules() const {
  return ZingChoice->isChecked()     ? RuleSet::Zing
         : PishtiChoice->isChecked() ? RuleSet::Pishti
                                     : RuleSet::Vuzla;
}

void StartupDialog::ShowTargets() {
  const RuleSet rules = ShownRules();
  const QSignalBlocker refilling(TargetList);  // the rule set's choice stays as it is
  TargetList->clear();
  for (int score : TargetScores(rules)) {
    TargetList->addItem(tr(TargetCaption(score)), score);
    if (score == options_.Targets[std::size_t(rules)])
      TargetList->setCurrentIndex(TargetList->count() - 1);
  }
}

Options StartupDialog::ChosenOptions() const {
  Options o = options_;  // the targets of every rule set, the window's place
  for (int deck = 0; deck < DeckCount; ++deck)
    if (DeckChoices[deck]->isChecked()) o.Deck = DeckFolders[std::size_t(deck)];
  o.Rules = ShownRules();
  o.Targets[std::size_t(o.Rules)] = TargetList->currentData().toInt();
  o.TwoPlayers = TwoPlayersBox->isChecked();
  o.SlowAnimation = SlowAnimationBox->isChecked();
  o.Opponents = ShownOpponents();
  o.Windowed = WindowedBox->isChecked();
  o.DialogPage = CurrentPage;
  o.Language = LanguageList->currentData().toString().toStdString();
  o.PlayerName = Friends->PlayerName();
  o.Practice = PracticeBox->isChecked();
  return o;
}

void StartupDialog::OpenOn(int page) {
  page = std::clamp(page, 0, PageCount - 1);
  ShowPage(page);
  Tabs->setCurrentIndex(page);
}

void StartupDialog::ShowPage(int index) {
  CurrentPage = index;
  for (int i = 0; i < int(Pages.size()); ++i) Pages[i]->setVisible(i == CurrentPage);
}

void StartupDialog::ShowDeckPreview(Deck deck) {
  for (int i = 0; i < int(DeckPreviews.size()); ++i) DeckPreviews[i]->setVisible(i == deck);
}

Settings StartupDialog::StoreSettings() const {
  Settings s = Record;
  s.UseVidMem = VidMemBox->isChecked();
  s.FullScreen = !WindowedBox->isChecked();
  for (int deck = 0; deck < DeckCount; ++deck) {
    if (!DeckChoices[deck]->isChecked()) continue;
    s.DeckFolder = DeckFolders[std::size_t(deck)];
  }
  if (SlowAnimationBox->isChecked()) s.SlowAnimation = true;
  s.ShowTableAids = TableAidsBox->isChecked();
  s.Practice = PracticeBox->isChecked();
  s.Rules = ShownRules();
  s.TargetScore = TargetList->currentData().toInt();
  if (TwoPlayersBox->isChecked()) {
    s.TwoPlayers = true;
    s.PlayerCount = 2;
  } else {
    s.PlayerCount = 4;
  }
  s.Opponents = ShownOpponents();
  // The table is laid out for 800 x 600; the start routine computes it from this record.
  s.ScreenWidth = 800;
  s.ScreenHeight = 600;
  s.Language = LanguageList->currentData().toString().toStdString();
  return s;
}

void StartupDialog::StartGame(const std::string& dealNumber) {
  if (saved_ && ConfirmNewMatch) {
    const QString question = tr("Start a new match? The match We %1 \u2013 They %2 will be lost.")
                                 .arg(saved_->WeTotal)
                                 .arg(saved_->TheyTotal);
    if (!ConfirmNewMatch(this, question)) return;
  }
  CloseEndsProgram = false;
  chosen_ = StoreSettings();
  chosen_->DealNumber = dealNumber;
  if (dealNumber.empty()) Friends->ChooseTable(*chosen_);  // a deal by number is played here
  SaveOptions(kept_, ChosenOptions());
  done(Accepted);
}

// What the number typed deals, or why it deals nothing; only a number's deal can be played.
void StartupDialog::CheckDealNumber() {
  const std::string typed = DealNumberField->text().toStdString();
  const DealNumberReading reading = ReadDealNumber(typed);
  PlayDealButton->setEnabled(reading.Number.has_value());
  QString note;
  switch (reading.Problem) {
    case DealNumberProblem::None:
      note = tr("A %1 deal for %2 players.")
                 .arg(tr(RuleSetNames[std::size_t(reading.Number->Rules)]))
                 .arg(reading.Number->PlayerCount);
      break;
    case DealNumberProblem::Empty: break;
    case DealNumberProblem::NotALetter: {
      const QString rest = QString::fromUtf8(typed.substr(reading.At));
      const QList<uint> points = rest.toUcs4();
      const char32_t first = points.isEmpty() ? U'?' : char32_t(points.front());
      note = tr("A deal number has no \u201C%1\u201D in it.").arg(QString::fromUcs4(&first, 1));
      break;
    }
    case DealNumberProblem::TooShort: note = tr("Too short for a deal number."); break;
    case DealNumberProblem::TooLong: note = tr("Too long for a deal number."); break;
    case DealNumberProblem::WrongLength: note = tr("A letter is left out, or there is one too many."); break;
    case DealNumberProblem::Mistyped: note = tr("A letter is mistyped, or two are swapped."); break;
    case DealNumberProblem::NoDeal: note = tr("This number deals no deal of this game."); break;
  }
  DealNumberNote->setText(note);
}

void StartupDialog::PlayDeal() {
  const std::optional<DealNumber> number = ParseDealNumber(DealNumberField->text().toStdString());
  if (!number) return;
  StartGame(*DealNumberText(*number));
}

// A replay watched or reviewed changes no match: the one to continue stays kept.
void StartupDialog::WatchReplay(const QString& path, bool review) {
  CloseEndsProgram = false;
  chosen_ = StoreSettings();
  chosen_->ReplayFile = path.toStdString();
  chosen_->ReviewReplay = review;
  SaveOptions(kept_, ChosenOptions());
  done(Accepted);
}

// The kept match with the settings it was played with; only the display and the
// language follow the dialog as it is now.
void StartupDialog::ContinueMatch() {
  CloseEndsProgram = false;
  Settings s = SettingsFor(saved_->Played);
  s.PakFileName = Record.PakFileName;
  s.FullScreen = !WindowedBox->isChecked();
  s.Language = LanguageList->currentData().toString().toStdString();
  chosen_ = s;
  continued_ = saved_;
  SaveOptions(kept_, ChosenOptions());
  done(Accepted);
}

void StartupDialog::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (enter && qobject_cast<QPushButton*>(focusWidget()) == nullptr) {
    event->accept();  // a list, a box, a choice or a page: no button is meant
    return;
  }
  QDialog::keyPressEvent(event);
}

void StartupDialog::closeEvent(QCloseEvent* event) {
  if (CloseEndsProgram) done(Rejected);
  event->accept();
}

std::optional<Settings> RunOptionsDialog(QApplication& app, KeptFiles& kept,
                                         std::optional<SavedMatch>* continued, const TableHosting* hosting, int page) {
  const QPixmap icon(":/pictures/icon-256.png");
  if (!icon.isNull()) app.setWindowIcon(icon);
  InstallLanguage(LoadOptions(kept).Language);  // the one chosen last, else the system's
  StartupDialog dialog(kept, nullptr, hosting);
  if (page >= 0) dialog.OpenOn(page);
  dialog.exec();
  if (continued) *continued = dialog.Continued();
  return dialog.Chosen();
}

}  // namespace vuzla
