// Calls the install() of every part of the game that has one (see shell/scene_hooks.h), in the
// order world, inventory, props, puzzles, services. The build defines RE_HAS_<FOLDER> for each folder
// with an install.h (CMakeLists.txt), so a new folder is picked up at the next configure.
#include "shell/modules.h"

#ifdef RE_HAS_WORLD
#include "world/install.h"
#endif
#ifdef RE_HAS_INVENTORY
#include "inventory/install.h"
#endif
#ifdef RE_HAS_PROPS
#include "props/install.h"
#endif
#ifdef RE_HAS_PUZZLES
#include "puzzles/install.h"
#endif
#ifdef RE_HAS_SERVICES
#include "services/install.h"
#endif

namespace game {

void installModules() {
#ifdef RE_HAS_WORLD
  world::install();
#endif
#ifdef RE_HAS_INVENTORY
  inventory::install();
#endif
#ifdef RE_HAS_PROPS
  props::install();
#endif
#ifdef RE_HAS_PUZZLES
  puzzles::install();
#endif
#ifdef RE_HAS_SERVICES
  services::install();
#endif
}

}  // namespace game
