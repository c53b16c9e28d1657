// The game's sound table: every effect and the room tone, each a short synthesizer recipe
// (platform/synth.h), rendered once at start by the backends. The game names these where each
// effect belongs (a prop row's frames, a lock row, a control's placement); the assembly checks that
// every name it uses is here.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/synth.h"

namespace art {

// The room tone's loudness (RMS) and the most any effect may stand above it: nothing is louder than
// kRoomLevel raised by kHeadroomDb.
constexpr double kRoomLevel = 0.025;
constexpr double kHeadroomDb = 18;
double loudestAllowed();

struct SoundRow {
  std::string_view name;
  pf::synth::Recipe recipe;
};
const std::vector<SoundRow>& sounds();
const pf::synth::Recipe* soundRecipe(const std::string& name);
// How long an effect sounds, in ms (0 for a name not in the table).
int64_t soundLengthMs(const std::string& name);

}  // namespace art
