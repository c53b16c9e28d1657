// Browser-free decisions of the web backend (see web_logic.h).
#include "backends/web/web_logic.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <string_view>

#include "platform/services.h"
#include "platform/state_dump.h"

namespace web {

namespace {

// The lambda takes unsigned char because std::tolower is undefined for negative values, which
// bytes of non-ASCII text become where char is signed.
std::string lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}

bool has(const std::string& haystack, const char* needle) {
  return haystack.find(needle) != std::string::npos;
}

}  // namespace

// The first match wins, so the order of the tests matters: touch or a mobile agent, then ARM
// names, then 64-bit names, then 32-bit ones. Touch points with a fine pointer, as on a laptop
// with a touch screen, do not make it "ARM" by themselves.
std::string processorFamily(const ClientFacts& f) {
  std::string ua = lower(f.userAgent);
  bool mobileAgent = has(ua, "android") || has(ua, "iphone") || has(ua, "ipad") || has(ua, "ipod") ||
                     has(ua, "mobile") || has(ua, "silk");
  // iPads present themselves as a Mac; only the touch screen gives them away.
  if ((f.coarsePointer && f.maxTouchPoints > 0) || mobileAgent) return "ARM";
  std::string p = lower(f.platform);
  if (has(p, "arm") || has(p, "aarch64")) return "ARM";
  // Must come before the 32-bit test, since "x86_64" also contains "x86". The agent is asked too
  // because platform can be "Win32" on 64-bit Windows: with "Win64" in the agent the result is
  // x86_64, without it the code falls through to x86.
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

namespace {

// A reader of the stored form: one JSON object whose values are strings or Booleans, nothing nested
// (a store holds no more). Strings are checked as the JSON grammar and UTF-8 require.
class StoreReader {
 public:
  // Keeps a reference, so the text must outlive the reader.
  explicit StoreReader(const std::string& text) : s_(text) {}

  // The values, or false with the reason.
  bool read(std::map<std::string, std::string>& out, std::string& why) {
    space();
    if (!eat('{')) return fail(why);
    space();
    if (eat('}')) return end(why);
    for (;;) {
      // Fresh strings for each pair, because string() appends to what it is given.
      std::string key, value;
      space();
      if (!string(key)) return fail(why);
      space();
      if (!eat(':')) return fail(why);
      space();
      if (peek() == '"') {
        if (!string(value)) return fail(why);
      } else if (word("true")) {
        value = "true";  // a Boolean (the switch's own type) reads as its text, as the game writes it
      } else if (word("false")) {
        value = "false";
      } else {
        why = "stored key " + key + " is not a string or a Boolean; starting empty";
        return false;
      }
      // A key that occurs twice keeps its last value. Pairs read before a later failure stay in
      // `out`; decodeStore drops them.
      out[key] = value;
      space();
      if (eat('}')) return end(why);
      // After a comma the loop demands another key, so {"a":"1",} is refused.
      if (!eat(',')) return fail(why);
    }
  }

 private:
  char peek() const { return i_ < s_.size() ? s_[i_] : '\0'; }
  bool eat(char c) {
    // peek() gives NUL at the end of the text as well as for a real NUL byte; the bounds test
    // tells them apart.
    if (peek() != c || i_ >= s_.size()) return false;
    ++i_;
    return true;
  }
  bool word(const char* w) {
    std::string_view v(w);
    if (s_.compare(i_, v.size(), v) != 0) return false;
    i_ += v.size();
    return true;
  }
  void space() {
    while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == '\t' || s_[i_] == '\n' || s_[i_] == '\r')) ++i_;
  }
  bool fail(std::string& why) {
    why = "stored value is not a JSON object; starting empty";
    return false;
  }
  // Only white space may follow the closing brace; anything else makes the whole text invalid.
  bool end(std::string& why) {
    space();
    return i_ == s_.size() || fail(why);
  }
  // Reads exactly four hex digits of either case, most significant first: "20ac" gives 0x20AC. On
  // failure the position may have moved, which is harmless as every caller gives up.
  bool hex4(uint32_t& v) {
    if (i_ + 4 > s_.size()) return false;
    v = 0;
    for (int k = 0; k < 4; ++k) {
      char c = s_[i_++];
      int d = c >= '0' && c <= '9'   ? c - '0'
              : c >= 'a' && c <= 'f' ? c - 'a' + 10
              : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                     : -1;
      if (d < 0) return false;
      v = v * 16 + static_cast<uint32_t>(d);
    }
    return true;
  }
  // Writes a code point in its shortest form: 0x20AC takes the three-byte branch and becomes E2 82
  // AC. Surrogates must be ruled out by the caller.
  static void utf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
      out += static_cast<char>(cp);
    } else if (cp < 0x800) {
      out += static_cast<char>(0xC0 | (cp >> 6));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      out += static_cast<char>(0xE0 | (cp >> 12));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (cp >> 18));
      out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    }
  }
  // One UTF-8 sequence of the raw text, whole and shortest, copied to `out`.
  bool sequence(std::string& out) {
    auto b = static_cast<unsigned char>(s_[i_]);
    // The lead byte sets how many continuation bytes follow. 0x80 to 0xC1 give -1: they are
    // continuation bytes or could only start an overlong form. Bytes from 0xF5 up get 2 here and
    // are refused on the next line.
    int more = b >= 0xF0 && b <= 0xF4 ? 3 : b >= 0xE0 ? 2 : b >= 0xC2 && b < 0xE0 ? 1 : -1;
    if (b >= 0xF5 || more < 0 || i_ + static_cast<size_t>(more) >= s_.size()) return false;
    // The mask drops the length bits of the lead byte: 0x1F, 0x0F or 0x07 for one, two or three
    // bytes to follow.
    uint32_t cp = b & (0x3F >> more);
    for (int k = 1; k <= more; ++k) {
      auto c = static_cast<unsigned char>(s_[i_ + static_cast<size_t>(k)]);
      if ((c & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (c & 0x3F);
    }
    // Least code point for each length, indexed by `more`; a smaller one is an overlong form, as
    // C0 80 would be for NUL.
    static const uint32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
    if (cp < kLeast[more] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    out.append(s_, i_, static_cast<size_t>(more) + 1);
    i_ += static_cast<size_t>(more) + 1;
    return true;
  }
  bool string(std::string& out) {
    if (!eat('"')) return false;
    while (i_ < s_.size()) {
      auto c = static_cast<unsigned char>(s_[i_]);
      if (c == '"') {
        ++i_;
        return true;
      }
      // JSON requires control characters to be escaped, so a raw newline or tab inside a string is
      // an error.
      if (c < 0x20) return false;
      if (c >= 0x80) {
        if (!sequence(out)) return false;
        continue;
      }
      ++i_;
      if (c != '\\') {
        out += static_cast<char>(c);
        continue;
      }
      char e = peek();
      ++i_;
      switch (e) {
        case '"':
          out += '"';
          break;
        case '\\':
          out += '\\';
          break;
        case '/':
          out += '/';
          break;
        case 'b':
          out += '\b';
          break;
        case 'f':
          out += '\f';
          break;
        case 'n':
          out += '\n';
          break;
        case 'r':
          out += '\r';
          break;
        case 't':
          out += '\t';
          break;
        case 'u': {
          uint32_t cp;
          // A low surrogate cannot come first.
          if (!hex4(cp) || (cp >= 0xDC00 && cp <= 0xDFFF)) return false;
          if (cp >= 0xD800 && cp <= 0xDBFF) {  // a surrogate pair: the low half must follow
            uint32_t low;
            if (!word("\\u") || !hex4(low) || low < 0xDC00 || low > 0xDFFF) return false;
            // Each half carries ten bits: D83D and DE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
            cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
          }
          utf8(out, cp);
          break;
        }
        default:
          return false;
      }
    }
    return false;
  }

  const std::string& s_;
  size_t i_ = 0;
};

}  // namespace

// Reading is all or nothing: one bad pair empties the whole result. `diagnostic` may be null and
// is left untouched on success.
std::map<std::string, std::string> decodeStore(const std::optional<std::string>& text, std::string* diagnostic) {
  std::map<std::string, std::string> out;
  if (!text) return out;  // never written: an empty store, nothing to report
  if (!pf::jsonNestingWithin(*text, pf::kStoreNestingLimit)) {
    if (diagnostic) *diagnostic = "stored value is nested too deeply; starting empty";
    return out;
  }
  std::string why;
  if (!StoreReader(*text).read(out, why)) {
    if (diagnostic) *diagnostic = why;
    return {};
  }
  return out;
}

// Every value is written as a JSON string, so a Boolean that was read as true goes back as "true".
// The map keeps keys sorted, so equal stores give equal text.
std::string encodeStore(const std::map<std::string, std::string>& values) {
  std::string out = "{";
  for (auto& [k, v] : values) {
    if (out.size() > 1) out += ',';
    pf::appendJsonString(out, k);
    out += ':';
    pf::appendJsonString(out, v);
  }
  out += '}';
  return out;
}

// Only records the address; the slot depends on the gesture in progress. Each slot holds one
// address, so a later request in the same slot replaces the earlier one.
bool PageOpener::request(const std::string& url) {
  if (!isWebAddress(url) && !pf::ownPageName(url)) return false;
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

// After a touch press this returns nothing and leaves held_ alone, so that the release can find
// it. With A held and B asked for at the release, B is returned and A moves to waiting_.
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
  // Clears explicitly, since a moved-from string has no guaranteed content.
  now_.clear();
  return open;
}

// A held page replaces one that was already waiting; with nothing held, the waiting one stays.
void PageOpener::cancelGesture() {
  gesture_ = Gesture::None;
  if (!held_.empty()) waiting_ = std::move(held_);
  held_.clear();
  now_.clear();
}

// Empties the slot, so a second tap on the button cannot open the same page again.
std::string PageOpener::takeWaiting() {
  std::string s = std::move(waiting_);
  waiting_.clear();
  return s;
}

}  // namespace web
