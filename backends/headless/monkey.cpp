// The monkey: workers, checkpoint holders and trial children in their own processes, the random
// player, the invariant checks after every line, and the shrinking of what fails.
#include "backends/headless/monkey.h"

#include <signal.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <deque>
#include <fstream>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>
#include <stdexcept>

#include "analysis/invariants.h"
#include "analysis/pressables.h"
#include "backends/headless/headless_host.h"
#include "backends/headless/script_runner.h"
#include "shell/ads.h"

namespace monkey {

// ---- Random numbers ----

uint64_t Rng::next() {
  // This is SplitMix64: the state moves on by a fixed odd step and only a scrambled copy is
  // returned, so one seed gives the same sequence each time.
  uint64_t z = (s_ += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

int64_t Rng::range(int64_t lo, int64_t hi) {
  // An empty or single-value range returns lo without drawing a number, so the sequence does not
  // move on.
  if (hi <= lo) return lo;
  // Both ends are included: range(0, 99) takes the remainder by 100 and adds 0.
  return lo + static_cast<int64_t>(next() % static_cast<uint64_t>(hi - lo + 1));
}

bool Rng::chance(double p) {
  // The top 53 bits divided by 2^53 give a number from 0 up to but not including 1, so chance(0)
  // is never true and chance(1) is true each time.
  return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0) < p;
}

uint64_t mix(uint64_t a, uint64_t b) {
  // Makes one seed out of two numbers. They are treated differently, so swapping a and b leads to
  // another seed in general.
  Rng r(a * 0x9e3779b97f4a7c15ULL ^ (b + 0x632be59bd9b4e019ULL));
  r.next();
  return r.next();
}

namespace {

using Clock = std::chrono::steady_clock;

std::string trim(const std::string& s) {
  // The carriage return counts as blank, so lines with CRLF endings are read like others.
  size_t a = s.find_first_not_of(" \t\r");
  if (a == std::string::npos) return "";
  size_t b = s.find_last_not_of(" \t\r");
  return s.substr(a, b - a + 1);
}

std::string verbOf(const std::string& line) {
  std::string t = trim(line);
  // Without a blank the search gives npos and substr() returns the whole line; an empty line gives
  // an empty verb.
  return t.substr(0, t.find_first_of(" \t"));
}

std::vector<std::string> words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

bool isHeading(const std::string& line) {
  return trim(line).rfind("# ----", 0) == 0;
}

// Lines that change nothing in the game: left out of checkpoints.
bool inert(const std::string& line) {
  std::string t = trim(line);
  // Headings are not inert here; whoever filters lines decides whether to keep them.
  if (t.empty() || (t[0] == '#' && !isHeading(t))) return true;
  std::string v = verbOf(t);
  return v == "expect" || v == "dump" || v == "shot";
}

std::string point(double x, double y) {
  // Fractions are cut off: 12.9 is written as 12.
  return std::to_string(static_cast<int>(x)) + " " + std::to_string(static_cast<int>(y));
}

// One finger on the screen, and the application in front or not (what playable() checks).
struct Finger {
  bool down = false, background = false;
  // Applies one line; false when no single finger could have made it.
  bool apply(const std::string& line) {
    std::string v = verbOf(line);
    // A tap or a drag is a whole gesture, so it needs the finger up and leaves it up.
    if (v == "tap" || v == "drag") return !down && !background;
    if (v == "press") {
      if (down || background) return false;
      down = true;
      return true;
    }
    if (v == "release") {
      if (!down || background) return false;
      down = false;
      return true;
    }
    // A move is allowed with the finger up too; only the background rules it out.
    if (v == "move") return !background;
    if (v == "lifecycle") {
      auto w = words(line);
      if (w.size() < 2) return true;
      if (w[1] == "background") {
        // The application cannot go to the background under a held finger. With this rule a press
        // and its release always lie on the same side of a background line.
        if (down) return false;
        background = true;
      }
      // A foreground line changes nothing here, which matches how HeadlessGame keeps its own
      // background flag.
      if (w[1] == "activate") background = false;
    }
    return true;
  }
};

// ---- A game to play: the headless host as on a phone, with the simulated services ----

class Session {
 public:
  Session() {
    headless::Options o;
    o.simServices = true;
    o.processorFamily = "ARM";
    game_ = std::make_unique<headless::HeadlessGame>(o);
    // The runner works on the game's engine; being declared after game_, it is destroyed first.
    runner_ = std::make_unique<runner::Runner>(game_->engine(), game_->host());
  }
  headless::HeadlessGame& game() { return *game_; }
  pf::Engine& engine() { return game_->engine(); }
  runner::Runner& runner() { return *runner_; }
  // Null when there is no root or it is of another type; callers test for that.
  game::Ads* ads() { return dynamic_cast<game::Ads*>(engine().root()); }

  bool run(const std::string& line, std::string& why) {
    std::istringstream in(line);
    std::vector<runner::Command> cmds;
    std::string err;
    if (!runner::parseScript(in, cmds, err)) {
      why = "malformed: " + err;
      return false;
    }
    for (const auto& c : cmds)
      if (!runner_->runLine(c, sink_, why)) return false;
    // The output is thrown away after each line that succeeds, so that a long trial does not pile
    // it up in memory.
    sink_.str("");
    return true;
  }

 private:
  std::unique_ptr<headless::HeadlessGame> game_;
  std::unique_ptr<runner::Runner> runner_;
  std::ostringstream sink_;
};

// ---- The random player ----

class Player {
 public:
  // The route is kept by reference and must outlive the player.
  Player(uint64_t seed, const std::vector<std::string>& route) : rng_(seed), route_(route) {}

  std::string next(Session& s) {
    while (!queued_.empty()) {
      std::string l = queued_.front();
      queued_.pop_front();
      // A queued line is tried on a copy of the finger, because the state may have changed since
      // it was queued. A line that no longer fits, such as a release with the finger already up,
      // is dropped and the next one is tried.
      Finger f = finger_;
      if (f.apply(l)) return emit(l);
    }
    return emit(choose(s));
  }

 private:
  std::string emit(const std::string& l) {
    // The finger follows each line as it is handed out, so the caller must play every line it
    // gets, in order.
    finger_.apply(l);
    return l;
  }

  std::string wait() {
    int64_t r = rng_.range(0, 99);
    // 85 in 100 waits are short, 12 last 1.5 to 4 s and 3 last 5 to 15 s.
    int64_t ms = r < 85 ? rng_.range(30, 1200) : r < 97 ? rng_.range(1500, 4000) : rng_.range(5000, 15000);
    return "wait " + std::to_string(ms);
  }
  void maybeWaitAfter() {
    // Goes to the back of the queue, behind the release or second press that the gesture itself
    // has queued.
    if (rng_.chance(0.35)) queued_.push_back("wait " + std::to_string(rng_.range(0, 600)));
  }

  // What a tap on `n` is written as: its path when the path finds it, else its point.
  std::string tapLine(Session& s, pf::Node& n, pf::Point at) {
    std::string path = n.path();
    // Two nodes can share a path, and then the path leads to only one of them. The press is
    // therefore written by point when the lookup does not come back to this node.
    if (!path.empty() && s.engine().root()->find(path) == &n) return "tap " + path;
    // Put at the front, so that the release directly follows the press even when other lines are
    // queued.
    queued_.push_front("release " + point(at.x, at.y));
    return "press " + point(at.x, at.y);
  }

  bool pointable(Session& s, const std::string& path) {
    pf::Point p;
    std::string why;
    return s.runner().pointFor(path, p, why);
  }

  struct Scan {
    std::vector<analysis::Pressable> pressables;
    // These are plain pointers into the scene, which the next line may change; a Scan is used for
    // choosing one line and then dropped.
    std::vector<std::pair<pf::Node*, pf::Point>> targets;  // drop areas and doors, by path
    // Each weight belongs to the entry with the same index in pressables or targets, so both lists
    // must be extended together.
    std::vector<double> pressWeights, targetWeights;
  };

  static void dropNodes(pf::Node& n, std::vector<pf::Node*>& out) {
    const std::string& k = n.name;
    // Besides the fixed names this accepts two-letter ones: a d or b followed by 1 to 4, such as
    // d1 or b4.
    if (k == "hit" || k == "door" || (k.size() == 2 && (k[0] == 'd' || k[0] == 'b') && k[1] >= '1' && k[1] <= '4') ||
        k == "blue" || k == "pink" || k == "green" || k == "violet")
      out.push_back(&n);
    // The whole tree is walked, hidden parts included; scan() sorts out what cannot be reached.
    for (auto& c : n.children()) dropNodes(*c, out);
  }

  Scan scan(Session& s) {
    Scan sc;
    pf::Node* root = s.engine().root();
    game::Ads* a = s.ads();
    if (!root) return sc;
    sc.pressables = analysis::pressables(s.engine(), *root, a);
    // The offline pop-up's only button quits, which ends the trial: pressed now and then only.
    bool quitNow = rng_.chance(0.0005);
    sc.pressables.erase(std::remove_if(sc.pressables.begin(), sc.pressables.end(),
                                       [&](const analysis::Pressable& p) {
                                         // While the pop-up's button is filtered out, its removal
                                         // can leave no pressables at all, a case tapSomething()
                                         // handles.
                                         return a && !quitNow && analysis::topLevelName(*p.node, *a) == "popUp";
                                       }),
                        sc.pressables.end());
    for (auto& p : sc.pressables) {
      std::string top = a ? analysis::topLevelName(*p.node, *a) : "";
      // Weights are relative: between one button of 3 and one of 0.3, the second is chosen in
      // about 9 of 100 picks.
      double w = 3;
      if (top == "serviceLayer" || top == "watch_vid" || top == "pauseBg" || top == "popUp")
        w = 3;
      else if (top == "pause_btn" || top == "walk_btn" || top == "rateBtn" || top == "blockAds" || top == "moreGames" ||
               top == "privacy")
        w = 0.3;
      else if (top == "pannals" || top == "Right_btn" || top == "Left_btn" || top == "Down_btn")
        w = 1;
      sc.pressWeights.push_back(w);
    }
    std::vector<pf::Node*> drops;
    dropNodes(*root, drops);
    for (pf::Node* n : drops) {
      pf::Point at;
      // A target has to be reachable on screen, and its path has to lead back to it, because a
      // drag line names its target by path.
      if (!analysis::tapPoint(s.engine(), *n, at) || root->find(n->path()) != n) continue;
      sc.targets.push_back({n, at});
      // A node named "hit" is preferred over the other drop nodes, 4 to 1.5.
      sc.targetWeights.push_back(n->name == "hit" ? 4 : 1.5);
    }
    for (auto& p : sc.pressables) {
      // Ordinary buttons are odd but possible places to drop something, so they join with a small
      // weight. The md nodes are what gets dragged and stay out.
      if (p.node->name.rfind("md", 0) == 0 || root->find(p.node->path()) != p.node) continue;
      sc.targets.push_back({p.node, p.at});
      sc.targetWeights.push_back(0.5);
    }
    return sc;
  }

  // Needs a list that is not empty. With weights 3 and 1 the draw lies below 4: a draw of 3.5 is
  // not below 3, becomes 0.5, and picks index 1.
  size_t weighted(const std::vector<double>& w) {
    double total = 0;
    for (double x : w) total += x;
    double r = static_cast<double>(rng_.next() >> 11) * (1.0 / 9007199254740992.0) * total;
    for (size_t i = 0; i < w.size(); ++i) {
      if (r < w[i]) return i;
      r -= w[i];
    }
    // Rounding can leave a remainder after the last weight; it then counts as the last entry.
    return w.size() - 1;
  }

  std::string randomPoint() { return point(rng_.range(0, 959), rng_.range(0, 539)); }

  bool popUpShown(Session& s) {
    pf::Node* p = s.engine().root() ? s.engine().root()->find("popUp") : nullptr;
    return p && p->visibleOnScreen();
  }

  std::string tapSomething(Session& s) {
    Scan sc = scan(s);
    // With the pop-up shown, an empty list means that its button was filtered out. Waiting avoids
    // a random press that could hit the quit button after all.
    if (sc.pressables.empty()) return popUpShown(s) ? wait() : tapAnywhere();
    auto& p = sc.pressables[weighted(sc.pressWeights)];
    return tapLine(s, *p.node, p.at);
  }

  std::string tapAnywhere() {
    std::string p = randomPoint();
    // One release in five lifts the finger at another random point, like a slip or a swipe.
    queued_.push_front("release " + (rng_.chance(0.8) ? p : randomPoint()));
    return "press " + p;
  }

  // A tap, and 0 to 400 ms later a second press at the same spot or on something else.
  std::string doubleTap(Session& s) {
    Scan sc = scan(s);
    if (sc.pressables.empty()) return tapAnywhere();
    auto& p = sc.pressables[weighted(sc.pressWeights)];
    // tapLine() may put a release at the front of the queue, while the lines below go to the back:
    // the order is press, release, wait, press, release.
    std::string first = tapLine(s, *p.node, p.at);
    queued_.push_back("wait " + std::to_string(rng_.range(0, 400)));
    const auto& q = rng_.chance(0.5) ? p : sc.pressables[weighted(sc.pressWeights)];
    // The second press is written by point, so it can be played even if the first one has taken
    // the thing away.
    queued_.push_back("press " + point(q.at.x, q.at.y));
    queued_.push_back("release " + point(q.at.x, q.at.y));
    return first;
  }

  std::vector<int> carried(Session& s) {
    std::vector<int> out;
    game::Ads* a = s.ads();
    if (!a) return out;
    for (auto& slot : a->array) {
      const std::string& n = slot->name;
      if (n.rfind("md", 0) != 0) continue;
      // "md7" gives 7. A slot counts only when its node in the panel can be pointed at now.
      int id = std::atoi(n.c_str() + 2);
      if (pointable(s, "pannals.content.md" + std::to_string(id))) out.push_back(id);
    }
    return out;
  }

  std::string drag(Session& s) {
    auto slots = carried(s);
    if (slots.empty()) return tapSomething(s);
    Scan sc = scan(s);
    int n = slots[rng_.range(0, static_cast<int64_t>(slots.size()) - 1)];
    // With nowhere to drop it, the thing is dragged onto its own slot.
    if (sc.targets.empty()) return "drag " + std::to_string(n) + " pannals.content.md" + std::to_string(n);
    auto& t = sc.targets[weighted(sc.targetWeights)];
    return "drag " + std::to_string(n) + " " + t.first->path();
  }

  std::string pressSlot(Session& s) {
    auto slots = carried(s);
    if (slots.empty()) return tapSomething(s);
    // Only the press is written: the finger stays down, and choose() goes to whileDown() until a
    // release is drawn.
    return "press pannals.content.md" + std::to_string(slots[rng_.range(0, static_cast<int64_t>(slots.size()) - 1)]);
  }

  // The finger is down: move it, wait, or lift it over a drop area or anywhere.
  std::string whileDown(Session& s) {
    int64_t r = rng_.range(0, 99);
    if (r < 30) return "move " + randomPoint();
    if (r < 50) return wait();
    Scan sc = scan(s);
    // Of 100 draws 30 move, 20 wait, 25 lift over a target and 25 lift anywhere. Without targets
    // the last two shares both lift at a random point.
    if (r < 75 && !sc.targets.empty()) {
      auto& t = sc.targets[weighted(sc.targetWeights)];
      return "release " + point(t.second.x, t.second.y);
    }
    return "release " + randomPoint();
  }

  // An arrow, and soon after another press: arrows in the middle of the fade and the move.
  std::string arrow(Session& s) {
    std::vector<std::pair<std::string, pf::Point>> arrows;
    for (const char* name : {"Right_btn", "Left_btn", "Down_btn"}) {
      pf::Node* n = s.engine().root() ? s.engine().root()->find(name) : nullptr;
      pf::Point at;
      // Only arrows that can be tapped at this moment are candidates.
      if (n && analysis::tapPoint(s.engine(), *n, at)) arrows.push_back({name, at});
    }
    if (arrows.empty()) return tapSomething(s);
    auto& a = arrows[rng_.range(0, static_cast<int64_t>(arrows.size()) - 1)];
    // Up to 350 ms later, in half the cases, an arrow is pressed again. It may be the same one,
    // and it is written by point so that it is played even if the arrow has gone.
    queued_.push_back("wait " + std::to_string(rng_.range(0, 350)));
    if (rng_.chance(0.5)) {
      auto& b = arrows[rng_.range(0, static_cast<int64_t>(arrows.size()) - 1)];
      queued_.push_back("press " + point(b.second.x, b.second.y));
      queued_.push_back("release " + point(b.second.x, b.second.y));
    }
    return "tap " + a.first;
  }

  std::string control(Session& s, const char* path) {
    // A control that cannot be reached now is replaced by some other tap, so the draw is not
    // wasted.
    if (pointable(s, path)) return std::string("tap ") + path;
    return tapSomething(s);
  }

  // The route's next step, when it can be taken now; a step that cannot is tried a few times, then
  // passed over.
  std::optional<std::string> routeStep(Session& s) {
    while (routeAt_ < route_.size()) {
      const std::string& l = route_[routeAt_];
      std::string v = verbOf(l);
      auto w = words(l);
      // The route's own waiting conditions, checks and headings are skipped. The test for inert
      // lines comes first and catches empty ones, so reading the first character is valid.
      if (v == "until" || inert(l) || trim(l)[0] == '#') {
        ++routeAt_;
        continue;
      }
      // These belong to a press; with the finger up they are passed over.
      if (v == "release" || v == "move") {
        ++routeAt_;
        if (finger_.down) return l;
        continue;
      }
      bool ok = true;
      // Only a target given as one word is looked up. A line such as "tap 100 200" has three words
      // and is taken as it stands.
      if ((v == "tap" || v == "press") && w.size() == 2) ok = pointable(s, w[1]);
      // Both ends of the drag must be reachable: the slot it starts from and the place it goes to.
      if (v == "drag" && w.size() == 3) ok = pointable(s, "pannals.content.md" + w[1]) && pointable(s, w[2]);
      if (ok) {
        ++routeAt_;
        misses_ = 0;
        return l;
      }
      // The first two misses leave the step in place for a later try; the third moves on. Between
      // the tries other play goes on, which may bring the step within reach.
      if (++misses_ > 2) {
        ++routeAt_;
        misses_ = 0;
      }
      return std::nullopt;
    }
    return std::nullopt;
  }

  std::string service() {
    static const char* answers[] = {"banner fill",         "banner fail",       "banner never",
                                    "interstitial fill",   "interstitial fail", "interstitial never",
                                    "interstitial refuse", "video fill",        "video fail",
                                    "video never",         "push fail"};
    // The upper bound must match the table's last index: 11 answers, 0 to 10.
    return std::string("service ") + answers[rng_.range(0, 10)];
  }

  std::string choose(Session& s) {
    int64_t now = s.engine().now();
    // The background comes first because no finger line is possible there; only service answers,
    // network changes and waits are played.
    if (finger_.background) {
      if (now >= backAt_) {
        // Coming back takes two lines. Foreground is played now and activate next, and only the
        // second clears the background state.
        queued_.push_back("lifecycle activate");
        return "lifecycle foreground";
      }
      int64_t r = rng_.range(0, 99);
      if (r < 10) return service();
      if (r < 18) return offlineToggle(now);
      // The wait is cut to the time left: with 500 ms to go it is 100 to 500 ms, and with less
      // than 100 ms to go exactly 100.
      return "wait " + std::to_string(rng_.range(100, std::max<int64_t>(100, std::min<int64_t>(3000, backAt_ - now))));
    }
    // Once the offline time is over, each line has a 70 percent chance of bringing the network
    // back, so the return is somewhat late at times.
    if (offline_ && now >= onlineAt_ && rng_.chance(0.7)) {
      offline_ = false;
      return "network online";
    }
    // A held finger allows only moves, waits and releases, so the draw below can assume that the
    // finger is up.
    if (finger_.down) return whileDown(s);
    // The bounds below are running totals of 1000: 200 for the route, 280 for plain taps, 60 for
    // double taps, 100 for drags, and so on; the last 140 are waits.
    int64_t r = rng_.range(0, 999);
    std::string l;
    if (r < 200) {
      // A step of the route is returned as it is, with no wait queued after it; without one a
      // plain tap takes its place.
      if (auto step = routeStep(s)) return *step;
      l = tapSomething(s);
    } else if (r < 480) {
      l = tapSomething(s);
    } else if (r < 540) {
      l = doubleTap(s);
    } else if (r < 640) {
      l = drag(s);
    } else if (r < 665) {
      return pressSlot(s);
    } else if (r < 715) {
      // A random point could hit the pop-up's quit button, so nothing is pressed while it is
      // shown.
      l = popUpShown(s) ? wait() : tapAnywhere();
    } else if (r < 765) {
      return arrow(s);
    } else if (r < 780) {
      l = control(s, "walk_btn");
    } else if (r < 795) {
      l = control(s, "pause_btn");
    } else if (r < 810) {
      if (rng_.chance(0.75)) {
        // Set before the line is returned: the stay in the background lasts 0.2 to 10 s of the
        // game's clock.
        backAt_ = now + rng_.range(200, 10000);
        return "lifecycle background";
      }
      // Now and then the events of a return come without any background before them.
      return rng_.chance(0.5) ? "lifecycle activate" : "lifecycle foreground";
    } else if (r < 825) {
      return offlineToggle(now);
    } else if (r < 855) {
      return service();
    } else if (r < 860) {
      return "key back";
    } else {
      return wait();
    }
    // Reached only by the branches that set l; those that return directly queue no extra wait.
    maybeWaitAfter();
    return l;
  }

  std::string offlineToggle(int64_t now) {
    if (offline_) {
      offline_ = false;
      return "network online";
    }
    offline_ = true;
    // Seven in ten outages last 0.1 to 1.8 s, the others 2.1 to 8 s.
    onlineAt_ = now + (rng_.chance(0.7) ? rng_.range(100, 1800) : rng_.range(2100, 8000));
    return "network offline";
  }

  Rng rng_;
  const std::vector<std::string>& route_;
  size_t routeAt_ = 0;
  int misses_ = 0;
  std::deque<std::string> queued_;
  Finger finger_;
  bool offline_ = false;
  // Both are times on the game's clock, compared with engine().now(), so they do not depend on how
  // fast the trial runs.
  int64_t backAt_ = 0, onlineAt_ = 0;
};

// ---- How deep the trials play ----

constexpr int kMilestoneCount = 8;
// The order is that of the bits set in milestones(): entry 0 names bit 0. A new entry needs a bit
// there and a higher count.
const char* const kMilestones[kMilestoneCount] = {"a close-up",         "the examine panel",  "the pause",
                                                  "the hint offer",     "the offline pop-up", "an ad break",
                                                  "a service's screen", "the end screen"};

unsigned milestones(Session& s) {
  game::Ads* a = s.ads();
  if (!a) return 0;
  auto shown = [&](const char* path) {
    pf::Node* n = a->find(path);
    return n && n->visibleOnScreen();
  };
  std::string label = a->currentLabel();
  unsigned m = 0;
  // "f12" gives 12 and counts, "f3" does not. "finalpages" also starts with f, but its rest reads
  // as 0.
  if (label.size() > 1 && label[0] == 'f' && std::atoi(label.c_str() + 1) >= 9) m |= 1u << 0;
  if (a->DragClip) m |= 1u << 1;
  if (shown("pauseBg")) m |= 1u << 2;
  if (shown("watch_vid")) m |= 1u << 3;
  if (shown("popUp")) m |= 1u << 4;
  if (a->adBreakRunning()) m |= 1u << 5;
  if (shown("serviceLayer.interstitial") || shown("serviceLayer.video")) m |= 1u << 6;
  if (label == "finalpages") m |= 1u << 7;
  return m;
}

// ---- Children and what they report ----

// A fork whose child goes when its parent goes (a stopped run leaves no player behind).
pid_t forkChild() {
  // Read before the fork, so that the child can tell whether its parent is still the same process.
  pid_t parent = getpid();
  pid_t pid = fork();
  if (pid == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parent) _exit(1);  // the parent went before the line above
  }
  return pid;
}

// Clean is 0, the value a fresh mapping holds, so a report that was never written reads as Clean
// unless a signal ended the child.
enum class End : int { Clean, Breach, Refused, Quit, Crash, Hang };

// A page shared with one child: its result and the lines it played.
struct Channel {
  // The text is a fixed array inside the page, because memory the child allocates is not visible
  // to its parent. The parent reads the page only after the child has ended, so plain members are
  // enough.
  static constexpr size_t kText = 1 << 20;
  int end;
  int64_t started, done;  // lines begun and finished
  int64_t inputs;
  int64_t virtualMs;   // the game clock the trial played through
  // One bit for each slot, which is why kMaxFindings must not exceed 64.
  uint64_t knownSeen;  // findings already made that the trial ran into (by slot)
  unsigned reached;    // milestones seen (kMilestones)
  char invariant[64];
  char detail[2048];
  size_t used;
  char text[kText];

  void append(const std::string& line) {
    // A line that does not fit is left out of the text but still counted as started.
    if (used + line.size() + 1 < kText) {
      std::memcpy(text + used, line.data(), line.size());
      used += line.size();
      text[used++] = '\n';
    }
    ++started;
  }
  void set(End e, const std::string& inv, const std::string& det) {
    end = static_cast<int>(e);
    std::snprintf(invariant, sizeof invariant, "%s", inv.c_str());
    std::string d = det;
    // Details travel on as single lines through encode(), so a line break inside one would upset
    // the reading.
    std::replace(d.begin(), d.end(), '\n', ' ');
    std::snprintf(detail, sizeof detail, "%s", d.c_str());
  }
  std::vector<std::string> lines() const {
    std::vector<std::string> out;
    std::string all(text, used);
    std::istringstream in(all);
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
  }
};

// A copy of the channel in the parent's own memory, which stays valid after the page is unmapped.
struct Result {
  End end = End::Clean;
  std::string invariant, detail;
  std::vector<std::string> lines;  // played, the last one the one that failed
  int64_t done = 0, inputs = 0, virtualMs = 0;
  uint64_t knownSeen = 0;
  unsigned reached = 0;
  std::string kind() const {
    if (end == End::Breach) return analysis::breachKind({invariant, detail});
    // The kind ends at the first semicolon, so crashes that differ only in what follows it count
    // as one finding.
    if (end == End::Crash) return "crash: " + detail.substr(0, detail.find(';'));
    if (end == End::Hang) return "hang: a line ran for minutes";
    return "";
  }
  // A game that quit or a refused line ends a trial but is not a failure.
  bool failed() const { return end == End::Breach || end == End::Crash || end == End::Hang; }
};

// Runs `body` in a child process with a channel for its report. Several at once: start() them,
// then finish() each.
class Child {
 public:
  template <class F>
  void start(F body, unsigned timeoutSeconds) {
    // The mapping starts out as zeros and is made before the fork, so both processes see the same
    // page.
    void* m = mmap(nullptr, sizeof(Channel), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (m == MAP_FAILED) throw std::runtime_error("mmap failed");
    ch_ = static_cast<Channel*>(m);
    pid_ = forkChild();
    if (pid_ < 0) throw std::runtime_error("fork failed");
    if (pid_ == 0) {
      // SIGALRM ends the process by default, and finish() reads that as a hang. The time covers
      // the whole body, not one line.
      alarm(timeoutSeconds);
      try {
        body(*ch_);
      } catch (const std::exception& e) {
        // An exception is turned into a crash report here; the process itself then ends normally.
        ch_->set(End::Crash, "crash", std::string("exception: ") + e.what());
      } catch (...) {
        ch_->set(End::Crash, "crash", "exception of an unknown type");
      }
      // Leaves without running the destructors or flushing the streams that the child inherited
      // from its parent.
      _exit(0);
    }
  }
  Result finish() {
    int st = 0;
    // Everything below depends on this wait: after it the child no longer writes to the channel.
    waitpid(pid_, &st, 0);
    Result r;
    r.end = static_cast<End>(ch_->end);
    r.invariant = ch_->invariant;
    r.detail = ch_->detail;
    r.lines = ch_->lines();
    r.done = ch_->done;
    r.inputs = ch_->inputs;
    r.virtualMs = ch_->virtualMs;
    r.knownSeen = ch_->knownSeen;
    r.reached = ch_->reached;
    // A signal overrides what the child reported, since it may have died before it could report.
    if (WIFSIGNALED(st)) {
      int sig = WTERMSIG(st);
      if (sig == SIGALRM) {
        r.end = End::Hang;
        r.invariant = "hang";
        r.detail = "a line ran for minutes";
      } else {
        r.end = End::Crash;
        r.invariant = "crash";
        r.detail = "signal " + std::to_string(sig) + " (" + strsignal(sig) + ")";
      }
    }
    munmap(ch_, sizeof(Channel));
    ch_ = nullptr;
    return r;
  }

 private:
  pid_t pid_ = -1;
  Channel* ch_ = nullptr;
};

// Plays lines with the invariants checked after each; reports into the channel.
void playChecked(Session& s, const std::vector<std::string>& lines, Channel& ch) {
  for (const auto& l : lines) {
    // Asked before each line, so a line after the quit is neither played nor listed.
    if (s.game().quitRequested()) return ch.set(End::Quit, "", "");
    // Written down before it runs, so that the last line of a crashed child's report is the one
    // that crashed it.
    ch.append(l);
    std::string why;
    if (!s.run(l, why)) return ch.set(End::Refused, "", why);
    ++ch.done;
    if (verbOf(l) != "wait") ++ch.inputs;
    auto b = s.game().breaches();
    if (!b.empty()) return ch.set(End::Breach, b.front().invariant, b.front().detail);
  }
  ch.set(End::Clean, "", "");
}

// The kind of what failed, for a child that ended by a signal.
std::string signalKind(int sig) {
  if (sig == SIGALRM) return "hang: a line ran for minutes";
  // This text must equal what Result::kind() builds for the same signal, because the two are
  // compared when a crash is shrunk.
  return std::string("crash: signal ") + std::to_string(sig) + " (" + strsignal(sig) + ")";
}

// What one line, checked, shows about `kind`: the script fails with it there, or stops otherwise
// (a refused line, the game quit), or goes on. Breaches of other kinds are passed over: they are
// findings of their own.
enum class Verdict { Goes, Fails, Stops };
// A quit or a refused line stops the script before its breaches are looked at.
Verdict checkLine(Session& s, const std::string& line, const std::string& kind) {
  if (s.game().quitRequested()) return Verdict::Stops;
  std::string why;
  if (!s.run(line, why)) return Verdict::Stops;
  for (const auto& b : s.game().breaches())
    if (analysis::breachKind(b) == kind) return Verdict::Fails;
  return Verdict::Goes;
}

// Plays lines with checks in this process and tells whether they fail with `kind` (a crash here
// ends the process, and its parent reads the signal).
bool failsAs(Session& s, const std::vector<std::string>& lines, size_t from, const std::string& first,
             const std::string& kind) {
  std::vector<std::string> rest;
  // The wait that stands in for the deleted lines is played before the rest.
  if (!first.empty()) rest.push_back(first);
  rest.insert(rest.end(), lines.begin() + static_cast<std::ptrdiff_t>(from), lines.end());
  try {
    for (const auto& line : rest) {
      Verdict v = checkLine(s, line, kind);
      // The first line that does not simply go on decides; only a failure with the wanted kind
      // counts.
      if (v != Verdict::Goes) return v == Verdict::Fails;
    }
  } catch (const std::exception& e) {
    // Built and cut at the first semicolon like Result::kind(), so that an exception here matches
    // the kind it was found under.
    return "crash: exception: " + std::string(e.what()).substr(0, std::string(e.what()).find(';')) == kind;
  }
  return false;
}

// One round of deletions, tried in one pass: a driver process plays the lines in order, and at the
// start of each deletion forks a child that plays on from the deletion's end (so every candidate
// shares the driver's replay of the lines before it). At most `parallel` children run at once.
// `base` gives the driver its game: a fresh one, or the state the caller's process holds.
int firstDeletionThatFails(const std::vector<std::string>& lines, const std::vector<Range>& drops,
                           const std::string& kind, const std::function<Session&()>& base, size_t parallel) {
  std::vector<char> ok(drops.size());
  // A deletion can take away a press but leave its release. Such scripts are sorted out beforehand
  // and never played.
  for (size_t i = 0; i < drops.size(); ++i) ok[i] = playable(without(lines, drops[i]));
  Child driver;
  // The driver is a child itself, so a crash in the shared lines leaves the caller alive. base()
  // runs inside it, so a game the caller holds is changed only in the driver's copy.
  driver.start(
      [&](Channel& ch) {
        Session& s = base();
        std::vector<std::pair<pid_t, size_t>> alive;
        int first = -1;  // lowest deletion known to fail
        auto reap = [&](bool block) {
          int st = 0;
          pid_t pid = waitpid(-1, &st, block ? 0 : WNOHANG);
          // False means that nothing could be collected now, which ends the collecting loop below.
          if (pid <= 0) return false;
          auto it = std::find_if(alive.begin(), alive.end(), [&](auto& a) { return a.first == pid; });
          if (it == alive.end()) return true;
          // A candidate answers by its exit code, 1 for failed, or by dying from the signal that
          // belongs to the wanted kind.
          bool failed = WIFSIGNALED(st) ? signalKind(WTERMSIG(st)) == kind : WEXITSTATUS(st) == 1;
          // Children end in any order, but the lowest deletion wins, so the choice does not hang
          // on which was faster.
          if (failed && (first < 0 || static_cast<int>(it->second) < first)) first = static_cast<int>(it->second);
          alive.erase(it);
          return true;
        };
        size_t at = 0;  // lines played by the driver
        for (size_t i = 0; i < drops.size(); ++i) {
          if (first >= 0 && static_cast<int>(i) > first) break;  // a lower one already fails
          // The driver plays up to this deletion's start.
          bool headFails = false, headBroken = false;
          for (; at < drops[i].from; ++at) {
            Verdict v = checkLine(s, lines[at], kind);
            if (v == Verdict::Goes) continue;
            (v == Verdict::Fails ? headFails : headBroken) = true;
            break;
          }
          if (headFails) {  // every deletion from here on keeps the failing line
            if (first < 0 || static_cast<int>(i) < first) first = static_cast<int>(i);
            break;
          }
          // The script stops in lines that all later deletions keep, so none of them can reach the
          // failure.
          if (headBroken) break;
          // Skipped only after the driver has moved up, so the position stays right for the next
          // deletion.
          if (!ok[i]) continue;
          while (alive.size() >= parallel) reap(true);
          pid_t pid = forkChild();
          if (pid == 0) {
            // Alarms are not inherited through a fork, so each candidate needs its own limit.
            alarm(120);
            _exit(failsAs(s, lines, drops[i].to, drops[i].replacement, kind) ? 1 : 0);
          }
          alive.push_back({pid, i});
          // Collects whatever has ended already without waiting, which frees places for the next
          // candidates.
          while (reap(false)) {
          }
        }
        while (!alive.empty()) reap(true);
        // The index goes back through the channel's line counter; -1 says that no deletion fails.
        ch.done = first;
        ch.set(End::Clean, "", "");
      },
      3600);
  Result r = driver.finish();
  // A driver that was ended by a signal or an exception gives no answer, which the caller takes as
  // no deletion found.
  if (r.end != End::Clean) return -1;
  return static_cast<int>(r.done);
}

// A round of deletions tried on fresh games.
RoundTest freshRound(const std::string& kind, size_t parallel) {
  // The round test is copied about as a function object, while a Session cannot be copied, so the
  // lambda holds it through a shared pointer. The game itself is made in the driver process; the
  // caller's pointer stays empty.
  auto fresh = std::make_shared<std::unique_ptr<Session>>();
  return [kind, parallel, fresh](const std::vector<std::string>& lines, const std::vector<Range>& drops) {
    return firstDeletionThatFails(
        lines, drops, kind, [fresh]() -> Session& { return *(*fresh = std::make_unique<Session>()); }, parallel);
  };
}

// Whether the whole script, from a fresh game, fails with `kind`.
bool stillFails(const std::vector<std::string>& lines, const std::string& kind) {
  Child c;
  c.start(
      [&](Channel& ch) {
        Session s;
        ch.done = failsAs(s, lines, 0, "", kind) ? 1 : 0;
        ch.set(End::Clean, "", "");
      },
      3600);
  Result r = c.finish();
  // A crash ends the child before it can answer, so its kind is compared instead of the answer.
  return r.failed() ? r.kind() == kind : r.done == 1;
}

// The kinds of breach the script shows before `kind` (the replay is told to pass over them).
std::vector<std::string> kindsBefore(const std::vector<std::string>& lines, const std::string& kind) {
  Child c;
  c.start(
      [&](Channel& ch) {
        Session s;
        std::vector<std::string> seen;
        for (const auto& l : lines) {
          std::string why;
          if (s.game().quitRequested() || !s.run(l, why)) break;
          auto b = s.game().breaches();
          bool target = false;
          for (const auto& x : b) target = target || analysis::breachKind(x) == kind;
          // Stops at the line where the wanted kind shows; other kinds that first appear on that
          // same line are not listed.
          if (target) break;
          for (const auto& x : b)
            if (std::find(seen.begin(), seen.end(), analysis::breachKind(x)) == seen.end())
              seen.push_back(analysis::breachKind(x));
        }
        // The channel's text lines carry the kinds back, one on each line.
        for (const auto& k : seen) ch.append(k);
        ch.set(End::Clean, "", "");
      },
      3600);
  Result r = c.finish();
  return r.end == End::Clean ? r.lines : std::vector<std::string>{};
}

// Waits in a row made one (the clock ends where it would have), kept when the script still fails.
std::vector<std::string> mergeWaits(const std::vector<std::string>& lines, const std::string& kind) {
  std::vector<std::string> out;
  for (const auto& l : lines) {
    auto w = words(l);
    if (w.size() == 2 && w[0] == "wait" && !out.empty()) {
      auto prev = words(out.back());
      if (prev.size() == 2 && prev[0] == "wait") {
        // "wait 100" and "wait 250" become "wait 350". The sum replaces the last line written, so
        // three or more in a row also end as one.
        out.back() = "wait " + std::to_string(std::stoll(prev[1]) + std::stoll(w[1]));
        continue;
      }
    }
    out.push_back(l);
  }
  // With nothing merged there is no need for a replay. When the merged script no longer fails, the
  // lines as they came are kept.
  if (out.size() == lines.size() || !stillFails(out, kind)) return lines;
  return out;
}

// The last steps: every line may go (from fresh games), then waits in a row are merged.
std::vector<std::string> finishShrinking(std::vector<std::string> lines, const std::string& kind, size_t parallel,
                                         const std::function<bool()>& over) {
  // Nothing is protected here, so the route's part and the random part can both lose lines.
  lines = shrink(lines, 0, freshRound(kind, parallel), over);
  return mergeWaits(lines, kind);
}

// ---- What the processes share: counts and the findings ----

constexpr int kMaxFindings = 64;
constexpr size_t kScriptBytes = 64 * 1024;

// Fixed arrays throughout, because a pointer to one process's heap means nothing in another.
struct SharedFinding {
  std::atomic<int> state;  // 0 free, 1 claimed, 2 written
  std::atomic<int64_t> seen;
  char kind[256];
  char invariant[64];
  char detail[1024];
  char file[512];
  size_t scriptUsed;
  char script[kScriptBytes];
};

// Lives in a zeroed shared mapping and no constructor runs, so zero has to be the right start for
// each member: an open lock, no findings, empty notes.
struct Shared {
  std::atomic<int> lock;
  std::atomic<int64_t> events, inputs, trials, breaches, refused, quits, errors, playMs, shrinkMs, virtualMs;
  std::atomic<int64_t> reached[kMilestoneCount];
  std::atomic<int> findings;
  char notes[8192];
  SharedFinding finding[kMaxFindings];

  void acquire() {
    int z = 0;
    while (!lock.compare_exchange_weak(z, 1)) {
      // A failed exchange writes the value it found into z; without the reset the next try would
      // expect a taken lock and succeed on it.
      z = 0;
      sched_yield();
    }
  }
  void release() { lock.store(0); }

  // The slot of a kind of breach already found, or -1.
  int known(const std::string& k) const {
    // Read without the lock: claim() fills in the kind before it raises the count, so each slot
    // below n already has its kind.
    int n = findings.load();
    for (int i = 0; i < n; ++i)
      if (k == finding[i].kind) return i;
    return -1;
  }
  // The slot of a kind of breach and whether this caller is the first to see it.
  int claim(const std::string& k, bool* fresh) {
    // Looking up and adding happen under one lock, so two processes that meet the same kind at
    // once cannot both get a new slot.
    acquire();
    int n = findings.load();
    for (int i = 0; i < n; ++i)
      if (k == finding[i].kind) {
        finding[i].seen++;
        release();
        *fresh = false;
        return i;
      }
    *fresh = n < kMaxFindings;
    // A full table gives -1 and not fresh, so the caller does not try to write the finding.
    if (!*fresh) {
      release();
      return -1;
    }
    SharedFinding& f = finding[n];
    std::snprintf(f.kind, sizeof f.kind, "%s", k.c_str());
    f.seen = 1;
    f.state = 1;
    // Raised last, because known() goes by this count.
    findings = n + 1;
    release();
    return n;
  }
  void note(const std::string& text) {
    acquire();
    size_t used = std::strlen(notes);
    // A note that the text already contains is not repeated, and one that does not fit with its
    // line break and closing zero is dropped.
    if (std::string(notes).find(text) == std::string::npos && used + text.size() + 2 < sizeof notes) {
      std::memcpy(notes + used, text.data(), text.size());
      notes[used + text.size()] = '\n';
      notes[used + text.size() + 1] = 0;
    }
    release();
  }
};

std::string joinLines(const std::vector<std::string>& lines) {
  std::string s;
  for (const auto& l : lines) s += l + "\n";
  return s;
}

std::string slug(const std::string& s) {
  std::string out;
  // Makes a file name part: everything but letters and digits becomes a dash, so "a b:c" gives
  // "a-b-c".
  for (char c : s) out += std::isalnum(static_cast<unsigned char>(c)) ? c : '-';
  return out;
}

// The script of a finding as a file the runner replays; `passOver` are the kinds of breach it shows
// before its own (each found and written on its own).
std::string scriptText(const Finding& f, const std::string& origin, const std::vector<std::string>& passOver) {
  // The same options go into the file's first line and into the replay hint, so the two agree.
  std::string options = "--sim-services --arm --check-invariants";
  for (const auto& k : passOver) options += " --ignore-breach \"" + k + "\"";
  std::string s = "# options: " + options + "\n";
  s += "# Found by the monkey (" + origin + "), shrunk to the lines that still show it.\n";
  s += "# Breach: " + f.invariant + ": " + f.detail + "\n";
  s += "# Replay: build/roomescape-headless " + options + " THIS_FILE (exit 1 while it holds)\n";
  s += joinLines(f.script);
  return s;
}

// A worker's handoff from its checkpoint holder: the new findings with their lines, the tail
// already shrunk, for the worker to shrink the route's part from fresh games.
struct Handoff {
  static constexpr size_t kBytes = 4 << 20;
  int64_t events;  // lines the block's trials played
  size_t used;
  char text[kBytes];
  void put(const std::string& s) {
    // A record that does not fit is dropped whole, so decode() never meets half a record.
    if (used + s.size() < kBytes) {
      std::memcpy(text + used, s.data(), s.size());
      used += s.size();
    }
  }
};

struct Pending {
  // An index into Shared::finding; -1 only until the kind has been claimed.
  int slot;
  std::string invariant, detail, kind, origin;
  std::vector<std::string> prefix, tail;
};

std::string encode(const Pending& p) {
  // The head gives the slot and the two line counts: "F 3 12 40" is followed by four text lines,
  // 12 prefix lines and 40 tail lines. decode() relies on these counts, so each field has to stay
  // on one line.
  std::string s = "F " + std::to_string(p.slot) + " " + std::to_string(p.prefix.size()) + " " +
                  std::to_string(p.tail.size()) + "\n" + p.invariant + "\n" + p.detail + "\n" + p.kind + "\n" +
                  p.origin + "\n";
  for (const auto& l : p.prefix) s += l + "\n";
  for (const auto& l : p.tail) s += l + "\n";
  return s;
}

std::vector<Pending> decode(const std::string& text) {
  std::vector<Pending> out;
  std::istringstream in(text);
  std::string head;
  while (std::getline(in, head)) {
    auto w = words(head);
    // Anything that is not a proper head ends the reading; the records before it are kept.
    if (w.size() != 4 || w[0] != "F") break;
    Pending p;
    p.slot = std::stoi(w[1]);
    size_t np = std::stoul(w[2]), nt = std::stoul(w[3]);
    std::getline(in, p.invariant);
    std::getline(in, p.detail);
    std::getline(in, p.kind);
    std::getline(in, p.origin);
    // An empty string is added first and then read into, so the list has np entries even if the
    // text ends early.
    for (size_t i = 0; i < np; ++i) p.prefix.emplace_back(), std::getline(in, p.prefix.back());
    for (size_t i = 0; i < nt; ++i) p.tail.emplace_back(), std::getline(in, p.tail.back());
    out.push_back(std::move(p));
  }
  return out;
}

template <class T>
T* sharedMap() {
  // Processes forked after this call share the memory, so it has to be made before the fork that
  // needs it.
  void* m = mmap(nullptr, sizeof(T), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (m == MAP_FAILED) throw std::runtime_error("mmap failed");
  return static_cast<T*>(m);
}

struct Run {
  const Options& opt;
  const std::vector<Checkpoint>& cps;
  Shared* shared;
  Clock::time_point deadline;
  bool timed;
  int64_t share;  // events each worker plays

  // A run without a time limit is never over by the clock; the worker's share of events ends it.
  bool timeUp() const { return timed && Clock::now() >= deadline; }
  size_t batch() const { return static_cast<size_t>(std::max(1, opt.jobs)); }

  // One block: the checkpoint replayed once in this process, its trials forked from it, new kinds
  // of breach shrunk in their random part and handed to the worker.
  void holdCheckpoint(int64_t block, Handoff& out) {
    // A copy, because an idle block adds to the prefix and the title. The choice depends only on
    // the seed and the block number, so the same seed takes the same checkpoints.
    Checkpoint cp = cps[mix(opt.seed, static_cast<uint64_t>(block)) % cps.size()];
    // One block in four waits, after a checkpoint of the first game, until the ad break is a few
    // seconds away (the route's first game ends long before its 600 counted seconds).
    bool idle = mix(opt.seed ^ 0xad, static_cast<uint64_t>(block)) % 4 == 0;
    Session s;
    // The checkpoint, checked as it is replayed: a breach on the route is a finding of its own.
    for (size_t i = 0; i < cp.prefix.size() + 1; ++i) {
      // The loop has one turn more than there are lines. On that turn a wait may be added, which
      // is then played like any other line.
      if (i == cp.prefix.size()) {
        game::Ads* a = s.ads();
        if (!idle || !a || a->gameStatus || !a->gametimeStart || !analysis::playScene(s.engine()) ||
            a->timerunss >= 590)
          break;
        // With 100 seconds counted this waits 495000 ms, up to 595. The loop then comes by here
        // again and stops, since 590 or more is close enough.
        cp.prefix.push_back("wait " + std::to_string((595 - a->timerunss) * 1000));
        cp.title += ", then idle until the ad break is near";
      }
      std::string why;
      if (!s.run(cp.prefix[i], why)) {
        // A route line that fails makes this checkpoint useless, so no trial is played and the
        // reason is noted.
        shared->errors++;
        shared->note("checkpoint \"" + cp.title + "\" is not used: its line \"" + cp.prefix[i] + "\" failed: " + why);
        return;
      }
      auto b = s.game().breaches();
      if (!b.empty()) {
        // The lines up to and including the one that broke go in as the prefix; there is no random
        // part.
        Pending p{-1,
                  b.front().invariant,
                  b.front().detail,
                  analysis::breachKind(b.front()),
                  "on the route before \"" + cp.title + "\"",
                  {cp.prefix.begin(), cp.prefix.begin() + i + 1},
                  {}};
        bool fresh = false;
        p.slot = shared->claim(p.kind, &fresh);
        shared->breaches++;
        if (fresh) out.put(encode(p));
        shared->note("checkpoint \"" + cp.title + "\" is not used: the route itself breaks an invariant");
        return;
      }
    }
    for (int k = 0; k < opt.trialsPerBlock && !timeUp(); ++k) {
      // The seeds stay distinct as long as a block has no more than 1000 trials: block 2, trial 5
      // uses 2005.
      uint64_t trialSeed = mix(opt.seed, static_cast<uint64_t>(block * 1000 + k));
      auto played = Clock::now();
      Child c;
      // The child starts with a copy of the game as it stands after the checkpoint. The holder's
      // own game does not move, so each trial begins at the same place.
      c.start(
          [&](Channel& ch) {
            Player player(trialSeed, cp.rest);
            const int64_t startMs = s.engine().now();
            for (int i = 0; i < opt.trialEvents; ++i) {
              if (s.game().quitRequested()) return ch.set(End::Quit, "", "");
              // The clock is looked at only every 64 lines, so a trial can run a little past the
              // deadline.
              if (timed && i % 64 == 0 && Clock::now() >= deadline) break;
              std::string l = player.next(s);
              ch.append(l);
              std::string why;
              if (!s.run(l, why)) return ch.set(End::Refused, "", l + ": " + why);
              ++ch.done;
              if (verbOf(l) != "wait") ++ch.inputs;
              ch.reached |= milestones(s);
              // Updated after each line, so that a trial ended by a crash still reports the time
              // it had played.
              ch.virtualMs = s.engine().now() - startMs;
              // A kind of breach already found is noted and passed over; a new one ends the trial.
              for (const auto& b : s.game().breaches()) {
                // Asked afresh each time, so kinds that other workers found in the meantime are
                // passed over as well.
                int known = shared->known(analysis::breachKind(b));
                if (known < 0) return ch.set(End::Breach, b.invariant, b.detail);
                ch.knownSeen |= uint64_t{1} << known;
              }
            }
            ch.set(End::Clean, "", "");
          },
          600);
      Result r = c.finish();
      shared->playMs += std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - played).count();
      out.events += r.done;
      shared->events += r.done;
      shared->inputs += r.inputs;
      shared->virtualMs += r.virtualMs;
      for (int m = 0; m < kMilestoneCount; ++m)
        if (r.reached & (1u << m)) shared->reached[m]++;
      shared->trials++;
      if (r.end == End::Quit) shared->quits++;
      if (r.end == End::Refused) {
        shared->refused++;
        shared->note("a generated line was refused: " + r.detail);
      }
      // A known kind counts once for each trial, however many of its lines showed it.
      for (int f = 0; f < kMaxFindings; ++f)
        if (r.knownSeen & (uint64_t{1} << f)) shared->finding[f].seen++;
      if (r.failed() || r.knownSeen) shared->breaches++;
      if (!r.failed()) continue;
      bool fresh = false;
      int slot = shared->claim(r.kind(), &fresh);
      // Only the first to claim a kind shrinks it; for later ones, or with a full table, the claim
      // is all that happens.
      if (!fresh) continue;
      // The random part, shrunk from this checkpoint's state.
      auto t0 = Clock::now();
      // 400 ms for each second allowed is 40 percent of the shrinking time; finishFinding() gets
      // the other 60. Of 10 seconds that makes 4 here and 6 there.
      auto budget = t0 + std::chrono::milliseconds(static_cast<int64_t>(opt.shrinkSeconds * 400));
      std::string kind = r.kind();
      // The lines end with the one that failed, and all of them may go. Since the tests start from
      // this holder's game, the checkpoint is not replayed for each round.
      auto tail = shrink(
          r.lines, 0,
          [&](const std::vector<std::string>& lines, const std::vector<Range>& drops) {
            return firstDeletionThatFails(
                lines, drops, kind, [&]() -> Session& { return s; }, batch());
          },
          [&] { return Clock::now() >= budget; });
      shared->shrinkMs += std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - t0).count();
      Pending p{slot,
                r.invariant,
                r.detail,
                kind,
                "seed " + std::to_string(opt.seed) + ", block " + std::to_string(block) + ", trial " +
                    std::to_string(k) + ", from \"" + cp.title + "\"",
                cp.prefix,
                tail};
      // Only passed on here: the holder ends after its block, and the worker does the rest.
      out.put(encode(p));
    }
  }

  // The route's part of a finding, shrunk from fresh games; then the file.
  void finishFinding(const Pending& p) {
    auto t0 = Clock::now();
    auto budget = t0 + std::chrono::milliseconds(static_cast<int64_t>(opt.shrinkSeconds * 600));
    const std::vector<std::string>& prefix = p.prefix;
    const std::vector<std::string>& tail = p.tail;
    // The whole way from a fresh game: the checkpoint's lines, then the shrunk random part.
    std::vector<std::string> script = prefix;
    script.insert(script.end(), tail.begin(), tail.end());
    auto over = [&] { return Clock::now() >= budget; };
    // The route's part first (the random part was shrunk from the checkpoint), then all of it.
    if (!prefix.empty()) script = shrink(script, tail.size(), freshRound(p.kind, batch()), over);
    script = finishShrinking(script, p.kind, batch(), over);
    shared->shrinkMs += std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - t0).count();
    Finding f;
    f.kind = p.kind;
    f.invariant = p.invariant;
    f.detail = p.detail;
    f.script = script;
    SharedFinding& sf = shared->finding[p.slot];
    if (!opt.outDir.empty()) {
      char name[64];
      // Slot 0 gives "monkey-01-", followed by the name of the invariant.
      std::snprintf(name, sizeof name, "monkey-%02d-", p.slot + 1);
      f.file = opt.outDir + "/" + name + slug(p.invariant) + ".txt";
      // Replays the final script once more, because what has to be passed over depends on the
      // lines that are left.
      std::ofstream(f.file) << scriptText(f, p.origin, kindsBefore(f.script, f.kind));
    }
    std::snprintf(sf.invariant, sizeof sf.invariant, "%s", f.invariant.c_str());
    std::snprintf(sf.detail, sizeof sf.detail, "%s", f.detail.c_str());
    std::snprintf(sf.file, sizeof sf.file, "%s", f.file.c_str());
    std::string text = joinLines(f.script);
    // At most 65535 bytes are shared; the file written above holds the whole script.
    sf.scriptUsed = std::min(text.size(), kScriptBytes - 1);
    std::memcpy(sf.script, text.data(), sf.scriptUsed);
    // Set after everything else, so that 2 means the texts above are complete.
    sf.state = 2;
  }

  void worker(int w) {
    int64_t mine = 0;
    // Each worker takes every jobs-th block: with four jobs, worker 1 plays 1, 5, 9 and so on. No
    // two play the same block, and no queue is needed.
    for (int64_t block = w;; block += opt.jobs) {
      // Checked only between blocks, so a worker can play somewhat more than its share.
      if (timeUp() || (!timed && mine >= share)) break;
      auto* h = sharedMap<Handoff>();
      pid_t pid = forkChild();
      // The block runs in its own process, so a crash while the checkpoint is replayed costs this
      // block and not the worker.
      if (pid == 0) {
        try {
          holdCheckpoint(block, *h);
        } catch (const std::exception& e) {
          shared->errors++;
          shared->note(std::string("a checkpoint holder stopped: ") + e.what());
        }
        _exit(0);
      }
      int st = 0;
      waitpid(pid, &st, 0);
      if (WIFSIGNALED(st)) shared->errors++;
      if (WIFSIGNALED(st))
        shared->note("the replay of a checkpoint crashed (signal " + std::to_string(WTERMSIG(st)) + ")");
      // A block that could play nothing (its checkpoint unusable) still counts, so the run ends.
      mine += std::max<int64_t>(h->events, h->events == 0 ? opt.trialEvents : 0);
      // Read after the holder has ended. Findings it handed over before a crash are still complete
      // and get finished.
      auto pend = decode(std::string(h->text, h->used));
      munmap(h, sizeof(Handoff));
      for (const auto& p : pend) finishFinding(p);
    }
  }
};

}  // namespace

