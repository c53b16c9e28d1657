// One set-up routine for wide views and one for close-ups, over the scene, hotspot and pickup tables.
#include "world/setup.h"

#include <string>

#include "shell/ads.h"
#include "shell/my_var.h"
#include "world/hotspots.h"
#include "world/navigation.h"
#include "world/pickups.h"
#include "world/scene_layout.h"
#include "world/scenes.h"

namespace world {

namespace {
using game::Ads;

// Shows an arrow armed on press, or hides it.
void arrow(Ads& a, const char* name, bool shown, void (Ads::*fn)(pf::Event&)) {
  pf::Node* b = a.child(name);
  if (!b) return;
  b->visible = shown;
  if (!shown) return;
  b->buttonMode = true;
  b->on(pf::EventType::Press, &a, fn);
}

void armPickups(Ads& a, std::string_view label) {
  for (const auto& row : loosePickups()) {
    if (row.scene != label) continue;
    if (pf::Node* n = a.child(std::string(row.name))) armPickup(a, *n, row);
  }
}

// The close-ups' pickups seen from a wide view: shown while they still lie in their close-up.
void showFarPickups(Ads& a, std::string_view label) {
  for (const auto& far : kFarLoosePlaces) {
    if (far.wide != label) continue;
    const LooseRow* row = loosePickup(far.closeUp, far.name);
    pf::Node* n = a.child("far_" + std::string(far.name));
    if (row && n) n->visible = lying(*row, game::MyVar);
  }
}
}  // namespace

void setUpWide(Ads& a, std::string_view label) {
  const SceneRow* s = sceneRow(label);
  if (!s) return;
  a.stop();
  arrow(a, "Right_btn", !s->right.empty(), &Ads::Right_btnFun);
  arrow(a, "Left_btn", !s->left.empty(), &Ads::Left_btnFun);
  arrow(a, "Down_btn", false, &Ads::Down_btnFun);
  if (label == "f5")
    if (pf::Node* lader = a.child("lader")) lader->visible = game::MyVar.lader_hit;
  for (const auto& h : hotspots()) {
    if (h.scene != label) continue;
    pf::Node* mv = a.child(hotspotName(h.n));
    if (!mv) continue;
    if (armedOnEntry(h, game::MyVar))
      armHotspot(a, *mv, h.n);
    else
      disarmHotspot(*mv, h.n);
  }
  armPickups(a, label);
  showFarPickups(a, label);
}

void setUpCloseUp(Ads& a, std::string_view label) {
  if (!isCloseUp(label)) return;
  a.stop();
  arrow(a, "Right_btn", false, &Ads::Right_btnFun);
  arrow(a, "Left_btn", false, &Ads::Left_btnFun);
  arrow(a, "Down_btn", true, &Ads::Down_btnFun);
  if (label == "f28") game::MyVar.symbolknow = true;  // the shape lock's clue has been seen
  armPickups(a, label);
}

void setUpScene(Ads& a, std::string_view label) {
  if (isWide(label))
    setUpWide(a, label);
  else
    setUpCloseUp(a, label);
}

void ladderSetUp() {
  if (!game::adsExists()) return;
  game::MyVar.lader_hit = true;
  Ads& a = game::ads();
  if (a.currentLabel() != "f5") return;
  if (pf::Node* lader = a.child("lader")) lader->visible = true;
  const HotspotRow* h = hotspotRow(21);
  pf::Node* mv = a.child(hotspotName(21));
  if (h && mv && armedOnEntry(*h, game::MyVar)) armHotspot(a, *mv, 21);
}

}  // namespace world
