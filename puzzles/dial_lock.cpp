// The dial lock's operations: NumberFun, FunCall, NumberFunDone and the solving step.
#include "puzzles/dial_lock.h"

#include "platform/engine.h"
#include "props/root_ops.h"
#include "shell/ads.h"

namespace puzzles {

pf::Clip* DialLockProp::dial(int n) const {
  return childAs<pf::Clip>("d" + std::to_string(n));
}

bool DialLockProp::facesRight() const {
  for (size_t i = 0; i < lock_->faces.size(); ++i) {
    auto* d = dial(static_cast<int>(i) + 1);
    if (!d || d->currentFrame() != lock_->faces[i]) return false;
  }
  return true;
}

void DialLockProp::waitOn(const props::Rest& rest, bool armed) {
  // The dials come fresh on face 1 with the dial face; only the near twin arms them.
  if (armed && rest.frame == faceRest().frame) NumberFun();
}

void DialLockProp::NumberFun() {
  for (size_t i = 1; i <= lock_->faces.size(); ++i)
    if (auto* d = dial(static_cast<int>(i))) {
      d->buttonMode = true;
      d->on(pf::EventType::Tap, this, &DialLockProp::FunCall);
    }
}

void DialLockProp::disarmDials() {
  for (size_t i = 1; i <= lock_->faces.size(); ++i)
    if (auto* d = dial(static_cast<int>(i))) {
      d->buttonMode = false;
      d->off(pf::EventType::Tap, this, &DialLockProp::FunCall);
    }
}

void DialLockProp::FunCall(pf::Event& e) {
  auto* d = dynamic_cast<pf::Clip*>(e.currentTarget);
  if (!d) return;
  Fclip = d->self();
  // Dials only move forward: on its last face a dial stays (and is not heard), and the test still runs.
  if (d->currentFrame() < d->totalFrames()) {
    d->gotoAndStop(d->currentFrame() + 1);
    pf::eng().playSound(lock_->dialSound);
  }
  NumberFunDone();
}

void DialLockProp::NumberFunDone() {
  if (!facesRight() || !props::holds(lock_->clue)) return;  // refused without a word
  if (game::adsExists()) game::ads().DisabledFunc();
  game::MyVar.*lock_->solved = true;
  if (lock_->onSolve)
    if (auto& fn = props::rootOps().*lock_->onSolve) fn();
  disarmDials();
  // The run starts from the movement after the dial face (3, or "a2" for the symbol lock). A lock
  // that has left the screen in the meantime shows itself open on its next appearance.
  int opening = faceRest().block;
  std::weak_ptr<pf::Node> self = this->self();
  pf::eng().timers().setTimeout(kOpenDelayMs, [self, opening] {
    auto n = self.lock();
    if (n && n->onStage()) static_cast<pf::Clip*>(n.get())->gotoAndPlay(opening);
  });
}

}  // namespace puzzles
