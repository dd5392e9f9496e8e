// Moves from a caller that cannot vouch for them: a refused play changes nothing and
// says why; an allowed one plays exactly as the trusted Play.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <functional>
#include <set>
#include <string>

#include "rules/Match.h"
#include "rules/Random.h"
#include "tests/rules/MatchSteps.h"

namespace vuzla {
namespace {

using namespace vuzla::testing;

using Bytes = std::array<unsigned char, sizeof(Match)>;

// Copies the raw bytes of the match, padding included, so a write to a member that a comparison
// might pass over still shows. The bytes are only fit for comparing one object with itself at two
// moments; two equal matches held in different objects may differ in their padding.
Bytes BytesOf(const Match& match) {
  Bytes bytes;
  std::memcpy(bytes.data(), &match, sizeof match);
  return bytes;
}

MatchRules Rules(int players) { return RulesOf({"", false, false, players}); }

// A deal dealt and opened from a fixed seed.
Match Dealt(int players) {
  Match match(Rules(players));
  Random random(41);
  auto draw = [&random] { return random.Unit(); };
  match.StartDeal(draw);
  return match;
}

// A seat other than the one to play, and one of its cards.
int NextSeat(const Match& m) { return (m.Turn() + 1) % m.Rules().PlayerCount; }
// The hand must hold at least one card, since the first is read without a check; right after Dealt
// it does. The seat wraps round, so with four players seat 3 is followed by seat 0.
int CardOfNextSeat(const Match& m) { return m.HandOf(NextSeat(m))[0]; }

TEST(MovesTest, ARefusedPlayChangesNothingAndSaysWhy) {
  struct Case {
    const char* what;
    std::function<Match()> position;
    std::function<CheckedPlay(Match&)> play;
    Refusal expected;
  };
  // These are functions and not finished matches, so each case builds its own position and no play
  // can leak into the next case.
  const auto dealt4 = [] { return Dealt(4); };
  const auto dealt2 = [] { return Dealt(2); };
  const Case cases[] = {
      {"before any deal", [] { return Match(Rules(4)); }, [](Match& m) { return m.TryPlay(0, 0); },
       Refusal::NotDealt},
      {"shuffled, nothing dealt",
       [] {
         Match m(Rules(4));
         Random random(3);
         auto draw = [&random] { return random.Unit(); };
         m.BeginDeal(draw);
         return m;
       },
       [](Match& m) { return m.TryPlay(m.Turn(), 0); }, Refusal::NotDealt},
      {"hands dealt, no opening yet",
       [] {
         // Goes through the deal step by step to stop halfway. The swapping has to end before the
         // hands are dealt, so that no jack lies at the bottom.
         Match m(Rules(4));
         Random random(3);
         auto draw = [&random] { return random.Unit(); };
         m.BeginDeal(draw);
         while (m.BottomIsJack()) m.SwapBottomJack(draw);
         // Hands exist from here on but the opening is still missing, so even a card the seat
         // really holds is refused as NotDealt.
         m.DealHands();
         return m;
       },
       [](Match& m) { return m.TryPlayCard(m.Turn(), m.HandOf(m.Turn())[0]); }, Refusal::NotDealt},
      {"another seat's turn, by place", dealt4, [](Match& m) { return m.TryPlay(NextSeat(m), 0); },
       Refusal::NotYourTurn},
      {"another seat's turn, its own card", dealt4,
       [](Match& m) { return m.TryPlayCard(NextSeat(m), CardOfNextSeat(m)); }, Refusal::NotYourTurn},
      {"a card of another hand", dealt4, [](Match& m) { return m.TryPlayCard(m.Turn(), CardOfNextSeat(m)); },
       Refusal::CardNotHeld},
      {"a card on the table", dealt4, [](Match& m) { return m.TryPlayCard(m.Turn(), m.Table()[0]); },
       Refusal::CardNotHeld},
      {"the face-up bottom card", dealt2, [](Match& m) { return m.TryPlayCard(m.Turn(), m.BottomCard()); },
       Refusal::CardNotHeld},
      {"no card at all", dealt4, [](Match& m) { return m.TryPlayCard(m.Turn(), CardCount); },
       Refusal::CardNotHeld},
      {"a negative card", dealt4, [](Match& m) { return m.TryPlayCard(m.Turn(), -1); }, Refusal::CardNotHeld},
      {"a place past the hand", dealt4, [](Match& m) { return m.TryPlay(m.Turn(), m.HandCount(m.Turn())); },
       Refusal::NoSuchSlot},
      {"a negative place", dealt4, [](Match& m) { return m.TryPlay(m.Turn(), -1); }, Refusal::NoSuchSlot},
      {"a seat beyond a two-player table", dealt2, [](Match& m) { return m.TryPlay(2, 0); },
       Refusal::NoSuchSeat},
      {"a seat beyond any table", dealt4, [](Match& m) { return m.TryPlayCard(4, 0); }, Refusal::NoSuchSeat},
      {"a negative seat", dealt4, [](Match& m) { return m.TryPlay(-1, 0); }, Refusal::NoSuchSeat},
      {"after the deal ended",
       [] {
         Match m = Dealt(4);
         while (!m.DealOver()) m.Play(m.Turn(), 0);
         return m;
       },
       [](Match& m) { return m.TryPlay(m.Turn(), 0); }, Refusal::DealOver},
      {"after the deal ended, a card once held",
       [] {
         // The play below names the first card We captured, so this deal must leave We at least
         // one capture. That card was in play earlier, yet the answer is DealOver and not
         // CardNotHeld.
         Match m = Dealt(2);
         while (!m.DealOver()) m.Play(m.Turn(), 0);
         return m;
       },
       [](Match& m) { return m.TryPlayCard(m.Turn(), m.Captured(Team::We)[0]); }, Refusal::DealOver},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Match match = c.position();
    // Taken after the position is built and before the play, so any difference found later comes
    // from the refused call alone.
    const Bytes before = BytesOf(match);
    const CheckedPlay checked = c.play(match);
    EXPECT_EQ(checked.Refused, c.expected) << RefusalText(checked.Refused);
    EXPECT_FALSE(checked.Played());
    // Compared inside EXPECT_TRUE because EXPECT_EQ would print both byte arrays on a failure.
    EXPECT_TRUE(BytesOf(match) == before) << "a refused play changed the match";
  }
}

TEST(MovesTest, EveryRefusalHasItsOwnText) {
  std::set<std::string> texts;
  // The list is kept by hand: a new Refusal value is tested only once it is added here.
  for (const Refusal why : {Refusal::None, Refusal::NotDealt, Refusal::DealOver, Refusal::NoSuchSeat,
                            Refusal::NotYourTurn, Refusal::NoSuchSlot, Refusal::CardNotHeld}) {
    const std::string text(RefusalText(why));
    EXPECT_FALSE(text.empty());
    // insert reports false in second when the set already holds the text, so two refusals sharing
    // a wording fail and the shared text is printed.
    EXPECT_TRUE(texts.insert(text).second) << text;
  }
}

// Every play of whole matches named by its card plays as the trusted Play of its place.
TEST(MovesTest, ACheckedPlayPlaysAsTheTrustedOne) {
  for (const Variant& variant : Variants) {
    SCOPED_TRACE(variant.Name);
    Match checked(RulesOf(variant));
    Random random(8);
    auto draw = [&random] { return random.Unit(); };
    do {
      checked.StartDeal(draw);
      while (!checked.DealOver()) {
        const int seat = checked.Turn();
        // A draw below 1 always lands inside the hand: 0.99 with six cards gives 5.94, cut to
        // place 5.
        const int slot = static_cast<int>(draw() * checked.HandCount(seat));
        // Copied before either play, so both start from the same position, one playing by place
        // and the other by the card at that place.
        Match trusted = checked;
        const PlayOutcome expected = trusted.Play(seat, slot);
        const CheckedPlay got = checked.TryPlayCard(seat, checked.HandOf(seat)[slot]);
        ASSERT_TRUE(got.Played()) << RefusalText(got.Refused);
        EXPECT_TRUE(got.Outcome == expected);
        // Stops the test at the first difference. The trusted copy is made afresh each turn, so a
        // later turn would no longer show it.
        ASSERT_TRUE(checked == trusted);
      }
    } while (!checked.MatchOver());
  }
}

}  // namespace
}  // namespace vuzla
