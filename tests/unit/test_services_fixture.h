// A whole game with the simulated outside services on a virtual clock: the shell's fixture with the
// banner, video, push and rating services a player would see, and the runner's `service` steering.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "platform/sim_services.h"
#include "services/sim_settings.h"
#include "test_shell_fixture.h"

namespace svctest {

struct Fixture : shelltest::Fixture {
  pf::SimServices sim{services::simulatedServiceSettings()};
  bool adFree = false;
  ~Fixture() override { engine.reset(); }  // the game goes before the services it holds

  void startGame(const std::string& family = "x86_64") {
    if (adFree) services.storage.data["adFreeVux"]["adFree"] = "true";
    services.system.family = family;
    auto set = services.set();
    sim.install(set);
    engine = std::make_unique<pf::Engine>(set);
    game::start(*engine);
  }

  pf::Node* node(const std::string& path) { return ads().find(path); }
  bool shown(const std::string& path) {
    auto* n = node(path);
    return n && n->visibleOnScreen();
  }
  const std::vector<std::string>& pages() { return services.browser.opened; }

  // Splash to menu, closing the splash's interstitial when one shows.
  void toMenu() {
    run("until label playpage 20000\n");
    if (shown("serviceLayer.interstitial")) run("tap serviceLayer.interstitial.close\n");
  }
  void toPlay() {
    toMenu();
    run("tap play_btn\n"
        "tap next_btns\n"
        "expect label main\n");
  }
};

}  // namespace svctest
