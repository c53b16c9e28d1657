// The gem puzzle in play: a rotor tap slides three pieces along their ring for half a second, they
// snap back home showing the rotated faces, and 100 ms later the arrangement is tested.
#include <functional>
#include <string>

#include "platform/engine.h"
#include "puzzles/gem_puzzle.h"
#include "shell/ads.h"
#include "shell/diag.h"

namespace puzzles {

// Carries one rotor move from the tap to the test. fun2 picks three pieces and starts their
// slides, endFun snaps them home with their new faces, endFun1 also starts the delay before
// checkFun, and callfun plays the opening once the board is right. The moving pieces are handed on
// in mArr2, while sliding_ and checkTimer_ tell finishMovement which stage is still pending.
// Delayed steps go through whileShown, whose callback holds a weak reference and does nothing once
// the clip is gone or off the stage.
std::function<void()> GemPuzzleProp::whileShown(void (GemPuzzleProp::*fn)()) {
  std::weak_ptr<pf::Node> self = this->self();
  return [self, fn] {
    auto n = self.lock();
    if (n && n->onStage()) (static_cast<GemPuzzleProp*>(n.get())->*fn)();
  };
}

void GemPuzzleProp::fun2(pf::Event& e) {
  auto* r = dynamic_cast<GemRotor*>(e.currentTarget);
  if (!r || r->num < 1 || r->num > gem::kRotors) return;
  r->gotoAndStop(2);
  std::weak_ptr<pf::Node> button = r->self();
  pf::eng().timers().setTimeout(kRotorDownMs, [button] {
    if (auto b = button.lock()) static_cast<pf::Clip*>(b.get())->gotoAndStop(1);
  });

  // Slot 0 is a filler so that the rotor number, 1 to 3, can be the index; the guard above keeps
  // it in range.
  const std::vector<int>* rot[] = {nullptr, &rotArr1, &rotArr2, &rotArr3};
  const std::vector<int>* frm[] = {nullptr, &frmArr1, &frmArr2, &frmArr3};
  const std::vector<int>* sl[] = {nullptr, &sArr1, &sArr2, &sArr3};
  mArr1 = *rot[r->num];
  eArr1 = *frm[r->num];
  tArr1 = *sl[r->num];
  // The null first entry makes the pushed pieces land at 1 to 3, in step with the number lists.
  // Loops over these vectors therefore start at 1.
  mArr2 = {nullptr};
  eArr2 = {nullptr};
  tArr2 = {nullptr};
  for (int j = 1; j <= 3; ++j) {
    GemPiece *p = piece(mArr1[j]), *src = piece(eArr1[j]), *target = piece(tArr1[j]);
    // A missing piece ends the move here, before any face or position changes and before input is
    // shut.
    if (!p || !src || !target) return;
    mArr2.push_back(p);
    eArr2.push_back(src);
    tArr2.push_back(target);
  }
  // All three faces are read before any changes, and every home is where its piece rests now.
  for (int j = 1; j <= 3; ++j) {
    mArr2[j]->fm = eArr2[j]->currentFrame();
    mArr2[j]->dx = mArr2[j]->x;
    mArr2[j]->dy = mArr2[j]->y;
  }
  // Input to the whole prop stays shut during the slide, since a second tap would refill mArr2
  // under the running tweens.
  mouseEnabled = false;
  mouseChildren = false;
  sliding_ = true;
  pf::eng().playSound(kRotorSound);
  // endFun settles all three pieces and can be repeated with the same result, so each tween may
  // call it. Just the third (j = 3) ends in endFun1, so one tap starts one test.
  for (int j = 1; j <= 3; ++j) {
    GemPiece* target = tArr2[j];
    pf::eng().tweens().to(mArr2[j], kSlideSeconds, {{pf::Prop::X, target->x}, {pf::Prop::Y, target->y}},
                          pf::Ease::Default, whileShown(j < 3 ? &GemPuzzleProp::endFun : &GemPuzzleProp::endFun1));
  }
}

void GemPuzzleProp::endFun() {
  for (size_t j = 1; j < mArr2.size(); ++j) {
    GemPiece* p = mArr2[j];
    p->x = p->dx;
    p->y = p->dy;
    p->gotoAndStop(p->fm);
  }
  mouseEnabled = true;
  mouseChildren = true;
}

void GemPuzzleProp::endFun1() {
  sliding_ = false;
  endFun();
  if (game::adsExists()) game::ads().DisabledFunc();
  checkTimer_ = pf::eng().timers().setTimeout(kCheckDelayMs, whileShown(&GemPuzzleProp::checkFun));
}

// Completes a pending move at once. The tweens are killed before the pieces are snapped home, and
// endFun1 sets checkTimer_, so the next condition runs the test without the delay.
void GemPuzzleProp::finishMovement() {
  if (sliding_) {
    for (size_t j = 1; j < mArr2.size(); ++j) pf::eng().tweens().killTweensOf(mArr2[j]);
    endFun1();
  }
  if (checkTimer_) checkFun();
  Prop::finishMovement();
}

void GemPuzzleProp::checkFun() {
  // The timer is cleared first because finishMovement can call this early, and the test must not
  // run a second time.
  pf::eng().timers().clear(checkTimer_);
  checkTimer_ = 0;
  if (game::adsExists()) game::ads().EnabledFunc();
  int count = 0;
  for (int n = 1; n <= gem::kPieces; ++n) {
    auto* m = piece(n);
    if (m && m->currentFrame() == crctArr[n]) game::trace("count=" + std::to_string(++count));
  }
  if (count < gem::kPieces) return;
  game::trace("success");
  // The flag has to be set before callfun, which does nothing without it.
  game::MyVar.puzzle1 = true;
  disarmRotors();
  callfun();
}

void GemPuzzleProp::callfun() {
  // rests[2] is the puzzle's rest on frame 3; its block is 4, where the opening starts.
  if (game::MyVar.puzzle1) gotoAndPlay(row().rests[2].block);
}

}  // namespace puzzles
