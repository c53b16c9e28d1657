// The loose pickups table and the one pick-up routine.
#include "world/pickups.h"

#include <map>
#include <string>

#include "shell/ads.h"
#include "world/bar_link.h"

namespace world {

namespace {
using V = game::MyVarStore;
using enum PickInput;

// Each row sets exactly one of taken and piece, and the other stays nullptr; lying and pickUp
// choose their path by that. A row with a piece must name an item listed in kSets, or takePiece
// does nothing with it.
constexpr LooseRow kLoose[] = {
    {.scene = "main", .name = "devil4", .item = 8, .taken = &V::devil4_taken, .handler = "devil4Fun", .input = Tap},
    {.scene = "f3", .name = "lader", .item = 30, .taken = &V::lader_taken, .handler = "laderFun", .input = Tap},
    {.scene = "f7", .name = "animal3", .item = 4, .taken = &V::animal3_taken, .handler = "animal3Fun", .input = Tap},
    {.scene = "f7", .name = "mummy", .item = 32, .taken = &V::mummy_taken, .handler = "mummyFun", .input = Tap},
    {.scene = "f16", .name = "stick_1", .item = 41, .piece = &V::stick1, .handler = "stickCountFun", .input = Press},
    {.scene = "f18", .name = "devil1", .item = 7, .taken = &V::devil1_taken, .handler = "devil1Fun", .input = Tap},
    {.scene = "f19", .name = "biscut_1", .item = 39, .piece = &V::biscut1, .handler = "biscutCountFun", .input = Press},
    {.scene = "f22", .name = "knife_1", .item = 38, .piece = &V::knife1, .handler = "knifeCountFun", .input = Press},
    {.scene = "f23", .name = "lion_1", .item = 37, .piece = &V::lion1, .handler = "LionCountFun", .input = Press},
    {.scene = "f25", .name = "violet", .item = 26, .taken = &V::violet_taken, .handler = "violetFun", .input = Tap},
    {.scene = "f26", .name = "shavel", .item = 28, .taken = &V::shavel_taken, .handler = "shavelFun", .input = Tap},
    {.scene = "f28", .name = "stick_2", .item = 41, .piece = &V::stick2, .handler = "stick1CountFun", .input = Press},
    {.scene = "f30", .name = "knife_2", .item = 38, .piece = &V::knife2, .handler = "knifeCountFun1", .input = Press},
    {.scene = "f31", .name = "coin2", .item = 16, .taken = &V::coin2_taken, .handler = "coin2Fun", .input = Tap},
    {.scene = "f32", .name = "stick_3", .item = 41, .piece = &V::stick3, .handler = "stick3CountFun", .input = Press},
    {.scene = "f35", .name = "lion_3", .item = 37, .piece = &V::lion3, .handler = "LionCountFundss", .input = Press},
    {.scene = "f38", .name = "knife_3", .item = 38, .piece = &V::knife3, .handler = "knifeCountFun122", .input = Press},
    {.scene = "f39", .name = "stick_4", .item = 41, .piece = &V::stick4, .handler = "stick1CountFundd", .input = Press},
};

// Pieces of one set share a counter: stick_1 to stick_4 each have their own piece flag, but all
// carry item 41 and so add to StickCount.
constexpr SetRow kSets[] = {
    {.item = 36, .count = &V::LordCount},  {.item = 37, .count = &V::LionCount},
    {.item = 38, .count = &V::KnifeCount}, {.item = 39, .count = &V::BiscutCount},
    {.item = 40, .count = &V::KombuCount}, {.item = 41, .count = &V::StickCount},
};

pf::EventType eventOf(PickInput in) {
  // Arming and withdrawing both take the event type from here, so a handler is removed from the
  // same event it was registered on.
  return in == Tap ? pf::EventType::Tap : pf::EventType::Press;
}
}  // namespace

std::span<const LooseRow> loosePickups() {
  return kLoose;
}
std::span<const SetRow> countedSets() {
  return kSets;
}

const SetRow* countedSet(int item) {
  for (const auto& s : kSets)
    if (s.item == item) return &s;
  return nullptr;
}

const LooseRow* loosePickup(std::string_view scene, std::string_view name) {
  for (const auto& r : kLoose)
    if (r.scene == scene && r.name == name) return &r;
  return nullptr;
}

bool lying(const LooseRow& row, const game::MyVarStore& v) {
  // The piece pointer is tested first because only one of the two member pointers is set, and
  // reading through a null one is undefined. For a piece, any value other than 1 means it still
  // lies there.
  return row.piece ? v.*row.piece != 1 : !(v.*row.taken);
}

void armPickup(game::Ads& a, pf::Node& node, const LooseRow& row) {
  // Tests the live game state, so a pickup taken on an earlier visit is hidden and gets no
  // listener when its scene is set up again.
  if (!lying(row, game::MyVar)) {
    node.visible = false;
    return;
  }
  node.buttonMode = true;
  // The listener keeps this address, not a copy, so the row must outlive the node's registration.
  // Rows of the static table do; a temporary row would not.
  const LooseRow* r = &row;
  game::Ads* ads = &a;
  // A tagged listener: the handler's own name is its identity, so arming twice changes nothing
  // and the pick-up can withdraw it.
  node.onTagged(eventOf(row.input), row.handler, [ads, r](pf::Event& e) { pickUp(*ads, *e.currentTarget, *r); });
}

void takeItem(game::Ads& a, pf::Node& node, const LooseRow& row) {
  // With the flag set, lying turns false for this row, so a later armPickup hides the node instead
  // of offering the item twice.
  game::MyVar.*row.taken = true;
  node.buttonMode = false;
  node.visible = false;
  node.offTagged(eventOf(row.input), row.handler);
  giveToBar(a, row.item);
}

void takePiece(game::Ads& a, pf::Node& node, const LooseRow& row) {
  const SetRow* set = countedSet(row.item);
  // Leaves before any flag, count or node is touched, so an item that is no stack changes nothing.
  if (!set) return;
  game::MyVar.*row.piece = 1;
  int& count = game::MyVar.*set->count;
  // Must be read before the increment. With StickCount at 0 it is true, the count becomes 1 and
  // the stack itself enters the bar; with StickCount at 1 it is false, the count becomes 2 and
  // only the short flight runs.
  const bool stackWasEmpty = count <= 0;
  count += 1;
  node.buttonMode = false;
  node.visible = false;
  node.offTagged(eventOf(row.input), row.handler);
  if (stackWasEmpty) {
    // Comes after the increment, so the badge function runs with the count already at its new
    // value when the stack is handed over.
    refreshBadge(a, row.item);
    giveToBar(a, row.item);  // the stack enters the bar with the full flight, showing 1
  } else {
    a.startPieceFlight(row.item);  // the short flight; the badge counts up at its end
  }
}

void pickUp(game::Ads& a, pf::Node& node, const LooseRow& row) {
  if (row.piece)
    takePiece(a, node, row);
  else
    takeItem(a, node, row);
}

}  // namespace world