// ---- Public parts ----

// The splash shows the simulated interstitial it preloaded; the player closes it by its X, as the
// route (made with no services) never needs to.
std::vector<std::string> splashClosed() {
  return {"until label playpage 20000", "tap serviceLayer.interstitial.close"};
}

std::vector<Checkpoint> checkpoints(const std::string& routeText) {
  std::vector<std::string> lines;
  std::istringstream in(routeText);
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  // The lines of a stretch without the inert ones. Headings stay in a prefix, where they show in
  // the script of a finding, and are left out of a rest, which the player takes steps from.
  auto kept = [&](size_t from, size_t to, bool headings) {
    std::vector<std::string> out;
    for (size_t i = from; i < to; ++i) {
      if (inert(lines[i])) continue;
      if (isHeading(lines[i]) && !headings) continue;
      out.push_back(trim(lines[i]));
    }
    return out;
  };
  std::vector<Checkpoint> out;
  // The first checkpoint has no lines at all, so the player meets the splash itself and has the
  // whole route ahead.
  out.push_back({"the start", {}, kept(0, lines.size(), false)});
  for (size_t i = 0; i < lines.size(); ++i) {
    if (!isHeading(lines[i])) continue;
    // The six characters "# ----" go, then the dashes and blanks at the end: "# ---- Kitchen ----"
    // becomes "Kitchen".
    std::string title = trim(lines[i]).substr(6);
    title = trim(title.substr(0, title.find_last_not_of("- ") + 1));
    Checkpoint c{title, splashClosed(), kept(i, lines.size(), false)};
    auto pre = kept(0, i, true);
    c.prefix.insert(c.prefix.end(), pre.begin(), pre.end());
    out.push_back(std::move(c));
  }
  // No route is left here, so routeStep() has nothing to offer and the play is purely random.
  Checkpoint end{"the end of the route", splashClosed(), {}};
  auto all = kept(0, lines.size(), true);
  end.prefix.insert(end.prefix.end(), all.begin(), all.end());
  out.push_back(std::move(end));
  return out;
}

