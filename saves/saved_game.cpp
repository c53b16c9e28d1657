// The saved game's text, written and read back against the game's tables.
#include "saves/saved_game.h"

#include <algorithm>
#include <charconv>

#include "inventory/catalogue.h"
#include "inventory/counted_sets.h"
#include "services/settings.h"
#include "world/scenes.h"

namespace saves {

namespace {

using game::MyVarStore;

// The trailing space is part of the prefix: wrapSave puts the version straight after it, and
// parseSave reads everything beyond it as the number.
const char* kHeader = "roomescape save ";

// The largest value a number field of the store may hold: a set's counter its set's size, a piece
// marker 1.
int numberLimit(int MyVarStore::*member) {
  // Sets are matched by member pointer, so a counter gets its own set's size; a field that belongs
  // to no set falls through to 1.
  for (const auto& set : inventory::countedSets())
    if (set.count == member) return static_cast<int>(set.places.size());
  return 1;
}

// Fills from the right, one hex digit per four bits, keeping leading zeros: 0x2a gives "0000002a".
// parseSave compares this text exactly, so the width and the lower case are part of the format.
std::string hex8(uint32_t v) {
  std::string s(8, '0');
  for (int i = 7; i >= 0; --i, v >>= 4) s[static_cast<size_t>(i)] = "0123456789abcdef"[v & 15];
  return s;
}

// Reads the text line by line; every reader below fails with a phrase naming the line.
class Lines {
 public:
  // Holds only a view, and the lines and values handed out point into the same text, so the
  // caller's text must outlive them.
  explicit Lines(std::string_view text) : text_(text) {}

  // The next line; false at the end of the text or at a last line without its line break (cut short).
  bool next(std::string_view& line, std::string* why) {
    size_t end = text_.find('\n', pos_);
    // number_ still counts the last complete line here, so the message names the line after which
    // the text breaks off.
    if (end == std::string_view::npos) {
      *why = "the save is cut short after line " + std::to_string(number_);
      return false;
    }
    line = text_.substr(pos_, end - pos_);
    start_ = pos_;
    pos_ = end + 1;
    ++number_;
    if (line.size() > kMaxLineBytes) {
      *why = where() + " is too long";
      return false;
    }
    return true;
  }
  // "NAME VALUE" with this name; the value (which may be empty for a list) in `value`.
  bool field(std::string_view name, std::string_view& value, std::string* why) {
    std::string_view line;
    if (!next(line, why)) return false;
    // The bare name gives an empty value, which is how an empty bar reads; number() still refuses
    // it, because decimal() rejects empty text.
    if (line == name) {
      value = {};
      return true;
    }
    // The length test comes first so that line[name.size()] stays in range. The space test stops a
    // longer name from passing as this one: "scores 5" is not "score".
    if (line.size() <= name.size() || line.substr(0, name.size()) != name || line[name.size()] != ' ') {
      *why = where() + " should hold " + std::string(name);
      return false;
    }
    value = line.substr(name.size() + 1);
    return true;
  }
  // A whole number from 0 to `max`, in plain decimal digits without leading zeros.
  bool number(std::string_view name, int max, int& out, std::string* why) {
    std::string_view v;
    if (!field(name, v, why)) return false;
    if (!decimal(v, max, out)) {
      *why = where() + ": " + std::string(name) + " is not a number from 0 to " + std::to_string(max);
      return false;
    }
    return true;
  }
  static bool decimal(std::string_view v, int max, int& out) {
    // Nine digits at most keep the sum far from overflow, and refusing leading zeros leaves each
    // number a single spelling. `out` is written only on success.
    if (v.empty() || v.size() > 9 || (v.size() > 1 && v[0] == '0')) return false;
    long long n = 0;
    for (char c : v) {
      if (c < '0' || c > '9') return false;
      n = n * 10 + (c - '0');
    }
    if (n > max) return false;
    out = static_cast<int>(n);
    return true;
  }
  std::string where() const { return "line " + std::to_string(number_); }
  size_t lineStart() const { return start_; }
  bool atEnd() const { return pos_ == text_.size(); }

