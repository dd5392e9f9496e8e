// The dialog's "Friends" page, driven through its widgets: hosting through what the
// game lends, the tables heard on the network, the name kept, and a real table
// hosted from one dialog and heard, and sat at, from another.
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <thread>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/udp.hpp>

#include "net/Beacon.h"
#include "net/Client.h"
#include "server/TableHost.h"
#include "setup/FriendsPage.h"
#include "setup/Language.h"
#include "setup/StartupDialog.h"
#include "tests/ScratchFolder.h"

namespace vuzla {
namespace {

using namespace std::chrono_literals;

// Points the home folder at a scratch folder, so that a dialog neither reads nor writes the
// settings of whoever runs the tests. The XDG variables take precedence over HOME and would lead
// back to the real folders if they stayed set. It has to exist before the dialog's files are
// opened.
struct Home {
  testing::ScratchFolder Folder{"vuzla-friends"};
  Home() {
    setenv("HOME", Folder.Path.c_str(), 1);
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"}) unsetenv(name);
  }
};

// What the game would lend, keeping what the page asked of it.
struct FakeHosting {
  // Code, port and error text, in that order. It is read when the page calls Open, so a test can
  // change it any time before the click.
  HostedTable Answer{"K7QM2X", 47151, ""};
  int Free = 3;
  std::vector<std::pair<std::string, Settings>> Opened;
  int Closed = 0;
  // The functions capture this, so a FakeHosting must stay where it was built and outlive the
  // dialog that was given the address of Lent.
  TableHosting Lent{[this](const std::string& host, const Settings& s) {
                      Opened.emplace_back(host, s);
                      return Answer;
                    },
                    [this] { ++Closed; }, [this] { return Free; }};
};

// A dialog on the screen, on its Friends page, hearing tables on a port of its own.
struct FriendsDialog {
  // Comes first among the members, so it is destroyed last and the scratch folder outlasts the
  // files and the dialog. It is shared so that two dialogs in turn can start from the same home.
  std::shared_ptr<Home> Kept = std::make_shared<Home>();
  KeptFiles Files;
  StartupDialog Dialog;
  FriendsPage& Page;

  // The home is made while the arguments are evaluated, before Files and Dialog are built. The
  // final 0 leaves the choice of the listening port to the system, so tests do not collide with
  // each other or with a running game; BeaconPort() tells which port it became.
  explicit FriendsDialog(const TableHosting* hosting, std::shared_ptr<Home> home = std::make_shared<Home>())
      : Kept(std::move(home)), Dialog(Files, nullptr, hosting, 0), Page(*Dialog.Friends) {
    Dialog.show();
    // Mouse clicks need a window that is shown and laid out: the tab's place is read from the tab
    // bar just below.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&Dialog));
    QTabBar* bar = Dialog.Tabs->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(FriendsTab).center());
    EXPECT_TRUE(Page.isVisible());
  }
  // The installed language outlives the dialog, so a test that changed it would otherwise pass it
  // on to the next one.
  ~FriendsDialog() { InstallLanguage("en"); }
};

void Click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center()); }

