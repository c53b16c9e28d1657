// Reading the use-rule table at a drop: which rule holds, and its effect wrapped in its kind (keep,
// consume, piece) with the release guard and the settle delays.
#include <string>

#include "inventory/bar.h"
#include "inventory/counted_ops.h"
#include "inventory/drop.h"
#include "inventory/use_rules.h"
#include "platform/engine.h"
#include "shell/ads.h"
#include "shell/my_var.h"
#include "world/setup.h"

namespace inventory {

namespace {

using game::Ads;
using game::MyVar;

// The prop the rule acts on: the scene's `door`, or the open page's.
pf::Node* doorOf(Ads& a, const UseRule& r) {
  switch (r.target) {
    case UseTarget::DoorHit:
      return a.child("door");
    case UseTarget::PanelDoorHit:
    case UseTarget::PanelDoor:
      return a.find("panel.door");
    case UseTarget::RootHit:
      return nullptr;
  }
  return nullptr;
}

pf::Node* targetOf(Ads& a, const UseRule& r) {
  switch (r.target) {
    case UseTarget::DoorHit:
      return a.find("door.hit");
    case UseTarget::RootHit:
      return a.child("hit");
    case UseTarget::PanelDoorHit:
      return a.find("panel.door.hit");
    case UseTarget::PanelDoor:
      return a.find("panel.door");
  }
  return nullptr;
}

// Where the rule applies: its scene with the panel closed, or its page of the panel.
bool inPlace(Ads& a, const UseRule& r) {
  if (r.panelFrame != 0) {
    auto* panel = panelOf(a);
    return panel && panel->currentFrame() == r.panelFrame;
  }
  return !a.DragClip && a.currentLabel() == r.scene;
}

// The door's and its part's state. A condition on something that is not there does not hold.
bool stateHolds(Ads& a, const UseRule& r) {
  pf::Node* door = doorOf(a, r);
  if (r.doorFrame != 0 || r.doorLabel) {
    auto* clip = dynamic_cast<pf::Clip*>(door);
    if (!clip) return false;
    if (r.doorFrame != 0 && clip->currentFrame() != r.doorFrame) return false;
    if (r.doorLabel && clip->currentLabel() != r.doorLabel) return false;
  }
  if (r.part) {
    pf::Node* part = door ? door->child(r.part) : nullptr;
    if (!part) return false;
    if (r.partIs == PartIs::Idle) {
      auto* clip = dynamic_cast<pf::Clip*>(part);
      if (!clip || clip->currentFrame() != 1) return false;
    }
    if (r.partIs == PartIs::Hidden && part->visible) return false;
  }
  return !r.unset || !(MyVar.*r.unset);
}

bool holds(Ads& a, const UseRule& r, const game::ItemProxyClip& proxy) {
  if (proxy.id != r.item || !inPlace(a, r)) return false;
  pf::Node* target = targetOf(a, r);
  return target && proxy.hitTestObject(*target) && stateHolds(a, r);
}

void playFrom2(pf::Node* n) {
  if (auto* clip = dynamic_cast<pf::Clip*>(n)) clip->gotoAndPlay(2);
}

// The rule's own effect. The flag is written before anything starts, so that a prop or socket that
// is left while it moves shows its end state on its next appearance.
void specificEffect(Ads& a, const UseRule& r) {
  if (r.sets) MyVar.*r.sets = true;
  pf::Node* door = doorOf(a, r);
  pf::Node* part = door && r.part ? door->child(r.part) : nullptr;
  switch (r.effect) {
    case UseEffect::StartDoor:
      playFrom2(door);
      break;
    case UseEffect::StartPart:
      playFrom2(part);
      break;
    case UseEffect::ShowPart:
      if (part) part->visible = true;
      pf::eng().playSound(kPlacedSound);
      break;
    case UseEffect::StandLadder:
      world::ladderSetUp();
      pf::eng().playSound(kLadderSound);
      break;
  }
}

void settleLater(Ads& a, int ms) {
  a.afterDrop(ms, [&a] { a.boolabcdstru(); });
}

// The drag ends where the item was dropped; the proxy stays there, invisible.
void endDragInPlace(Ads& a) {
  auto& stage = pf::eng().stage();
  stage.showPointer();
  stage.stopDrag();
  if (auto* proxy = proxyOf(a)) proxy->alpha = 0;
  stage.off(pf::EventType::Release, &a, &Ads::hitfunscheck);
}

// A kept tool: input stays blocked and the latch held until the door's last moving frame hands the
// tool back (crowbarfun, hammerfun).
void keep(Ads& a, const UseRule& r) {
  a.DisabledFunc();
  specificEffect(a, r);
  endDragInPlace(a);
  a.abcdefgh = true;
  settleLater(a, kSettleAfterUseMs);
}

void consume(Ads& a, const UseRule& r) {
  specificEffect(a, r);
  a.coomonremo();
  a.abcdefgh = true;
  settleLater(a, kSettleAfterUseMs);
}

// A counted piece: placed, the invisible proxy flies back, the stack leaves the bar if it is empty;
// the set's completion follows after 100 ms and the settle after 300 ms.
void piece(Ads& a, const UseRule& r) {
  endDragInPlace(a);
  specificEffect(a, r);
  a.abcdefgh = true;
  a.allhidefun();
  const CountedOpsRow* ops = countedOpsOf(r.item);
  if (ops) (a.*(ops->takeFun))();
  if (ops && ops->completion) {
    auto done = ops->completion;
    a.afterDrop(kCompletionDelayMs, [&a, done] { (a.*done)(); });
  }
  settleLater(a, kSettleAfterUseMs);
}

}  // namespace

const UseRule* matchUseRule(Ads& a) {
  auto* proxy = proxyOf(a);
  if (!proxy) return nullptr;
  for (const auto& r : useRules())
    if (holds(a, r, *proxy)) return &r;
  return nullptr;
}

bool fireUseRule(Ads& a) {
  const UseRule* r = matchUseRule(a);
  if (!r) return false;
  switch (r->kind) {
    case UseKind::Keep:
      keep(a, *r);
      break;
    case UseKind::Consume:
      consume(a, *r);
      break;
    case UseKind::Piece:
      piece(a, *r);
      break;
  }
  return true;
}

}  // namespace inventory
