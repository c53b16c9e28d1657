// The screen flow of the controller: creation and the advertising switch, the splash, the menu and
// the instructions, the first entry into play, the exit sequence, the end screen and the restart.
#include <gtest/gtest.h>

#include "platform/engine.h"
#include "shell/scene_hooks.h"
#include "test_shell_fixture.h"

namespace {

using shelltest::Fixture;
using Flow = Fixture;

TEST_F(Flow, ThreeSecondsOfPlayAfterTheSplashMenuAndInstructions) {
  start();
  run("expect label \"\"\n"
      "wait 15000\n"
      "expect label playpage\n"
      "tap play_btn\n"
      "expect label instrcutionpage\n"
      "tap next_btns\n"
      "expect label main\n"
      "expect timer_txt 00:00\n"
      "wait 3000\n"
      "expect label main\n"
      "expect Ads.timerunss 3\n"
      "expect Ads.score 21\n"
      "expect timer_txt 00:03\n");
}

}  // namespace

namespace {

// Storage whose store opens empty and says why: damaged contents (which may be written back), or
// contents that cannot be read (which must be left as they are).
// The unread store would still write if asked: the game must be the one that does not ask.
struct TroubledStorage : pf::MemoryStorage {
  struct Unread : pf::MapStore {
    explicit Unread(std::map<std::string, std::string>& backing) : MapStore({}, false), backing(backing) {}
    bool flush() override {
      backing = values_;
      return true;
    }
    std::map<std::string, std::string>& backing;
  };
  bool readable = true;
  std::unique_ptr<pf::SharedStore> open(const std::string& name, std::string* why) override {
    if (!readable) {
      *why = "cannot read the file: Permission denied";
      return std::make_unique<Unread>(data[name]);
    }
    *why = "the file is not valid JSON";
    return pf::MemoryStorage::open(name, why);
  }
};

TEST_F(Flow, TheAdvertisingSwitchIsReadAtCreationAndWrittenFalseWhenNotTrue) {
  enum Trouble { None, Damaged, Unreadable };
  struct Case {
    const char* stored;  // nullptr: missing
    Trouble trouble;
    bool adFree;
    const char* after;
  };
  const Case cases[] = {
      {nullptr, None, false, "false"},
      {"false", None, false, "false"},
      {"true", None, true, "true"},
      {"garbage", None, false, "false"},
      {nullptr, Damaged, false, "false"},
      // A switch that cannot be read stays as it is; this run plays with advertising on.
      {"true", Unreadable, false, "true"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.stored ? c.stored : "missing") + " trouble " + std::to_string(c.trouble));
    pf::NullServices s;
    TroubledStorage troubled;
    troubled.readable = c.trouble != Unreadable;
    pf::MemoryStorage* storage = c.trouble != None ? &troubled : &s.storage;
    if (c.stored) storage->data["adFreeVux"]["adFree"] = c.stored;
    auto set = s.set();
    set.storage = storage;
    pf::Engine e(set);
    game::start(e);
    auto d = dumpJson(e);
    EXPECT_EQ(d["Ads.adFree"], c.adFree);
    EXPECT_EQ(storage->data["adFreeVux"]["adFree"], c.after);  // flushed, not only set
    std::vector<std::string> storageLines;
    for (const auto& l : d["log"])
      if (l.get<std::string>().find("adFreeVux") != std::string::npos) storageLines.push_back(l);
    ASSERT_EQ(storageLines.size(), c.trouble != None ? 1u : 0u);
    if (c.trouble == Unreadable) {
      EXPECT_NE(storageLines[0].find("Permission denied"), std::string::npos) << storageLines[0];
      EXPECT_NE(storageLines[0].find("left as it is"), std::string::npos) << storageLines[0];
    }
  }
}

TEST_F(Flow, CreationSetsUpTheServicesInOrderThenTheStartupStepChecksTheNetwork) {
  start();
  std::vector<std::string> log = dump()["log"];
  auto at = [&](const std::string& text) {
    for (size_t i = 0; i < log.size(); ++i)
      if (log[i].find(text) != std::string::npos) return static_cast<int>(i);
    return -1;
  };
  int banner = at("Banner and interstitial ads are not supported"), push = at("Push notifications"),
      rating = at("rating prompt"), video = at("Video ads"), net = at("Came eth0");
  ASSERT_GE(banner, 0);
  EXPECT_LT(banner, push);
  EXPECT_LT(push, rating);
  EXPECT_LT(rating, video);
  EXPECT_LT(video, net);
  for (const auto& l : log) EXPECT_EQ(l.rfind("[RoomEscape] ", 0), 0u) << l;
  EXPECT_EQ(dump()["popUp"], "hidden");
  // The network-change listener runs the check again (offline outside a game: no offline state).
  services.network.setOnline(false);
  EXPECT_EQ(logCount("Came"), 2);
  EXPECT_EQ(dump()["MyVar.monVal"], false);
}

