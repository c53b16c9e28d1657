// After a counted piece is placed: the take check (the stack leaves the bar once it is empty) and,
// 100 ms later, the completion that opens the prop holding the set's places once all are filled.
#include <algorithm>

#include "inventory/bar.h"
#include "inventory/counted_ops.h"
#include "shell/my_var.h"

namespace inventory {

namespace {

using game::Ads;
using game::MyVar;

bool allPlaced(const CountedSetRow& set) {
  return std::all_of(set.places.begin(), set.places.end(), [](auto f) { return MyVar.*f; });
}

void takeCheck(Ads& a, int item) {
  const CountedSetRow* set = countedSetOf(item);
  if (!set) return;
  if (MyVar.*(set->count) == 0 || allPlaced(*set)) removeFromBar(a, set->item);
}

void completion(Ads& a, int item) {
  const CountedSetRow* set = countedSetOf(item);
  const CountedOpsRow* ops = countedOpsOf(item);
  if (!set || !ops || !set->group || !allPlaced(*set) || MyVar.*(set->group)) return;
  MyVar.*(set->group) = true;
  // The flag alone brings the prop to its final rest on its next appearance; it is started here
  // only in its own scene, so that no other scene's `door` is ever moved by it.
  if (a.currentLabel() != ops->scene) return;
  if (auto* holder = a.childAs<pf::Clip>(ops->holder)) holder->gotoAndPlay(2);
}

}  // namespace

}  // namespace inventory

namespace game {

using inventory::completion;
using inventory::takeCheck;

void Ads::LordTakeFun() {
  takeCheck(*this, 36);
}
void Ads::LionTakeFun() {
  takeCheck(*this, 37);
}
void Ads::KnifeTakeFun() {
  takeCheck(*this, 38);
}
void Ads::BiscutTakeFun() {
  takeCheck(*this, 39);
}
void Ads::KombuTakeFun() {
  takeCheck(*this, 40);
}
void Ads::StickTakeFun() {
  takeCheck(*this, 41);
}

void Ads::Lion_Fun() {
  completion(*this, 37);
}
void Ads::Knife_Fun() {
  completion(*this, 38);
}
void Ads::Biscut_Fun() {
  completion(*this, 39);
}
void Ads::Kombu_Fun() {
  completion(*this, 40);
}
void Ads::Stick_Fun() {
  completion(*this, 41);
}

}  // namespace game
