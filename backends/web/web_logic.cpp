// Browser-free decisions of the web backend (see web_logic.h).
#include "backends/web/web_logic.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

#include "platform/services.h"

namespace web {

namespace {

std::string lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}

bool has(const std::string& haystack, const char* needle) {
  return haystack.find(needle) != std::string::npos;
}

}  // namespace

std::string processorFamily(const ClientFacts& f) {
  std::string ua = lower(f.userAgent);
  bool mobileAgent = has(ua, "android") || has(ua, "iphone") || has(ua, "ipad") || has(ua, "ipod") ||
                     has(ua, "mobile") || has(ua, "silk");
  // iPads present themselves as a Mac; only the touch screen gives them away.
  if ((f.coarsePointer && f.maxTouchPoints > 0) || mobileAgent) return "ARM";
  std::string p = lower(f.platform);
  if (has(p, "arm") || has(p, "aarch64")) return "ARM";
  if (has(p, "x86_64") || has(p, "amd64") || has(p, "x64") || has(ua, "win64") || has(ua, "wow64")) return "x86_64";
  if (has(p, "macintel")) return "x86_64";
  if (has(p, "i686") || has(p, "i386") || has(p, "x86") || has(p, "win32")) return "x86";
  return f.platform.empty() ? "unknown" : f.platform;
}

bool isWebAddress(const std::string& url) {
  std::string l = lower(url.substr(0, 8));
  size_t start = 0;
  if (l.rfind("https://", 0) == 0) {
    start = 8;
  } else if (l.rfind("http://", 0) == 0) {
    start = 7;
  } else {
    return false;
  }
  if (url.size() <= start) return false;
  char first = url[start];
  if (first == '/' || first == '?' || first == '#' || first == ':' || first == '@') return false;  // no host
  for (unsigned char c : url)
    if (c <= 0x20 || c == 0x7f) return false;
  return true;
}

std::map<std::string, std::string> decodeStore(const std::optional<std::string>& text, std::string* diagnostic) {
  std::map<std::string, std::string> out;
  if (!text) return out;  // never written: an empty store, nothing to report
  if (!pf::jsonNestingWithin(*text, pf::kStoreNestingLimit)) {
    if (diagnostic) *diagnostic = "stored value is nested too deeply; starting empty";
    return out;
  }
  auto j = nlohmann::json::parse(*text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    if (diagnostic) *diagnostic = "stored value is not a JSON object; starting empty";
    return out;
  }
  for (auto it = j.begin(); it != j.end(); ++it) {
    // A Boolean (the switch's own type) reads as its text, as the game writes it.
    if (it.value().is_boolean()) {
      out[it.key()] = it.value().get<bool>() ? "true" : "false";
      continue;
    }
    if (!it.value().is_string()) {
      if (diagnostic) *diagnostic = "stored key " + it.key() + " is not a string or a Boolean; starting empty";
      return {};
    }
    out[it.key()] = it.value().get<std::string>();
  }
  return out;
}

std::string encodeStore(const std::map<std::string, std::string>& values) {
  nlohmann::json j = nlohmann::json::object();
  for (auto& [k, v] : values) j[k] = v;
  return j.dump();
}

bool PageOpener::request(const std::string& url) {
  if (!isWebAddress(url)) return false;
  switch (gesture_) {
    case Gesture::MousePress:
    case Gesture::Release:
      now_ = url;
      break;
    case Gesture::TouchPress:
      held_ = url;
      break;
    case Gesture::None:
      waiting_ = url;
      break;
  }
  return true;
}

std::string PageOpener::endGesture() {
  Gesture g = gesture_;
  gesture_ = Gesture::None;
  std::string open;
  if (g == Gesture::MousePress) {
    open = std::move(now_);
  } else if (g == Gesture::Release) {
    // A browser grants one new window per gesture: the release's own page first, then the one its
    // touch press asked for; whichever is left waits for the button.
    if (!now_.empty()) {
      open = std::move(now_);
      if (!held_.empty()) waiting_ = std::move(held_);
    } else {
      open = std::move(held_);
    }
    held_.clear();
  }
  now_.clear();
  return open;
}

void PageOpener::cancelGesture() {
  gesture_ = Gesture::None;
  if (!held_.empty()) waiting_ = std::move(held_);
  held_.clear();
  now_.clear();
}

std::string PageOpener::takeWaiting() {
  std::string s = std::move(waiting_);
  waiting_.clear();
  return s;
}

}  // namespace web
