// The art's painters: every name the logic places is painted, controls stay inside the boxes that
// take their presses, and text is big enough to read on a phone and fits where it is put.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "art/kit.h"
#include "shell/game.h"
#include "shell/layout.h"
#include "test_art_fixture.h"

namespace {

using arttest::makeTestClip;
using arttest::paint;
using arttest::paintBox;
using arttest::reach;
using pf::Rect;

// Every painter of the screens, the HUD and the overlays, by the names the logic uses.
const char* const kPainterNames[] = {"screen.playpage",   "screen.instrcutionpage",
                                     "screen.finalpages", "SplashClip",
                                     "btn.play",          "btn.rate",
                                     "btn.blockAds",      "btn.moreGames",
                                     "link.privacy",      "btn.next",
                                     "btn.again",         "arrow.right",
                                     "arrow.left",        "arrow.down",
                                     "InventoryBar",      "bar.up",
                                     "bar.down",          "Slot",
                                     "btn.hint",          "PauseButton",
                                     "PauseOverlay",      "PauseHolder",
                                     "btn.resume",        "ExaminePanel",
                                     "btn.close",         "WhiteTween",
                                     "ItemProxy",         "HintVideoDialog",
                                     "btn.yes",           "btn.no",
                                     "AdBreakOverlay",    "AdBreakClip",
                                     "VideoBreakClip",    "BlackTween",
                                     "OfflinePopUp",      "btn.ok",
                                     "AdOnlyBadge",       "ExitDoorClip",
                                     "hud.clock"};

TEST(ArtPainters, EveryNameTheLogicUsesIsPainted) {
  art::registerPainters();
  for (const char* name : kPainterNames) EXPECT_NE(pf::Painters::instance().get(name), nullptr) << name;

  // And from the other side: whatever the controller places with a painter, or as a clip kind, finds
  // its picture (scene pictures belong to the world art and are checked there).
  game::registerKinds();
  const auto* ads = pf::KindRegistry::instance().get("Ads");
  ASSERT_NE(ads, nullptr);
  for (const pf::Placement& p : ads->children) {
    if (!p.painter.empty() && p.painter.rfind("scene.", 0) != 0) {
      EXPECT_NE(pf::Painters::instance().get(p.painter), nullptr) << p.name << " -> " << p.painter;
    }
    if (!p.kind.empty() && p.kind != "Text") {
      const auto* k = pf::KindRegistry::instance().get(p.kind);
      ASSERT_NE(k, nullptr) << p.kind;
      bool painted = k->draw || pf::Painters::instance().get(p.kind) || !k->children.empty();
      EXPECT_TRUE(painted) << p.name << " of kind " << p.kind << " draws nothing";
    }
  }
}

// Controls: what they draw stays inside the box that takes their presses (a few pixels of soft
// shadow aside), and fills most of it, so what the player sees is what the finger can hit.
struct ControlCase {
  const char* painter;
  Rect box;
};
const ControlCase kControls[] = {
    {"btn.play", layout::kPlayBtn},      {"btn.rate", layout::kRateBtn},
    {"btn.blockAds", layout::kBlockAds}, {"btn.moreGames", layout::kMoreGames},
    {"link.privacy", layout::kPrivacy},  {"btn.next", layout::kNextBtn},
    {"btn.again", layout::kAgainBtn},    {"arrow.right", layout::kRightBtn},
    {"arrow.left", layout::kLeftBtn},    {"arrow.down", layout::kDownBtn},
    {"btn.hint", layout::kWalkBtn},      {"bar.up", layout::kUpArr},
    {"bar.down", layout::kDownArr},      {"btn.close", layout::kPanelBtn},
    {"btn.yes", layout::kVidYes},        {"btn.no", layout::kVidNo},
    {"btn.ok", layout::kOkBtn},          {"btn.resume", {0, 0, 160, 72}},
};

TEST(ArtPainters, ControlsDrawInsideTheirPressBoxAndFillIt) {
  const double shadow = 6;
  for (const ControlCase& c : kControls) {
    // At the box's own place and at the origin (placements put the origin at the box's corner).
    for (Rect box : {c.box, Rect{0, 0, c.box.w, c.box.h}}) {
      SCOPED_TRACE(std::string(c.painter) + " at " + std::to_string(int(box.x)) + "," + std::to_string(int(box.y)));
      Rect r = reach(paintBox(c.painter, box));
      EXPECT_GE(r.x, box.x - 2);
      EXPECT_GE(r.y, box.y - 2);
      EXPECT_LE(r.right(), box.right() + shadow);
      EXPECT_LE(r.bottom(), box.bottom() + shadow);
      EXPECT_GE(r.w * r.h, 0.8 * box.w * box.h);
    }
  }
  // The pause control, a clip, likewise in both of its looks.
  for (int frame : {1, 2}) {
    auto t = makeTestClip("PauseButton", 2, {0, 0, layout::kPauseBtn.w, layout::kPauseBtn.h}, frame);
    Rect r = reach(paint("PauseButton", *t.clip));
    EXPECT_LE(r.right(), layout::kPauseBtn.w + shadow);
    EXPECT_LE(r.bottom(), layout::kPauseBtn.h + shadow);
    EXPECT_GE(r.w * r.h, 0.7 * layout::kPauseBtn.w * layout::kPauseBtn.h);
  }
}

// Every piece of text any painter draws, on every frame of the animated ones.
std::vector<pf::DrawList> everyPicture() {
  std::vector<pf::DrawList> out;
  for (const ControlCase& c : kControls) out.push_back(paintBox(c.painter, c.box));
  for (const char* s : {"screen.playpage", "screen.instrcutionpage", "screen.finalpages"})
    out.push_back(paintBox(s, layout::kFull));
  struct Animated {
    const char* kind;
    int frames;
    Rect extent;
  };
  const Animated animated[] = {{"SplashClip", 274, layout::kFull},
                               {"AdBreakClip", 122, layout::kAdBreak},
                               {"VideoBreakClip", 100, layout::kAdBreak},
                               {"ExitDoorClip", 75, {0, 0, layout::kExitDoor.w, layout::kExitDoor.h}},
                               {"PauseOverlay", 1, layout::kPauseBg},
                               {"HintVideoDialog", 1, {0, 0, layout::kDialog.w, layout::kDialog.h}},
                               {"OfflinePopUp", 1, layout::kPopUp},
                               {"AdOnlyBadge", 1, {0, 0, layout::kAdOnlyBadge.w, layout::kAdOnlyBadge.h}}};
  for (const Animated& a : animated)
    for (int f = 1; f <= a.frames; ++f) {
      auto t = makeTestClip(a.kind, a.frames, a.extent, f);
      out.push_back(paint(a.kind, *t.clip));
    }
  return out;
}

TEST(ArtPainters, TextIsNeverSmallerThanAFingertipCanRead) {
  int runs = 0;
  for (const pf::DrawList& dl : everyPicture())
    for (const pf::TextRun& t : dl.texts()) {
      ++runs;
      EXPECT_GE(t.style.size, art::kMinTextSize) << '"' << t.text << '"';
    }
  EXPECT_GT(runs, 0);
}

TEST(ArtPainters, ButtonLabelsFitInsideTheirButtons) {
  for (const ControlCase& c : kControls) {
    pf::DrawList dl = paintBox(c.painter, c.box);
    for (size_t i = 0; i < dl.cmds().size(); ++i) {
      const pf::Cmd& cmd = dl.cmds()[i];
      if (cmd.op != pf::Op::Text) continue;
      const pf::TextRun& t = dl.texts()[cmd.ref];
      double w = art::textWidth(t.text, t.style.size, t.style.bold);
      double left = cmd.a[0];
      if (t.style.align == pf::Align::Center) left -= w / 2;
      if (t.style.align == pf::Align::Right) left -= w;
      EXPECT_GE(left, c.box.x + 6) << c.painter << " \"" << t.text << '"';
      EXPECT_LE(left + w, c.box.right() - 4) << c.painter << " \"" << t.text << '"';
    }
  }
}

// Painters only draw: whatever they do to the transform, alpha and clip, they undo.
TEST(ArtPainters, EveryPictureLeavesTheDrawingStateAsItFoundIt) {
  for (const pf::DrawList& dl : everyPicture()) {
    int depth = 0;
    for (const pf::Cmd& c : dl.cmds()) {
      if (c.op == pf::Op::Save) ++depth;
      if (c.op == pf::Op::Restore) {
        ASSERT_GT(depth--, 0);
      }
      if (depth == 0) {
        ASSERT_NE(c.op, pf::Op::Transform);
        ASSERT_NE(c.op, pf::Op::Alpha);
        ASSERT_NE(c.op, pf::Op::Clip);
      }
    }
    EXPECT_EQ(depth, 0);
  }
}

}  // namespace
