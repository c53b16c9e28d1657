// Resolving a drop: the release guard, the use rules, the miss path, the fly-back, the consumption of
// the dragged item, the settle delay with its group completions, and the kept tools' finish.
#include "inventory/drop.h"

#include <algorithm>
#include <vector>

#include "inventory/bar.h"
#include "inventory/counted_sets.h"
#include "inventory/use_rules.h"
#include "platform/engine.h"
#include "shell/my_var.h"

namespace inventory {

using game::Ads;
using game::MyVar;
using game::MyVarStore;

void hitfunscheck(Ads& a, pf::Event&) {
  // A drop resolved moments ago: this release does nothing, the item stays on the pointer. Until the
  // next release resolves it, the next press must not reach the room (a pick-up would take the
  // proxy over, an arrow would carry the item off): the gate holds presses off meanwhile.
  if (a.abcdefgh) {
    a.DisabledFunc();
    a.dropOnPointer = true;
    return;
  }
  if (a.dropOnPointer) {
    a.dropOnPointer = false;
    a.EnabledFunc();
  }
  if (fireUseRule(a)) return;
  missPath(a);
}

void missPath(Ads& a) {
  if (const auto* set = countedSetOf(a.ans)) putPieceBack(a, *set);
  a.allhidefun();
  a.abcdefgh = true;
  a.EnabledFunc();  // the fly-back closed the gate; a miss lets the next press through at once
  a.afterDrop(kSettleAfterMissMs, [&a] { a.boolabcdstru(); });
}

const std::vector<GroupRow>& groups() {
  static const std::vector<GroupRow> rows = {
      {"f13",
       {&MyVarStore::shape1_hit, &MyVarStore::shape2_hit, &MyVarStore::shape3_hit, &MyVarStore::shape4_hit},
       &MyVarStore::shape_hit},
      {"f16",
       {&MyVarStore::coin1_hit, &MyVarStore::coin2_hit, &MyVarStore::coin3_hit, &MyVarStore::coin4_hit},
       &MyVarStore::coin_hit},
      {"f21",
       {&MyVarStore::devil1_hit, &MyVarStore::devil2_hit, &MyVarStore::devil3_hit, &MyVarStore::devil4_hit},
       &MyVarStore::devil_hit},
      {"f23", {&MyVarStore::mual_hit, &MyVarStore::girl_hit}, &MyVarStore::hhh},
      {"f25", {&MyVarStore::animal1_hit, &MyVarStore::animal2_hit, &MyVarStore::animal3_hit}, &MyVarStore::animal_hit},
      {"f12",
       {&MyVarStore::pink_hit, &MyVarStore::blue_hit, &MyVarStore::green_hit, &MyVarStore::violet_hit},
       &MyVarStore::diamond_hit},
  };
  return rows;
}

namespace {

// The tool's finish: back to the bar while a door is left, out of the bar after the third.
void keptToolFinish(Ads& a, std::initializer_list<bool MyVarStore::*> uses, void (Ads::*remove)()) {
  bool allDone = std::all_of(uses.begin(), uses.end(), [](auto f) { return MyVar.*f; });
  if (!allDone) {
    a.allhidefun();
    return;
  }
  (a.*remove)();
  a.coomonboo = false;
  a.EnabledFunc();
}

}  // namespace

}  // namespace inventory

