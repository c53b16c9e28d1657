// The end of a drop's settle delay: the release guard is cleared and a group whose places are all
// filled opens its door, only in its own scene and only once.
#include <gtest/gtest.h>

#include "shell/my_var.h"
#include "test_inventory_fixture.h"

namespace {

using game::MyVar;
using game::MyVarStore;
using invtest::Bar;

struct Settle : Bar {
  // Puts a plain ten-frame door into the current scene in place of whatever it holds.
  pf::Clip* freshDoor() {
    if (!pf::KindRegistry::instance().has("test.Door")) {
      pf::ClipKind k;
      k.name = "test.Door";
      k.frames = 10;
      k.scripts[1] = [](pf::Clip& c) { c.stop(); };
      pf::KindRegistry::instance().add(k);
    }
    while (auto* old = ads().child("door")) ads().removeChild(old);
    auto door = pf::makeClip("test.Door", "door");
    ads().addChild(door);
    return static_cast<pf::Clip*>(door.get());
  }
};

TEST_F(Settle, AFilledGroupOpensItsDoorOnceInItsOwnScene) {
  struct Group {
    const char* scene;
    std::vector<bool MyVarStore::*> flags;
    bool MyVarStore::*group;
  };
  const Group groups[] = {
      {"f13",
       {&MyVarStore::shape1_hit, &MyVarStore::shape2_hit, &MyVarStore::shape3_hit, &MyVarStore::shape4_hit},
       &MyVarStore::shape_hit},
      {"f16",
       {&MyVarStore::coin1_hit, &MyVarStore::coin2_hit, &MyVarStore::coin3_hit, &MyVarStore::coin4_hit},
       &MyVarStore::coin_hit},
      {"f21",
       {&MyVarStore::devil1_hit, &MyVarStore::devil2_hit, &MyVarStore::devil3_hit, &MyVarStore::devil4_hit},
       &MyVarStore::devil_hit},
      {"f23", {&MyVarStore::mual_hit, &MyVarStore::girl_hit}, &MyVarStore::hhh},
      {"f25", {&MyVarStore::animal1_hit, &MyVarStore::animal2_hit, &MyVarStore::animal3_hit}, &MyVarStore::animal_hit},
      {"f12",
       {&MyVarStore::pink_hit, &MyVarStore::blue_hit, &MyVarStore::green_hit, &MyVarStore::violet_hit},
       &MyVarStore::diamond_hit},
  };
  for (const auto& g : groups) {
    SCOPED_TRACE(g.scene);
    MyVar.reset_fun();
    for (auto f : g.flags) MyVar.*f = true;

    ads().gotoAndStop("f1");  // all places filled, but another scene is shown
    auto* elsewhere = freshDoor();
    ads().boolabcdstru();
    EXPECT_EQ(elsewhere->currentFrame(), 1);
    EXPECT_FALSE(MyVar.*(g.group));

    ads().gotoAndStop(g.scene);
    MyVar.*(g.flags.back()) = false;  // one place still empty
    auto* door = freshDoor();
    ads().abcdefgh = true;
    ads().boolabcdstru();
    EXPECT_FALSE(ads().abcdefgh);
    EXPECT_EQ(door->currentFrame(), 1);
    EXPECT_FALSE(MyVar.*(g.group));

    MyVar.*(g.flags.back()) = true;
    ads().boolabcdstru();
    EXPECT_EQ(door->currentFrame(), 2);
    EXPECT_TRUE(door->isPlaying());
    EXPECT_TRUE(MyVar.*(g.group));

    door->gotoAndStop(5);
    ads().boolabcdstru();  // only once
    EXPECT_EQ(door->currentFrame(), 5);
  }
}

TEST_F(Settle, AMissInTheSceneFiresAGroupLeftWaiting) {
  take(8);
  MyVar.mual_hit = MyVar.girl_hit = true;  // filled while another scene was shown
  ads().gotoAndStop("f23");
  auto* door = freshDoor();
  pressSlot(8);
  releaseAt(600, 300);
  wait(50);
  EXPECT_EQ(door->currentFrame(), 1);
  wait(60);
  EXPECT_GE(door->currentFrame(), 2);
  EXPECT_TRUE(MyVar.hhh);
}

}  // namespace
