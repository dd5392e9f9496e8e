// vuzla-bench-app: the cost of one composed frame, and whole runs of the game on the
// dummy drivers: the time to the first presented frame, the processor time of play at
// 60 frames per second, and the peak memory.

#include <benchmark/benchmark.h>

#include <poll.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/Loading.h"
#include "app/SharpPainter.h"
#include "app/TableDraw.h"
#include "match/TableDrawing.h"
#include "media/FaceGlyphs.h"
#include "media/DeckArt.h"
#include "media/Glyphs.h"
#include "media/PictureArt.h"
#include "tests/app/AppTestSupport.h"

extern char** environ;

namespace vuzla {
namespace {

// A table in the middle of the first deal with the most pictures on it: hands, stock,
// table pile and captured cards.
struct BusyTable {
  BusyTable() {
    const long busiest = BusiestFrame();
    while (table.frames < busiest) table.StepAsPlayer();
  }

  static long BusiestFrame() {
    test::TestTable probe(Seed);
    long frame = 0;
    int most = 0;
    TableDrawing drawing;
    while (probe.game.table().GameState != GameState::EndOfMatch && probe.frames < 20000) {
      probe.StepAsPlayer();
      ComposeTableDrawing(probe.game, drawing);
      if (drawing.CardCount > most) {
        most = drawing.CardCount;
        frame = probe.frames;
      }
    }
    return frame;
  }