TEST_F(Flow, TheSplashHoldsFiveSecondsThenPlaysToTheMenu) {
  start();
  run("wait 4999\n"
      "expect splash.frame 1\n"
      "wait 1\n"
      "expect splash.frame 3\n");  // frame 2 at 5000 ms, and that moment's frame tick plays on
  EXPECT_EQ(logCount("Preoading interstitial.."), 1);
  EXPECT_EQ(logCount("The interstitial is not yet preloaded!"), 0);
  run("until splash.frame 256 10000\n");
  EXPECT_EQ(logCount("The interstitial is not yet preloaded!"), 1);
  run("until label playpage 1000\n"
      "expect frame 2\n");
}

TEST_F(Flow, WithAdvertisingOffTheSplashOnlyRequestsAVideo) {
  struct CountingVideo : pf::NullVideoAds {
    void request(const std::string& zone) override { zones.push_back(zone); }
    std::vector<std::string> zones;
  } video;
  services.storage.data["adFreeVux"]["adFree"] = "true";
  auto set = services.set();
  set.video = &video;
  engine = std::make_unique<pf::Engine>(set);
  game::start(*engine);
  run("until label playpage 20000\n");
  EXPECT_EQ(video.zones.size(), 1u);
  EXPECT_EQ(logCount("interstitial"), 0);
  EXPECT_FALSE(ads().child("AdOnlyBadge")->visible);
  EXPECT_FALSE(ads().child("blockAds")->visible);
  run("tap play_btn\n");
  EXPECT_FALSE(ads().child("blockAds")->visible);
}

}  // namespace

