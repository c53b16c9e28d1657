// The scenes' calls into the inventory bar.
#include "world/bar_link.h"

#include "shell/ads.h"

namespace world {

void giveToBar(game::Ads& a, int item) {
  a.subtakeInv(item);
}

void refreshBadge(game::Ads& a, int item) {
  using game::Ads;
  struct Badge {
    int item;
    void (Ads::*fn)();
  };
  static constexpr Badge kBadges[] = {{36, &Ads::LordtextFun},   {37, &Ads::LiontextFun},  {38, &Ads::KnifetextFun},
                                      {39, &Ads::BiscuttextFun}, {40, &Ads::KombutextFun}, {41, &Ads::SticktextFun}};
  // Items in the table are distinct, so at most one badge function runs, called on the controller
  // through its member pointer. An item outside 36..41 matches no entry and refreshes nothing.
  for (const auto& b : kBadges)
    if (b.item == item) (a.*b.fn)();
}

}  // namespace world
