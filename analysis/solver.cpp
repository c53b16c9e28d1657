// The live checks over the room model: the game's state as an abstract state (the store, the bar, the
// exit door), whether it can be reached and whether the exit can still be reached from it; and every
// item in exactly one place.
//
// Transients. Both checks may be asked after any event. What holds at every event boundary is checked
// always: the store and the bar agree (a pick-up, a use and a removal change both in the same
// handler), with one correction: while a counted piece is on the pointer (the press latch `coomonboo`
// is held and the pressed item `ans` is a stack) the press has taken it off the count, so it is counted
// as carried. What moves on a timer is checked only at a quiet moment: the gate open, no press or drag
// being handled (`coomonboo`), no drop settling (`abcdefgh`), nothing on the pointer, and no tween on the
// proxy, the bar's content or a slot (flights, fly-backs, the reflow, a scroll step). Then each slot of
// the bar is shown, stands at its place, is pressable while it is inside the bar's window and can be
// scrolled into it, and a stack's badge shows its count.
#include "analysis/solver.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "analysis/room_model.h"
#include "analysis/room_search.h"
#include "inventory/bar.h"
#include "inventory/catalogue.h"
#include "platform/engine.h"
#include "platform/text.h"
#include "shell/ads.h"
#include "shell/my_var.h"
#include "world/scenes.h"

