// The Cairo replay of draw lists: colours, paints, alpha, transforms, clips, strokes and text.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

#include "backends/cairo/cairo_renderer.h"

namespace {

using pf::rgb;

// A small opaque-black canvas that a list is replayed onto at 1:1.
struct Canvas {
  // RGB24 keeps no alpha, so pixels read back are already blended over the black: a
  // half-transparent red shows up as red 128.
  explicit Canvas(int w = 100, int h = 100) {
    surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_paint(cr);
  }
  ~Canvas() {
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
  }
  void draw(const pf::DrawList& dl) {
    cairo_backend::replay(cr, dl);
    // at() reads the surface memory directly, so Cairo must first finish any pending drawing.
    cairo_surface_flush(surface);
  }
  // 0xRRGGBB at a pixel.
  uint32_t at(int x, int y) const {
    // The stride counts bytes, so the row is found before the cast to 32-bit pixels.
    auto* row = cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
    return reinterpret_cast<const uint32_t*>(row)[x] & 0xffffff;
  }
  int red(int x, int y) const { return (at(x, y) >> 16) & 0xff; }
  // Pixels that are not black, and the box around them.
  int ink(int* minX = nullptr, int* maxX = nullptr, int* minY = nullptr, int* maxY = nullptr) const {
    int n = 0, w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
    // Starts inside out. With no ink the box stays that way (minX = w, maxX = -1), so callers test
    // the count before they use the box.
    int x0 = w, x1 = -1, y0 = h, y1 = -1;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        if (at(x, y) != 0) {
          ++n;
          x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
        }
    if (minX) *minX = x0;
    if (maxX) *maxX = x1;
    if (minY) *minY = y0;
    if (maxY) *maxY = y1;
    return n;
  }
  cairo_surface_t* surface;
  cairo_t* cr;
};

// The far edges are exclusive: x runs from 10 to 39 and y from 20 to 59. The pixels on both sides
// of the edges catch a shift by one, and the ink count catches stray paint anywhere else.
TEST(CairoReplay, FilledRectHasItsColourAndNothingElseIsTouched) {
  pf::DrawList dl;
  dl.fillRect(10, 20, 30, 40, rgb(0x3366cc));
  Canvas c;
  c.draw(dl);
  EXPECT_EQ(c.at(10, 20), 0x3366ccu);
  EXPECT_EQ(c.at(39, 59), 0x3366ccu);
  EXPECT_EQ(c.at(9, 20), 0u);
  EXPECT_EQ(c.at(40, 20), 0u);
  EXPECT_EQ(c.at(10, 60), 0u);
  EXPECT_EQ(c.ink(), 30 * 40);
}

// Alpha multiplies through nested brackets, and a restore brings the outer value back.
TEST(CairoReplay, AlphaComposesAndIsRestored) {
  pf::DrawList dl;
  dl.save();
  dl.alpha(0.5);
  dl.fillRect(0, 0, 10, 10, rgb(0xff0000));  // 0.5
  dl.save();
  dl.alpha(0.5);
  dl.fillRect(10, 0, 10, 10, rgb(0xff0000));       // 0.25
  dl.fillRect(20, 0, 10, 10, rgb(0xff0000, 0.5));  // 0.125: the colour's own alpha too
  dl.restore();
  dl.fillRect(30, 0, 10, 10, rgb(0xff0000));  // 0.5 again
  dl.restore();
  dl.fillRect(40, 0, 10, 10, rgb(0xff0000));  // opaque
  Canvas c;
  c.draw(dl);
  // Over black, red reads 255 times the total alpha: 0.5 gives about 128, 0.5 * 0.5 about 64 and
  // 0.5 * 0.5 * 0.5 about 32. The margin of 2 leaves room for rounding while blending.
  EXPECT_NEAR(c.red(5, 5), 128, 2);
  EXPECT_NEAR(c.red(15, 5), 64, 2);
  EXPECT_NEAR(c.red(25, 5), 32, 2);
  EXPECT_NEAR(c.red(35, 5), 128, 2);
  EXPECT_EQ(c.red(45, 5), 255);
}

TEST(CairoReplay, TransformsComposeInsideBrackets) {
  struct Case {
    const char* what;
    std::function<void(pf::DrawList&)> setup;
    int inX, inY, outX, outY;
  };
  const double pi = std::numbers::pi;
  // Each setup places the same 10x10 square, and the two points lie just inside and outside where
  // it should land. Translate then scale covers (20,20)-(50,40); the opposite order would start at
  // (60,40). The quarter turn sends (x, y) to (-y, x), so the square covers (40,0)-(50,10), left
  // of the new origin.
  std::vector<Case> cases = {
      {"translate", [](pf::DrawList& d) { d.translate(50, 30); }, 55, 35, 5, 5},
      {"translate then scale", [](pf::DrawList& d) { d.translate(20, 20), d.scale(3, 2); }, 48, 38, 52, 38},
      {"nested brackets add up",
       [](pf::DrawList& d) {
         // The square is drawn inside the second bracket, so both moves apply and it lands at
         // (10,60)-(20,70).
         d.translate(10, 0);
         d.save();
         d.translate(0, 60);
       },
       15, 65, 15, 5},
      {"rotate a quarter turn about the origin", [=](pf::DrawList& d) { d.translate(50, 0), d.rotate(pi / 2); }, 45, 5,
       55, 5},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    pf::DrawList dl;
    dl.save();
    k.setup(dl);
    dl.fillRect(0, 0, 10, 10, rgb(0xffffff));
    dl.restore();
    Canvas c;
    c.draw(dl);
    EXPECT_EQ(c.at(k.inX, k.inY), 0xffffffu);
    EXPECT_EQ(c.at(k.outX, k.outY), 0u);
  }
  // After the bracket closes, drawing is back at the origin.
  pf::DrawList dl;
  dl.save();
  dl.translate(50, 50);
  dl.restore();
  dl.fillRect(0, 0, 10, 10, rgb(0xffffff));
  Canvas c;
  c.draw(dl);
  EXPECT_EQ(c.at(5, 5), 0xffffffu);
  EXPECT_EQ(c.at(55, 55), 0u);
}

// A node tweened to scale 0 must hide only itself: Cairo refuses singular matrices and would stop
// drawing the rest of the frame. A stray restore must not break the context either.
TEST(CairoReplay, ZeroScaleAndStrayRestoreLeaveTheRestOfTheFrame) {
  pf::DrawList dl;
  // Nothing has been saved yet, so this restore has no partner.
  dl.restore();
  dl.save();
  dl.scale(0, 0);
  dl.fillRect(0, 0, 100, 100, rgb(0xff0000));
  // A bracket inside the hidden one must balance on its own, so that the following restore is the
  // one that ends the hiding. The green square shows whether it did.
  dl.save();
  dl.restore();
  dl.restore();
  dl.fillRect(60, 60, 10, 10, rgb(0x00ff00));
  // The first two bytes can't occur in UTF-8, and the last one starts a sequence that never ends.
  // Cairo treats such text as an error, and a context in error ignores later drawing, so the blue
  // square proves that the text did no harm.
  dl.text("\xff\xfe broken \xc3", 10, 50, {});
  dl.fillRect(80, 80, 10, 10, rgb(0x0000ff));
  Canvas c;
  c.draw(dl);
  EXPECT_EQ(c.at(5, 5), 0u);
  EXPECT_EQ(c.at(65, 65), 0x00ff00u);
  EXPECT_EQ(c.at(85, 85), 0x0000ffu);
  // An error sticks to a Cairo context, so one look at the end covers the whole replay.
  EXPECT_EQ(cairo_status(c.cr), CAIRO_STATUS_SUCCESS);
}

TEST(CairoReplay, GradientsRunBetweenTheirStops) {
  pf::DrawList lin;
  lin.fillRect(0, 0, 100, 10, pf::Paint::linear(0, 0, 100, 0, {{0, rgb(0xff0000)}, {1, rgb(0x0000ff)}}));
  Canvas a;
  a.draw(lin);
  // Pixels are sampled at their centres: pixel 2 lies 2.5% along, where red is about 249, and
  // pixel 97 lies 97.5% along, where red is about 6 and blue about 249.
  EXPECT_GT(a.red(2, 5), 240);
  EXPECT_LT(a.red(97, 5), 15);
  EXPECT_NEAR(a.red(50, 5), 128, 6);
  EXPECT_NEAR(a.at(97, 5) & 0xff, 250, 6);

  pf::DrawList rad;
  rad.fillRect(0, 0, 100, 100, pf::Paint::radial(50, 50, 50, {{0, rgb(0xffffff)}, {1, rgb(0x000000)}}));
  Canvas b;
  b.draw(rad);
  EXPECT_GT(b.red(50, 50), 245);
  // This pixel is about 25.5 from the centre of a radius of 50, roughly half way, so red is near
  // 125.
  EXPECT_NEAR(b.red(75, 50), 128, 8);
  EXPECT_LT(b.red(99, 50), 10);
}

TEST(CairoReplay, ClipLimitsPaintUntilRestore) {
  pf::DrawList dl;
  dl.save();
  dl.beginPath();
  dl.rect(0, 0, 50, 50);
  dl.clip();
  dl.fillRect(0, 0, 100, 100, rgb(0xff0000));
  dl.restore();
  // Lies wholly outside the clip, so it appears only if the restore lifted it.
  dl.fillRect(90, 90, 10, 10, rgb(0x00ff00));
  Canvas c;
  c.draw(dl);
  EXPECT_EQ(c.at(25, 25), 0xff0000u);
  EXPECT_EQ(c.at(75, 25), 0u);
  EXPECT_EQ(c.at(95, 95), 0x00ff00u);
}

// Canvas path rules: fill and stroke keep the path, text in between leaves it alone, beginPath
// starts afresh; arcs run clockwise on screen unless asked otherwise.
TEST(CairoReplay, PathsFollowCanvasRules) {
  pf::DrawList dl;
  dl.beginPath();
  dl.rect(20, 20, 60, 60);
  dl.fill(rgb(0x202020));
  dl.text("x", 5, 95, {});
  // Four wide and centred on the edge at x = 20, the stroke covers 18 to 22. It comes after the
  // fill and the text, so it finds the rectangle only if both left the path in place.
  dl.stroke(rgb(0xffffff), 4, pf::LineCap::Butt, pf::LineJoin::Miter);
  Canvas c;
  c.draw(dl);
  EXPECT_EQ(c.at(50, 50), 0x202020u);
  EXPECT_EQ(c.at(20, 50), 0xffffffu);  // the outline straddles the edge
  EXPECT_EQ(c.at(18, 50), 0xffffffu);
  EXPECT_EQ(c.at(15, 50), 0u);

  const double pi = std::numbers::pi;
  for (bool anticlockwise : {false, true}) {
    pf::DrawList arc;
    arc.beginPath();
    // Starting at the centre turns the arc into a wedge. Without it the shape would be cut off by
    // the chord from (90,50) to (50,90), which passes right by the test point (70,70).
    arc.moveTo(50, 50);
    arc.arc(50, 50, 40, 0, pi / 2, anticlockwise);
    arc.closePath();
    arc.fill(rgb(0xffffff));
    Canvas k;
    k.draw(arc);
    // Clockwise from 3 o'clock to 6 o'clock is the bottom-right quarter; the other way, the rest.
    EXPECT_EQ(k.at(70, 70) != 0, !anticlockwise);
    EXPECT_EQ(k.at(30, 30) != 0, anticlockwise);
  }

  pf::DrawList caps;
  caps.beginPath();
  caps.moveTo(20, 50);
  caps.lineTo(80, 50);
  // Ten wide, so the cap carries the line from x = 20 back to 15. A butt cap would leave pixel 17
  // black.
  caps.stroke(rgb(0xffffff), 10, pf::LineCap::Square);
  Canvas s;
  s.draw(caps);
  EXPECT_EQ(s.at(17, 50), 0xffffffu);  // square caps reach half the width past the end
  EXPECT_EQ(s.at(13, 50), 0u);
}

TEST(CairoText, UsesTheEmbeddedFaceAndDrawsInk) {
  // A face picked by family name through Cairo's toy API would report the toy type; FT means it
  // was made from a FreeType face.
  EXPECT_EQ(cairo_font_face_get_type(cairo_backend::fontFace(false)), CAIRO_FONT_TYPE_FT);
  EXPECT_EQ(cairo_font_face_get_type(cairo_backend::fontFace(true)), CAIRO_FONT_TYPE_FT);
  auto inkOf = [](bool bold) {
    pf::DrawList dl;
    pf::TextStyle st;
    st.size = 30, st.color = rgb(0xffffff), st.bold = bold;
    dl.text("Hello", 5, 60, st);
    Canvas c(200, 100);
    c.draw(dl);
    return c.ink();
  };
  int regular = inkOf(false), bold = inkOf(true);
  EXPECT_GT(regular, 150);
  // Bold strokes cover more pixels. If the flag were ignored, the two counts would be equal and
  // this would fail.
  EXPECT_GT(bold, regular);
}

TEST(CairoText, AlignsAboutItsAnchor) {
  struct Case {
    pf::Align align;
    pf::VAlign valign;
  };
  for (Case k : std::vector<Case>{{pf::Align::Left, pf::VAlign::Baseline},
                                  {pf::Align::Center, pf::VAlign::Middle},
                                  {pf::Align::Right, pf::VAlign::Top}}) {
    SCOPED_TRACE(static_cast<int>(k.align));
    pf::DrawList dl;
    pf::TextStyle st;
    st.size = 40, st.color = rgb(0xffffff), st.align = k.align, st.valign = k.valign;
    // H has straight sides and a flat top and bottom with nothing below the baseline, so its ink
    // box follows the alignment closely.
    dl.text("HHHH", 150, 100, st);
    Canvas c(300, 200);
    c.draw(dl);
    int x0, x1, y0, y1;
    // Stops here when nothing was drawn, as the box would then be inside out and the checks below
    // meaningless.
    ASSERT_GT(c.ink(&x0, &x1, &y0, &y1), 0);
    if (k.align == pf::Align::Left) {
      // The margin leaves room for the blank space a font puts beside a letter.
      EXPECT_NEAR(x0, 150, 6);
    } else if (k.align == pf::Align::Center) {
      EXPECT_NEAR((x0 + x1) / 2.0, 150, 4);
    } else {
      EXPECT_NEAR(x1, 150, 6);
    }
    if (k.valign == pf::VAlign::Baseline) {
      EXPECT_NEAR(y1, 100, 2);  // capitals sit on the baseline
    } else if (k.valign == pf::VAlign::Middle) {
      EXPECT_NEAR((y0 + y1) / 2.0, 100, 4);
    }
    if (k.valign == pf::VAlign::Top) {
      // The ink may start a little below the anchor, but never above it.
      EXPECT_GE(y0, 100);
      EXPECT_LT(y0, 115);
    }
  }
}

TEST(CairoText, LinesStackAndTheBlockIsCentred) {
  pf::DrawList dl;
  pf::TextStyle st;
  st.size = 20, st.color = rgb(0xffffff), st.align = pf::Align::Center, st.valign = pf::VAlign::Middle;
  dl.text("HH\nHH\nHH", 100, 100, st);
  Canvas c(200, 200);
  c.draw(dl);
  int x0, x1, y0, y1;
  ASSERT_GT(c.ink(&x0, &x1, &y0, &y1), 0);
  // Two steps of 24 make 48 and the height of a capital comes on top. Two lines would reach only
  // 24 plus a capital, well short of 50.
  EXPECT_GT(y1 - y0, 50);  // three lines, 24 px apart
  EXPECT_NEAR((y0 + y1) / 2.0, 100, 4);
}

TEST(CairoPng, WritesTheDesignSizeTimesTheScale) {
  pf::DrawList dl;
  dl.fillRect(0, 0, 480, 540, rgb(0xffffff));
  // The process id keeps test processes running side by side from writing the same file.
  std::string path = ::testing::TempDir() + "/shot_" + std::to_string(::getpid()) + ".png";
  std::string error;
  // At scale 0.5 the 960x540 design becomes 480x270, and the white half, 480 wide in the design,
  // ends at pixel 240.
  ASSERT_TRUE(cairo_backend::writePng(dl, 960, 540, 0.5, path, &error)) << error;
  cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
  ASSERT_EQ(cairo_surface_status(s), CAIRO_STATUS_SUCCESS);
  EXPECT_EQ(cairo_image_surface_get_width(s), 480);
  EXPECT_EQ(cairo_image_surface_get_height(s), 270);
  // Unlike Canvas::at, this keeps the top byte, so the checks cover opacity too.
  auto px = [&](int x, int y) {
    auto* row = cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s);
    return reinterpret_cast<const uint32_t*>(row)[x];
  };
  EXPECT_EQ(px(100, 100), 0xffffffffu);  // left half white, opaque
  EXPECT_EQ(px(300, 100), 0xff000000u);  // the rest opaque black
  cairo_surface_destroy(s);
  std::remove(path.c_str());

