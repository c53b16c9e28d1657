// Ads: the root controller. One per process; the root of everything shown; its steps are the screens
// and scenes, its fields the per-game and play state, its operations the game's named entry points.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/clip.h"
#include "platform/scheduler.h"
#include "platform/services.h"
#include "platform/text.h"

namespace game {

// Frames of the controller's steps.
constexpr int kStartupFrame = 1;
constexpr int kPlaypageFrame = 2;
constexpr int kInstructionFrame = 3;
constexpr int kMainFrame = 4;        // "main"; "f1".."f39" follow on frames 5..43
constexpr int kLastSceneFrame = 43;  // "f39"
constexpr int kFinalFrame = 44;      // "finalpages"
constexpr int kItemCount = 42;       // item kinds and inventory slots

// The two break clips of the ad-break overlay `nMc`.
constexpr int kBreakFrames = 122;         // AdBreakClip: its last frame brings the interstitial
constexpr int kVideoBreakFrames = 100;    // VideoBreakClip: its last frame ends the break
constexpr int kVideoBreakShowFrame = 97;  // VideoBreakClip: the video is asked for here

// The loop heard during play (the sound table, art/sounds.h, says how it sounds).
inline constexpr const char* kRoomTone = "room";

// What timer_txt shows at the start of a game, before the first counted second.
inline constexpr const char* kClockStartText = "00:00";

class Ads : public pf::Clip {
 public:
  Ads();
  ~Ads() override;

  // ---- Controller fields (play state and the advertising switch) ----
  bool adFree = false;                         // advertising off; read from storage at creation
  std::unique_ptr<pf::SharedStore> sharedObj;  // the store "adFreeVux"
  pf::TimerId gid = 0;                         // the play clock's interval
  pf::TimerId tInt = 0;                        // the ad countdown's interval
  bool adStatus = false;                       // the break clip is held for a background spell
  bool hasWifi = false, hasMobile = false;     // last connectivity test
  bool soundMuted = false;                     // read from the store at creation; the mute control
  bool soundAway = false;                      // all sound stopped for a background spell

  // Per-game fields.
  std::vector<std::shared_ptr<pf::Node>> array;  // slots in the bar, newest first
  bool coomonboo = false;                        // a slot press or a drag is being handled
  bool abcdefgh = false;                         // a drop's settle delay is running
  // The proxy `called` on a journey of its own (flying back, or an item flying into the bar) and what
  // its arrival does. It makes one journey at a time: a new one, or a drag, ends the old one first.
  enum class Journey { None, FlyBack, PickUp, ShortFlight };
  Journey journey = Journey::None;
  std::function<void()> journeyEnd;
  bool movePending = false;    // a scene change waits out its 200 ms
  bool dropOnPointer = false;  // a release fell in the settle delay: the item stays on
                               // the pointer, presses held off, until the next release
  bool once = false;           // the first entry into "main" of this game is made
  int score = 0;               // 7 points per counted second
  int timerunss = 0;           // counted seconds
  int total = kItemCount;
  int valx = 0, valy = 0;      // pointer at the last slot press
  bool DragClip = false;       // the examine panel is open
  bool gametimeStart = false;  // play is in progress
  bool gametimePause = false;  // paused by the player
  bool timedeactive = false;   // in the background during play
  bool gameStatus = false;     // a game has ended in this run
  double timeCnt = 0;          // seconds to the next ad break
  std::string min, sec;        // parts of the clock text
  pf::TextFormat scoreFormat;  // the end screen's score format

  // Advertising state (for the process).
  bool smartVis1 = false, smartVis2 = false;
  std::optional<pf::VideoAd> interstitialVideoAd;
  bool RequestFilled = false;
  // An interstitial or a video covers the game (presented, not yet dismissed); the two can overlap.
  bool interstitialOnScreen = false, videoOnScreen = false;
  bool fullScreenAd() const { return interstitialOnScreen || videoOnScreen; }
  std::string zoneStr;

  // ---- The input gate: two states, the latest call wins ----
  // Closing it first ends a running fly-back (whose end would open it again under the new work);
  // while a scene change is pending it stays closed until the move (docs/TIMING.md).
  void DisabledFunc();
  void EnabledFunc();
  bool gateOpen() const { return mouseChildren; }

