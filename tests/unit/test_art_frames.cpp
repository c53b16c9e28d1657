// The art's animated and layered pictures, looked at as pixels: the fade, the splash's hand-over to
// the menu, the exit door, the dimmer, and the clips whose frames show nothing.
#include <gtest/gtest.h>

#include "art/kit.h"
#include "platform/damage.h"
#include "shell/layout.h"
#include "test_art_fixture.h"

namespace {

using arttest::makeTestClip;
using arttest::paint;
using arttest::paintBox;
using arttest::Picture;
using pf::Rect;

TEST(ArtFrames, TheFadeIsBlackAtItsStartClearsSteadilyAndShowsNothingAtRest) {
  double last = -1;
  for (int f = 1; f <= 12; ++f) {
    auto t = makeTestClip("BlackTween", 12, layout::kBlackTween, f);
    pf::DrawList dl = paint("BlackTween", *t.clip);
    if (f == 1 || f == 12) {
      EXPECT_TRUE(dl.empty()) << "frame " << f;
      continue;
    }
    Picture p(dl);  // over white: dark means covered
    double centre = p.at(480, 270), corner = p.at(5, 5);
    EXPECT_NEAR(centre, corner, 1) << "the fade covers the whole canvas evenly, frame " << f;
    if (f == 2) {
      EXPECT_LT(centre, 8) << "the fade starts black";
    }
    if (f == 11) {
      EXPECT_GT(centre, 240) << "the fade ends nearly clear";
    }
    EXPECT_GT(centre, last) << "the fade only ever clears, frame " << f;
    last = centre;
  }
}

TEST(ArtFrames, TheSplashEndsOnTheMenusOwnPicture) {
  pf::DrawList menuList = paintBox("screen.playpage", layout::kFull);
  Picture menu(menuList);
  auto end = makeTestClip("SplashClip", 274, layout::kFull, 274);
  EXPECT_EQ(Picture(paint("SplashClip", *end.clip)).differenceFrom(menu), 0.0) << "the hand-over changes no pixel";
  // Every frame starts with the menu's own wall, command for command: the painters keep its
  // picture while the splash plays and repaint only what lies over it.
  pf::DrawList wall;
  art::studyWall(wall, layout::kFull, 1);
  for (int f : {1, 2, 30, 60, 120, 200, 250, 273}) {
    auto t = makeTestClip("SplashClip", 274, layout::kFull, f);
    EXPECT_GE(pf::firstDifference(paint("SplashClip", *t.clip), menuList), wall.cmds().size()) << "frame " << f;
  }
  // Early on it is its own picture (a dark room, the title still to come), not the menu.
  auto start = makeTestClip("SplashClip", 274, layout::kFull, 1);
  Picture first(paint("SplashClip", *start.clip));
  EXPECT_GT(first.differenceFrom(menu), 10.0);
  // And it moves: every few frames the picture changes while the animation plays.
  int still = 0;
  for (int f = 2; f + 6 <= 274; f += 6) {
    auto a = makeTestClip("SplashClip", 274, layout::kFull, f);
    auto b = makeTestClip("SplashClip", 274, layout::kFull, f + 6);
    if (Picture(paint("SplashClip", *a.clip)).differenceFrom(Picture(paint("SplashClip", *b.clip))) < 0.05) ++still;
  }
  EXPECT_LE(still, 4) << "stretches of the splash where nothing moves";
}

// The exit door: the doorway is dark wood while shut and bright daylight at the end; the keyhole
// is drawn where the key's drop area `hit` is.
TEST(ArtFrames, TheExitDoorOpensOntoDaylightAndItsKeyholeSitsOnTheDropArea) {
  const Rect door{0, 0, layout::kExitDoor.w, layout::kExitDoor.h};
  auto brightness = [&](int frame, Rect hit) {
    auto t = makeTestClip("ExitDoorClip", 75, door, frame);
    auto h = std::make_shared<pf::Shape>("hit", Rect{0, 0, hit.w, hit.h});
    h->x = hit.x;
    h->y = hit.y;
    t.clip->addChild(h);
    return std::make_unique<Picture>(paint("ExitDoorClip", *t.clip), pf::rgb(0x000000));
  };
  const Rect hit = layout::kDoorHit;
  auto shut = brightness(1, hit), open = brightness(75, hit);
  int cx = int(door.w / 2), cy = int(door.h / 3);
  EXPECT_LT(shut->at(cx, cy), 140);
  EXPECT_GT(open->at(cx, cy), 230);
  // Frames 74 and 75 rest on the same picture.
  EXPECT_LT(brightness(74, hit)->differenceFrom(*open), 0.5);
  // The keyhole (a dark hole in a brass plate) follows the drop area when it moves.
  int hx = int(hit.x + hit.w / 2), hy = int(hit.y + hit.h / 2);
  EXPECT_LT(shut->at(hx, hy), 60) << "the keyhole at the drop area's centre";
  Rect moved{60, 250, hit.w, hit.h};
  auto other = brightness(1, moved);
  EXPECT_LT(other->at(int(moved.x + moved.w / 2), int(moved.y + moved.h / 2)), 60);
  EXPECT_GT(other->at(hx, hy), 60) << "no keyhole left where the drop area was";
}

TEST(ArtFrames, TheDimmerDarkensTheSceneButLeavesTheBarClear) {
  Picture p(paintBox("WhiteTween", layout::kWhiteTween));
  EXPECT_LT(p.at(480, 270), 150);
  EXPECT_LT(p.at(940, 520), 150);
  EXPECT_GT(p.at(int(layout::kBarX + 40), int(layout::kBarY + 200)), 250);
}

// Clips whose resting frames show nothing, and those that show one picture per frame.
TEST(ArtFrames, OverlaysShowOnlyOnTheFramesThatCarryThem) {
  for (int f = 1; f <= 6; ++f) {
    auto t = makeTestClip("AdBreakOverlay", 6, layout::kAdBreak, f, {{"ends", 3}, {"adv", 5}, {"video", 6}});
    EXPECT_EQ(paint("AdBreakOverlay", *t.clip).empty(), f < 5) << "ad-break overlay frame " << f;
  }
  auto closed = makeTestClip("ExaminePanel", 8, layout::kPanelPage, 1);
  EXPECT_TRUE(paint("ExaminePanel", *closed.clip).empty());
  for (int f = 2; f <= 8; ++f) {
    auto page = makeTestClip("ExaminePanel", 8, layout::kPanelPage, f);
    pf::DrawList dl = paint("ExaminePanel", *page.clip);
    Rect r = arttest::reach(dl);
    EXPECT_GE(r.w, layout::kPanelPage.w) << "page " << f << " is a full framed card";
    EXPECT_LE(r.x, layout::kPanelPage.x + 1);
  }
  auto playing = makeTestClip("PauseButton", 2, {0, 0, 56, 56}, 1);
  auto paused = makeTestClip("PauseButton", 2, {0, 0, 56, 56}, 2);
  EXPECT_GT(Picture(paint("PauseButton", *playing.clip)).differenceFrom(Picture(paint("PauseButton", *paused.clip))),
            0.05);
}

// The break card counts down the seconds left of the break.
TEST(ArtFrames, TheBreakCardCountsDownTheSecondsLeft) {
  auto secondsShown = [](int frame) {
    auto t = makeTestClip("AdBreakClip", 122, layout::kAdBreak, frame);
    pf::DrawList dl = paint("AdBreakClip", *t.clip);
    for (const pf::TextRun& r : dl.texts())
      if (!r.text.empty() && r.text.find_first_not_of("0123456789") == std::string::npos) return std::stoi(r.text);
    return -1;
  };
  EXPECT_EQ(secondsShown(2), 4);
  EXPECT_EQ(secondsShown(40), 3);
  EXPECT_EQ(secondsShown(100), 1);
  int previous = 99;
  for (int f = 2; f < 112; ++f) {
    int s = secondsShown(f);
    ASSERT_GE(s, 1) << "frame " << f;
    EXPECT_LE(s, previous);
    previous = s;
  }
}

}  // namespace
