#pragma once
// Where a frame changed, from its drawing list rather than from its pixels. The 800 x 600
// back buffer cannot see every change the painter at the window's size shows (a card
// taken off a stack of backs at the same place, a label's shade a step lighter), so that
// painter's frames are compared call by call: every call of one frame and not of the
// other, or drawn in another order, changes the place it can ink, in both frames.

#include <string>
#include <vector>

#include "app/GameMedia.h"
#include "app/TablePainter.h"
#include "media/Input.h"
#include "media/Surface.h"

namespace vuzla {

// One call of the painter, all it was given, and the place of the 800 x 600 layout it can
// ink (right and bottom excluded), a little wider than the 800 x 600 picture's own.
struct PaintCall {
  enum class Kind { Background, Card, Picture, Text, Shade, Pointer };
  Kind What = Kind::Background;
  int A = 0, B = 0, C = 0, D = 0;  // the call's numbers, in the order it takes them
  std::uint32_t Colour = 0;
  std::string Text;
  Rect Place;
  bool SameCall(const PaintCall& other) const {
    return What == other.What && A == other.A && B == other.B && C == other.C && D == other.D &&
           Colour == other.Colour && Text == other.Text;
  }
};

// The calls of a frame as the sharp painter paints it: the background, the list, the
// pointer at `pointer`.
std::vector<PaintCall> RecordFrame(const GameMedia& media, const FramePicture& picture, Point pointer);

// The places that changed from one frame's calls to the next's: each call's place where it
// is in one frame and not the other, or drawn in another order among the calls both have.
std::vector<Rect> ChangedPlaces(const std::vector<PaintCall>& before, const std::vector<PaintCall>& now);

}  // namespace vuzla
