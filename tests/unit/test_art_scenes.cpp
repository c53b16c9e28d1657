// The scene pictures: every scene of the strip and every close-up has an opaque picture of modest
// size, neighbouring wide views meet without a seam, every hotspot stands on painted furniture,
// and the shape lock's clue draws the lock's own faces, as its dials show them.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "art/props_paint.h"
#include "art/scene_clue.h"
#include "art/scene_room.h"
#include "art/scene_wide.h"
#include "puzzles/dial_locks.h"
#include "test_art_fixture.h"
#include "world/scene_layout.h"
#include "world/scenes.h"

namespace {

using arttest::paintBox;
using arttest::Picture;
using arttest::reach;
using pf::Rect;

pf::DrawList scene(std::string_view label) {
  return paintBox("scene." + std::string(label), {0, 0, 960, 540});
}

// Mean brightness difference of two pictures inside a box.
double differenceIn(const Picture& a, const Picture& b, Rect r) {
  double sum = 0;
  int n = 0;
  for (int y = std::max(0, int(r.y)); y < std::min(540, int(r.bottom())); ++y)
    for (int x = std::max(0, int(r.x)); x < std::min(960, int(r.right())); ++x, ++n)
      sum += std::abs(a.at(x, y) - b.at(x, y));
  return n ? sum / n : 0;
}

TEST(ArtScenes, EverySceneIsAnOpaqueFullCanvasPictureOfModestSize) {
  for (const world::SceneRow& s : world::scenes()) {
    SCOPED_TRACE(std::string(s.label));
    pf::DrawList dl = scene(s.label);
    ASSERT_FALSE(dl.empty());
    Rect r = reach(dl);
    EXPECT_LE(r.x, 0);
    EXPECT_LE(r.y, 0);
    EXPECT_GE(r.right(), 960);
    EXPECT_GE(r.bottom(), 540);
    // Redrawn every frame: a few thousand commands at most.
    EXPECT_LT(dl.cmds().size(), 4000u);
    // Nothing of the stage behind shows through anywhere.
    Picture onWhite(dl, pf::rgb(0xffffff)), onBlack(dl, pf::rgb(0x000000));
    EXPECT_LT(onWhite.differenceFrom(onBlack), 0.01);
  }
}

TEST(ArtScenes, TheWideViewsJoinIntoOneRoomAndEachHasItsOwnFace) {
  std::string_view label = "main";
  int views = 1;
  while (const world::SceneRow* row = world::sceneRow(label)) {
    if (row->right.empty()) break;
    SCOPED_TRACE(std::string(label) + " -> " + std::string(row->right));
    Picture here(scene(label)), next(scene(row->right));
    // The right edge of one view continues into the left edge of the next, ceiling to floor.
    double seam = 0;
    for (int y = 0; y < 540; ++y) seam += std::abs(here.at(959, y) - next.at(0, y));
    EXPECT_LT(seam / 540, 3.0);
    // Yet the two are different walls.
    EXPECT_GT(here.differenceFrom(next), 4.0);
    label = row->right;
    ++views;
  }
  EXPECT_EQ(label, "f8");
  EXPECT_EQ(views, 9);
}

TEST(ArtScenes, TheDeskLampsLightCarriesAcrossTheJoinOntoThePaintingWall) {
  // What the lamp's own light adds to a view, band by band of the wall above the rail (30 wide),
  // band i lying i bands away from the join of "main" and "f1": in the whole view (with and without
  // it) and in the bare room of that view (its shell and the room's light alone).
  struct Lift {
    std::vector<double> view, bare;
    double join = 0;  // in the bare room, on the last three columns before the join
  };
  auto lift = [](std::string_view label) {
    Lift out;
    const art::room::WideView* v = nullptr;
    for (const auto& w : art::room::kWideViews)
      if (w.label == label) v = &w;
    if (!v || !v->lamp) return out;
    art::room::WideView dark = *v;
    dark.lamp = nullptr;
    pf::DrawList lit, unlit, bareLit, bare;
    art::room::drawWide(*v, lit);
    art::room::drawWide(dark, unlit);
    for (pf::DrawList* dl : {&bareLit, &bare}) {
      art::room::roomShell(*dl);
      art::room::roomLight(*dl);
    }
    v->lamp(bareLit);
    Picture a(lit), b(unlit), c(bareLit), d(bare);
    out.join = differenceIn(c, d, {label == "main" ? 957.0 : 0.0, 60, 3, art::room::kRail - 60});
    for (int i = 0; i < 32; ++i) {
      Rect band{label == "main" ? 960 - 30.0 * (i + 1) : 30.0 * i, 60, 30, art::room::kRail - 60};
      out.view.push_back(differenceIn(a, b, band));
      out.bare.push_back(differenceIn(c, d, band));
    }
    return out;
  };
  Lift main = lift("main"), f1 = lift("f1");
  ASSERT_EQ(main.view.size(), 32u);
  ASSERT_EQ(f1.view.size(), 32u);
  // The light reaches the join in both views, and on the same wall both sides get the same there.
  EXPECT_GT(main.view[0], 10);
  EXPECT_GT(f1.view[0], 10);
  EXPECT_NEAR(f1.join, main.join, 0.5);
  // In "f1" it comes from beyond the join: it fades away from it and is gone by the wall's middle.
  for (int i = 1; i < 32 && f1.bare[i - 1] > 0.5; ++i) EXPECT_LT(f1.bare[i], f1.bare[i - 1]) << "band " << i;
  for (int i = 16; i < 32; ++i) EXPECT_LT(f1.view[i], 0.5) << "band " << i;
  // The lamp stands in "main": its light is over all of that wall.
  for (int i = 0; i < 32; ++i) EXPECT_GT(main.view[i], 5) << "band " << i;
}

TEST(ArtScenes, EveryHotspotStandsOnFurnitureOfItsView) {
  // The bare room: the wall and floor without furniture, in the same light.
  pf::DrawList bare;
  art::room::roomShell(bare);
  art::room::roomLight(bare);
  Picture empty(bare);
  for (const world::SceneRow& s : world::scenes()) {
    if (s.kind != world::SceneKind::Wide) continue;
    Picture view(scene(s.label));
    for (const world::HotspotPlace& h : world::kHotspotPlaces) {
      // Only this view's hotspots: the close-up it opens leads back down to this view.
      const world::SceneRow* close = world::sceneRow("f" + std::to_string(h.n + 8));
      ASSERT_NE(close, nullptr);
      if (close->down != s.label) continue;
      SCOPED_TRACE("mv" + std::to_string(h.n) + " in " + std::string(s.label));
      // What holds the thing (a top, a board, a sill, a plinth) runs under the foot of its far twin,
      // where the bare room would show wall or floor.
      Rect twin = art::room::twinBox(h.n);
      Rect foot{twin.x, twin.bottom() - 2, twin.w, 20};
      EXPECT_GT(differenceIn(view, empty, foot), 12.0);
    }
  }
}

TEST(ArtScenes, TheShapeCluesFiguresAreTheLocksFacesAndAllDiffer) {
  std::vector<int> faces = art::room::shapeClueFaces();
  ASSERT_FALSE(faces.empty());
  // Each face of the lock has a figure, and no two figures look alike.
  auto figure = [](int face) {
    pf::DrawList dl;
    art::room::faceFigure(dl, face, 480, 270, 200, art::kInk);
    return dl;
  };
  for (int face : faces) EXPECT_FALSE(figure(face).empty()) << "face " << face << " has no figure";
  for (int a = 1; a <= 4; ++a)
    for (int b = a + 1; b <= 4; ++b) {
      Picture pa(figure(a)), pb(figure(b));
      EXPECT_GT(differenceIn(pa, pb, {370, 160, 220, 220}), 10.0) << a << " vs " << b;
    }
}

// A figure drawn to fill a 200 x 200 box in the middle of the canvas, whatever size it was drawn at.
pf::DrawList fitted(const pf::DrawList& figure) {
  Rect r = reach(figure);
  double s = 200 / std::max(r.w, r.h);
  pf::DrawList dl;
  dl.translate(480, 270);
  dl.scale(s, s);
  dl.translate(-(r.x + r.w / 2), -(r.y + r.h / 2));
  dl.append(figure);
  return dl;
}

TEST(ArtScenes, TheShapeCluesFiguresLookLikeTheDialFacesTheyStandFor) {
  // The card is read against the dials: each figure on it must look most like the dial face it
  // names, of all the faces a dial of the shape lock can show.
  std::vector<int> faces = art::room::shapeClueFaces();
  ASSERT_FALSE(faces.empty());
  std::vector<std::unique_ptr<Picture>> dial;  // dial[f - 1]: the shape lock's face f
  for (int f = 1; f <= puzzles::kDialFaces; ++f) {
    pf::DrawList dl;
    art::dialFace(dl, "shape", f, 480, 270, 100, art::kInk);
    dial.push_back(std::make_unique<Picture>(fitted(dl)));
  }
  for (int face : faces) {
    pf::DrawList dl;
    art::room::faceFigure(dl, face, 480, 270, 80, art::kInk);
    Picture card(fitted(dl));
    int nearest = 0;
    double best = 1e9;
    for (int f = 1; f <= puzzles::kDialFaces; ++f) {
      double d = differenceIn(card, *dial[f - 1], {370, 160, 220, 220});
      if (d < best) best = d, nearest = f;
    }
    EXPECT_EQ(nearest, face) << "the card's figure for face " << face;
  }
}

}  // namespace
