// In-memory storage for hosts without a file system of their own (tests, null backends), and the
// nesting check that every store makes before it parses its text.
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

bool jsonNestingWithin(const std::string& text, int limit) {
  int depth = 0;
  bool inString = false, escaped = false;
  for (char c : text) {
    if (inString) {
      if (escaped)
        escaped = false;
      else if (c == '\\')
        escaped = true;
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > limit) return false;
    } else if ((c == ']' || c == '}') && depth > 0) {
      --depth;
    }
  }
  return true;
}

}  // namespace pf
