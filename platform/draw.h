// Draw lists: the art records vector drawing commands here; each renderer (Cairo, web canvas) replays them.
//
// Path semantics follow the canvas 2D model: beginPath() starts a new path, fill() and stroke() paint the
// current path and keep it, clip() intersects the clip region with it. save()/restore() bracket the
// transform, the alpha and the clip. Alpha multiplies into every later paint until restore().
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/geometry.h"

namespace pf {

struct Color {
  float r = 0, g = 0, b = 0, a = 1;
};

// 0xRRGGBB with an alpha of 0..1.
constexpr Color rgb(uint32_t hex, float alpha = 1.f) {
  return {((hex >> 16) & 0xff) / 255.f, ((hex >> 8) & 0xff) / 255.f, (hex & 0xff) / 255.f, alpha};
}
inline Color mix(Color p, Color q, float t) {
  return {p.r + (q.r - p.r) * t, p.g + (q.g - p.g) * t, p.b + (q.b - p.b) * t, p.a + (q.a - p.a) * t};
}

struct GradientStop {
  double offset;
  Color color;
};

struct Paint {
  enum class Kind : uint8_t { Solid, Linear, Radial };
  Kind kind = Kind::Solid;
  Color color;
  // Linear: from (x0,y0) to (x1,y1). Radial: circle (x0,y0,r0) to circle (x1,y1,r1).
  double x0 = 0, y0 = 0, r0 = 0, x1 = 0, y1 = 0, r1 = 0;
  std::vector<GradientStop> stops;

  Paint() = default;
  Paint(Color c) : color(c) {}  // NOLINT: a colour is a paint
  static Paint linear(double x0, double y0, double x1, double y1, std::vector<GradientStop> stops);
  static Paint radial(double cx, double cy, double r, std::vector<GradientStop> stops);
  static Paint radial2(double x0, double y0, double r0, double x1, double y1, double r1,
                       std::vector<GradientStop> stops);
  // The same from a braced list of stops: a call site builds no vector of its own.
  static Paint linear(double x0, double y0, double x1, double y1, std::initializer_list<GradientStop> stops);
  static Paint radial(double cx, double cy, double r, std::initializer_list<GradientStop> stops);
  static Paint radial2(double x0, double y0, double r0, double x1, double y1, double r1,
                       std::initializer_list<GradientStop> stops);
};

enum class Align : uint8_t { Left, Center, Right };
enum class VAlign : uint8_t { Baseline, Middle, Top };

struct TextStyle {
  double size = 20;
  Color color;
  Align align = Align::Left;
  VAlign valign = VAlign::Baseline;
  bool bold = false;
};

enum class LineCap : uint8_t { Butt, Round, Square };
enum class LineJoin : uint8_t { Miter, Round, Bevel };

enum class Op : uint8_t {
  Save,
  Restore,
  Transform,  // a..f = matrix, multiplied onto the current transform
  Alpha,      // a[0] multiplies the current alpha
  BeginPath,
  MoveTo,   // x y
  LineTo,   // x y
  CurveTo,  // cubic: c1x c1y c2x c2y x y
  Arc,      // cx cy r a0 a1 (radians, clockwise in screen space); a[5] != 0 means anticlockwise
  ClosePath,
  Rect,    // x y w h (a closed sub-path)
  Fill,    // paint index; a[0] != 0 means even-odd rule
  Stroke,  // paint index; a[0] width, a[1] cap, a[2] join
  Clip,    // intersect clip with current path
  Text,    // text index; a[0] x, a[1] y
};

struct Cmd {
  Op op;
  double a[6] = {0, 0, 0, 0, 0, 0};
  int32_t ref = -1;  // paint index for Fill/Stroke, text index for Text
};

struct TextRun {
  std::string text;  // UTF-8
  TextStyle style;
};

// The stretch of a list one node of the tree drew, its children's drawing included: commands
// [begin, end), and the area of the stage its drawing covers (measureSpans in platform/damage.h
// fills it in; empty when it draws nothing). Spans come in the order they open, so a span's
// descendants follow it and lie inside its stretch.
struct Span {
  uint32_t begin = 0, end = 0;
  Rect box;
  int32_t parent = -1;
};

// A box that can be a line or a point (Rect calls those empty), as measureSpans works with it.
struct InkBox {
  double l = 0, t = 0, r = 0, b = 0;
  bool any = false;
};

// Where measureSpans (platform/damage.h) stood at the start of each span of a list: the transform
// and clip in force, the path so far, the states saved and the spans open with what they drew so far.
// A later list that is the same up to such a start is measured from there on.
struct MeasureMarks {
  struct State {
    Matrix m;
    InkBox clip;
  };
  struct Mark {
    State cur;
    InkBox path;
    uint32_t saved = 0, savedEnd = 0;  // [saved, savedEnd) in `saved`
    uint32_t open = 0, openEnd = 0;    // [open, openEnd) in `open`
  };
  std::vector<Mark> marks;  // one a span, when the list was measured
  std::vector<State> saved;
  std::vector<std::pair<int32_t, InkBox>> open;
  void clear() {
    marks.clear();
    saved.clear();
    open.clear();
  }
};

class DrawList {
 public:
  void save();
  void restore();
  void transform(const Matrix& m);
  void translate(double x, double y);
  void scale(double sx, double sy);
  void rotate(double rad);
  void alpha(double a);

