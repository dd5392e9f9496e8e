/*
 * Finds, reads, writes and removes the files the game keeps between runs, and carries on without
 * them when the disk does not play along. Read hands back bytes or nothing, moving an unusable
 * file aside; Write replaces a file as a whole under a lock shared with other copies of the game.
 * Lock counts its holders for each kind, and the Held it returns gives its share back when
 * destroyed. Problems go through Say to the notice function, each distinct line once.
 */
#include "setup/KeptFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>
#include <QtGlobal>

#include <iostream>
#include <utility>

namespace vuzla {
namespace {

// The folder for state that outlives a run but is no document: $XDG_STATE_HOME, or
// .local/state in the home folder when it is unset or not absolute.
QString StateFolder() {
#if QT_VERSION >= QT_VERSION_CHECK(6, 7, 0)
  return QStandardPaths::writableLocation(QStandardPaths::GenericStateLocation);
#else
  const QString set = qEnvironmentVariable("XDG_STATE_HOME");
  // An unset variable reads as an empty string, which is not an absolute path, so it falls through
  // to the home folder too.
  if (QDir::isAbsolutePath(set)) return QDir::cleanPath(set);
  return QDir::homePath() + "/.local/state";
#endif
}

QString BadName(const QString& path) { return path + ".bad"; }

}  // namespace

void NoticeToStandardError(const std::string& line) { std::cerr << "vuzla: " << line << '\n'; }

KeptFiles::KeptFiles(Notice notice) : notice_(std::move(notice)) {}

KeptFiles::~KeptFiles() = default;

// The source is left with a null pointer, so only the new object releases the lock; otherwise one
// Lock would be counted down twice.
KeptFiles::Held::Held(Held&& other) noexcept : files_(std::exchange(other.files_, nullptr)), kind_(other.kind_) {}

KeptFiles::Held::~Held() {
  if (files_ != nullptr) files_->Release(kind_);
}

KeptFiles::Held KeptFiles::Lock(Kept kind) {
  const std::size_t k = std::size_t(kind);
  // The count goes up before anything can fail, because each Held counts it down again. Only the
  // first holder takes the file lock: when a caller holds the kind and then calls Write, the depth
  // goes 1, 2, 1 and the lock stays until the caller's own Held ends.
  if (lockDepth_[k]++ > 0 || !MakeFolder(kind)) return Held(this, kind);
  const QString path = PathOf(kind);
  auto lock = std::make_unique<QLockFile>(path + ".lock");
  if (lock->tryLock(LockWaitMs)) {
    locks_[k] = std::move(lock);
  } else if (lock->error() == QLockFile::LockFailedError) {
    Say("cannot lock " + path + ": another copy of the game holds it; going on without the lock");
  }  // else the lock cannot be written (a full disk): the write that follows says so
  return Held(this, kind);
}

void KeptFiles::Release(Kept kind) {
  const std::size_t k = std::size_t(kind);
  // The pointer may be empty here, when the lock was not obtained; resetting it then does nothing.
  if (--lockDepth_[k] == 0) locks_[k].reset();  // unlocks
}

void KeptFiles::SweepTemporaries() {
  // Replays is left out, as its path is a folder and not a single file.
  for (const Kept kind : {Kept::Options, Kept::Statistics, Kept::Match}) {
    const QFileInfo file(PathOf(kind));
    // Checked before Lock, which would create the folder just to find it empty.
    if (!file.dir().exists()) continue;
    const Held held = Lock(kind);  // a copy writing now holds it
    // QSaveFile writes to the target's name plus a dot and six random characters, such as
    // vuzla.conf.aB3xY9, and a run cut short can leave that behind. The name is escaped so that
    // its own dot matches only a dot, and the pattern is anchored so that vuzla.conf.bad and
    // vuzla.conf.lock are kept.
    const QRegularExpression temporary(
        QRegularExpression::anchoredPattern(QRegularExpression::escape(file.fileName()) + "\\.[A-Za-z0-9]{6}"));
    for (const QFileInfo& item : file.dir().entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
      if (!item.isSymLink() && temporary.match(item.fileName()).hasMatch()) QFile::remove(item.filePath());
    }
  }
}

QString KeptFiles::PathOf(Kept kind) {
  switch (kind) {
    case Kept::Options:
      return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
             "/vuzla/vuzla.conf";
    case Kept::Statistics:
      return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
             "/vuzla/statistics.json";
    case Kept::Match:
      return StateFolder() + "/vuzla/match.json";
    case Kept::Replays:
      return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/vuzla/replays";
  }
  return {};
}

std::optional<QByteArray> KeptFiles::Read(Kept kind) {
  const QString path = PathOf(kind);
  QFile file(path);
  if (!QFileInfo(path).isFile()) {
    // A missing file is normal on a first run and goes unmentioned; something else at the path,
    // such as a folder, is moved out of the way of the next write.
    if (QFileInfo::exists(path)) SetAside(kind, "is not a file");
    return std::nullopt;
  }
  // Asked before opening, so that a huge file is turned down without reading it.
  if (file.size() > SizeLimit) {
    SetAside(kind, QString("is %1 bytes long, more than the game ever writes").arg(file.size()));
    return std::nullopt;
  }
  if (!file.open(QIODevice::ReadOnly)) {
    SetAside(kind, "cannot be read (" + file.errorString() + ")");
    return std::nullopt;
  }
  // Read one byte past the limit: a file that grows while it is read is still bounded.
  QByteArray bytes = file.read(SizeLimit + 1);
  if (file.error() != QFileDevice::NoError) {
    SetAside(kind, "cannot be read (" + file.errorString() + ")");
    return std::nullopt;
  }
  if (bytes.size() > SizeLimit) {
    SetAside(kind, "is more than the game ever writes");
    return std::nullopt;
  }
  if (bytes.isEmpty()) {
    SetAside(kind, "is empty");
    return std::nullopt;
  }
  return bytes;
}

void KeptFiles::SetAside(Kept kind, const QString& why) {
  const QString path = PathOf(kind);
  const QString bad = BadName(path);
  // QFile::rename does not overwrite, so an earlier .bad file has to go first; only the latest one
  // is kept.
  QFile::remove(bad);
  if (QFile::rename(path, bad))
    Say(path + " " + why + "; moved aside as " + QFileInfo(bad).fileName() +
        ", the game starts without it");
  else
    Say(path + " " + why + " and cannot be moved aside; the game starts without it");
}

bool KeptFiles::MakeFolder(Kept kind) {
  const QString folder = QFileInfo(PathOf(kind)).absolutePath();
  // mkpath also succeeds when the folder is already there, so whether it can be written is asked
  // separately.
  if (QDir().mkpath(folder) && QFileInfo(folder).isWritable()) return true;
  // One message for every folder: the cause is almost always the same read-only home.
  if (!folderProblemSaid_) {
    folderProblemSaid_ = true;
    Say("cannot make or write the folder " + folder +
        "; the game plays on but keeps nothing from this run");
  }
  return false;
}

bool KeptFiles::Write(Kept kind, const QByteArray& bytes) {
  if (!MakeFolder(kind)) return false;
  // Held until the function returns, after commit has renamed the finished temporary file over the
  // old one. Until that rename the old file is untouched.
  const Held held = Lock(kind);
  const QString path = PathOf(kind);
  QSaveFile file(path);
  // Unbuffered, so that a full disk shows in the write itself rather than in a flush
  // whose failure might go unseen.
  if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) &&
      file.write(bytes) == bytes.size() && file.flush() && file.commit())
    return true;
  // Taken before the cancelling, so that it names the step that failed.
  const QString reason = file.errorString();
  file.cancelWriting();
  Say("cannot write " + path + " (" + reason + "); the old file, if any, is kept");
  return false;
}

void KeptFiles::Remove(Kept kind) {
  const QString path = PathOf(kind);
  // A file that is already gone counts as removed and gives no message.
  if (QFileInfo::exists(path) && !QFile::remove(path)) Say("cannot remove " + path);
}

void KeptFiles::Say(const QString& line) {
  // Compares the whole line, so the same failure on another path, or for another reason, is still
  // reported.
  if (said_.contains(line)) return;
  said_.insert(line);
  // The notice function may be empty; the line is then dropped.
  if (notice_) notice_(line.toStdString());
}

}  // namespace vuzla
