// The headless full-game route (tests/scenarios/full_game.txt without its shots) on the virtual
// clock: how many times faster than real time the runner plays the whole game. The counter
// x_real_time is virtual seconds played per wall-clock second.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "backends/headless/headless_host.h"
#include "backends/headless/script_runner.h"

namespace {

std::vector<runner::Command> routeWithoutShots() {
  std::ifstream in(RE_FULL_GAME_ROUTE);
  std::vector<runner::Command> script;
  std::string error;
  if (!runner::parseScript(in, script, error)) return {};
  std::erase_if(script, [](const runner::Command& c) { return c.verb == "shot"; });
  return script;
}

void BM_FullGameRoute(benchmark::State& state) {
  const auto script = routeWithoutShots();
  if (script.empty()) {
    state.SkipWithError("the route did not parse");
    return;
  }
  double virtualSeconds = 0;
  for (auto _ : state) {
    headless::HeadlessGame game(headless::Options{});
    runner::Runner r(game.engine(), game.host());
    std::ostringstream out, err;
    if (r.run(script, out, err) != 0) {
      state.SkipWithError(("the route failed: " + err.str()).c_str());
      return;
    }
    virtualSeconds += static_cast<double>(game.engine().now()) / 1000;
  }
  state.counters["virtual_s"] = benchmark::Counter(virtualSeconds / static_cast<double>(state.iterations()));
  state.counters["x_real_time"] = benchmark::Counter(virtualSeconds, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FullGameRoute)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
