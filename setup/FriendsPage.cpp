/*
 * Lays out the page for hosting a table and for finding one to join, and keeps both halves
 * current. HostOrClose changes hosted_ through the functions the game lends, and ShowHosted
 * redraws the host's column from hosted_ and hostError_. While the page shows, a timer calls
 * Listen, which rebuilds the list of tables from the beacon listener and refreshes the free seats.
 * Choosing an entry copies its address into the address field, and ChooseTable finally writes the
 * player's table into the settings.
 */
#include "setup/FriendsPage.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include <chrono>

#include "net/Beacon.h"
#include "setup/FixedPlaces.h"
#include "setup/Options.h"

namespace vuzla {
namespace {

// The host's column on the left, the tables to join on the right.
constexpr int HostX = 8, HostWidth = 236, JoinX = 256, JoinWidth = 237;

// Text shorter than its box starts at the top instead of floating in the middle, so the lines of
// the column keep their places.
QLabel* WrappedLabel(QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return label;
}

// This machine's addresses on its networks with the table's port, as the friends
// type them.
QString LocalAddresses(unsigned short port) {
  QStringList addresses;
  for (const net::LocalNetwork& network : net::LocalNetworks())
    addresses << QString("%1:%2").arg(QString::fromStdString(network.Address)).arg(port);
  if (addresses.isEmpty()) addresses << QString("127.0.0.1:%1").arg(port);
  return addresses.join(", ");
}

}  // namespace

FriendsPage::FriendsPage(const TableHosting* hosting, unsigned short beaconPort, QWidget* parent)
    : QWidget(parent), hosting_(hosting), listener_(std::make_unique<net::BeaconListener>(beaconPort)) {
  NameLabel = Place(new QLabel(this), {HostX, 4, 84, 19});
  NameEdit = Place(new QLineEdit(this), {HostX + 88, 4, HostWidth - 88, 19});
  NameEdit->setMaxLength(24);
  HostButton = Place(new QPushButton(this), {HostX, 28, HostWidth, 21});
  // Both the lent struct and its Open function may be missing; HostOrClose calls Open without a
  // check and relies on this.
  HostButton->setEnabled(hosting_ != nullptr && hosting_->Open);
  connect(HostButton, &QPushButton::clicked, this, &FriendsPage::HostOrClose);
  HostRules = Place(WrappedLabel(this), {HostX, 52, HostWidth, 32});
  HostCode = Place(new QLabel(this), {HostX, 84, HostWidth, 16});
  HostAddress = Place(WrappedLabel(this), {HostX, 100, HostWidth, 32});
  HostSeats = Place(new QLabel(this), {HostX, 132, HostWidth, 16});
  HostNote = Place(WrappedLabel(this), {HostX, 149, HostWidth, 32});

  JoinHeading = Place(new QLabel(this), {JoinX, 4, JoinWidth, 17});
  TableList = Place(new QListWidget(this), {JoinX, 22, JoinWidth, 92});
  connect(TableList, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
    // The current item becomes null when the list is emptied; the address typed or chosen earlier
    // must outlive that.
    if (item != nullptr) AddressEdit->setText(item->data(Qt::UserRole).toString());
  });
  AddressLabel = Place(new QLabel(this), {JoinX, 118, 70, 19});
  AddressEdit = Place(new QLineEdit(this), {JoinX + 74, 118, JoinWidth - 74, 19});
  AddressEdit->setMaxLength(80);
  CodeLabel = Place(new QLabel(this), {JoinX, 141, 70, 19});
  CodeEdit = Place(new QLineEdit(this), {JoinX + 74, 141, 90, 19});
  CodeEdit->setMaxLength(16);
  JoinNote = Place(WrappedLabel(this), {JoinX, 162, JoinWidth, 19});

  // Only set up here; showEvent starts it and hideEvent stops it.
  listening_ = new QTimer(this);
  listening_->setInterval(250);
  connect(listening_, &QTimer::timeout, this, &FriendsPage::Listen);
  // Must come last: it fills the widgets made above and also calls ShowHosted and Listen.
  SetTexts();
}

// Defined here because the header only declares BeaconListener, and unique_ptr needs the complete
// type to delete it.
FriendsPage::~FriendsPage() = default;

std::string FriendsPage::PlayerName() const {
  const std::string name = NameEdit->text().trimmed().toStdString();
  return IsPlayerName(name) ? name : std::string();
}

void FriendsPage::SetPlayerName(const std::string& name) { NameEdit->setText(QString::fromStdString(name)); }

QString FriendsPage::JoinAddress() const { return AddressEdit->text().trimmed(); }

QString FriendsPage::JoinCode() const {
  // Friends may type a code in lower case or in groups: "ab-12 cd" becomes "AB12CD".
  return CodeEdit->text().toUpper().remove(' ').remove('-');
}

void FriendsPage::ChooseTable(Settings& settings) const {
  // A hosted table wins over anything typed. Otherwise an address and a code count only together
  // and only while this page is visible, so a leftover entry does not send a player to a table
  // from another page.
  if (Hosting()) {  // the host sits at its own table like any friend
    settings.JoinAddress = "127.0.0.1:" + std::to_string(hosted_.Port);
    settings.JoinCode = hosted_.Code;
  } else if (isVisible() && !JoinAddress().isEmpty() && !JoinCode().isEmpty()) {
    settings.JoinAddress = JoinAddress().toStdString();
    settings.JoinCode = JoinCode().toStdString();
  }
}

