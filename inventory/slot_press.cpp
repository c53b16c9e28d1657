// The press on a slot, the examine panel's opening and closing, and the set-up that arms them.
#include "inventory/slot_press.h"

#include "inventory/bar.h"
#include "inventory/catalogue.h"
#include "inventory/counted_sets.h"
#include "platform/engine.h"
#include "shell/layout.h"

namespace inventory {

using game::Ads;

void inventrys(Ads& a) {
  for (int n = 1; n <= a.total; ++n) {
    auto* slot = slotOf(a, n);
    if (!slot) continue;
    slot->id = n;
    slot->buttonMode = true;
    slot->on(pf::EventType::Press, &a, &Ads::pannalscontentclicks);
  }
  if (auto* btn = a.find("panel.btn")) {
    btn->buttonMode = true;
    btn->on(pf::EventType::Press, &a, &Ads::btncloserfuns);
  }
  // The dimmer lets presses through, so the bar stays usable while a page is open (and the scene
  // behind it: the logic does not block navigation there).
  if (auto* dimmer = a.child("WhiteTween")) {
    dimmer->mouseEnabled = false;
    dimmer->mouseChildren = false;
  }
  // The slots scroll behind the bar's window: outside it they are neither seen nor pressed.
  if (auto* content = barContent(a)) content->mask = layout::kBarWindow;
  // The bar is created together with this first entry: its first frame arms the arrows.
  a.arr_Fun();
}

namespace {

// Opens the panel on page `frame`; the pressed slot stays in the bar and no drag starts.
void openPage(Ads& a, pf::Clip& panel, int frame) {
  if (auto* dimmer = a.child("WhiteTween")) dimmer->visible = true;
  a.DragClip = true;
  panel.x = layout::kPanelOpenX;
  panel.y = layout::kPanelOpenY;
  panel.gotoAndStop(frame);
  a.coomonboo = false;
}

void startDrag(Ads& a, game::SlotClip& slot, game::ItemProxyClip& proxy) {
  if (const auto* set = countedSetOf(a.ans)) {
    takeOnePiece(a, *set);
    slot.visible = game::MyVar.*(set->count) > 0;
  } else {
    slot.visible = false;
  }
  auto& stage = pf::eng().stage();
  stage.hidePointer();
  proxy.alpha = 1;
  stage.startDrag(&proxy);
  stage.on(pf::EventType::Release, &a, &Ads::hitfunscheck);
}

}  // namespace

void pannalscontentclicks(Ads& a, pf::Event& e) {
  if (a.coomonboo) return;
  a.finishJourney();  // a miss's fly-back ends before the next press is handled
  auto* slot = dynamic_cast<game::SlotClip*>(e.currentTarget);
  auto* proxy = proxyOf(a);
  int n = slot ? itemOfSlotName(slot->name) : 0;
  if (!slot || !proxy || n == 0) return;

  a.coomonboo = true;
  a.anothermov = slot->self();
  a.ans = n;
  pf::Point p = pointerInRoot(a);
  a.valx = static_cast<int>(p.x);
  a.valy = static_cast<int>(p.y);
  proxy->id = slot->id;
  proxy->gotoAndStop(a.ans);

  int page = panelFrameOf(a.ans);
  auto* panel = panelOf(a);
  if (page != 0 && panel && (panel->currentFrame() == 1 || panel->currentFrame() == page)) {
    openPage(a, *panel, page);
    return;
  }
  startDrag(a, *slot, *proxy);
}

}  // namespace inventory

namespace game {

// The close button: the dimmer goes, the panel moves away and drops its page (frame 1 has none).
void Ads::btncloserfuns() {
  auto* panel = inventory::panelOf(*this);
  // The page's prop goes with the page: a movement still under way on it ends first.
  if (panel) pf::finishMovements(*panel);
  if (auto* dimmer = child("WhiteTween")) dimmer->visible = false;
  DragClip = false;
  if (panel) {
    panel->x = layout::kPanelClosedX;
    panel->y = layout::kPanelClosedY;
    panel->gotoAndStop(1);
  }
}

}  // namespace game