  // ---- Screen flow ----
  void playNow1();         // play_btn: to the instructions
  void nxtpage();          // next_btns: play begins, to "main"
  void playNow();          // again_btn: restart, to the menu
  void resetvaribl();      // the per-game fields back to their start values
  void coomonfunscalls();  // first entry into play of a game (guarded by `once`)
  void allremovedfuns();   // end of play: clock stopped, play handlers withdrawn
  void blockAdsFun() {}    // blockAds does nothing

  // ---- Sound ----
  // All sound stops: going to the background, the hint offer, the offline pop-up. Until play goes
  // on again (soundHeld() false) nothing new is heard, and the room tone comes back with the next
  // scene entered.
  void stopAllSound();
  bool soundHeld() const;
  void roomTone();  // the room tone plays while a game is in progress
  void muteFun();   // mute_btn: mute or unmute, remembered in the store

  // ---- The saved game (bodies in saves/) ----
  // The game in progress is kept in the store "savedGame" (shell/stored_keys.h): written whenever
  // it changes at a moment of rest, and on going to the background; the menu offers to continue it.
  std::unique_ptr<pf::SharedStore> saveStore;
  std::string savedText;         // the save as stored now ("" for none to continue)
  std::string restingGame;       // the game's part of a save, as at the last moment of rest in play
  bool saveWriteFailed = false;  // said once per run
  pf::TimerId keepId = 0;        // the keeper's look at the game (a repeating interval)
  void openSavedGame();          // creation: reads the save; a bad one is passed over with one line
  void keepSavedGame();          // the start-up step: the keeper's interval and its background watch
  void keepNow();                // a look: at rest in play, a changed game is written
  void saveOnBackground();       // going to the background: the last rest, with the clock as it is now
  void saveFreshGame();          // play begins: the new game replaces the save
  void dropSavedGame();          // the end screen: nothing to continue
  bool hasSavedGame() const { return !savedText.empty(); }
  void continueGame();  // continue_btn: play resumes where the save left it

  // ---- Play clock and pause ----
  void gametimer();  // one tick of the play clock
  void showClock();  // min, sec and timer_txt from timerunss
  void pauseGame();  // toggles the pause

  // ---- Lifecycle ----
  void handleActivate();
  void handleDeactivate();
  void onResume();
  void handleKeys() {}  // device keys keep the platform's default handling
  void onNetwork_ChangeHandler() { isConnectionOn(); }

  // ---- Play handlers: bodies in assembly/handlers.cpp, each a direct call to the folder that owns it ----
  void Right_btnFun(pf::Event& e);
  void Left_btnFun(pf::Event& e);
  void Down_btnFun(pf::Event& e);
  void pannalscontentclicks(pf::Event& e);
  void hitfunscheck(pf::Event& e);
  void walk_fun(pf::Event& e);
  void inventrys();

