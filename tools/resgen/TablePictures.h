#pragma once
// The table's pictures: the green baize, the score card shown after a deal with the ruled
// lines the game draws on it, and the pointer.

#include "tools/resgen/Sources.h"

#include <QImage>
#include <QPoint>

namespace vuzla::resgen {

// Where the game puts the score card and its rules on the 800 x 600 back buffer.
inline constexpr QPoint ScorePagePosition{156, 4};
inline constexpr QPoint HorizontalRulePositions[] = {{223, 117}, {223, 430}, {223, 273}};
inline constexpr QPoint VerticalRulePosition{366, 64};
// The left edge and the tops of the text lines the game writes on the card.
inline constexpr int ScoreTextLeft = 213;
inline constexpr int ScoreTextTops[] = {94, 125, 156, 187, 218, 249, 280, 311, 342, 373, 404, 438, 469};

// Green baize with a lamp's light on it; fine grain keeps gradients from banding even
// once the game holds it in 16 bits per pixel.
QImage Baize(QSize size);

QImage ScorePage(const Sources& sources);  // keyed, at most 644 x 596
QImage HorizontalRule();                   // keyed
QImage VerticalRule();                     // keyed
QImage Pointer();                          // keyed, 32 x 32, hot spot at the centre (16, 16)

}  // namespace vuzla::resgen
