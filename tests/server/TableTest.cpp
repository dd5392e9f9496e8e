// A table on its own, its seats' persons played by test peers: what each seat is
// told, the moves it refuses, whose a seat is, and the computer players it brings in.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "rules/TableView.h"
#include "server/Table.h"
#include "tools/sim/RulesSimulator.h"

namespace vuzla::server {
namespace {

using net::ErrorCode;

// An id is compared as an int against unsigned bytes, so a negative id matches nothing, and an
// empty span gives false.
bool Holds(std::span<const std::uint8_t> cards, int id) {
  return std::find(cards.begin(), cards.end(), id) != cards.end();
}

// Why a message sent to seat shows a card the seat may not see in match as it is
// now, or "" when it shows none: the seat's own hand, the cards that reached the
// table and the face-up cards of the stock (and, once dealt, who holds them).
std::string HiddenCardIn(const net::ServerMessage& message, const Match& match, int seat) {
  // Looks only at the stock's last positions, as many as the jacks returned plus one: with none
  // returned that is position 51, with two returned positions 49 to 51. Cards already dealt from
  // there still match, which is why the callers below also ask whose hand holds the card.
  const auto faceUp = [&](int id) {
    const auto stock = match.Stock();
    for (int p = 51 - match.JacksReturned(); p <= 51; ++p) {
      if (stock[p] == id) return true;
    }
    return false;
  };
  // A card counts as reached while it lies in the pile and after either team has captured it, so a
  // card stays open to all seats once played.
  const auto reached = [&](int id) {
    return Holds(match.Table(), id) || Holds(match.Captured(Team::We), id) || Holds(match.Captured(Team::They), id);
  };
  if (const auto* event = std::get_if<net::EventMessage>(&message)) {
    // The match has already moved on when the message is checked, so a played card may be in the
    // pile or already captured; both pass.
    if (event->Event.Type == net::EventType::Play && !reached(event->Event.Outcome.CardId)) {
      return "a play names a card that is not on the table";
    }
    // From here on only steps are looked at; other events, plays included, have nothing more to
    // check.
    if (event->Event.Type != net::EventType::Step) return "";
    const Event& step = event->Event.Step;
    if (step.Card != HiddenCard && !reached(step.Card) && !faceUp(step.Card)) {
      return "a step names card " + std::to_string(step.Card);
    }
    // Each card of a dealt hand needs its own reason to be visible. Either the hand is the
    // receiver's and still holds the card, or bit i of FaceUp is set, the card comes from the
    // face-up end of the stock and the named seat holds it. With FaceUp equal to 4, only the card
    // at i = 2 can pass the second way.
    for (int i = 0; i < MaxHandSize; ++i) {
      const int id = step.Cards[static_cast<std::size_t>(i)];
      if (id == HiddenCard) continue;
      const bool own = step.Seat == seat && Holds(match.HandOf(seat), id);
      const bool shown = (step.FaceUp >> i & 1) != 0 && faceUp(id) && Holds(match.HandOf(step.Seat), id);
      if (!own && !shown) return "a hand dealt to seat " + std::to_string(step.Seat) + " shows card " + std::to_string(id);
    }
    return "";
  }
  const auto* seen = std::get_if<net::ViewMessage>(&message);
  // Messages that are neither events nor views are not inspected and pass.
  if (seen == nullptr) return "";
  const SeatView& v = seen->View.View;
  if (v.Seat != seat) return "the view is another seat's";
  for (int i = 0; i < v.HandCount; ++i) {
    if (!Holds(match.HandOf(seat), v.Hand[i])) return "the hand holds card " + std::to_string(v.Hand[i]);
  }
  for (int i = 0; i < v.TableCount; ++i) {
    if (!Holds(match.Table(), v.Table[i])) return "the pile holds card " + std::to_string(v.Table[i]);
  }
  // Where has one entry for each card id: a marker for unknown, table or stock, or otherwise a
  // seat number. The markers have to be tested before the value is used as a seat, since HandOf is
  // called with it.
  for (int id = 0; id < CardCount; ++id) {
    const int where = v.Where[static_cast<std::size_t>(id)];
    if (where == WhereUnknown) continue;
    const std::string card = "card " + std::to_string(id);
    if (where == WhereTable) {
      if (!reached(id)) return card + " is shown on the table";
    } else if (where == WhereStock) {
      if (!faceUp(id)) return card + " is shown in the stock";
    } else if (where != seat) {
      // Another seat's card may be placed only when it came from the face-up end of the stock and
      // that seat still holds it; being in that hand is not enough.
      if (!faceUp(id) || !Holds(match.HandOf(where), id)) return card + " is shown in seat " + std::to_string(where);
    } else if (!Holds(match.HandOf(seat), id)) {
      return card + " is shown in the seat's hand";
    }
  }
  return "";
}

// A person's connection, as the table sees it: every message is decoded and checked
// against the table's match as it is when the message is sent.
struct TestPeer final : SeatPeer {
  // Must be set before the peer joins: the joined message reads the rules through it, and without
  // it the check for hidden cards is skipped.
  const Table* At = nullptr;
  // Stays -1 until a joined message names the seat, so what arrives before that is not checked for
  // hidden cards.
  int Seat = -1;
  std::optional<vuzla::TableView> Folded;  // the seat's steps, folded as a client would
  std::vector<net::ServerMessage> Got;
  // Problems are collected here instead of failing on the spot; a test that cares has to compare
  // this with an empty list.
  std::vector<std::string> Faults;
  int Dismissed = 0;

