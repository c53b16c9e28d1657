// What changed between two frames: the areas of the stage found by comparing the tree's draw
// lists node by node, the boxes measured from what each node draws, and the commands a repaint of
// an area needs.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/damage.h"
#include "platform/engine.h"

namespace {

using pf::Rect;

// A room of three things: a backdrop over the whole stage, a clock's text, and a box that moves
// inside a window (a parent with a mask), drawn with a thick outline.
struct Room {
  pf::NullServices services;
  pf::Engine engine{services.set()};
  std::shared_ptr<pf::Node> root = std::make_shared<pf::Node>("root");
  pf::Node* backdrop;
  pf::TextField* clock;
  pf::Node* window;
  pf::Node* box;
  pf::Color wall = pf::rgb(0x553322);

  Room() {
    engine.setRoot(root);
    backdrop = root->addChild(std::make_shared<pf::Shape>(
        "bg", Rect{0, 0, 960, 540}, [this](const pf::Shape&, pf::DrawList& dl) { dl.fillRect(0, 0, 960, 540, wall); }));
    clock =
        static_cast<pf::TextField*>(root->addChild(std::make_shared<pf::TextField>("clock", Rect{400, 10, 160, 40})));
    clock->text = "00:00";
    window = root->addChild(std::make_shared<pf::Node>("window"));
    window->mask = {100, 300, 300, 200};
    box =
        window->addChild(std::make_shared<pf::Shape>("box", Rect{0, 0, 50, 50}, [](const pf::Shape&, pf::DrawList& dl) {
          dl.beginPath();
          dl.rect(0, 0, 50, 50);
          dl.fill(pf::rgb(0xccaa44));
          dl.stroke(pf::rgb(0x000000), 10);
        }));
    box->x = 150, box->y = 350;
  }
};

bool covers(const std::vector<Rect>& areas, pf::Point p) {
  for (const Rect& r : areas)
    if (r.contains(p)) return true;
  return false;
}

TEST(Damage, TheAreasAreWhereTheChangedNodesDrewBeforeAndDrawNow) {
  struct Case {
    const char* what;
    std::function<void(Room&)> change;
    std::vector<pf::Point> inside, outside;
  };
  const Case cases[] = {
      {"nothing", [](Room&) {}, {}, {{480, 30}, {10, 10}}},
      {"the clock's text", [](Room& r) { r.clock->text = "00:01"; }, {{480, 30}}, {{10, 10}, {175, 375}}},
      // Old and new places of the box, its outline included; the rest of the wall stays.
      {"the box moves",
       [](Room& r) { r.box->x = 300; },
       {{152, 352}, {147, 375}, {325, 375}},
       {{480, 30}, {10, 10}, {175, 250}}},
      // Half of it out of the window: what the window hides is not damaged.
      {"the box moves out of its window",
       [](Room& r) { r.box->y = 480; },
       {{175, 375}, {175, 495}},
       {{175, 515}, {480, 30}}},
      {"the backdrop's colour", [](Room& r) { r.wall = pf::rgb(0x223355); }, {{10, 10}, {900, 500}}, {}},
      {"a thing appears",
       [](Room& r) {
         r.root
             ->addChild(std::make_shared<pf::Shape>(
                 "new", Rect{0, 0, 40, 40},
                 [](const pf::Shape&, pf::DrawList& dl) { dl.fillRect(700, 0, 40, 40, pf::rgb(0xffffff)); }))
             ->y = 100;
       },
       {{720, 120}},
       {{10, 10}, {480, 30}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Room room;
    pf::DrawList before = room.engine.render();
    c.change(room);
    pf::DrawList after = room.engine.render();
    std::vector<Rect> areas = pf::changedAreas(before, after, {0, 0, 960, 540});
    if (c.inside.empty() && c.outside.empty()) EXPECT_TRUE(areas.empty());
    for (pf::Point p : c.inside) EXPECT_TRUE(covers(areas, p)) << p.x << "," << p.y;
    for (pf::Point p : c.outside) EXPECT_FALSE(covers(areas, p)) << p.x << "," << p.y;
  }
}

TEST(Damage, ARepaintLeavesOutWhatLiesAwayFromTheAreaAndPaintsNothingBeforeItsStart) {
  Room room;
  pf::DrawList list = room.engine.render();
  const auto& spans = list.spans();
  ASSERT_GE(spans.size(), 4u);
  // spans: root, bg, clock, window (box inside)
  uint32_t clockBegin = spans[2].begin, clockEnd = spans[2].end;
  pf::RepaintPlan plan = pf::planRepaint(list, spans[1].end, {{420, 15, 20, 20}});
  auto within = [](const std::vector<pf::Run>& runs, uint32_t i) {
    for (auto& r : runs)
      if (i >= r.begin && i < r.end) return true;
    return false;
  };
  EXPECT_FALSE(within(plan.setup, spans[1].begin + 1)) << "the backdrop lies in the picture of the start";
  EXPECT_TRUE(within(plan.setup, spans[0].begin)) << "the root's bracket opens before";
  EXPECT_TRUE(within(plan.paint, clockBegin) && within(plan.paint, clockEnd - 1)) << "the clock meets the area";
  EXPECT_FALSE(within(plan.paint, spans[4].begin)) << "the box is away from it";
}

TEST(Damage, BoxesHoldStrokesTransformsAndClipsAndNothingDrawnIsNoBox) {
  pf::DrawList dl;
  int32_t outer = dl.openSpan();
  dl.save();
  dl.translate(100, 100);
  dl.scale(2, 2);
  int32_t stroked = dl.openSpan();
  dl.beginPath();
  dl.moveTo(0, 0);
  dl.lineTo(10, 0);  // a line: no area, but a width of 4 (8 on the stage)
  dl.stroke(pf::rgb(0), 4);
  dl.closeSpan(stroked);
  int32_t clipped = dl.openSpan();
  dl.save();
  dl.beginPath();
  dl.rect(0, 0, 5, 5);
  dl.clip();
  dl.fillRect(-100, -100, 300, 300, pf::rgb(0xffffff));
  dl.restore();
  dl.closeSpan(clipped);
  int32_t empty = dl.openSpan();
  dl.beginPath();
  dl.rect(0, 0, 5, 5);  // a path never painted
  dl.closeSpan(empty);
  dl.restore();
  dl.closeSpan(outer);
  pf::measureSpans(dl);
  const auto& s = dl.spans();
  Rect line = s[stroked].box;
  EXPECT_LE(line.x, 100 - 4);
  EXPECT_GE(line.right(), 120 + 4);
  EXPECT_LE(line.y, 100 - 4);
  EXPECT_GE(line.bottom(), 100 + 4);
  Rect cut = s[clipped].box;  // the clip: 100..110 both ways
  EXPECT_LE(cut.x, 100);
  EXPECT_GE(cut.right(), 110);
  EXPECT_LT(cut.right(), 120);
  EXPECT_TRUE(s[empty].box.empty());
  EXPECT_GE(s[outer].box.right(), line.right());
}

// A backdrop that stays and, over it, a picture that changes each frame over `w` x 540.
pf::DrawList stillThenMoving(int frame, double w, pf::Color back = pf::rgb(0x553322)) {
  pf::DrawList dl;
  int32_t root = dl.openSpan();
  int32_t bg = dl.openSpan();
  dl.fillRect(0, 0, 960, 540, back);
  dl.closeSpan(bg);
  int32_t moving = dl.openSpan();
  dl.fillRect(0, 0, w, 540, pf::rgb(0x010101 * (frame % 200)));
  dl.closeSpan(moving);
  dl.closeSpan(root);
  pf::measureSpans(dl);
  return dl;
}

TEST(Damage, ThePlannerRepaintsFromThePictureOfTheStartHoweverLargeTheChange) {
  using Kind = pf::RepaintPlanner::Kind;
  pf::RepaintPlanner planner;
  const int w = 480, h = 270;
  uint32_t changing = stillThenMoving(0, 900).spans()[1].end;
  EXPECT_EQ(planner.next(stillThenMoving(0, 900), w, h, true).kind, Kind::All);
  EXPECT_EQ(planner.next(stillThenMoving(1, 900), w, h, false).kind, Kind::All);
  pf::RepaintPlanner::Step third = planner.next(stillThenMoving(2, 900), w, h, false);
  EXPECT_EQ(third.kind, Kind::All);
  EXPECT_GE(third.baseEnd, changing) << "the picture holds the backdrop: the change begins after it";
  // Most of the surface changes: all of it is repainted, from the picture, with only what follows it.
  pf::RepaintPlanner::Step big = planner.next(stillThenMoving(3, 900), w, h, false);
  ASSERT_EQ(big.kind, Kind::Areas);
  ASSERT_EQ(big.rects.size(), 1u);
  EXPECT_EQ(big.rects[0].area(), int64_t{w} * h);
  for (const pf::Run& r : big.plan.paint) EXPECT_GE(r.begin, third.baseEnd);
  // A change that reaches into the picture paints all afresh.
  EXPECT_EQ(planner.next(stillThenMoving(4, 900, pf::rgb(0x223355)), w, h, false).kind, Kind::All);
}

}  // namespace

namespace {

// Measured against the list before, a list gets the boxes it gets measured afresh, whatever part
// of it changed: the start shared, a change in the first, a middle or the last node, a node more
// or less, a transform over the rest, a clip that the rest is drawn in.
TEST(Damage, MeasuringFromTheListBeforeGivesTheBoxesOfAFreshMeasure) {
  struct Change {
    const char* what;
    void (*apply)(Room&);
  };
  const Change changes[] = {
      {"nothing", [](Room&) {}},
      {"the clock's text", [](Room& r) { r.clock->text = "00:01"; }},
      {"the backdrop's colour", [](Room& r) { r.wall = pf::rgb(0x112233); }},
      {"the box moved", [](Room& r) { r.box->x += 30; }},
      {"the window's mask",
       [](Room& r) {
         r.window->mask = {0, 0, 120, 320};
       }},
      {"the window turned", [](Room& r) { r.window->rotation = 0.5; }},
      {"the clock hidden", [](Room& r) { r.clock->visible = false; }},
      {"a node more",
       [](Room& r) {
         r.root->addChildAt(std::make_shared<pf::Shape>("more", Rect{10, 10, 20, 20},
                                                        [](const pf::Shape&, pf::DrawList& dl) {
                                                          dl.fillRect(0, 0, 20, 20, pf::rgb(0xffffff));
                                                        }),
                            2);
       }},
      {"the box gone", [](Room& r) { r.window->removeAllChildren(); }},
  };
  for (const Change& c : changes) {
    Room room;
    pf::DrawList before = room.engine.render();
    c.apply(room);
    pf::DrawList after = room.engine.render(&before);
    pf::DrawList fresh = after;
    pf::measureSpans(fresh);
    ASSERT_EQ(after.spans().size(), fresh.spans().size()) << c.what;
    for (size_t k = 0; k < after.spans().size(); ++k) {
      const Rect &p = after.spans()[k].box, &q = fresh.spans()[k].box;
      EXPECT_TRUE(p.x == q.x && p.y == q.y && p.w == q.w && p.h == q.h) << c.what << ": span " << k;
    }
    EXPECT_EQ(after.basis(), before.stamp()) << c.what;
    EXPECT_EQ(after.sameStart(), pf::firstDifference(before, after)) << c.what;
    // And a list measured so is itself a sound start for the one after.
    pf::DrawList again = room.engine.render(&after);
    EXPECT_EQ(again.sameStart(), again.cmds().size()) << c.what;
  }
}

// A planner fed lists the engine measured against the one it shows plans what it plans from
// lists measured on their own; a list edited after the engine left it is not taken on trust.
TEST(Damage, APlannerGivenWhereTheListsPartPlansAsOneThatLooksForItself) {
  Room room;
  pf::RepaintPlanner told, looks;
  auto same = [](const pf::RepaintPlanner::Step& p, const pf::RepaintPlanner::Step& q) {
    auto runs = [](const std::vector<pf::Run>& a, const std::vector<pf::Run>& b) {
      if (a.size() != b.size()) return false;
      for (size_t i = 0; i < a.size(); ++i)
        if (a[i].begin != b[i].begin || a[i].end != b[i].end) return false;
      return true;
    };
    if (p.kind != q.kind || p.baseEnd != q.baseEnd || p.rects.size() != q.rects.size()) return false;
    for (size_t i = 0; i < p.rects.size(); ++i)
      if (p.rects[i].x0 != q.rects[i].x0 || p.rects[i].y0 != q.rects[i].y0 || p.rects[i].x1 != q.rects[i].x1 ||
          p.rects[i].y1 != q.rects[i].y1)
        return false;
    return runs(p.plan.setup, q.plan.setup) && runs(p.plan.paint, q.plan.paint);
  };
  pf::DrawList stale;
  for (int frame = 0; frame < 9; ++frame) {
    room.clock->text = "00:0" + std::to_string(std::min(frame / 2, 3));  // some frames change nothing
    if (frame == 5) room.box->x += 40;
    if (frame >= 7) room.box->x += 10;
    // Frame 8 is measured against a list of long ago (the clock differs from it), not the one the
    // planner shows (there only the box moved).
    pf::DrawList hinted = room.engine.render(frame == 8 ? &stale : &told.shown());
    if (frame == 1) stale = hinted;
    if (frame == 6) hinted.fillRect(0, 0, 10, 10, pf::rgb(0xff0000));  // edited: no stamp
    pf::DrawList plain = hinted;
    plain.setStamp(0, 0, 0);
    EXPECT_EQ(hinted.stamp() == 0, frame == 6);
    EXPECT_TRUE(
        same(told.next(std::move(hinted), 960, 540, frame == 0), looks.next(std::move(plain), 960, 540, frame == 0)))
        << "frame " << frame;
  }
}

// A backdrop, then a picture that fades in a bracket (its alpha changes each frame); `plain`: the
// same picture drawn without the bracket (as the menu's first frame follows the splash's last).
pf::DrawList fadingIn(int frame, bool plain = false) {
  pf::DrawList dl;
  int32_t root = dl.openSpan();
  int32_t bg = dl.openSpan();
  dl.fillRect(0, 0, 960, 540, pf::rgb(0x553322));
  dl.closeSpan(bg);
  int32_t fading = dl.openSpan();
  if (!plain) {
    dl.save();
    dl.alpha(0.5 + 0.01 * frame);
  }
  dl.fillRect(0, 0, 900, 540, pf::rgb(0x224466));
  if (!plain) dl.restore();
  dl.closeSpan(fading);
  dl.closeSpan(root);
  pf::measureSpans(dl);
  return dl;
}

TEST(Damage, AChangeJustBeforeThePictureWhereNothingIsDrawnKeepsThePicture) {
  using Kind = pf::RepaintPlanner::Kind;
  for (size_t pictures : {size_t{1}, size_t{3}}) {
    SCOPED_TRACE(pictures);
    pf::RepaintPlanner planner(pictures);
    for (int f = 0; f < 4; ++f) planner.next(fadingIn(f), 480, 270, f == 0);
    ASSERT_EQ(planner.next(fadingIn(4), 480, 270, false).kind, Kind::Areas) << "the fade repaints from the picture";
    // The bracket goes: the lists part at its opening, where the picture's list draws nothing.
    pf::RepaintPlanner::Step plain = planner.next(fadingIn(5, true), 480, 270, false);
    EXPECT_EQ(plain.kind, Kind::Areas);
    uint32_t backdropEnd = fadingIn(0).spans()[1].end;
    auto paintsFrom = [](const pf::RepaintPlan& p) { return p.paint.empty() ? UINT32_MAX : p.paint.front().begin; };
    uint32_t from = pictures == 1 ? paintsFrom(plain.plan) : paintsFrom(plain.passes.at(0).plan);
    EXPECT_LE(from, backdropEnd + 3) << "the plain picture is painted from where the lists part";
    EXPECT_GE(from, backdropEnd) << "the backdrop stays in the picture";
  }
}

}  // namespace
