/*
 * Answers the browser's requests with Qt's modal dialogs, after turning the text of a FileRequest
 * into the forms Qt expects for the start path and the filters. A cancelled chooser gives an empty
 * QString, which becomes the empty path that callers take as a cancel.
 */
#include "archive/browser/QtBrowserDialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QStringList>

namespace vuzla {
namespace {

// Qt proposes the file name when the start path ends in one.
QString StartPath(const FileRequest& request) {
  const QString folder = QString::fromStdString(request.InitDir);
  if (request.FileName.empty()) return folder;
  return QDir(folder).filePath(QString::fromStdString(request.FileName));
}

}  // namespace

QString QtFileFilter(const std::string& filter) {
  const QStringList parts = QString::fromStdString(filter).split('|');
  QStringList filters;
  // Steps pair by pair; a last part without a partner is skipped.
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    const QString& description = parts[i];
    const QString& pattern = parts[i + 1];
    // "Pack files (*.pak)" already shows its pattern and stays as it is; a bare "Pack files" would
    // become "Pack files (*.pak)".
    filters << (description.contains("(" + pattern + ")") ? description
                                                           : description + " (" + pattern + ")");
  }
  return filters.join(";;");
}

std::string QtBrowserDialogs::ShowOpen(const FileRequest& request) {
  return QFileDialog::getOpenFileName(Owner, QString::fromStdString(request.DialogTitle),
                                      StartPath(request), QtFileFilter(request.Filter))
      .toStdString();
}

std::string QtBrowserDialogs::ShowSave(const FileRequest& request) {
  return QFileDialog::getSaveFileName(Owner, QString::fromStdString(request.DialogTitle),
                                      StartPath(request), QtFileFilter(request.Filter))
      .toStdString();
}

void QtBrowserDialogs::ShowError(const std::string& text) {
  // Uses the translation context of BrowserWindow, so the box title and that window's title share
  // one translation.
  QMessageBox::warning(Owner, QCoreApplication::translate("vuzla::BrowserWindow", "Pack-file browser"),
                       QString::fromStdString(text));
}

}  // namespace vuzla
