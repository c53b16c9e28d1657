// The controller's operations that props call besides the input gate: handing an item to the
// player, finishing a tool use, taking a used-up examined item out of the bar, and the counted sets.
// The composition root connects them to the controller (assembly/prop_ops.cpp); the props' tests put
// recording versions in their place.
#pragma once

#include <functional>

namespace props {

struct RootOps {
  std::function<void(int)> subtakeInv;          // the one way an item N reaches the player
  std::function<void()> crowbarfun, hammerfun;  // a kept tool's use is finished
  std::function<void()> mummyfun, jarfun, mugfun, dollfun, ganfun, magnetfun, paperfun;
  // Counted sets, by the set's item number (36 lords .. 41 sticks): the badge refresh
  // (LordtextFun, LiontextFun, ...) and the short flight (LordStartFun1, LionStartFun1, ...).
  std::function<void(int)> settextFun, setStartFun1;
};

RootOps& rootOps();

}  // namespace props
