// The calls the scenes make into the inventory bar: hand an item over, refresh a stack's badge.
#pragma once

namespace game {
class Ads;
}

namespace world {

// subtakeInv(item) on the controller: the item flies into place 0 of the bar and the bar re-packs.
void giveToBar(game::Ads& a, int item);

// The count badge gtxt of stack slot md<item> (36..41) shows the set's count.
void refreshBadge(game::Ads& a, int item);

}  // namespace world
