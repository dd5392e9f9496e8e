// Loading the media slots from the unpacked tree of the built archive.

#include <gtest/gtest.h>

#include "app/Loading.h"
#include "archive/ResourceTree.h"
#include "tests/app/AppTestSupport.h"
#include "tests/media/MediaTestSupport.h"

namespace vuzla::test {
namespace {

namespace fs = std::filesystem;

// Checks what LoadImages and LoadSounds put into their slots, and that ReleaseInShutdownOrder
// empties them again. Expected pictures are read straight from the resource tree with LoadPicture,
// so a slot is compared with its own file and not with stored values. Tests that need an ordinary
// loaded table use TestTable, whose media is already filled when the test body starts; the deck
// and missing-picture tests build Settings, Game and GameMedia by hand to choose the deck or the
// root. The sound tests need a working audio device and skip without one. The failure tests pass a
// scratch tree with empty folders and check the text of the fatal error.
struct DeckCase {
  const char* DeckFolder;
  const char* Folder;
};
void PrintTo(const DeckCase& c, std::ostream* os) { *os << c.DeckFolder << " from " << c.Folder; }

class DeckLoading : public ::testing::TestWithParam<DeckCase> {};

TEST_P(DeckLoading, ReadsTheBackAndEveryFaceFromTheChosenDeck) {
  Settings settings = DefaultDialogSettings();
  settings.DeckFolder = GetParam().DeckFolder;
  ManualServices services(1);
  Game game(settings, services);
  // Zeroed before the load, so the height check at the end shows that LoadImages sets it and does
  // not pass on a value left from construction.
  game.SetCardHeight(0);
  GameMedia media;
  LoadImages(media, TestResourceRoot(), settings, game);

  const fs::path deck = TestResourceRoot() / GetParam().Folder;
  EXPECT_TRUE(SamePixels(media.CardBackSurface, LoadPicture((deck / "S_cardback.bmp").string())));
  // The same id indexes both the surface array and the file names, so a face stored in the wrong
  // slot shows up here. Pixels are compared for the two ends, 0 and 51, and two ids between them;
  // the colour key below is checked on every face.
  for (const int id : {0, 1, 37, 51}) {
    EXPECT_TRUE(SamePixels(media.CardFaceSurfaces[id],
                           LoadPicture((deck / game.cards().CardFileName[id]).string())))
        << "card " << id;
  }
  for (const Surface& face : media.CardFaceSurfaces) {
    // Fatal on purpose: the next line dereferences the optional, which must not happen when it is
    // empty.
    ASSERT_TRUE(face.ColorKey().has_value());
    EXPECT_EQ(*face.ColorKey(), MagentaKey);
  }
  EXPECT_EQ(game.layout().CardHeight, DeckCardHeight);
}

// The deck name becomes part of the test's name, so each must be unique and made of letters,
// digits or underscores. The path in Folder would not do because of its slash.
INSTANTIATE_TEST_SUITE_P(Decks, DeckLoading,
                         ::testing::Values(DeckCase{"Royal", "res/Royal"},
                                           DeckCase{"Roya2", "res/Roya2"},
                                           DeckCase{"Roya3", "res/Roya3"}),
                         [](const auto& param) { return std::string(param.param.DeckFolder); });

TEST(DeckFolderPath, KnowsExactlyTheThreeDeckNames) {
  EXPECT_EQ(DeckFolderPath("Royal"), ResourceTree::RoyalFolder);
  EXPECT_EQ(DeckFolderPath("Roya2"), ResourceTree::Roya2Folder);
  EXPECT_EQ(DeckFolderPath("Roya3"), ResourceTree::Roya3Folder);
  // The match is exact: an empty name, another case, an unknown deck and a full path each give an
  // empty optional instead of falling back to some deck.
  for (const char* other : {"", "royal", "Roya4", "res/Royal"}) {
    EXPECT_FALSE(DeckFolderPath(other).has_value()) << other;
  }
}

TEST(LoadImages, FillsTheTablePicturesAndFonts) {
  TestTable table(1);
  GameMedia& media = table.media;
  EXPECT_FALSE(media.BackgroundSurface.ColorKey().has_value()) << "the background is opaque";
  EXPECT_EQ(media.BackgroundSurface.Width(), 800);
  EXPECT_EQ(media.BackgroundSurface.Height(), 600);
  for (const Surface* keyed : {&media.CardBackSurface, &media.ScorePageSurface, &media.HorzLineSurface1,
                               &media.VertLineSurface, &media.HorzLineSurface2,
                               &media.HorzLineSurface3, &media.CursorSurface}) {
    ASSERT_FALSE(keyed->Empty());
    EXPECT_EQ(keyed->ColorKey(), std::optional<std::uint16_t>(MagentaKey));
  }
  // The first and third horizontal lines must hold the same picture; nothing is asked here of the
  // second.
  EXPECT_TRUE(SamePixels(media.HorzLineSurface1, media.HorzLineSurface3));

  for (const std::optional<BitmapFont>* font : {&media.HandFont, &media.DigitFont, &media.DeluxeFont}) {
    ASSERT_TRUE(font->has_value());
    EXPECT_EQ((*font)->CellWidth, FontCellWidth);
    EXPECT_EQ((*font)->CellHeight, FontCellHeight);
  }
  for (int entry = 0; entry < LoadedScoreFonts; ++entry) {
    ASSERT_TRUE(media.ScoreFonts[entry].has_value()) << entry;
    // Addresses are compared, not pixels: a score font with its own identical copy of the sheet
    // would fail.
    EXPECT_EQ(&media.ScoreFonts[entry]->Sheet(), &media.HandFont->Sheet()) << entry << ": the hand font's sheet, held once";
    EXPECT_EQ(media.ScoreFonts[entry]->CellWidth, FontCellWidth) << entry;
    EXPECT_EQ(media.ScoreFonts[entry]->Sheet().ColorKey(), std::optional<std::uint16_t>(MagentaKey)) << entry;
  }
  // The array is longer than the range loaded, so code that indexes it has to allow for an empty
  // entry.
  EXPECT_FALSE(media.ScoreFonts[11].has_value()) << "entry 11 is never loaded";
}

TEST(LoadImages, ASecondLoadReusesTheFontObjects) {
  TestTable table(1);
  const BitmapFont* digit = &*table.media.DigitFont;
  // TestTable has loaded once already, so this call runs over slots that are full.
  LoadImages(table.media, TestResourceRoot(), table.settings, table.game);
  EXPECT_EQ(&*table.media.DigitFont, digit);
  EXPECT_FALSE(table.media.DigitFont->Sheet().Empty());
}

TEST(LoadImages, AMissingPictureIsAFatalErrorWithItsMessage) {
  // A tree without any picture: the background, the first one, is missing.
  const vuzla::testing::ScratchFolder empty("vuzla-app-empty-tree");
  fs::create_directories(empty / "res/bitmaps");
  Settings settings = DefaultDialogSettings();
  ManualServices services(1);
  Game game(settings, services);
  GameMedia media;
  const std::string message = test::FatalMessageOf([&] { LoadImages(media, empty.Path, settings, game); });
  // The message names the function that reads the file, not LoadImages, which was called here.
  EXPECT_TRUE(message.starts_with("Error in function CreateSurfaceFromFile() ")) << message;
  // This name depends on the load order: if another picture were loaded before the background, the
  // message would name that one.
  EXPECT_NE(message.find("Back_800x600.bmp"), std::string::npos) << message;
}

// Opens a one-slot Sound only to ask whether a device is there, and closes it before returning, so
// the probe is gone when the test opens its own.
bool AudioAvailable() {
  Sound probe(1);
  probe.InitSound();
  const bool available = probe.SoundAvailable();
  probe.Close();
  return available;
}

TEST(LoadSounds, FillsEverySlotFromItsWaveFile) {
  if (!AudioAvailable()) GTEST_SKIP() << "no audio driver, not even the dummy one";
  Sound sounds(SoundSlotCount);
  sounds.InitSound();
  LoadSounds(sounds, TestResourceRoot());
  for (const SoundFile& sound : SoundFiles) {
    // Loading is proved indirectly: each slot is started and asked at once whether it is playing,
    // which a slot without a wave would not be.
    sounds.PlayWave(SlotNumber(sound.Slot), false);
    EXPECT_TRUE(sounds.SlotPlaying(SlotNumber(sound.Slot))) << sound.File << " was not loaded";
  }
  sounds.Close();
}

TEST(LoadSounds, AMissingWaveIsAFatalErrorWithItsMessage) {
  if (!AudioAvailable()) GTEST_SKIP() << "no audio driver: without sound nothing is loaded";
  const vuzla::testing::ScratchFolder empty("vuzla-app-no-sounds");
  fs::create_directories(empty / "res/sounds");
  Sound sounds(SoundSlotCount);
  sounds.InitSound();
  const std::string message = test::FatalMessageOf([&] { LoadSounds(sounds, empty.Path); });
  EXPECT_TRUE(message.starts_with("Error in function LoadWave() ")) << message;
  // No wave exists in this tree, so the name reported is that of the first one tried; reordering
  // the sounds changes it.
  EXPECT_NE(message.find("CARD_FLIP.WAV"), std::string::npos) << message;
  sounds.Close();
}

TEST(ReleaseInShutdownOrder, EmptiesEverySlotTheGameLetsGoOf) {
  TestTable table(1);
  GameMedia& media = table.media;
  ReleaseInShutdownOrder(media);
  for (const Surface* released : {&media.BackgroundSurface, &media.CursorSurface,
                                  &media.CardBackSurface, &media.ScorePageSurface}) {
    EXPECT_TRUE(released->Empty());
  }
  for (const Surface& face : media.CardFaceSurfaces) EXPECT_TRUE(face.Empty());
  // One expectation covers three fonts: the condition is true as soon as any of them still holds a
  // value.
  EXPECT_FALSE(media.HandFont || media.DigitFont || media.DeluxeFont);
  for (const auto& font : media.ScoreFonts) EXPECT_FALSE(font.has_value());
}

}  // namespace
}  // namespace vuzla::test
