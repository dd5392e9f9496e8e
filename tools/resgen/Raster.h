#pragma once
// Picture helpers shared by every resource: the transparent key colour, flattening a
// picture with soft edges onto it, and writing Windows bitmap files.

#include <QColor>
#include <QImage>

#include <filesystem>

namespace vuzla::resgen {

// The game treats pure magenta as transparent once a picture is held in RGB565.
inline constexpr QRgb KeyColour = 0xFFFF00FF;

// True when the colour becomes the key 0xF81F after reduction to RGB565, so that the game
// would punch a hole where the picture meant colour.
bool BecomesKeyIn565(QRgb colour);

// Flattens a premultiplied picture for keyed drawing: a pixel at least half covered becomes
// opaque, its uncovered part filled with edgeColour (so soft edges blend towards a colour
// that belongs to the picture, never towards magenta); the others become the key colour.
// Opaque colours that would turn into the key in RGB565 are moved just off it.
QImage FlattenOntoKey(const QImage& premultiplied, QColor edgeColour);

// Writes a 24-bit bottom-up Windows bitmap; creates the parent folder.
void WriteBmp(const QImage& picture, const std::filesystem::path& file);

// Writes a PNG or JPEG (quality 0..100, ignored for PNG) chosen by the file's extension;
// creates the parent folder. Throws when the picture cannot be written.
void WritePicture(const QImage& picture, const std::filesystem::path& file, int quality = -1);

// A premultiplied ARGB picture filled with transparency.
QImage TransparentPicture(int width, int height);

}  // namespace vuzla::resgen
