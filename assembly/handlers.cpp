// The controller's play handlers, connected by direct calls to the folders that own them: the arrows
// to the world's navigation, the slots and the drop to the inventory, the hint button to the offer.
// The controller registers them as its own members (so a second registration changes nothing and
// allremovedfuns withdraws them); their bodies live here, where every folder is in reach.
#include "inventory/drop.h"
#include "inventory/slot_press.h"
#include "shell/ads.h"
#include "world/navigation.h"

namespace game {

void Ads::Right_btnFun(pf::Event& e) {
  world::Right_btnFun(*this, e);
}
void Ads::Left_btnFun(pf::Event& e) {
  world::Left_btnFun(*this, e);
}
void Ads::Down_btnFun(pf::Event& e) {
  world::Down_btnFun(*this, e);
}
void Ads::pannalscontentclicks(pf::Event& e) {
  inventory::pannalscontentclicks(*this, e);
}
void Ads::hitfunscheck(pf::Event& e) {
  inventory::hitfunscheck(*this, e);
}
void Ads::walk_fun(pf::Event&) {
  hintOffer();
}
void Ads::inventrys() {
  inventory::inventrys(*this);
}

}  // namespace game
