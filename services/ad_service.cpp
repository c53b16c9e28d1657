// Advertising operations of the controller: banner and interstitials, video ads, and the countdown
// to the timed ad breaks.
#include <string>

#include "platform/engine.h"
#include "services/settings.h"
#include "shell/ads.h"
#include "shell/diag.h"
#include "shell/my_var.h"
#include "shell/scene_hooks.h"

namespace game {

namespace {
pf::BannerAds* banner() {
  return pf::eng().services().banner;
}
pf::VideoAds* video() {
  return pf::eng().services().video;
}
const std::string kBta{settings::bta}, kIta{settings::ita};
const std::string kVideoApp{settings::android_app_id}, kVideoZone{settings::android_video_zone};

// A failed interstitial or an unfilled video is asked for again at once, without pause or limit,
// but from the clock rather than from inside the service's own event: a service that answers within
// the request would otherwise recurse without end. The new request goes out at the next frame (at
// most one frame, 33 ms, later), so even a service that always fails at once cannot hold the game in
// one instant.
void retrySoon(void (Ads::*op)()) {
  auto& e = pf::eng();
  // Due at the next frame's time; exactly at it (the frame not yet run), at the one after.
  int64_t wait = pf::Engine::frameTime(e.frameCount() + 1) - e.now();
  if (wait <= 0) wait = pf::Engine::frameTime(e.frameCount() + 2) - e.now();
  e.timers().setTimeout(wait, [op] {
    if (adsExists()) (ads().*op)();
  });
}

// Asks the service for an interstitial, shown as soon as it loads or kept for later, and logs each
// step in the lines the caller gives.
void requestInterstitial(bool autoShow, const char* loading, const char* waiting) {
  diag(loading);
  auto* b = banner();
  if (!b || !b->loadInterstitial(kIta, autoShow)) {
    diag("Can't load right now- did you wait for the old interstitial to finish?");
    return;
  }
  diag(waiting);
}
}  // namespace

// ---- Banner and interstitial service ----
void Ads::BannerAdsSetup() {
  auto* b = banner();
  if (!b || !b->supported()) {
    diag("Banner and interstitial ads are not supported on this device.");
    return;
  }
  diag("Banner and interstitial ads are supported.");
  diag("Initialising the ad service...");
  b->init(kBta);
  diag("Ad service initialised, version " + b->version() + ".");
  pf::BannerEvents ev;
  ev.failedToReceive = [this](bool interstitial) {
    if (interstitial)
      retrySoon(&Ads::preloadInterstitialAd);
    else if (gametimeStart)
      showAdBottomCenter();
  };
  ev.received = [this](bool interstitial, int w, int h) {
    if (smartVis1) smartVis2 = false;
    diag(std::string("Received ad:") + (interstitial ? "true" : "false") + ":" + std::to_string(w) + "x" +
         std::to_string(h));
  };
  ev.screenPresented = [this] {
    interstitialOnScreen = true;
    diag("Screen Presented.");
  };
  ev.screenDismissed = [this] {
    interstitialOnScreen = false;
    diag("Screen Dismissed.");
    if (!adFree) preloadInterstitialAd();
  };
  ev.leftApplication = [] { diag("Leave Application."); };
  b->subscribe(std::move(ev));
}

void Ads::destroyAd() {
  diag("Destroying ad.");
  if (auto* b = banner()) b->destroyBanner();
  diag("->ad destroyed");
}

void Ads::showSmartBanner() {
  if (smartVis2) return;
  smartVis1 = true;
  diag("->display smart banner.");
  if (auto* b = banner()) {
    b->destroyBanner();
    b->showBanner(pf::BannerKind::Smart, pf::HAlign::Center, pf::VAlignment::Bottom, kBta);
  }
  diag("Requested show smart banner.");
}

void Ads::showAdBottomCenter() {
  if (smartVis1) return;
  smartVis2 = true;
  diag("->display ad bottom center...");
  if (auto* b = banner()) b->showBanner(pf::BannerKind::Standard, pf::HAlign::Center, pf::VAlignment::Bottom, kBta);
  diag("Requested show ad bottom center.");
}

void Ads::banner_new() {
  if (gametimeStart) showSmartBanner();
}

void Ads::showInterstitialAd() {
  requestInterstitial(true, "Loading interstitial..", "Waiting for interstitial to auto-show.");
}

void Ads::preloadInterstitialAd() {
  requestInterstitial(false, "Preoading interstitial..", "Waiting for interstitial to preload.");
}

void Ads::breakInterstitial() {
  auto* b = banner();
  if (b && b->interstitialLoaded())
    showPendingInterstitial();
  else
    showInterstitialAd();
}

void Ads::showPendingInterstitial() {
  auto* b = banner();
  if (b && b->interstitialLoaded()) {
    diag("Showing preloaded interstitial.");
    b->showInterstitial();
  } else {
    diag("The interstitial is not yet preloaded!");
  }
}

// ---- Video ads (set up and requested whatever the advertising switch says) ----
void Ads::VideoAdsSetup() {
  auto* v = video();
  if (!v || !v->supported()) {
    diag("Video ads are not supported on this device.");
    return;
  }
  v->subscribe([this](const pf::VideoEvent& e) { handleInterstitialEvent(e); });
  v->configure(kVideoApp, kVideoZone);
}

void Ads::VideoRequestFun() {
  if (auto* v = video()) v->request(kVideoZone);
}

bool Ads::videoBreakDue() const {
  auto* b = banner();
  auto* v = video();
  if (b && b->interstitialLoaded()) return false;
  return v && v->supported() && RequestFilled && interstitialVideoAd.has_value();
}

void Ads::VideoAdFun() {
  auto* v = video();
  if (!MyVar.monVal && v && v->supported() && interstitialVideoAd) v->show(*interstitialVideoAd);
}

void Ads::handleInterstitialEvent(const pf::VideoEvent& e) {
  if (e.ad) {
    zoneStr = e.ad->zoneId;
    if (zoneStr == kVideoZone) interstitialVideoAd = e.ad;
  } else if (e.zone) {
    zoneStr = *e.zone;
  }
  using T = pf::VideoEventType;
  switch (e.type) {
    case T::Clicked:
      diag("Ad Clicked: " + zoneStr);
      break;
    case T::Closed:
      videoOnScreen = false;
      diag("Ad Closing: " + zoneStr);
      RequestFilled = false;
      VideoRequestFun();
      hintVideoClosed();
      break;
    case T::Expiring:
      diag("Ad Expiring: " + zoneStr);
      break;
    case T::InAppPurchase:
      diag("On IAP: " + zoneStr);
      break;
    case T::LeftApplication:
      diag("Left App: " + zoneStr);
      break;
    case T::Opened:
      videoOnScreen = true;
      diag("Ad Opened: " + zoneStr);
      break;
    case T::RequestFilled:
      if (interstitialVideoAd) RequestFilled = true;
      break;
    case T::RequestNotFilled:
      diag("Request Not Filled: " + zoneStr);
      RequestFilled = false;
      retrySoon(&Ads::VideoRequestFun);
      break;
  }
}

// ---- The countdown to the timed ad breaks ----
void Ads::initAds() {
  if (!gameStatus) {
    timeCnt = settings::kAdBreakSeconds;
    restartAdTick();
  } else {
    pf::eng().timers().clear(tInt);
  }
}

void Ads::restartAdTick() {
  auto& timers = pf::eng().timers();
  timers.clear(tInt);
  tInt = timers.setInterval(1000, [this] { timerFun(); });
}

void Ads::timerFun() {
  if (!gametimeStart || timedeactive || gametimePause || MyVar.monVal || MyVar.Hint_clicked || gameStatus ||
      adBreakRunning() || fullScreenAd())
    return;
  timeCnt -= 1;
  if (auto* t = childAs<pf::TextField>("txt1")) t->text = std::to_string(static_cast<int>(timeCnt));
  if (timeCnt <= 0) {
    timeCnt = settings::kAdBreakSeconds;
    if (auto* overlay = clipChild("nMc")) overlay->gotoAndStop(videoBreakDue() ? "video" : "adv");
    restartAdTick();
  }
}

}  // namespace game
