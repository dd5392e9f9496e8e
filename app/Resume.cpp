#include "app/Resume.h"

#include <string_view>

#include "rules/Bytes.h"

namespace vuzla {

ResumePoint TakeResumePoint(const Game& game, const Random& generator) {
  const MatchStanding standing = game.match().Standing();
  ResumePoint point;
  point.WeTotal = standing.WeTotal;
  point.TheyTotal = standing.TheyTotal;
  point.MatchTarget = standing.MatchTarget;
  point.HistoryCount = standing.HistoryCount;
  for (std::size_t i = 0; i < point.WeHistory.size(); ++i) {
    point.WeHistory[i] = standing.History[i][0];
    point.TheyHistory[i] = standing.History[i][1];
  }
  point.MatchOver = standing.MatchOver;
  point.HistoryReset = standing.HistoryReset;
  point.FirstDealDone = standing.FirstDealDone;
  point.LastSeat = standing.LastSeat;
  point.Generator = generator.Save();
  return point;
}

MatchStanding StandingOf(const ResumePoint& point, const Settings& settings) {
  MatchStanding standing;
  standing.WeTotal = point.WeTotal;
  standing.TheyTotal = point.TheyTotal;
  standing.MatchTarget = point.MatchTarget;
  standing.HistoryCount = point.HistoryCount;
  for (std::size_t i = 0; i < point.WeHistory.size(); ++i) {
    standing.History[i] = {point.WeHistory[i], point.TheyHistory[i]};
  }
  standing.MatchOver = point.MatchOver;
  standing.HistoryReset = point.HistoryReset;
  standing.FirstDealDone = point.FirstDealDone;
  standing.LastSeat = point.LastSeat;
  // Before the first deal the target is the one a new match starts with.
  if (!point.FirstDealDone) standing.MatchTarget = Match(MatchRulesOf(settings)).MatchTarget();
  return standing;
}

void ResumeAt(Game& game, Random& generator, const ResumePoint& point) {
  game.match().Resume(StandingOf(point, game.settings()));
  generator.Restore(point.Generator);
  game.NewDeal();
}

namespace {

// The point as bytes: "VZRP" and a version, then every field in order, numbers least
// significant byte first.
constexpr std::string_view PointMark = "VZRP";
constexpr unsigned PointVersion = 1;
// A point kept before it had an encoding of its own was the struct's bytes as the
// 64-bit little-endian builds lay it out: the same fields in the same order, with one
// byte of padding after the three flags.
constexpr std::size_t OldPointSize = 96;

void WriteFields(ByteWriter& out, const ResumePoint& point) {
  for (const int n : {point.WeTotal, point.TheyTotal, point.MatchTarget, point.HistoryCount}) out.I32(n);
  for (const int n : point.WeHistory) out.I32(n);
  for (const int n : point.TheyHistory) out.I32(n);
  out.Bool(point.MatchOver);
  out.Bool(point.HistoryReset);
  out.Bool(point.FirstDealDone);
  out.I32(point.LastSeat);
  for (const std::uint64_t word : point.Generator) out.U64(word);
}

void ReadFields(ByteReader& in, ResumePoint& point, bool padded) {
  for (int* n : {&point.WeTotal, &point.TheyTotal, &point.MatchTarget, &point.HistoryCount}) *n = in.I32();
  for (int& n : point.WeHistory) n = in.I32();
  for (int& n : point.TheyHistory) n = in.I32();
  point.MatchOver = in.Bool();
  point.HistoryReset = in.Bool();
  point.FirstDealDone = in.Bool();
  if (padded) in.U8();
  point.LastSeat = in.I32();
  for (std::uint64_t& word : point.Generator) word = in.U64();
}

}  // namespace

std::string EncodeResumePoint(const ResumePoint& point) {
  ByteWriter out;
  for (const char c : PointMark) out.U8(static_cast<unsigned char>(c));
  out.U8(PointVersion);
  WriteFields(out, point);
  return out.Bytes();
}

std::optional<ResumePoint> DecodeResumePoint(const std::string& bytes, const Settings& settings) {
  ResumePoint point;
  ByteReader in(bytes);
  if (bytes.starts_with(PointMark)) {
    for (std::size_t i = 0; i < PointMark.size(); ++i) in.U8();
    if (in.U8() != PointVersion) return std::nullopt;
    ReadFields(in, point, false);
  } else if (bytes.size() == OldPointSize) {
    ReadFields(in, point, true);
  } else {
    return std::nullopt;
  }
  if (!in.Done()) return std::nullopt;
  constexpr int Far = 1 << 20;  // far above any total a match reaches
  const auto within = [](int n, int lowest, int highest) { return n >= lowest && n <= highest; };
  bool sound = within(point.WeTotal, 0, Far) && within(point.TheyTotal, 0, Far) &&
               within(point.MatchTarget, 0, Far) && within(point.HistoryCount, 0, 5) &&
               within(point.LastSeat, 0, settings.PlayerCount - 1);
  for (std::size_t i = 0; i < point.WeHistory.size(); ++i)
    sound = sound && within(point.WeHistory[i], 0, Far) && within(point.TheyHistory[i], 0, Far);
  if (!sound) return std::nullopt;
  return point;
}

}  // namespace vuzla
