// Interfaces of the outside world that the game talks to: storage, network information, the
// external browser, sound, the host system and its lifecycle, the diagnostic log, and the ad,
// video, push and rating services. Each has a null implementation here; backends supply real or
// simulated ones.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace pf {

// ---- Diagnostic log ---------------------------------------------------------------------------
class Log {
 public:
  virtual ~Log() = default;
  virtual void line(const std::string& text) = 0;
};

// Keeps every line (the runner's dump shows them) and optionally echoes them to a sink.
class MemoryLog : public Log {
 public:
  void line(const std::string& text) override {
    lines.push_back(text);
    if (echo) echo(text);
  }
  std::vector<std::string> lines;
  std::function<void(const std::string&)> echo;
};

// ---- Local key-value storage ------------------------------------------------------------------
// A named store of string values with an explicit write-out.
class SharedStore {
 public:
  virtual ~SharedStore() = default;
  virtual std::optional<std::string> get(const std::string& key) const = 0;
  virtual void set(const std::string& key, const std::string& value) = 0;
  // Takes the key out of the store (nothing when it is not there); flush() writes that out.
  virtual void erase(const std::string& key) = 0;
  // Writes the store out; false when that failed.
  virtual bool flush() = 0;
  // False when the stored contents exist but could not be read (no permission, an I/O error, not a
  // plain file): writing back would replace values never seen, so flush() leaves them as they are
  // and returns false. A store never written, or one whose contents are damaged, may be written back.
  virtual bool mayWriteBack() const { return true; }
};

// A store that keeps its values in a map; each kind of store says in flush() where they are kept.
class MapStore : public SharedStore {
 public:
  explicit MapStore(std::map<std::string, std::string> values = {}, bool mayWriteBack = true)
      : values_(std::move(values)), mayWriteBack_(mayWriteBack) {}
  std::optional<std::string> get(const std::string& key) const override {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
  }
  void set(const std::string& key, const std::string& value) override { values_[key] = value; }
  void erase(const std::string& key) override { values_.erase(key); }
  bool mayWriteBack() const override { return mayWriteBack_; }

 protected:
  std::map<std::string, std::string> values_;
  bool mayWriteBack_;
};

class Storage {
 public:
  virtual ~Storage() = default;
  // Opens (or creates) the store with this name. A store whose contents are damaged opens empty and
  // may be written back; one whose contents cannot be read opens empty with mayWriteBack() false.
  // In both cases `diagnostic` says why.
  virtual std::unique_ptr<SharedStore> open(const std::string& name, std::string* diagnostic) = 0;
};

// Stores are small flat JSON objects. Before parsing one, a store checks that no array or object in
// the text is nested deeper than this (brackets inside strings do not count), so that hostile
// contents cannot run a parser out of stack; deeper text counts as damaged.
inline constexpr int kStoreNestingLimit = 32;
bool jsonNestingWithin(const std::string& text, int limit);

// Values live for the process only.
class MemoryStorage : public Storage {
 public:
  std::unique_ptr<SharedStore> open(const std::string& name, std::string* diagnostic) override;
  std::map<std::string, std::map<std::string, std::string>> data;
};

// ---- Network information ----------------------------------------------------------------------
struct NetInterface {
  std::string name;
  bool active = false;
};

class Network {
 public:
  virtual ~Network() = default;
  virtual bool listingSupported() const = 0;
  virtual std::vector<NetInterface> interfaces() const = 0;
  // Called on the game thread whenever the network configuration changes.
  virtual void onChange(std::function<void()> fn) { changed_ = std::move(fn); }
  void notifyChange() {
    if (changed_) changed_();
  }

 protected:
  std::function<void()> changed_;
};

// A network that the backend or a test sets by hand.
class FixedNetwork : public Network {
 public:
  bool listingSupported() const override { return supported; }
  std::vector<NetInterface> interfaces() const override { return list; }
  void setOnline(bool on) {
    list = on ? std::vector<NetInterface>{{"eth0", true}} : std::vector<NetInterface>{{"eth0", false}};
    notifyChange();
  }
  bool supported = true;
  std::vector<NetInterface> list{{"eth0", true}};
};

// ---- External browser, sound -----------------------------------------------------------------
class Browser {
 public:
  virtual ~Browser() = default;
  // Opens the address in the external browser, in a new window: a web address, or one of the pages
  // that ship with the game by name (ownPageName), which each host finds where it keeps them.
  virtual void open(const std::string& url) = 0;
};

// The name of a page shipped with the game, as the settings hold it: letters, digits, '-' and '_'
// ending ".html", with an optional fragment of the same letters ("walkthrough.html#ladder"). No
// folder, no scheme: a host can only ever open its own pages folder's files with it.
bool ownPageName(const std::string& url);

class RecordingBrowser : public Browser {
 public:
  void open(const std::string& url) override { opened.push_back(url); }
  std::vector<std::string> opened;
};

