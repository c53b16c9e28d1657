// Registers the 40 scene pictures by label: "scene.main", "scene.f1" ... "scene.f39".
#include "art/scene_painters.h"

#include <string>

#include "art/painter_groups.h"
#include "art/scene_wide.h"
#include "platform/clip.h"

namespace art {

namespace {
// The ladder standing on the floor and leaning on the tall cabinet, filling its box: the feet wide
// apart at the bottom, the rails closing in to the cabinet's top edge, their ends just over it.
void standingLadder(DrawList& dl, Rect b) {
  double top = b.y, foot = b.bottom();
  double lx0 = b.x + 6, rx0 = b.right() - 6, lx1 = b.x + b.w * 0.24, rx1 = b.right() - b.w * 0.24;
  auto railX = [&](double x0, double x1, double y) { return x0 + (x1 - x0) * (foot - y) / (foot - top); };
  dl.fillEllipse(b.x + b.w / 2, foot, b.w * 0.55, 6, shadowTint(0.4));
  // The rungs first, the rails over their ends.
  for (double y = foot - 26; y > top + 14; y -= 30) {
    double l = railX(lx0, lx1, y), r = railX(rx0, rx1, y);
    dl.beginPath();
    dl.moveTo(l, y);
    dl.lineTo(r, y);
    dl.stroke(kInk, 8, pf::LineCap::Round);
    dl.stroke(kWoodHi, 4.5, pf::LineCap::Round);
  }
  for (auto [x0, x1] : {std::pair{lx0, lx1}, std::pair{rx0, rx1}}) {
    dl.beginPath();
    dl.moveTo(x0, foot);
    dl.lineTo(x1, top);
    dl.stroke(kInk, 11, pf::LineCap::Round);
    dl.stroke(pf::Paint::linear(x0, 0, x0 + 8, 0, {{0, kWoodHi}, {1, kWood}}), 7, pf::LineCap::Round);
  }
}
}  // namespace

bool drawScene(std::string_view label, pf::DrawList& dl) {
  for (const auto& v : room::kWideViews)
    if (v.label == label) {
      room::drawWide(v, dl);
      return true;
    }
  for (const auto& c : room::kCloseUps)
    if (c.label == label) {
      c.paint(dl);
      return true;
    }
  return false;
}

constexpr Rect kLadderBox{0, 0, 100, 280};  // the standing ladder's own box

void registerScenePainters() {
  auto& painters = pf::Painters::instance();
  auto add = [&](std::string_view label) {
    // Recording a picture costs less than copying a recorded one, so each frame draws it afresh.
    painters.add("scene." + std::string(label), [label](const pf::Node&, pf::DrawList& dl) { drawScene(label, dl); });
  };
  for (const auto& v : room::kWideViews) add(v.label);
  for (const auto& c : room::kCloseUps) add(c.label);
  addBoxPainter("scene.standingLadder", kLadderBox, standingLadder);
}

}  // namespace art
