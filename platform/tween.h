// Time-based tweens of x, y, scale and alpha. Updated once per engine frame; a newer tween of a
// property of an object takes that property over from any running tween (which goes on with its
// other properties, and is dropped without its completion call when none are left).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/node.h"
#include "platform/scheduler.h"

namespace pf {

enum class Ease : uint8_t {
  Default,  // quadratic ease-out: quick start, gentle stop
  Linear,
  SineIn,   // slow start, quick end
  BackOut,  // overshoots a little, then settles
};

double applyEase(Ease e, double t);

enum class Prop : uint8_t { X, Y, ScaleX, ScaleY, Alpha };

struct To {
  Prop prop;
  double value;
};

using TweenId = uint64_t;

class Tweener {
 public:
  // Tweens `node` from its current values to the targets over `seconds`, then calls `done`.
  // The tween keeps the node alive until it ends. A duration of 0 ends at the next update.
  TweenId to(const std::shared_ptr<Node>& node, double seconds, std::vector<To> targets, Ease ease = Ease::Default,
             std::function<void()> done = nullptr);
  TweenId to(Node* node, double seconds, std::vector<To> targets, Ease ease = Ease::Default,
             std::function<void()> done = nullptr) {
    return to(node->self(), seconds, std::move(targets), ease, std::move(done));
  }
  void kill(TweenId id);
  void killTweensOf(const Node* node);
  bool running(TweenId id) const;
  bool isTweening(const Node* node) const;
  size_t count() const { return tweens_.size(); }

  // Engine side: move every tween to time `nowMs`, finishing those that are due (in creation order).
  void update(int64_t nowMs);
  void setNow(int64_t t) { now_ = t; }
  // Tweens start at the clock's time when one is set (the engine sets its scheduler).
  void setClock(const Scheduler* clock) { clock_ = clock; }

 private:
  int64_t nowMs() const { return clock_ ? clock_->now() : now_; }
  const Scheduler* clock_ = nullptr;
  struct Channel {
    Prop prop;
    double from, to;
  };
  struct Tween {
    TweenId id;
    std::shared_ptr<Node> node;
    int64_t start;
    int64_t durationMs;
    Ease ease;
    std::vector<Channel> channels;
    std::function<void()> done;
  };
  int64_t now_ = 0;
  TweenId nextId_ = 1;
  std::vector<Tween> tweens_;
};

double getProp(const Node& n, Prop p);
void setProp(Node& n, Prop p, double v);

}  // namespace pf
