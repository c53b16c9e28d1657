// Everything the game keeps on the player's device, one row per stored value: the store's name, the
// key, and what it holds in the player's words. The game opens its stores by these names; the privacy
// page (app/pages.cpp) lists these rows, and a test plays a whole game and finds nothing written
// that is not here (tests/unit/test_walkthrough.cpp). A new stored value is a new row.
//
// This header includes only the standard library, so the page maker can be built from it alone.
#pragma once

#include <array>
#include <string_view>

namespace game {

struct StoredValue {
  std::string_view store;  // the store's name (a file NAME.json on the desktop, a key of the browser's local storage)
  std::string_view key;
  std::string_view holds;  // what it holds, for the player
};

inline constexpr StoredValue kAdvertisingSwitch{
    "adFreeVux", "adFree",
    "Whether advertising is switched off: true or false. The game writes false when nothing is stored yet "
    "and never writes true itself."};

inline constexpr std::array<StoredValue, 1> kStoredValues{kAdvertisingSwitch};

}  // namespace game
