#include "tools/resgen/TablePictures.h"

#include "tools/resgen/Noise.h"
#include "tools/resgen/Raster.h"
#include "tools/resgen/Sketch.h"
#include "tools/resgen/Type.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

#include "match/Layout.h"
#include "match/TableDrawing.h"
#include "media/Baize.h"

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
// The space left beside the card's heading, inside the trim, on each side.
constexpr double HeadingInset = 40;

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
        rules.Book = RuleBookOf(RuleSet::Zing);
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
        const ScorePageText text = DrawScorePage(score, place);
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
    Random random(baize::Seed);
    QImage baize(size, QImage::Format_RGB32);
    const double cx = size.width() * baize::LampX, cy = size.height() * baize::LampY;
    const double reach = std::hypot(size.width() / 2.0, size.height() / 2.0);
    for (int y = 0; y < size.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(baize.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const double light = baize::Light(std::hypot(x - cx, y - cy) / reach);
            const double shade = light * (1 + baize::Felt(x, y, random.Signed()));
            const double dither = random.Triangular();
            row[x] = qRgb(ToByte(baize::Base[0] * shade + dither), ToByte(baize::Base[1] * shade + dither),
                          ToByte(baize::Base[2] * shade + dither));
        }
    }
    return baize;
}

std::string BaizeArt(QSize size)
{
    // The light as a radial gradient: its stops follow the light's curve closely enough
    // that the straight steps between them stay under a tenth of a colour step.
    const double cx = size.width() * baize::LampX, cy = size.height() * baize::LampY;
    const double reach = std::hypot(size.width() / 2.0, size.height() / 2.0);
    const double farthest = std::hypot(std::max(cx, size.width() - cx), std::max(cy, size.height() - cy)) / reach;
    constexpr int Stops = 12;
    std::string gradient = "<defs><radialGradient id='light' gradientUnits='userSpaceOnUse' cx='" + SvgNumber(cx) +
                           "' cy='" + SvgNumber(cy) + "' r='" + SvgNumber(farthest * reach) + "'>";
    for (int i = 0; i <= Stops; ++i) {
        const double at = static_cast<double>(i) / Stops;
        const double light = baize::Light(at * farthest);
        const QColor colour(ToByte(baize::Base[0] * light), ToByte(baize::Base[1] * light),
                            ToByte(baize::Base[2] * light));
        gradient += "<stop offset='" + SvgNumber(at) + "' stop-color='" + SvgColour(colour) + "'/>";
    }
    gradient += "</radialGradient></defs>";
    SvgSketch art(size);
    art.Element(gradient);
    art.Element("<rect width='" + std::to_string(size.width()) + "' height='" + std::to_string(size.height()) +
                "' fill='url(#light)'/>");
    return art.Document();
}

namespace {

// The paper card with its pad lines, margin, trim, heading and suit marks.
void SketchScorePage(Sketch& sketch, const Sources& sources, const PictureWords& words)
{
    const ScorePageGeometry& game = GameScorePage();
    const QRectF card = QRectF(CardOnTable).translated(-game.page);
    sketch.RoundedRect(card.adjusted(0.75, 0.75, -0.75, -0.75), 14, QPen(PaperEdge, 1.5), Paper);

    // Ruled like a score pad: a pale line under every text line, a red margin.
    for (int top : game.textTops) {
        const double y = top + 23.5 - game.page.y();
        sketch.Line(QPointF(card.left() + 22, y), QPointF(card.right() - 22, y), QPen(PadLine, 1));
    }
    // The margin runs left of the labels, further left where a language's are wider.
    const double margin =
        game.textLeft - 6.5 - game.page.x() - words.ScoreLabelWidening() * ScoreCharacterAdvance;
    sketch.Line(QPointF(margin, card.top() + 62), QPointF(margin, card.bottom() - 18), QPen(MarginLine, 1));

    // A printed trim: double rule, heading, suit marks at the foot.
    sketch.RoundedRect(card.adjusted(7, 7, -7, -7), 9, QPen(Trim, 2), Qt::NoBrush);
    sketch.RoundedRect(card.adjusted(11.5, 11.5, -11.5, -11.5), 6, QPen(Trim, 1), Qt::NoBrush);

    // The heading, narrowed about its centre where a language's word is wider than the
    // space inside the trim.
    const QRawFont headingFace = LoadFace(sources["font-deluxe"], 40);
    QPainterPath headingPath = CentredTextPath(headingFace, words.ScoreHeading, card.center().x(), card.top() + 47);
    const double roomForHeading = card.width() - 2 * HeadingInset;
    if (headingPath.boundingRect().width() > roomForHeading) {
        const double factor = roomForHeading / headingPath.boundingRect().width();
        headingPath = QTransform()
                          .translate(card.center().x(), 0)
                          .scale(factor, 1)
                          .translate(-card.center().x(), 0)
                          .map(headingPath);
    }
    sketch.Fill(headingPath, Trim);

    const QRawFont suitFace = LoadFace(sources["font-sans"], 15);
    const QString suits[] = {QStringLiteral("\u2663"), QStringLiteral("\u2666"), QStringLiteral("\u2665"),
                             QStringLiteral("\u2660")};
    for (int i = 0; i < 4; ++i) {
        const double x = card.center().x() + (i - 1.5) * 24;
        const QColor colour = (i == 1 || i == 2) ? Trim : QColor(30, 30, 30);
        sketch.Fill(CentredTextPath(suitFace, suits[i], x, card.bottom() - 22), colour);
    }
}

QSize ScorePageSize()
{
    const ScorePageGeometry& game = GameScorePage();
    return {800 - game.page.x(), 600 - game.page.y()};
}

}  // namespace