std::vector<std::string> without(const std::vector<std::string>& lines, const Range& r) {
  // The range runs from "from" up to but not including "to": a, b, c, d without 1 to 3 and with
  // "wait 5" as replacement gives a, wait 5, d.
  std::vector<std::string> out(lines.begin(), lines.begin() + r.from);
  if (!r.replacement.empty()) out.push_back(r.replacement);
  out.insert(out.end(), lines.begin() + r.to, lines.end());
  return out;
}

bool playable(const std::vector<std::string>& lines) {
  // A script starts with the finger up and the application in front.
  Finger f;
  for (const auto& l : lines)
    if (!f.apply(l)) return false;
  return true;
}

std::vector<std::string> shrink(std::vector<std::string> lines, size_t keep, const RoundTest& test,
                                const std::function<bool()>& budgetOver) {
  // The last keep lines are out of reach. The count is taken anew each time, as the list gets
  // shorter.
  auto editable = [&] { return lines.size() > keep ? lines.size() - keep : 0; };
  // Starts with halves: ten lines are first tried as 0 to 5 and 5 to 10, then in pieces of 2 and
  // at last of 1.
  size_t chunk = std::max<size_t>(1, editable() / 2), from = 0;
  while (editable() > 0 && !budgetOver()) {
    std::vector<Range> drops;
    for (size_t at = from; at < editable(); at += chunk) {
      Range r{at, std::min(editable(), at + chunk), ""};
      int64_t waited = 0;
      bool input = false;
      for (size_t i = r.from; i < r.to; ++i) {
        auto w = words(lines[i]);
        if (w.size() == 2 && w[0] == "wait")
          waited += std::stoll(w[1]);
        else
          input = true;
      }
      // A piece with both input and waits is replaced by one wait of the same length, so what
      // follows happens at the same time: a tap, 300 ms, a tap and 200 ms become "wait 500". A
      // piece of waits alone goes entirely, otherwise waits could never be shortened.
      if (input && waited > 0) r.replacement = "wait " + std::to_string(waited);
      drops.push_back(r);
    }
    int hit = drops.empty() ? -1 : test(lines, drops);
    if (hit >= 0) {
      lines = without(lines, drops[hit]);
      // Goes on where the deletion was, since the pieces before it have just been tried. The
      // replacement wait is stepped over, or it would be tried again at once.
      from = drops[hit].from + (drops[hit].replacement.empty() ? 0 : 1);
      continue;
    }
    // A piece of one line has no replacement, so each hit makes the script shorter and the loop
    // comes to an end.
    if (chunk == 1) break;  // no single line can go
    chunk = std::max<size_t>(1, chunk / 2);
    from = 0;
  }
  return lines;
}

