// Benchmarks of the engine's hot paths: a frame of a busy tree, the tree walk into a draw list, hit tests.
#include <benchmark/benchmark.h>

#include "platform/engine.h"

namespace {

// A tree shaped like a play screen: a few hundred nodes, some clips playing, a few tweens.
struct BusyTree {
  pf::NullServices services;
  pf::Engine engine{services.set()};
  BusyTree() {
    pf::ClipKind k;
    k.name = "BenchClip";
    k.frames = 40;
    k.draw = [](const pf::Clip& c, pf::DrawList& dl) {
      dl.beginPath();
      dl.roundRect(0, 0, 40 + c.currentFrame(), 30, 6);
      dl.fill(pf::Paint::linear(0, 0, 0, 30, {{0, pf::rgb(0x335577)}, {1, pf::rgb(0x112233)}}));
      dl.stroke(pf::rgb(0), 2);
    };
    pf::KindRegistry::instance().add(k);
    auto root = std::make_shared<pf::Node>("root");
    engine.setRoot(root);
    for (int i = 0; i < 300; ++i) {
      auto c = pf::makeClip("BenchClip", "c" + std::to_string(i));
      c->x = (i * 37) % 900;
      c->y = (i * 53) % 500;
      c->extent = {0, 0, 40, 30};
      if (i % 3 == 0) c->play();
      root->addChild(c);
    }
  }
};

void BM_FrameOfBusyTree(benchmark::State& state) {
  BusyTree t;
  for (auto _ : state) t.engine.stepFrame();
}
BENCHMARK(BM_FrameOfBusyTree);

void BM_RenderBusyTree(benchmark::State& state) {
  BusyTree t;
  for (auto _ : state) benchmark::DoNotOptimize(t.engine.render());
}
BENCHMARK(BM_RenderBusyTree);

void BM_HitTestBusyTree(benchmark::State& state) {
  BusyTree t;
  double x = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(t.engine.stage().hitTarget({x, 270}));
    x = x > 950 ? 0 : x + 7;
  }
}
BENCHMARK(BM_HitTestBusyTree);

}  // namespace
