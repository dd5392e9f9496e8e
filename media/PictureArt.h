#pragma once
// The table's pictures drawn from their vector art at the size they take on the screen:
// the score page, its rules, the pointer and the baize's light, each an SVG document of
// the 800 x 600 picture's size that is stretched to the pixels asked for.

#include <vector>

#include "media/ScaledCanvas.h"

namespace vuzla {

// The art drawn at width x height pixels, premultiplied, transparent where it draws
// nothing. Art that cannot be read, or that is not artWidth x artHeight in its own
// pixels (the size of the picture it stands for), throws MediaFailure. A large picture is
// drawn in bands, on a few threads at once.
ArgbImage RenderPictureArt(const std::vector<unsigned char>& svg, int artWidth, int artHeight, int width,
                           int height);
// Only the part (window pixels of that drawing, right and bottom excluded) is drawn and
// kept: a picture of the part's size.
ArgbImage RenderPictureArt(const std::vector<unsigned char>& svg, int artWidth, int artHeight, int width,
                           int height, const Rect& part);

// The baize's felt (media/Baize.h) over its light, the picture of the whole 800 x 600
// table at `scale` window pixels per picture pixel; the light stays opaque.
void AddFelt(ArgbImage& baize, double scale);

}  // namespace vuzla
