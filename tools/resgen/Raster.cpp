/*
 * Turns pictures drawn with soft edges into the hard-edged keyed form, and puts finished pictures
 * on disk. Drawing starts on a canvas from TransparentPicture; FlattenOntoKey then decides for
 * each pixel between the key and an opaque colour, using BecomesKeyIn565 to keep opaque pixels off
 * the key. WriteBmp lays out the file's bytes itself, while WritePicture leaves the encoding to
 * Qt. The functions share no state.
 */
#include "tools/resgen/Raster.h"

#include "tools/resgen/Bytes.h"

#include <QImageWriter>

#include <cstdint>
#include <stdexcept>

namespace vuzla::resgen {

bool BecomesKeyIn565(QRgb colour)
{
    // RGB565 keeps the top 5, 6 and 5 bits, so red and blue from 248 up with green below 4 all
    // match: (250, 3, 255) reduces to 31, 0, 31.
    return (qRed(colour) >> 3) == 31 && (qGreen(colour) >> 2) == 0 && (qBlue(colour) >> 3) == 31;
}

QImage FlattenOntoKey(const QImage& premultiplied, QColor edgeColour)
{
    // The loop reads scan lines as QRgb and expects parts already multiplied by alpha, so the
    // layout is fixed here whatever format came in.
    const QImage source = premultiplied.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage flat(source.size(), QImage::Format_RGB32);
    const int edge[3] = {edgeColour.red(), edgeColour.green(), edgeColour.blue()};
    for (int y = 0; y < source.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        auto* out = reinterpret_cast<QRgb*>(flat.scanLine(y));
        for (int x = 0; x < source.width(); ++x) {
            const int alpha = qAlpha(in[x]);
            if (alpha < 128) {
                out[x] = KeyColour;
                continue;
            }
            const int uncovered = 255 - alpha;
            // Only the edge colour needs weighting, and 127 rounds the division. With alpha 128, a
            // part of 100 and an edge of 200, the sum is 100 + 25527 / 255 = 200. A premultiplied
            // part never exceeds alpha, so the result stays within 255.
            auto over = [&](int premultipliedPart, int edgePart) {
                return premultipliedPart + (edgePart * uncovered + 127) / 255;
            };
            QRgb colour = qRgb(over(qRed(in[x]), edge[0]), over(qGreen(in[x]), edge[1]),
                               over(qBlue(in[x]), edge[2]));
            // Green 4 is the smallest value that survives the shift by two, so (255, 0, 255)
            // becomes (255, 4, 255), which no longer matches the key.
            if (BecomesKeyIn565(colour))
                colour = qRgb(qRed(colour), 4, qBlue(colour));
            out[x] = colour;
        }
    }
    return flat;
}

namespace {

void MakeParent(const std::filesystem::path& file)
{
    // A bare file name has an empty parent path, which names no folder to create.
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path());
}

}  // namespace

void WriteBmp(const QImage& picture, const std::filesystem::path& file)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    const auto width = static_cast<std::uint32_t>(rgb.width());
    const auto height = static_cast<std::uint32_t>(rgb.height());
    // Bitmap rows are padded to a multiple of four bytes: a width of 5 needs 15 bytes and takes
    // 16.
    const std::uint32_t rowBytes = (width * 3 + 3) & ~3u;
    constexpr std::uint32_t headerBytes = 14 + 40;

    Bytes bytes;
    bytes.reserve(headerBytes + rowBytes * height);
    AppendText(bytes, "BM");
    AppendLittleEndian(bytes, headerBytes + rowBytes * height, 4);
    AppendLittleEndian(bytes, 0, 4);
    AppendLittleEndian(bytes, headerBytes, 4);
    AppendLittleEndian(bytes, 40, 4);  // BITMAPINFOHEADER
    AppendLittleEndian(bytes, width, 4);
    AppendLittleEndian(bytes, height, 4);  // positive: rows stored bottom-up
    AppendLittleEndian(bytes, 1, 2);
    AppendLittleEndian(bytes, 24, 2);
    AppendLittleEndian(bytes, 0, 4);  // no compression
    AppendLittleEndian(bytes, rowBytes * height, 4);
    AppendLittleEndian(bytes, 2835, 4);  // 72 dots per inch
    AppendLittleEndian(bytes, 2835, 4);
    AppendLittleEndian(bytes, 0, 4);
    AppendLittleEndian(bytes, 0, 4);
    for (int y = rgb.height() - 1; y >= 0; --y) {
        const auto* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            // The format stores each pixel as blue, green, red.
            bytes.push_back(static_cast<std::uint8_t>(qBlue(row[x])));
            bytes.push_back(static_cast<std::uint8_t>(qGreen(row[x])));
            bytes.push_back(static_cast<std::uint8_t>(qRed(row[x])));
        }
        bytes.resize(bytes.size() + (rowBytes - width * 3), 0);
    }
    WriteFileBytes(bytes, file);
}

void WritePicture(const QImage& picture, const std::filesystem::path& file, int quality)
{
    MakeParent(file);
    QImageWriter writer(QString::fromStdString(file.string()));
    // A negative quality leaves the writer's own default in place.
    if (quality >= 0)
        writer.setQuality(quality);
    if (!writer.write(picture))
        throw std::runtime_error("cannot write " + file.string() + ": " +
                                 writer.errorString().toStdString());
}

QImage TransparentPicture(int width, int height)
{
    QImage picture(width, height, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, so it must be cleared before anything is blended
    // onto it.
    picture.fill(Qt::transparent);
    return picture;
}

}  // namespace vuzla::resgen
