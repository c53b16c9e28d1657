// In-memory storage for hosts without a file system of their own (tests, null backends), and the
// nesting check that every store makes before it parses its text; the names of the game's own pages.
#include "platform/services.h"

#include <algorithm>
#include <cctype>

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

bool ownPageName(const std::string& url) {
  auto pageChar = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_'; };
  size_t hash = url.find('#');
  std::string name = url.substr(0, hash), fragment = hash == std::string::npos ? "" : url.substr(hash + 1);
  const std::string ext = ".html";
  if (name.size() <= ext.size() || name.compare(name.size() - ext.size(), ext.size(), ext) != 0) return false;
  return std::all_of(name.begin(), name.end() - static_cast<long>(ext.size()), pageChar) &&
         std::all_of(fragment.begin(), fragment.end(), pageChar);
}

}  // namespace pf
