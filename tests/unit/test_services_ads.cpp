// Advertising as the player meets it through the simulated services: the splash's interstitial,
// the banner in play, advertising switched off, failed requests asked again at once without
// recursing, the countdown's halting conditions and the end of an ad break.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/engine.h"
#include "services/service_layer.h"
#include "shell/my_var.h"
#include "test_services_fixture.h"

namespace {

using svctest::Fixture;
using Ads = Fixture;
using game::MyVar;

TEST_F(Ads, WithAdvertisingOnTheSplashShowsAnInterstitialAndPlayShowsTheBanner) {
  startGame();
  run("until splash.frame 255 20000\n");
  EXPECT_TRUE(sim.banner.interstitialLoaded());  // preloaded on frame 1
  EXPECT_FALSE(shown("serviceLayer.interstitial"));
  run("until splash.frame 256 100\n");
  EXPECT_TRUE(shown("serviceLayer.interstitial"));
  EXPECT_EQ(logCount("Showing preloaded interstitial."), 1);
  run("until label playpage 1000\n"
      "tap serviceLayer.interstitial.close\n");
  EXPECT_FALSE(shown("serviceLayer.interstitial"));
  EXPECT_EQ(logCount("Screen Dismissed."), 1);
  EXPECT_EQ(logCount("Waiting for interstitial to preload."), 2);  // the next one is on its way
  run("tap play_btn\n"
      "tap next_btns\n"
      "wait 1199\n");
  EXPECT_FALSE(shown("serviceLayer.banner"));
  run("wait 1\n");
  EXPECT_TRUE(shown("serviceLayer.banner"));
  EXPECT_EQ(logCount("Received ad:false:320x50"), 1);
  EXPECT_FALSE(ads().smartVis2);
  // The strip lets presses through to the game beneath it.
  EXPECT_NE(engine->stage().hitTarget({layout::kBanner.x + 10, layout::kBanner.y + 10}), node("serviceLayer.banner"));
  // The end screen takes the banner away.
  ads().gotoAndStop("finalpages");
  EXPECT_FALSE(shown("serviceLayer.banner"));
}

// The splash's interstitial covers the menu; a double tap on its close lands its second tap on the
// menu beneath. No point of the close's box holds a menu control there (the mute sat under it once).
TEST_F(Ads, TheSecondTapOfADoubleTapOnTheSplashAdsCloseFindsNoMenuControl) {
  startGame();
  run("until label playpage 20000\n");
  ASSERT_TRUE(shown("serviceLayer.interstitial.close"));
  const pf::Rect box = services::kCloseBox;
  std::string at = std::to_string(box.centre().x) + " " + std::to_string(box.centre().y);
  run("press " + at + "\nrelease " + at + "\npress " + at + "\nrelease " + at + "\n");
  EXPECT_FALSE(shown("serviceLayer.interstitial"));
  EXPECT_FALSE(ads().soundMuted);
  std::set<std::string> under;
  for (double y = box.y + 0.5; y < box.bottom(); y += 4)
    for (double x = box.x + 0.5; x < box.right(); x += 4)
      for (pf::Node* n = engine->stage().hitTarget({x, y}); n && n != &ads(); n = n->parent())
        if (n->buttonMode || n->hasAnyListener(pf::EventType::Press) || n->hasAnyListener(pf::EventType::Tap))
          under.insert(n->path());
  EXPECT_EQ(under, std::set<std::string>{});
}

TEST_F(Ads, WithAdvertisingOffOnlyTheVideoServiceIsUsed) {
  adFree = true;
  startGame();
  toMenu();
  EXPECT_FALSE(sim.banner.initialised());
  EXPECT_EQ(sim.banner.interstitial(), pf::SimBannerAds::Interstitial::None);
  EXPECT_TRUE(sim.video.configured());
  EXPECT_TRUE(sim.video.ready());
  run("tap play_btn\n"
      "tap next_btns\n"
      "wait 700000\n"
      "expect nMc \"\"\n");  // no countdown, no break
  EXPECT_EQ(sim.banner.bannerRequests(), 0);
  EXPECT_FALSE(pf::eng().timers().active(ads().tInt));
}

// A video service that answers every request inside the call, always unfilled.
struct AlwaysUnfilled : pf::VideoAds {
  std::function<void(const pf::VideoEvent&)> handler;
  int requests = 0;
  bool supported() const override { return true; }
  void subscribe(std::function<void(const pf::VideoEvent&)> h) override { handler = std::move(h); }
  void configure(const std::string&, const std::string&) override {}
  void request(const std::string& zone) override {
    ++requests;
    handler(pf::VideoEvent{pf::VideoEventType::RequestNotFilled, std::nullopt, zone});
  }
  void show(const pf::VideoAd&) override {}
};

TEST_F(Ads, FailedRequestsAreAskedAgainAtOnceWithoutRecursingOrHoldingTheClock) {
  // The simulated services answer on the clock: a failure is asked again within a frame.
  startGame();
  sim.banner.nextInterstitial(pf::SimOutcome::Fail);
  sim.video.nextRequest(pf::SimOutcome::Fail);
  int videoRequests = sim.video.requests();
  run("wait 2000\n");
  EXPECT_EQ(logCount("Request Not Filled: vz-roomescape-000001"), 1);
  EXPECT_EQ(logCount("Waiting for interstitial to preload."), 2);
  run("wait 40\n");
  EXPECT_EQ(sim.video.requests(), videoRequests + 1);
  run("wait 2000\n");
  EXPECT_TRUE(sim.video.ready());
  EXPECT_TRUE(ads().RequestFilled);

  // A service that fails inside every request: one request a frame, and time goes on.
  engine.reset();
  AlwaysUnfilled video;
  auto set = services.set();
  set.video = &video;
  engine = std::make_unique<pf::Engine>(set);
  game::start(*engine);
  EXPECT_EQ(video.requests, 1);
  engine->advanceBy(1000);
  EXPECT_EQ(engine->now(), 1000);
  EXPECT_GE(video.requests, 29);  // one a frame
  EXPECT_LE(video.requests, 32);
}

TEST_F(Ads, TheCountdownStandsStillUnderEachHaltingCondition) {
  struct Case {
    const char* name;
    std::function<void(game::Ads&, bool)> set;
  };
  const Case cases[] = {
      {"in the background", [](game::Ads& a, bool on) { a.timedeactive = on; }},
      {"paused", [](game::Ads& a, bool on) { a.gametimePause = on; }},
      {"offline", [](game::Ads&, bool on) { MyVar.monVal = on; }},
      {"hint offer open", [](game::Ads&, bool on) { MyVar.Hint_clicked = on; }},
      {"a game ended", [](game::Ads& a, bool on) { a.gameStatus = on; }},
  };
  startGame();
  toPlay();
  run("wait 1000\n");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    double before = ads().timeCnt;
    c.set(ads(), true);
    run("wait 3000\n");
    EXPECT_EQ(ads().timeCnt, before);
    c.set(ads(), false);
    run("wait 1000\n");
    EXPECT_EQ(ads().timeCnt, before - 1);
  }
}

