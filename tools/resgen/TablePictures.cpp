#include "tools/resgen/TablePictures.h"

#include "tools/resgen/Noise.h"
#include "tools/resgen/Raster.h"
#include "tools/resgen/Type.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

#include "match/Layout.h"
#include "match/TableDrawing.h"

namespace vuzla::resgen {

namespace {

const QColor Ink(24, 36, 112);  // the hand font's ink; the rules are drawn in the same pen
const QColor Paper(247, 241, 222);
const QColor PaperEdge(190, 178, 150);
const QColor Trim(140, 28, 40);
const QColor PadLine(176, 196, 228);
const QColor MarginLine(226, 150, 150);

// The paper card in back buffer coordinates: around the texts and rules, with room for a
// heading above the vertical rule.
const QRect CardOnTable(166, 10, 404, 566);

int ToByte(double value)
{
    return std::clamp(static_cast<int>(std::lround(value)), 0, 255);
}

// Paints a noise grain over the opaque pixels of a picture: each channel moves by the same
// small amount per pixel, plus triangular dither before rounding.
void AddGrain(QImage& picture, double amplitude, std::uint32_t seed)
{
    Random random(seed);
    for (int y = 0; y < picture.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            const double grain = amplitude * random.Signed();
            const double dither = random.Triangular();
            if (qAlpha(row[x]) != 255)
                continue;
            row[x] = qRgba(ToByte(qRed(row[x]) + grain + dither), ToByte(qGreen(row[x]) + grain + dither),
                           ToByte(qBlue(row[x]) + grain + dither), qAlpha(row[x]));
        }
    }
}

}  // namespace

const ScorePageGeometry& GameScorePage()
{
    static const ScorePageGeometry geometry = [] {
        Layout layout;
        const Settings settings = DefaultDialogSettings();
        SetTableLayout(layout, settings);
        const auto pictures = ScorePagePictures(layout);
        const auto at = [&pictures](ScorePagePicture which) {
            const auto placed = std::ranges::find(pictures, which, &PicturePlacement::Picture);
            return QPoint(placed->X, placed->Y);
        };
        ScorePageGeometry g;
        g.page = at(ScorePagePicture::ScorePage);
        g.horizontalRules = {at(ScorePagePicture::HorzLine1), at(ScorePagePicture::HorzLine2),
                             at(ScorePagePicture::HorzLine3)};
        g.verticalRule = at(ScorePagePicture::VertLine);

        // A full page: every table line, the whole history, the total and the result.
        // Five deals played straight on the rules, to a target none of them reaches.
        MatchRules rules = MatchRulesOf(settings);
        rules.ZingRules = true;
        rules.TargetScore = 500;
        Match score(rules);
        Random random(1);
        auto draw = [&random] { return random.Unit(); };
        for (int deal = 0; deal < HistoryLines; ++deal) {
            score.StartDeal(draw);
            while (!score.DealOver()) score.Play(score.Turn(), 0);
        }
        const ScorePagePlace place{layout.ScoreTableX, layout.ScoreTableY,  layout.ScoreRowStep,
                                   layout.ScoreTotalX, layout.ScoreTotalY, layout.ScoreResultX,
                                   layout.ScoreResultY};
        const ScorePageText text = DrawScorePage(score, settings, place);
        g.textLeft = text.Lines[0].X;
        for (int i = 0; i < text.Count; ++i)
            g.textTops[static_cast<std::size_t>(i)] = text.Lines[static_cast<std::size_t>(i)].Y;
        std::ranges::sort(g.textTops);
        return g;
    }();
    return geometry;
}

QImage Baize(QSize size)
{
    constexpr double Base[3] = {30, 106, 54};
    constexpr std::uint32_t Seed = 0x6ba1;
    Random random(Seed);
    QImage baize(size, QImage::Format_RGB32);
    const double cx = size.width() / 2.0, cy = size.height() * 0.45;
    const double reach = std::hypot(size.width() / 2.0, size.height() / 2.0);
    for (int y = 0; y < size.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(baize.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            // A broad pool of light, falling off smoothly to the corners.
            const double d = std::hypot(x - cx, y - cy) / reach;
            const double light = 1.16 - 0.42 * d * d;
            // Felt: soft blotches and a finer weave, then per-pixel fibres.
            const double felt = 0.05 * (ValueNoise(x, y, 23, Seed) - 0.5) +
                                0.06 * (ValueNoise(x, y, 3.1, Seed + 1) - 0.5) +
                                0.05 * random.Signed();
            const double shade = light * (1 + felt);
            const double dither = random.Triangular();
            row[x] = qRgb(ToByte(Base[0] * shade + dither), ToByte(Base[1] * shade + dither),
                          ToByte(Base[2] * shade + dither));
        }
    }
    return baize;
}

