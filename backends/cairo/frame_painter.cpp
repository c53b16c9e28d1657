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

FramePainter::Result FramePainter::paint(pf::DrawList list, int width, int height, bool force) {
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
  pf::RepaintPlanner::Step step = planner_.next(std::move(list), width, height, force);
  if (step.kind == pf::RepaintPlanner::Kind::Nothing) return r;
  if (step.kind == pf::RepaintPlanner::Kind::All)
    paintAll(step.baseEnd);
  else
    paintAreas(step);
  r.presented = true;
  for (const PixelRect& p : step.rects) r.pixels += p.area();
  r.rects = std::move(step.rects);
  return r;
}

// The whole list from black, the picture of its first `baseEnd` commands kept on the way.
void FramePainter::paintAll(uint32_t baseEnd) {
  const pf::DrawList& list = planner_.shown();
  if (!base_) base_ = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width_, height_);
  cairo_t* cr = cairo_create(surface_);
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_paint(cr);
  cairo_scale(cr, width_ / pf::kDesignWidth, height_ / pf::kDesignHeight);
  {
    Replayer play(cr, list);
    play.play(0, baseEnd);
    copyRects(surface_, base_, {{0, 0, width_, height_}});
    play.play(baseEnd, static_cast<uint32_t>(list.cmds().size()));
  }
  cairo_destroy(cr);
  cairo_surface_flush(surface_);
}

// The areas from the picture of the start, with the rest of the commands that reach them, on a
// scratch surface with no clip (each command rasterised as in a full paint), then copied over.
void FramePainter::paintAreas(const pf::RepaintPlanner::Step& step) {
  // The whole surface needs no scratch: nothing outside the area is kept.
  const PixelRect all{0, 0, width_, height_};
  bool whole = step.rects.size() == 1 && step.rects[0].x0 == 0 && step.rects[0].y0 == 0 && step.rects[0].x1 == width_ &&
               step.rects[0].y1 == height_;
  if (!scratch_ && !whole) scratch_ = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width_, height_);
  cairo_surface_t* target = whole ? surface_ : scratch_;
  copyRects(base_, target, whole ? std::vector<PixelRect>{all} : step.rects);
  cairo_t* cr = cairo_create(target);
  cairo_scale(cr, width_ / pf::kDesignWidth, height_ / pf::kDesignHeight);
  {
    Replayer play(cr, planner_.shown());
    play.play(step.plan.setup, false);
    play.play(step.plan.paint);
  }
  cairo_destroy(cr);
  if (whole)
    cairo_surface_flush(surface_);
  else
    copyRects(scratch_, surface_, step.rects);
}

}  // namespace cairo_backend
