// The cost of composing one frame on the 800 x 600 back buffer, and of its parts; and of
// reading the cards back from the cache.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include <unistd.h>

#include "media/BitmapFont.h"
#include "media/DeckArt.h"
#include "media/Display.h"
#include "media/Input.h"
#include "media/Surface.h"

namespace vuzla {
namespace {

constexpr int CardWidth = 110;
constexpr int CardHeight = 153;
constexpr int CardCount = 40;

Surface Patterned(int width, int height, std::uint16_t seed) {
  Surface surface(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      surface.Set(x, y, static_cast<std::uint16_t>((seed + x * 7 + y * 131) & 0xF7DE));
  return surface;
}

// A card face with rounded, keyed corners and a keyed hole, as the deck pictures have.
Surface CardPicture(std::uint16_t seed) {
  Surface card = Patterned(CardWidth, CardHeight, seed);
  constexpr int Radius = 6;
  for (int y = 0; y < Radius; ++y) {
    for (int x = 0; x < Radius - y; ++x) {
      card.Set(x, y, MagentaKey);
      card.Set(CardWidth - 1 - x, y, MagentaKey);
      card.Set(x, CardHeight - 1 - y, MagentaKey);
      card.Set(CardWidth - 1 - x, CardHeight - 1 - y, MagentaKey);
    }
  }
  for (int y = 60; y < 90; ++y)
    for (int x = 40; x < 70; ++x) card.Set(x, y, MagentaKey);
  SetSurfaceTransColor(card, 2);
  return card;
}

// A glyph sheet of 19 x 27 cells, 20 per row, each cell's last two columns keyed.
Surface GlyphSheet() {
  Surface sheet = Patterned(19 * 20, 27 * 3, 99);
  for (int y = 0; y < sheet.Height(); ++y)
    for (int x = 17; x < sheet.Width(); x += 19) {
      sheet.Set(x, y, MagentaKey);
      sheet.Set(x + 1, y, MagentaKey);
    }
  return sheet;
}

struct Table {
  Display display;
  Input input{display};
  Surface background = Patterned(BackBufferWidth, BackBufferHeight, 5);
  std::vector<Surface> cards;
  std::vector<Point> places;
  Surface pointer = CardPicture(3);  // cut to 32 x 32 by DrawAtMouse
  BitmapFont clock;

  Table() {
    display.SetClipToScreen();
    input.Mouse();
    for (int i = 0; i < CardCount; ++i) {
      cards.push_back(CardPicture(static_cast<std::uint16_t>(i * 977)));
      // Spread over the whole table, overlapping as hands and piles do.
      places.push_back({(i * 97) % (BackBufferWidth - CardWidth),
                        (i * 53) % (BackBufferHeight - CardHeight)});
    }
    const auto sheetPath = std::filesystem::temp_directory_path() / "vuzla-bench-font.bmp";
    SaveSurfaceBmp(GlyphSheet(), sheetPath.string());
    clock.Load(sheetPath.string(), 19, 27, 20);
    clock.SetKeyColour(2);
    std::filesystem::remove(sheetPath);
  }

  void DrawBackground() { DrawSurface(background, display.BackBuffer(), EmptyRect, 0, 0, false); }
  void DrawCards() {
    for (int i = 0; i < CardCount; ++i)
      DrawSurface(cards[i], display.BackBuffer(), EmptyRect, places[i].x, places[i].y, true);
  }
  void DrawClock() {
    clock.X = 650;
    clock.Y = 560;
    clock.DrawText(display.BackBuffer(), "12:34 PM", true);
  }
  void DrawPointer() { input.DrawAtMouse(pointer, 16, 16, 32, 32, true); }
};

Table& TheTable() {
  static Table table;
  return table;
}

void ComposeFrame(benchmark::State& state) {
  Table& table = TheTable();
  for (auto _ : state) {
    table.DrawBackground();
    table.DrawCards();
    table.DrawClock();
    table.DrawPointer();
    benchmark::DoNotOptimize(table.display.BackBuffer().Row(0));
    benchmark::ClobberMemory();
  }
  state.SetLabel("background, 40 keyed cards, 8-character clock, pointer");
}
BENCHMARK(ComposeFrame)->Unit(benchmark::kMicrosecond);

void OpaqueBackground(benchmark::State& state) {
  Table& table = TheTable();
  for (auto _ : state) {
    table.DrawBackground();
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * BackBufferWidth * BackBufferHeight * 2);
}
BENCHMARK(OpaqueBackground)->Unit(benchmark::kMicrosecond);

void FortyKeyedCards(benchmark::State& state) {
  Table& table = TheTable();
  for (auto _ : state) {
    table.DrawCards();
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * CardCount * CardWidth * CardHeight);
}
BENCHMARK(FortyKeyedCards)->Unit(benchmark::kMicrosecond);

void ClockText(benchmark::State& state) {
  Table& table = TheTable();
  for (auto _ : state) {
    table.DrawClock();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(ClockText)->Unit(benchmark::kMicrosecond);

// Presenting frames at the steady pace: the real time per frame should be 1/60 s, and
// the processor time far below it (the wait sleeps rather than spins). Runs on SDL's
// dummy video driver unless another is chosen.
void PacedShowFrame(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  Table& table = TheTable();
  table.display.OpenWindow(false);
  for (auto _ : state) {
    table.DrawBackground();
    table.DrawCards();
    table.display.ShowFrame();
  }
  table.display.Close();
  state.counters["frames_per_second"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(PacedShowFrame)->UseRealTime()->Iterations(180)->Unit(benchmark::kMillisecond);

// Uploading the composed frame and presenting it, without the pace: what a frame costs
// beyond its composing. Arg 1: a window of the picture's size; 0: full screen (on SDL's
// dummy driver 1024 x 768, scaled on the processor).
void PresentFrame(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  Table& table = TheTable();
  table.DrawBackground();
  table.DrawCards();
  table.display.OpenWindow(state.range(0) == 0);
  for (auto _ : state) table.display.PresentBackBuffer();
  table.display.Close();
}
BENCHMARK(PresentFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

// The pacer alone: how late each wake-up comes after its moment on the schedule (the
// steadiness of the 60 frames per second), and the processor time it takes.
void FramePacerLateness(benchmark::State& state) {
  using Clock = FramePacer::Clock;
  FramePacer pacer;
  pacer.Wait();  // starts the schedule
  const Clock::time_point start = Clock::now();
  long frames = 0;
  std::chrono::duration<double, std::micro> total{};
  std::chrono::duration<double, std::micro> worst{};
  for (auto _ : state) {
    pacer.Wait();
    ++frames;
    const auto late = Clock::now() - (start + frames * FramePacer::FramePeriod);
    total += late;
    worst = std::max<std::chrono::duration<double, std::micro>>(worst, late);
  }
  state.counters["mean_late_us"] = total.count() / static_cast<double>(frames);
  state.counters["worst_late_us"] = worst.count();
}
BENCHMARK(FramePacerLateness)->UseRealTime()->Iterations(300)->Unit(benchmark::kMillisecond);

// Reading back a cache entry the size of the deck at 3840 x 2160 (53 cards 432 pixels
// high, 25 MB), its closing sum checked: what a start on a filled cache waits for.
void CacheEntryRead(benchmark::State& state) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("vuzla-bench-cache-" + std::to_string(::getpid()));
  const CardCache cache(folder);
  std::vector<ArgbImage> cards(DeckArtCards);
  std::uint32_t shade = 1;
  for (ArgbImage& card : cards) {
    card.Width = 310;
    card.Height = 432;
    card.Pixels.resize(static_cast<std::size_t>(card.Width) * card.Height);
    for (std::uint32_t& pixel : card.Pixels) pixel = shade = shade * 1664525u + 1013904223u;
  }
  if (!cache.Store("Bench", 432, 1, cards)) state.SkipWithError("the cache folder cannot be written");
  for (auto _ : state) {
    auto found = cache.Load("Bench", 432, 1);
    if (!found) state.SkipWithError("the entry was not found");
    benchmark::DoNotOptimize(found);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(std::filesystem::file_size(
                                                   cache.EntryPath("Bench", 432, 1))));
  std::error_code error;
  std::filesystem::remove_all(folder, error);
}
BENCHMARK(CacheEntryRead)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vuzla

BENCHMARK_MAIN();
