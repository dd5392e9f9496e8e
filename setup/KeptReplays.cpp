/*
 * Stores a replay as its own file, lists the kept files and reads one back. The file names carry
 * the order: each begins with the UTC time of keeping, so sorting the names sorts by age, both for
 * listing and for removing the oldest. KeepReplay() asks for the folder's lock before it picks a
 * name and holds it until the pruning is done; listing and reading take no lock.
 */
#include "setup/KeptReplays.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include <algorithm>

namespace vuzla {
namespace {

// "20261219-101502-042.json", a second "-2" and so on when two fall in one millisecond.
const QRegularExpression& ReplayName() {
  // Anchored at both ends, so that files with other names are neither listed, counted nor removed.
  static const QRegularExpression name(QStringLiteral("^\\d{8}-\\d{6}-\\d{3}(-\\d+)?\\.json$"));
  return name;
}

QStringList NamesOldestFirst(const QDir& folder) {
  QStringList names;
  for (const QString& name : folder.entryList(QDir::Files, QDir::Name)) {
    if (ReplayName().match(name).hasMatch()) names.append(name);
  }
  // The name is the time it was kept; a same-millisecond "-2" sorts after its first.
  std::stable_sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
    // The first 19 characters are the time stamp. Within one stamp the shorter name comes first,
    // which puts the plain name before "-2" and "-9" before "-10"; plain text order would get both
    // wrong.
    return a.left(19) < b.left(19) || (a.left(19) == b.left(19) && a.size() < b.size()) ||
           (a.left(19) == b.left(19) && a.size() == b.size() && a < b);
  });
  return names;
}

}  // namespace

bool KeepReplay(KeptFiles& files, const Replay& replay) {
  if (!files.MakeFolder(Kept::Replays)) return false;
  const KeptFiles::Held held = files.Lock(Kept::Replays);
  const QString folderPath = KeptFiles::PathOf(Kept::Replays);
  QDir folder(folderPath);
  // mkpath() also succeeds on a folder that is already there, so one that cannot be written is
  // caught by isWritable().
  if (!QDir().mkpath(folderPath) || !QFileInfo(folderPath).isWritable()) {
    files.Say("cannot make or write the folder " + folderPath + "; the match is not kept as a replay");
    return false;
  }
  const QString stem = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
  QString name = stem + ".json";
  for (int n = 2; folder.exists(name); ++n) name = stem + "-" + QString::number(n) + ".json";

  const std::string text = ReplayText(replay);
  const QByteArray bytes(text.data(), qsizetype(text.size()));
  QSaveFile file(folder.filePath(name));
  if (!(file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && file.write(bytes) == bytes.size() &&
        file.flush() && file.commit())) {
    const QString reason = file.errorString();
    file.cancelWriting();
    files.Say("cannot write " + folder.filePath(name) + " (" + reason + "); the match is not kept as a replay");
    return false;
  }
  const QStringList names = NamesOldestFirst(folder);
  // With 52 names i takes 0 and 1, so the two oldest go and 50 stay; with 50 or fewer nothing is
  // removed.
  for (qsizetype i = 0; i + KeptReplayCount < names.size(); ++i) folder.remove(names[i]);
  return true;
}

std::vector<QString> KeptReplayFiles() {
  const QDir folder(KeptFiles::PathOf(Kept::Replays));
  const QStringList names = NamesOldestFirst(folder);
  std::vector<QString> paths;
  for (qsizetype i = names.size() - 1; i >= 0; --i) paths.push_back(folder.filePath(names[i]));
  return paths;
}

ReadReplay ReadReplayFile(const QString& path) {
  ReadReplay refused;
  QFile file(path);
  // The isFile() test comes first so that a folder or a named pipe is not opened; opening a pipe
  // could wait for a writer.
  if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
    refused.Problem = ReplayProblem::NotJson;
    return refused;
  }
  // One byte past the limit: a file that grows while it is read is still bounded.
  const QByteArray bytes = file.read(qint64(ReplaySizeLimit) + 1);
  if (bytes.size() > qsizetype(ReplaySizeLimit)) {
    refused.Problem = ReplayProblem::TooBig;
    return refused;
  }
  return ParseReplay(std::string_view(bytes.constData(), std::size_t(bytes.size())));
}

}  // namespace vuzla
