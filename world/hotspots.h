// The zoom hotspots mv1..mv31: which wide view holds each, which close-up it opens, and when it has
// nothing left to offer (then it is not armed on entry).
#pragma once

#include <span>
#include <string_view>

#include "shell/my_var.h"

namespace world {

struct HotspotRow {
  int n;                   // mv<n>
  std::string_view scene;  // the wide view that holds it
  std::string_view opens;  // the close-up it leads to
  // True once the close-up has nothing left: the hotspot is then not armed. nullptr: always armed.
  bool (*spent)(const game::MyVarStore&) = nullptr;
  // mv21: armed only once the ladder stands in "f5" (lader_hit), besides the test above.
  bool needsLadder = false;
};

std::span<const HotspotRow> hotspots();
const HotspotRow* hotspotRow(int n);  // nullptr outside 1..31

// Whether a wide view's set-up arms hotspot `h` for the state `v`.
bool armedOnEntry(const HotspotRow& h, const game::MyVarStore& v);

// The instance name "mv<n>" and the handler name "mv<n>Fun" (stable strings).
const char* hotspotName(int n);
const char* hotspotHandlerName(int n);

}  // namespace world
