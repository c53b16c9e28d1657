// The shape lock's clue card: the lock's solving faces drawn as figures in a row on a pinned card.
#include "art/scene_clue.h"

#include <cmath>

#include "puzzles/dial_locks.h"

namespace art::room {

std::vector<int> shapeClueFaces() {
  for (const auto& lock : puzzles::lockRows())
    if (lock.name == "shape") return lock.faces;
  return {};
}

void faceFigure(DrawList& dl, int face, double cx, double cy, double size, pf::Color fill) {
  double r = size / 2;
  dl.beginPath();
  switch (face) {
    case 1:
      dl.circle(cx, cy, r);
      break;
    case 2:
      dl.polygon({{cx, cy - r}, {cx + r * 1.05, cy + r * 0.8}, {cx - r * 1.05, cy + r * 0.8}});
      break;
    case 3:
      dl.rect(cx - r * 0.85, cy - r * 0.85, r * 1.7, r * 1.7);
      break;
    case 4: {
      std::vector<pf::Point> pts;
      for (int i = 0; i < 10; ++i) {
        double a = -kPi / 2 + i * kPi / 5, rr = i % 2 ? r * 0.45 : r * 1.05;
        pts.push_back({cx + std::cos(a) * rr, cy + 0.08 * r + std::sin(a) * rr});
      }
      dl.polygon(pts);
      break;
    }
    default:
      return;
  }
  dl.fill(fill);
  dl.stroke(kInk, kLine);
}

void shapeClueCard(DrawList& dl, Rect r) {
  dropShadow(dl, r, 4, 0.45, 8);
  paperCard(dl, r, 6);
  // Two brass pins hold it to the wall.
  rivet(dl, r.x + 14, r.y + 12, 5);
  rivet(dl, r.right() - 14, r.y + 12, 5);
  std::vector<int> faces = shapeClueFaces();
  if (faces.empty()) return;
  double step = (r.w - 40) / faces.size();
  double size = std::min(r.h * 0.62, step * 0.6);
  for (size_t i = 0; i < faces.size(); ++i) {
    double cx = r.x + 20 + step * (i + 0.5), cy = r.y + r.h / 2 + 4;
    faceFigure(dl, faces[i], cx, cy, size, kInk);
    if (i + 1 < faces.size()) {
      // A small arrow between figures: read left to right.
      double ax = cx + step / 2;
      dl.beginPath();
      dl.moveTo(ax - 5, cy - 5);
      dl.lineTo(ax + 2, cy);
      dl.lineTo(ax - 5, cy + 5);
      dl.stroke(withAlpha(kInk, 0.6), kLineThin);
    }
  }
}

}  // namespace art::room
