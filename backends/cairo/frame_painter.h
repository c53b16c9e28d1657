// A window's picture: the draw list of each frame painted into one image surface at the output
// size, the design canvas stretched over it on both axes. Shared by the desktop window and the
// render benchmark, so what the benchmark measures is what the window does.
#pragma once

#include <cairo.h>

#include <cstdint>

#include "platform/draw.h"

namespace cairo_backend {

class FramePainter {
 public:
  FramePainter() = default;
  ~FramePainter();
  FramePainter(const FramePainter&) = delete;
  FramePainter& operator=(const FramePainter&) = delete;

  struct Result {
    bool presented = false;  // the surface changed and should be shown
    int64_t pixels = 0;      // pixels rasterised for this frame
  };
  // Paints `list` into a surface of `width` x `height` pixels. A picture equal to the one painted
  // last is not painted again (unless `force`); a new size starts afresh.
  Result paint(const pf::DrawList& list, int width, int height, bool force = false);

  cairo_surface_t* surface() const { return surface_; }
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  cairo_surface_t* surface_ = nullptr;
  int width_ = 0, height_ = 0;
  pf::DrawList shown_;
};

}  // namespace cairo_backend
