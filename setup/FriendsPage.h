#pragma once
// The options dialog's "Friends" page: the player's name, a table to host for
// friends with the rule set, players, target and computer players of the Options
// page (its code and this machine's address shown for the friends to type), and the
// tables to join: those announced on the local network, or an address and a code
// typed in.
//
// The page hosts through what the game lends it (setup/Hosting.h); with nothing lent
// the host button stays disabled. It listens for announcements only while it shows.

#include <QWidget>

#include <functional>
#include <memory>
#include <string>

#include "rules/Settings.h"
#include "setup/Hosting.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTimer;

namespace vuzla {
namespace net {
class BeaconListener;
}

class FriendsPage : public QWidget {
  Q_OBJECT

 public:
  // hosting may be null; beaconPort is where announcements are heard (0: a port the
  // system picks, for tests).
  FriendsPage(const TableHosting* hosting, unsigned short beaconPort, QWidget* parent = nullptr);
  ~FriendsPage() override;

  // What a table hosted now would play, and the line that says so.
  std::function<Settings()> TableSettings;
  std::function<QString()> TableSummary;

  // The name as typed, trimmed; "" when it is no name.
  std::string PlayerName() const;
  void SetPlayerName(const std::string& name);
  // The address and code typed (or taken from a table heard).
  QString JoinAddress() const;
  QString JoinCode() const;
  bool Hosting() const { return !hosted_.Code.empty(); }
  // The table the player sits at on starting: the one hosted here, else the one chosen
  // or typed when this page shows; settings keeps "" otherwise.
  void ChooseTable(Settings& settings) const;
  // The port the announcements are heard on (0 when none can be).
  unsigned short BeaconPort() const;

  // Reads the announcements waiting and shows the tables heard.
  void Listen();
  // Every text in the language installed now.
  void SetTexts();

  QLabel* NameLabel = nullptr;
  QLineEdit* NameEdit = nullptr;
  QPushButton* HostButton = nullptr;  // opens the table, or closes it
  QLabel* HostRules = nullptr;
  QLabel* HostCode = nullptr;
  QLabel* HostAddress = nullptr;
  QLabel* HostSeats = nullptr;
  QLabel* HostNote = nullptr;
  QLabel* JoinHeading = nullptr;
  QListWidget* TableList = nullptr;  // one entry a table heard; its data is "ADDRESS:PORT"
  QLabel* AddressLabel = nullptr;
  QLineEdit* AddressEdit = nullptr;
  QLabel* CodeLabel = nullptr;
  QLineEdit* CodeEdit = nullptr;
  QLabel* JoinNote = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void HostOrClose();
  void ShowHosted();

  const TableHosting* hosting_;
  std::unique_ptr<net::BeaconListener> listener_;
  QTimer* listening_ = nullptr;
  HostedTable hosted_;
  QString hostError_;
};

}  // namespace vuzla
