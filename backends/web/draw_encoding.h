// Flattens a draw list into numbers and one UTF-8 string block, so the page can replay a whole
// frame on its canvas with a single call (re_js_draw in library_roomescape.js reads this layout).
//
// Layout: for each command its Op number (platform/draw.h order), then its arguments:
//   Save, Restore, BeginPath, ClosePath, Clip   -
//   Transform a b c d e f      Alpha a      MoveTo/LineTo x y      CurveTo c1x c1y c2x c2y x y
//   Arc cx cy r a0 a1 anticlockwise         Rect x y w h
//   Fill evenOdd PAINT         Stroke width cap join PAINT
//   Text x y size r g b a align valign bold offset length   (offset/length in bytes of the string block)
// PAINT = kind (0 solid, 1 linear, 2 radial), then r g b a for solid, or
//   x0 y0 r0 x1 y1 r1 count (offset r g b a)*count for gradients. Colours are 0..1.
//
// A frame (encodeFrame) starts with its kind and rectangles: 1 (all of it) or 2 (areas), the
// count of rectangles, then x0 y0 x1 y1 of each in canvas pixels. All of it: the commands, with
// Snapshot (15) where the page keeps its picture of the start. Areas: the commands that set the
// state the rest needs (nothing painted among them), then those that paint, to be played on a
// scratch canvas that starts from the kept picture in the rectangles and is copied over in them.
#pragma once

#include <string>
#include <vector>

#include "platform/damage.h"
#include "platform/draw.h"

namespace web {

struct EncodedFrame {
  std::vector<double> numbers;
  std::string strings;
  void clear() {
    numbers.clear();
    strings.clear();
  }
};

// Appends the list to `out` (call out.clear() first for a fresh frame).
void encodeDrawList(const pf::DrawList& list, EncodedFrame& out);

// The page's command that keeps a picture of the canvas as it is (see above).
constexpr double kSnapshotOp = 15;

// A whole frame as the planner says to paint it (`list` is the planner's shown list).
void encodeFrame(const pf::RepaintPlanner::Step& step, const pf::DrawList& list, EncodedFrame& out);

}  // namespace web
