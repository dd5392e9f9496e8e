#include "tools/resgen/DialogPictures.h"

#include "tools/resgen/Raster.h"
#include "tools/resgen/TablePictures.h"
#include "tools/resgen/Type.h"

#include <QPainter>

#include <cmath>

namespace vuzla::resgen {

namespace {

// Card ids: rank r (1..13) and suit s (0 clubs .. 3 spades) give 4 * (r - 1) + s.
constexpr int Id(int rank, int suit)
{
    return 4 * (rank - 1) + suit;
}
constexpr int Clubs = 0, Diamonds = 1, Hearts = 2, Spades = 3;
constexpr int Back = CardsPerDeck;

struct FannedCard {
    int cardId;
    double degrees;
};

// Draws cards fanned about a pivot below their bottom edges, the first card lowest.
void DrawFan(QPainter& painter, const DeckSheet& deck, std::initializer_list<FannedCard> cards,
             QPointF pivot, int cardHeight, double radius)
{
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::Antialiasing);
    for (const FannedCard& card : cards) {
        // Scale down by area first: the painter's own filter is only bilinear.
        const QImage picture = deck.ScaledCard(card.cardId, cardHeight);
        painter.save();
        painter.translate(pivot);
        painter.rotate(card.degrees);
        painter.drawImage(QPointF(-picture.width() / 2.0, -radius - picture.height()), picture);
        painter.restore();
    }
}

// The smallest rectangle holding every visible pixel.
QRect VisibleBox(const QImage& picture)
{
    QRect box;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qAlpha(picture.pixel(x, y)) > 0)
                box |= QRect(x, y, 1, 1);
    return box;
}

// Scales a picture to fit inside size, centred, keeping its proportions.
QImage FitInto(const QImage& picture, QSize size)
{
    const QImage scaled = picture.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QImage fitted = TransparentPicture(size.width(), size.height());
    QPainter painter(&fitted);
    painter.drawImage(QPoint((size.width() - scaled.width()) / 2, (size.height() - scaled.height()) / 2),
                      scaled);
    return fitted;
}

}  // namespace

QImage TitlePicture(const DeckSheet& deck, const Sources& sources, const PictureWords& words)
{
    QImage title = Baize(TitleSize).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&title);
    painter.setRenderHint(QPainter::Antialiasing);

    // The cards that count: the ten of diamonds, the two of clubs, a jack that takes all.
    DrawFan(painter, deck,
            {{Id(1, Hearts), -28}, {Id(10, Diamonds), -14}, {Id(11, Spades), 0},
             {Id(2, Clubs), 14}, {Id(13, Hearts), 28}},
            QPointF(TitleSize.width() / 2.0, TitleSize.height() + 150), 132, 150);

    const QRawFont titleFace = LoadFace(sources["font-deluxe"], 92);
    const QPainterPath name = CentredTextPath(titleFace, words.Game, TitleSize.width() / 2.0, 80);
    painter.fillPath(name.translated(3, 3), QColor(0, 0, 0, 150));
    painter.fillPath(name, QColor(250, 214, 96));
    painter.strokePath(name, QPen(QColor(110, 70, 10), 1.2));

    const QRawFont subtitleFace = LoadFace(sources["font-serif"], 17);
    const QPainterPath names = CentredTextPath(subtitleFace, words.Games, TitleSize.width() / 2.0, 112);
    painter.fillPath(names.translated(1, 1), QColor(0, 0, 0, 140));
    painter.fillPath(names, QColor(240, 236, 220));
    painter.end();
    return title.convertToFormat(QImage::Format_RGB32);
}

QImage DeckPreview(const DeckSheet& deck, QSize size)
{
    // Drawn large on a roomy canvas, then cut to what is visible and fitted.
    QImage canvas = TransparentPicture(700, 700);
    {
        QPainter painter(&canvas);
        DrawFan(painter, deck, {{Back, -12}, {Id(1, Spades), 0}, {Id(12, Hearts), 12}},
                QPointF(350, 640), 420, 30);
    }
    return FitInto(canvas.copy(VisibleBox(canvas)), size);
}

QImage Icon(const DeckSheet& deck, int size)
{
    constexpr int Master = 256;
    QImage icon = TransparentPicture(Master, Master);
    {
        QPainter painter(&icon);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF tile(8, 8, Master - 16, Master - 16);
        QPainterPath rounded;
        rounded.addRoundedRect(tile, 44, 44);
        painter.setClipPath(rounded);
        painter.drawImage(QPointF(0, 0), Baize(QSize(Master, Master)));
        DrawFan(painter, deck, {{Id(11, Hearts), -14}, {Id(1, Spades), 12}},
                QPointF(Master / 2.0 - 4, Master + 24), 156, 70);
        painter.setClipping(false);
        painter.setPen(QPen(QColor(12, 52, 26), 6));
        painter.drawPath(rounded);
    }
    return size == Master ? icon
                          : icon.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}  // namespace vuzla::resgen
