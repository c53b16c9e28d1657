// A game in play for the item-use tests: enter a scene with its flags already set, carry items,
// drag one over a target by input and let it go, read the scene's `door` and the open page.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "inventory/counted_sets.h"
#include "inventory/use_rules.h"
#include "platform/engine.h"
#include "platform/text.h"
#include "shell/my_var.h"
#include "test_inventory_fixture.h"

namespace usetest {

using game::MyVar;

struct Use : invtest::Bar {
  // Enters `label` the way a move does (the old content goes, the new one is set up), without the fade.
  void enter(const std::string& label) {
    if (ads().currentLabel() == label) ads().gotoAndStop(label == "main" ? "f1" : "main");
    ads().gotoAndStop(label);
  }

  // Carries item n: a counted stack gets `count` pieces, then the item flies into the bar.
  void carry(int n, int count = 1) {
    if (const auto* set = inventory::countedSetOf(n)) {
      MyVar.*(set->count) = count;
      inventory::refreshBadge(ads(), *set);
    }
    take(n);
  }

  pf::Node* node(const std::string& path) { return ads().find(path); }
  // A press and release on the thing at `path` (a piece is taken on the press), then a wait.
  void pick(const std::string& path, int thenMs = 900) {
    pf::Point c = node(path)->stageBounds().centre();
    stage().pointerDown(c.x, c.y);
    stage().pointerUp(c.x, c.y);
    wait(thenMs);
  }
  pf::Clip* clip(const std::string& path) { return ads().findAs<pf::Clip>(path); }
  pf::Clip* door() { return clip("door"); }
  std::string badge(int n) { return slot(n)->childAs<pf::TextField>("gtxt")->text; }

  // Presses slot n and brings the item over the centre of `path`, without letting go.
  void lift(int n, const std::string& path) {
    pressSlot(n);
    ASSERT_TRUE(dragging()) << "item " << n;
    pf::Node* target = node(path);
    ASSERT_NE(target, nullptr) << path;
    pf::Point c = target->stageBounds().centre();
    moveTo(c.x, c.y);
  }
  // Lifts item n over `path` and lets it go there.
  void drop(int n, const std::string& path) {
    lift(n, path);
    pf::Point p = stage().pointer();
    releaseAt(p.x, p.y);
  }

  // The rule that a release would fire now (0: a miss).
  int ruleNow() {
    const inventory::UseRule* r = inventory::matchUseRule(ads());
    return r ? r->n : 0;
  }

  // Opens the examine page of item n (carried already) and lets go of the press.
  void openPage(int n) {
    pressSlot(n);
    pf::Point c = slotCentre(n);
    releaseAt(c.x, c.y);
  }

  // Lets the scene's door play frame by frame until it stops.
  void playOut(pf::Clip* c, int maxFrames = 120) {
    for (int i = 0; i < maxFrames && c->isPlaying(); ++i) engine->stepFrame();
  }
};

}  // namespace usetest
