// The walkthrough's steps against the full-game route, the player's step computed from the state,
// and the table of stored keys against what a whole game writes.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "backends/headless/script_runner.h"
#include "services/walkthrough.h"
#include "shell/stored_keys.h"
#include "test_shell_fixture.h"

namespace {

using game::MyVar;

std::string routePath() {
  std::string here = __FILE__;  // .../tests/unit/test_walkthrough.cpp
  return here.substr(0, here.rfind("/unit/")) + "/scenarios/full_game.txt";
}

// The route's `# step ID` lines: line number -> id, in the file's order.
std::vector<std::pair<int, std::string>> routeSteps() {
  std::ifstream in(routePath());
  std::vector<std::pair<int, std::string>> out;
  static const std::regex step("^# step ([a-z0-9-]+)\\s*$");
  int n = 0;
  for (std::string line; std::getline(in, line);) {
    ++n;
    std::smatch m;
    if (std::regex_match(line, m, step)) out.emplace_back(n, m[1]);
  }
  return out;
}

std::string why(const game::MyVarStore& store) {
  const auto& ids = services::walkthroughStepIds();
  std::string s;
  for (size_t i = 0; i < ids.size(); ++i)
    s += std::string(ids[i]) + (services::walkthroughStepDone(i, store) ? "+ " : "- ");
  return s;
}

TEST(WalkthroughTable, EveryStepNamesFieldsOfTheStoreAndOnlyTheLastListsNone) {
  const auto& ids = services::walkthroughStepIds();
  ASSERT_FALSE(ids.empty());
  game::MyVarStore blank;
  for (size_t i = 0; i < ids.size(); ++i) {
    EXPECT_EQ(services::walkthroughUnknownFields(i), std::vector<std::string>{}) << ids[i];
    EXPECT_FALSE(services::walkthroughStepDone(i, blank)) << ids[i] << " is done in a fresh game";
  }
  std::vector<std::string_view> sorted(ids);
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << "an id is used twice";
}

// The route names every step once, in the table's order, and at each step's line the state shows
// that step as the first one not yet done; the end screen comes after the last step.
struct WalkthroughRoute : shelltest::Fixture {};

TEST_F(WalkthroughRoute, AtEachStepOfTheFullGameTheGameNamesThatStep) {
  auto marks = routeSteps();
  std::vector<std::string_view> named;
  for (const auto& m : marks) named.push_back(m.second);
  ASSERT_EQ(named, services::walkthroughStepIds()) << "the route's `# step` lines against the table";

  std::ifstream in(routePath());
  std::vector<runner::Command> script;
  std::string error;
  ASSERT_TRUE(runner::parseScript(in, script, error)) << error;
  start();
  runner::Host h;
  h.state = std::make_shared<pf::StateDump>(game::stateDump(*engine));
  runner::Runner r(*engine, h);
  size_t next = 0;
  for (const auto& c : script) {
    while (next < marks.size() && marks[next].first < c.line) {
      EXPECT_EQ(services::firstOpenStep(MyVar), marks[next].second)
          << "at line " << marks[next].first << ": " << why(MyVar);
      ++next;
    }
    if (c.verb == "shot") continue;
    if (ads().currentLabel() == "finalpages") break;
    std::ostringstream out, err;
    ASSERT_EQ(r.run({c}, out, err), 0) << err.str();
  }
  EXPECT_EQ(next, marks.size());
  EXPECT_EQ(ads().currentLabel(), "finalpages");
}

// States by hand: the first open step, whatever else is done; the address keeps the base.
TEST(WalkthroughStep, TheFirstStepNotDoneWhateverIsDoneLater) {
  using S = game::MyVarStore;
  struct Case {
    const char* what;
    std::vector<bool S::*> flags;
    std::vector<int S::*> pieces;
    const char* step;
  };
  const std::vector<Case> cases = {
      {"a fresh game", {}, {}, "green-mask"},
      {"one mask, the box opened but its mask not taken", {&S::devil4_taken, &S::click1}, {}, "orange-mask"},
      {"a late box opened first does not skip the open early step", {&S::click3, &S::click21}, {}, "green-mask"},
      {"the stick taken but the lower box's lid still shut",
       {&S::devil4_taken, &S::click1, &S::devil2_taken},
       {&S::stick1},
       "first-stick"},
      {"everything but the key", {}, {}, "brass-key"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    S store;
    if (std::string(c.step) == "brass-key") {
      // Every step before the key done: every flag and piece set except the key's.
      for (const auto& f : S::fields()) {
        if (auto* b = std::get_if<bool S::*>(&f.member))
          store.** b = true;
        else
          store.*std::get<int S::*>(f.member) = 1;
      }
      store.key_taken = false;
    }
    for (auto f : c.flags) store.*f = true;
    for (auto p : c.pieces) store.*p = 1;
    EXPECT_EQ(services::firstOpenStep(store), c.step);
  }
  S all;
  for (const auto& f : S::fields())
    if (auto* b = std::get_if<bool S::*>(&f.member))
      all.** b = true;
    else
      all.*std::get<int S::*>(f.member) = 1;
  EXPECT_EQ(services::firstOpenStep(all), "exit") << "the exit is the one step never done in play";

  S fresh;
  EXPECT_EQ(services::walkthroughAddress("walkthrough.html", fresh), "walkthrough.html#green-mask");
  EXPECT_EQ(services::walkthroughAddress("https://example.org/w?x=1#old", fresh),
            "https://example.org/w?x=1#green-mask");
}

// Whatever a whole game writes to the device (and a second start of the game reads) is a row of
// the table of stored keys, which the privacy page lists.
TEST_F(WalkthroughRoute, AWholeGameStoresOnlyTheListedValues) {
  std::ifstream in(routePath());
  std::stringstream lines;
  for (std::string line; std::getline(in, line);)
    if (line.rfind("shot ", 0) != 0) lines << line << "\n";
  start();
  run(lines.str());
  ASSERT_FALSE(services.storage.data.empty()) << "the advertising switch is written at the first start";
  for (const auto& [store, values] : services.storage.data) {
    for (const auto& [key, value] : values) {
      const auto& keys = game::storedKeys();
      bool listed = std::any_of(keys.begin(), keys.end(),
                                [&](const game::StoredKey& v) { return v.store == store && v.key == key; });
      EXPECT_TRUE(listed) << store << "." << key << " = " << value << " is stored but not in shell/stored_keys.cpp";
    }
  }
}

}  // namespace
