#include "setup/StartupDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "Version.h"
#include "setup/FixedPlaces.h"

namespace vuzla {
namespace {

// Every control sits at a fixed place (pixels at 96 dpi) inside the 538 x 540 inner area.
constexpr QSize InnerArea{538, 540};
// Where a page's frame sits inside its tab page, and how big it is.
constexpr QRect PageFrame{6, 6, 501, 181};

const QColor DialogGrey{0xC0, 0xC0, 0xC0};
const QColor DisabledText{0x6A, 0x6A, 0x6A};
const QColor RulesYellow{0xFF, 0xFF, 0xE1};

QLabel* WrappedLabel(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return label;
}

QString ResourceText(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
  return QString::fromUtf8(file.readAll());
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

QLabel* PictureBox(const QString& name, const QRect& place, QWidget* parent) {
  auto* box = Place(new QLabel(parent), place);
  box->setPixmap(Picture(name, place.size()));
  return box;
}

// The target list's entries and the scores they stand for: a Zing match is won by a
// total above the target, so "101 points" means a target of 100.
struct TargetChoice {
  const char* Caption;
  int Score;
};
constexpr std::array<TargetChoice, 3> TargetChoices{{
    {"101 points", 100},
    {"201 points", 200},
    {"501 points", 500},
}};

// The credit lines fill the label array in this order; index 4 is not part of it.
constexpr std::array<int, 8> CreditIndices{0, 1, 2, 3, 5, 6, 7, 8};

}  // namespace

frmStartup::frmStartup(QWidget* parent) : QDialog(parent) {
  setWindowTitle("Vuzla (Freeware)");
  setFixedSize(InnerArea);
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
  BuildDeckPage(AddPage(0, "Deck"));
  BuildKeysPage(AddPage(1, "Keys"));
  BuildRulesPage(AddPage(2, "Rules"));
  BuildCreditsPage(AddPage(3, "Credits"));
  BuildLicencePage(AddPage(4, "Licence"));
  BuildOptionsPage(AddPage(5, "Options"));
  connect(SSTab1, &QTabWidget::currentChanged, this, &frmStartup::SSTab1_Click);
  Form_Load();
}

void frmStartup::BuildHeader() {
  Image1 = PictureBox("title.png", {24, 0, 464, 263}, this);
  Label4 = Place(new QLabel("A fishing card game for one pack: Vuzla, Pishti and Zing.", this),
                 {8, 264, 521, 17});
  Label4->setAlignment(Qt::AlignCenter);
  Label3 = Place(new QLabel(this), {8, 280, 153, 17});
  Label2 = Place(new QLabel("Requires SDL 2 and Qt 6", this), {316, 280, 213, 17});
  Label2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  Label2->setToolTip(
      "SDL 2 and Qt 6 come with your system: install them with its package manager "
      "(on Debian: libsdl2-2.0-0, libsdl2-image-2.0-0, libsdl2-mixer-2.0-0 and libqt6widgets6).");
  SSTab1 = Place(new QTabWidget(this), {8, 300, 521, 217});
}

void frmStartup::BuildButtons() {
  Command2 = Place(new QPushButton("Exit", this), {8, 520, 93, 17});
  connect(Command2, &QPushButton::clicked, this, &frmStartup::Command2_Click);
  // The one box the player may change besides the game options: a window instead of the
  // whole screen. It sits between the two buttons.
  Check2 = Place(new QCheckBox("Windowed", this), {118, 520, 120, 17});
  Command1 = Place(
      new QPushButton("I have read the licence terms and I agree, let's play!", this),
      {256, 520, 273, 17});
  Command1->setDefault(true);
  connect(Command1, &QPushButton::clicked, this, &frmStartup::Command1_Click);
  // Kept for the settings record only; video memory means nothing on this platform.
  Check1 = Place(new QCheckBox("Use VidMem", this), {8, 544, 120, 17});
  Check1->hide();
}

QFrame* frmStartup::AddPage(int index, const QString& caption) {
  auto* tabPage = new QWidget;
  SSTab1->addTab(tabPage, caption);
  Frame1[index] = Place(new QFrame(tabPage), PageFrame);
  return Frame1[index];
}

void frmStartup::BuildDeckPage(QFrame* page) {
  struct DeckRow {
    QRadioButton** Button;
    const char* Caption;
    int DescriptionIndex;
    const char* Description;
    void (frmStartup::*Click)();
  };
  const std::array<DeckRow, 3> rows{{
      {&Option4, "Classic English cards [800x600 resolution]", 1,
       "French suited deck (English pattern).", &frmStartup::Option4_Click},
      {&Option2, "Classic French cards [800x600 resolution]", 2,
       "French suited deck (Paris pattern).", &frmStartup::Option2_Click},
      {&Option3, "Classic German cards [800x600 resolution]", 3,
       "French suited deck (19th-century German pattern).", &frmStartup::Option3_Click},
  }};
  int top = 12;
  for (const DeckRow& row : rows) {
    *row.Button = Place(new QRadioButton(row.Caption, page), {8, top, 350, 17});
    Label9[row.DescriptionIndex] = Place(new QLabel(row.Description, page), {28, top + 18, 330, 17});
    OnSelected(*row.Button, row.Click);
    top += 56;
  }
  // The previews lie on top of each other at the right of the page, centred on one spot.
  Image2[0] = PictureBox("preview-Royal.png", {371, 12, 122, 157}, page);
  Image2[1] = PictureBox("preview-Roya2.png", {375, 12, 114, 157}, page);
  Image2[2] = PictureBox("preview-Roya3.png", {376, 10, 112, 162}, page);
}

void frmStartup::BuildKeysPage(QFrame* page) {
  Label1 = Place(WrappedLabel("Left-click to play a card when it is your turn.", page),
                 {8, 16, 485, 17});
  Label5 = Place(
      WrappedLabel("Pressing the key P at any time pauses the game. Press again to resume.", page),
      {8, 48, 485, 17});
  Label6 = Place(WrappedLabel("Use the ESCAPE key to exit the game.", page), {8, 80, 485, 17});
}

void frmStartup::BuildRulesPage(QFrame* page) {
  Text2 = Place(new QPlainTextEdit(ResourceText(":/texts/rules.txt"), page), {0, 0, 501, 160});
  Text2->setReadOnly(true);
  Text2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Text2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  QPalette yellow = Text2->palette();
  yellow.setColor(QPalette::Base, RulesYellow);
  Text2->setPalette(yellow);
  Label8 = Place(new QLabel(ResourceText(":/texts/rules-attribution.txt").trimmed(), page),
                 {0, 164, 501, 17});
}

void frmStartup::BuildCreditsPage(QFrame* page) {
  const QStringList lines = ResourceText(":/texts/credits.txt").split('\n');
  int top = 8;
  for (std::size_t row = 0; row < CreditIndices.size(); ++row) {
    const QString line = row < std::size_t(lines.size()) ? lines[qsizetype(row)] : QString();
    Label7[CreditIndices[row]] = Place(new QLabel(line, page), {8, top, 485, 17});
    top += 21;
  }
}

void frmStartup::BuildLicencePage(QFrame* page) {
  Text1 = Place(new QPlainTextEdit(ResourceText(":/texts/licence-notice.txt") +
                                       ResourceText(":/texts/COPYING"),
                                   page),
                {0, 0, 501, 181});
  Text1->setReadOnly(true);
  Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void frmStartup::BuildOptionsPage(QFrame* page) {
  // Controls on the left, their descriptions on the right, top to bottom.
  constexpr int ControlX = 8, ControlWidth = 112, TextX = 124, TextWidth = 372;
  const auto control = [&](int top, int height = 17) {
    return QRect(ControlX, top, ControlWidth, height);
  };
  const auto text = [&](int top, int height) { return QRect(TextX, top, TextWidth, height); };

  struct VariantRow {
    QRadioButton** Button;
    const char* Caption;
    const char* Description;
    void (frmStartup::*Click)();
  };
  const std::array<VariantRow, 3> variants{{
      {&Option5, "Vuzla",
       "As played in Greece, 1 point for picture cards (J-Q-K), all tens and aces, 2 points "
       "for 10 diamonds, 1 for 2 of clubs, and 3 points for most of cards.",
       &frmStartup::Option5_Click},
      {&Option6, "Pishti",
       "As played in Turkey, 1 point for all jacks and aces, 3 points for 10 of diamonds, 2 "
       "for 2 of clubs, and 3 points for most of cards.",
       &frmStartup::Option6_Click},
      {&Option7, "Zing",
       "As played in Montenegro and Albania. Same point system as the Greek variant but with 4 "
       "cards on hand.",
       &frmStartup::Option7_Click},
  }};
  int top = 4;
  for (std::size_t i = 0; i < variants.size(); ++i) {
    const VariantRow& row = variants[i];
    *row.Button = Place(new QRadioButton(row.Caption, page), control(top));
    Label12[i] = Place(WrappedLabel(row.Description, page), text(top, 32));
    OnSelected(*row.Button, row.Click);
    top += 36;
  }

  Combo1 = Place(new QComboBox(page), control(112, 20));
  for (const TargetChoice& choice : TargetChoices) Combo1->addItem(choice.Caption);
  Label12[3] = Place(WrappedLabel("Target score (Zing only).", page), text(114, 17));
  Check4 = Place(new QCheckBox("Two-players", page), control(138));
  Label13[1] = Place(
      WrappedLabel("Check to play with one opponent only. Default is game of 4 players.", page),
      text(138, 17));
  Check3 = Place(new QCheckBox("Slow animation", page), control(160));
  Label13[0] = Place(WrappedLabel("Check for slower and finer card animation. ", page),
                     text(160, 17));
}

// A choice's handler runs however the choice is made: a click, the keyboard, or code.
void frmStartup::OnSelected(QRadioButton* button, void (frmStartup::*handler)()) {
  connect(button, &QRadioButton::toggled, this, [this, handler](bool on) {
    if (on) (this->*handler)();
  });
}

void frmStartup::Form_Load() {
  Option4->setChecked(true);
  ShowDeckPreview(0);
  Option5->setChecked(true);
  Combo1->setEnabled(false);

  Record.PakFileName = "res106.pak";
  Combo1->setCurrentIndex(0);
  CurrentTab = 0;
  show_tabs();
  SSTab1->setCurrentIndex(0);
  EndOnUnload = true;
  Label3->setText(
      QString("Version %1.%2.%3").arg(VersionMajor).arg(VersionMinor).arg(VersionRevision));
}

void frmStartup::show_tabs() {
  for (int i = 0; i < int(Frame1.size()); ++i) Frame1[i]->setVisible(i == CurrentTab);
}

void frmStartup::SSTab1_Click(int index) {
  CurrentTab = index;
  show_tabs();
}

void frmStartup::ShowDeckPreview(int shownIndex) {
  for (int i = 0; i < int(Image2.size()); ++i) Image2[i]->setVisible(i == shownIndex);
}

void frmStartup::Option2_Click() { ShowDeckPreview(2); }
void frmStartup::Option3_Click() { ShowDeckPreview(1); }
void frmStartup::Option4_Click() { ShowDeckPreview(0); }

// The target list matters only under Zing rules; it keeps its choice while disabled.
void frmStartup::Option5_Click() { Combo1->setEnabled(false); }
void frmStartup::Option6_Click() { Combo1->setEnabled(false); }
void frmStartup::Option7_Click() { Combo1->setEnabled(true); }

Settings frmStartup::StoreSettings() const {
  Settings s = Record;
  s.UseVidMem = Check1->isChecked();
  s.FullScreen = !Check2->isChecked();
  const std::pair<const QRadioButton*, const char*> decks[] = {
      {Option2, "Roya3"}, {Option3, "Roya2"}, {Option4, "Royal"}};
  for (const auto& [button, folder] : decks) {
    if (!button->isChecked()) continue;
    s.DeckFolder = folder;
    s.Resolution = "800x600";
  }
  if (Check3->isChecked()) s.SlowAnimation = true;
  if (Option6->isChecked()) s.PishtiRules = true;
  if (Option7->isChecked()) s.ZingRules = true;
  s.HandSize = s.ZingRules ? 4 : 6;
  s.TargetScore = TargetChoices[std::size_t(Combo1->currentIndex())].Score;
  if (Check4->isChecked()) {
    s.TwoPlayers = true;
    s.PlayerCount = 2;
  } else {
    s.PlayerCount = 4;
  }
  // The table layout comes next; the start routine computes it from this record.
  const bool standardScreen = s.Resolution == "800x600";
  s.ScreenWidth = standardScreen ? 800 : 1024;
  s.ScreenHeight = standardScreen ? 600 : 768;
  return s;
}

void frmStartup::Command1_Click() {
  EndOnUnload = false;
  chosen_ = StoreSettings();
  done(Accepted);
}

void frmStartup::Command2_Click() { done(Rejected); }

void frmStartup::closeEvent(QCloseEvent* event) {
  if (EndOnUnload) done(Rejected);
  event->accept();
}

std::optional<Settings> RunOptionsDialog(QApplication& app) {
  const QPixmap icon(":/pictures/icon-256.png");
  if (!icon.isNull()) app.setWindowIcon(icon);
  frmStartup dialog;
  dialog.exec();
  return dialog.Chosen();
}

}  // namespace vuzla
