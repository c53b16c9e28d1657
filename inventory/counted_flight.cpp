// The counted sets' operations table, and the short flight of a piece whose stack is already in the
// bar: the proxy grows on its way to the middle, shrinks back there and vanishes; then the badge
// counts up. Nothing reflows, and input is blocked for the 0.7 s.
#include <memory>

#include "inventory/bar.h"
#include "inventory/counted_ops.h"
#include "inventory/drop.h"
#include "platform/engine.h"
#include "shell/layout.h"

namespace inventory {

using game::Ads;

const CountedOpsRow* countedOpsOf(int item) {
  static const CountedOpsRow rows[] = {
      {.item = 36,
       .startFun1 = &Ads::LordStartFun1,
       .startTween1 = &Ads::LordStartTween1,
       .startTween2 = &Ads::LordStartTween2,
       .takeFun = &Ads::LordTakeFun},
      {.item = 37,
       .startFun1 = &Ads::LionStartFun1,
       .startTween1 = &Ads::LionStartTween1,
       .startTween2 = &Ads::LionStartTween2,
       .takeFun = &Ads::LionTakeFun,
       .completion = &Ads::Lion_Fun,
       .scene = "f15",
       .holder = "door"},
      {.item = 38,
       .startFun1 = &Ads::KnifeStartFun1,
       .startTween1 = &Ads::KnifeStartTween1,
       .startTween2 = &Ads::KnifeStartTween2,
       .takeFun = &Ads::KnifeTakeFun,
       .completion = &Ads::Knife_Fun,
       .scene = "f14",
       .holder = "door"},
      {.item = 39,
       .startFun1 = &Ads::BiscutStartFun1,
       .startTween1 = &Ads::BiscutStartTween1,
       .startTween2 = &Ads::BiscutStartTween2,
       .takeFun = &Ads::BiscutTakeFun,
       .completion = &Ads::Biscut_Fun,
       .scene = "f9",
       .holder = "ss"},  // the tray keeps its biscuits; the second prop reveals the mual
      {.item = 40,
       .startFun1 = &Ads::KombuStartFun1,
       .startTween1 = &Ads::KombuStartTween1,
       .startTween2 = &Ads::KombuStartTween2,
       .takeFun = &Ads::KombuTakeFun,
       .completion = &Ads::Kombu_Fun,
       .scene = "f29",
       .holder = "door"},
      {.item = 41,
       .startFun1 = &Ads::StickStartFun1,
       .startTween1 = &Ads::StickStartTween1,
       .startTween2 = &Ads::StickStartTween2,
       .takeFun = &Ads::StickTakeFun,
       .completion = &Ads::Stick_Fun,
       .scene = "f24",
       .holder = "door"},
  };
  for (const auto& r : rows)
    if (r.item == item) return &r;
  return nullptr;
}

void shortFlight(Ads& a, int item) {
  if (const auto* ops = countedOpsOf(item)) (a.*(ops->startFun1))();
}

namespace {

using pf::Prop;

void flightEnd(Ads& a, int item);

// Leg one: the gate closes; the proxy shows the stack at the pointer and grows on its way to the
// middle of the screen.
void flightStart(Ads& a, int item) {
  const CountedOpsRow* ops = countedOpsOf(item);
  auto* proxy = proxyOf(a);
  a.startJourney(Ads::Journey::ShortFlight, [&a, item] {
    pf::eng().playSound(kLandSound);
    flightEnd(a, item);
  });
  pf::eng().playSound(kLiftSound);
  a.DisabledFunc();
  if (!proxy) return (a.*(ops->startTween2))();
  proxy->gotoAndStop(item);
  pf::Point p = pointerInRoot(a);
  proxy->x = p.x;
  proxy->y = p.y;
  proxy->alpha = 1;
  pf::eng().tweens().to(proxy->self(), kShortFlightGrowS,
                        {{Prop::X, layout::kShortFlightX},
                         {Prop::Y, layout::kShortFlightY},
                         {Prop::ScaleX, kShortFlightScale},
                         {Prop::ScaleY, kShortFlightScale}},
                        pf::Ease::Default, [&a, ops] { (a.*(ops->startTween1))(); });
}

// Leg two: back to its own size where it stands.
void flightShrink(Ads& a, int item) {
  const CountedOpsRow* ops = countedOpsOf(item);
  auto* proxy = proxyOf(a);
  if (!proxy) return (a.*(ops->startTween2))();
  pf::eng().tweens().to(proxy->self(), kShortFlightShrinkS, {{Prop::ScaleX, 1}, {Prop::ScaleY, 1}}, pf::Ease::Default,
                        [&a, ops] { (a.*(ops->startTween2))(); });
}

// The end: the proxy parked, the badge shows the new count, input flows again.
void flightEnd(Ads& a, int item) {
  if (auto* proxy = proxyOf(a)) proxy->x = kProxyParkFlightX;
  if (const auto* set = countedSetOf(item)) refreshBadge(a, *set);
  a.EnabledFunc();
}

}  // namespace

}  // namespace inventory

namespace game {

using inventory::flightEnd;
using inventory::flightShrink;
using inventory::flightStart;

namespace {
// The last leg is over: the short flight arrives (or, called on its own, its end runs).
void land(Ads& a, int item) {
  if (a.journey == Ads::Journey::ShortFlight)
    a.arrive();
  else
    flightEnd(a, item);
}
}  // namespace

void Ads::startPieceFlight(int item) {
  inventory::shortFlight(*this, item);
}

void Ads::LordStartFun1() {
  flightStart(*this, 36);
}
void Ads::LionStartFun1() {
  flightStart(*this, 37);
}
void Ads::KnifeStartFun1() {
  flightStart(*this, 38);
}
void Ads::BiscutStartFun1() {
  flightStart(*this, 39);
}
void Ads::KombuStartFun1() {
  flightStart(*this, 40);
}
void Ads::StickStartFun1() {
  flightStart(*this, 41);
}

void Ads::LordStartTween1() {
  flightShrink(*this, 36);
}
void Ads::LionStartTween1() {
  flightShrink(*this, 37);
}
void Ads::KnifeStartTween1() {
  flightShrink(*this, 38);
}
void Ads::BiscutStartTween1() {
  flightShrink(*this, 39);
}
void Ads::KombuStartTween1() {
  flightShrink(*this, 40);
}
void Ads::StickStartTween1() {
  flightShrink(*this, 41);
}

void Ads::LordStartTween2() {
  land(*this, 36);
}
void Ads::LionStartTween2() {
  land(*this, 37);
}
void Ads::KnifeStartTween2() {
  land(*this, 38);
}
void Ads::BiscutStartTween2() {
  land(*this, 39);
}
void Ads::KombuStartTween2() {
  land(*this, 40);
}
void Ads::StickStartTween2() {
  land(*this, 41);
}

}  // namespace game