  static constexpr std::uint64_t Seed = 2026;
  test::TestTable table{Seed};
};

void BM_ComposeFrame(benchmark::State& state) {
  BusyTable busy;
  test::TestTable& t = busy.table;
  TableDrawing drawing;
  ComposeTableDrawing(t.game, drawing);
  const Surface& cursor = t.media.CursorSurface;
  for (auto _ : state) {
    DrawSurface(t.media.BackgroundSurface, t.backBuffer, EmptyRect, 0, 0, false);
    DrawTable(t.game, t.media, t.backBuffer, test::TestClock);
    DrawSurface(cursor, t.backBuffer, {0, 0, PointerSize, PointerSize}, 400 - PointerHotSpot,
                300 - PointerHotSpot, true);
    benchmark::DoNotOptimize(t.backBuffer.Row(0));
    benchmark::ClobberMemory();
  }
  state.counters["cards"] = drawing.CardCount;
}
BENCHMARK(BM_ComposeFrame)->Unit(benchmark::kMillisecond);

// Loading every picture and font of the table from an unpacked tree, as the start does
// before the first frame (wall-clock time: the pictures are decoded on a few threads).
void BM_LoadImages(benchmark::State& state) {
  test::TestTable table{1};
  for (auto _ : state) {
    LoadImages(table.media, test::TestResourceRoot(), table.settings, table.game);
    benchmark::DoNotOptimize(table.media.CardFaceSurfaces[0].Row(0));
  }
}
BENCHMARK(BM_LoadImages)->Unit(benchmark::kMillisecond)->UseRealTime();

// One whole frame of the busy table painted at the window's own size by the sharp
// painter (bars, baize, cards, clock, pointer), the window written whole as after it was
// shown; the cards come from a card cache filled before the timing.
void BM_SharpFrame(benchmark::State& state) {
  BusyTable busy;
  test::TestTable& t = busy.table;
  const int width = static_cast<int>(state.range(0));
  const int height = static_cast<int>(state.range(1));
  std::string cache = (std::filesystem::temp_directory_path() / "vuzla-bench-XXXXXX").string();
  if (mkdtemp(cache.data()) == nullptr) {
    state.SkipWithError("cannot make a folder");
    return;
  }
  SharpPainter painter(t.media, DeckArtSource{"Royal", ReadDeckArt(test::TestResourceRoot(), "Royal")},
                       CardCache(cache), ReadSheetFaces(test::TestResourceRoot()),
                       ReadTableArt(test::TestResourceRoot()));
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
  ScaledCanvas canvas;
  canvas.Attach(pixels.data(), width * 4, width, height);
  painter.Prepare(canvas.Width(), canvas.Height());
  while (!painter.Ready()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  FramePicture picture;
  ComposeFramePicture(t.game, test::TestClock, picture);
  for (auto _ : state) {
    painter.Paint(picture, {400, 300}, canvas);
    benchmark::DoNotOptimize(pixels.data());
    benchmark::ClobberMemory();
  }
  state.counters["cards"] = picture.Table.CardCount;
  std::filesystem::remove_all(cache);
}
BENCHMARK(BM_SharpFrame)->Args({1920, 1080})->Args({3840, 2160})->Unit(benchmark::kMillisecond);

// Each table picture made for the sharp painter, at the scale of a full screen of the
// height given (1080: s = 1.8, 2160: s = 3.6): drawn from its vector art (the baize with
// its felt laid over the light), or (last argument 1) its bitmap scaled smoothly, as the
// painter does where the art is missing.
void BM_TablePicture(benchmark::State& state) {
  static const test::TestTable table(1);
  static const TableArt art = ReadTableArt(test::TestResourceRoot());
  const struct {
    const char* name;
    const Surface& picture;
    const std::vector<unsigned char>& art;
  } pictures[] = {{"baize", table.media.BackgroundSurface, art.Background},
                  {"score page", table.media.ScorePageSurface, art.ScorePage},
                  {"horizontal rule", table.media.HorzLineSurface1, art.HorizontalRule},
                  {"vertical rule", table.media.VertLineSurface, art.VerticalRule},
                  {"pointer", table.media.CursorSurface, art.Pointer}};
  const auto& chosen = pictures[state.range(0)];
  const double scale = static_cast<double>(state.range(1)) / 600.0;
  const bool scaled = state.range(2) == 1;
  const bool baize = state.range(0) == 0;
  const int width = static_cast<int>(std::lround(chosen.picture.Width() * scale));
  const int height = static_cast<int>(std::lround(chosen.picture.Height() * scale));
  for (auto _ : state) {
    ArgbImage made = scaled ? ScalePicture(chosen.picture, {0, 0, chosen.picture.Width(), chosen.picture.Height()},
                                           width, height, !baize)
                            : RenderPictureArt(chosen.art, chosen.picture.Width(), chosen.picture.Height(), width,
                                               height);
    if (baize && !scaled) AddFelt(made, scale);
    benchmark::DoNotOptimize(made.Pixels.data());
  }
  state.SetLabel(std::string(chosen.name) + (scaled ? ", bitmap scaled" : ", vector art") + " " +
                 std::to_string(width) + " x " + std::to_string(height));
}
BENCHMARK(BM_TablePicture)
    ->ArgsProduct({{0, 1, 2, 3, 4}, {1080, 2160}, {0, 1}})
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
// The 53 cards of each deck drawn from its vector art at the height they have on a full
// screen of the height given (1080: 275 pixels, 2160: 551), each card alone, as the sharp
// painter does on a first start.
void BM_DeckArt(benchmark::State& state) {
  static constexpr const char* Decks[] = {"Royal", "Roya2", "Roya3"};
  const char* deck = Decks[state.range(0)];
  const std::vector<unsigned char> art = ReadDeckArt(test::TestResourceRoot(), deck);
  const int cardHeight = static_cast<int>(std::lround(DeckCardHeight * static_cast<double>(state.range(1)) / 600.0));
  for (auto _ : state) {
    std::vector<ArgbImage> cards = RenderDeckArt(art, cardHeight);
    benchmark::DoNotOptimize(cards.data());
  }
  state.SetLabel(std::string(deck) + ", cards " + std::to_string(cardHeight) + " high");
}
BENCHMARK(BM_DeckArt)
    ->ArgsProduct({{0, 1, 2}, {1080, 2160}})
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// Drawing every character of the glyph table from the hand's and the clock's font files
// at a scale (in hundredths), as the sharp painter does once per scale before it keeps
// them: the faces opened, then each glyph rendered and placed in its cell.
void BM_SharpTextGlyphs(benchmark::State& state) {
  const SheetFaceFiles faces = ReadSheetFaces(test::TestResourceRoot());
  const double scale = static_cast<double>(state.range(0)) / 100;
  std::vector<char32_t> characters;
  for (char32_t c = 33; c <= 126; ++c) characters.push_back(c);
  for (char32_t c : ExtraGlyphs) characters.push_back(c);
  for (auto _ : state) {
    for (int sheet : {HandSheet, DigitSheet}) {
      FaceGlyphs glyphs(FontSheetStyles[static_cast<std::size_t>(sheet)], faces.Sheets[static_cast<std::size_t>(sheet)],
                        faces.Letters, scale);
      for (char32_t c : characters) benchmark::DoNotOptimize(glyphs.Glyph(c));
    }
  }
  state.counters["glyphs"] = static_cast<double>(2 * characters.size());
}
BENCHMARK(BM_SharpTextGlyphs)->Arg(180)->Arg(360)->Unit(benchmark::kMillisecond);

struct RunMeasure {
  double Seconds = 0;  // from the start to the end of the process
  double CpuSeconds = 0;
  double MaxRssMb = 0;
  int Status = -1;
  std::optional<double> FirstFrameSeconds;  // from the start until the first frame was out
};

// Runs the game to its end on the dummy drivers and measures it from outside. When
// firstFrameFile is given, the game saves its first frame there, and the moment that
// file is closed marks the first frame (saved right before it is presented).
RunMeasure RunGame(std::vector<std::string> args, const std::string& firstFrameFile = {}) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  int watch = -1;
  if (!firstFrameFile.empty()) {
    args.insert(args.end(), {"--screenshot-at", "1", firstFrameFile});
    watch = inotify_init1(IN_CLOEXEC);
    inotify_add_watch(watch, std::filesystem::path(firstFrameFile).parent_path().c_str(), IN_CLOSE_WRITE);
  }
  std::vector<char*> argv{const_cast<char*>(VUZLA_GAME)};
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);

