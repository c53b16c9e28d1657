// Node-by-node comparison of two draw lists and the commands a partial repaint replays.
#include "platform/damage.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

#include "platform/engine.h"

namespace pf {

namespace {

// The spans of a list as a tree: first child and next sibling of each, and the top ones.
struct Tree {
  const DrawList& list;
  std::vector<int32_t> firstChild, nextSibling;
  std::vector<int32_t> roots;

  explicit Tree(const DrawList& l) : list(l) {
    const auto& spans = l.spans();
    firstChild.assign(spans.size(), -1);
    nextSibling.assign(spans.size(), -1);
    std::vector<int32_t> lastChild(spans.size(), -1);
    int32_t lastRoot = -1;
    for (int32_t i = 0; i < static_cast<int32_t>(spans.size()); ++i) {
      int32_t p = spans[i].parent;
      int32_t& prev = p < 0 ? lastRoot : lastChild[p];
      if (prev < 0) {
        if (p < 0)
          roots.push_back(i);
        else
          firstChild[p] = i;
      } else {
        nextSibling[prev] = i;
        if (p < 0) roots.push_back(i);
      }
      prev = i;
    }
  }

  std::vector<int32_t> children(int32_t s) const {
    std::vector<int32_t> out;
    for (int32_t c = firstChild[s]; c >= 0; c = nextSibling[c]) out.push_back(c);
    return out;
  }
  const Span& span(int32_t s) const { return list.spans()[s]; }
};

struct Diff {
  const Tree& a;
  const Tree& b;
  std::vector<Rect>& out;
  // Where the lists first differ, and how many commands at their ends are the same: a span
  // wholly inside either stretch, at the same place in both, is the same without a look.
  uint32_t head = 0, tail = 0;
  bool whole = false;

  bool same(int32_t x, int32_t y) const {
    const Span &p = a.span(x), &q = b.span(y);
    uint32_t len = p.end - p.begin;
    if (len != q.end - q.begin) return false;
    uint32_t na = static_cast<uint32_t>(a.list.cmds().size()), nb = static_cast<uint32_t>(b.list.cmds().size());
    uint32_t from = 0, to = len;  // what is left to compare, from the spans' starts
    if (p.begin == q.begin) from = std::min(len, head > p.begin ? head - p.begin : 0);
    if (na - p.end == nb - q.end && p.end > na - tail)
      to = std::max(from, na - tail > p.begin ? na - tail - p.begin : 0);
    return sameCommands(a.list, p.begin + from, p.begin + to, b.list, q.begin + from, q.begin + to);
  }

  // The commands of a span outside its children's stretches, compared between the two lists.
  // With more or fewer children the commands between them must be none (as the tree walk draws
  // them, one after the other) and those before and after the same.
  bool sameOwn(int32_t x, const std::vector<int32_t>& xc, int32_t y, const std::vector<int32_t>& yc) const {
    if (xc.size() != yc.size()) {
      if (xc.empty() || yc.empty()) return false;
      auto packed = [](const Tree& t, const std::vector<int32_t>& cs) {
        for (size_t i = 1; i < cs.size(); ++i)
          if (t.span(cs[i]).begin != t.span(cs[i - 1]).end) return false;
        return true;
      };
      return packed(a, xc) && packed(b, yc) &&
             sameCommands(a.list, a.span(x).begin, a.span(xc.front()).begin, b.list, b.span(y).begin,
                          b.span(yc.front()).begin) &&
             sameCommands(a.list, a.span(xc.back()).end, a.span(x).end, b.list, b.span(yc.back()).end, b.span(y).end);
    }
    uint32_t pa = a.span(x).begin, pb = b.span(y).begin;
    for (size_t i = 0; i <= xc.size(); ++i) {
      uint32_t ea = i < xc.size() ? a.span(xc[i]).begin : a.span(x).end;
      uint32_t eb = i < yc.size() ? b.span(yc[i]).begin : b.span(y).end;
      if (!sameCommands(a.list, pa, ea, b.list, pb, eb)) return false;
      if (i < xc.size()) pa = a.span(xc[i]).end, pb = b.span(yc[i]).end;
    }
    return true;
  }

  // With each area, where in the lists the change behind it begins at the latest (`at`, when
  // asked for): the start of the changed node, or of the parent whose children came or went.
  std::vector<uint32_t>* at = nullptr;