// Plays in the calling process, without checks or forks, so a crash here ends the caller. The
// pointer refused must not be null.
std::vector<std::string> playHere(uint64_t seed, const Checkpoint& cp, int events, std::string* refused) {
  Session s;
  std::vector<std::string> out;
  for (const auto& l : cp.prefix) {
    // A refused checkpoint line is not in the returned list, whereas a refused random line is its
    // last entry.
    if (!s.run(l, *refused)) return out;
    out.push_back(l);
  }
  Player player(seed, cp.rest);
  for (int i = 0; i < events && !s.game().quitRequested(); ++i) {
    std::string l = player.next(s);
    out.push_back(l);
    if (!s.run(l, *refused)) return out;
  }
  // An empty text tells the caller that no line was refused.
  refused->clear();
  return out;
}

bool shrinkScript(std::vector<std::string>& lines, double seconds, int jobs, std::string* kind) {
  Child c;
  c.start(
      [&](Channel& ch) {
        Session s;
        playChecked(s, lines, ch);
      },
      3600);
  Result r = c.finish();
  // Without a failure the lines and the kind are left untouched.
  if (!r.failed()) return false;
  *kind = r.kind();
  // Up to the line that failed: a breach shows after its line, a crash in the middle of it.
  size_t upTo = static_cast<size_t>(r.end == End::Breach ? r.done : r.done + 1);
  // Lines after the failure cannot matter, and cutting them first saves replay time in each round.
  if (upTo < lines.size()) lines.resize(upTo);
  auto budget = Clock::now() + std::chrono::milliseconds(static_cast<int64_t>(seconds * 1000));
  lines = finishShrinking(lines, *kind, static_cast<size_t>(std::max(1, jobs)), [&] { return Clock::now() >= budget; });
  return true;
}

