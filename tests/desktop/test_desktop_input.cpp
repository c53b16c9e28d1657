// The desktop window's own event handling: SDL mouse, touch, key and window events reaching the game.
#ifdef RE_HAVE_DESKTOP
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backends/desktop/desktop_input.h"

namespace {

// A stretched window (twice as wide, same height) over a stage with one button at design
// (100,100)-(200,150); every event on it and every lifecycle event is written down.
struct Fixture {
  Fixture() : engine(null.set()), input(engine, null.system) {
    auto root = std::make_shared<pf::Node>("root");
    auto btn = std::make_shared<pf::Shape>("btn", pf::Rect{0, 0, 100, 50});
    btn->x = 100, btn->y = 100;
    for (auto [t, n] :
         {std::pair{pf::EventType::Press, "press"}, {pf::EventType::Release, "release"}, {pf::EventType::Tap, "tap"}})
      btn->onTagged(t, n, [this, n = std::string(n)](pf::Event& e) {
        // Coordinates are cut to whole numbers so that the log can be compared as plain text. The
        // callbacks hold this, so the fixture must stay where it was built.
        log.push_back(n + " " + std::to_string(int(e.stageX)) + "," + std::to_string(int(e.stageY)));
      });
    root->addChild(btn);
    engine.setRoot(root);
    for (auto [e, n] : {std::pair{pf::LifecycleEvent::Activate, "activate"},
                        {pf::LifecycleEvent::Deactivate, "deactivate"},
                        {pf::LifecycleEvent::WindowActivated, "window"},
                        {pf::LifecycleEvent::Key, "key"}})
      null.system.on(
          e, [this, n = std::string(n)](const std::string& d) { log.push_back(n + (d.empty() ? "" : " " + d)); });
    // The design is 960x540, so window x is halved and y is unchanged: (300,120) in the window is
    // (150,120) on the stage.
    input.setWindowSize(1920, 540);
  }
  desktop::WindowRequest send(const SDL_Event& e) { return input.handle(e); }
  void mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    // SDL_Event is a union, so only the member that belongs to the type may be filled in.
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = x, e.motion.y = y, e.motion.which = which;
    } else {
      e.button.x = x, e.button.y = y, e.button.button = button, e.button.which = which;
    }
    send(e);
  }
  void finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    // SDL gives touch positions as fractions of the window from 0 to 1, not as pixels.
    e.tfinger.fingerId = id, e.tfinger.x = x, e.tfinger.y = y;
    send(e);
  }
  desktop::WindowRequest window(Uint8 what, int w = 0, int h = 0) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    // For a size change, data1 and data2 carry the new width and height.
    e.window.event = what, e.window.data1 = w, e.window.data2 = h;
    return send(e);
  }
  desktop::WindowRequest key(SDL_Keycode k, Uint16 mod = 0) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = k, e.key.keysym.mod = mod;
    return send(e);
  }
  // The order matters: members are built as declared, and engine needs null while input needs
  // both.
  pf::NullServices null;
  pf::Engine engine;
  desktop::DesktopInput input;
  std::vector<std::string> log;
};

using Log = std::vector<std::string>;

TEST(DesktopInput, MouseIsMappedFromTheStretchedWindow) {
  Fixture f;
  f.mouse(SDL_MOUSEMOTION, 300, 120);
  EXPECT_TRUE(f.engine.stage().pointer().x == 150 && f.engine.stage().pointer().y == 120);
  f.mouse(SDL_MOUSEBUTTONDOWN, 300, 120);
  f.mouse(SDL_MOUSEBUTTONUP, 340, 130);
  // The release is 20 units from the press but still on the button, so it counts as a tap.
  EXPECT_EQ(f.log, (Log{"press 150,120", "release 170,130", "tap 170,130"}));
  // A resize changes the mapping.
  f.log.clear();
  // Now half the design size both ways, so window (60,60) is design (120,120). toWindow goes the
  // other way, from 120 back to 60.
  f.window(SDL_WINDOWEVENT_SIZE_CHANGED, 480, 270);
  f.mouse(SDL_MOUSEBUTTONDOWN, 60, 60);
  EXPECT_EQ(f.log, (Log{"press 120,120"}));
  EXPECT_EQ(f.input.toWindow({120, 120}).x, 60);
}

