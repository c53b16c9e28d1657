// The play clock and score: the six halting conditions, the clock text, the pause toggle from both
// controls, the background on phones and elsewhere, the offline state, and the ad breaks.
#include <gtest/gtest.h>

#include "platform/engine.h"
#include "test_shell_fixture.h"

namespace {

using shelltest::Fixture;
using Clock = Fixture;
using game::MyVar;

// Each setter halts the clock with true and undoes it with false, so the same steps serve all the
// cases. Score must stay at seven times the counted seconds, both while the clock is halted and
// after it runs again.
TEST_F(Clock, EachHaltingConditionStopsTheTickAndNothingElseChanges) {
  struct Case {
    const char* name;
    std::function<void(game::Ads&, bool)> set;
  };
  // The first entry is inverted because play counts as started when its flag is true. The last two
  // park nMc on a break's label, and "ends" is the label that lets the clock run again.
  const Case cases[] = {
      {"play not started", [](game::Ads& a, bool on) { a.gametimeStart = !on; }},
      {"in the background", [](game::Ads& a, bool on) { a.timedeactive = on; }},
      {"paused", [](game::Ads& a, bool on) { a.gametimePause = on; }},
      {"offline", [](game::Ads&, bool on) { MyVar.monVal = on; }},
      {"hint offer open", [](game::Ads&, bool on) { MyVar.Hint_clicked = on; }},
      {"ad break", [](game::Ads& a, bool on) { a.childAs<pf::Clip>("nMc")->gotoAndStop(on ? "adv" : "ends"); }},
      {"video break", [](game::Ads& a, bool on) { a.childAs<pf::Clip>("nMc")->gotoAndStop(on ? "video" : "ends"); }},
  };
  start();
  toMain();
  run("wait 1000\n"
      "expect Ads.timerunss 1\n");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The game is not restarted between cases, so the count carries over: the first case begins at
    // 1 with score 7 and leaves 2 with score 14, which the next case starts from.
    int before = ads().timerunss;
    c.set(ads(), true);
    run("wait 3000\n");
    EXPECT_EQ(ads().timerunss, before);
    EXPECT_EQ(ads().score, 7 * before);
    c.set(ads(), false);
    // One second after release must give exactly one tick. A larger count would mean the three
    // halted seconds had been caught up.
    run("wait 1000\n");
    EXPECT_EQ(ads().timerunss, before + 1);
    EXPECT_EQ(ads().score, 7 * (before + 1));
  }
}

TEST_F(Clock, TheTextShowsMinutesAndSecondsUncapped) {
  const std::pair<int, const char*> cases[] = {{1, "00:01"},   {59, "00:59"},   {60, "01:00"},
                                               {187, "03:07"}, {3599, "59:59"}, {6000, "100:00"}};
  start();
  toMain();
  // The counter is set one short because the tick adds its second before the text is written: 186
  // becomes 187, which is 3 * 60 + 7 and reads 03:07. At 6000 the minutes simply grow to three
  // digits.
  for (auto [seconds, text] : cases) {
    ads().timerunss = seconds - 1;
    ads().gametimer();
    EXPECT_EQ(dump()["timer_txt"], text) << seconds;
  }
}

TEST_F(Clock, TheClockCountsDuringFadesAndAnimationsWithTheGateClosed) {
  start();
  toMain();
  // The closed gate is not among the halting conditions, so both seconds must count.
  ads().DisabledFunc();
  ads().childAs<pf::Clip>("BlackTween")->gotoAndPlay(2);
  run("wait 2000\n"
      "expect Ads.timerunss 2\n");
}

