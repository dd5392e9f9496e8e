#pragma once
// The dialogs the pack-file browser asks the player through: choosing an archive to
// open, choosing where to save an entry, and telling what went wrong. The window sees
// only this interface, so tests can answer in the player's place.

#include <string>

namespace vuzla {

// What a file chooser is asked for. The filter is pairs of a description and a
// pattern, all joined by "|": "Pack files (*.pak)|*.pak".
struct FileRequest {
  std::string Filter;
  std::string InitDir;
  std::string FileName;  // proposed name; empty for none
  std::string DialogTitle;
};

class BrowserDialogs {
 public:
  virtual ~BrowserDialogs() = default;
  // The chosen path, or empty when the player cancels.
  virtual std::string ShowOpen(const FileRequest& request) = 0;
  virtual std::string ShowSave(const FileRequest& request) = 0;
  virtual void ShowError(const std::string& text) = 0;
};

}  // namespace vuzla
