// The named removals: an item whose work is done leaves the bar (two of them only once both of their
// uses are done).
#include "inventory/bar.h"
#include "shell/my_var.h"

namespace game {

// The kept tools, after their third door.
void Ads::obj33TakeFun() {
  inventory::removeFromBar(*this, 33);
}
void Ads::obj20TakeFun() {
  inventory::removeFromBar(*this, 20);
}

// Examined items whose page has handed out its content: the mummy (item 2 taken), the doll (biscuit
// piece 3), the magnet (item 22), the pot (coin 18); the paper once the lion lock is solved.
void Ads::mummyfun() {
  inventory::removeFromBar(*this, 32);
}
void Ads::dollfun() {
  inventory::removeFromBar(*this, 15);
}
void Ads::magnetfun() {
  inventory::removeFromBar(*this, 21);
}
void Ads::jarfun() {
  inventory::removeFromBar(*this, 1);
}
void Ads::paperfun() {
  inventory::removeFromBar(*this, 29);
}

// The mug serves its page's coin and the arrow lock; the gan its page's biscuit and the symbol lock.
void Ads::mugfun() {
  if (MyVar.coin4_taken && MyVar.arrowdone) inventory::removeFromBar(*this, 34);
}
void Ads::ganfun() {
  if (MyVar.symboldone && MyVar.biscut4 == 1) inventory::removeFromBar(*this, 27);
}

}  // namespace game
