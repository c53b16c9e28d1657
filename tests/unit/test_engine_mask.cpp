// A node's mask: a fixed window in the parent through which a moving subtree is drawn, hit and measured.
#include <gtest/gtest.h>

#include <memory>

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

}  // namespace
