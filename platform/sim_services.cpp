// The simulated banner and interstitial, video, push and rating services, on the engine's clock.
#include "platform/sim_services.h"

#include "platform/engine.h"

namespace pf {

namespace {
// Looked up on each call, so a timer is set or cleared on whichever engine is current at that
// moment.
Scheduler& clock() {
  return Engine::current().timers();
}

// Runs fn after `ms` on the engine's clock while the service that set it still exists.
TimerId later(const SimLife& life, int64_t ms, std::function<void()> fn) {
  // fn usually captures a raw `this`. The weak copy of life_ is tested before fn runs, so a timer
  // that outlives its service does nothing instead of using a destroyed object.
  std::weak_ptr<int> alive = life;
  return clock().setTimeout(ms, [alive, fn = std::move(fn)] {
    if (alive.lock()) fn();
  });
}

// Called when an answer falls due, not when the request is made, so an outcome set while a load is
// outstanding still decides that load.
SimOutcome take(SimOutcome& next) {
  SimOutcome o = next;
  next = SimOutcome::Fill;
  return o;
}
}  // namespace

// ---- Banner and interstitial ----
void SimBannerAds::init(const std::string& adUnitId) {
  initId_ = adUnitId;
}

void SimBannerAds::showBanner(BannerKind kind, HAlign, VAlignment, const std::string&) {
  ++bannerRequests_;
  clock().clear(bannerTimer_);  // a newer request replaces one still loading
  bannerTimer_ = later(life_, settings_.bannerLoadMs, [this, kind] {
    bannerTimer_ = 0;
    SimOutcome o = take(nextBanner_);
    // Neither Never nor Fail touches bannerShown_, so a strip already showing stays up.
    if (o == SimOutcome::Never) return;
    if (o == SimOutcome::Fail) {
      if (events_.failedToReceive) events_.failedToReceive(false);
      return;
    }
    // The state changes and the observer hears of it before the game's handler runs, so a handler
    // that calls destroyBanner() has the last word.
    bannerShown_ = true;
    bannerKind_ = kind;
    observer_.notify();
    if (events_.received) events_.received(false, settings_.bannerWidth, settings_.bannerHeight);
  });
}

void SimBannerAds::destroyBanner() {
  clock().clear(bannerTimer_);
  bannerTimer_ = 0;
  // A pending load is cancelled in either case; the observer is told only when a visible strip
  // goes away.
  if (!bannerShown_) return;
  bannerShown_ = false;
  observer_.notify();
}

bool SimBannerAds::loadInterstitial(const std::string&, bool autoShow) {
  // Tested before the state, so the one-shot refusal is used up even when the load would have been
  // refused anyway.
  if (refuseNext_) {
    refuseNext_ = false;
    return false;
  }
  // Loaded is not refused: a new load then gives up the interstitial that was ready.
  if (state_ == Interstitial::Loading || state_ == Interstitial::Showing) return false;
  state_ = Interstitial::Loading;
  autoShow_ = autoShow;
  interstitialTimer_ = later(life_, settings_.interstitialLoadMs, [this] {
    interstitialTimer_ = 0;
    SimOutcome o = take(nextInterstitial_);
    if (o == SimOutcome::Never) return;  // stays loading: later loads are refused
    if (o == SimOutcome::Fail) {
      // Back to None before the event, so the failure handler can start another load at once.
      state_ = Interstitial::None;
      if (events_.failedToReceive) events_.failedToReceive(true);
      return;
    }
    state_ = Interstitial::Loaded;
    if (events_.received) {
      auto& st = Engine::current().stage();
      events_.received(true, static_cast<int>(st.width()), static_cast<int>(st.height()));
    }
    // The received handler may already have called showInterstitial() or begun a new load; the
    // second state test keeps the interstitial from being presented twice or too early.
    if (autoShow_ && state_ == Interstitial::Loaded) present();
  });
  return true;
}

void SimBannerAds::showInterstitial() {
  if (state_ != Interstitial::Loaded) return;
  state_ = Interstitial::Showing;
  observer_.notify();
  // Asked by the game: the event follows on the clock, not inside its call.
  later(life_, 0, [this] {
    if (events_.screenPresented) events_.screenPresented();
  });
}

// Reached only from the load timer, so the event can be raised directly, unlike in
// showInterstitial().
void SimBannerAds::present() {
  state_ = Interstitial::Showing;
  observer_.notify();
  if (events_.screenPresented) events_.screenPresented();
}

void SimBannerAds::closeInterstitial() {
  if (state_ != Interstitial::Showing) return;
  state_ = Interstitial::None;
  observer_.notify();
  if (events_.screenDismissed) events_.screenDismissed();
}

// ---- Video ----
void SimVideoAds::configure(const std::string& appId, const std::string& zoneId) {
  appId_ = appId;
  zone_ = zoneId;
}

void SimVideoAds::emit(VideoEventType t, std::optional<VideoAd> ad, std::optional<std::string> zone) {
  if (handler_) handler_(VideoEvent{t, std::move(ad), std::move(zone)});
}

void SimVideoAds::emitLater(VideoEventType t, std::optional<VideoAd> ad, std::optional<std::string> zone) {
  later(life_, 0, [this, t, ad, zone] { emit(t, ad, zone); });
}

void SimVideoAds::request(const std::string& zoneId) {
  ++requests_;
  // A joined request still counts in requests_, but its zoneId is dropped: the answer names the
  // zone of the first request.
  if (requestTimer_ && clock().active(requestTimer_)) return;
  requestTimer_ = later(life_, settings_.videoLoadMs, [this, zoneId] {
    requestTimer_ = 0;
    SimOutcome o = take(next_);
    if (o == SimOutcome::Never) return;  // no answer: nothing more comes of this request
    if (o == SimOutcome::Fail) {
      emit(VideoEventType::RequestNotFilled, std::nullopt, zoneId);
      return;
    }
    // Each fill gets a new serial and replaces the ad held before. After fills 1 and 2, show()
    // ignores the ad with serial 1.
    ready_ = VideoAd{zoneId, ++serial_};
    // The event carries a copy, so a handler may call show(), which empties ready_, and still hold
    // its ad.
    emit(VideoEventType::RequestFilled, ready_, std::nullopt);
  });
}

void SimVideoAds::show(const VideoAd& ad) {
  if (playing_ || !ready_ || ready_->serial != ad.serial || ready_->zoneId != ad.zoneId) return;
  playing_ = ready_;
  ready_.reset();
  secondsLeft_ = settings_.videoSeconds;
  observer_.notify();
  std::weak_ptr<int> alive = life_;
  // later() fires once, so the repeating countdown carries its own lifetime test. With
  // videoSeconds 5, the fifth tick, at 5000 ms, brings secondsLeft_ to 0, stops the interval and
  // makes the video closable.
  countdown_ = clock().setInterval(1000, [this, alive] {
    if (!alive.lock()) return;
    if (--secondsLeft_ <= 0) {
      clock().clear(countdown_);
      countdown_ = 0;
    }
    observer_.notify();
  });
  // With a length of zero or less the video is closable at once and needs no ticks.
  if (secondsLeft_ <= 0) {
    clock().clear(countdown_);
    countdown_ = 0;
  }
  emitLater(VideoEventType::Opened, playing_, std::nullopt);
}

void SimVideoAds::closeVideo() {
  if (!closable()) return;
  // The ad is copied out and playing_ emptied before Closed is raised, so the handler can show
  // another ad straight away.
  std::optional<VideoAd> ad = playing_;
  playing_.reset();
  observer_.notify();
  // Inside the player's tap: what the game does on a close (opening a page) is part of that tap.
  emit(VideoEventType::Closed, ad, std::nullopt);
}

// ---- Push ----
void SimPush::init(const std::string& appId, const std::string& senderNumber, bool autoRegister) {
  if (!autoRegister) return;
  // A repeated init restarts the wait, and only the latest ids are registered.
  clock().clear(timer_);
  timer_ = later(life_, settings_.pushTokenMs, [this, appId, senderNumber] {
    timer_ = 0;
    if (failNext_) {
      failNext_ = false;
      if (events_.registrationFailed) events_.registrationFailed("sim-1", "the device could not be registered");
      return;
    }
    // A token of the form the transport hands out: 64 hex digits, derived from the ids.
    uint64_t h = 1469598103934665603ull;
    std::string t;
    // Each round adds 16 digits, so rounds 0 to 3 make the 64. h carries over between rounds, and
    // the same ids always give the same token.
    for (int round = 0; t.size() < 64; ++round) {
      for (char c : appId + ":" + senderNumber + ":" + std::to_string(round))
        h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
      static const char* hex = "0123456789abcdef";
      // Lowest four bits first: a hash ending in 2f adds "f2" at the start of its 16 digits.
      for (int i = 0; i < 16; ++i) t += hex[(h >> (i * 4)) & 15];
    }
    token_ = t;
    if (events_.tokenRegistered) events_.tokenRegistered(token_);
  });
}

void SimPush::deliver(const std::string& type, const std::string& payload, int badge, const std::string& title) {
  if (events_.notification) events_.notification(type, payload, badge, title);
}

// ---- Rating ----
void SimRating::showRatingsPageNow() {
  if (!prompt_) return;  // never created: nothing to rate
  if (auto* b = Engine::current().services().browser) b->open(settings_.ratingPagePrefix + prompt_->appId);
}

}  // namespace pf
