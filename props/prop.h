// The generic prop: a clip whose frame scripts read its kind's row (props/prop_row.h). The near twin
// is operated in its close-up; the far twin only shows the same state in a wide view.
#pragma once

#include "platform/clip.h"
#include "props/prop_row.h"

namespace props {

class Prop : public pf::Clip {
 public:
  Prop(const PropRow& row, bool far) : row_(&row), far_(far) {}

  const PropRow& row() const { return *row_; }
  bool isFar() const { return far_; }
  // The rests this twin walks through (the far twin's own chain where the row gives one).
  const std::vector<Rest>& chain() const;
  // The rest the prop stands on now; nullptr while it moves.
  const Rest* restHere() const;

  // Start, as item use and the group checks do it: go to frame 2 and play on. A two-phase prop
  // resting on its opened frame 2 plays on into frame 3 without running frame 2 again.
  void start() { gotoAndPlay(2); }

  // Handlers. The tap on a closed cover (mcff, mcfr, mcfr1, mcclick: the row names it), the tap on
  // a one-off item (ganFun, coin1Fun, ...: the pickup table names it) and the press on a piece of a
  // counted set (LordCountFun, KombuCountFun, biscutCountFun, LionCountFun).
  void tapFun(pf::Event& e);
  void itemFun(pf::Event& e);
  void pieceFun(pf::Event& e);

  void onFrame(int frame) override;
  // Leaving while the prop moves: it jumps to the frame that ends the movement (the gate opens, a
  // tool's door writes its flag and hands the tool back) and on to the rest it was heading for.
  void finishMovement() override;

 protected:
  // Kinds with behaviour of their own (the puzzles) add to a rest that waits: `armed` is false in
  // the far twin, which only shows.
  virtual void waitOn(const Rest& /*rest*/, bool /*armed*/) {}

 private:
  void enterRest(size_t index);
  void showPictures(const Rest& rest);
  void showOffers(const Rest& rest, bool armed);
  void armTap(const Rest& rest);
  const Rest* movementAt(int frame, bool release) const;
  bool lastMovement(const Rest& rest) const;

  const PropRow* row_;
  bool far_;
};

}  // namespace props
