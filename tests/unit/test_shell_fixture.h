// A whole game on null services and a virtual clock, for the shell's tests: drive it by runner
// script lines and by code, read it through the state dump.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "backends/headless/script_runner.h"
#include "platform/engine.h"
#include "shell/ads.h"
#include "shell/game.h"
#include "shell/my_var.h"

// The whole state dump of `engine` now, parsed (what a script's `dump` prints).
inline nlohmann::json dumpJson(pf::Engine& engine) {
  return nlohmann::json::parse(game::stateDump(engine).json());
}

namespace shelltest {

// Services as a test wants them; change members before start().
struct Fixture : ::testing::Test {
  pf::NullServices services;
  pf::Storage* storage = nullptr;  // in place of services.storage when set
  std::unique_ptr<pf::Engine> engine;

  void start(const std::string& family = "x86_64") {
    services.system.family = family;
    auto set = services.set();
    if (storage) set.storage = storage;
    engine = std::make_unique<pf::Engine>(set);
    game::start(*engine);
  }
  void TearDown() override { engine.reset(); }

  game::Ads& ads() { return game::ads(); }
  nlohmann::json dump() { return dumpJson(*engine); }

  // Runs runner lines (one command a line); fails the test with the runner's message.
  void run(const std::string& script) {
    runner::Host h;
    h.state = std::make_shared<pf::StateDump>(game::stateDump(*engine));
    h.lifecycle = [this](const std::string& what) {
      if (what == "background") services.system.fire(pf::LifecycleEvent::Deactivate);
      if (what == "foreground") services.system.fire(pf::LifecycleEvent::Activate);
      if (what == "activate") services.system.fire(pf::LifecycleEvent::WindowActivated);
    };
    h.network = [this](bool online) { services.network.setOnline(online); };
    runner::Runner r(*engine, h);
    std::istringstream in(script);
    std::ostringstream out, err;
    ASSERT_EQ(r.runStream(in, out, err), 0) << err.str();
  }

  // From the splash to the first entry into "main".
  void toMain() {
    run("until label playpage 20000\n"
        "tap play_btn\n"
        "tap next_btns\n"
        "expect label main\n");
  }

  int logCount(const std::string& text) {
    int n = 0;
    auto d = dump();
    for (const auto& l : d["log"]) n += l.get<std::string>().find(text) != std::string::npos;
    return n;
  }
};

}  // namespace shelltest
