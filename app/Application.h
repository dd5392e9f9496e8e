#pragma once
// The running game: the display, the input, the media slots and the match, started
// from the chosen settings and driven frame by frame until the player leaves.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/CommandLine.h"
#include "app/Frame.h"
#include "app/Pacing.h"
#include "app/PaintRecord.h"
#include "app/PictureMaker.h"
#include "app/SharpPainter.h"
#include "app/GameMedia.h"
#include "app/GameServices.h"
#include "app/Keeping.h"
#include "app/ReplayKeeping.h"
#include "app/Watching.h"
#include "app/ResourceCleanup.h"
#include "match/Game.h"
#include "media/Display.h"
#include "media/Exit.h"
#include "media/Input.h"
#include "rules/Settings.h"

namespace vuzla {

class NetSeat;
class SeatFeed;

class Application {
 public:
  // appPath: the program's folder, ending in a separator; the archive lies there.
  // cleanup removes the unpacked resources on every way out.
  // messageBox shows the engine's guard message to the player; it goes to standard error
  // in any case.
  Application(std::string appPath, LaunchOptions options, ResourceCleanup& cleanup,
              MessageSink messageBox);
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // The rest of the start-up once the settings are chosen: unpacks the archive, loads
  // the media and plays until the player leaves (Escape, the window's close box, an
  // ending signal or the frame limit). Returns the exit status: 0, or 1 when the
  // screenshot asked for could not be saved. Every fatal error
  // leaves as FatalError, for the program's entry to report (ReportFatalError).
  // continued: a kept match to take up again instead of starting a new one; at the end
  // a match in the middle is kept to be continued (only in a game started from the dialog).
  int Run(const Settings& settings, const std::optional<SavedMatch>& continued = std::nullopt);
  // After Run: the dialog's page the table's menu asked for (Options, Rules or
  // Statistics), the match kept as on leaving; nothing when the player left the game.
  std::optional<MenuEntry> DialogAsked() const { return dialogAsked_; }
  // The table's texts in the player's language; English until set.
  void SetTableTexts(TableTexts texts) { media_.Texts = std::move(texts); }
  void SetCoachTexts(CoachTexts texts) { media_.CoachWords = std::move(texts); }

 private:
  class DeviceHost;

  struct LoadedResources {
    std::vector<Sound::WaveBytes> Waves;
    std::vector<unsigned char> DeckArt;
    SheetFaceFiles Faces;  // the fonts' files, for the sharp painter's texts
    TableArt PictureArt;   // the table pictures' vector art, for the sharp painter
  };
  LoadedResources LoadResources();
  // Waits until the unpacked tree is removed.
  void FinishRemoval();
  void StartGame(const std::optional<SavedMatch>& continued);
  // Takes a seat at the table of settings_.JoinAddress and waits for it, a few seconds
  // at most; the settings become the table's. Leaves as FatalError when no seat is given.
  void SitAtTable(const std::string& name);
  void MainLoop();
  // False when the game ends.
  bool RunFrame();
  bool Sleep(int ms);
  bool SharpPainterReady();
  // The sharp painter's pictures for the window's framebuffer as it is now; false, and
  // nothing made, while the window is smaller than SmallestSharpWidth x SmallestSharpHeight
  // or the process making them on a first start still runs.
  bool PrepareSharpPainter();
  static constexpr int SmallestSharpWidth = 200;
  static constexpr int SmallestSharpHeight = 150;
  // Before the first frame: waits, the window's events processed, until the sharp
  // painter's pictures are made, or FirstPicturesWaitMs at most; while they are made
  // rather than read from the cache, the table stands still in the loaded pictures
  // scaled (the scaled back buffer shows after that). False when the player left
  // meanwhile.
  bool WaitForSharpPictures();
  // On a first start (the cache lacks them) the sharp pictures for the window are made
  // by a process of its own, so that the vector renderer never enters the game; once it
  // has ended the painter reads them from the cache, or makes them itself when it did
  // not store them.
  void StartSharpPictures();
  // Whether that process still runs.
  bool MakerRunning();
  static constexpr int FirstPicturesWaitMs = 3000;
  // The window's title: the game's name, and whether it is paused; with
  // --show-frame-rate the pointer and the frame rate instead.
  void UpdateCaption();
  void ToggleFullScreen();
  // The menu's New match: a new game in place of the one in play, on the same table.
  void StartNewMatch();
  // False when the game window was closed.
  bool ProcessPendingEvents();
  void SaveScreenshot();
  void Shutdown();

  std::string AppPath;
  LaunchOptions options_;
  ResourceCleanup& cleanup_;
  MessageSink messageBox_;
  std::filesystem::path resourceRoot_;  // the unpacked tree, while it is read
  std::thread removal_;                 // removes the tree once everything is loaded
  Settings settings_;
  Settings playersSettings_;  // while a replay is watched: the settings it took the place of

  Display display_;
  Input input_{display_};
  GameMedia media_;
  std::unique_ptr<GameServices> services_;
  std::unique_ptr<Game> game_;
  std::unique_ptr<DeviceHost> host_;
  std::unique_ptr<Frame> frame_;
  std::unique_ptr<SharpPainter> sharp_;  // with the window framebuffer only
  std::optional<PictureMaker> maker_;     // making the sharp pictures on a first start
  bool sharpShown_ = false;              // the window shows its pictures
  bool sharpCachedAtStart_ = false;      // the cache held them for the first window
  bool leftBeforePlay_ = false;          // the window closed before the first frame
  std::vector<PaintCall> paintedCalls_;  // what the sharp painter's last frame painted
  KeptFiles kept_;
  // The statistics of the match being played; only in a game started from the dialog,
  // never in the runs of tests and measurements.
  std::optional<MatchKeeping> keeping_;
  std::optional<ReplayKeeping> replays_;  // each match kept as a replay, with keeping_
  // A replay watched instead of a match played; the frame runs on its game.
  std::unique_ptr<Watching> watching_;
  // The seat at a table server the game plays, when it plays at one: the table is fed
  // from outside, the seat's messages before each frame and its move after.
  std::unique_ptr<NetSeat> seat_;
  std::unique_ptr<SeatFeed> feed_;
  int watchedGeneration_ = 0;
  // The deal of the replay opened on its review, from the dialog's statistics page.
  std::optional<ClosedDealRecord> reviewed_;
  // The replay's keys, taken from the input before the frame sees it; done before the next frame.
  void WatchingKeys(std::vector<InputEvent>& input);
  std::vector<int> watchingKeys_;
  void ComposeWatchingControls(std::vector<AidMark>& out) const;
  int hintsTold_ = 0;  // of the frame's hints, those the keeping has been told of

  float FramesPerSecond = 0;
  long framesShown_ = 0;
  long sleptUs_ = 0;  // slept since the last frame counted, in microseconds
  FrameGate gate_;
  static constexpr int FrameMs = 16;
  bool screenshotFailed_ = false;
  std::uint64_t seed_ = 0;
  int matchesStarted_ = 0;  // by the menu's New match
  std::optional<MenuEntry> dialogAsked_;
};

// The one place a fatal error ends up: releases the media layer, removes the unpacked
// tree, and only then writes the message to standard error and shows it in the message
// box (which may wait for the player, or fail). Returns the error's exit status.
int ReportFatalError(const FatalError& error, ResourceCleanup& cleanup, const MessageSink& messageBox);

}  // namespace vuzla
