// Feeds arbitrary bytes to the readers of the kept files, as the options, the
// statistics or the saved match, and saves and reads back everything they accept: no
// input may crash a reader, make it hang, or make it accept something that it then
// writes differently or refuses when it reads it back. The first byte chooses the
// file; a saved match is given a correct check, so that its figures and standing are
// what is looked at, not only the check.

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "setup/KeptFiles.h"
#include "setup/Options.h"
#include "setup/SavedMatch.h"
#include "setup/Statistics.h"

namespace fs = std::filesystem;

namespace {

// The scratch home, in the working folder. Each process makes its own, with a name
// nobody else has, and holds a lock on it while it runs; an earlier worker's home is
// removed only once its lock is free (the worker has ended). Making a home and
// sweeping ended ones happen under one lock of the working folder, so no worker
// ever sees another's home before it is locked. libFuzzer ends the process without
// running exit handlers, so what an ended worker left is swept at the next start.
const fs::path& TheHome() {
  static const fs::path home = [] {
    const std::string prefix = "kept-fuzz-home-";
    const int sweep = open("kept-fuzz-homes.lock", O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (sweep < 0 || flock(sweep, LOCK_EX) != 0) std::abort();
    for (const auto& item : fs::directory_iterator(fs::current_path())) {
      const std::string name = item.path().filename().string();
      if (!name.starts_with(prefix) || !item.is_directory()) continue;
      const int owner = open((item.path() / "owner").c_str(), O_RDONLY | O_CLOEXEC);
      const bool ended = owner < 0 || flock(owner, LOCK_EX | LOCK_NB) == 0;
      if (owner >= 0) close(owner);
      if (ended) fs::remove_all(item.path());
    }
    std::string made = (fs::current_path() / (prefix + "XXXXXX")).string();
    if (mkdtemp(made.data()) == nullptr) std::abort();
    // Kept open and locked until the process ends.
    const int owner = open((fs::path(made) / "owner").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (owner < 0 || flock(owner, LOCK_EX | LOCK_NB) != 0) std::abort();
    close(sweep);
    setenv("HOME", made.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (made + "/config").c_str(), 1);
    setenv("XDG_DATA_HOME", (made + "/data").c_str(), 1);
    setenv("XDG_STATE_HOME", (made + "/state").c_str(), 1);
    return fs::path(made);
  }();
  return home;
}

void WriteKept(vuzla::Kept kind, const QByteArray& bytes) {
  const fs::path path = vuzla::KeptFiles::PathOf(kind).toStdString();
  fs::create_directories(path.parent_path());
  fs::remove(path.string() + ".bad");
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) std::abort();
  if (!bytes.isEmpty() && std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), file) != std::size_t(bytes.size()))
    std::abort();
  std::fclose(file);
}

// A saved match's check made again over the document, as the game makes it.
QByteArray WithCorrectCheck(const QByteArray& bytes) {
  QJsonDocument document = QJsonDocument::fromJson(bytes);
  if (!document.isObject()) return bytes;
  QJsonObject top = document.object();
  top.remove("check");
  const QByteArray hash =
      QCryptographicHash::hash(QJsonDocument(top).toJson(QJsonDocument::Compact), QCryptographicHash::Sha256).toHex();
  top.insert("check", QString::fromLatin1(hash));
  return QJsonDocument(top).toJson();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TheHome();
  if (size == 0) return 0;
  const QByteArray bytes(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));
  vuzla::KeptFiles files{[](const std::string&) {}};
  switch (data[0] % 3) {
    case 0: {
      WriteKept(vuzla::Kept::Options, bytes);
      const vuzla::Options options = vuzla::LoadOptions(files);
      if (!vuzla::SaveOptions(files, options) || vuzla::LoadOptions(files) != options) std::abort();
      break;
    }
    case 1: {
      WriteKept(vuzla::Kept::Statistics, bytes);
      const vuzla::Statistics statistics = vuzla::Statistics::Load(files);
      if (!statistics.Save(files) || !(vuzla::Statistics::Load(files) == statistics)) std::abort();
      break;
    }
    default: {
      WriteKept(vuzla::Kept::Match, WithCorrectCheck(bytes));
      const std::optional<vuzla::SavedMatch> match = vuzla::LoadSavedMatch(files);
      if (!match) break;
      if (!vuzla::SaveMatch(files, *match) || vuzla::LoadSavedMatch(files) != match) std::abort();
      break;
    }
  }
  return 0;
}