  void damage(const Rect& r, uint32_t from) {
    if (r.empty()) return;  // a node that draws nothing damages nothing
    out.push_back(r);
    if (at) at->push_back(from);
  }

  void pair(int32_t x, int32_t y) {
    if (whole || same(x, y)) return;
    std::vector<int32_t> xc = a.children(x), yc = b.children(y);
    uint32_t from = std::min(a.span(x).begin, b.span(y).begin);
    if (sameOwn(x, xc, y, yc)) {
      siblings(xc, yc, from);
      return;
    }
    damage(a.span(x).box, from);
    damage(b.span(y).box, from);
  }

  // Two rows of siblings: the same ones at either end are skipped, the rest paired when the rows
  // are as long, else all damaged.
  void siblings(const std::vector<int32_t>& xs, const std::vector<int32_t>& ys, uint32_t parentFrom) {
    size_t head = 0, tail = 0;
    while (head < xs.size() && head < ys.size() && same(xs[head], ys[head])) ++head;
    while (tail < xs.size() - head && tail < ys.size() - head &&
           same(xs[xs.size() - 1 - tail], ys[ys.size() - 1 - tail]))
      ++tail;
    size_t nx = xs.size() - head - tail, ny = ys.size() - head - tail;
    for (size_t i = 0; i < std::max(nx, ny) && !whole; ++i) {
      if (nx == ny) {
        pair(xs[head + i], ys[head + i]);
      } else {
        if (i < nx) damage(a.span(xs[head + i]).box, parentFrom);
        if (i < ny) damage(b.span(ys[head + i]).box, parentFrom);
      }
    }
  }
};

// The commands outside every top span, compared between the lists.
bool sameLoose(const Tree& a, const Tree& b) {
  if (a.roots.size() != b.roots.size()) return false;
  uint32_t pa = 0, pb = 0;
  for (size_t i = 0; i <= a.roots.size(); ++i) {
    uint32_t ea = i < a.roots.size() ? a.span(a.roots[i]).begin : static_cast<uint32_t>(a.list.cmds().size());
    uint32_t eb = i < b.roots.size() ? b.span(b.roots[i]).begin : static_cast<uint32_t>(b.list.cmds().size());
    if (!sameCommands(a.list, pa, ea, b.list, pb, eb)) return false;
    if (i < a.roots.size()) pa = a.span(a.roots[i]).end, pb = b.span(b.roots[i]).end;
  }
  return true;
}

// A box that can be a line or a point (Rect calls those empty).
struct Ink : InkBox {
  Ink() = default;
  Ink(double l, double t, double r, double b, bool any) : InkBox{l, t, r, b, any} {}
  explicit Ink(const InkBox& k) : InkBox(k) {}
  void add(Point p) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
    if (!any) {
      l = r = p.x, t = b = p.y, any = true;
      return;
    }
    l = std::min(l, p.x), r = std::max(r, p.x), t = std::min(t, p.y), b = std::max(b, p.y);
  }
  void add(const Ink& o) {
    if (o.any) add(Point{o.l, o.t}), add(Point{o.r, o.b});
  }
  void addRect(const Matrix& m, double x, double y, double w, double h) {
    add(m.apply(Point{x, y})), add(m.apply(Point{x + w, y})), add(m.apply(Point{x, y + h})),
        add(m.apply(Point{x + w, y + h}));
  }
  Ink grown(double by) const { return any ? Ink{l - by, t - by, r + by, b + by, true} : Ink{}; }
  Ink cut(const Ink& clip) const {
    if (!any || !clip.any) return {};
    Ink k{std::max(l, clip.l), std::max(t, clip.t), std::min(r, clip.r), std::min(b, clip.b), true};
    if (k.l > k.r || k.t > k.b) return {};
    return k;
  }
  Rect rect() const { return any ? Rect{l, t, r - l, b - t} : Rect{}; }
};

// How far a stroke, antialiasing or a text's estimate may reach past what the numbers say.
constexpr double kInkMargin = 2;

bool meetsAny(const Rect& box, const std::vector<Rect>& areas) {
  for (const Rect& r : areas)
    if (box.intersects(r)) return true;
  return false;
}

}  // namespace

