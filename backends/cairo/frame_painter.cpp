// The window's picture: skip an unchanged frame, repaint the areas that changed, or paint all.
#include "backends/cairo/frame_painter.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "backends/cairo/cairo_renderer.h"
#include "platform/damage.h"
#include "platform/engine.h"

namespace cairo_backend {

namespace {

// More separate areas than this are painted as their bounding box: each area costs a pass over
// the commands that reach it.
constexpr size_t kMaxRects = 6;
// Past this share of the surface a full paint costs no more than the areas.
constexpr double kFullShare = 0.6;

bool touch(const PixelRect& p, const PixelRect& q) {
  return p.x0 <= q.x1 && q.x0 <= p.x1 && p.y0 <= q.y1 && q.y0 <= p.y1;
}

PixelRect unite(const PixelRect& p, const PixelRect& q) {
  return {std::min(p.x0, q.x0), std::min(p.y0, q.y0), std::max(p.x1, q.x1), std::max(p.y1, q.y1)};
}

}  // namespace

std::vector<PixelRect> pixelRects(const std::vector<pf::Rect>& areas, int width, int height) {
  double sx = width / pf::kDesignWidth, sy = height / pf::kDesignHeight;
  std::vector<PixelRect> rects;
  for (const pf::Rect& a : areas) {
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

namespace {

void copyRects(cairo_surface_t* from, cairo_surface_t* to, const std::vector<PixelRect>& rects) {
  cairo_surface_flush(from);
  cairo_surface_flush(to);
  int stride = cairo_image_surface_get_stride(from);
  const unsigned char* src = cairo_image_surface_get_data(from);
  unsigned char* dst = cairo_image_surface_get_data(to);
  for (const PixelRect& r : rects)
    for (int y = r.y0; y < r.y1; ++y) {
      size_t at = static_cast<size_t>(y) * stride + static_cast<size_t>(r.x0) * 4;
      std::memcpy(dst + at, src + at, static_cast<size_t>(r.x1 - r.x0) * 4);
    }
  cairo_surface_mark_dirty(to);
}

void destroy(cairo_surface_t*& s) {
  if (s) cairo_surface_destroy(s);
  s = nullptr;
}

}  // namespace

FramePainter::~FramePainter() {
  destroy(surface_);
  destroy(base_);
  destroy(scratch_);
}

FramePainter::Result FramePainter::paint(const pf::DrawList& list, int width, int height, bool force) {
  Result r;
  if (width <= 0 || height <= 0) return r;
  if (width != width_ || height != height_ || !surface_) {
    destroy(surface_);
    destroy(base_);
    destroy(scratch_);
    surface_ = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    width_ = width, height_ = height;
    force = true;
  }
  const PixelRect all{0, 0, width, height};
  if (force) {
    paintAll(list, 0);
    lastChange_ = 0;
    r.rects = {all};
  } else {
    if (pf::sameDrawing(shown_, list)) return r;
    uint32_t change = pf::firstDifference(shown_, list);
    std::vector<pf::Rect> areas = pf::changedAreas(shown_, list, {0, 0, pf::kDesignWidth, pf::kDesignHeight});
    std::vector<PixelRect> rects = pixelRects(areas, width, height);
    if (rects.empty()) return r;  // the change lies wholly off the surface
    int64_t area = 0;
    for (const PixelRect& p : rects) area += p.area();
    // The picture of the start is taken again where changes have begun two frames running (or
    // lower, when a change reaches into it).
    uint32_t settled = std::min(change, lastChange_);
    bool rebase = !baseValid_ || change < baseEnd_ || settled > baseEnd_;
    if (rebase || area > kFullShare * all.area()) {
      paintAll(list, rebase ? settled : baseEnd_);
      r.rects = {all};
    } else {
      paintAreas(list, rects);
      r.rects = std::move(rects);
    }
    lastChange_ = change;
  }
  r.presented = true;
  for (const PixelRect& p : r.rects) r.pixels += p.area();
  return r;
}

// The whole list from black, the picture of its first `baseEnd` commands kept on the way.
void FramePainter::paintAll(const pf::DrawList& list, uint32_t baseEnd) {
  shown_ = list;
  baseEnd_ = std::min<uint32_t>(baseEnd, static_cast<uint32_t>(shown_.cmds().size()));
  if (!base_) base_ = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width_, height_);
  cairo_t* cr = cairo_create(surface_);
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_paint(cr);
  cairo_scale(cr, width_ / pf::kDesignWidth, height_ / pf::kDesignHeight);
  {
    Replayer play(cr, shown_);
    play.play(0, baseEnd_);
    copyRects(surface_, base_, {{0, 0, width_, height_}});
    play.play(baseEnd_, static_cast<uint32_t>(shown_.cmds().size()));
  }
  cairo_destroy(cr);
  cairo_surface_flush(surface_);
  baseValid_ = true;
}

// The areas from the picture of the start, with the rest of the commands that reach them.
void FramePainter::paintAreas(const pf::DrawList& list, const std::vector<PixelRect>& rects) {
  shown_ = list;
  if (!scratch_) scratch_ = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width_, height_);
  copyRects(base_, scratch_, rects);
  double sx = width_ / pf::kDesignWidth, sy = height_ / pf::kDesignHeight;
  std::vector<pf::Rect> reach;
  for (const PixelRect& p : rects) reach.push_back({p.x0 / sx, p.y0 / sy, (p.x1 - p.x0) / sx, (p.y1 - p.y0) / sy});
  pf::RepaintPlan plan = pf::planRepaint(shown_, baseEnd_, reach);
  cairo_t* cr = cairo_create(scratch_);
  cairo_scale(cr, sx, sy);
  {
    Replayer play(cr, shown_);
    play.play(plan.setup, false);
    play.play(plan.paint);
  }
  cairo_destroy(cr);
  copyRects(scratch_, surface_, rects);
}

}  // namespace cairo_backend
