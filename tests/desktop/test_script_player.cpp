// The desktop script player: commands become events in SDL's queue, handled by the window's input,
// with the clock moved only by wait and until.
#ifdef RE_HAVE_DESKTOP
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "backends/desktop/script_player.h"

namespace {

// A stretched window over a tree with a button, a bar slot `pannals.content.md3` and a drop target
// that moves away when the slot is pressed (so a drag must look the target up after the press).
struct Fixture {
  Fixture() : engine(null.set()), input(engine, null.system) {
    SDL_Init(SDL_INIT_EVENTS);
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    auto root = std::make_shared<pf::Node>("root");
    auto btn = std::make_shared<pf::Shape>("btn", pf::Rect{0, 0, 100, 50});
    btn->x = 100, btn->y = 100;
    auto pannals = std::make_shared<pf::Node>("pannals");
    auto content = std::make_shared<pf::Node>("content");
    auto slot = std::make_shared<pf::Shape>("md3", pf::Rect{0, 0, 60, 60});
    slot->x = 10, slot->y = 300;
    target = std::make_shared<pf::Shape>("target", pf::Rect{0, 0, 80, 80});
    target->x = 600, target->y = 100;
    record(*btn, "btn");
    record(*slot, "slot");
    record(*target, "target");
    slot->onTagged(pf::EventType::Press, "move", [this](pf::Event&) { target->y = 300; });
    content->addChild(slot);
    pannals->addChild(content);
    root->addChild(btn);
    root->addChild(pannals);
    root->addChild(target);
    engine.setRoot(root);
    input.setWindowSize(1920, 1080);
  }
  ~Fixture() { SDL_QuitSubSystem(SDL_INIT_EVENTS); }
  void record(pf::Node& n, std::string name) {
    for (auto [t, what] :
         {std::pair{pf::EventType::Press, "press"}, {pf::EventType::Release, "release"}, {pf::EventType::Tap, "tap"}})
      n.onTagged(t, what, [this, name, what = std::string(what)](pf::Event& e) {
        log.push_back(name + " " + what + " " + std::to_string(int(e.stageX + 0.5)) + "," +
                      std::to_string(int(e.stageY + 0.5)));
      });
  }
  // The desktop loop in miniature: script step, queued events, clock.
  int play(const std::string& text, bool shotWorks = true) {
    std::istringstream in(text);
    std::vector<runner::Command> cmds;
    std::string error;
    EXPECT_TRUE(runner::parseScript(in, cmds, error)) << error;
    desktop::ScriptPlayer p(
        cmds, engine, input, 0,
        [&](const std::string& f, std::string* e) {
          shots.push_back(f);
          if (!shotWorks) *e = "disk full";
          return shotWorks;
        },
        out, err);
    for (int guard = 0; guard < 10000 && !p.finished(); ++guard) {
      p.step();
      SDL_Event e;
      while (SDL_PollEvent(&e)) input.handle(e);
      if (int64_t t = p.wantedTime(); t >= 0) engine.advanceTo(t);
    }
    EXPECT_TRUE(p.finished());
    return p.exitCode();
  }
  pf::NullServices null;
  pf::Engine engine;
  desktop::DesktopInput input;
  std::shared_ptr<pf::Shape> target;
  std::vector<std::string> log, shots;
  std::ostringstream out, err;
};

using Log = std::vector<std::string>;

TEST(ScriptPlayer, PointerCommandsTravelThroughTheWindowQueue) {
  Fixture f;
  EXPECT_EQ(f.play("tap btn\npress 20 20\nmove 700 140\nrelease target\n"), 0) << f.err.str();
  EXPECT_EQ(f.log, (Log{"btn press 150,125", "btn release 150,125", "btn tap 150,125", "target release 640,140"}));
  EXPECT_EQ(f.engine.now(), 0);  // pointer commands take no time
}

TEST(ScriptPlayer, DragLooksTheTargetUpAfterThePressWasHandled) {
  Fixture f;
  EXPECT_EQ(f.play("drag 3 target\n"), 0) << f.err.str();
  EXPECT_EQ(f.log, (Log{"slot press 40,330", "target release 640,340"}));
}

TEST(ScriptPlayer, WaitAndUntilMoveTheClock) {
  Fixture f;
  f.engine.timers().setTimeout(300, [&] { f.engine.stage().hidePointer(); });
  EXPECT_EQ(f.play("wait 250\nuntil pointer \"hidden\" 1000\nwait 17\n"), 0) << f.err.str();
  // until steps whole frames: the first frame at or after 300 ms is frame 9 (300 ms), then 17 more.
  EXPECT_EQ(f.engine.now(), 317);
}

TEST(ScriptPlayer, FailuresStopTheScriptWithExitOne) {
  struct Case {
    const char* script;
    const char* message;
  };
  for (Case k : std::vector<Case>{
           {"wait 10\nuntil pointer \"hidden\" 200\ntap btn\n",
            "line 2: until failed: until pointer \"hidden\": still shown"},
           {"expect pointer \"hidden\"\n", "line 1: expect failed: expected pointer \"hidden\", got shown"},
           {"tap nowhere\n", "line 1: tap failed: no object at path 'nowhere'"},
           {"drag 3 nowhere\n", "line 1: drag failed: no object at path 'nowhere'"},
           {"network offline\n", "line 1: network failed"},
           {"shot a.png\ntap btn\n", "line 1: shot failed: disk full"},
       }) {
    SCOPED_TRACE(k.script);
    Fixture f;
    EXPECT_EQ(f.play(k.script, false), 1);
    EXPECT_EQ(f.err.str().rfind(k.message, 0), 0u) << f.err.str();
    for (const auto& l : f.log) EXPECT_EQ(l.rfind("btn", 0), std::string::npos);  // nothing ran after the failure
  }
  Fixture f;
  f.play("drag 3 nowhere\n");
  // The press is let go where it began, as the headless runner does.
  EXPECT_EQ(f.log, (Log{"slot press 40,330", "slot release 40,330", "slot tap 40,330"}));
  EXPECT_FALSE(f.input.pressed());
}

TEST(ScriptPlayer, ShotsDumpsAndAnEmptyScriptPass) {
  Fixture f;
  EXPECT_EQ(f.play(""), 0);
  EXPECT_EQ(f.play("shot one.png\ndump\nexpect pointer shown\n"), 0) << f.err.str();
  EXPECT_EQ(f.shots, std::vector<std::string>{"one.png"});
  EXPECT_NE(f.out.str().find("\"pointer\":\"shown\""), std::string::npos);
}

}  // namespace
#endif
