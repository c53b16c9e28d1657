// Scene set-up: which hotspots are armed for which flags, loose pickups, the ladder, the clue flag.
#include <gtest/gtest.h>

#include <functional>
#include <variant>

#include "test_world_fixture.h"
#include "world/pickups.h"
#include "world/scene_layout.h"
#include "world/scenes.h"
#include "world/setup.h"

namespace {

using game::MyVar;
using game::MyVarStore;

struct WorldSetUp : worldtest::Fixture {
  bool armedAfterEntry(int n) {
    enter(std::string(world::hotspotRow(n)->scene));
    return armed(n);
  }
  nlohmann::json bar() { return dump()["bar"]; }
};

TEST_F(WorldSetUp, AFreshGameArmsEveryHotspotButMv21AndLaysOutEveryPickup) {
  for (const auto& h : world::hotspots()) EXPECT_EQ(armedAfterEntry(h.n), h.n != 21) << "mv" << h.n;
  enter("f5");
  EXPECT_FALSE(node("lader")->visible);
  tapAt("mv21");
  engine->advanceBy(500);
  EXPECT_EQ(label(), "f5");
  for (const auto& p : world::loosePickups()) {
    enter(std::string(p.scene));
    pf::Node* n = node(std::string(p.name));
    ASSERT_NE(n, nullptr) << p.name;
    EXPECT_TRUE(n->visible && n->buttonMode) << p.name;
    auto ev = p.input == world::PickInput::Tap ? pf::EventType::Tap : pf::EventType::Press;
    EXPECT_TRUE(n->hasListener(ev, pf::ListenerKey::tagged(n, p.handler))) << p.name;
  }
}

TEST_F(WorldSetUp, AHotspotIsDisarmedExactlyWhenItsCloseUpHasNothingLeft) {
  struct Case {
    int n;
    std::function<void(MyVarStore&)> set;
    bool armed;
  };
  const Case cases[] = {
      {1, [](MyVarStore& v) { v.mual_taken = true; }, false},
      {8, [](MyVarStore& v) { v.stick1 = 1; }, true},
      {8, [](MyVarStore& v) { v.shape1_taken = true; }, true},
      {8, [](MyVarStore& v) { v.stick1 = 1, v.shape1_taken = true; }, false},
      {9, [](MyVarStore& v) { v.mug_taken = true; }, true},
      {9, [](MyVarStore& v) { v.mug_taken = true, v.lord1 = 1; }, false},
      {14, [](MyVarStore& v) { v.lord2 = 1; }, true},
      {14, [](MyVarStore& v) { v.lord2 = 1, v.knife1 = 1; }, false},
      // "f28" holds the shape lock's clue: open until that lock is solved.
      {20, [](MyVarStore& v) { v.stick2 = 1, v.magnet_taken = true; }, true},
      {20, [](MyVarStore& v) { v.stick2 = 1, v.magnet_taken = true, v.shapedone = true; }, false},
      // mv21 waits for the ladder, and closes for good once the green gem is taken.
      {21, [](MyVarStore& v) { v.lader_hit = true; }, true},
      {21, [](MyVarStore& v) { v.green_taken = true; }, false},
      {21, [](MyVarStore& v) { v.lader_hit = true, v.green_taken = true; }, false},
      {30, [](MyVarStore& v) { v.knife3 = 1; }, true},
      {30, [](MyVarStore& v) { v.crowbar_taken = true, v.knife3 = 1; }, false},
  };
  for (const auto& c : cases) {
    MyVar.reset_fun();
    c.set(MyVar);
    EXPECT_EQ(armedAfterEntry(c.n), c.armed) << "mv" << c.n << " case " << (&c - cases);
  }
}

TEST_F(WorldSetUp, WithEveryFlagSetOnlyTheExitDoorHotspotIsStillArmed) {
  for (const auto& f : MyVarStore::fields())
    std::visit(
        [](auto member) {
          if constexpr (std::is_same_v<decltype(member), bool MyVarStore::*>)
            MyVar.*member = true;
          else
            MyVar.*member = 1;
        },
        f.member);
  for (const auto& h : world::hotspots()) EXPECT_EQ(armedAfterEntry(h.n), h.n == 18) << "mv" << h.n;
  // A disarmed hotspot stays in place and does nothing when tapped.
  enter("main");
  ASSERT_NE(node("mv1"), nullptr);
  tapAt("mv1");
  engine->advanceBy(500);
  EXPECT_EQ(label(), "main");
  // Every loose pickup is gone, whether its piece's stack is still carried or not.
  for (const auto& p : world::loosePickups()) {
    enter(std::string(p.scene));
    EXPECT_FALSE(node(std::string(p.name))->visible) << p.name;
  }
}

TEST_F(WorldSetUp, AWideViewShowsEachCloseUpsPickupUntilItIsTakenAndNeverTakesATap) {
  for (const auto& far : world::kFarLoosePlaces) {
    SCOPED_TRACE(std::string(far.name));
    const auto* row = world::loosePickup(far.closeUp, far.name);
    ASSERT_NE(row, nullptr);
    MyVar.reset_fun();
    enter(std::string(far.wide));
    pf::Node* n = node("far_" + std::string(far.name));
    ASSERT_NE(n, nullptr);
    EXPECT_TRUE(n->visible);
    EXPECT_FALSE(n->mouseEnabled);
    // A tap on it is a tap on the hotspot beneath: the close-up where the pickup is taken opens.
    tapAt("far_" + std::string(far.name));
    engine->advanceBy(500);
    EXPECT_EQ(label(), far.closeUp);
    if (row->taken) MyVar.*row->taken = true;
    if (row->piece) MyVar.*row->piece = 1;
    enter(std::string(far.wide));
    EXPECT_FALSE(node("far_" + std::string(far.name))->visible);
  }
}

TEST_F(WorldSetUp, ALooseItemFliesIntoTheBarOnATapAndIsGoneOnTheNextVisit) {
  // A press released elsewhere is no tap.
  pressAt("devil4");
  engine->stage().pointerUp(500, 100);
  EXPECT_FALSE(MyVar.devil4_taken);
  tapAt("devil4");
  EXPECT_TRUE(MyVar.devil4_taken);
  EXPECT_FALSE(node("devil4")->visible);
  EXPECT_FALSE(ads().gateOpen());  // the flight blocks input
  engine->advanceBy(800);
  EXPECT_TRUE(ads().gateOpen());
  EXPECT_EQ(bar(), nlohmann::json::array({8}));
  tapAt("devil4");  // hidden now: nothing more
  engine->advanceBy(800);
  EXPECT_EQ(bar(), nlohmann::json::array({8}));

  enter("f7");
  tapAt("mummy");
  engine->advanceBy(800);
  EXPECT_EQ(bar(), nlohmann::json::array({32, 8}));  // newest first
  enter("main");
  EXPECT_FALSE(node("devil4")->visible);
  EXPECT_TRUE(ads().gateOpen());  // no flight on the next visit
}

TEST_F(WorldSetUp, APieceIsTakenOnThePressAndItsStackEntersTheBarOnce) {
  enter("f16");
  pressAt("stick_1");
  EXPECT_EQ(MyVar.stick1, 1);
  EXPECT_EQ(MyVar.StickCount, 1);
  EXPECT_FALSE(node("stick_1")->visible);
  engine->stage().pointerUp(0, 0);
  engine->advanceBy(800);
  EXPECT_EQ(bar(), nlohmann::json::array({41}));
  EXPECT_EQ(dynamic_cast<pf::TextField*>(node("pannals.content.md41.gtxt"))->text, "1");

  enter("f28");
  pressAt("stick_2");
  engine->stage().pointerUp(0, 0);
  engine->advanceBy(800);
  EXPECT_EQ(MyVar.StickCount, 2);
  EXPECT_EQ(bar(), nlohmann::json::array({41}));  // the stack is already there
  EXPECT_TRUE(ads().gateOpen());

  // Both pieces used up: the count is back to 0, but the pieces stay gone.
  MyVar.StickCount = 0;
  enter("f16");
  EXPECT_FALSE(node("stick_1")->visible);
}

TEST_F(WorldSetUp, TheLadderSetUpArmsMv21InPlaceAndF28RecordsTheClue) {
  enter("f5");
  EXPECT_FALSE(armed(21));
  world::ladderSetUp();
  EXPECT_TRUE(MyVar.lader_hit);
  EXPECT_TRUE(node("lader")->visible);
  EXPECT_TRUE(armed(21));
  EXPECT_EQ(label(), "f5");
  tapAt("mv21");
  engine->advanceBy(200);
  EXPECT_EQ(label(), "f29");

  EXPECT_FALSE(MyVar.symbolknow);
  enter("f28");
  EXPECT_TRUE(MyVar.symbolknow);
}

}  // namespace
