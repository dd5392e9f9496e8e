/*
 * Rebuilds the res/ tree from the sources: the old tree is removed, then each deck is rendered and
 * written on its own thread while the calling thread produces table pictures, font sheets, font
 * files and sounds. The finished deck sheets are collected afterwards and kept in memory, so the
 * optional dialog pictures can be cut from them without rendering the art again. The removal has
 * to come before the threads start, because they write into the same tree.
 */
#include "tools/resgen/Build.h"

#include "tools/resgen/Catalogues.h"
#include "tools/resgen/Decks.h"
#include "tools/resgen/DialogPictures.h"
#include "tools/resgen/FontSheets.h"
#include "tools/resgen/Raster.h"
#include "tools/resgen/Sounds.h"
#include "tools/resgen/TablePictures.h"

#include "archive/ResourceTree.h"

#include <fstream>
#include <future>
#include <stdexcept>
#include <memory>
#include <string>
#include <vector>

namespace vuzla::resgen {

namespace {

constexpr int BackgroundJpegQuality = 92;

void WriteText(const std::string& text, const std::filesystem::path& file)
{
    // Creating the folder first matters after a rebuild has removed the tree, since ofstream does
    // not create folders.
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    // Flushing pushes the buffered text out while an error can still be reported; the destructor
    // would swallow it. A file that could not be opened is caught here as well, because the stream
    // stays in its failed state.
    if (!out.flush())
        throw std::runtime_error("cannot write " + file.string());
}

// Each picture beside its vector art, which the game draws at the screen's own size.
void WriteTablePictures(const Sources& sources, const std::filesystem::path& bitmaps)
{
    WritePicture(Baize(QSize(800, 600)), bitmaps / ResourceTree::BackgroundJpeg, BackgroundJpegQuality);
    WriteText(BaizeArt(QSize(800, 600)), bitmaps / "Back_800x600.svg");
    // The score card in English, and again for each language whose words change it.
    const PictureWords english = EnglishPictureWords();
    WriteBmp(ScorePage(sources, english), bitmaps / ResourceTree::ScorePageFile({}, ".bmp"));
    WriteText(ScorePageArt(sources, english), bitmaps / ResourceTree::ScorePageFile({}, ".svg"));
    for (std::string_view language : CatalogueLanguages) {
        const PictureWords words = PictureWordsOf(sources, language);
        // Only the heading and the label column's extra width are compared. A language equal to
        // English in both gets no files of its own; a different width is enough for a separate
        // card even when the heading is the same.
        if (words.ScoreHeading == english.ScoreHeading &&
            words.ScoreLabelWidening() == english.ScoreLabelWidening())
            continue;
        WriteBmp(ScorePage(sources, words), bitmaps / ResourceTree::ScorePageFile(language, ".bmp"));
        WriteText(ScorePageArt(sources, words), bitmaps / ResourceTree::ScorePageFile(language, ".svg"));
    }
    WriteBmp(HorizontalRule(), bitmaps / "line_horz.bmp");
    WriteText(HorizontalRuleArt(), bitmaps / "line_horz.svg");
    WriteBmp(VerticalRule(), bitmaps / "line_vert.bmp");
    WriteText(VerticalRuleArt(), bitmaps / "line_vert.svg");
    WriteBmp(Pointer(), bitmaps / "mouse.bmp");
    WriteText(PointerArt(), bitmaps / "mouse.svg");
}

void WriteFontSheets(const Sources& sources, const std::filesystem::path& fonts)
{
    for (const FontSheetStyle& style : FontSheetStyles)
        WriteBmp(RenderFontSheet(style, sources), fonts / std::string(style.SheetFile));
}

// The font files themselves beside the sheets, for drawing the same texts at the screen's
// size, and the notice of their licences with them.
void CopyFontFaces(const Sources& sources, const std::filesystem::path& fonts)
{
    // copy_file creates no folders, so the font folder must exist by now; BuildResources runs
    // WriteFontSheets first. The overwrite option lets styles that share a face copy the same file
    // again instead of throwing.
    const auto copy = [&](const std::string& source, std::string_view file) {
        std::filesystem::copy_file(sources[source], fonts / std::string(file),
                                   std::filesystem::copy_options::overwrite_existing);
    };
    for (const FontSheetStyle& style : FontSheetStyles)
        copy(std::string(style.Face.Source), style.Face.File);
    copy(std::string(LettersFace.Source), LettersFace.File);
    copy("font-licences", FontLicencesFile);
}

void WriteSounds(const std::filesystem::path& sounds)
{
    for (const SoundRecipe& recipe : SoundRecipes)
        WriteWave(recipe.make(), sounds / std::string(recipe.fileName));
}

// Expects the sheets in the order of Decks and at least one of them. The first deck supplies the
// cards for the titles and icons, while the previews use each deck in turn.
void WritePictures(const std::vector<std::unique_ptr<DeckSheet>>& decks, const Sources& sources,
                   const std::filesystem::path& pictures)
{
    const DeckSheet& firstDeck = *decks.front();
    WritePicture(TitlePicture(firstDeck, sources, EnglishPictureWords()), pictures / "title.png");
    for (std::string_view language : TitleLanguages)
        WritePicture(TitlePicture(firstDeck, sources, PictureWordsOf(sources, language)),
                     pictures / ("title-" + std::string(language) + ".png"));
    // One index serves Decks, decks and DeckPreviewSizes, so the three must keep the same order
    // and the size table needs an entry for each deck. Reordering one alone would put a deck's
    // picture under another deck's name.
    for (std::size_t i = 0; i < Decks.size(); ++i)
        WritePicture(DeckPreview(*decks[i], DeckPreviewSizes[i].size),
                     pictures / ("preview-" + std::string(DeckPreviewSizes[i].folder) + ".png"));
    for (int size : IconSizes)
        WritePicture(Icon(firstDeck, size), pictures / ("icon-" + std::to_string(size) + ".png"));
}

}  // namespace

void BuildResources(const Sources& sources, const std::filesystem::path& root,
                    const std::optional<std::filesystem::path>& pictures)
{
    const std::filesystem::path res = root / ResourceTree::RootFolder;
    // Clears leftovers, such as the score card of a language that no longer needs one.
    std::filesystem::remove_all(res);

    // The card sheets are the costly part: each is rendered once, on its own thread, and
    // every card of its deck is cut from it.
    std::vector<std::future<std::unique_ptr<DeckSheet>>> rendering;
    for (const DeckSource& deck : Decks)
        rendering.push_back(std::async(std::launch::async, [&sources, &res, deck] {
            const std::filesystem::path& art = sources["sheet-" + std::string(deck.folder)];
            auto sheet = std::make_unique<DeckSheet>(art, deck.renderScale);
            // Runs before the art is copied, because copy_file needs the deck's folder to exist.
            WriteDeck(*sheet, res / deck.folder);
            // The art itself too, for drawing the cards fresh at the screen's size.
            std::filesystem::copy_file(art, res / deck.folder / std::string(DeckArtFileName),
                                       std::filesystem::copy_options::overwrite_existing);
            return sheet;
        }));

    // The folder constants for bitmaps, fonts and sounds are joined to root, whereas deck.folder
    // is joined to res.
    WriteTablePictures(sources, root / ResourceTree::BitmapFolder);
    WriteFontSheets(sources, root / ResourceTree::FontFolder);
    CopyFontFaces(sources, root / ResourceTree::FontFolder);
    WriteSounds(root / ResourceTree::SoundFolder);

    std::vector<std::unique_ptr<DeckSheet>> decks;
    for (auto& deck : rendering)
        decks.push_back(deck.get());
    if (pictures)
        WritePictures(decks, sources, *pictures);
}

}  // namespace vuzla::resgen
