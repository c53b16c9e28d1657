// In-memory storage for hosts without a file system of their own (tests, null backends).
#include "platform/services.h"

namespace pf {

namespace {
class MemoryStore : public MapStore {
 public:
  explicit MemoryStore(std::map<std::string, std::string>& backing) : MapStore(backing), backing_(backing) {}
  bool flush() override {
    backing_ = values_;
    return true;
  }

 private:
  std::map<std::string, std::string>& backing_;
};
}  // namespace

std::unique_ptr<SharedStore> MemoryStorage::open(const std::string& name, std::string*) {
  return std::make_unique<MemoryStore>(data[name]);
}

}  // namespace pf
