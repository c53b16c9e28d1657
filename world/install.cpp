// Puts the scene tables on the controller's steps: pictures, far twins, props, loose pickups, the
// ladder place, the hotspots; and one set-up per scene label.
#include "world/install.h"

#include <string>

#include "platform/clip.h"
#include "shell/ads.h"
#include "shell/scene_hooks.h"
#include "world/hotspots.h"
#include "world/navigation.h"
#include "world/pickups.h"
#include "world/scene_contents.h"
#include "world/scene_layout.h"
#include "world/scenes.h"
#include "world/setup.h"

namespace world {

namespace {
// Depths among a scene's content, bottom to top.
enum Depth { kPicture = 0, kProps = 1, kLoose = 2, kHotspots = 3 };

using pf::shapeAt;

pf::Placement clipAt(std::string name, std::string_view kind, PropPlace at) {
  pf::Placement p;
  p.name = std::move(name);
  p.kind = std::string(kind);
  p.x = at.x;
  p.y = at.y;
  p.scale = at.scale;
  return p;
}

void addContent() {
  for (const auto& s : scenes()) {
    std::string label(s.label);
    pf::Placement bg = shapeAt("bg", {0, 0, 960, 540}, "scene." + label);
    bg.mouseEnabled = false;
    game::addScenePlacement(label, bg, kPicture);
  }
  for (const auto& t : farTwins()) {
    pf::Placement p = clipAt(t.instance, t.kind, t.place);
    p.mouseEnabled = false;  // a far twin only shows; the hotspot above it takes the tap
    p.mouseChildren = false;
    game::addScenePlacement(std::string(t.wide), p, kProps);
  }
  for (const auto& prop : closeUpProps()) {
    game::addScenePlacement(std::string(prop.scene), clipAt(std::string(prop.instance), prop.kind, prop.place), kProps);
  }
  for (const auto& row : loosePickups()) {
    const LoosePlace* at = loosePlace(row.scene, row.name);
    if (!at) continue;
    game::addScenePlacement(std::string(row.scene),
                            shapeAt(std::string(row.name), at->box, "item." + std::to_string(row.item)), kLoose);
  }
  // The close-ups' pickups seen from their wide views: pictures only, the hotspot over them opens
  // the close-up where they are taken.
  for (const auto& far : kFarLoosePlaces) {
    const LooseRow* row = loosePickup(far.closeUp, far.name);
    if (!row) continue;
    pf::Placement p = shapeAt("far_" + std::string(far.name), far.box, "item." + std::to_string(row->item));
    p.mouseEnabled = false;
    game::addScenePlacement(std::string(far.wide), p, kLoose);
  }
  // The ladder place in "f5": the drop area and the standing ladder (shown once lader_hit is set).
  pf::Placement hit = shapeAt("hit", kLadderHit);
  hit.mouseEnabled = false;
  game::addScenePlacement("f5", hit, kLoose);
  pf::Placement lader = shapeAt("lader", kLadderStanding, "scene.standingLadder");
  lader.mouseEnabled = false;
  lader.visible = false;
  game::addScenePlacement("f5", lader, kLoose);
  for (const auto& h : hotspots()) {
    const HotspotPlace* at = hotspotPlace(h.n);
    if (!at) continue;
    game::addScenePlacement(std::string(h.scene), shapeAt(hotspotName(h.n), at->box), kHotspots);
  }
}
}  // namespace

void install() {
  addContent();
  for (const auto& s : scenes())
    game::setSceneSetup(std::string(s.label), [label = std::string(s.label)](game::Ads& a) { setUpScene(a, label); });
}

}  // namespace world
