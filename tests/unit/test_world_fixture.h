// A whole game in play for the scenes' tests: enter scenes, read hotspots and pickups, tap and press.
#pragma once

#include <string>

#include "platform/engine.h"
#include "test_shell_fixture.h"
#include "world/hotspots.h"

namespace worldtest {

struct Fixture : shelltest::Fixture {
  void SetUp() override {
    start();
    toMain();
  }

  // Enters `label` the way a move does (the old content goes, the new one is set up), without the fade.
  void enter(const std::string& label) {
    if (ads().currentLabel() == label) ads().gotoAndStop(label == "main" ? "f1" : "main");
    ads().gotoAndStop(label);
  }
  pf::Node* node(const std::string& path) { return ads().find(path); }

  // A hotspot is armed when it is pressable and holds its tap handler.
  bool armed(int n) {
    pf::Node* mv = node(world::hotspotName(n));
    if (!mv) return false;
    return mv->buttonMode &&
           mv->hasListener(pf::EventType::Tap, pf::ListenerKey::tagged(mv, world::hotspotHandlerName(n)));
  }
  // Press and release at the centre of an object (no waiting).
  void tapAt(const std::string& path) {
    pf::Point c = node(path)->stageBounds().centre();
    engine->stage().pointerDown(c.x, c.y);
    engine->stage().pointerUp(c.x, c.y);
  }
  void pressAt(const std::string& path) {
    pf::Point c = node(path)->stageBounds().centre();
    engine->stage().pointerDown(c.x, c.y);
  }
  std::string label() { return ads().currentLabel(); }
};

}  // namespace worldtest
