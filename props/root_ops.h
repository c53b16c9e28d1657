// The controller's operations that props call besides the input gate: handing an item to the
// player, finishing a tool use, taking a used-up examined item out of the bar, and the counted sets.
// The composition root connects them to the controller (assembly/prop_ops.cpp); the props' tests put
// recording versions in their place.
#pragma once

#include "platform/plain_fn.h"

namespace props {

struct RootOps {
  pf::PlainFn<void(int)> subtakeInv;          // the one way an item N reaches the player
  pf::PlainFn<void()> crowbarfun, hammerfun;  // a kept tool's use is finished
  pf::PlainFn<void()> mummyfun, jarfun, mugfun, dollfun, ganfun, magnetfun, paperfun;
  // Counted sets, by the set's item number (36 lords .. 41 sticks): the badge refresh
  // (LordtextFun, LiontextFun, ...) and the short flight (LordStartFun1, LionStartFun1, ...).
  pf::PlainFn<void(int)> settextFun, setStartFun1;
};

RootOps& rootOps();

}  // namespace props
