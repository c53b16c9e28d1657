// Where the gem puzzle's clue hangs: a small framed picture of the solved board in the painting wall.
#pragma once

#include "platform/geometry.h"

namespace puzzles {

// In "f1", on the wall between the tall cabinet and the sconce, clear of the hotspots and the HUD.
inline constexpr const char* kGemClueScene = "f1";
inline constexpr pf::Rect kGemClueBox{626, 80, 134, 124};

// Hangs the picture (`gemclue`, painter "clue.gem", takes no input) in its wide view.
void placeGemClue();

}  // namespace puzzles
