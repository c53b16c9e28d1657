// The more-games panel's set-up, its press animation and the store pages it opens.
#include "services/more_games.h"

#include "platform/engine.h"
#include "platform/place_rows.h"
#include "services/settings.h"
#include "shell/ads.h"

namespace services {

namespace {
// Entries and buttons in one row, in the panel's own coordinates (layout::kMoreGamesPanel).
constexpr pf::Rect kEntry{0, 0, 84, 72};
constexpr double kEntryStep = 92;
constexpr pf::Rect kYes{368, 0, 56, 72}, kRate{436, 0, 56, 72}, kNo{504, 0, 56, 72};

}  // namespace

// First frame: the list of games, the rate button, the entries with their indices, yes and no.
void MoreGamesPanel::onCreate() {
  for (size_t i = 0; i < settings::linkArr.size() && i < 5; ++i) linkArr[i] = std::string(settings::linkArr[i]);
  if (auto* r = child("rateBtn"); r && game::adsExists())
    r->on(pf::EventType::Press, &game::ads(), &game::Ads::rateAppFun);
  for (int i = 1; i <= 4; ++i) {
    std::string name = "b" + std::to_string(i);
    auto* b = child(name);
    if (!b) continue;
    scales[name] = {b->scaleX, b->scaleY};
    b->mouseChildren = false;  // reacts as one whole
    b->buttonMode = true;
    aa[name] = i;
    b->on(pf::EventType::Press, this, &MoreGamesPanel::downFun);
  }
  for (const char* name : {"yes", "rateBtn", "no"}) {
    auto* b = child(name);
    if (!b) continue;
    scales[name] = {b->scaleX, b->scaleY};
    b->buttonMode = true;
    if (std::string(name) == "no")
      b->on(pf::EventType::Press, this, &MoreGamesPanel::popn);
    else
      b->on(pf::EventType::Press, this, &MoreGamesPanel::popy);
  }
}

// The scale drops by 0.3 at once and springs back over 0.2 s, overshooting a little.
void MoreGamesPanel::pressAnimation(pf::Node* n) {
  auto it = scales.find(n->name);
  if (it == scales.end()) return;
  auto [sx, sy] = it->second;
  n->scaleX = sx - 0.3;
  n->scaleY = sy - 0.3;
  pf::eng().tweens().to(n, 0.2, {{pf::Prop::ScaleX, sx}, {pf::Prop::ScaleY, sy}}, pf::Ease::BackOut);
}

void MoreGamesPanel::downFun(pf::Event& e) {
  pf::Node* n = e.currentTarget;
  if (!n) return;
  pressAnimation(n);
  auto it = aa.find(n->name);
  if (it == aa.end()) return;
  if (auto* b = pf::eng().services().browser) b->open(std::string(settings::APP_PAGE_PREFIX) + linkArr[it->second]);
}

void MoreGamesPanel::popy(pf::Event& e) {
  if (e.currentTarget) pressAnimation(e.currentTarget);
}

void MoreGamesPanel::popn(pf::Event& e) {
  if (e.currentTarget) pressAnimation(e.currentTarget);
}

namespace {
constexpr pf::Rect entry(int i) {
  pf::Rect r = kEntry;
  r.x = (i - 1) * kEntryStep;
  return r;
}
constexpr pf::KindRow kPanel{
    .name = "MoreGamesPanel",
    .children = {pf::placeAt("b1", entry(1), "moreGames.entry"), pf::placeAt("b2", entry(2), "moreGames.entry"),
                 pf::placeAt("b3", entry(3), "moreGames.entry"), pf::placeAt("b4", entry(4), "moreGames.entry"),
                 pf::placeAt("yes", kYes, "moreGames.yes"), pf::placeAt("rateBtn", kRate, "moreGames.rate"),
                 pf::placeAt("no", kNo, "moreGames.no")},
    .extent = {0, 0, kNo.x + kNo.w, kEntry.h},
    .make = &pf::makeClipOf<MoreGamesPanel>,
};
}  // namespace

void registerMoreGamesPanel() {
  pf::KindRegistry::instance().add(pf::kindOf(kPanel));
}

}  // namespace services