TEST_F(Clock, BothPauseControlsToggleAndAPausedSecondIsLostNotCaughtUp) {
  start();
  toMain();
  // The one-second beat runs on through a pause. Counted from entering play, the tick at 1000
  // counts, those at 2000, 3000 and 4000 fall in the pause, and play resumes at 4500. The double
  // tap at 4900 leaves the tick at 5000 intact, so the count is 2 by 5100. A beat restarted on
  // resuming would still show 1 there.
  run("expect pauseBg hidden\n"
      "wait 1500\n"
      "tap pause_btn\n"
      "expect Ads.gametimePause true\n"
      "expect pauseBg shown\n"
      "expect pause_btn.frame 2\n"
      "expect gate open\n"
      "wait 3000\n"
      "expect Ads.timerunss 1\n"
      "tap pauseBg.pauseHolder.pause_btn\n"  // the overlay's own control resumes
      "expect Ads.gametimePause false\n"
      "expect pauseBg hidden\n"
      "expect pause_btn.frame 1\n"
      "wait 400\n"  // a pause and resume within one second
      "tap pause_btn\n"
      "tap pause_btn\n"
      "expect Ads.timerunss 1\n"
      "wait 200\n"
      "expect Ads.timerunss 2\n"
      "tap pause_btn\n"
      "tap pause_btn\n"
      "expect Ads.gametimePause false\n");
}

// The background on a host of the given processor family, during the menu and during play.
void backgroundCase(Fixture& f, const std::string& family) {
  bool arm = family == "ARM";
  f.start(family);
  f.run(
      "until label playpage 20000\n"
      "lifecycle background\n"
      "expect Ads.timedeactive false\n"  // outside play the background changes nothing
      "lifecycle activate\n"
      "tap play_btn\n"
      "tap next_btns\n"
      "wait 1000\n"
      "lifecycle background\n"
      "wait 3000\n");
  EXPECT_EQ(f.ads().timedeactive, arm);
  // One second is counted before the background. The three spent there are added only where the
  // clock keeps running, giving 4 instead of 1.
  EXPECT_EQ(f.ads().timerunss, arm ? 1 : 4);
  EXPECT_EQ(f.services.sound.stops, arm ? 2 : 0);
  f.run(
      "lifecycle foreground\n"
      "lifecycle activate\n"
      "expect Ads.timedeactive false\n");
  EXPECT_EQ(f.services.system.awake, arm);
  // Read afresh, since the two families arrive here with different counts.
  int before = f.ads().timerunss;
  f.run("wait 1000\n");
  EXPECT_EQ(f.ads().timerunss, before + 1);
}

TEST_F(Clock, TheBackgroundHaltsTheClockOnAPhone) {
  backgroundCase(*this, "ARM");
}
TEST_F(Clock, TheBackgroundDoesNotHaltTheClockOnOtherHosts) {
  backgroundCase(*this, "x86_64");
}

TEST_F(Clock, OfflineDuringPlayHaltsAtOnceAndThePopUpFollowsTwoSecondsLater) {
  start();
  toMain();
  // The flag halts the clock at once while the pop-up waits its full 2000 ms, so 1999 and then 1
  // pin the exact moment. The count is still 1 after those two seconds.
  run("wait 1000\n"
      "network offline\n"
      "expect MyVar.monVal true\n"
      "wait 1999\n"
      "expect popUp hidden\n"
      "wait 1\n"
      "expect popUp shown\n"
      "expect Ads.timerunss 1\n"
      "network online\n"
      "expect popUp hidden\n"
      "expect MyVar.monVal false\n"
      "wait 1000\n"
      "expect Ads.timerunss 2\n");
  EXPECT_EQ(logCount("Requested show smart banner."), 2);  // the banner is asked for again
}

TEST_F(Clock, OfflineOutsidePlayDoesNothingAndAShortDropShowsNoPopUp) {
  start();
  // Three drops in one game: one on the menu, one in play lasting 500 ms, and one left until the
  // pop-up is due. The 3000 ms waits outlast the two-second delay, so a late pop-up would be
  // caught.
  run("until label playpage 20000\n"
      "network offline\n"
      "expect MyVar.monVal false\n"
      "wait 3000\n"
      "expect popUp hidden\n"
      "network online\n"
      "tap play_btn\n"
      "tap next_btns\n"
      "network offline\n"
      "wait 500\n"
      "network online\n"  // back within the delay: the pop-up does not come
      "wait 3000\n"
      "expect popUp hidden\n"
      "expect MyVar.monVal false\n"
      "network offline\n"
      "wait 2000\n"
      "tap popUp.okBtn\n");
  // The pop-up's button asks the system to quit.
  EXPECT_TRUE(services.system.quitRequested);
}

