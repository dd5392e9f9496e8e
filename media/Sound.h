#pragma once
// Sound effects: one loaded wave per slot, slots numbered 0..N-1 (the application maps
// its sound names onto them). Each slot plays on its own mixer channel, so a slot that
// is still sounding goes on and is not restarted, while different slots sound together.
// Without an audio device every call does nothing.

#include <atomic>
#include <string>
#include <thread>
#include <vector>

struct Mix_Chunk;

namespace vuzla {
struct MixerCalls;
}

namespace vuzla {

class Sound {
 public:
  explicit Sound(int slotCount);
  ~Sound();
  Sound(const Sound&) = delete;
  Sound& operator=(const Sound&) = delete;

  // Opens the mixer at 22050 Hz, 16 bits, stereo. Any failure: silent play, no message.
  void InitSound();
  // Once the background opening, if any, is done (see FinishOpening).
  bool SoundAvailable() const { return !opener_.joinable() && available_; }
  int SlotCount() const { return static_cast<int>(slots_.size()); }

  // Loads a wave file into the slot (what it held is released). Nothing happens without
  // sound; with sound, a file that cannot be loaded throws FatalError
  // ("Error in function LoadWave() ").
  void LoadWave(int slot, const std::string& fileName);
  // A wave file read into memory, for OpenInBackground.
  struct WaveBytes {
    int Slot = 0;
    std::string FileName;  // for the message when it cannot be decoded
    std::vector<unsigned char> Bytes;
  };
  // InitSound and the loading of the waves on a thread of their own, so that the start
  // of the game does not wait for the audio device (probing one can take a tenth of a
  // second): the game starts silent and gains its sounds a moment later. Until then
  // every call plays nothing. A wave that cannot be decoded throws FatalError, as for
  // LoadWave, from the next call after the thread has finished.
  void OpenInBackground(std::vector<WaveBytes> waves);
  // The file's bytes; a file that cannot be read throws FatalError, as for LoadWave.
  static WaveBytes ReadWave(int slot, const std::string& fileName);
  // Waits until the background opening is done (at once when none runs).
  void FinishOpening();

  // Starts the slot unless it is still sounding; looping repeats it endlessly.
  void PlayWave(int slot, bool looping);
  bool SlotPlaying(int slot) const;
  // Muted, nothing starts and what sounds stops; unmuted, slots play again as before.
  // Kept with or without sound.
  void SetMuted(bool muted);
  bool Muted() const { return muted_; }
  // The loudness of every slot, 0 (silent) to 100 (as recorded), clamped to that range;
  // kept with or without sound, and for sounds already playing.
  void SetVolume(int percent);
  int Volume() const { return volume_; }
  // Empties the slot, stopping it.
  void ReleaseWave(int slot);

  // Releases every slot and closes the mixer.
  void Close();

 private:
  bool ValidSlot(int slot) const { return slot >= 0 && slot < SlotCount(); }
  // Whether the background opening, if any, is done; a failure there throws here.
  bool Opened();

  std::vector<Mix_Chunk*> slots_;
  bool available_ = false;
  const MixerCalls* mixer_ = nullptr;  // loaded once a device opened
  bool muted_ = false;
  int volume_ = 100;
  std::thread opener_;
  std::atomic<bool> openerDone_{false};
  std::string openFailure_;  // written by the opener before openerDone_
};

}  // namespace vuzla
