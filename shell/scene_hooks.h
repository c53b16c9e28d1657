// Where the other parts of the game put their content on the controller's steps: scene content per
// step, a set-up per scene, and the examine panel's pages.
//
// How a folder plugs in: give it a header <folder>/install.h declaring `namespace <folder> { void
// install(); }` (world, props, puzzles, services) and call it from the composition root
// (assembly/assemble.cpp, game::registerKinds), which runs every install() once per process before it
// builds the controller's kind, so placements added there are part of the steps.
//
// Order on each entry into a scene step: the step's content and (at the first entry of a game) the
// HUD are created, then the controller's own part of the set-up runs (for "main": the hint dialog as
// the offer stands, walk_btn, blockAds, rateBtn, DragClip cleared, coomonfunscalls), then the scene's
// set-up below.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/clip.h"
#include "platform/node.h"

namespace game {

class Ads;

// Adds scene content to one scene step ("main", "f1".."f39"). `from`/`to` of the placement are set
// from the label. Content lies under the HUD; among a step's content, a higher depth lies above, and
// equal depths keep the order they were added in. An unknown label is a loud error.
void addScenePlacement(const std::string& label, pf::Placement p, int depth = 0);

// Takes a placement out of a scene step again (nothing if it is not there).
void removeScenePlacement(const std::string& label, const std::string& name);

// Adds a child to the examine panel's pages: `from`/`to` are the panel frames it lives on (2..8), so
// closing the panel (frame 1) discards it and the next opening creates it afresh. The close button
// stays on top. A placement of the same name and frame range replaces the earlier one.
void addPanelPlacement(pf::Placement p);
const std::vector<pf::Placement>& panelPlacements();

// The scene's set-up, run on every entry to the step (replaces an earlier one for the label).
void setSceneSetup(const std::string& label, std::function<void(Ads&)> fn);

// The registry as the controller reads it.
struct ScenePlacement {
  std::string label;
  pf::Placement placement;
  int depth = 0;
};
const std::vector<ScenePlacement>& scenePlacements();  // in depth order
const std::function<void(Ads&)>* sceneSetup(const std::string& label);

}  // namespace game
