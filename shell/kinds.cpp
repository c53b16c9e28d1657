// The clip kinds of the controller: its 44 steps and everything placed on them, in depth order.
#include <memory>
#include <string>

#include "platform/engine.h"
#include "platform/place_rows.h"
#include "shell/ads.h"
#include "shell/hud_kinds.h"
#include "shell/layout.h"
#include "shell/scene_hooks.h"
#include "style/style.h"

namespace game {

namespace {

using pf::PlaceRow;
using pf::Rect;

// A child at a layout box: the origin at the box's top-left, the extent the box's size.
constexpr PlaceRow at(const char* name, const char* kind, Rect r, int from, int to) {
  PlaceRow p = pf::placeAt(name, r);
  p.kind = kind;
  p.from = from;
  p.to = to;
  return p;
}

constexpr PlaceRow shape(const char* name, Rect r, const char* painter, int from = 1, int to = 0) {
  PlaceRow p = at(name, "", r, from, to);
  p.painter = painter;
  return p;
}

// The same, taking no input.
constexpr PlaceRow picture(const char* name, Rect r, const char* painter, int from = 1, int to = 0) {
  PlaceRow p = shape(name, r, painter, from, to);
  p.mouseEnabled = false;
  return p;
}

// A control: a shape that is heard when pressed while it is armed.
constexpr const char* kControlSound = "tap";
constexpr PlaceRow control(const char* name, Rect r, const char* painter, int from = 1, int to = 0) {
  PlaceRow p = shape(name, r, painter, from, to);
  p.pressSound = kControlSound;
  return p;
}

// A text field: its format and its text when created.
constexpr PlaceRow text(const char* name, Rect r, pf::TextFormat (*format)(), int from, int to,
                        const char* initial = "") {
  PlaceRow p = at(name, "Text", r, from, to);
  p.format = format;
  p.text = initial;
  return p;
}

// blockAds: with no advertising there is nothing to block.
void hideWhenAdFree(pf::Node& n) {
  if (ads().adFree) n.visible = false;
}
constexpr PlaceRow blockAds(Rect r, int from, int to) {
  PlaceRow p = control("blockAds", r, "btn.blockAds", from, to);
  p.configure = &hideWhenAdFree;
  return p;
}

void stopHere(pf::Clip& c) {
  c.stop();
}
void playOn(pf::Clip& c) {
  c.play();
}

// A kind of the controller's; `restsEverywhere`: a clip that rests on every frame it is sent to (HUD
// clips that the logic steps by hand) unless a script of its own says otherwise.
// `complete` adds what is not constant (children from other folders).
struct ShellKind {
  pf::KindRow row;
  bool restsEverywhere = false;
  void (*complete)(pf::ClipKind&) = nullptr;
};

pf::ClipKind kindOf(const ShellKind& s) {
  pf::ClipKind k = pf::kindOf(s.row);
  if (s.restsEverywhere)
    for (int f = 1; f <= k.frames; ++f) k.scripts.try_emplace(f, &stopHere);
  if (s.complete) s.complete(k);
  return k;
}

void add(pf::ClipKind k) {
  pf::KindRegistry::instance().add(std::move(k));
}

// ---- The start-up splash: holds 5000 ms, plays, an interstitial at 256, the menu at 274. ----
void splashStart(pf::Clip& c) {
  c.stop();
  Ads& a = ads();
  if (!a.adFree) a.preloadInterstitialAd();
  a.VideoRequestFun();
  std::weak_ptr<pf::Node> self = c.self();
  pf::eng().timers().setTimeout(5000, [self] {
    if (auto n = self.lock(); n && n->onStage()) static_cast<pf::Clip*>(n.get())->gotoAndPlay(2);
  });
}
void splashInterstitial(pf::Clip&) {
  if (!ads().adFree) ads().showPendingInterstitial();
}
void splashEnd(pf::Clip& c) {
  c.stop();
  ads().gotoAndStop("playpage");
}

// ---- The exit door in "f26": rests closed; played from 2 by the key, it ends the game. ----
void doorOpens(pf::Clip&) {
  Ads& a = ads();
  pf::eng().stopLoop();  // the room tone gives way to the door
  a.DisabledFunc();
  if (auto* down = a.child("Down_btn")) down->visible = false;
  pf::eng().timers().clear(a.tInt);
  a.allremovedfuns();
  a.gameStatus = true;
}
void doorOpen(pf::Clip&) {
  ads().EnabledFunc();
}
void doorEnd(pf::Clip& c) {
  c.stop();
  ads().gotoAndStop("finalpages");
}

// ---- Pause: the holder arms its own button when created, the overlay its mute control. ----
void armResume(pf::Clip& c) {
  if (auto* b = c.child("pause_btn")) {
    b->buttonMode = true;
    b->on(pf::EventType::Press, &ads(), &Ads::pauseGame);
  }
}
void armMute(pf::Clip& c) {
  if (auto* b = c.child("mute_btn")) {
    b->buttonMode = true;
    b->on(pf::EventType::Press, &ads(), &Ads::muteFun);
  }
}

// ---- The ad breaks: the break clip's last frame ends the break with an interstitial and a fresh
// countdown; the video break shows the video near its end. ----
void breakEnd(pf::Clip& c) {
  c.stop();
  Ads& a = ads();
  a.breakInterstitial();
  a.restartAdTick();
  if (auto* overlay = a.childAs<pf::Clip>("nMc")) overlay->gotoAndStop("ends");
}
void videoBreakShow(pf::Clip&) {
  ads().VideoAdFun();
}
void videoBreakEnd(pf::Clip& c) {
  c.stop();
  if (auto* overlay = ads().childAs<pf::Clip>("nMc")) overlay->gotoAndStop("ends");
}
void breakEnds(pf::Clip& c) {
  c.stop();
  if (!ads().adFree) ads().showAdBottomCenter();
}
void armOk(pf::Clip& c) {
  if (auto* ok = c.child("okBtn")) {
    ok->buttonMode = true;
    ok->on(pf::EventType::Tap, &ads(), &Ads::okBtnFun);
  }
}
void hideBadgeWhenAdFree(pf::Clip& c) {
  if (ads().adFree) c.visible = false;
}

void addPages(pf::ClipKind& panel) {
  const auto& pages = panelPlacements();  // the pages' props, under the glow and the close button
  panel.children.insert(panel.children.begin(), pages.begin(), pages.end());
}

constexpr Rect sized(Rect r) {
  return {0, 0, r.w, r.h};
}

// Every kind of the controller's but the bar's content and the controller itself, whose children
// come partly from elsewhere.
constexpr ShellKind kKinds[] = {
    {{.name = "SplashClip",
      .frames = 274,
      .extent = layout::kFull,
      .scripts = {{1, &splashStart}, {256, &splashInterstitial}, {274, &splashEnd}}}},
    // The key turns and the latch gives, the door swings wide, daylight floods in; the end screen's
    // chime as the game moves there.
    {{.name = "ExitDoorClip",
      .frames = 75,
      .children = {shape("hit", layout::kDoorHit, "")},
      .extent = sized(layout::kExitDoor),
      .scripts = {{1, &stopHere}, {2, &doorOpens}, {74, &doorOpen}, {75, &doorEnd}},
      .sounds = {{20, "lock"}, {32, "exit"}, {48, "daylight"}, {75, "chime"}}}},
    // The inventory bar: backing, scroll arrows, and the content with 42 slots and 42 anchors.
    {{.name = "Slot", .extent = layout::kSlot, .make = &pf::makeClipOf<SlotClip>}},
    {{.name = "InventoryBar",
      .children = {{.name = "content", .kind = "BarContent", .x = layout::kContentX, .y = layout::kContentY},
                   control("Up_Arr", layout::kUpArr, "bar.up"),
                   control("Down_Arr", layout::kDownArr, "bar.down")},
      .extent = layout::kBarFrame}},
    // Pause: the HUD control (1 playing, 2 paused), the overlay and the second control inside its holder.
    {{.name = "PauseButton", .frames = 2, .extent = sized(layout::kPauseBtn)}, true},
    {{.name = "PauseHolder",
      .children = {control("pause_btn", sized(layout::kPauseHolder), "btn.resume")},
      .extent = sized(layout::kPauseHolder),
      .scripts = {{1, &armResume}}}},
    {{.name = "PauseOverlay",
      .children = {at("pauseHolder", "PauseHolder", layout::kPauseHolder, 1, 0),
                   control("mute_btn", layout::kMutePause, "btn.mute")},
      .extent = layout::kPauseBg,
      .scripts = {{1, &armMute}}}},
    // The examine panel (1 closed, 2..8 pages): the pages' props go under these.
    {{.name = "ExaminePanel",
      .frames = 8,
      .children = {picture("glow", layout::kPanelPage, "PageGlow"),  // what on the page still answers
                   control("btn", layout::kPanelBtn, "btn.close")},
      .extent = layout::kPanelPage},
     true,
     &addPages},
    // The drag proxy: frame N shows item N.
    {{.name = "ItemProxy", .frames = kItemCount, .extent = layout::kProxy, .make = &pf::makeClipOf<ItemProxyClip>},
     true},
    {{.name = "HintVideoDialog",
      .children = {control("vid_Btn", layout::kVidYes, "btn.yes"), control("vidNo_Btn", layout::kVidNo, "btn.no")},
      .extent = sized(layout::kDialog)}},
    {{.name = "AdBreakClip",
      .frames = kBreakFrames,
      .extent = layout::kAdBreak,
      .scripts = {{1, &playOn}, {kBreakFrames, &breakEnd}}}},
    // The video break, run when a video is ready and no interstitial is: near its end it shows the
    // video, and its last frame ends the break. The countdown tick, restarted when the break began,
    // runs on; the video itself holds the clock and the countdown while it covers the game.
    {{.name = "VideoBreakClip",
      .frames = kVideoBreakFrames,
      .extent = layout::kAdBreak,
      .scripts = {{1, &playOn}, {kVideoBreakShowFrame, &videoBreakShow}, {kVideoBreakFrames, &videoBreakEnd}}}},
    // The ad-break overlay rests on 1 (before the first break), 3 "ends", 5 "adv" (the interstitial
    // break runs) and 6 "video" (the video break runs); both breaks' clips stand under `ins`. It takes
    // no input itself; during a break its clip `ins` covers the scene.
    {{.name = "AdBreakOverlay",
      .frames = 6,
      .labels = {{"ends", 3}, {"adv", 5}, {"video", 6}},
      .children = {at("ins", "AdBreakClip", layout::kAdBreak, 5, 5),
                   at("ins", "VideoBreakClip", layout::kAdBreak, 6, 6)},
      .extent = layout::kAdBreak,
      .scripts = {{3, &breakEnds}},
      .mouseEnabled = false},
     true},
    {{.name = "BlackTween",
      .frames = 12,
      .extent = layout::kBlackTween,
      .scripts = {{1, &stopHere}, {12, &stopHere}},
      .mouseEnabled = false,
      .mouseChildren = false}},
    {{.name = "OfflinePopUp",
      .children = {control("okBtn", layout::kOkBtn, "btn.ok")},
      .extent = layout::kPopUp,
      .scripts = {{1, &armOk}}}},
    {{.name = "AdOnlyBadge",
      .extent = sized(layout::kAdOnlyBadge),
      .scripts = {{1, &hideBadgeWhenAdFree}},
      .mouseEnabled = false}},
};

// The bar's content: anchors nn0..nn41 and slots md1..md42 (resting out of view); slots 36..41, the
// counted sets, carry a count badge.
void addBadge(pf::Node& node) {
  auto badge =
      std::make_shared<pf::TextField>("gtxt", Rect{0, 0, layout::kBadge.w, layout::kBadge.h}, art::badgeText());
  badge->x = layout::kBadge.x;
  badge->y = layout::kBadge.y;
  node.addChild(badge);
}
void registerBarContent() {
  pf::ClipKind content;
  content.name = "BarContent";
  for (int i = 0; i < kItemCount; ++i) {
    pf::Placement a;
    a.name = "nn" + std::to_string(i);
    a.x = layout::kAnchorX;
    a.y = layout::anchorY(i);
    a.mouseEnabled = false;
    content.children.push_back(std::move(a));
  }
  for (int n = 1; n <= kItemCount; ++n) {
    pf::Placement s = pf::placementOf(at("", "Slot", layout::kSlot, 1, 0));
    s.name = "md" + std::to_string(n);
    s.x = layout::kSlotRestX;
    s.y = layout::anchorY(n - 1);
    if (n >= 36 && n <= 41) s.configure = &addBadge;
    content.children.push_back(std::move(s));
  }
  add(std::move(content));
}

// ---- The controller: its steps and every placement on them, bottom to top. ----
constexpr int hudFrom = kMainFrame, hudTo = kLastSceneFrame;

// Under the scenes' content: the screens outside play and the splash.
constexpr pf::KindRow kController{
    .name = "Ads",
    .frames = kFinalFrame,
    .labels = {{"playpage", kPlaypageFrame},
               {"instrcutionpage", kInstructionFrame},
               {"main", kMainFrame},
               {"finalpages", kFinalFrame}},
    .children = {picture("bg", layout::kFull, "screen.playpage", kPlaypageFrame, kPlaypageFrame),
                 picture("bg", layout::kFull, "screen.instrcutionpage", kInstructionFrame, kInstructionFrame),
                 picture("bg", layout::kFull, "screen.finalpages", kFinalFrame, kFinalFrame),
                 at("splash", "SplashClip", layout::kFull, kStartupFrame, kStartupFrame)},
    .make = &pf::makeClipOf<Ads>,
};

constexpr PlaceRow place(PlaceRow p, double x, double y) {
  p.x = x;
  p.y = y;
  return p;
}

// Above the scenes' content, bottom to top.
constexpr PlaceRow kOverScenes[] = {
    // Screen controls.
    control("play_btn", layout::kPlayBtn, "btn.play", kPlaypageFrame, kPlaypageFrame),
    control("continue_btn", layout::kContinueBtn, "btn.continue", kPlaypageFrame, kPlaypageFrame),
    control("moreGames", layout::kMoreGames, "btn.moreGames", kPlaypageFrame, kPlaypageFrame),
    control("privacy", layout::kPrivacy, "link.privacy", kPlaypageFrame, kPlaypageFrame),
    control("mute_btn", layout::kMuteMenu, "btn.mute", kPlaypageFrame, kPlaypageFrame),
    control("next_btns", layout::kNextBtn, "btn.next", kInstructionFrame, kInstructionFrame),
    text("total_txt", layout::kTotalTxt, &art::scoreText, kFinalFrame, kFinalFrame),
    control("again_btn", layout::kAgainBtn, "btn.again", kFinalFrame, kFinalFrame),
    at("morePanel", "MoreGamesPanel", layout::kMoreGamesPanel, kFinalFrame, kFinalFrame),
    control("rateBtn", layout::kRateBtn, "btn.rate", kPlaypageFrame, kInstructionFrame),
    control("rateBtn", layout::kRateBtnMain, "btn.rate", kMainFrame, kMainFrame),
    blockAds(layout::kBlockAds, kPlaypageFrame, kInstructionFrame),
    blockAds(layout::kBlockAdsMain, kMainFrame, kMainFrame),
    control("rateBtn", layout::kRateBtn, "btn.rate", kFinalFrame, kFinalFrame),
    blockAds(layout::kBlockAds, kFinalFrame, kFinalFrame),
    at("AdOnlyBadge", "AdOnlyBadge", layout::kAdOnlyBadge, kPlaypageFrame, kPlaypageFrame),

    // The play HUD: created at the first entry into "main", kept across scenes, discarded at the end.
    control("Right_btn", layout::kRightBtn, "arrow.right", hudFrom, hudTo),
    control("Left_btn", layout::kLeftBtn, "arrow.left", hudFrom, hudTo),
    control("Down_btn", layout::kDownBtn, "arrow.down", hudFrom, hudTo),
    place(at("pannals", "InventoryBar", layout::kBarFrame, hudFrom, hudTo), layout::kBarX, layout::kBarY),
    // The clock and the ad countdown sit on plates so that they read over any scene.
    picture("clockPlate", layout::kTimerTxt, "hud.clock", hudFrom, hudTo),
    text("timer_txt", layout::kTimerTxt, &art::clockText, hudFrom, hudTo, kClockStartText),
    picture("adPlate", layout::kAdPlate, "hud.adCountdown", hudFrom, hudTo),
    text("txt1", layout::kAdTxt, &art::smallText, hudFrom, hudTo),
    shape("walk_btn", layout::kWalkBtn, "btn.hint", hudFrom, hudTo),
    shape("WhiteTween", layout::kWhiteTween, "WhiteTween", hudFrom, hudTo),
    {.name = "panel",
     .kind = "ExaminePanel",
     .from = hudFrom,
     .to = hudTo,
     .x = layout::kPanelClosedX,
     .y = layout::kPanelClosedY,
     .box = layout::kPanelPage},
    // The carried item never catches the press or release it follows.
    {.name = "called",
     .kind = "ItemProxy",
     .from = hudFrom,
     .to = hudTo,
     .x = -500,
     .y = layout::kFlightBarY,
     .box = layout::kProxy,
     .mouseEnabled = false,
     .mouseChildren = false},
    at("pauseBg", "PauseOverlay", layout::kPauseBg, hudFrom, hudTo),
    {.name = "pause_btn",
     .kind = "PauseButton",
     .from = hudFrom,
     .to = hudTo,
     .x = layout::kPauseBtn.x,
     .y = layout::kPauseBtn.y,
     .box = sized(layout::kPauseBtn),
     .pressSound = kControlSound},
    // The hint offer is modal: its press area is the whole canvas it dims, so the room behind it,
    // whose clock stands still while the offer is open, takes no input until the offer ends.
    {.name = "watch_vid",
     .kind = "HintVideoDialog",
     .from = hudFrom,
     .to = hudTo,
     .x = layout::kDialog.x,
     .y = layout::kDialog.y,
     .box = {-layout::kDialog.x, -layout::kDialog.y, layout::W, layout::H}},
    at("nMc", "AdBreakOverlay", layout::kAdBreak, hudFrom, hudTo),
    at("BlackTween", "BlackTween", layout::kBlackTween, hudFrom, hudTo),

    // The offline pop-up belongs to every step.
    at("popUp", "OfflinePopUp", layout::kPopUp, kStartupFrame, kFinalFrame),
    // Above everything: the screens of the outside services (services/service_layer.h).
    at("serviceLayer", "ServiceLayer", layout::kFull, kStartupFrame, kFinalFrame),
};

void registerController() {
  pf::ClipKind k = pf::kindOf(kController);
  for (int i = 1; i <= 39; ++i) k.labels["f" + std::to_string(i)] = kMainFrame + i;
  // Scene content from the registry, under everything the controller shows on a scene.
  for (const auto& s : scenePlacements()) k.children.push_back(s.placement);
  for (const auto& p : kOverScenes) k.children.push_back(pf::placementOf(p));
  add(std::move(k));
}

}  // namespace

void registerShellKinds() {
  for (const auto& s : kKinds) add(kindOf(s));
  registerBarContent();
  registerController();
}

}  // namespace game
