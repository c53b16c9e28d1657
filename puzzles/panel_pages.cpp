// The examine panel's pages: which prop stands on which page. Each prop lives on its page's frame
// only, so closing the panel discards it and the next opening builds it again from the flags.
#include "puzzles/panel_pages.h"

#include "platform/place_rows.h"
#include "shell/layout.h"
#include "shell/scene_hooks.h"

namespace puzzles {

namespace {
constexpr PageRow kPages[] = {
    {.frame = 2, .item = 32, .instance = "door", .kind = "Animal2RevealProp"},  // mummy: the crowbar opens it
    {.frame = 3, .item = 34, .instance = "box", .kind = "Coin4Box"},            // mug
    {.frame = 4, .item = 15, .instance = "box", .kind = "Biscut3Box"},          // doll
    {.frame = 5, .item = 27, .instance = "box", .kind = "Biscut4Box"},          // gan
    {.frame = 6, .item = 29, .instance = "door", .kind = "PaperSocketsProp"},   // paper: the lords go here
    {.frame = 7, .item = 21, .instance = "door", .kind = "Magnet1RevealProp"},  // magnet: the thread first
    {.frame = 8, .item = 1, .instance = "box", .kind = "Coin3Box"},             // pot
};
}  // namespace

std::span<const PageRow> pageRows() {
  return kPages;
}

void placePageProps() {
  for (const auto& page : pageRows()) {
    pf::Placement p =
        pf::placementOf({.from = page.frame, .to = page.frame, .x = layout::kPagePropX, .y = layout::kPagePropY});
    p.name = page.instance;
    p.kind = page.kind;
    game::addPanelPlacement(std::move(p));
  }
}

}  // namespace puzzles
