// roomescape-solve: the solvability report. Builds the room model from the game's tables, searches
// the reduced state space from the start for dead ends, plays random orders over all moves, and times
// canFinish on the live game along the full-game route.
//
//   roomescape-solve [--route SCRIPT] [--playouts N] [--seed S] [--moves]
//     --route SCRIPT  the runner script to time canFinish along (default: the full-game route)
//     --playouts N    random play-outs over the unreduced moves (default 1000)
//     --seed S        their seed (default 1)
//     --moves         also list every move with its guard and effect
// Exit status: 0 when the model was built without problems, no dead end was found and every play-out
// reached the exit; 1 otherwise; 2 for a bad command line.
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "analysis/room_model.h"
#include "analysis/room_search.h"
#include "analysis/solver.h"
#include "backends/headless/script_runner.h"
#include "platform/engine.h"
#include "shell/ads.h"
#include "shell/game.h"

#ifndef RE_DEFAULT_ROUTE
#define RE_DEFAULT_ROUTE "tests/scenarios/full_game.txt"
#endif

namespace {

using Clock = std::chrono::steady_clock;

double micros(Clock::duration d) {
  return std::chrono::duration<double, std::micro>(d).count();
}

void listMoves(const analysis::room::Model& m) {
  for (const auto& mv : m.moves) {
    std::cout << "  " << mv.text << ": needs " << m.describe(mv.need);
    for (const auto& b : mv.blocks) std::cout << "; not all of " << m.describe(b);
    for (const auto& c : mv.counts)
      std::cout << "; " << c.atLeast << " " << m.sets[static_cast<size_t>(c.set)].name << " pieces";
    std::cout << "; sets " << m.describe(mv.effect) << "\n";
  }
}

// Plays the route line by line on the live game and times canFinish after each line: once on a state
// the judge has not seen (its cache emptied) and once more (cached, as most calls of a monkey are).
bool timeRoute(const std::string& path) {
  std::ifstream in(path);
  std::vector<runner::Command> script;
  std::string error;
  if (!in || !runner::parseScript(in, script, error)) {
    std::cout << "canFinish: the route " << path << " cannot be read" << (error.empty() ? "" : ": " + error) << "\n";
    return false;
  }
  pf::NullServices services;
  pf::Engine engine(services.set());
  game::start(engine);
  runner::Host host;
  host.state = std::make_shared<pf::StateDump>(game::stateDump(engine));
  runner::Runner r(engine, host);
  auto& judge = analysis::room::roomJudge();
  double fresh = 0, cached = 0, worst = 0;
  int calls = 0, failures = 0;
  for (const auto& c : script) {
    if (c.verb == "shot") continue;
    std::ostringstream out, err;
    if (r.run({c}, out, err) != 0) {
      std::cout << "canFinish: the route stopped: " << err.str();
      return false;
    }
    auto& a = game::ads();
    judge.clearCache();
    auto t0 = Clock::now();
    analysis::Verdict v = analysis::canFinish(a);
    auto t1 = Clock::now();
    constexpr int kRepeat = 20;
    for (int k = 0; k < kRepeat; ++k) analysis::canFinish(a);
    auto t2 = Clock::now();
    double f = micros(t1 - t0);
    fresh += f;
    worst = std::max(worst, f);
    cached += micros(t2 - t1) / kRepeat;
    ++calls;
    if (!v.ok) {
      ++failures;
      std::cout << "canFinish breach after line " << c.line << ": " << v.why << "\n";
    }
  }
  std::cout << "canFinish along the route (" << calls << " lines): " << fresh / calls << " us on a new state (worst "
            << worst << " us), " << cached / calls << " us on a state seen before; " << failures << " breaches\n";
  return failures == 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::string route = RE_DEFAULT_ROUTE;
  analysis::room::SearchOptions opt;
  bool moves = false;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto need = [&](const char* what) -> std::string {
      if (i + 1 >= argc) {
        std::cerr << "roomescape-solve: " << a << " needs " << what << "\n";
        std::exit(2);
      }
      return argv[++i];
    };
    if (a == "--route") {
      route = need("a script");
    } else if (a == "--playouts") {
      opt.playouts = std::atoi(need("a number").c_str());
    } else if (a == "--seed") {
      opt.seed = std::strtoull(need("a number").c_str(), nullptr, 10);
    } else if (a == "--moves") {
      moves = true;
    } else {
      std::cerr << "usage: roomescape-solve [--route SCRIPT] [--playouts N] [--seed S] [--moves]\n";
      return 2;
    }
  }
  auto t0 = Clock::now();
  const auto& model = analysis::room::roomModel();
  auto built = Clock::now();
  std::cout << "model built from the tables in " << micros(built - t0) / 1000 << " ms\n";
  if (moves) listMoves(model);
  analysis::room::SearchReport report = analysis::room::searchRoom(model, opt);
  std::cout << analysis::room::formatReport(report);
  bool routeOk = timeRoute(route);
  std::cout << "total time: " << micros(Clock::now() - t0) / 1e6 << " s\n";
  bool ok = report.problems.empty() && report.complete && report.deadEnds == 0 &&
            report.playoutsFinished == report.playouts && routeOk;
  std::cout << (ok ? "solvable: the exit can be reached from every reachable state\n"
                   : "NOT SOLVABLE or not checked\n");
  return ok ? 0 : 1;
}
