#pragma once
// The browser's dialogs as the player sees them: Qt's file dialogs and a message box.

#include <QString>

#include "archive/browser/BrowserDialogs.h"

class QWidget;

namespace vuzla {

// Turns "description|pattern|..." into Qt's "description (pattern);;..." form; a
// description that already names its pattern in brackets is kept as it is.
QString QtFileFilter(const std::string& filter);

class QtBrowserDialogs : public BrowserDialogs {
 public:
  // The dialogs open over this window (none: centred on the screen).
  void SetOwner(QWidget* owner) { Owner = owner; }

  std::string ShowOpen(const FileRequest& request) override;
  std::string ShowSave(const FileRequest& request) override;
  void ShowError(const std::string& text) override;

 private:
  QWidget* Owner = nullptr;
};

}  // namespace vuzla
