// Finding the bar's parts, and taking a named slot out of the bar.
#include "inventory/bar.h"

#include <algorithm>

#include "platform/engine.h"

namespace inventory {

pf::Node* barContent(game::Ads& a) {
  return a.find("pannals.content");
}

// Looks among the content's children, not in `array`, so a slot removeFromBar() has parked can
// still be found. Null when the content or the slot is absent.
game::SlotClip* slotOf(game::Ads& a, int n) {
  pf::Node* content = barContent(a);
  return content ? content->childAs<game::SlotClip>("md" + std::to_string(n)) : nullptr;
}

pf::Node* anchorOf(game::Ads& a, int i) {
  pf::Node* content = barContent(a);
  return content ? content->child("nn" + std::to_string(i)) : nullptr;
}

game::ItemProxyClip* proxyOf(game::Ads& a) {
  return a.childAs<game::ItemProxyClip>("called");
}

pf::Clip* panelOf(game::Ads& a) {
  return a.childAs<pf::Clip>("panel");
}

int itemOfSlotName(const std::string& name) {
  // Three or four characters leave room for one or two digits after "md". "md7" gives 7 and "md42"
  // gives 42, while "md43" passes here but fails the range check at the end.
  if (name.size() < 3 || name.size() > 4 || name.compare(0, 2, "md") != 0) return 0;
  int n = 0;
  for (size_t i = 2; i < name.size(); ++i) {
    if (name[i] < '0' || name[i] > '9') return 0;
    n = n * 10 + (name[i] - '0');
  }
  return n >= 1 && n <= game::kItemCount ? n : 0;
}

// Membership is decided by `array` alone, wherever the slot stands.
bool inBar(const game::Ads& a, int n) {
  const std::string name = "md" + std::to_string(n);
  return std::any_of(a.array.begin(), a.array.end(), [&](const auto& s) { return s->name == name; });
}

void removeFromBar(game::Ads& a, int n) {
  auto* slot = slotOf(a, n);
  if (slot) slot->x = kParkRemovedX;
  const std::string name = "md" + std::to_string(n);
  auto it = std::find_if(a.array.begin(), a.array.end(), [&](const auto& s) { return s->name == name; });
  // Nothing left the bar, so there is no gap to close.
  if (it == a.array.end()) return;
  a.array.erase(it);
  // Runs after the erase, so the reflow works on the remaining slots.
  a.funloop();
}

pf::Point pointerInRoot(game::Ads& a) {
  return a.globalToLocal(pf::eng().stage().pointer());
}

}  // namespace inventory
