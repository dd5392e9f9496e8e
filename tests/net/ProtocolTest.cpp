// The protocol's messages: each kind survives its encoding, and the decoder refuses
// every malformed message with a reason, taking nothing from it.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "net/Identity.h"
#include "net/Protocol.h"
#include "net/Secrets.h"

namespace vuzla::net {
namespace {

// Builds a view in mid-deal whose parts agree with each other. One test sends it there and back,
// another spoils its text one part at a time, so the decoder has to accept it as it stands.
SeenTable SampleView() {
  SeenTable t;
  t.Version = 41;
  t.Started = true;
  t.View.Seat = 2;
  t.View.Players = 4;
  t.View.Where.fill(WhereUnknown);
  // Only the first HandCount places are the hand, and the text carries just [3,17,44]. The places
  // after them stay 0.
  t.View.Hand = {3, 17, 44, 0, 0, 0};
  t.View.HandCount = 3;
  for (const int id : {3, 17, 44}) t.View.Where[static_cast<std::size_t>(id)] = 2;
  t.View.Table[0] = 8;
  t.View.Table[1] = 9;
  t.View.TableCount = 2;
  t.View.Where[8] = t.View.Where[9] = WhereTable;
  t.View.Where[51] = WhereStock;
  // Seat 2 has 3 cards here, the same as HandCount. The case that shortens the hand to [3,17] is
  // refused because 2 is not 3.
  t.View.HandCounts = {3, 2, 3, 3};
  t.View.StockLeft = 12;
  t.View.LastCapturer = 1;
  t.View.WeCards = 7;
  t.View.TheyCards = 11;
  t.View.WeDealPoints = 4;
  t.View.TheyDealPoints = 13;
  t.View.WeTotal = 120;
  t.View.TheyTotal = 98;
  t.View.MatchTarget = 150;
  t.View.LastCardMakesNoBonus = true;
  t.Turn = 2;
  t.FirstSeat = 1;
  t.InPlay = true;
  t.BottomCard = 51;
  t.RankSeen[3] = 2;
  t.Bonuses = {1, 0};
  t.Score[BonusRow] = {10, 0};
  t.History = {{40, 22}, {80, 76}};
  return t;
}

// Each message is encoded, decoded and compared with ==. A new field needs a value here that is
// not its default, or its loss on the way would go unnoticed.
TEST(Protocol, EveryMessageSurvivesItsEncoding) {
  JoinMessage byToken{"K7QM2X", "0123456789abcdef0123456789abcdef", std::nullopt};
  // Some values sit at an edge: card 51 is the last before 52 is refused, and UINT64_MAX is
  // 18446744073709551615. Such an id must not pass through a double, which holds every whole
  // number exactly only up to 2^53. A join comes with the code alone, with a seat, and with a
  // token.
  const std::vector<ClientMessage> fromClients = {
      HelloMessage{ProtocolVersion, "Ana María"},
      HelloMessage{ProtocolVersion, "Ana", "00112233445566778899aabbccddeeff00112233445566778899aabbccddeeff"},
      ProveMessage{std::string(SignatureDigits, 'e')}, JoinMessage{"K7QM2X", "", std::nullopt},
      JoinMessage{"K7QM2X", "", 3}, byToken, MoveMessage{41, 51}, ResyncMessage{7}, PingMessage{99},
      PongMessage{UINT64_MAX}};
  for (const ClientMessage& message : fromClients) {
    const std::string text = EncodeClient(message);
    const auto back = DecodeClient(text);
    // ASSERT ends the test here, because the next line reads the optional and must not do so when
    // it is empty.
    ASSERT_TRUE(back.Message) << text << ": " << back.Error;
    EXPECT_EQ(*back.Message, message) << text;
  }

  TableEvent play;
  play.Type = EventType::Play;
  play.Outcome = PlayOutcome{.Seat = 3, .CardId = 40, .Capture = Capture::Bonus, .JackBonus = true, .Taken = 2,
                             .NewHands = true, .Remainders = 4, .RemaindersTo = Team::They, .DealOver = true,
                             .MatchOver = true};
  TableEvent seats;
  seats.Type = EventType::Seats;
  seats.SeatsNow = {{true, true, "Ana"}, {false, false, ""}, {true, false, "Δημήτρης"}, {false, false, ""}};
  TableEvent deal;
  deal.FirstSeat = 3;
  TableEvent over;
  over.Type = EventType::Over;
  TableEvent dealt;
  dealt.Type = EventType::Step;
  dealt.Step.Kind = EventKind::HandDealt;
  dealt.Step.Seat = 1;
  dealt.Step.Count = 6;
  // Bit i stands for place i of Cards: 0b100000 is bit 5, and place 5 holds 44, the one card that
  // is not hidden. Six places give masks from 0 to 63.
  dealt.Step.FaceUp = 0b100000;
  dealt.Step.Cards = {HiddenCard, HiddenCard, HiddenCard, HiddenCard, HiddenCard, 44};
  TableEvent scored;
  scored.Type = EventType::Step;
  scored.Step.Kind = EventKind::DealScored;
  scored.Step.Rows[CardsRow] = {3, 0};
  // Points can be negative, so reading them as unsigned numbers would fail on the -2.
  scored.Step.Points = {31, -2};
  scored.Step.Totals = {151, 120};
  scored.Step.Target = 150;
  scored.Step.HistoryCount = 2;
  scored.Step.History[1] = {151, 120};
  scored.Step.Result = MatchResult::WeWon;
  const std::vector<ServerMessage> fromServers = {
      HelloMessage{ProtocolVersion, "vuzla-server"},
      HelloMessage{ProtocolVersion, "vuzla-server", "", "0123456789abcdef0123456789abcdef"},
      JoinedMessage{"K7QM2X", 1, "0123456789abcdef0123456789abcdef", RuleSet::Zing, 2, 100, Strength::Hard},
      EventMessage{5, deal}, EventMessage{6, play}, EventMessage{7, seats}, EventMessage{8, over},
      EventMessage{9, dealt}, EventMessage{10, scored},
      ViewMessage{SampleView()}, ViewMessage{SeenTable{}}, ErrorMessage{ErrorCode::Stale, "the table is at version 9"}};
  for (const ServerMessage& message : fromServers) {
    const std::string text = EncodeServer(message);
    // Parsing and dumping again gives the library's compact form, with the keys of each object
    // sorted. The encoder must match it byte for byte, so a new field has to be written at its
    // sorted place and without spaces.
    EXPECT_EQ(nlohmann::json::parse(text).dump(), text) << "not in the JSON library's form";
    const auto back = DecodeServer(text);
    ASSERT_TRUE(back.Message) << text << ": " << back.Error;
    EXPECT_EQ(*back.Message, message) << text;
  }
}

// A refusal counts only if Message is empty and Error contains the expected words. The wording
// around them may change, but not the field names and phrases listed here.
TEST(Protocol, MalformedMessagesAreRefusedWithAReason) {
  struct Case {
    std::string Text;
    std::string Reason;  // a part of the error
  };
  // Several cases stand one step past a limit: card 52, seat 4, the id 18446744073709551616, which
  // is 2^64, or a key of 63 digits instead of 64. Others have the right length but the wrong
  // characters, such as 64 capital A or 128 letters g, so a check of length alone would let them
  // through. Repeated fields need a check of their own, since an object that keeps one value per
  // key would hide the other.
  const std::vector<Case> cases = {
      {"", "not JSON"},
      {"{\"kind\":\"ping\",\"id\":1", "not JSON"},
      {"[1,2,3]", "not a JSON object"},
      {"\"hello\"", "not a JSON object"},
      {"{}", "no kind"},
      {"{\"kind\":7}", "no kind"},
      {"{\"kind\":\"shuffle\"}", "unknown kind \"shuffle\""},
      {"{\"kind\":\"HELLO\",\"version\":1,\"name\":\"A\"}", "unknown kind"},
      {"{\"kind\":\"hello\",\"version\":1}", "missing field \"name\""},
      {"{\"kind\":\"hello\",\"version\":\"1\",\"name\":\"A\"}", "\"version\" is not a whole number"},
      {"{\"kind\":\"hello\",\"version\":1.5,\"name\":\"A\"}", "\"version\" is not a whole number"},
      {"{\"kind\":\"hello\",\"version\":1,\"name\":\"\"}", "\"name\" is not a name"},
      {"{\"kind\":\"hello\",\"version\":1,\"name\":\"a\\u0007b\"}", "\"name\" is not a name"},
      {"{\"kind\":\"hello\",\"version\":1,\"name\":\"abcdefghijklmnopqrstuvwxy\"}", "\"name\" is not a name"},
      {"{\"kind\":\"hello\",\"version\":1,\"name\":\"A\",\"admin\":true}", "unknown field \"admin\""},
      {"{\"kind\":\"hello\",\"version\":1,\"name\":\"A\",\"name\":\"B\"}", "repeats a field"},
      {"{\"kind\":\"ping\",\"id\":1,\"kind\":\"pong\"}", "repeats a field"},
      {"{\"kind\":\"ping\",\"id\":-1}", "\"id\" is not a whole number"},
      {"{\"kind\":\"ping\",\"id\":18446744073709551616}", "\"id\" is not a whole number"},
      {"{\"kind\":\"ping\",\"id\":true}", "\"id\" is not a whole number"},
      {"{\"kind\":\"move\",\"version\":3}", "missing field \"card\""},
      {"{\"kind\":\"move\",\"version\":3,\"card\":52}", "\"card\" is out of range"},
      {"{\"kind\":\"move\",\"version\":3,\"card\":-1}", "\"card\" is out of range"},
      {"{\"kind\":\"move\",\"version\":3,\"card\":null}", "\"card\" is not a whole number"},
      {"{\"kind\":\"move\",\"version\":9007199254740992,\"card\":1}", "\"version\" is out of range"},
      {"{\"kind\":\"join\",\"code\":\"ab12\"}", "\"code\" is not a table code"},
      {"{\"kind\":\"join\",\"code\":\"\"}", "\"code\" is not a table code"},
      {"{\"kind\":\"join\",\"code\":\"K7QM2X\",\"token\":\"xyz\"}", "\"token\" is not a seat token"},
      {"{\"kind\":\"join\",\"code\":\"K7QM2X\",\"token\":\"0123456789ABCDEF0123456789ABCDEF\"}",
       "\"token\" is not a seat token"},
      {"{\"kind\":\"join\",\"code\":\"K7QM2X\",\"seat\":4}", "\"seat\" is out of range"},
      {"{\"kind\":\"resync\",\"last\":[1]}", "\"last\" is not a whole number"},
      {"{\"kind\":\"hello\",\"version\":2,\"name\":\"A\",\"key\":\"" + std::string(63, 'a') + "\"}",
       "\"key\" is not a public key"},
      {"{\"kind\":\"hello\",\"version\":2,\"name\":\"A\",\"key\":\"" + std::string(64, 'A') + "\"}",
       "\"key\" is not a public key"},
      {"{\"kind\":\"hello\",\"version\":2,\"name\":\"A\",\"key\":7}", "\"key\" is not a text"},
      {"{\"kind\":\"prove\"}", "missing field \"signature\""},
      {"{\"kind\":\"prove\",\"signature\":\"" + std::string(127, 'f') + "\"}", "\"signature\" is not a signature"},
      {"{\"kind\":\"prove\",\"signature\":\"" + std::string(128, 'g') + "\"}", "\"signature\" is not a signature"},
      {"{\"kind\":\"ping\",\"id\":1,\"x\":[[[[[1]]]]]}", "nests deeper"},
      {"{\"kind\":\"hello\",\"version\":1,\"name\":\"\xff\xfe\"}", "not JSON"},
      {"{\"kind\":\"ping\",\"id\":1}x", "not JSON"},
      {"{\"kind\":\"ping\",\"id\":1,\"pad\":\"" + std::string(MaxClientMessageBytes, 'a') + "\"}", "longer than"},
      // A server's message is not a client's.
      {"{\"kind\":\"error\",\"code\":\"stale\",\"message\":\"\"}", "unknown kind \"error\""},
  };
  for (const Case& c : cases) {
    const auto decoded = DecodeClient(c.Text);
    EXPECT_FALSE(decoded.Message) << c.Text;
    EXPECT_NE(decoded.Error.find(c.Reason), std::string::npos)
        << c.Text.substr(0, 80) << "\n  said: " << decoded.Error << "\n  wanted: " << c.Reason;
  }
}

// Both loops take a text the encoder made, swap the first occurrence of From for To, and expect a
// refusal for that change. From must match the encoder's output exactly, so a change of format
// means changing the cases too.
TEST(Protocol, ServerMessagesAreCheckedAsStrictly) {
  const std::string view = EncodeServer(ViewMessage{SampleView()});
  struct Case {
    std::string From, To, Reason;
  };
  // Each case changes one part of a good view.
  const std::vector<Case> cases = {
      {"\"hand\":[3,17,44]", "\"hand\":[3,17,44,52]", "\"hand\" holds a number out of range"},
      {"\"hand\":[3,17,44]", "\"hand\":[3,17]", "as many cards as the seat's count"},
      {"\"players\":4", "\"players\":3", "\"players\" is neither 2 nor 4"},
      {"\"rules\":\"vuzla\"", "\"rules\":\"poker\"", "\"rules\" is not one of the words"},
      {"\"rank_seen\":[", "\"rank_seen\":[0,", "\"rank_seen\" is not a list of its length"},
      {"\"where\":[", "\"where\":[9,", "\"where\" is not a list of its length"},
      {"\"started\":true", "\"started\":true,\"secret\":1", "unknown field \"secret\""},
      {"\"score\":[", "\"score\":[[1,2,3],", "not a list of its length"},
  };
  // Apart from its kind the step keeps its defaults, and the cases below lean on them: in the
  // encoded text the seat and the first card are -1 and the face-up mask is 0.
  TableEvent step;
  step.Type = EventType::Step;
  step.Step.Kind = EventKind::CardPlayed;
  const std::string played = EncodeServer(EventMessage{3, step});
  // Dropping the first -1 leaves the card list one short, and a mask of 64 needs a seventh bit
  // where there are only six places.
  const std::vector<Case> stepCases = {
      {"\"what\":\"card_played\"", "\"what\":\"shuffled\"", "\"what\" is not one of the words"},
      {"\"cards\":[-1,", "\"cards\":[", "\"cards\" is not one card a place"},
      {"\"cards\":[-1,", "\"cards\":[-2,", "\"cards\" holds a number out of range"},
      {"\"face_up\":0", "\"face_up\":64", "\"face_up\" is out of range"},
      {"\"seat\":-1", "\"seat\":4", "\"seat\" is out of range"},
  };
  for (const Case& c : stepCases) {
    std::string text = played;
    const auto at = text.find(c.From);
    // With From missing, replace would throw out_of_range for npos. Stopping here names the text
    // that was not found.
    ASSERT_NE(at, std::string::npos) << c.From << " in " << played;
    text.replace(at, c.From.size(), c.To);
    const auto decoded = DecodeServer(text);
    EXPECT_FALSE(decoded.Message) << c.To;
    EXPECT_NE(decoded.Error.find(c.Reason), std::string::npos) << c.To << "\n  said: " << decoded.Error;
  }
  for (const Case& c : cases) {
    std::string text = view;
    const auto at = text.find(c.From);
    ASSERT_NE(at, std::string::npos) << c.From;
    text.replace(at, c.From.size(), c.To);
    const auto decoded = DecodeServer(text);
    EXPECT_FALSE(decoded.Message) << c.To;
    EXPECT_NE(decoded.Error.find(c.Reason), std::string::npos) << c.To << "\n  said: " << decoded.Error;
  }
}

// A well-formed hello is decoded with the number the client sent, so its receiver can compare
// versions and answer with a text that names both.
TEST(Protocol, AnotherVersionIsToldApartFromABadHello) {
  const auto other = DecodeClient("{\"kind\":\"hello\",\"version\":2,\"name\":\"A\"}");
  ASSERT_TRUE(other.Message);
  EXPECT_EQ(std::get<HelloMessage>(*other.Message).Version, 2);
  const std::string text = VersionMismatchText(1, 2);
  EXPECT_NE(text.find("version 1"), std::string::npos);
  EXPECT_NE(text.find("version 2"), std::string::npos);
}

TEST(Secrets, CodesAndTokensAreDrawnFromTheirAlphabets) {
  std::set<std::string> codes, tokens;
  std::array<int, 256> letters{};
  for (int i = 0; i < 2000; ++i) {
    const std::string code = MakeTableCode();
    ASSERT_EQ(code.size(), CodeLength);
    for (const char c : code) {
      ASSERT_NE(CodeLetters.find(c), std::string_view::npos) << code;
      // With 12000 letters over 31 signs, the count of one letter spreads by about 19 around 387.
      // The bound of 250 below is some seven spreads away, so chance will hardly reach it.
      ++letters[static_cast<unsigned char>(c)];
    }
    EXPECT_TRUE(IsTableCode(code));
    // A set drops repeats, so its size equals the number of draws only if all differ. About 2
    // million pairs over 31^6 = 887503681 codes give a clash with a chance near 0.2 %.
    codes.insert(code);
    const std::string token = MakeSeatToken();
    ASSERT_EQ(token.size(), 32u);
    EXPECT_EQ(token.find_first_not_of("0123456789abcdef"), std::string::npos) << token;
    tokens.insert(token);
  }
  // 2000 draws from 31^6 codes or 2^128 tokens repeat with a chance far below 1e-2.
  EXPECT_EQ(codes.size(), 2000u);
  EXPECT_EQ(tokens.size(), 2000u);
  // Every letter turns up: 12000 letters, about 387 each.
  for (const char c : CodeLetters) EXPECT_GT(letters[static_cast<unsigned char>(c)], 250) << c;
  // Ten digits and 26 letters without these five leave the 31 signs of the alphabet.
  for (const char c : std::string_view("01ILO")) EXPECT_EQ(CodeLetters.find(c), std::string_view::npos) << c;
}

// NormalCode raises the case and drops dashes and spaces, also at the ends. The code with the
// underscore has six characters, so its length is no reason to refuse it. SameToken must heed the
// length too: 00ff is a prefix of 00ff0 but not the same token.
TEST(Secrets, TypedCodesAndTokens) {
  EXPECT_EQ(NormalCode("k7q-m2x"), "K7QM2X");
  EXPECT_EQ(NormalCode(" k7q m2x "), "K7QM2X");
  EXPECT_FALSE(IsTableCode("K7Q_M2"));
  EXPECT_TRUE(SameToken("00ff", "00ff"));
  EXPECT_FALSE(SameToken("00ff", "00fe"));
  EXPECT_FALSE(SameToken("00ff", "00ff0"));
  // The digest a server keeps is SHA-256: the standard's own example.
  EXPECT_EQ(TokenDigest("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  EXPECT_NE(TokenDigest(MakeSeatToken()), TokenDigest(MakeSeatToken()));
}

}  // namespace
}  // namespace vuzla::net
