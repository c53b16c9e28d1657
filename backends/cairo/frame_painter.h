// A window's picture: the draw list of each frame painted into one image surface at the output
// size, the design canvas stretched over it on both axes. Shared by the desktop window and the
// render benchmark, so what the benchmark measures is what the window does.
//
// Only what changed is painted again: the areas the draw lists differ in (platform/damage.h).
// The painter keeps a picture of the start of the list that has stayed the same (the scene's
// backdrop, say); an area is repainted from that picture with the rest of the commands that
// reach it, on a scratch surface of the same size with no clip, and copied over. Each command is
// thus rasterised exactly as in a full paint, and the pixels are a full paint's
// (`roomescape-headless --check-damage` compares them along any script).
#pragma once

#include <cairo.h>

#include <cstdint>
#include <vector>

#include "platform/draw.h"

namespace cairo_backend {

// A rectangle of the surface in whole pixels, [x0, x1) x [y0, y1).
struct PixelRect {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  int64_t area() const { return static_cast<int64_t>(x1 - x0) * (y1 - y0); }
};

class FramePainter {
 public:
  FramePainter() = default;
  ~FramePainter();
  FramePainter(const FramePainter&) = delete;
  FramePainter& operator=(const FramePainter&) = delete;

  struct Result {
    bool presented = false;        // the surface changed and should be shown
    int64_t pixels = 0;            // pixels rasterised for this frame
    std::vector<PixelRect> rects;  // what changed, when presented (the whole surface after a full paint)
  };
  // Paints `list` into a surface of `width` x `height` pixels. A picture equal to the one painted
  // last is not painted again; `force` or a new size paints the whole surface afresh.
  Result paint(const pf::DrawList& list, int width, int height, bool force = false);

  cairo_surface_t* surface() const { return surface_; }
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  void paintAll(const pf::DrawList& list, uint32_t baseEnd);
  void paintAreas(const pf::DrawList& list, const std::vector<PixelRect>& rects);

  cairo_surface_t* surface_ = nullptr;
  cairo_surface_t* base_ = nullptr;     // the picture of shown_'s commands [0, baseEnd_)
  cairo_surface_t* scratch_ = nullptr;  // where areas are repainted
  int width_ = 0, height_ = 0;
  pf::DrawList shown_;
  uint32_t baseEnd_ = 0;
  bool baseValid_ = false;
  uint32_t lastChange_ = 0;  // where the change before this frame's began
};

// The damaged design areas as whole pixels of a `width` x `height` surface: grown to whole pixels
// and a pixel more, merged where they overlap, at most a few (else their bounding box).
std::vector<PixelRect> pixelRects(const std::vector<pf::Rect>& areas, int width, int height);

}  // namespace cairo_backend
