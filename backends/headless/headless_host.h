// The headless host: the game with null or simulated services on a virtual clock, for scripts and tests.
#pragma once

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "analysis/invariants.h"
#include "backends/headless/damage_check.h"
#include "backends/headless/script_runner.h"
#include "platform/engine.h"
#include "platform/services.h"
#include "platform/sim_services.h"

namespace headless {

struct Options {
  // Where the stores live: files in this folder, or, when empty, in memory (`memory`): a run
  // without a folder touches no disk.
  std::string dataDir;
  // With no folder, the in-memory stores the game opens and flushes; games that share one see each
  // other's writes as games on one folder do (relaunch). Null: a set of its own for this game.
  std::shared_ptr<pf::Storage> memory;
  std::string processorFamily = "x86_64";
  bool online = true;
  double shotScale = 1;
  bool echoLog = false;
  // The simulated ad, video, push and rating services that tests steer; off, the null ones (no ad
  // ever shows, nothing covers the screens a script taps).
  bool simServices = false;
  // The game's invariants (analysis/invariants.h) checked after every line; the first breach fails
  // its line. Nothing is checked once the game has asked to quit.
  bool checkInvariants = false;
  // Kinds of breach (analysis::breachKind, or the start of one) passed over: a finding that needs
  // the state after another, already reported, replays past it.
  std::vector<std::string> ignoreBreaches;
  // Every frame painted as a window paints it (only what changed) and compared with a full paint;
  // the first difference fails the line it happened in.
  bool checkDamage = false;
};

// Stores kept in memory with the file stores' rules: a store's values are what its last flush()
// wrote, seen by every store opened after it under that name; a name the file stores refuse opens an
// empty store that cannot be written.
std::shared_ptr<pf::Storage> memoryStorage();

class HeadlessGame {
 public:
  explicit HeadlessGame(const Options& opt);
  ~HeadlessGame();

  pf::Engine& engine() { return *engine_; }
  pf::NullServices& services() { return services_; }
  pf::SimServices& simulated() { return sim_; }
  pf::RecordingSound& sound() { return services_.sound; }
  runner::Host host();
  // Parses and runs a script against the game; returns the runner's exit code.
  int runScript(std::istream& in, std::ostream& out, std::ostream& err);
  bool shot(const std::string& file, std::string* error);
  // The keys of what the simulated services show, for scripts to expect.
  void addServiceState(pf::StateDump& dump);
  bool steer(const std::string& what, const std::string& how, std::string* why);

  // Sent to the background and its window not activated again since (what only the host knows).
  bool inBackground() const { return background_; }
  bool quitRequested() const { return services_.system.quitRequested; }
  // The invariants of the state now (none once the game has asked to quit), but the kinds passed over.
  std::vector<analysis::Breach> breaches();

 private:
  Options opt_;
  pf::NullServices services_;
  pf::SimServices sim_;
  std::shared_ptr<pf::Storage> storage_;
  std::unique_ptr<pf::Engine> engine_;
  std::shared_ptr<const pf::StateDump> state_;  // the game's keys, the services' and the pages opened
  bool background_ = false;
  std::unique_ptr<DamageCheck> damage_;
};

// Plays a script whose `relaunch` lines start the program again: each part of it runs in a game of
// its own on the same data folder (the same in-memory stores for the whole run when none is given), and
// what one part noted the next can expect. Returns the runner's exit code (2 for a malformed script).
int runRelaunching(const Options& opt, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace headless
