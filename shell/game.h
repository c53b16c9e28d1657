// The game's entry points for the backends: register the clip kinds, create the controller, dump state.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/state_dump.h"

namespace game {

// Registers every clip kind of the game, once per process (assembly/assemble.cpp). Stops the start
// (std::runtime_error) when assemblyProblems() finds anything.
void registerKinds();

// What the assembled game refers to that is not there: kinds and painters the kinds name, steps the
// scene and hotspot tables name, hotspots not placed, use rules whose door, hit area, part or label is
// missing. One line each, naming it; empty when the game is whole.
std::vector<std::string> assemblyProblems();

// Creates the controller `Ads`, puts it on the engine's stage and runs its creation and start-up step.
std::shared_ptr<pf::Clip> start(pf::Engine& engine);

// The whole observable state as a table of keys (the runner's dump, expect and until, the web page's
// state), read from the engine's game whenever a key is asked for; valid while the engine lives.
pf::StateDump stateDump(pf::Engine& engine);

}  // namespace game
