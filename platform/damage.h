// What changed between two frames' draw lists, and which commands a repaint of those areas needs.
//
// The engine's tree walk marks each node's stretch of the list (DrawList::openSpan), and
// measureSpans works out the area of the stage each covers. Two lists are compared node by node: a node whose commands
// are the same in both costs nothing; a node whose own commands are the same and has as many children is looked into;
// any other change damages what the node covered before and covers now. A changed list without spans damages the whole
// stage.
//
// Repainting a damaged area means going on from a picture of the unchanged start of the list and
// replaying what follows, except the stretches of nodes that lie wholly outside the area. Inside
// the area that gives the pixels of the whole frame painted at once, since a node's stretch draws
// nothing outside its reach.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/draw.h"

namespace pf {

// The box a text command inks, in the coordinates it is drawn in (the run anchored at x, y), as the
// renderer lays it out with its font; empty when it inks nothing.
using TextInkFn = Rect (*)(const TextRun& run, double x, double y);

// Fills in each span's box: what its commands cover on the stage, from their paths (control
// points, the squares round arcs), stroke widths and each text's ink (`textInk`, the renderer's
// own measure, or without one an estimate from its size), within the clip in force, grown by a
// margin for antialiasing.
// With a `previous` list measured before, the start both lists share is not measured again: its
// spans keep their boxes and measuring goes on from where it stood there (the boxes are the same as
// measured afresh). Returns how many commands at the start of both are the same (0 without one).
uint32_t measureSpans(DrawList& list, TextInkFn textInk = nullptr, const DrawList* previous = nullptr);

// Stage areas whose pixels may differ between `before` and `after` (none when the two draw the
// same; `stage` itself when the change cannot be placed).
std::vector<Rect> changedAreas(const DrawList& before, const DrawList& after, const Rect& stage);

// A stretch of commands to replay, [begin, end).
struct Run {
  uint32_t begin = 0, end = 0;
};

// The first command at which the two lists differ (the shorter one's length when it is the start
// of the other; the length when they are the same).
uint32_t firstDifference(const DrawList& a, const DrawList& b);

// A repaint that goes on from a picture of commands [0, from) already painted: `setup` is what
// before `from` sets the state the rest needs (the spans closed before it left out), `paint` the
// commands from `from` on that can draw inside `areas` (the spans of known reach that meet none
// of them left out).
struct RepaintPlan {
  std::vector<Run> setup, paint;
};
RepaintPlan planRepaint(const DrawList& list, uint32_t from, const std::vector<Rect>& areas);

// A rectangle of a surface in whole pixels, [x0, x1) x [y0, y1).
struct PixelRect {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  int64_t area() const { return static_cast<int64_t>(x1 - x0) * (y1 - y0); }
};

// The damaged design areas as whole pixels of a `width` x `height` surface (the design canvas
// stretched over it): grown to whole pixels and a pixel more, merged where they touch, at most a
// few (else their bounding box).
std::vector<PixelRect> pixelRects(const std::vector<Rect>& areas, int width, int height);

// What a painter does with each new frame, the same on every target: nothing when the picture is
// the one shown; all of it, keeping a picture of the list's first `baseEnd` commands on the way;
// or some areas, each from that picture with the rest of the commands that reach it. The picture
// of the start is taken again where changes have begun two frames running (or lower, when a
// change reaches into it), so a clock that ticks or an item that is dragged repaints little.
//
// A painter that can keep more than one picture (`pictures` > 1: the desktop's) keeps them at the
// starts of the nodes where changes have begun two frames running (the clock's time and, further
// on, a counter over a button drawn after it), each the list's commands before that point. An
// area is repainted from the highest picture below its own changes, and the pictures above it
// are brought up to date in that area on the way: the button under the counter is not drawn again
// because the time changed before it.
class RepaintPlanner {
 public:
  explicit RepaintPlanner(size_t pictures = 1) : pictures_(pictures < 1 ? 1 : pictures) {}
  enum class Kind : uint8_t { Nothing, All, Areas };
  // Pictures kept: areas painted from picture `from` (of the commands before points[from]), each
  // picture above it taken again in those areas as the replay passes its point.
  struct Pass {
    size_t from = 0;
    std::vector<PixelRect> rects;
    RepaintPlan plan;
  };
  struct Step {
    Kind kind = Kind::Nothing;
    uint32_t baseEnd = 0;          // All: where the picture of the start is taken
    std::vector<PixelRect> rects;  // All: the whole surface; Areas: where
    RepaintPlan plan;              // Areas: the commands
    // With pictures > 1: All takes a picture at each point on the way; Areas paints its passes.
    std::vector<uint32_t> points;
    std::vector<Pass> passes;
  };
  // The step for `list` on a surface of `width` x `height` pixels (`force`: all of it, as after a
  // resize). Unless the step is Nothing, `list` becomes the one shown.
  Step next(DrawList list, int width, int height, bool force);
  const DrawList& shown() const { return shown_; }

 private:
  Step nextLayered(DrawList list, int width, int height, bool force);
  DrawList shown_;
  int width_ = 0, height_ = 0;
  uint32_t baseEnd_ = 0;
  bool baseValid_ = false;
  uint32_t lastChange_ = 0;  // where the change before this frame's began
  size_t pictures_ = 1;
  // With pictures > 1: the points the pictures are kept at, the spans of the shown list they
  // begin, and where this frame's changes would have wanted them the frame before.
  std::vector<uint32_t> points_;
  std::vector<size_t> pointSpans_;
  std::vector<uint32_t> lastWanted_;
};

}  // namespace pf
