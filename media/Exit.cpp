#include "media/Exit.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>

#include "media/Mixer.h"

namespace vuzla {

// Cursor, sound, window and SDL, in that order. SDL's own shutdown closes every window
// with its renderer, so nothing here needs the display object.
void ReleaseMedia() {
  if (SDL_WasInit(SDL_INIT_VIDEO) != 0) {
    SDL_ShowCursor(SDL_ENABLE);
  }
  int frequency = 0;
  Uint16 format = 0;
  int channels = 0;
  const MixerCalls* mixer = LoadedMixer();
  while (mixer != nullptr && mixer->QuerySpec(&frequency, &format, &channels) != 0) {
    mixer->CloseAudio();
  }
  SDL_Quit();
}
void EndProcessNow(int status) {
  const MixerCalls* mixer = LoadedMixer();
  if (SDL_WasInit(SDL_INIT_AUDIO) != 0 && mixer != nullptr) {
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    if (mixer->QuerySpec(&frequency, &format, &channels) != 0) mixer->HaltChannel(-1);
  }
  std::fflush(nullptr);
  std::_Exit(status);
}

std::string FatalErrorText(std::string_view routine, int number, std::string_view description) {
  std::string text = "Error in function ";
  text += routine;
  text += "() \r\nError Number: ";
  text += std::to_string(number);
  text += "\r\n";
  text += description;
  return text;
}

}  // namespace vuzla
