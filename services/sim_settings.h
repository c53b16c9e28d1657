// The settings of the simulated outside services, for the backends that hand them to the game.
#pragma once

#include <string>

#include "platform/sim_services.h"
#include "services/settings.h"
#include "shell/layout.h"

namespace services {

inline pf::SimSettings simulatedServiceSettings() {
  pf::SimSettings s;
  s.bannerLoadMs = settings::kSimBannerLoadMs;
  s.interstitialLoadMs = settings::kSimInterstitialLoadMs;
  s.videoLoadMs = settings::kSimVideoLoadMs;
  s.videoSeconds = settings::kSimVideoSeconds;
  s.pushTokenMs = settings::kSimPushTokenMs;
  s.bannerWidth = static_cast<int>(layout::kBanner.w);
  s.bannerHeight = static_cast<int>(layout::kBanner.h);
  s.ratingPagePrefix = std::string(settings::kRatingPagePrefix);
  return s;
}

}  // namespace services
