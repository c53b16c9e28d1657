// The web host: one game per page. Every entry from the page first brings the virtual clock up to
// the real time, so timers that fell due before an event run before it, as on the other hosts.
//
// The animation-frame loop runs only while something can change the picture. After a frame whose
// picture is the one the canvas shows, with nothing a frame would move (Engine::still), the loop
// stops: the page sleeps until the next timer of the virtual clock is due (a browser timeout) or
// any entry from the page (pointer, key, visibility, network, resize, the prompt) comes, and then
// runs the loop again. The clock is never told about the sleep: the next tick catches up all the
// time that passed, timers and frames in order, as after one long frame.
#include "backends/web/web_host.h"

#include <emscripten/emscripten.h>
#include <emscripten/eventloop.h>
#include <emscripten/html5.h>

#include <string>

#include "backends/web/draw_encoding.h"
#include "backends/web/web_js.h"
#include "backends/web/web_services.h"
#include "backends/web/web_sound.h"
#include "platform/sim_services.h"
#include "platform/state_dump.h"
#include "services/sim_settings.h"
#include "shell/ads.h"
#include "shell/game.h"

namespace web {

namespace {

std::string jsString(int (*fn)(char*, int)) {
  char buf[1024];
  int n = fn(buf, sizeof buf);
  return std::string(buf, n < 0 ? 0 : n);
}

ClientFacts clientFacts() {
  ClientFacts f;
  f.coarsePointer = re_js_coarse_pointer() != 0;
  f.maxTouchPoints = re_js_max_touch_points();
  f.userAgent = jsString(re_js_user_agent);
  f.platform = jsString(re_js_platform);
  return f;
}

class WebGame {
 public:
  WebGame() : browser_(&null_.log), system_(processorFamily(clientFacts())) {
    null_.log.echo = [](const std::string& l) { re_js_log(l.c_str()); };
    network_.set(re_js_online() != 0);
    pf::Services s = null_.set();
    s.storage = &storage_;
    s.network = &network_;
    s.browser = &browser_;
    s.system = &system_;
    s.sound = &sound_;
    sim_.install(s);  // the ads, video, push and rating a player sees
    engine_ = std::make_unique<pf::Engine>(s);
    start_ = emscripten_get_now();
    game::start(*engine_);
    state_ = std::make_unique<pf::StateDump>(game::stateDump(*engine_));
    addHostKeys();
    system_.fire(pf::LifecycleEvent::Invoke, "launch");
    draw(true);
  }

  void catchUp() {
    if (system_.quitting() || held_) return;
    engine_->advanceTo(static_cast<int64_t>(emscripten_get_now() - start_));
  }

  // The page covers the game (the "turn your device" prompt while the phone is held upright): the
  // game's clock stands still, so nothing counts, moves or fires behind it, and it goes on from the
  // same moment when the page shows it again.
  void hold(bool on) {
    if (on == held_) return;
    if (on) {
      catchUp();
      heldAt_ = emscripten_get_now();
    } else {
      start_ += emscripten_get_now() - heldAt_;
    }
    held_ = on;
  }

  // One animation frame: run time forward, draw when a frame advanced. False ends the loop: the game
  // has quit, or the page may sleep (sleep() has set its wake-up).
  bool frame() {
    if (system_.quitting()) return false;
    catchUp();
    Drawn d = draw(false);
    if (system_.quitting()) return false;
    // Held behind the prompt, nothing runs until the page shows the game again (an entry).
    if (held_) return sleep(false);
    if (d == Drawn::Same && engine_->still()) return sleep(true);
    return true;
  }

