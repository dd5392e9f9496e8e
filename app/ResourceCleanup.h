#pragma once
// The unpacked resources exist only while the game loads. This keeps them, removes them
// once loading is done, and makes sure no way out leaves them behind: the program's
// entry calls Remove after the game and before any fatal message is shown, and SIGINT
// and SIGTERM are taken by a thread of their own, which removes the tree before the
// program ends.

#include <atomic>
#include <mutex>
#include <optional>

#include "archive/Unpack.h"

namespace vuzla {

class ResourceCleanup {
 public:
  // Blocks SIGINT and SIGTERM in the calling thread, and so in every thread made after
  // it, and starts the thread that waits for them. Call first thing in main, before any
  // library makes threads of its own. The object must live until the program ends.
  void WatchSignals();

  void Hold(UnpackedResources tree);
  // Deletes the held tree, if any. Safe from any thread, any number of times.
  void Remove();

  // From now on a signal asks the main loop to end the game instead of ending the
  // program at once: the tree is gone, and the game ends as after Escape.
  void EnterMainLoop() { inMainLoop_ = true; }
  bool QuitRequested() const { return quitRequested_; }

 private:
  void OnSignal(int signal);

  std::mutex mutex_;
  std::optional<UnpackedResources> tree_;
  std::atomic<bool> inMainLoop_ = false;
  std::atomic<bool> quitRequested_ = false;
};

}  // namespace vuzla
