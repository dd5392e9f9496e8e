/*
 * Turns the table protocol's messages into JSON text and back, holding what comes in to strict
 * limits. Decode has ParseObject check size, nesting and repeated names, finds the message type by
 * its kind word through TryKind, and lets that type's Read pull the fields out of a Fields object,
 * which checks type and range and keeps the first error. Encoding has two routes: ToJson builds a
 * tree for the library to dump, while Encoded writes views and the events other than Seats
 * directly as text. The two routes and Read must name the same fields, because Read fails on a
 * missing field and Finish on an unknown one. A decode therefore ends with either a message or an
 * error, not both.
 */
#include "net/Protocol.h"

#include <algorithm>
#include <charconv>
#include <set>

#include <nlohmann/json.hpp>

#include "net/Identity.h"
#include "net/Secrets.h"
#include "rules/Utf8.h"

namespace vuzla::net {

using Json = nlohmann::json;

namespace {

// A word's place in its table is the number of its enum value: writers index the table with the
// enum and readers cast the place back. Reordering a table or its enum alone would change what the
// words mean to the other side.
constexpr std::array<std::string_view, 3> RuleSetWords = {"vuzla", "pishti", "zing"};
constexpr std::array<std::string_view, 3> ResultWords = {"none", "we_won", "we_lost"};
constexpr std::array<std::string_view, 3> CaptureWords = {"none", "pile", "bonus"};
// Readers take place 0 for Team::We and the other for Team::They, so Index must give 0 for We when
// writing.
constexpr std::array<std::string_view, 2> TeamWords = {"we", "they"};
constexpr std::array<std::string_view, 5> EventWords = {"deal", "play", "seats", "over", "step"};
// This table is shifted by one against its enum: a step is written with the word at Kind - 1, and
// ReadStep adds the 1 back. A step whose kind is 0 has no word and must not be encoded.
constexpr std::array<std::string_view, EventKinds> StepWords = {
    "deal_begun", "bottom_jack_back", "hand_dealt", "opening_card", "jack_under_stock", "card_played", "capture",
    "bonus", "new_hands", "remainders", "deal_scored", "match_decided", "target_raised"};
constexpr std::array<std::string_view, 15> ErrorWords = {
    "bad_message", "version",   "hello_first", "no_such_table", "too_many_tries",
    "table_full",  "bad_token", "not_seated",  "already_seated", "refused",
    "stale",       "too_fast",  "taken_over",  "closing",        "bad_proof"};

// Gives the zero-based place of word, or nothing. A plain search will do, as the longest table has
// 15 words.
template <std::size_t N>
std::optional<int> IndexOfWord(const std::array<std::string_view, N>& words, std::string_view word) {
  const auto found = std::find(words.begin(), words.end(), word);
  if (found == words.end()) return std::nullopt;
  return static_cast<int>(found - words.begin());
}

// A name of a player or a server: a few characters, none of them a control character.
bool FitsName(std::string_view name) {
  if (name.empty()) return false;
  std::size_t chars = 0;
  // Steps by the length of each decoded character, so the limit counts characters and not bytes: a
  // letter of two bytes counts once.
  for (std::size_t at = 0; at < name.size();) {
    const auto [c, length] = DecodeUtf8(name, at);
    // The ranges are the ASCII control characters, then DEL together with the C1 controls. The
    // replacement character U+FFFD is refused even where the name really contains it.
    if (c == U'\uFFFD' || c < 0x20 || (c >= 0x7F && c < 0xA0)) return false;
    at += length;
    // Leaves at the first character over the limit, so a very long text is not decoded to its end.
    if (++chars > MaxNameChars) return false;
  }
  return true;
}

// The fields of one object, read one by one; Finish refuses the fields nobody read.
// The first failure is kept in error and every later read fails quietly.
class Fields {
 public:
  // Keeps references to object and error and a view of what, so all three must outlive the Fields.
  // error has to be empty at the start, since an empty error is what Ok() takes for success.
  Fields(const Json& object, std::string_view what, std::string& error)
      : object_(object), what_(what), error_(error) {}

  bool Ok() const { return error_.empty(); }

  // Asks for a field without marking it as read. Optional fields use it before their reader,
  // because Take treats a missing field as an error; one that is found must still be read, or
  // Finish calls it unknown.
  bool Has(const char* key) const { return object_.contains(key); }

  // Like the other readers of single values, leaves out as it was on a failure, so the caller's
  // starting value stands.
  void Unsigned(const char* key, std::uint64_t max, std::uint64_t& out) {
    const Json* value = Take(key);
    if (value == nullptr) return;
    // The parser stores a number as unsigned when it has neither a minus sign, a fraction nor an
    // exponent, so -1 and 1.0 both fail here.
    if (!value->is_number_unsigned()) return Fail(key, "is not a whole number");
    const auto number = value->get<std::uint64_t>();
    if (number > max) return Fail(key, "is out of range");
    out = number;
  }

  void Int(const char* key, int min, int max, int& out) {
    const Json* value = Take(key);
    if (value == nullptr) return;
    if (!value->is_number_integer()) return Fail(key, "is not a whole number");
    const auto number = value->get<std::int64_t>();
    // Compared in 64 bits before the cast to int: 4294967297 is refused here, where a cast first
    // would have made it 1.
    if (number < min || number > max) return Fail(key, "is out of range");
    out = static_cast<int>(number);
  }

  void Bool(const char* key, bool& out) {
    const Json* value = Take(key);
    if (value == nullptr) return;
    if (!value->is_boolean()) return Fail(key, "is not true or false");
    out = value->get<bool>();
  }

  void Text(const char* key, std::string& out) {
    const Json* value = Take(key);
    if (value == nullptr) return;
    if (!value->is_string()) return Fail(key, "is not a text");
    out = value->get<std::string>();
  }

  // Reads the word through Text, so a missing field or a wrong type is reported as for other
  // texts, and gives its place in words, which the caller casts to the enum.
  template <std::size_t N>
  void Word(const char* key, const std::array<std::string_view, N>& words, int& out) {
    std::string word;
    Text(key, word);
    if (!Ok()) return;
    const auto index = IndexOfWord(words, word);
    if (!index) return Fail(key, "is not one of the words it may be");
    out = *index;
  }

  // A list of whole numbers, each in [min, max], at most maxCount of them.
  // out is emptied first, so that it holds nothing of an earlier list on a failure.
  void Ints(const char* key, int min, int max, std::size_t maxCount, std::vector<int>& out) {
    out.clear();
    const Json* value = Take(key);
    if (value == nullptr) return;
    if (!value->is_array() || value->size() > maxCount) return Fail(key, "is not a list of its length");
    for (const Json& item : *value) {
      if (!item.is_number_integer()) return Fail(key, "holds something other than a whole number");
      const auto number = item.get<std::int64_t>();
      if (number < min || number > max) return Fail(key, "holds a number out of range");
      // A bad item further on leaves the earlier ones in out, at most maxCount of them. The Read
      // of a view copies such a list into fixed arrays without asking Ok() first, so maxCount must
      // not exceed the size of the array it is meant for.
      out.push_back(static_cast<int>(number));
    }
  }

