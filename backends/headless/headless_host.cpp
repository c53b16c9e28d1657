// The headless host: services, engine and game wired together for the script runner.
#include "backends/headless/headless_host.h"

#include <iostream>

#include "shell/game.h"

namespace headless {

HeadlessGame::HeadlessGame(const Options& opt) : opt_(opt) {
  services_.system.family = opt.processorFamily;
  services_.network.list = {{"eth0", opt.online}};
  if (opt.echoLog) services_.log.echo = [](const std::string& l) { std::cerr << l << "\n"; };
  engine_ = std::make_unique<pf::Engine>(services_.set());
  game::start(*engine_);
}

HeadlessGame::~HeadlessGame() = default;

runner::Host HeadlessGame::host() {
  runner::Host h;
  h.dump = [this] { return game::stateDump(*engine_); };
  h.shot = [this](const std::string& f, std::string* e) { return shot(f, e); };
  h.lifecycle = [this](const std::string& what) {
    auto& sys = services_.system;
    if (what == "background") sys.fire(pf::LifecycleEvent::Deactivate);
    if (what == "foreground") sys.fire(pf::LifecycleEvent::Activate);
    if (what == "activate") sys.fire(pf::LifecycleEvent::WindowActivated);
  };
  h.network = [this](bool online) { services_.network.setOnline(online); };
  h.key = [this](const std::string& k) { services_.system.fire(pf::LifecycleEvent::Key, k); };
  return h;
}

int HeadlessGame::runScript(std::istream& in, std::ostream& out, std::ostream& err) {
  runner::Runner r(*engine_, host());
  return r.runStream(in, out, err);
}

bool HeadlessGame::shot(const std::string&, std::string* error) {
  if (error) *error = "no renderer in this build";
  return false;
}

}  // namespace headless
