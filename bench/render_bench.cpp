// What a frame of the desktop window costs, screen by screen and size by size, next to the cost of
// clearing the same framebuffer:
//
//   BM_Memset/<w>x<h>                  clearing a framebuffer of that size (the yardstick)
//   BM_ColdFrame/<screen>/<w>x<h>      the first frame of the screen in a fresh window (no caches)
//   BM_SteadyFrame/<screen>/<w>x<h>    one small change a frame, caches warm: the clock ticking on
//                                      "main", an item dragged across "f24" with the examine panel open
//   BM_IdleFrame/<screen>/<w>x<h>      a frame whose picture is the one on screen
//   BM_SplashFrame/<w>x<h>             the splash playing, one game frame at a time
//   BM_SplashWhole/<w>x<h>             the whole splash from its first frame, by phase
//
// Every frame is the tree walk plus what the window's painter does (backends/cairo/frame_painter.h).
// Counters: x_memset = the frame's time over the memset of the same size; pixels = pixels
// rasterised per frame; presented = frames presented per frame; core_at_30fps (splash) = the share of
// one core that 30 such frames a second take.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "backends/cairo/frame_painter.h"
#include "backends/headless/headless_host.h"
#include "platform/clip.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Size {
  int w, h;
};
const Size kSizes[] = {{960, 540}, {1280, 720}, {1920, 1080}};

std::string sizeName(Size s) {
  return std::to_string(s.w) + "x" + std::to_string(s.h);
}

// The memset of one framebuffer, in nanoseconds (warm, best of many), for the ratios.
double memsetNs(Size s) {
  static std::map<std::pair<int, int>, double> known;
  auto key = std::make_pair(s.w, s.h);
  if (auto it = known.find(key); it != known.end()) return it->second;
  std::vector<uint32_t> buf(static_cast<size_t>(s.w) * s.h);
  double best = 1e18;
  for (int i = 0; i < 200; ++i) {
    auto t0 = Clock::now();
    std::memset(buf.data(), i & 0xff, buf.size() * sizeof(uint32_t));
    benchmark::ClobberMemory();
    best = std::min(best, std::chrono::duration<double, std::nano>(Clock::now() - t0).count());
  }
  benchmark::DoNotOptimize(buf.data());
  return known[key] = best;
}

void BM_Memset(benchmark::State& state, Size s) {
  std::vector<uint32_t> buf(static_cast<size_t>(s.w) * s.h);
  int v = 0;
  for (auto _ : state) {
    std::memset(buf.data(), ++v & 0xff, buf.size() * sizeof(uint32_t));
    benchmark::ClobberMemory();
  }
  benchmark::DoNotOptimize(buf.data());
}

// The script that brings a fresh game to each screen (input events only, as the player would).
std::string routeTo(const std::string& screen) {
  const std::string toMain = "until label playpage 20000\ntap play_btn\ntap next_btns\nwait 600\n";
  if (screen == "menu") return "until label playpage 20000\nwait 500\n";
  if (screen == "main") return toMain;
  if (screen == "f4")
    return toMain + "tap Right_btn\nwait 600\ntap Right_btn\nwait 600\ntap Right_btn\nwait 600\n" +
           "tap Right_btn\nwait 600\nexpect label f4\n";
  if (screen == "f24") {
    // The mummy's page in the bar (item 32), then from "f7" to the close-up of "f4" where the panel
    // is opened.
    std::ifstream shots(RE_SOURCE_DIR "/docs/screens/shots.txt");
    std::stringstream out;
    std::string line;
    while (std::getline(shots, line) && line.rfind("press pannals.content.md4", 0) != 0)
      if (line.rfind("shot ", 0) != 0) out << line << "\n";
    out << "expect label f7\ntap Left_btn\nwait 600\ntap Left_btn\nwait 600\ntap Left_btn\nwait 600\n"
        << "expect label f4\ntap mv16\nwait 600\nexpect label f24\ntap pannals.content.md32\nwait 500\n";
    return out.str();
  }
  if (screen == "end") {
    std::ifstream route(RE_SOURCE_DIR "/tests/scenarios/full_game.txt");
    std::stringstream out;
    std::string line;
    while (std::getline(route, line)) {
      if (line.rfind("shot ", 0) != 0) out << line << "\n";
      if (line.rfind("until label finalpages", 0) == 0) break;
    }
    out << "wait 1000\n";
    return out.str();
  }
  return "";
}

