// The tables of one-off pickups, counted sets and pieces inside props, and the two pickup rules.
#include "props/pickups.h"

#include "props/root_ops.h"

namespace props {

using S = game::MyVarStore;

// The table is built on the first call and lives until the program ends. It is const, so a row's
// address stays valid, and armLoosePickup relies on this when its tap handler keeps a row pointer.
// Ids jump from 35 to 42 because 36 to 41 are the counted sets of sets().
const std::vector<PickupRow>& pickups() {
  static const std::vector<PickupRow> rows = {
      {.id = 1, .child = "pot", .taken = &S::pot_taken, .handler = "potFun", .where = "PotRevealProp"},
      {.id = 2,
       .child = "animal2",
       .taken = &S::animal2_taken,
       .handler = "animal2Fun",
       .where = "Animal2RevealProp",
       .also = &RootOps::mummyfun},
      {.id = 3, .child = "animal1", .taken = &S::animal1_taken, .handler = "animal1Fun", .where = "DialLockProp.arrow"},
      {.id = 4, .child = "animal3", .taken = &S::animal3_taken, .handler = "animal3Fun", .where = "f7", .onRoot = true},
      {.id = 5, .child = "girl", .taken = &S::girl_taken, .handler = "girlFun", .where = "GirlRevealProp"},
      {.id = 6, .child = "mual", .taken = &S::mual_taken, .handler = "mualFun", .where = "MualRevealProp"},
      {.id = 7, .child = "devil1", .taken = &S::devil1_taken, .handler = "devil1Fun", .where = "f18", .onRoot = true},
      {.id = 8, .child = "devil4", .taken = &S::devil4_taken, .handler = "devil4Fun", .where = "main", .onRoot = true},
      {.id = 9, .child = "devil3", .taken = &S::devil3_taken, .handler = "devil3Fun", .where = "Devil3Box"},
      {.id = 10, .child = "devil2", .taken = &S::devil2_taken, .handler = "devil2Fun", .where = "Devil2Box"},
      {.id = 11, .child = "shape2", .taken = &S::shape2_taken, .handler = "shape2Fun", .where = "Shape2Box"},
      {.id = 12, .child = "shape4", .taken = &S::shape4_taken, .handler = "shape4Fun", .where = "DialLockProp.symbol"},
      {.id = 13, .child = "shape3", .taken = &S::shape3_taken, .handler = "shape3Fun", .where = "Shape3RevealProp"},
      {.id = 14, .child = "shape1", .taken = &S::shape1_taken, .handler = "shape1Fun", .where = "Shape1RevealBox"},
      {.id = 15, .child = "doll", .taken = &S::doll_taken, .handler = "dollFun", .where = "GemPuzzleProp"},
      {.id = 16, .child = "coin2", .taken = &S::coin2_taken, .handler = "coin2Fun", .where = "f31", .onRoot = true},
      {.id = 17, .child = "coin1", .taken = &S::coin1_taken, .handler = "coin1Fun", .where = "Coin1RevealProp"},
      {.id = 18,
       .child = "coin3",
       .taken = &S::coin3_taken,
       .handler = "coin3Fun",
       .where = "Coin3Box",
       .also = &RootOps::jarfun},
      {.id = 19,
       .child = "coin4",
       .taken = &S::coin4_taken,
       .handler = "coin4Fun",
       .where = "Coin4Box",
       .also = &RootOps::mugfun},
      {.id = 20, .child = "hammer", .taken = &S::hammer_taken, .handler = "hammerFun", .where = "HammerRevealProp"},
      {.id = 21, .child = "magnet", .taken = &S::magnet_taken, .handler = "magnetFun", .where = "MagnetBox"},
      {.id = 22,
       .child = "magnet1",
       .taken = &S::magnet1_taken,
       .handler = "magnet1Fun",
       .where = "Magnet1RevealProp",
       .also = &RootOps::magnetfun},
      {.id = 23, .child = "blue", .taken = &S::blue_taken, .handler = "blueFun", .where = "BlueRevealProp"},
      {.id = 24, .child = "pink", .taken = &S::pink_taken, .handler = "pinkFun", .where = "PinkRevealBox"},
      {.id = 25, .child = "green", .taken = &S::green_taken, .handler = "greenFun", .where = "GreenRevealBox"},
      {.id = 26, .child = "violet", .taken = &S::violet_taken, .handler = "violetFun", .where = "f25", .onRoot = true},
      {.id = 27, .child = "gan", .taken = &S::gan_taken, .handler = "ganFun", .where = "GanRevealProp"},
      {.id = 28, .child = "shavel", .taken = &S::shavel_taken, .handler = "shavelFun", .where = "f26", .onRoot = true},
      {.id = 29, .child = "paper", .taken = &S::paper_taken, .handler = "paperFun", .where = "PaperBox"},
      {.id = 30, .child = "lader", .taken = &S::lader_taken, .handler = "laderFun", .where = "f3", .onRoot = true},
      {.id = 31, .child = "kombu", .taken = &S::kombu_taken, .handler = "kombuFun", .where = "KombuRevealProp"},
      {.id = 32, .child = "mummy", .taken = &S::mummy_taken, .handler = "mummyFun", .where = "f7", .onRoot = true},
      {.id = 33,
       .child = "crowbar",
       .taken = &S::crowbar_taken,
       .handler = "crowbarFun",
       .where = "DialLockProp.shape"},
      {.id = 34, .child = "mug", .taken = &S::mug_taken, .handler = "mugFun", .where = "MugLordProp"},
      {.id = 35, .child = "key", .taken = &S::key_taken, .handler = "keyFun", .where = "KeyRevealProp"},
      {.id = 42, .child = "thread", .taken = &S::thread_taken, .handler = "threadFun", .where = "ThreadBox"},
  };
  return rows;
}

// A linear search that compares the text of the names, not their addresses. The whole name must
// match: "kombu" finds item 31, while "kombu_1" gives nullptr here and is found by pieceByChild.
// Prop::showOffers asks this table first, so a name present in both tables would be treated as a
// one-off item.
const PickupRow* pickupByChild(std::string_view child) {
  for (auto& r : pickups())
    if (child == r.child) return &r;
  return nullptr;
}

// Gives nullptr for a set's number: 36 has no row here, but setByItem(36) finds the lord set.
const PickupRow* pickupById(int id) {
  for (auto& r : pickups())
    if (r.id == id) return &r;
  return nullptr;
}

const std::vector<SetRow>& sets() {
  static const std::vector<SetRow> rows = {
      {.item = 36, .word = "lord", .count = &S::LordCount},   {.item = 37, .word = "lion", .count = &S::LionCount},
      {.item = 38, .word = "knife", .count = &S::KnifeCount}, {.item = 39, .word = "biscut", .count = &S::BiscutCount},
      {.item = 40, .word = "kombu", .count = &S::KombuCount}, {.item = 41, .word = "stick", .count = &S::StickCount},
  };
  return rows;
}

const SetRow* setByItem(int item) {
  for (auto& r : sets())
    if (r.item == item) return &r;
  return nullptr;
}

// Each row's set must be an item number listed in sets(), because takePiece uses the result of
// that lookup without a null test. The sets 38 and 41 have no pieces in this table.
const std::vector<PieceRow>& propPieces() {
  static const std::vector<PieceRow> rows = {
      {.child = "lord_1", .piece = &S::lord1, .set = 36, .handler = "LordCountFun", .where = "MugLordProp"},
      {.child = "lord_2", .piece = &S::lord2, .set = 36, .handler = "LordCountFun", .where = "Lord2RevealProp"},
      {.child = "lord_3", .piece = &S::lord3, .set = 36, .handler = "LordCountFun", .where = "Lord3Box"},
      {.child = "lion_2", .piece = &S::lion2, .set = 37, .handler = "LionCountFun", .where = "DialLockProp.lion"},
      {.child = "biscut_2", .piece = &S::biscut2, .set = 39, .handler = "biscutCountFun", .where = "Biscut2RevealProp"},
      {.child = "biscut_3",
       .piece = &S::biscut3,
       .set = 39,
       .handler = "biscutCountFun",
       .where = "Biscut3Box",
       .also = &RootOps::dollfun},
      {.child = "biscut_4",
       .piece = &S::biscut4,
       .set = 39,
       .handler = "biscutCountFun",
       .where = "Biscut4Box",
       .also = &RootOps::ganfun},
      {.child = "kombu_1", .piece = &S::kombu1, .set = 40, .handler = "KombuCountFun", .where = "Kombu1RevealProp"},
      {.child = "kombu_2", .piece = &S::kombu2, .set = 40, .handler = "KombuCountFun", .where = "Kombu2RevealProp"},
  };
  return rows;
}

const PieceRow* pieceByChild(std::string_view child) {
  for (auto& r : propPieces())
    if (child == r.child) return &r;
  return nullptr;
}

// Two things can be absent: the row may name no operation (null member pointer), or the named
// std::function may be empty. Both are tested, since calling an empty std::function throws.
static void call(RootCall op) {
  if (!op) return;
  auto& fn = rootOps().*op;
  if (fn) fn();
}

// The flag is written before any root operation runs, so code reached from them already sees the
// item as taken. For animal2 the order is animal2_taken = true, hide, subtakeInv(2), then
// mummyfun.
void takeItem(const PickupRow& row, pf::Node& child) {
  game::MyVar.*row.taken = true;
  child.buttonMode = false;
  child.visible = false;
  // If this operation is not set, the item still counts as taken and stays hidden.
  if (auto& give = rootOps().subtakeInv) give(row.id);
  call(row.also);
}

void takePiece(const PieceRow& row, pf::Node& child) {
  auto& ops = rootOps();
  // The piece flag is an int, and Prop::showOffers tests it for exactly 1 to keep a taken piece
  // hidden.
  game::MyVar.*row.piece = 1;
  // A reference into the store, so the increments below change the saved count itself and not a
  // copy.
  int& count = game::MyVar.*setByItem(row.set)->count;
  // Tests the count as it was before this piece. With LordCount at 0, lord_1 makes it 1 and calls
  // settextFun(36), then subtakeInv(36); lord_2 then finds 1, makes it 2 and takes the other
  // branch, which never calls subtakeInv.
  if (count <= 0) {
    count += 1;
    child.visible = false;
    if (ops.settextFun) ops.settextFun(row.set);
    child.buttonMode = false;
    if (ops.subtakeInv) ops.subtakeInv(row.set);
  } else {
    // Raised before the calls below, so a count read inside them includes this piece.
    count += 1;
    child.visible = false;
    child.buttonMode = false;
    // Until the set's short flight exists, at least the badge shows the new count.
    if (ops.setStartFun1) {
      ops.setStartFun1(row.set);
    } else if (ops.settextFun) {
      ops.settextFun(row.set);
    }
  }
  call(row.also);
}

// A node whose name is not in the pickup table is left untouched. The row's onRoot is not checked.
void armLoosePickup(pf::Node& child) {
  const PickupRow* row = pickupByChild(child.name);
  if (!row) return;
  if (game::MyVar.*row->taken) {
    child.visible = false;
    return;
  }
  // Set explicitly, so a node hidden by an earlier take shows again if its flag has since been
  // cleared.
  child.visible = true;
  child.buttonMode = true;
  pf::Node* node = &child;
  // The row's handler name serves as the tag, which lets the handler be removed by name. The
  // lambda holds plain pointers and owns neither the node nor the row.
  child.onTagged(pf::EventType::Tap, row->handler, [node, row](pf::Event&) {
    // Detached before the take, as in Prop::itemFun, so one arming gives the item once.
    node->offTagged(pf::EventType::Tap, row->handler);
    takeItem(*row, *node);
  });
}

}  // namespace props