  // A list of pairs of whole numbers in [min, max].
  void Pairs(const char* key, int min, int max, std::size_t maxCount,
             std::vector<std::array<int, 2>>& out) {
    out.clear();
    const Json* value = Take(key);
    if (value == nullptr) return;
    if (!value->is_array() || value->size() > maxCount) return Fail(key, "is not a list of its length");
    for (const Json& item : *value) {
      // Checked before the loop below reads places 0 and 1; a list of three is refused and not cut
      // to two.
      if (!item.is_array() || item.size() != 2) return Fail(key, "holds something other than a pair");
      std::array<int, 2> pair{};
      for (std::size_t i = 0; i < 2; ++i) {
        if (!item[i].is_number_integer()) return Fail(key, "holds something other than a whole number");
        const auto number = item[i].get<std::int64_t>();
        if (number < min || number > max) return Fail(key, "holds a number out of range");
        pair[i] = static_cast<int>(number);
      }
      out.push_back(pair);
    }
  }

  // The pointer leads into the JSON given to the constructor and lives no longer than it. What is
  // inside is still unchecked: the caller wraps it in a Fields of its own.
  const Json* Object(const char* key) {
    const Json* value = Take(key);
    if (value == nullptr) return nullptr;
    if (!value->is_object()) {
      Fail(key, "is not an object");
      return nullptr;
    }
    return value;
  }

  // Checks the kind and the length of the list alone; its items are left to the caller.
  const Json* List(const char* key, std::size_t maxCount) {
    const Json* value = Take(key);
    if (value == nullptr) return nullptr;
    if (!value->is_array() || value->size() > maxCount) {
      Fail(key, "is not a list of its length");
      return nullptr;
    }
    return value;
  }

  // Refuses the message when it has a field nobody read.
  void Finish() {
    // Call this after the last read, since a field read later would already count as unknown.
    // After a failure it does nothing: reading stopped early, and good fields would be reported as
    // unknown.
    if (!Ok()) return;
    for (const auto& item : object_.items()) {
      if (!read_.contains(item.key())) {
        error_ = std::string(what_) + ": unknown field \"" + Printable(item.key()) + "\"";
        return;
      }
    }
  }

  // why completes a sentence, as in: join: field "seat" is out of range. A later failure is
  // ignored, so error names the cause and not what followed from it, such as a list found empty
  // because its field was missing.
  void Fail(const char* key, std::string_view why) {
    if (Ok()) error_ = std::string(what_) + ": field \"" + key + "\" " + std::string(why);
  }

  // A text of the peer's, cut short and with anything unprintable replaced, for an
  // error message.
  static std::string Printable(std::string_view text) {
    std::string shown;
    // Works on bytes, so a letter of two bytes shows as two question marks; bytes from 0x7F up
    // fail the test whether char is signed or not. Quotes and backslashes go too, because the
    // result is put between quotes. A text of 40 bytes gives 32 characters and three dots.
    for (const char c : text.substr(0, 32)) shown += c >= 0x20 && c < 0x7F && c != '"' && c != '\\' ? c : '?';
    if (text.size() > 32) shown += "...";
    return shown;
  }

 private:
  // The one way to a field's value for all the readers. After a failure it returns null without
  // looking, which is what makes later reads quiet. A field is marked as read before its type is
  // checked.
  const Json* Take(const char* key) {
    if (!Ok()) return nullptr;
    const auto found = object_.find(key);
    if (found == object_.end()) {
      error_ = std::string(what_) + ": missing field \"" + key + "\"";
      return nullptr;
    }
    read_.insert(key);
    return &*found;
  }

