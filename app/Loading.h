#pragma once
// Filling every media slot from the unpacked resource tree: the eleven sounds, then the
// table pictures, the chosen deck, the pointer and the bitmap fonts.
//
// The pictures stay in memory for the whole run and the display never loses them, so
// LoadImages runs once at start; nothing needs reloading after the display comes back.

#include <array>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "app/GameMedia.h"
#include "media/FaceGlyphs.h"
#include "media/FontSheetStyles.h"
#include "match/Game.h"
#include "rules/Settings.h"

namespace vuzla {

// The height of every shipped deck's cards; the human's hit boxes depend on it.
inline constexpr int DeckCardHeight = 153;

// Every font sheet: cells of 19 x 27 pixels, 20 cells per row.
inline constexpr int FontCellWidth = GlyphCellWidth;
inline constexpr int FontCellHeight = GlyphCellHeight;
inline constexpr int FontColumns = GlyphColumns;

// The magenta key colour, as SetSurfaceTransColor numbers it.
inline constexpr int MagentaKeyMode = 2;

struct SoundFile {
  std::string_view File;  // in the sound folder
  SoundSlot Slot;
};

// In the order they are loaded.
inline constexpr std::array<SoundFile, SoundSlotCount> SoundFiles{{
    {"CARD_FLIP.WAV", SoundSlot::CardFlip},
    {"CARD_FLIP2.WAV", SoundSlot::CardFlip2},
    {"CARD_FLIP3.WAV", SoundSlot::CardFlip3},
    {"SIGN1.WAV", SoundSlot::Sign1},
    {"SIGN2.WAV", SoundSlot::Sign2},
    {"SIGN3.WAV", SoundSlot::Sign3},
    {"SHUFFLE.WAV", SoundSlot::Shuffle},
    {"INTRO.WAV", SoundSlot::Intro},
    {"WIN_GAME.WAV", SoundSlot::WinGame},
    {"LOSE_GAME.WAV", SoundSlot::LoseGame},
    {"BONUS.WAV", SoundSlot::Bonus},
}};

// The folder of the resource tree holding the deck chosen in the options dialog
// ("Royal", "Roya2" or "Roya3"); nothing for any other name.
std::optional<std::string_view> DeckFolderPath(std::string_view deckFolder);

// The vector art of every deck, in its folder beside the card pictures.
inline constexpr std::string_view DeckArtFileName = "cards.svgz";
// The bytes of the chosen deck's vector art; empty when the tree has none (an older
// archive), and the sharp painter is then not used.
std::vector<unsigned char> ReadDeckArt(const std::filesystem::path& root, std::string_view deckFolder);

// The font files of the sheets' faces, read from the fonts folder; a file the tree lacks
// or cannot give is left empty, and the sharp painter then draws that face's texts from
// the sheet's cells, scaled.
SheetFaceFiles ReadSheetFaces(const std::filesystem::path& root);

// The vector art of the table's pictures, beside their bitmaps in the bitmap folder, for
// the sharp painter; a piece the tree lacks (an older archive) stays empty, and that
// picture is drawn from its bitmap, scaled.
struct TableArt {
  std::vector<unsigned char> Background;
  std::vector<unsigned char> ScorePage;
  std::vector<unsigned char> HorizontalRule;  // the three horizontal rules'
  std::vector<unsigned char> VerticalRule;
  std::vector<unsigned char> Pointer;
};
inline constexpr std::string_view BackgroundArtFile = "Back_800x600.svg";
inline constexpr std::string_view HorizontalRuleArtFile = "line_horz.svg";
inline constexpr std::string_view VerticalRuleArtFile = "line_vert.svg";
inline constexpr std::string_view PointerArtFile = "mouse.svg";
// The score card's art is the one headed in the language (TableTexts::PicturesLanguage)
// where the tree has it, else English's.
TableArt ReadTableArt(const std::filesystem::path& root, std::string_view language = {});

// Loads every row of SoundFiles from root/res/sounds. Without sound nothing is loaded.
void LoadSounds(Sound& sounds, const std::filesystem::path& root);
// The same files' bytes, read now; a missing one is fatal.
std::vector<Sound::WaveBytes> ReadSounds(const std::filesystem::path& root);

// Loads the pictures, the deck of settings.DeckFolder and the fonts from the tree under
// root, and gives the game the cards' height; the score card is the one headed in the
// language of media.Texts, where the tree has it. A missing or unreadable file throws
// FatalError, which names the file as the archive names it.
void LoadImages(GameMedia& media, const std::filesystem::path& root, const Settings& settings,
                Game& game);

}  // namespace vuzla
