// The check that painting only what changed gives the pixels of a full paint: the game's every
// frame is painted as a window paints it, and each picture presented is compared with the whole
// list painted afresh. Run by `roomescape-headless --check-damage` along any script.
#pragma once

#include <cstdint>
#include <string>

#include "backends/cairo/frame_painter.h"
#include "platform/draw.h"

namespace headless {

class DamageCheck {
 public:
  // An odd size on purpose: the design canvas does not map onto whole pixels.
  DamageCheck(int width = 517, int height = 293) : width_(width), height_(height) {}
  // Paints the frame's list; on a presented frame compares with a full paint. The first
  // difference is kept in fault(), as is a span whose box (measured from the list on screen, see
  // pf::Engine::render) is not the one measured afresh.
  void frame(const pf::DrawList& list, int64_t frameNumber);
  // The list on screen, for the engine to measure the next one against.
  const pf::DrawList& shown() const { return live_.shown(); }
  const std::string& fault() const { return fault_; }
  int64_t presented() const { return presented_; }
  int64_t partial() const { return partial_; }

 private:
  int width_, height_;
  cairo_backend::FramePainter live_;
  int64_t presented_ = 0, partial_ = 0;
  std::string fault_;
};

}  // namespace headless
