// The bar's scroll arrows: Up on press, Down on a tap; each step moves the content by five places.
#include "inventory/bar.h"
#include "platform/engine.h"

namespace game {

namespace {
// One step of the content, with input blocked until it ends.
void scrollBy(Ads& a, pf::Node& content, double dy) {
  a.DisabledFunc();
  pf::eng().tweens().to(&content, 0.5, {{pf::Prop::Y, content.y + dy}}, pf::Ease::Default, [&a] { a.endFun(); });
}
}  // namespace

// Arms each arrow while its way is open; an arrow once armed stays armed (each step tests again).
void Ads::arr_Fun() {
  auto* content = inventory::barContent(*this);
  if (!content) return;
  if (auto* up = find("pannals.Up_Arr"); up && content->y > inventory::kScrollUpLimit) {
    up->buttonMode = true;
    up->on(pf::EventType::Press, this, &Ads::udown_fun);
  }
  if (auto* down = find("pannals.Down_Arr"); down && content->y <= inventory::kScrollDownLimit) {
    down->buttonMode = true;
    down->on(pf::EventType::Tap, this, &Ads::ddown_fun);
  }
}

// Up moves the content up, showing the places further down the list.
void Ads::udown_fun() {
  auto* content = inventory::barContent(*this);
  if (content && content->y > inventory::kScrollUpLimit) scrollBy(*this, *content, -inventory::kScrollStep);
}

void Ads::ddown_fun() {
  auto* content = inventory::barContent(*this);
  if (content && content->y < inventory::kScrollDownLimit) scrollBy(*this, *content, inventory::kScrollStep);
}

void Ads::endFun() {
  EnabledFunc();
  arr_Fun();
}

}  // namespace game