  enum class Drawn { Nothing, Same, Sent };
  // Draws the frame on the canvas unless nothing moved (no frame advanced since the last drawing)
  // or what would be drawn is exactly what the canvas shows: an idle screen asks nothing of the
  // canvas. `force` draws anyway (the canvas was resized and lost its picture).
  Drawn draw(bool force) {
    if (system_.quitting()) return Drawn::Nothing;
    syncCursor();
    if (!force && engine_->frameCount() == drawnFrame_) return Drawn::Nothing;
    drawnFrame_ = engine_->frameCount();
    engine_->render(next_, &planner_.shown());  // measured against the list on the canvas
    // The engine found where the two part when it measured: all the same is the picture shown.
    const pf::DrawList& shown = planner_.shown();
    bool same = next_.cmds().size() == shown.cmds().size() && pf::sameStartWith(next_, shown) == next_.cmds().size();
    if (!force && same) return Drawn::Same;
    pf::RepaintPlanner::Step step = planner_.next(std::move(next_), re_js_canvas_width(), re_js_canvas_height(), force);
    next_.clear();
    if (step.kind == pf::RepaintPlanner::Kind::Nothing) return Drawn::Same;  // changed off the canvas
    encoded_.clear();
    encodeFrame(step, planner_.shown(), encoded_);
    re_js_draw(encoded_.numbers.data(), static_cast<int>(encoded_.numbers.size()), encoded_.strings.data(),
               static_cast<int>(encoded_.strings.size()));
    return Drawn::Sent;
  }

  // Runs the animation-frame loop again unless it runs: called after every entry from the page, and
  // when the clock's next timer falls due.
  void wake() {
    if (wakeTimeout_) emscripten_clear_timeout(wakeTimeout_);
    wakeTimeout_ = 0;
    if (looping_ || system_.quitting()) return;
    looping_ = true;
    emscripten_request_animation_frame_loop(onAnimationFrame, this);
  }

  void pointer(int kind, double x, double y, bool touch) {
    if (system_.quitting()) return;
    catchUp();
    auto& stage = engine_->stage();
    switch (kind) {
      case 0:
        browser_.opener().beginGesture(touch ? PageOpener::Gesture::TouchPress : PageOpener::Gesture::MousePress);
        stage.pointerDown(x, y);
        browser_.finishGesture();
        break;
      case 1:
        stage.pointerMove(x, y);
        break;
      case 2:
        browser_.opener().beginGesture(PageOpener::Gesture::Release);
        stage.pointerUp(x, y);
        browser_.finishGesture();
        break;
      case 3:  // cancelled by the browser: the drag ends where the finger was, nothing opens
        stage.pointerUp(x, y);
        browser_.cancelGesture();
        break;
    }
    keepAwakeFromPlay();
    syncCursor();
  }

  void lifecycle(int what) {
    catchUp();
    auto& sys = system_;
    if (what == 0) sys.fire(pf::LifecycleEvent::Deactivate);
    if (what == 1) sys.fire(pf::LifecycleEvent::Activate);
    if (what == 2) sys.fire(pf::LifecycleEvent::WindowActivated);
  }

  void key(const char* name) {
    catchUp();
    system_.fire(pf::LifecycleEvent::Key, name);
  }

  void network(bool online) {
    catchUp();
    network_.set(online);
  }

  const std::string& dump() {
    dump_ = state_->json();
    return dump_;
  }

  const std::string& hostInfo() {
    info_ = host_.json();
    return info_;
  }

  // Where the runner's `tap PATH` lands on the object at a dot path below the root, in design
  // coordinates (the centre of its visible part).
  bool centreOf(const std::string& path, double* out) {
    pf::Node* root = engine_->root();
    pf::Node* n = root ? root->find(path) : nullptr;
    pf::Point p;
    if (!n || engine_->stage().tapPoint(*n, p) != pf::Stage::TapAt::Ok) return false;
    out[0] = p.x;
    out[1] = p.y;
    return true;
  }

