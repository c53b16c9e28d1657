// The simulated outside services on their own: load delays on the engine clock, the outcomes a test
// asks for, refusals, the video's countdown and close control, push registration and the rating page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/sim_services.h"

namespace {

struct Sim : ::testing::Test {
  pf::NullServices base;
  pf::SimSettings settings;
  std::unique_ptr<pf::SimServices> sim;
  std::unique_ptr<pf::Engine> engine;
  std::vector<std::string> events;
  int changes = 0;
  std::shared_ptr<std::function<void()>> observer = std::make_shared<std::function<void()>>([this] { ++changes; });

  void SetUp() override {
    settings.ratingPagePrefix = "https://store.test/rate?id=";
    sim = std::make_unique<pf::SimServices>(settings);
    auto set = base.set();
    sim->install(set);
    engine = std::make_unique<pf::Engine>(set);
    sim->observer.set(observer);
    pf::BannerEvents b;
    b.failedToReceive = [this](bool i) { events.push_back(std::string("failed:") + (i ? "i" : "b")); };
    b.received = [this](bool i, int w, int h) {
      events.push_back(std::string("received:") + (i ? "i" : "b") + ":" + std::to_string(w) + "x" + std::to_string(h));
    };
    b.screenPresented = [this] { events.push_back("presented"); };
    b.screenDismissed = [this] { events.push_back("dismissed"); };
    sim->banner.subscribe(b);
    sim->video.subscribe([this](const pf::VideoEvent& e) {
      static const char* names[] = {"clicked", "closed", "expiring", "iap", "left", "opened", "filled", "notFilled"};
      std::string s = names[static_cast<int>(e.type)];
      if (e.ad) s += ":" + e.ad->zoneId + "#" + std::to_string(e.ad->serial);
      if (e.zone) s += ":" + *e.zone;
      events.push_back(s);
    });
  }
  void TearDown() override { engine.reset(); }
  void wait(int64_t ms) { engine->advanceBy(ms); }
};

TEST_F(Sim, ABannerShowsAfterItsLoadAFailedOneShowsNothingAndDestroyHidesOrCancels) {
  sim->banner.init("unit");
  sim->banner.showBanner(pf::BannerKind::Smart, pf::HAlign::Center, pf::VAlignment::Bottom, "unit");
  wait(settings.bannerLoadMs - 1);
  EXPECT_FALSE(sim->banner.bannerShown());
  EXPECT_TRUE(events.empty());
  wait(1);
  EXPECT_TRUE(sim->banner.bannerShown());
  EXPECT_EQ(events, (std::vector<std::string>{"received:b:320x50"}));
  EXPECT_GT(changes, 0);

  sim->banner.destroyBanner();
  EXPECT_FALSE(sim->banner.bannerShown());
  // Destroyed while loading: nothing arrives.
  sim->banner.showBanner(pf::BannerKind::Smart, pf::HAlign::Center, pf::VAlignment::Bottom, "unit");
  sim->banner.destroyBanner();
  wait(settings.bannerLoadMs * 2);
  EXPECT_FALSE(sim->banner.bannerShown());
  EXPECT_EQ(events.size(), 1u);
  // Asked to fail: the event says so and the strip stays away; the request after that fills again.
  sim->banner.nextBanner(pf::SimOutcome::Fail);
  sim->banner.showBanner(pf::BannerKind::Standard, pf::HAlign::Center, pf::VAlignment::Bottom, "unit");
  wait(settings.bannerLoadMs);
  EXPECT_EQ(events.back(), "failed:b");
  EXPECT_FALSE(sim->banner.bannerShown());
  sim->banner.showBanner(pf::BannerKind::Standard, pf::HAlign::Center, pf::VAlignment::Bottom, "unit");
  wait(settings.bannerLoadMs);
  EXPECT_TRUE(sim->banner.bannerShown());
}

TEST_F(Sim, InterstitialsRefuseWhileBusyPresentAfterLoadingAndDismissOnClose) {
  using I = pf::SimBannerAds::Interstitial;
  auto& b = sim->banner;
  EXPECT_TRUE(b.loadInterstitial("i", false));
  EXPECT_EQ(b.interstitial(), I::Loading);
  EXPECT_FALSE(b.loadInterstitial("i", true));  // one at a time
  wait(settings.interstitialLoadMs);
  EXPECT_TRUE(b.interstitialLoaded());
  EXPECT_EQ(events, (std::vector<std::string>{"received:i:960x540"}));
  b.showInterstitial();
  EXPECT_EQ(b.interstitial(), I::Showing);
  EXPECT_EQ(events.size(), 1u);  // presented comes on the clock, not inside the call
  wait(0);
  EXPECT_EQ(events.back(), "presented");
  EXPECT_FALSE(b.loadInterstitial("i", false));  // still showing
  b.closeInterstitial();
  EXPECT_EQ(events.back(), "dismissed");
  EXPECT_EQ(b.interstitial(), I::None);

  // Auto-show: presented as soon as it has loaded.
  EXPECT_TRUE(b.loadInterstitial("i", true));
  wait(settings.interstitialLoadMs);
  EXPECT_EQ(b.interstitial(), I::Showing);
  EXPECT_EQ(events.back(), "presented");
  b.closeInterstitial();

  // Steered: a refused load, a failed one, one that never answers (and keeps later loads out).
  b.refuseNextLoad();
  EXPECT_FALSE(b.loadInterstitial("i", false));
  b.nextInterstitial(pf::SimOutcome::Fail);
  EXPECT_TRUE(b.loadInterstitial("i", false));
  wait(settings.interstitialLoadMs);
  EXPECT_EQ(events.back(), "failed:i");
  EXPECT_EQ(b.interstitial(), I::None);
  b.nextInterstitial(pf::SimOutcome::Never);
  EXPECT_TRUE(b.loadInterstitial("i", false));
  wait(60000);
  EXPECT_EQ(b.interstitial(), I::Loading);
  EXPECT_FALSE(b.loadInterstitial("i", false));
}

TEST_F(Sim, AVideoFillsPlaysItsCountdownAndClosesOnlyWhenTheCountdownHasEnded) {
  auto& v = sim->video;
  v.configure("app", "zone");
  v.request("zone");
  v.request("zone");  // joins the outstanding one
  wait(settings.videoLoadMs);
  EXPECT_EQ(events, (std::vector<std::string>{"filled:zone#1"}));
  ASSERT_TRUE(v.ready());
  pf::VideoAd ad = *v.ready();

  v.show(pf::VideoAd{"zone", 7});  // not the ad that was filled
  EXPECT_FALSE(v.playing());
  v.show(ad);
  EXPECT_TRUE(v.playing());
  EXPECT_EQ(v.secondsLeft(), settings.videoSeconds);
  wait(0);
  EXPECT_EQ(events.back(), "opened:zone#1");
  for (int left = settings.videoSeconds - 1; left >= 0; --left) {
    EXPECT_FALSE(v.closable());
    v.closeVideo();  // no close control yet: nothing happens
    EXPECT_TRUE(v.playing());
    wait(1000);
    EXPECT_EQ(v.secondsLeft(), left);
  }
  EXPECT_TRUE(v.closable());
  v.closeVideo();
  EXPECT_EQ(events.back(), "closed:zone#1");  // inside the tap, so a page may open in it
  EXPECT_FALSE(v.playing());
  v.show(ad);  // shown once only
  EXPECT_FALSE(v.playing());

  // A request that is not filled says so with its zone; one that never answers says nothing.
  v.nextRequest(pf::SimOutcome::Fail);
  v.request("zone");
  wait(settings.videoLoadMs);
  EXPECT_EQ(events.back(), "notFilled:zone");
  size_t before = events.size();
  v.request("zone");
  v.nextRequest(pf::SimOutcome::Never);  // steers the answer still to come
  wait(settings.videoLoadMs * 10);
  EXPECT_EQ(events.size(), before);
  EXPECT_FALSE(v.ready());
}

TEST_F(Sim, PushRegistersATokenAfterADelayOrFailsWhenAsked) {
  std::vector<std::string> got;
  pf::PushEvents ev;
  ev.tokenRegistered = [&](const std::string& t) { got.push_back("token " + t); };
  ev.registrationFailed = [&](const std::string& id, const std::string& m) { got.push_back("failed " + id + m); };
  sim->push.subscribe(ev);
  sim->push.init("app", "123456789012", true);
  wait(settings.pushTokenMs - 1);
  EXPECT_TRUE(got.empty());
  wait(1);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(sim->push.token().size(), 64u);
  EXPECT_EQ(sim->push.token().find_first_not_of("0123456789abcdef"), std::string::npos);
  sim->push.failNextRegistration();
  sim->push.init("app", "123456789012", true);
  wait(settings.pushTokenMs);
  EXPECT_EQ(got.back().rfind("failed sim-1", 0), 0u);
}

TEST_F(Sim, TheRatingPageOpensForTheAppIdThePromptWasCreatedWith) {
  sim->rating.showRatingsPageNow();  // no prompt yet: nothing to rate
  EXPECT_TRUE(base.browser.opened.empty());
  pf::RatingPrompt p;
  p.appId = "4711";
  sim->rating.create(p);
  sim->rating.showRatingsPageNow();
  EXPECT_EQ(base.browser.opened, (std::vector<std::string>{"https://store.test/rate?id=4711"}));
}

TEST_F(Sim, ServicesThatAreGoneAreNotCalledBackByTheirTimers) {
  sim->banner.showBanner(pf::BannerKind::Smart, pf::HAlign::Center, pf::VAlignment::Bottom, "unit");
  sim->video.request("zone");
  sim.reset();
  wait(10000);  // would touch freed services
  EXPECT_TRUE(events.empty());
}

}  // namespace