  void beginPath();
  void moveTo(double x, double y);
  void lineTo(double x, double y);
  void curveTo(double c1x, double c1y, double c2x, double c2y, double x, double y);
  void arc(double cx, double cy, double r, double a0, double a1, bool anticlockwise = false);
  void closePath();
  void rect(double x, double y, double w, double h);
  // Convenience sub-paths (each starts a new sub-path; none clears the path).
  void roundRect(double x, double y, double w, double h, double r);
  void ellipse(double cx, double cy, double rx, double ry);
  void circle(double cx, double cy, double r) { ellipse(cx, cy, r, r); }
  void polygon(const std::vector<Point>& pts);
  void polygon(std::initializer_list<Point> pts);

  void fill(const Paint& p, bool evenOdd = false);
  void stroke(const Paint& p, double width, LineCap cap = LineCap::Round, LineJoin join = LineJoin::Round);
  // A paint made for the call (a gradient's stops) is moved in, not copied.
  void fill(Paint&& p, bool evenOdd = false);
  void stroke(Paint&& p, double width, LineCap cap = LineCap::Round, LineJoin join = LineJoin::Round);
  // A solid colour: the same as the Paint forms; kept out of line so that a call site builds and
  // destroys no Paint of its own (the art makes hundreds of these calls).
  void fill(Color c, bool evenOdd = false);
  void stroke(Color c, double width, LineCap cap = LineCap::Round, LineJoin join = LineJoin::Round);
  void clip();
  void text(const std::string& utf8, double x, double y, const TextStyle& style);

  // Shorthands: a fresh path, filled (and optionally outlined).
  void fillRect(double x, double y, double w, double h, const Paint& p);
  void fillEllipse(double cx, double cy, double rx, double ry, const Paint& p);
  void fillRect(double x, double y, double w, double h, Color c);
  void fillEllipse(double cx, double cy, double rx, double ry, Color c);

  // Marks the stretch one node draws (the engine's tree walk does this): open before its first
  // command, close after its last.
  int32_t openSpan();
  void closeSpan(int32_t span);

  void append(const DrawList& other);
  void clear();
  bool empty() const { return cmds_.empty(); }

  const std::vector<Cmd>& cmds() const { return cmds_; }
  const std::vector<Paint>& paints() const { return paints_; }
  const std::vector<TextRun>& texts() const { return texts_; }
  const std::vector<Span>& spans() const { return spans_; }
  std::vector<Span>& spansForMeasure() { return spans_; }
  MeasureMarks& marksForMeasure() { return marks_; }
  const MeasureMarks& measureMarks() const { return marks_; }
  // Room for as many commands, paints, texts and spans as another list holds (a frame much like the
  // last one grows its buffers once).
  void reserveLike(const DrawList& other);

  // The list's identity as the engine stamped it (0: none) and, when it was measured against an
  // earlier stamped list, that list's stamp and how many commands at the start of both are the same.
  uint64_t stamp() const { return stamp_; }
  uint64_t basis() const { return basis_; }
  uint32_t sameStart() const { return sameStart_; }
  void setStamp(uint64_t stamp, uint64_t basis, uint32_t sameStart) {
    stamp_ = stamp, basis_ = basis, sameStart_ = sameStart;
  }

 private:
  Cmd& push(Op op);
  std::vector<Cmd> cmds_;
  std::vector<Paint> paints_;
  std::vector<TextRun> texts_;
  std::vector<Span> spans_;
  MeasureMarks marks_;
  int32_t open_ = -1;  // the innermost span still open
  uint64_t stamp_ = 0, basis_ = 0;
  uint32_t sameStart_ = 0;
};

// Whether two lists draw exactly the same picture command for command: a frame whose list is the one
// on screen is neither rasterised nor presented again (desktop and web alike).
bool sameDrawing(const DrawList& a, const DrawList& b);

// Whether commands [ab, ae) of `a` draw what commands [bb, be) of `b` draw (paints and texts
// compared by content).
bool sameCommands(const DrawList& a, uint32_t ab, uint32_t ae, const DrawList& b, uint32_t bb, uint32_t be);
// How many commands at the start (at the end) of both lists draw the same.
uint32_t samePrefix(const DrawList& a, const DrawList& b);
uint32_t sameSuffix(const DrawList& a, const DrawList& b);
// How many commands at the start `list` shares with `shown`: what the engine found when it measured
// `list` against that very list (its stamp), else compared now.
uint32_t sameStartWith(const DrawList& list, const DrawList& shown);

}  // namespace pf