  // Every control the player can press now, for the fingertip-size check: a node below the root with
  // the hand pointer or a press or tap handler of its own, shown, on the canvas, and reached by a press
  // at its centre (a control under an overlay is not one the player can press). Its path and its box
  // on the canvas, in design coordinates.
  const std::string& controls() {
    std::string list = "[";
    pf::Node* root = engine_->root();
    const pf::Stage& stage = engine_->stage();
    auto visit = [&](auto&& self, pf::Node& n) -> void {
      pf::Point p;
      bool pressable = n.buttonMode || n.hasAnyListener(pf::EventType::Press) || n.hasAnyListener(pf::EventType::Tap);
      if (&n != root && pressable && stage.tapPoint(n, p) == pf::Stage::TapAt::Ok) {
        pf::Node* hit = stage.hitTargetPast(p, root);
        while (hit && hit != &n) hit = hit->parent();
        if (hit) {
          pf::Rect r = n.stageBounds().intersection(stage.bounds());
          if (list.size() > 1) list += ',';
          list += "{\"path\":";
          pf::appendJsonString(list, n.path());
          for (auto [key, v] : {std::pair{",\"x\":", r.x}, {",\"y\":", r.y}, {",\"w\":", r.w}, {",\"h\":", r.h}}) {
            list += key;
            pf::appendJson(list, v);
          }
          list += '}';
        }
      }
      for (const auto& c : n.children()) self(self, *c);
    };
    if (root) visit(visit, *root);
    controls_ = list + "]";
    return controls_;
  }

  static EM_BOOL onAnimationFrame(double, void* self) {
    auto* g = static_cast<WebGame*>(self);
    g->looping_ = g->frame();
    return g->looping_ ? EM_TRUE : EM_FALSE;
  }

  static void onWakeTimeout(void* self) {
    auto* g = static_cast<WebGame*>(self);
    g->wakeTimeout_ = 0;
    g->wake();
  }

  // Ends the loop; with `atTimer`, a browser timeout wakes it when the clock's next timer is due.
  // Returns false (for frame()).
  bool sleep(bool atTimer) {
    if (wakeTimeout_) emscripten_clear_timeout(wakeTimeout_);
    wakeTimeout_ = 0;
    if (auto due = engine_->timers().nextDue(); atTimer && due) {
      double in = start_ + static_cast<double>(*due) - emscripten_get_now();
      if (in <= 0) return true;  // due already: the next frame's tick fires it
      wakeTimeout_ = emscripten_set_timeout(onWakeTimeout, in, this);
    }
    return false;
  }

  WebBrowser& browser() { return browser_; }
  WebSound& sound() { return sound_; }

 private:
  // The screen stays awake from the moment play starts, asked for inside the tap that starts it (a
  // browser may grant the lock to a gesture only). The page says "came to the foreground" only after
  // a trip to the background, so the game's own request would wait for the first one.
  void keepAwakeFromPlay() {
    auto* ads = dynamic_cast<game::Ads*>(engine_->root());
    const bool playing = ads && ads->gametimeStart;
    if (playing && !playing_) system_.keepAwake(true);
    playing_ = playing;
  }

  // What the host itself knows, for tests and bug reports (the game's state is in dump()).
  void addHostKeys() {
    using V = std::optional<pf::DumpValue>;
    host_.add("processorFamily", [this]() -> V { return system_.processorFamily(); });
    host_.add("online", [this]() -> V { return network_.online(); });
    host_.add("waitingPage", [this]() -> V { return browser_.opener().waiting(); });
    host_.add("frame", [this]() -> V { return int64_t{engine_->frameCount()}; });
    host_.add("time", [this]() -> V { return int64_t{engine_->now()}; });
    host_.add("held", [this]() -> V { return held_; });
    host_.add("quit", [this]() -> V { return system_.quitting(); });
    host_.add("soundReady", [this]() -> V { return sound_.isReady(); });
    host_.add("muted", [this]() -> V { return sound_.muted(); });
  }

  void syncCursor() {
    auto& stage = engine_->stage();
    int mode = !stage.pointerShown() ? 2 : stage.handCursor() ? 1 : 0;
    if (mode != cursor_) re_js_cursor(mode);
    cursor_ = mode;
  }

