// Registering a kind again replaces it for new clips and leaves the clips made from the old one intact.
#include <gtest/gtest.h>

#include "platform/clip.h"

TEST(KindRegistry, ReplacingAKindKeepsTheOldDefinitionForItsClips) {
  pf::ClipKind k;
  k.name = "test.Replaced";
  k.frames = 3;
  k.labels = {{"end", 3}};
  pf::KindRegistry::instance().add(k);
  auto old = pf::makeClip("test.Replaced");

  k.frames = 1;
  k.labels.clear();
  pf::KindRegistry::instance().add(k);
  auto fresh = pf::makeClip("test.Replaced");

  EXPECT_EQ(fresh->totalFrames(), 1);
  EXPECT_EQ(old->totalFrames(), 3);
  old->gotoAndStop("end");
  EXPECT_EQ(old->currentFrame(), 3);
}

// What a kind refers to must exist: a child of a kind nobody registered, or a painter nobody
// answers to, is named with its kind and child (the game refuses to start with any such line).
TEST(KindRegistry, MissingKindsAndPaintersAreNamedWithWhereTheyAreUsed) {
  auto missingAbout = [](const std::string& kind) {
    std::vector<std::string> out;
    for (const auto& m : pf::missingReferences())
      if (m.find("\"" + kind + "\"") != std::string::npos) out.push_back(m);
    return out;
  };
  pf::ClipKind k;
  k.name = "test.Holder";
  pf::Placement box;
  box.name = "box";
  box.kind = "test.NeverRegistered";
  k.children.push_back(box);
  k.children.push_back(pf::shapeAt("lid", {0, 0, 10, 10}, "test.noSuchPainter"));
  k.children.push_back(pf::shapeAt("area", {0, 0, 10, 10}));  // no painter: an invisible hit area
  pf::KindRegistry::instance().add(k);
  EXPECT_EQ(missingAbout("test.Holder"),
            (std::vector<std::string>{"kind \"test.Holder\", child \"box\": no kind \"test.NeverRegistered\"",
                                      "kind \"test.Holder\", child \"lid\": no painter \"test.noSuchPainter\""}));

  pf::ClipKind later;
  later.name = "test.NeverRegistered";
  pf::KindRegistry::instance().add(later);
  pf::Painters::instance().add("test.noSuchPainter", [](const pf::Node&, pf::DrawList&) {});
  EXPECT_TRUE(missingAbout("test.Holder").empty());
}