namespace {

// A probe that counts presses on a node (an object the game would react to).
struct Probe {
  int presses = 0;
  void hit() { ++presses; }
};

TEST_F(Flow, TheExitSequenceClosesTheGateEndsPlayAndShowsTheScore) {
  start();
  toMain();
  run("wait 4000\n");
  ads().gotoAndStop("f26");  // the key's drop starts the door; until it exists, code does
  auto* door = ads().findAs<pf::Clip>("door");
  ASSERT_NE(door, nullptr);
  EXPECT_EQ(door->kindName(), "ExitDoorClip");
  Probe probe;
  ads().child("walk_btn")->on(pf::EventType::Press, &probe, &Probe::hit);
  door->gotoAndPlay(2);
  auto d = dump();
  EXPECT_EQ(d["gate"], "closed");
  EXPECT_EQ(d["Ads.gameStatus"], true);
  EXPECT_EQ(d["Ads.gametimeStart"], false);
  EXPECT_FALSE(ads().child("Down_btn")->visible);
  EXPECT_FALSE(ads().child("Right_btn")->has(pf::EventType::Press, &ads(), &game::Ads::Right_btnFun));
  EXPECT_FALSE(ads().child("pause_btn")->has(pf::EventType::Press, &ads(), &game::Ads::pauseGame));
  EXPECT_FALSE(pf::eng().timers().active(ads().gid));
  EXPECT_FALSE(pf::eng().timers().active(ads().tInt));

  // Frames 2..73: presses reach nothing; the clock no longer counts.
  run("until door.frame 40 3000\n"
      "tap walk_btn\n"
      "until door.frame 73 3000\n"
      "tap walk_btn\n"
      "expect gate closed\n"
      "expect Ads.timerunss 4\n");
  EXPECT_EQ(probe.presses, 0);
  run("until door.frame 74 100\n"
      "expect gate open\n"
      "tap walk_btn\n"
      "until label finalpages 100\n"
      "expect total_txt 28\n"
      "expect Ads.score 28\n"
      "expect pointer shown\n");
  EXPECT_EQ(probe.presses, 1);
  EXPECT_EQ(ads().child("walk_btn"), nullptr);  // the HUD is gone with play
}

// A double tap on "again": its second press lands on the menu that the first one brought, so no
// control of the menu may lie under the again button (the second press would skip the menu).
TEST_F(Flow, ADoubleTapOnAgainStopsOnTheMenu) {
  start();
  toMain();
  ads().gotoAndStop("f26");
  ads().findAs<pf::Clip>("door")->gotoAndPlay(2);
  run("until label finalpages 5000\n");
  pf::Point p = ads().find("again_btn")->stageBounds().centre();
  for (int i = 0; i < 2; ++i) {
    engine->stage().pointerDown(p.x, p.y);
    engine->stage().pointerUp(p.x, p.y);
    run("wait 60\n");
  }
  EXPECT_EQ(ads().currentLabel(), "playpage");
}

TEST_F(Flow, AgainGivesACleanSecondGameWithGameStatusStillSet) {
  start();
  toMain();
  run("wait 2000\n");
  game::MyVar.key_taken = true;
  game::MyVar.StickCount = 2;
  game::MyVar.monopen = true;
  ads().gotoAndStop("f26");
  ads().findAs<pf::Clip>("door")->gotoAndPlay(2);
  run("until label finalpages 5000\n"
      "expect total_txt 14\n"
      "tap again_btn\n"
      "expect label playpage\n"
      "expect MyVar.key_taken false\n"
      "expect MyVar.StickCount 0\n"
      "expect MyVar.monopen false\n"
      "expect Ads.score 0\n"
      "expect Ads.timerunss 0\n"
      "expect Ads.once false\n"
      "expect Ads.gameStatus true\n"
      "expect bar []\n"
      "tap play_btn\n"
      "tap next_btns\n"
      "expect timer_txt 00:00\n"
      "expect Ads.once true\n"
      "wait 2000\n"
      "expect Ads.timerunss 2\n"
      "expect timer_txt 00:02\n");
  // No timed ad breaks in a second game of the run: the countdown never starts.
  EXPECT_FALSE(pf::eng().timers().active(ads().tInt));
  EXPECT_EQ(ads().timeCnt, 0);
}

TEST_F(Flow, ReenteringMainKeepsTheOneClockAndTheScore) {
  start();
  toMain();
  run("wait 2000\n");
  auto gid = ads().gid;
  ads().gotoAndStop("f1");
  ads().gotoAndStop("main");
  ads().gotoAndStop("f9");
  ads().gotoAndStop("main");
  EXPECT_EQ(ads().gid, gid);
  run("expect Ads.score 14\n"
      "wait 3000\n"
      "expect Ads.timerunss 5\n");
}

TEST_F(Flow, TheGateIsASwitchTheLatestCallWins) {
  start();
  run("until label playpage 20000\n");
  ads().DisabledFunc();
  ads().DisabledFunc();
  run("tap play_btn\n"
      "expect label playpage\n");
  ads().EnabledFunc();
  run("tap play_btn\n"
      "expect label instrcutionpage\n");
}

TEST_F(Flow, BlockAdsDoesNothingOnAnyScreen) {
  start();
  auto pressBlockAds = [&](const std::string& label) {
    auto before = dump();
    run("tap blockAds\n");
    auto after = dump();
    EXPECT_EQ(after["label"], label);
    EXPECT_EQ(after["log"].size(), before["log"].size()) << label;
  };
  run("until label playpage 20000\n");
  pressBlockAds("playpage");
  run("tap play_btn\n");
  pressBlockAds("instrcutionpage");
  run("tap next_btns\n");
  pressBlockAds("main");
  ads().gotoAndStop("f26");
  ads().findAs<pf::Clip>("door")->gotoAndPlay(2);
  run("until label finalpages 5000\n");
  pressBlockAds("finalpages");
}

TEST_F(Flow, SceneHooksAddContentUnderTheHudAndRunAfterTheControllersSetUp) {
  pf::Placement p;
  p.name = "test_probe";
  p.box = {300, 200, 100, 100};
  game::addScenePlacement("f3", p);
  start();  // installs every part of the game, the scenes' own set-ups included
  const auto* installed = game::sceneSetup("f3");
  std::vector<std::string> seen;
  // What the test changes is put back however it ends: the hook below captures `seen`, and a later
  // test in the same process must not meet it.
  struct Restore {
    std::function<void(game::Ads&)> previous;
    ~Restore() {
      game::setSceneSetup("f3", previous);
      game::removeScenePlacement("f3", "test_probe");
    }
  } restore{installed ? *installed : nullptr};
  game::setSceneSetup(
      "f3", [&](game::Ads& a) { seen.push_back(a.currentLabel() + (a.child("test_probe") ? " with content" : "")); });
  toMain();
  ads().gotoAndStop("f3");
  ASSERT_EQ(seen, std::vector<std::string>{"f3 with content"});
  auto& kids = ads().children();
  auto index = [&](const std::string& n) {
    for (size_t i = 0; i < kids.size(); ++i)
      if (kids[i]->name == n) return static_cast<int>(i);
    return -1;
  };
  EXPECT_LT(index("test_probe"), index("Right_btn"));
  EXPECT_LT(index("pauseBg"), index("pause_btn"));
  EXPECT_LT(index("BlackTween"), index("popUp"));
  ads().gotoAndStop("f4");
  EXPECT_EQ(ads().child("test_probe"), nullptr);
  EXPECT_THROW(game::addScenePlacement("finalpages", p), std::invalid_argument);
}

}  // namespace
