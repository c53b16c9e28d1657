// Recording of drawing commands into a draw list.
#include "platform/draw.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

namespace pf {

Paint Paint::linear(double x0, double y0, double x1, double y1, std::vector<GradientStop> stops) {
  Paint p;
  p.kind = Kind::Linear;
  p.x0 = x0;
  p.y0 = y0;
  p.x1 = x1;
  p.y1 = y1;
  p.stops = std::move(stops);
  // With no stops the colour stays the default opaque black. samePaint compares this colour too
  // when the paints are gradients.
  if (!p.stops.empty()) p.color = p.stops.front().color;
  return p;
}

Paint Paint::radial(double cx, double cy, double r, std::vector<GradientStop> stops) {
  // Both circles share the centre and the inner one has radius 0, so offset 0 falls on the centre
  // and offset 1 on the circle of radius r.
  return radial2(cx, cy, 0, cx, cy, r, std::move(stops));
}

Paint Paint::radial2(double x0, double y0, double r0, double x1, double y1, double r1,
                     std::vector<GradientStop> stops) {
  Paint p;
  p.kind = Kind::Radial;
  p.x0 = x0;
  p.y0 = y0;
  p.r0 = r0;
  p.x1 = x1;
  p.y1 = y1;
  p.r1 = r1;
  p.stops = std::move(stops);
  if (!p.stops.empty()) p.color = p.stops.front().color;
  return p;
}

Paint Paint::linear(double x0, double y0, double x1, double y1, std::initializer_list<GradientStop> stops) {
  // Naming the vector type picks the overload above; passing `stops` as it is would call this one
  // again without end.
  return linear(x0, y0, x1, y1, std::vector<GradientStop>(stops));
}

Paint Paint::radial(double cx, double cy, double r, std::initializer_list<GradientStop> stops) {
  return radial2(cx, cy, 0, cx, cy, r, std::vector<GradientStop>(stops));
}

Paint Paint::radial2(double x0, double y0, double r0, double x1, double y1, double r1,
                     std::initializer_list<GradientStop> stops) {
  return radial2(x0, y0, r0, x1, y1, r1, std::vector<GradientStop>(stops));
}

Cmd& DrawList::push(Op op) {
  stamp_ = basis_ = 0;  // a stamp names the list as the engine left it
  // The new command starts with zeroed numbers and ref -1, so operands an operation does not use
  // compare equal in sameCmd. The returned reference holds only until the next push, which may
  // move the buffer.
  cmds_.push_back(Cmd{op});
  return cmds_.back();
}

void DrawList::reserveLike(const DrawList& o) {
  cmds_.reserve(o.cmds_.size());
  paints_.reserve(o.paints_.size());
  texts_.reserve(o.texts_.size());
  spans_.reserve(o.spans_.size());
}

void DrawList::save() {
  push(Op::Save);
}
void DrawList::restore() {
  push(Op::Restore);
}

void DrawList::transform(const Matrix& m) {
  Cmd& c = push(Op::Transform);
  c.a[0] = m.a;
  c.a[1] = m.b;
  c.a[2] = m.c;
  c.a[3] = m.d;
  c.a[4] = m.e;
  c.a[5] = m.f;
}
// Recorded as a plain Transform command, so translate, scale and rotate leave no operations of
// their own for a renderer to handle.
void DrawList::translate(double x, double y) {
  transform(Matrix::translate(x, y));
}
void DrawList::scale(double sx, double sy) {
  transform(Matrix::scale(sx, sy));
}
void DrawList::rotate(double rad) {
  transform(Matrix::rotate(rad));
}
void DrawList::alpha(double a) {
  push(Op::Alpha).a[0] = a;
}

void DrawList::beginPath() {
  push(Op::BeginPath);
}
void DrawList::moveTo(double x, double y) {
  Cmd& c = push(Op::MoveTo);
  c.a[0] = x;
  c.a[1] = y;
}
void DrawList::lineTo(double x, double y) {
  Cmd& c = push(Op::LineTo);
  c.a[0] = x;
  c.a[1] = y;
}
void DrawList::curveTo(double c1x, double c1y, double c2x, double c2y, double x, double y) {
  Cmd& c = push(Op::CurveTo);
  c.a[0] = c1x;
  c.a[1] = c1y;
  c.a[2] = c2x;
  c.a[3] = c2y;
  c.a[4] = x;
  c.a[5] = y;
}
void DrawList::arc(double cx, double cy, double r, double a0, double a1, bool anticlockwise) {
  Cmd& c = push(Op::Arc);
  c.a[0] = cx;
  c.a[1] = cy;
  c.a[2] = r;
  c.a[3] = a0;
  c.a[4] = a1;
  c.a[5] = anticlockwise ? 1 : 0;
}
void DrawList::closePath() {
  push(Op::ClosePath);
}
void DrawList::rect(double x, double y, double w, double h) {
  Cmd& c = push(Op::Rect);
  c.a[0] = x;
  c.a[1] = y;
  c.a[2] = w;
  c.a[3] = h;
}

void DrawList::roundRect(double x, double y, double w, double h, double r) {
  // The radius is held to half the shorter side: r = 30 on a 100 x 40 box becomes 20. A negative
  // radius or side ends up as 0 and takes the plain rectangle.
  r = std::max(0.0, std::min(r, std::min(w, h) / 2));
  if (r == 0) {
    rect(x, y, w, h);
    return;
  }
  const double pi = std::numbers::pi;
  // Runs clockwise from the end of the top left corner, each line stopping where the next arc
  // begins. At x = y = 0 with w = 100 and r = 10, the top edge ends at (90, 0), which is the angle
  // -pi/2 on the circle round (90, 10). The last arc comes back to the starting point.
  moveTo(x + r, y);
  lineTo(x + w - r, y);
  arc(x + w - r, y + r, r, -pi / 2, 0);
  lineTo(x + w, y + h - r);
  arc(x + w - r, y + h - r, r, 0, pi / 2);
  lineTo(x + r, y + h);
  arc(x + r, y + h - r, r, pi / 2, pi);
  lineTo(x, y + r);
  arc(x + r, y + r, r, pi, 3 * pi / 2);
  closePath();
}

void DrawList::ellipse(double cx, double cy, double rx, double ry) {
  // Four cubic Béziers; kappa is the standard circle approximation constant.
  const double k = 0.5522847498;
  // Starts at the rightmost point and passes through (cx, cy + ry), the leftmost point and (cx, cy
  // - ry). The curves join smoothly because the control points on either side of a joint lie on
  // one line with it.
  moveTo(cx + rx, cy);
  curveTo(cx + rx, cy + ry * k, cx + rx * k, cy + ry, cx, cy + ry);
  curveTo(cx - rx * k, cy + ry, cx - rx, cy + ry * k, cx - rx, cy);
  curveTo(cx - rx, cy - ry * k, cx - rx * k, cy - ry, cx, cy - ry);
  curveTo(cx + rx * k, cy - ry, cx + rx, cy - ry * k, cx + rx, cy);
  closePath();
}

void DrawList::polygon(const std::vector<Point>& pts) {
  // Guards the read of pts[0]; an empty polygon records nothing, not even a closePath.
  if (pts.empty()) return;
  moveTo(pts[0].x, pts[0].y);
  for (size_t i = 1; i < pts.size(); ++i) lineTo(pts[i].x, pts[i].y);
  closePath();
}

void DrawList::polygon(std::initializer_list<Point> pts) {
  polygon(std::vector<Point>(pts));
}

// A kept paint is copied once, as before; a paint made for the call is moved in.
void DrawList::fill(const Paint& p, bool evenOdd) {
  // The explicit copy is a temporary, so it binds to the Paint&& overload, which does the
  // recording; passing `p` itself would call this function again.
  fill(Paint(p), evenOdd);
}

void DrawList::stroke(const Paint& p, double width, LineCap cap, LineJoin join) {
  stroke(Paint(p), width, cap, join);
}

void DrawList::fill(Paint&& p, bool evenOdd) {
  // Every fill and stroke stores a paint of its own, even one equal to an earlier one, so the
  // index just added is the last. This is why comparisons go by a paint's content and not by its
  // index.
  paints_.push_back(std::move(p));
  Cmd& c = push(Op::Fill);
  c.ref = static_cast<int32_t>(paints_.size() - 1);
  c.a[0] = evenOdd ? 1 : 0;
}

void DrawList::stroke(Paint&& p, double width, LineCap cap, LineJoin join) {
  paints_.push_back(std::move(p));
  Cmd& c = push(Op::Stroke);
  c.ref = static_cast<int32_t>(paints_.size() - 1);
  c.a[0] = width;
  // The enums travel as numbers in the command's array: LineCap::Round is stored as 1.
  c.a[1] = static_cast<double>(cap);
  c.a[2] = static_cast<double>(join);
}

void DrawList::fill(Color c, bool evenOdd) {
  fill(Paint(c), evenOdd);
}

void DrawList::stroke(Color c, double width, LineCap cap, LineJoin join) {
  stroke(Paint(c), width, cap, join);
}

void DrawList::clip() {
  push(Op::Clip);
}

void DrawList::text(const std::string& utf8, double x, double y, const TextStyle& style) {
  texts_.push_back(TextRun{utf8, style});
  Cmd& c = push(Op::Text);
  c.ref = static_cast<int32_t>(texts_.size() - 1);
  c.a[0] = x;
  c.a[1] = y;
}

void DrawList::fillRect(double x, double y, double w, double h, const Paint& p) {
  // Drops whatever path was being built. Since fill keeps the path, the rectangle is still the
  // current path after the call.
  beginPath();
  rect(x, y, w, h);
  fill(p);
}

void DrawList::fillEllipse(double cx, double cy, double rx, double ry, const Paint& p) {
  beginPath();
  ellipse(cx, cy, rx, ry);
  fill(p);
}

void DrawList::fillRect(double x, double y, double w, double h, Color c) {
  fillRect(x, y, w, h, Paint(c));
}

void DrawList::fillEllipse(double cx, double cy, double rx, double ry, Color c) {
  fillEllipse(cx, cy, rx, ry, Paint(c));
}

int32_t DrawList::openSpan() {
  stamp_ = basis_ = 0;
  Span s;
  // Until closeSpan sets the end, the span counts as an empty stretch at the current position.
  s.begin = s.end = static_cast<uint32_t>(cmds_.size());
  s.parent = open_;
  spans_.push_back(s);
  // The returned index is what closeSpan takes, and the new span becomes the parent of spans
  // opened before it is closed.
  return open_ = static_cast<int32_t>(spans_.size() - 1);
}

void DrawList::closeSpan(int32_t span) {
  if (span < 0 || span >= static_cast<int32_t>(spans_.size())) return;
  Span& s = spans_[span];
  s.end = static_cast<uint32_t>(cmds_.size());
  // The parent becomes the open span whichever span was innermost, so spans have to be closed in
  // the reverse of the order they were opened.
  open_ = s.parent;
}

void DrawList::append(const DrawList& o) {
  stamp_ = basis_ = 0;
  // Marks go one to a span of the list as it was measured, so they no longer fit once spans are
  // added.
  marks_.clear();
  uint32_t cmdBase = static_cast<uint32_t>(cmds_.size());
  int32_t spanBase = static_cast<int32_t>(spans_.size());
  for (Span s : o.spans_) {
    s.begin += cmdBase;
    s.end += cmdBase;
    // A top-level span of `o` goes under the span open here, or stays top-level if none is. Other
    // parents shift with the spans: with 3 spans already here, parent 1 becomes 4.
    s.parent = s.parent < 0 ? open_ : s.parent + spanBase;
    spans_.push_back(s);
  }
  // Both bases have to be read before the inserts below change the sizes. With 5 paints already
  // here, a fill that used paint 2 of `o` must use paint 7.
  int32_t paintBase = static_cast<int32_t>(paints_.size());
  int32_t textBase = static_cast<int32_t>(texts_.size());
  paints_.insert(paints_.end(), o.paints_.begin(), o.paints_.end());
  texts_.insert(texts_.end(), o.texts_.begin(), o.texts_.end());
  for (Cmd c : o.cmds_) {
    if (c.op == Op::Fill || c.op == Op::Stroke) c.ref += paintBase;
    if (c.op == Op::Text) c.ref += textBase;
    cmds_.push_back(c);
  }
}

void DrawList::clear() {
  cmds_.clear();
  paints_.clear();
  texts_.clear();
  spans_.clear();
  marks_.clear();
  // Without this the next openSpan would name a parent that no longer exists.
  open_ = -1;
  stamp_ = basis_ = 0;
  sameStart_ = 0;
}

namespace {

bool sameColor(const Color& p, const Color& q) {
  // Exact comparison with no tolerance, so the smallest difference in a channel counts as a
  // change.
  return p.r == q.r && p.g == q.g && p.b == q.b && p.a == q.a;
}

bool samePaint(const Paint& p, const Paint& q) {
  // Points, radii and stops left over in a solid paint are ignored, so they cause no repaint.
  if (p.kind == Paint::Kind::Solid && q.kind == Paint::Kind::Solid) return sameColor(p.color, q.color);  // all it draws
  if (p.kind != q.kind || !sameColor(p.color, q.color) || p.x0 != q.x0 || p.y0 != q.y0 || p.r0 != q.r0 ||
      p.x1 != q.x1 || p.y1 != q.y1 || p.r1 != q.r1 || p.stops.size() != q.stops.size())
    return false;
  for (size_t k = 0; k < p.stops.size(); ++k)
    if (p.stops[k].offset != q.stops[k].offset || !sameColor(p.stops[k].color, q.stops[k].color)) return false;
  return true;
}

bool sameText(const TextRun& p, const TextRun& q) {
  return p.text == q.text && p.style.size == q.style.size && sameColor(p.style.color, q.style.color) &&
         p.style.align == q.style.align && p.style.valign == q.style.valign && p.style.bold == q.style.bold;
}

}  // namespace

bool sameDrawing(const DrawList& a, const DrawList& b) {
  // The sizes are compared first, which settles lists of different length without looking at a
  // command. Two empty lists are the same drawing.
  return a.cmds().size() == b.cmds().size() && samePrefix(a, b) == a.cmds().size();
}

namespace {

// One command of `a` against one of `b`: the same operation and numbers, and the same paint or
// text by content.
inline bool sameCmd(const DrawList& a, const Cmd& p, const DrawList& b, const Cmd& q) {
  // The numbers bit for bit: equal bits draw the same (a 0 and a -0 count as a change, which only
  // repaints a little more).
  if (p.op != q.op || std::memcmp(p.a, q.a, sizeof p.a) != 0) return false;
  // A ref outside its table, such as the default -1, is never used as an index. Two such refs
  // match each other, while one against a valid ref is a difference.
  auto in = [](int32_t ref, size_t n) { return ref >= 0 && static_cast<size_t>(ref) < n; };
  if (p.op == Op::Fill || p.op == Op::Stroke) {
    bool pa = in(p.ref, a.paints().size()), qa = in(q.ref, b.paints().size());
    return pa == qa && (!pa || samePaint(a.paints()[p.ref], b.paints()[q.ref]));
  }
  if (p.op == Op::Text) {
    bool pa = in(p.ref, a.texts().size()), qa = in(q.ref, b.texts().size());
    return pa == qa && (!pa || sameText(a.texts()[p.ref], b.texts()[q.ref]));
  }
  return true;
}

}  // namespace

bool sameCommands(const DrawList& a, uint32_t ab, uint32_t ae, const DrawList& b, uint32_t bb, uint32_t be) {
  // Compares by position within the stretch: [2, 5) against [7, 10) pairs 2 with 7, 3 with 8 and 4
  // with 9. The bounds are not checked against the lists, so callers must pass ranges inside them;
  // two empty ranges are equal.
  if (ae - ab != be - bb) return false;
  const Cmd* p = a.cmds().data();
  const Cmd* q = b.cmds().data();
  for (uint32_t i = ab, k = bb; i < ae; ++i, ++k)
    if (!sameCmd(a, p[i], b, q[k])) return false;
  return true;
}

uint32_t samePrefix(const DrawList& a, const DrawList& b) {
  // The shorter list bounds the count: if 10 commands begin a list of 12, the result is 10.
  uint32_t n = static_cast<uint32_t>(std::min(a.cmds().size(), b.cmds().size()));
  const Cmd* p = a.cmds().data();
  const Cmd* q = b.cmds().data();
  uint32_t i = 0;
  while (i < n && sameCmd(a, p[i], b, q[i])) ++i;
  return i;
}

uint32_t sameStartWith(const DrawList& list, const DrawList& shown) {
  // The test for 0 matters because two unstamped lists would otherwise match as 0 == 0 and return
  // a count that was never measured. Recording into either list after stamping resets its stamp
  // and basis, so the commands are then compared one by one.
  return list.basis() != 0 && list.basis() == shown.stamp() ? list.sameStart() : samePrefix(shown, list);
}

uint32_t sameSuffix(const DrawList& a, const DrawList& b) {
  uint32_t na = static_cast<uint32_t>(a.cmds().size()), nb = static_cast<uint32_t>(b.cmds().size());
  const Cmd* p = a.cmds().data();
  const Cmd* q = b.cmds().data();
  uint32_t k = 0;
  while (k < na && k < nb && sameCmd(a, p[na - k - 1], b, q[nb - k - 1])) ++k;
  return k;
}

}  // namespace pf
