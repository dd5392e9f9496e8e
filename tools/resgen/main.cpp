// vuzla-resgen: makes every file the game reads, and the options dialog's pictures.
//
//   vuzla-resgen --resources DIR [--pictures DIR] --source NAME=FILE ...
//       writes DIR/res/... (decks, table pictures, font sheets, sounds) and the pictures
//   vuzla-resgen --contact-sheet OUT.png --resources DIR
//       draws what DIR/res holds onto one PNG, as the game would show it

#include "tools/resgen/Build.h"
#include "tools/resgen/ContactSheet.h"
#include "tools/resgen/Raster.h"

#include <QGuiApplication>

#include <cstdlib>
#include <exception>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

namespace {

struct Options {
    std::optional<std::filesystem::path> resources, pictures, contactSheet;
    vuzla::resgen::Sources sources;
};

int Usage()
{
    std::cerr << "usage: vuzla-resgen --resources DIR [--pictures DIR] --source NAME=FILE ...\n"
                 "       vuzla-resgen --contact-sheet OUT.png --resources DIR\n";
    return 2;
}

std::optional<Options> Parse(int argc, char** argv)
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i];
        if (i + 1 >= argc)
            return std::nullopt;
        const std::string value = argv[++i];
        if (option == "--resources")
            options.resources = value;
        else if (option == "--pictures")
            options.pictures = value;
        else if (option == "--contact-sheet")
            options.contactSheet = value;
        else if (option == "--source")
            options.sources.Add(value);
        else
            return std::nullopt;
    }
    if (!options.resources)
        return std::nullopt;
    return options;
}

}  // namespace

int main(int argc, char** argv)
{
    // Fonts and painting need a GUI application, never a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);

    try {
        const std::optional<Options> options = Parse(argc, argv);
        if (!options)
            return Usage();
        if (options->contactSheet) {
            vuzla::resgen::WritePicture(vuzla::resgen::ContactSheet(*options->resources),
                                        *options->contactSheet);
            return EXIT_SUCCESS;
        }
        vuzla::resgen::BuildResources(options->sources, *options->resources, options->pictures);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "vuzla-resgen: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
