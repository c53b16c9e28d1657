// The prop table: every prop kind's row, and the registration of each row as a clip kind (the near
// twin, and the far twin where the row has one).
#pragma once

#include <string_view>
#include <vector>

#include "props/prop_row.h"

namespace props {

// The rows of each family (one file each).
std::vector<PropRow> revealRows();    // item-revealing props and the simple tap-to-open containers
std::vector<PropRow> twoPhaseRows();  // socket boxes, frame switches, single rests
std::vector<PropRow> socketRows();    // the 23 sockets and the paper page's holder

// Keeps a row for the process (kinds refer to it) and registers its clip kinds; a row of the same
// kind replaces the earlier one. Other folders (the puzzles) add their rows the same way.
const PropRow& addRow(PropRow row);
// Every row added so far, in the order added.
std::vector<const PropRow*> propRows();
const PropRow* rowByKind(std::string_view kind);

// The one-frame clip that pictures a placed piece (d1..d4, b1..b4, the gems): kind
// "PropPicture.<N>", painted by "item.<N>". Registered on demand by addRow.
std::string pictureKind(int item);

}  // namespace props
