#pragma once
// Text as outlines: every face is loaded from its own font file (never matched by family
// name, which could pick another installed face) and turned into painter paths.

#include <QPainterPath>
#include <QRawFont>

#include <filesystem>

namespace vuzla::resgen {

// Throws when the file is not a usable font.
QRawFont LoadFace(const std::filesystem::path& file, double pixelSize);

// The outline of a text set on one line, left end of the baseline at (0, 0).
QPainterPath TextPath(const QRawFont& face, const QString& text);

// The outline centred horizontally on x, baseline at y.
QPainterPath CentredTextPath(const QRawFont& face, const QString& text, double x, double y);

}  // namespace vuzla::resgen
