// The runner's script language against a small clip tree: parsing, paths, taps, expectations, exit codes.
#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "backends/headless/script_runner.h"

namespace {

// Presses and taps are counted apart, so a press released elsewhere can be told from a completed
// tap.
struct Toggle {
  int presses = 0, taps = 0;
  void press(pf::Event&) { ++presses; }
  void tap(pf::Event&) { ++taps; }
};

// Each test gets a fresh engine and clip tree. services is declared before engine because engine's
// initialiser calls services.set(), and members are built in declaration order.
struct RunnerFixture : ::testing::Test {
  pf::NullServices services;
  pf::Engine engine{services.set()};
  Toggle toggle;
  std::shared_ptr<pf::Node> root = std::make_shared<pf::Node>("root");
  runner::Host host;
  std::map<std::string, int> reads;  // how often each key of the dump was read

  void SetUp() override {
    engine.setRoot(root);
    auto box = root->addChild(std::make_shared<pf::Shape>("box", pf::Rect{0, 0, 100, 100}));
    // The offset puts btn at x 20 to 60 and y 0 to 40 on the stage, so the pointer tests' 30 10
    // lands on it and 200 200 does not.
    box->x = 20;
    auto btn = box->addChild(std::make_shared<pf::Shape>("btn", pf::Rect{0, 0, 40, 40}));
    btn->on(pf::EventType::Press, &toggle, &Toggle::press);
    btn->on(pf::EventType::Tap, &toggle, &Toggle::tap);
    auto hidden = root->addChild(std::make_shared<pf::Shape>("hidden", pf::Rect{0, 0, 10, 10}));
    hidden->visible = false;
    auto away = root->addChild(std::make_shared<pf::Shape>("away", pf::Rect{0, 0, 10, 10}));
    away->x = 1500;
    auto state = std::make_shared<pf::StateDump>();
    using V = std::optional<pf::DumpValue>;
    // The comma operator counts the read first and then yields the value, so reads shows which
    // keys a command really evaluated.
    state->add("taps", [this]() -> V { return ++reads["taps"], int64_t{toggle.taps}; });
    state->add("time", [this]() -> V { return ++reads["time"], engine.now(); });
    state->add("label", [this]() -> V { return ++reads["label"], std::string("main"); });
    state->add("bar", [this]() -> V { return ++reads["bar"], std::vector<int64_t>{17, 20}; });
    host.state = state;
  }
  // Runs a script through a new Runner and returns its exit code, with the error text in err if
  // asked for. The engine, its clock and the toggle counts carry over from one call to the next
  // within a test.
  int run(const std::string& script, std::string* err = nullptr) {
    std::istringstream in(script);
    std::ostringstream out, e;
    runner::Runner r(engine, host);
    int rc = r.runStream(in, out, e);
    if (err) *err = e.str();
    return rc;
  }
};

TEST_F(RunnerFixture, MalformedLinesExitTwoWithTheirLineNumberAndRunNothing) {
  struct Case {
    std::string script;
    std::string where;
  };
  for (const Case& c : std::vector<Case>{{"tap box.btn\nfly away\n", "line 2:"},
                                         {"# comment\n\nwait soon\n", "line 3:"},
                                         {"until label main\n", "line 1:"},
                                         {"press 10\n", "line 1:"},
                                         {"lifecycle sideways\n", "line 1:"},
                                         {"drag x box\n", "line 1:"}}) {
    toggle.taps = 0;
    std::string err;
    EXPECT_EQ(run(c.script, &err), 2) << c.script;
    EXPECT_NE(err.find(c.where), std::string::npos) << err;
    EXPECT_EQ(toggle.taps, 0) << "a malformed script must not run at all";
  }
}

TEST_F(RunnerFixture, TapsPathsAndExpectationsExitZeroOrOneAtTheFailingLine) {
  EXPECT_EQ(run("tap box.btn   # a comment\nexpect taps 1\nexpect label main\nexpect bar [17,20]\n"), 0);
  EXPECT_EQ(toggle.presses, 1);
  struct Case {
    std::string script;
    std::string message;
  };
  // taps stands at 1 from the script above, so 99 and 5 are both out of reach.
  for (const Case& c : std::vector<Case>{{"wait 10\nexpect taps 99\n", "line 2: expect failed"},
                                         {"tap box.nothing\n", "no object at path 'box.nothing'"},
                                         {"tap hidden\n", "hidden"},
                                         {"tap away\n", "off the stage"},
                                         {"expect nokey 1\n", "<missing>"},
                                         {"until taps 5 100\n", "after 100 ms"}}) {
    std::string err;
    EXPECT_EQ(run(c.script, &err), 1) << c.script;
    EXPECT_NE(err.find(c.message), std::string::npos) << err;
  }
}

TEST_F(RunnerFixture, UntilAdvancesFrameByFrameAndPointerCommandsMakeATap) {
  EXPECT_EQ(run("until time 510 1000\n"), 1);  // 510 ms is not a frame time, so never equal
  engine.advanceTo(0);
  // until and expect read the one key they compare, frame after frame; dump reads every key once.
  reads.clear();
  EXPECT_EQ(run("until time 510 200\nexpect label main\nexpect bar [17, 20]\n"), 1);
  EXPECT_EQ(run("expect label main\nexpect bar [17, 20]\n"), 0);
  EXPECT_GT(reads["time"], 3);
  // The count for time is compared with itself because only its lower bound matters. The point is
  // that taps is absent: no command here named it.
  EXPECT_EQ(reads, (std::map<std::string, int>{{"time", reads["time"]}, {"label", 1}, {"bar", 1}}));
  reads.clear();
  EXPECT_EQ(run("dump\n"), 0);
  EXPECT_EQ(reads, (std::map<std::string, int>{{"bar", 1}, {"label", 1}, {"taps", 1}, {"time", 1}}));
  // Leaving the button and coming back before the release still makes a tap.
  EXPECT_EQ(run("press 30 10\nmove 200 200\nmove 30 10\nrelease 30 10\nexpect taps 1\n"), 0);
  // The count is still 1 from the line before, so this release added nothing.
  EXPECT_EQ(run("press box.btn\nrelease 300 300\nexpect taps 1\n"), 0);  // released elsewhere: no tap
}

// The host's check after every line (the headless runner's --check-invariants): the first line after
// which it fails stops the script with exit 1, and the message names the line and the reason.
TEST_F(RunnerFixture, AFailedCheckAfterALineStopsTheScriptAtThatLine) {
  host.afterLine = [this](std::string* why) {
    if (toggle.taps < 2) return true;
    *why = "invariant two-taps: enough";
    return false;
  };
  std::string err;
  EXPECT_EQ(run("tap box.btn\nwait 10\ntap box.btn\ntap box.btn\n", &err), 1);
  EXPECT_EQ(toggle.taps, 2);
  EXPECT_NE(err.find("line 3: tap failed: invariant two-taps: enough"), std::string::npos) << err;
}

}  // namespace