// One game at a time (the game reaches its engine as the current one): the game at a screen.
headless::HeadlessGame& gameAt(const std::string& screen) {
  static std::unique_ptr<headless::HeadlessGame> game;
  static std::string at;
  if (game && at == screen) return *game;
  game.reset();
  game = std::make_unique<headless::HeadlessGame>(headless::Options{});
  std::istringstream in(routeTo(screen));
  std::ostringstream out, err;
  if (game->runScript(in, out, err) != 0) {
    std::fprintf(stderr, "render_bench: the route to %s failed: %s\n", screen.c_str(), err.str().c_str());
    std::abort();
  }
  at = screen;
  return *game;
}

struct Tally {
  double ns = 0;
  int64_t pixels = 0, presented = 0, frames = 0;
  void add(Clock::time_point t0, const cairo_backend::FramePainter::Result& r) {
    ns += std::chrono::duration<double, std::nano>(Clock::now() - t0).count();
    pixels += r.pixels;
    presented += r.presented ? 1 : 0;
    ++frames;
  }
  void report(benchmark::State& state, Size s) const {
    if (frames == 0) return;
    state.counters["x_memset"] = ns / frames / memsetNs(s);
    state.counters["pixels"] = static_cast<double>(pixels) / frames;
    state.counters["presented"] = static_cast<double>(presented) / frames;
  }
};

void BM_ColdFrame(benchmark::State& state, std::string screen, Size s) {
  pf::Engine& engine = gameAt(screen).engine();
  memsetNs(s);
  Tally t;
  for (auto _ : state) {
    auto t0 = Clock::now();
    cairo_backend::FramePainter painter;
    t.add(t0, painter.paint(engine.render(&painter.shown()), s.w, s.h));
  }
  t.report(state, s);
}

// The one small change of a steady frame on each screen.
struct Change {
  pf::Engine& engine;
  std::string screen;
  int step = 0;
  void next() {
    if (screen == "main") {
      engine.advanceBy(1000);  // the clock's next second
    } else {
      // The examine panel stays open; the dragged item goes to and fro across the scene.
      auto& stage = engine.stage();
      int k = step % 40;
      double x = 200 + (k < 20 ? k : 40 - k) * 25;
      stage.pointerMove(x, 300 + (k % 5) * 7);
    }
    ++step;
  }
};

void BM_SteadyFrame(benchmark::State& state, std::string screen, Size s) {
  pf::Engine& engine = gameAt(screen).engine();
  if (screen == "f24" && !engine.stage().dragged()) {  // the fish picked up once, kept on the pointer
    pf::Point at = engine.root()->find("pannals.content.md4")->stageBounds().centre();
    engine.stage().pointerDown(at.x, at.y);
  }
  memsetNs(s);
  cairo_backend::FramePainter painter;
  painter.paint(engine.render(&painter.shown()), s.w, s.h);
  Change change{engine, screen};
  // Warm: the painter has seen where the changes begin and keeps a picture of what lies below.
  for (int i = 0; i < 3; ++i) {
    change.next();
    painter.paint(engine.render(&painter.shown()), s.w, s.h);
  }
  Tally t;
  for (auto _ : state) {
    state.PauseTiming();
    change.next();
    state.ResumeTiming();
    auto t0 = Clock::now();
    t.add(t0, painter.paint(engine.render(&painter.shown()), s.w, s.h));
  }
  t.report(state, s);
}

void BM_IdleFrame(benchmark::State& state, std::string screen, Size s) {
  pf::Engine& engine = gameAt(screen).engine();
  memsetNs(s);
  cairo_backend::FramePainter painter;
  painter.paint(engine.render(&painter.shown()), s.w, s.h);
  Tally t;
  for (auto _ : state) {
    auto t0 = Clock::now();
    t.add(t0, painter.paint(engine.render(&painter.shown()), s.w, s.h));
  }
  t.report(state, s);
}

// The splash after its hold: one game frame and its picture per iteration, started afresh before
// it reaches the menu.
void BM_SplashFrame(benchmark::State& state, Size s) {
  std::unique_ptr<headless::HeadlessGame> game;
  cairo_backend::FramePainter painter;
  memsetNs(s);
  Tally t;
  double frameNs = 0;
  int64_t frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    if (!game || game->engine().now() > 13000) {
      game.reset();
      game = std::make_unique<headless::HeadlessGame>(headless::Options{});
      game->engine().advanceTo(5000);
    }
    state.ResumeTiming();
    auto t0 = Clock::now();
    game->engine().stepFrame();
    t.add(t0, painter.paint(game->engine().render(&painter.shown()), s.w, s.h));
    frameNs += std::chrono::duration<double, std::nano>(Clock::now() - t0).count();
    ++frames;
  }
  t.report(state, s);
  if (frames) state.counters["core_at_30fps"] = frameNs / frames * 30 / 1e9;
}