// A break reaches its last frame: the interstitial shows (the preloaded one at once, else one loaded
// then) and counting starts again. No video is ready, so the breaks are interstitial breaks.
enum class AtTheEnd { Preloaded, LoadedThen, Refused };

void breakEnds(Fixture& f, AtTheEnd c) {
  f.sim.video.nextRequest(pf::SimOutcome::Never);
  f.startGame();
  f.run("until label playpage 20000\n");
  // Without a preloaded interstitial: the load after the splash's one is refused.
  if (c != AtTheEnd::Preloaded) f.sim.banner.refuseNextLoad();
  f.run(
      "tap serviceLayer.interstitial.close\n"
      "tap play_btn\n"
      "tap next_btns\n"
      "wait 1500\n");
  ASSERT_EQ(f.sim.banner.interstitialLoaded(), c == AtTheEnd::Preloaded);
  f.ads().timeCnt = 1;
  f.run(
      "wait 1000\n"
      "expect nMc adv\n");
  if (c == AtTheEnd::Refused) f.sim.banner.refuseNextLoad();
  const int refusals = f.logCount("Can't load right now- did you wait for the old interstitial to finish?");
  const int loads = f.logCount("Loading interstitial..");
  f.run("until nMc ends 5000\n");
  EXPECT_EQ(f.logCount("Can't load right now- did you wait for the old interstitial to finish?") - refusals,
            c == AtTheEnd::Refused ? 1 : 0);
  EXPECT_EQ(f.logCount("Loading interstitial..") - loads, c == AtTheEnd::Preloaded ? 0 : 1);
  EXPECT_EQ(f.logCount("Showing preloaded interstitial."), c == AtTheEnd::Preloaded ? 2 : 1);  // with the splash's
  EXPECT_TRUE(pf::eng().timers().active(f.ads().tInt));
  // The preloaded one covers the game as the break's card goes; a loaded one follows when it arrives.
  EXPECT_EQ(f.shown("serviceLayer.interstitial"), c == AtTheEnd::Preloaded);
  f.run("wait 1500\n");
  EXPECT_EQ(f.shown("serviceLayer.interstitial"), c != AtTheEnd::Refused);
  double left = f.ads().timeCnt;
  int counted = f.ads().timerunss;
  if (c != AtTheEnd::Refused) {
    // The interstitial covers the game: neither the countdown nor the play clock counts under it.
    f.run("wait 3000\n");
    EXPECT_EQ(f.ads().timeCnt, left);
    EXPECT_EQ(f.ads().timerunss, counted);
    f.run("tap serviceLayer.interstitial.close\n");
  }
  f.run("wait 1000\n");
  EXPECT_EQ(f.ads().timeCnt, left - 1);  // counting again
  EXPECT_EQ(f.ads().timerunss, counted + 1);
}

