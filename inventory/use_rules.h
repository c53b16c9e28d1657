// The ordered item-use rules, tested on every resolved release before the miss path.
#pragma once

#include <cstdint>
#include <span>

#include "shell/my_var.h"

namespace game {
class Ads;
}

namespace inventory {

// What happens to the dragged item when its rule fires.
enum class UseKind : uint8_t {
  Keep,     // a tool that serves three doors: hidden while its door opens, back in the bar after
  Consume,  // used up: the slot leaves the bar at once
  Piece,    // a piece of a counted set: placed, and the stack flies back lighter by one
};

// What the dragged item's box must overlap.
enum class UseTarget : uint8_t {
  DoorHit,       // `door.hit`, the active prop of the scene
  RootHit,       // the root-level `hit` (the ladder's place in "f5")
  PanelDoorHit,  // `panel.door.hit`, the active prop of the open page
  PanelDoor,     // the whole `panel.door` (the paper page)
};

// A condition on the door's child that the effect addresses.
enum class PartIs : uint8_t {
  Any,
  Idle,    // a socket (or place) clip on its frame 1
  Hidden,  // a picture not shown yet
};

enum class UseEffect : uint8_t {
  StartDoor,    // the door plays from frame 2
  StartPart,    // the door's socket `part` plays from frame 2
  ShowPart,     // the door's picture `part` is shown
  StandLadder,  // the ladder stands in "f5" and its hotspot works at once
};

// The effects that have no movement of their own: a piece set into its place shows at once and is
// heard seating; the ladder is heard standing against the shelf. A door or socket that is started
// is heard through its own movement (its row's sounds).
inline constexpr const char* kPlacedSound = "socket";
inline constexpr const char* kLadderSound = "land";

using UseFlag = bool game::MyVarStore::*;

struct UseRule {
  int n = 0;                    // the rule's number, its place in the order
  int item = 0;                 // the dragged item
  const char* scene = nullptr;  // scene rules: the scene shown (and the examine panel closed)
  int panelFrame = 0;           // page rules: the panel's frame
  UseTarget target = UseTarget::DoorHit;
  int doorFrame = 0;                // the door stands on this frame (0: any)
  const char* doorLabel = nullptr;  // or on this label
  const char* part = nullptr;       // the door's child that is tested and addressed
  PartIs partIs = PartIs::Any;
  UseFlag unset = nullptr;  // this flag must still be false (the place is free)
  UseKind kind = UseKind::Consume;
  UseFlag sets = nullptr;  // set by the effect
  UseEffect effect = UseEffect::StartDoor;
};

// The 52 rules in their order.
std::span<const UseRule> useRules();

// Tests the use rules in their order against the item on the proxy where it was dropped; the first
// rule whose conditions all hold fires its effect (keep, consume or piece) and no other is tested.
// Returns whether one fired. With no rule holding, the caller takes the miss path.
bool fireUseRule(game::Ads& a);

// The first rule that holds for the drop now, without firing it (nullptr: a miss).
const UseRule* matchUseRule(game::Ads& a);

}  // namespace inventory
