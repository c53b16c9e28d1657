// The item pictures: each draws inside the box it is given and fills most of it, leaves the caller's
// drawing state alone, kin within a family look different, items that could be mistaken for one
// another differ in outline as well as in colour, and unknown ids draw nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "art/items.h"
#include "test_art_fixture.h"

namespace {

using pf::Cmd;
using pf::DrawList;
using pf::Matrix;
using pf::Op;
using pf::Rect;

// What a draw list paints, replayed geometrically: the box around every filled or stroked path
// (curves by their control points, arcs sampled, strokes grown by half their width), and whether
// save/restore pairs up. Fills of fully transparent paint still count: they must stay in the box too.
struct Replay {
  Rect ink;
  std::vector<Rect> painted;  // one box per fill or stroke, in order
  bool balanced = true;
  int paints = 0;

  explicit Replay(const DrawList& dl) {
    std::vector<Matrix> stack;
    Matrix m;
    double l = 0, t = 0, r = 0, b = 0;
    bool havePath = false;
    auto add = [&](double x, double y) {
      pf::Point p = m.apply(pf::Point{x, y});
      if (!havePath) {
        l = r = p.x, t = b = p.y;
        havePath = true;
      }
      l = std::min(l, p.x), r = std::max(r, p.x), t = std::min(t, p.y), b = std::max(b, p.y);
    };
    auto paint = [&](double grow) {
      if (!havePath) return;
      painted.push_back(Rect{l - grow, t - grow, r - l + 2 * grow, b - t + 2 * grow});
      ink = ink.united(painted.back());
      ++paints;
    };
    for (const Cmd& c : dl.cmds()) {
      switch (c.op) {
        case Op::Save:
          stack.push_back(m);
          break;
        case Op::Restore:
          if (stack.empty()) {
            balanced = false;
            break;
          }
          m = stack.back();
          stack.pop_back();
          break;
        case Op::Transform:
          m = m * Matrix{c.a[0], c.a[1], c.a[2], c.a[3], c.a[4], c.a[5]};
          break;
        case Op::BeginPath:
          havePath = false;
          break;
        case Op::MoveTo:
        case Op::LineTo:
          add(c.a[0], c.a[1]);
          break;
        case Op::CurveTo:
          for (int i = 0; i < 6; i += 2) add(c.a[i], c.a[i + 1]);
          break;
        case Op::Arc: {
          double a0 = c.a[3], a1 = c.a[4];
          for (int i = 0; i <= 64; ++i) {
            double a = a0 + (a1 - a0) * i / 64.0;
            add(c.a[0] + std::cos(a) * c.a[2], c.a[1] + std::sin(a) * c.a[2]);
          }
          break;
        }
        case Op::Rect:
          add(c.a[0], c.a[1]);
          add(c.a[0] + c.a[2], c.a[1] + c.a[3]);
          break;
        case Op::Fill:
          paint(0);
          break;
        case Op::Stroke:
          paint(c.a[0] / 2 * std::sqrt(std::abs(m.a * m.d - m.b * m.c)));
          break;
        case Op::Text:
          ADD_FAILURE() << "item pictures draw no text";
          break;
        default:
          break;
      }
    }
    if (!stack.empty()) balanced = false;
  }
};

DrawList drawn(int id, Rect box) {
  DrawList dl;
  art::drawItem(id, dl, box);
  return dl;
}

// The sizes the pictures are shown at: a bar slot, the drag proxy at three times a slot, a loose item
// in a scene, and boxes taller or wider than they are broad (the picture must keep its shape).
const Rect kBoxes[] = {{100, 40, 72, 64}, {0, 0, 216, 192}, {-30, 300, 40, 40}, {10, 20, 40, 90}, {5, 5, 120, 50}};

TEST(ArtItems, EveryItemPaintsInsideItsBoxCentredAndFillingMostOfIt) {
  for (int id = art::kFirstItem; id <= art::kLastItem; ++id) {
    for (const Rect& box : kBoxes) {
      SCOPED_TRACE("item " + std::to_string(id) + " in a " + std::to_string(int(box.w)) + "x" +
                   std::to_string(int(box.h)) + " box");
      Replay r(drawn(id, box));
      ASSERT_GT(r.paints, 0);
      double side = std::min(box.w, box.h), slack = side * 0.005;
      EXPECT_GE(r.ink.x, box.x - slack);
      EXPECT_GE(r.ink.y, box.y - slack);
      EXPECT_LE(r.ink.right(), box.right() + slack);
      EXPECT_LE(r.ink.bottom(), box.bottom() + slack);
      // Most of the box's shorter side is used, and the picture sits in its middle.
      EXPECT_GE(std::max(r.ink.w, r.ink.h), side * 0.75);
      EXPECT_NEAR(r.ink.centre().x, box.centre().x, side * 0.12);
      EXPECT_NEAR(r.ink.centre().y, box.centre().y, side * 0.12);
    }
  }
}

TEST(ArtItems, DrawingLeavesTheCallersStateAsItWas) {
  // The bar and the scenes draw many items into one list: every save is matched, and what the caller
  // draws after an item does not inherit the item's transform.
  for (int id = art::kFirstItem; id <= art::kLastItem; ++id) {
    DrawList dl;
    dl.translate(300, 200);
    art::drawItem(id, dl, {0, 0, 72, 64});
    dl.fillRect(0, 0, 10, 10, pf::rgb(0xffffff));
    Replay r(dl);
    EXPECT_TRUE(r.balanced) << "item " << id;
    ASSERT_FALSE(r.painted.empty());
    const Rect& after = r.painted.back();
    EXPECT_DOUBLE_EQ(after.x, 300) << "item " << id;
    EXPECT_DOUBLE_EQ(after.y, 200) << "item " << id;
    EXPECT_DOUBLE_EQ(after.w, 10) << "item " << id;
  }
}

TEST(ArtItems, UnknownIdsAndUnusableBoxesDrawNothing) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    int id;
    Rect box;
  } cases[] = {
      {0, {0, 0, 72, 64}},
      {-1, {0, 0, 72, 64}},
      {43, {0, 0, 72, 64}},
      {1000, {0, 0, 72, 64}},
      {std::numeric_limits<int>::min(), {0, 0, 72, 64}},
      {20, {0, 0, 0, 64}},
      {20, {0, 0, 72, -5}},
      {20, {nan, 0, 72, 64}},
      {20, {0, 0, nan, 64}},
  };
  for (const Case& c : cases) {
    DrawList dl = drawn(c.id, c.box);
    EXPECT_TRUE(dl.empty()) << "id " << c.id << " box " << c.box.w << "x" << c.box.h;
  }
  for (int id : {0, -1, 43, std::numeric_limits<int>::max()}) EXPECT_STREQ(art::itemName(id), "") << id;
}