TEST(FriendsPage, HostingOpensATableWithTheOptionsPagesChoicesAndShowsItsCode) {
  FakeHosting hosting;
  FriendsDialog open(&hosting.Lent);
  FriendsPage& page = open.Page;
  // The table plays what the Options page says.
  open.Dialog.PishtiChoice->setChecked(true);
  open.Dialog.TwoPlayersBox->setChecked(true);
  // The fourth entry of the list, which must arrive as Strength::Expert below. Reordering the list
  // would break this pair.
  open.Dialog.OpponentsList->setCurrentIndex(3);
  // The spaces are typed on purpose: the table has to open under "Ana".
  QTest::keyClicks(page.NameEdit, "  Ana  ");
  EXPECT_EQ(page.HostButton->text(), "Host a table");
  EXPECT_TRUE(page.HostCode->text().isEmpty());

  // The same button opens and closes the table, and its caption tells which comes next. Open is
  // called during the click, so its record can be checked at once.
  Click(page.HostButton);
  ASSERT_EQ(hosting.Opened.size(), 1u);
  EXPECT_EQ(hosting.Opened[0].first, "Ana");
  const Settings& played = hosting.Opened[0].second;
  EXPECT_EQ(played.Rules, RuleSet::Pishti);
  EXPECT_EQ(played.PlayerCount, 2);
  EXPECT_EQ(played.Opponents, Strength::Expert);
  EXPECT_TRUE(page.Hosting());
  EXPECT_EQ(page.HostButton->text(), "Close the table");
  EXPECT_TRUE(page.HostCode->text().contains("K7QM2X"));
  EXPECT_TRUE(page.HostAddress->text().contains("47151"));
  EXPECT_TRUE(page.HostSeats->text().contains("3"));
  EXPECT_TRUE(page.HostRules->text().contains("Pishti")) << page.HostRules->text().toStdString();
  EXPECT_TRUE(page.HostRules->text().contains("Expert")) << page.HostRules->text().toStdString();

  Click(page.HostButton);
  EXPECT_EQ(hosting.Closed, 1);
  EXPECT_FALSE(page.Hosting());
  EXPECT_TRUE(page.HostCode->text().isEmpty());
  EXPECT_EQ(page.HostButton->text(), "Host a table");
}

TEST(FriendsPage, ATableThatCannotOpenSaysWhyAndNothingIsHosted) {
  FakeHosting hosting;
  // A failed opening: no code, port 0 and a reason. The page must show the reason and stay in the
  // state of not hosting.
  hosting.Answer = {"", 0, "Address already in use"};
  FriendsDialog open(&hosting.Lent);
  Click(open.Page.HostButton);
  EXPECT_FALSE(open.Page.Hosting());
  EXPECT_TRUE(open.Page.HostNote->text().contains("Address already in use"));
  EXPECT_TRUE(open.Page.HostCode->text().isEmpty());
  EXPECT_EQ(hosting.Opened[0].first, "Player") << "a table needs a name even when none was typed";
}

TEST(FriendsPage, WithNothingLentToHostTheButtonIsOff) {
  FriendsDialog open(nullptr);
  EXPECT_FALSE(open.Page.HostButton->isEnabled());
}

TEST(FriendsPage, NamesAndCodesAreTakenAsAPersonTypesThem) {
  FriendsDialog open(nullptr);
  FriendsPage& page = open.Page;
  const struct {
    const char* Typed;
    std::string Name;
  } names[] = {{"Ana", "Ana"}, {"  Ben  ", "Ben"}, {"   ", ""}, {"Αναστασία", "Αναστασία"}};
  // Spaces around a name are dropped, so three spaces leave an empty name. PlayerName() returns it
  // empty; "Player" takes its place when a table is opened.
  for (const auto& c : names) {
    page.NameEdit->setText(QString::fromUtf8(c.Typed));
    EXPECT_EQ(page.PlayerName(), c.Name) << c.Typed;
  }
  page.NameEdit->clear();
  // Typed key by key into an empty field, because keyClicks adds to what is there. Of the 40
  // letters 24 remain.
  QTest::keyClicks(page.NameEdit, QString(40, 'a'));
  EXPECT_EQ(page.PlayerName(), std::string(24, 'a')) << "a name longer than the others are shown is cut";
  // Case, spaces and dashes do not matter in a code: " k7 qm 2x " becomes K7QM2X.
  for (const char* typed : {"k7qm2x", "K7QM-2X", " k7 qm 2x "}) {
    page.CodeEdit->setText(typed);
    EXPECT_EQ(page.JoinCode(), "K7QM2X") << typed;
  }
}

TEST(FriendsPage, TheNameComesBackAtTheNextStart) {
  // Held here, so the scratch folder survives the end of the first dialog.
  const auto home = std::make_shared<Home>();
  {
    FriendsDialog first(nullptr, home);
    first.Page.NameEdit->setText(QString::fromUtf8("Ђорђе"));
    Click(first.Dialog.StartButton);
    ASSERT_TRUE(first.Dialog.Chosen());
  }
  // Builds its own KeptFiles, so the name has to come from what the first dialog stored under the
  // shared home.
  FriendsDialog second(nullptr, home);
  EXPECT_EQ(second.Page.NameEdit->text(), QString::fromUtf8("Ђорђе"));
}

