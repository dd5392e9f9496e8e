#include "app/Loading.h"

#include <algorithm>
#include <exception>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "archive/PackReader.h"
#include "archive/ResourceTree.h"
#include "media/Exit.h"
#include "media/ThreadEnd.h"

namespace vuzla {
namespace fs = std::filesystem;
namespace {

// The table pictures after the deck and the score card, in the order they are loaded;
// all keyed.
struct TablePicture {
  std::string_view File;  // in the bitmap folder
  Surface GameMedia::*Slot;
};

constexpr std::array<TablePicture, 5> TablePictures{{
    {"line_horz.bmp", &GameMedia::HorzLineSurface1},
    {"line_vert.bmp", &GameMedia::VertLineSurface},
    {"line_horz.bmp", &GameMedia::HorzLineSurface2},
    {"line_horz.bmp", &GameMedia::HorzLineSurface3},
    {"mouse.bmp", &GameMedia::CursorSurface},
}};

constexpr std::string_view BackgroundFile = ResourceTree::BackgroundBitmap;
constexpr std::string_view HandFontFile = FontSheetStyles[HandSheet].SheetFile;
constexpr std::string_view DigitFontFile = FontSheetStyles[DigitSheet].SheetFile;
constexpr std::string_view DeluxeFontFile = FontSheetStyles[DeluxeSheet].SheetFile;

// The tree is gone by the time the player reads a loading failure, so a file that
// cannot be loaded is named as the archive names it.
template <typename Load>
void LoadNamedAsInTheArchive(const fs::path& root, std::string_view folder, std::string_view file, Load&& load) {
  try {
    load();
  } catch (const FatalError& failure) {
    const std::string entry = ResourceTree::EntryNameOf(folder, file);
    if (entry.empty()) throw;
    std::string message = failure.what();
    const std::string path = (root / folder / file).string();
    const std::string name = "the archive entry \"" + PrintableName(entry) + "\"";
    for (std::size_t at = message.find(path); at != std::string::npos; at = message.find(path, at + name.size()))
      message.replace(at, path.size(), name);
    throw FatalError(message, failure.Status());
  }
}

class PictureLoader {
 public:
  explicit PictureLoader(const fs::path& root) : root_(root) {}

  void Opaque(Surface& slot, std::string_view folder, std::string_view file) const {
    LoadNamedAsInTheArchive(root_, folder, file, [&] { CreateSurfaceFromFile(slot, Path(folder, file)); });
  }
  void Keyed(Surface& slot, std::string_view folder, std::string_view file) const {
    Opaque(slot, folder, file);
    SetSurfaceTransColor(slot, MagentaKeyMode);
  }
  // Makes the font object on first use; a second load reuses it.
  void Font(std::optional<BitmapFont>& font, std::string_view file) const {
    if (!font) font.emplace();
    LoadNamedAsInTheArchive(root_, ResourceTree::FontFolder, file, [&] {
      font->Load(Path(ResourceTree::FontFolder, file), FontCellWidth, FontCellHeight, FontColumns);
    });
    font->SetKeyColour(MagentaKeyMode);
  }

 private:
  std::string Path(std::string_view folder, std::string_view file) const {
    return (root_ / folder / file).string();
  }

  const fs::path& root_;
};

}  // namespace

std::optional<std::string_view> DeckFolderPath(std::string_view deckFolder) {
  if (deckFolder == "Roya2") return ResourceTree::Roya2Folder;
  if (deckFolder == "Royal") return ResourceTree::RoyalFolder;
  if (deckFolder == "Roya3") return ResourceTree::Roya3Folder;
  return std::nullopt;
}

namespace {

// The score card headed in the language, where the tree has one for it; else English's.
std::string ScorePageFileIn(const fs::path& root, std::string_view language, std::string_view extension) {
  const std::string own = ResourceTree::ScorePageFile(language, extension);
  if (!language.empty() && fs::exists(root / ResourceTree::BitmapFolder / own)) return own;
  return ResourceTree::ScorePageFile({}, extension);
}

std::vector<unsigned char> ReadWhole(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return {};
  std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(file), {}};
  if (file.bad()) return {};
  return bytes;
}

}  // namespace

std::vector<unsigned char> ReadDeckArt(const fs::path& root, std::string_view deckFolder) {
  const std::optional<std::string_view> folder = DeckFolderPath(deckFolder);
  if (!folder) return {};
  return ReadWhole(root / *folder / DeckArtFileName);
}

