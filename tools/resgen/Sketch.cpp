/*
 * Draws the same shapes either straight through a QPainter or as SVG text. SvgSketch appends one
 * element per shape to its body in call order, so later shapes cover earlier ones, and Document
 * wraps what has gathered so far in the root element. The helpers Stroke and Filling turn pens and
 * brushes into attributes, and throw on what the vector art does not take.
 */
#include "tools/resgen/Sketch.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace vuzla::resgen {

void PainterSketch::RoundedRect(const QRectF& rect, double radius, const QPen& pen, const QBrush& brush)
{
    // The pen and brush stay set on the caller's painter afterwards, so each shape sets the ones
    // it uses.
    painter_.setPen(pen);
    painter_.setBrush(brush);
    painter_.drawRoundedRect(rect, radius, radius);
}

void PainterSketch::Line(QPointF from, QPointF to, const QPen& pen)
{
    painter_.setPen(pen);
    painter_.drawLine(from, to);
}

void PainterSketch::Circle(QPointF centre, double radius, const QPen& pen, const QBrush& brush)
{
    painter_.setPen(pen);
    painter_.setBrush(brush);
    painter_.drawEllipse(centre, radius, radius);
}

void PainterSketch::Fill(const QPainterPath& path, const QColor& colour)
{
    // fillPath takes its colour directly and ignores the painter's current pen and brush.
    painter_.fillPath(path, colour);
}

std::string SvgNumber(double value)
{
    // Values that would round to zero are caught first; otherwise -0.0002 would print as "-0.000"
    // and be trimmed to "-0".
    if (std::abs(value) < 0.0005)
        return "0";
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", value);
    std::string number(text);
    // The three decimals guarantee a point, which stops this loop before it reaches the whole
    // part: "100.000" becomes "100." and then "100", while "2.500" becomes "2.5".
    while (number.back() == '0')
        number.pop_back();
    if (number.back() == '.')
        number.pop_back();
    return number;
}

std::string SvgColour(const QColor& colour)
{
    // Room for the hash, six hex digits and the terminating null.
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", colour.red(), colour.green(), colour.blue());
    return text;
}

namespace {

// Every pen and brush the pictures use is opaque and solid.
void RequireOpaque(const QColor& colour)
{
    if (colour.alpha() != 255)
        throw std::logic_error("the vector art takes opaque colours only");
}

std::string Stroke(const QPen& pen)
{
    // Tested before the colour, so an absent pen is accepted whatever its alpha. Each attribute
    // string starts with a space because it is joined directly to the text before it.
    if (pen.style() == Qt::NoPen)
        return " stroke='none'";
    RequireOpaque(pen.color());
    const char* cap = pen.capStyle() == Qt::RoundCap ? "round" : pen.capStyle() == Qt::SquareCap ? "square" : "butt";
    const char* join = pen.joinStyle() == Qt::RoundJoin ? "round" : pen.joinStyle() == Qt::BevelJoin ? "bevel" : "miter";
    return " stroke='" + SvgColour(pen.color()) + "' stroke-width='" + SvgNumber(pen.widthF()) +
           "' stroke-linecap='" + cap + "' stroke-linejoin='" + join + "'";
}

std::string Filling(const QBrush& brush)
{
    // Written out because SVG fills a shape with black when the attribute is absent.
    if (brush.style() == Qt::NoBrush)
        return " fill='none'";
    // Gradients, textures and hatch patterns have no single colour to write, so they throw.
    if (brush.style() != Qt::SolidPattern)
        throw std::logic_error("the vector art takes solid brushes only");
    RequireOpaque(brush.color());
    return " fill='" + SvgColour(brush.color()) + "'";
}

std::string Point(QPointF point)
{
    return SvgNumber(point.x()) + " " + SvgNumber(point.y());
}

}  // namespace

void SvgSketch::RoundedRect(const QRectF& rect, double radius, const QPen& pen, const QBrush& brush)
{
    Element("<rect x='" + SvgNumber(rect.x()) + "' y='" + SvgNumber(rect.y()) + "' width='" + SvgNumber(rect.width()) +
            "' height='" + SvgNumber(rect.height()) + "' rx='" + SvgNumber(radius) + "' ry='" + SvgNumber(radius) +
            "'" + Filling(brush) + Stroke(pen) + "/>");
}

void SvgSketch::Line(QPointF from, QPointF to, const QPen& pen)
{
    Element("<line x1='" + SvgNumber(from.x()) + "' y1='" + SvgNumber(from.y()) + "' x2='" + SvgNumber(to.x()) +
            "' y2='" + SvgNumber(to.y()) + "'" + Stroke(pen) + "/>");
}

void SvgSketch::Circle(QPointF centre, double radius, const QPen& pen, const QBrush& brush)
{
    Element("<circle cx='" + SvgNumber(centre.x()) + "' cy='" + SvgNumber(centre.y()) + "' r='" + SvgNumber(radius) +
            "'" + Filling(brush) + Stroke(pen) + "/>");
}

void SvgSketch::Fill(const QPainterPath& path, const QColor& colour)
{
    RequireOpaque(colour);
    std::string data;
    // Rebuilds the path data from Qt's element list, with absolute commands: M for a move, L for a
    // line, C for a cubic curve.
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo()) {
            data += "M" + Point(e);
        } else if (e.isLineTo()) {
            data += "L" + Point(e);
        } else if (e.isCurveTo() && i + 2 < path.elementCount()) {
            // Qt stores a cubic as three elements: the first control point, the second, then the
            // end point. A curve at index 1 uses 1, 2 and 3, and the extra step of two makes the
            // loop resume at 4.
            data += "C" + Point(e) + " " + Point(path.elementAt(i + 1)) + " " + Point(path.elementAt(i + 2));
            i += 2;
        }
    }
    // An empty path adds no element.
    if (data.empty())
        return;
    // Qt's default is the odd-even rule and SVG's is nonzero, so the rule is always stated;
    // otherwise holes in an outline could come out filled.
    const char* rule = path.fillRule() == Qt::WindingFill ? "nonzero" : "evenodd";
    Element("<path fill='" + SvgColour(colour) + "' fill-rule='" + rule + "' d='" + data + "'/>");
}

std::string SvgSketch::Document() const
{
    const std::string width = std::to_string(size_.width());
    const std::string height = std::to_string(size_.height());
    // The viewBox keeps shape coordinates in the picture's own pixels, and turning off the aspect
    // ratio lets width and height stretch independently.
    return "<svg xmlns='http://www.w3.org/2000/svg' width='" + width + "' height='" + height + "' viewBox='0 0 " +
           width + " " + height + "' preserveAspectRatio='none'>\n" + body_ + "</svg>\n";
}

}  // namespace vuzla::resgen