  // A failed write must return false and name the path in its message.
  EXPECT_FALSE(cairo_backend::writePng(dl, 960, 540, 1, "/nonexistent-folder/x.png", &error));
  EXPECT_NE(error.find("/nonexistent-folder/x.png"), std::string::npos);
  // Scale 0 leaves no pixels to write, so it has to be refused even though the path is usable.
  EXPECT_FALSE(cairo_backend::writePng(dl, 960, 540, 0, path, &error));
}

TEST(CairoReplay, SameDrawingSeesEveryDifference) {
  // The three arguments let each comparison below change one thing alone: the colour, the text or
  // the position.
  auto make = [](uint32_t colour, const std::string& text, double x) {
    pf::DrawList dl;
    dl.fillRect(x, 0, 10, 10, rgb(colour));
    dl.text(text, 0, 0, {});
    return dl;
  };
  EXPECT_TRUE(pf::sameDrawing(make(1, "a", 0), make(1, "a", 0)));
  EXPECT_FALSE(pf::sameDrawing(make(1, "a", 0), make(2, "a", 0)));
  EXPECT_FALSE(pf::sameDrawing(make(1, "a", 0), make(1, "b", 0)));
  EXPECT_FALSE(pf::sameDrawing(make(1, "a", 0), make(1, "a", 1)));
  // Begins with the same commands as the other list, so a comparison that stopped at the shorter
  // one's end would miss the difference.
  pf::DrawList longer = make(1, "a", 0);
  longer.fillRect(0, 0, 1, 1, rgb(1));
  EXPECT_FALSE(pf::sameDrawing(make(1, "a", 0), longer));
}

}  // namespace
