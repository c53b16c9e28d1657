// Tween bookkeeping and easing curves.
#include "platform/tween.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pf {

// Moves node properties from their starting values to targets over time. to() records the start
// and end values, and update() works each property out anew from the elapsed time, so uneven
// frames add up no error, then runs the completion calls. A property of a node belongs to one
// tween at a time: to() strips it from older tweens before adding its own. kill() and
// killTweensOf() drop tweens without their completion calls.
double applyEase(Ease e, double t) {
  t = std::clamp(t, 0.0, 1.0);
  switch (e) {
    case Ease::Linear:
      return t;
    case Ease::SineIn:
      return 1 - std::cos(t * std::numbers::pi / 2);
    case Ease::BackOut: {
      const double s = 1.70158;
      // Halfway, u is -0.5 and the result about 1.088, past the target; at t = 1 it is exactly 1.
      double u = t - 1;
      return u * u * ((s + 1) * u + s) + 1;
    }
    case Ease::Default:
    default:
      return t * (2 - t);
  }
}

double getProp(const Node& n, Prop p) {
  switch (p) {
    case Prop::X:
      return n.x;
    case Prop::Y:
      return n.y;
    case Prop::ScaleX:
      return n.scaleX;
    case Prop::ScaleY:
      return n.scaleY;
    case Prop::Alpha:
      return n.alpha;
  }
  return 0;
}

void setProp(Node& n, Prop p, double v) {
  switch (p) {
    case Prop::X:
      n.x = v;
      break;
    case Prop::Y:
      n.y = v;
      break;
    case Prop::ScaleX:
      n.scaleX = v;
      break;
    case Prop::ScaleY:
      n.scaleY = v;
      break;
    case Prop::Alpha:
      n.alpha = v;
      break;
  }
}

TweenId Tweener::to(const std::shared_ptr<Node>& node, double seconds, std::vector<To> targets, Ease ease,
                    std::function<void()> done) {
  // Take the properties over from running tweens of the same node.
  for (auto& t : tweens_) {
    if (t.node != node) continue;
    t.channels.erase(std::remove_if(t.channels.begin(), t.channels.end(),
                                    [&](const Channel& c) {
                                      return std::any_of(targets.begin(), targets.end(),
                                                         [&](const To& to) { return to.prop == c.prop; });
                                    }),
                     t.channels.end());
  }
  tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(), [](const Tween& t) { return t.channels.empty(); }),
                tweens_.end());
  Tween tw;
  tw.id = nextId_++;
  tw.node = node;
  tw.start = nowMs();
  // 0.25 seconds becomes 250 ms; a negative time counts as 0.
  tw.durationMs = std::max<int64_t>(0, static_cast<int64_t>(std::llround(seconds * 1000.0)));
  tw.ease = ease;
  // Starts from the value the node has now, so a property taken over midway goes on without a
  // jump.
  for (auto& t : targets) tw.channels.push_back({t.prop, getProp(*node, t.prop), t.value});
  tw.done = std::move(done);
  tweens_.push_back(std::move(tw));
  return tweens_.back().id;
}

void Tweener::kill(TweenId id) {
  tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(), [&](const Tween& t) { return t.id == id; }),
                tweens_.end());
}

void Tweener::killTweensOf(const Node* node) {
  tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(), [&](const Tween& t) { return t.node.get() == node; }),
                tweens_.end());
}

bool Tweener::running(TweenId id) const {
  return std::any_of(tweens_.begin(), tweens_.end(), [&](const Tween& t) { return t.id == id; });
}

bool Tweener::isTweening(const Node* node) const {
  return std::any_of(tweens_.begin(), tweens_.end(), [&](const Tween& t) { return t.node.get() == node; });
}

void Tweener::update(int64_t nowMs) {
  now_ = nowMs;
  // Holds ids rather than pointers or iterators, since a completion call may add or remove tweens
  // and so move the vector's elements.
  std::vector<TweenId> finished;
  for (auto& t : tweens_) {
    double p = t.durationMs == 0 ? 1.0 : double(nowMs - t.start) / double(t.durationMs);
    p = std::clamp(p, 0.0, 1.0);
    // At the end the curve is bypassed, so its rounding cannot shift the final value.
    double k = p >= 1.0 ? 1.0 : applyEase(t.ease, p);
    for (auto& c : t.channels) setProp(*t.node, c.prop, c.from + (c.to - c.from) * k);
    if (p >= 1.0) finished.push_back(t.id);
  }
  // Completion calls run in creation order, after every tween has moved; each may start new tweens.
  for (TweenId id : finished) {
    auto it = std::find_if(tweens_.begin(), tweens_.end(), [&](const Tween& t) { return t.id == id; });
    if (it == tweens_.end()) continue;  // replaced by an earlier completion call
    // The function is moved out and the tween erased before the call, because done may change
    // tweens_ and could otherwise move or destroy the function while it runs.
    std::function<void()> done = std::move(it->done);
    tweens_.erase(it);
    if (done) done();
  }
}

}  // namespace pf
