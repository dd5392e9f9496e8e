#include "app/Application.h"

#include <QCoreApplication>

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <future>
#include <iostream>
#include <system_error>
#include <thread>
#include <utility>

#include "app/DealByNumber.h"
#include "app/Loading.h"
#include "app/NetSeat.h"
#include "app/SeatFeed.h"
#include "app/SeatNames.h"
#include "app/Pacing.h"
#include "archive/FileBytes.h"
#include "match/TableDrawing.h"
#include "media/EventPump.h"
#include "media/Exit.h"
#include "media/StartupTimes.h"
#include "media/ThreadEnd.h"
#include "rules/AtStrength.h"
#include "setup/KeptReplays.h"
#include "setup/PlayerKey.h"

namespace vuzla {
namespace fs = std::filesystem;

// The real devices behind a frame.
class Application::DeviceHost : public FrameHost {
 public:
  DeviceHost(Application& app, Input& input) : app_(app), input_(input) {}

  void ReadMouse() override { input_.ReadMouse(); }
  std::vector<InputEvent> TakeInput() override {
    std::vector<InputEvent> input = input_.TakeInput();
    if (app_.watching_) app_.WatchingKeys(input);
    return input;
  }
  int MouseX() const override { return input_.MouseX(); }
  int MouseY() const override { return input_.MouseY(); }
  bool Paused() const override { return input_.Paused(); }
  void TogglePause() override { input_.TogglePause(); }
  void ToggleFullScreen() override { app_.ToggleFullScreen(); }
  void ToggleMute() override { app_.media_.Sounds.SetMuted(!app_.media_.Sounds.Muted()); }
  bool Muted() const override { return app_.media_.Sounds.Muted(); }
  int Volume() const override { return app_.media_.Sounds.Volume(); }
  void SetVolume(int percent) override { app_.media_.Sounds.SetVolume(percent); }
  bool FullScreen() const override { return !app_.display_.Windowed(); }
  bool KeepsMatch() const override { return app_.keeping_ && app_.keeping_->KeepsPlayedMatch(); }
  void DrawAtMouse(const Surface& surface, int hotX, int hotY, int width, int height,
                   bool useColorKey) override {
    input_.DrawAtMouse(surface, hotX, hotY, width, height, useColorKey);
  }

