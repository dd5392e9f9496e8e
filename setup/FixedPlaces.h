#pragma once
// What the windows laid out control by control share (the options dialog and the
// pack-file browser): every control sits at a fixed place in pixels at 96 dpi, and the
// places are measured for one face.

#include <QFont>
#include <QRect>

namespace vuzla {

// A narrow sans-serif face at 8 points; wider faces would not fit the captions into the
// boxes measured for them (the start button's caption into its 273 pixels).
inline QFont FixedPlacesFont() {
  QFont font("Nimbus Sans");
  font.setStyleHint(QFont::SansSerif);
  font.setPointSize(8);
  return font;
}

// Puts the widget at its place and hands it back, so that it can be made and placed in
// one expression.
template <typename Widget>
Widget* Place(Widget* widget, const QRect& place) {
  widget->setGeometry(place);
  return widget;
}

}  // namespace vuzla
