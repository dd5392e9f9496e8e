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

class Form1 : public QWidget {
  Q_OBJECT

 public:
  // The dialogs are borrowed and must outlive the window. Open and save dialogs start
  // in programFolder.
  Form1(BrowserDialogs& dialogs, std::filesystem::path programFolder, QWidget* parent = nullptr);

  const PackReader& Reader() const { return PakReader; }

  QLabel* Label1 = nullptr;  // "Files in " + archive file name
  QLabel* Label2 = nullptr;  // credit line
  QListWidget* List1 = nullptr;
  QFrame* Frame1 = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* Label4 = nullptr;  // selected entry's name
  QLabel* Label6 = nullptr;
  QLabel* Label7 = nullptr;  // selected entry's data offset
  QLabel* Label5 = nullptr;
  QLabel* Label8 = nullptr;  // selected entry's data size
  QPushButton* Command2 = nullptr;  // "Extract file to folder"
  QPushButton* Command3 = nullptr;  // "Open .pak-file"
  QPushButton* Command1 = nullptr;  // "Exit"

 private:
  void Form_Load();
  void Command3_Click();
  void List1_Click(int index);
  void Command2_Click();
  void Command1_Click();

  // Runs a reader operation; an error it throws goes to the player, not further.
  template <typename Operation>
  void Guarded(Operation&& operation);

  BrowserDialogs& cdlg;
  std::string ProgramFolder;
  PackReader PakReader;
};

}  // namespace vuzla
