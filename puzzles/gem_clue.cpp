// The gem puzzle's clue in its wide view.
#include "puzzles/gem_clue.h"

#include "platform/clip.h"
#include "shell/scene_hooks.h"

namespace puzzles {

void placeGemClue() {
  pf::Placement p;
  p.name = "gemclue";
  p.x = kGemClueBox.x;
  p.y = kGemClueBox.y;
  p.box = {0, 0, kGemClueBox.w, kGemClueBox.h};
  p.painter = "clue.gem";
  p.mouseEnabled = false;  // a picture on the wall: presses go to what lies beneath
  game::addScenePlacement(kGemClueScene, p, 1);
}

}  // namespace puzzles
