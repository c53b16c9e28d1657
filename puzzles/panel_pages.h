// The examine panel's seven pages and the prop each one holds (placed on the panel's timeline).
#pragma once

#include <span>
#include <string_view>

namespace puzzles {

struct PageRow {
  int frame;                  // the panel frame of the page (2..8)
  int item;                   // the examined item that opens it
  std::string_view instance;  // `door` where item use reaches the prop as panel.door, else `box`
  std::string_view kind;      // the prop kind
};

std::span<const PageRow> pageRows();

// Puts every page's prop on its frame of the panel, centred on the page.
void placePageProps();

}  // namespace puzzles
