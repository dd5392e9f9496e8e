/*
 * Turns moves, events, seat views and whole matches into bytes and back. Each has one field list,
 * a template that Encode runs over a Writing and Decode over a Reading, so both directions visit
 * the same fields in the same order. Encode puts a tag and the version in front; Decode checks
 * both, fills a fresh value and accepts it only if the input is then used up. The public decoders
 * finally test the value's ranges, and for a match also where its cards lie; a refusal at any
 * stage gives std::nullopt.
 */
#include "rules/Encoding.h"

#include "rules/Bytes.h"

namespace vuzla {
namespace {

// What each encoding starts with, before the version.
enum Tag : unsigned { MoveTag = 'M', EventTag = 'E', ViewTag = 'V', MatchTag = 'W' };

// One list of fields serves both ways: Writing puts each field out, Reading fills it in.
struct Writing {
  ByteWriter out;
  void I8(const std::int8_t& n) { out.I8(n); }
  void U8(const std::uint8_t& n) { out.U8(n); }
  void Bool(const bool& b) { out.Bool(b); }
  void I16(const std::int16_t& n) { out.I16(n); }
  // Goes out through the signed 16-bit call with its bits unchanged: 40000 is written as -25536,
  // and the cast in Reading::U16 makes it 40000 again.
  void U16(const std::uint16_t& n) { out.I16(static_cast<std::int16_t>(n)); }
  void I32(const std::int32_t& n) { out.I32(n); }
  template <typename E>
  void Enum(const E& e) {
    // One byte for any enum, so an enumerator above 255 would not survive the trip.
    out.U8(static_cast<unsigned>(e));
  }
};

// Must offer the same method names as Writing, since the field lists are compiled against both.
struct Reading {
  ByteReader in;
  void I8(std::int8_t& n) { n = static_cast<std::int8_t>(in.I8()); }
  void U8(std::uint8_t& n) { n = static_cast<std::uint8_t>(in.U8()); }
  void Bool(bool& b) { b = in.Bool(); }
  void I16(std::int16_t& n) { n = static_cast<std::int16_t>(in.I16()); }
  void U16(std::uint16_t& n) { n = static_cast<std::uint16_t>(in.I16()); }
  void I32(std::int32_t& n) { n = in.I32(); }
  template <typename E>
  void Enum(E& e) {
    // Any byte is accepted here, even one that names no enumerator; the Sound checks refuse those
    // once the whole value is read.
    e = static_cast<E>(in.U8());
  }
};

// The second parameter is deduced as const when writing and as non-const when reading, which lets
// one list serve both.
template <typename IO, typename M>
void MoveFields(IO& io, M& move) {
  io.I8(move.Seat);
  io.I8(move.Card);
}

// Every field goes out whatever the event's kind, so all events encode to the same length and a
// reader need not look at Kind first.
template <typename IO, typename E>
void EventFields(IO& io, E& e) {
  io.Enum(e.Kind);
  io.I8(e.Seat);
  io.I8(e.Card);
  io.I8(e.Slot);
  io.I8(e.Count);
  io.Enum(e.Side);
  io.Bool(e.JackBonus);
  io.Bool(e.LastRound);
  io.Enum(e.Result);
  io.U8(e.FaceUp);
  for (auto& card : e.Cards) io.I8(card);
  for (auto& row : e.Rows)
    for (auto& n : row) io.I16(n);
  for (auto& n : e.Points) io.I16(n);
  for (auto& n : e.Totals) io.I32(n);
  io.I32(e.Target);
  // The count does not shorten what follows: all HistoryLines lines are written, used or not.
  io.I8(e.HistoryCount);
  for (auto& line : e.History)
    for (auto& n : line) io.I32(n);
}

// The rules whole, rule book and all, so that any row plays on the far side.
template <typename IO, typename R>
void RuleFields(IO& io, R& rules) {
  io.U8(rules.PlayerCount);
  auto& book = rules.Book;
  io.U8(book.HandSize);
  io.U8(book.Points.TenOfDiamonds);
  io.U8(book.Points.TwoOfClubs);
  io.U16(book.Points.OnePointRanks);
  for (auto& line : book.PageLines) {
    io.Enum(line.Row);
    io.Enum(line.Label);
  }
  io.Enum(book.Bonus);
  io.Enum(book.LastCard);
  for (auto& target : book.Targets) io.I32(target);
  io.I32(book.TargetCount);
  io.I32(book.DefaultTarget);
  io.I16(rules.TargetScore);
}

}  // namespace

// Match's own fields, which only the rules and its coding see.
struct MatchCoding {
  // Arrays go out whole, including slots past their counts. Changing the order here, or adding a
  // field, changes the layout of every stored match, so EncodingVersion has to change with it.
  template <typename IO, typename M>
  static void Fields(IO& io, M& m) {
    RuleFields(io, m.rules_);
    for (auto& card : m.deck_) io.U8(card);
    for (auto& hand : m.hands_)
      for (auto& card : hand) io.U8(card);
    for (auto& n : m.handCount_) io.U8(n);
    for (auto& card : m.table_) io.U8(card);
    for (auto& pile : m.captured_)
      for (auto& card : pile) io.U8(card);
    for (auto& n : m.capturedCount_) io.U8(n);
    for (auto& n : m.rankSeen_) io.U8(n);
    for (auto& n : m.bonusCount_) io.U8(n);
    for (auto& n : m.jackBonusCount_) io.U8(n);
    io.U8(m.tableCount_);
    io.U8(m.deckPos_);
    io.U8(m.playedThisRound_);
    io.U8(m.jacksReturned_);
    io.I8(m.turn_);
    io.I8(m.firstSeat_);
    io.I8(m.lastPlayed_);
    io.I8(m.lastCapturer_);
    io.Bool(m.lastRound_);
    io.Bool(m.firstDealDone_);
    io.Bool(m.dealOver_);
    io.Bool(m.inPlay_);
    io.Bool(m.matchOver_);
    io.Bool(m.historyReset_);
    io.Enum(m.result_);
    io.I32(m.matchTarget_);
    io.I16(m.historyCount_);
    for (auto& row : m.scoreTable_)
      for (auto& n : row) io.I16(n);
    for (auto& n : m.dealPoints_) io.I16(n);
    for (auto& n : m.total_) io.I32(n);
    for (auto& line : m.history_)
      for (auto& n : line) io.I32(n);
    for (auto& play : m.roundPlays_) {
      io.U8(play.CardId);
      io.U8(play.Taken);
    }
    io.I8(m.roundFirstCapturer_);
  }

