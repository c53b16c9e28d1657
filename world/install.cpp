// Puts the scene tables on the controller's steps: pictures, far twins, props, loose pickups, the
// ladder place, the hotspots; and one set-up per scene label.
#include "world/install.h"

#include <string>

#include "platform/place_rows.h"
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

// One placement among a scene's content: the row's fields, and the texts the tables make.
void put(std::string_view scene, int depth, std::string name, const pf::PlaceRow& row, std::string_view kind = {},
         std::string painter = {}) {
  pf::Placement p = pf::placementOf(row);
  p.name = std::move(name);
  p.kind = kind;
  p.painter = std::move(painter);
  game::addScenePlacement(std::string(scene), std::move(p), depth);
}

// A prop at its place; a far twin only shows, the hotspot above it takes the tap.
constexpr pf::PlaceRow propAt(PropPlace at, bool far) {
  return {.x = at.x, .y = at.y, .scale = at.scale, .mouseEnabled = !far, .mouseChildren = !far};
}
// A picture (no input) or a press area at a box.
constexpr pf::PlaceRow boxAt(Rect box, bool picture) {
  pf::PlaceRow p = pf::placeAt("", box);
  p.mouseEnabled = !picture;
  return p;
}
std::string itemPainter(int item) {
  return "item." + std::to_string(item);
}

void addContent() {
  for (const auto& s : scenes())
    put(s.label, kPicture, "bg", boxAt({0, 0, 960, 540}, true), {}, "scene." + std::string(s.label));
  for (const auto& t : farTwins()) put(t.wide, kProps, t.instance, propAt(t.place, true), t.kind);
  for (const auto& prop : closeUpProps())
    put(prop.scene, kProps, std::string(prop.instance), propAt(prop.place, false), prop.kind);
  for (const auto& row : loosePickups())
    if (const LoosePlace* at = loosePlace(row.scene, row.name))
      put(row.scene, kLoose, std::string(row.name), boxAt(at->box, false), {}, itemPainter(row.item));
  // The close-ups' pickups seen from their wide views: pictures only, the hotspot over them opens
  // the close-up where they are taken.
  for (const auto& far : kFarLoosePlaces)
    if (const LooseRow* row = loosePickup(far.closeUp, far.name))
      put(far.wide, kLoose, "far_" + std::string(far.name), boxAt(far.box, true), {}, itemPainter(row->item));
  // The ladder place in "f5": the drop area and the standing ladder (shown once lader_hit is set).
  put("f5", kLoose, "hit", boxAt(kLadderHit, true));
  pf::PlaceRow lader = boxAt(kLadderStanding, true);
  lader.visible = false;
  put("f5", kLoose, "lader", lader, {}, "scene.standingLadder");
  for (const auto& h : hotspots())
    if (const HotspotPlace* at = hotspotPlace(h.n)) put(h.scene, kHotspots, hotspotName(h.n), boxAt(at->box, false));
}
}  // namespace

void install() {
  addContent();
  for (const auto& s : scenes())
    game::setSceneSetup(std::string(s.label), [label = std::string(s.label)](game::Ads& a) { setUpScene(a, label); });
}

}  // namespace world
