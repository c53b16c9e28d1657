// The window's painter keeps pictures of the list's start at the nodes where changes begin and
// repaints each area from the highest one below its changes: along any sequence of changes, what
// it presents is a full paint's picture, pixel for pixel, and a change after a node drawn between
// two changing ones does not draw that node again.
#include <cairo.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "backends/cairo/cairo_renderer.h"
#include "backends/cairo/frame_painter.h"
#include "platform/engine.h"
#include "platform/text.h"

namespace {

using pf::Rect;

// A backdrop, a clock, a button with a counter over it, and a box that moves over everything.
struct Hud {
  // Declared before the engine, which is built from services.set(); members are initialised in
  // this order.
  pf::NullServices services;
  pf::Engine engine{services.set()};
  std::shared_ptr<pf::Node> root = std::make_shared<pf::Node>("root");
  // These four are plain pointers into the tree that root keeps alive. One is usable only while
  // its node is still held there.
  pf::TextField* clock;
  pf::Node* button;
  pf::TextField* counter;
  pf::Node* box;

  static std::shared_ptr<pf::Shape> shape(const std::string& name, Rect r, pf::Shape::DrawFn fn) {
    return std::make_shared<pf::Shape>(name, r, std::move(fn));
  }
  Hud() {
    // Makes the engine measure text boxes with Cairo's own glyphs, the same ones the painter
    // draws.
    engine.textInk = cairo_backend::textInk;
    engine.setRoot(root);
    // The order of the addChild calls is the drawing order, and the tests rely on it: the
    // insertion at index 2 and the span index 3 both count from it.
    root->addChild(shape("bg", {0, 0, 960, 540}, [](const pf::Shape&, pf::DrawList& dl) {
      dl.fillRect(0, 0, 960, 540, pf::Paint::linear(0, 0, 960, 540, {{0, pf::rgb(0x223344)}, {1, pf::rgb(0x665544)}}));
    }));
    clock =
        static_cast<pf::TextField*>(root->addChild(std::make_shared<pf::TextField>("clock", Rect{300, 10, 160, 40})));
    clock->text = "00:00";
    button = root->addChild(shape("button", {500, 10, 120, 50}, [](const pf::Shape&, pf::DrawList& dl) {
      dl.beginPath();
      dl.roundRect(500, 10, 120, 50, 12);
      dl.fill(pf::Paint::radial(560, 35, 60, {{0, pf::rgb(0xeecc88)}, {1, pf::rgb(0x996633)}}));
      dl.stroke(pf::rgb(0x000000), 3);
    }));
    // The counter's box, 520 to 600 across and 15 to 55 down, lies wholly inside the button's.
    // Repainting the counter therefore needs the button's pixels beneath it, while the clock ends
    // at 460 and never touches them.
    counter =
        static_cast<pf::TextField*>(root->addChild(std::make_shared<pf::TextField>("counter", Rect{520, 15, 80, 40})));
    counter->text = "593";
    // The fill is translucent, so a stale pixel under the box, or the box painted twice, changes
    // the colour and shows up in the comparison.
    box = root->addChild(shape("box", {0, 0, 40, 40}, [](const pf::Shape&, pf::DrawList& dl) {
      dl.beginPath();
      dl.ellipse(20, 20, 20, 20);
      dl.fill(pf::Paint::linear(0, 0, 40, 40, {{0, pf::rgb(0xffffff, 0.7f)}, {1, pf::rgb(0x0000ff, 0.5f)}}));
      dl.stroke(pf::rgb(0x111111), 2.5);
    }));
    box->x = 100, box->y = 300;
  }
};

// The first pixel where the painter's surface differs from the whole list painted afresh ("" when none).
std::string differs(const cairo_backend::FramePainter& painter, int w, int h) {
  // The reference is painted from painter.shown(), so the check is that the pixels on the surface
  // agree with the list the painter says they show. It starts from black under the same scale, as
  // a full paint would.
  cairo_surface_t* full = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
  cairo_t* cr = cairo_create(full);
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_paint(cr);
  cairo_scale(cr, w / pf::kDesignWidth, h / pf::kDesignHeight);
  cairo_backend::replay(cr, painter.shown());
  cairo_destroy(cr);
  cairo_surface_flush(full);
  std::string out;
  // One stride serves both buffers, which holds as long as the painter's surface has the same
  // width and pixel format as this one.
  int stride = cairo_image_surface_get_stride(full);
  const unsigned char* a = cairo_image_surface_get_data(full);
  const unsigned char* b = cairo_image_surface_get_data(painter.surface());
  // Both loops stop at the first difference. The mask drops the top byte of each pixel, which
  // RGB24 leaves unused and which may differ between equal pictures.
  for (int y = 0; y < h && out.empty(); ++y)
    for (int x = 0; x < w && out.empty(); ++x)
      if ((reinterpret_cast<const uint32_t*>(a + y * stride)[x] & 0xffffff) !=
          (reinterpret_cast<const uint32_t*>(b + y * stride)[x] & 0xffffff))
        out = "pixel " + std::to_string(x) + "," + std::to_string(y);
  cairo_surface_destroy(full);
  return out;
}

TEST(FramePainter, EveryFrameIsAFullPaintsPictureWhateverChangesAndWhereverChangesMove) {
  // One kind of change, applied for five frames in a row with i from 0 to 4. The first frame shows
  // the switch from the previous kind, the later ones the steady state.
  struct Step {
    const char* what;
    void (*apply)(Hud&, int);
  };
  const Step steps[] = {
      {"the clock ticks", [](Hud& h, int i) { h.clock->text = "00:0" + std::to_string(i % 10); }},
      {"clock and counter",
       [](Hud& h, int i) {
         // Gives "11111" up to "55555", so no glyph stays the same from one frame to the next.
         h.clock->text = std::string(5, static_cast<char>('1' + i));  // every glyph changes
         h.counter->text = std::to_string(500 - i);
       }},
      {"the box moves over the clock and the button",
       [](Hud& h, int i) { h.box->x = 290 + 60 * i, h.box->y = 5 + 3 * i; }},
      {"the counter alone", [](Hud& h, int i) { h.counter->text = std::to_string(400 - i); }},
      {"a node comes before the button",
       [](Hud& h, int i) {
         // The tree is altered on the first frame only. Index 2 puts the dot between the clock and
         // the button, which shifts every later node by one place in the list.
         if (i == 0)
           h.root->addChildAt(
               Hud::shape("dot", {460, 20, 10, 10},
                          [](const pf::Shape&, pf::DrawList& dl) { dl.fillEllipse(465, 25, 5, 5, pf::rgb(0xff0000)); }),
               2);
         h.counter->text = std::to_string(300 - i);
         h.clock->text = "02:0" + std::to_string(i % 10);
       }},
      {"the button goes",
       [](Hud& h, int i) {
         // The root lets go of the button here, so h.button must not be used by this step again or
         // by any step after it.
         if (i == 0) h.root->removeChild(h.button);
         h.counter->text = std::to_string(200 - i);
       }},
      {"the clock hides and shows", [](Hud& h, int i) { h.clock->visible = i % 2 == 0; }},
  };
  // The first size scales both axes by 4/3. The second gives about 0.539 across and 0.543 down, so
  // edges of shapes and areas fall between pixels, where a repaint is most likely to differ from a
  // full paint.
  for (auto [w, hgt] : {std::pair{1280, 720}, std::pair{517, 293}}) {
    // The steps alter the tree for good, so each size needs a new scene and a new painter.
    Hud hud;
    cairo_backend::FramePainter painter;
    painter.paint(hud.engine.render(&painter.shown()), w, hgt);
    // The steps run on one scene without a reset, so pictures kept for one pattern of changes are
    // still there when the next pattern begins.
    for (const Step& s : steps)
      for (int i = 0; i < 5; ++i) {
        s.apply(hud, i);
        painter.paint(hud.engine.render(&painter.shown()), w, hgt);
        std::string d = differs(painter, w, hgt);
        EXPECT_EQ(d, "") << s.what << ", frame " << i << " at " << w << "x" << hgt;
      }
  }
}

TEST(FramePainter, ACounterAfterTheClockRepaintsFromAPictureThatHoldsTheButtonUnderIt) {
  Hud hud;
  pf::RepaintPlanner planner(3);
  planner.next(hud.engine.render(), 1280, 720, true);
  pf::RepaintPlanner::Step step;
  // Each round overwrites step, so the checks below see only the fourth plan.
  for (int i = 1; i < 5; ++i) {  // two frames for the changes to settle, then steady ones
    hud.clock->text = "00:0" + std::to_string(i);
    hud.counter->text = std::to_string(593 - i);
    step = planner.next(hud.engine.render(&planner.shown()), 1280, 720, false);
  }
  ASSERT_EQ(step.kind, pf::RepaintPlanner::Kind::Areas);
  // The two points are where changes begin, at the clock and at the counter. These sizes are
  // asserted because passes[1] is read next.
  ASSERT_EQ(step.points.size(), 2u);
  ASSERT_EQ(step.passes.size(), 2u);
  EXPECT_EQ(step.passes[1].from, 1u) << "the counter's area starts from the picture after the button";
  const pf::Span& buttonSpan = planner.shown().spans()[3];  // root, bg, clock, button, ...
  // Two ranges overlap when each begins before the other ends. A run that stops exactly where the
  // button's span begins does not count as drawing it.
  for (const pf::RepaintPlanner::Pass& p : step.passes)
    for (const pf::Run& r : p.plan.paint)
      EXPECT_FALSE(r.begin < buttonSpan.end && buttonSpan.begin < r.end) << "the button is drawn again";
}

}  // namespace
