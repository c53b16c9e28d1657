// Taking an item: the pick-up flight of the proxy into the bar, and the reflow that re-packs the bar.
#include <algorithm>

#include "inventory/bar.h"
#include "inventory/drop.h"
#include "platform/engine.h"
#include "shell/layout.h"

namespace game {

using pf::Prop;

namespace {

// The three legs of the flight; each closes the gate again, the last one opens it.
void flightDart(Ads& a, std::shared_ptr<pf::Node> proxy) {
  a.DisabledFunc();
  pf::eng().tweens().to(proxy, 0.2, {{Prop::X, layout::kFlightBarX}, {Prop::Y, layout::kFlightBarY}}, pf::Ease::SineIn,
                        [&a] { a.arrive(); });
}

void flightShrink(Ads& a, std::shared_ptr<pf::Node> proxy) {
  a.DisabledFunc();
  pf::eng().tweens().to(proxy, 0.2, {{Prop::ScaleX, 1}, {Prop::ScaleY, 1}}, pf::Ease::Default,
                        [&a, proxy] { flightDart(a, proxy); });
}

void flightGrow(Ads& a, std::shared_ptr<pf::Node> proxy) {
  a.DisabledFunc();
  pf::eng().tweens().to(
      proxy, 0.4,
      {{Prop::X, layout::kFlightBigX}, {Prop::Y, layout::kFlightBigY}, {Prop::ScaleX, 3}, {Prop::ScaleY, 3}},
      pf::Ease::Default, [&a, proxy] { flightShrink(a, proxy); });
}

}  // namespace

// The flight: the item grows to three times its size on the way to the big view point, shrinks back
// there and darts to the bar's first place; then the bar re-packs. Input is blocked for the 0.8 s.
void Ads::subtakeInv(int N) {
  auto* slot = inventory::slotOf(*this, N);
  auto* proxy = inventory::proxyOf(*this);
  if (!slot || !proxy) return;
  finishJourney();

  // An item is in the bar at most once: taking it again moves it to the front instead of doubling it.
  auto it = std::find_if(array.begin(), array.end(), [&](const auto& s) { return s.get() == slot; });
  if (it != array.end()) array.erase(it);
  array.insert(array.begin(), slot->self());
  slot->y = inventory::kSlotStartY;

  proxy->gotoAndStop(N);
  pf::Point p = inventory::pointerInRoot(*this);
  proxy->x = p.x;
  proxy->y = p.y;
  proxy->alpha = 1;
  // The arrival: input flows again, the proxy is parked and the bar re-packs.
  startJourney(Journey::PickUp, [this, proxy = proxy->self()] {
    pf::eng().playSound(inventory::kLandSound);
    EnabledFunc();
    proxy->x = inventory::kProxyParkFlightX;
    funloop();
  });
  pf::eng().playSound(inventory::kLiftSound);
  flightGrow(*this, proxy->self());
}

// Every carried slot goes to its place: x at once, y sliding over 0.5 s.
void Ads::funloop() {
  auto& tw = pf::eng().tweens();
  for (size_t i = 0; i < array.size(); ++i) {
    auto* anchor = inventory::anchorOf(*this, static_cast<int>(i));
    if (!anchor) break;
    array[i]->x = anchor->x;
    tw.to(array[i], 0.5, {{Prop::Y, anchor->y}});
  }
}

}  // namespace game
