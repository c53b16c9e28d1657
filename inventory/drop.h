// The release of a drag: the release guard, the use rules, and the miss path.
#pragma once

#include "platform/node.h"
#include "shell/ads.h"

namespace inventory {

// How long releases are ignored after a resolution: after a use, and after a miss.
constexpr int kSettleAfterUseMs = 300;
constexpr int kSettleAfterMissMs = 100;

// `hitfunscheck`: resolves the release of a drag.
void hitfunscheck(game::Ads& a, pf::Event& e);

// No rule held: a counted piece goes back onto its stack and the item flies back.
void missPath(game::Ads& a);

}  // namespace inventory
