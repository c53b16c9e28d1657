// The clip kinds of the controller: its 44 steps and everything placed on them, in depth order.
#include <memory>
#include <string>

#include "platform/engine.h"
#include "shell/ads.h"
#include "shell/hud_kinds.h"
#include "shell/layout.h"
#include "shell/scene_hooks.h"
#include "style/style.h"

namespace game {

namespace {

using pf::Placement;
using pf::Rect;

// A placement at a layout box: the origin at the box's top-left, the extent the box's size.
Placement at(const std::string& name, const std::string& kind, Rect r, int from, int to) {
  Placement p;
  p.name = name;
  p.kind = kind;
  p.from = from;
  p.to = to;
  p.x = r.x;
  p.y = r.y;
  p.box = {0, 0, r.w, r.h};
  return p;
}

Placement shape(const std::string& name, Rect r, const std::string& painter, int from = 1, int to = 0) {
  Placement p = at(name, "", r, from, to);
  p.painter = painter;
  return p;
}

// A control: a shape that is heard when pressed while it is armed.
constexpr const char* kControlSound = "tap";
Placement control(const std::string& name, Rect r, const std::string& painter, int from = 1, int to = 0) {
  Placement p = shape(name, r, painter, from, to);
  p.pressSound = kControlSound;
  return p;
}

Placement text(const std::string& name, Rect r, pf::TextFormat fmt, int from, int to, std::string initial = "") {
  Placement p = at(name, "Text", r, from, to);
  p.format = fmt;
  p.text = std::move(initial);
  return p;
}

// A clip that rests on every frame it is sent to (HUD clips that the logic steps by hand).
void restEverywhere(pf::ClipKind& k) {
  for (int f = 1; f <= k.frames; ++f) k.scripts[f] = [](pf::Clip& c) { c.stop(); };
}

void add(pf::ClipKind k) {
  pf::KindRegistry::instance().add(std::move(k));
}

// ---- The start-up splash: holds 5000 ms, plays, an interstitial at 256, the menu at 274. ----
void registerSplash() {
  pf::ClipKind k;
  k.name = "SplashClip";
  k.frames = 274;
  k.extent = layout::kFull;
  k.scripts[1] = [](pf::Clip& c) {
    c.stop();
    Ads& a = ads();
    if (!a.adFree) a.preloadInterstitialAd();
    a.VideoRequestFun();
    std::weak_ptr<pf::Node> self = c.self();
    pf::eng().timers().setTimeout(5000, [self] {
      if (auto n = self.lock(); n && n->onStage()) static_cast<pf::Clip*>(n.get())->gotoAndPlay(2);
    });
  };
  k.scripts[256] = [](pf::Clip&) {
    if (!ads().adFree) ads().showPendingInterstitial();
  };
  k.scripts[274] = [](pf::Clip& c) {
    c.stop();
    ads().gotoAndStop("playpage");
  };
  add(std::move(k));
}

// ---- The exit door in "f26": rests closed; played from 2 by the key, it ends the game. ----
void registerExitDoor() {
  pf::ClipKind k;
  k.name = "ExitDoorClip";
  k.frames = 75;
  k.extent = {0, 0, layout::kExitDoor.w, layout::kExitDoor.h};
  k.children.push_back(shape("hit", layout::kDoorHit, ""));
  // The key turns and the latch gives, the door swings wide, daylight floods in; the end screen's
  // chime as the game moves there.
  k.sounds = {{20, "lock"}, {32, "exit"}, {48, "daylight"}, {75, "chime"}};
  k.scripts[1] = [](pf::Clip& c) { c.stop(); };
  k.scripts[2] = [](pf::Clip&) {
    Ads& a = ads();
    pf::eng().stopLoop();  // the room tone gives way to the door
    a.DisabledFunc();
    if (auto* down = a.child("Down_btn")) down->visible = false;
    pf::eng().timers().clear(a.tInt);
    a.allremovedfuns();
    a.gameStatus = true;
  };
  k.scripts[74] = [](pf::Clip&) { ads().EnabledFunc(); };
  k.scripts[75] = [](pf::Clip& c) {
    c.stop();
    ads().gotoAndStop("finalpages");
  };
  add(std::move(k));
}

// ---- The inventory bar: backing, scroll arrows, and the content with 42 slots and 42 anchors. ----
void registerBar() {
  pf::ClipKind slot;
  slot.name = "Slot";
  slot.extent = layout::kSlot;
  slot.make = [] { return std::make_shared<SlotClip>(); };
  add(std::move(slot));

  pf::ClipKind content;
  content.name = "BarContent";
  for (int i = 0; i < kItemCount; ++i) {
    Placement a;
    a.name = "nn" + std::to_string(i);
    a.x = layout::kAnchorX;
    a.y = layout::anchorY(i);
    a.mouseEnabled = false;
    content.children.push_back(a);
  }
  for (int n = 1; n <= kItemCount; ++n) {
    Placement s = at("md" + std::to_string(n), "Slot", layout::kSlot, 1, 0);
    s.x = layout::kSlotRestX;
    s.y = layout::anchorY(n - 1);
    if (n >= 36 && n <= 41) {
      s.configure = [](pf::Node& node) {
        auto badge =
            std::make_shared<pf::TextField>("gtxt", Rect{0, 0, layout::kBadge.w, layout::kBadge.h}, art::badgeText());
        badge->x = layout::kBadge.x;
        badge->y = layout::kBadge.y;
        node.addChild(badge);
      };
    }
    content.children.push_back(s);
  }
  add(std::move(content));

  pf::ClipKind bar;
  bar.name = "InventoryBar";
  bar.extent = layout::kBarFrame;
  Placement c;
  c.name = "content";
  c.kind = "BarContent";
  c.x = layout::kContentX;
  c.y = layout::kContentY;
  bar.children.push_back(c);
  bar.children.push_back(control("Up_Arr", layout::kUpArr, "bar.up"));
  bar.children.push_back(control("Down_Arr", layout::kDownArr, "bar.down"));
  add(std::move(bar));
}

// ---- Pause: the HUD control, the overlay and the second control inside its holder. ----
void registerPause() {
  pf::ClipKind btn;
  btn.name = "PauseButton";
  btn.frames = 2;  // 1 playing, 2 paused
  btn.extent = {0, 0, layout::kPauseBtn.w, layout::kPauseBtn.h};
  restEverywhere(btn);
  add(std::move(btn));

  pf::ClipKind holder;
  holder.name = "PauseHolder";
  holder.extent = {0, 0, layout::kPauseHolder.w, layout::kPauseHolder.h};
  holder.children.push_back(control("pause_btn", {0, 0, layout::kPauseHolder.w, layout::kPauseHolder.h}, "btn.resume"));
  // When the holder is created it arms its own button.
  holder.scripts[1] = [](pf::Clip& c) {
    if (auto* b = c.child("pause_btn")) {
      b->buttonMode = true;
      b->on(pf::EventType::Press, &ads(), &Ads::pauseGame);
    }
  };
  add(std::move(holder));

  pf::ClipKind overlay;
  overlay.name = "PauseOverlay";
  overlay.extent = layout::kPauseBg;
  overlay.children.push_back(at("pauseHolder", "PauseHolder", layout::kPauseHolder, 1, 0));
  overlay.children.push_back(control("mute_btn", layout::kMutePause, "btn.mute"));
  overlay.scripts[1] = [](pf::Clip& c) {
    if (auto* b = c.child("mute_btn")) {
      b->buttonMode = true;
      b->on(pf::EventType::Press, &ads(), &Ads::muteFun);
    }
  };
  add(std::move(overlay));
}

// ---- The other HUD clips: examine panel, drag proxy, hint dialog, ad break, fade, pop-up. ----
void registerHudClips() {
  pf::ClipKind panel;
  panel.name = "ExaminePanel";
  panel.frames = 8;  // 1 closed, 2..8 pages
  panel.extent = layout::kPanelPage;
  panel.children = panelPlacements();                              // the pages' props, under the close button
  Placement glow = shape("glow", layout::kPanelPage, "PageGlow");  // what on the page still answers
  glow.mouseEnabled = false;
  panel.children.push_back(glow);
  panel.children.push_back(control("btn", layout::kPanelBtn, "btn.close"));
  restEverywhere(panel);
  add(std::move(panel));

  pf::ClipKind proxy;
  proxy.name = "ItemProxy";
  proxy.frames = kItemCount;  // frame N shows item N
  proxy.extent = layout::kProxy;
  proxy.make = [] { return std::make_shared<ItemProxyClip>(); };
  restEverywhere(proxy);
  add(std::move(proxy));

  pf::ClipKind dialog;
  dialog.name = "HintVideoDialog";
  dialog.extent = {0, 0, layout::kDialog.w, layout::kDialog.h};
  dialog.children.push_back(control("vid_Btn", layout::kVidYes, "btn.yes"));
  dialog.children.push_back(control("vidNo_Btn", layout::kVidNo, "btn.no"));
  add(std::move(dialog));

  // The break clip: its last frame ends the break with an interstitial and a fresh countdown.
  pf::ClipKind breakClip;
  breakClip.name = "AdBreakClip";
  breakClip.frames = kBreakFrames;
  breakClip.extent = layout::kAdBreak;
  breakClip.scripts[1] = [](pf::Clip& c) { c.play(); };
  breakClip.scripts[kBreakFrames] = [](pf::Clip& c) {
    c.stop();
    Ads& a = ads();
    a.breakInterstitial();
    a.restartAdTick();
    if (auto* overlay = a.childAs<pf::Clip>("nMc")) overlay->gotoAndStop("ends");
  };
  add(std::move(breakClip));

  // The video break, run when a video is ready and no interstitial is: near its end it shows the
  // video, and its last frame ends the break. The countdown tick, restarted when the break began,
  // runs on; the video itself holds the clock and the countdown while it covers the game.
  pf::ClipKind videoBreak;
  videoBreak.name = "VideoBreakClip";
  videoBreak.frames = kVideoBreakFrames;
  videoBreak.extent = layout::kAdBreak;
  videoBreak.scripts[1] = [](pf::Clip& c) { c.play(); };
  videoBreak.scripts[kVideoBreakShowFrame] = [](pf::Clip&) { ads().VideoAdFun(); };
  videoBreak.scripts[kVideoBreakFrames] = [](pf::Clip& c) {
    c.stop();
    if (auto* overlay = ads().childAs<pf::Clip>("nMc")) overlay->gotoAndStop("ends");
  };
  add(std::move(videoBreak));

  // The ad-break overlay rests on 1 (before the first break), 3 "ends", 5 "adv" (the interstitial
  // break runs) and 6 "video" (the video break runs); both breaks' clips stand under `ins`. It takes
  // no input itself; during a break its clip `ins` covers the scene.
  pf::ClipKind overlay;
  overlay.name = "AdBreakOverlay";
  overlay.frames = 6;
  overlay.labels = {{"ends", 3}, {"adv", 5}, {"video", 6}};
  overlay.extent = layout::kAdBreak;
  overlay.mouseEnabled = false;
  overlay.children.push_back(at("ins", "AdBreakClip", layout::kAdBreak, 5, 5));
  overlay.children.push_back(at("ins", "VideoBreakClip", layout::kAdBreak, 6, 6));
  restEverywhere(overlay);
  overlay.scripts[3] = [](pf::Clip& c) {
    c.stop();
    if (!ads().adFree) ads().showAdBottomCenter();
  };
  add(std::move(overlay));

  pf::ClipKind fade;
  fade.name = "BlackTween";
  fade.frames = 12;
  fade.extent = layout::kBlackTween;
  fade.mouseEnabled = false;
  fade.mouseChildren = false;
  fade.scripts[1] = [](pf::Clip& c) { c.stop(); };
  fade.scripts[12] = [](pf::Clip& c) { c.stop(); };
  add(std::move(fade));

  pf::ClipKind popUp;
  popUp.name = "OfflinePopUp";
  popUp.extent = layout::kPopUp;
  popUp.children.push_back(control("okBtn", layout::kOkBtn, "btn.ok"));
  popUp.scripts[1] = [](pf::Clip& c) {
    if (auto* ok = c.child("okBtn")) {
      ok->buttonMode = true;
      ok->on(pf::EventType::Tap, &ads(), &Ads::okBtnFun);
    }
  };
  add(std::move(popUp));

  pf::ClipKind badge;
  badge.name = "AdOnlyBadge";
  badge.extent = {0, 0, layout::kAdOnlyBadge.w, layout::kAdOnlyBadge.h};
  badge.mouseEnabled = false;
  badge.scripts[1] = [](pf::Clip& c) {
    if (ads().adFree) c.visible = false;
  };
  add(std::move(badge));
}

// ---- The controller: its steps and every placement on them, bottom to top. ----
void registerController() {
  pf::ClipKind k;
  k.name = "Ads";
  k.frames = kFinalFrame;
  k.labels = {{"playpage", kPlaypageFrame},
              {"instrcutionpage", kInstructionFrame},
              {"main", kMainFrame},
              {"finalpages", kFinalFrame}};
  for (int i = 1; i <= 39; ++i) k.labels["f" + std::to_string(i)] = kMainFrame + i;
  k.make = [] { return std::make_shared<Ads>(); };
  auto& ch = k.children;
  const int hudFrom = kMainFrame, hudTo = kLastSceneFrame;

  // Screens outside play.
  for (int f : {kPlaypageFrame, kInstructionFrame, kFinalFrame}) {
    Placement bg = shape("bg", layout::kFull, "screen." + labelOfFrame(f), f, f);
    bg.mouseEnabled = false;
    ch.push_back(bg);
  }
  ch.push_back(at("splash", "SplashClip", layout::kFull, kStartupFrame, kStartupFrame));

  // Scene content from the registry, under everything the controller shows on a scene.
  for (const auto& s : scenePlacements()) ch.push_back(s.placement);

  // Screen controls.
  ch.push_back(control("play_btn", layout::kPlayBtn, "btn.play", kPlaypageFrame, kPlaypageFrame));
  ch.push_back(control("continue_btn", layout::kContinueBtn, "btn.continue", kPlaypageFrame, kPlaypageFrame));
  ch.push_back(control("moreGames", layout::kMoreGames, "btn.moreGames", kPlaypageFrame, kPlaypageFrame));
  ch.push_back(control("privacy", layout::kPrivacy, "link.privacy", kPlaypageFrame, kPlaypageFrame));
  ch.push_back(control("mute_btn", layout::kMuteMenu, "btn.mute", kPlaypageFrame, kPlaypageFrame));
  ch.push_back(control("next_btns", layout::kNextBtn, "btn.next", kInstructionFrame, kInstructionFrame));
  ch.push_back(text("total_txt", layout::kTotalTxt, art::scoreText(), kFinalFrame, kFinalFrame));
  ch.push_back(control("again_btn", layout::kAgainBtn, "btn.again", kFinalFrame, kFinalFrame));
  ch.push_back(at("morePanel", "MoreGamesPanel", layout::kMoreGamesPanel, kFinalFrame, kFinalFrame));
  for (auto [from, to] : {std::pair{kPlaypageFrame, kMainFrame}, std::pair{kFinalFrame, kFinalFrame}}) {
    if (from == kPlaypageFrame) {
      ch.push_back(control("rateBtn", layout::kRateBtn, "btn.rate", kPlaypageFrame, kInstructionFrame));
      ch.push_back(control("rateBtn", layout::kRateBtnMain, "btn.rate", kMainFrame, kMainFrame));
    } else {
      ch.push_back(control("rateBtn", layout::kRateBtn, "btn.rate", from, to));
    }
    auto hideWhenAdFree = [](pf::Node& n) {
      if (ads().adFree) n.visible = false;  // no advertising, nothing to block
    };
    if (from == kPlaypageFrame) {
      Placement block = control("blockAds", layout::kBlockAds, "btn.blockAds", kPlaypageFrame, kInstructionFrame);
      block.configure = hideWhenAdFree;
      ch.push_back(block);
      Placement onMain = control("blockAds", layout::kBlockAdsMain, "btn.blockAds", kMainFrame, kMainFrame);
      onMain.configure = hideWhenAdFree;
      ch.push_back(onMain);
    } else {
      Placement block = control("blockAds", layout::kBlockAds, "btn.blockAds", from, to);
      block.configure = hideWhenAdFree;
      ch.push_back(block);
    }
  }
  ch.push_back(at("AdOnlyBadge", "AdOnlyBadge", layout::kAdOnlyBadge, kPlaypageFrame, kPlaypageFrame));

  // The play HUD: created at the first entry into "main", kept across scenes, discarded at the end.
  ch.push_back(control("Right_btn", layout::kRightBtn, "arrow.right", hudFrom, hudTo));
  ch.push_back(control("Left_btn", layout::kLeftBtn, "arrow.left", hudFrom, hudTo));
  ch.push_back(control("Down_btn", layout::kDownBtn, "arrow.down", hudFrom, hudTo));
  Placement bar = at("pannals", "InventoryBar", layout::kBarFrame, hudFrom, hudTo);
  bar.x = layout::kBarX;
  bar.y = layout::kBarY;
  ch.push_back(bar);
  // The clock and the ad countdown sit on plates so that they read over any scene.
  Placement clockPlate = shape("clockPlate", layout::kTimerTxt, "hud.clock", hudFrom, hudTo);
  clockPlate.mouseEnabled = false;
  ch.push_back(clockPlate);
  ch.push_back(text("timer_txt", layout::kTimerTxt, art::clockText(), hudFrom, hudTo, kClockStartText));
  Placement adPlate = shape("adPlate", layout::kAdPlate, "hud.adCountdown", hudFrom, hudTo);
  adPlate.mouseEnabled = false;
  ch.push_back(adPlate);
  ch.push_back(text("txt1", layout::kAdTxt, art::smallText(), hudFrom, hudTo));
  ch.push_back(shape("walk_btn", layout::kWalkBtn, "btn.hint", hudFrom, hudTo));
  ch.push_back(shape("WhiteTween", layout::kWhiteTween, "WhiteTween", hudFrom, hudTo));
  Placement panel = at("panel", "ExaminePanel", layout::kPanelPage, hudFrom, hudTo);
  panel.x = layout::kPanelClosedX;
  panel.y = layout::kPanelClosedY;
  panel.box = layout::kPanelPage;
  ch.push_back(panel);
  Placement proxy = at("called", "ItemProxy", layout::kProxy, hudFrom, hudTo);
  proxy.x = -500;
  proxy.y = layout::kFlightBarY;
  proxy.box = layout::kProxy;
  proxy.mouseEnabled = false;  // the carried item never catches the press or release it follows
  proxy.mouseChildren = false;
  ch.push_back(proxy);
  ch.push_back(at("pauseBg", "PauseOverlay", layout::kPauseBg, hudFrom, hudTo));
  Placement pauseBtn = at("pause_btn", "PauseButton", layout::kPauseBtn, hudFrom, hudTo);
  pauseBtn.pressSound = kControlSound;
  ch.push_back(pauseBtn);
  // The hint offer is modal: its press area is the whole canvas it dims, so the room behind it, whose
  // clock stands still while the offer is open, takes no input until the offer ends.
  Placement offer = at("watch_vid", "HintVideoDialog", layout::kDialog, hudFrom, hudTo);
  offer.box = {-layout::kDialog.x, -layout::kDialog.y, layout::W, layout::H};
  ch.push_back(offer);
  ch.push_back(at("nMc", "AdBreakOverlay", layout::kAdBreak, hudFrom, hudTo));
  ch.push_back(at("BlackTween", "BlackTween", layout::kBlackTween, hudFrom, hudTo));

  // The offline pop-up belongs to every step.
  ch.push_back(at("popUp", "OfflinePopUp", layout::kPopUp, kStartupFrame, kFinalFrame));
  // Above everything: the screens of the outside services (services/service_layer.h).
  ch.push_back(at("serviceLayer", "ServiceLayer", layout::kFull, kStartupFrame, kFinalFrame));
  add(std::move(k));
}

}  // namespace

void registerShellKinds() {
  registerSplash();
  registerExitDoor();
  registerBar();
  registerPause();
  registerHudClips();
  registerController();
}

}  // namespace game
