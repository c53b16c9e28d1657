// The puzzles' part of the game's start-up: the four dial locks and the gem puzzle as prop rows.
#pragma once

namespace puzzles {

void install();

}  // namespace puzzles
