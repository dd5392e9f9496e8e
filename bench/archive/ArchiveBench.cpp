// Unpacking the resource archive at start: every entry written out, the
// background converted to a bitmap, and the whole tree removed again.
//
// The synthetic archive has the shape of the game's own: three decks of 53
// card bitmaps, ten wave sounds, the table pictures and three font sheets,
// about 170 files and 9 MB. When the resource builder's archive exists, it
// is measured too.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "archive/PakWriter.h"
#include "archive/Unpack.h"

#ifdef VUZLA_BENCH_MEDIA
#include <SDL.h>
#include <SDL_image.h>

#include "media/Surface.h"
#endif

namespace fs = std::filesystem;
using namespace vuzla;

namespace {

// Draws one generator value per byte and keeps its low 8 bits. The generator is passed by
// reference and moves on, so successive calls give different contents, while a fixed seed gives
// the same bytes in every run.
std::vector<std::uint8_t> NoiseBytes(std::size_t size, std::mt19937& random) {
  std::vector<std::uint8_t> bytes(size);
  for (std::uint8_t& byte : bytes) byte = static_cast<std::uint8_t>(random());
  return bytes;
}

#ifdef VUZLA_BENCH_MEDIA
// An 800 x 600 JPEG with soft shapes and some grain, like a photographed table.
std::vector<std::uint8_t> BackgroundJpeg(const fs::path& scratch) {
  SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 800, 600, 24, SDL_PIXELFORMAT_RGB24);
  std::mt19937 random(7);
  for (int y = 0; y < 600; ++y) {
    // Rows are found through pitch, since SDL may pad a row beyond its 800 * 3 = 2400 bytes.
    auto* row = static_cast<std::uint8_t*>(picture->pixels) + y * picture->pitch;
    for (int x = 0; x < 800; ++x) {
      // Red wraps at 256 and so forms repeating bands. Green reaches at most 90 + 99 + 15 = 204
      // and blue 40 + 31 = 71, so neither needs the mask.
      row[3 * x] = static_cast<std::uint8_t>((x * y / 50 + random() % 24) & 0xFF);
      row[3 * x + 1] = static_cast<std::uint8_t>(90 + (x + y) % 100 + random() % 16);
      row[3 * x + 2] = static_cast<std::uint8_t>(40 + random() % 32);
    }
  }
  const fs::path file = scratch / "background.jpg";
  IMG_SaveJPG(picture, file.c_str(), 90);
  SDL_FreeSurface(picture);
  // The entry needs the encoded bytes, so the saved file is read back. It stays in the scratch
  // folder until main removes that.
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void MediaConvert(const fs::path& jpeg, const fs::path& bmp) { ConvertJpegToBmp(jpeg.string(), bmp.string()); }
#else
// Without the media library the background is plain noise, not a decodable JPEG. That is enough
// here, because CopyConvert never reads its input.
std::vector<std::uint8_t> BackgroundJpeg(const fs::path&) {
  std::mt19937 random(7);
  return NoiseBytes(110'000, random);
}
#endif

// Stands for the decoder: writes a bitmap of the background's real size.
void CopyConvert(const fs::path&, const fs::path& bmp) {
  // 1,440,054 bytes, built on the first call only; later calls pay just for the write.
  static const std::vector<std::uint8_t> bitmap(54 + 800 * 600 * 3, 0x40);
  std::ofstream(bmp, std::ios::binary).write(reinterpret_cast<const char*>(bitmap.data()), std::ssize(bitmap));
}

// One generator with a fixed seed runs through all the entries, so their order decides their
// contents: adding or moving one changes the noise of those after it.
std::vector<PakFileEntry> GameShapedEntries(const fs::path& scratch) {
  std::mt19937 random(1);
  std::vector<PakFileEntry> entries{{"dumm106", {}}};
  for (const char* font : {"fntHandParker.bmp", "fntDigit.bmp", "fntDeluxe.bmp"})
    entries.push_back({std::string("XntFonts_") + font, NoiseBytes(54 + 380 * 162 * 2, random)});
  // Sizes climb from 30,000 to 111,000 bytes.
  for (int sound = 0; sound < 10; ++sound)
    entries.push_back({"Xounds_SOUND" + std::to_string(sound) + ".WAV", NoiseBytes(30'000 + 9'000 * sound, random)});
  entries.push_back({"Xitmaps_Back_800x600.jpg", BackgroundJpeg(scratch)});
  entries.push_back({"Xitmaps_Scorepage_800x600.bmp", NoiseBytes(54 + 800 * 600 * 2, random)});
  for (const char* small : {"line_horz.bmp", "line_vert.bmp", "mouse.bmp"})
    entries.push_back({std::string("Xitmaps_") + small, NoiseBytes(2'000, random)});
  // Each card takes 54 + 45,900 = 45,954 bytes, so the 159 cards make up about 7.3 MB of the
  // archive.
  for (const char* deck : {"Xoya2_", "Xoyal_", "Xoya3_"})
    for (int card = 0; card <= 52; ++card)
      entries.push_back({deck + std::to_string(card) + ".bmp", NoiseBytes(54 + 100 * 153 * 3, random)});
  return entries;
}

struct BenchArchive {
  fs::path Pak;
  std::int64_t Files = 0;
};

fs::path ScratchFolder() { return fs::temp_directory_path() / "vuzla-bench-archive"; }

// Builds the archive on the first call and hands the same one to every later caller. The folder
// has to exist before the entries are made, because BackgroundJpeg may write its picture there.
const BenchArchive& SyntheticArchive() {
  static const BenchArchive archive = [] {
    BenchArchive made;
    const fs::path scratch = ScratchFolder();
    fs::create_directories(scratch);
    made.Pak = scratch / "res106.pak";
    const std::vector<PakFileEntry> entries = GameShapedEntries(scratch);
    WritePak(made.Pak, entries);
    made.Files = std::ssize(entries);
    return made;
  }();
  return archive;
}

// The removal is inside the loop, so it is timed along with the unpacking. The byte rate counts
// the size of the pack file, not of the files written from it.
void UnpackAndRemove(benchmark::State& state, const fs::path& pak, const JpegToBmp& convert, std::int64_t files) {
  for (auto _ : state) {
    UnpackedResources resources = UnpackedResources::Unpack(pak, convert);
    benchmark::DoNotOptimize(resources.Root());
    resources.Remove();
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(fs::file_size(pak)));
  state.counters["files"] = static_cast<double>(files);
  state.counters["MB"] = static_cast<double>(fs::file_size(pak)) / 1e6;
}

// The archive is fetched before the timed loop, so building it is not measured.
void BM_UnpackAndRemove_StandInConverter(benchmark::State& state) {
  const BenchArchive& archive = SyntheticArchive();
  UnpackAndRemove(state, archive.Pak, CopyConvert, archive.Files);
}
// Wall-clock time includes waiting for the file system, which processor time would leave out.
BENCHMARK(BM_UnpackAndRemove_StandInConverter)->Unit(benchmark::kMillisecond)->UseRealTime();

#ifdef VUZLA_BENCH_MEDIA
void BM_UnpackAndRemove_MediaConverter(benchmark::State& state) {
  const BenchArchive& archive = SyntheticArchive();
  UnpackAndRemove(state, archive.Pak, MediaConvert, archive.Files);
}
BENCHMARK(BM_UnpackAndRemove_MediaConverter)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_UnpackAndRemove_BuiltArchive(benchmark::State& state) {
  const fs::path pak = VUZLA_BUILT_ARCHIVE;
  if (!fs::exists(pak)) {
    state.SkipWithError("the resource archive has not been built");
    return;
  }
  // Opened only to get the entry count for the report, outside the timing.
  PackReader reader;
  reader.Open(pak);
  UnpackAndRemove(state, pak, MediaConvert, reader.EntryCount());
}
BENCHMARK(BM_UnpackAndRemove_BuiltArchive)->Unit(benchmark::kMillisecond)->UseRealTime();
#endif

// One reader serves all iterations, so each pass after the first opens the archive on a reader
// already used.
void BM_OpenArchive(benchmark::State& state) {
  const BenchArchive& archive = SyntheticArchive();
  PackReader reader;
  for (auto _ : state) {
    reader.Open(archive.Pak);
    benchmark::DoNotOptimize(reader.EntryCount());
  }
}
BENCHMARK(BM_OpenArchive)->Unit(benchmark::kMicrosecond);

}  // namespace

// Written out in place of BENCHMARK_MAIN so that the scratch folder can be deleted after the last
// benchmark. Unrecognized arguments end the program before any archive is built.
int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::error_code ec;
  // With the error code this does not throw, and a folder that was never made, as when a filter
  // skips the synthetic archive, is no error.
  fs::remove_all(ScratchFolder(), ec);
  return 0;
}
