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

void ResourceCleanup::Hold(UnpackedResources tree) {
  const std::lock_guard lock(mutex_);
  tree_ = std::move(tree);
}

void ResourceCleanup::Remove() {
  const std::lock_guard lock(mutex_);
  if (tree_) tree_->Remove();
  tree_.reset();
}

void ResourceCleanup::OnSignal(int signal) {
  if (inMainLoop_) {
    quitRequested_ = true;
    return;
  }
  Remove();
  DieOf(signal);
}

}  // namespace vuzla
