// The scene tables hold together: exits, hotspots, close-ups, pickups and their geometry.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "inventory/catalogue.h"
#include "platform/clip.h"
#include "shell/game.h"
#include "shell/layout.h"
#include "shell/scene_hooks.h"
#include "world/hotspots.h"
#include "world/pickups.h"
#include "world/scene_contents.h"
#include "world/scene_layout.h"
#include "world/scenes.h"

namespace {

using world::SceneKind;

TEST(WorldTables, TheStripRunsFromMainToF8BothWaysWithoutWrapping) {
  std::string at = "main";
  std::vector<std::string> walked{at};
  while (!world::sceneRow(at)->right.empty()) {
    std::string next(world::sceneRow(at)->right);
    ASSERT_TRUE(world::isWide(next)) << next;
    EXPECT_EQ(world::sceneRow(next)->left, at) << "Left from " << next << " must lead back";
    at = next;
    walked.push_back(at);
    ASSERT_LE(walked.size(), 9u) << "the strip loops";
  }
  EXPECT_EQ(walked, (std::vector<std::string>{"main", "f1", "f2", "f3", "f4", "f5", "f6", "f7", "f8"}));
  EXPECT_TRUE(world::sceneRow("main")->left.empty());
  EXPECT_TRUE(world::sceneRow("f8")->right.empty());
  EXPECT_EQ(world::scenes().size(), 40u);
}

TEST(WorldTables, EveryHotspotOpensAnExistingCloseUpWhoseDownLeadsBackToIt) {
  std::map<std::string, int> openedBy;
  for (const auto& h : world::hotspots()) {
    SCOPED_TRACE("mv" + std::to_string(h.n));
    EXPECT_EQ(h.opens, "f" + std::to_string(h.n + 8));
    ASSERT_TRUE(world::isWide(h.scene));
    ASSERT_TRUE(world::isCloseUp(h.opens));
    EXPECT_EQ(world::sceneRow(h.opens)->down, h.scene);
    ++openedBy[std::string(h.opens)];
  }
  // Each close-up has exactly one way in, and there are no other exits from it.
  for (const auto& s : world::scenes()) {
    if (s.kind != SceneKind::CloseUp) continue;
    EXPECT_EQ(openedBy[std::string(s.label)], 1) << s.label;
    EXPECT_TRUE(s.right.empty() && s.left.empty()) << s.label;
  }
  EXPECT_EQ(openedBy.size(), 31u);
}

TEST(WorldTables, EveryLoosePickupLiesInASceneAndGivesAKnownItem) {
  std::set<std::pair<std::string_view, std::string_view>> seen;
  for (const auto& p : world::loosePickups()) {
    SCOPED_TRACE(std::string(p.scene) + "." + std::string(p.name));
    EXPECT_NE(world::sceneRow(p.scene), nullptr);
    EXPECT_TRUE(seen.insert({p.scene, p.name}).second) << "listed twice";
    const auto* kind = inventory::itemKind(p.item);
    ASSERT_NE(kind, nullptr);
    // A piece hands over its set's stack and is taken on a press; a one-off item is not a stack.
    const bool piece = p.piece != nullptr;
    EXPECT_NE(piece, p.taken != nullptr) << "exactly one of taken flag and piece flag";
    EXPECT_EQ(piece, inventory::isCounted(p.item));
    EXPECT_EQ(piece, world::countedSet(p.item) != nullptr);
    EXPECT_EQ(p.input, piece ? world::PickInput::Press : world::PickInput::Tap);
    EXPECT_NE(world::loosePlace(p.scene, p.name), nullptr) << "no place in the scene";
  }
}

TEST(WorldTables, EveryPickupOfACloseUpShowsOnceInTheWideViewThatOpensIt) {
  std::map<std::pair<std::string_view, std::string_view>, int> shown;
  for (const auto& far : world::kFarLoosePlaces) {
    SCOPED_TRACE(std::string(far.closeUp) + "." + std::string(far.name));
    ASSERT_NE(world::loosePickup(far.closeUp, far.name), nullptr) << "no such pickup";
    ++shown[{far.closeUp, far.name}];
    // Its middle lies on the hotspot into its close-up, so a tap on it goes where it is taken.
    const world::HotspotRow* into = nullptr;
    for (const auto& h : world::hotspots())
      if (h.scene == far.wide && h.opens == far.closeUp) into = &h;
    ASSERT_NE(into, nullptr) << far.wide << " has no hotspot into " << far.closeUp;
    EXPECT_TRUE(world::hotspotPlace(into->n)->box.contains(far.box.centre()));
  }
  for (const auto& p : world::loosePickups()) {
    if (!world::isCloseUp(p.scene)) continue;
    EXPECT_EQ((shown[{p.scene, p.name}]), 1) << p.scene << "." << p.name << ": shown in its wide view once";
  }
}

TEST(WorldTables, EveryCloseUpButTheExitHasItsPropAndEveryWideViewItsFarTwins) {
  // The one active prop of a close-up stands under `door` (item use, the group checks and the locks
  // reach it there); "f9" alone has a second one, `ss`.
  for (const auto& s : world::scenes()) {
    if (s.kind != SceneKind::CloseUp) continue;
    int doors = 0, seconds = 0;
    for (const auto& p : world::closeUpProps()) {
      if (p.scene != s.label) continue;
      if (p.instance == "door") {
        ++doors;
      } else {
        EXPECT_EQ(p.instance, "ss") << s.label;
        ++seconds;
      }
    }
    EXPECT_EQ(doors, s.label != "f26" ? 1 : 0) << s.label;
    EXPECT_EQ(seconds, s.label == "f9" ? 1 : 0) << s.label;
  }
  // Far twins: one per hotspot, drawn inside the hotspot's box, except the exit door's.
  std::set<int> twinned;
  for (const auto& t : world::farTwins()) {
    SCOPED_TRACE(t.instance);
    const auto* h = world::hotspotRow(t.hotspot);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(t.wide, h->scene);
    EXPECT_EQ(t.closeUp, h->opens);
    const auto box = world::hotspotPlace(t.hotspot)->box;
    EXPECT_GE(t.place.x, box.x - 1e-9);
    EXPECT_GE(t.place.y, box.y - 1e-9);
    EXPECT_LE(t.place.x + world::kPropW * t.place.scale, box.right() + 1e-9);
    EXPECT_LE(t.place.y + world::kPropH * t.place.scale, box.bottom() + 1e-9);
    twinned.insert(t.hotspot);
  }
  EXPECT_EQ(twinned.size(), 30u);
  EXPECT_FALSE(twinned.count(18));
  EXPECT_EQ(world::farTwinOf("f9")->kind, "BiscuitTrayProp");  // not the mual's prop, which has none
}

// The HUD boxes a scene's pressable things must keep clear of (in a wide view all arrows may show).
const pf::Rect kHud[] = {{0, 0, 100, 540}, layout::kLeftBtn, layout::kRightBtn, {640, 0, 320, 64}, layout::kBanner};

TEST(WorldTables, HotspotsAndPickupsAreFingertipSizedOnTheCanvasAndClearOfTheHud) {
  std::map<std::string_view, std::vector<pf::Rect>> pressable;
  for (const auto& h : world::hotspots()) {
    const auto* place = world::hotspotPlace(h.n);
    ASSERT_NE(place, nullptr) << "mv" << h.n;
    pressable[h.scene].push_back(place->box);
  }
  for (const auto& l : world::kLoosePlaces) pressable[l.scene].push_back(l.box);
  const pf::Rect canvas{0, 0, 960, 540};
  for (const auto& [scene, boxes] : pressable) {
    for (size_t i = 0; i < boxes.size(); ++i) {
      const auto& b = boxes[i];
      SCOPED_TRACE(std::string(scene) + " box " + std::to_string(i));
      EXPECT_GE(std::min(b.w, b.h), 70);
      EXPECT_EQ(canvas.intersection(b).w, b.w);
      EXPECT_EQ(canvas.intersection(b).h, b.h);
      for (const auto& hud : kHud) EXPECT_FALSE(b.intersects(hud)) << hud.x << "," << hud.y;
      const bool clearOfScreenButtons = world::isCloseUp(scene) ? !b.intersects(layout::kDownBtn)
                                        : scene == "main"
                                            ? !b.intersects(layout::kRateBtn) && !b.intersects(layout::kBlockAds)
                                            : true;
      EXPECT_TRUE(clearOfScreenButtons);
      for (size_t j = i + 1; j < boxes.size(); ++j) EXPECT_FALSE(b.intersects(boxes[j])) << "overlaps " << j;
    }
  }
}

// Assembled, the game refers to nothing that is not there (the start would stop); a door taken out of
// its close-up is named by the use rules that need it.
TEST(WorldTables, TheAssembledGameMissesNothingAndAMissingDoorIsNamed) {
  EXPECT_NO_THROW(game::registerKinds());
  EXPECT_EQ(game::assemblyProblems(), std::vector<std::string>{});

  pf::Placement door;
  for (const auto& sp : game::scenePlacements())
    if (sp.label == "f11" && sp.placement.name == "door") door = sp.placement;
  ASSERT_FALSE(door.kind.empty());
  game::removeScenePlacement("f11", "door");
  EXPECT_EQ(game::assemblyProblems(), std::vector<std::string>{"use rule 3: no \"door\" where it applies"});
  game::addScenePlacement("f11", door, 1);
  EXPECT_EQ(game::assemblyProblems(), std::vector<std::string>{});
}

}  // namespace