// The whole splash from its first frame (a fresh window) to the menu, one pass per iteration, the
// cost broken down by the splash's phases: ms_<from>_<to> = milliseconds a frame over that range of
// splash frames (the lamp ramp, the plate, the subtitle, the key's slide and turn, the sparkle and
// glow, the cross-fade; 1 the held first frame, 275 the menu's first frames).
void BM_SplashWhole(benchmark::State& state, Size s) {
  struct Range {
    int from, to;
    double ns = 0;
    int64_t frames = 0;
  };
  Range ranges[] = {{1, 1}, {2, 35}, {36, 69}, {70, 99}, {100, 147}, {148, 181}, {182, 237}, {238, 274}, {275, 275}};
  memsetNs(s);
  Tally t;
  double frameNs = 0;
  int64_t frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto game = std::make_unique<headless::HeadlessGame>(headless::Options{});
    auto painter = std::make_unique<cairo_backend::FramePainter>();
    state.ResumeTiming();
    for (int steps = 0; steps < 1000; ++steps) {
      auto* clip = game->engine().root()->childAs<pf::Clip>("splash");
      int f = clip ? clip->currentFrame() : 275;
      auto t0 = Clock::now();
      t.add(t0, painter->paint(game->engine().render(), s.w, s.h));
      double ns = std::chrono::duration<double, std::nano>(Clock::now() - t0).count();
      frameNs += ns, ++frames;
      for (Range& r : ranges)
        if (f >= r.from && f <= r.to) r.ns += ns, ++r.frames;
      if (f >= 275) break;
      // The held first frame is painted once; the clock then goes to where the splash plays on.
      if (f == 1) {
        state.PauseTiming();
        while (game->engine().root()->childAs<pf::Clip>("splash")->currentFrame() == 1) game->engine().stepFrame();
        state.ResumeTiming();
        continue;
      }
      game->engine().stepFrame();
    }
    state.PauseTiming();
    painter.reset();
    game.reset();
    state.ResumeTiming();
  }
  t.report(state, s);
  if (frames) state.counters["core_at_30fps"] = frameNs / frames * 30 / 1e9;
  for (const Range& r : ranges) {
    if (!r.frames) continue;
    char name[32];
    std::snprintf(name, sizeof name, "ms_%03d_%03d", r.from, r.to);
    state.counters[name] = r.ns / r.frames / 1e6;
  }
}

const char* kScreens[] = {"menu", "main", "f4", "f24", "end"};

int registerAll() {
  for (Size s : kSizes) benchmark::RegisterBenchmark(("BM_Memset/" + sizeName(s)).c_str(), BM_Memset, s);
  for (const char* screen : kScreens) {
    for (Size s : kSizes) {
      std::string tail = std::string(screen) + "/" + sizeName(s);
      benchmark::RegisterBenchmark(("BM_ColdFrame/" + tail).c_str(), BM_ColdFrame, screen, s)
          ->Unit(benchmark::kMillisecond);
      benchmark::RegisterBenchmark(("BM_IdleFrame/" + tail).c_str(), BM_IdleFrame, screen, s)
          ->Unit(benchmark::kMillisecond);
      // The clock ticks a second a frame: a few hundred stay well below the first ad break.
      if (std::string(screen) == "main" || std::string(screen) == "f24")
        benchmark::RegisterBenchmark(("BM_SteadyFrame/" + tail).c_str(), BM_SteadyFrame, screen, s)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(std::string(screen) == "main" ? 150 : 400);
    }
  }
  benchmark::RegisterBenchmark("BM_SplashFrame/1920x1080", BM_SplashFrame, Size{1920, 1080})
      ->Unit(benchmark::kMillisecond)
      ->Iterations(200);
  benchmark::RegisterBenchmark("BM_SplashWhole/1920x1080", BM_SplashWhole, Size{1920, 1080})
      ->Unit(benchmark::kMillisecond)
      ->Iterations(1);
  return 0;
}
const int registered = registerAll();

}  // namespace

BENCHMARK_MAIN();
