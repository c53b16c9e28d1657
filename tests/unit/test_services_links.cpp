// Push registration, the rating prompt and the pages the game opens: unsupported services only
// write their line, the push token never reaches the log in the clear, every rate button opens the
// rating page directly, and the more-games panel opens one store page per entry with its animation.
#include <gtest/gtest.h>

#include "services/more_games.h"
#include "services/settings.h"
#include "test_services_fixture.h"

namespace {

using svctest::Fixture;
using Links = Fixture;

TEST_F(Links, WithoutPushOrRatingTheGameWritesItsLinesAndGoesOn) {
  struct Case {
    const char* name;
    bool nullServices, notifications;
    const char* line;
  };
  const Case cases[] = {
      {"no push or rating service", true, true, "Push notifications are not supported on this platform"},
      {"no push or rating service", true, true, "The rating prompt is not supported on this platform"},
      {"notifications unavailable", false, false, "Notifications are not available!"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    pf::SimServices s(services::simulatedServiceSettings());
    s.push.available = c.notifications;
    pf::NullServices base;
    auto set = base.set();
    if (!c.nullServices) s.install(set);
    {
      pf::Engine e(set);
      game::start(e);
      std::vector<std::string> log = dumpJson(e)["log"];
      int found = 0;
      for (const auto& l : log) found += l.find(c.line) != std::string::npos;
      EXPECT_EQ(found, 1) << c.line;
      e.advanceBy(20000);  // the splash runs on to the menu all the same
      EXPECT_EQ(dumpJson(e)["label"], "playpage");
    }
  }
}

TEST_F(Links, PushRegistersWithItsIdsAndLogsTokenAndPayloadsMaskedOrTheFailure) {
  startGame();
  run("wait 1000\n");
  const std::string& token = sim.push.token();
  ASSERT_EQ(token.size(), 64u);
  EXPECT_EQ(logCount("token registered:"), 1);
  EXPECT_EQ(logCount(token), 0);
  EXPECT_EQ(logCount(token.substr(0, 6) + "..."), 1);
  // A notification's payload is masked like the token: its size is logged, never its content.
  const std::string payload = "{\"user\":\"ada@example.com\",\"link\":\"https://example.com/r/8f3k\"}";
  sim.push.deliver("foreground", payload, 3, "Hello");
  sim.push.deliver("resumed", "", 0, "");
  EXPECT_EQ(logCount("foreground=(" + std::to_string(payload.size()) + " characters),3,Hello"), 1);
  EXPECT_EQ(logCount("resumed=(0 characters),0,"), 1);
  EXPECT_EQ(logCount("ada@example.com"), 0);
  EXPECT_EQ(logCount("8f3k"), 0);

  engine.reset();
  pf::SimServices failing(services::simulatedServiceSettings());
  failing.push.failNextRegistration();
  auto set = services.set();
  failing.install(set);
  engine = std::make_unique<pf::Engine>(set);
  game::start(*engine);
  run("wait 1000\n");
  EXPECT_EQ(logCount("reg failed: sim-1=the device could not be registered"), 1);
  run("until label playpage 20000\n");
  engine.reset();
}

TEST_F(Links, EveryRateButtonOpensTheRatingPageAtOnce) {
  startGame();
  const std::string page = std::string(settings::kRatingPagePrefix) + std::string(settings::RATE_APP_ID);
  ASSERT_TRUE(sim.rating.prompt());
  EXPECT_EQ(sim.rating.prompt()->title, "Rate This App");
  EXPECT_EQ(sim.rating.launches(), 0);
  services.system.fire(pf::LifecycleEvent::Invoke, "launch");
  EXPECT_EQ(sim.rating.launches(), 1);
  toMenu();
  const char* screens[] = {"playpage", "instrcutionpage", "main", "finalpages"};
  for (const char* label : screens) {
    SCOPED_TRACE(label);
    ads().gotoAndStop(label);
    size_t before = pages().size();
    run("press rateBtn\n"
        "release rateBtn\n");
    ASSERT_EQ(pages().size(), before + 1);
    EXPECT_EQ(pages().back(), page);
  }
  EXPECT_EQ(logCount("Showing ratings page now..."), 4);
}

TEST_F(Links, TheMenuOpensTheDeveloperAndPrivacyPages) {
  startGame();
  toMenu();
  run("press moreGames\n"
      "press privacy\n");
  EXPECT_EQ(pages(),
            (std::vector<std::string>{std::string(settings::DEVELOPER_PAGE_URL), std::string(settings::PRIVACY_URL)}));
}

TEST_F(Links, AMoreGamesEntryOpensItsStorePageAndEveryButtonSpringsBack) {
  startGame();
  toMenu();
  ads().gotoAndStop("finalpages");  // the panel sits on the end screen
  auto* p = ads().findAs<services::MoreGamesPanel>("morePanel");
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->aa["b3"], 3);
  EXPECT_FALSE(p->child("b1")->mouseChildren);
  const std::string prefix{settings::APP_PAGE_PREFIX};
  for (int i = 1; i <= 4; ++i) {
    SCOPED_TRACE(i);
    std::string b = "morePanel.b" + std::to_string(i);
    size_t before = pages().size();
    run("press " + b + "\nrelease " + b + "\n");
    ASSERT_EQ(pages().size(), before + 1);
    EXPECT_EQ(pages().back(), prefix + std::string(settings::linkArr[i]));
  }
  size_t opened = pages().size();
  for (const char* b : {"yes", "no", "rateBtn"}) {
    SCOPED_TRACE(b);
    auto* n = p->child(b);
    run(std::string("press morePanel.") + b + "\n");
    EXPECT_NEAR(n->scaleX, 0.7, 1e-9);
    EXPECT_NEAR(n->scaleY, 0.7, 1e-9);
    run("wait 100\n");
    EXPECT_GT(n->scaleX, 0.7);
    run("wait 200\n");
    EXPECT_NEAR(n->scaleX, 1, 1e-9);
  }
  // yes and no open nothing; the panel's rate button opens the rating page.
  ASSERT_EQ(pages().size(), opened + 1);
  EXPECT_EQ(pages().back().rfind(std::string(settings::kRatingPagePrefix), 0), 0u);
}

}  // namespace
