// The pack-file browser: open, select and extract through the real widgets, with the
// player's answers to the file dialogs given in advance.
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <deque>

#include "archive/PakWriter.h"
#include "archive/browser/BrowserDialogs.h"
#include "archive/browser/BrowserWindow.h"
#include "tests/archive/ArchiveFixtures.h"

namespace vuzla {
namespace {

using vuzla::testing::Bytes;
using vuzla::testing::ReadBytes;
using vuzla::testing::ScratchFolder;
using vuzla::testing::TextBytes;
using vuzla::testing::WriteBytes;

// Answers the file dialogs from a list prepared by the test ("" is a cancelled dialog)
// and keeps what the window asked and the errors it showed.
class ScriptedDialogs : public BrowserDialogs {
 public:
  std::deque<std::string> OpenAnswers, SaveAnswers;
  std::vector<FileRequest> OpenRequests, SaveRequests;
  std::vector<std::string> Errors;

  std::string ShowOpen(const FileRequest& request) override {
    return Answer(OpenRequests, OpenAnswers, request);
  }
  std::string ShowSave(const FileRequest& request) override {
    return Answer(SaveRequests, SaveAnswers, request);
  }
  void ShowError(const std::string& text) override { Errors.push_back(text); }

 private:
  // Records the request before looking for an answer, so a test can count dialogs even when it
  // prepared nothing. An empty queue returns the same empty string as a cancelled dialog. The
  // answer is copied out because pop_front destroys the element that front refers to.
  static std::string Answer(std::vector<FileRequest>& asked, std::deque<std::string>& answers,
                            const FileRequest& request) {
    asked.push_back(request);
    if (answers.empty()) return {};
    std::string answer = answers.front();
    answers.pop_front();
    return answer;
  }
};

// The empty first entry shares its offset with the second, and the last one holds 0x00 and 0xFF,
// which a text-mode or NUL-terminated copy could spoil. Tests refer to these entries by index, so
// their order matters.
const std::vector<PakFileEntry> Entries{
    {"dumm106", {}},
    {"Xitmaps_mouse.bmp", TextBytes("BM a tiny pointer")},
    {"Xounds_CARD_FLIP.WAV", Bytes{0x00, 0x4A, 0x4B, 0xFF}},
};

// Each test gets its own folder with one valid archive and one file that is no archive, and a
// visible window wired to the scripted dialogs. Tests act through the buttons and the list and
// read the results back from the labels.
class Browser : public ::testing::Test {
 protected:
  Browser() {
    WritePak(Folder / "test.pak", Entries);
    WriteBytes(Folder / "notes.txt", TextBytes("not a pack file at all"));
    Window.show();
  }

  std::string PathOf(const char* name) const { return (Folder / name).string(); }
  void Open(const char* name) {
    // The answer must be queued before the click, because the dialog is asked for while click()
    // runs.
    Dialogs.OpenAnswers.push_back(PathOf(name));
    Window.OpenButton->click();
  }
  void Select(int row) {
    QListWidget* list = Window.EntryList;
    // visualItemRect gives viewport coordinates, so the click goes to the viewport and not to the
    // list widget around it. The row must already be listed.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(row)).center());
  }
  void Extract(const std::string& answer) {
    Dialogs.SaveAnswers.push_back(answer);
    Window.ExtractButton->click();
  }
  QStringList Listed() const {
    QStringList names;
    for (int i = 0; i < Window.EntryList->count(); ++i) names << Window.EntryList->item(i)->text();
    return names;
  }
  QStringList Values() const {
    return {Window.NameValue->text(), Window.OffsetValue->text(), Window.SizeValue->text()};
  }

