/*
 * Lays out a fixed-size window that lists the entries of a pack file, and handles its buttons.
 * Opening an archive fills the list through the one PackReader the window owns; selecting a row
 * reads that entry's name, offset and size from the reader, and extracting saves the entry of the
 * current row. The handlers use the row number as the entry number, so the rows have to stay in
 * the archive's order. Questions and errors go out through the borrowed dialogs.
 */
#include "archive/browser/BrowserWindow.h"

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
  auto* label = Place(new QLabel("---", parent), place);
  label->setFrameStyle(QFrame::Box | QFrame::Plain);
  // A child label does not fill its background by itself; without this the grey set below would
  // not show.
  label->setAutoFillBackground(true);
  QPalette grey = label->palette();
  grey.setColor(QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
  label->setPalette(grey);
  return label;
}

QString BytesText(std::int32_t count) { return BrowserWindow::tr("%1 Bytes").arg(count); }

}  // namespace

// Positions inside EntryPanel count from the panel's corner: the extract button at x 24 stands at
// 288 + 24 = 312 in the window. The parent given to each widget owns and deletes it.
BrowserWindow::BrowserWindow(BrowserDialogs& dialogs, std::filesystem::path programFolder, QWidget* parent)
    : QWidget(parent), Dialogs(dialogs), ProgramFolder(programFolder.string()) {
  setWindowTitle(tr("Pack-file browser"));
  setFixedSize(499, 387);
  setFont(FixedPlacesFont());

  ArchiveTitle = Place(new QLabel(this), {8, 8, 313, 17});
  Credit = Place(new QLabel(tr("Vuzla pack files"), this), {336, 8, 153, 17});
  Credit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  EntryList = Place(new QListWidget(this), {8, 24, 273, 355});
  EntryPanel = Place(new QFrame(this), {288, 24, 201, 353});
  EntryPanel->setFrameStyle(QFrame::Box | QFrame::Sunken);

  NameCaption = Place(new QLabel(tr("Filename"), EntryPanel), {8, 16, 185, 17});
  NameValue = ValueLabel(EntryPanel, {8, 32, 185, 17});
  OffsetCaption = Place(new QLabel(tr("File offset in .pak"), EntryPanel), {8, 56, 185, 17});
  OffsetValue = ValueLabel(EntryPanel, {8, 72, 185, 17});
  SizeCaption = Place(new QLabel(tr("Filesize"), EntryPanel), {8, 96, 185, 17});
  SizeValue = ValueLabel(EntryPanel, {8, 112, 185, 17});
  ExtractButton = Place(new QPushButton(tr("Extract file to folder"), EntryPanel), {24, 144, 153, 25});
  OpenButton = Place(new QPushButton(tr("Open .pak-file"), EntryPanel), {8, 320, 97, 25});
  ExitButton = Place(new QPushButton(tr("Exit"), EntryPanel), {112, 320, 81, 25});

  connect(OpenButton, &QPushButton::clicked, this, &BrowserWindow::OpenArchive);
  connect(EntryList, &QListWidget::currentRowChanged, this, &BrowserWindow::ShowEntry);
  connect(ExtractButton, &QPushButton::clicked, this, &BrowserWindow::ExtractEntry);
  connect(ExitButton, &QPushButton::clicked, this, &QWidget::close);
  // Nothing to extract until an archive is open.
  ExtractButton->setEnabled(false);
}

// Code after a call runs whether or not the operation threw. The template is defined in this
// source file, so only code here can use it.
template <typename Operation>
void BrowserWindow::Guarded(Operation&& operation) {
  try {
    operation();
  } catch (const std::exception& error) {
    Dialogs.ShowError(error.what());
  }
}

void BrowserWindow::OpenArchive() {
  const std::string chosen =
      Dialogs.ShowOpen({tr("Pack files").toStdString() + " (*.pak)|*.pak", ProgramFolder, "",
                        tr("Open .pak-file").toStdString()});
  if (chosen.empty()) return;
  ArchiveTitle->setText(tr("Files in %1").arg(QString::fromStdString(GetFileName(chosen))));
  // Emptied before the reader turns to the new archive, so that no row of the previous one can be
  // used to ask for an entry.
  EntryList->clear();
  Archive.Open(chosen);
  if (!Archive.IsOpen()) return;
  Guarded([&] {
    for (std::int32_t i = 0; i < Archive.EntryCount(); ++i)
      EntryList->addItem(QString::fromStdString(CleanEntryName(Archive.EntryName(i))));
  });
  ExtractButton->setEnabled(true);
}

// The list reports -1 when no row is current, as after clear(); no entry is asked for then.
void BrowserWindow::ShowEntry(int index) {
  if (index < 0) return;
  Guarded([&] {
    NameValue->setText(QString::fromStdString(CleanEntryName(Archive.EntryName(index))));
    OffsetValue->setText(BytesText(Archive.EntryOffset(index)));
    SizeValue->setText(BytesText(Archive.EntrySize(index)));
  });
}

void BrowserWindow::ExtractEntry() {
  const int index = EntryList->currentRow();
  // An open archive enables the button even while no row is selected, so the row is checked too.
  if (!Archive.IsOpen() || index < 0) return;
  Guarded([&] {
    const std::string name = CleanEntryName(Archive.EntryName(index));
    const std::string extension = GetFileExtension(name);
    // For an entry ending in ".bmp" the untranslated filter is "Resource-file (*.bmp)|*.bmp".
    const std::string target =
        Dialogs.ShowSave({tr("Resource-file").toStdString() + " (*." + extension + ")|*." + extension,
                          ProgramFolder, GetFileName(name), tr("Save resource-file").toStdString()});
    if (!target.empty()) Archive.SaveEntry(index, target);
  });
}

}  // namespace vuzla
