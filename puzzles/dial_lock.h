// A dial lock in play: its dials armed on the dial face, a tap turning a dial on by one face, the
// solving test after every tap, and the solving step that opens the lock 200 ms later.
#pragma once

#include <memory>

#include "props/prop.h"
#include "puzzles/dial_locks.h"

namespace puzzles {

// Between the solving tap and the opening run.
inline constexpr int kOpenDelayMs = 200;

class DialLockProp : public props::Prop {
 public:
  DialLockProp(const props::PropRow& row, bool far, const LockRow& lock) : Prop(row, far), lock_(&lock) {}

  const LockRow& lock() const { return *lock_; }

  // Arms every dial: hand pointer, a tap runs FunCall.
  void NumberFun();
  // A tap on a dial: remembers it in Fclip, turns it on by one face (the last face stays), then tests.
  void FunCall(pf::Event& e);
  // The solving test; when every dial shows its solving face and the clue condition holds, the lock
  // is solved: gate closed, solved flag, the lock's root call, dials disarmed, opening 200 ms later.
  void NumberFunDone();

  // Dial n (1-based), or nullptr off the dial face.
  pf::Clip* dial(int n) const;
  bool facesRight() const;

  std::weak_ptr<pf::Node> Fclip;  // the dial tapped last

 protected:
  void waitOn(const props::Rest& rest, bool armed) override;

 private:
  void disarmDials();
  const props::Rest& faceRest() const { return row().rests[1]; }
  const LockRow* lock_;
};

}  // namespace puzzles
