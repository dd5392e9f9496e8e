#pragma once
// The whole build of the game's resources.

#include "tools/resgen/Sources.h"

#include <filesystem>
#include <optional>

namespace vuzla::resgen {

// Writes root/res/ (one spelling per folder: Royal, Roya2, Roya3, bitmaps, sounds, fntFonts),
// replacing whatever res/ held, and the dialog's pictures into pictures when given.
void BuildResources(const Sources& sources, const std::filesystem::path& root,
                    const std::optional<std::filesystem::path>& pictures);

}  // namespace vuzla::resgen
