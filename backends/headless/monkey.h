// The monkey: seeded random play of the headless game through the runner's input alone, the
// invariants (analysis/invariants.h) checked after every line, and every breach or crash written as
// the shortest runner script that still shows it.
//
// A run deals out blocks of trials. A block replays one checkpoint of the full-game route (the route
// cut at one of its "# ----" sections) once, then forks one child per trial from that state; each
// child plays its random lines (taps on what can be pressed, double taps, drags from the bar, arrows
// in the middle of movements, pause and hint, background and foreground, the network, the simulated
// services' answers, and the route's own next steps mixed in so that play goes deep) and stops at the
// first breach. A crash, an abort or a hang of the child is a breach of its own. A new kind of breach
// is then shrunk by deleting lines (first of the random part, from the checkpoint's state, then of
// the route's part, from a fresh game) and written to the output folder.
//
// Every line the monkey writes is a runner line, so a finding replays with
//   roomescape-headless --sim-services --arm --check-invariants FILE
// (the game runs as on a phone, where it listens for the background).
#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace monkey {

struct Options {
  uint64_t seed = 1;
  int64_t events = 0;  // stop after this many lines played (0: run by time)
  double minutes = 0;  // or stop after this long
  std::string outDir;  // where the failing scripts go ("" : nowhere)
  int jobs = 1;        // worker processes, each with its own blocks of trials
  int trialEvents = 2000;
  int trialsPerBlock = 3;     // trials that share one replay of their checkpoint
  std::string route;          // the full-game route whose sections are the checkpoints
  double shrinkSeconds = 60;  // time for shrinking each new kind of breach
  bool progress = false;      // a line of counts every few seconds
};

// One distinct breach.
struct Finding {
  std::string kind;  // invariant and the fixed phrase of its detail (analysis::breachKind)
  std::string invariant, detail;
  std::vector<std::string> script;  // the shortest failing script found
  std::string file;                 // where it was written ("" if nowhere)
  int64_t seen = 0;                 // how many trials ran into it
};

struct Report {
  int64_t events = 0;  // lines played by the trials
  int64_t inputs = 0;  // of them, input events (every line but waits)
  int64_t trials = 0;
  int64_t breaches = 0;       // trials that ended in a breach, crash or hang
  int64_t refused = 0;        // generated lines the runner refused (a fault of the monkey's own)
  int64_t errors = 0;         // checkpoints that could not be replayed (a fault of the route or the run)
  int64_t quits = 0;          // trials that ended early on the offline pop-up's quit button
  double seconds = 0;         // wall time of the whole run
  double playSeconds = 0;     // time the trials ran, summed over the processes
  double virtualSeconds = 0;  // the game clock they played through, summed
  std::vector<std::pair<std::string, int64_t>> reached;  // how many trials saw each milestone
  double shrinkSeconds = 0;                              // time spent shrinking, summed over the processes
  std::vector<Finding> findings;
  std::vector<std::string> notes;  // checkpoints that could not be used, and why
};

// Runs the monkey; `log` gets the progress lines.
Report run(const Options& opt, std::ostream& log);

// ---- Parts, for the tests ----

// splitmix64: the same numbers on every host.
class Rng {
 public:
  explicit Rng(uint64_t seed) : s_(seed) {}
  uint64_t next();
  int64_t range(int64_t lo, int64_t hi);  // lo..hi, both included
  bool chance(double p);

 private:
  uint64_t s_;
};
uint64_t mix(uint64_t a, uint64_t b);

// The route cut at its sections: checkpoint 0 is a fresh start; checkpoint k > 0 is every line
// before the k-th "# ----" section heading, and the last one the whole route. The route's lines are
// kept but its expectations, dumps and shots (which change nothing); `rest` is what follows, as
// the route's next steps. A checkpoint after the start first closes the interstitial that the
// splash shows (the route was made with no services, whose card would cover the menu it taps).
struct Checkpoint {
  std::string title;
  std::vector<std::string> prefix, rest;
};
std::vector<Checkpoint> checkpoints(const std::string& routeText);

// Whether a script could come from one finger: a press only when none is held, a release or a move
// only while one is, and no pointer input while the application is in the background.
bool playable(const std::vector<std::string>& lines);

// Deletes lines while the script keeps failing the same way, ddmin-style: chunks of half the lines,
// then of a quarter, and so on down to single lines; after a chunk goes, the next try starts where it
// was. A chunk with input in it gives way to one wait as long as its waits (the clock still reaches
// the moment that fails); a chunk of waits only just goes. Only lines before the last `keep` are
// deleted. `test` gets the lines and a round of deletions (in order) and returns the index of the
// first that keeps it failing, or -1.
struct Range {
  size_t from, to;          // lines [from, to) go
  std::string replacement;  // and this line takes their place ("": none)
};
// The lines with one deletion made.
std::vector<std::string> without(const std::vector<std::string>& lines, const Range& r);
using RoundTest = std::function<int(const std::vector<std::string>& lines, const std::vector<Range>& drops)>;
std::vector<std::string> shrink(std::vector<std::string> lines, size_t keep, const RoundTest& test,
                                const std::function<bool()>& budgetOver);

// Plays a trial in this process, no child forked: the checkpoint replayed, then `events` random
// lines (fewer if the game quits or a line is refused, then `refused` says why). For the tests.
std::vector<std::string> playHere(uint64_t seed, const Checkpoint& cp, int events, std::string* refused);

// Shrinks a failing script from fresh games: its first breach (or crash) is the one kept. Returns
// false, with the script untouched, when it does not fail.
bool shrinkScript(std::vector<std::string>& lines, double seconds, int jobs, std::string* kind);

}  // namespace monkey