  RunMeasure measure;
  const auto start = std::chrono::steady_clock::now();
  const auto since = [start] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  };
  pid_t pid = 0;
  if (posix_spawn(&pid, VUZLA_GAME, nullptr, nullptr, argv.data(), environ) != 0) return measure;
  if (watch >= 0) {
    pollfd ready{watch, POLLIN, 0};
    if (poll(&ready, 1, 5000) == 1) measure.FirstFrameSeconds = since();
    close(watch);
  }
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  measure.Seconds = since();
  const auto seconds = [](const timeval& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
  };
  measure.CpuSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
  measure.MaxRssMb = static_cast<double>(usage.ru_maxrss) / 1024.0;
  measure.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return measure;
}

// From the start of the process to its first frame: starting the program, unpacking,
// loading, the first deal's first frame. The time of the whole run, the exit included,
// is shown beside it.
void BM_StartToFirstFrame(benchmark::State& state) {
  std::string folder = (std::filesystem::temp_directory_path() / "vuzla-bench-XXXXXX").string();
  if (mkdtemp(folder.data()) == nullptr) {
    state.SkipWithError("cannot make a folder");
    return;
  }
  const std::string frameFile = folder + "/first.bmp";  // written far faster than a PNG
  double wholeRuns = 0;
  for (auto _ : state) {
    const RunMeasure run = RunGame({"--no-dialog", "--seed", "1", "--frames", "1"}, frameFile);
    if (run.Status != 0 || !run.FirstFrameSeconds) {
      state.SkipWithError("the game did not show its first frame and end cleanly");
      break;
    }
    state.SetIterationTime(*run.FirstFrameSeconds);
    wholeRuns += run.Seconds;
    state.counters["max_rss_MB"] = run.MaxRssMb;
  }
  state.counters["whole_run_ms"] = 1000.0 * wholeRuns / static_cast<double>(state.iterations());
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_StartToFirstFrame)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

// Ten seconds of play: processor time as a share of one core, and the peak memory.
// Arg 1: windowed (the picture shown as it is); 0: full screen (the dummy display is
// 1024 x 768, so the picture is scaled on the processor).
void BM_PlayTenSeconds(benchmark::State& state) {
  const bool windowed = state.range(0) == 1;
  for (auto _ : state) {
    std::vector<std::string> args{"--no-dialog", "--seed", "1", "--frames", "600"};
    if (windowed) args.push_back("--windowed");
    const RunMeasure run = RunGame(args);
    if (run.Status != 0) state.SkipWithError("the game did not end cleanly");
    state.SetIterationTime(run.Seconds);
    state.counters["cpu_percent_of_core"] = 100.0 * run.CpuSeconds / run.Seconds;
    state.counters["max_rss_MB"] = run.MaxRssMb;
    state.counters["frames_per_second"] = 600.0 / run.Seconds;
  }
}
BENCHMARK(BM_PlayTenSeconds)->Arg(1)->Arg(0)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace vuzla

BENCHMARK_MAIN();