// The end screen clears the offline state on entry; a connection lost during the exit sequence still
// brings the pop-up there, since the delayed step asks the network, not that state.
TEST_F(Clock, OfflineDuringTheExitSequenceBringsThePopUpOnTheEndScreenUnlessTheNetworkIsBack) {
  for (bool backInTime : {false, true}) {
    SCOPED_TRACE(backInTime ? "back within the delay" : "still offline");
    start();
    toMain();
    ads().gotoAndStop("f26");
    auto* door = ads().findAs<pf::Clip>("door");
    ASSERT_NE(door, nullptr);
    door->gotoAndPlay(2);
    // The connection drops late enough in the door's animation that the end screen arrives before
    // the two-second delay is over, hence the pop-up is still hidden on arrival.
    run("until door.frame 30 3000\n"
        "network offline\n"
        "expect MyVar.monVal true\n"
        "until label finalpages 3000\n"
        "expect MyVar.monVal false\n"
        "expect popUp hidden\n");
    if (backInTime) run("network online\n");
    // Waiting the full delay again from the end screen is sure to pass the moment the pop-up is
    // due, whenever the drop came.
    run(std::string("wait 2000\n") + (backInTime ? "expect popUp hidden\n" : "expect popUp shown\n") +
        "network online\n"
        "expect popUp hidden\n");
    // Each pass plays its own game, so the engine is let go before start() runs again.
    engine.reset();
  }
}

TEST_F(Clock, AnAdFreeGameLeavesTheOfflineStateWhenTheNetworkReturns) {
  services.storage.data["adFreeVux"]["adFree"] = "true";
  start();
  toMain();
  // The drop lasts beyond the pop-up's two-second delay, so the return has to clear a fully
  // developed offline state.
  run("network offline\n"
      "wait 2500\n"
      "network online\n"
      "expect MyVar.monVal false\n"
      "expect popUp hidden\n"
      "wait 1000\n"
      "expect Ads.timerunss 1\n");
  // No banner is ever requested here, so clearing the offline state must not depend on that
  // request.
  EXPECT_EQ(logCount("smart banner"), 0);
}

TEST_F(Clock, AdBreakAfterSixHundredCountedSecondsHaltsTheClockThenCountsAgain) {
  start();
  toMain();
  // The break countdown falls from 600 to 1 in 599 seconds. The next tick starts the break and
  // sets it back to 600, where it holds along with the clock.
  run("wait 599000\n"
      "expect Ads.timeCnt 1\n"
      "expect txt1 1\n"
      "wait 1000\n"
      "expect nMc adv\n"
      "expect Ads.timeCnt 600\n"
      // The countdown began at the instructions, so its tick comes first and the break already
      // holds the clock's tick of the same moment.
      "expect Ads.timerunss 599\n"
      "wait 3000\n"
      "expect Ads.timerunss 599\n"
      "expect Ads.timeCnt 600\n"
      "until nMc ends 5000\n");
  EXPECT_EQ(logCount("Loading interstitial.."), 1);
  // Both counters move again in the first second after the break.
  run("wait 1000\n"
      "expect Ads.timeCnt 599\n"
      "expect Ads.timerunss 600\n");
}

TEST_F(Clock, TheBackgroundHoldsAnAdBreakAndActivationPlaysItOn) {
  start("ARM");
  toMain();
  // Jumping to the label starts the break without playing through the 600 seconds. The game runs
  // as ARM because other hosts do not halt in the background.
  ads().childAs<pf::Clip>("nMc")->gotoAndStop("adv");
  run("wait 1000\n");
  auto* ins = ads().findAs<pf::Clip>("nMc.ins");
  ASSERT_NE(ins, nullptr);
  int held = ins->currentFrame();
  // The animation must have moved past its first frame, or an unchanged frame later would not show
  // that the background stopped it.
  ASSERT_GE(held, 2);
  run("lifecycle background\n"
      "wait 2000\n"
      "expect Ads.adStatus true\n");
  EXPECT_EQ(ins->currentFrame(), held);
  run("lifecycle activate\n"
      "wait 100\n"
      "expect Ads.adStatus false\n");
  EXPECT_GT(ins->currentFrame(), held);
}

}  // namespace
