// The invariants, read from the engine and the controller.
#include "analysis/invariants.h"

#include <algorithm>
#include <cctype>

#include "analysis/pressables.h"
#include "analysis/solver.h"
#include "shell/ads.h"
#include "shell/my_var.h"

namespace analysis {

namespace {

bool isPlayLabel(const std::string& label) {
  if (label == "main") return true;
  return label.size() >= 2 && label[0] == 'f' && label.find_first_not_of("0123456789", 1) == std::string::npos;
}

// The HUD controls and layers that are not the room: the player's meta controls and the overlays.
bool notTheRoom(const std::string& topLevel) {
  for (const char* n : {"walk_btn", "pause_btn", "pauseBg", "watch_vid", "nMc", "popUp", "serviceLayer", "rateBtn",
                        "blockAds", "BlackTween"})
    if (topLevel == n) return true;
  return false;
}

bool online(pf::Engine& e) {
  auto* net = e.services().network;
  if (!net || !net->listingSupported()) return false;
  for (const auto& i : net->interfaces())
    if (i.active) return true;
  return false;
}

bool onPhone(pf::Engine& e) {
  auto* sys = e.services().system;
  return sys && sys->processorFamily() == "ARM";
}

// The exit door of "f26" playing its sequence: play is over.
bool exitSequence(game::Ads& a) {
  if (a.currentLabel() != "f26") return false;
  auto* door = a.childAs<pf::Clip>("door");
  return door && door->kindName() == "ExitDoorClip" && door->currentFrame() >= 2;
}

// Why the clock would not count, in words, for the report.
std::string clockHalts(pf::Engine& e, game::Ads& a) {
  std::string s;
  auto add = [&](bool on, const char* what) {
    if (!on) return;
    if (!s.empty()) s += ", ";
    s += what;
  };
  add(!e.timers().active(a.gid), "the clock's interval is not running");
  add(!a.gametimeStart, "play not started");
  add(a.timedeactive, "halted for the background");
  add(a.gametimePause, "paused");
  add(game::MyVar.monVal, "offline state");
  add(game::MyVar.Hint_clicked, "hint offer open");
  add(a.adBreakRunning(), "ad break");
  return s.empty() ? "no halting flag set" : s;
}

// The layers shown over the room, in words.
std::string overlaysShown(game::Ads& a) {
  std::string s;
  for (const char* n : {"pauseBg", "watch_vid", "popUp", "serviceLayer.interstitial", "serviceLayer.video"}) {
    pf::Node* o = a.find(n);
    if (o && o->visibleOnScreen()) s += std::string(s.empty() ? "" : ", ") + n + " shown";
  }
  if (a.adBreakRunning()) s += std::string(s.empty() ? "" : ", ") + "ad break";
  return s.empty() ? "no overlay shown" : s;
}

// The layer a press lands on, by its name under the controller (and the screen of the service layer).
std::string coverName(const pf::Node& hit, const game::Ads& a) {
  const pf::Node* c = &hit;
  const pf::Node* below = nullptr;
  while (c && c->parent() != &a) {
    below = c;
    c = c->parent();
  }
  if (!c) return hit.path();
  if (c->name == "serviceLayer" && below) {
    while (below->parent() != c) below = below->parent();
    return c->name + "." + below->name;
  }
  return c->name;
}

// The shape of the search's first reason: its numbers (with their signs and decimals) and anything
// in brackets left out, which tells one kind of fault from another ("item N's badge shows N, the
// count is N").
std::string shapeOf(const std::string& why) {
  std::string first = why.substr(0, why.find(';')), out;
  int depth = 0;
  for (size_t i = 0; i < first.size(); ++i) {
    char c = first[i];
    if (c == '(') ++depth;
    if (depth > 0) {
      if (c == ')') --depth;
      continue;
    }
    bool digit = std::isdigit(static_cast<unsigned char>(c)) != 0;
    bool number = digit || ((c == '-' || c == '.') && i + 1 < first.size() &&
                            std::isdigit(static_cast<unsigned char>(first[i + 1])));
    if (number) {
      if (out.empty() || out.back() != 'N') out += 'N';
    } else {
      out += c;
    }
  }
  return std::string(out.begin(), std::find_if(out.rbegin(), out.rend(), [](char c) { return c != ' '; }).base());
}

}  // namespace

game::Ads* playScene(pf::Engine& e) {
  auto* a = dynamic_cast<game::Ads*>(e.root());
  return a && isPlayLabel(a->currentLabel()) ? a : nullptr;
}

std::string motion(pf::Engine& e) {
  return pf::motion(e);
}

bool clockWouldCount(pf::Engine& e, game::Ads& a) {
  if (!e.timers().active(a.gid)) return false;
  // A dry run of the tick: whatever it changes is put back.
  int seconds = a.timerunss, score = a.score;
  std::string min = a.min, sec = a.sec, text;
  auto* t = a.childAs<pf::TextField>("timer_txt");
  if (t) text = t->text;
  a.gametimer();
  bool counted = a.timerunss != seconds;
  a.timerunss = seconds;
  a.score = score;
  a.min = min;
  a.sec = sec;
  if (t) t->text = text;
  return counted;
}

bool playerCanAct(pf::Engine& e, game::Ads& a, const HostView& host, std::string* why) {
  auto no = [&](const std::string& w) {
    if (why) *why = w;
    return false;
  };
  if (!playScene(e) || exitSequence(a)) return no("play is over");
  if (host.background && onPhone(e)) return no("the application is in the background");
  if (!online(e)) return no("the device is offline");
  std::string cover;
  for (pf::Node* n : handlerNodes(a)) {
    if (notTheRoom(topLevelName(*n, a))) continue;
    pf::Point p;
    if (reachable(e, *n, &a, &p)) {
      if (why) *why = n->path() + " takes presses";
      return true;
    }
    if (cover.empty() && tapPoint(e, *n, p))
      if (pf::Node* top = e.stage().hitTargetPast(p, &a)) cover = coverName(*top, a);
  }
  return no(cover.empty() ? "no control of the room is shown" : "the room is covered by " + cover);
}

std::vector<Breach> checkInvariants(pf::Engine& e, const HostView& host) {
  std::vector<Breach> out;
  game::Ads* a = playScene(e);
  if (!a) return out;
  const std::string where = "in " + a->currentLabel();
  const std::string moving = analysis::motion(e);
  const bool quiet = moving.empty();
  const bool dragging = e.stage().dragged() != nullptr;

  // An item left on the pointer by a release in the settle delay holds presses off until the next
  // release resolves it: the gate is closed then on purpose.
  if (quiet && !(dragging && a->dropOnPointer) && !a->gateOpen())
    out.push_back({kGateAtRest, "the input gate is closed with nothing moving and no delay pending; " + where +
                                    (a->coomonboo ? ", the press latch held" : "") +
                                    (a->abcdefgh ? ", the release guard set" : "")});
  if (quiet && !dragging && a->coomonboo)
    out.push_back({kGateAtRest,
                   "the press latch is held with nothing moving, no delay pending and no item on the "
                   "pointer; " +
                       where + ", the gate " + (a->gateOpen() ? "open" : "closed")});

  if (quiet && !dragging) {
    if (Verdict v = itemPlaces(*a); !v.ok)
      out.push_back({kItemPlaces, "an item is not in exactly one place (" + shapeOf(v.why) + "); " + v.why});
    if (Verdict v = canFinish(*a); !v.ok)
      out.push_back({kCanFinish, "the end screen cannot be reached (" + shapeOf(v.why) + "); " + v.why});
  }

  std::string canWhy;
  bool counts = clockWouldCount(e, *a);
  bool can = playerCanAct(e, *a, host, &canWhy);
  if (counts && !can)
    out.push_back({kClockWhenPlayable, "the clock counts while the player cannot act (" + canWhy + "); " + where +
                                           ", " + overlaysShown(*a)});
  if (!counts && can)
    out.push_back({kClockWhenPlayable, "the clock stands still while the player can act (" + clockHalts(e, *a) + "); " +
                                           where + ", " + canWhy + ", " + overlaysShown(*a)});
  return out;
}

std::string breachKind(const Breach& b) {
  return b.invariant + ": " + b.detail.substr(0, b.detail.find(';'));
}

}  // namespace analysis
