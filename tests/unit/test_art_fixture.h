// Helpers for the art's tests: small trees of painted nodes, the geometric reach of a draw list, the
// text it draws, and its pixels through the Cairo renderer.
#pragma once

#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "art/painters.h"
#include "backends/cairo/cairo_renderer.h"
#include "platform/clip.h"
#include "platform/engine.h"

namespace arttest {

using pf::DrawList;
using pf::Rect;

// A clip of a private kind named like the real one (the painters look at the name, frame and label),
// sent to `frame`. The kind lives as long as the clip.
struct TestClip {
  std::shared_ptr<pf::ClipKind> kind;
  std::shared_ptr<pf::Clip> clip;
};
inline TestClip makeTestClip(const std::string& kind, int frames, Rect extent, int frame = 1,
                             std::map<std::string, int> labels = {}) {
  TestClip t;
  t.kind = std::make_shared<pf::ClipKind>();
  t.kind->name = kind;
  t.kind->frames = frames;
  t.kind->extent = extent;
  t.kind->labels = std::move(labels);
  t.clip = std::make_shared<pf::Clip>();
  t.clip->initialise(t.kind.get());
  t.clip->stop();
  if (frame != 1) t.clip->gotoAndStop(frame);
  return t;
}

// What the named painter draws for `node`.
inline DrawList paint(const std::string& painter, const pf::Node& node) {
  art::registerPainters();
  DrawList dl;
  const auto* fn = pf::Painters::instance().get(painter);
  if (!fn) {
    ADD_FAILURE() << "no painter named " << painter;
    return dl;
  }
  (*fn)(node, dl);
  return dl;
}
inline DrawList paintBox(const std::string& painter, Rect box) {
  pf::Shape s("s", box);
  return paint(painter, s);
}

// The box every fill and stroke of a list reaches (strokes grown by half their width), in the
// list's coordinates, following its transforms.
inline Rect reach(const DrawList& dl) {
  Rect ink;
  std::vector<pf::Matrix> stack;
  pf::Matrix m;
  double l = 0, t = 0, r = 0, b = 0;
  bool path = false;
  auto add = [&](double x, double y) {
    pf::Point p = m.apply(pf::Point{x, y});
    if (!path) l = r = p.x, t = b = p.y, path = true;
    l = std::min(l, p.x), r = std::max(r, p.x), t = std::min(t, p.y), b = std::max(b, p.y);
  };
  for (const pf::Cmd& c : dl.cmds()) {
    switch (c.op) {
      case pf::Op::Save:
        stack.push_back(m);
        break;
      case pf::Op::Restore:
        if (!stack.empty()) m = stack.back(), stack.pop_back();
        break;
      case pf::Op::Transform:
        m = m * pf::Matrix{c.a[0], c.a[1], c.a[2], c.a[3], c.a[4], c.a[5]};
        break;
      case pf::Op::BeginPath:
        path = false;
        break;
      case pf::Op::MoveTo:
      case pf::Op::LineTo:
        add(c.a[0], c.a[1]);
        break;
      case pf::Op::CurveTo:
        for (int i = 0; i < 6; i += 2) add(c.a[i], c.a[i + 1]);
        break;
      case pf::Op::Arc:
        for (int i = 0; i <= 32; ++i) {
          double a = c.a[3] + (c.a[4] - c.a[3]) * i / 32.0;
          add(c.a[0] + std::cos(a) * c.a[2], c.a[1] + std::sin(a) * c.a[2]);
        }
        break;
      case pf::Op::Rect:
        add(c.a[0], c.a[1]);
        add(c.a[0] + c.a[2], c.a[1] + c.a[3]);
        break;
      case pf::Op::Fill:
      case pf::Op::Stroke:
        if (path) {
          double g = c.op == pf::Op::Stroke ? c.a[0] / 2 : 0;
          ink = ink.united(Rect{l - g, t - g, r - l + 2 * g, b - t + 2 * g});
        }
        break;
      default:
        break;
    }
  }
  return ink;
}

// The pixels of a list drawn at the design size over an opaque background.
class Picture {
 public:
  explicit Picture(const DrawList& dl, pf::Color background = pf::rgb(0xffffff)) {
    surface_ = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 960, 540);
    cairo_t* cr = cairo_create(surface_);
    cairo_set_source_rgb(cr, background.r, background.g, background.b);
    cairo_paint(cr);
    cairo_backend::replay(cr, dl);
    cairo_destroy(cr);
    cairo_surface_flush(surface_);
  }
  ~Picture() { cairo_surface_destroy(surface_); }
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;

  // Brightness 0..255 of the pixel (x, y), the mean of its channels.
  double at(int x, int y) const {
    const unsigned char* row = cairo_image_surface_get_data(surface_) + y * cairo_image_surface_get_stride(surface_);
    uint32_t px = reinterpret_cast<const uint32_t*>(row)[x];
    return (((px >> 16) & 0xff) + ((px >> 8) & 0xff) + (px & 0xff)) / 3.0;
  }
  // Mean absolute difference of two pictures' channels, 0..255.
  double differenceFrom(const Picture& o) const {
    double sum = 0;
    int stride = cairo_image_surface_get_stride(surface_);
    for (int y = 0; y < 540; ++y) {
      auto* p = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface_) + y * stride);
      auto* q = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(o.surface_) + y * stride);
      for (int x = 0; x < 960; ++x)
        for (int s = 0; s < 24; s += 8) sum += std::abs(int((p[x] >> s) & 0xff) - int((q[x] >> s) & 0xff));
    }
    return sum / (960.0 * 540 * 3);
  }

 private:
  cairo_surface_t* surface_;
};

}  // namespace arttest
