/*
 * Writes a match in progress as one JSON document and builds it again, refusing what does not hold
 * together. SaveMatch puts a checksum over all the other values; ReadSavedMatch tests format and
 * version first, then the checksum, then each value, then the figures against one another. A
 * second file beside the match, the claim, is a lock that marks it as being continued.
 * LoadSavedMatch only looks whether that claim is free, so ClaimSavedMatch, called later with the
 * match that was offered, takes it and reads the file again before the match goes on.
 */
#include "setup/SavedMatch.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "Version.h"
#include "rules/Reachable.h"

namespace vuzla {
namespace {

// 2: the check covers the whole document.
constexpr int Format = 2;

QString ThisVersion() {
  return QString("%1.%2.%3").arg(VersionMajor).arg(VersionMinor).arg(VersionRevision);
}

// A checksum over the whole document but the check itself (the settings, the deals'
// figures and the offer's as well as the engine's value and the generator), so that a
// damaged file is refused before anything of it is used. The document's compact form
// is the same for the same values: an object's keys are kept in order.
QString Check(QJsonObject document) {
  // The document is a copy, so the caller keeps its check. When saving there is none to remove
  // yet; when reading, removing it gives the same content that was hashed at saving.
  document.remove("check");
  return QString::fromLatin1(
      QCryptographicHash::hash(QJsonDocument(document).toJson(QJsonDocument::Compact), QCryptographicHash::Sha256)
          .toHex());
}

// JSON numbers arrive as doubles. The range is tested before the conversion to qint64, which
// therefore stays within what that type holds; 4.0 gives 4, while 2.5 becomes 2, differs and is
// refused. A missing value is no double and gives nothing.
std::optional<int> Whole(const QJsonValue& value, int lowest, int highest) {
  if (!value.isDouble()) return std::nullopt;
  const double n = value.toDouble();
  if (n < lowest || n > highest || n != double(qint64(n))) return std::nullopt;
  return int(n);
}

}  // namespace

bool SaveMatch(KeptFiles& files, const SavedMatch& match) {
  const QByteArray value(match.MatchValue.data(), qsizetype(match.MatchValue.size()));
  QJsonArray generator;
  // Kept as text, because a double holds integers exactly only up to 53 bits. Each word takes 16
  // hex digits, so 255 is written as 00000000000000ff; the reader insists on that length.
  for (std::uint64_t word : match.Generator)
    generator.append(QString::number(word, 16).rightJustified(16, '0'));
  const Options& p = match.Played;
  const QJsonObject settings{
      {"deck", QString::fromStdString(p.Deck)},
      {"rules", RuleSetNames[std::size_t(p.Rules)]},
      {"players", p.TwoPlayers ? 2 : 4},
      {"target", p.Target()},
      {"slowAnimation", p.SlowAnimation},
      {"windowed", p.Windowed},
      {"opponents", QString::fromUtf8(StrengthWord(p.Opponents).data(),
                                      qsizetype(StrengthWord(p.Opponents).size()))},
  };
  const MatchTally& d = match.Deals;
  const QJsonObject deals{{"deals", d.Deals},         {"pointsFor", d.PointsFor},
                          {"pointsAgainst", d.PointsAgainst}, {"bonusFor", d.BonusFor},
                          {"bonusAgainst", d.BonusAgainst},   {"bestDeal", d.BestDeal},
                          {"hints", d.Hints}};
  // Two targets are kept: the one in the settings is the player's choice, the one here is where it
  // stands now. The reader checks the second against the first.
  QJsonObject top{
      {"format", Format},
      {"version", ThisVersion()},
      {"we", match.WeTotal},
      {"they", match.TheyTotal},
      {"target", match.Target},
      {"settings", settings},
      {"deals", deals},
      {"generator", generator},
      {"match", QString::fromLatin1(value.toBase64())},
  };
  // Inserted last: a value added to the document after this would make the check fail at the next
  // reading.
  top.insert("check", Check(top));
  return files.Write(Kept::Match, QJsonDocument(top).toJson());
}

namespace {

// The kept match as the file holds it, whoever holds its claim.
std::optional<SavedMatch> ReadSavedMatch(KeptFiles& files);

// The lock a copy of the game holds while it continues the kept match. It is held for
// the whole game, so its age says nothing: only a holder that no longer runs leaves it free.
std::unique_ptr<QLockFile> ClaimLock() {
  auto claim = std::make_unique<QLockFile>(KeptFiles::PathOf(Kept::Match) + ".claim");
  claim->setStaleLockTime(0);
  return claim;
}

bool ClaimedElsewhere() {
  const std::unique_ptr<QLockFile> claim = ClaimLock();
  if (claim->tryLock(0)) return false;  // free: unlocked again as it goes
  // Other failures, such as a folder that cannot be written, do not count as a claim, so the match
  // can still be read and offered.
  return claim->error() == QLockFile::LockFailedError;
}

QString ClaimedText() {
  return KeptFiles::PathOf(Kept::Match) + " is being continued by another copy of the game";
}

}  // namespace

std::unique_ptr<QLockFile> ClaimSavedMatch(KeptFiles& files, const SavedMatch& offered) {
  if (!files.MakeFolder(Kept::Match)) return nullptr;
  // The claim comes before the comparison below, so no other copy can take the match between the
  // two. Each later return of nullptr destroys the lock object and so gives the claim up.
  std::unique_ptr<QLockFile> claim = ClaimLock();
  if (!claim->tryLock(0)) {
    files.Say(claim->error() == QLockFile::LockFailedError ? ClaimedText() + "; a new match starts"
                                                            : "cannot claim " + KeptFiles::PathOf(Kept::Match) +
                                                                  "; a new match starts");
    return nullptr;
  }
  const KeptFiles::Held held = files.Lock(Kept::Match);
  // LoadSavedMatch would not do here: it would find the claim just taken and report the match as
  // held elsewhere. A file that is gone or refused reads as nothing, which also differs from the
  // offer. Fields the file does not hold have their defaults on both sides, provided the offer
  // itself was read from the file.
  if (ReadSavedMatch(files) != offered) {
    files.Say(KeptFiles::PathOf(Kept::Match) + " changed since it was offered; a new match starts");
    return nullptr;
  }
  return claim;
}

std::optional<SavedMatch> LoadSavedMatch(KeptFiles& files) {
  if (ClaimedElsewhere()) {
    files.Say(ClaimedText());
    return std::nullopt;
  }
  return ReadSavedMatch(files);
}

namespace {

std::optional<SavedMatch> ReadSavedMatch(KeptFiles& files) {
  const std::optional<QByteArray> bytes = files.Read(Kept::Match);
  if (!bytes) return std::nullopt;
  // Every refusal that goes through here moves the file aside; the plain returns of nothing leave
  // it in place.
  const auto wrong = [&files](const QString& why) {
    files.SetAside(Kept::Match, why);
    return std::nullopt;
  };
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(*bytes, &error);
  if (error.error != QJsonParseError::NoError)
    return wrong("does not parse (" + error.errorString() + ")");
  if (!document.isObject()) return wrong("is not a saved match");
  const QJsonObject top = document.object();
  // Tested before the check, so that a file of another version is reported and left alone instead
  // of being set aside as damaged. Without a version string it is not taken for a saved match at
  // all.
  if (top.value("format") != QJsonValue(Format) || top.value("version").toString() != ThisVersion()) {
    if (!top.value("version").isString()) return wrong("is not a saved match");
    files.Say(KeptFiles::PathOf(Kept::Match) + " holds a match of version " +
              top.value("version").toString() + "; this version cannot continue it");
    return std::nullopt;
  }

  if (top.value("check").toString() != Check(top)) return wrong("is damaged (its check does not match)");

  SavedMatch match;
  const QJsonArray generator = top.value("generator").toArray();
  // A missing or mistyped entry reads as an empty array and fails here, before the loop indexes
  // it.
  if (generator.size() != int(match.Generator.size())) return wrong("holds no generator state");
  for (std::size_t i = 0; i < match.Generator.size(); ++i) {
    bool ok = false;
    const QString word = generator[qsizetype(i)].toString();
    match.Generator[i] = word.toULongLong(&ok, 16);
    if (!ok || word.size() != 16) return wrong("holds no generator state");
  }
  if (!GeneratorStateReachable(match.Generator)) return wrong("holds a generator state the generator is never in");
  const QByteArray value = QByteArray::fromBase64(top.value("match").toString().toLatin1());
  if (value.isEmpty()) return wrong("holds no match");
  // The length is passed along, so zero bytes inside the value do not cut it short.
  match.MatchValue.assign(value.constData(), std::size_t(value.size()));

  const QJsonObject settings = top.value("settings").toObject();
  Options& p = match.Played;
  const QString deck = settings.value("deck").toString();
  if (deck != "Royal" && deck != "Roya2" && deck != "Roya3") return wrong("names no known deck");
  p.Deck = deck.toStdString();
  const QString rules = settings.value("rules").toString();
  bool knownRules = false;
  for (std::size_t i = 0; i < RuleSetNames.size(); ++i)
    if (rules == RuleSetNames[i]) p.Rules = RuleSet(i), knownRules = true;
  const std::optional<int> players = Whole(settings.value("players"), 2, 4);
  const std::optional<int> target = Whole(settings.value("target"), 0, 100000);
  // The range 2 to 4 lets 3 through, hence its own test; what remains is 2 or 4.
  if (!knownRules || !players || *players == 3 || !target || !settings.value("slowAnimation").isBool() ||
      !settings.value("windowed").isBool())
    return wrong("holds wrong settings");
  // The range above is only a first sieve: the target must also be one that this rule set offers.
  // The rule set therefore has to be known by now.
  const std::span<const int> allowed = TargetScores(p.Rules);
  if (std::find(allowed.begin(), allowed.end(), *target) == allowed.end())
    return wrong("holds wrong settings");
  p.TwoPlayers = *players == 2;
  p.Targets[std::size_t(p.Rules)] = *target;
  p.SlowAnimation = settings.value("slowAnimation").toBool();
  p.Windowed = settings.value("windowed").toBool();
  // A match kept before the strengths were offered played at Normal.
  const QString opponents = settings.value("opponents").toString("normal");
  // An entry that is not a string also reads as normal; a string that names no strength is
  // refused.
  const std::optional<Strength> strength = StrengthOfWord(opponents.toStdString());
  if (!strength) return wrong("holds wrong settings");
  p.Opponents = *strength;

  const QJsonObject deals = top.value("deals").toObject();
  const std::pair<const char*, int MatchTally::*> dealFields[] = {
      {"deals", &MatchTally::Deals},       {"pointsFor", &MatchTally::PointsFor},
      {"pointsAgainst", &MatchTally::PointsAgainst}, {"bonusFor", &MatchTally::BonusFor},
      {"bonusAgainst", &MatchTally::BonusAgainst},   {"bestDeal", &MatchTally::BestDeal}};
  for (const auto& [name, field] : dealFields) {
    // Missing figures are refused too, since an absent value is no number.
    const std::optional<int> n = Whole(deals.value(name), 0, 1 << 30);
    if (!n) return wrong("holds wrong deal figures");
    match.Deals.*field = *n;
  }
  // Kept before hints were counted: none.
  const std::optional<int> hints = deals.contains("hints") ? Whole(deals.value("hints"), 0, 1 << 30) : 0;
  if (!hints) return wrong("holds wrong deal figures");
  match.Deals.Hints = *hints;
  // Negative totals pass this range but not the comparison below, where they must equal deal
  // points that are never below 0.
  const std::optional<int> we = Whole(top.value("we"), -100000, 100000);
  const std::optional<int> they = Whole(top.value("they"), -100000, 100000);
  const std::optional<int> now = Whole(top.value("target"), 0, 1 << 30);
  if (!we || !they || !now) return wrong("holds wrong totals");
  match.WeTotal = *we;
  match.TheyTotal = *they;
  match.Target = *now;
  // The offer's figures are the match's: the deals' points are the totals, and the
  // target is the chosen one, raised by 100 each time both sides passed it.
  const MatchTally& d = match.Deals;
  // With a chosen target of 150, a current one of 350 gives 200: two raises, which need at least
  // two closed deals. A current target of 340 gives 190, no multiple of 100, and is refused.
  const qint64 raised = qint64(match.Target) - *target;
  if (!d.Consistent() || d.PointsFor != match.WeTotal || d.PointsAgainst != match.TheyTotal || raised < 0 ||
      raised % 100 != 0 || raised / 100 > d.Deals)
    return wrong("holds figures no match reaches");
  return match;
}

}  // namespace

void ForgetSavedMatch(KeptFiles& files) { files.Remove(Kept::Match); }

}  // namespace vuzla