  static bool Sound(const Match& m);
};

namespace {

template <typename IO, typename V>
void ViewFields(IO& io, V& v) {
  RuleFields(io, v.Rules);
  io.I8(v.Seat);
  io.I8(v.Turn);
  io.I8(v.FirstSeat);
  io.I8(v.LastCapturer);
  io.Bool(v.LastRound);
  io.Bool(v.DealOver);
  io.Enum(v.Result);
  for (auto& hand : v.Hands)
    for (auto& card : hand) io.I8(card);
  for (auto& n : v.HandCounts) io.I8(n);
  for (auto& card : v.Table) io.I8(card);
  io.I8(v.TableCount);
  io.I8(v.StockLeft);
  for (auto& card : v.FaceUpStock) io.I8(card);
  io.I8(v.FaceUpCount);
  for (auto& where : v.Where) io.I8(where);
  for (auto& n : v.Captured) io.U8(n);
  for (auto& n : v.Bonuses) io.U8(n);
  for (auto& n : v.JackBonuses) io.U8(n);
  for (auto& row : v.Rows)
    for (auto& n : row) io.I16(n);
  for (auto& n : v.DealPoints) io.I16(n);
  for (auto& n : v.Totals) io.I32(n);
  io.I32(v.MatchTarget);
  io.I8(v.HistoryCount);
  for (auto& line : v.History)
    for (auto& n : line) io.I32(n);
}

// The list comes in as a generic lambda because a function template cannot itself be passed as an
// argument.
template <typename T, typename Fields>
std::string Encode(Tag tag, const T& value, Fields fields) {
  Writing io;
  io.out.U8(tag);
  io.out.U8(EncodingVersion);
  fields(io, value);
  return io.out.Bytes();
}

template <typename T, typename Fields>
std::optional<T> Decode(Tag tag, std::string_view bytes, Fields fields) {
  Reading io{ByteReader(bytes)};
  // The order matters: || evaluates left to right, so the first byte is compared with the tag and
  // the second with the version, as Encode wrote them.
  if (io.in.U8() != tag || io.in.U8() != EncodingVersion) return std::nullopt;
  T value;
  fields(io, value);
  // Checked only after the last field, because only then is it known whether the input had the
  // right length.
  if (!io.in.Done()) return std::nullopt;
  return value;
}

// Both ends are included, so IsCard takes 0 to CardCount - 1.
bool Within(int n, int lowest, int highest) { return n >= lowest && n <= highest; }
bool IsCard(int id) { return Within(id, 0, CardCount - 1); }
bool IsCardOrHidden(int id) { return id == HiddenCard || IsCard(id); }
bool IsSide(Team team) { return team == Team::We || team == Team::They; }
// Relies on WeLost being the last enumerator; a result added after it would be refused until this
// bound moves.
bool IsResult(MatchResult r) { return Within(static_cast<int>(r), 0, static_cast<int>(MatchResult::WeLost)); }

bool Sound(const Event& e) {
  // The lower bound -1 for Seat and Slot admits the defaults of events that concern no seat or
  // slot. Kind starts at 1, so a zero byte there is refused.
  bool sound = Within(static_cast<int>(e.Kind), 1, EventKinds) && Within(e.Seat, -1, MaxSeats - 1) &&
               IsCardOrHidden(e.Card) && Within(e.Slot, -1, MaxHandSize - 1) &&
               Within(e.Count, 0, CardCount) && IsSide(e.Side) && IsResult(e.Result) &&
               Within(e.HistoryCount, 0, HistoryLines);
  for (const int card : e.Cards) sound = sound && IsCardOrHidden(card);
  return sound;
}

bool Sound(const RuleBook& book) {
  // The enum bounds name the last enumerator of each, so a new last value must be put here too.
  // HandSize is held to MaxHandSize, which the hand arrays rely on when MatchCoding::Sound walks
  // them.
  bool sound = Within(book.HandSize, 1, MaxHandSize) && Within(book.TargetCount, 0, MaxTargets) &&
               Within(static_cast<int>(book.Bonus), 0, static_cast<int>(BonusWord::Zing)) &&
               Within(static_cast<int>(book.LastCard), 0, static_cast<int>(LastCardBonus::NotWithFourPlayers));
  for (const ScoreLine& line : book.PageLines) {
    sound = sound && Within(line.Row, 0, ScoreRows - 1) &&
            Within(static_cast<int>(line.Label), 0, static_cast<int>(ScoreLabel::Bonus));
  }
  return sound;
}

bool Sound(const TableView& v) {
  // The seat fields are measured against the view's own player count: with two players seat 2 is
  // refused, with four it passes.
  const int players = v.Rules.PlayerCount;
  bool sound = (players == 2 || players == 4) && Sound(v.Rules.Book) &&
               Within(v.Seat, 0, players - 1) && Within(v.Turn, 0, players - 1) &&
               Within(v.FirstSeat, 0, players - 1) && Within(v.LastCapturer, 0, players - 1) &&
               IsResult(v.Result) && Within(v.TableCount, 0, CardCount) &&
               Within(v.StockLeft, 0, CardCount) &&
               Within(v.FaceUpCount, 0, static_cast<int>(v.FaceUpStock.size())) &&
               Within(v.HistoryCount, 0, HistoryLines);
  for (const auto& hand : v.Hands)
    for (const int card : hand) sound = sound && IsCardOrHidden(card);
  for (const int n : v.HandCounts) sound = sound && Within(n, 0, MaxHandSize);
  for (const int card : v.Table) sound = sound && IsCardOrHidden(card);
  for (const int card : v.FaceUpStock) sound = sound && IsCardOrHidden(card);
  // Accepts everything from WhereUnknown to WhereStock, so these two must remain the lowest and
  // highest values of Where.
  for (const int where : v.Where) sound = sound && Within(where, WhereUnknown, WhereStock);
  return sound;
}

}  // namespace

// Works in two stages: first the plain ranges, then the cards, each of which is followed to the
// place it lies in. The second stage uses values the first has checked.
bool MatchCoding::Sound(const Match& m) {
  const int players = m.rules_.PlayerCount;
  const auto seat = [&](int n) { return Within(n, 0, players - 1); };
  bool sound = (players == 2 || players == 4) && vuzla::Sound(m.rules_.Book) &&
               Within(m.tableCount_, 0, CardCount) && Within(m.deckPos_, 0, CardCount) &&
               Within(m.playedThisRound_, 0, static_cast<int>(m.roundPlays_.size())) &&
               Within(m.jacksReturned_, 0, 4) && seat(m.turn_) && seat(m.firstSeat_) &&
               seat(m.lastPlayed_) && seat(m.lastCapturer_) && seat(m.roundFirstCapturer_) &&
               IsResult(m.result_) && Within(m.historyCount_, 0, HistoryLines);
  // Leaves before the loops below, which use the table and round counts as array bounds; going on
  // with a bad count would read past the arrays.
  if (!sound) return false;
  // The deal's order is the whole pack; a card lies in one hand, the table or one side's
  // tricks at most.
  // A match never dealt has no order yet.
  const bool neverDealt = m.deckPos_ == 0 && !m.firstDealDone_ && !m.inPlay_ && !m.dealOver_;
  std::array<int, CardCount> inDeck{}, placed{};
  for (const int card : m.deck_) {
    // The count is read before it is raised, so a card's first appearance sees 0 and a second sees
    // 1 and refuses the match. A match never dealt may repeat cards, but each entry must still be
    // a card.
    if (!IsCard(card) || (inDeck[std::size_t(card)]++ > 0 && !neverDealt)) return false;
  }
  // Tests and marks in one go: the first call for a card succeeds, a later one fails, so a card
  // both in a hand and on the table is caught. IsCard comes first to keep a bad id from indexing
  // placed. Call it once for each occupied slot.
  const auto place = [&](int card) { return IsCard(card) && placed[std::size_t(card)]++ == 0; };
  for (int s = 0; s < MaxSeats; ++s) {
    const int count = m.handCount_[std::size_t(s)];
    // The limit is the match's own hand size, and seats beyond the player count must be empty: in
    // a game for two, seats 2 and 3 hold nothing.
    if (count > m.rules_.Book.HandSize || (s >= players && count > 0)) return false;
    for (int i = 0; i < count; ++i) sound = sound && place(m.hands_[std::size_t(s)][std::size_t(i)]);
  }
  for (int i = 0; i < m.tableCount_; ++i) sound = sound && place(m.table_[std::size_t(i)]);
  for (int side = 0; side < 2; ++side) {
    for (int i = 0; i < m.capturedCount_[std::size_t(side)]; ++i) sound = sound && place(m.captured_[std::size_t(side)][std::size_t(i)]);
  }
  // Checked as card ids only and not given to place, since a card played this round may already be
  // counted on the table or in the tricks.
  for (int i = 0; i < m.playedThisRound_; ++i) sound = sound && IsCard(m.roundPlays_[std::size_t(i)].CardId);
  // A jack returned under the stock at the opening keeps its count and counts again
  // when it is played.
  for (const int n : m.rankSeen_) sound = sound && Within(n, 0, 4 + m.jacksReturned_);
  return sound;
}

// The bytes hold every hand and the order of the stock, so they tell more than any one seat may
// see; EncodeView is the form for a seat.
std::string EncodeMatch(const Match& match) {
  return Encode(MatchTag, match, [](auto& io, const auto& m) { MatchCoding::Fields(io, m); });
}

std::optional<Match> DecodeMatch(std::string_view bytes) {
  std::optional<Match> match =
      Decode<Match>(MatchTag, bytes, [](auto& io, auto& m) { MatchCoding::Fields(io, m); });
  // The test for a value comes first, since Sound needs a decoded match to look at.
  if (match && !MatchCoding::Sound(*match)) return std::nullopt;
  return match;
}

std::string EncodeMove(const Move& move) {
  return Encode(MoveTag, move, [](auto& io, const auto& m) { MoveFields(io, m); });
}

std::optional<Move> DecodeMove(std::string_view bytes) {
  std::optional<Move> move = Decode<Move>(MoveTag, bytes, [](auto& io, auto& m) { MoveFields(io, m); });
  // A move does not say how many play, so any seat below MaxSeats passes here; whether that seat
  // may play that card is for the match to decide. Unlike in an event, a hidden card (-1) is
  // refused, as a play has to name its card.
  if (move && (!Within(move->Seat, 0, MaxSeats - 1) || !IsCard(move->Card))) return std::nullopt;
  return move;
}

// Writes the event as given and hides nothing: pass it through SeenBy first when it goes to a
// seat, or the other hands' cards travel with it.
std::string EncodeEvent(const Event& event) {
  return Encode(EventTag, event, [](auto& io, const auto& e) { EventFields(io, e); });
}

std::optional<Event> DecodeEvent(std::string_view bytes) {
  std::optional<Event> event = Decode<Event>(EventTag, bytes, [](auto& io, auto& e) { EventFields(io, e); });
  if (event && !Sound(*event)) return std::nullopt;
  return event;
}

std::string EncodeView(const TableView& view) {
  return Encode(ViewTag, view, [](auto& io, const auto& v) { ViewFields(io, v); });
}

std::optional<TableView> DecodeView(std::string_view bytes) {
  std::optional<TableView> view =
      Decode<TableView>(ViewTag, bytes, [](auto& io, auto& v) { ViewFields(io, v); });
  // Apart from the ranges, the view is not compared with any match: a view that passes is well
  // formed, not necessarily up to date.
  if (view && !Sound(*view)) return std::nullopt;
  return view;
}

}  // namespace vuzla