  // The order of these three matters: Window is built from Dialogs and Folder.Path, so it must
  // come after them, and it is destroyed first, while both still exist.
  ScratchFolder Folder;
  ScriptedDialogs Dialogs;
  BrowserWindow Window{Dialogs, Folder.Path};
};

TEST_F(Browser, OpensWithNothingListedAndExtractDisabled) {
  EXPECT_EQ(Window.windowTitle(), "Pack-file browser");
  EXPECT_EQ(Window.size(), QSize(499, 387));
  EXPECT_TRUE(Window.ArchiveTitle->text().isEmpty());
  EXPECT_EQ(Window.EntryList->count(), 0);
  EXPECT_FALSE(Window.ExtractButton->isEnabled());
  EXPECT_EQ(Values(), QStringList({"---", "---", "---"}));
}

TEST_F(Browser, OpenListsEveryEntryInDirectoryOrder) {
  Open("test.pak");
  ASSERT_EQ(Dialogs.OpenRequests.size(), 1u);
  const FileRequest& asked = Dialogs.OpenRequests[0];
  EXPECT_EQ(asked.Filter, "Pack files (*.pak)|*.pak");
  EXPECT_EQ(asked.InitDir, Folder.Path.string());
  EXPECT_EQ(asked.DialogTitle, "Open .pak-file");

  EXPECT_EQ(Window.ArchiveTitle->text(), "Files in test.pak");
  EXPECT_EQ(Listed(), QStringList({"dumm106", "Xitmaps_mouse.bmp", "Xounds_CARD_FLIP.WAV"}));
  EXPECT_TRUE(Window.ExtractButton->isEnabled());
}

TEST_F(Browser, SelectingAnEntryShowsItsNameOffsetAndSize) {
  Open("test.pak");
  // The writer puts the data right after the 12-byte header, in the order given; the
  // marker entry holds no data, so the pointer's data starts at byte 12.
  const struct {
    int Row;
    QStringList Shown;
  } cases[] = {
      {1, {"Xitmaps_mouse.bmp", "12 Bytes", "17 Bytes"}},
      {2, {"Xounds_CARD_FLIP.WAV", "29 Bytes", "4 Bytes"}},
      {0, {"dumm106", "12 Bytes", "0 Bytes"}},
  };
  // The rows run 1, 2, 0, so every click changes the selection and the values must be refreshed
  // each time. Row 2 starts at 12 + 17 = 29.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Row);
    Select(c.Row);
    EXPECT_EQ(Values(), c.Shown);
  }
}

TEST_F(Browser, ExtractWritesThePlainContentsWhereThePlayerChose) {
  Open("test.pak");
  Select(2);
  WriteBytes(Folder / "flip.wav", Bytes(100, 0x55));  // a longer file to replace
  Extract(PathOf("flip.wav"));

  ASSERT_EQ(Dialogs.SaveRequests.size(), 1u);
  const FileRequest& asked = Dialogs.SaveRequests[0];
  EXPECT_EQ(asked.Filter, "Resource-file (*.WAV)|*.WAV");
  EXPECT_EQ(asked.InitDir, Folder.Path.string());
  EXPECT_EQ(asked.FileName, "Xounds_CARD_FLIP.WAV");
  EXPECT_EQ(asked.DialogTitle, "Save resource-file");
  // Compares the whole file: if the 100 old bytes were overwritten but not truncated, 96 of them
  // would remain after the 4 new ones.
  EXPECT_EQ(ReadBytes(Folder / "flip.wav"), Entries[2].Data);
  EXPECT_TRUE(Dialogs.Errors.empty());
}

TEST_F(Browser, AFileThatIsNoPackEmptiesTheListAndKeepsExtractAsItWas) {
  // Both rounds share one window, so the round without an archive must come first: once test.pak
  // has been opened, Extract stays enabled. The first round therefore clicks a disabled button,
  // the second an enabled one with an empty list.
  for (bool openedBefore : {false, true}) {
    SCOPED_TRACE(openedBefore);
    if (openedBefore) Open("test.pak");
    Open("notes.txt");
    EXPECT_EQ(Window.ArchiveTitle->text(), "Files in notes.txt");
    EXPECT_EQ(Window.EntryList->count(), 0);
    EXPECT_EQ(Window.ExtractButton->isEnabled(), openedBefore);
    EXPECT_FALSE(Window.Reader().IsOpen());

    Extract(PathOf("never.bin"));  // nothing loaded: nothing asked, nothing written
    EXPECT_TRUE(Dialogs.SaveRequests.empty());
    EXPECT_FALSE(std::filesystem::exists(Folder / "never.bin"));
  }
}

TEST_F(Browser, CancelledDialogsChangeNothing) {
  Open("test.pak");
  Select(1);
  Dialogs.OpenAnswers.push_back("");
  Window.OpenButton->click();
  EXPECT_EQ(Window.ArchiveTitle->text(), "Files in test.pak");
  EXPECT_EQ(Window.EntryList->count(), 3);

  // The listing taken before the click shows that a cancelled save neither creates nor removes a
  // file, although the dialog itself was shown once.
  const auto before = vuzla::testing::TreeListing(Folder.Path);
  Extract("");
  EXPECT_EQ(Dialogs.SaveRequests.size(), 1u);
  EXPECT_EQ(vuzla::testing::TreeListing(Folder.Path), before);
  EXPECT_TRUE(Dialogs.Errors.empty());
}

TEST_F(Browser, ExtractWithNothingSelectedAsksNothing) {
  Open("test.pak");
  // Opening an archive enables Extract but selects no row, so the click does reach the window,
  // which must stop before it asks for a file name.
  ASSERT_EQ(Window.EntryList->currentRow(), -1);
  Extract(PathOf("never.bin"));
  EXPECT_TRUE(Dialogs.SaveRequests.empty());
  EXPECT_FALSE(std::filesystem::exists(Folder / "never.bin"));
}

// The reader's errors reach the player in a message box and the window carries on.
TEST_F(Browser, FailedExtractsAreShownAndTheWindowCarriesOn) {
  // Each failure is a function, not a ready path, so that its damage is done only when prepare()
  // runs, after the archive has been opened and the entry selected.
  const std::pair<const char*, std::function<std::string()>> failures[] = {
      {"a folder that does not exist", [this] { return PathOf("missing/flip.wav"); }},
      {"an archive cut short since it was opened",
       [this] {
         // Twelve bytes leave just the header, so the selected entry's data at offset 29 is gone
         // while the window still lists it.
         std::filesystem::resize_file(Folder / "test.pak", 12);
         return PathOf("flip.wav");
       }},
  };
  for (const auto& [name, prepare] : failures) {
    SCOPED_TRACE(name);
    // Every round starts from a whole archive and an empty error list, so the count of one error
    // below belongs to this round alone.
    WritePak(Folder / "test.pak", Entries);
    Dialogs.Errors.clear();
    Open("test.pak");
    Select(2);
    Extract(prepare());
    ASSERT_EQ(Dialogs.Errors.size(), 1u);
    EXPECT_FALSE(Dialogs.Errors[0].empty());
    EXPECT_FALSE(std::filesystem::exists(Folder / "flip.wav"));
    EXPECT_EQ(Window.EntryList->count(), 3);
    EXPECT_EQ(Values()[0], "Xounds_CARD_FLIP.WAV");
  }
}

TEST_F(Browser, ExitClosesTheWindow) {
  ASSERT_TRUE(Window.isVisible());
  Window.ExitButton->click();
  EXPECT_FALSE(Window.isVisible());
}

TEST_F(Browser, GrabsTheWindowWithAnEntrySelected) {
  Open("test.pak");
  Select(1);
  // QPixmap::save does not create folders and would return false if this one were missing.
  QDir().mkpath(VUZLA_SHOT_DIR);
  const QPixmap shot = Window.grab();
  EXPECT_TRUE(shot.save(VUZLA_SHOT_DIR "/browser.png"));
}

}  // namespace
}  // namespace vuzla