namespace game {

// The fly-back: the proxy returns to the press point with a sine ease-in; the latch is released at
// once, the rest when it arrives.
void Ads::allhidefun() {
  auto& stage = pf::eng().stage();
  stage.showPointer();
  DisabledFunc();  // ends an older fly-back first
  stage.stopDrag();
  stage.off(pf::EventType::Release, this, &Ads::hitfunscheck);
  if (auto* proxy = inventory::proxyOf(*this)) {
    startJourney(Journey::FlyBack, [this] { showobjects(); });
    pf::eng().tweens().to(proxy, 0.3, {{pf::Prop::X, double(valx)}, {pf::Prop::Y, double(valy)}}, pf::Ease::SineIn,
                          [this] { arrive(); });
  } else {
    showobjects();
  }
  coomonboo = false;
}

// The end of the fly-back: the proxy parked, every slot shown again (parked ones stay out of view).
void Ads::showobjects() {
  if (auto* proxy = inventory::proxyOf(*this)) proxy->x = inventory::kProxyParkX;
  for (int n = 1; n <= kItemCount; ++n)
    if (auto* slot = inventory::slotOf(*this, n)) slot->visible = true;
  EnabledFunc();
}

// The proxy's journeys. Anything new that would meet one ends it first with its arrival's effects:
// a fly-back's end would open the gate under the new work, a flight's end would be lost with its
// tween when a newer tween takes the proxy over (docs/TIMING.md).
void Ads::startJourney(Journey j, std::function<void()> end) {
  finishJourney();
  journey = j;
  journeyEnd = std::move(end);
}

void Ads::arrive() {
  if (journey == Journey::None) return;
  journey = Journey::None;
  auto end = std::move(journeyEnd);
  journeyEnd = nullptr;
  if (end) end();
}

void Ads::finishJourney() {
  if (journey == Journey::None) return;
  if (auto* proxy = inventory::proxyOf(*this)) pf::eng().tweens().killTweensOf(proxy);
  arrive();
}

void Ads::afterDrop(int64_t ms, std::function<void()> fn) {
  auto& timers = pf::eng().timers();
  auto id = std::make_shared<pf::TimerId>(0);
  *id = timers.setTimeout(ms, [this, id] {
    auto it = std::find_if(dropDelays.begin(), dropDelays.end(), [&](const DropDelay& d) { return d.id == *id; });
    if (it == dropDelays.end()) return;
    auto fn = std::move(it->fn);
    dropDelays.erase(it);
    fn();
  });
  dropDelays.push_back({*id, timers.now() + ms, std::move(fn)});
}

// The drop delays run now, in the order they would have fired (due time, then the order set).
void Ads::settleDrops() {
  auto& timers = pf::eng().timers();
  while (!dropDelays.empty()) {
    auto it = std::min_element(dropDelays.begin(), dropDelays.end(),
                               [](const DropDelay& x, const DropDelay& y) { return x.due < y.due; });
    timers.clear(it->id);
    auto fn = std::move(it->fn);
    dropDelays.erase(it);
    fn();
  }
}

void Ads::settleScene() {
  settleDrops();
  pf::finishMovements(*this);
  finishJourney();
}

// The dragged item is used up: the drag ends and its slot leaves the bar.
void Ads::coomonremo() {
  auto& stage = pf::eng().stage();
  stage.showPointer();
  if (auto* proxy = inventory::proxyOf(*this)) proxy->x = inventory::kProxyParkX;
  stage.stopDrag();
  stage.off(pf::EventType::Release, this, &Ads::hitfunscheck);
  coomonboo = false;
  if (auto pressed = anothermov.lock()) {
    auto it = std::find_if(array.begin(), array.end(), [&](const auto& s) { return s->name == pressed->name; });
    if (it != array.end()) array.erase(it);
    pressed->x = inventory::kParkConsumedX;
  }
  funloop();
}

// The settle delay is over: releases count again, and a group whose places are all filled opens its
// door (only in its own scene, only once).
void Ads::boolabcdstru() {
  abcdefgh = false;
  const std::string scene = currentLabel();
  for (const auto& g : inventory::groups()) {
    if (scene != g.scene || MyVar.*(g.group)) continue;
    if (!std::all_of(g.places.begin(), g.places.end(), [](auto f) { return MyVar.*f; })) continue;
    auto* door = childAs<pf::Clip>("door");
    if (!door) return;  // nothing to open here yet: the group fires at a later resolution
    door->gotoAndPlay(2);
    MyVar.*(g.group) = true;
    return;
  }
}

void Ads::crowbarfun() {
  inventory::keptToolFinish(*this, {&MyVarStore::crowbar1_hit, &MyVarStore::crowbar2_hit, &MyVarStore::crowbar3_hit},
                            &Ads::obj33TakeFun);
}

void Ads::hammerfun() {
  inventory::keptToolFinish(*this, {&MyVarStore::hammer1_hit, &MyVarStore::hammer2_hit, &MyVarStore::hammer3_hit},
                            &Ads::obj20TakeFun);
}

}  // namespace game
