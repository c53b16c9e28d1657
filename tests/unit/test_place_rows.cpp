// Rows of constant data turned into placements and kinds: every field a row states reaches the
// runtime object (a field the converter drops would silently fall back to its default).
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/place_rows.h"
#include "props/prop_table.h"
#include "props/root_ops.h"
#include "shell/my_var.h"

namespace {

// Flattens a rectangle into one string, so a single EXPECT_EQ compares all four numbers and a
// failure prints both rectangles whole.
std::string box(pf::Rect r) {
  return std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.w) + "x" + std::to_string(r.h);
}

// The row holds this function's address rather than a finished format. The checks read size 60 and
// Center straight from the placement, so the conversion has to call it.
pf::TextFormat large() {
  return {.size = 60, .align = pf::Align::Center};
}

// Counts calls of configure(). It sits at namespace scope because configure() is a plain function
// whose address goes into a constexpr row, so it can't capture a local counter.
int configured = 0;
void configure(pf::Node&) {
  ++configured;
}

TEST(PlaceRows, EveryFieldOfARowReachesItsPlacement) {
  // The values are chosen to differ from the defaults checked at the end of this test: from is 2
  // rather than 1, to is 5 rather than 0, and the three flags are false rather than true. A new
  // field needs a non-default value here too, or losing it in the conversion would go unnoticed.
  constexpr pf::PlaceRow row{.name = "lid",
                             .kind = "test.Lid",
                             .from = 2,
                             .to = 5,
                             .x = 3,
                             .y = 4,
                             .box = {1, 2, 30, 40},
                             .scale = 0.5,
                             .visible = false,
                             .mouseEnabled = false,
                             .mouseChildren = false,
                             .painter = "test.lid",
                             .format = &large,
                             .text = "00:00",
                             .configure = &configure,
                             .pressSound = "tap"};
  pf::Placement p = pf::placementOf(row);
  EXPECT_EQ(p.name, "lid");
  EXPECT_EQ(p.kind, "test.Lid");
  EXPECT_EQ(p.from, 2);
  EXPECT_EQ(p.to, 5);
  EXPECT_EQ(p.x, 3);
  EXPECT_EQ(p.y, 4);
  EXPECT_EQ(box(p.box), box({1, 2, 30, 40}));
  EXPECT_EQ(p.scale, 0.5);
  EXPECT_FALSE(p.visible);
  EXPECT_FALSE(p.mouseEnabled);
  EXPECT_FALSE(p.mouseChildren);
  EXPECT_EQ(p.painter, "test.lid");
  EXPECT_EQ(p.format.size, 60);
  EXPECT_EQ(p.format.align, pf::Align::Center);
  EXPECT_EQ(p.text, "00:00");
  EXPECT_EQ(p.pressSound, "tap");
  // Stops the test here if the callback was lost, before the call below would go through an empty
  // one.
  ASSERT_TRUE(p.configure);
  pf::Node n;
  // Cleared right before the call, so the count of 1 comes from this call alone and not from the
  // conversion or an earlier run in the same process.
  configured = 0;
  p.configure(n);
  EXPECT_EQ(configured, 1);

  // A row states only what differs: the rest is Placement's own default, and placeAt is shapeAt.
  pf::Placement plain = pf::placementOf(pf::placeAt("hit", {10, 20, 30, 40}, "test.hit"));
  // Compares the two helpers with each other instead of with literals, so the test doesn't fix how
  // the rectangle is divided between x, y and box, only that both divide it alike.
  pf::Placement shape = pf::shapeAt("hit", {10, 20, 30, 40}, "test.hit");
  EXPECT_EQ(plain.x, shape.x);
  EXPECT_EQ(plain.y, shape.y);
  EXPECT_EQ(box(plain.box), box(shape.box));
  EXPECT_EQ(plain.painter, shape.painter);
  // With these defaults a child starts on frame 1 and has no last frame: a to of 0 means
  // open-ended, as "second" shows in the next test, where it states only from = 3 and is present
  // on frame 3.
  EXPECT_EQ(plain.from, 1);
  EXPECT_EQ(plain.to, 0);
  EXPECT_TRUE(plain.visible && plain.mouseEnabled && plain.mouseChildren);
  EXPECT_FALSE(plain.configure);
}

// The cast to this type proves which class was built, and the flag proves that the onCreate hook
// ran on it.
class Made : public pf::Clip {
 public:
  void onCreate() override { created = true; }
  bool created = false;
};
void rest(pf::Clip& c) {
  c.stop();
}

