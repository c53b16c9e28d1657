// Parsing and running of runner scripts.
#include "backends/headless/script_runner.h"

#include <cctype>
#include <cstdlib>
#include <istream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <sstream>

namespace runner {

namespace {

// Carriage returns count as blank, so a script with Windows line endings parses the same. A line
// of blanks alone gives "", which the parser skips.
std::string trim(const std::string& s) {
  size_t a = s.find_first_not_of(" \t\r");
  if (a == std::string::npos) return "";
  size_t b = s.find_last_not_of(" \t\r");
  return s.substr(a, b - a + 1);
}

// The whole string has to be consumed: "12px" stops at the p and is refused. The empty string is
// refused first, because strtod would stop at its start, which is also its end, and it would pass
// as 0. `v` is written only on success.
bool isNumber(const std::string& s, double* v = nullptr) {
  if (s.empty()) return false;
  char* end = nullptr;
  double d = std::strtod(s.c_str(), &end);
  if (end != s.c_str() + s.size()) return false;
  if (v) *v = d;
  return true;
}

// Negative values are refused, so a wait or a deadline never points backwards; 2.5 fails because
// it differs from its truncated 2.
bool isInt(const std::string& s) {
  double d;
  return isNumber(s, &d) && d == static_cast<long long>(d) && d >= 0;
}

}  // namespace

// Commands are appended to `out` as they are read, so after a failure it still holds those before
// the bad line; a caller has to go by the result and not by what `out` contains.
bool parseScript(std::istream& in, std::vector<Command>& out, std::string& error) {
  std::string raw;
  int lineNo = 0;
  while (std::getline(in, raw)) {
    ++lineNo;
    // A comment starts at a '#' at the start of the line or after a space, so a value may hold one
    // (an address with a fragment: expect pages ["walkthrough.html#ladder"]).
    size_t hash = raw.find('#');
    // In `tap a#b # go` the first '#' follows a letter and is passed over, and the second follows
    // a space and cuts the line. The cast matters because isspace is undefined for negative char
    // values, which bytes above 127 can be.
    while (hash != std::string::npos && hash > 0 && !std::isspace(static_cast<unsigned char>(raw[hash - 1])))
      hash = raw.find('#', hash + 1);
    std::string line = trim(hash == std::string::npos ? raw : raw.substr(0, hash));
    // Skipped lines have already been counted, so the line number in a message matches the file.
    if (line.empty()) continue;
    std::istringstream ss(line);
    Command c;
    c.line = lineNo;
    ss >> c.verb;
    std::string w;
    while (ss >> w) c.args.push_back(w);
    auto bad = [&](const std::string& why) {
      error = "line " + std::to_string(lineNo) + ": " + why + ": " + line;
      return false;
    };
    const std::string& v = c.verb;
    const auto& a = c.args;
    size_t n = a.size();
    double x = 0, y = 0;
    // The coordinates must be the last two words, starting at index `i`. `atPoint` is set only
    // once both have parsed, and it is what later tells the player to use the point instead of a
    // path.
    auto xy = [&](size_t i) {
      if (n != i + 2 || !isNumber(a[i], &x) || !isNumber(a[i + 1], &y)) return false;
      c.atPoint = true;
      c.point = {x, y};
      return true;
    };
    if (n > 0) c.key = a[0];
    if (v == "wait") {
      if (n != 1 || !isInt(a[0])) return bad("wait takes milliseconds");
      c.ms = std::stoll(a[0]);
    } else if (v == "until") {
      // until KEY VALUE... MS : the value is everything between the key and the last word.
      if (n < 3 || !isInt(a.back())) return bad("until takes KEY VALUE MS");
      // The search for the key starts past the verb, since a key such as `t` would otherwise be
      // found inside `until`. The value is cut from the line rather than joined from the words, so
      // that runs of spaces inside it survive.
      size_t keyEnd = line.find(a[0], line.find(v) + v.size()) + a[0].size();
      // Searched from the end because the value may hold the same digits: `until bar 500 500`
      // gives the value 500 and a limit of 500 ms.
      size_t msStart = line.rfind(a.back());
      c.rest = trim(line.substr(keyEnd, msStart - keyEnd));
      c.ms = std::stoll(a.back());
    } else if (v == "expect") {
      if (n < 2) return bad("expect takes KEY VALUE");
      size_t keyEnd = line.find(a[0], line.find(v) + v.size()) + a[0].size();
      c.rest = trim(line.substr(keyEnd));
    } else if (v == "tap") {
      if (n != 1) return bad("tap takes PATH");
      c.path = a[0];
    } else if (v == "press" || v == "release") {
      // A lone number is not taken as a path: `press 5` goes on to the coordinate form, which
      // needs two words, and is refused.
      if (n == 1 && !isNumber(a[0]))
        c.path = a[0];
      else if (!xy(0))
        return bad(v + " takes PATH or X Y");
    } else if (v == "move") {
      if (!xy(0)) return bad("move takes X Y");
    } else if (v == "drag") {
      if (n != 2 || !isInt(a[0])) return bad("drag takes N PATH");
      c.slot = std::stoi(a[0]);
      c.path = a[1];
    } else if (v == "lifecycle") {
      if (n != 1 || (a[0] != "background" && a[0] != "foreground" && a[0] != "activate"))
        return bad("lifecycle takes background, foreground or activate");
    } else if (v == "network") {
      if (n != 1 || (a[0] != "offline" && a[0] != "online")) return bad("network takes offline or online");
    } else if (v == "key") {
      if (n != 1 || a[0] != "back") return bad("key takes back");
    } else if (v == "service") {
      if (n != 2) return bad("service takes WHAT HOW");
    } else if (v == "dump" || v == "note" || v == "expect-noted" || v == "relaunch") {
      if (n != 0) return bad(v + " takes nothing");
    } else if (v == "shot") {
      if (n != 1) return bad("shot takes FILE.png");
    } else {
      return bad("unknown command '" + v + "'");
    }
    out.push_back(std::move(c));
  }
  return true;
}

// A missing root is reported like an unknown path. `p` may be used only when this returns true.
bool Runner::pointFor(const std::string& path, pf::Point& p, std::string& why) {
  pf::Node* root = engine_.root();
  pf::Node* n = root ? root->find(path) : nullptr;
  if (!n) {
    why = "no object at path '" + path + "'";
    return false;
  }
  switch (engine_.stage().tapPoint(*n, p)) {
    case pf::Stage::TapAt::Hidden:
      why = "object '" + path + "' is hidden";
      return false;
    case pf::Stage::TapAt::OffStage:
      why = "object '" + path + "' is off the stage";
      return false;
    case pf::Stage::TapAt::Ok:
      break;
  }
  return true;
}

namespace {

// A value a script expects, read once for every frame an `until` compares it.
struct Expected {
  // Only one outer pair of quotes is removed, and escapes inside are left as they are. The length
  // test keeps a single quote character from counting as both the opening and the closing one.
  // Parsing runs with exceptions off, so plain words are accepted as well.
  explicit Expected(const std::string& text)
      : unquoted(text.size() >= 2 && text.front() == '"' && text.back() == '"' ? text.substr(1, text.size() - 2)
                                                                               : text),
        json(nlohmann::json::parse(text, nullptr, false)) {}
  std::string unquoted;
  nlohmann::json json;  // discarded when the text is not JSON
};

// Text is compared with the unquoted form, so both 5 and "5" match the string 5. Other values are
// compared as JSON, where 5 equals 5.0 but the quoted "5" does not match the number. `actual` is
// filled in on a match too.
bool matchesExpected(const std::optional<pf::DumpValue>& value, const Expected& want, std::string* actual) {
  if (!value) {
    if (actual) *actual = "<missing>";
    return false;
  }
  if (const auto* text = std::get_if<std::string>(&*value)) {
    if (actual) *actual = *text;
    return *text == want.unquoted;
  }
  if (actual) *actual = pf::toJson(*value);
  if (want.json.is_discarded()) return false;
  return std::visit([&](const auto& v) { return nlohmann::json(v) == want.json; }, *value);
}

}  // namespace

bool Runner::matches(const std::optional<pf::DumpValue>& value, const std::string& expected, std::string* actual) {
  return matchesExpected(value, Expected(expected), actual);
}

// Relies on the parser's checks of word counts and ranges; a command built by hand must meet them
// too.
bool Runner::step(const Command& c, std::ostream& out, std::string& why) {
  auto& st = engine_.stage();
  // Every action of the player (tap, press, drag, lifecycle, network, key) starts what a recording
  // sound lists as heard.
  const std::string& v = c.verb;
  // Done before the action, so that the sounds it sets off fall into the new moment. Sounds during
  // a release, a move or a wait join the moment already open. With any other sound service the
  // cast gives null and nothing happens.
  if (v == "tap" || v == "press" || v == "drag" || v == "lifecycle" || v == "network" || v == "key")
    if (auto* rec = dynamic_cast<pf::RecordingSound*>(engine_.services().sound)) rec->newMoment();
  if (c.verb == "wait") {
    engine_.advanceBy(c.ms);
  } else if (c.verb == "until") {
    if (!host_.state) {
      why = "this host has no state dump";
      return false;
    }
    // The value is compared before the clock is checked, so one that already holds costs no frame,
    // and a limit of 0 compares exactly once. If frames took 40 ms, a limit of 100 would compare
    // at 0, 40, 80 and 120 and then fail.
    int64_t deadline = engine_.now() + c.ms;
    std::string actual;
    const Expected want(c.rest);
    while (!matchesExpected(host_.state->value(c.key), want, &actual)) {
      if (engine_.now() >= deadline) {
        why = "until " + c.key + " " + c.rest + ": still " + actual + " after " + std::to_string(c.ms) + " ms";
        return false;
      }
      engine_.stepFrame();
    }
  } else if (c.verb == "tap") {
    pf::Point p;
    if (!pointFor(c.path, p, why)) return false;
    // Both events come at the same clock time, with no frame stepped between them.
    st.pointerDown(p.x, p.y);
    st.pointerUp(p.x, p.y);
  } else if (c.verb == "press" || c.verb == "release") {
    pf::Point p = c.point;
    if (!c.atPoint && !pointFor(c.path, p, why)) return false;
    if (c.verb == "press")
      st.pointerDown(p.x, p.y);
    else
      st.pointerUp(p.x, p.y);
  } else if (c.verb == "move") {
    st.pointerMove(c.point.x, c.point.y);
  } else if (c.verb == "drag") {
    pf::Point from, to;
    // With the default prefix, slot 2 is the object at pannals.content.md2.
    if (!pointFor(host_.slotPrefix + std::to_string(c.slot), from, why)) return false;
    st.pointerDown(from.x, from.y);
    // The target is looked up after the press, so its position is the one the press left. If it
    // cannot be reached, the pointer is released where it went down, so that the failed line does
    // not leave it held.
    if (!pointFor(c.path, to, why)) {
      st.pointerUp(from.x, from.y);
      return false;
    }
    st.pointerMove(to.x, to.y);
    st.pointerUp(to.x, to.y);
  } else if (c.verb == "lifecycle") {
    if (!host_.lifecycle) {
      why = "this host has no lifecycle control";
      return false;
    }
    host_.lifecycle(c.key);
  } else if (c.verb == "network") {
    if (!host_.network) {
      why = "this host has no network control";
      return false;
    }
    host_.network(c.key == "online");
  } else if (c.verb == "key") {
    // A host without a key handler passes over the line, which then counts as held; lifecycle and
    // network fail in that case.
    if (host_.key) host_.key(c.key);
  } else if (c.verb == "service") {
    if (!host_.service) {
      why = "this host has no simulated services to steer";
      return false;
    }
    if (!host_.service(c.key, c.args[1], &why)) return false;
  } else if (c.verb == "expect") {
    if (!host_.state) {
      why = "this host has no state dump";
      return false;
    }
    std::string actual;
    if (!matches(host_.state->value(c.key), c.rest, &actual)) {
      why = "expected " + c.key + " " + c.rest + ", got " + actual;
      return false;
    }
  } else if (c.verb == "dump") {
    // Without a state dump an empty object is printed and the line still holds.
    out << (host_.state ? host_.state->json() : std::string("{}")) << "\n";
  } else if (c.verb == "note" || c.verb == "expect-noted") {
    if (!host_.state || !host_.noted) {
      why = "this host keeps no notes";
      return false;
    }
    // Both verbs reduce the dump the same way, so what is compared later has the same choice of
    // keys as what was kept.
    nlohmann::json now = noteOf(nlohmann::json::parse(host_.state->json()));
    if (c.verb == "note") {
      *host_.noted = now;
      return true;
    }
    // Null means no note was ever taken: a note is an object even when it kept no keys.
    if (host_.noted->is_null()) {
      why = "nothing was noted";
      return false;
    }
    // Only the noted keys are checked, so a key that has appeared since is no failure, while one
    // that has gone is. Values are compared as printed text, which makes 5 and 5.0 differ here,
    // unlike in `expect`.
    for (const auto& [key, value] : host_.noted->items()) {
      auto it = now.find(key);
      std::string actual = it == now.end() ? "<missing>" : it->dump();
      if (actual != value.dump()) {
        why = "noted " + key + " " + value.dump() + ", got " + actual;
        return false;
      }
    }
  } else if (c.verb == "relaunch") {
    // A runner holds one engine for its whole life and cannot start another, so the script has to
    // be split at these lines before its parts get here.
    why = "relaunch is played by the headless runner, between two games";
    return false;
  } else if (c.verb == "shot") {
    if (!host_.shot) {
      why = "this host cannot take screenshots";
      return false;
    }
    if (!host_.shot(c.key, &why)) return false;
  }
  return true;
}

// `dump` is expected to be an object. A listed key that it lacks is simply left out of the note.
// The rfind from position 0 tests for the prefix alone, so "MyVar." further inside a key does not
// count.
nlohmann::json noteOf(const nlohmann::json& dump) {
  nlohmann::json kept = nlohmann::json::object();
  for (const auto& [key, value] : dump.items()) {
    bool store = key.rfind("MyVar.", 0) == 0;
    if (store || key == "label" || key == "bar" || key == "Ads.timerunss" || key == "Ads.score" || key == "timer_txt" ||
        key == "Ads.timeCnt")
      kept[key] = value;
  }
  return kept;
}

// The host's check is asked only when the line itself held, so a failing line reports its own
// reason and not a later one.
bool Runner::runLine(const Command& c, std::ostream& out, std::string& why) {
  if (!step(c, out, why)) return false;
  return !host_.afterLine || host_.afterLine(&why);
}

// Stops at the first failure without undoing anything: the engine stays as the failing line left
// it. A breach found by the host's check is reported under the verb of the line it followed.
int Runner::run(const std::vector<Command>& script, std::ostream& out, std::ostream& err) {
  for (const auto& c : script) {
    std::string why;
    if (!runLine(c, out, why)) {
      err << "line " << c.line << ": " << c.verb << " failed: " << why << "\n";
      return 1;
    }
  }
  return 0;
}

// The whole stream is read before the first command is played, so a mistake on the last line keeps
// the first from running. The parser's message already names its line.
int Runner::runStream(std::istream& in, std::ostream& out, std::ostream& err) {
  std::vector<Command> script;
  std::string error;
  if (!parseScript(in, script, error)) {
    err << error << "\n";
    return 2;
  }
  return run(script, out, err);
}

}  // namespace runner
