#pragma once
// The running game: the display, the input, the media slots and the match, started
// from the chosen settings and driven frame by frame until the player leaves.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/CommandLine.h"
#include "app/Frame.h"
#include "app/GameMedia.h"
#include "app/GameServices.h"
#include "app/ResourceCleanup.h"
#include "match/Game.h"
#include "media/Display.h"
#include "media/Exit.h"
#include "media/Input.h"
#include "rules/Settings.h"

namespace vuzla {

class Application {
 public:
  // appPath: the program's folder, ending in a separator; the archive lies there.
  // cleanup removes the unpacked resources on every way out.
  // messageBox shows fatal messages and the engine's guard message to the player; they
  // go to standard error in any case.
  Application(std::string appPath, LaunchOptions options, ResourceCleanup& cleanup,
              MessageSink messageBox);
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // The rest of the start-up once the settings are chosen: unpacks the archive and
  // runs the game. Never returns: the program ends through ExitProgram.
  [[noreturn]] void Launch(const Settings& settings);

 private:
  class DeviceHost;

  [[noreturn]] void StartGame();
  [[noreturn]] void MainLoop();
  void RunFrame();
  void UpdateCaption();
  void RestoreLostSurfaces();
  void ProcessPendingEvents();
  void SaveScreenshot();
  [[noreturn]] void Shutdown();

  std::string AppPath;
  LaunchOptions options_;
  ResourceCleanup& cleanup_;
  MessageSink messageBox_;
  std::filesystem::path resourceRoot_;  // the unpacked tree, while it exists
  Settings settings_;

  Display display_;
  Input input_{display_};
  GameMedia media_;
  std::unique_ptr<GameServices> services_;
  std::unique_ptr<Game> game_;
  std::unique_ptr<DeviceHost> host_;
  std::unique_ptr<Frame> frame_;

  bool Running = false;
  float FramesPerSecond = 0;
  long framesShown_ = 0;
};

}  // namespace vuzla