// The sound: effects and one loop, by name (the game's sound table says what each name sounds
// like), a master volume and mute. Calls come from the game thread and never wait: a backend that
// mixes on a thread of its own only posts them there.
class Sound {
 public:
  virtual ~Sound() = default;
  // Plays a one-shot effect once, over whatever already plays.
  virtual void play(const std::string& /*effect*/) {}
  // Starts the loop (fading in); a loop already running under that name goes on unchanged, another
  // one gives way to it. stopLoop fades the loop out.
  virtual void startLoop(const std::string& /*loop*/) {}
  virtual void stopLoop() {}
  // Master volume 0..1, and mute on top of it; both change with a short ramp.
  virtual void setVolume(double /*volume*/) {}
  virtual void setMuted(bool /*muted*/) {}
  // Every effect and the loop fade out at once.
  virtual void stopAll() = 0;
};

class SilentSound : public Sound {
 public:
  void stopAll() override { ++stops; }
  int stops = 0;
};

// A sound that plays nothing and keeps what it was asked: the sound of the null services. The state
// dump shows what was heard since the player's last action (the script runner marks each action),
// what still sounds, the loop and the mute.
class RecordingSound : public Sound {
 public:
  // How long an effect sounds in ms (0 for a name it does not know); time is the current engine's.
  using LengthFn = int64_t (*)(const std::string&);
  // By default, the lengths given to useLengths.
  explicit RecordingSound(LengthFn lengthMs = nullptr) : lengthMs_(lengthMs) {}
  // How long each effect sounds, for every recording sound made with the defaults (the game's
  // sound table says; set once by the composition root).
  static void useLengths(LengthFn lengthMs);

  void play(const std::string& effect) override;
  void startLoop(const std::string& loop) override { loop_ = loop; }
  void stopLoop() override { loop_.clear(); }
  void setVolume(double v) override { volume_ = v; }
  void setMuted(bool m) override { muted_ = m; }
  void stopAll() override;

  // A new action of the player begins: what is heard from now on is listed afresh.
  void newMoment() { heard_.clear(); }
  // The effects played since the last newMoment, in order (the latest kLimit of them).
  const std::vector<std::string>& heard() const { return heard_; }
  // The effects still sounding now, in the order they started.
  std::vector<std::string> sounding() const;
  const std::string& loop() const { return loop_; }
  bool muted() const { return muted_; }
  double volume() const { return volume_; }
  int stops = 0;  // how often all sound was stopped

  static constexpr size_t kLimit = 32;

 private:
  struct Voice {
    std::string effect;
    int64_t until;
  };
  int64_t now() const;
  LengthFn lengthMs_;
  std::vector<std::string> heard_;
  std::vector<Voice> voices_;
  std::string loop_;
  bool muted_ = false;
  double volume_ = 1;
};

// ---- The host system and the application lifecycle -------------------------------------------
enum class LifecycleEvent { Activate, Deactivate, WindowActivated, Key, Invoke };

class System {
 public:
  virtual ~System() = default;
  // "ARM" on phones and tablets, otherwise the host's own family ("x86", "x86_64", ...).
  virtual std::string processorFamily() const = 0;
  virtual void keepAwake(bool on) = 0;
  virtual void quit() = 0;
  // Handlers the game registers; the backend fires the events.
  void on(LifecycleEvent e, std::function<void(const std::string&)> fn) { handlers_[e] = std::move(fn); }
  bool registered(LifecycleEvent e) const { return handlers_.count(e) != 0; }
  // Watchers see an event on every host, whatever the game registered for it, before its handler
  // runs (the saved game is written when the application goes to the background).
  void watch(LifecycleEvent e, std::function<void()> fn) { watchers_[e].push_back(std::move(fn)); }
  // Runs the watchers, then the registered handler, if any. `detail` is the key name for Key events.
  void fire(LifecycleEvent e, const std::string& detail = "") {
    if (auto w = watchers_.find(e); w != watchers_.end())
      for (auto& fn : w->second) fn();
    auto it = handlers_.find(e);
    if (it != handlers_.end()) it->second(detail);
  }

 private:
  std::map<LifecycleEvent, std::function<void(const std::string&)>> handlers_;
  std::map<LifecycleEvent, std::vector<std::function<void()>>> watchers_;
};

class FixedSystem : public System {
 public:
  explicit FixedSystem(std::string family = "x86_64") : family(std::move(family)) {}
  std::string processorFamily() const override { return family; }
  void keepAwake(bool on) override { awake = on; }
  void quit() override { quitRequested = true; }
  std::string family;
  bool awake = false;
  bool quitRequested = false;
};

// ---- Banner and interstitial ads ---------------------------------------------------------------
enum class BannerKind { Smart, Standard };
enum class HAlign { Left, Center, Right };
enum class VAlignment { Top, Center, Bottom };

struct BannerEvents {
  std::function<void(bool interstitial)> failedToReceive;
  std::function<void(bool interstitial, int width, int height)> received;
  std::function<void()> screenPresented;
  std::function<void()> screenDismissed;
  std::function<void()> leftApplication;
};

