// The composition root: the one place that knows every folder. It registers the painters, lets every
// part of the game put its tables on the controller's steps (see shell/scene_hooks.h) in the order
// world, props, puzzles, services, places the exit door, builds the controller's own kinds, connects
// the props' calls on the controller, and refuses to start with anything missing.
#include <stdexcept>
#include <string>

#include "art/painters.h"
#include "assembly/prop_ops.h"
#include "platform/clip.h"
#include "props/install.h"
#include "puzzles/install.h"
#include "services/install.h"
#include "shell/game.h"
#include "shell/hud_kinds.h"
#include "shell/layout.h"
#include "shell/scene_hooks.h"
#include "world/install.h"

namespace game {

namespace {
// The exit door of "f26", above the rest of that scene's content.
void placeExitDoor() {
  pf::Placement door;
  door.name = "door";
  door.kind = "ExitDoorClip";
  door.x = layout::kExitDoor.x;
  door.y = layout::kExitDoor.y;
  addScenePlacement("f26", door, 100);
}
}  // namespace

void registerKinds() {
  static bool done = false;  // once per process, on every target
  if (done) return;
  art::registerPainters();
  world::install();
  props::install();
  puzzles::install();
  services::install();
  placeExitDoor();
  registerShellKinds();
  assembly::connectPropOps();
  // Every kind and painter the game uses must be there: a missing one stops the start, named.
  auto missing = pf::missingReferences();
  if (!missing.empty()) {
    std::string text = "the game is incomplete:";
    for (const auto& m : missing) text += "\n  " + m;
    throw std::runtime_error(text);
  }
  done = true;
}

}  // namespace game
