// The set-up that brings a scene's fresh content into line with MyVar on every entry.
#pragma once

#include <string_view>

namespace game {
class Ads;
}

namespace world {

// The set-up of a wide view: arrows, the ladder in "f5", hotspots in number order, loose pickups.
void setUpWide(game::Ads& a, std::string_view label);
// The set-up of a close-up: only Down, symbolknow in "f28", loose pickups.
void setUpCloseUp(game::Ads& a, std::string_view label);
// Either of the two, by the scene's kind.
void setUpScene(game::Ads& a, std::string_view label);

// The ladder set up in "f5": sets lader_hit, shows the standing ladder and arms mv21 at once, without
// a move or a new set-up. The item-use code calls it when the ladder is dropped on `hit`.
void ladderSetUp();

}  // namespace world
