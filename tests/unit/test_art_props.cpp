// The prop pictures: every prop kind and far twin paints every frame, twins share one look, rest
// pictures stay in the prop's box, movements show between closed and open, dial faces, sockets,
// gem tiles and examine pages each say something different.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "art/panel_pages.h"
#include "art/props_paint.h"
#include "platform/engine.h"
#include "props/prop_layout.h"
#include "props/prop_table.h"
#include "puzzles/dial_locks.h"
#include "shell/game.h"
#include "shell/my_var.h"
#include "test_art_fixture.h"
#include "world/scene_layout.h"

namespace {

using arttest::Picture;
using arttest::reach;
using pf::DrawList;

// A drawing as text: every command with its numbers, every paint's colour and every text, so two lists compare
// equal exactly when they draw the same picture.
std::string signature(const DrawList& dl) {
  std::string s;
  char buf[96];
  for (const auto& c : dl.cmds()) {
    std::snprintf(buf, sizeof buf, "%d:%.2f,%.2f,%.2f,%.2f,%.2f,%.2f", static_cast<int>(c.op), c.a[0], c.a[1], c.a[2],
                  c.a[3], c.a[4], c.a[5]);
    s += buf;
    if (c.op == pf::Op::Fill || c.op == pf::Op::Stroke) {
      const auto& p = dl.paints()[c.ref];
      std::snprintf(buf, sizeof buf, "/%d:%.3f,%.3f,%.3f,%.3f", static_cast<int>(p.kind), p.color.r, p.color.g,
                    p.color.b, p.color.a);
      s += buf;
      for (const auto& st : p.stops) {
        std::snprintf(buf, sizeof buf, "|%.3f,%.3f,%.3f", st.color.r, st.color.g, st.color.b);
        s += buf;
      }
    }
    if (c.op == pf::Op::Text) s += dl.texts()[c.ref].text;
    s += ';';
  }
  return s;
}

DrawList drawn(const pf::Clip& c) {
  DrawList dl;
  c.draw(dl);
  return dl;
}

DrawList atFrame(const std::string& kind, int frame) {
  auto c = pf::makeClip(kind);
  c->gotoAndStop(frame);
  return drawn(*c);
}

class PropArt : public ::testing::Test {
 protected:
  void SetUp() override {
    game::registerKinds();
    art::registerPainters();
    game::MyVar = {};
  }
  void TearDown() override { game::MyVar = {}; }
};

TEST_F(PropArt, EveryKindAndFarTwinPaintsEveryFrameAndTheTwinsShareOneLook) {
  auto rows = props::propRows();
  ASSERT_FALSE(rows.empty());
  for (const props::PropRow* row : rows) {
    for (int f = 1; f <= row->frames; ++f) {
      EXPECT_FALSE(atFrame(row->kind, f).empty()) << row->kind << " frame " << f;
      if (!row->farKind.empty()) {
        EXPECT_FALSE(atFrame(row->farKind, f).empty()) << row->farKind << " frame " << f;
      }
    }
    // The far twin is the same picture, only drawn small by the scene.
    if (!row->farKind.empty()) {
      EXPECT_EQ(signature(atFrame(row->kind, row->frames)), signature(atFrame(row->farKind, row->frames))) << row->kind;
    }
  }
}

TEST_F(PropArt, RestPicturesStayInsideThePropsBox) {
  for (const props::PropRow* row : props::propRows()) {
    pf::Rect box = row->box;
    // Room for the soft shadow on the floor and, under a lord's stand, its number tag.
    pf::Rect allowed{box.x - 12, box.y - 12, box.w + 24, box.h + 40};
    for (const props::Rest& rest : row->rests) {
      pf::Rect r = reach(atFrame(row->kind, rest.frame));
      EXPECT_GE(r.x, allowed.x) << row->kind << " frame " << rest.frame;
      EXPECT_GE(r.y, allowed.y) << row->kind << " frame " << rest.frame;
      EXPECT_LE(r.right(), allowed.right()) << row->kind << " frame " << rest.frame;
      EXPECT_LE(r.bottom(), allowed.bottom()) << row->kind << " frame " << rest.frame;
    }
  }
}

TEST_F(PropArt, EveryMovementShowsBetweenTheRestBeforeAndTheRestAfter) {
  int movements = 0;
  for (const props::PropRow* row : props::propRows()) {
    const auto& rests = row->rests;
    for (size_t i = 0; i + 1 < rests.size(); ++i) {
      std::string before = signature(atFrame(row->kind, rests[i].frame));
      std::string after = signature(atFrame(row->kind, rests[i + 1].frame));
      EXPECT_NE(before, after) << row->kind << ": rests " << rests[i].frame << " and " << rests[i + 1].frame;
      if (!rests[i].block) continue;
      ++movements;
      int mid = (rests[i].block + rests[i].release) / 2;
      std::string middle = signature(atFrame(row->kind, mid));
      EXPECT_NE(middle, before) << row->kind << " frame " << mid;
      EXPECT_NE(middle, after) << row->kind << " frame " << mid;
    }
  }
  EXPECT_GT(movements, 0);
}

TEST_F(PropArt, NoTwoFacesOfALocksDialLookAlike) {
  for (const auto& lock : puzzles::lockRows()) {
    std::set<std::string> faces;
    for (int f = 1; f <= puzzles::kDialFaces; ++f) {
      DrawList dl;
      art::dialFace(dl, lock.name, f, 35, 55, 54, art::kInk);
      EXPECT_FALSE(dl.empty()) << lock.name << " face " << f;
      faces.insert(signature(dl));
    }
    EXPECT_EQ(faces.size(), static_cast<size_t>(puzzles::kDialFaces)) << lock.name;
  }
  // A dial shows the faces of the lock it sits in.
  auto arrow = pf::makeClip("DialLockProp.arrow"), lion = pf::makeClip("DialLockProp.lion");
  auto* a = arrow->addChild(pf::makeClip("DialLockProp.dial"));
  auto* l = lion->addChild(pf::makeClip("DialLockProp.dial"));
  EXPECT_NE(signature(drawn(*static_cast<pf::Clip*>(a))), signature(drawn(*static_cast<pf::Clip*>(l))));
}

// The whole tree of a clip as the screen shows it: the clip and its children.
DrawList rendered(const pf::Node& n) {
  DrawList dl;
  pf::renderTree(n, dl);
  return dl;
}

// Mean brightness difference between box `r` of `a` and the same box `dy` lower in `b`.
double differenceIn(const Picture& a, pf::Rect r, const Picture& b, int dy) {
  double sum = 0;
  int n = 0;
  for (int y = int(r.y); y < int(r.bottom()); ++y)
    for (int x = int(r.x); x < int(r.right()); ++x, ++n) sum += std::abs(a.at(x, y) - b.at(x, y + dy));
  return n ? sum / n : 0;
}

TEST_F(PropArt, ASolvedLockSinksAwayShowingTheCombinationThatOpenedIt) {
  // Once solved, the dials are gone and the plate sinks into the chest with the faces painted on:
  // each dial's window must go on showing the face that opened it, the lock's own solving face. The
  // windows are matched against the live dials turned to every face, at every small drop of the
  // sinking plate; the closest match names the face the plate shows.
  namespace geo = props::geo;
  for (const auto& lock : puzzles::lockRows()) {
    SCOPED_TRACE(lock.name);
    const std::string kind = "DialLockProp." + lock.name;
    const puzzles::LockFrames& frames = puzzles::lockFrames(lock);
    const int n = static_cast<int>(lock.faces.size());
    std::vector<std::unique_ptr<Picture>> turned;  // turned[f - 1]: every dial on face f
    for (int f = 1; f <= puzzles::kDialFaces; ++f) {
      auto c = pf::makeClip(kind);
      c->gotoAndStop(frames.dials);
      for (int i = 1; i <= n; ++i) {
        auto* d = c->childAs<pf::Clip>("d" + std::to_string(i));
        ASSERT_NE(d, nullptr) << "d" << i;
        d->gotoAndStop(f);
      }
      turned.push_back(std::make_unique<Picture>(rendered(*c)));
    }
    auto sinking = pf::makeClip(kind);
    sinking->gotoAndStop(frames.dials + 1);
    Picture shown(rendered(*sinking));
    for (int i = 1; i <= n; ++i) {
      // The middle of dial i's window, clear of its bezel and of the rules above and below the face.
      pf::Rect window{geo::dialX(i, n) + 10, geo::kDialY + 32, geo::kDialBox.w - 20, geo::kDialBox.h - 64};
      int face = 0;
      double best = 1e9;
      for (int f = 1; f <= puzzles::kDialFaces; ++f)
        for (int dy = 0; dy <= 40; ++dy) {
          double d = differenceIn(*turned[f - 1], window, shown, dy);
          if (d < best) best = d, face = f;
        }
      EXPECT_EQ(face, lock.faces[i - 1]) << "d" << i;
    }
  }
}

TEST_F(PropArt, AnEmptySocketShowsThePieceThatBelongsThere) {
  struct Case {
    const char* a;
    const char* b;
    bool same;  // the same piece wanted
  };
  const Case cases[] = {
      {"shape1", "shape2", false},   {"shape3", "shape4", false}, {"devil1", "devil4", false},
      {"animal1", "animal3", false}, {"mual", "girl", false},     {"knife1", "stick1", false},
      {"knife1", "knife3", true},    {"stick2", "stick4", true},  {"lord1", "lord3", true},
  };
  for (const Case& c : cases) {
    std::string a = signature(atFrame(std::string("SocketProp.") + c.a, 1));
    std::string b = signature(atFrame(std::string("SocketProp.") + c.b, 1));
    if (c.same)
      EXPECT_EQ(a, b) << c.a << " / " << c.b;
    else
      EXPECT_NE(a, b) << c.a << " / " << c.b;
  }
  // Placed, the socket shows more than its empty hollow.
  auto empty = atFrame("SocketProp.shape1", 1), placed = atFrame("SocketProp.shape1", 10);
  EXPECT_GT(placed.cmds().size(), empty.cmds().size());
}

TEST_F(PropArt, GemTilesHaveFourFacesAndRotorsTwoStates) {
  std::set<std::string> faces;
  for (int f = 1; f <= 4; ++f) faces.insert(signature(atFrame("GemPuzzleProp.piece", f)));
  EXPECT_EQ(faces.size(), 4u);
  EXPECT_NE(signature(atFrame("GemPuzzleProp.rotor", 1)), signature(atFrame("GemPuzzleProp.rotor", 2)));
}

TEST_F(PropArt, EachExaminePageHasAPictureOfItsOwn) {
  pf::Rect page{-282, -132, 564, 414};
  std::set<std::string> pages;
  for (int f = 2; f <= 8; ++f) {
    DrawList dl;
    art::drawPanelPage(f, dl, page);
    pages.insert(signature(dl));
  }
  EXPECT_EQ(pages.size(), 7u);
  for (int f : {1, 9}) {
    DrawList dl;
    art::drawPanelPage(f, dl, page);
    EXPECT_TRUE(dl.empty()) << "frame " << f;
  }
}

}  // namespace

