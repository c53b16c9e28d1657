// The game's entry points for the backends: register the clip kinds, create the controller, dump state.
#pragma once

#include <memory>
#include <nlohmann/json.hpp>

#include "platform/engine.h"

namespace game {

// Registers every clip kind of the game (safe to call more than once).
void registerKinds();

// Creates the controller `Ads`, puts it on the engine's stage and runs its creation and start-up step.
std::shared_ptr<pf::Clip> start(pf::Engine& engine);

// The whole observable state as one flat JSON object (the runner's dump, the web page's state).
nlohmann::json stateDump(pf::Engine& engine);

}  // namespace game