QImage ScorePage(const Sources& sources, const PictureWords& words)
{
    const QSize pageSize = ScorePageSize();
    QImage page = TransparentPicture(pageSize.width(), pageSize.height());
    {
        QPainter painter(&page);
        painter.setRenderHint(QPainter::Antialiasing);
        PainterSketch sketch(painter);
        SketchScorePage(sketch, sources, words);
    }
    AddGrain(page, 2.0, 0x5c0e);
    return FlattenOntoKey(page, PaperEdge);
}

std::string ScorePageArt(const Sources& sources, const PictureWords& words)
{
    SvgSketch art(ScorePageSize());
    SketchScorePage(art, sources, words);
    return art.Document();
}

namespace {

// A pen rule two pixels wide, with rounded ends.
void SketchRule(Sketch& sketch, QSize size)
{
    const bool horizontal = size.width() > size.height();
    const QPointF middle(size.width() / 2.0, size.height() / 2.0);
    const QPointF halfLength = horizontal ? QPointF(middle.x() - 1, 0) : QPointF(0, middle.y() - 1);
    sketch.Line(middle - halfLength, middle + halfLength, QPen(Ink, 2, Qt::SolidLine, Qt::RoundCap));
}

QImage Rule(QSize size)
{
    QImage rule = TransparentPicture(size.width(), size.height());
    QPainter painter(&rule);
    painter.setRenderHint(QPainter::Antialiasing);
    PainterSketch sketch(painter);
    SketchRule(sketch, size);
    painter.end();
    return FlattenOntoKey(rule, Ink);
}

std::string RuleArt(QSize size)
{
    SvgSketch art(size);
    SketchRule(art, size);
    return art.Document();
}

const QSize HorizontalRuleSize(300, 2);
const QSize VerticalRuleSize(2, 420);
const QSize PointerSize(32, 32);

// A sight: a ring and four strokes, a dark rim that keeps it visible on white cards under
// a white line, and a dot at the hot spot.
void SketchPointer(Sketch& sketch)
{
    const QPointF centre(16.5, 16.5);  // the middle of pixel (16, 16)
    const auto drawSight = [&](const QColor& colour, double width) {
        const QPen pen(colour, width, Qt::SolidLine, Qt::FlatCap);
        sketch.Circle(centre, 9, pen, Qt::NoBrush);
        for (const QPointF direction : {QPointF(1, 0), QPointF(0, 1), QPointF(-1, 0), QPointF(0, -1)})
            sketch.Line(centre + 4 * direction, centre + 14.5 * direction, pen);
    };
    drawSight(Qt::black, 3.6);
    drawSight(Qt::white, 1.6);
    sketch.Circle(centre, 1.6, Qt::NoPen, Qt::black);
}

}  // namespace

QImage HorizontalRule()
{
    return Rule(HorizontalRuleSize);
}

QImage VerticalRule()
{
    return Rule(VerticalRuleSize);
}

std::string HorizontalRuleArt()
{
    return RuleArt(HorizontalRuleSize);
}

std::string VerticalRuleArt()
{
    return RuleArt(VerticalRuleSize);
}

QImage Pointer()
{
    QImage pointer = TransparentPicture(PointerSize.width(), PointerSize.height());
    QPainter painter(&pointer);
    painter.setRenderHint(QPainter::Antialiasing);
    PainterSketch sketch(painter);
    SketchPointer(sketch);
    painter.end();
    return FlattenOntoKey(pointer, Qt::black);
}

std::string PointerArt()
{
    SvgSketch art(PointerSize);
    SketchPointer(art);
    return art.Document();
}

}  // namespace vuzla::resgen
