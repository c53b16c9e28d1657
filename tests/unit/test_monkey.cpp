// The monkey's parts: the checkpoints cut from the route, the one-finger rule, the shrinking, and
// the random player (reproducible, and every line it writes is one the runner takes).
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "backends/headless/headless_host.h"
#include "backends/headless/monkey.h"
#include "backends/headless/script_runner.h"

namespace {

using Lines = std::vector<std::string>;

std::string fullGame() {
  std::string here = __FILE__;  // .../tests/unit/test_monkey.cpp
  std::ifstream in(here.substr(0, here.rfind("/unit/")) + "/scenarios/full_game.txt");
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(Monkey, CheckpointsAreTheRouteCutAtItsSectionsWithoutWhatChangesNothing) {
  const std::string route =
      "# The route.\n"
      "until label playpage 20000\n"
      "tap play_btn\n"
      "expect label main\n"
      "\n"
      "# ---- main: the devil ------\n"
      "tap devil4\n"
      "shot a.png\n"
      "wait 1300\n"
      "# ---- f10: the box ---\n"
      "tap mv2   \n"
      "dump\n";
  auto cps = monkey::checkpoints(route);
  ASSERT_EQ(cps.size(), 4u);
  EXPECT_EQ(cps[0].title, "the start");
  EXPECT_EQ(cps[0].prefix, Lines{});
  EXPECT_EQ(cps[0].rest, (Lines{"until label playpage 20000", "tap play_btn", "tap devil4", "wait 1300", "tap mv2"}));
  EXPECT_EQ(cps[1].title, "main: the devil");
  EXPECT_EQ(cps[1].prefix, (Lines{"until label playpage 20000", "tap serviceLayer.interstitial.close",
                                  "until label playpage 20000", "tap play_btn"}));
  EXPECT_EQ(cps[1].rest, (Lines{"tap devil4", "wait 1300", "tap mv2"}));
  EXPECT_EQ(cps[2].title, "f10: the box");
  EXPECT_EQ(cps[2].prefix.back(), "wait 1300");
  EXPECT_EQ(cps[2].prefix[4], "# ---- main: the devil ------");  // headings stay, for the reader
  EXPECT_EQ(cps[3].title, "the end of the route");
  EXPECT_EQ(cps[3].prefix.back(), "tap mv2");
  EXPECT_EQ(cps[3].rest, Lines{});
}

TEST(Monkey, OnlyScriptsOneFingerCouldPlayArePlayable) {
  struct Case {
    Lines lines;
    bool playable;
  };
  for (const Case& c : std::vector<Case>{
           {{"tap a", "press 1 2", "move 3 4", "release 3 4", "drag 5 door.hit"}, true},
           {{"press 1 2", "press 3 4"}, false},                                 // a second finger
           {{"press 1 2", "tap a"}, false},                                     // a tap while one is held
           {{"release 1 2"}, false},                                            // lifted without a press
           {{"lifecycle background", "wait 500", "tap a"}, false},              // a touch in the background
           {{"lifecycle background", "lifecycle foreground", "tap a"}, false},  // window not active yet
           {{"lifecycle background", "lifecycle activate", "tap a"}, true},
           {{"press 1 2", "lifecycle background"}, false},  // the host lifts the finger first
           {{"move 1 2", "network offline", "service video fail"}, true},
       }) {
    std::string all;
    for (const auto& l : c.lines) all += l + "; ";
    EXPECT_EQ(monkey::playable(c.lines), c.playable) << all;
  }
}

// A fake failure over plain lines, tried the way the monkey tries them: each round's deletions in
// order, the first that keeps the script failing wins.
monkey::RoundTest roundOf(std::function<bool(const Lines&)> fails, int* rounds = nullptr) {
  return [fails, rounds](const Lines& lines, const std::vector<monkey::Range>& drops) {
    if (rounds) ++*rounds;
    for (size_t i = 0; i < drops.size(); ++i)
      if (fails(monkey::without(lines, drops[i]))) return static_cast<int>(i);
    return -1;
  };
}

bool hasInOrder(const Lines& l, const Lines& want) {
  size_t at = 0;
  for (const auto& x : l)
    if (at < want.size() && x == want[at]) ++at;
  return at == want.size();
}

TEST(Monkey, ShrinkingKeepsExactlyTheLinesTheFailureNeeds) {
  Lines many;
  for (int i = 0; i < 200; ++i) many.push_back("wait " + std::to_string(i));
  struct Case {
    const char* what;
    Lines lines;
    size_t keep;
    std::function<bool(const Lines&)> fails;
    Lines want;
  };
  auto needs = [](Lines w) { return [w](const Lines& l) { return hasInOrder(l, w); }; };
  std::vector<Case> cases = {
      {"two lines far apart", many, 0, needs({"wait 3", "wait 170"}), {"wait 3", "wait 170"}},
      {"one line", many, 0, needs({"wait 199"}), {"wait 199"}},
      {"the kept tail stays", many, 3, needs({"wait 50"}), {"wait 50", "wait 197", "wait 198", "wait 199"}},
  };
  for (const Case& c : cases) {
    auto got = monkey::shrink(c.lines, c.keep, roundOf(c.fails), [] { return false; });
    EXPECT_EQ(got, c.want) << c.what;
  }
  // A failure that needs any three lines of a kind: three are left, none of another kind.
  auto sevens = [](const Lines& l) {
    return std::count_if(l.begin(), l.end(), [](const std::string& x) { return x.back() == '7'; });
  };
  Lines three = monkey::shrink(many, 0, roundOf([&](const Lines& l) { return sevens(l) >= 3; }), [] { return false; });
  EXPECT_EQ(three.size(), 3u);
  EXPECT_EQ(sevens(three), 3);

  // A failure that needs time after its tap: other input goes, the time it took stays as waits.
  Lines timed = {"wait 300", "tap a", "wait 300", "tap x", "wait 400", "tap b", "wait 700", "tap c"};
  auto late = [](const Lines& l) {
    auto x = std::find(l.begin(), l.end(), "tap x");
    int64_t after = 0;
    for (auto it = x; it != l.end(); ++it)
      if (it->rfind("wait ", 0) == 0) after += std::stoll(it->substr(5));
    return x != l.end() && after >= 1000;
  };
  Lines kept = monkey::shrink(timed, 0, roundOf(late), [] { return false; });
  EXPECT_TRUE(late(kept));
  EXPECT_EQ(std::count_if(kept.begin(), kept.end(), [](const std::string& l) { return l.rfind("wait", 0) != 0; }), 1)
      << "only the tap that matters is left";

  int rounds = 0;
  auto got = monkey::shrink(many, 0, roundOf(needs({"wait 7"}), &rounds), [&] { return rounds >= 3; });
  EXPECT_TRUE(hasInOrder(got, {"wait 7"}));
  EXPECT_EQ(rounds, 3) << "the budget stops it between rounds";
}

TEST(Monkey, TheSameSeedPlaysTheSameLinesAndTheRunnerTakesEveryOne) {
  auto cps = monkey::checkpoints(fullGame());
  ASSERT_GT(cps.size(), 10u);
  const monkey::Checkpoint& cp = cps[4];
  std::string refused;
  Lines a = monkey::playHere(7, cp, 1500, &refused);
  EXPECT_EQ(refused, "");
  Lines b = monkey::playHere(7, cp, 1500, &refused);
  EXPECT_EQ(a, b);
  EXPECT_NE(monkey::playHere(8, cp, 1500, &refused), a);

  // The lines replay as a script, and they are of every kind the monkey plays.
  std::string text;
  for (const auto& l : a) text += l + "\n";
  headless::Options o;
  o.simServices = true;
  o.processorFamily = "ARM";
  headless::HeadlessGame game(o);
  std::istringstream in(text);
  std::ostringstream out, err;
  EXPECT_EQ(game.runScript(in, out, err), 0) << err.str();
  std::set<std::string> verbs;
  for (const auto& l : a) verbs.insert(l.substr(0, l.find(' ')));
  for (const char* v : {"tap", "press", "release", "move", "drag", "wait", "lifecycle", "network", "service"})
    EXPECT_TRUE(verbs.count(v)) << v;
}

}  // namespace
