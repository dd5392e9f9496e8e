/*
 * Converts match tallies to JSON and back, and adds decided matches to them. One table of figures
 * drives both reading and writing, so the two agree on names. Reading is all or nothing: a file
 * with one wrong entry is set aside and empty statistics are returned. Changes to the kept file go
 * through Update, which locks, loads, applies the change and saves. The adding methods stop at the
 * largest int, since a wrapped, negative count would be refused at the next load.
 */
#include "setup/Statistics.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <limits>
#include <optional>

#include "rules/Reachable.h"

namespace vuzla {
namespace {

// Save writes this number and Load accepts no other, so raising it alone makes Load set aside the
// files already kept.
constexpr int Format = 1;

// The figures of a tally under their names in the file, in the order they are written.
struct Field {
  const char* Name;
  int Tally::*Count;
  int MatchTally::*DealCount;
  bool Later = false;  // a figure files kept before it was counted lack: 0 then
};
// Exactly one of the two member pointers is set in each row, which FieldOf relies on. A row added
// here without Later makes Load refuse the files already kept.
constexpr Field Fields[] = {
    {"played", &Tally::Played, nullptr},
    {"won", &Tally::Won, nullptr},
    {"lost", &Tally::Lost, nullptr},
    {"deals", nullptr, &MatchTally::Deals},
    {"pointsFor", nullptr, &MatchTally::PointsFor},
    {"pointsAgainst", nullptr, &MatchTally::PointsAgainst},
    {"bonusFor", nullptr, &MatchTally::BonusFor},
    {"bonusAgainst", nullptr, &MatchTally::BonusAgainst},
    {"bestDeal", nullptr, &MatchTally::BestDeal},
    {"hints", nullptr, &MatchTally::Hints, true},
    {"streak", &Tally::Streak, nullptr},
    {"longestStreak", &Tally::LongestStreak, nullptr},
};

int& FieldOf(Tally& tally, const Field& field) {
  return field.Count ? tally.*field.Count : tally.Deals.*field.DealCount;
}

// A count as the file holds it: a whole number from 0 up that fits an int.
std::optional<int> Count(const QJsonValue& value) {
  if (!value.isDouble()) return std::nullopt;
  const double n = value.toDouble();
  // The range is tested before the cast because converting a double that does not fit is
  // undefined. A fraction fails the last test: 2.5 casts to 2, which differs.
  if (n < 0 || n > std::numeric_limits<int>::max() || n != double(qint64(n))) return std::nullopt;
  return int(n);
}

std::optional<RuleSet> RulesNamed(const QString& name) {
  // The position in RuleSetNames is the value of the enum, and Save indexes by it too, so both
  // must keep the same order.
  for (std::size_t i = 0; i < RuleSetNames.size(); ++i)
    if (name == RuleSetNames[i]) return RuleSet(i);
  return std::nullopt;
}

// The strength an entry was played at: Normal when it says none (kept before the
// strengths were offered); nothing when it names no strength.
std::optional<Strength> OpponentsOf(const QJsonObject& entry) {
  if (!entry.contains("opponents")) return Strength::Normal;
  const QJsonValue word = entry.value("opponents");
  if (!word.isString()) return std::nullopt;
  return StrengthOfWord(word.toString().toStdString());
}

QString WordOf(Strength strength) {
  // A string_view need not end in a zero, so its size is passed along.
  const std::string_view word = StrengthWord(strength);
  return QString::fromUtf8(word.data(), qsizetype(word.size()));
}

int Sum(int a, int b) {  // counts stop at the largest int rather than wrap
  // Testing a against max - b avoids overflowing in the test itself, provided b is not negative.
  // With a = 2147483600 and b = 100 the limit is 2147483547, so the result is the largest int.
  return a > std::numeric_limits<int>::max() - b ? std::numeric_limits<int>::max() : a + b;
}

}  // namespace

void MatchTally::AddDeal(int pointsFor, int pointsAgainst, int bonusFor, int bonusAgainst) {
  // Must come before Deals is raised, as Deals == 0 marks the first deal.
  BestDeal = Deals == 0 ? pointsFor : std::max(BestDeal, pointsFor);
  Deals = Sum(Deals, 1);
  PointsFor = Sum(PointsFor, pointsFor);
  PointsAgainst = Sum(PointsAgainst, pointsAgainst);
  BonusFor = Sum(BonusFor, bonusFor);
  BonusAgainst = Sum(BonusAgainst, bonusAgainst);
}

bool MatchTally::Consistent() const {
  // Widened so that the products below are worked out in 64 bits.
  const qint64 deals = Deals;
  if (Deals < 0 || PointsFor < 0 || PointsAgainst < 0 || BonusFor < 0 || BonusAgainst < 0 || BestDeal < 0 || Hints < 0)
    return false;
  // Hints is left out here: hints without a closed deal are accepted.
  if (Deals == 0) return PointsFor == 0 && PointsAgainst == 0 && BonusFor == 0 && BonusAgainst == 0 && BestDeal == 0;
  return PointsFor <= deals * MostDealPoints && PointsAgainst <= deals * MostDealPoints &&
         qint64(BonusFor) + BonusAgainst <= deals * MostBonusesInADeal && BestDeal <= PointsFor &&
         BestDeal <= MostDealPoints;
}

// The match must hold at least one deal, because Load refuses a tally with more matches than
// deals.
void Statistics::RecordMatch(const TallyKey& key, const MatchTally& deals, bool won) {
  Tally& tally = tallies_[key];
  // Stopping only Played would let Won + Lost grow past it, and Load would then refuse the file.
  if (tally.Played == std::numeric_limits<int>::max()) return;
  // Read before the deals are added below; afterwards it would no longer tell whether a best deal
  // exists to compare with.
  const bool firstDeals = tally.Deals.Deals == 0;
  tally.Played = Sum(tally.Played, 1);
  (won ? tally.Won : tally.Lost) = Sum(won ? tally.Won : tally.Lost, 1);
  tally.Deals.Deals = Sum(tally.Deals.Deals, deals.Deals);
  tally.Deals.PointsFor = Sum(tally.Deals.PointsFor, deals.PointsFor);
  tally.Deals.PointsAgainst = Sum(tally.Deals.PointsAgainst, deals.PointsAgainst);
  tally.Deals.BonusFor = Sum(tally.Deals.BonusFor, deals.BonusFor);
  tally.Deals.BonusAgainst = Sum(tally.Deals.BonusAgainst, deals.BonusAgainst);
  tally.Deals.Hints = Sum(tally.Deals.Hints, deals.Hints);
  if (deals.Deals > 0)
    tally.Deals.BestDeal = firstDeals ? deals.BestDeal : std::max(tally.Deals.BestDeal, deals.BestDeal);
  // Win, win, loss, win gives streaks of 1, 2, 0, 1 and a longest of 1, 2, 2, 2; the longest is
  // therefore taken after the streak changes.
  tally.Streak = won ? Sum(tally.Streak, 1) : 0;
  tally.LongestStreak = std::max(tally.LongestStreak, tally.Streak);
}

Statistics Statistics::Load(KeptFiles& files) {
  Statistics kept;
  const std::optional<QByteArray> bytes = files.Read(Kept::Statistics);
  // No file is an ordinary first start, so nothing is set aside.
  if (!bytes) return kept;
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(*bytes, &error);
  if (error.error != QJsonParseError::NoError) {
    files.SetAside(Kept::Statistics, "does not parse (" + error.errorString() + ")");
    return kept;
  }
  // Returns fresh statistics rather than kept, which may already hold entries read before the
  // fault.
  const auto wrong = [&files](const QString& why) {
    files.SetAside(Kept::Statistics, why);
    return Statistics{};
  };
  // Gives an empty object when the document is not one, so it can be taken before the check.
  const QJsonObject top = document.object();
  if (!document.isObject() || !top.value("tallies").isArray())
    return wrong("is not a statistics file");
  if (top.value("format") != QJsonValue(Format)) return wrong("is of another format");
  for (const QJsonValue& entry : top.value("tallies").toArray()) {
    const QJsonObject object = entry.toObject();
    const std::optional<RuleSet> rules = RulesNamed(object.value("rules").toString());
    const std::optional<int> players = Count(object.value("players"));
    const std::optional<Strength> opponents = OpponentsOf(object);
    const QJsonValue practice = object.value("practice");
    if (!entry.isObject() || !rules || !players || (*players != 2 && *players != 4) || !opponents ||
        !(practice.isUndefined() || practice.isBool()))
      return wrong("holds an entry for no known kind of match");
    Tally tally;
    for (const Field& field : Fields) {
      // Only absence is forgiven: a later figure that is present but malformed still refuses the
      // file.
      const bool missing = field.Later && !object.contains(field.Name);
      const std::optional<int> n = missing ? 0 : Count(object.value(field.Name));
      if (!n) return wrong(QString("holds a wrong \"%1\"").arg(field.Name));
      FieldOf(tally, field) = *n;
    }
    // Every match has a deal at least; a streak is of matches won.
    if (tally.Won + qint64(tally.Lost) != tally.Played || tally.Streak > tally.LongestStreak ||
        tally.LongestStreak > tally.Won || tally.Played > tally.Deals.Deals || (tally.Played == 0 && tally.Deals.Deals > 0) ||
        !tally.Deals.Consistent())
      return wrong("holds figures that do not add up");
    const TallyKey key{*rules, *players, *opponents, practice.toBool(false)};
    // An entry without "opponents" and one naming Normal give the same key, so they clash here
    // when the rest matches.
    if (kept.tallies_.contains(key)) return wrong("holds one kind of match twice");
    kept.tallies_[key] = tally;
  }
  return kept;
}

bool Statistics::Update(KeptFiles& files, const std::function<void(Statistics&)>& change) {
  // Held until the function returns, so the lock covers the reading, the change and the writing.
  const KeptFiles::Held held = files.Lock(Kept::Statistics);
  Statistics statistics = Load(files);
  // Works on what was just read from the file, or on empty statistics if that was unusable; a
  // Statistics object the caller holds is not updated.
  change(statistics);
  return statistics.Save(files);
}

bool Statistics::Save(KeptFiles& files) const {
  QJsonArray tallies;
  // Copies each tally because FieldOf takes a non-const reference, which the const map cannot
  // give.
  for (auto [key, tally] : tallies_) {
    QJsonObject object{{"rules", RuleSetNames[std::size_t(key.Rules)]},
                       {"players", key.Players},
                       {"opponents", WordOf(key.Opponents)}};
    // Left out when false; Load reads a missing "practice" as false.
    if (key.Practice) object.insert("practice", true);
    for (const Field& field : Fields) object.insert(field.Name, FieldOf(tally, field));
    tallies.append(object);
  }
  const QJsonObject top{{"format", Format}, {"tallies", tallies}};
  return files.Write(Kept::Statistics, QJsonDocument(top).toJson());
}

}  // namespace vuzla
