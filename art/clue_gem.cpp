// The gem puzzle's clue: a small framed picture of the board solved, its seven tiles where the board
// has them, each showing its solving face in the same four faces the board's tiles show.
#include <algorithm>

#include "art/painter_groups.h"
#include "art/props_paint.h"
#include "art/scene_room.h"
#include "props/prop_layout.h"
#include "puzzles/gem_puzzle.h"

namespace art {

namespace {

void gemClue(DrawList& dl, Rect b) {
  constexpr double kFrameW = 9;
  Rect inner{b.x + kFrameW, b.y + kFrameW, b.w - 2 * kFrameW, b.h - 2 * kFrameW};
  dropShadow(dl, b, 4);
  room::giltFrame(dl, inner, kFrameW);
  dl.beginPath();
  dl.rect(inner.x, inner.y, inner.w, inner.h);
  dl.fill(pf::Paint::linear(inner.x, inner.y, inner.right(), inner.bottom(), {{0, kCream}, {1, kPaperShade}}));
  inkLine(dl, kLineThin);

  // The tiles' homes on the board, scaled into the card with a margin, centres kept in proportion.
  namespace geo = props::geo;
  double tile = geo::kPieceBox.w;
  double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
  for (const auto& h : geo::kPieceHomes) {
    x0 = std::min(x0, h.x), y0 = std::min(y0, h.y);
    x1 = std::max(x1, h.x + tile), y1 = std::max(y1, h.y + tile);
  }
  double margin = 6;
  double s = std::min((inner.w - 2 * margin) / (x1 - x0), (inner.h - 2 * margin) / (y1 - y0));
  double ox = inner.x + (inner.w - (x1 - x0) * s) / 2, oy = inner.y + (inner.h - (y1 - y0) * s) / 2;
  auto centre = [&](int n) {
    const auto& h = geo::kPieceHomes[n - 1];
    return pf::Point{ox + (h.x + tile / 2 - x0) * s, oy + (h.y + tile / 2 - y0) * s};
  };
  // Faint rings joining the tiles each rotor carries, as engraved on the board.
  for (int k = 1; k <= puzzles::gem::kRotors; ++k) {
    const auto& ring = puzzles::gem::rotArr[k];
    dl.beginPath();
    dl.moveTo(centre(ring[1]).x, centre(ring[1]).y);
    dl.lineTo(centre(ring[2]).x, centre(ring[2]).y);
    dl.lineTo(centre(ring[3]).x, centre(ring[3]).y);
    dl.closePath();
    dl.stroke(inkTint(0.3), kLineThin);
  }
  for (int n = 1; n <= puzzles::gem::kPieces; ++n) {
    pf::Point c = centre(n);
    gemTileFace(dl, puzzles::gem::crctArr[n], c.x, c.y, tile * s - 2);
  }
}

constexpr Rect kClueBox{0, 0, 134, 124};

}  // namespace

void registerGemCluePainter() {
  addBoxPainter("clue.gem", kClueBox, gemClue);
}

}  // namespace art