Report run(const Options& opt, std::ostream& log) {
  auto t0 = Clock::now();
  std::string routeText;
  if (!opt.route.empty()) {
    std::ifstream f(opt.route);
    // An unreadable route is an error; with no route given the text stays empty, and only the
    // start and end checkpoints exist.
    if (!f) throw std::runtime_error("cannot read the route " + opt.route);
    std::ostringstream ss;
    ss << f.rdbuf();
    routeText = ss.str();
  }
  auto cps = checkpoints(routeText);
  // Made before the workers are forked, so that all of them count into the same memory.
  Shared* shared = sharedMap<Shared>();
  bool timed = opt.minutes > 0;
  int jobs = std::max(1, opt.jobs);
  // The share is rounded up: 1000 events for 3 jobs are 334 each, so the total is at least what
  // was asked for.
  Run r{opt,    cps,
        shared, t0 + std::chrono::milliseconds(static_cast<int64_t>(opt.minutes * 60000)),
        timed,  (opt.events + jobs - 1) / jobs};

  std::vector<pid_t> workers;
  for (int w = 0; w < jobs; ++w) {
    pid_t pid = forkChild();
    if (pid == 0) {
      r.worker(w);
      // The worker must not return from here, or it would go on to write a report of its own.
      _exit(0);
    }
    workers.push_back(pid);
  }
  size_t alive = workers.size();
  auto lastNote = Clock::now();
  while (alive > 0) {
    int st = 0;
    // Does not block, so that the progress line can be written while the workers play.
    pid_t done = waitpid(-1, &st, WNOHANG);
    if (done > 0) {
      // The wait takes any child of this process, so only those started above are counted.
      if (std::find(workers.begin(), workers.end(), done) != workers.end()) --alive;
      continue;
    }
    usleep(100 * 1000);
    if (opt.progress && Clock::now() - lastNote >= std::chrono::seconds(10)) {
      lastNote = Clock::now();
      double secs = std::chrono::duration<double>(Clock::now() - t0).count();
      log << "monkey: " << shared->events.load() << " events in " << static_cast<int>(secs) << " s ("
          << static_cast<int64_t>(shared->events.load() / std::max(secs, 1e-9)) << "/s), " << shared->trials.load()
          << " trials, " << shared->breaches.load() << " breaches, " << shared->findings.load() << " distinct"
          << std::endl;
    }
  }

  // All workers have ended by now, so the counts no longer move and can be read one after another.
  Report rep;
  rep.events = shared->events;
  rep.inputs = shared->inputs;
  rep.trials = shared->trials;
  rep.breaches = shared->breaches;
  rep.refused = shared->refused;
  rep.quits = shared->quits;
  rep.errors = shared->errors;
  rep.seconds = std::chrono::duration<double>(Clock::now() - t0).count();
  rep.shrinkSeconds = shared->shrinkMs / 1000.0;
  rep.playSeconds = shared->playMs / 1000.0;
  rep.virtualSeconds = shared->virtualMs / 1000.0;
  for (int m = 0; m < kMilestoneCount; ++m) rep.reached.push_back({kMilestones[m], shared->reached[m].load()});
  // A slot that was claimed but never finished is reported too, with its kind and count and an
  // empty script.
  for (int i = 0; i < shared->findings; ++i) {
    const SharedFinding& sf = shared->finding[i];
    Finding f;
    f.kind = sf.kind;
    f.invariant = sf.invariant;
    f.detail = sf.detail;
    f.file = sf.file;
    f.seen = sf.seen;
    std::istringstream in(std::string(sf.script, sf.scriptUsed));
    for (std::string l; std::getline(in, l);) f.script.push_back(l);
    rep.findings.push_back(std::move(f));
  }
  std::istringstream notes(shared->notes);
  for (std::string l; std::getline(notes, l);) rep.notes.push_back(l);
  // Everything in the report is a copy, so the shared memory can go before it is returned.
  munmap(shared, sizeof(Shared));
  return rep;
}

}  // namespace monkey
