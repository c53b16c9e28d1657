// Fills the controller's hooks with the inventory's handlers, and the operations the props call.
#include "inventory/install.h"

#include "inventory/counted_ops.h"
#include "inventory/counted_sets.h"
#include "inventory/drop.h"
#include "inventory/slot_press.h"
#include "props/root_ops.h"
#include "shell/ads.h"
#include "shell/scene_hooks.h"
#include "world/pickups.h"

namespace inventory {

namespace {

void fillPropOps() {
  using game::ads;
  auto& ops = props::rootOps();
  ops.subtakeInv = [](int n) { ads().subtakeInv(n); };
  ops.crowbarfun = [] { ads().crowbarfun(); };
  ops.hammerfun = [] { ads().hammerfun(); };
  ops.mummyfun = [] { ads().mummyfun(); };
  ops.jarfun = [] { ads().jarfun(); };
  ops.mugfun = [] { ads().mugfun(); };
  ops.dollfun = [] { ads().dollfun(); };
  ops.ganfun = [] { ads().ganfun(); };
  ops.magnetfun = [] { ads().magnetfun(); };
  ops.paperfun = [] { ads().paperfun(); };
  ops.settextFun = [](int item) {
    if (const auto* set = countedSetOf(item)) refreshBadge(ads(), *set);
  };
  ops.setStartFun1 = [](int item) { shortFlight(ads(), item); };
}

}  // namespace

void install() {
  auto& h = game::hooks();
  h.inventrys = [](game::Ads& a) { inventrys(a); };
  h.pannalscontentclicks = [](game::Ads& a, pf::Event& e) { pannalscontentclicks(a, e); };
  h.hitfunscheck = [](game::Ads& a, pf::Event& e) { hitfunscheck(a, e); };
  // A second piece of a carried set shows the short flight; the badge counts up at its end.
  world::countedPieceFlight() = [](game::Ads& a, int item) { shortFlight(a, item); };
  fillPropOps();
}

}  // namespace inventory
