// The scenes' calls into the inventory bar.
#include "world/bar_link.h"

#include <string>

#include "platform/text.h"
#include "shell/ads.h"
#include "shell/my_var.h"
#include "world/pickups.h"

namespace world {

namespace {
// The bar's subtakeInv, once the controller has it; until then the item only leaves the scene.
template <class A>
void callSubtakeInv(A& a, int item) {
  if constexpr (requires { a.subtakeInv(item); }) a.subtakeInv(item);
}
}  // namespace

void giveToBar(game::Ads& a, int item) { callSubtakeInv(a, item); }

void refreshBadge(game::Ads& a, int item) {
  const SetRow* set = countedSet(item);
  if (!set) return;
  auto* badge = a.findAs<pf::TextField>("pannals.content.md" + std::to_string(item) + ".gtxt");
  if (badge) badge->text = std::to_string(game::MyVar.*set->count);
}

}  // namespace world
