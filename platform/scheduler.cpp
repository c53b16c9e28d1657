// Timer queue of the virtual clock.
#include "platform/scheduler.h"

#include <algorithm>

namespace pf {

TimerId Scheduler::add(int64_t ms, int64_t period, std::function<void()> fn) {
  TimerId id = nextId_++;
  ms = std::max<int64_t>(ms, 0);
  timers_[id] = Timer{now_ + ms, period, std::move(fn)};
  // The sequence number keeps keys unique and ties in order: two timers due at 100 become (100, 0)
  // and (100, 1).
  queue_[{now_ + ms, nextSeq_++}] = id;
  return id;
}

TimerId Scheduler::setTimeout(int64_t ms, std::function<void()> fn) {
  return add(ms, 0, std::move(fn));
}

TimerId Scheduler::setInterval(int64_t ms, std::function<void()> fn) {
  // An interval of 0 would fire for ever at one instant; one millisecond is the shortest period.
  return add(ms, std::max<int64_t>(ms, 1), std::move(fn));
}

void Scheduler::clear(TimerId id) {
  auto it = timers_.find(id);
  if (it == timers_.end()) return;
  // The queue is sorted by due time, not by id, so the entry is searched for; a timer has at most
  // one.
  for (auto q = queue_.begin(); q != queue_.end(); ++q)
    if (q->second == id) {
      queue_.erase(q);
      break;
    }
  timers_.erase(it);
}

size_t Scheduler::pendingDelays() const {
  return static_cast<size_t>(
      std::count_if(timers_.begin(), timers_.end(), [](const auto& t) { return t.second.period == 0; }));
}

std::optional<int64_t> Scheduler::nextDue() const {
  if (queue_.empty()) return std::nullopt;
  return queue_.begin()->first.first;
}

bool Scheduler::fireNext(int64_t limit) {
  if (queue_.empty() || queue_.begin()->first.first > limit) return false;
  auto q = queue_.begin();
  int64_t due = q->first.first;
  TimerId id = q->second;
  queue_.erase(q);
  // A timer that is already overdue must not turn the clock back.
  now_ = std::max(now_, due);
  auto it = timers_.find(id);
  std::function<void()> fn = it->second.fn;  // copy: the callback may clear its own timer
  if (it->second.period > 0) {
    // Counting from the due time avoids drift: a period of 40 gives 40, 80, 120. Re-arming before
    // the callback lets the callback clear its own interval.
    it->second.due = due + it->second.period;
    queue_[{it->second.due, nextSeq_++}] = id;
  } else {
    // A one-shot is gone before its callback runs, so active() is already false inside it.
    timers_.erase(it);
  }
  fn();
  return true;
}

}  // namespace pf
