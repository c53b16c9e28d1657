// Plugs the inventory into the controller: the bar's set-up, the press on a slot, the drop.
#pragma once

namespace inventory {

void install();

}  // namespace inventory
