// One-shot delays and repeating intervals on the virtual clock. Only the engine advances the clock.
// Timers fire in time order; timers due at the same moment fire in the order they were set
// (an interval counts as set again each time it re-arms).
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <utility>

namespace pf {

using TimerId = uint64_t;  // 0 is never a valid handle

class Scheduler {
 public:
  int64_t now() const { return now_; }
  TimerId setTimeout(int64_t ms, std::function<void()> fn);
  TimerId setInterval(int64_t ms, std::function<void()> fn);
  // Stops a delay or an interval; an unknown or finished handle is ignored.
  void clear(TimerId id);
  bool active(TimerId id) const { return timers_.count(id) != 0; }
  size_t pending() const { return timers_.size(); }
  // One-shot delays still to fire (repeating intervals left out): zero when no delay is pending.
  size_t pendingDelays() const;

  // Engine side.
  std::optional<int64_t> nextDue() const;
  // Fires the earliest timer if it is due at or before `limit`; returns false when none is.
  bool fireNext(int64_t limit);
  void setNow(int64_t t) { now_ = t; }

 private:
  struct Timer {
    int64_t due;
    int64_t period;  // 0 for a one-shot delay
    std::function<void()> fn;
  };
  TimerId add(int64_t ms, int64_t period, std::function<void()> fn);
  int64_t now_ = 0;
  uint64_t nextId_ = 1;
  uint64_t nextSeq_ = 0;
  std::map<TimerId, Timer> timers_;
  std::map<std::pair<int64_t, uint64_t>, TimerId> queue_;  // (due, sequence) -> timer
};

}  // namespace pf