QImage ScorePage(const Sources& sources)
{
    const ScorePageGeometry& game = GameScorePage();
    const QSize pageSize(800 - game.page.x(), 600 - game.page.y());
    QImage page = TransparentPicture(pageSize.width(), pageSize.height());
    const QRectF card = QRectF(CardOnTable).translated(-game.page);
    {
        QPainter painter(&page);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(PaperEdge, 1.5));
        painter.setBrush(Paper);
        painter.drawRoundedRect(card.adjusted(0.75, 0.75, -0.75, -0.75), 14, 14);

        // Ruled like a score pad: a pale line under every text line, a red margin.
        painter.setPen(QPen(PadLine, 1));
        for (int top : game.textTops) {
            const double y = top + 23.5 - game.page.y();
            painter.drawLine(QPointF(card.left() + 22, y), QPointF(card.right() - 22, y));
        }
        painter.setPen(QPen(MarginLine, 1));
        const double margin = game.textLeft - 6.5 - game.page.x();
        painter.drawLine(QPointF(margin, card.top() + 62), QPointF(margin, card.bottom() - 18));

        // A printed trim: double rule, heading, suit marks at the foot.
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(Trim, 2));
        painter.drawRoundedRect(card.adjusted(7, 7, -7, -7), 9, 9);
        painter.setPen(QPen(Trim, 1));
        painter.drawRoundedRect(card.adjusted(11.5, 11.5, -11.5, -11.5), 6, 6);

        const QRawFont headingFace = LoadFace(sources["font-deluxe"], 40);
        painter.fillPath(CentredTextPath(headingFace, "Score", card.center().x(), card.top() + 47), Trim);

        const QRawFont suitFace = LoadFace(sources["font-sans"], 15);
        const QString suits[] = {QStringLiteral("\u2663"), QStringLiteral("\u2666"),
                                 QStringLiteral("\u2665"), QStringLiteral("\u2660")};
        for (int i = 0; i < 4; ++i) {
            const double x = card.center().x() + (i - 1.5) * 24;
            const QColor colour = (i == 1 || i == 2) ? Trim : QColor(30, 30, 30);
            painter.fillPath(CentredTextPath(suitFace, suits[i], x, card.bottom() - 22), colour);
        }
    }
    AddGrain(page, 2.0, 0x5c0e);
    return FlattenOntoKey(page, PaperEdge);
}

namespace {

// A pen rule two pixels wide, with rounded ends.
QImage Rule(QSize size)
{
    QImage rule = TransparentPicture(size.width(), size.height());
    QPainter painter(&rule);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Ink, 2, Qt::SolidLine, Qt::RoundCap));
    const bool horizontal = size.width() > size.height();
    const QPointF middle(size.width() / 2.0, size.height() / 2.0);
    const QPointF halfLength = horizontal ? QPointF(middle.x() - 1, 0) : QPointF(0, middle.y() - 1);
    painter.drawLine(middle - halfLength, middle + halfLength);
    painter.end();
    return FlattenOntoKey(rule, Ink);
}

}  // namespace

QImage HorizontalRule()
{
    return Rule(QSize(300, 2));
}

QImage VerticalRule()
{
    return Rule(QSize(2, 420));
}

QImage Pointer()
{
    QImage pointer = TransparentPicture(32, 32);
    QPainter painter(&pointer);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(16.5, 16.5);  // the middle of pixel (16, 16)
    painter.translate(centre);
    auto drawSight = [&](const QColor& colour, double width) {
        painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::FlatCap));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(QPointF(0, 0), 9, 9);
        for (int quarter = 0; quarter < 4; ++quarter) {
            painter.drawLine(QPointF(4, 0), QPointF(14.5, 0));
            painter.rotate(90);
        }
    };
    drawSight(Qt::black, 3.6);  // a dark rim keeps the sight visible on white cards
    drawSight(Qt::white, 1.6);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawEllipse(QPointF(0, 0), 1.6, 1.6);
    painter.end();
    return FlattenOntoKey(pointer, Qt::black);
}

}  // namespace vuzla::resgen