  const Json& object_;
  std::string_view what_;
  std::string& error_;
  std::set<std::string> read_;
};

// Parses text as one JSON object within limit bytes, refusing repeated keys and
// nesting deeper than MaxNesting.
std::optional<Json> ParseObject(std::string_view text, std::size_t limit, std::string& error) {
  // Comes before the parsing, so the work spent on a message is bounded by limit.
  if (text.size() > limit) {
    error = "the message is longer than " + std::to_string(limit) + " bytes";
    return std::nullopt;
  }
  // One set of names for each object still open, so a name may come again at another level:
  // {"a":{"a":1}} passes and {"a":1,"a":2} does not. The finished tree could not show the repeat,
  // as it holds a name once.
  std::vector<std::set<std::string>> keys;  // of each object open
  int depth = 0;
  bool tooDeep = false;
  bool repeated = false;
  // The parser calls this at each step while it reads. The result tells it whether to keep the
  // value at hand.
  const auto watch = [&](int, Json::parse_event_t event, Json& parsed) {
    switch (event) {
      case Json::parse_event_t::object_start:
        // An object gets its own set of names, then falls through, because it adds a level of
        // nesting just as a list does.
        keys.emplace_back();
        [[fallthrough]];
      case Json::parse_event_t::array_start:
        // Objects and lists count alike: {"a":[1]} reaches depth 2. The flag stays set when the
        // depth falls again.
        if (++depth > MaxNesting) tooDeep = true;
        break;
      case Json::parse_event_t::object_end:
        if (!keys.empty()) keys.pop_back();
        [[fallthrough]];
      case Json::parse_event_t::array_end:
        --depth;
        break;
      case Json::parse_event_t::key:
        // insert reports false when the name is already in the innermost open object's set. The
        // repeat is just noted here and refused after the parsing.
        if (!keys.empty() && !keys.back().insert(parsed.get<std::string>()).second) repeated = true;
        break;
      case Json::parse_event_t::value:
        break;
    }
    // Once the text has nested too deep, all that follows is discarded, so the tree stops growing.
    return !tooDeep;
  };
  // Without exceptions, a syntax error comes back as a discarded value.
  Json parsed = Json::parse(text.begin(), text.end(), watch, /*allow_exceptions=*/false);
  // Asked before is_discarded, since the refusals in watch can leave the result discarded too, and
  // the sender would be told that its message is not JSON.
  if (tooDeep) {
    error = "the message nests deeper than " + std::to_string(MaxNesting) + " levels";
    return std::nullopt;
  }
  if (parsed.is_discarded()) {
    error = "the message is not JSON";
    return std::nullopt;
  }
  if (repeated) {
    error = "the message repeats a field";
    return std::nullopt;
  }
  // A bare number, text or list is valid JSON as well, but the reading that follows needs named
  // fields.
  if (!parsed.is_object()) {
    error = "the message is not a JSON object";
    return std::nullopt;
  }
  return parsed;
}

Json Pair(const std::array<int, 2>& pair) { return Json::array({pair[0], pair[1]}); }

// ---- Both ways -------------------------------------------------------------------

Json ToJson(const HelloMessage& m) {
  Json j{{"kind", "hello"}, {"version", m.Version}, {"name", m.Name}};
  // A hello goes both ways, and key and challenge are each sent just when set. An empty one is
  // left out because Read would refuse it for its length.
  if (!m.Key.empty()) j["key"] = m.Key;
  if (!m.Challenge.empty()) j["challenge"] = m.Challenge;
  return j;
}
Json ToJson(const PingMessage& m) { return Json{{"kind", "ping"}, {"id", m.Id}}; }
Json ToJson(const PongMessage& m) { return Json{{"kind", "pong"}, {"id", m.Id}}; }

void Read(Fields& f, HelloMessage& m) {
  // Any version is read, so that another one can be told apart from a bad hello.
  f.Int("version", 0, 1 << 30, m.Version);
  f.Text("name", m.Name);
  // Ok() spares the check of a name that was not read. The same pattern guards the other checks on
  // a value after its reader.
  if (f.Ok() && !FitsName(m.Name)) f.Fail("name", "is not a name of 1 to 24 printable characters");
  if (f.Has("key")) {
    f.Text("key", m.Key);
    if (f.Ok() && !IsHexadecimal(m.Key, PublicKeyDigits)) f.Fail("key", "is not a public key");
  }
  if (f.Has("challenge")) {
    f.Text("challenge", m.Challenge);
    if (f.Ok() && !IsHexadecimal(m.Challenge, ChallengeDigits)) f.Fail("challenge", "is not a challenge");
  }
}
// Takes the whole unsigned 64-bit range, so an id may be larger than MaxVersion, the bound on
// table versions.
void Read(Fields& f, PingMessage& m) { f.Unsigned("id", UINT64_MAX, m.Id); }
void Read(Fields& f, PongMessage& m) { f.Unsigned("id", UINT64_MAX, m.Id); }

// ---- From a client ---------------------------------------------------------------

constexpr std::uint64_t MaxVersion = (std::uint64_t{1} << 53) - 1;  // exact in every JSON reader

Json ToJson(const JoinMessage& m) {
  Json j{{"kind", "join"}, {"code", m.Code}};
  if (!m.Token.empty()) j["token"] = m.Token;
  // Tests whether a seat was given and not its number, since 0 is a seat like the others.
  if (m.Seat) j["seat"] = *m.Seat;
  return j;
}
Json ToJson(const MoveMessage& m) {
  return Json{{"kind", "move"}, {"version", m.Version}, {"card", m.Card}};
}
Json ToJson(const ResyncMessage& m) { return Json{{"kind", "resync"}, {"last", m.Last}}; }
Json ToJson(const ProveMessage& m) { return Json{{"kind", "prove"}, {"signature", m.Signature}}; }

void Read(Fields& f, JoinMessage& m) {
  f.Text("code", m.Code);
  if (f.Ok() && !IsTableCode(m.Code)) f.Fail("code", "is not a table code");
  if (f.Has("token")) {
    f.Text("token", m.Token);
    // The same form that IsHexadecimal(m.Token, 32) would ask for: 32 digits, lower case.
    if (f.Ok() && (m.Token.size() != 32 || !std::all_of(m.Token.begin(), m.Token.end(), [](char c) {
                     return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
                   }))) {
      f.Fail("token", "is not a seat token");
    }
  }
  if (f.Has("seat")) {
    // Int fills a plain int, so the seat passes through a local one. On a failure Seat becomes 0,
    // but TryKind then drops the whole message.
    int seat = 0;
    f.Int("seat", 0, MaxSeats - 1, seat);
    m.Seat = seat;
  }
}
// Checks form alone: card is some card of the pack. Whether the seat holds it, and whether version
// is the table's present one, is not looked at here.
void Read(Fields& f, MoveMessage& m) {
  f.Unsigned("version", MaxVersion, m.Version);
  f.Int("card", 0, CardCount - 1, m.Card);
}
void Read(Fields& f, ResyncMessage& m) { f.Unsigned("last", MaxVersion, m.Last); }
void Read(Fields& f, ProveMessage& m) {
  f.Text("signature", m.Signature);
  if (f.Ok() && !IsHexadecimal(m.Signature, SignatureDigits)) f.Fail("signature", "is not a signature");
}

// ---- From the server -------------------------------------------------------------

Json ToJson(const JoinedMessage& m) {
  // Unlike in a join, all the fields are written, and Read asks for all of them. Rules and
  // computers travel as words, so the numbers of those enums stay out of the message.
  return Json{{"kind", "joined"},
              {"code", m.Code},
              {"seat", m.Seat},
              {"token", m.Token},
              {"rules", RuleSetWord(m.Rules)},
              {"players", m.Players},
              {"target", m.Target},
              {"computers", StrengthWord(m.Computers)}};
}

void Read(Fields& f, JoinedMessage& m) {
  f.Text("code", m.Code);
  if (f.Ok() && !IsTableCode(m.Code)) f.Fail("code", "is not a table code");
  f.Int("seat", 0, MaxSeats - 1, m.Seat);
  f.Text("token", m.Token);
  if (f.Ok() && m.Token.size() != 32) f.Fail("token", "is not a seat token");
  int rules = 0;
  f.Word("rules", RuleSetWords, rules);
  // Needs no Ok() first: after a failed Word rules is still 0, a place in the table, and the
  // message is dropped in the end.
  m.Rules = static_cast<RuleSet>(rules);
  // The range lets 2, 3 and 4 through, and the next line takes out 3.
  f.Int("players", 2, 4, m.Players);
  if (f.Ok() && m.Players == 3) f.Fail("players", "is neither 2 nor 4");
  f.Int("target", 1, 100000, m.Target);
  std::string word;
  // The words for strengths are not in the tables above, so the text is read as it is and looked
  // up by StrengthOfWord.
  f.Text("computers", word);
  if (f.Ok()) {
    const auto strength = StrengthOfWord(word);
    if (!strength) return f.Fail("computers", "is not a strength");
    m.Computers = *strength;
  }
}

// Writes the first count items, so the unused places of a fixed array stay out of the message;
// count must not be larger than the array.
template <typename Items>
Json List(const Items& items, int count) {
  Json list = Json::array();
  for (int i = 0; i < count; ++i) list.push_back(int(items[static_cast<std::size_t>(i)]));
  return list;
}

// Declared here because ReadStep needs it before its body, which stands further down by the Read
// of a view.
void ReadPair(Fields& f, const char* key, int min, int max, std::array<int, 2>& out);

// A step of the match, every field of it always present.
void ReadStep(Fields& f, Event& s) {
  constexpr int Big = 1 << 24;
  // The numbers and words are read into plain ints and lists first and moved into s after all have
  // passed; the two truth values are the exception and go straight into s.
  int kind = 0, seat = 0, card = 0, slot = 0, count = 0, side = 0, result = 0, faceUp = 0, target = 0, lines = 0;
  f.Word("what", StepWords, kind);
  // -1 is accepted for seat, and for slot below, so whoever uses a decoded step must test them
  // before taking them for an index.
  f.Int("seat", -1, MaxSeats - 1, seat);
  f.Int("card", HiddenCard, CardCount - 1, card);
  f.Int("slot", -1, MaxHandSize - 1, slot);
  f.Int("count", 0, CardCount, count);
  f.Word("side", TeamWords, side);
  f.Bool("jack_bonus", s.JackBonus);
  f.Bool("last_round", s.LastRound);
  f.Word("result", ResultWords, result);
  // One bit for each place of the hand: four places would give a largest value of 15. FaceUp is
  // cast to 8 bits below, so this holds for a MaxHandSize of at most 8.
  f.Int("face_up", 0, (1 << MaxHandSize) - 1, faceUp);
  std::vector<int> cards;
  f.Ints("cards", HiddenCard, CardCount - 1, MaxHandSize, cards);
  // Ints has already refused a longer list, so this catches a shorter one. The loops below index
  // cards, rows and history by their full size and rely on these three checks.
  if (f.Ok() && cards.size() != MaxHandSize) f.Fail("cards", "is not one card a place of the hand");
  std::vector<std::array<int, 2>> rows, history;
  f.Pairs("rows", -Big, Big, ScoreRows, rows);
  if (f.Ok() && rows.size() != ScoreRows) f.Fail("rows", "is not one pair a row");
  std::array<int, 2> points{}, totals{};
  ReadPair(f, "points", -Big, Big, points);
  ReadPair(f, "totals", -Big, Big, totals);
  f.Int("target", 0, Big, target);
  f.Int("history_count", 0, HistoryLines, lines);
  f.Pairs("history", -Big, Big, HistoryLines, history);
  if (f.Ok() && history.size() != HistoryLines) f.Fail("history", "is not one pair a line");
  // Leaves before the copying, as after a failure the lists may be shorter than the loops below
  // expect.
  if (!f.Ok()) return;
  // Undoes the shift of StepWords: "capture" stands at place 6 and is kind 7.
  s.Kind = static_cast<EventKind>(kind + 1);
  s.Seat = static_cast<std::int8_t>(seat);
  s.Card = static_cast<std::int8_t>(card);
  s.Slot = static_cast<std::int8_t>(slot);
  s.Count = static_cast<std::int8_t>(count);
  s.Side = side == 0 ? Team::We : Team::They;
  s.Result = static_cast<MatchResult>(result);
  s.FaceUp = static_cast<std::uint8_t>(faceUp);
  for (std::size_t i = 0; i < MaxHandSize; ++i) s.Cards[i] = static_cast<std::int8_t>(cards[i]);
  for (std::size_t r = 0; r < ScoreRows; ++r) {
    s.Rows[r] = {static_cast<std::int16_t>(rows[r][0]), static_cast<std::int16_t>(rows[r][1])};
  }
  s.Points = {static_cast<std::int16_t>(points[0]), static_cast<std::int16_t>(points[1])};
  s.Totals = {totals[0], totals[1]};
  s.Target = target;
  s.HistoryCount = static_cast<std::int8_t>(lines);
  for (std::size_t l = 0; l < HistoryLines; ++l) s.History[l] = {history[l][0], history[l][1]};
}

// Writes the type and then the fields of that type alone, so an Over event is nothing but its
// type. Read asks for the same fields, and a field added here has to be added there and in
// Encoded.
Json ToJson(const TableEvent& e) {
  Json j{{"type", EventWords[static_cast<std::size_t>(e.Type)]}};
  switch (e.Type) {
    case EventType::Deal:
      j["first_seat"] = e.FirstSeat;
      break;
    case EventType::Play: {
      const PlayOutcome& o = e.Outcome;
      j["seat"] = o.Seat;
      j["card"] = o.CardId;
      j["capture"] = CaptureWords[static_cast<std::size_t>(o.Capture)];
      j["jack_bonus"] = o.JackBonus;
      j["taken"] = o.Taken;
      j["new_hands"] = o.NewHands;
      j["remainders"] = o.Remainders;
      j["remainders_to"] = TeamWords[static_cast<std::size_t>(Index(o.RemaindersTo))];
      j["deal_over"] = o.DealOver;
      j["match_over"] = o.MatchOver;
      break;
    }
    case EventType::Seats: {
      Json seats = Json::array();
      for (const SeatInfo& s : e.SeatsNow) {
        seats.push_back(Json{{"person", s.Person}, {"connected", s.Connected}, {"name", s.Name}});
      }
      j["seats"] = seats;
      break;
    }
    case EventType::Over:
      break;
    case EventType::Step: {
      const Event& s = e.Step;
      Json rows = Json::array();
      for (const auto& row : s.Rows) rows.push_back(Json::array({row[0], row[1]}));
      Json history = Json::array();
      for (const auto& line : s.History) history.push_back(Json::array({line[0], line[1]}));
      j["what"] = StepWords[static_cast<std::size_t>(s.Kind) - 1];
      j["seat"] = s.Seat;
      j["card"] = s.Card;
      j["slot"] = s.Slot;
      j["count"] = s.Count;
      j["side"] = TeamWords[static_cast<std::size_t>(Index(s.Side))];
      j["jack_bonus"] = s.JackBonus;
      j["last_round"] = s.LastRound;
      j["result"] = ResultWords[static_cast<std::size_t>(s.Result)];
      j["face_up"] = s.FaceUp;
      j["cards"] = List(s.Cards, MaxHandSize);
      j["rows"] = rows;
      j["points"] = Json::array({s.Points[0], s.Points[1]});
      j["totals"] = Json::array({s.Totals[0], s.Totals[1]});
      j["target"] = s.Target;
      j["history_count"] = s.HistoryCount;
      j["history"] = history;
      break;
    }
  }
  return j;
}

void Read(Fields& f, TableEvent& e) {
  int type = 0;
  f.Word("type", EventWords, type);
  e.Type = static_cast<EventType>(type);
  // Without a known type there is no telling which fields to expect.
  if (!f.Ok()) return;
  switch (e.Type) {
    case EventType::Deal:
      f.Int("first_seat", 0, MaxSeats - 1, e.FirstSeat);
      break;
    case EventType::Play: {
      PlayOutcome& o = e.Outcome;
      int seat = 0, card = 0, capture = 0, taken = 0, remainders = 0, to = 0;
      f.Int("seat", 0, MaxSeats - 1, seat);
      f.Int("card", 0, CardCount - 1, card);
      f.Word("capture", CaptureWords, capture);
      f.Bool("jack_bonus", o.JackBonus);
      f.Int("taken", 0, CardCount, taken);
      f.Bool("new_hands", o.NewHands);
      f.Int("remainders", 0, CardCount, remainders);
      f.Word("remainders_to", TeamWords, to);
      f.Bool("deal_over", o.DealOver);
      f.Bool("match_over", o.MatchOver);
      o.Seat = static_cast<std::int8_t>(seat);
      o.CardId = static_cast<std::int8_t>(card);
      o.Capture = static_cast<Capture>(capture);
      o.Taken = static_cast<std::int8_t>(taken);
      o.Remainders = static_cast<std::int8_t>(remainders);
      o.RemaindersTo = to == 0 ? Team::We : Team::They;
      break;
    }
    case EventType::Seats: {
      const Json* seats = f.List("seats", MaxSeats);
      if (seats == nullptr) return;
      // The seats are objects inside the list, so each is read by a Fields of its own with its own
      // list of fields read; that way an unknown field inside a seat is refused too.
      std::string error;
      for (const Json& item : *seats) {
        if (!item.is_object()) return f.Fail("seats", "holds something other than a seat");
        SeatInfo seat;
        Fields s(item, "seat", error);
        s.Bool("person", seat.Person);
        s.Bool("connected", seat.Connected);
        s.Text("name", seat.Name);
        // A seat may have an empty name, which a hello may not; a name that is given must fit the
        // same rules.
        if (s.Ok() && !seat.Name.empty() && !FitsName(seat.Name)) s.Fail("name", "is not a name");
        s.Finish();
        if (!s.Ok()) return f.Fail("seats", error);
        e.SeatsNow.push_back(seat);
      }
      break;
    }
    case EventType::Over:
      break;
    case EventType::Step:
      ReadStep(f, e.Step);
      break;
  }
}

Json ToJson(const EventMessage& m) {
  return Json{{"kind", "event"}, {"version", m.Version}, {"event", ToJson(m.Event)}};
}

void Read(Fields& f, EventMessage& m) {
  f.Unsigned("version", MaxVersion, m.Version);
  const Json* event = f.Object("event");
  if (event == nullptr) return;
  // The inner object keeps its own error, which the outer one then wraps, so the text shows the
  // way to the fault. A wrong seat in a play gives: event: field "event" event: field "seat" is
  // out of range.
  std::string error;
  Fields inner(*event, "event", error);
  Read(inner, m.Event);
  inner.Finish();
  if (!inner.Ok()) f.Fail("event", error);
}

// EncodeServer sends views through Encoded, but its std::visit needs an overload for each kind of
// message. Both must write the same fields, the ones Read asks for.
Json ToJson(const ViewMessage& m) {
  const SeenTable& t = m.View;
  const SeatView& v = t.View;
  Json score = Json::array();
  for (const auto& row : t.Score) score.push_back(Pair(row));
  Json history = Json::array();
  for (const auto& line : t.History) history.push_back(Pair(line));
  Json rankSeen = Json::array();
  // Ranks run from 1 to 13 and place 0 of RankSeen is not sent. The list thus starts with rank 1,
  // and Read puts item i back at place i + 1.
  for (int rank = 1; rank <= 13; ++rank) rankSeen.push_back(int(t.RankSeen[rank]));
  Json view{{"started", t.Started},
            {"seat", v.Seat},
            {"players", v.Players},
            {"rules", RuleSetWord(t.Rules)},
            {"hand_size", t.HandSize},
            {"last_card_no_bonus", v.LastCardMakesNoBonus},
            {"target", v.MatchTarget},
            {"turn", t.Turn},
            {"first_seat", t.FirstSeat},
            {"in_play", t.InPlay},
            {"deal_over", t.DealOver},
            {"match_over", t.MatchOver},
            {"result", ResultWords[static_cast<std::size_t>(t.Result)]},
            {"hand", List(v.Hand, v.HandCount)},
            {"table", List(v.Table, v.TableCount)},
            {"hand_counts", List(v.HandCounts, v.Players)},
            {"stock_left", v.StockLeft},
            {"last_round", v.LastRound},
            {"bottom_card", t.BottomCard},
            {"where", List(v.Where, CardCount)},
            {"rank_seen", rankSeen},
            {"last_capturer", v.LastCapturer},
            {"cards", Pair({v.WeCards, v.TheyCards})},
            {"points", Pair({v.WeDealPoints, v.TheyDealPoints})},
            {"totals", Pair({v.WeTotal, v.TheyTotal})},
            {"bonuses", Pair(t.Bonuses)},
            {"jack_bonuses", Pair(t.JackBonuses)},
            {"score", score},
            {"history", history}};
  return Json{{"kind", "view"}, {"version", t.Version}, {"view", view}};
}

// The messages sent by the thousand, every view and every play and step, are written
// straight into their text, in the form the JSON library dumps them (keys in order,
// no spaces), without building its tree of the message first.
class Text {
 public:
  // reserve is a first guess to spare the string from growing; a longer message still fits.
  explicit Text(std::size_t reserve) { out_.reserve(reserve); }
  // Adds raw as it stands, without escaping, so it is meant for pieces of JSON and not for text
  // that came from a person.
  Text& operator<<(std::string_view raw) {
    out_ += raw;
    return *this;
  }
  Text& Number(long long value) {
    // A 64-bit number takes at most 20 characters with its sign, so to_chars has room enough and
    // its error code is not asked for.
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out_.append(digits, end);
    return *this;
  }
  Text& Bool(bool value) { return *this << (value ? "true" : "false"); }
  // Quotes without escaping, which suits the fixed words of the tables above.
  Text& Word(std::string_view word) { return *this << "\"" << word << "\""; }
  Text& Pair(long long a, long long b) {
    *this << "[";
    Number(a) << ",";
    return Number(b) << "]";
  }
  // As with the other List, count must not be larger than items; a count of 0 gives [].
  template <typename Items>
  Text& List(const Items& items, int count) {
    *this << "[";
    for (int i = 0; i < count; ++i) {
      if (i > 0) *this << ",";
      Number(static_cast<long long>(items[static_cast<std::size_t>(i)]));
    }
    return *this << "]";
  }
  template <typename Lines>
  Text& Pairs(const Lines& pairs) {
    *this << "[";
    // Lines may be a fixed array or a list that grows, so the commas go by a flag and not by an
    // index.
    bool first = true;
    for (const auto& pair : pairs) {
      if (!first) *this << ",";
      first = false;
      Pair(pair[0], pair[1]);
    }
    return *this << "]";
  }
  // Moves the text out, so the builder is used up after this call.
  std::string Take() { return std::move(out_); }

