#pragma once
// The unpacked resources exist only while the game loads. This keeps them, removes them
// once loading is done, and makes sure no way out leaves them behind: the program's
// entry calls Remove after the game and before any fatal message is shown, and SIGINT,
// SIGTERM and SIGHUP are taken by a thread of their own, which removes the tree before
// the program ends. The unpacking tells it of the private folder before the first file
// is written into it (UnpackWatcher), so a signal at any moment of the unpacking
// removes what has been written so far.

#include <atomic>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>

#include "archive/Unpack.h"

namespace vuzla {

class ResourceCleanup : public UnpackWatcher {
 public:
  // Blocks SIGINT, SIGTERM and SIGHUP in the calling thread, and so in every thread made
  // after it, and starts the thread that waits for them. Call first thing in main,
  // before any library makes threads of its own. The object must live until the
  // program ends.
  void WatchSignals();

  // UnpackWatcher: the folder being filled, removed by Remove like a held tree.
  void FolderMade(const std::filesystem::path& folder) override;
  std::mutex& Writing() override { return mutex_; }

  void Hold(UnpackedResources tree);
  // Deletes the held tree and the folder being filled, if any. Safe from any thread,
  // any number of times.
  void Remove();

  // From now on a signal asks the main loop to end the game instead of ending the
  // program at once: the tree is gone, and the game ends as after Escape. wake, called
  // from the signal thread, wakes the loop should it sleep until its next event.
  void EnterMainLoop(std::function<void()> wake = {}) {
    wake_ = std::move(wake);
    inMainLoop_ = true;
  }
  bool QuitRequested() const { return quitRequested_; }
  // The main loop is over (a fatal error is being shown): a signal ends the program at
  // once again, after removing the tree.
  void LeaveMainLoop() { inMainLoop_ = false; }

 private:
  void OnSignal(int signal);
  void RemoveLocked();

  std::mutex mutex_;
  std::optional<UnpackedResources> tree_;
  std::filesystem::path filling_;
  std::atomic<bool> inMainLoop_ = false;
  std::atomic<bool> quitRequested_ = false;
  std::function<void()> wake_;  // set before inMainLoop_, read after it
};

}  // namespace vuzla
