// Storage, network, browser and system services of the web backend.
#include "backends/web/web_services.h"

#include <map>
#include <vector>

#include "backends/web/web_js.h"

namespace web {

namespace {

// One store kept under one localStorage key, written back whole as the text of encodeStore.
class LocalStore : public pf::MapStore {
 public:
  LocalStore(std::string key, std::map<std::string, std::string> values, bool mayWriteBack)
      : MapStore(std::move(values), mayWriteBack), key_(std::move(key)) {}
  // True only when the page confirms the write. A store opened over an unreadable entry refuses,
  // so that entry is not overwritten.
  bool flush() override {
    if (!mayWriteBack_) return false;
    return re_js_storage_set(key_.c_str(), encodeStore(values_).c_str()) == 1;
  }

 private:
  std::string key_;
};

}  // namespace

// A missing entry (-1) leaves `text` unset and gives an empty store. An entry that fails to decode
// also starts empty but stays writable, so a later flush replaces it.
std::unique_ptr<pf::SharedStore> WebStorage::open(const std::string& name, std::string* diagnostic) {
  int n = re_js_storage_get(name.c_str());
  std::optional<std::string> text;
  if (n == -2) {
    // The entry may hold a value never seen: it is kept, and this run goes on with an empty store.
    if (diagnostic) *diagnostic = "local storage cannot be read";
    return std::make_unique<LocalStore>(name, std::map<std::string, std::string>{}, false);
  }
  if (n >= 0) {
    // One byte more than the length, for the NUL. The take must directly follow the get, as it
    // copies the value read last.
    std::vector<char> buf(static_cast<size_t>(n) + 1);
    re_js_storage_take(buf.data(), static_cast<int>(buf.size()));
    text = std::string(buf.data(), static_cast<size_t>(n));
  }
  return std::make_unique<LocalStore>(name, decodeStore(text, diagnostic), true);
}

// Stores the state before notifying, and stays silent when nothing changed.
void WebNetwork::set(bool online) {
  if (online == online_) return;
  online_ = online;
  notifyChange();
}

void WebBrowser::open(const std::string& url) {
  if (!opener_.request(url)) {
    if (log_) log_->line("web: not a web address, not opened: " + url);
    return;
  }
  syncButton();
}

// Must run inside the browser's own event handler, where a new window is allowed.
void WebBrowser::finishGesture() {
  std::string url = opener_.endGesture();
  if (!url.empty()) re_js_open(url.c_str());
  syncButton();
}

void WebBrowser::cancelGesture() {
  opener_.cancelGesture();
  syncButton();
}

void WebBrowser::openWaiting() {
  std::string url = opener_.takeWaiting();
  if (!url.empty()) re_js_open(url.c_str());
  syncButton();
}

// Called after each change to the opener, so the button shows exactly while a page waits.
void WebBrowser::syncButton() {
  re_js_open_button(opener_.waiting().empty() ? 0 : 1);
}

void WebSystem::keepAwake(bool on) {
  re_js_keep_awake(on ? 1 : 0);
}

void WebSystem::quit() {
  quit_ = true;
  re_js_quit();
}

}  // namespace web
