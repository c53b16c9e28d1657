// The scenes' entry into the game: scene content, per-scene set-ups and the navigation handlers.
#pragma once

namespace world {

// Adds every scene's content and set-up to the controller's steps and fills the arrow handlers.
// Safe to run more than once.
void install();

}  // namespace world
