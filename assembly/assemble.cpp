// The composition root: the one place that knows every folder. It registers the painters, lets every
// part of the game put its tables on the controller's steps (see shell/scene_hooks.h) in the order
// world, props, puzzles, services, places the exit door, builds the controller's own kinds, connects
// the props' calls on the controller, and refuses to start with anything missing.
#include <stdexcept>
#include <string>
#include <vector>

#include "art/painters.h"
#include "art/sounds.h"
#include "assembly/prop_ops.h"
#include "inventory/bar.h"
#include "inventory/use_rules.h"
#include "platform/clip.h"
#include "platform/place_rows.h"
#include "props/install.h"
#include "props/prop_table.h"
#include "puzzles/dial_locks.h"
#include "puzzles/gem_puzzle.h"
#include "puzzles/install.h"
#include "services/install.h"
#include "shell/ads.h"
#include "shell/game.h"
#include "shell/hud_kinds.h"
#include "shell/layout.h"
#include "shell/scene_hooks.h"
#include "world/hotspots.h"
#include "world/install.h"
#include "world/scenes.h"

namespace game {

namespace {
// The exit door of "f26", above the rest of that scene's content.
void placeExitDoor() {
  addScenePlacement(
      "f26",
      pf::placementOf({.name = "door", .kind = "ExitDoorClip", .x = layout::kExitDoor.x, .y = layout::kExitDoor.y}),
      100);
}
// The kind placed as `name` on a scene's step or on a panel page, if any.
const pf::ClipKind* placedKind(const std::string& label, const std::string& name) {
  for (const auto& sp : scenePlacements())
    if (sp.label == label && sp.placement.name == name) return pf::KindRegistry::instance().get(sp.placement.kind);
  return nullptr;
}
const pf::ClipKind* pageKind(int frame, const std::string& name) {
  for (const auto& p : panelPlacements())
    if (p.name == name && p.from <= frame && (p.to == 0 || frame <= p.to))
      return pf::KindRegistry::instance().get(p.kind);
  return nullptr;
}
bool hasChild(const pf::ClipKind& k, const std::string& name) {
  for (const auto& c : k.children)
    if (c.name == name) return true;
  return false;
}
bool sceneHas(const std::string& label, const std::string& name) {
  for (const auto& sp : scenePlacements())
    if (sp.label == label && sp.placement.name == name) return true;
  return false;
}

// What the tables refer to by step label, instance name or label of a clip, checked against what the
// folders put on the steps: the scenes' exits and hotspots, and every use rule's target.
std::vector<std::string> tableProblems() {
  std::vector<std::string> out;
  auto label = [&](std::string_view l, const std::string& where) {
    if (!l.empty() && frameOfLabel(std::string(l)) == 0) out.push_back(where + ": no step \"" + std::string(l) + "\"");
  };
  for (const auto& s : world::scenes()) {
    const std::string where = "scene \"" + std::string(s.label) + "\"";
    label(s.label, where);
    label(s.right, where + ", Right");
    label(s.left, where + ", Left");
    label(s.down, where + ", Down");
  }
  for (const auto& h : world::hotspots()) {
    const std::string where = "hotspot mv" + std::to_string(h.n);
    label(h.scene, where);
    label(h.opens, where + " opens");
    if (!sceneHas(std::string(h.scene), "mv" + std::to_string(h.n))) out.push_back(where + ": not placed in its scene");
  }
  for (const auto& r : inventory::useRules()) {
    const std::string where = "use rule " + std::to_string(r.n);
    if (r.target == inventory::UseTarget::RootHit) {
      if (!r.scene || !sceneHas(r.scene, "hit")) out.push_back(where + ": no root-level \"hit\" in its scene");
      continue;
    }
    const pf::ClipKind* door = r.scene ? placedKind(r.scene, "door") : pageKind(r.panelFrame, "door");
    if (r.scene) label(r.scene, where);
    if (!door) {
      out.push_back(where + ": no \"door\" where it applies");
      continue;
    }
    if (r.target != inventory::UseTarget::PanelDoor && !hasChild(*door, "hit"))
      out.push_back(where + ": the door \"" + door->name + "\" has no \"hit\"");
    if (r.part && !hasChild(*door, r.part))
      out.push_back(where + ": the door \"" + door->name + "\" has no \"" + r.part + "\"");
    if (r.doorLabel && !door->labels.count(r.doorLabel))
      out.push_back(where + ": the door \"" + door->name + "\" has no label \"" + r.doorLabel + "\"");
  }
  return out;
}

// Every sound the game names must be in the sound table: the kinds' frames and controls, the covers
// of the prop rows, the locks, and the moments written in code (flights, placements, rotor, room).
std::vector<std::string> soundProblems() {
  std::vector<std::string> out;
  auto check = [&](const std::string& name, const std::string& where) {
    if (!name.empty() && !art::soundRecipe(name)) out.push_back(where + ": no sound \"" + name + "\"");
  };
  auto& kinds = pf::KindRegistry::instance();
  for (const auto& name : kinds.names()) {
    const pf::ClipKind* k = kinds.get(name);
    for (const auto& [frame, s] : k->sounds) check(s, "kind \"" + name + "\", frame " + std::to_string(frame));
    for (const auto& c : k->children) check(c.pressSound, "kind \"" + name + "\", child \"" + c.name + "\"");
  }
  for (const auto* row : props::propRows())
    for (const auto& rest : row->rests) check(rest.tap.sound, "prop row \"" + row->kind + "\", " + rest.tap.child);
  for (const auto& lock : puzzles::lockRows())
    for (const auto* s : {&lock.dialSound, &lock.coverSound, &lock.openSound}) check(*s, "lock \"" + lock.name + "\"");
  for (const char* s : {kRoomTone, inventory::kLiftSound, inventory::kLandSound, inventory::kPlacedSound,
                        inventory::kLadderSound, puzzles::kRotorSound})
    check(s, "the game");
  return out;
}

}  // namespace

std::vector<std::string> assemblyProblems() {
  auto out = pf::missingReferences();
  for (auto& p : tableProblems()) out.push_back(std::move(p));
  for (auto& p : soundProblems()) out.push_back(std::move(p));
  return out;
}

void registerKinds() {
  static bool done = false;  // once per process, on every target
  if (done) return;
  art::registerPainters();
  pf::RecordingSound::useLengths(art::soundLengthMs);
  world::install();
  props::install();
  puzzles::install();
  services::install();
  placeExitDoor();
  registerShellKinds();
  assembly::connectPropOps();
  // Every kind and painter the game uses must be there: a missing one stops the start, named.
  auto missing = assemblyProblems();
  if (!missing.empty()) {
    std::string text = "the game is incomplete:";
    for (const auto& m : missing) text += "\n  " + m;
    throw std::runtime_error(text);
  }
  done = true;
}

}  // namespace game
