// A window's picture: the draw list of each frame painted into one image surface at the output
// size, the design canvas stretched over it on both axes. Shared by the desktop window and the
// render benchmark, so what the benchmark measures is what the window does.
//
// Only what changed is painted again: the areas the draw lists differ in (platform/damage.h).
// The painter keeps pictures of the start of the list that has stayed the same (the scene's
// backdrop, say, and what lies between two things that change); an area is repainted from the
// highest picture below its changes with the rest of the commands that reach it, on a scratch
// surface of the same size with no clip, and copied over. Each command is
// thus rasterised exactly as in a full paint, and the pixels are a full paint's
// (`roomescape-headless --check-damage` compares them along any script).
#pragma once

#include <cairo.h>

#include <cstdint>
#include <vector>

#include "platform/damage.h"
#include "platform/draw.h"

namespace cairo_backend {

using pf::PixelRect;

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
  Result paint(pf::DrawList list, int width, int height, bool force = false);

  // The list on the surface (what the next frame's list is measured against: pf::Engine::render).
  const pf::DrawList& shown() const { return planner_.shown(); }
  cairo_surface_t* surface() const { return surface_; }
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  void paintAll(const std::vector<uint32_t>& points);
  void paintAreas(const pf::RepaintPlanner::Step& step);
  cairo_surface_t* picture(size_t m);

  // Up to three pictures of the list's start (pf::RepaintPlanner): the clock's time, the counter
  // after it and a dragged item each repaint from just below themselves.
  static constexpr size_t kPictures = 3;
  pf::RepaintPlanner planner_{kPictures};
  cairo_surface_t* surface_ = nullptr;
  std::vector<cairo_surface_t*> pictures_;  // each of the shown list's commands before a point
  cairo_surface_t* scratch_ = nullptr;      // where areas are repainted
  int width_ = 0, height_ = 0;
};

}  // namespace cairo_backend