// Sends one datagram to this machine's port.
void SendDatagram(const std::string& datagram, unsigned short port) {
  boost::asio::io_context io;
  boost::asio::ip::udp::socket socket(io, boost::asio::ip::udp::endpoint(boost::asio::ip::udp::v4(), 0));
  socket.send_to(boost::asio::buffer(datagram),
                 boost::asio::ip::udp::endpoint(boost::asio::ip::make_address("127.0.0.1"), port));
}

// Lets the page listen until its list has want entries, for at most a few seconds.
bool ListUntil(FriendsPage& page, const std::function<bool()>& want) {
  // A datagram arrives in its own time, so this polls: 20 ms of event handling, then Listen(),
  // then the condition, for up to 5 s. The condition is first tried after one Listen(), never
  // before, and false means that the time ran out.
  for (auto until = std::chrono::steady_clock::now() + 5s; std::chrono::steady_clock::now() < until;) {
    QTest::qWait(20);
    page.Listen();
    if (want()) return true;
  }
  return false;
}

TEST(FriendsPage, TablesHeardAreListedAndChoosingOneFillsItsAddress) {
  FriendsDialog open(nullptr);
  FriendsPage& page = open.Page;
  ASSERT_NE(page.BeaconPort(), 0) << "the page cannot hear tables";
  net::TableAnnouncement table;
  table.Host = "Ana";
  table.Rules = RuleSet::Zing;
  table.Players = 4;
  table.Target = 100;
  table.FreeSeats = 3;
  // The port to join at, carried inside the announcement. It is not the port the datagram comes
  // from.
  table.Port = 47152;
  SendDatagram("{\"kind\":\"table\"", page.BeaconPort());  // not one: nothing to list
  SendDatagram(net::EncodeAnnouncement(table), page.BeaconPort());
  // The malformed datagram went out first, so a count of one with the right text shows that it was
  // passed over and did not stop the page from hearing the next.
  ASSERT_TRUE(ListUntil(page, [&] { return page.TableList->count() == 1; }));
  const QString entry = page.TableList->item(0)->text();
  for (const char* word : {"Ana\n", "Zing", "3 of 4"}) EXPECT_TRUE(entry.contains(word)) << entry.toStdString();

  // visualItemRect() answers in the viewport's coordinates, so the click must go to the viewport
  // and not to the list widget itself.
  const QRect place = page.TableList->visualItemRect(page.TableList->item(0));
  QTest::mouseClick(page.TableList->viewport(), Qt::LeftButton, {}, place.center());
  EXPECT_EQ(page.AddressEdit->text(), "127.0.0.1:47152");
  // Heard again, the entry stays chosen and the address as typed over it.
  page.AddressEdit->setText("127.0.0.1:47152 ");
  SendDatagram(net::EncodeAnnouncement(table), page.BeaconPort());
  page.Listen();
  EXPECT_EQ(page.TableList->currentRow(), 0);
  // JoinAddress() leaves out the space typed at the end.
  EXPECT_EQ(page.JoinAddress(), "127.0.0.1:47152");
}

TEST(FriendsPage, TheTableHostedHereIsNotListedToJoin) {
  FakeHosting hosting;
  FriendsDialog open(&hosting.Lent);
  FriendsPage& page = open.Page;
  // The page must be hosting before the datagrams arrive, as it knows its own table by the port
  // that Open returned.
  Click(page.HostButton);
  net::TableAnnouncement table;
  table.Host = "Player";
  table.Target = 150;
  table.FreeSeats = 4;
  table.Port = hosting.Answer.Port;  // this one, heard from this machine
  SendDatagram(net::EncodeAnnouncement(table), page.BeaconPort());
  table.Host = "Ben";
  table.Port = 47160;  // another game's on this machine
  SendDatagram(net::EncodeAnnouncement(table), page.BeaconPort());
  ASSERT_TRUE(ListUntil(page, [&] { return page.TableList->count() == 1; }));
  // A count of one could also be reached by the wrong table arriving first. The extra wait gives
  // the second datagram time to arrive, and the checks after it demand that the one entry is
  // Ben's.
  QTest::qWait(50);
  page.Listen();
  ASSERT_EQ(page.TableList->count(), 1);
  EXPECT_TRUE(page.TableList->item(0)->text().startsWith("Ben\n"));
}