  // The order matters. A message is checked for hidden cards first, then a joined message sets the
  // seat and starts a fresh fold, then a step is folded in, and only then is a view compared with
  // the fold. An undecodable message stops early and never reaches Got, while one with another
  // fault is still kept there.
  void Deliver(std::shared_ptr<const std::string> text) override {
    // Written straight or through the JSON library, a message is in the library's form.
    if (const std::string canonical = nlohmann::json::parse(*text).dump(); canonical != *text) {
      Faults.push_back("not in the JSON library's form: " + *text + "\n  library: " + canonical);
    }
    const auto decoded = net::DecodeServer(*text);
    if (!decoded.Message) {
      Faults.push_back("undecodable: " + decoded.Error);
      return;
    }
    if (Seat >= 0 && At != nullptr) {
      if (const std::string leak = HiddenCardIn(*decoded.Message, At->match(), Seat); !leak.empty()) {
        Faults.push_back(leak);
      }
    }
    if (const auto* joined = std::get_if<net::JoinedMessage>(&*decoded.Message)) {
      Seat = joined->Seat;
      Folded = TableViewFor(Seat, At->match().Rules());
    }
    if (const auto* event = std::get_if<net::EventMessage>(&*decoded.Message);
        event != nullptr && event->Event.Type == net::EventType::Step && Folded) {
      Apply(*Folded, event->Event.Step);
    }
    if (const auto* view = std::get_if<net::ViewMessage>(&*decoded.Message); view != nullptr && Folded) {
      // What the steps told the seat is what its view says.
      const SeatView from = SeatViewFrom(*Folded);
      const SeatView& v = view->View.View;
      // Views sent before the match has started are not compared. The counts are tested before the
      // cards, so the two ranges have equal length by the time their cards are compared, and
      // entries past the count are ignored.
      if (view->View.Started &&
          (from.HandCount != v.HandCount || !std::equal(v.Hand.begin(), v.Hand.begin() + v.HandCount, from.Hand.begin()) ||
           from.TableCount != v.TableCount ||
           !std::equal(v.Table.begin(), v.Table.begin() + v.TableCount, from.Table.begin()) ||
           from.HandCounts != v.HandCounts || from.StockLeft != v.StockLeft || from.WeTotal != v.WeTotal ||
           from.TheyTotal != v.TheyTotal)) {
        Faults.push_back("the steps and the view differ at version " + std::to_string(view->View.Version));
      }
    }
    Got.push_back(*decoded.Message);
  }
  // Only counted, so a test can tell that the table dropped this connection in favour of another.
  void Dismiss(const net::ErrorMessage&) override { ++Dismissed; }