namespace {

// changedAreas once the first difference `head` is known; with `at`, where each area's change
// begins (0 for the whole stage).
std::vector<Rect> changedAreasFrom(const DrawList& before, const DrawList& after, const Rect& stage, uint32_t head,
                                   std::vector<uint32_t>* at = nullptr) {
  std::vector<Rect> out;
  if (at) at->clear();
  if (head == before.cmds().size() && head == after.cmds().size()) return out;
  auto whole = [&] {
    if (at) *at = {0};
    return std::vector<Rect>{stage};
  };
  Tree a(before), b(after);
  if (a.roots.empty() || b.roots.empty() || !sameLoose(a, b)) return whole();
  Diff d{a, b, out, head, sameSuffix(before, after)};
  d.at = at;
  d.siblings(a.roots, b.roots, 0);
  if (d.whole) return whole();
  size_t kept = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    Rect r = out[i].intersection(stage);
    if (r.empty()) continue;
    if (at) (*at)[kept] = (*at)[i];
    out[kept++] = r;
  }
  out.resize(kept);
  if (at) at->resize(kept);
  return out;
}

}  // namespace

std::vector<Rect> changedAreas(const DrawList& before, const DrawList& after, const Rect& stage) {
  return changedAreasFrom(before, after, stage, firstDifference(before, after));
}

namespace {

// The first span of `list` that measuring can start from with `prev`'s marks (0: the start): the
// last one that begins within the `same` commands both lists start with, all spans before it
// being the same in both as far as it (where they begin, their parents, and where those that
// close before it close).
size_t resumable(const DrawList& prev, const DrawList& list, uint32_t same) {
  const auto &q = prev.spans(), &l = list.spans();
  if (prev.measureMarks().marks.size() != q.size()) return 0;
  size_t s = 0;
  while (s < q.size() && s < l.size() && l[s].begin <= same && q[s].begin == l[s].begin && q[s].parent == l[s].parent)
    ++s;
  for (; s > 0; --s) {
    uint32_t at = l[s - 1].begin;
    bool ok = true;
    for (size_t k = 0; k + 1 < s && ok; ++k) ok = q[k].end <= at ? l[k].end == q[k].end : l[k].end > at;
    if (ok) return s - 1;
  }
  return 0;
}

}  // namespace