// Two full-screen ads can overlap (a video asked for while an interstitial is up): the clock waits
// until the last of them is gone.
TEST_F(Ads, TheClockWaitsUntilTheLastOfTwoOverlappingFullScreenAdsIsGone) {
  startGame();
  toPlay();
  run("wait 3000\n");  // the next interstitial is preloaded
  ASSERT_TRUE(ads().RequestFilled);
  ads().showPendingInterstitial();
  run("wait 100\n");
  ASSERT_TRUE(shown("serviceLayer.interstitial"));
  ads().VideoAdFun();
  run("wait 5500\n"
      "tap serviceLayer.video.close\n");
  int counted = ads().timerunss;
  run("wait 2000\n");
  EXPECT_EQ(ads().timerunss, counted) << "the interstitial still covers the game";
  run("tap serviceLayer.interstitial.close\n"
      "wait 1000\n");
  EXPECT_EQ(ads().timerunss, counted + 1);
}

TEST_F(Ads, ABreakEndsWithThePreloadedInterstitialAtOnce) {
  breakEnds(*this, AtTheEnd::Preloaded);
}

TEST_F(Ads, ABreakWithNoInterstitialPreloadedLoadsOneAtItsEnd) {
  breakEnds(*this, AtTheEnd::LoadedThen);
}

TEST_F(Ads, ABreakWhoseInterstitialIsRefusedGoesOnWithoutOne) {
  breakEnds(*this, AtTheEnd::Refused);
}

