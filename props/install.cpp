// Registers the clip kinds of every prop row of this folder.
#include "props/install.h"

#include "props/prop_table.h"

namespace props {

void install() {
  // Sockets first: their holders place them by kind.
  for (auto* family : {&socketRows, &revealRows, &twoPhaseRows})
    for (auto& row : (*family)()) addRow(std::move(row));
}

}  // namespace props