// Two dialogs, as two games on one machine: one hosts a real table on a thread of its
// own, the other hears it; a friend sits down with the code shown, the seats heard
// follow, and closing the table leaves no thread behind.
TEST(FriendsPage, ATableHostedFromOneDialogIsHeardInAnother) {
  FriendsDialog joining(nullptr);
  // Declared before the hosting dialog, as lent is: the page calls functions that refer to both,
  // so they have to outlive it.
  std::unique_ptr<server::TableHost> host;
  TableHosting lent;
  lent.Open = [&](const std::string& name, const Settings& s) {
    server::HostOptions options;
    options.HostName = name;
    options.Table.Rules = server::RulesOf(s.Rules, s.PlayerCount, s.TargetScore);
    options.Address = "127.0.0.1";
    // Any free port will do; the one chosen is read back through Port() and handed to the page
    // with the code.
    options.FirstPort = 0;
    // The table announces itself straight to the port the joining dialog listens on, and to this
    // machine alone. At 50 ms apart, many announcements fit into the 5 s that ListUntil allows.
    options.BeaconPort = joining.Page.BeaconPort();
    options.BeaconEvery = 50ms;
    options.BeaconTo = {"127.0.0.1"};
    host = std::make_unique<server::TableHost>(options);
    return HostedTable{host->Code(), host->Port(), ""};
  };
  lent.Close = [&] { host.reset(); };
  // The page may ask while no table is open, so the pointer is tested first and -1 stands for no
  // table.
  lent.FreeSeats = [&] { return host ? host->FreeSeats() : -1; };
  FriendsDialog hosting(&lent);

  QTest::keyClicks(hosting.Page.NameEdit, "Ana");
  Click(hosting.Page.HostButton);
  ASSERT_TRUE(host);
  const QString code = QString::fromStdString(host->Code());
  EXPECT_TRUE(hosting.Page.HostCode->text().contains(code));

  // Waits for one entry with the given number of free seats. The count must stay at one although
  // the table keeps announcing itself, so a repeated announcement has to update its entry and not
  // add another.
  const auto heardWith = [&](int free) {
    return ListUntil(joining.Page, [&] {
      return joining.Page.TableList->count() == 1 &&
             joining.Page.TableList->item(0)->text().contains(QString("%1 of 4").arg(free));
    });
  };
  // All four seats are free at first: hosting a table does not seat the host.
  ASSERT_TRUE(heardWith(4));
  EXPECT_TRUE(joining.Page.TableList->item(0)->text().startsWith("Ana\n"));
  joining.Page.TableList->setCurrentRow(0);
  std::string address;
  unsigned short port = 0;
  ASSERT_TRUE(net::SplitHostPort(joining.Page.JoinAddress().toStdString(), address, port));
  EXPECT_EQ(port, host->Port());

  // The 5000 ms bound the wait for the server, so a lost answer fails the test instead of hanging
  // it.
  net::Client friendly(5000ms);
  ASSERT_TRUE(friendly.Connect(address, port)) << friendly.Error();
  ASSERT_TRUE(friendly.Greet("Ben", net::Identity::Make())) << friendly.Error();
  friendly.Send(net::EncodeClient(net::JoinMessage{code.toStdString(), "", std::nullopt}));
  bool seated = false;
  // Other messages may come before the one that confirms the seat, so the loop reads on until it
  // finds that. Each must still decode, and a receive that gives nothing ends the test.
  while (!seated) {
    const auto text = friendly.Receive();
    ASSERT_TRUE(text) << friendly.Error();
    const auto message = net::DecodeServer(*text);
    ASSERT_TRUE(message.Message) << message.Error;
    seated = std::holds_alternative<net::JoinedMessage>(*message.Message);
  }
  EXPECT_TRUE(heardWith(3));
  // The joining page learns of the taken seat from the announcement, the hosting page from
  // FreeSeats, so the two are waited for separately.
  EXPECT_TRUE(ListUntil(hosting.Page, [&] { return hosting.Page.HostSeats->text().contains("3"); }));

  // Keeps reading for the seated friend while the table closes, and ends when Receive() gives
  // nothing more. From here to the join the client belongs to this thread. No ASSERT may stand in
  // between: returning with the thread still joinable would terminate the program.
  std::thread reader([&] {
    while (friendly.Receive()) {
    }
  });
  Click(hosting.Page.HostButton);
  reader.join();
  // Closing went through lent.Close, which destroyed the host; the page must agree that nothing is
  // hosted.
  EXPECT_FALSE(host);
  EXPECT_FALSE(hosting.Page.Hosting());
}

