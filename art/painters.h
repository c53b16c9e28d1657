// The art's entry point: every painter of the game, registered by name (see pf::Painters).
#pragma once

namespace art {

// Registers every painter of the screens, the HUD, the overlays and the world (safe to call again).
void registerPainters();

}  // namespace art