TableArt ReadTableArt(const fs::path& root, std::string_view language) {
  const fs::path folder = root / ResourceTree::BitmapFolder;
  return {ReadWhole(folder / BackgroundArtFile), ReadWhole(folder / ScorePageFileIn(root, language, ".svg")),
          ReadWhole(folder / HorizontalRuleArtFile), ReadWhole(folder / VerticalRuleArtFile),
          ReadWhole(folder / PointerArtFile)};
}

SheetFaceFiles ReadSheetFaces(const fs::path& root) {
  SheetFaceFiles faces;
  const fs::path folder = root / ResourceTree::FontFolder;
  for (std::size_t sheet = 0; sheet < FontSheetStyles.size(); ++sheet)
    faces.Sheets[sheet] = ReadWhole(folder / FontSheetStyles[sheet].Face.File);
  faces.Letters = ReadWhole(folder / LettersFace.File);
  return faces;
}

std::vector<Sound::WaveBytes> ReadSounds(const fs::path& root) {
  std::vector<Sound::WaveBytes> waves;
  for (const SoundFile& sound : SoundFiles) {
    LoadNamedAsInTheArchive(root, ResourceTree::SoundFolder, sound.File, [&] {
      waves.push_back(Sound::ReadWave(SlotNumber(sound.Slot), (root / ResourceTree::SoundFolder / sound.File).string()));
    });
  }
  return waves;
}

void LoadSounds(Sound& sounds, const fs::path& root) {
  for (const SoundFile& sound : SoundFiles) {
    LoadNamedAsInTheArchive(root, ResourceTree::SoundFolder, sound.File, [&] {
      sounds.LoadWave(SlotNumber(sound.Slot), (root / ResourceTree::SoundFolder / sound.File).string());
    });
  }
}

namespace {

// Runs the jobs on a few threads at once. A failure leaves once all are done, and it is
// the first failing job's in the list's order, as when they run one after another.
void RunInOrderOfFailure(const std::vector<std::function<void()>>& jobs) {
  const std::size_t threads = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 4);
  std::vector<std::exception_ptr> failures(jobs.size());
  RunOnThreads(static_cast<int>(threads), [&](int first) {
    for (std::size_t job = static_cast<std::size_t>(first); job < jobs.size(); job += threads) {
      try {
        jobs[job]();
      } catch (...) {
        failures[job] = std::current_exception();
      }
    }
  });
  for (const std::exception_ptr& failure : failures)
    if (failure) std::rethrow_exception(failure);
}

}  // namespace

void LoadImages(GameMedia& media, const fs::path& root, const Settings& settings, Game& game) {
  const PictureLoader load(root);
  // A deck name the dialog never stores leaves the folder empty: the cards are looked
  // for beside the tree, where there are none, and the loading stops with its message.
  const std::optional<std::string_view> deck = DeckFolderPath(settings.DeckFolder);
  if (deck) game.SetCardHeight(DeckCardHeight);
  const std::string_view deckFolder = deck.value_or(std::string_view{});
  const CardTables& cards = game.cards();

  // In the order of loading: the background, the deck's back and faces, the table
  // pictures, the fonts; each fills a slot of its own.
  std::vector<std::function<void()>> jobs;
  jobs.emplace_back([&] { load.Opaque(media.BackgroundSurface, ResourceTree::BitmapFolder, BackgroundFile); });
  jobs.emplace_back([&] { load.Keyed(media.CardBackSurface, deckFolder, CardBackFileName); });
  for (int id = 0; id < CardCount; ++id) {
    jobs.emplace_back([&, id] { load.Keyed(media.CardFaceSurfaces[id], deckFolder, cards.CardFileName[id]); });
  }
  const std::string scorePage = ScorePageFileIn(root, media.Texts.PicturesLanguage, ".bmp");
  jobs.emplace_back([&] { load.Keyed(media.ScorePageSurface, ResourceTree::BitmapFolder, scorePage); });
  for (const TablePicture& picture : TablePictures) {
    jobs.emplace_back([&] { load.Keyed(media.*picture.Slot, ResourceTree::BitmapFolder, picture.File); });
  }
  jobs.emplace_back([&] { load.Font(media.HandFont, HandFontFile); });
  jobs.emplace_back([&] { load.Font(media.DigitFont, DigitFontFile); });
  jobs.emplace_back([&] { load.Font(media.DeluxeFont, DeluxeFontFile); });
  RunInOrderOfFailure(jobs);

  if (deck) game.SetCardWidth(media.CardBackSurface.Width());
  // The score page's fonts draw the hand font's glyphs from its sheet, held once.
  for (int entry = 0; entry < LoadedScoreFonts; ++entry) {
    if (!media.ScoreFonts[entry]) media.ScoreFonts[entry].emplace();
    media.ScoreFonts[entry]->ShareSheet(*media.HandFont);
  }
}

}  // namespace vuzla