TEST(ArtItems, EveryItemHasItsOwnShortName) {
  std::set<std::string> seen;
  for (int id = art::kFirstItem; id <= art::kLastItem; ++id) {
    std::string name = art::itemName(id);
    EXPECT_FALSE(name.empty()) << id;
    EXPECT_LE(name.size(), 20u) << name;
    EXPECT_TRUE(seen.insert(name).second) << "two items are called " << name;
  }
  EXPECT_EQ(std::string(art::itemName(20)), "hammer");
  EXPECT_EQ(std::string(art::itemName(23)), "blue gem");
}

// A fingerprint of a drawing: its commands with their numbers and the colours of its paints.
std::string fingerprint(const DrawList& dl) {
  std::ostringstream out;
  for (const Cmd& c : dl.cmds()) {
    out << int(c.op);
    for (double v : c.a) out << ',' << std::round(v * 100);
    if ((c.op == Op::Fill || c.op == Op::Stroke) && c.ref >= 0) {
      const pf::Paint& p = dl.paints()[c.ref];
      out << '/' << p.color.r << ':' << p.color.g << ':' << p.color.b;
      for (const auto& s : p.stops) out << ':' << s.color.r << ':' << s.color.g << ':' << s.color.b;
    }
    out << ';';
  }
  return out.str();
}

TEST(ArtItems, MembersOfAFamilyAreDrawnDifferently) {
  // Each of these has its own socket or place, so the player must tell them apart.
  const std::vector<std::vector<int>> families = {{2, 3, 4}, {7, 8, 9, 10},    {11, 12, 13, 14}, {16, 17, 18, 19},
                                                  {21, 22},  {23, 24, 25, 26}, {31, 40},         {5, 15}};
  for (const auto& family : families) {
    for (size_t i = 0; i < family.size(); ++i)
      for (size_t j = i + 1; j < family.size(); ++j)
        EXPECT_NE(fingerprint(drawn(family[i], {0, 0, 72, 64})), fingerprint(drawn(family[j], {0, 0, 72, 64})))
            << "items " << family[i] << " and " << family[j] << " look the same";
  }
}

// The outline of an item at bar size: the pixels its picture covers, drawn on white.
std::vector<bool> outline(int id) {
  const Rect box{100, 40, 72, 64};
  arttest::Picture pic(drawn(id, box));
  std::vector<bool> on;
  for (int y = int(box.y); y < int(box.bottom()); ++y)
    for (int x = int(box.x); x < int(box.right()); ++x) on.push_back(pic.at(x, y) < 235);
  return on;
}

// Shared area over joint area of two outlines: 1 for the same outline.
double overlap(const std::vector<bool>& a, const std::vector<bool>& b) {
  double both = 0, either = 0;
  for (size_t i = 0; i < a.size(); ++i) both += a[i] && b[i], either += a[i] || b[i];
  return either > 0 ? both / either : 1;
}

TEST(ArtItems, ItemsAPlayerCouldConfuseDifferInOutlineNotOnlyInColour) {
  // Told apart by shape, so that a player who does not see green from brown still can: the green
  // gem and the green square token, the rag doll and the girl figurine. For scale: two devil masks,
  // one outline in two colours, share 0.86 of it.
  struct Pair {
    int a, b;
  };
  for (Pair p : {Pair{25, 13}, Pair{15, 5}}) {
    double o = overlap(outline(p.a), outline(p.b));
    EXPECT_LT(o, 0.8) << "items " << p.a << " and " << p.b << " share " << o << " of their outline";
  }
}

}  // namespace