uint32_t measureSpans(DrawList& list, TextInkFn textInk, const DrawList* previous) {
  const auto& cmds = list.cmds();
  auto& spans = list.spansForMeasure();
  MeasureMarks& marks = list.marksForMeasure();
  marks.clear();
  struct State {
    Matrix m;
    Ink clip;
  };
  const double huge = 1e7;
  std::vector<State> saved;
  State cur{Matrix{}, Ink{-huge, -huge, huge, huge, true}};
  Ink path;
  // The spans open at the command being measured, innermost last, with what they drew so far.
  std::vector<std::pair<int32_t, Ink>> open;
  size_t next = 0;
  uint32_t from = 0;
  uint32_t same = previous ? samePrefix(*previous, list) : 0;
  if (size_t s = previous ? resumable(*previous, list, same) : 0; s > 0) {
    // The start is the previous list's: its spans closed before span s keep their boxes, its marks
    // up to s stand, and measuring goes on from where it stood at s's start.
    const MeasureMarks& pm = previous->measureMarks();
    const MeasureMarks::Mark& at = pm.marks[s];
    from = spans[s].begin;
    for (size_t k = 0; k < s; ++k)
      if (spans[k].end <= from) spans[k].box = previous->spans()[k].box;
    marks.marks.assign(pm.marks.begin(), pm.marks.begin() + static_cast<long>(s));
    marks.saved.assign(pm.saved.begin(), pm.saved.begin() + at.saved);
    marks.open.assign(pm.open.begin(), pm.open.begin() + at.open);
    cur = {at.cur.m, Ink(at.cur.clip)};
    path = Ink(at.path);
    for (uint32_t k = at.saved; k < at.savedEnd; ++k) saved.push_back({pm.saved[k].m, Ink(pm.saved[k].clip)});
    for (uint32_t k = at.open; k < at.openEnd; ++k) open.push_back({pm.open[k].first, Ink(pm.open[k].second)});
    next = s;
  }
  auto close = [&](uint32_t at) {
    while (!open.empty() && spans[open.back().first].end <= at) {
      auto [s, ink] = open.back();
      open.pop_back();
      spans[s].box = ink.rect();
      if (!open.empty()) open.back().second.add(ink);
    }
  };
  // Where measuring stands as span `next` opens.
  auto mark = [&] {
    MeasureMarks::Mark m;
    m.cur = {cur.m, cur.clip};
    m.path = path;
    m.saved = static_cast<uint32_t>(marks.saved.size());
    for (const State& st : saved) marks.saved.push_back({st.m, st.clip});
    m.savedEnd = static_cast<uint32_t>(marks.saved.size());
    m.open = static_cast<uint32_t>(marks.open.size());
    for (const auto& o : open) marks.open.push_back({o.first, o.second});
    m.openEnd = static_cast<uint32_t>(marks.open.size());
    marks.marks.push_back(m);
  };
  for (uint32_t i = from; i <= cmds.size(); ++i) {
    close(i);
    while (next < spans.size() && spans[next].begin <= i) {
      mark();
      open.push_back({static_cast<int32_t>(next++), Ink{}});
    }
    if (i == cmds.size()) break;
    const Cmd& c = cmds[i];
    const double* a = c.a;
    Ink drawn;
    switch (c.op) {
      case Op::Save:
        saved.push_back(cur);
        break;
      case Op::Restore:
        if (!saved.empty()) cur = saved.back(), saved.pop_back();
        break;
      case Op::Transform:
        cur.m = cur.m * Matrix{a[0], a[1], a[2], a[3], a[4], a[5]};
        break;
      case Op::BeginPath:
        path = {};
        break;
      case Op::MoveTo:
      case Op::LineTo:
        path.add(cur.m.apply(Point{a[0], a[1]}));
        break;
      case Op::CurveTo:  // a cubic lies within its control points
        for (int k = 0; k < 6; k += 2) path.add(cur.m.apply(Point{a[k], a[k + 1]}));
        break;
      case Op::Arc:  // within the square round its circle
        path.addRect(cur.m, a[0] - a[2], a[1] - a[2], 2 * a[2], 2 * a[2]);
        break;
      case Op::Rect:
        path.addRect(cur.m, a[0], a[1], a[2], a[3]);
        break;
      case Op::Fill:
        drawn = path;
        break;
      case Op::Stroke: {
        // Half the width in stage units (the larger axis), a miter's spike up to its limit of 10.
        double sx = std::hypot(cur.m.a, cur.m.b), sy = std::hypot(cur.m.c, cur.m.d);
        double half = a[0] / 2 * std::max(sx, sy);
        if (static_cast<LineJoin>(static_cast<int>(a[2])) == LineJoin::Miter) half *= 10;
        drawn = path.grown(std::isfinite(half) ? half : huge);
        break;
      }
      case Op::Clip:
        cur.clip = cur.clip.cut(path);
        break;
      case Op::Text:
        if (c.ref >= 0 && static_cast<size_t>(c.ref) < list.texts().size() && textInk) {
          Rect ink = textInk(list.texts()[c.ref], a[0], a[1]);
          if (ink.w > 0 && ink.h > 0) drawn.addRect(cur.m, ink.x, ink.y, ink.w, ink.h);
        } else if (c.ref >= 0 && static_cast<size_t>(c.ref) < list.texts().size()) {
          // No font metrics here: an em a character and more than a line's height either way is
          // more than any glyph of the embedded faces takes.
          const TextRun& run = list.texts()[c.ref];
          double em = run.style.size, widest = 0, chars = 0;
          int lines = 1;
          for (unsigned char ch : run.text) {
            if (ch == '\n') {
              widest = std::max(widest, chars), chars = 0, ++lines;
            } else if ((ch & 0xc0) != 0x80) {
              ++chars;
            }
          }
          double w = std::max(widest, chars) * em;
          double x = run.style.align == Align::Center  ? a[0] - w / 2
                     : run.style.align == Align::Right ? a[0] - w
                                                       : a[0];
          double tall = (lines - 1) * em * 1.2;
          drawn.addRect(cur.m, x - em / 2, a[1] - 1.5 * em - tall, w + em, 3 * em + 2 * tall);
        }
        break;
      case Op::Alpha:
      case Op::ClosePath:
        break;
    }
    if (drawn.any && !open.empty()) open.back().second.add(drawn.grown(kInkMargin).cut(cur.clip));
  }
  close(static_cast<uint32_t>(cmds.size()) + 1);
  return same;
}

