// The one-off pickups (all 36 items that a tap takes) and the counted-set pieces that lie inside
// props, and the two pickup rules: a tap takes a one-off item, a press takes a piece.
#pragma once

#include <string_view>
#include <vector>

#include "platform/node.h"
#include "props/prop_row.h"

namespace props {

// One one-off item lying in the world.
struct PickupRow {
  int id = 0;                // item number, passed to subtakeInv
  const char* child = "";    // instance name of the item's child: the item's own name
  Flag taken = nullptr;      // its _taken flag
  const char* handler = "";  // the pickup handler's name (devil4Fun, ganFun, ...)
  const char* where = "";    // the scene, or the prop that offers it
  bool onRoot = false;       // lies in a scene step (armed by the scene's set-up), not in a prop
  RootCall also = nullptr;   // the root operation called right after (mummyfun, jarfun, ...)
};
const std::vector<PickupRow>& pickups();
const PickupRow* pickupByChild(std::string_view child);
const PickupRow* pickupById(int id);

// A counted set (items 36..41).
struct SetRow {
  int item = 0;
  const char* word = "";   // lord, lion, knife, biscut, kombu, stick
  Number count = nullptr;  // LordCount, ...
};
const std::vector<SetRow>& sets();
const SetRow* setByItem(int item);

// A piece of a counted set that lies inside a prop.
struct PieceRow {
  const char* child = "";    // lord_1, kombu_2, ...
  Number piece = nullptr;    // its piece flag (lord1, kombu2, ...): 1 = taken
  int set = 0;               // the set's item number
  const char* handler = "";  // LordCountFun, KombuCountFun, biscutCountFun, LionCountFun
  const char* where = "";
  RootCall also = nullptr;  // dollfun, ganfun: called after the piece rule, whichever branch ran
};
const std::vector<PieceRow>& propPieces();
const PieceRow* pieceByChild(std::string_view child);

// The pickup rule of a one-off item, steps 1 to 3, 5 and 6: the taken flag, no longer tappable,
// hidden, subtakeInv(N), then the row's root operation. The caller detaches its handler (step 4).
void takeItem(const PickupRow& row, pf::Node& child);

// The piece rule of a counted set: the piece flag, then either the stack enters the bar (count was
// 0 or less: count + 1, hidden, badge, disarmed, subtakeInv) or the short flight runs (count + 1,
// hidden, disarmed, startFun1); then the row's root operation. The caller detaches its handler.
void takePiece(const PieceRow& row, pf::Node& child);

// Loose one-off items in a scene step, armed by the scene's set-up with the same rule: hidden once
// taken, else tappable with the item's handler (registered once however often it is armed).
void armLoosePickup(pf::Node& child);

}  // namespace props
