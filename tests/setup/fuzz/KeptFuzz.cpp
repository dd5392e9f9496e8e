// Feeds arbitrary bytes to the readers of the kept files, as the options, the
// statistics or the saved match, and saves and reads back everything they accept: no
// input may crash a reader, make it hang, or make it accept something that it then
// writes differently or refuses when it reads it back. The first byte chooses the
// file; a saved match is given a correct check, so that its figures and standing are
// what is looked at, not only the check.

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "setup/KeptFiles.h"
#include "setup/Options.h"
#include "setup/SavedMatch.h"
#include "setup/Statistics.h"
#include "tests/FuzzWorkerFolder.h"

namespace fs = std::filesystem;

namespace {

// The scratch home, a worker folder of this process alone.
const fs::path& TheHome() {
  static const fs::path home = [] {
    const std::string made = vuzla::testing::MakeFuzzWorkerFolder("kept-fuzz-home-", "kept-fuzz-homes.lock").string();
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
