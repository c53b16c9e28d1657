// The loose pickups that lie directly in a scene: one-off items taken on a tap, counted-set pieces
// taken on a press. One pick-up routine serves them all.
#pragma once

#include <functional>
#include <span>
#include <string_view>

#include "platform/node.h"
#include "shell/my_var.h"

namespace game {
class Ads;
}

namespace world {

enum class PickInput { Tap, Press };

struct LooseRow {
  std::string_view scene;
  std::string_view name;                    // the instance name of the object in the scene
  int item;                                 // the item handed over: the item itself, or the set's stack (36..41)
  bool game::MyVarStore::*taken = nullptr;  // one-off items: the taken flag
  int game::MyVarStore::*piece = nullptr;   // set pieces: the piece flag (1 = picked up)
  const char* handler;                      // the handler's name (devil4Fun, stickCountFun, ...)
  PickInput input;
};

// A counted set: its stack item and the count of pieces carried.
struct SetRow {
  int item;
  int game::MyVarStore::*count;
};

std::span<const LooseRow> loosePickups();
std::span<const SetRow> countedSets();
const SetRow* countedSet(int item);  // nullptr when `item` is not a stack
const LooseRow* loosePickup(std::string_view scene, std::string_view name);

// Whether the pickup still lies there in state `v`.
bool lying(const LooseRow& row, const game::MyVarStore& v);

// Arms a pickup on entry to its scene: hidden when taken, else pressable with its handler.
void armPickup(game::Ads& a, pf::Node& node, const LooseRow& row);

// The pick-up of a one-off item: flag, not pressable, hidden, handler withdrawn, subtakeInv(item).
void takeItem(game::Ads& a, pf::Node& node, const LooseRow& row);
// The pick-up of a set piece: piece flag, count + 1, hidden, handler withdrawn; the stack enters the
// bar (subtakeInv) when it was empty, else the set's short flight runs (Ads::startPieceFlight).
void takePiece(game::Ads& a, pf::Node& node, const LooseRow& row);

// What a pickup's handler (named in its row) does: takePiece for a set piece, else takeItem.
void pickUp(game::Ads& a, pf::Node& node, const LooseRow& row);

}  // namespace world
