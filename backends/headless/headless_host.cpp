// The headless host: services, engine and game wired together for the script runner.
#include "backends/headless/headless_host.h"

#include <algorithm>
#include <iostream>

#include "backends/cairo/cairo_renderer.h"
#include "backends/native/file_storage.h"
#include "services/sim_settings.h"
#include "shell/game.h"

namespace headless {

namespace {
// What a refused name opens: nothing to write it to, as with the file stores.
class UnwritableStore : public pf::MapStore {
 public:
  // Tells the caller that nothing was saved, however much was put into the store.
  bool flush() override { return false; }
};

class MemoryFiles : public pf::Storage {
 public:
  // Applies the file stores' own name check, so a run in memory refuses the names a run on disk
  // would. A refused name still yields a store object, never null, and the diagnostic is optional.
  std::unique_ptr<pf::SharedStore> open(const std::string& name, std::string* diagnostic) override {
    if (!native::FileStorage::validName(name)) {
      if (diagnostic) *diagnostic = "storage: refused store name '" + name + "'";
      return std::make_unique<UnwritableStore>();
    }
    return memory_.open(name, diagnostic);
  }

 private:
  pf::MemoryStorage memory_;
};
}  // namespace

// The shared pointer lets several games, one after another, hold the same storage.
std::shared_ptr<pf::Storage> memoryStorage() {
  return std::make_shared<MemoryFiles>();
}

// The order matters: the service set is completed before the engine is built from it, the engine's
// hooks are in place before the game starts, and the launch event comes last, when game and state
// dump both exist.
HeadlessGame::HeadlessGame(const Options& opt) : opt_(opt), sim_(services::simulatedServiceSettings()) {
  services_.system.family = opt.processorFamily;
  services_.network.list = {{"eth0", opt.online}};
  if (opt.echoLog) services_.log.echo = [](const std::string& l) { std::cerr << l << "\n"; };
  // Without a folder, a run of its own: nothing from an earlier run leaks in, nothing is left behind.
  if (!opt.dataDir.empty())
    storage_ = std::make_shared<native::FileStorage>(opt.dataDir);
  else
    storage_ = opt.memory ? opt.memory : memoryStorage();
  pf::Services set = services_.set();
  set.storage = storage_.get();
  if (opt.simServices) sim_.install(set);
  engine_ = std::make_unique<pf::Engine>(set);
  engine_->textInk = cairo_backend::textInk;  // the spans' boxes hold the glyphs Cairo draws
  if (opt.checkDamage) {
    damage_ = std::make_unique<DamageCheck>();
    // The new list is measured against the one the checker painted last, as the desktop window
    // does with its painter, so reused span measurements are put to the test too.
    engine_->frameDone = [this] { damage_->frame(engine_->render(&damage_->shown()), engine_->frameCount()); };
  }
  game::start(*engine_);
  auto state = std::make_shared<pf::StateDump>(game::stateDump(*engine_));
  if (opt.simServices) addServiceState(*state);
  // Like the service entries, this reads through `this` when asked, so the dump shows current
  // values and must not be read once the game is gone.
  state->add("pages", [this]() -> std::optional<pf::DumpValue> { return services_.browser.opened; });
  state_ = std::move(state);
  services_.system.fire(pf::LifecycleEvent::Invoke, "launch");
}

HeadlessGame::~HeadlessGame() {
  if (damage_ && damage_->fault().empty())
    std::cerr << "damage check: " << damage_->presented() << " frames presented, " << damage_->partial()
              << " of them repainted only where they changed, each equal to a full paint\n";
  // The engine was given raw pointers to the storage and services, so it goes first, while they
  // are still alive.
  engine_.reset();
}

// The callbacks capture `this`: a host must not be used after its game is destroyed.
runner::Host HeadlessGame::host() {
  runner::Host h;
  h.state = state_;
  h.service = [this](const std::string& what, const std::string& how, std::string* why) {
    return steer(what, how, why);
  };
  h.shot = [this](const std::string& f, std::string* e) { return shot(f, e); };
  h.lifecycle = [this](const std::string& what) {
    auto& sys = services_.system;
    // Back in front once the window is activated again (a return fires it, with or after Activate).
    if (what == "background") background_ = true;
    if (what == "activate") background_ = false;
    // "foreground" fires Activate but leaves background_ set, so after "background" then
    // "foreground" the invariants are still checked as in the background, until "activate".
    if (what == "background") sys.fire(pf::LifecycleEvent::Deactivate);
    if (what == "foreground") sys.fire(pf::LifecycleEvent::Activate);
    if (what == "activate") sys.fire(pf::LifecycleEvent::WindowActivated);
  };
  h.network = [this](bool online) { services_.network.setOnline(online); };
  h.key = [this](const std::string& k) { services_.system.fire(pf::LifecycleEvent::Key, k); };
  if (opt_.checkInvariants || damage_) {
    h.afterLine = [this](std::string* why) {
      // A damage fault is reported ahead of any invariant and is never cleared, so every later
      // call fails with it as well.
      if (damage_ && !damage_->fault().empty()) {
        *why = "damage: " + damage_->fault();
        return false;
      }
      if (!opt_.checkInvariants) return true;
      auto found = breaches();
      if (found.empty()) return true;
      *why = "invariant " + found.front().invariant + ": " + found.front().detail;
      return false;
    };
  }
  return h;
}

std::vector<analysis::Breach> HeadlessGame::breaches() {
  // Once the game has asked to quit, its state is no longer held to the invariants.
  if (quitRequested()) return {};
  analysis::HostView view;
  view.background = background_;
  auto found = analysis::checkInvariants(*engine_, view);
  found.erase(std::remove_if(found.begin(), found.end(),
                             [&](const analysis::Breach& b) {
                               std::string kind = analysis::breachKind(b);
                               // Each entry is a prefix: "ab" drops the kinds "ab" and "abc" but
                               // not "cab". An empty entry would drop every breach.
                               for (const auto& skip : opt_.ignoreBreaches)
                                 if (kind.rfind(skip, 0) == 0) return true;
                               return false;
                             }),
              found.end());
  return found;
}

// What the simulated services show and the pages opened, for scripts to expect.
void HeadlessGame::addServiceState(pf::StateDump& d) {
  using I = pf::SimBannerAds::Interstitial;
  using V = std::optional<pf::DumpValue>;
  d.add("service.banner", [this]() -> V { return std::string(sim_.banner.bannerShown() ? "shown" : "hidden"); });
  d.add("service.interstitial", [this]() -> V {
    I i = sim_.banner.interstitial();
    return std::string(i == I::None ? "none" : i == I::Loading ? "loading" : i == I::Loaded ? "loaded" : "showing");
  });
  d.add("service.video", [this]() -> V {
    // Closable is tested first, so a video that is both playing and closable reads "closable".
    return std::string(sim_.video.closable() ? "closable" : sim_.video.playing() ? "playing" : "none");
  });
  d.add("service.videoReady", [this]() -> V { return sim_.video.ready().has_value(); });
  d.add("service.videoLeft", [this]() -> V { return int64_t{sim_.video.secondsLeft()}; });
}

bool HeadlessGame::steer(const std::string& what, const std::string& how, std::string* why) {
  if (!opt_.simServices) {
    *why = "the simulated services are off (--sim-services turns them on)";
    return false;
  }
  pf::SimOutcome o = pf::SimOutcome::Fill;
  // Tells a real outcome word from the Fill default above. A pair with no branch of its own, such
  // as "push never" or "banner refuse", ends in the error below.
  bool outcome = how == "fill" || how == "fail" || how == "never";
  if (how == "fail") o = pf::SimOutcome::Fail;
  if (how == "never") o = pf::SimOutcome::Never;
  if (what == "banner" && outcome) {
    sim_.banner.nextBanner(o);
  } else if (what == "interstitial" && outcome) {
    sim_.banner.nextInterstitial(o);
  } else if (what == "interstitial" && how == "refuse") {
    sim_.banner.refuseNextLoad();
  } else if (what == "video" && outcome) {
    sim_.video.nextRequest(o);
  } else if (what == "push" && how == "fail") {
    sim_.push.failNextRegistration();
  } else {
    *why = "no service steering '" + what + " " + how + "'";
    return false;
  }
  return true;
}

int HeadlessGame::runScript(std::istream& in, std::ostream& out, std::ostream& err) {
  runner::Runner r(*engine_, host());
  return r.runStream(in, out, err);
}

// Splits the script at each "relaunch" and plays every piece on a new game. The whole script is
// parsed first, so a malformed one returns 2 before any game starts.
int runRelaunching(const Options& opt, std::istream& in, std::ostream& out, std::ostream& err) {
  std::vector<runner::Command> script;
  std::string error;
  if (!runner::parseScript(in, script, error)) {
    err << error << "\n";
    return 2;
  }
  Options each = opt;
  // One memory storage for all the pieces; otherwise each game would make its own and find nothing
  // saved by the one before.
  if (each.dataDir.empty() && !each.memory) each.memory = memoryStorage();
  // Declared outside the loop so that every piece's host points at the same notes.
  nlohmann::json noted;
  int rc = 0;
  auto from = script.begin();
  while (rc == 0) {
    // For the commands A, relaunch, B the pieces are [A] and [B]; the relaunch itself is not run.
    // If it comes last, one more game is still launched, with an empty piece.
    auto to = std::find_if(from, script.end(), [](const runner::Command& c) { return c.verb == "relaunch"; });
    {
      // The inner block destroys this game before the next is built, so two never have the storage
      // open at once.
      HeadlessGame game(each);
      runner::Host h = game.host();
      h.noted = &noted;
      runner::Runner r(game.engine(), h);
      rc = r.run(std::vector<runner::Command>(from, to), out, err);
    }
    if (to == script.end()) break;
    // Reached after a failed piece too, but the loop condition then stops, and that piece's code
    // is returned.
    from = to + 1;
  }
  return rc;
}

bool HeadlessGame::shot(const std::string& file, std::string* error) {
  // Draws a list rendered for this picture alone, past the damage checker, so a screenshot changes
  // neither its counts nor its shown list.
  return cairo_backend::writePng(engine_->render(), static_cast<int>(pf::kDesignWidth),
                                 static_cast<int>(pf::kDesignHeight), opt_.shotScale, file, error);
}

}  // namespace headless
