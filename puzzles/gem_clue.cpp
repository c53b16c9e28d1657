// The gem puzzle's clue in its wide view.
#include "puzzles/gem_clue.h"

#include "platform/place_rows.h"
#include "shell/scene_hooks.h"

namespace puzzles {

void placeGemClue() {
  pf::PlaceRow p = pf::placeAt("gemclue", kGemClueBox, "clue.gem");
  p.mouseEnabled = false;  // a picture on the wall: presses go to what lies beneath
  game::addScenePlacement(kGemClueScene, pf::placementOf(p), 1);
}

}  // namespace puzzles