namespace analysis {

namespace {

using room::Bits;
using room::Model;

// The live game as the model sees it.
struct Live {
  bool inPlay = false;
  bool ended = false;
  Bits state;                       // facts from the store, the exit door, and what was lost
  std::array<int, 43> inBar{};      // how often each item's slot is in `array`
  std::array<int, 43> counted{};    // stacks: the pieces carried (the one on the pointer included)
  int onPointer = 0;                // a counted stack whose piece is being dragged
  std::vector<std::string> places;  // the store, the counts and the bar disagree
  std::vector<std::string> store;   // the store holds what no field of its kind can
};

const char* placeName(bool taken, bool carried) {
  return !taken ? "in the world" : carried ? "in the bar" : "used";
}

Live readLive(const game::Ads& a) {
  const Model& m = room::roomModel();
  Live l;
  const std::string label = a.currentLabel();
  l.ended = label == "finalpages";
  l.inPlay = world::sceneRow(label) != nullptr;
  if (!l.inPlay) return l;
  const game::MyVarStore& v = game::MyVar;
  l.state = m.fromStore(v);
  for (const auto& [i, f] : m.markerFields)
    if (v.*f != 0 && v.*f != 1)
      l.store.push_back(m.facts[static_cast<size_t>(i)].name + " holds " + std::to_string(v.*f) + ", not 0 or 1");
  if (label == "f26")
    if (auto* door = a.childAs<pf::Clip>("door");
        door && door->kindName() == "ExitDoorClip" && door->currentFrame() >= 2)
      l.state.set(m.exitFact);
  for (const auto& slot : a.array) {
    int n = slot ? inventory::itemOfSlotName(slot->name) : 0;
    if (n == 0) {
      l.places.push_back("the bar holds " + (slot ? "'" + slot->name + "'" : std::string("an empty entry")) +
                         ", which is no item's slot");
      continue;
    }
    ++l.inBar[static_cast<size_t>(n)];
  }
  if (a.coomonboo && inventory::isCounted(a.ans)) l.onPointer = a.ans;
  for (int n = 1; n <= inventory::kItemCount; ++n) {
    const auto& it = m.items[static_cast<size_t>(n)];
    auto item = [n] { return "item " + std::to_string(n); };
    int slots = l.inBar[static_cast<size_t>(n)];
    if (slots > 1) l.places.push_back(item() + " is in the bar " + std::to_string(slots) + " times");
    if (it.set >= 0) {
      const room::SetFacts& set = m.sets[static_cast<size_t>(it.set)];
      int live = v.*(set.count) + (l.onPointer == n ? 1 : 0);
      int expected = m.count(l.state, it.set);
      l.counted[static_cast<size_t>(n)] = live;
      if (live != expected)
        l.places.push_back(item() + " (" + set.name + "): the count says " + std::to_string(live) +
                           " carried, the store " + std::to_string(m.picked(l.state, it.set)) + " picked up and " +
                           std::to_string(m.placed(l.state, it.set)) + " placed");
      if ((live > 0) != (slots > 0))
        l.places.push_back(item() + " (" + set.name + ") carries " + std::to_string(live) + " pieces but is " +
                           (slots > 0 ? "" : "not ") + "in the bar");
      // Pieces that the player cannot drag any more are lost to the model.
      int usable = slots > 0 ? std::min(live, expected) : 0;
      for (int k = 0; k < expected - usable && k < static_cast<int>(set.lostPieces.size()); ++k)
        l.state.set(set.lostPieces[static_cast<size_t>(k)]);
      continue;
    }
    bool taken = it.taken >= 0 && l.state.test(it.taken);
    bool carried = m.carried(l.state, n);
    if (carried && slots == 0) {
      l.places.push_back(item() + " is carried by the store but not in the bar");
      l.state.set(it.lost);
    } else if (!carried && slots > 0) {
      l.places.push_back(item() + " is in the bar but " + placeName(taken, carried) + " by the store");
    }
  }
  return l;
}

std::string joined(const std::vector<std::string>& v) {
  std::string out;
  for (const auto& s : v) out += (out.empty() ? "" : "; ") + s;
  return out;
}

std::string at(const pf::Node& n) {
  auto num = [](double v) {
    std::string t = std::to_string(std::round(v * 10) / 10);
    return t.substr(0, t.find('.') + 2);
  };
  return num(n.x) + "," + num(n.y);
}

// The content offsets that the scroll arrows can bring the bar to from where it stands now.
std::vector<double> scrollOffsets(double y) {
  std::vector<double> out{y};
  for (double u = y; u > inventory::kScrollUpLimit;) out.push_back(u -= inventory::kScrollStep);
  for (double d = y; d < inventory::kScrollDownLimit;) out.push_back(d += inventory::kScrollStep);
  return out;
}

}  // namespace

bool settled(const game::Ads& a) {
  auto& e = pf::eng();
  if (!a.gateOpen() || a.coomonboo || a.abcdefgh || e.stage().dragged()) return false;
  auto& tw = e.tweens();
  if (const pf::Node* proxy = a.child("called"); proxy && tw.isTweening(proxy)) return false;
  const pf::Node* content = a.find("pannals.content");
  if (!content) return true;
  if (tw.isTweening(content)) return false;
  for (const auto& c : content->children())
    if (tw.isTweening(c.get())) return false;
  return true;
}

Verdict canFinish(const game::Ads& a) {
  Live l = readLive(a);
  if (!l.inPlay) return {};  // the splash, the menu, the instructions, the end screen
  auto& judge = room::roomJudge();
  std::vector<std::string> bad = l.store;
  bad.insert(bad.end(), l.places.begin(), l.places.end());
  std::string missing;
  if (!judge.reachable(l.state, &missing))
    bad.push_back("outside the reachable states: no play that the tables allow sets " + missing);
  if (!judge.finishes(l.state)) bad.push_back("the exit door can no longer be reached");
  if (bad.empty()) return {};
  return {false, joined(bad)};
}

Verdict itemPlaces(const game::Ads& a) {
  Live l = readLive(a);
  if (!l.inPlay) return {};
  // The store, the counts and the bar agree (readLive) ...
  std::vector<std::string> bad = l.places;
  // ... and, at a quiet moment, the bar shows what it holds where the player can press it (not once
  // the key is in the exit door: the end of play withdraws the slots' handlers).
  const pf::Node* content = a.find("pannals.content");
  if (settled(a) && content && !l.state.test(room::roomModel().exitFact)) {
    std::vector<double> offsets = scrollOffsets(content->y);
    const pf::Rect window = content->mask;
    for (size_t i = 0; i < a.array.size(); ++i) {
      const pf::Node* slot = a.array[i].get();
      int n = slot ? inventory::itemOfSlotName(slot->name) : 0;
      if (n == 0) continue;
      auto item = [n] { return "item " + std::to_string(n); };
      const pf::Node* anchor = content->child("nn" + std::to_string(i));
      if (!slot->visible) bad.push_back(item() + " is in the bar but hidden");
      if (anchor && (std::abs(slot->x - anchor->x) > 0.5 || std::abs(slot->y - anchor->y) > 0.5))
        bad.push_back(item() + " is not at its place " + std::to_string(i) + " of the bar (it stands at " + at(*slot) +
                      ", the place at " + at(*anchor) + ")");
      if (!slot->stageBounds().empty() &&
          !(slot->buttonMode && slot->mouseEnabled && slot->hasAnyListener(pf::EventType::Press)))
        bad.push_back(item() + " shows in the bar but cannot be pressed");
      if (anchor && !window.empty()) {
        pf::Rect own = slot->extent;
        bool reach = false;
        for (double off : offsets) {
          pf::Rect at{content->x + anchor->x + own.x, off + anchor->y + own.y, own.w, own.h};
          reach = reach || at.intersects(window);
        }
        if (!reach) bad.push_back(item() + " is at place " + std::to_string(i) + ", which no scroll brings into view");
      }
      if (inventory::isCounted(n))
        if (auto* badge = slot->childAs<pf::TextField>("gtxt");
            badge && badge->text != std::to_string(l.counted[static_cast<size_t>(n)]))
          bad.push_back(item() + "'s badge shows " + badge->text + ", the count is " +
                        std::to_string(l.counted[static_cast<size_t>(n)]));
    }
    for (int n = 1; n <= inventory::kItemCount; ++n) {
      if (l.inBar[static_cast<size_t>(n)] > 0) continue;
      const pf::Node* slot = content->child("md" + std::to_string(n));
      if (slot && slot->visible && !slot->stageBounds().empty())
        bad.push_back("item " + std::to_string(n) + " is not in the bar but its slot shows there");
    }
  }
  if (bad.empty()) return {};
  return {false, joined(bad)};
}

}  // namespace analysis
