// The state dump's table and its JSON text (see state_dump.h).
#include "platform/state_dump.h"

#include <cmath>

namespace pf {

namespace {

// Writes typed values as compact JSON text by appending to one string. appendJson() picks a writer
// by the value's type, and json() runs each key's reader in turn and joins the results, leaving
// out keys whose reader returns nothing. Readers run anew at each call, so a dump shows the state
// of that moment.
void appendInt(std::string& out, int64_t v) {
  char buf[24];
  int n = 0;
  // Negated as unsigned, since the lowest int64_t has no positive counterpart and negating it
  // directly would overflow.
  uint64_t u = v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
  // Digits come out lowest first and are copied back in reverse; the loop tests last so that 0
  // still yields one digit.
  do {
    buf[n++] = static_cast<char>('0' + u % 10);
    u /= 10;
  } while (u);
  if (v < 0) out += '-';
  while (n) out += buf[--n];
}

// Whole numbers as a JSON library writes a floating-point one ("600.0", "-0.0"); a fraction to nine
// places with the trailing zeros dropped; what is not finite as null.
void appendNumber(std::string& out, double v) {
  if (!std::isfinite(v)) {
    out += "null";
    return;
  }
  // The sign bit is tested rather than v < 0, so that -0.0 keeps its sign.
  if (std::signbit(v)) {
    out += '-';
    v = -v;
  }
  double whole = std::floor(v);
  auto places = static_cast<int64_t>(std::llround((v - whole) * 1e9));
  // Rounding can reach a full unit: 0.9999999999 gives 1000000000 here, which carries into the
  // whole part and is written as 1.0.
  if (places >= 1000000000) {
    whole += 1;
    places = 0;
  }
  if (whole >= 9.2e18) {  // beyond the whole numbers that fit: no dump holds one
    out += "1e+19";
    return;
  }
  appendInt(out, static_cast<int64_t>(whole));
  out += '.';
  if (places == 0) {
    out += '0';
    return;
  }
  std::string digits(9, '0');
  for (int i = 8; i >= 0; --i, places /= 10) digits[static_cast<size_t>(i)] = static_cast<char>('0' + places % 10);
  // places was not 0, so a nonzero digit exists to stop at: 2.5 gives 500000000, cut to 5.
  digits.erase(digits.find_last_not_of('0') + 1);
  out += digits;
}

}  // namespace

void appendJsonString(std::string& out, const std::string& s) {
  static const char kHex[] = "0123456789abcdef";
  out += '"';
  for (char ch : s) {
    // Where char is signed, UTF-8 bytes from 0x80 up would be negative and pass for control
    // characters below 0x20.
    auto c = static_cast<unsigned char>(ch);
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\b':
        out += "\\b";
        break;
      case '\f':
        out += "\\f";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (c < 0x20) {
          out += "\\u00";
          out += kHex[c >> 4];
          out += kHex[c & 15];
        } else {
          out += ch;
        }
    }
  }
  out += '"';
}

void appendJson(std::string& out, const DumpValue& v) {
  struct Writer {
    std::string& out;
    void operator()(bool b) { out += b ? "true" : "false"; }
    void operator()(int64_t i) { appendInt(out, i); }
    void operator()(double d) { appendNumber(out, d); }
    void operator()(const std::string& s) { appendJsonString(out, s); }
    void operator()(const std::vector<int64_t>& list) {
      out += '[';
      for (size_t i = 0; i < list.size(); ++i) {
        if (i) out += ',';
        appendInt(out, list[i]);
      }
      out += ']';
    }
    void operator()(const std::vector<std::string>& list) {
      out += '[';
      for (size_t i = 0; i < list.size(); ++i) {
        if (i) out += ',';
        appendJsonString(out, list[i]);
      }
      out += ']';
    }
  };
  std::visit(Writer{out}, v);
}

std::string toJson(const DumpValue& v) {
  std::string out;
  appendJson(out, v);
  return out;
}

std::optional<DumpValue> StateDump::value(const std::string& key) const {
  auto it = keys_.find(key);
  if (it == keys_.end()) return std::nullopt;
  return it->second();
}

std::string StateDump::json() const {
  std::string out = "{";
  for (const auto& [key, read] : keys_) {
    std::optional<DumpValue> v = read();
    if (!v) continue;
    // Anything beyond the opening brace means a member was written, so skipped keys leave no stray
    // comma.
    if (out.size() > 1) out += ',';
    appendJsonString(out, key);
    out += ':';
    appendJson(out, *v);
  }
  out += '}';
  return out;
}

}  // namespace pf
