// The runner's script language: one command per line, driving the game by input events alone.
//
//   wait MS                    advance the virtual clock by MS milliseconds
//   until KEY VALUE MS         advance frame by frame until the dump's KEY equals VALUE (fails after MS)
//   tap PATH                   press and release at the centre of the visible part of PATH
//   press PATH | press X Y     pointer down
//   move X Y                   pointer move
//   release PATH | release X Y pointer up
//   drag N PATH                press inventory slot md<N>, move over the centre of PATH, release
//   lifecycle background|foreground|activate
//   network offline|online
//   key back
//   expect KEY VALUE           compare one value of the state dump
//   dump                       print the whole state as one JSON line
//   note                       keep the game's state: the store, the bar, the scene, the clock, the
//                              score and the ad countdown (noteOf)
//   expect-noted               compare the game's state now with the one kept by `note`
//   relaunch                   end this game and start the next one, as a new start of the program
//                              on the same data folder (the headless runner; notes carry over)
//   shot FILE.png              render the screen to a PNG
//   service WHAT HOW           steer a simulated service: banner|interstitial|video fill|fail|never,
//                              interstitial refuse, push fail (the next request or registration)
//
// `#` starts a comment. PATH is dot-separated instance names below the root. Exit codes: 0 when every
// line held, 1 at the first failed expectation, tap or path, 2 for a malformed script (nothing runs).
#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/state_dump.h"

namespace runner {

// What the script reaches beyond the engine; any member may be empty where a host lacks it.
struct Host {
  // The state dump: `expect` and `until` read their one key, `dump` the whole table.
  std::shared_ptr<const pf::StateDump> state;
  std::function<bool(const std::string& file, std::string* error)> shot;
  std::function<void(const std::string& what)> lifecycle;  // background | foreground | activate
  std::function<void(bool online)> network;
  std::function<void(const std::string& key)> key;
  // Steers a simulated service (`service WHAT HOW`); false with a reason when it cannot.
  std::function<bool(const std::string& what, const std::string& how, std::string* why)> service;
  // Where the bar's slots live (for `drag N`): the path with N appended.
  std::string slotPrefix = "pannals.content.md";
  // Where `note` keeps the state and `expect-noted` finds it (none: the host keeps no notes).
  nlohmann::json* noted = nullptr;
  // Asked after every line that held (a check of the game's state); false with a reason fails the
  // line, and the script stops with exit 1.
  std::function<bool(std::string* why)> afterLine;
};

// One line, read once by the parser for every host that plays it (the headless runner, the desktop
// window's script player): the words and what they mean.
struct Command {
  int line = 0;
  std::string verb;
  std::vector<std::string> args;
  std::string rest;  // everything after the key for expect/until (values may hold spaces)
  int64_t ms = 0;    // wait MS; until ... MS
  std::string key;   // expect/until KEY; lifecycle, network, key, service WHAT; shot FILE
  std::string path;  // tap PATH; press/release PATH; drag N PATH (where it goes)
  bool atPoint = false;
  pf::Point point;  // press/release/move X Y (atPoint)
  int slot = 0;     // drag N: the slot md<N>
};

// Parses a whole script. On a malformed line returns false and sets `error` ("line N: ...").
bool parseScript(std::istream& in, std::vector<Command>& out, std::string& error);

// What `note` keeps of a dump: every MyVar field, the bar, the label, the clock, its text,
// the score and the ad countdown.
nlohmann::json noteOf(const nlohmann::json& dump);

class Runner {
 public:
  Runner(pf::Engine& engine, Host host) : engine_(engine), host_(std::move(host)) {}
  // Runs a parsed script; returns the exit code and writes failures to `err`, dumps to `out`.
  int run(const std::vector<Command>& script, std::ostream& out, std::ostream& err);
  // Parses and runs; 2 on a malformed script.
  int runStream(std::istream& in, std::ostream& out, std::ostream& err);
  // Runs one command and then the host's check; false with a reason when either failed.
  bool runLine(const Command& c, std::ostream& out, std::string& why);

  // The stage point a `tap PATH` uses; false with a reason when the object cannot be tapped.
  bool pointFor(const std::string& path, pf::Point& p, std::string& why);
  // Whether a dump's value (nothing: the key is absent) equals the expected text (JSON when it
  // parses, else a plain string).
  static bool matches(const std::optional<pf::DumpValue>& value, const std::string& expected, std::string* actual);

 private:
  bool step(const Command& c, std::ostream& out, std::string& why);
  pf::Engine& engine_;
  Host host_;
};

}  // namespace runner
