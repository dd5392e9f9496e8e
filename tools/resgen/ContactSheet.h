#pragma once
// A contact sheet of the built resources, for judging them by eye: every deck on the table,
// the font sheets with sample texts set as the game sets them, and the score page frame.
// It reads the files back from the resource tree and shows them as the game will: reduced
// to 16 bits per pixel and drawn with the magenta key.

#include <QImage>

#include <filesystem>

namespace vuzla::resgen {

// resourceRoot is the folder that holds res/.
QImage ContactSheet(const std::filesystem::path& resourceRoot);

}  // namespace vuzla::resgen