uint32_t firstDifference(const DrawList& a, const DrawList& b) {
  return samePrefix(a, b);
}

RepaintPlan planRepaint(const DrawList& list, uint32_t from, const std::vector<Rect>& areas) {
  RepaintPlan plan;
  uint32_t n = static_cast<uint32_t>(list.cmds().size());
  from = std::min(from, n);
  // Stretches kept, in order; cut at `from` into the two plans.
  std::vector<Run> kept;
  uint32_t cursor = 0, skipEnd = 0;
  for (const Span& s : list.spans()) {
    if (s.begin < skipEnd) continue;  // inside a stretch already left out
    bool before = s.end <= from && s.end > s.begin;
    bool away = s.begin >= from && !meetsAny(s.box, areas);
    if (!before && !away) continue;
    if (s.begin > cursor) kept.push_back({cursor, s.begin});
    cursor = skipEnd = s.end;
  }
  if (n > cursor) kept.push_back({cursor, n});
  for (const Run& r : kept) {
    if (r.begin < from) plan.setup.push_back({r.begin, std::min(r.end, from)});
    if (r.end > from) plan.paint.push_back({std::max(r.begin, from), r.end});
  }
  return plan;
}

namespace {

// More separate areas than this are painted as their bounding box: each area costs a pass over
// the commands that reach it.
constexpr size_t kMaxRects = 6;
// Past this share of the surface the areas are painted as the whole of it.
constexpr double kFullShare = 0.6;

// Whether commands [begin, end) of the list put any paint on the surface.
bool drawsBetween(const DrawList& list, uint32_t begin, uint32_t end) {
  const auto& cmds = list.cmds();
  for (uint32_t i = begin; i < end && i < cmds.size(); ++i)
    if (cmds[i].op == Op::Fill || cmds[i].op == Op::Stroke || cmds[i].op == Op::Text) return true;
  return false;
}

bool touch(const PixelRect& p, const PixelRect& q) {
  return p.x0 <= q.x1 && q.x0 <= p.x1 && p.y0 <= q.y1 && q.y0 <= p.y1;
}

PixelRect unite(const PixelRect& p, const PixelRect& q) {
  return {std::min(p.x0, q.x0), std::min(p.y0, q.y0), std::max(p.x1, q.x1), std::max(p.y1, q.y1)};
}

}  // namespace

std::vector<PixelRect> pixelRects(const std::vector<Rect>& areas, int width, int height) {
  double sx = width / kDesignWidth, sy = height / kDesignHeight;
  std::vector<PixelRect> rects;
  for (const Rect& a : areas) {
    PixelRect p{static_cast<int>(std::floor(a.x * sx)) - 1, static_cast<int>(std::floor(a.y * sy)) - 1,
                static_cast<int>(std::ceil(a.right() * sx)) + 1, static_cast<int>(std::ceil(a.bottom() * sy)) + 1};
    p = {std::max(p.x0, 0), std::max(p.y0, 0), std::min(p.x1, width), std::min(p.y1, height)};
    if (p.x1 > p.x0 && p.y1 > p.y0) rects.push_back(p);
  }
  // Overlapping or touching rectangles become one, until none touch.
  for (bool merged = true; merged;) {
    merged = false;
    for (size_t i = 0; i < rects.size() && !merged; ++i)
      for (size_t k = i + 1; k < rects.size() && !merged; ++k)
        if (touch(rects[i], rects[k])) {
          rects[i] = unite(rects[i], rects[k]);
          rects.erase(rects.begin() + static_cast<long>(k));
          merged = true;
        }
  }
  if (rects.size() > kMaxRects) {
    PixelRect box = rects.front();
    for (const PixelRect& r : rects) box = unite(box, r);
    rects = {box};
  }
  return rects;
}