  // Searches from the newest message back and gives null when no view has come. The pointer leads
  // into Got, so the next message delivered may invalidate it; callers copy the version and card
  // out before they make a move.
  const net::SeenTable* LastView() const {
    for (auto it = Got.rbegin(); it != Got.rend(); ++it) {
      if (const auto* view = std::get_if<net::ViewMessage>(&*it)) return &view->View;
    }
    return nullptr;
  }
  // Gives the first joined message, or null. Its token is what the tests use to come back to the
  // seat; like LastView, the pointer leads into Got.
  const net::JoinedMessage* Joined() const {
    for (const auto& message : Got) {
      if (const auto* joined = std::get_if<net::JoinedMessage>(&message)) return joined;
    }
    return nullptr;
  }
};

// The fixed seed makes the deals repeat from run to run, and a single match lets a test play until
// the table closes. Tests that need another target, strength or grace period change the returned
// options before making the table.
TableOptions OptionsFor(net::RuleSet rules, int players, int people) {
  TableOptions options;
  options.Rules = RulesOf(rules, players, 0);
  options.People = people;
  options.Matches = 1;
  options.Seed = 11;
  return options;
}

std::shared_ptr<TestPeer> Seat(Table& table, const std::string& name, const std::string& token = "",
                               std::optional<int> seat = std::nullopt) {
  auto peer = std::make_shared<TestPeer>();
  // Set before Join, because the table delivers messages to the peer during that call and Deliver
  // needs the match.
  peer->At = &table;
  const auto joined = table.Join(net::JoinMessage{table.Code(), token, seat}, name, peer, Clock::now());
  // A refused join is recorded as a failure but the peer is still returned, with its Seat at -1,
  // since a function that returns a value cannot use the ASSERT macros.
  EXPECT_TRUE(std::holds_alternative<int>(joined)) << name;
  return peer;
}

// Plays the table's persons from their views (each its first card) until the table
// closes; false when a person had no view to play from.
bool PlayOut(Table& table, const std::vector<std::shared_ptr<TestPeer>>& people) {
  // The limit of 5000 moves keeps a table that never closes from hanging the test; reaching it
  // returns false. The table is expected to play its computers' turns within Join and Move, so a
  // turn seen here must belong to one of the people passed in.
  for (int moves = 0; moves < 5000 && !table.Closed(); ++moves) {
    const int turn = table.match().Turn();
    const auto person = std::find_if(people.begin(), people.end(), [&](const auto& p) { return p->Seat == turn; });
    if (person == people.end()) {
      ADD_FAILURE() << "no person at seat " << turn;
      return false;
    }
    const net::SeenTable* view = (*person)->LastView();
    // A view for another turn means that the person was not told of the latest state, and a move
    // made from it would prove nothing. The first recorded fault is added to the failure, as it
    // often names the cause.
    if (view == nullptr || view->Turn != turn || !view->InPlay) {
      ADD_FAILURE() << "seat " << turn << " has no view to play from"
                    << ((*person)->Faults.empty() ? "" : ": " + (*person)->Faults.front());
      return false;
    }
    // Move returns an error when it refuses and nothing when it accepts, so a value here is a
    // failure.
    if (const auto refused = table.Move(turn, {view->Version, view->View.Hand[0]}, Clock::now())) {
      ADD_FAILURE() << "seat " << turn << ": " << refused->Message;
      return false;
    }
  }
  return table.Closed();
}

TEST(Table, EverySeatIsToldOnlyWhatItMaySee) {
  for (const net::RuleSet rules : {net::RuleSet::Vuzla, net::RuleSet::Pishti, net::RuleSet::Zing}) {
    for (const int players : {2, 4}) {
      // One person leaves the other seats to computers, and as many people as players leaves none,
      // so both ways of filling a table are covered.
      for (const int people : {1, players}) {
        SCOPED_TRACE(std::string(net::RuleSetWord(rules)) + ", " + std::to_string(players) + " players, " +
                     std::to_string(people) + " people");
        std::vector<std::string> record;
        Table table("K7QM2X", OptionsFor(rules, players, people), [&](const std::string& line) { record.push_back(line); });
        std::vector<std::shared_ptr<TestPeer>> persons;
        for (int p = 0; p < people; ++p) persons.push_back(Seat(table, "P" + std::to_string(p)));
        ASSERT_TRUE(PlayOut(table, persons));
        for (const auto& person : persons) {
          // The checks were made in Deliver as each message arrived; here their findings must be
          // empty for the whole match.
          EXPECT_EQ(person->Faults, std::vector<std::string>{}) << "seat " << person->Seat;
          const net::SeenTable* last = person->LastView();
          ASSERT_NE(last, nullptr);
          EXPECT_TRUE(last->MatchOver);
          EXPECT_EQ(last->View.WeTotal, table.match().Total(Team::We));
          EXPECT_EQ(last->View.TheyTotal, table.match().Total(Team::They));
        }
        // A start, the plays and the deal's line for every deal.
        const auto deals = std::count_if(record.begin(), record.end(), [](const std::string& l) { return l.starts_with("{\"match\""); });
        EXPECT_GT(deals, 0);
        // Start lines and deal lines must pair up, so a deal begun without being finished, or
        // finished without a start line, shows as a difference.
        EXPECT_EQ(std::count_if(record.begin(), record.end(), [](const std::string& l) { return l.starts_with("{\"start\""); }), deals);
      }
    }
  }
}

// Tests the checker itself. It plants one card the seat may not see in copies of a real view and
// expects a complaint for each, so that an empty Faults list elsewhere means something.
TEST(Table, TheCheckOfHiddenCardsFindsOne) {
  Table table("K7QM2X", OptionsFor(net::RuleSet::Vuzla, 4, 1), {});
  const auto person = Seat(table, "Ana");
  ASSERT_EQ(person->Faults, std::vector<std::string>{});
  const Match& match = table.match();
  // The next seat round the table, wrapping at four: from seat 3 it is seat 0.
  const int other = (person->Seat + 1) % 4;
  const int hidden = match.HandOf(other)[0];

  net::ViewMessage inHand{*person->LastView()};
  inHand.View.View.Hand[0] = hidden;
  EXPECT_NE(HiddenCardIn(inHand, match, person->Seat), "");

  net::ViewMessage placed{*person->LastView()};
  placed.View.View.Where[static_cast<std::size_t>(hidden)] = static_cast<std::int8_t>(other);
  EXPECT_NE(HiddenCardIn(placed, match, person->Seat), "");

  net::ViewMessage stock{*person->LastView()};
  // The card at the stock position is the next to be dealt, so it lies outside the face-up end and
  // may not be shown as stock.
  const int next = match.Stock()[static_cast<std::size_t>(match.StockPosition())];
  stock.View.View.Where[static_cast<std::size_t>(next)] = WhereStock;
  EXPECT_NE(HiddenCardIn(stock, match, person->Seat), "");

  // The untouched view passes, which shows that the complaints above come from the planted cards
  // alone.
  EXPECT_EQ(HiddenCardIn(net::ViewMessage{*person->LastView()}, match, person->Seat), "");

  // A hand dealt to another seat that shows one of its cards.
  net::TableEvent dealt;
  dealt.Type = net::EventType::Step;
  dealt.Step.Kind = EventKind::HandDealt;
  dealt.Step.Seat = static_cast<std::int8_t>(other);
  dealt.Step.Cards[0] = static_cast<std::int8_t>(hidden);
  EXPECT_NE(HiddenCardIn(net::EventMessage{1, dealt}, match, person->Seat), "");
  // With the hidden mark back in place the same event passes, so the complaint came from this one
  // card and not from the rest of the event.
  dealt.Step.Cards[0] = HiddenCard;
  EXPECT_EQ(HiddenCardIn(net::EventMessage{1, dealt}, match, person->Seat), "");
}

TEST(Table, RefusedMovesChangeNothing) {
  Table table("K7QM2X", OptionsFor(net::RuleSet::Vuzla, 2, 2), {});
  const auto first = Seat(table, "Ana");
  // One person of two: the match has not begun.
  const auto early = table.Move(0, {table.Version(), 0}, Clock::now());
  ASSERT_TRUE(early);
  EXPECT_EQ(early->Code, ErrorCode::Refused);
  const auto second = Seat(table, "Ben");

  const int turn = table.match().Turn();
  // With two players the seats are 0 and 1, so this gives the other one.
  const int waiting = 1 - turn;
  const std::uint64_t version = table.Version();
  const int held = table.match().HandOf(turn)[0];
  const int othersCard = table.match().HandOf(waiting)[0];
  const int onTable = table.match().Table()[0];
  struct Case {
    const char* What;
    int Seat;
    net::MoveMessage Move;
    ErrorCode Code;
  };
  // Each case is wrong in one respect. The waiting seat offers a card it does hold, so only the
  // turn is wrong; the two stale moves offer a card the right seat holds, so only the version is
  // wrong.
  const Case cases[] = {
      {"out of turn", waiting, {version, othersCard}, ErrorCode::Refused},
      {"a card of another hand", turn, {version, othersCard}, ErrorCode::Refused},
      {"a card on the table", turn, {version, onTable}, ErrorCode::Refused},
      {"an old view", turn, {version - 1, held}, ErrorCode::Stale},
      {"a later view", turn, {version + 1, held}, ErrorCode::Stale},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    const Match before = table.match();
    // Refusals come back as Move's return value; neither person may receive a message because of
    // one.
    const std::size_t told = first->Got.size() + second->Got.size();
    const auto refused = table.Move(c.Seat, c.Move, Clock::now());
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->Code, c.Code);
    EXPECT_FALSE(refused->Message.empty());
    // Comparing the bytes of the whole match also catches a change in state that no accessor would
    // show.
    EXPECT_EQ(std::memcmp(&before, &table.match(), sizeof(Match)), 0);
    EXPECT_EQ(table.Version(), version);
    EXPECT_EQ(first->Got.size() + second->Got.size(), told);
  }
  // The same seat, card and version are accepted after all the refusals, so none of them used up
  // the turn.
  EXPECT_FALSE(table.Move(turn, {version, held}, Clock::now()));
  EXPECT_GT(table.Version(), version);
}

TEST(Table, ASeatBelongsToWhoeverHoldsItsToken) {
  TableOptions options = OptionsFor(net::RuleSet::Vuzla, 4, 1);
  // Long enough that the computer does not take over a person's seat while the test runs.
  options.Grace = std::chrono::hours(1);
  Table table("K7QM2X", options, {});
  const auto first = Seat(table, "Ana", "", 2);
  ASSERT_EQ(first->Seat, 2);
  const std::string token = first->Joined()->Token;
  // Copied out, because HandOf gives a look into the match's own cards, which could change before
  // the comparison below.
  const std::vector<std::uint8_t> hand(table.match().HandOf(2).begin(), table.match().HandOf(2).end());

  // Someone else gets another seat; a token that holds no seat gets nothing.
  const auto other = Seat(table, "Ben");
  EXPECT_NE(other->Seat, 2);
  auto guess = std::make_shared<TestPeer>();
  // The code is right and only the token is unknown. The join must fail with BadToken and not fall
  // back to giving out a free seat.
  const auto refused = table.Join({"K7QM2X", std::string(32, 'a'), std::nullopt}, "Eve", guess, Clock::now());
  ASSERT_TRUE(std::holds_alternative<net::ErrorMessage>(refused));
  EXPECT_EQ(std::get<net::ErrorMessage>(refused).Code, ErrorCode::BadToken);

  // The token on a second connection takes the seat over, with its hand.
  const auto again = Seat(table, "Ana", token);
  EXPECT_EQ(again->Seat, 2);
  EXPECT_EQ(first->Dismissed, 1);
  const net::SeenTable* view = again->LastView();
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(std::equal(hand.begin(), hand.end(), view->View.Hand.begin()));
  // The old connection's end no longer frees the seat.
  table.Leave(2, first.get(), Clock::now());
  EXPECT_TRUE(table.Connected(2));
}

TEST(Table, AnAbsentPersonIsPlayedByTheComputerAfterTheGrace) {
  TableOptions options = OptionsFor(net::RuleSet::Vuzla, 2, 2);
  options.Grace = std::chrono::seconds(20);
  Table table("K7QM2X", options, {});
  const auto ana = Seat(table, "Ana");
  const auto ben = Seat(table, "Ben");
  // The table is handed its times, so the grace period is tested with made-up moments 19 and 21
  // seconds after this one instead of by waiting.
  const auto start = Clock::now();
  // Whoever is to play leaves; the table waits through the grace period.
  const int turn = table.match().Turn();
  const auto& leaving = turn == ana->Seat ? ana : ben;
  table.Leave(turn, leaving.get(), start);
  const std::uint64_t version = table.Version();
  table.Tick(start + std::chrono::seconds(19));
  EXPECT_EQ(table.match().Turn(), turn);
  EXPECT_EQ(table.Version(), version);
  // Past it, the computer plays the seat until the person comes back.
  table.Tick(start + std::chrono::seconds(21));
  // A higher version shows that the computer has moved for the absent person.
  EXPECT_GT(table.Version(), version);
  // The token alone decides the seat, so the name given here does not matter even when it was the
  // other person who left.
  const auto back = Seat(table, "Ana", leaving->Joined()->Token);
  EXPECT_EQ(back->Seat, turn);
  EXPECT_TRUE(table.Connected(turn));
  // The returned peer takes the place of the one that left, whose messages and last view stopped
  // at its leaving.
  ASSERT_TRUE(PlayOut(table, {turn == ana->Seat ? back : ana, turn == ben->Seat ? back : ben}));
}

TEST(Table, AReturningClientGetsWhatItMissed) {
  TableOptions options = OptionsFor(net::RuleSet::Vuzla, 4, 1);
  options.EventsKept = 4;
  Table table("K7QM2X", options, {});
  const auto ana = Seat(table, "Ana");
  const std::uint64_t from = table.Version();
  ASSERT_TRUE(ana->LastView()->InPlay);
  ASSERT_FALSE(table.Move(ana->Seat, {from, ana->LastView()->View.Hand[0]}, Clock::now()));
  const std::uint64_t now = table.Version();
  // Keeps the cases below apart and free of wrap-around: now - 5 is then at least 1, and so
  // differs from the case of 0.
  ASSERT_GE(now, 6u);

  // Collects the versions of the events received from position mark on, so each case sees only
  // what its own Resync sent.
  const auto versionsAfter = [&](std::size_t mark) {
    std::vector<std::uint64_t> versions;
    for (std::size_t i = mark; i < ana->Got.size(); ++i) {
      if (const auto* event = std::get_if<net::EventMessage>(&ana->Got[i])) versions.push_back(event->Version);
    }
    return versions;
  };
  struct Case {
    std::uint64_t Last;
    std::size_t Events;  // events sent before the view
  };
  // The last four events are kept: a client further behind gets only the view.
  const Case cases[] = {{now - 4, 4}, {now - 1, 1}, {now, 0}, {now - 5, 0}, {0, 0}, {now + 5, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Last);
    const std::size_t mark = ana->Got.size();
    table.Resync(ana->Seat, c.Last);
    const auto versions = versionsAfter(mark);
    ASSERT_EQ(versions.size(), c.Events);
    // The events must follow the client's last version without a gap or a repeat, and the view
    // comes after them.
    for (std::size_t i = 0; i < versions.size(); ++i) EXPECT_EQ(versions[i], c.Last + 1 + i);
    ASSERT_TRUE(std::holds_alternative<net::ViewMessage>(ana->Got.back()));
    EXPECT_EQ(ana->LastView()->Version, now);
  }
}

TEST(Table, TheRecordPlayedAgainOnAMatchGivesEveryDealAgain) {
  for (const int players : {2, 4}) {
    SCOPED_TRACE(players);
    std::vector<std::string> record;
    TableOptions options = OptionsFor(net::RuleSet::Pishti, players, 2);
    options.Matches = 2;
    Table table("K7QM2X", options, [&](const std::string& line) { record.push_back(line); });
    // The braces make the joins run left to right, so Ana joins before Ben, and the list keeps
    // both peers alive while the table plays.
    ASSERT_TRUE(PlayOut(table, {Seat(table, "Ana"), Seat(table, "Ben")}));

    // One match object is carried through the whole record, across both matches, since the totals
    // and the first seat depend on what came before.
    Match replay(options.Rules);
    int matchNumber = 0, dealNumber = 0, target = 0, deals = 0;
    for (const std::string& line : record) {
      unsigned long long words[4] = {};
      int seat = 0, card = 0;
      // sscanf returns how many values it read, so six means a complete start line; the other
      // kinds of line fail at their first differing letters.
      if (std::sscanf(line.c_str(), "{\"start\":{\"match\":%d,\"deal\":%d,\"engine\":[\"%llu\",\"%llu\",\"%llu\",\"%llu\"]}}",
                      &matchNumber, &dealNumber, &words[0], &words[1], &words[2], &words[3]) == 6) {
        Random engine(0);
        // The start line holds the random engine's four state words. Restoring them makes
        // StartDeal draw the same numbers and so deal the same cards, whatever the engine was
        // seeded with.
        engine.Restore({words[0], words[1], words[2], words[3]});
        auto draw = [&engine] { return engine.Unit(); };
        replay.StartDeal(draw);
        // Noted as the deal starts, for use in the deal's line that is compared once its plays are
        // done.
        target = replay.MatchTarget();
      } else if (std::sscanf(line.c_str(), "{\"play\":{\"seat\":%d,\"card\":%d}}", &seat, &card) == 2) {
        ASSERT_TRUE(replay.TryPlayCard(seat, card).Played()) << line;
      } else {
        // A line that is neither a start nor a play must equal the deal's line in full, so an
        // unexpected kind of line fails here too.
        EXPECT_EQ(DealLine(replay, matchNumber, dealNumber, replay.FirstSeat(), target), line);
        ++deals;
      }
    }
    EXPECT_GT(deals, 2);
    EXPECT_EQ(replay.Total(Team::We), table.match().Total(Team::We));
    EXPECT_EQ(replay.Total(Team::They), table.match().Total(Team::They));
  }
}

TEST(Table, AnExpertDecidesInSlicesWhileTheTableWaits) {
  TableOptions options = OptionsFor(net::RuleSet::Zing, 2, 1);
  options.Rules = RulesOf(net::RuleSet::Zing, 2, 10);  // a deal or two
  options.Computers = Strength::Expert;
  Table table("K7QM2X", options);
  const auto ana = Seat(table, "Ana");
  int slices = 0, decided = 0;
  for (int steps = 0; steps < 100000 && !table.Closed(); ++steps) {
    // While the computer is thinking, the test calls Think again and again. Each call is a slice,
    // and the one that changes the version is the decision: three calls with a change on the third
    // count as 3 slices and 1 decided.
    if (table.Thinking()) {
      const std::uint64_t before = table.Version();
      // Nothing the person sends plays for the computer or changes the table meanwhile.
      ASSERT_TRUE(table.Move(ana->Seat, {before, ana->LastView()->View.Hand[0]}, Clock::now()));
      EXPECT_EQ(table.Version(), before);
      table.Think(Clock::now());
      ++slices;
      decided += table.Version() != before;
      continue;
    }
    const net::SeenTable* view = ana->LastView();
    ASSERT_NE(view, nullptr);
    // Once nobody is thinking, the turn must be the person's; the table may not stop at a
    // computer's turn without saying that it is thinking.
    ASSERT_EQ(view->Turn, ana->Seat);
    ASSERT_FALSE(table.Move(ana->Seat, {view->Version, view->View.Hand[0]}, Clock::now()));
  }
  ASSERT_TRUE(table.Closed());
  EXPECT_GT(decided, 0);
  EXPECT_GT(slices, decided);  // more than one slice a decision
}

TEST(Table, ComputersAloneDealEveryDealAsTheSimulatorOnTheRules) {
  struct Case {
    net::RuleSet Rules;
    int Players;
    int Target;  // 0: the rule set's own
    Strength Plays;
    std::uint64_t Seed;
  };
  const Case cases[] = {{net::RuleSet::Vuzla, 4, 0, Strength::Normal, 3},  {net::RuleSet::Vuzla, 2, 100, Strength::Hard, 11},
                        {net::RuleSet::Pishti, 2, 0, Strength::Easy, 4},   {net::RuleSet::Pishti, 4, 200, Strength::Normal, 9},
                        {net::RuleSet::Zing, 4, 0, Strength::Hard, 5},     {net::RuleSet::Zing, 2, 0, Strength::Expert, 6}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(net::RuleSetWord(c.Rules)) + " " + std::to_string(c.Players) + " seed " +
                 std::to_string(c.Seed));
    TableOptions options = OptionsFor(c.Rules, c.Players, 0);
    options.Rules = RulesOf(c.Rules, c.Players, c.Target);
    options.Computers = c.Plays;
    options.Seed = c.Seed;
    std::vector<std::string> deals;
    Table table("K7QM2X", options, [&](const std::string& line) {
      // The record also holds starts and plays; only the deals' lines are kept, as these are what
      // the simulator can be compared with.
      if (line.starts_with("{\"match\"")) deals.push_back(line);
    });
    table.PlayComputersOnly();
    ASSERT_TRUE(table.Closed());
    ASSERT_TRUE(table.match().MatchOver());

    // vuzla-sim --rules-only --seed S --variant R --players P --target T --we X --they X
    sim::SimOptions sim;
    sim.Seed = c.Seed;
    sim.Variant = std::string(net::RuleSetWord(c.Rules));
    sim.Players = c.Players;
    sim.Target = c.Target;
    sim.RulesOnly = true;
    // Both teams and the computers get the strength the table's computers play at; a different one
    // would lead to other plays and other lines.
    sim.We = c.Plays;
    sim.They = c.Plays;
    sim.Computers = c.Plays;
    sim::RulesSimulator simulator(sim);
    std::vector<std::string> expected;
    // Plays at least one deal and stops after the one that ends the match, so the list has the
    // same span as the table's.
    do expected.push_back(sim::DealJson(simulator.PlayDeal()));
    while (!simulator.match().MatchOver());
    // The lines are compared as text and in order, so a missing deal, an extra one or a single
    // different figure fails.
    EXPECT_EQ(deals, expected);
  }
}

}  // namespace
// A table kept as its snapshot after a play and made again elsewhere plays on exactly as
// the table it was taken from, and the snapshot holds no seat's token.
TEST(Table, ATableMadeAgainFromItsSnapshotPlaysOnAlike) {
  for (const auto rules : {net::RuleSet::Vuzla, net::RuleSet::Pishti, net::RuleSet::Zing}) {
    TableOptions options = OptionsFor(rules, 4, 2);
    options.Computers = Strength::Hard;
    // Both people leave before the snapshot is taken; the long grace keeps the computer from
    // playing their seats until they return.
    options.Grace = std::chrono::hours(1);
    Table table("K7QM2X", options, {});
    const auto ana = Seat(table, "Ana");
    const auto ben = Seat(table, "Ben");
    const std::string tokens[] = {ana->Joined()->Token, ben->Joined()->Token};
    // Some plays in, mid-deal.
    for (int moves = 0; moves < 7; ++moves) {
      const int turn = table.match().Turn();
      const auto& person = turn == ana->Seat ? ana : ben;
      ASSERT_FALSE(table.Move(turn, {table.Version(), person->LastView()->View.Hand[0]}, Clock::now()));
    }
    // The server holding the table goes: its connections end, and the table is kept.
    table.Leave(ana->Seat, ana.get(), Clock::now());
    table.Leave(ben->Seat, ben.get(), Clock::now());
    const std::string snapshot = table.Snapshot();
    // The token's text must not appear in the snapshot, yet the table made from it has to
    // recognise the same token further down.
    for (const std::string& token : tokens) EXPECT_EQ(snapshot.find(token), std::string::npos);
    std::optional<Table> copy = Table::Restore("K7QM2X", snapshot, Clock::now());
    ASSERT_TRUE(copy.has_value());
    // Taking a snapshot of the copy must give the same bytes, so nothing the snapshot holds is
    // lost or altered on the way.
    ASSERT_TRUE(copy->Snapshot() == snapshot);
    EXPECT_TRUE(copy->match() == table.match());
    EXPECT_FALSE(copy->Connected(ana->Seat)) << "people come back to a table made again";

    // They take their seats again by token, here and on the table made again, and play the
    // same cards on both.
    std::vector<std::shared_ptr<TestPeer>> here, there;
    for (const std::string& token : tokens) {
      here.push_back(Seat(table, "", token));
      there.push_back(Seat(*copy, "", token));
    }
    ASSERT_EQ(there[0]->Seat, ana->Seat);
    while (!table.Closed()) {
      const int turn = table.match().Turn();
      const int who = turn == here[0]->Seat ? 0 : 1;
      // The card is read once, from the first table's view, and played on both. If the tables had
      // drifted apart, the copy could refuse it.
      const int card = here[who]->LastView()->View.Hand[0];
      ASSERT_FALSE(table.Move(turn, {table.Version(), card}, Clock::now()));
      ASSERT_FALSE(copy->Move(turn, {copy->Version(), card}, Clock::now()));
      // Compared after each play, so a difference is reported at the version where it first
      // appears and not at the end of the match.
      ASSERT_TRUE(copy->Snapshot() == table.Snapshot()) << "apart after version " << table.Version();
    }
    EXPECT_TRUE(copy->Closed());
    // Each person heard the same from the table made again as from the first.
    for (std::size_t i = 0; i < here.size(); ++i) EXPECT_TRUE(there[i]->Got == here[i]->Got) << i;
  }
}

