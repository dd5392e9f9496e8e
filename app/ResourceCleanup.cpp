#include "app/ResourceCleanup.h"

#include <pthread.h>
#include <unistd.h>

#include <csignal>
#include <thread>

namespace vuzla {
namespace {

sigset_t EndingSignals() {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  sigaddset(&signals, SIGHUP);
  return signals;
}

// Ends the program as the signal would have without a handler.
[[noreturn]] void DieOf(int signal) {
  std::signal(signal, SIG_DFL);
  const sigset_t signals = EndingSignals();
  pthread_sigmask(SIG_UNBLOCK, &signals, nullptr);
  raise(signal);
  _exit(128 + signal);
}

}  // namespace

void ResourceCleanup::WatchSignals() {
  const sigset_t signals = EndingSignals();
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  std::thread([this, signals] {
    for (;;) {
      int signal = 0;
      if (sigwait(&signals, &signal) == 0) OnSignal(signal);
    }
  }).detach();
}

// Called by the unpacking with the mutex held.
void ResourceCleanup::FolderMade(const std::filesystem::path& folder) { filling_ = folder; }

void ResourceCleanup::Hold(UnpackedResources tree) {
  const std::lock_guard lock(mutex_);
  tree_ = std::move(tree);
  filling_.clear();
}

void ResourceCleanup::Remove() {
  const std::lock_guard lock(mutex_);
  RemoveLocked();
}

void ResourceCleanup::RemoveLocked() {
  if (tree_) tree_->Remove();
  tree_.reset();
  if (!filling_.empty()) {
    std::error_code ignored;
    std::filesystem::remove_all(filling_, ignored);
    filling_.clear();
  }
}

void ResourceCleanup::OnSignal(int signal) {
  if (inMainLoop_) {
    quitRequested_ = true;
    if (wake_) wake_();
    return;
  }
  // Held until the end: the unpacking cannot write another file into the folder once
  // it is being removed.
  mutex_.lock();
  RemoveLocked();
  DieOf(signal);
}

}  // namespace vuzla
