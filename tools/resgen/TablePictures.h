#pragma once
// The table's pictures: the green baize, the score card shown after a deal with the ruled
// lines the game draws on it, and the pointer.

#include "tools/resgen/Catalogues.h"
#include "tools/resgen/Sources.h"

#include <QImage>
#include <QPoint>

#include <array>
#include <string>

namespace vuzla::resgen {

// Where the game puts the score card, its rules and its texts on the 800 x 600 back
// buffer, read from the game's own table layout, so that the card is drawn around them.
struct ScorePageGeometry {
    QPoint page;
    std::array<QPoint, 3> horizontalRules;  // the first, second and third line pictures
    QPoint verticalRule;
    int textLeft = 0;               // of the table lines
    std::array<int, 13> textTops{};  // top to bottom: table, history, total, result
};
const ScorePageGeometry& GameScorePage();

// Green baize with a lamp's light on it (media/Baize.h); fine grain keeps gradients from
// banding even once the game holds it in 16 bits per pixel.
QImage Baize(QSize size);

// The score card in a language's words: its heading, and its margin left of the labels.
QImage ScorePage(const Sources& sources, const PictureWords& words);  // keyed, at most 644 x 596
QImage HorizontalRule();                   // keyed
QImage VerticalRule();                     // keyed
QImage Pointer();                          // keyed, 32 x 32, hot spot at the centre (16, 16)

// The same pictures as vector art (SVG documents of the same size in pixels, stretched to
// the size they are drawn at), transparent where the bitmaps hold the key colour. The
// baize's art is its light alone: the game lays the felt over it at the screen's pixels.
std::string BaizeArt(QSize size);
std::string ScorePageArt(const Sources& sources, const PictureWords& words);
std::string HorizontalRuleArt();
std::string VerticalRuleArt();
std::string PointerArt();

}  // namespace vuzla::resgen
