// Counted stacks in the bar: the badge, taking a piece off for a drag and putting it back.
#include <string>

#include "inventory/bar.h"
#include "inventory/counted_sets.h"
#include "platform/text.h"

namespace inventory {

// Reads the count through the row's member pointer into the global MyVar, so one body serves all
// six sets. With the slot or its badge absent nothing is written and the count stands.
void refreshBadge(game::Ads& a, const CountedSetRow& set) {
  auto* slot = slotOf(a, set.item);
  if (auto* badge = slot ? slot->childAs<pf::TextField>("gtxt") : nullptr)
    badge->text = std::to_string(game::MyVar.*(set.count));
}

// Runs before the drag starts: startDrag reads the lowered count to decide whether the slot stays
// visible. From 3 the count drops to 2 and the stack still shows; from 1 it drops to 0 and the
// slot is hidden.
void takeOnePiece(game::Ads& a, const CountedSetRow& set) {
  int& count = game::MyVar.*(set.count);
  if (count < 1) return;
  --count;
  refreshBadge(a, set);
}

// Undoes one takeOnePiece when missPath finds no use for the drop. There is no upper limit, so
// call it once per piece taken.
void putPieceBack(game::Ads& a, const CountedSetRow& set) {
  ++(game::MyVar.*(set.count));
  refreshBadge(a, set);
}

}  // namespace inventory

namespace game {

namespace {
// Indexes without a range check, so pass one of the six real sets, not None.
const inventory::CountedSetRow& row(inventory::CountedSet s) {
  return inventory::countedSets()[static_cast<size_t>(s)];
}
}  // namespace

using enum inventory::CountedSet;

void Ads::LordtextFun() {
  inventory::refreshBadge(*this, row(Lord));
}
void Ads::LiontextFun() {
  inventory::refreshBadge(*this, row(Lion));
}
void Ads::KnifetextFun() {
  inventory::refreshBadge(*this, row(Knife));
}
void Ads::BiscuttextFun() {
  inventory::refreshBadge(*this, row(Biscuit));
}
void Ads::KombutextFun() {
  inventory::refreshBadge(*this, row(Kombu));
}
void Ads::SticktextFun() {
  inventory::refreshBadge(*this, row(Stick));
}

// The Fun1 operations take a piece off their stack, and the Fun2 ones below put it back.
void Ads::LordCountFun1() {
  inventory::takeOnePiece(*this, row(Lord));
}
void Ads::LionCountFun1() {
  inventory::takeOnePiece(*this, row(Lion));
}
void Ads::KnifeCountFun1() {
  inventory::takeOnePiece(*this, row(Knife));
}
void Ads::BiscutCountFun1() {
  inventory::takeOnePiece(*this, row(Biscuit));
}
void Ads::KombuCountFun1() {
  inventory::takeOnePiece(*this, row(Kombu));
}
void Ads::StickCountFun1() {
  inventory::takeOnePiece(*this, row(Stick));
}

void Ads::LordCountFun2() {
  inventory::putPieceBack(*this, row(Lord));
}
void Ads::LionCountFun2() {
  inventory::putPieceBack(*this, row(Lion));
}
void Ads::KnifeCountFun2() {
  inventory::putPieceBack(*this, row(Knife));
}
void Ads::BiscutCountFun2() {
  inventory::putPieceBack(*this, row(Biscuit));
}
void Ads::KombuCountFun2() {
  inventory::putPieceBack(*this, row(Kombu));
}
void Ads::StickCountFun2() {
  inventory::putPieceBack(*this, row(Stick));
}

}  // namespace game
