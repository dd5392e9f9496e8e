// Sound slots on SDL_mixer, one mixer channel per slot.

#include "media/Sound.h"

#include <SDL.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "media/Exit.h"
#include "media/FileCheck.h"
#include "media/Mixer.h"
#include "media/ThreadEnd.h"

namespace vuzla {
namespace {

// The mixer's loudness, 0 to MIX_MAX_VOLUME, of a percentage.
int MixerVolume(int percent) { return (percent * MIX_MAX_VOLUME + 50) / 100; }

}  // namespace

// A negative count gives no slots; the others start empty.
Sound::Sound(int slotCount) : slots_(static_cast<std::size_t>(std::max(slotCount, 0)), nullptr) {}

Sound::~Sound() { Close(); }

// Does nothing once sound is open, but tries again after a failure. available_ is set last, so it
// is true only with a loaded mixer and an open device.
void Sound::InitSound() {
  if (available_) return;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  // The mixer is loaded only where a device opens; the mixer then opens it again.
  SDL_AudioSpec wanted{};
  wanted.freq = 22050;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = 2;
  wanted.samples = 1024;
  const SDL_AudioDeviceID probe = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (probe != 0) SDL_CloseAudioDevice(probe);
  mixer_ = probe != 0 ? LoadMixer() : nullptr;
  if (mixer_ == nullptr || mixer_->OpenAudio(22050, AUDIO_S16SYS, 2, 1024) != 0) {
    mixer_ = nullptr;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  // Channel n plays slot n only, so a slot never takes over another's channel.
  mixer_->AllocateChannels(SlotCount());
  mixer_->ReserveChannels(SlotCount());
  available_ = true;
}

void Sound::OpenInBackground(std::vector<WaveBytes> waves) {
  // Waits for an earlier opening, since assigning to a thread that is still joinable ends the
  // program; a failure kept from that opening is thrown here.
  FinishOpening();
  openerDone_ = false;
  opener_ = std::thread([this, waves = std::move(waves)]() mutable {
    InitSound();
    for (WaveBytes& wave : waves) {
      if (!available_) break;
      if (!ValidSlot(wave.Slot)) continue;
      ReleaseWave(wave.Slot);
      // The stream reads the wave's bytes where they lie; the thread owns them until it ends,
      // which outlasts the loading.
      SDL_RWops* bytes = SDL_RWFromConstMem(wave.Bytes.data(), static_cast<int>(wave.Bytes.size()));
      Mix_Chunk* chunk = bytes == nullptr ? nullptr : mixer_->LoadWavRw(bytes, 1);
      if (chunk == nullptr) {
        // Kept as text, because an exception leaving the thread would end the program;
        // FinishOpening throws it on the caller's thread. The remaining waves are not loaded.
        openFailure_ = FatalErrorText("LoadWave", -1, "cannot load sound " + wave.FileName + ": " +
                                                          SDL_GetError());
        break;
      }
      slots_[static_cast<std::size_t>(wave.Slot)] = chunk;
    }
    EndMediaThread();
    // Set as the thread's last step, so that the join in Opened has next to nothing to wait for.
    openerDone_.store(true, std::memory_order_release);
  });
}

// Reads the whole file into memory without touching the mixer, ready for OpenInBackground. An
// unreadable file throws FatalError.
Sound::WaveBytes Sound::ReadWave(int slot, const std::string& fileName) {
  WaveBytes wave{slot, fileName, {}};
  try {
    detail::RequireReadable(fileName);
  } catch (const MediaFailure& failure) {
    throw FatalError(FatalErrorText("LoadWave", failure.Number(), failure.what()));
  }
  std::ifstream file(fileName, std::ios::binary);
  wave.Bytes.assign(std::istreambuf_iterator<char>(file), {});
  return wave;
}

void Sound::FinishOpening() {
  if (!opener_.joinable()) return;
  opener_.join();
  if (!openFailure_.empty()) {
    // Taken out before the throw, so that one failure is reported once.
    const std::string failure = std::move(openFailure_);
    openFailure_.clear();
    throw FatalError(failure);
  }
}

// Does not wait for loading: false while the thread works, then joins it, after which the first
// test answers. The call that joins may throw the thread's failure.
bool Sound::Opened() {
  if (!opener_.joinable()) return true;
  if (!openerDone_.load(std::memory_order_acquire)) return false;
  FinishOpening();
  return true;
}

void Sound::LoadWave(int slot, const std::string& fileName) {
  if (!available_) return;
  if (!ValidSlot(slot)) throw std::out_of_range("no sound slot " + std::to_string(slot));
  // The old wave goes first, so a load that fails leaves the slot empty.
  ReleaseWave(slot);
  try {
    detail::RequireReadable(fileName);
  } catch (const MediaFailure& failure) {
    throw FatalError(FatalErrorText("LoadWave", failure.Number(), failure.what()));
  }
  SDL_RWops* file = SDL_RWFromFile(fileName.c_str(), "rb");
  Mix_Chunk* chunk = file == nullptr ? nullptr : mixer_->LoadWavRw(file, 1);
  if (chunk == nullptr) {
    throw FatalError(FatalErrorText("LoadWave", -1,
                               "cannot load sound " + fileName + ": " + SDL_GetError()));
  }
  slots_[static_cast<std::size_t>(slot)] = chunk;
}

void Sound::PlayWave(int slot, bool looping) {
  // Opened is asked first, so that the fields the opening thread writes are not read while it
  // runs.
  if (!Opened() || !available_ || muted_ || !ValidSlot(slot)) return;
  Mix_Chunk* chunk = slots_[static_cast<std::size_t>(slot)];
  // A slot still sounding is left to play on, not restarted.
  if (chunk == nullptr || mixer_->Playing(slot) != 0) return;
  mixer_->Volume(slot, MixerVolume(volume_));
  // A loop count of -1 repeats without end, 0 plays once; the last -1 sets no time limit.
  mixer_->PlayChannelTimed(slot, chunk, looping ? -1 : 0, -1);
}

bool Sound::SlotPlaying(int slot) const {
  return SoundAvailable() && ValidSlot(slot) && mixer_->Playing(slot) != 0;
}

void Sound::SetMuted(bool muted) {
  muted_ = muted;
  // Channel -1 means all of them. Unmuting resumes nothing: a looping wave has to be played again.
  if (muted_ && SoundAvailable()) mixer_->HaltChannel(-1);
}

void Sound::SetVolume(int percent) {
  volume_ = std::clamp(percent, 0, 100);
  if (SoundAvailable()) mixer_->Volume(-1, MixerVolume(volume_));
}

void Sound::ReleaseWave(int slot) {
  if (!ValidSlot(slot)) return;
  Mix_Chunk*& chunk = slots_[static_cast<std::size_t>(slot)];
  if (chunk == nullptr) return;
  // The channel is stopped before its chunk is freed, as it may still be playing from it.
  mixer_->HaltChannel(slot);
  mixer_->FreeChunk(chunk);
  chunk = nullptr;
}

void Sound::Close() {
  // Joined before anything is released, since the thread fills the slots and uses the mixer.
  if (opener_.joinable()) opener_.join();  // a failure no longer matters
  openFailure_.clear();
  if (!available_) return;
  // The chunks are freed while the mixer is still open; available_ then turns false, so a second
  // Close, such as the destructor's, returns early.
  for (int slot = 0; slot < SlotCount(); ++slot) ReleaseWave(slot);
  mixer_->CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  available_ = false;
}

}  // namespace vuzla
