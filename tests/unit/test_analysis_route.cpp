// The room model against the running game: the full-game route played line by line, the live state
// judged after every line; and the completion timing the model assumes.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "analysis/solver.h"
#include "backends/headless/script_runner.h"
#include "test_shell_fixture.h"
#include "test_use_fixture.h"

namespace {

using game::MyVar;

std::string scenarioPath(const std::string& name) {
  std::string here = __FILE__;  // .../tests/unit/test_analysis_route.cpp
  return here.substr(0, here.rfind("/unit/")) + "/scenarios/" + name;
}

struct Route : shelltest::Fixture {};

// After every line of the route (screenshots left out): the live state is one the tables allow, the
// exit can still be reached, and every item is in exactly one place. This is also the check of the
// model's rows that live in code (analysis/coded_rules.cpp): a group flag, a removal or an entry flag
// that the model gets wrong puts the live state outside the model at the line that sets it.
TEST_F(Route, EveryLineOfTheFullGameStaysSolvableWithEveryItemInOnePlace) {
  std::ifstream in(scenarioPath("full_game.txt"));
  ASSERT_TRUE(in) << scenarioPath("full_game.txt");
  std::vector<runner::Command> script;
  std::string error;
  ASSERT_TRUE(runner::parseScript(in, script, error)) << error;

  start();
  runner::Host h;
  h.state = std::make_shared<pf::StateDump>(game::stateDump(*engine));
  runner::Runner r(*engine, h);
  int settledLines = 0;
  bool sawEnd = false;
  for (const auto& c : script) {
    if (c.verb == "shot") continue;
    std::ostringstream out, err;
    ASSERT_EQ(r.run({c}, out, err), 0) << err.str();
    analysis::Verdict finish = analysis::canFinish(ads());
    ASSERT_TRUE(finish.ok) << "after line " << c.line << " (" << c.verb << "): " << finish.why;
    analysis::Verdict places = analysis::itemPlaces(ads());
    ASSERT_TRUE(places.ok) << "after line " << c.line << " (" << c.verb << "): " << places.why;
    settledLines += analysis::settled(ads());
    sawEnd = sawEnd || ads().currentLabel() == "finalpages";
  }
  EXPECT_TRUE(sawEnd) << "the route reaches the end screen";
  EXPECT_GT(settledLines, 0) << "the bar's looks were checked at quiet moments";
}

// The model lets a one-off group complete whenever its scene can be reached, so the game must not
// lose a completion when the player leaves at once: the gems and the coins are placed without any
// movement (nothing closes the gate), so the Down arrow can be pressed right after the last one.
struct LeaveAtOnce : usetest::Use {};

TEST_F(LeaveAtOnce, TheLastPlacementStillCompletesItsGroup) {
  struct Case {
    const char* scene;
    int item;
    std::vector<bool game::MyVarStore::*> before;  // the store before the last placement
    bool game::MyVarStore::*taken;
    bool game::MyVarStore::*group;
  };
  using S = game::MyVarStore;
  const std::vector<Case> cases = {
      {"f12", 26, {&S::click21, &S::blue_hit, &S::pink_hit, &S::green_hit}, &S::violet_taken, &S::diamond_hit},
      {"f16", 19, {&S::click4, &S::coin1_hit, &S::coin2_hit, &S::coin3_hit}, &S::coin4_taken, &S::coin_hit},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    MyVar.reset_fun();
    for (auto f : c.before) MyVar.*f = true;
    MyVar.*(c.taken) = true;
    carry(c.item);
    enter(c.scene);
    drop(c.item, "door.hit");
    ASSERT_FALSE(inventory::inBar(ads(), c.item)) << "the placement was made";
    run("tap Down_btn\nwait 600\n");
    EXPECT_NE(ads().currentLabel(), c.scene);
    EXPECT_TRUE(MyVar.*(c.group)) << "the group completed although the player left at once";
  }
}

}  // namespace
