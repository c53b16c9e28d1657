// In-memory storage for hosts without a file system of their own (tests, null backends).
#include "platform/services.h"

namespace pf {

namespace {
class MemoryStore : public SharedStore {
 public:
  explicit MemoryStore(std::map<std::string, std::string>& backing) : backing_(backing), values_(backing) {}
  std::optional<std::string> get(const std::string& key) const override {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
  }
  void set(const std::string& key, const std::string& value) override { values_[key] = value; }
  bool flush() override {
    backing_ = values_;
    return true;
  }

 private:
  std::map<std::string, std::string>& backing_;
  std::map<std::string, std::string> values_;
};
}  // namespace

std::unique_ptr<SharedStore> MemoryStorage::open(const std::string& name, std::string*) {
  return std::make_unique<MemoryStore>(data[name]);
}

}  // namespace pf
