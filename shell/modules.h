// The folders of the game beyond the shell plug in here (see shell/scene_hooks.h); the body is the
// composition root's (assembly/modules.cpp).
#pragma once

namespace game {

// Runs world::install(), props::install(), puzzles::install(), services::install(), then connects the
// props' calls on the controller.
void installModules();

}  // namespace game
