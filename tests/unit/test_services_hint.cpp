// The hint offer through the simulated video service: no video ready opens the page at once, a
// ready video plays and its close opens the page, later offers go straight to the page, offline
// with a video ready nothing happens, no closes, and the clock stands still while the offer is open.
#include <gtest/gtest.h>

#include "services/settings.h"
#include "shell/my_var.h"
#include "test_services_fixture.h"

namespace {

using svctest::Fixture;
using Hint = Fixture;
using game::MyVar;

// The walkthrough at the first step of a fresh game: the settings' address with the step's fragment.
const std::string kPage = std::string(settings::my_VIDEO_ID) + "#green-mask";

// Yes with a video ready, its close, and a later yes in the same game.
void watchThenAskAgain(Fixture& f) {
  f.startGame();
  f.toPlay();
  ASSERT_TRUE(f.ads().RequestFilled);
  int stops = f.services.sound.stops;
  f.run(
      "wait 1000\n"
      "tap walk_btn\n"
      "expect MyVar.Hint_clicked true\n");
  EXPECT_TRUE(f.shown("watch_vid"));
  EXPECT_EQ(f.services.sound.stops, stops + 1);
  f.run(
      "tap watch_vid.vid_Btn\n"
      "wait 2000\n");
  EXPECT_TRUE(f.sim.video.playing());
  EXPECT_TRUE(f.shown("serviceLayer.video"));
  EXPECT_FALSE(f.shown("serviceLayer.video.close"));  // counting down
  EXPECT_TRUE(f.shown("watch_vid"));                  // the video plays over the dialog
  EXPECT_EQ(f.ads().timerunss, 1);                    // the clock stands still meanwhile
  EXPECT_TRUE(f.pages().empty());
  f.run(
      "wait 3000\n"
      "tap serviceLayer.video.close\n");
  // The page opens inside the tap on the close control.
  EXPECT_EQ(f.pages(), std::vector<std::string>{kPage});
  EXPECT_FALSE(f.shown("watch_vid"));
  EXPECT_TRUE(MyVar.screenDismiss);
  EXPECT_FALSE(MyVar.Hint_clicked);
  EXPECT_EQ(f.logCount("Ad Closing: vz-roomescape-000001"), 1);
  EXPECT_EQ(f.services.sound.stops, stops + 1);  // closing restarts no sound
  f.run(
      "wait 2000\n"
      "expect Ads.timerunss 3\n");

  // The next video is ready by now, yet a later yes in this game opens the page at once, at the
  // step the player has reached meanwhile (the green mask taken).
  ASSERT_TRUE(f.ads().RequestFilled);
  f.run(
      "tap devil4\n"
      "wait 1300\n"
      "tap walk_btn\n"
      "tap watch_vid.vid_Btn\n");
  EXPECT_FALSE(f.sim.video.playing());
  EXPECT_EQ(f.pages(), (std::vector<std::string>{kPage, std::string(settings::my_VIDEO_ID) + "#orange-mask"}));
  EXPECT_FALSE(f.shown("watch_vid"));
}

TEST_F(Hint, AWatchedVideoOpensThePageOnCloseAndLaterOffersOpenItAtOnce) {
  watchThenAskAgain(*this);
}

TEST_F(Hint, TheOfferWorksTheSameWithAdvertisingOff) {
  adFree = true;  // the video service does not depend on the switch
  watchThenAskAgain(*this);
}

TEST_F(Hint, YesWithNoVideoReadyOpensThePageAtOnce) {
  startGame();
  sim.video.nextRequest(pf::SimOutcome::Never);  // the splash's request is never answered
  toPlay();
  ASSERT_FALSE(ads().RequestFilled);
  run("tap walk_btn\n"
      "tap watch_vid.vid_Btn\n");
  EXPECT_EQ(pages(), std::vector<std::string>{kPage});
  EXPECT_FALSE(shown("watch_vid"));
  EXPECT_FALSE(MyVar.Hint_clicked || MyVar.yes_Clicked || MyVar.no_Clicked || MyVar.screenDismiss);
}

TEST_F(Hint, OfflineWithAVideoReadyYesDoesNothingAndNoStillCloses) {
  startGame();
  toPlay();
  ASSERT_TRUE(ads().RequestFilled);
  run("tap walk_btn\n"
      "network offline\n"
      "tap watch_vid.vid_Btn\n"
      "expect MyVar.Hint_clicked true\n");
  EXPECT_FALSE(sim.video.playing());
  EXPECT_TRUE(pages().empty());
  EXPECT_TRUE(shown("watch_vid"));
  run("tap watch_vid.vidNo_Btn\n"
      "expect MyVar.Hint_clicked false\n");
  EXPECT_FALSE(shown("watch_vid"));
  EXPECT_TRUE(pages().empty());
}

TEST_F(Hint, NoClosesTheOfferAndTheClockCountsAgain) {
  startGame();
  toPlay();
  run("tap walk_btn\n"
      "tap walk_btn\n"  // a second tap while it is open changes nothing
      "wait 3000\n"
      "expect Ads.timerunss 0\n"
      "tap watch_vid.vidNo_Btn\n"
      "wait 1000\n"
      "expect Ads.timerunss 1\n"
      "expect MyVar.no_Clicked false\n");
  EXPECT_FALSE(shown("watch_vid"));
  EXPECT_TRUE(pages().empty());
  EXPECT_FALSE(sim.video.playing());
}

TEST_F(Hint, AVideoClosingOutsideAnOfferOpensNothing) {
  startGame();
  toPlay();
  ads().VideoAdFun();  // as the video break clip would
  run("wait 5000\n"
      "tap serviceLayer.video.close\n");
  EXPECT_TRUE(pages().empty());
  EXPECT_FALSE(MyVar.screenDismiss);
  EXPECT_EQ(logCount("Ad Opened: vz-roomescape-000001"), 1);
}

// The offer is modal: while it is open (its clock stands still) the room takes no input, neither a
// hotspot, an arrow nor a slot; no ends it and the room plays again. The gate of a video's close
// control is the platform's own: it takes its tap even while the game's gate is closed.
TEST_F(Hint, TheOpenOfferKeepsTheRoomFromInputAndAVideosCloseTakesItsTapPastTheGate) {
  startGame();
  toPlay();
  run("tap walk_btn\n");
  ASSERT_TRUE(shown("watch_vid"));
  int counted = ads().timerunss;
  for (const char* control : {"Right_btn", "Left_btn", "mv1", "pause_btn"}) {
    pf::Point p = node(control)->stageBounds().centre();
    engine->stage().pointerDown(p.x, p.y);
    engine->stage().pointerUp(p.x, p.y);
  }
  run("wait 1500\n"
      "expect label main\n"
      "expect Ads.gametimePause false\n");
  EXPECT_EQ(ads().timerunss, counted);
  run("tap watch_vid.vidNo_Btn\n"
      "tap Right_btn\n"
      "wait 400\n"
      "expect label f1\n");

  // A video shown while the gate is closed (a scene change pending) still closes by its X.
  run("tap walk_btn\n"
      "tap watch_vid.vid_Btn\n"
      "wait 5500\n");
  ASSERT_TRUE(shown("serviceLayer.video.close"));
  ads().DisabledFunc();
  run("tap serviceLayer.video.close\n");
  EXPECT_FALSE(sim.video.playing());
  ads().EnabledFunc();
}

}  // namespace
