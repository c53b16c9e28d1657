// The browser's sound: the Web Audio API, over the page's JS (web_js.h). Browsers start audio
// suspended until the player's gesture, so the page makes (or resumes) its audio context inside the
// player's press and release; then the sound table is rendered once here, at the context's rate,
// and handed to the page as buffers. Until then effects are not heard; the loop and the mute asked
// for meanwhile apply as soon as the context is there.
#pragma once

#include <string>

#include "platform/services.h"

namespace web {

class WebSound : public pf::Sound {
 public:
  void play(const std::string& effect) override;
  void startLoop(const std::string& loop) override;
  void stopLoop() override;
  void setVolume(double volume) override;
  void setMuted(bool muted) override;
  void stopAll() override;

  // The page made its audio context at `rate` samples a second.
  void ready(int rate);
  bool isReady() const { return ready_; }
  bool muted() const { return muted_; }

 private:
  void sendVolume();
  bool ready_ = false;
  int loop_ = -1;
  double volume_ = 1;
  bool muted_ = false;
};

}  // namespace web
