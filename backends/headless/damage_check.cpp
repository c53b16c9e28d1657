// Painting what changed, compared pixel for pixel with painting everything.
#include "backends/headless/damage_check.h"

#include <cairo.h>

#include <cstddef>

#include "backends/cairo/cairo_renderer.h"
#include "platform/damage.h"
#include "platform/engine.h"

namespace headless {

// Checks the span boxes first, then the pixels. The first fault ends the checking for good: later
// frames return at once, neither painted nor counted, so fault() keeps naming the first one.
void DamageCheck::frame(const pf::DrawList& list, int64_t frameNumber) {
  if (!fault_.empty()) return;
  {
    pf::DrawList fresh = list;
    pf::measureSpans(fresh, cairo_backend::textInk);
    for (size_t k = 0; k < list.spans().size(); ++k) {
      const pf::Rect &p = list.spans()[k].box, &q = fresh.spans()[k].box;
      if (p.x != q.x || p.y != q.y || p.w != q.w || p.h != q.h) {
        fault_ = "frame " + std::to_string(frameNumber) + ": span " + std::to_string(k) +
                 " measured from the list on screen has another box than measured afresh";
        return;
      }
    }
  }
  auto r = live_.paint(list, width_, height_);
  if (!r.presented || !fault_.empty()) return;
  ++presented_;
  // Partial means the repainted areas add up to less than the surface: under 517 * 293 = 151481
  // pixels at the default size.
  if (r.pixels < static_cast<int64_t>(width_) * height_) ++partial_;
  // The whole list painted at once, as a screenshot is.
  cairo_surface_t* full = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width_, height_);
  cairo_t* cr = cairo_create(full);
  // The black ground and the scale must match FramePainter::paintAll, or the two pictures would
  // differ for reasons unrelated to the repainted areas.
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_paint(cr);
  cairo_scale(cr, width_ / pf::kDesignWidth, height_ / pf::kDesignHeight);
  cairo_backend::replay(cr, list);
  cairo_destroy(cr);
  cairo_surface_flush(full);
  cairo_surface_t* live = live_.surface();
  int stride = cairo_image_surface_get_stride(live);
  const unsigned char* pa = cairo_image_surface_get_data(live);
  const unsigned char* pb = cairo_image_surface_get_data(full);
  for (int y = 0; y < height_ && fault_.empty(); ++y) {
    // The stride counts bytes, so the row is found before the cast to pixels. Both surfaces have
    // the same format and width, so one stride serves both.
    auto* ra = reinterpret_cast<const uint32_t*>(pa + static_cast<ptrdiff_t>(y) * stride);
    auto* rb = reinterpret_cast<const uint32_t*>(pb + static_cast<ptrdiff_t>(y) * stride);
    for (int x = 0; x < width_; ++x) {
      // The top byte of an RGB24 pixel is unused, so only the colour bits are compared.
      if ((ra[x] & 0xffffff) == (rb[x] & 0xffffff)) continue;
      fault_ = "frame " + std::to_string(frameNumber) + ": pixel (" + std::to_string(x) + ", " + std::to_string(y) +
               ") of a " + std::to_string(width_) + "x" + std::to_string(height_) +
               " window differs from a full paint after a repaint of " + std::to_string(r.rects.size()) + " area(s)";
      // This leaves only the row; the fault then ends the outer loop, and the full surface is
      // still destroyed.
      break;
    }
  }
  cairo_surface_destroy(full);
}

}  // namespace headless
