// The game's invariants, checked by code against the running game. They apply on the scenes of play
// ("main", "f1".."f39"); elsewhere nothing is checked.
//
//   gate-at-rest         When nothing moves and no delay is pending, the input gate is open (but for
//                        an item left on the pointer by a release in the settle delay, which holds
//                        presses off until the next release drops it); and with no item on the
//                        pointer besides, the press latch (coomonboo) is free.
//                        "Moves" is read from the engine: a tween running, a one-shot delay pending
//                        (the repeating intervals, gid, tInt and a service's countdown, never end by
//                        themselves and do not count), a clip playing that has frame scripts or
//                        behaviour of its own (a prop between its gate frames, the exit door, the fade,
//                        the ad break); a plain clip that only loops its pictures does not count.
//                        The overlays that stay until the player answers (pause, the offline pop-up,
//                        the hint offer, the services' screens) do not change this: their own controls
//                        sit under the gate, so a gate closed under them would leave the player stuck.
//   item-places          Every item is in exactly one place (analysis::itemPlaces), asked at rest.
//   clock-when-playable  The play clock's next tick would count exactly when the player can act on the
//                        room. "Would count": the clock's interval runs and a tick now would count (a
//                        dry run of the tick, its effects undone). "Can act": play is under way (not
//                        the exit sequence), the device is online, the application is in front (on
//                        phones and tablets, the only hosts where the game listens for the background),
//                        and some control of the room (a hotspot, a prop, an arrow, a slot, the
//                        examine panel) is reached by a press at its centre, a closed gate looked
//                        past: the gate only waits out a movement, a cover keeps the player out.
//   can-finish           The end screen can still be reached (analysis::canFinish), asked at rest.
//
// "At rest" is: nothing moves, no delay is pending and no item is on the pointer.
#pragma once

#include <string>
#include <vector>

#include "platform/engine.h"

namespace game {
class Ads;
}

namespace analysis {

struct Breach {
  std::string invariant;  // one of the names below
  std::string detail;     // a fixed phrase naming the kind of breach, then "; " and the particulars
};

inline constexpr const char* kGateAtRest = "gate-at-rest";
inline constexpr const char* kItemPlaces = "item-places";
inline constexpr const char* kClockWhenPlayable = "clock-when-playable";
inline constexpr const char* kCanFinish = "can-finish";

// What only the host knows about the device.
struct HostView {
  bool background = false;  // sent to the background and its window not activated again since
};

std::vector<Breach> checkInvariants(pf::Engine& e, const HostView& host = {});

// The kind of a breach: its invariant and the fixed phrase of its detail. Two breaches of one kind
// are one fault found twice.
std::string breachKind(const Breach& b);

// ---- The pieces the checks are built from (also for the monkey and the tests) ----

// The controller when one of the scenes of play is shown, else nullptr.
game::Ads* playScene(pf::Engine& e);

// What moves or waits, in words ("" when nothing does).
std::string motion(pf::Engine& e);

// Whether the clock's next tick would count (its interval running, and a tick now counting).
bool clockWouldCount(pf::Engine& e, game::Ads& a);

// Whether the player can act on the room; `why` says why not, or what they can press.
bool playerCanAct(pf::Engine& e, game::Ads& a, const HostView& host, std::string* why = nullptr);

}  // namespace analysis
