#pragma once
// The shapes of a picture, said once and drawn two ways: by QPainter into the game's
// bitmaps, and as the elements of an SVG document, its vector art, which the game draws at
// the screen's own size. Texts come as outlines (Type.h), so the art needs no fonts.

#include <QBrush>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QSize>

#include <string>

namespace vuzla::resgen {

class Sketch {
public:
    virtual ~Sketch() = default;
    virtual void RoundedRect(const QRectF& rect, double radius, const QPen& pen, const QBrush& brush) = 0;
    virtual void Line(QPointF from, QPointF to, const QPen& pen) = 0;
    virtual void Circle(QPointF centre, double radius, const QPen& pen, const QBrush& brush) = 0;
    virtual void Fill(const QPainterPath& path, const QColor& colour) = 0;
};

class PainterSketch : public Sketch {
public:
    explicit PainterSketch(QPainter& painter) : painter_(painter) {}
    void RoundedRect(const QRectF& rect, double radius, const QPen& pen, const QBrush& brush) override;
    void Line(QPointF from, QPointF to, const QPen& pen) override;
    void Circle(QPointF centre, double radius, const QPen& pen, const QBrush& brush) override;
    void Fill(const QPainterPath& path, const QColor& colour) override;

private:
    QPainter& painter_;
};

// A document of the picture's size in pixels, stretched to whatever size it is drawn at.
class SvgSketch : public Sketch {
public:
    explicit SvgSketch(QSize size) : size_(size) {}
    void RoundedRect(const QRectF& rect, double radius, const QPen& pen, const QBrush& brush) override;
    void Line(QPointF from, QPointF to, const QPen& pen) override;
    void Circle(QPointF centre, double radius, const QPen& pen, const QBrush& brush) override;
    void Fill(const QPainterPath& path, const QColor& colour) override;
    // An element written as it is, among the shapes.
    void Element(const std::string& element) { body_ += element + "\n"; }

    std::string Document() const;

private:
    QSize size_;
    std::string body_;
};

// A number as SVG writes it: at most three decimals, no trailing zeros.
std::string SvgNumber(double value);
// "#rrggbb"
std::string SvgColour(const QColor& colour);

}  // namespace vuzla::resgen