// The page's texts fit their places in every language, with a table hosted and one
// heard; and a picture of it for a person to look at.
TEST(FriendsPage, NoTextIsCutOffInAnyLanguage) {
  for (const LanguageName& language : LanguageChoices) {
    if (*language.Code == '\0') continue;
    SCOPED_TRACE(language.Code);
    // Installed before the dialog is built, so the page is made in this language. The dialog's
    // destructor goes back to English at the end of each round.
    ASSERT_EQ(InstallLanguage(language.Code), language.Code);
    FakeHosting hosting;
    // W is among the widest letters, so this code takes about as much room as six characters can.
    hosting.Answer = {"WWWWWW", 47159, ""};
    FriendsDialog open(&hosting.Lent);
    FriendsPage& page = open.Page;
    page.NameEdit->setText("Αναστασία");
    Click(page.HostButton);
    net::TableAnnouncement table;
    table.Host = "Αναστασία Παπαδοπούλου";
    table.Rules = RuleSet::Pishti;
    table.FreeSeats = 3;
    table.Target = 150;
    table.Port = 47150;
    SendDatagram(net::EncodeAnnouncement(table), page.BeaconPort());
    ASSERT_TRUE(ListUntil(page, [&] { return page.TableList->count() == 1; }));
    page.AddressEdit->setText("192.168.100.200:47150");
    page.CodeEdit->setText("K7QM2X");

    // Covers the labels by search, so one added to the page later is measured without a change
    // here.
    for (QLabel* label : page.findChildren<QLabel*>()) {
      if (label->text().isEmpty()) continue;
      SCOPED_TRACE(label->text().toStdString());
      const QRect room = label->contentsRect();
      // A wrapped text may grow downwards, so its height at the given width is what counts; a text
      // on one line has to fit by width.
      if (label->wordWrap())
        EXPECT_LE(label->heightForWidth(room.width()), room.height());
      else
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), room.width());
    }
    // The host button's two captions.
    EXPECT_LE(page.HostButton->sizeHint().width(), page.HostButton->width()) << page.HostButton->text().toStdString();
    // Saving a picture does not create the folder it goes to.
    QDir().mkpath(VUZLA_SHOT_DIR);
    const QString file = QString(VUZLA_SHOT_DIR "/friends-%1.png").arg(language.Code);
    EXPECT_TRUE(open.Dialog.grab().save(file)) << file.toStdString();
    // Closes the table to bring up the button's other caption. It comes after the picture, which
    // is meant to show a hosted table.
    Click(page.HostButton);
    EXPECT_LE(page.HostButton->sizeHint().width(), page.HostButton->width()) << page.HostButton->text().toStdString();
    // An entry holds several lines, and each must fit on its own; measuring the whole text as one
    // line would add their widths together.
    for (const QString& line : page.TableList->item(0)->text().split('\n')) {
      EXPECT_LE(page.TableList->fontMetrics().horizontalAdvance(line), page.TableList->viewport()->width())
          << line.toStdString();
    }
    for (QLineEdit* edit : {page.AddressEdit, page.CodeEdit}) {
      EXPECT_LE(edit->fontMetrics().horizontalAdvance(edit->text()), edit->width() - 6) << edit->text().toStdString();
    }
  }
  InstallLanguage("en");
}

}  // namespace
}  // namespace vuzla
