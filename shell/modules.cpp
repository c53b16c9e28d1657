// Calls the install() of every part of the game that has one (see shell/scene_hooks.h), in the
// order world, inventory, props, puzzles, services.
#include "shell/modules.h"

#if __has_include("world/install.h")
#include "world/install.h"
#define RE_HAS_WORLD 1
#endif
#if __has_include("inventory/install.h")
#include "inventory/install.h"
#define RE_HAS_INVENTORY 1
#endif
#if __has_include("props/install.h")
#include "props/install.h"
#define RE_HAS_PROPS 1
#endif
#if __has_include("puzzles/install.h")
#include "puzzles/install.h"
#define RE_HAS_PUZZLES 1
#endif
#if __has_include("services/install.h")
#include "services/install.h"
#define RE_HAS_SERVICES 1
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
