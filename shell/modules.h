// The folders of the game beyond the shell plug in here (see shell/scene_hooks.h).
#pragma once

namespace game {

// Runs world::install(), inventory::install(), ... for every folder that has an install.h.
void installModules();

}  // namespace game
