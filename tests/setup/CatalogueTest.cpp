// The translation catalogues against the sources: every text the program shows through
// tr() has its entry in every catalogue, and no catalogue keeps entries the sources no
// longer have. The sources are read by the same tool, with the same options, as the
// build's update_translations target, into copies of the catalogues.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <map>
#include <utility>

namespace {

// One message of a catalogue as the tests need it. Type is the type attribute of the translation
// element, empty when the attribute is absent, and the comparisons below turn on it alone.
struct Entry {
  QString Type;  // "", "unfinished", "vanished" or "obsolete"
  QString Translation;
};
using Key = std::pair<QString, QString>;  // context, source text
using Catalogue = std::map<Key, Entry>;

// Walks the XML once and maps context and source text to the entry. A context names itself before
// its messages, so context carries over from one message to the next. The key has no room for a
// message's disambiguating comment: two messages with the same context and source fall together
// and the later one wins. The checks are EXPECT because an ASSERT cannot stand in a function that
// returns a value; after a failure the caller gets whatever was read.
Catalogue Read(const QString& path) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
  QXmlStreamReader xml(&file);
  Catalogue entries;
  QString context, source;
  Entry entry;
  // atEnd() also turns true on a parse error, so a malformed file ends the loop, and hasError()
  // afterwards tells the two cases apart.
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement()) continue;
    // readElementText() leaves the reader on the end tag of the same element, so the name tests
    // that follow cannot match something further on in the same round.
    if (xml.name() == u"name") context = xml.readElementText();
    // Clears what the previous message left, so that a message without a source element cannot be
    // filed under its neighbour's text.
    if (xml.name() == u"message") entry = Entry{}, source.clear();
    if (xml.name() == u"source") source = xml.readElementText();
    if (xml.name() == u"translation") {
      entry.Type = xml.attributes().value("type").toString();
      // A plural translation holds numerusform children, which the default behaviour of
      // readElementText() reports as an error. Including them joins their texts into one string.
      entry.Translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
      entries[{context, source}] = entry;
    }
  }
  EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
  return entries;
}

bool Gone(const Entry& entry) { return entry.Type == "vanished" || entry.Type == "obsolete"; }

// One line of a failure list. The test below also searches the list for this exact line to see
// whether a key is already there, so the same key must give the same text each time.
std::string Describe(const Key& key) {
  return "  [" + key.first.toStdString() + "] \"" + key.second.toStdString() + "\"\n";
}

const char* const UpdateAdvice =
    "Bring the catalogues up to date with\n"
    "  cmake --build build --target update_translations\n"
    "then translate the new entries in Qt Linguist (linguist translations/vuzla_LANG.ts), or "
    "leave those you cannot translate with care marked unfinished; commit the .ts files.\n"
    "A new source file with tr() texts belongs in VUZLA_TRANSLATED_SOURCES (setup/dialog.cmake), "
    "with its header.\n";

// Lets lupdate merge the sources into a copy of each catalogue and compares the copy with the
// original. If the catalogue holds only A and the sources only B, the copy has B as a new entry
// and A marked vanished: B is reported missing and A obsolete.
TEST(TranslationCatalogues, EveryCatalogueHasEveryTextOfTheSourcesAndNoOther) {
  const QStringList catalogues = QString(VUZLA_CATALOGUES).split('|');
  const QStringList sources = QString(VUZLA_TRANSLATED_SOURCES).split('|');
  ASSERT_FALSE(catalogues.isEmpty());
  QTemporaryDir scratch;
  ASSERT_TRUE(scratch.isValid());

  for (const QString& committed : catalogues) {
    SCOPED_TRACE(committed.toStdString());
    const Catalogue own = Read(committed);
    const QString copy = scratch.filePath(QFileInfo(committed).fileName());
    // QFile::copy does not overwrite, so a copy left under the same file name has to go first.
    QFile::remove(copy);
    ASSERT_TRUE(QFile::copy(committed, copy));
    // The copy takes over the permissions of the original; from a read-only source tree lupdate
    // could not write to it.
    QFile(copy).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    QProcess lupdate;
    QStringList arguments = QString(VUZLA_LUPDATE_OPTIONS).split('|');
    // What follows -ts is the file lupdate updates in place. It must be the scratch copy, never
    // the committed path, or the test would change the tree it checks.
    arguments << "-I" << VUZLA_SOURCE_ROOT << sources << "-ts" << copy;
    lupdate.start(VUZLA_LUPDATE, arguments);
    // False after two minutes, and also when the tool could not be started. The exit code means
    // something only once the process has finished.
    ASSERT_TRUE(lupdate.waitForFinished(120000));
    ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();
    const Catalogue fresh = Read(copy);

    std::string missing, obsolete;
    for (const auto& [key, entry] : fresh) {
      // A key that the catalogue holds but marks as gone is not missing here, even if the sources
      // have the text again. The loop over own reports it instead.
      if (!Gone(entry) && !own.contains(key)) missing += Describe(key);
      if (Gone(entry) && own.contains(key)) obsolete += Describe(key);
    }
    // Catches entries already marked as gone in the committed file that the first loop did not
    // list, such as those lupdate dropped from the copy or brought back to life. The search keeps
    // a key from being listed twice.
    for (const auto& [key, entry] : own)
      if (Gone(entry) && obsolete.find(Describe(key)) == std::string::npos) obsolete += Describe(key);
    // EXPECT rather than ASSERT, so one run reports both lists and goes on to the remaining
    // catalogues.
    EXPECT_EQ(missing, "") << "texts of the sources without an entry in the catalogue:\n"
                           << missing << UpdateAdvice;
    EXPECT_EQ(obsolete, "") << "entries whose text the sources no longer have:\n"
                            << obsolete << UpdateAdvice
                            << "(lupdate marks them vanished; delete them, or run lupdate "
                               "with -no-obsolete)\n";
  }
}

// The copies the test compares are made by the real tool: a text added to the sources
// must show up in a fresh copy, or the test above would pass on anything.
TEST(TranslationCatalogues, TheToolFindsATextNewToTheSources) {
  QTemporaryDir scratch;
  ASSERT_TRUE(scratch.isValid());
  const QString source = scratch.filePath("New.cpp");
  QFile file(source);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("#include <QCoreApplication>\n"
             "QString Text() { return QCoreApplication::translate(\"Table\", \"A new text\"); }\n");
  // Closing flushes the text to disk before lupdate, a separate process, reads it.
  file.close();
  const QString copy = scratch.filePath("vuzla_el.ts");
  ASSERT_TRUE(QFile::copy(QString(VUZLA_CATALOGUES).split('|').front(), copy));
  QFile(copy).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);

  QProcess lupdate;
  // The scratch file is the sole source given, so the copy's other entries say nothing here and
  // just the new key is looked up.
  lupdate.start(VUZLA_LUPDATE, QString(VUZLA_LUPDATE_OPTIONS).split('|') << source << "-ts" << copy);
  ASSERT_TRUE(lupdate.waitForFinished(120000));
  const Catalogue fresh = Read(copy);
  // ASSERT, because at() on the next line throws when the key is absent.
  ASSERT_TRUE(fresh.contains({"Table", "A new text"}));
  EXPECT_EQ(fresh.at({"Table", "A new text"}).Type, "unfinished");
}

}  // namespace
