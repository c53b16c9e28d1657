// What stands in each close-up (prop kinds by instance name) and which far twins each wide view shows.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "world/scene_layout.h"

namespace world {

struct PropRow {
  std::string_view scene;     // the close-up
  std::string_view instance;  // `door` (the one active prop of a close-up) or `ss` (the second prop of "f9")
  std::string_view kind;      // the near twin's clip kind
  std::string_view farKind;   // its far twin's kind in the wide view ("" = none)
  PropPlace place = kCloseProp;
};

// The props of the close-ups. "f26"'s exit door is the controller's own and is not listed.
std::span<const PropRow> closeUpProps();
// The main prop of a close-up: the one whose far twin the wide view shows (nullptr when none).
const PropRow* farTwinOf(std::string_view closeUp);

// The far twin in a wide view, drawn in the box of hotspot `n`.
struct FarTwin {
  int hotspot;
  std::string_view wide;     // the wide view
  std::string_view closeUp;  // the close-up whose prop it mirrors
  std::string_view kind;
  std::string instance;  // "far_<close-up>"
  PropPlace place;
};
// Every far twin, in hotspot order.
std::span<const FarTwin> farTwins();

}  // namespace world
