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

// A kind without a drawing of its own is drawn by the painter named like it; kinds that share one
// picture name it as their look, used only when no painter answers to the kind's own name.
// (The painters stay registered after the test: they write to a static, never to a local.)
namespace {
std::string drawn;
}  // namespace
TEST(KindRegistry, AKindIsDrawnByItsOwnDrawingElseItsNamesakeElseItsLook) {
  auto& painters = pf::Painters::instance();
  painters.add("test.look", [](const pf::Node&, pf::DrawList&) { drawn += "look;"; });
  painters.add("test.Namesake", [](const pf::Node&, pf::DrawList&) { drawn += "namesake;"; });
  struct Case {
    const char* kind;
    const char* look;
    bool ownDrawing;
    const char* expected;
  };
  for (const Case& c :
       {Case{"test.Namesake", "test.look", false, "namesake;"}, Case{"test.Lookalike", "test.look", false, "look;"},
        Case{"test.Lookalike", "test.noSuchPainter", false, ""}, Case{"test.Namesake", "test.look", true, "own;"}}) {
    pf::ClipKind k;
    k.name = c.kind;
    k.look = c.look;
    if (c.ownDrawing) k.draw = [](const pf::Clip&, pf::DrawList&) { drawn += "own;"; };
    pf::KindRegistry::instance().add(k);
    drawn.clear();
    pf::DrawList dl;
    pf::makeClip(c.kind)->draw(dl);
    EXPECT_EQ(drawn, c.expected) << c.kind << " with look " << c.look;
  }
}

// A "Text" child comes with its placement's format and text.
TEST(KindRegistry, ATextChildStartsWithItsFormatAndText) {
  pf::ClipKind k;
  k.name = "test.Label";
  pf::Placement t;
  t.name = "caption";
  t.kind = "Text";
  t.box = {0, 0, 80, 20};
  t.format.size = 31;
  t.format.bold = false;
  t.text = "00:00";
  k.children.push_back(t);
  pf::KindRegistry::instance().add(k);
  auto clip = pf::makeClip("test.Label");
  auto* caption = clip->childAs<pf::TextField>("caption");
  ASSERT_NE(caption, nullptr);
  EXPECT_EQ(caption->text, "00:00");
  EXPECT_EQ(caption->defaultTextFormat.size, 31);
  EXPECT_FALSE(caption->defaultTextFormat.bold);
}
