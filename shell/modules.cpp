// Calls the install() of every part of the game (see shell/scene_hooks.h), in the order world,
// inventory, props, puzzles, services. Every part is always there: a missing one fails the build.
#include "shell/modules.h"

#include "inventory/install.h"
#include "props/install.h"
#include "puzzles/install.h"
#include "services/install.h"
#include "world/install.h"

namespace game {

void installModules() {
  world::install();
  inventory::install();
  props::install();
  puzzles::install();
  services::install();
}

}  // namespace game