RepaintPlanner::Step RepaintPlanner::next(DrawList list, int width, int height, bool force) {
  if (pictures_ > 1) return nextLayered(std::move(list), width, height, force);
  Step step;
  if (width <= 0 || height <= 0) return step;
  if (width != width_ || height != height_) force = true;
  width_ = width, height_ = height;
  const PixelRect all{0, 0, width, height};
  uint32_t change = 0;
  if (!force) {
    // The engine measured the list against the one shown: it knows where they part.
    change = sameStartWith(list, shown_);
    // Every command the same: the picture is the one shown.
    if (change == shown_.cmds().size() && change == list.cmds().size()) return step;
    std::vector<PixelRect> rects =
        pixelRects(changedAreasFrom(shown_, list, {0, 0, kDesignWidth, kDesignHeight}, change), width, height);
    if (rects.empty()) return step;  // the change lies wholly off the surface
    int64_t area = 0;
    for (const PixelRect& p : rects) area += p.area();
    // A change a little before the picture's end, where the shown list draws nothing (a bracket
    // opened, a transform), leaves the picture as it is: it is the picture up to the change.
    if (baseValid_ && change < baseEnd_ && !drawsBetween(shown_, change, baseEnd_)) baseEnd_ = change;
    uint32_t settled = std::min(change, lastChange_);
    bool rebase = !baseValid_ || change < baseEnd_ || settled > baseEnd_;
    // Past a share of the surface the areas become the whole of it, still from the picture of
    // the start when that holds some of the list (it skips all the commands it holds).
    bool large = area > kFullShare * all.area();
    if (!rebase && (!large || baseEnd_ > 0)) {
      step.kind = Kind::Areas;
      step.rects = large ? std::vector<PixelRect>{all} : std::move(rects);
      shown_ = std::move(list);
      std::vector<Rect> reach;
      double sx = width / kDesignWidth, sy = height / kDesignHeight;
      for (const PixelRect& p : step.rects)
        reach.push_back({p.x0 / sx, p.y0 / sy, (p.x1 - p.x0) / sx, (p.y1 - p.y0) / sy});
      step.plan = planRepaint(shown_, baseEnd_, reach);
      lastChange_ = change;
      return step;
    }
    if (rebase) baseEnd_ = settled;
  } else {
    baseEnd_ = 0;
  }
  step.kind = Kind::All;
  step.rects = {all};
  shown_ = std::move(list);
  baseEnd_ = std::min<uint32_t>(baseEnd_, static_cast<uint32_t>(shown_.cmds().size()));
  step.baseEnd = baseEnd_;
  baseValid_ = true;
  lastChange_ = change;
  return step;
}

namespace {

// The whole pixels a design area reaches, as pixelRects grows it.
PixelRect pixelsOf(const Rect& a, int width, int height) {
  double sx = width / kDesignWidth, sy = height / kDesignHeight;
  return {std::max(static_cast<int>(std::floor(a.x * sx)) - 1, 0),
          std::max(static_cast<int>(std::floor(a.y * sy)) - 1, 0),
          std::min(static_cast<int>(std::ceil(a.right() * sx)) + 1, width),
          std::min(static_cast<int>(std::ceil(a.bottom() * sy)) + 1, height)};
}

// The start of the last span of `list` that begins at or before `at` (0 when none does), and its index.
std::pair<uint32_t, size_t> spanStartAtOrBefore(const DrawList& list, uint32_t at) {
  const auto& spans = list.spans();
  auto it = std::upper_bound(spans.begin(), spans.end(), at, [](uint32_t v, const Span& s) { return v < s.begin; });
  if (it == spans.begin()) return {0, SIZE_MAX};
  --it;
  return {it->begin, static_cast<size_t>(it - spans.begin())};
}

}  // namespace

