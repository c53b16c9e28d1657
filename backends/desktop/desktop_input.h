// The desktop window's input: SDL events turned into stage pointer input and lifecycle events.
#pragma once

#include <SDL.h>

#include <optional>

#include "platform/engine.h"

namespace desktop {

// What an event asks of the window itself.
struct WindowRequest {
  bool quit = false;
  bool toggleFullscreen = false;
  bool leaveFullscreen = false;
  bool redraw = false;  // the window's size or contents were disturbed
};

class DesktopInput {
 public:
  DesktopInput(pf::Engine& engine, pf::System& system) : engine_(engine), system_(system) {}

  // The window's size in window coordinates (what mouse events use).
  void setWindowSize(int w, int h);
  int windowWidth() const { return winW_; }
  int windowHeight() const { return winH_; }

  // The canvas fills the whole window, stretched on both axes, anchored top-left.
  pf::Point toDesign(double wx, double wy) const;
  pf::Point toWindow(pf::Point design) const;

  // Mouse (left button) and touch (the first finger only) become single-point press, move and
  // release; window focus and minimising become lifecycle events; F11 / Alt+Enter / Esc are
  // fullscreen requests; the Back key is the device key "back".
  WindowRequest handle(const SDL_Event& e);

  bool pressed() const { return mouseDown_ || finger_.has_value(); }

 private:
  void down(pf::Point p);
  void up(pf::Point p);
  pf::Engine& engine_;
  pf::System& system_;
  int winW_ = static_cast<int>(pf::kDesignWidth), winH_ = static_cast<int>(pf::kDesignHeight);
  bool mouseDown_ = false;
  std::optional<SDL_FingerID> finger_;
  pf::Point last_;
};

}  // namespace desktop