TEST(PlaceRows, AKindRowMakesItsClipsWithItsFramesChildrenScriptsAndSounds) {
  // The two children split the four frames between them: "first" covers 1 to 2 and "second" 3 to
  // 4, so each frame shows exactly one. The label "open" points at 3, the first frame after the
  // change.
  static constexpr pf::KindRow row{.name = "test.RowKind",
                                   .frames = 4,
                                   .labels = {{"open", 3}, {"a3", 4}},
                                   .children = {{.name = "first", .to = 2}, {.name = "second", .from = 3}},
                                   .extent = {0, 0, 50, 60},
                                   .scripts = {{1, &rest}, {4, &rest}},
                                   .sounds = {{2, "creak"}},
                                   .make = &pf::makeClipOf<Made>,
                                   .mouseEnabled = false,
                                   .mouseChildren = false};
  pf::ClipKind k = pf::kindOf(row);
  EXPECT_EQ(k.labels, (std::map<std::string, int>{{"open", 3}, {"a3", 4}}));
  ASSERT_EQ(k.children.size(), 2u);
  EXPECT_EQ(k.children[0].name, "first");
  EXPECT_EQ(k.children[1].from, 3);
  EXPECT_EQ(box(k.extent), box({0, 0, 50, 60}));
  EXPECT_EQ(k.sounds, (std::map<int, std::string>{{2, "creak"}}));
  EXPECT_FALSE(k.mouseEnabled);
  EXPECT_FALSE(k.mouseChildren);
  // The kind is moved away here, so every check on k has to come before this line. From here on
  // the clip is made by name through the shared registry.
  pf::KindRegistry::instance().add(std::move(k));

  auto clip = pf::makeClip("test.RowKind");
  auto* made = dynamic_cast<Made*>(clip.get());
  ASSERT_NE(made, nullptr) << "the row's make builds the subclass";
  EXPECT_TRUE(made->created);
  EXPECT_EQ(clip->totalFrames(), 4);
  EXPECT_FALSE(clip->isPlaying()) << "frame 1's script ran";
  EXPECT_NE(clip->child("first"), nullptr);
  EXPECT_EQ(clip->child("second"), nullptr);
  // The label leads to frame 3, past the end of "first" (2) and at the start of "second" (3). The
  // children are swapped within the call, with no frame advanced in between.
  clip->gotoAndPlay("open");
  EXPECT_NE(clip->child("second"), nullptr);
  EXPECT_EQ(clip->child("first"), nullptr);
}

TEST(PlaceRows, APropSpecStatesItsRowAndItsRests) {
  using S = game::MyVarStore;
  // Fields that could be mistaken for each other get different values, such as kind and farKind,
  // block 2 and release 5, box and hit, or click1 for the near rest and click3 with click4 for the
  // far one. A converter that swaps two of them fails as surely as one that drops a field.
  static constexpr props::PropSpec given{
      .kind = "test.SpecProp",
      .farKind = "test.SpecProp.far",
      .painter = "test.look",
      .frames = 6,
      .labels = {{"a4", 2}},
      .rests =
          {{.frame = 1,
            .next = {&S::click1},
            .tap = {.child = "click_1", .flag = &S::click1, .box = {1, 2, 3, 4}, .handler = "mcff", .sound = "lid"},
            .block = 2,
            .release = 5},
           {.frame = 6,
            .pictures = {{.child = "d1", .flag = &S::coin1_hit, .item = 16, .box = {5, 6, 7, 8}}},
            .picturesDone = {&S::coin_hit},
            .offers = {{.child = "coin1", .box = {9, 9, 9, 9}}},
            .playsOn = true}},
      .farRests = {{.frame = 1, .next = {&S::click3, &S::click4}}},
      .tool = {.flag = &S::hammer1_hit, .op = &props::RootOps::hammerfun},
      .box = {0, 0, 100, 80},
      .hit = {10, 10, 20, 20},
      .parts = {{.name = "d1", .kind = "test.Socket", .x = 7}},
      .sounds = {{2, "creak"}}};
  props::PropRow row = props::rowOf(given);
  EXPECT_EQ(row.kind, "test.SpecProp");
  EXPECT_EQ(row.farKind, "test.SpecProp.far");
  EXPECT_EQ(row.painter, "test.look");
  EXPECT_EQ(row.frames, 6);
  EXPECT_EQ(row.labels, (std::map<std::string, int>{{"a4", 2}}));
  // The size checks are ASSERTs because the lines after them index into the list, and a short list
  // would be read past its end.
  ASSERT_EQ(row.rests.size(), 2u);
  const props::Rest& closed = row.rests[0];
  EXPECT_EQ(closed.next, props::Test{&S::click1});
  EXPECT_EQ(closed.tap.child, "click_1");
  EXPECT_EQ(closed.tap.flag, &S::click1);
  EXPECT_EQ(box(closed.tap.box), box({1, 2, 3, 4}));
  EXPECT_EQ(closed.tap.handler, "mcff");
  EXPECT_EQ(closed.tap.sound, "lid");
  EXPECT_EQ(closed.block, 2);
  EXPECT_EQ(closed.release, 5);
  const props::Rest& open = row.rests[1];
  EXPECT_EQ(open.frame, 6);
  ASSERT_EQ(open.pictures.size(), 1u);
  EXPECT_EQ(open.pictures[0].child, "d1");
  EXPECT_EQ(open.pictures[0].flag, &S::coin1_hit);
  EXPECT_EQ(open.pictures[0].item, 16);
  EXPECT_EQ(box(open.pictures[0].box), box({5, 6, 7, 8}));
  EXPECT_EQ(open.picturesDone, props::Test{&S::coin_hit});
  ASSERT_EQ(open.offers.size(), 1u);
  EXPECT_EQ(open.offers[0].child, "coin1");
  EXPECT_EQ(box(open.offers[0].box), box({9, 9, 9, 9}));
  EXPECT_TRUE(open.playsOn);
  ASSERT_EQ(row.farRests.size(), 1u);
  EXPECT_EQ(row.farRests[0].next, (props::Test{&S::click3, &S::click4}));
  EXPECT_EQ(row.tool.flag, &S::hammer1_hit);
  EXPECT_EQ(row.tool.op, &props::RootOps::hammerfun);
  EXPECT_EQ(box(row.box), box({0, 0, 100, 80}));
  EXPECT_EQ(box(row.hit), box({10, 10, 20, 20}));
  ASSERT_EQ(row.parts.size(), 1u);
  EXPECT_EQ(row.parts[0].kind, "test.Socket");
  EXPECT_EQ(row.parts[0].x, 7);
  EXPECT_EQ(row.sounds, (std::map<int, std::string>{{2, "creak"}}));
  // The spec names no make, so the row must leave it null rather than fill in a maker of its own.
  EXPECT_EQ(row.make, nullptr);
}

}  // namespace
