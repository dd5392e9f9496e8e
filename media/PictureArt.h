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
// The same part drawn into `picture`, its corner at (left, top) of the picture, which must
// hold it.
void RenderPictureArtInto(const std::vector<unsigned char>& svg, int artWidth, int artHeight, int width, int height,
                          const Rect& part, ArgbImage& picture, int left, int top);

// The baize's felt (media/Baize.h) over its light, at `scale` window pixels per picture
// pixel; the light stays opaque. `table`: where the 800 x 600 table lies in the picture
// (the whole of it unless the picture reaches beyond the table); inside it the felt is
// the same whatever lies around.
void AddFelt(ArgbImage& baize, double scale);
void AddFelt(ArgbImage& baize, double scale, const Rect& table);

// Around `table`, the place of the 800 x 600 table in the picture, the light of
// baize::LightAt, the felt still to be added; the table's own pixels stay.
void LightAround(ArgbImage& baize, double scale, const Rect& table);
// The baize of a whole window of width x height pixels around the table's picture, which
// lies at `table`: the cloth of baize::ClothBeyond in the table's own pixels, scaled.
ArgbImage ClothAround(const ArgbImage& picture, double scale, const Rect& table, int width, int height);

}  // namespace vuzla
