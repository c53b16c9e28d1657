// The layer above everything the controller shows, where simulated outside services put their
// screens: the banner strip, the full-screen interstitial and the video with its countdown. It is
// placed on every step of the controller, follows the services' state as it changes and hands the
// player's taps on the close controls back to them. Real services draw their own screens: then the
// layer shows nothing.
#pragma once

#include <functional>
#include <memory>

#include "platform/clip.h"

namespace services {

// The close control of a full-screen card, top-right, fingertip-sized.
inline constexpr pf::Rect kCloseBox{880, 10, 66, 66};

class ServiceLayer : public pf::Clip {
 public:
  void onCreate() override;
  // Brings the children in line with what the services show.
  void sync();
  void closeInterstitial();
  void closeVideo();

  int videoSecondsLeft = 0;  // what the video's countdown reads

 private:
  std::shared_ptr<std::function<void()>> changed_;  // held weakly by the services
};

// Registers the layer's kinds and painters.
void registerServiceLayer();

}  // namespace services
