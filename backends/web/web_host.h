// The game in the page: services, engine and game wired together, fed by requestAnimationFrame
// and the page's pointer, network and lifecycle events.
#pragma once

#include <memory>

namespace web {

// Builds the game and starts the animation-frame loop; returns at once (the page keeps running).
void runGame();

}  // namespace web