TEST(DesktopInput, OnlyTheLeftButtonAndRealMouseEventsPress) {
  Fixture f;
  f.mouse(SDL_MOUSEBUTTONDOWN, 300, 120, SDL_BUTTON_RIGHT);
  f.mouse(SDL_MOUSEBUTTONUP, 300, 120, SDL_BUTTON_RIGHT);
  // SDL also makes mouse events out of touches and marks them with this id. Taking them as well
  // would press twice for one finger.
  f.mouse(SDL_MOUSEBUTTONDOWN, 300, 120, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);  // made from a finger
  f.mouse(SDL_MOUSEBUTTONUP, 300, 120, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);
  f.mouse(SDL_MOUSEBUTTONUP, 300, 120);  // a release with no press of ours
  EXPECT_EQ(f.log, Log{});
}

TEST(DesktopInput, TheFirstFingerIsTheOnlyPointer) {
  Fixture f;
  // 0.125 * 960 = 120 and 0.25 * 540 = 135: the stretched window plays no part.
  f.finger(SDL_FINGERDOWN, 7, 0.125f, 0.25f);  // design (120, 135)
  f.finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f);     // a second finger: ignored
  f.finger(SDL_FINGERUP, 8, 0.9f, 0.9f);
  f.finger(SDL_FINGERMOTION, 8, 0.5f, 0.5f);
  // Had the second finger been followed, its move to the middle would have put the pointer at 480.
  EXPECT_EQ(f.engine.stage().pointer().x, 120);
  f.mouse(SDL_MOUSEBUTTONDOWN, 10, 10);  // no mouse press while a finger is down
  // 0.15625 * 960 = 150, still on the button, so the finger's own release makes a tap.
  f.finger(SDL_FINGERMOTION, 7, 0.15625f, 0.25f);
  f.finger(SDL_FINGERUP, 7, 0.15625f, 0.25f);  // design (150, 135)
  EXPECT_EQ(f.log, (Log{"press 120,135", "release 150,135", "tap 150,135"}));
}

TEST(DesktopInput, WindowEventsBecomeLifecycleEvents) {
  Fixture f;
  f.window(SDL_WINDOWEVENT_FOCUS_GAINED);
  f.window(SDL_WINDOWEVENT_MINIMIZED);
  f.window(SDL_WINDOWEVENT_RESTORED);
  f.window(SDL_WINDOWEVENT_FOCUS_LOST);
  // One list for all four events fixes their order as well as their number.
  EXPECT_EQ(f.log, (Log{"window", "activate", "deactivate", "activate", "window", "deactivate"}));
}

TEST(DesktopInput, APressHeldWhenTheWindowGoesAwayIsReleased) {
  Fixture f;
  f.mouse(SDL_MOUSEBUTTONDOWN, 300, 120);
  f.mouse(SDL_MOUSEMOTION, 320, 125);
  // No button-up is sent: losing focus has to end the press by itself, at the last known position
  // (320 / 2 = 160, 125) and before the game hears of the deactivation.
  f.window(SDL_WINDOWEVENT_FOCUS_LOST);
  EXPECT_EQ(f.log, (Log{"press 150,120", "release 160,125", "tap 160,125", "deactivate"}));
  EXPECT_FALSE(f.input.pressed());
}

TEST(DesktopInput, KeysAskForFullscreenQuitOrTheBackKey) {
  Fixture f;
  EXPECT_TRUE(f.key(SDLK_F11).toggleFullscreen);
  EXPECT_TRUE(f.key(SDLK_RETURN, KMOD_LALT).toggleFullscreen);
  // Return alone must stay free; it is the Alt modifier that makes it a fullscreen key.
  EXPECT_FALSE(f.key(SDLK_RETURN).toggleFullscreen);
  EXPECT_TRUE(f.key(SDLK_ESCAPE).leaveFullscreen);
  f.key(SDLK_AC_BACK);
  // The log holds this one entry, so F11, Return and Escape above sent the game no key event.
  EXPECT_EQ(f.log, Log{"key back"});
  SDL_Event q{};
  q.type = SDL_QUIT;
  EXPECT_TRUE(f.send(q).quit);
  EXPECT_TRUE(f.window(SDL_WINDOWEVENT_EXPOSED).redraw);
}

}  // namespace
#endif
