#pragma once
// Where the game keeps what it remembers between runs, and the rules every such file
// follows:
// - the places are the desktop's own: the options under the configuration folder, the
//   statistics under the data folder, a match to resume under the state folder, each in
//   a folder "vuzla";
// - a file is written to a temporary file beside it and renamed into place, so a crash
//   or a full disk leaves the old file as it was;
// - a file that cannot be read, is empty, is far bigger than any file the game writes,
//   or does not parse is moved aside as NAME.bad and reported once; the game goes on
//   with defaults;
// - when a folder cannot be made or written (a read-only home), nothing is written and
//   the game says so once, then plays on;
// - reading, changing and writing a file back happens under its lock, NAME.lock beside
//   it, so that two copies of the game running at once lose nothing of each other's;
// - temporary files a killed run left beside the files (NAME.XXXXXX) are swept at the
//   next start.
//
// Messages go to a notice routine, standard error in the game; each distinct message
// is given once per run.

#include <QByteArray>
#include <QSet>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class QLockFile;

namespace vuzla {

using Notice = std::function<void(const std::string& line)>;

// Writes "vuzla: LINE" to standard error.
void NoticeToStandardError(const std::string& line);

// Replays is the folder of kept replays beside the statistics (setup/KeptReplays.h).
enum class Kept { Options, Statistics, Match, Replays };

class KeptFiles {
 public:
  explicit KeptFiles(Notice notice = NoticeToStandardError);
  ~KeptFiles();
  KeptFiles(const KeptFiles&) = delete;
  KeptFiles& operator=(const KeptFiles&) = delete;

  // A file's lock while it lives; taken again inside, it is the same lock.
  class [[nodiscard]] Held {
   public:
    Held(Held&& other) noexcept;
    Held& operator=(Held&&) = delete;
    ~Held();

   private:
    friend class KeptFiles;
    Held(KeptFiles* files, Kept kind) : files_(files), kind_(kind) {}
    KeptFiles* files_;
    Kept kind_;
  };
  // Takes the file's lock, waiting for another copy of the game to be done with it (a
  // lock left by a copy that ended is taken over). When it cannot be had in LockWaitMs,
  // or its folder cannot be made, the game says so once and goes on without it.
  Held Lock(Kept kind);
  static constexpr int LockWaitMs = 10000;

  // Removes the temporary files that a run killed while writing left beside the kept
  // files: NAME. and six letters or digits, nothing else.
  void SweepTemporaries();

  // The file's full path, from the desktop's folders as they are now.
  static QString PathOf(Kept kind);

  // The whole file. Nothing when there is no file, or when it was unreadable, empty or
  // bigger than the file's limit: then it has been moved aside.
  std::optional<QByteArray> Read(Kept kind);

  // Moves the file aside as NAME.bad (replacing an older one) and says why, once.
  void SetAside(Kept kind, const QString& why);

  // Writes the file whole or not at all. False, after saying why once, when it was not
  // written; the old file, if any, is then as it was.
  bool Write(Kept kind, const QByteArray& bytes);

  // Makes the file's folder; false, after saying so once, when it cannot be made.
  bool MakeFolder(Kept kind);

  void Remove(Kept kind);

  // Gives the message to the notice routine unless it was given before.
  void Say(const QString& line);

  // Far more than any file the game writes; anything bigger is not read.
  static constexpr qint64 SizeLimit = 1 << 20;

 private:
  void Release(Kept kind);

  Notice notice_;
  QSet<QString> said_;
  bool folderProblemSaid_ = false;
  std::array<int, 4> lockDepth_{};
  std::array<std::unique_ptr<QLockFile>, 4> locks_;
};

}  // namespace vuzla