 private:
  std::string out_;
};

// Each statement writes one value and then the name of the next field. The names are sorted, as
// the library's default object sorts them, inside the view and outside it (kind, version, view). A
// new field goes in at its sorted place, and into ToJson and Read as well.
std::string Encoded(const ViewMessage& m) {
  const SeenTable& t = m.View;
  const SeatView& v = t.View;
  Text j(1024);
  j << "{\"kind\":\"view\",\"version\":";
  // The cast is exact for the versions that Read accepts, as they end at 2^53 - 1.
  j.Number(static_cast<long long>(t.Version)) << ",\"view\":{\"bonuses\":";
  j.Pair(t.Bonuses[0], t.Bonuses[1]) << ",\"bottom_card\":";
  j.Number(t.BottomCard) << ",\"cards\":";
  j.Pair(v.WeCards, v.TheyCards) << ",\"deal_over\":";
  j.Bool(t.DealOver) << ",\"first_seat\":";
  j.Number(t.FirstSeat) << ",\"hand\":";
  j.List(v.Hand, v.HandCount) << ",\"hand_counts\":";
  // One count for each seat in play and not for each place of the array; Read holds the length of
  // this list against players.
  j.List(v.HandCounts, v.Players) << ",\"hand_size\":";
  j.Number(t.HandSize) << ",\"history\":";
  j.Pairs(t.History) << ",\"in_play\":";
  j.Bool(t.InPlay) << ",\"jack_bonuses\":";
  j.Pair(t.JackBonuses[0], t.JackBonuses[1]) << ",\"last_capturer\":";
  j.Number(v.LastCapturer) << ",\"last_card_no_bonus\":";
  j.Bool(v.LastCardMakesNoBonus) << ",\"last_round\":";
  j.Bool(v.LastRound) << ",\"match_over\":";
  j.Bool(t.MatchOver) << ",\"players\":";
  j.Number(v.Players) << ",\"points\":";
  j.Pair(v.WeDealPoints, v.TheyDealPoints) << ",\"rank_seen\":[";
  // Written out by hand because the ranks start at 1, where List would start at place 0.
  for (int rank = 1; rank <= 13; ++rank) {
    if (rank > 1) j << ",";
    j.Number(t.RankSeen[static_cast<std::size_t>(rank)]);
  }
  j << "],\"result\":";
  j.Word(ResultWords[static_cast<std::size_t>(t.Result)]) << ",\"rules\":";
  j.Word(RuleSetWords[static_cast<std::size_t>(t.Rules)]) << ",\"score\":";
  j.Pairs(t.Score) << ",\"seat\":";
  j.Number(v.Seat) << ",\"started\":";
  j.Bool(t.Started) << ",\"stock_left\":";
  j.Number(v.StockLeft) << ",\"table\":";
  j.List(v.Table, v.TableCount) << ",\"target\":";
  j.Number(v.MatchTarget) << ",\"totals\":";
  j.Pair(v.WeTotal, v.TheyTotal) << ",\"turn\":";
  j.Number(t.Turn) << ",\"where\":";
  j.List(v.Where, CardCount) << "}}";
  return j.Take();
}

// Nothing for the events that carry names (Seats), which the library writes.
std::optional<std::string> Encoded(const EventMessage& m) {
  const TableEvent& e = m.Event;
  if (e.Type == EventType::Seats) return std::nullopt;
  Text j(512);
  j << "{\"event\":{";
  switch (e.Type) {
    case EventType::Deal:
      j << "\"first_seat\":";
      // Each case that writes fields ends with a comma, because "type" follows them. Over writes
      // none, which leaves {"type":"over"}.
      j.Number(e.FirstSeat) << ",";
      break;
    case EventType::Play: {
      const PlayOutcome& o = e.Outcome;
      j << "\"capture\":";
      j.Word(CaptureWords[static_cast<std::size_t>(o.Capture)]) << ",\"card\":";
      j.Number(o.CardId) << ",\"deal_over\":";
      j.Bool(o.DealOver) << ",\"jack_bonus\":";
      j.Bool(o.JackBonus) << ",\"match_over\":";
      j.Bool(o.MatchOver) << ",\"new_hands\":";
      j.Bool(o.NewHands) << ",\"remainders\":";
      j.Number(o.Remainders) << ",\"remainders_to\":";
      j.Word(TeamWords[static_cast<std::size_t>(Index(o.RemaindersTo))]) << ",\"seat\":";
      j.Number(o.Seat) << ",\"taken\":";
      j.Number(o.Taken) << ",";
      break;
    }
    // Seats has already returned above; it is named here so that the switch covers the types.
    case EventType::Seats:
    case EventType::Over:
      break;
    case EventType::Step: {
      const Event& s = e.Step;
      j << "\"card\":";
      j.Number(s.Card) << ",\"cards\":";
      j.List(s.Cards, MaxHandSize) << ",\"count\":";
      j.Number(s.Count) << ",\"face_up\":";
      j.Number(s.FaceUp) << ",\"history\":";
      j.Pairs(s.History) << ",\"history_count\":";
      j.Number(s.HistoryCount) << ",\"jack_bonus\":";
      j.Bool(s.JackBonus) << ",\"last_round\":";
      j.Bool(s.LastRound) << ",\"points\":";
      j.Pair(s.Points[0], s.Points[1]) << ",\"result\":";
      j.Word(ResultWords[static_cast<std::size_t>(s.Result)]) << ",\"rows\":";
      j.Pairs(s.Rows) << ",\"seat\":";
      j.Number(s.Seat) << ",\"side\":";
      j.Word(TeamWords[static_cast<std::size_t>(Index(s.Side))]) << ",\"slot\":";
      j.Number(s.Slot) << ",\"target\":";
      j.Number(s.Target) << ",\"totals\":";
      j.Pair(s.Totals[0], s.Totals[1]) << ",";
      break;
    }
  }
  // type sorts after the fields written by the cases, taken, target and totals included, and what
  // sorts after type. That is why the two are written here, after the switch.
  j << "\"type\":";
  j.Word(EventWords[static_cast<std::size_t>(e.Type)]);
  if (e.Type == EventType::Step) {
    j << ",\"what\":";
    j.Word(StepWords[static_cast<std::size_t>(e.Step.Kind) - 1]);
  }
  // Closes the event; kind and version follow it in sorted order.
  j << "},\"kind\":\"event\",\"version\":";
  j.Number(static_cast<long long>(m.Version)) << "}";
  return j.Take();
}

// Ints refuses more than two items and the check here fewer. On a failure out keeps its old value,
// which does no harm in a view where one pair serves several fields, as the whole message is then
// dropped.
void ReadPair(Fields& f, const char* key, int min, int max, std::array<int, 2>& out) {
  std::vector<int> items;
  f.Ints(key, min, max, 2, items);
  if (f.Ok() && items.size() != 2) return f.Fail(key, "is not a pair");
  if (f.Ok()) out = {items[0], items[1]};
}

// Fills the view as it reads instead of waiting for the end: after a first failure w reads nothing
// more, and TryKind hands on nothing of the message. Until then the lists may be short, so the
// copies go by the size of items and not by the size expected.
void Read(Fields& f, ViewMessage& m) {
  SeenTable& t = m.View;
  SeatView& v = t.View;
  f.Unsigned("version", MaxVersion, t.Version);
  const Json* object = f.Object("view");
  if (object == nullptr) return;
  std::string error;
  Fields w(*object, "view", error);
  constexpr int Big = 1 << 24;  // totals and targets are far below this
  w.Bool("started", t.Started);
  w.Int("seat", 0, MaxSeats - 1, v.Seat);
  w.Int("players", 2, 4, v.Players);
  if (w.Ok() && v.Players == 3) w.Fail("players", "is neither 2 nor 4");
  int rules = 0;
  w.Word("rules", RuleSetWords, rules);
  t.Rules = static_cast<RuleSet>(rules);
  // The points are not sent; they come from the book of the rule set. After a failed word rules is
  // 0, which still names a rule set.
  v.Points = RuleBookOf(t.Rules).Points;
  w.Int("hand_size", 1, MaxHandSize, t.HandSize);
  w.Bool("last_card_no_bonus", v.LastCardMakesNoBonus);
  w.Int("target", 0, Big, v.MatchTarget);
  w.Int("turn", 0, MaxSeats - 1, t.Turn);
  w.Int("first_seat", 0, MaxSeats - 1, t.FirstSeat);
  w.Bool("in_play", t.InPlay);
  w.Bool("deal_over", t.DealOver);
  w.Bool("match_over", t.MatchOver);
  int result = 0;
  w.Word("result", ResultWords, result);
  t.Result = static_cast<MatchResult>(result);
  // Used for one list after another; Ints empties it first each time, so a count taken from it
  // belongs to the list just read.
  std::vector<int> items;
  w.Ints("hand", 0, CardCount - 1, MaxHandSize, items);
  v.HandCount = static_cast<int>(items.size());
  std::copy(items.begin(), items.end(), v.Hand.begin());
  w.Ints("table", 0, CardCount - 1, CardCount, items);
  v.TableCount = static_cast<int>(items.size());
  std::copy(items.begin(), items.end(), v.Table.begin());
  w.Ints("hand_counts", 0, MaxHandSize, MaxSeats, items);
  // The list may hold up to MaxSeats counts, but a table for two must bring exactly two.
  if (w.Ok() && static_cast<int>(items.size()) != v.Players) w.Fail("hand_counts", "is not one count a seat");
  std::copy(items.begin(), items.end(), v.HandCounts.begin());
  w.Int("stock_left", 0, CardCount, v.StockLeft);
  w.Bool("last_round", v.LastRound);
  w.Int("bottom_card", 0, CardCount - 1, t.BottomCard);
  w.Ints("where", WhereUnknown, WhereStock, CardCount, items);
  if (w.Ok() && items.size() != CardCount) w.Fail("where", "is not one place a card");
  for (std::size_t i = 0; i < items.size(); ++i) v.Where[i] = static_cast<std::int8_t>(items[i]);
  w.Ints("rank_seen", 0, CardCount, 13, items);  // a jack laid twice counts twice
  if (w.Ok() && items.size() != 13) w.Fail("rank_seen", "is not one count a rank");
  // Undoes the shift made in writing: item 0 is the count of rank 1 and item 12 that of rank 13.
  for (std::size_t i = 0; i < items.size(); ++i) t.RankSeen[i + 1] = static_cast<std::uint8_t>(items[i]);
  w.Int("last_capturer", 0, MaxSeats - 1, v.LastCapturer);
  // Filled and emptied in turn by the three reads below, so each result has to be copied out
  // before the next read.
  std::array<int, 2> pair{};
  ReadPair(w, "cards", 0, CardCount, pair);
  v.WeCards = pair[0], v.TheyCards = pair[1];
  ReadPair(w, "points", -Big, Big, pair);
  v.WeDealPoints = pair[0], v.TheyDealPoints = pair[1];
  ReadPair(w, "totals", -Big, Big, pair);
  v.WeTotal = pair[0], v.TheyTotal = pair[1];
  ReadPair(w, "bonuses", 0, CardCount, t.Bonuses);
  ReadPair(w, "jack_bonuses", 0, CardCount, t.JackBonuses);
  std::vector<std::array<int, 2>> rows;
  w.Pairs("score", -Big, Big, ScoreRows, rows);
  if (w.Ok() && rows.size() != ScoreRows) w.Fail("score", "is not one pair a row");
  std::copy(rows.begin(), rows.end(), t.Score.begin());
  // Unlike score, the history may have fewer lines than its limit, and goes straight into the
  // view's own list.
  w.Pairs("history", -Big, Big, HistoryLines, t.History);
  // Comes after all the reads and before the check below, so an unknown field is reported first.
  w.Finish();
  // The seat's own hand is where its view says it is.
  if (w.Ok() && v.HandCount != v.HandCounts[static_cast<std::size_t>(v.Seat)]) {
    w.Fail("hand", "does not hold as many cards as the seat's count");
  }
  // Passes the inner error to the outer reader, whose Finish has no other way of knowing that the
  // view failed.
  if (!w.Ok()) f.Fail("view", error);
}

Json ToJson(const ErrorMessage& m) {
  return Json{{"kind", "error"}, {"code", ErrorCodeWord(m.Code)}, {"message", m.Message}};
}
void Read(Fields& f, ErrorMessage& m) {
  int code = 0;
  f.Word("code", ErrorWords, code);
  m.Code = static_cast<ErrorCode>(code);
  f.Text("message", m.Message);
}

// Reads the message of kind; the variant's alternatives are tried by their kind word.
template <typename Variant, typename Message>
bool TryKind(std::string_view kind, std::string_view word, Fields& fields, std::optional<Variant>& out) {
  // The result says whether the kind was recognised, not whether the message was good. It is true
  // for a join with a bad seat as well: otherwise Decode would go on to the other kinds and report
  // a known one as unknown.
  if (kind != word) return false;
  // A fresh message, so optional fields that are absent keep their defaults.
  Message message;
  Read(fields, message);
  fields.Finish();
  // Set just on success, so a half-filled message does not get out.
  if (fields.Ok()) out = std::move(message);
  return true;
}

// Kinds and words belong together by place: the third word names the third type. A new kind goes
// into both lists at the same place, and needs a Read overload.
template <typename Variant, typename... Kinds>
DecodeResult<Variant> Decode(std::string_view text, std::size_t limit,
                             const std::array<std::string_view, sizeof...(Kinds)>& words) {
  DecodeResult<Variant> result;
  const std::optional<Json> parsed = ParseObject(text, limit, result.Error);
  if (!parsed) return result;
  const auto kind = parsed->find("kind");
  if (kind == parsed->end() || !kind->is_string()) {
    result.Error = "the message has no kind";
    return result;
  }
  const std::string word = kind->get<std::string>();
  // kind has done its work and is erased, or Finish would refuse it as a field nobody read. parsed
  // is const, so this happens in a copy.
  Json rest = *parsed;
  rest.erase("kind");
  // The kind word becomes the start of the error texts. rest, word and result.Error are all locals
  // of this call, so they outlive fields.
  Fields fields(rest, word, result.Error);
  std::size_t i = 0;
  // The fold runs from left to right and stops at the first match, so i keeps step with Kinds. For
  // a client's "move", hello and join answer false, the third call reads the message, and i ends
  // at 3.
  const bool known = (TryKind<Variant, Kinds>(word, words[i++], fields, result.Message) || ...);
  if (!known) result.Error = "unknown kind \"" + Fields::Printable(word) + "\"";
  // Keeps the promise to the callers: a message is there exactly when Error is empty.
  if (!result.Error.empty()) result.Message.reset();
  return result;
}

}  // namespace

bool IsPlayerName(std::string_view name) { return FitsName(name); }

std::string_view RuleSetWord(RuleSet rules) { return RuleSetWords[static_cast<std::size_t>(rules)]; }

std::optional<RuleSet> RuleSetOfWord(std::string_view word) {
  const auto index = IndexOfWord(RuleSetWords, word);
  if (!index) return std::nullopt;
  return static_cast<RuleSet>(*index);
}

// Compares whole rule books, so one that differs in a single point matches no set. Such a book,
// too, is given as Vuzla, so the answer alone does not prove a match.
RuleSet RuleSetOf(const MatchRules& rules) {
  for (const RuleSet set : RuleSets) {
    if (RuleBookOf(set) == rules.Book) return set;
  }
  return RuleSet::Vuzla;
}

std::string_view ErrorCodeWord(ErrorCode code) { return ErrorWords[static_cast<std::size_t>(code)]; }

// Compares all the parts whatever the type, so values left over in a part that the type does not
// use make two events differ. Outcome is compared field by field; a field added to PlayOutcome
// must be added here.
bool TableEvent::operator==(const TableEvent& o) const {
  const PlayOutcome& a = Outcome;
  const PlayOutcome& b = o.Outcome;
  return Type == o.Type && FirstSeat == o.FirstSeat && SeatsNow == o.SeatsNow && Step == o.Step && a.Seat == b.Seat &&
         a.CardId == b.CardId && a.Capture == b.Capture && a.JackBonus == b.JackBonus && a.Taken == b.Taken &&
         a.NewHands == b.NewHands && a.Remainders == b.Remainders && a.RemaindersTo == b.RemaindersTo &&
         a.DealOver == b.DealOver && a.MatchOver == b.MatchOver;
}

bool SeenTable::operator==(const SeenTable& o) const {
  const SeatView& a = View;
  const SeatView& b = o.View;
  // Compares the counts before the cards, and && stops at a difference, so the ranges compared
  // have the same length in both. Places past HandCount, TableCount or Players are not compared:
  // they are not sent either, and may hold anything.
  const bool views = a.Seat == b.Seat && a.Players == b.Players && a.Points == b.Points &&
                     a.LastCardMakesNoBonus == b.LastCardMakesNoBonus && a.HandCount == b.HandCount &&
                     std::equal(a.Hand.begin(), a.Hand.begin() + a.HandCount, b.Hand.begin()) &&
                     a.TableCount == b.TableCount &&
                     std::equal(a.Table.begin(), a.Table.begin() + a.TableCount, b.Table.begin()) &&
                     std::equal(a.HandCounts.begin(), a.HandCounts.begin() + a.Players, b.HandCounts.begin()) &&
                     a.StockLeft == b.StockLeft && a.LastRound == b.LastRound && a.Where == b.Where &&
                     a.LastCapturer == b.LastCapturer && a.WeCards == b.WeCards &&
                     a.TheyCards == b.TheyCards && a.WeDealPoints == b.WeDealPoints &&
                     a.TheyDealPoints == b.TheyDealPoints && a.WeTotal == b.WeTotal &&
                     a.TheyTotal == b.TheyTotal && a.MatchTarget == b.MatchTarget;
  return views && Version == o.Version && Started == o.Started && Turn == o.Turn &&
         FirstSeat == o.FirstSeat && HandSize == o.HandSize && Rules == o.Rules && InPlay == o.InPlay &&
         DealOver == o.DealOver && MatchOver == o.MatchOver && Result == o.Result &&
         BottomCard == o.BottomCard && RankSeen == o.RankSeen && Bonuses == o.Bonuses &&
         JackBonuses == o.JackBonuses && Score == o.Score && History == o.History;
}

std::string EncodeClient(const ClientMessage& message) {
  // -1 asks for one line without spaces. replace puts U+FFFD in place of bytes that are not valid
  // UTF-8, where the library's default would throw.
  return std::visit([](const auto& m) { return ToJson(m).dump(-1, ' ', false, Json::error_handler_t::replace); }, message);
}

std::string EncodeServer(const ServerMessage& message) {
  if (const auto* view = std::get_if<ViewMessage>(&message)) return Encoded(*view);
  if (const auto* event = std::get_if<EventMessage>(&message)) {
    // Encoded gives nothing for a Seats event, which then goes on to the library below; the names
    // in it need the escaping that Text does not do.
    if (auto text = Encoded(*event)) return std::move(*text);
  }
  return std::visit([](const auto& m) { return ToJson(m).dump(-1, ' ', false, Json::error_handler_t::replace); }, message);
}

// The words stand in the order of the types before them. Clients have their own size limit, apart
// from the one for a server's messages, and kinds that just a server sends, such as view, are
// unknown here.
DecodeResult<ClientMessage> DecodeClient(std::string_view text) {
  return Decode<ClientMessage, HelloMessage, JoinMessage, MoveMessage, ResyncMessage, PingMessage,
                PongMessage, ProveMessage>(text, MaxClientMessageBytes,
                                           {"hello", "join", "move", "resync", "ping", "pong", "prove"});
}

// As above, types and words go by place. hello, ping and pong are in both lists, as either side
// may send them.
DecodeResult<ServerMessage> DecodeServer(std::string_view text) {
  return Decode<ServerMessage, HelloMessage, JoinedMessage, EventMessage, ViewMessage, ErrorMessage,
                PingMessage, PongMessage>(text, MaxServerMessageBytes,
                                          {"hello", "joined", "event", "view", "error", "ping", "pong"});
}

std::string VersionMismatchText(int ours, int theirs) {
  return "this side speaks version " + std::to_string(ours) + " of the Vuzla table protocol and the other side version " +
         std::to_string(theirs) + ": both need the same version of the game";
}

}  // namespace vuzla::net