TEST(Table, ASnapshotThatIsNoTablesIsRefused) {
  Table table("K7QM2X", OptionsFor(net::RuleSet::Vuzla, 2, 1), {});
  const auto ana = Seat(table, "Ana");
  const std::string good = table.Snapshot();
  // The undamaged snapshot must be accepted first; otherwise the refusals below could have another
  // cause than the damage.
  ASSERT_TRUE(Table::Restore("K7QM2X", good, Clock::now()));
  // Takes the bytes by value, so each case damages its own copy and good stays whole for the next.
  const auto with = [](std::string bytes, std::size_t at, char value) {
    bytes[at] = value;
    return bytes;
  };
  struct Case {
    const char* what;
    std::string bytes;
  };
  // The positions 0, 4, 5 and 34 follow the snapshot's layout. A change to the fields ahead of the
  // match's length moves it, and the last case would then damage something else.
  const Case damaged[] = {
      {"nothing", ""},
      {"another mark", with(good, 0, 'X')},
      {"another format", with(good, 4, 2)},
      {"no such strength", with(good, 5, 9)},
      {"cut short", good.substr(0, good.size() - 1)},
      {"a byte too many", good + '\0'},
      {"a match cut short", with(good, 34, char(good[34] - 1))},  // its length, after the options
  };
  for (const Case& c : damaged) EXPECT_FALSE(Table::Restore("K7QM2X", c.bytes, Clock::now())) << c.what;
}

}  // namespace vuzla::server
