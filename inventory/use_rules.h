// The ordered item-use rules, tested on every resolved release before the miss path.
#pragma once

namespace game {
class Ads;
}

namespace inventory {

// Tests the use rules in their order against the item on the proxy where it was dropped; the first
// rule whose conditions all hold fires its effect (keep, consume or piece) and no other is tested.
// Returns whether one fired. With no rule holding, the caller takes the miss path.
bool fireUseRule(game::Ads& a);

}  // namespace inventory
