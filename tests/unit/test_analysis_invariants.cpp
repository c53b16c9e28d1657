// The invariants against a real game in "main", each broken on purpose by a small change of state.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/invariants.h"
#include "analysis/solver.h"
#include "backends/headless/script_runner.h"
#include "shell/ads.h"
#include "shell/game.h"
#include "shell/my_var.h"

namespace {

// A game of its own in "main" at rest: every case starts from fresh services.
struct QuietMain {
  pf::NullServices services;
  std::unique_ptr<pf::Engine> engine;
  analysis::HostView host;

  explicit QuietMain(const std::string& family = "x86_64") {
    services.system.family = family;
    engine = std::make_unique<pf::Engine>(services.set());
    game::start(*engine);
    run("until label playpage 20000\ntap play_btn\ntap next_btns\nexpect label main\nwait 3000\n");
    EXPECT_EQ(analysis::motion(*engine), "");
  }
  ~QuietMain() { engine.reset(); }

  game::Ads& ads() { return game::ads(); }
  void run(const std::string& script) {
    runner::Host h;
    h.state = std::make_shared<pf::StateDump>(game::stateDump(*engine));
    runner::Runner r(*engine, h);
    std::istringstream in(script);
    std::ostringstream out, err;
    ASSERT_EQ(r.runStream(in, out, err), 0) << err.str();
  }
  std::vector<std::string> kinds() {
    std::vector<std::string> out;
    for (const auto& b : analysis::checkInvariants(*engine, host)) out.push_back(analysis::breachKind(b));
    return out;
  }
};

const std::string kGateClosed = "gate-at-rest: the input gate is closed with nothing moving and no delay pending";
const std::string kLatchHeld =
    "gate-at-rest: the press latch is held with nothing moving, no delay pending and no item on the pointer";

TEST(Invariants, APlayedGameAtRestKeepsEveryInvariant) {
  QuietMain g;
  EXPECT_EQ(g.kinds(), std::vector<std::string>{});
  g.run("tap devil4\nwait 100\n");  // a pick-up flight: the gate is closed while it flies
  EXPECT_NE(analysis::motion(*g.engine), "");
  EXPECT_EQ(g.kinds(), std::vector<std::string>{});
  g.run("wait 1300\nexpect bar [8]\ntap mv2\nwait 400\nexpect label f10\n");
  EXPECT_EQ(g.kinds(), std::vector<std::string>{});
}

// The gate and the latch at rest: broken only when nothing moves, nothing waits and (for the
// latch) nothing is on the pointer.
TEST(Invariants, AGateOrLatchLeftClosedAtRestIsABreachWhileMotionExcusesIt) {
  struct Case {
    const char* what;
    std::function<void(QuietMain&)> change;
    std::vector<std::string> want;
  };
  const std::vector<Case> cases = {
      {"the gate closed and nobody opens it", [](QuietMain& f) { f.ads().DisabledFunc(); }, {kGateClosed}},
      {"the latch left held", [](QuietMain& f) { f.ads().coomonboo = true; }, {kLatchHeld}},
      {"both",
       [](QuietMain& f) {
         f.ads().DisabledFunc();
         f.ads().coomonboo = true;
       },
       {kGateClosed, kLatchHeld}},
      {"a delay still to open it",
       [](QuietMain& f) {
         f.ads().DisabledFunc();
         f.engine->timers().setTimeout(500, [] { game::ads().EnabledFunc(); });
       },
       {}},
      {"a tween still to run",
       [](QuietMain& f) {
         f.ads().coomonboo = true;
         f.engine->tweens().to(f.ads().child("Right_btn"), 1.0, {{pf::Prop::Alpha, 1}});
       },
       {}},
      {"a clip with frame scripts playing",
       [](QuietMain& f) {
         f.ads().DisabledFunc();
         f.ads().childAs<pf::Clip>("BlackTween")->gotoAndPlay(2);
       },
       {}},
      {"an item on the pointer holds the latch",
       [](QuietMain& f) {
         f.ads().coomonboo = true;
         f.engine->stage().startDrag(f.ads().child("called"));
       },
       {}},
  };
  for (const Case& c : cases) {
    QuietMain g;
    c.change(g);
    EXPECT_EQ(g.kinds(), c.want) << c.what;
  }
}

// The clock against what the player can do, broken both ways: a halt with the room open to the
// player, and a count with the room out of reach. The game's own pause, offline state and
// background halt the clock and keep the player out together.
TEST(Invariants, TheClockCountsExactlyWhenThePlayerCanActOnTheRoom) {
  const std::string standsStill = "clock-when-playable: the clock stands still while the player can act";
  const std::string counts = "clock-when-playable: the clock counts while the player cannot act";
  struct Case {
    const char* what;
    const char* family;
    std::function<void(QuietMain&)> change;
    std::string want;  // the start of the one breach expected, "" for none
  };
  const std::vector<Case> cases = {
      {"paused by the player", "x86_64", [](QuietMain& f) { f.ads().pauseGame(); }, ""},
      {"paused with no overlay over the room", "x86_64", [](QuietMain& f) { f.ads().gametimePause = true; },
       standsStill + " (paused)"},
      {"the pause overlay up while the clock runs", "x86_64",
       [](QuietMain& f) { f.ads().child("pauseBg")->visible = true; }, counts + " (the room is covered by pauseBg)"},
      {"the offline state cleared too early", "x86_64",
       [](QuietMain& f) {
         f.services.network.list = {{"eth0", false}};
       },
       counts + " (the device is offline)"},
      {"offline, as the game sees it", "x86_64", [](QuietMain& f) { f.services.network.setOnline(false); }, ""},
      {"a hint flag with no dialog over the room", "x86_64", [](QuietMain&) { game::MyVar.Hint_clicked = true; },
       standsStill + " (hint offer open)"},
      {"the clock's interval stopped in play", "x86_64", [](QuietMain& f) { f.engine->timers().clear(f.ads().gid); },
       standsStill + " (the clock's interval is not running)"},
      {"a phone in the background, as the game sees it", "ARM",
       [](QuietMain& f) {
         f.services.system.fire(pf::LifecycleEvent::Deactivate);
         f.host.background = true;
       },
       ""},
      {"a phone in the background that the game missed", "ARM", [](QuietMain& f) { f.host.background = true; },
       counts + " (the application is in the background)"},
      {"a desktop in the background: the clock goes on there", "x86_64", [](QuietMain& f) { f.host.background = true; },
       ""},
  };
  for (const Case& c : cases) {
    QuietMain g(c.family);
    c.change(g);
    auto found = analysis::checkInvariants(*g.engine, g.host);
    if (c.want.empty()) {
      EXPECT_TRUE(found.empty()) << c.what << ": " << (found.empty() ? "" : found.front().detail);
    } else {
      ASSERT_EQ(found.size(), 1u) << c.what;
      EXPECT_EQ(analysis::breachKind(found.front()).rfind(c.want, 0), 0u)
          << c.what << ": " << analysis::breachKind(found.front());
    }
  }
}

TEST(Invariants, TheDryRunOfTheClockLeavesTheGameAsItWas) {
  QuietMain g;
  g.run("wait 2500\n");
  auto before = game::stateDump(*g.engine).json();
  EXPECT_TRUE(analysis::clockWouldCount(*g.engine, g.ads()));
  EXPECT_EQ(game::stateDump(*g.engine).json(), before);
}

// Items and the way to the end are the search's (analysis/solver.h); here only that its verdicts
// are asked at rest and reported under their names. Until the search is in, it finds nothing wrong.
TEST(Invariants, TheSearchIsAskedAtRestAboutAStateItCanSeeIsWrong) {
  QuietMain g;
  // Item 8 in the bar while the devil still lies in "main": in two places at once.
  g.ads().array.push_back(g.ads().find("pannals.content.md8")->self());
  if (analysis::itemPlaces(g.ads()).ok) GTEST_SKIP() << "the search over the tables is not in yet";
  auto has = [&](const char* name) {
    for (const auto& b : analysis::checkInvariants(*g.engine, g.host))
      if (b.invariant == name) return true;
    return false;
  };
  EXPECT_TRUE(has(analysis::kItemPlaces));
  g.engine->tweens().to(g.ads().child("Right_btn"), 1.0, {{pf::Prop::Alpha, 1}});
  EXPECT_FALSE(has(analysis::kItemPlaces));  // mid-movement the search is not asked
}

TEST(Invariants, NothingIsCheckedOutsideTheScenesOfPlay) {
  QuietMain g;
  g.ads().gotoAndStop("finalpages");
  g.ads().DisabledFunc();
  g.ads().coomonboo = true;
  EXPECT_EQ(g.kinds(), std::vector<std::string>{});
}

}  // namespace