TEST_F(PropArt, TheGemPuzzlesCoverIsTheCanvasOfItsPaintingsFrameInBothViews) {
  // The close-up and the wide view each hang a frame round the puzzle's place, and the puzzle (near
  // or far) paints its cover as the canvas: together one framed painting, with no wallpaper between
  // frame and canvas and no canvas over the frame.
  struct View {
    const char* scene;
    world::PropPlace at;
  };
  const View views[] = {{"f12", world::kCloseProp}, {"f1", world::farIn(world::hotspotPlace(4)->twinArea())}};
  for (const View& v : views) {
    SCOPED_TRACE(v.scene);
    DrawList wall = arttest::paintBox("scene." + std::string(v.scene), {0, 0, 960, 540});
    DrawList dl = wall;
    dl.save();
    dl.translate(v.at.x, v.at.y);
    dl.scale(v.at.scale, v.at.scale);
    dl.append(atFrame("GemPuzzleProp", 1));
    dl.restore();
    Picture painting(dl), bare(wall);
    const double s = v.at.scale;
    const pf::Rect c{v.at.x + art::kGemCanvas.x * s, v.at.y + art::kGemCanvas.y * s, art::kGemCanvas.w * s,
                     art::kGemCanvas.h * s};
    // Round the canvas, 3 pixels out: the frame, brass far brighter than the wall or the canvas's dark
    // ground, and the puzzle draws nothing there.
    for (double t = 0.05; t < 1; t += 0.05) {
      const pf::Point out[] = {{c.x + c.w * t, c.y - 3},
                               {c.x + c.w * t, c.bottom() + 3},
                               {c.x - 3, c.y + c.h * t},
                               {c.right() + 3, c.y + c.h * t}};
      for (pf::Point p : out) {
        int x = int(p.x), y = int(p.y);
        EXPECT_GT(painting.at(x, y), 100) << "no frame at " << x << "," << y;
        EXPECT_NEAR(painting.at(x, y), bare.at(x, y), 1) << "the canvas covers the frame at " << x << "," << y;
      }
    }
  }
}
