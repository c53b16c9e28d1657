// The boxes of texts measured with Cairo's own layout (cairo_backend::textInk): every pixel a text
// paints lies inside its span's box, whatever its alignment, lines, face or the scale of the window,
// and the box is the glyphs' size, not the estimate's.
#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "backends/cairo/cairo_renderer.h"
#include "platform/damage.h"
#include "platform/engine.h"

namespace {

struct Case {
  const char* text;
  double size;
  pf::Align align;
  pf::VAlign valign;
  bool bold;
};

// The stage area of the pixels a list paints on black at `width` x `height`, in design units (grown
// to whole pixels); empty when it paints none.
pf::Rect inked(const pf::DrawList& list, int width, int height) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  cairo_t* cr = cairo_create(s);
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_paint(cr);
  double sx = width / pf::kDesignWidth, sy = height / pf::kDesignHeight;
  cairo_scale(cr, sx, sy);
  cairo_backend::replay(cr, list);
  cairo_destroy(cr);
  cairo_surface_flush(s);
  int stride = cairo_image_surface_get_stride(s);
  const unsigned char* data = cairo_image_surface_get_data(s);
  int x0 = width, y0 = height, x1 = -1, y1 = -1;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      if (reinterpret_cast<const uint32_t*>(data + y * stride)[x] & 0xffffff)
        x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
  cairo_surface_destroy(s);
  if (x1 < 0) return {};
  return {x0 / sx, y0 / sy, (x1 + 1 - x0) / sx, (y1 + 1 - y0) / sy};
}

TEST(TextInk, EveryPaintedPixelLiesInTheBoxAndTheBoxIsTheGlyphs) {
  const Case cases[] = {
      {"00:07", 26, pf::Align::Center, pf::VAlign::Baseline, true},
      {"Wj|gy", 30, pf::Align::Left, pf::VAlign::Top, false},
      {"Right side", 18, pf::Align::Right, pf::VAlign::Middle, true},
      {"two\nlines", 22, pf::Align::Center, pf::VAlign::Middle, false},
      {"\nafter an empty line\n", 16, pf::Align::Left, pf::VAlign::Top, true},
      {"Zoë — ÀÉ", 24, pf::Align::Left, pf::VAlign::Baseline, false},
      {"bad \xff\xfe bytes", 20, pf::Align::Center, pf::VAlign::Baseline, false},
  };
  const int sizes[][2] = {{960, 540}, {1280, 720}, {1920, 1080}, {640, 360}};
  for (const Case& c : cases) {
    pf::TextStyle st;
    st.size = c.size, st.align = c.align, st.valign = c.valign, st.bold = c.bold, st.color = pf::rgb(0xffffff);
    pf::DrawList dl;
    int32_t span = dl.openSpan();
    dl.save();
    dl.translate(300, 200);
    dl.rotate(0.3);  // the box goes through the transform like any path
    dl.text(c.text, 40, 30, st);
    dl.restore();
    dl.closeSpan(span);
    pf::measureSpans(dl, cairo_backend::textInk);
    pf::Rect box = dl.spans()[0].box;
    for (auto [w, h] : sizes) {
      pf::Rect ink = inked(dl, w, h);
      ASSERT_FALSE(ink.empty()) << c.text;
      EXPECT_TRUE(box.x <= ink.x && box.y <= ink.y && box.right() >= ink.right() && box.bottom() >= ink.bottom())
          << c.text << " at " << w << "x" << h << ": ink " << ink.x << "," << ink.y << " " << ink.w << "x" << ink.h
          << " outside the box " << box.x << "," << box.y << " " << box.w << "x" << box.h;
    }
    // The estimate gives every character an em and three ems of height; the glyphs take far less.
    pf::DrawList guess = dl;
    pf::measureSpans(guess);
    EXPECT_LT(box.w * box.h, 0.6 * guess.spans()[0].box.w * guess.spans()[0].box.h) << c.text;
  }
}

TEST(TextInk, ATextThatInksNothingHasNoBox) {
  pf::TextStyle st;
  for (const char* text : {"", "   ", "\n\n"}) {
    pf::DrawList dl;
    dl.openSpan();
    dl.text(text, 100, 100, st);
    dl.closeSpan(0);
    pf::measureSpans(dl, cairo_backend::textInk);
    EXPECT_TRUE(dl.spans()[0].box.empty()) << "'" << text << "'";
  }
  st.size = 0;
  pf::DrawList dl;
  dl.openSpan();
  dl.text("unseen", 100, 100, st);
  dl.closeSpan(0);
  pf::measureSpans(dl, cairo_backend::textInk);
  EXPECT_TRUE(dl.spans()[0].box.empty());
}

}  // namespace
