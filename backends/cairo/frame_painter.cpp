// The window's picture: skip an unchanged frame, else paint the whole list.
#include "backends/cairo/frame_painter.h"

#include "backends/cairo/cairo_renderer.h"
#include "platform/engine.h"

namespace cairo_backend {

FramePainter::~FramePainter() {
  if (surface_) cairo_surface_destroy(surface_);
}

FramePainter::Result FramePainter::paint(const pf::DrawList& list, int width, int height, bool force) {
  Result r;
  if (width <= 0 || height <= 0) return r;
  if (width != width_ || height != height_ || !surface_) {
    if (surface_) cairo_surface_destroy(surface_);
    surface_ = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    width_ = width, height_ = height;
    force = true;
  }
  if (!force && pf::sameDrawing(list, shown_)) return r;
  shown_ = list;
  cairo_t* cr = cairo_create(surface_);
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_paint(cr);
  cairo_scale(cr, width / pf::kDesignWidth, height / pf::kDesignHeight);
  replay(cr, shown_);
  cairo_destroy(cr);
  cairo_surface_flush(surface_);
  r.presented = true;
  r.pixels = static_cast<int64_t>(width) * height;
  return r;
}

}  // namespace cairo_backend
