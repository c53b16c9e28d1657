// Simulated outside services that behave like the real ones on the engine's clock: a banner and
// interstitial service, a video ad service, push registration and a rating service. They keep what a
// player would see (a banner strip, a full-screen card with a close control, a video with a
// countdown); the game's service layer draws it and hands the player's taps back. Tests steer them
// (fill or fail the next request, refuse the next load, fail the next push registration).
//
// Events reach the game from the clock (a load that finishes, a countdown) or from the player's tap
// on a service's own control, never from inside the game's own call to the service.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/scheduler.h"
#include "platform/services.h"

namespace pf {

struct SimSettings {
  int64_t bannerLoadMs = 1200;        // a banner request until the strip shows
  int64_t interstitialLoadMs = 1500;  // an interstitial load until it is ready
  int64_t videoLoadMs = 2000;         // a video request until it is filled
  int videoSeconds = 5;               // the video's countdown before its close control appears
  int64_t pushTokenMs = 800;          // push initialisation until the token is registered
  int bannerWidth = 320, bannerHeight = 50;
  std::string ratingPagePrefix;  // the store's rating page, up to the app id
  std::string version = "sim-1.0";
};

// Timer callbacks of a simulated service hold one of these weakly: a service that is gone is not
// called back.
using SimLife = std::shared_ptr<int>;

// Outcome of the next answer a test wants (to the request outstanding, else the next one): filled,
// failed, or never answered (a service that stays silent, as with no network behind it). Each
// applies to one answer; then Fill again.
enum class SimOutcome { Fill, Fail, Never };

// One observer of what the simulated services show (the game's service layer). It is held weakly:
// an observer that goes away simply stops being told, whichever of the two goes first.
class SimObserver {
 public:
  using Fn = std::function<void()>;
  void set(std::weak_ptr<Fn> fn) { fn_ = std::move(fn); }
  void notify() const {
    if (auto f = fn_.lock(); f && *f) (*f)();
  }

 private:
  std::weak_ptr<Fn> fn_;
};

class SimBannerAds : public BannerAds {
 public:
  enum class Interstitial { None, Loading, Loaded, Showing };
  SimBannerAds(const SimSettings& settings, SimObserver& observer) : settings_(settings), observer_(observer) {}

  bool supported() const override { return true; }
  std::string version() const override { return settings_.version; }
  void init(const std::string& adUnitId) override;
  void subscribe(BannerEvents events) override { events_ = std::move(events); }
  void showBanner(BannerKind kind, HAlign h, VAlignment v, const std::string& adUnitId) override;
  void destroyBanner() override;
  // Refused at once while an interstitial is loading or showing, or when a test asked for it.
  bool loadInterstitial(const std::string& adUnitId, bool autoShow) override;
  bool interstitialLoaded() const override { return state_ == Interstitial::Loaded; }
  void showInterstitial() override;

  // What the player sees.
  bool bannerShown() const { return bannerShown_; }
  BannerKind bannerKind() const { return bannerKind_; }
  Interstitial interstitial() const { return state_; }
  bool initialised() const { return !initId_.empty(); }
  // The player tapped the interstitial's close control.
  void closeInterstitial();

  // Steering.
  void nextBanner(SimOutcome o) { nextBanner_ = o; }
  void nextInterstitial(SimOutcome o) { nextInterstitial_ = o; }
  void refuseNextLoad() { refuseNext_ = true; }
  int bannerRequests() const { return bannerRequests_; }
  SimObserver& observer() { return observer_; }

 private:
  void present();
  const SimSettings& settings_;
  SimObserver& observer_;
  BannerEvents events_;
  std::string initId_;
  bool bannerShown_ = false;
  BannerKind bannerKind_ = BannerKind::Smart;
  TimerId bannerTimer_ = 0, interstitialTimer_ = 0;
  Interstitial state_ = Interstitial::None;
  bool autoShow_ = false;
  SimOutcome nextBanner_ = SimOutcome::Fill, nextInterstitial_ = SimOutcome::Fill;
  bool refuseNext_ = false;
  int bannerRequests_ = 0;
  SimLife life_ = std::make_shared<int>(0);
};

class SimVideoAds : public VideoAds {
 public:
  SimVideoAds(const SimSettings& settings, SimObserver& observer) : settings_(settings), observer_(observer) {}

