#include "media/Exit.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdlib>
#include <iostream>
#include <utility>
#include <vector>

namespace vuzla {
namespace {

struct ExitState {
  MessageSink sink;
  std::vector<std::function<void()>> hooks;
};

ExitState& TheExitState() {
  static ExitState state;
  return state;
}

// Cursor, sound, window and SDL, in that order. SDL's own shutdown closes every window
// with its renderer, so nothing here needs the display object.
void ReleaseMedia() {
  if (SDL_WasInit(SDL_INIT_VIDEO) != 0) {
    SDL_ShowCursor(SDL_ENABLE);
  }
  int frequency = 0;
  Uint16 format = 0;
  int channels = 0;
  while (Mix_QuerySpec(&frequency, &format, &channels) != 0) {
    Mix_CloseAudio();
  }
  SDL_Quit();
}

}  // namespace

void SetMessageSink(MessageSink sink) { TheExitState().sink = std::move(sink); }

void AddExitHook(std::function<void()> hook) { TheExitState().hooks.push_back(std::move(hook)); }

void ExitProgram(const std::string& message) {
  ReleaseMedia();
  // Taken out first, so that a sink or hook that ends up here again cannot run twice.
  MessageSink sink = std::exchange(TheExitState().sink, nullptr);
  std::vector<std::function<void()>> hooks = std::exchange(TheExitState().hooks, {});
  if (!message.empty()) {
    std::cerr << message << std::endl;
    if (sink) {
      try {
        sink(message);
      } catch (...) {
        // The message is on standard error already; ending the program matters more.
      }
    }
  }
  for (auto& hook : hooks) {
    try {
      hook();
    } catch (...) {
      // Every hook gets its turn, whatever an earlier one did.
    }
  }
  std::exit(message.empty() ? EXIT_SUCCESS : EXIT_FAILURE);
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
