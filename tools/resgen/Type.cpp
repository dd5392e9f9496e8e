/*
 * Turns text into painter outlines: a face loaded from a font file supplies glyph shapes and
 * advances, TextPath lays them out along a baseline, and CentredTextPath shifts that result.
 */
#include "tools/resgen/Type.h"

#include <stdexcept>

namespace vuzla::resgen {

QRawFont LoadFace(const std::filesystem::path& file, double pixelSize)
{
    QRawFont face(QString::fromStdString(file.string()), pixelSize);
    if (!face.isValid())
        throw std::runtime_error("cannot load the font " + file.string());
    return face;
}

QPainterPath TextPath(const QRawFont& face, const QString& text)
{
    const QList<quint32> glyphs = face.glyphIndexesForString(text);
    const QList<QPointF> advances = face.advancesForGlyphIndexes(glyphs);
    QPainterPath path;
    QPointF pen(0, 0);
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        path.addPath(face.pathForGlyph(glyphs[i]).translated(pen));
        pen += advances[i];
    }
    return path;
}

QPainterPath CentredTextPath(const QRawFont& face, const QString& text, double x, double y)
{
    const QPainterPath path = TextPath(face, text);
    const QRectF bounds = path.boundingRect();
    // Centres the drawn outline, not its advance width: bounds from 2 to 12 with x = 100 shift by
    // 93.
    return path.translated(x - bounds.center().x(), y);
}

}  // namespace vuzla::resgen