// With a video ready and no interstitial, the break is the video break: its card, the video near its
// end over the game, and no interstitial. The video holds the clock and the countdown until closed.
TEST_F(Ads, WithAVideoReadyAndNoInterstitialTheBreakShowsTheVideo) {
  startGame();
  run("until label playpage 20000\n");
  sim.banner.refuseNextLoad();
  run("tap serviceLayer.interstitial.close\n"
      "tap play_btn\n"
      "tap next_btns\n"
      "wait 1500\n");
  ASSERT_TRUE(ads().RequestFilled);
  ads().timeCnt = 1;
  run("wait 1000\n"
      "expect nMc video\n");
  auto* ins = ads().findAs<pf::Clip>("nMc.ins");
  ASSERT_NE(ins, nullptr);
  EXPECT_EQ(ins->kindName(), "VideoBreakClip");
  const int counted = ads().timerunss;
  run("until nMc.ins.frame 96 5000\n");
  EXPECT_FALSE(sim.video.playing());
  run("until nMc.ins.frame 97 100\n");
  EXPECT_TRUE(sim.video.playing());
  run("until nMc ends 200\n");
  EXPECT_FALSE(shown("serviceLayer.interstitial"));
  EXPECT_EQ(logCount("Loading interstitial.."), 0);
  EXPECT_EQ(logCount("Showing preloaded interstitial."), 1);  // the splash's only
  run("wait 5000\n");
  ASSERT_TRUE(sim.video.closable());
  EXPECT_EQ(ads().timerunss, counted);
  EXPECT_EQ(ads().timeCnt, 600);
  run("tap serviceLayer.video.close\n");
  EXPECT_TRUE(pages().empty());  // a break's video is no hint: no walkthrough page
  EXPECT_FALSE(ads().RequestFilled);
  run("wait 1000\n");
  EXPECT_EQ(ads().timerunss, counted + 1);
  EXPECT_EQ(ads().timeCnt, 599);
}

TEST_F(Ads, TheBackgroundHoldsTheBreakClipOnlyOnFramesTwoToEightyEight) {
  const std::pair<int, bool> cases[] = {{1, false}, {2, true}, {88, true}, {89, false}, {121, false}};
  for (auto [frame, held] : cases) {
    SCOPED_TRACE(frame);
    startGame("ARM");
    toPlay();
    ads().childAs<pf::Clip>("nMc")->gotoAndStop("adv");
    auto* ins = ads().findAs<pf::Clip>("nMc.ins");
    ASSERT_NE(ins, nullptr);
    std::weak_ptr<pf::Node> insRef = ins->self();  // the clip may go with the break's frame
    ins->gotoAndPlay(frame);
    run("lifecycle background\n"
        "wait 500\n");
    EXPECT_EQ(ads().adStatus, held);
    if (held) {
      EXPECT_EQ(ins->currentFrame(), frame);
      run("lifecycle activate\n"
          "wait 100\n");
      EXPECT_EQ(ins->currentFrame(), frame + 3);
    } else {
      auto alive = std::dynamic_pointer_cast<pf::Clip>(insRef.lock());
      EXPECT_TRUE(frame == 1 || !alive || !ads().child("nMc")->find("ins") || alive->currentFrame() != frame);
    }
    engine.reset();
  }
}

// The video break is held in the background on every frame before it asks for its video: a game in
// the background is never shown one, and coming back plays the break on to it.
TEST_F(Ads, TheBackgroundHoldsTheVideoBreakBeforeItsVideo) {
  const std::pair<int, bool> cases[] = {{2, true}, {96, true}, {97, false}};
  for (auto [frame, held] : cases) {
    SCOPED_TRACE(frame);
    startGame("ARM");
    toPlay();
    run("wait 1500\n");
    ASSERT_TRUE(ads().RequestFilled);
    ads().childAs<pf::Clip>("nMc")->gotoAndStop("video");
    auto* ins = ads().findAs<pf::Clip>("nMc.ins");
    ASSERT_NE(ins, nullptr);
    ins->gotoAndPlay(frame);
    run("lifecycle background\n"
        "wait 5000\n");
    EXPECT_EQ(ads().adStatus, held);
    if (held) {
      EXPECT_EQ(ins->currentFrame(), frame);
      EXPECT_FALSE(sim.video.playing());
      run("lifecycle activate\n"
          "until nMc ends 5000\n");
      EXPECT_TRUE(sim.video.playing());
    } else {
      run("expect nMc ends\n");
    }
    run("wait 5000\n"
        "tap serviceLayer.video.close\n");  // the next case's game starts with no video up
    engine.reset();
  }
}

}  // namespace