 private:
  std::string_view text_;
  size_t pos_ = 0, start_ = 0;
  int number_ = 0;
};

}  // namespace

uint32_t checksum(std::string_view bytes) {
  uint32_t h = 2166136261u;
  // Bytes are taken as unsigned so that values above 127 are not sign-extended into the hash; the
  // multiplication relies on unsigned wrap-around.
  for (unsigned char c : bytes) {
    h ^= c;
    h *= 16777619u;
  }
  return h;
}

namespace {
void appendNumber(std::string& s, int n) {
  // The longest 32-bit int, "-2147483648", takes 11 characters, so to_chars cannot run out of
  // room. It writes no terminator, hence the append by range.
  char buf[16];
  auto end = std::to_chars(buf, buf + sizeof buf, n).ptr;
  s.append(buf, end);
}
}  // namespace

// Built at every look of the keeper (four a second in play), so without a temporary string a line.
std::string gameLines(const SavedGame& g) {
  // keepNow compares this text with the last one to decide whether to write, so equal games must
  // give equal text and nothing that ticks with the clock belongs here.
  std::string s;
  s.reserve(1024);
  s += "scene ";
  s += g.scene;
  // Each item brings its own leading space, so {41, 17} gives "bar 41 17" and no space is left at
  // the end, which parseSave would refuse.
  s += "\nbar";
  for (int item : g.bar) {
    s += ' ';
    appendNumber(s, item);
  }
  s += '\n';
  // parseSave walks the same fields() list, so renaming, reordering or adding a field makes saves
  // already stored unreadable.
  for (const auto& f : MyVarStore::fields()) {
    s += f.name;
    s += ' ';
    std::visit([&](auto member) { appendNumber(s, static_cast<int>(g.store.*member)); }, f.member);
    s += '\n';
  }
  return s;
}

std::string clockLines(const SavedGame& g) {
  return "clock " + std::to_string(g.clock) + "\nscore " + std::to_string(g.score) + "\nadbreak " +
         std::to_string(g.adBreak) + "\n";
}

std::string wrapSave(const std::string& gamePart, const std::string& clockPart) {
  std::string s = kHeader + std::to_string(kSaveVersion) + "\n" + gamePart + clockPart;
  // The checksum covers the header and both parts but not the end line itself, the same range
  // parseSave hashes.
  return s + "end " + hex8(checksum(s)) + "\n";
}

std::optional<SavedGame> parseSave(std::string_view text, std::string* why) {
  // The readers write through `why` unconditionally, so a null one is pointed at a local string.
  std::string ignored;
  if (!why) why = &ignored;
  if (text.size() > kMaxSaveBytes) {
    *why = "the save is larger than " + std::to_string(kMaxSaveBytes) + " bytes";
    return std::nullopt;
  }
  if (text.empty()) {
    *why = "the save is empty";
    return std::nullopt;
  }
  Lines in(text);
  // Filled step by step but returned only after the last check, so a failure halfway hands nothing
  // to the caller.
  SavedGame g;
  std::string_view v;

  if (!in.next(v, why)) return std::nullopt;
  const std::string_view header = kHeader;
  int version = 0;
  // The second substr runs only once the prefix has matched, so it cannot start beyond the line.
  // Versions up to 999 are parsed so that another version gets its own message below.
  if (v.substr(0, header.size()) != header || !Lines::decimal(v.substr(header.size()), 999, version)) {
    *why = "line 1 is not a saved game of this game";
    return std::nullopt;
  }
  if (version != kSaveVersion) {
    *why =
        "the save has version " + std::to_string(version) + "; this game reads version " + std::to_string(kSaveVersion);
    return std::nullopt;
  }

  if (!in.field("scene", v, why)) return std::nullopt;
  if (!world::sceneRow(v)) {
    *why = in.where() + ": no scene '" + std::string(v) + "'";
    return std::nullopt;
  }
  g.scene = std::string(v);

  if (!in.field("bar", v, why)) return std::nullopt;
  while (!v.empty()) {
    size_t space = v.find(' ');
    // Without a further space, substr takes the rest as the last word. Two spaces in a row produce
    // an empty word, which decimal() refuses.
    std::string_view word = v.substr(0, space);
    int item = 0;
    if (!Lines::decimal(word, inventory::kItemCount, item) || !inventory::itemKind(item)) {
      *why = in.where() + ": no item '" + std::string(word) + "' in the bar";
      return std::nullopt;
    }
    // continueGame adds a slot to the bar for each number, so a repeated item would put the same
    // slot in twice.
    if (std::find(g.bar.begin(), g.bar.end(), item) != g.bar.end()) {
      *why = in.where() + ": item " + std::to_string(item) + " is in the bar twice";
      return std::nullopt;
    }
    g.bar.push_back(item);
    if (space == std::string_view::npos) break;
    v = v.substr(space + 1);
    // Without this test the loop would simply end on the empty remainder and accept the trailing
    // space.
    if (v.empty()) {
      *why = in.where() + ": the bar ends in a space";
      return std::nullopt;
    }
  }

  for (const auto& f : MyVarStore::fields()) {
    bool ok = std::visit(
        [&](auto member) {
          using T = std::remove_reference_t<decltype(g.store.*member)>;
          int n = 0;
          // The branch must be settled at compile time: numberLimit takes a pointer to an int
          // member and would not compile for a bool one.
          if constexpr (std::is_same_v<T, bool>) {
            if (!in.number(f.name, 1, n, why)) return false;
            g.store.*member = n == 1;
          } else {
            if (!in.number(f.name, numberLimit(member), n, why)) return false;
            g.store.*member = n;
          }
          return true;
        },
        f.member);
    if (!ok) return std::nullopt;
  }

  if (!in.number("clock", kMaxClockSeconds, g.clock, why)) return std::nullopt;
  if (!in.number("score", 7 * kMaxClockSeconds, g.score, why)) return std::nullopt;
  // The clock has already been bounded, so the product fits an int. A clock of 187 demands a score
  // of exactly 1309.
  if (g.score != 7 * g.clock) {
    *why = in.where() + ": the score is not 7 points a counted second";
    return std::nullopt;
  }
  if (!in.number("adbreak", static_cast<int>(settings::kAdBreakSeconds), g.adBreak, why)) return std::nullopt;

  if (!in.field("end", v, why)) return std::nullopt;
  // Taken while the end line is the last one read, so it marks where the hashed bytes stop.
  const size_t endLine = in.lineStart();
  if (v != hex8(checksum(text.substr(0, endLine)))) {
    *why = "the save's checksum does not match its contents";
    return std::nullopt;
  }
  // Text after the end line lies outside the checksum, so it has to be refused separately.
  if (!in.atEnd()) {
    *why = "the save goes on after its end line";
    return std::nullopt;
  }
  return g;
}

}  // namespace saves
