/*
 * Builds the browser's window at fixed positions and connects its controls to handlers that share
 * one reader, PakReader. Command3_Click opens an archive and adds a row per entry, List1_Click
 * shows the details of the row that became current, and Command2_Click saves that row's entry to a
 * chosen file. Row and entry numbers are the same here, so sorting or filtering the list would
 * show and save the wrong entries.
 */
#include "archive/browser/Form1.h"

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <exception>

#include "archive/browser/BrowserDialogs.h"
#include "archive/browser/FileNames.h"
#include "setup/FixedPlaces.h"

namespace vuzla {
namespace {

// A value field: a bordered label on light grey.
QLabel* ValueLabel(QWidget* parent, const QRect& place) {
  // The dashes stay until an entry is first shown.
  auto* label = Place(new QLabel("---", parent), place);
  label->setFrameStyle(QFrame::Box | QFrame::Plain);
  label->setAutoFillBackground(true);
  // A copy is changed, since palette() gives read-only access; setPalette then applies it to this
  // label alone.
  QPalette grey = label->palette();
  grey.setColor(QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
  label->setPalette(grey);
  return label;
}

// Borrows tr from Form1, so that the text is translated in the same context as the window's other
// texts. A count of 1234 gives "1234 Bytes".
QString BytesText(std::int32_t count) { return Form1::tr("%1 Bytes").arg(count); }

}  // namespace

Form1::Form1(BrowserDialogs& dialogs, std::filesystem::path programFolder, QWidget* parent)
    : QWidget(parent), cdlg(dialogs), ProgramFolder(programFolder.string()) {
  setWindowTitle(tr("Pack-file browser"));
  setFixedSize(499, 387);
  setFont(FixedPlacesFont());

  Label1 = Place(new QLabel(this), {8, 8, 313, 17});
  Label2 = Place(new QLabel(tr("Vuzla pack files"), this), {336, 8, 153, 17});
  Label2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  List1 = Place(new QListWidget(this), {8, 24, 273, 355});
  Frame1 = Place(new QFrame(this), {288, 24, 201, 353});
  Frame1->setFrameStyle(QFrame::Box | QFrame::Sunken);

  Label3 = Place(new QLabel(tr("Filename"), Frame1), {8, 16, 185, 17});
  Label4 = ValueLabel(Frame1, {8, 32, 185, 17});
  Label6 = Place(new QLabel(tr("File offset in .pak"), Frame1), {8, 56, 185, 17});
  Label7 = ValueLabel(Frame1, {8, 72, 185, 17});
  Label5 = Place(new QLabel(tr("Filesize"), Frame1), {8, 96, 185, 17});
  Label8 = ValueLabel(Frame1, {8, 112, 185, 17});
  Command2 = Place(new QPushButton(tr("Extract file to folder"), Frame1), {24, 144, 153, 25});
  Command3 = Place(new QPushButton(tr("Open .pak-file"), Frame1), {8, 320, 97, 25});
  Command1 = Place(new QPushButton(tr("Exit"), Frame1), {112, 320, 81, 25});

  connect(Command3, &QPushButton::clicked, this, &Form1::Command3_Click);
  connect(List1, &QListWidget::currentRowChanged, this, &Form1::List1_Click);
  connect(Command2, &QPushButton::clicked, this, &Form1::Command2_Click);
  connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
  // Comes last because Form_Load uses Command2, which must have been created by then.
  Form_Load();
}

// In this program the window only browses: loading it prepares the window and nothing else.
void Form1::Form_Load() { Command2->setEnabled(false); }

// Keeps the reader's exceptions from travelling into Qt's event loop, which is not made to carry
// them. Exceptions not derived from std::exception still pass through.
template <typename Operation>
void Form1::Guarded(Operation&& operation) {
  try {
    operation();
  } catch (const std::exception& error) {
    cdlg.ShowError(error.what());
  }
}

void Form1::Command3_Click() {
  const std::string chosen =
      cdlg.ShowOpen({tr("Pack files").toStdString() + " (*.pak)|*.pak", ProgramFolder, "",
                     tr("Open .pak-file").toStdString()});
  if (chosen.empty()) return;
  Label1->setText(tr("Files in %1").arg(QString::fromStdString(GetFileName(chosen))));
  List1->clear();
  PakReader.Open(chosen);
  if (!PakReader.IsOpen()) return;
  // If a name cannot be read, the rows added before it stay and the loop ends with one error
  // message.
  Guarded([&] {
    for (std::int32_t i = 0; i < PakReader.EntryCount(); ++i)
      List1->addItem(QString::fromStdString(CleanEntryName(PakReader.EntryName(i))));
  });
  Command2->setEnabled(true);
}

// Runs on each change of the current row, by mouse or keyboard; -1 means that no row is current.
void Form1::List1_Click(int index) {
  if (index < 0) return;
  Guarded([&] {
    Label4->setText(QString::fromStdString(CleanEntryName(PakReader.EntryName(index))));
    Label7->setText(BytesText(PakReader.EntryOffset(index)));
    Label8->setText(BytesText(PakReader.EntrySize(index)));
  });
}

void Form1::Command2_Click() {
  const int index = List1->currentRow();
  // currentRow() is -1 until a row is selected, which can be so with an archive already open.
  if (!PakReader.IsOpen() || index < 0) return;
  Guarded([&] {
    const std::string name = CleanEntryName(PakReader.EntryName(index));
    const std::string extension = GetFileExtension(name);
    // The dialog proposes the entry's own name without its folders. An empty answer means the
    // player cancelled, and nothing is written.
    const std::string target =
        cdlg.ShowSave({tr("Resource-file").toStdString() + " (*." + extension + ")|*." + extension,
                       ProgramFolder, GetFileName(name), tr("Save resource-file").toStdString()});
    if (!target.empty()) PakReader.SaveEntry(index, target);
  });
}

void Form1::Command1_Click() { close(); }

}  // namespace vuzla
