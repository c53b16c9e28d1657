// The room as a puzzle: what the tables allow from a state of the game, and whether the exit door
// can still be reached from it.
#pragma once

#include <string>

namespace game {
class Ads;
}

namespace analysis {

struct Verdict {
  bool ok = true;
  std::string why;  // when not ok: what is wrong, for a breach report
};

// Whether the end screen can still be reached from the game's current state (the store, the bar and
// the scene). Fast enough to ask after every input event.
Verdict canFinish(const game::Ads& a);

// Whether every item is in exactly one place: in the world, in the bar (shown and pressable when
// scrolled into view), or used.
Verdict itemPlaces(const game::Ads& a);

// Whether nothing of the bar moves on a timer and no press is being handled (no flight, fly-back,
// reflow or scroll step, no drag, no drop settling, the gate open). itemPlaces checks how the bar
// shows its items only then; what the store and the bar hold it checks after any event.
bool settled(const game::Ads& a);

}  // namespace analysis
