// The events of every step, each seat's share of them, the view each seat builds from
// its share alone, and the bytes all of it is written as.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "rules/Computer.h"
#include "rules/Encoding.h"
#include "rules/Events.h"
#include "rules/Match.h"
#include "rules/Random.h"
#include "rules/TableView.h"
#include "tests/rules/MatchBuilder.h"
#include "tests/rules/MatchSteps.h"
#include "tests/rules/TestServices.h"

namespace vuzla {
namespace {

using namespace vuzla::testing;

// What the view of seat says against what the match says, for everything the seat
// may see; empty when they agree.
std::string Disagreement(const TableView& view, const Match& match) {
  const int seat = view.Seat;
  // Both ends are given to std::equal, so a difference in length counts as a difference.
  const auto same = [](auto a, auto b) { return std::equal(a.begin(), a.end(), b.begin(), b.end()); };
  if (view.Turn != match.Turn()) return "turn";
  if (view.FirstSeat != match.FirstSeat()) return "first seat";
  for (int s = 0; s < match.Rules().PlayerCount; ++s) {
    if (view.HandCounts[s] != match.HandCount(s)) return "hand count of seat " + std::to_string(s);
    for (int i = 0; i < match.HandCount(s); ++i) {
      const int card = view.Hands[s][i];
      // In the seat's own hand each card must be known and right. In another hand HiddenCard is
      // accepted, but a card that is named must be the one really held at that place.
      if (s == seat ? card != match.HandOf(s)[i] : card != HiddenCard && card != match.HandOf(s)[i])
        return "hand of seat " + std::to_string(s);
    }
  }
  // Only the first TableCount places of the view's table hold cards, so the comparison stops
  // there.
  if (!same(std::span(view.Table).first(view.TableCount), match.Table())) return "table";
  if (view.StockLeft != match.StockLeft()) return "stock left";
  if (view.LastRound != match.LastRound()) return "last round";
  if (view.LastCapturer != match.LastCapturer()) return "last capturer";
  for (const Team team : {Team::We, Team::They}) {
    const int t = Index(team);
    if (view.Captured[t] != match.CapturedCount(team)) return "captured";
    if (view.Bonuses[t] != match.BonusCount(team)) return "bonuses";
    if (view.JackBonuses[t] != match.JackBonusCount(team)) return "jack bonuses";
    for (int row = 0; row < ScoreRows; ++row)
      if (view.Rows[row][t] != match.ScoreOf(ScoreRow(row), team)) return "score row " + std::to_string(row);
    if (view.DealPoints[t] != match.DealPoints(team)) return "deal points";
    if (view.Totals[t] != match.Total(team)) return "totals";
    for (int line = 0; line < match.HistoryCount(); ++line)
      if (view.History[line][t] != match.History(line, team)) return "history";
  }
  // The loop above runs to the match's count, so lines the view has beyond it are found only here.
  if (view.HistoryCount != match.HistoryCount()) return "history count";
  if (view.MatchTarget != match.MatchTarget()) return "target";
  if (view.Result != match.Result()) return "result";
  if (view.DealOver != match.DealOver()) return "deal over";
  // The view that the computer players decide from must come out the same whether it is built from
  // the seat's events or directly from the match.
  if (!(SeatViewFrom(view) == SeatViewOf(match, seat))) return "the computer players' view";
  return "";
}

TEST(EventsTest, EachSeatsViewFromItsEventsAloneIsTheMatchAsItMaySeeIt) {
  for (const Variant& variant : Variants) {
    for (const std::uint64_t seed : {1u, 2u, 3u, 5u}) {
      SCOPED_TRACE(std::string(variant.Name) + ", seed " + std::to_string(seed));
      const MatchRules rules = RulesOf(variant);
      std::array<TableView, MaxSeats> views{};
      // Each view starts from the rules alone; after this only events change it.
      for (int s = 0; s < variant.Players; ++s) views[s] = TableViewFor(s, rules);
      int steps = 0;
      // The callback gets the match as it stands after the step. An ASSERT in here leaves only the
      // callback, not the test, so the match plays on after a failure.
      PlayWholeMatch(rules, seed, [&](const Match& match, const Step&, const EventList& events) {
        ++steps;
        for (int s = 0; s < variant.Players; ++s) {
          // All events of the step are applied before the comparison, because the match has
          // already finished the step and a view halfway through would differ.
          for (const Event& event : events.Items())
            ASSERT_TRUE(Apply(views[s], SeenBy(event, s))) << "event of kind " << int(event.Kind);
          const std::string wrong = Disagreement(views[s], match);
          ASSERT_EQ(wrong, "") << "seat " << s << " after step " << steps;
        }
      });
      // Shows that the match was played until it was decided, so the end of a match is covered
      // too.
      EXPECT_NE(views[0].Result, MatchResult::None);
    }
  }
}

// The match's bytes given to one seat: its events and its view after each step.
struct Told {
  std::vector<std::string> Events;
  std::string View;
};

using Filter = Event (*)(const Event&, int seat);

// Every card named in what seat was told must be one it may see. And what it was
// told must not change when the cards it may not see lie elsewhere: after each step,
// the hidden cards of the other hands and the stock are shuffled among their places
// and the step's events made again; seat's bytes must be the same. Returns the first
// leak found, or nothing.
std::string FirstLeak(Filter filter) {
  for (const Variant& variant : Variants) {
    for (const std::uint64_t seed : {5u, 3u}) {
      const MatchRules rules = RulesOf(variant);
      std::array<TableView, MaxSeats> views{};
      for (int s = 0; s < variant.Players; ++s) views[s] = TableViewFor(s, rules);
      // A fixed seed, so that a leak found once is found again at the same step and seat.
      Random shuffle(77);
      std::string leak;
      int steps = 0;
      PlayWholeMatch(rules, seed, [&](const Match& match, const Step& step, const EventList& events) {
        ++steps;
        for (int s = 0; s < variant.Players && leak.empty(); ++s) {
          const auto found = [&](const std::string& what) {
            // Keeps the first leak; later ones are often only its consequences.
            if (leak.empty())
              leak = std::string(variant.Name) + ", step " + std::to_string(steps) + ", seat " +
                     std::to_string(s) + ": " + what;
          };
          // What the seat may see is taken from the match and not from the filter, so the filter
          // under test does not judge itself.
          const SeatView sees = SeatViewOf(match, s);
          // The same match with the cards s may not see in other places.
          std::vector<std::uint8_t> unseen;
          for (int id = 0; id < CardCount; ++id)
            if (sees.Where[id] == WhereUnknown) unseen.push_back(static_cast<std::uint8_t>(id));
          // A shuffle from the end: with three cards, place 2 changes with one of places 0 to 2,
          // then place 1 with one of 0 and 1.
          for (std::size_t i = unseen.size(); i > 1; --i)
            std::swap(unseen[i - 1],
                      unseen[static_cast<std::size_t>(shuffle.Unit() * static_cast<double>(i))]);
          Match elsewhere = match;
          // Only the copy is rearranged. The match being played must remain as it is, since the
          // next steps follow from it.
          elsewhere.GuessUnseen(s, unseen);
          EventList other;
          EventsOfStep(elsewhere, step, other);
          // Checked first, both because the number of events would itself tell something and
          // because the loop below uses one index for both lists.
          if (other.Size() != events.Size()) {
            found("another number of events");
            return;
          }
          // Copied before this step's events are applied, so any difference between the two views
          // comes from this step.
          TableView otherView = views[s];
          for (int i = 0; i < events.Size(); ++i) {
            const Event seen = filter(events.Items()[i], s);
            for (int card : seen.Cards)
              if (card != HiddenCard && sees.Where[card] == WhereUnknown) found("names a hidden card");
            if (seen.Card != HiddenCard && sees.Where[seen.Card] == WhereUnknown)
              found("names a hidden card");
            // Finds what the card checks above cannot: a count, slot or other field whose value
            // depends on where the hidden cards lie.
            if (EncodeEvent(seen) != EncodeEvent(filter(other.Items()[i], s)))
              found("an event's bytes follow the hidden cards");
            Apply(views[s], seen);
            Apply(otherView, filter(other.Items()[i], s));
          }
          const std::string view = EncodeView(views[s]);
          if (view != EncodeView(otherView)) found("the view's bytes follow the hidden cards");
          // The view is searched as well, because it could keep a card that no single event of
          // this step names.
          for (std::size_t i = 0; i < views[s].Hands.size(); ++i) {
            for (const int card : views[s].Hands[i])
              if (card != HiddenCard && sees.Where[card] == WhereUnknown)
                found("the view names a hidden card");
          }
        }
      });
      // The callback cannot stop the match, so the result is looked at only when the match is
      // over.
      if (!leak.empty()) return leak;
    }
  }
  return "";
}

TEST(EventsTest, NoSeatIsToldACardItMayNotSee) { EXPECT_EQ(FirstLeak(SeenBy), ""); }

// The test above finds a filter that lets through one card of the hands dealt to
// other seats, or every hand whole.
TEST(EventsTest, TheLeakTestFindsAHiddenCardLetThrough) {
  const Filter oneCard = [](const Event& event, int seat) {
    Event seen = SeenBy(event, seat);
    // SeenBy has already hidden the hand; this puts back its first card, the smallest leak of a
    // hand.
    if (event.Kind == EventKind::HandDealt && event.Seat != seat) seen.Cards[0] = event.Cards[0];
    return seen;
  };
  const Filter none = [](const Event& event, int) { return event; };
  EXPECT_NE(FirstLeak(oneCard), "");
  EXPECT_NE(FirstLeak(none), "");
}

TEST(EventsTest, ACaptureIsToldInFullAndInOrder) {
  // Seat 1 takes a lone seven with a seven, the last card of the deal, under
  // two-player Vuzla rules: the bonus, no remainders, and the deal is scored.
  MatchRules rules = RulesOf({"", false, false, 2});
  // Eleven cards of the last round are already played, so this seven is the twelfth, the one that
  // ends a two-player deal.
  const Match before = MatchBuilder(rules)
                           .Hand(1, {CardId(7, Hearts)})
                           .Table({CardId(7, Clubs)})
                           .Turn(1)
                           .Round(11, true)
                           .Build();
  Match match = before;
  const CheckedPlay checked = match.TryPlay(1, 0);
  ASSERT_TRUE(checked.Played());
  EventList events;
  EventsOfPlay(match, checked.Outcome, events);
  std::vector<EventKind> kinds;
  for (const Event& event : events.Items()) kinds.push_back(event.Kind);
  // Comparing whole lists fixes the order and also shows that no further event, such as
  // remainders, is told.
  const std::vector<EventKind> expected = {EventKind::CardPlayed, EventKind::Capture, EventKind::Bonus,
                                           EventKind::DealScored};
  ASSERT_EQ(kinds, expected);
  const auto items = events.Items();
  EXPECT_EQ(items[0].Seat, 1);
  EXPECT_EQ(items[0].Card, CardId(7, Hearts));
  // The count includes the card that takes: the lone seven and the seven played on it.
  EXPECT_EQ(items[1].Count, 2);
  EXPECT_EQ(items[1].Side, Team::They);
  EXPECT_EQ(items[1].Points[Index(Team::They)], match.DealPoints(Team::They));
  EXPECT_FALSE(items[2].JackBonus);
  // The match is read after the play, so the event must carry the totals with this deal already
  // added.
  EXPECT_EQ(items[3].Totals[Index(Team::They)], match.Total(Team::They));
}

// Events that decode but cannot follow the view, as a table across a network might be
// sent them, are refused and leave the view as it was.
TEST(EventsTest, AnEventThatCannotFollowTheViewIsRefused) {
  const MatchRules rules = RulesOf({"", false, false, 2});
  Match match(rules);
  Random random(4);
  auto draw = [&random] { return random.Unit(); };
  EventList events;
  match.BeginDeal(draw);
  EventsOfBeginDeal(match, events);
  // The events of each swap are made before the next one, because they are read from the match as
  // it stands at that moment.
  while (match.BottomIsJack()) {
    match.SwapBottomJack(draw);
    EventsOfSwapBottomJack(match, events);
  }
  match.DealHands();
  EventsOfDealHands(match, events);
  TableView view = TableViewFor(0, rules);
  for (const Event& event : events.Items()) ASSERT_TRUE(Apply(view, SeenBy(event, 0)));
  // The list is emptied so that the events already applied are not applied a second time.
  events.Clear();
  EventsOfLayOpening(match, match.LayOpening(), events);
  for (const Event& event : events.Items()) ASSERT_TRUE(Apply(view, SeenBy(event, 0)));

  // Sets only the fields the cases need; the others keep the defaults of Event.
  const auto event = [](EventKind kind, int seat, int card, int slot, int count) {
    Event e;
    e.Kind = kind;
    e.Seat = static_cast<std::int8_t>(seat);
    e.Card = static_cast<std::int8_t>(card);
    e.Slot = static_cast<std::int8_t>(slot);
    e.Count = static_cast<std::int8_t>(count);
    return e;
  };
  const int mine = match.HandOf(0)[0];
  // A card of seat 1, so seat 0 cannot hold it at place 0 or anywhere else.
  const int other = match.HandOf(1)[0];
  // Six hidden cards for seat 1 are in order as an event. It is kept for the last check, where the
  // stock is too small for them.
  Event fullHand = event(EventKind::HandDealt, 1, HiddenCard, -1, 6);
  Event ownHidden = event(EventKind::HandDealt, 0, HiddenCard, -1, 6);
  Event stray = event(EventKind::HandDealt, 1, HiddenCard, -1, 1);
  // With a count of 1 only Cards[0] belongs to the hand, so a card at place 3 contradicts the
  // count.
  stray.Cards[3] = 9;
  Event undecided = event(EventKind::MatchDecided, -1, HiddenCard, -1, 0);
  struct Case {
    const char* what;
    Event event;
  };
  // The numbers lie next to the allowed ones: places in a hand of six end at 5, so 6 is refused,
  // and seven cards are one more than is dealt. The pile is four cards here, so three are too few
  // for a capture and five too many for remainders.
  const Case cases[] = {
      {"a hand for a seat not at the table", event(EventKind::HandDealt, 2, HiddenCard, -1, 6)},
      {"a hand larger than the rules deal", event(EventKind::HandDealt, 1, HiddenCard, -1, 7)},
      {"its own hand hidden", ownHidden},
      {"a card past the hand's count", stray},
      {"a place outside the hand", event(EventKind::CardPlayed, 0, mine, 6, 0)},
      {"another card than the one at that place", event(EventKind::CardPlayed, 0, other, 0, 0)},
      {"a seat that is none", event(EventKind::CardPlayed, -1, other, 0, 0)},
      {"a card that is none", event(EventKind::OpeningCard, -1, HiddenCard, -1, 0)},
      {"a capture of fewer cards than the pile", event(EventKind::Capture, 0, HiddenCard, -1, 3)},
      {"remainders of more cards than the pile", event(EventKind::Remainders, -1, HiddenCard, -1, 5)},
      {"a jack under the stock that is not the top card", event(EventKind::JackUnderStock, -1, mine, -1, 0)},
      {"a decided match without a result", undecided},
  };
  for (const Case& c : cases) {
    // A copy for each case, so that an event wrongly applied cannot spoil the next one.
    TableView after = view;
    EXPECT_FALSE(Apply(after, c.event)) << c.what;
    // Apply must not leave half of a refused event behind, so the whole view is compared.
    EXPECT_TRUE(after == view) << c.what;
  }
  TableView nearlyDealt = view;
  // Four cards left cannot give a hand of six.
  nearlyDealt.StockLeft = 4;
  const TableView before = nearlyDealt;
  EXPECT_TRUE(Apply(nearlyDealt, fullHand) == false && nearlyDealt == before)
      << "more cards than the stock holds";
}

TEST(EventsTest, MovesEventsAndViewsComeBackFromTheirBytes) {
  std::vector<Event> seen;
  std::vector<TableView> views;
  const MatchRules rules = RulesOf(Variants[0]);
  // Seat 2 exists only with four players, so the first entry of Variants has to be a four-player
  // set-up.
  TableView view = TableViewFor(2, rules);
  PlayWholeMatch(rules, 3, [&](const Match&, const Step&, const EventList& events) {
    for (const Event& event : events.Items()) {
      // The seat's share is what gets encoded, so events with hidden cards make the trip as well
      // as open ones.
      seen.push_back(SeenBy(event, 2));
      Apply(view, seen.back());
    }
    // One view after each step, so views from the middle of a deal are tested and not only
    // finished ones.
    views.push_back(view);
  });
  for (const Event& event : seen) {
    const std::optional<Event> back = DecodeEvent(EncodeEvent(event));
    ASSERT_TRUE(back.has_value());
    EXPECT_TRUE(*back == event);
  }
  for (const TableView& v : views) {
    const std::optional<TableView> back = DecodeView(EncodeView(v));
    ASSERT_TRUE(back.has_value());
    EXPECT_TRUE(*back == v);
  }
  // The highest seat and the highest card that are accepted; the next test shows 4 and 52 refused.
  const Move move{3, 51};
  EXPECT_EQ(DecodeMove(EncodeMove(move)), move);
}

TEST(EventsTest, BytesThatNoEncoderWroteAreRefused) {
  const std::string move = EncodeMove({1, 20});
  Event event;
  event.Kind = EventKind::HandDealt;
  event.Seat = 1;
  event.Count = 1;
  // The count of 1 and the single card agree, so the event is valid and each case below spoils one
  // thing only.
  event.Cards = {12, HiddenCard, HiddenCard, HiddenCard, HiddenCard, HiddenCard};
  const std::string good = EncodeEvent(event);
  // If this text were refused itself, the refusals below would prove nothing.
  ASSERT_TRUE(DecodeEvent(good).has_value());
  // bytes is a copy, so the good text is unchanged for the next case.
  const auto with = [](std::string bytes, std::size_t at, char value) {
    bytes[at] = value;
    return bytes;
  };
  struct Case {
    const char* what;
    std::string bytes;
  };
  // The places changed are the version at 1, the event's kind at 2, seat at 3, card at 4, side at
  // 7, a flag at 8 and a dealt card at 12. Several values are the first past their range: seat 4,
  // card 52, side 2. Kinds start at 1, so both 0 and EventKinds + 1 are outside.
  const Case events[] = {
      {"nothing", ""},
      {"a move", move},
      {"another version", with(good, 1, 2)},
      {"cut short", good.substr(0, good.size() - 1)},
      {"a byte too many", good + '\0'},
      {"no such kind", with(good, 2, 0)},
      {"a kind past the last", with(good, 2, char(EventKinds + 1))},
      {"no such seat", with(good, 3, 4)},
      {"no such card", with(good, 4, 52)},
      {"no such side", with(good, 7, 2)},
      {"a flag that is no flag", with(good, 8, 2)},
      {"a dealt card that is none", with(good, 12, 60)},
  };
  for (const Case& c : events) EXPECT_FALSE(DecodeEvent(c.bytes).has_value()) << c.what;
  // A move is four bytes with the seat at 2 and the card at 3. HiddenCard may stand in an event
  // but not here, since a move has to name its card.
  const Case moves[] = {
      {"an event", good},
      {"no such seat", with(move, 2, 4)},
      {"no such card", with(move, 3, 52)},
      {"a hidden card", with(move, 3, char(HiddenCard))},
      {"another version", with(move, 1, 0)},
      {"cut short", move.substr(0, 3)},
  };
  for (const Case& c : moves) EXPECT_FALSE(DecodeMove(c.bytes).has_value()) << c.what;
  std::string view = EncodeView(TableViewFor(0, RulesOf(Variants[0])));
  EXPECT_TRUE(DecodeView(view).has_value());
  // In a view the byte at 2 is the number of players, and three is not a table the rules know.
  EXPECT_FALSE(DecodeView(with(view, 2, 3)).has_value()) << "three players";
  // Without its first byte the rest moves one place forward, so the reader finds no kind where it
  // looks for one.
  EXPECT_FALSE(DecodeView(view.substr(1)).has_value()) << "no kind";
}

}  // namespace
// A match kept while it is played comes back whole at every step of every set-up, and a
// copy taken from the bytes plays on exactly as the match it was taken from.
TEST(EventsTest, AMatchAtEveryStepComesBackFromItsBytes) {
  for (const Variant& variant : Variants) {
    SCOPED_TRACE(variant.Name);
    int steps = 0;
    PlayWholeMatch(RulesOf(variant), 11, [&](const Match& match, const Step&, const EventList&) {
      // Encoded after each step, so matches between deals and in the middle of one both go through
      // the bytes.
      const std::optional<Match> back = DecodeMatch(EncodeMatch(match));
      ASSERT_TRUE(back.has_value()) << "step " << steps;
      ASSERT_TRUE(*back == match) << "step " << steps;
      ++steps;
    });
  }
}

TEST(EventsTest, AMatchWhoseCardsCannotLieSoIsRefused) {
  Match match(RulesOf(Variants[0]));
  Random random(5);
  auto draw = [&] { return random.Unit(); };
  // The deal is started so that the hands are filled; the case of a card in two hands needs real
  // cards to copy.
  match.StartDeal(draw);
  const std::string good = EncodeMatch(match);
  ASSERT_TRUE(DecodeMatch(good).has_value());
  // After the kind, the version and the rules (44 bytes), the deal's order of the pack,
  // then the hands, one of MaxHandSize places a seat.
  constexpr std::size_t DeckAt = 2 + 44;
  // The pack takes one byte a card, so with 52 cards the hands begin at 46 + 52 = 98. A change to
  // the rules' bytes or to the order of the fields moves these places, and the cases below would
  // then damage something else.
  constexpr std::size_t HandsAt = DeckAt + CardCount;
  const auto with = [](std::string bytes, std::size_t at, char value) {
    bytes[at] = value;
    return bytes;
  };
  struct Case {
    const char* what;
    std::string bytes;
  };
  // The pack case writes the first card over the second, so one card is there twice and another is
  // missing. The case with two hands copies the first card of seat 0 to the first place of seat 1,
  // which lies MaxHandSize bytes further on.
  const Case damaged[] = {
      {"an event's kind", with(good, 0, 'E')},
      {"another version", with(good, 1, 2)},
      {"three players", with(good, 2, 3)},
      {"cut short", good.substr(0, good.size() - 1)},
      {"a card twice in the pack", with(good, DeckAt + 1, good[DeckAt])},
      {"a card in two hands", with(good, HandsAt + MaxHandSize, good[HandsAt])},
      {"a card past the pack", with(good, HandsAt, 52)},
  };
  // A match without a deal has no cards lying anywhere, and the check of the cards must still
  // accept it.
  EXPECT_TRUE(DecodeMatch(EncodeMatch(Match(RulesOf(Variants[0]))))) << "a match not dealt yet";
  for (const Case& c : damaged) EXPECT_FALSE(DecodeMatch(c.bytes).has_value()) << c.what;
}

}  // namespace vuzla
