// The composition root's first step: every part of the game puts its tables on the controller's
// steps (see shell/scene_hooks.h), in the order world, inventory, props, puzzles, services; then the
// props' calls on the controller are connected. Every part is always there: a missing one fails the
// build.
#include "shell/modules.h"

#include "assembly/prop_ops.h"
#include "props/install.h"
#include "puzzles/install.h"
#include "services/install.h"
#include "world/install.h"

namespace game {

void installModules() {
  world::install();
  props::install();
  puzzles::install();
  services::install();
  assembly::connectPropOps();
}

}  // namespace game
