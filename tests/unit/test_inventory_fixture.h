// A game in "main" with an empty bar, for the inventory's tests: items handed over from code as the
// pickups do, presses and releases on the stage, time through the engine's clock.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "inventory/bar.h"
#include "platform/engine.h"
#include "shell/hud_kinds.h"
#include "shell/layout.h"
#include "test_shell_fixture.h"

namespace invtest {

struct Bar : shelltest::Fixture {
  void SetUp() override {
    start();
    toMain();
  }

  pf::Stage& stage() { return engine->stage(); }
  game::SlotClip* slot(int n) { return inventory::slotOf(ads(), n); }
  game::ItemProxyClip* proxy() { return inventory::proxyOf(ads()); }
  pf::Clip* panel() { return inventory::panelOf(ads()); }
  pf::Node* content() { return inventory::barContent(ads()); }
  pf::Node* anchor(int i) { return inventory::anchorOf(ads(), i); }
  std::vector<int> bar() { return dump()["bar"].get<std::vector<int>>(); }
  bool gateOpen() { return ads().gateOpen(); }

  // Brings the clock to a frame time, so that tweens started now end exactly on their duration.
  void alignToFrame() { engine->stepFrame(); }
  void wait(int ms) { engine->advanceBy(ms); }

  // Item n handed to the player by a touch at (x, y), flight and reflow waited out.
  void take(int n, double x = 600, double y = 300) {
    stage().pointerMove(x, y);
    ads().subtakeInv(n);
    wait(1400);
  }
  void takeAll(std::initializer_list<int> items) {
    for (int n : items) take(n);
  }

  // The centre of slot n on the stage.
  pf::Point slotCentre(int n) { return slot(n)->stageBounds().centre(); }
  void pressSlot(int n) {
    pf::Point p = slotCentre(n);
    stage().pointerDown(p.x, p.y);
  }
  void releaseAt(double x, double y) { stage().pointerUp(x, y); }
  void moveTo(double x, double y) { stage().pointerMove(x, y); }
  bool dragging() { return stage().dragged() == proxy(); }
};

}  // namespace invtest