  pf::NullServices null_;
  pf::SimServices sim_{services::simulatedServiceSettings()};
  WebStorage storage_;
  WebNetwork network_;
  WebBrowser browser_;
  WebSystem system_;
  WebSound sound_;
  std::unique_ptr<pf::Engine> engine_;
  std::unique_ptr<pf::StateDump> state_;  // the game's state, read key by key
  pf::StateDump host_;
  double start_ = 0;
  bool held_ = false;
  bool playing_ = false;  // play was in progress after the last pointer event
  double heldAt_ = 0;
  int64_t drawnFrame_ = -1;
  int cursor_ = -1;
  pf::DrawList next_;     // the frame being drawn (its buffers kept while frames are unchanged)
  bool looping_ = false;  // the animation-frame loop runs
  long wakeTimeout_ = 0;  // the browser timeout that ends a sleep at the next timer, if set
  EncodedFrame encoded_;
  pf::RepaintPlanner planner_;  // what of each frame the canvas paints again
  std::string dump_;
  std::string info_;
  std::string controls_;
};

WebGame* g_game = nullptr;

}  // namespace

void runGame() {
  if (g_game) return;
  re_js_install();
  game::registerKinds();
  g_game = new WebGame();  // lives as long as the page
  g_game->wake();
}

}  // namespace web

// Entry points for the page (library_roomescape.js). Each one that brings something in wakes the
// loop. Kinds: 0 down, 1 move, 2 up, 3 cancel.
extern "C" {
EMSCRIPTEN_KEEPALIVE void re_pointer(int kind, double x, double y, int touch) {
  if (!web::g_game) return;
  web::g_game->pointer(kind, x, y, touch != 0);
  web::g_game->wake();
}
// 0 to the background, 1 to the foreground, 2 window activated.
EMSCRIPTEN_KEEPALIVE void re_lifecycle(int what) {
  if (!web::g_game) return;
  web::g_game->lifecycle(what);
  web::g_game->wake();
}
// 1 while the page covers the game with a prompt of its own, 0 when it shows the game again.
EMSCRIPTEN_KEEPALIVE void re_hold(int on) {
  if (!web::g_game) return;
  web::g_game->hold(on != 0);
  web::g_game->wake();
}
EMSCRIPTEN_KEEPALIVE void re_key(const char* name) {
  if (!web::g_game) return;
  web::g_game->key(name);
  web::g_game->wake();
}
EMSCRIPTEN_KEEPALIVE void re_network(int online) {
  if (!web::g_game) return;
  web::g_game->network(online != 0);
  web::g_game->wake();
}
// The canvas changed size: draw the current frame again.
EMSCRIPTEN_KEEPALIVE void re_redraw() {
  if (!web::g_game) return;
  web::g_game->draw(true);
  web::g_game->wake();
}
// The page made its audio context (inside the player's gesture), at this sample rate.
EMSCRIPTEN_KEEPALIVE void re_sound_ready(int rate) {
  if (!web::g_game) return;
  web::g_game->sound().ready(rate);
  web::g_game->wake();
}
EMSCRIPTEN_KEEPALIVE void re_open_waiting() {
  if (!web::g_game) return;
  web::g_game->browser().openWaiting();
  web::g_game->wake();
}
// Asks for a page as the game would outside a gesture (for the page's own tests and bug reports).
EMSCRIPTEN_KEEPALIVE void re_request_page(const char* url) {
  if (!web::g_game) return;
  web::g_game->browser().open(url);
  web::g_game->wake();
}
EMSCRIPTEN_KEEPALIVE const char* re_host_info() {
  return web::g_game ? web::g_game->hostInfo().c_str() : "{}";
}
// Two doubles (x, y) for the object at `path`, or null when it is missing or out of sight.
EMSCRIPTEN_KEEPALIVE const double* re_centre_of(const char* path) {
  static double xy[2];
  return web::g_game && web::g_game->centreOf(path, xy) ? xy : nullptr;
}
// The controls the player can press now (path and design box of each) as JSON text, valid until the
// next call.
EMSCRIPTEN_KEEPALIVE const char* re_controls() {
  return web::g_game ? web::g_game->controls().c_str() : "[]";
}
// The state dump as JSON text, valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* re_dump() {
  return web::g_game ? web::g_game->dump().c_str() : "{}";
}
}
