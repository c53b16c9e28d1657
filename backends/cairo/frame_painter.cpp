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
  for (cairo_surface_t*& p : pictures_) destroy(p);
  destroy(scratch_);
}

cairo_surface_t* FramePainter::picture(size_t m) {
  while (pictures_.size() <= m) pictures_.push_back(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width_, height_));
  return pictures_[m];
}

FramePainter::Result FramePainter::paint(pf::DrawList list, int width, int height, bool force) {
  Result r;
  if (width <= 0 || height <= 0) return r;
  if (width != width_ || height != height_ || !surface_) {
    destroy(surface_);
    for (cairo_surface_t*& p : pictures_) destroy(p);
    pictures_.clear();
    destroy(scratch_);
    surface_ = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    width_ = width, height_ = height;
    force = true;
  }
  pf::RepaintPlanner::Step step = planner_.next(std::move(list), width, height, force);
  if (step.kind == pf::RepaintPlanner::Kind::Nothing) return r;
  if (step.kind == pf::RepaintPlanner::Kind::All)
    paintAll(step.points);
  else
    paintAreas(step);
  r.presented = true;
  for (const PixelRect& p : step.rects) r.pixels += p.area();
  r.rects = std::move(step.rects);
  return r;
}

// The whole list from black, a picture taken on the way at each point.
void FramePainter::paintAll(const std::vector<uint32_t>& points) {
  const pf::DrawList& list = planner_.shown();
  cairo_t* cr = cairo_create(surface_);
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_paint(cr);
  cairo_scale(cr, width_ / pf::kDesignWidth, height_ / pf::kDesignHeight);
  {
    Replayer play(cr, list);
    uint32_t at = 0;
    for (size_t m = 0; m < points.size(); ++m) {
      play.play(at, points[m]);
      at = points[m];
      copyRects(surface_, picture(m), {{0, 0, width_, height_}});
    }
    play.play(at, static_cast<uint32_t>(list.cmds().size()));
  }
  cairo_destroy(cr);
  cairo_surface_flush(surface_);
}

// Each pass: its areas from the picture it starts from, with the rest of the commands that reach
// them, on a scratch surface with no clip (each command rasterised as in a full paint); the
// pictures above are taken again in those areas as the replay passes their points, and the areas
// are copied over.
void FramePainter::paintAreas(const pf::RepaintPlanner::Step& step) {
  if (!scratch_) scratch_ = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width_, height_);
  const std::vector<uint32_t>& points = step.points;
  for (const pf::RepaintPlanner::Pass& pass : step.passes) {
    copyRects(picture(pass.from), scratch_, pass.rects);
    cairo_t* cr = cairo_create(scratch_);
    cairo_scale(cr, width_ / pf::kDesignWidth, height_ / pf::kDesignHeight);
    {
      Replayer play(cr, planner_.shown());
      play.play(pass.plan.setup, false);
      size_t next = pass.from + 1;  // the next picture to take
      for (const pf::Run& run : pass.plan.paint) {
        uint32_t at = run.begin;
        while (next < points.size() && points[next] < run.end) {
          if (points[next] > at) play.play(at, points[next]);
          at = std::max(at, points[next]);
          copyRects(scratch_, picture(next++), pass.rects);
        }
        play.play(at, run.end);
      }
      for (; next < points.size(); ++next) copyRects(scratch_, picture(next), pass.rects);
    }
    cairo_destroy(cr);
    copyRects(scratch_, surface_, pass.rects);
  }
}

}  // namespace cairo_backend
