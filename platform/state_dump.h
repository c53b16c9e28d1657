// A state dump as a table of keys, each read by its own function: one key alone for a script's
// `expect` and `until`, or the whole table as one flat JSON object (the runner's `dump`, the web
// page's state). The whole text has its keys in byte order and the compact form of a JSON library's
// dump, so dumps compare byte for byte across builds and hosts.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/plain_fn.h"

namespace pf {

// One value of the dump. The numbers of a dump are whole (counts, frames, seconds); a fraction is
// written to nine decimal places at most.
using DumpValue = std::variant<bool, int64_t, double, std::string, std::vector<int64_t>, std::vector<std::string>>;

// Appends `s` as a JSON string: quotes, backslashes and control characters escaped, other bytes
// (UTF-8 text) as they are.
void appendJsonString(std::string& out, const std::string& s);
void appendJson(std::string& out, const DumpValue& v);
std::string toJson(const DumpValue& v);

class StateDump {
 public:
  // A key's reader: the value now, or nothing when the key is absent from the state now.
  using Read = PlainFn<std::optional<DumpValue>()>;

  // A key added again replaces the earlier reader.
  void add(std::string key, Read read) { keys_[std::move(key)] = read; }
  // The one key's value now, reading nothing else; nothing for an unknown or absent key.
  std::optional<DumpValue> value(const std::string& key) const;
  // The whole dump now as one JSON object.
  std::string json() const;

 private:
  std::map<std::string, Read> keys_;
};

}  // namespace pf
