// The release of a drag: the release guard, the use rules, and the miss path.
#pragma once

#include <vector>

#include "platform/node.h"
#include "shell/ads.h"
#include "shell/my_var.h"

namespace inventory {

// How long releases are ignored after a resolution: after a use, and after a miss.
constexpr int kSettleAfterUseMs = 300;
constexpr int kSettleAfterMissMs = 100;

// `hitfunscheck`: resolves the release of a drag.
void hitfunscheck(game::Ads& a, pf::Event& e);

// No rule held: a counted piece goes back onto its stack and the item flies back.
void missPath(game::Ads& a);

// The groups that open their door once every place is filled, each in its own scene (the settle's
// group completions, boolabcdstru).
struct GroupRow {
  const char* scene;
  std::vector<bool game::MyVarStore::*> places;
  bool game::MyVarStore::*group;
};
const std::vector<GroupRow>& groups();

}  // namespace inventory
