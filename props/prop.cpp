// The reveal cycle, once for every prop kind: restores from the flags, the gate while moving, the
// tool's finish, the tap that opens a cover, and the arming of what a rest offers.
#include "props/prop.h"

#include "platform/engine.h"
#include "props/pickups.h"
#include "props/root_ops.h"
#include "shell/ads.h"

namespace props {

bool holds(const Test& t) {
  if (t.empty()) return false;
  for (Flag f : t)
    if (!(game::MyVar.*f)) return false;
  return true;
}

const std::vector<Rest>& Prop::chain() const {
  return far_ && !row_->farRests.empty() ? row_->farRests : row_->rests;
}

const Rest* Prop::restHere() const {
  for (auto& r : chain())
    if (r.frame == currentFrame()) return &r;
  return nullptr;
}

const Rest* Prop::movementAt(int frame, bool release) const {
  for (auto& r : chain())
    if (r.block && (release ? r.release : r.block) == frame) return &r;
  return nullptr;
}

bool Prop::lastMovement(const Rest& rest) const {
  for (auto& r : chain())
    if (r.frame > rest.frame && r.block) return false;
  return true;
}

void Prop::onFrame(int frame) {
  const auto& rests = chain();
  for (size_t i = 0; i < rests.size(); ++i)
    if (rests[i].frame == frame) return enterRest(i);
  // The far twin never plays, so only the near twin reaches a moving frame.
  if (far_ || !game::adsExists()) return;
  if (movementAt(frame, false)) game::ads().DisabledFunc();
  if (const Rest* r = movementAt(frame, true)) {
    game::ads().EnabledFunc();
    // A tool prop writes its own flag when its opening has played, then hands the tool back.
    if (row_->tool.flag && lastMovement(*r)) {
      game::MyVar.*row_->tool.flag = true;
      if (auto& fn = rootOps().*row_->tool.op) fn();
    }
  }
}

void Prop::finishMovement() {
  if (far_ || !isPlaying()) return;
  const auto& rests = chain();
  int f = currentFrame();
  for (size_t i = 0; i < rests.size(); ++i) {
    const Rest& r = rests[i];
    if (!r.block || f < r.block || f >= r.release) continue;
    gotoAndStop(r.release);
    if (i + 1 < rests.size() && currentFrame() == r.release) gotoAndStop(rests[i + 1].frame);
    return;
  }
}

void Prop::enterRest(size_t index) {
  const Rest& rest = chain()[index];
  if (rest.playsOn && !far_) {
    play();
    return;
  }
  stop();
  if (index + 1 < chain().size() && holds(rest.next)) {
    // A restore: straight on to the next rest, nested; the movement and its side effects are skipped.
    gotoAndStop(chain()[index + 1].frame);
    return;
  }
  showPictures(rest);
  showOffers(rest, !far_);
  if (!far_) armTap(rest);
  waitOn(rest, !far_);
}

void Prop::showPictures(const Rest& rest) {
  bool done = holds(rest.picturesDone);
  for (auto& p : rest.pictures)
    if (auto* n = child(p.child)) n->visible = done || game::MyVar.*p.flag;
}

void Prop::showOffers(const Rest& rest, bool armed) {
  for (auto& o : rest.offers) {
    pf::Node* n = child(o.child);
    if (!n) continue;
    if (auto* item = pickupByChild(o.child)) {
      bool taken = game::MyVar.*item->taken;
      n->visible = !taken;
      n->buttonMode = armed && !taken;
      if (armed && !taken) n->on(pf::EventType::Tap, this, &Prop::itemFun);
    } else if (auto* piece = pieceByChild(o.child)) {
      bool taken = game::MyVar.*piece->piece == 1;
      n->visible = !taken;
      n->buttonMode = armed && !taken;
      if (armed && !taken) n->on(pf::EventType::Press, this, &Prop::pieceFun);
    }
  }
}

void Prop::armTap(const Rest& rest) {
  if (rest.tap.child.empty()) return;
  if (auto* n = child(rest.tap.child)) {
    n->buttonMode = true;
    n->on(pf::EventType::Tap, this, &Prop::tapFun);
  }
}

void Prop::tapFun(pf::Event& e) {
  pf::Node* area = e.currentTarget;
  const Rest* rest = restHere();
  if (!area || !rest || area->name != rest->tap.child) return;
  area->off(pf::EventType::Tap, this, &Prop::tapFun);
  area->buttonMode = false;
  game::MyVar.*rest->tap.flag = true;
  // A cover with an opening movement plays it (its sound is the movement's); one without goes
  // straight to the opened rest with the cover's own sound.
  if (!rest->block) pf::eng().playSound(rest->tap.sound);
  if (rest->block) {
    gotoAndPlay(rest->block);
  } else {
    const auto& rests = chain();
    for (size_t i = 0; i + 1 < rests.size(); ++i)
      if (&rests[i] == rest) return gotoAndStop(rests[i + 1].frame);
  }
}

void Prop::itemFun(pf::Event& e) {
  pf::Node* n = e.currentTarget;
  const PickupRow* row = n ? pickupByChild(n->name) : nullptr;
  if (!row) return;
  n->off(pf::EventType::Tap, this, &Prop::itemFun);
  takeItem(*row, *n);
}

void Prop::pieceFun(pf::Event& e) {
  pf::Node* n = e.currentTarget;
  const PieceRow* row = n ? pieceByChild(n->name) : nullptr;
  if (!row) return;
  n->off(pf::EventType::Press, this, &Prop::pieceFun);
  takePiece(*row, *n);
}

}  // namespace props