RepaintPlanner::Step RepaintPlanner::nextLayered(DrawList list, int width, int height, bool force) {
  Step step;
  if (width <= 0 || height <= 0) return step;
  if (width != width_ || height != height_) force = true;
  width_ = width, height_ = height;
  const PixelRect all{0, 0, width, height};
  std::vector<uint32_t> wanted;
  if (!force) {
    uint32_t change = sameStartWith(list, shown_);
    if (change == shown_.cmds().size() && change == list.cmds().size()) return step;
    std::vector<uint32_t> at;
    std::vector<Rect> boxes = changedAreasFrom(shown_, list, {0, 0, kDesignWidth, kDesignHeight}, change, &at);
    std::vector<PixelRect> rects = pixelRects(boxes, width, height);
    if (rects.empty()) return step;  // the change lies wholly off the surface
    // Where the changes inside each rectangle begin at the latest.
    std::vector<uint32_t> from(rects.size(), UINT32_MAX);
    for (size_t i = 0; i < boxes.size(); ++i) {
      PixelRect p = pixelsOf(boxes[i], width, height);
      for (size_t k = 0; k < rects.size(); ++k)
        if (p.x0 < rects[k].x1 && rects[k].x0 < p.x1 && p.y0 < rects[k].y1 && rects[k].y0 < p.y1)
          from[k] = std::min(from[k], at[i]);
    }
    // Nothing before the first difference changed: no rectangle's changes begin before it.
    for (uint32_t& f : from) f = f == UINT32_MAX ? change : std::max(f, change);
    // The points this frame's changes would want: the first difference itself, and the starts of
    // the spans the others begin in (found again in the next frame's list by their span).
    for (uint32_t f : from) wanted.push_back(f == change ? change : spanStartAtOrBefore(list, f).first);
    std::sort(wanted.begin(), wanted.end());
    wanted.erase(std::unique(wanted.begin(), wanted.end()), wanted.end());
    if (wanted.size() > pictures_) wanted.resize(pictures_);
    int64_t area = 0;
    for (const PixelRect& p : rects) area += p.area();
    if (area > kFullShare * all.area()) {  // past a share of the surface: the whole of it
      rects = {all};
      from = {*std::min_element(from.begin(), from.end())};
    }
    // The pictures serve when each ends before the first difference or where its span of the new
    // list begins, below every change; they are moved when the changes have wanted other points
    // two frames running.
    // A picture a little above the first difference, where the shown list draws nothing between
    // (a bracket opened, a transform), is the picture at the difference itself.
    for (size_t m = 0; m < points_.size(); ++m)
      if (points_[m] > change && !drawsBetween(shown_, change, points_[m]) &&
          !(pointSpans_[m] < list.spans().size() && list.spans()[pointSpans_[m]].begin == points_[m]))
        points_[m] = change, pointSpans_[m] = SIZE_MAX;
    bool fits = !points_.empty();
    for (size_t m = 0; m < points_.size() && fits; ++m)
      fits = points_[m] <= change ||
             (pointSpans_[m] < list.spans().size() && list.spans()[pointSpans_[m]].begin == points_[m]);
    for (uint32_t f : from) fits = fits && f >= points_.front();
    bool settledElsewhere = wanted == lastWanted_ && wanted != points_;
    if (fits && !settledElsewhere) {
      step.kind = Kind::Areas;
      step.points = points_;
      shown_ = std::move(list);
      double sx = width / kDesignWidth, sy = height / kDesignHeight;
      for (size_t j = 0; j < points_.size(); ++j) {
        Pass pass;
        pass.from = j;
        for (size_t k = 0; k < rects.size(); ++k) {
          size_t layer =
              static_cast<size_t>(std::upper_bound(points_.begin(), points_.end(), from[k]) - points_.begin()) - 1;
          if (layer == j) pass.rects.push_back(rects[k]);
        }
        if (pass.rects.empty()) continue;
        std::vector<Rect> reach;
        for (const PixelRect& p : pass.rects)
          reach.push_back({p.x0 / sx, p.y0 / sy, (p.x1 - p.x0) / sx, (p.y1 - p.y0) / sy});
        pass.plan = planRepaint(shown_, points_[j], reach);
        step.passes.push_back(std::move(pass));
      }
      step.rects = std::move(rects);
      lastWanted_ = std::move(wanted);
      return step;
    }
  }
  // All of it, the pictures taken on the way where this frame's and the last frame's changes want them.
  std::vector<uint32_t> points = wanted;
  if (!force) points.insert(points.end(), lastWanted_.begin(), lastWanted_.end());
  lastWanted_ = force ? std::vector<uint32_t>{} : std::move(wanted);
  step.kind = Kind::All;
  step.rects = {all};
  shown_ = std::move(list);
  std::sort(points.begin(), points.end());
  points.erase(std::unique(points.begin(), points.end()), points.end());
  points_.clear();
  pointSpans_.clear();
  for (uint32_t p : points) {  // with the span each begins, if any
    p = std::min<uint32_t>(p, static_cast<uint32_t>(shown_.cmds().size()));
    if (!points_.empty() && points_.back() == p) continue;
    auto [begin, span] = spanStartAtOrBefore(shown_, p);
    points_.push_back(p);
    pointSpans_.push_back(begin == p ? span : SIZE_MAX);
    if (points_.size() == pictures_) break;
  }
  step.points = points_;
  return step;
}

}  // namespace pf
