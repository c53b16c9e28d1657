// The examine panel's seven pages and the prop each one holds (placed on the panel's timeline).
#pragma once

#include <string>
#include <vector>

namespace puzzles {

struct PageRow {
  int frame;             // the panel frame of the page (2..8)
  int item;              // the examined item that opens it
  std::string instance;  // `door` where item use reaches the prop as panel.door, else `box`
  std::string kind;      // the prop kind
};

const std::vector<PageRow>& pageRows();

// Puts every page's prop on its frame of the panel, centred on the page.
void placePageProps();

}  // namespace puzzles
