// Layers over play: the pause overlay, the hint offer, the offline pop-up, the ad break, the fade,
// the dimmer and the examine panel's card, with their buttons.
#include <cmath>
#include <string>

#include "art/painter_groups.h"
#include "art/panel_pages.h"
#include "inventory/catalogue.h"
#include "platform/clip.h"
#include "platform/engine.h"
#include "shell/ads.h"
#include "shell/layout.h"

namespace art {
namespace {

// A card title: bold ink text.
void cardTitle(DrawList& dl, const std::string& t, double cx, double cy, double size, pf::Color c = kInk) {
  dl.text(t, cx, cy, {size, c, pf::Align::Center, pf::VAlign::Middle, true});
}

void pauseOverlay(const pf::Node& n, DrawList& dl) {
  Rect r = boxOf(n, layout::kPauseBg);
  dimmer(dl, r, 0.72);
  Rect h = layout::kPauseHolder;
  Rect card{h.x - 110, h.y - 170, h.w + 220, 270};
  Rect in = panelCard(dl, card, 14);
  cardTitle(dl, "Paused", in.x + in.w / 2, in.y + 48, 44);
  dl.text("The clock has stopped.", in.x + in.w / 2, in.y + 100,
          {22, kInk, pf::Align::Center, pf::VAlign::Middle, false});
}

void hintDialog(const pf::Node& n, DrawList& dl) {
  dimmer(dl, canvasIn(n), 0.6);
  // The card is the dialog's own box; the dialog's press area is the whole canvas it dims.
  Rect b{0, 0, layout::kDialog.w, layout::kDialog.h};
  Rect in = panelCard(dl, b, 14);
  double cx = in.x + in.w / 2;
  // A lit bulb beside the question.
  const std::string title = "Need a hint?";
  double tw = textWidth(title, 36, true);
  double bx = cx - tw / 2 - 10;
  lampGlow(dl, bx - 12, in.y + 44, 40, 0.6, kLamp);
  drawIcon(dl, Icon::Bulb, bx - 12, in.y + 46, 44, kGold);
  dl.text(title, cx + 18, in.y + 46, {36, kInk, pf::Align::Center, pf::VAlign::Middle, true});
  paragraph(dl, "Watch a short video to open the walkthrough.", cx, in.y + 118, in.w - 60,
            {23, kInk, pf::Align::Center, pf::VAlign::Middle, false}, 30);
}

void offlinePopUp(const pf::Node& n, DrawList& dl) {
  Rect r = boxOf(n, layout::kPopUp);
  dimmer(dl, r, 0.8);
  Rect ok = layout::kOkBtn;
  Rect card{ok.x - 150, ok.y - 230, ok.w + 300, 330};
  Rect in = panelCard(dl, card, 14);
  double cx = in.x + in.w / 2;
  // No-signal sign: three arcs and a dot, crossed out in red.
  double wy = in.y + 40;
  for (int i = 1; i <= 3; ++i) {
    dl.beginPath();
    dl.arc(cx, wy + 18, 12.0 * i, kPi * 1.25, kPi * 1.75);
    dl.stroke(inkTint(0.75), 5);
  }
  dl.beginPath();
  dl.circle(cx, wy + 18, 5);
  dl.fill(inkTint(0.75));
  dl.beginPath();
  dl.moveTo(cx - 30, wy - 24);
  dl.lineTo(cx + 30, wy + 28);
  dl.stroke(kAlert, 6);
  cardTitle(dl, "No connection", cx, in.y + 108, 36, kAlert);
  paragraph(dl, "Connect to the internet to keep playing.", cx, in.y + 166, in.w - 80,
            {23, kInk, pf::Align::Center, pf::VAlign::Middle, false}, 30);
}

// A break's card: the "Advertisement" tag, a ring that fills up over the clip's frames with the
// seconds left in its middle, and a line saying what comes next.
void breakCard(const pf::Node& n, DrawList& dl, int last, const std::string& caption) {
  int f = frameOf(n);
  Rect area = boxOf(n, layout::kAdBreak);
  double in = easeBack(phase(f, 1, 12)), out = phase(f, last - 10, last);
  double a = clamp01(phase(f, 1, 6)) * (1 - out);
  if (a <= 0) return;
  Rect card{area.x + area.w / 2 - 220, area.y + area.h / 2 - 150 + (1 - in) * 60, 440, 300};
  dl.save();
  dl.alpha(a);
  Rect inner = panelCard(dl, card, 14);
  double cx = inner.x + inner.w / 2;
  // The "Advertisement" tag on the card's top edge.
  const std::string tag = "Advertisement";
  double tw = textWidth(tag, 22, true) + 36;
  Rect t{cx - tw / 2, card.y - 18, tw, 40};
  brassPlate(dl, t, 20);
  dl.text(tag, cx, t.y + t.h / 2 + 1, {22, kInk, pf::Align::Center, pf::VAlign::Middle, true});
  // A ring that fills up over the break, with the seconds left in its middle.
  double ry = inner.y + 120, rr = 54;
  double progress = phase(f, 1, last);
  dl.beginPath();
  dl.circle(cx, ry, rr);
  dl.stroke(withAlpha(kPaperShade, 1), 12);
  dl.beginPath();
  dl.arc(cx, ry, rr, -kPi / 2, -kPi / 2 + 2 * kPi * std::max(0.001, progress));
  dl.stroke(kGold, 12, pf::LineCap::Round);
  dl.beginPath();
  dl.arc(cx, ry, rr, -kPi / 2, -kPi / 2 + 2 * kPi * std::max(0.001, progress));
  dl.stroke(withAlpha(kGoldLo, 0.6), 2, pf::LineCap::Round);
  int left = std::max(1, static_cast<int>(std::ceil((last - f) / double(pf::kFrameRate))));
  // The number pulses as each second begins.
  double beat = 1 + 0.12 * (1 - phase((f - 1) % pf::kFrameRate, 0, 8));
  dl.text(std::to_string(left), cx, ry + 2, {48 * beat, kInk, pf::Align::Center, pf::VAlign::Middle, true});
  dl.text(caption, cx, inner.bottom() - 44, {22, kInk, pf::Align::Center, pf::VAlign::Middle, false});
  dl.restore();
}

void adBreakClip(const pf::Node& n, DrawList& dl) {
  breakCard(n, dl, game::kBreakFrames, "Your game goes on in a moment");
}

void videoBreakClip(const pf::Node& n, DrawList& dl) {
  breakCard(n, dl, game::kVideoBreakFrames, "A short video comes next");
}

void examinePanel(const pf::Node& n, DrawList& dl) {
  int f = frameOf(n);
  if (f < 2) return;  // frame 1: closed, nothing to show
  Rect page = boxOf(n, layout::kPanelPage);
  Rect in = panelCard(dl, page, 18);
  drawPanelPage(f, dl, in);
}

// The item whose page the panel shows (0 when it is closed).
int examinedItem(const pf::Node* panel) {
  auto* clip = dynamic_cast<const pf::Clip*>(panel);
  int f = clip ? clip->currentFrame() : 1;
  if (f < 2) return 0;
  for (const auto& k : inventory::kItems)
    if (k.use == inventory::ItemUse::Examined && k.panelFrame == f) return k.id;
  return 0;
}

// A box of `n` in the coordinates of `frame` (neither is rotated).
Rect boxIn(const pf::Node& frame, const pf::Node& n) {
  Rect s = n.stageBounds();
  pf::Point a = frame.globalToLocal({s.x, s.y}), b = frame.globalToLocal({s.right(), s.bottom()});
  return {a.x, a.y, b.x - a.x, b.y - a.y};
}

// What on an open page still answers the player: a tap area or pickup that is armed (a handler of
// its own, shown, pressable), the drop area of a door still shut, a socket still empty.
void reactiveParts(const pf::Node& frame, const pf::Node& n, std::vector<Rect>& out) {
  for (const auto& c : n.children()) {
    if (!c->visible || c->alpha <= 0 || c->name == "btn" || c->name == "glow") continue;
    auto* clip = dynamic_cast<const pf::Clip*>(c.get());
    bool armed = c->mouseEnabled && (c->hasAnyListener(pf::EventType::Tap) || c->hasAnyListener(pf::EventType::Press));
    bool shutDoor = c->name == "hit" && n.name == "door" && dynamic_cast<const pf::Clip*>(&n) &&
                    static_cast<const pf::Clip&>(n).currentFrame() == 1;
    bool emptySocket = clip && c->name.size() == 2 && c->name[0] == 'd' && c->name[1] >= '1' && c->name[1] <= '4' &&
                       clip->currentFrame() == 1;
    if (armed || shutDoor || emptySocket) {
      Rect r = boxIn(frame, *c);
      if (!r.empty()) out.push_back(r);
      continue;
    }
    reactiveParts(frame, *c, out);
  }
}

// Over an open page: a soft lamp-gold halo round each piece that still answers, so the page says
// where to act without a word (it leaves a piece once that piece has done its work). No animation.
void pageGlow(const pf::Node& n, DrawList& dl) {
  const pf::Node* panel = n.parent();
  if (!panel || examinedItem(panel) == 0) return;
  std::vector<Rect> parts;
  reactiveParts(n, *panel, parts);
  for (const Rect& r : parts) {
    for (int i = 3; i >= 1; --i) {
      double g = i * 5.0;
      dl.beginPath();
      dl.roundRect(r.x - g, r.y - g, r.w + 2 * g, r.h + 2 * g, 14 + g);
      dl.stroke(withAlpha(kLamp, 0.2), 8);
    }
    dl.beginPath();
    dl.roundRect(r.x - 2, r.y - 2, r.w + 4, r.h + 4, 14);
    dl.stroke(withAlpha(kGoldHi, 0.75), 2.5);
  }
}

void blackTween(const pf::Node& n, DrawList& dl) {
  int f = frameOf(n);
  if (f < 2 || f > 11) return;  // 1 (at rest) and 12 (done) show nothing
  double a = 1 - easeInOut((f - 2) / 10.0);
  dl.fillRect(0, 0, layout::W, layout::H, pf::rgb(0x0a0604, static_cast<float>(a)));
}

// The resume button fills the pause holder.
constexpr Rect kResumeBox{0, 0, layout::kPauseHolder.w, layout::kPauseHolder.h};

}  // namespace

void registerOverlayPainters() {
  using namespace layout;
  auto& p = pf::Painters::instance();
  p.add("PauseOverlay", pauseOverlay);
  p.add("PauseHolder", [](const pf::Node&, DrawList&) {});  // its button paints itself
  addBoxPainter("btn.resume", kResumeBox,
                [](DrawList& dl, Rect b) { labelButton(dl, b, "Resume", Icon::Play, ButtonTone::Primary, 26); });
  p.add("HintVideoDialog", hintDialog);
  addBoxPainter("btn.yes", kVidYes,
                [](DrawList& dl, Rect b) { labelButton(dl, b, "Yes", Icon::Check, ButtonTone::Primary, 28); });
  addBoxPainter("btn.no", kVidNo,
                [](DrawList& dl, Rect b) { labelButton(dl, b, "No", Icon::Cross, ButtonTone::Secondary, 28); });
  p.add("OfflinePopUp", offlinePopUp);
  addBoxPainter("btn.ok", kOkBtn,
                [](DrawList& dl, Rect b) { labelButton(dl, b, "Quit", Icon::Quit, ButtonTone::Primary, 28); });
  // The overlay darkens the game while a break runs (label "adv" or "video"); its other frames show
  // nothing.
  p.add("AdBreakOverlay", [](const pf::Node& n, DrawList& dl) {
    auto* c = dynamic_cast<const pf::Clip*>(&n);
    bool running = c && (c->currentLabel() == "adv" || c->currentLabel() == "video");
    if (running) dimmer(dl, boxOf(n, kAdBreak), 0.85);
  });
  p.add("AdBreakClip", adBreakClip);
  p.add("VideoBreakClip", videoBreakClip);
  p.add("BlackTween", blackTween);
  // The dimmer behind an examined item: darkens the scene but leaves the bar clear, since the
  // player drags items from the bar onto the page.
  // A beam of light from the examined item's slot to the page says that the page is that item looked
  // at closely (a press on it opened the page: not a drop that failed and flew back).
  p.add("WhiteTween", [](const pf::Node& n, DrawList& dl) {
    Rect r = boxOf(n, kWhiteTween);
    Rect bar{kBarX + kBarFrame.x, kBarY + kBarFrame.y, kBarFrame.w, kBarFrame.h};
    dl.beginPath();
    dl.rect(r.x, r.y, r.w, r.h);
    dl.roundRect(bar.x - 2, bar.y - 2, bar.w + 4, bar.h + 4, 16);
    dl.fill(shadowTint(0.62), true);
    const pf::Node* root = n.parent();
    int item = root ? examinedItem(root->child("panel")) : 0;
    const pf::Node* slot = item ? root->find("pannals.content.md" + std::to_string(item)) : nullptr;
    if (!slot || !slot->visibleOnScreen()) return;
    Rect s = boxIn(*root, *slot);
    if (s.h < kSlot.h * 0.5) return;  // scrolled out of the bar's window
    Rect page{kPanelOpenX + kPanelPage.x, kPanelOpenY + kPanelPage.y, kPanelPage.w, kPanelPage.h};
    double x0 = bar.right() + 2, x1 = page.x + 6;
    dl.beginPath();
    dl.polygon({{x0, s.y + 8}, {x1, page.y + 40}, {x1, page.bottom() - 40}, {x0, s.bottom() - 8}});
    dl.fill(pf::Paint::linear(x0, 0, x1, 0, {{0, withAlpha(kLamp, 0.42)}, {1, withAlpha(kLamp, 0.08)}}));
  });
  p.add("PageGlow", pageGlow);
  p.add("ExaminePanel", examinePanel);
  addBoxPainter("btn.close", kPanelBtn, [](DrawList& dl, Rect b) { iconButton(dl, b, Icon::Close); });
}

}  // namespace art
