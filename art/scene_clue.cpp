// The shape lock's clue card: the lock's solving faces drawn as figures in a row on a pinned card.
#include "art/scene_clue.h"

#include "art/props_paint.h"
#include "puzzles/dial_locks.h"

namespace art::room {

std::vector<int> shapeClueFaces() {
  const puzzles::LockRow* lock = puzzles::lockRow("shape");
  return lock ? lock->faces : std::vector<int>{};
}

void faceFigure(DrawList& dl, int face, double cx, double cy, double size, pf::Color fill) {
  shapePath(dl, face, cx, cy, size / 2, ShapeCut::Print);
  dl.fill(fill);
  inkLine(dl, kLine);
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
      dl.stroke(inkTint(0.6), kLineThin);
    }
  }
}

}  // namespace art::room
