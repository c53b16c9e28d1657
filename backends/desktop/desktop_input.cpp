// Translation of SDL events into the engine's input and lifecycle calls.
#include "backends/desktop/desktop_input.h"

namespace desktop {

// A zero or negative size is ignored and the last good one kept, since toDesign divides by both
// sides.
void DesktopInput::setWindowSize(int w, int h) {
  if (w > 0 && h > 0) winW_ = w, winH_ = h;
}

// Each axis scales on its own: in a window half as wide as the canvas, a mouse x of 100 becomes
// 200 on the stage, whatever the height.
pf::Point DesktopInput::toDesign(double wx, double wy) const {
  return {wx * pf::kDesignWidth / winW_, wy * pf::kDesignHeight / winH_};
}

pf::Point DesktopInput::toWindow(pf::Point d) const {
  return {d.x * winW_ / pf::kDesignWidth, d.y * winH_ / pf::kDesignHeight};
}

// The position is kept in last_ because a focus loss carries no coordinates and has to release the
// press somewhere.
void DesktopInput::down(pf::Point p) {
  last_ = p;
  engine_.stage().pointerDown(p.x, p.y);
}

void DesktopInput::up(pf::Point p) {
  last_ = p;
  engine_.stage().pointerUp(p.x, p.y);
}

// Mouse and finger lock each other out: while one is down, a press of the other is dropped, so the
// stage follows a single pointer. Window changes are returned as requests for the caller to carry
// out.
WindowRequest DesktopInput::handle(const SDL_Event& e) {
  WindowRequest req;
  auto& stage = engine_.stage();
  switch (e.type) {
    case SDL_QUIT:
      req.quit = true;
      break;
    case SDL_MOUSEBUTTONDOWN:
      // Touch screens also send mouse events made from the finger; the finger events count.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || finger_) break;
      mouseDown_ = true;
      down(toDesign(e.button.x, e.button.y));
      break;
    case SDL_MOUSEBUTTONUP:
      // A release with no accepted press is dropped, for example when losing the focus has already
      // released the button; the stage would otherwise get a second pointerUp.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseDown_) break;
      mouseDown_ = false;
      up(toDesign(e.button.x, e.button.y));
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID || finger_) break;
      // Moves go through with no button held too, so the stage can follow a hovering mouse.
      last_ = toDesign(e.motion.x, e.motion.y);
      stage.pointerMove(last_.x, last_.y);
      break;
    case SDL_FINGERDOWN:
      if (finger_ || mouseDown_) break;  // a second finger is not a second pointer
      finger_ = e.tfinger.fingerId;
      // SDL gives finger positions as fractions of the window, so 0.5 is the middle of the canvas
      // and the window size is not needed.
      down({e.tfinger.x * pf::kDesignWidth, e.tfinger.y * pf::kDesignHeight});
      break;
    case SDL_FINGERMOTION:
      if (!finger_ || *finger_ != e.tfinger.fingerId) break;
      last_ = {e.tfinger.x * pf::kDesignWidth, e.tfinger.y * pf::kDesignHeight};
      stage.pointerMove(last_.x, last_.y);
      break;
    case SDL_FINGERUP:
      if (!finger_ || *finger_ != e.tfinger.fingerId) break;
      finger_.reset();
      up({e.tfinger.x * pf::kDesignWidth, e.tfinger.y * pf::kDesignHeight});
      break;
    case SDL_KEYDOWN: {
      SDL_Keycode k = e.key.keysym.sym;
      bool alt = (e.key.keysym.mod & KMOD_ALT) != 0;
      if (k == SDLK_F11 || (alt && (k == SDLK_RETURN || k == SDLK_KP_ENTER))) {
        // Key repeats are skipped, or holding the key would flip the window back and forth.
        if (!e.key.repeat) req.toggleFullscreen = true;
      } else if (k == SDLK_ESCAPE) {
        // Sent in a plain window too; the caller acts on it only while fullscreen.
        req.leaveFullscreen = true;
      } else if (k == SDLK_AC_BACK) {
        system_.fire(pf::LifecycleEvent::Key, "back");
      }
      break;
    }
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          system_.fire(pf::LifecycleEvent::WindowActivated);
          system_.fire(pf::LifecycleEvent::Activate);
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
          // A press still held when the window goes away would never be released: release it
          // where the pointer was last seen, so no drag is left hanging.
          if (pressed()) {
            // Both flags are cleared, so when minimising also brings a focus loss, the second
            // event finds nothing pressed and sends no second release.
            mouseDown_ = false;
            finger_.reset();
            up(last_);
          }
          system_.fire(pf::LifecycleEvent::Deactivate);
          break;
        case SDL_WINDOWEVENT_RESTORED:
          system_.fire(pf::LifecycleEvent::Activate);
          system_.fire(pf::LifecycleEvent::WindowActivated);
          req.redraw = true;
          break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
          setWindowSize(e.window.data1, e.window.data2);
          req.redraw = true;
          break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
          req.redraw = true;
          break;
        default:
          break;
      }
      break;
    default:
      break;
  }
  return req;
}

}  // namespace desktop