  // ---- Inventory bar, drop, counted stacks, examine panel (bodies in inventory/) ----
  struct DropDelay {
    pf::TimerId id;
    int64_t due;
    std::function<void()> fn;
  };
  std::vector<DropDelay> dropDelays;   // pending, in the order they were set
  std::weak_ptr<pf::Node> anothermov;  // the slot last pressed
  int ans = 0;                         // its item number, from its name
  void subtakeInv(int N);              // hands item N to the player: the pick-up flight into place 0 of the bar
  void funloop();                      // reflows the bar
  void allhidefun();                   // flies the proxy back to the press point
  void showobjects();                  // the end of the fly-back
  void startJourney(Journey j, std::function<void()> end);  // ends a journey still under way first
  void arrive();                                            // the last leg is over: the arrival's effects
  void finishJourney();                                     // a journey under way ends at once, arriving
  void finishFlyBack() {                                    // the same, only for a fly-back
    if (journey == Journey::FlyBack) finishJourney();
  }
  // The delays a drop sets (the set's completion, the settle with its group completions): kept so
  // that leaving the scene runs them first instead of losing them (settleDrops).
  void afterDrop(int64_t ms, std::function<void()> fn);
  void settleDrops();
  // Everything the current scene still owes before it goes away: the drop delays run, every prop
  // movement reaches its end (a kept tool's door hands the tool back), a fly-back ends.
  void settleScene();
  void coomonremo();    // the dragged item is used up
  void boolabcdstru();  // the settle delay is over: release guard cleared, group completions
  void crowbarfun();    // a crowbar door finished opening
  void hammerfun();     // a hammer door finished opening
  void obj33TakeFun();  // named removals from the bar
  void obj20TakeFun();
  void mummyfun();
  void mugfun();
  void dollfun();
  void ganfun();
  void paperfun();
  void magnetfun();
  void jarfun();
  void btncloserfuns();  // the examine panel's close button
  void arr_Fun();        // the bar's scroll arrows: arming, Up, Down, end of a step
  void udown_fun();
  void ddown_fun();
  void endFun();
  // Counted stacks: badge refresh, one piece off for a drag, one piece back after a miss.
  void LordtextFun();
  void LiontextFun();
  void KnifetextFun();
  void BiscuttextFun();
  void KombutextFun();
  void SticktextFun();
  void LordCountFun1();
  void LionCountFun1();
  void KnifeCountFun1();
  void BiscutCountFun1();
  void KombuCountFun1();
  void StickCountFun1();
  void LordCountFun2();
  void LionCountFun2();
  void KnifeCountFun2();
  void BiscutCountFun2();
  void KombuCountFun2();
  void StickCountFun2();
  // Counted sets: the short flight of a piece whose stack is already carried (start, shrink, end),
  // the take check right after a placement, the completion 100 ms after it (the lords have none).
  void startPieceFlight(int item);  // the short flight of a piece of the set with stack item `item`
  void LordStartFun1();
  void LionStartFun1();
  void KnifeStartFun1();
  void BiscutStartFun1();
  void KombuStartFun1();
  void StickStartFun1();
  void LordStartTween1();
  void LionStartTween1();
  void KnifeStartTween1();
  void BiscutStartTween1();
  void KombuStartTween1();
  void StickStartTween1();
  void LordStartTween2();
  void LionStartTween2();
  void KnifeStartTween2();
  void BiscutStartTween2();
  void KombuStartTween2();
  void StickStartTween2();
  void LordTakeFun();
  void LionTakeFun();
  void KnifeTakeFun();
  void BiscutTakeFun();
  void KombuTakeFun();
  void StickTakeFun();
  void Lion_Fun();
  void Knife_Fun();
  void Biscut_Fun();
  void Kombu_Fun();
  void Stick_Fun();

  // ---- Outside services (services/) ----
  void BannerAdsSetup();
  void PushSetup();
  void setupPushService();
  void RatePromptSetup();
  void VideoAdsSetup();
  void preloadInterstitialAd();
  void showInterstitialAd();
  void showPendingInterstitial();
  void showSmartBanner();
  void showAdBottomCenter();
  void banner_new();
  void destroyAd();
  void VideoRequestFun();
  void VideoAdFun();
  void handleInterstitialEvent(const pf::VideoEvent& e);
  void initAds();
  void timerFun();
  void restartAdTick();  // stops the running countdown tick and starts a new one
  // A break's interstitial (AdBreakClip's last frame): the preloaded one at once when the service has
  // it, else one loaded and shown when it arrives.
  void breakInterstitial();
  // A break begins as the video break (VideoBreakClip) when a video is ready and no interstitial is.
  bool videoBreakDue() const;
  void isConnectionOn();
  void okBtnFun();  // the offline pop-up's button quits
  void rateAppFun();
  void showRatingsPageNow();
  void morefun();
  void policyfun();
  // The hint offer: walk_fun's body, the dialog's yes and no, the decision, and the close step.
  void hintOffer();
  void videocall_Fun();
  void videoNo_Fun();
  void playVideo();
  void hintVideoClosed();

  // The HUD's ad-break overlay when it exists and runs a break: at "adv" (the interstitial break,
  // AdBreakClip) or at "video" (the video break, VideoBreakClip).
  bool adBreakRunning() const;

  void onFrame(int frame) override;

 private:
  void readAdvertisingSwitch();
  void readMute();
  void startupStep();
  void playpageSetup();
  void instructionSetup();
  void mainSetup();
  void sceneSetup(const std::string& label);
  void finalSetup();
  void registerScreenButtons();  // blockAds and rateBtn on press
  pf::Clip* clipChild(const std::string& name) const { return childAs<pf::Clip>(name); }
};

// The controller of this process (for props and clips that call back into it by name).
Ads& ads();
bool adsExists();

// The label of a step's frame ("" for the start-up step) and the frame of a label (0 if none).
std::string labelOfFrame(int frame);
int frameOfLabel(const std::string& label);

}  // namespace game
