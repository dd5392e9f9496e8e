#pragma once
// The pack-file browser: opens an archive the player chooses, lists its entries, shows
// the name, data offset and size of the selected one and writes it to a file the player
// chooses. The game never shows this window; it is a program of its own.
//
// Errors of the reader (an entry that cannot be read or written) are shown in a message
// box and leave the window as it was.

#include <QWidget>

#include <filesystem>

#include "archive/PackReader.h"

class QFrame;
class QLabel;
class QListWidget;
class QPushButton;

namespace vuzla {

class BrowserDialogs;

class BrowserWindow : public QWidget {
  Q_OBJECT

 public:
  // The dialogs are borrowed and must outlive the window. Open and save dialogs start
  // in programFolder.
  BrowserWindow(BrowserDialogs& dialogs, std::filesystem::path programFolder, QWidget* parent = nullptr);

  const PackReader& Reader() const { return Archive; }

  QLabel* ArchiveTitle = nullptr;  // "Files in " + archive file name
  QLabel* Credit = nullptr;
  QListWidget* EntryList = nullptr;
  QFrame* EntryPanel = nullptr;  // the selected entry and what can be done with it
  QLabel* NameCaption = nullptr;
  QLabel* NameValue = nullptr;  // selected entry's name
  QLabel* OffsetCaption = nullptr;
  QLabel* OffsetValue = nullptr;  // selected entry's data offset
  QLabel* SizeCaption = nullptr;
  QLabel* SizeValue = nullptr;  // selected entry's data size
  QPushButton* ExtractButton = nullptr;  // "Extract file to folder"
  QPushButton* OpenButton = nullptr;     // "Open .pak-file"
  QPushButton* ExitButton = nullptr;     // "Exit"

 private:
  void OpenArchive();
  void ShowEntry(int index);
  void ExtractEntry();

  // Runs a reader operation; an error it throws goes to the player, not further.
  template <typename Operation>
  void Guarded(Operation&& operation);

  BrowserDialogs& Dialogs;
  std::string ProgramFolder;
  PackReader Archive;
};

}  // namespace vuzla
