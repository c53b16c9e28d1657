// A node's mask: a fixed window in the parent through which a moving subtree is drawn, hit and measured.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine.h"

namespace {

TEST(Mask, ASubtreeIsHitAndMeasuredOnlyInsideItsWindowWhereverItMoves) {
  pf::NullServices s;
  pf::Engine e(s.set());
  auto root = std::make_shared<pf::Node>("root");
  e.setRoot(root);
  auto* list = root->addChild(std::make_shared<pf::Node>("list"));
  list->mask = {0, 100, 100, 100};  // the window: y 100..200 of the root
  list->y = 100;
  auto* row0 = list->addChild(std::make_shared<pf::Shape>("row0", pf::Rect{0, 0, 100, 50}));
  auto* row2 = list->addChild(std::make_shared<pf::Shape>("row2", pf::Rect{0, 100, 100, 50}));
  auto& st = e.stage();

  struct Probe {
    double listY;
    double x, y;
    pf::Node* expect;
  };
  const Probe probes[] = {
      {100, 50, 125, row0},
      {100, 50, 225, nullptr},  // row2 lies below the window
      {0, 50, 25, nullptr},
      {0, 50, 125, row2},  // scrolled up: row0 above it, row2 inside
  };
  for (const auto& p : probes) {
    SCOPED_TRACE(p.y);
    list->y = p.listY;
    EXPECT_EQ(st.hitTarget({p.x, p.y}), p.expect);
  }

  list->y = 100;
  EXPECT_TRUE(row2->stageBounds().empty());
  EXPECT_DOUBLE_EQ(row0->stageBounds().h, 50);
  list->y = 75;  // row0 half out of the window
  EXPECT_DOUBLE_EQ(row0->stageBounds().y, 100);
  EXPECT_DOUBLE_EQ(row0->stageBounds().h, 25);
  EXPECT_DOUBLE_EQ(list->stageBounds().y, 100);
  EXPECT_DOUBLE_EQ(list->stageBounds().h, 100);

  // Drawing is clipped to the window, set before the list's own transform.
  auto dl = e.render();
  bool clipped = false;
  for (const auto& c : dl.cmds()) clipped |= c.op == pf::Op::Clip;
  EXPECT_TRUE(clipped);
}

// Each shape paints one solid colour: which colours reach the list says which shapes were walked.
std::vector<uint32_t> paintedColours(const pf::DrawList& dl) {
  std::vector<uint32_t> out;
  for (const auto& c : dl.cmds())
    if (c.op == pf::Op::Fill) out.push_back(static_cast<uint32_t>(dl.paints()[c.ref].color.r * 255 + 0.5));
  return out;
}

TEST(Culling, SubtreesWhollyOutsideTheStageOrTheirWindowAreNotWalked) {
  pf::NullServices s;
  pf::Engine e(s.set());
  auto root = std::make_shared<pf::Node>("root");
  e.setRoot(root);
  auto* list = root->addChild(std::make_shared<pf::Node>("list"));
  list->mask = {0, 100, 100, 100};
  list->y = 100;
  auto add = [](pf::Node* parent, uint32_t tag, pf::Rect box, double x, double y) {
    auto sh = std::make_shared<pf::Shape>("s" + std::to_string(tag), box, [tag](const pf::Shape&, pf::DrawList& dl) {
      dl.fillRect(0, 0, 10, 10, pf::Color{tag / 255.f, 0, 0, 1});
    });
    sh->x = x;
    sh->y = y;
    return parent->addChild(sh);
  };
  add(list, 1, {0, 0, 100, 50}, 0, 0);           // in the window
  add(list, 2, {0, 0, 100, 50}, 0, 300);         // far below the window
  add(list, 3, {0, 0, 100, 50}, 0, 110);         // just below it: within the margin a stroke may reach
  add(root.get(), 4, {0, 0, 50, 50}, 2000, 0);   // off the stage
  add(root.get(), 5, {}, 2000, 0);               // off the stage, but it measures nothing
  add(root.get(), 6, {0, 0, 50, 50}, 900, 500);  // partly on the stage
  EXPECT_EQ(paintedColours(e.render()), (std::vector<uint32_t>{1, 3, 5, 6}));

  list->y = -150;  // scrolled: the far row comes into the window
  EXPECT_EQ(paintedColours(e.render()), (std::vector<uint32_t>{2, 5, 6}));

  // A subtree drawn on its own (a sheet of props) is drawn whole.
  pf::DrawList alone;
  pf::renderTree(*root, alone);
  EXPECT_EQ(paintedColours(alone).size(), 6u);
}

}  // namespace