class BannerAds {
 public:
  virtual ~BannerAds() = default;
  virtual bool supported() const = 0;
  virtual std::string version() const = 0;
  virtual void init(const std::string& adUnitId) = 0;
  virtual void subscribe(BannerEvents events) = 0;
  virtual void showBanner(BannerKind kind, HAlign h, VAlignment v, const std::string& adUnitId) = 0;
  virtual void destroyBanner() = 0;
  // Loads an interstitial, showing it once loaded when `autoShow`; false when refused at once.
  virtual bool loadInterstitial(const std::string& adUnitId, bool autoShow) = 0;
  virtual bool interstitialLoaded() const = 0;
  virtual void showInterstitial() = 0;
};

class NullBannerAds : public BannerAds {
 public:
  bool supported() const override { return false; }
  std::string version() const override { return "none"; }
  void init(const std::string&) override {}
  void subscribe(BannerEvents) override {}
  void showBanner(BannerKind, HAlign, VAlignment, const std::string&) override {}
  void destroyBanner() override {}
  bool loadInterstitial(const std::string&, bool) override { return false; }
  bool interstitialLoaded() const override { return false; }
  void showInterstitial() override {}
};

// ---- Video ads ---------------------------------------------------------------------------------
struct VideoAd {
  std::string zoneId;
  int serial = 0;
};

enum class VideoEventType {
  Clicked,
  Closed,
  Expiring,
  InAppPurchase,
  LeftApplication,
  Opened,
  RequestFilled,
  RequestNotFilled
};

struct VideoEvent {
  VideoEventType type;
  std::optional<VideoAd> ad;
  std::optional<std::string> zone;
};

class VideoAds {
 public:
  virtual ~VideoAds() = default;
  virtual bool supported() const = 0;
  virtual void subscribe(std::function<void(const VideoEvent&)> handler) = 0;
  virtual void configure(const std::string& appId, const std::string& zoneId) = 0;
  virtual void request(const std::string& zoneId) = 0;
  virtual void show(const VideoAd& ad) = 0;
};

class NullVideoAds : public VideoAds {
 public:
  bool supported() const override { return false; }
  void subscribe(std::function<void(const VideoEvent&)>) override {}
  void configure(const std::string&, const std::string&) override {}
  void request(const std::string&) override {}
  void show(const VideoAd&) override {}
};

// ---- Push notifications -------------------------------------------------------------------------
struct PushEvents {
  std::function<void(const std::string& token)> tokenRegistered;
  std::function<void(const std::string& errorId, const std::string& message)> registrationFailed;
  std::function<void(const std::string& alert)> alertDismissed;
  // type, raw payload, badge, title
  std::function<void(const std::string&, const std::string&, int, const std::string&)> notification;
};

class Push {
 public:
  virtual ~Push() = default;
  virtual bool supported() const = 0;
  virtual bool notificationsAvailable() const = 0;
  virtual void init(const std::string& appId, const std::string& senderNumber, bool autoRegister) = 0;
  virtual void subscribe(PushEvents events) = 0;
};

class NullPush : public Push {
 public:
  bool supported() const override { return false; }
  bool notificationsAvailable() const override { return false; }
  void init(const std::string&, const std::string&, bool) override {}
  void subscribe(PushEvents) override {}
};

// ---- Rating prompt ------------------------------------------------------------------------------
struct RatingPrompt {
  std::string appId, title, message, rateNow, later, never;
  int conditions[3] = {0, 3, 0};
};

struct RatingEvents {
  std::function<void()> didRate, declined, willNever, notDisplayed, displayed;
};

class Rating {
 public:
  virtual ~Rating() = default;
  virtual bool supported() const = 0;
  virtual std::string version() const = 0;
  virtual void create(const RatingPrompt& prompt) = 0;
  virtual void subscribe(RatingEvents events) = 0;
  virtual void launched() = 0;
  virtual void showRatingsPageNow() = 0;
};

class NullRating : public Rating {
 public:
  bool supported() const override { return false; }
  std::string version() const override { return "none"; }
  void create(const RatingPrompt&) override {}
  void subscribe(RatingEvents) override {}
  void launched() override {}
  void showRatingsPageNow() override {}
};

// ---- The set handed to the game -----------------------------------------------------------------
struct Services {
  Log* log = nullptr;
  Storage* storage = nullptr;
  Network* network = nullptr;
  Browser* browser = nullptr;
  Sound* sound = nullptr;
  System* system = nullptr;
  BannerAds* banner = nullptr;
  VideoAds* video = nullptr;
  Push* push = nullptr;
  Rating* rating = nullptr;
};

// Owns a full set of null/in-memory services; backends replace members as they need.
struct NullServices {
  MemoryLog log;
  MemoryStorage storage;
  FixedNetwork network;
  RecordingBrowser browser;
  RecordingSound sound;
  FixedSystem system;
  NullBannerAds banner;
  NullVideoAds video;
  NullPush push;
  NullRating rating;
  Services set() {
    return Services{&log, &storage, &network, &browser, &sound, &system, &banner, &video, &push, &rating};
  }
};

}  // namespace pf
