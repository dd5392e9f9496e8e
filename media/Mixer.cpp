/*
 * Opens the SDL_mixer library at run time and collects the functions it needs in one table of
 * pointers. LoadMixer does this on its first call and publishes the table through an atomic
 * pointer, which LoadedMixer reads without ever starting a load.
 */
#include "media/Mixer.h"

#include <dlfcn.h>

#include <atomic>
#include <mutex>

namespace vuzla {
namespace {

// Null both before the load and after a failed one.
std::atomic<const MixerCalls*> loaded{nullptr};

template <typename Function>
bool Find(void* library, const char* name, Function& into) {
  into = reinterpret_cast<Function>(::dlsym(library, name));
  return into != nullptr;
}

// All or nothing: one missing function makes the whole load fail, so a caller never meets a table
// with gaps.
const MixerCalls* Load() {
  void* library = ::dlopen(VUZLA_MIXER_LIBRARY, RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) return nullptr;
  // Static, because the returned pointer outlives this call.
  static MixerCalls calls{};
  const bool found = Find(library, "Mix_OpenAudio", calls.OpenAudio) &&
                     Find(library, "Mix_AllocateChannels", calls.AllocateChannels) &&
                     Find(library, "Mix_ReserveChannels", calls.ReserveChannels) &&
                     Find(library, "Mix_LoadWAV_RW", calls.LoadWavRw) && Find(library, "Mix_Playing", calls.Playing) &&
                     Find(library, "Mix_PlayChannelTimed", calls.PlayChannelTimed) &&
                     Find(library, "Mix_HaltChannel", calls.HaltChannel) &&
                     Find(library, "Mix_FreeChunk", calls.FreeChunk) &&
                     Find(library, "Mix_CloseAudio", calls.CloseAudio) &&
                     Find(library, "Mix_QuerySpec", calls.QuerySpec) && Find(library, "Mix_Volume", calls.Volume);
  return found ? &calls : nullptr;
}

}  // namespace

const MixerCalls* LoadMixer() {
  static std::once_flag once;
  // A failed load also uses up the once flag, so later calls return nullptr without trying again.
  // The release store pairs with the acquire loads, so a thread that sees the pointer also sees
  // the filled table.
  std::call_once(once, [] { loaded.store(Load(), std::memory_order_release); });
  return loaded.load(std::memory_order_acquire);
}

const MixerCalls* LoadedMixer() { return loaded.load(std::memory_order_acquire); }

}  // namespace vuzla
