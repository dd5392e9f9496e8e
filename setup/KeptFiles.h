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
//   the game says so once, then plays on.
//
// Messages go to a notice routine, standard error in the game; each distinct message
// is given once per run.

#include <QByteArray>
#include <QSet>
#include <QString>

#include <functional>
#include <optional>
#include <string>

namespace vuzla {

using Notice = std::function<void(const std::string& line)>;

// Writes "vuzla: LINE" to standard error.
void NoticeToStandardError(const std::string& line);

enum class Kept { Options, Statistics, Match };

class KeptFiles {
 public:
  explicit KeptFiles(Notice notice = NoticeToStandardError);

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
  Notice notice_;
  QSet<QString> said_;
  bool folderProblemSaid_ = false;
};

}  // namespace vuzla
