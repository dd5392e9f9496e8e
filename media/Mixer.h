#pragma once
// SDL_mixer, loaded by the sound's opener only once a sound device has opened: a
// machine without one never loads the mixer and its decoders, and no machine waits for
// them before its first frame.

#include <SDL_mixer.h>

namespace vuzla {

struct MixerCalls {
  decltype(&Mix_OpenAudio) OpenAudio;
  decltype(&Mix_AllocateChannels) AllocateChannels;
  decltype(&Mix_ReserveChannels) ReserveChannels;
  decltype(&Mix_LoadWAV_RW) LoadWavRw;
  decltype(&Mix_Playing) Playing;
  decltype(&Mix_PlayChannelTimed) PlayChannelTimed;
  decltype(&Mix_HaltChannel) HaltChannel;
  decltype(&Mix_FreeChunk) FreeChunk;
  decltype(&Mix_CloseAudio) CloseAudio;
  decltype(&Mix_QuerySpec) QuerySpec;
  decltype(&Mix_Volume) Volume;
};

// Loads the mixer, once; nullptr when it cannot be loaded. Safe from any thread.
const MixerCalls* LoadMixer();
// The mixer when it has been loaded, else nullptr.
const MixerCalls* LoadedMixer();

}  // namespace vuzla
