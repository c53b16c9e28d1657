// The controller: creation, the start-up step, the screens, the first entry into play, the end of a
// game and the restart, the input gate and the application's background and foreground handling.
#include "shell/ads.h"

#include <stdexcept>

#include "platform/engine.h"
#include "shell/diag.h"
#include "shell/hud_kinds.h"
#include "shell/my_var.h"
#include "shell/scene_hooks.h"
#include "shell/stored_keys.h"
#include "style/style.h"

namespace game {

namespace {
Ads* g_ads = nullptr;
}

Ads& ads() {
  if (!g_ads) throw std::logic_error("no controller");
  return *g_ads;
}
bool adsExists() {
  return g_ads != nullptr;
}

std::string labelOfFrame(int frame) {
  switch (frame) {
    case kPlaypageFrame:
      return "playpage";
    case kInstructionFrame:
      return "instrcutionpage";
    case kMainFrame:
      return "main";
    case kFinalFrame:
      return "finalpages";
    default:
      break;
  }
  if (frame > kMainFrame && frame <= kLastSceneFrame) return "f" + std::to_string(frame - kMainFrame);
  return "";
}

int frameOfLabel(const std::string& label) {
  for (int f = kStartupFrame; f <= kFinalFrame; ++f)
    if (!label.empty() && labelOfFrame(f) == label) return f;
  return 0;
}

// Creation, in order: the advertising switch, banner and interstitial service (unless advertising is
// off), push, rating prompt, video ads. The set-up of every step is the kind's (onFrame below).
Ads::Ads() {
  g_ads = this;
  readAdvertisingSwitch();
  readMute();
  pf::eng().soundHeld = [this] { return soundHeld(); };
  openSavedGame();
  if (!adFree) BannerAdsSetup();  // with advertising off, every blockAds hides itself when created
  PushSetup();
  RatePromptSetup();
  VideoAdsSetup();
}

Ads::~Ads() {
  if (g_ads == this) g_ads = nullptr;
  if (pf::Engine::exists()) pf::eng().soundHeld = nullptr;
}

// The store "adFreeVux": a missing or false adFree is written false and flushed at once; the game
// never writes true. A damaged store opened empty and says why: one line, then false is written.
// A store that exists but cannot be read is left as it is (it may hold true for a later start): one
// line, and this run plays with advertising on.
void Ads::readAdvertisingSwitch() {
  auto* storage = pf::eng().services().storage;
  if (!storage) {
    diag("No local storage on this host; advertising stays on.");
    adFree = false;
    return;
  }
  std::string why;
  sharedObj = storage->open(kStoreName, &why);
  if (sharedObj && !sharedObj->mayWriteBack()) {
    diag("adFreeVux: " + (why.empty() ? std::string("the stored switch cannot be read") : why) +
         "; left as it is, advertising stays on for this run.");
    adFree = false;
    return;
  }
  if (!why.empty()) diag("adFreeVux: " + why);
  if (!sharedObj) {
    adFree = false;
    return;
  }
  auto stored = sharedObj->get(kAdFreeKey);
  if (stored != "true") {
    sharedObj->set(kAdFreeKey, "false");
    if (!sharedObj->flush()) diag("adFreeVux: the advertising switch could not be written.");
  }
  adFree = sharedObj->get(kAdFreeKey) == "true";
}

// The mute beside the advertising switch: "true" mutes; a missing or any other value is not muted
// (and is left as it is until the player presses the mute control).
void Ads::readMute() {
  soundMuted = sharedObj && sharedObj->get(kMutedKey) == "true";
  if (auto* s = pf::eng().services().sound) s->setMuted(soundMuted);
}

// ---- Sound ----
void Ads::stopAllSound() {
  if (auto* s = pf::eng().services().sound) s->stopAll();
}

// Held while the application is in the background, the hint offer is open or the offline pop-up
// shows: work that runs out under them is not heard.
bool Ads::soundHeld() const {
  auto* p = child("popUp");
  return soundAway || MyVar.Hint_clicked || (p && p->visible);
}

void Ads::roomTone() {
  if (gametimeStart) pf::eng().startLoop(kRoomTone);
}

void Ads::muteFun() {
  soundMuted = !soundMuted;
  if (auto* s = pf::eng().services().sound) s->setMuted(soundMuted);
  // A store that could not be read is not written over (readAdvertisingSwitch): the mute lasts this run.
  if (!sharedObj || !sharedObj->mayWriteBack()) return;
  sharedObj->set(kMutedKey, soundMuted ? "true" : "false");
  if (!sharedObj->flush()) diag("adFreeVux: the mute could not be written.");
}

// ---- The input gate ----
void Ads::DisabledFunc() {
  finishFlyBack();
  mouseEnabled = false;
  mouseChildren = false;
}

void Ads::EnabledFunc() {
  if (movePending) return;  // the scene change opens it when it moves
  mouseEnabled = true;
  mouseChildren = true;
}

// ---- Steps ----
void Ads::onFrame(int frame) {
  switch (frame) {
    case kStartupFrame:
      startupStep();
      return;
    case kPlaypageFrame:
      playpageSetup();
      return;
    case kInstructionFrame:
      instructionSetup();
      return;
    case kMainFrame:
      mainSetup();
      return;
    case kFinalFrame:
      finalSetup();
      return;
    default:
      sceneSetup(labelOfFrame(frame));
      return;
  }
}

void Ads::startupStep() {
  auto& s = pf::eng().services();
  if (auto* p = child("popUp")) p->visible = false;
  hasWifi = hasMobile = false;
  if (s.network) {
    if (!s.network->listingSupported()) diag("Network interfaces cannot be listed on this host.");
    for (const auto& i : s.network->interfaces()) diag(i.name + " " + (i.active ? "active" : "inactive"));
  }
  isConnectionOn();
  if (s.network) s.network->onChange([this] { onNetwork_ChangeHandler(); });
  stop();
  // The canvas is stretched to the whole screen and touches arrive as single points: the engine's
  // fixed design canvas and the backends do both.
  gametimePause = gameStatus = timedeactive = gametimeStart = false;
  timeCnt = 0;
  keepSavedGame();
  if (s.system) {
    s.system->on(pf::LifecycleEvent::WindowActivated, [this](const std::string&) { onResume(); });
    // Phones and tablets only: elsewhere the clock never halts for a background spell.
    if (s.system->processorFamily() == "ARM") {
      s.system->on(pf::LifecycleEvent::Activate, [this](const std::string&) { handleActivate(); });
      s.system->on(pf::LifecycleEvent::Deactivate, [this](const std::string&) { handleDeactivate(); });
      s.system->on(pf::LifecycleEvent::Key, [this](const std::string&) { handleKeys(); });
    }
  }
}

void Ads::registerScreenButtons() {
  if (auto* b = child("blockAds")) {
    b->buttonMode = true;
    b->on(pf::EventType::Press, this, &Ads::blockAdsFun);
  }
  if (auto* r = child("rateBtn")) {
    r->buttonMode = true;
    r->on(pf::EventType::Press, this, &Ads::rateAppFun);
  }
}

void Ads::playpageSetup() {
  registerScreenButtons();
  array.clear();
  coomonboo = false;
  timerunss = 0;
  score = 0;
  once = false;
  abcdefgh = false;
  valx = valy = 0;
  total = kItemCount;
  scoreFormat = art::scoreText();
  auto arm = [this](const char* name, void (Ads::*fn)()) {
    if (auto* b = child(name)) {
      b->buttonMode = true;
      b->on(pf::EventType::Press, this, fn);
    }
  };
  arm("play_btn", &Ads::playNow1);
  arm("mute_btn", &Ads::muteFun);
  // Continue, beside play, only while a saved game can be continued.
  if (auto* c = child("continue_btn")) c->visible = hasSavedGame();
  if (hasSavedGame()) arm("continue_btn", &Ads::continueGame);
  arm("moreGames", &Ads::morefun);
  arm("privacy", &Ads::policyfun);
}

void Ads::playNow1() {
  gotoAndStop("instrcutionpage");
}

void Ads::instructionSetup() {
  registerScreenButtons();
  if (auto* b = child("next_btns")) {
    b->buttonMode = true;
    b->on(pf::EventType::Press, this, &Ads::nxtpage);
  }
}

void Ads::nxtpage() {
  gametimeStart = true;
  MyVar.monopen = true;
  if (!adFree) {
    initAds();
    showSmartBanner();
  }
  gotoAndStop("main");
  saveFreshGame();  // a new game replaces the saved one
}

void Ads::mainSetup() {
  stop();
  // The dialog shows exactly while an offer is open (a new game starts with none).
  if (auto* w = child("watch_vid")) w->visible = MyVar.Hint_clicked;
  if (auto* w = child("walk_btn")) {
    w->buttonMode = true;
    w->on(pf::EventType::Tap, this, &Ads::walk_fun);
  }
  registerScreenButtons();
  DragClip = false;
  coomonfunscalls();
  sceneSetup("main");
}

void Ads::sceneSetup(const std::string& label) {
  stop();
  roomTone();
  if (auto* fn = game::sceneSetup(label)) (*fn)(*this);
}

void Ads::coomonfunscalls() {
  if (once) return;
  if (auto* p = child("popUp")) p->visible = false;
  isConnectionOn();
  for (const char* n : {"WhiteTween", "BlackTween"})
    if (auto* c = child(n)) c->visible = false;
  once = true;
  score = 0;
  if (auto* p = child("pauseBg")) p->visible = false;
  auto& timers = pf::eng().timers();
  timers.clear(gid);  // one play clock at most
  gid = timers.setInterval(1000, [this] { gametimer(); });
  for (const char* n : {"pause_btn", "Right_btn", "Left_btn", "Down_btn", "pannals"})
    if (auto* c = child(n)) c->buttonMode = true;
  if (auto* c = child("Right_btn")) c->on(pf::EventType::Press, this, &Ads::Right_btnFun);
  if (auto* c = child("Left_btn")) c->on(pf::EventType::Press, this, &Ads::Left_btnFun);
  if (auto* c = child("Down_btn")) c->on(pf::EventType::Press, this, &Ads::Down_btnFun);
  if (auto* c = child("pause_btn")) c->on(pf::EventType::Press, this, &Ads::pauseGame);
  inventrys();
}

void Ads::allremovedfuns() {
  pf::eng().timers().clear(gid);
  gametimeStart = false;
  if (auto* c = child("Right_btn")) c->off(pf::EventType::Press, this, &Ads::Right_btnFun);
  if (auto* c = child("Left_btn")) c->off(pf::EventType::Press, this, &Ads::Left_btnFun);
  if (auto* c = child("Down_btn")) c->off(pf::EventType::Press, this, &Ads::Down_btnFun);
  if (auto* c = child("pause_btn")) c->off(pf::EventType::Press, this, &Ads::pauseGame);
  if (auto* content = find("pannals.content")) {
    for (int n = 1; n <= kItemCount; ++n) {
      if (auto* s = content->child("md" + std::to_string(n))) {
        s->buttonMode = false;
        s->off(pf::EventType::Press, this, &Ads::pannalscontentclicks);
      }
    }
  }
  pf::eng().stage().off(pf::EventType::Release, this, &Ads::hitfunscheck);
}

void Ads::finalSetup() {
  dropSavedGame();  // the exit sequence is over: nothing is left to continue
  registerScreenButtons();
  gametimeStart = false;
  gameStatus = true;
  pf::eng().timers().clear(gid);
  timedeactive = false;
  gametimePause = false;
  MyVar.monVal = false;
  MyVar.Hint_clicked = false;
  timeCnt = 0;
  pf::eng().stage().showPointer();
  if (!adFree) destroyAd();
  if (auto* t = childAs<pf::TextField>("total_txt")) {
    t->defaultTextFormat = scoreFormat;
    t->embedFonts = true;
    t->text = std::to_string(score);
  }
  if (auto* b = child("again_btn")) {
    b->buttonMode = true;
    b->on(pf::EventType::Press, this, &Ads::playNow);
  }
}

void Ads::playNow() {
  MyVar.reset_fun();
  resetvaribl();
  gametimeStart = false;
  gameStatus = true;  // stays set: timed ad breaks belong to the first game of a run
  pf::eng().timers().clear(tInt);
  if (!adFree) destroyAd();
  gotoAndStop("playpage");
}

void Ads::resetvaribl() {
  array.clear();
  coomonboo = false;
  timerunss = 0;
  score = 0;
  once = false;
  abcdefgh = false;
  journey = Journey::None;
  journeyEnd = nullptr;
  movePending = false;
  dropOnPointer = false;
  for (auto& d : dropDelays) pf::eng().timers().clear(d.id);
  dropDelays.clear();
  total = kItemCount;
}

// ---- Background and foreground ----
bool Ads::adBreakRunning() const {
  auto* overlay = clipChild("nMc");
  return overlay && (overlay->currentLabel() == "adv" || overlay->currentLabel() == "video");
}

void Ads::handleDeactivate() {
  stopAllSound();
  soundAway = true;
  if (adBreakRunning()) {
    // The interstitial break is held on its frames 2 to 88; the video break on every frame before it
    // asks for its video, which is never shown to a game in the background.
    auto* ins = clipChild("nMc")->childAs<pf::Clip>("ins");
    const int lastHeld = ins && ins->kindName() == "VideoBreakClip" ? kVideoBreakShowFrame - 1 : 88;
    if (ins && ins->currentFrame() >= 2 && ins->currentFrame() <= lastHeld) {
      adStatus = true;
      ins->stop();
    }
  }
  if (gametimeStart) timedeactive = true;
}

void Ads::onResume() {
  soundAway = false;
  roomTone();  // back from the background: the room tone comes back (not while an offer or pop-up holds it)
  if (adBreakRunning() && adStatus) {
    adStatus = false;
    if (auto* ins = clipChild("nMc")->childAs<pf::Clip>("ins")) ins->play();
  }
  timedeactive = false;
}

void Ads::handleActivate() {
  if (auto* s = pf::eng().services().system) s->keepAwake(true);
}

}  // namespace game
