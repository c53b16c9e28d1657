// What the game does in code rather than in a table that the analysis can read: when an examined item
// leaves the bar (the removal operations in inventory/removals.cpp), and the one scene whose entry
// sets a flag (world/setup.cpp). The model builder checks these rows against the tables they touch,
// and the full-game test (tests/unit/test_analysis_route.cpp) against the running game.
#pragma once

#include <vector>

#include "props/prop_row.h"
#include "shell/my_var.h"

namespace analysis::room {

using Flag = bool game::MyVarStore::*;
using Marker = int game::MyVarStore::*;

// An examined item and the removal that takes it out of the bar once all of `when` hold.
struct RemovalRow {
  int item;
  props::RootCall op;  // the operation the pickups and locks call (props/root_ops.h)
  std::vector<Flag> when;
  std::vector<Marker> whenPieces;  // piece markers that must be 1
};
const std::vector<RemovalRow>& removalRows();

// Entering a scene sets a flag (the clue of the shape lock is part of the picture of "f28").
struct EntryRow {
  const char* scene;
  Flag sets;
};
const std::vector<EntryRow>& entryRows();

}  // namespace analysis::room
