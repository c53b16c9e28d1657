// The named removals: an item whose work is done leaves the bar (some only once both of their uses
// are done).
#include "inventory/bar.h"
#include "shell/my_var.h"

namespace game {

void Ads::obj33TakeFun() { inventory::removeFromBar(*this, 33); }  // crowbar, after its third door
void Ads::obj20TakeFun() { inventory::removeFromBar(*this, 20); }  // hammer, after its third door
void Ads::mummyfun() { inventory::removeFromBar(*this, 32); }      // its page handed out item 2
void Ads::dollfun() { inventory::removeFromBar(*this, 15); }       // its page handed out biscuit 3
void Ads::paperfun() { inventory::removeFromBar(*this, 29); }      // the lion lock is solved
void Ads::magnetfun() { inventory::removeFromBar(*this, 21); }     // its page handed out item 22
void Ads::jarfun() { inventory::removeFromBar(*this, 1); }         // the pot's page handed out coin 18

// The mug serves its page's coin and the arrow lock; the gan its page's biscuit and the symbol lock.
void Ads::mugfun() {
  if (MyVar.coin4_taken && MyVar.arrowdone) inventory::removeFromBar(*this, 34);
}
void Ads::ganfun() {
  if (MyVar.symboldone && MyVar.biscut4 == 1) inventory::removeFromBar(*this, 27);
}

}  // namespace game
