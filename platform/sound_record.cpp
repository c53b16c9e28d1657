// The recording sound of the headless runner.
#include <algorithm>

#include "platform/engine.h"
#include "platform/services.h"

namespace pf {

namespace {
// Keeps a record of effects with their end times: play() stamps each one from the engine clock and
// drops those that have run out, and sounding() compares the ends with the time now.
RecordingSound::LengthFn g_lengths = nullptr;
}  // namespace

void RecordingSound::useLengths(LengthFn lengthMs) {
  g_lengths = lengthMs;
}

int64_t RecordingSound::now() const {
  return Engine::exists() ? Engine::current().now() : 0;
}

void RecordingSound::play(const std::string& effect) {
  int64_t t = now();
  // The object's own length function wins over the shared one; with neither, the voice ends at the
  // moment it starts.
  LengthFn length = lengthMs_ ? lengthMs_ : g_lengths;
  voices_.erase(std::remove_if(voices_.begin(), voices_.end(), [t](const Voice& v) { return v.until <= t; }),
                voices_.end());
  voices_.push_back({effect, t + (length ? length(effect) : 0)});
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
  int64_t t = now();
  for (const auto& v : voices_)
    if (v.until > t) out.push_back(v.effect);
  return out;
}

}  // namespace pf
