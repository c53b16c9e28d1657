// The recording sound of the headless runner.
#include <algorithm>

#include "platform/engine.h"
#include "platform/services.h"

namespace pf {

namespace {
std::function<int64_t(const std::string&)>& defaultLengths() {
  static std::function<int64_t(const std::string&)> fn = [](const std::string&) { return int64_t{0}; };
  return fn;
}
}  // namespace

RecordingSound::RecordingSound()
    : now_([] { return Engine::exists() ? Engine::current().now() : 0; }),
      lengthMs_([](const std::string& e) { return defaultLengths()(e); }) {}

void RecordingSound::useLengths(std::function<int64_t(const std::string&)> lengthMs) {
  defaultLengths() = std::move(lengthMs);
}

void RecordingSound::play(const std::string& effect) {
  int64_t t = now_();
  voices_.erase(std::remove_if(voices_.begin(), voices_.end(), [t](const Voice& v) { return v.until <= t; }),
                voices_.end());
  voices_.push_back({effect, t + lengthMs_(effect)});
  if (heard_.size() == kLimit) heard_.erase(heard_.begin());
  heard_.push_back(effect);
}

void RecordingSound::stopAll() {
  ++stops;
  voices_.clear();
  loop_.clear();
}

std::vector<std::string> RecordingSound::sounding() const {
  std::vector<std::string> out;
  int64_t t = now_();
  for (const auto& v : voices_)
    if (v.until > t) out.push_back(v.effect);
  return out;
}

}  // namespace pf