 private:
  Application& app_;
  Input& input_;
};

namespace {

// Why the archive cannot be unpacked, in the form of every fatal message.
std::string UnpackFailureText(const fs::path& pak, const std::exception& failure) {
  std::error_code error;
  const std::string archive = PrintableName(pak.string());
  if (!fs::exists(fs::symlink_status(pak, error))) {
    return FatalErrorText("Form_Load", ENOENT, "The resource archive " + archive + " is missing; reinstall the game.");
  }
  return FatalErrorText("Form_Load", -1, "The resource archive " + archive + " cannot be unpacked: " + failure.what());
}

// The folder the resources are unpacked in; when there is none, the message names the
// folders tried, not the archive.
fs::path UnpackParent() {
  try {
    return DefaultUnpackParent();
  } catch (const ArchiveError& failure) {
    throw FatalError(FatalErrorText("Form_Load", -1, failure.what()));
  }
}

}  // namespace

Application::Application(std::string appPath, LaunchOptions options, ResourceCleanup& cleanup,
                         MessageSink messageBox)
    : AppPath(std::move(appPath)),
      options_(std::move(options)),
      cleanup_(cleanup),
      messageBox_(std::move(messageBox)) {}

Application::~Application() { FinishRemoval(); }

void Application::FinishRemoval() {
  if (removal_.joinable()) removal_.join();
}

int Application::Run(const Settings& settings, const std::optional<SavedMatch>& continued) {
  settings_ = settings;
  if (options_.Windowed) settings_.FullScreen = false;

  NoteStartupStep("run");
  StartGame(continued);
  if (!leftBeforePlay_) MainLoop();
  // Escape, the close box, an ending signal: the match is kept or forgotten.
  if (replays_) replays_->Leave();
  if (keeping_) {
    keeping_->Leave();
    // Sound on or off, as M left it, its volume, and the window's place, for the next start.
    const KeptFiles::Held held = kept_.Lock(Kept::Options);
    const Options before = LoadOptions(kept_);
    Options kept = before;
    kept.SoundOn = !media_.Sounds.Muted();
    kept.Volume = media_.Sounds.Volume();
    // The speed as the table's menu left it.
    kept.SlowAnimation = game_->settings().SlowAnimation;
    kept.FastAnimation = game_->settings().FastAnimation;
    if (const std::optional<WindowedPlace> place = display_.WindowedPlaceNow())
      kept.Window = {true, place->X, place->Y, place->Width, place->Height, place->Maximised};
    if (kept != before) SaveOptions(kept_, kept);
  }
  Shutdown();
  if (options_.ScreenshotFrame > framesShown_) {
    std::cerr << "The screenshot was not saved: the game ended after " << framesShown_ << " frames, before frame "
              << options_.ScreenshotFrame << std::endl;
    screenshotFailed_ = true;
  }
  return screenshotFailed_ ? 1 : 0;
}

// Unpacks the archive, reads every resource of the game from the tree and removes the
// tree again. It touches only the media slots and the game's card size, which nothing
// else uses until it is done.
Application::LoadedResources Application::LoadResources() {
  const fs::path pak = fs::path(AppPath) / settings_.PakFileName;
  const fs::path parent = UnpackParent();
  try {
    UnpackedResources tree = UnpackedResources::Unpack(pak, ConvertJpegToBmp, parent, &cleanup_);
    resourceRoot_ = tree.Root();
    cleanup_.Hold(std::move(tree));
  } catch (const std::exception& failure) {
    throw FatalError(UnpackFailureText(pak, failure));
  }
  NoteStartupStep("unpacked");
  LoadedResources loaded;
  loaded.Waves = ReadSounds(resourceRoot_);
  LoadImages(media_, resourceRoot_, settings_, *game_);
  loaded.DeckArt = ReadDeckArt(resourceRoot_, settings_.DeckFolder);
  loaded.Faces = ReadSheetFaces(resourceRoot_);
  loaded.PictureArt = ReadTableArt(resourceRoot_, media_.Texts.PicturesLanguage);
  NoteStartupStep("images loaded");
  // The decoding's buffers, freed on the loading threads, go back to the system rather
  // than staying in those threads' heaps for the whole game.
  malloc_trim(0);
  // Everything is in memory: the tree is removed on a thread of its own while the first
  // frames show.
  resourceRoot_.clear();
  removal_ = std::thread([this] {
    cleanup_.Remove();
    NoteStartupStep("tree removed");
  });
  return loaded;
}

void Application::StartGame(const std::optional<SavedMatch>& continued) {
  // A replay that cannot be watched is refused before any window opens.
  std::optional<Replay> replay;
  if (!settings_.ReplayFile.empty()) {
    const ReadReplay read = ReadReplayFile(QString::fromStdString(settings_.ReplayFile));
    if (!read.Replay) {
      std::string why(ReplayProblemText(read.Problem));
      if (read.Problem == ReplayProblem::OtherVersion)
        why += " (format " + std::to_string(read.Version) + "; this game plays format " + std::to_string(ReplayVersion) + ")";
      throw FatalError("Cannot watch the replay " + settings_.ReplayFile + ": " + why);
    }
    replay = read.Replay;
    playersSettings_ = settings_;
    playersSettings_.ReplayFile.clear();
    settings_ = SettingsForReplay(settings_, *replay);
  }
  const std::optional<DealNumber> dealNumber = ParseDealNumber(settings_.DealNumber);
  if (dealNumber && !replay) settings_ = SettingsForDeal(settings_, *dealNumber);
  seed_ = options_.Seed.value_or(SeedFromTimeOfDay());
  services_ = std::make_unique<GameServices>(seed_, media_.Sounds, [this](const std::string& text) {
    std::cerr << text << std::endl;
    if (messageBox_) messageBox_(text);
  });
  // Only a game started from the dialog reads or keeps anything; the speed of the cards
  // is the one kept, set in the dialog or in the table's menu, a continued match too.
  const std::optional<Options> kept = options_.SkipDialog ? std::nullopt : std::optional(LoadOptions(kept_));
  if (kept) {
    settings_.SlowAnimation = kept->SlowAnimation;
    settings_.FastAnimation = kept->FastAnimation;
  }
  if (!settings_.JoinAddress.empty() && !replay) SitAtTable(kept ? kept->PlayerName : std::string());
  game_ = std::make_unique<Game>(settings_, *services_, StrengthSeed(seed_));
  if (seat_) {
    game_->SetLocalSeat(feed_->Joined()->Seat);
    game_->FeedFromOutside(seed_);
  }

  if (kept && kept->Window.Known) {
    const WindowPlace& w = kept->Window;
    display_.SetWindowedPlace({w.X, w.Y, w.Width, w.Height, w.Maximised});
  }
  if (options_.WindowSize) {
    display_.SetWindowedPlace({0, 0, options_.WindowSize->first, options_.WindowSize->second, false});
  }
  NoteStartupStep("game made");
  display_.StartVideo();  // before the loading's thread starts
  // The resources are unpacked and loaded while the window opens. A failure of either
  // leaves once both are done (the future waits in its destructor); the window's first.
  std::future<LoadedResources> loading = std::async(std::launch::async, [this] {
    const MediaThreadScope mediaThread;
    return LoadResources();
  });
  display_.OpenWindow(settings_.FullScreen);
  input_.Mouse();
  NoteStartupStep("window");
  // The sharp pictures a filled cache holds for the window are read while the loading
  // goes on; the cards of every shipped deck are 153 pixels high in the layout.
  std::future<CacheReadAhead> readAhead;
  int width = 0;
  int height = 0;
  display_.FramebufferSize(width, height);
  if (display_.OnWindowFramebuffer() && width >= SmallestSharpWidth && height >= SmallestSharpHeight) {
    readAhead = std::async(std::launch::async, [deck = settings_.DeckFolder, width, height] {
      return ReadCacheAhead(CardCache(CardCache::DefaultFolder()), deck, Layout{}.CardHeight, width, height);
    });
  }
  LoadedResources loaded = loading.get();
  // After the window: the audio device is opened on a thread of its own, and SDL's
  // subsystems must not start on two threads at once.
  media_.Sounds.OpenInBackground(std::move(loaded.Waves));
  display_.SetClipToScreen();
  // At the window's own size where the picture goes straight to the window's pixels.
  if (display_.OnWindowFramebuffer() && !loaded.DeckArt.empty()) {
    sharp_ = std::make_unique<SharpPainter>(media_, DeckArtSource{settings_.DeckFolder, std::move(loaded.DeckArt)},
                                            CardCache(CardCache::DefaultFolder()), std::move(loaded.Faces),
                                            std::move(loaded.PictureArt));
    if (readAhead.valid()) sharp_->TakeReadAhead(std::move(readAhead));
    StartSharpPictures();
  }
  NoteStartupStep("sharp prepared");
  // A kept match is continued only when it holds together and this copy of the game
  // could claim it; else it brings nothing, not even its deals, and a new match starts.
  std::optional<ResumePoint> point = continued ? ContinuePoint(kept_, *continued, settings_) : std::nullopt;
  std::unique_ptr<QLockFile> claim = point ? ClaimSavedMatch(kept_, *continued) : nullptr;
  if (!claim) point.reset();
  if (!options_.SkipDialog && !replay) {  // a replay watched counts nothing
    // A match played at a table server is the table's: nothing of it is kept here.
    if (!seat_) keeping_.emplace(kept_, *game_, services_->Generator(), point ? continued : std::nullopt, std::move(claim));
    if (!kept->SoundOn) media_.Sounds.SetMuted(true);  // as M left it last time
    media_.Sounds.SetVolume(kept->Volume);
  }
  if (!options_.SkipDialog && !replay && !seat_) {
    const MatchStanding start = point ? StandingOf(*point, settings_) : Match(MatchRulesOf(settings_)).Standing();
    replays_.emplace(kept_, settings_, start, seed_);
  }
  if (replay) {
    watching_ = std::make_unique<Watching>(*replay, settings_, &media_.Sounds);
    watching_->Start(game_->layout().CardWidth, game_->layout().CardHeight);
    if (settings_.ReviewReplay) {
      reviewed_ = LastClosedDealRecord(*replay);
      if (!reviewed_) throw FatalError("Cannot review the replay " + settings_.ReplayFile + ": no deal of it was played to its end");
      watching_->ToDealEnd(reviewed_->Deal);
    }
    watchedGeneration_ = watching_->Generation();
  } else if (point) {
    ResumeAt(*game_, services_->Generator(), *point);
  } else if (dealNumber) {
    StartAtDeal(*game_, *services_, *dealNumber);
  } else {
    game_->StartMatch();
  }
  input_.ShowSystemCursor(false);
  UpdateCaption();
  DrawSurface(media_.BackgroundSurface, display_.BackBuffer(), EmptyRect, 0, 0, false);

  host_ = std::make_unique<DeviceHost>(*this, input_);
  frame_ = std::make_unique<Frame>(watching_ ? watching_->game() : *game_, media_, display_.BackBuffer(), *host_);
  if (watching_) frame_->SetOverlay([this](std::vector<AidMark>& out) { ComposeWatchingControls(out); });
  if (reviewed_) frame_->OpenReview(reviewed_->Record);
  if (seat_) frame_->SetOverlay([this](std::vector<AidMark>& out) { ComposeSeatNames(*game_, feed_->Seats(), media_, out); });
  // The first frame is already the window's own: no card flies while the pictures are made.
  leftBeforePlay_ = !WaitForSharpPictures();
  NoteStartupStep("sharp ready");
  cleanup_.EnterMainLoop(WakeEventWait);
}

void Application::SitAtTable(const std::string& name) {
  std::optional<SeatAddress> at = SeatAddressOf(settings_.JoinAddress);
  if (!at) throw FatalError("Cannot sit at the table: " + settings_.JoinAddress + " is not an address and a port");
  SeatAddress& address = *at;
  address.Code = settings_.JoinCode;
  address.Name = net::IsPlayerName(name) ? name : "Player";
  if (!options_.SkipDialog) address.Key = PlayerKey(kept_);  // the servers know the player again
  seat_ = std::make_unique<NetSeat>(address);
  feed_ = std::make_unique<SeatFeed>();
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (std::chrono::steady_clock::now() < until) {
    seat_->Collect(*feed_);
    if (feed_->Joined()) {
      settings_ = SettingsOf(*feed_->Joined(), settings_);
      return;
    }
    if (const std::optional<net::ErrorMessage> refused = feed_->TakeError())
      throw FatalError("Cannot sit at the table at " + settings_.JoinAddress + ": " + refused->Message);
    if (seat_->Closed()) throw FatalError("Cannot sit at the table at " + settings_.JoinAddress + ": " + seat_->Error());
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  throw FatalError("Cannot sit at the table at " + settings_.JoinAddress + ": no answer");
}

namespace {

LoopMoment MomentNow(GameServices& services) {
  using namespace std::chrono;
  const auto sinceEpoch = duration_cast<milliseconds>(system_clock::now().time_since_epoch());
  // Time zones differ from UTC by whole minutes, so local minutes turn with UTC's.
  const int intoMinute = static_cast<int>(sinceEpoch.count() % 60000);
  return {.Tick = services.TickCount(), .Clock = LocalClockTime(), .MsToNextMinute = 60000 - intoMinute};
}

}  // namespace

bool Application::PrepareSharpPainter() {
  if (MakerRunning()) return false;
  int width = 0;
  int height = 0;
  display_.FramebufferSize(width, height);
  // A window the window system made too small to show a card keeps the scaled back
  // buffer until it grows again: no card art is made for a size that holds none.
  if (width < SmallestSharpWidth || height < SmallestSharpHeight) return false;
  sharp_->Prepare(width, height);
  return true;
}

void Application::StartSharpPictures() {
  int width = 0;
  int height = 0;
  display_.FramebufferSize(width, height);
  sharpCachedAtStart_ = sharp_->Cached(width, height);
  if (width >= SmallestSharpWidth && height >= SmallestSharpHeight && !CardCache::DefaultFolder().empty() &&
      !sharpCachedAtStart_)
    maker_ = PictureMaker::Start("/proc/self/exe", settings_.DeckFolder, width, height, media_.Texts.PicturesLanguage);
  if (!maker_) PrepareSharpPainter();
}

bool Application::MakerRunning() {
  if (maker_ && !maker_->Running()) maker_.reset();
  return maker_.has_value();
}

bool Application::WaitForSharpPictures() {
  if (!sharp_) return true;
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(FirstPicturesWaitMs);
  bool tableShown = false;
  while (std::chrono::steady_clock::now() < until) {
    if (!MakerRunning() && (!PrepareSharpPainter() || sharp_->Ready())) return true;
    // Pictures that are made rather than read: meanwhile the table stands still in the
    // loaded pictures scaled, so that the window is never black; shown again when the
    // window was exposed.
    if (!sharpCachedAtStart_ && (!tableShown || display_.TakeEventsSeen())) {
      if (!tableShown) frame_->ComposeTable(LocalClockTime());
      display_.ShowFrame();
      if (!tableShown) NoteStartupStep("table shown");
      tableShown = true;
    }
    // Pictures read from the cache are a few milliseconds away.
    display_.WaitForEvent(sharpCachedAtStart_ ? 1 : 5);
    if (!ProcessPendingEvents() || cleanup_.QuitRequested()) return false;
  }
  return true;
}

// The sharp painter's pictures are made on a thread of their own, at the start and
// whenever the window's size changes; until then the back buffer is shown scaled. The
// window is painted whole when the painter takes over or gives way.
bool Application::SharpPainterReady() {
  if (!sharp_) return false;
  const bool ready = PrepareSharpPainter() && sharp_->Ready();
  if (ready != sharpShown_) display_.WindowFramebufferStale();
  sharpShown_ = ready;
  return ready;
}

void Application::MainLoop() {
  for (;;) {
    input_.CheckWindow();
    // The sharp painter's pictures coming ready change the picture as an event does.
    const bool sharpPending = sharp_ && !sharpShown_;
    const bool eventsSeen = display_.TakeEventsSeen() || (sharpPending && sharp_->Ready());
    const LoopMoment now = MomentNow(*services_);
    TableWake wake = frame_->NextChange(input_.Paused());
    if (watching_ && !watching_->Held() && !input_.Paused()) wake.EveryFrame = true;  // the replay runs
    if (input_.Minimized()) {
      if (!Sleep(FrameMs)) return;
    } else if (gate_.FrameDue(wake, eventsSeen, now)) {
      if (!RunFrame()) return;
      gate_.FrameRan(now);
    } else if (!Sleep(sharpPending ? std::min(gate_.SleepMs(wake, now), 20) : gate_.SleepMs(wake, now))) {
      return;
    }
    if (!ProcessPendingEvents() || cleanup_.QuitRequested()) return;
  }
}

// Nothing can change: wait for input or the next timed event. The frames the game
// would have shown meanwhile still count for --frames and --screenshot-at (the window
// shows the same picture all along). False when the frame limit is reached.
bool Application::Sleep(int ms) {
  if (options_.FrameLimit) {
    // Bounded first, so that no limit, however large, overflows.
    const long framesLeft = std::clamp<long>(*options_.FrameLimit - framesShown_, 1, 1000000);
    ms = static_cast<int>(std::min<long>(ms, framesLeft * 1000 / 60 + 1));
  }
  const auto start = std::chrono::steady_clock::now();
  display_.WaitForEvent(ms);
  sleptUs_ += std::chrono::duration_cast<std::chrono::microseconds>(
                  std::chrono::steady_clock::now() - start).count();
  constexpr long FrameUs = 1000000 / 60;
  while (sleptUs_ >= FrameUs) {
    sleptUs_ -= FrameUs;
    ++framesShown_;
    if (framesShown_ == options_.ScreenshotFrame) SaveScreenshot();
    if (options_.FrameLimit && framesShown_ >= *options_.FrameLimit) return false;
  }
  return true;
}

bool Application::RunFrame() {
  if (options_.FrameLimit && framesShown_ >= *options_.FrameLimit) return false;
  if (watching_) {
    for (const int key : std::exchange(watchingKeys_, {})) {
      if (key == SpaceKey) watching_->Hold(!watching_->Held());
      if (key == RightKey) watching_->StepForward();
      if (key == LeftKey) watching_->StepBack();
      if (key == PlusKey || key == KeypadPlusKey) watching_->SetSpeed(watching_->Speed() * 2);
      if (key == MinusKey || key == KeypadMinusKey) watching_->SetSpeed(watching_->Speed() / 2);
    }
    if (!input_.Paused()) watching_->BeforeFrame();
    if (watching_->Generation() != watchedGeneration_) {  // a step back dealt the match again
      watchedGeneration_ = watching_->Generation();
      frame_ = std::make_unique<Frame>(watching_->game(), media_, display_.BackBuffer(), *host_);
      frame_->SetOverlay([this](std::vector<AidMark>& out) { ComposeWatchingControls(out); });
    }
  }
  if (seat_) {
    seat_->Collect(*feed_);
    feed_->Feed(*game_);
  }
  const FrameResult result = frame_->Run(LocalClockTime());
  if (result == FrameResult::Quit) return false;
  if (seat_) {
    if (const std::optional<net::MoveMessage> move = feed_->MoveOf(*game_)) seat_->Send(*move);
  }
  if (watching_) watching_->AfterFrame();
  for (; keeping_ && hintsTold_ < frame_->Coach().Asked(); ++hintsTold_) keeping_->OnHint();
  if (result == FrameResult::ToDialog) {
    dialogAsked_ = frame_->DialogAsked();
    return false;
  }
  if (result == FrameResult::NewMatch) {
    StartNewMatch();
    return true;
  }
  if (keeping_) keeping_->AfterFrame(*game_, services_->Generator());
  if (replays_) replays_->AfterFrame(*game_);
  if (result == FrameResult::Paused) {
    UpdateCaption();
    display_.PaceFrame();  // the last picture stays; the loop must not spin
    return true;
  }
  ++framesShown_;
  if (framesShown_ == 1) NoteStartupStep("first frame composed");
  if (framesShown_ == options_.ScreenshotFrame) SaveScreenshot();
  if (SharpPainterReady()) {
    // Painted again only where its calls differ from the last frame's.
    std::vector<PaintCall> calls = RecordFrame(media_, frame_->Picture(), frame_->PointerAt());
    display_.ShowFrame([this](ScaledCanvas& canvas) { sharp_->Paint(frame_->Picture(), frame_->PointerAt(), canvas); },
                       ChangedPlaces(paintedCalls_, calls));
    paintedCalls_ = std::move(calls);
  } else {
    display_.ShowFrame();
  }
  if (framesShown_ == 1) NoteStartupStep("first frame shown");
  FramesPerSecond = display_.FrameRate();
  UpdateCaption();
  return true;
}

// The replay's own keys; a click does nothing on a replay.
void Application::WatchingKeys(std::vector<InputEvent>& input) {
  std::erase_if(input, [this](const InputEvent& event) {
    if (event.kind == InputEvent::Kind::ButtonPress || event.kind == InputEvent::Kind::ButtonRelease) return true;
    if (event.kind != InputEvent::Kind::KeyPress) return false;
    for (const int key : {SpaceKey, RightKey, LeftKey, PlusKey, KeypadPlusKey, MinusKey, KeypadMinusKey}) {
      if (event.code == key) {
        watchingKeys_.push_back(key);
        return true;
      }
    }
    return false;
  });
}

void Application::ComposeWatchingControls(std::vector<AidMark>& out) const {
  if (frame_ && frame_->Review().Open()) return;  // the review's page over the table says it all
  const TableTexts& texts = media_.Texts;
  const std::string& line = watching_->Held() ? texts.ReplayHeld : texts.ReplayRunning;
  ComposeTopNote(media_, WithFigures(line, {watching_->Speed(), watching_->Played(), watching_->Plays()}), out);
}

void Application::StartNewMatch() {
  if (seat_) return;  // a table server's match is not the player's to give up
  // The cards keep their size and the menu's speed; the match in play is given up and
  // nothing of it is kept to be continued (its replay is kept as on leaving). A replay
  // watched is left for a match of the player's own, with the player's rule set and
  // players rather than the replay's.
  const Layout& was = game_->layout();
  const int cardWidth = was.CardWidth;
  const int cardHeight = was.CardHeight;
  Settings played = game_->settings();
  frame_.reset();
  if (watching_) {
    const Settings& watched = watching_->game().settings();
    const bool slow = watched.SlowAnimation, fast = watched.FastAnimation;
    watching_.reset();
    watchingKeys_.clear();
    reviewed_.reset();
    played = playersSettings_;
    played.ReviewReplay = false;
    played.SlowAnimation = slow;
    played.FastAnimation = fast;
    settings_ = played;
  }
  if (keeping_) {
    keeping_.reset();
    ForgetSavedMatch(kept_);
  }
  const std::uint64_t seed = seed_ + ++matchesStarted_;
  game_ = std::make_unique<Game>(played, *services_, StrengthSeed(seed));
  game_->SetCardWidth(cardWidth);
  game_->SetCardHeight(cardHeight);
  if (!options_.SkipDialog) keeping_.emplace(kept_, *game_, services_->Generator());
  if (!options_.SkipDialog) {
    if (replays_) replays_->Leave();
    replays_.emplace(kept_, played, Match(MatchRulesOf(played)).Standing(), seed);
  }
  game_->StartMatch();
  frame_ = std::make_unique<Frame>(*game_, media_, display_.BackBuffer(), *host_);
  hintsTold_ = 0;
}

void Application::UpdateCaption() {
  if (options_.ShowFrameRate) {
    display_.SetCaption(CaptionText(input_.MouseX(), input_.MouseY(), FramesPerSecond));
  } else {
    display_.SetCaption(WindowTitle(input_.Paused()));
  }
}

void Application::ToggleFullScreen() {
  display_.ToggleFullScreen();
  // In full screen only the game's own pointer shows.
  if (!display_.Windowed()) input_.ShowSystemCursor(false);
}

bool Application::ProcessPendingEvents() {
  if (QCoreApplication::instance() != nullptr) QCoreApplication::processEvents();
  // Closing the game window ends the game like Escape.
  return !PumpEvents(display_);
}

// Whole or not at all: the picture is encoded in memory and replaces the file only once
// it is complete on the disk. A failure is reported and ends the run with status 1 once
// the game is over.
void Application::SaveScreenshot() {
  // Looked at again now: the file may have become something else while the game ran.
  if (const std::string problem = ScreenshotTargetProblem(options_.ScreenshotFile, OwnFiles(AppPath));
      !problem.empty()) {
    std::cerr << "The screenshot was not saved: " << problem << std::endl;
    screenshotFailed_ = true;
    return;
  }
  try {
    const bool bitmap = fs::path(options_.ScreenshotFile).extension() == ".bmp";
    WriteFileBytes(options_.ScreenshotFile,
                   bitmap ? EncodeBmp(display_.BackBuffer()) : EncodePng(display_.BackBuffer()));
  } catch (const std::exception& failure) {
    std::cerr << "The screenshot was not saved: " << failure.what() << std::endl;
    screenshotFailed_ = true;
  }
}

void Application::Shutdown() {
  FinishRemoval();
  // The sharp painter may still be making its pictures from the loaded ones on a thread
  // of its own; it is done with them before they go.
  maker_.reset();
  sharp_.reset();
  ReleaseInShutdownOrder(media_);
}

int ReportFatalError(const FatalError& error, ResourceCleanup& cleanup, const MessageSink& messageBox) {
  // A signal while the message is shown ends the program: no main loop is left to ask.
  cleanup.LeaveMainLoop();
  ReleaseMedia();
  cleanup.Remove();
  std::cerr << error.what() << std::endl;
  if (messageBox) {
    try {
      messageBox(error.what());
    } catch (...) {
      // The message is on standard error already; the status matters more.
    }
  }
  return error.Status();
}

}  // namespace vuzla