unsigned short FriendsPage::BeaconPort() const { return listener_->Listening() ? listener_->Port() : 0; }

void FriendsPage::SetTexts() {
  NameLabel->setText(tr("Your name"));
  NameEdit->setPlaceholderText(tr("Player"));
  JoinHeading->setText(tr("Tables on the local network"));
  AddressLabel->setText(tr("Address"));
  AddressEdit->setPlaceholderText("192.168.1.20:47150");
  CodeLabel->setText(tr("Code"));
  JoinNote->setText(listener_->Listening() ? tr("Choose a table or type its address.")
                                           : tr("No tables can be heard here."));
  // These two write translated texts of their own, so a change of language has to run them too.
  ShowHosted();
  Listen();
}

void FriendsPage::ShowHosted() {
  HostButton->setText(Hosting() ? tr("Close the table") : tr("Host a table"));
  // While a table is open its rules line stays as it was at opening, even if the Options page has
  // changed since.
  if (!Hosting()) HostRules->setText(TableSummary ? TableSummary() : QString());
  HostCode->setText(Hosting() ? tr("Table code: %1").arg(QString::fromStdString(hosted_.Code)) : QString());
  HostAddress->setText(Hosting() ? tr("Address: %1").arg(LocalAddresses(hosted_.Port)) : QString());
  // -1 stands for no count to show, when nothing is hosted or the game lends no FreeSeats; 0 is a
  // real count and is shown.
  const int free = Hosting() && hosting_->FreeSeats ? hosting_->FreeSeats() : -1;
  HostSeats->setText(free >= 0 ? tr("Free seats: %1").arg(free) : QString());
  if (!hostError_.isEmpty())
    HostNote->setText(tr("The table could not be opened: %1").arg(hostError_));
  else
    HostNote->setText(Hosting() ? tr("Tell your friends the code and the address.")
                                : tr("The table plays as the Options page says."));
}

void FriendsPage::HostOrClose() {
  // An error from an earlier try must not stay beside the result of this one.
  hostError_.clear();
  if (Hosting()) {
    if (hosting_->Close) hosting_->Close();
    hosted_ = {};
  } else {
    std::string name = PlayerName();
    if (name.empty()) name = tr("Player").toStdString();
    // Written before opening, because ShowHosted leaves this line alone once the table is open.
    HostRules->setText(TableSummary ? TableSummary() : QString());
    hosted_ = hosting_->Open(name, TableSettings ? TableSettings() : DefaultDialogSettings());
    if (!hosted_.Error.empty()) {
      hostError_ = QString::fromStdString(hosted_.Error);
      // Emptied so that Hosting, which looks at the code alone, is false after a failure.
      hosted_ = {};
    }
  }
  ShowHosted();
}

void FriendsPage::Listen() {
  const auto now = std::chrono::steady_clock::now();
  listener_->Poll(now);
  // The list is rebuilt on each call, so the selection is remembered by its address and restored
  // below; a table no longer heard loses it.
  const QString chosen = TableList->currentItem() ? TableList->currentItem()->data(Qt::UserRole).toString() : QString();
  TableList->clear();
  QStringList own;  // this machine's addresses, where the table hosted here is heard
  if (Hosting()) {
    own << "127.0.0.1";
    for (const net::LocalNetwork& network : net::LocalNetworks()) own << QString::fromStdString(network.Address);
  }
  for (const net::HeardTable& heard : listener_->Heard(now)) {
    const net::TableAnnouncement& table = heard.Table;
    // Leaves out the table hosted here, which its own announcement would otherwise offer for
    // joining. Port and address must both match: another machine's table on the same port stays
    // listed. With nothing hosted, own is empty and nothing is skipped.
    if (table.Port == hosted_.Port && own.contains(QString::fromStdString(heard.Address))) continue;
    // Looked up in the options dialog's context, where the names of the rule sets are translated.
    const QString rules =
        QCoreApplication::translate("vuzla::StartupDialog", RuleSetNames[static_cast<std::size_t>(table.Rules)]);
    // The host's name on a line of its own: it may be as long as the line.
    auto* item = new QListWidgetItem(QString::fromStdString(table.Host) + "\n" +
                                     tr("%1, %2 of %3 seats free").arg(rules).arg(table.FreeSeats).arg(table.Players));
    const QString address = QString("%1:%2").arg(QString::fromStdString(heard.Address)).arg(table.Port);
    item->setData(Qt::UserRole, address);
    TableList->addItem(item);
    if (address == chosen) {
      const QSignalBlocker quiet(TableList);  // the address typed stays as it is
      TableList->setCurrentItem(item);
    }
  }
  // Keeps the count of free seats fresh with each tick of the timer.
  if (Hosting()) ShowHosted();
}

void FriendsPage::showEvent(QShowEvent* event) {
  ShowHosted();
  // Fills the list at once instead of after the first 250 milliseconds.
  Listen();
  listening_->start();
  QWidget::showEvent(event);
}

void FriendsPage::hideEvent(QHideEvent* event) {
  listening_->stop();
  QWidget::hideEvent(event);
}

}  // namespace vuzla
