#pragma once
// Sound effects: one loaded wave per slot, slots numbered 0..N-1 (the application maps
// its sound names onto them). Each slot plays on its own mixer channel, so a slot that
// is still sounding goes on and is not restarted, while different slots sound together.
// Without an audio device every call does nothing.

#include <string>
#include <vector>

struct Mix_Chunk;

namespace vuzla {

class Sound {
 public:
  explicit Sound(int slotCount);
  ~Sound();
  Sound(const Sound&) = delete;
  Sound& operator=(const Sound&) = delete;

  // Opens the mixer at 22050 Hz, 16 bits, stereo. Any failure: silent play, no message.
  void InitSound();
  bool SoundAvailable() const { return available_; }
  int SlotCount() const { return static_cast<int>(slots_.size()); }

  // Loads a wave file into the slot (what it held is released). Nothing happens without
  // sound; with sound, a file that cannot be loaded throws FatalError
  // ("Error in function LoadWave() ").
  void LoadWave(int slot, const std::string& fileName);
  // Starts the slot unless it is still sounding; looping repeats it endlessly.
  void PlayWave(int slot, bool looping);
  bool SlotPlaying(int slot) const;
  // Muted, nothing starts and what sounds stops; unmuted, slots play again as before.
  // Kept with or without sound.
  void SetMuted(bool muted);
  bool Muted() const { return muted_; }
  // Empties the slot, stopping it.
  void ReleaseWave(int slot);

  // Releases every slot and closes the mixer.
  void Close();

 private:
  bool ValidSlot(int slot) const { return slot >= 0 && slot < SlotCount(); }

  std::vector<Mix_Chunk*> slots_;
  bool available_ = false;
  bool muted_ = false;
};

}  // namespace vuzla