  bool supported() const override { return true; }
  void subscribe(std::function<void(const VideoEvent&)> handler) override { handler_ = std::move(handler); }
  void configure(const std::string& appId, const std::string& zoneId) override;
  // One answer per request: a request while one is outstanding joins it.
  void request(const std::string& zoneId) override;
  // Plays the ad last filled; an ad that was already shown, or another zone's, is not played.
  void show(const VideoAd& ad) override;

  // What the player sees.
  bool playing() const { return playing_.has_value(); }
  int secondsLeft() const { return secondsLeft_; }
  bool closable() const { return playing() && secondsLeft_ <= 0; }
  const std::optional<VideoAd>& ready() const { return ready_; }
  bool configured() const { return !appId_.empty(); }
  // The player tapped the video's close control (only there once the countdown has ended).
  void closeVideo();

  // Steering.
  void nextRequest(SimOutcome o) { next_ = o; }
  int requests() const { return requests_; }
  SimObserver& observer() { return observer_; }

 private:
  void emit(VideoEventType t, std::optional<VideoAd> ad, std::optional<std::string> zone);
  void emitLater(VideoEventType t, std::optional<VideoAd> ad, std::optional<std::string> zone);
  const SimSettings& settings_;
  SimObserver& observer_;
  std::function<void(const VideoEvent&)> handler_;
  std::string appId_, zone_;
  TimerId requestTimer_ = 0, countdown_ = 0;
  std::optional<VideoAd> ready_, playing_;
  int secondsLeft_ = 0;
  int serial_ = 0;
  int requests_ = 0;
  SimOutcome next_ = SimOutcome::Fill;
  SimLife life_ = std::make_shared<int>(0);
};

class SimPush : public Push {
 public:
  explicit SimPush(const SimSettings& settings) : settings_(settings) {}
  bool supported() const override { return true; }
  bool notificationsAvailable() const override { return available; }
  void init(const std::string& appId, const std::string& senderNumber, bool autoRegister) override;
  void subscribe(PushEvents events) override { events_ = std::move(events); }

  // A notification arriving while the game is in front.
  void deliver(const std::string& type, const std::string& payload, int badge, const std::string& title);
  // Steering.
  bool available = true;
  void failNextRegistration() { failNext_ = true; }
  const std::string& token() const { return token_; }

 private:
  const SimSettings& settings_;
  PushEvents events_;
  TimerId timer_ = 0;
  bool failNext_ = false;
  std::string token_;
  SimLife life_ = std::make_shared<int>(0);
};

class SimRating : public Rating {
 public:
  explicit SimRating(const SimSettings& settings) : settings_(settings) {}
  bool supported() const override { return true; }
  std::string version() const override { return settings_.version; }
  void create(const RatingPrompt& prompt) override { prompt_ = prompt; }
  void subscribe(RatingEvents events) override { events_ = std::move(events); }
  void launched() override { ++launches_; }
  // Opens the store's rating page for the app id the prompt was created with, in the engine's browser.
  void showRatingsPageNow() override;

  int launches() const { return launches_; }
  const std::optional<RatingPrompt>& prompt() const { return prompt_; }

 private:
  const SimSettings& settings_;
  std::optional<RatingPrompt> prompt_;
  RatingEvents events_;
  int launches_ = 0;
};

// The four simulated services, handed to a backend's service set with install().
struct SimServices {
  explicit SimServices(SimSettings s = {})
      : settings(std::move(s)),
        banner(settings, observer),
        video(settings, observer),
        push(settings),
        rating(settings) {}
  SimSettings settings;
  SimObserver observer;
  SimBannerAds banner;
  SimVideoAds video;
  SimPush push;
  SimRating rating;
  void install(Services& set) {
    set.banner = &banner;
    set.video = &video;
    set.push = &push;
    set.rating = &rating;
  }
};

}  // namespace pf
