// The saved game: its text read back exactly, a bad save passed over with one line and no Continue,
// and the end of a game taking the save away. The round trips along the route are the scenario
// tests/scenarios/saves_round_trip.txt.
#include <gtest/gtest.h>

#include <functional>

#include "saves/saved_game.h"
#include "shell/stored_keys.h"
#include "test_shell_fixture.h"

namespace {

using shelltest::Fixture;
using Saves = Fixture;

// Two sticks placed in "f24" and two carried, the hammer's cabinet still shut, the shape lock open.
saves::SavedGame midGame() {
  saves::SavedGame g;
  g.scene = "f24";
  g.bar = {41, 33, 8};
  auto& s = g.store;
  s.monopen = s.screenDismiss = s.devil4_taken = s.crowbar_taken = s.shapedone = s.symbolknow = true;
  s.stick1 = s.stick2 = s.stick3 = s.stick4 = 1;
  s.stick1_hit = s.stick2_hit = true;
  s.StickCount = 2;
  g.clock = 187;
  g.score = 7 * 187;
  g.adBreak = 412;
  return g;
}

std::string replaced(std::string text, const std::string& from, const std::string& to) {
  size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

TEST(SavedGameText, ReadsBackWhatItWroteAndStaysSmall) {
  const auto g = midGame();
  const std::string text = saves::encodeSave(g);
  std::string why;
  auto back = saves::parseSave(text, &why);
  ASSERT_TRUE(back) << why;
  EXPECT_EQ(back->scene, "f24");
  EXPECT_EQ(back->bar, (std::vector<int>{41, 33, 8}));
  EXPECT_EQ(back->clock, 187);
  EXPECT_EQ(back->score, 1309);
  EXPECT_EQ(back->adBreak, 412);
  EXPECT_EQ(back->store.StickCount, 2);
  EXPECT_TRUE(back->store.stick2_hit);
  EXPECT_FALSE(back->store.stick3_hit);
  EXPECT_EQ(saves::encodeSave(*back), text);  // every field, flags and numbers alike
  EXPECT_LT(text.size(), 2500u);
  EXPECT_EQ(text.rfind("roomescape save 1\nscene f24\nbar 41 33 8\n", 0), 0u);
}

// Every kind of bad save is passed over at creation with one line naming what is wrong, and the menu
// offers no Continue; a good one is offered without a word.
TEST_F(Saves, ABadSaveIsPassedOverWithOneLineAndNoContinue) {
  const std::string good = saves::encodeSave(midGame());
  const std::string end = good.substr(good.rfind("end "));
  struct Case {
    const char* name;
    std::function<std::optional<std::string>()> stored;  // nothing: no save at all
    const char* says;                                    // in the one line ("" for a good save)
  };
  const Case cases[] = {
      {"good", [&] { return good; }, ""},
      {"missing", [] { return std::nullopt; }, "no game to continue"},
      {"empty", [] { return std::string(); }, "empty"},
      {"truncated", [&] { return good.substr(0, good.size() / 2); }, "cut short"},
      {"no end line", [&] { return good.substr(0, good.size() - end.size()); }, "cut short"},
      {"no last line break", [&] { return good.substr(0, good.size() - 1); }, "cut short"},
      {"not a save", [] { return std::string("{\"scene\": \"f24\"}\n"); }, "not a saved game"},
      {"wrong version", [&] { return replaced(good, "save 1\n", "save 2\n"); }, "version 2"},
      {"oversized", [&] { return good + std::string(saves::kMaxSaveBytes, '\n'); }, "larger than 8192"},
      {"unknown scene", [&] { return replaced(good, "scene f24", "scene f40"); }, "no scene 'f40'"},
      {"unknown item", [&] { return replaced(good, "bar 41 33 8", "bar 41 43 8"); }, "no item '43'"},
      {"item twice", [&] { return replaced(good, "bar 41 33 8", "bar 41 33 41"); }, "twice"},
      {"count over the set", [&] { return replaced(good, "StickCount 2", "StickCount 5"); }, "0 to 4"},
      {"flag not 0 or 1", [&] { return replaced(good, "devil4_taken 1", "devil4_taken 2"); }, "0 to 1"},
      {"signed number", [&] { return replaced(good, "clock 187", "clock -187"); }, "clock is not a number"},
      {"line out of order", [&] { return replaced(good, "scene f24\nbar 41 33 8", "bar 41 33 8\nscene f24"); },
       "should hold scene"},
      {"score not the clock's", [&] { return replaced(good, "score 1309", "score 1316"); }, "7 points"},
      {"countdown too long", [&] { return replaced(good, "adbreak 412", "adbreak 601"); }, "0 to 600"},
      {"a value changed", [&] { return replaced(good, "shapedone 1", "shapedone 0"); }, "checksum"},
      {"more after the end", [&] { return good + "scene main\n"; }, "after its end line"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    services.storage.data.clear();
    if (auto text = c.stored()) services.storage.data[game::kSaveStoreName][game::kSaveKey] = *text;
    start();
    run("until label playpage 20000\n");
    EXPECT_EQ(dump()["continue_btn"], *c.says ? "hidden" : "shown");
    EXPECT_EQ(logCount("savedGame:"), *c.says ? 1 : 0);
    if (*c.says) EXPECT_EQ(logCount(c.says), 1) << dump()["log"];
    engine.reset();
  }
}

// A store that cannot be read, or whose contents are damaged, says so in its one line.
TEST_F(Saves, AStoreThatCannotBeReadOffersNothing) {
  struct Troubled : pf::MemoryStorage {
    std::string says;
    std::unique_ptr<pf::SharedStore> open(const std::string& name, std::string* why) override {
      if (name == game::kSaveStoreName) *why = says;
      return pf::MemoryStorage::open(name, why);
    }
  };
  for (const char* says : {"cannot read the file: Permission denied", "the file is not valid JSON"}) {
    SCOPED_TRACE(says);
    Troubled troubled;
    troubled.says = says;
    troubled.data[game::kSaveStoreName][game::kSaveKey] = saves::encodeSave(midGame());
    storage = &troubled;
    start();
    run("until label playpage 20000\nexpect continue_btn hidden\n");
    EXPECT_EQ(logCount("savedGame:"), 1);
    EXPECT_EQ(logCount(says), 1);
    engine.reset();
  }
  storage = nullptr;
}

// Continued at the exit door with the key: the exit sequence ends the game, the save goes with it,
// and neither the menu after the end screen nor the next start offers Continue.
TEST_F(Saves, TheEndOfTheGameTakesTheSaveAway) {
  saves::SavedGame g;
  g.scene = "f26";
  g.bar = {35};
  g.store.key_taken = g.store.monopen = true;
  g.clock = 10;
  g.score = 70;
  auto& stored = services.storage.data[game::kSaveStoreName];
  stored[game::kSaveKey] = saves::encodeSave(g);
  start();
  run("until label playpage 20000\n"
      "tap continue_btn\n"
      "wait 300\n"
      "expect label f26\n"
      "expect timer_txt 00:10\n"
      "drag 35 door.hit\n"
      "until label finalpages 10000\n"
      "expect total_txt 70\n");
  EXPECT_EQ(stored.count(game::kSaveKey), 0u);
  run("tap again_btn\n"
      "expect label playpage\n"
      "expect continue_btn hidden\n");
  engine.reset();
  start();
  run("until label playpage 20000\nexpect continue_btn hidden\n");
}

}  // namespace
