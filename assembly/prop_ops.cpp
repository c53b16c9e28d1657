// The operations the props call on the controller (props/root_ops.h), connected once to the
// controller's members. The props' tests put recording versions in their place.
#include "assembly/prop_ops.h"

#include "inventory/counted_sets.h"
#include "props/root_ops.h"
#include "shell/ads.h"

namespace assembly {

void connectPropOps() {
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
    if (const auto* set = inventory::countedSetOf(item)) inventory::refreshBadge(ads(), *set);
  };
  ops.setStartFun1 = [](int item) { ads().startPieceFlight(item); };
}

}  // namespace assembly
