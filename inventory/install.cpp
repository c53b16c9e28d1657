// Fills the controller's hooks with the inventory's handlers.
#include "inventory/install.h"

#include "inventory/drop.h"
#include "inventory/slot_press.h"
#include "shell/scene_hooks.h"

namespace inventory {

void install() {
  auto& h = game::hooks();
  h.inventrys = [](game::Ads& a) { inventrys(a); };
  h.pannalscontentclicks = [](game::Ads& a, pf::Event& e) { pannalscontentclicks(a, e); };
  h.hitfunscheck = [](game::Ads& a, pf::Event& e) { hitfunscheck(a, e); };
}

}  // namespace inventory
