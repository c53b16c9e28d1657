// Renders contact sheets of every prop picture (each kind at rest and through its movement, the
// sockets, the dials, the gem puzzle, the examine pages with their props, far twins small) to PNGs,
// so the artist can check that each reads.
//   build/props-sheet OUTDIR [SCALE]
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "art/painters.h"
#include "backends/cairo/cairo_renderer.h"
#include "platform/clip.h"
#include "platform/engine.h"
#include "shell/game.h"
#include "shell/my_var.h"
#include "style/style.h"

namespace {

// Collects the drawing of one picture. `count` is the index of the next cell, including places
// left empty on purpose, and write() works out the height from it. `scale` sizes the clip within
// its cell; the scale of the finished PNG is a separate argument of write().
struct Sheet {
  pf::DrawList dl;
  double cellW, cellH, scale;
  int cols;
  int count = 0;
  double top = 0;
  double width() const { return cols * cellW; }
};

// One cell: the clip on frame `frame` (0 = as made), scaled, with a caption.
void cell(Sheet& s, const std::string& kind, int frame, const std::string& caption,
          const std::function<void(pf::Clip&)>& prep = nullptr) {
  // The clip is made and drawn within this call, so any flags in game::MyVar that it should show
  // must be set before calling.
  auto clip = pf::makeClip(kind);
  if (frame > 0) clip->gotoAndStop(frame);
  // Runs after the frame is set, so the caller adjusts the clip as that frame leaves it.
  if (prep) prep(*clip);
  // Cells fill row by row. With 5 columns of 222 by 200, cell 7 is in column 2 of row 1, at x 444
  // and y 200. The row needs the integer division.
  double x = (s.count % s.cols) * s.cellW, y = s.top + (s.count / s.cols) * s.cellH;
  ++s.count;
  s.dl.fillRect(x + 2, y + 2, s.cellW - 4, s.cellH - 4, pf::rgb(0x5e2a24));
  // Saved and restored around the clip, so its offset and scale affect neither the caption nor
  // later cells.
  s.dl.save();
  s.dl.translate(x + 6, y + 6);
  s.dl.scale(s.scale, s.scale);
  pf::renderTree(*clip, s.dl);
  s.dl.restore();
  s.dl.text(caption, x + s.cellW / 2, y + s.cellH - 12, {14, art::kCream, pf::Align::Center, pf::VAlign::Middle, true});
}

// The size is known only once the cells are in, so the background goes into a second list first
// and the cells are appended on top of it. Rows are rounded up: 12 cells in 5 columns make (12 +
// 4) / 5 = 3. A failure is printed and returned, and the caller carries on.
bool write(Sheet& s, const std::string& path, double scale) {
  int rows = (s.count + s.cols - 1) / s.cols;
  pf::DrawList out;
  out.fillRect(0, 0, s.width(), rows * s.cellH + s.top, pf::rgb(0x2e1b0e));
  out.append(s.dl);
  std::string error;
  if (!cairo_backend::writePng(out, static_cast<int>(s.width()), static_cast<int>(rows * s.cellH + s.top), scale, path,
                               &error)) {
    std::fprintf(stderr, "%s: %s\n", path.c_str(), error.c_str());
    return false;
  }
  return true;
}

// Frames worth seeing of a prop: closed, a few through the movement, open.
std::vector<int> framesOf(int last) {
  // Short movements are shown whole. Longer ones give five frames, as many as a row of sheetOf()
  // holds: for last = 30 they are 1, 8, 15, 22 and 30. Just above the limit the middle ones
  // repeat, so last = 4 gives 1, 2, 2, 2, 4.
  if (last <= 3) {
    std::vector<int> f;
    for (int i = 1; i <= last; ++i) f.push_back(i);
    return f;
  }
  return {1, 2 + (last - 3) / 4, 2 + (last - 3) / 2, 2 + 3 * (last - 3) / 4, last};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s OUTDIR [SCALE]\n", argv[0]);
    return 2;
  }
  std::string dir = argv[1];
  double scale = argc > 2 ? std::atof(argv[2]) : 1.0;
  // Kinds and painters are registered before the first clip is made and drawn.
  game::registerKinds();
  art::registerPainters();
  bool ok = true;

  const std::vector<std::string> reveal = {
      "BiscuitTrayProp",  "Biscut2RevealProp", "Coin1RevealProp", "BlueRevealProp", "Kombu1RevealProp",
      "Kombu2RevealProp", "KeyRevealProp",     "Lord2RevealProp", "MualRevealProp", "Devil2Box",
      "Devil3Box",        "PaperBox",          "MagnetBox",       "ThreadBox",      "Lord3Box",
      "Shape2Box",        "MugLordProp"};
  const std::vector<std::string> groups = {"GirlRevealProp",  "GanRevealProp",   "Shape3RevealProp",
                                           "KombuRevealProp", "PotRevealProp",   "HammerRevealProp",
                                           "GreenRevealBox",  "Shape1RevealBox", "PinkRevealBox"};
  // Gives each kind a row of its own, which relies on the five columns matching the five turns of
  // the inner loop.
  auto sheetOf = [&](const std::vector<std::string>& kinds, const std::string& name) {
    Sheet s{.cellW = 222, .cellH = 200, .scale = 0.5, .cols = 5};
    for (auto& k : kinds) {
      // This clip is made only to ask for its length; cell() makes its own.
      int last = pf::makeClip(k)->totalFrames();
      std::vector<int> fr = framesOf(last);
      if (k.find("RevealBox") != std::string::npos) fr = {1, 2, 4, 7, last};  // the socket boxes' opened rest
      for (size_t i = 0; i < 5; ++i) {
        if (i < fr.size())
          cell(s, k, fr[i], k + " " + std::to_string(fr[i]));
        else
          ++s.count;
      }
    }
    // write() stands on the left of && so that the sheet is still written after an earlier one has
    // failed.
    ok = write(s, dir + "/" + name, scale) && ok;
  };
  sheetOf(reveal, "reveal.png");
  // The groups with their sockets half filled, so both looks show.
  auto& v = game::MyVar;
  // These are the game's own global flags, reached through a reference. They must stay set until
  // the groups are drawn, and are then cleared so that the sheets below start from the defaults.
  v.shape1_hit = v.shape3_hit = v.devil2_hit = v.animal1_hit = v.mual_hit = v.knife1_hit = v.stick2_hit = true;
  v.kombu1_hit = v.coin2_hit = v.coin3_hit = v.lion1_hit = true;
  sheetOf(groups, "groups.png");
  v = {};

  {  // Every socket kind: empty, dropping in, placed.
    // Three cells for each piece in nine columns put three pieces in a row, so the 18 pieces fill
    // six rows.
    Sheet s{.cellW = 110, .cellH = 120, .scale = 1.2, .cols = 9};
    const char* pieces[] = {"shape1", "shape2",  "shape3",  "shape4",  "devil1", "devil2", "devil3", "devil4", "mual",
                            "girl",   "animal1", "animal2", "animal3", "knife1", "stick1", "lord1",  "lord2",  "lord3"};
    for (auto* p : pieces) {
      std::string k = std::string("SocketProp.") + p;
      int last = pf::makeClip(k)->totalFrames();
      cell(s, k, 1, std::string(p) + " 1");
      cell(s, k, last / 2, std::string(p) + " " + std::to_string(last / 2));
      cell(s, k, last, std::string(p) + " a3");
    }
    ok = write(s, dir + "/sockets.png", scale) && ok;
  }
  {  // The locks through their frames, then every dial face of each lock.
    Sheet s{.cellW = 222, .cellH = 200, .scale = 0.5, .cols = 5};
    for (const char* l : {"arrow", "lion", "shape"})
      for (int f : {1, 2, 4, 7, 10})
        cell(s, std::string("DialLockProp.") + l, f, std::string(l) + " " + std::to_string(f));
    for (int f : {1, 4, 8, 12, 20}) cell(s, "DialLockProp.symbol", f, "symbol " + std::to_string(f));
    for (int f : {14, 17}) cell(s, "DialLockProp.symbol", f, "symbol " + std::to_string(f));
    s.count = ((s.count + s.cols - 1) / s.cols) * s.cols;
    ok = write(s, dir + "/locks.png", scale) && ok;
    // Ten columns for the ten faces, so each lock has one row.
    Sheet d{.cellW = 80, .cellH = 140, .scale = 1, .cols = 10};
    for (const char* l : {"arrow", "lion", "shape", "symbol"}) {
      // The dials of all four locks are made from the same kind, so the lock a dial is added to is
      // the only thing that can tell the rows apart. The lock itself is not drawn.
      auto lock = pf::makeClip(std::string("DialLockProp.") + l);
      for (int f = 1; f <= 10; ++f) {
        auto dial = pf::makeClip("DialLockProp.dial");
        dial->gotoAndStop(f);
        pf::Clip* raw = static_cast<pf::Clip*>(lock->addChild(dial));
        // Places the dial as cell() would. cell() itself does not fit here, because it makes its
        // own clip, which would have no lock as its parent.
        double x = (d.count % d.cols) * d.cellW, y = (d.count / d.cols) * d.cellH;
        ++d.count;
        d.dl.save();
        d.dl.translate(x + 5, y + 5);
        pf::renderTree(*raw, d.dl);
        d.dl.restore();
        d.dl.text(std::string(l) + " " + std::to_string(f), x + 40, y + 128,
                  {13, art::kCream, pf::Align::Center, pf::VAlign::Middle, true});
      }
    }
    ok = write(d, dir + "/dials.png", scale) && ok;
  }
  {  // The gem puzzle, near and far.
    Sheet s{.cellW = 430, .cellH = 370, .scale = 1, .cols = 3};
    cell(s, "GemPuzzleProp", 1, "GemPuzzleProp 1");
    // Set for this one cell and cleared before the next.
    v.blue_hit = v.green_hit = true;
    cell(s, "GemPuzzleProp", 2, "2, two gems placed");
    v = {};
    cell(s, "GemPuzzleProp", 3, "3, the puzzle", [](pf::Clip& c) {
      // The child is looked up by name and may be absent, in which case the cell shows the frame
      // as it is.
      if (auto* r = c.childAs<pf::Clip>("r2")) r->gotoAndStop(2);
    });
    cell(s, "GemPuzzleProp", 5, "5");
    cell(s, "GemPuzzleProp", 7, "7");
    cell(s, "GemPuzzleProp", 9, "9 a3");
    ok = write(s, dir + "/gem.png", scale) && ok;
  }
  {  // The examine pages with their props, at the panel's size.
    Sheet s{.cellW = 610, .cellH = 480, .scale = 1, .cols = 3};
    struct Page {
      // The page of the panel, while propFrame is the frame of the prop laid on it. Which prop
      // belongs to which page is set by hand in the table below.
      int frame;
      const char* kind;
      int propFrame;
    };
    const Page pages[] = {{2, "Animal2RevealProp", 1}, {2, "Animal2RevealProp", 30}, {2, "Animal2RevealProp", 46},
                          {3, "Coin4Box", 1},          {3, "Coin4Box", 2},           {4, "Biscut3Box", 1},
                          {4, "Biscut3Box", 10},       {5, "Biscut4Box", 1},         {5, "Biscut4Box", 11},
                          {6, "PaperSocketsProp", 1},  {7, "Magnet1RevealProp", 1},  {7, "Magnet1RevealProp", 2},
                          {7, "Magnet1RevealProp", 3}, {8, "Coin3Box", 1},           {8, "Coin3Box", 12},
                          {8, "Coin3Box", 25}};
    for (auto& p : pages) {
      if (std::string(p.kind) == "PaperSocketsProp") v.lord1_hit = v.lord3_hit = true;
      cell(s, "ExaminePanel", p.frame, std::string(p.kind) + " " + std::to_string(p.propFrame), [&](pf::Clip& panel) {
        // 305 is half the cell's width. The prop is placed relative to the panel, so it lands at
        // 305 - 210 = 95 across and 155 - 95 = 60 down.
        panel.x = 305;
        panel.y = 155;
        auto prop = pf::makeClip(p.kind);
        prop->gotoAndStop(p.propFrame);
        prop->x = -210;
        prop->y = -95;
        panel.addChild(prop);
      });
      // Cleared after each page, so the pieces set for PaperSocketsProp do not show up on the
      // pages after it.
      v = {};
    }
    ok = write(s, dir + "/pages.png", scale) && ok;
  }
  {  // Far twins, as small as a wide view shows them, closed and open.
    // Two cells for each kind in eight columns: a pair always stays together in one row, four
    // kinds to a row.
    Sheet s{.cellW = 120, .cellH = 110, .scale = 0.25, .cols = 8};
    for (const char* k : {"Coin1RevealProp.far", "Devil2Box.far", "GirlRevealProp.far", "PinkRevealBox.far",
                          "DialLockFarView.arrow", "DialLockFarView.symbol", "GemPuzzleFarView", "KeyRevealProp.far"}) {
      cell(s, k, 1, "far 1");
      cell(s, k, pf::makeClip(k)->totalFrames(), "far a3");
    }
    ok = write(s, dir + "/far.png", scale) && ok;
  }
  // Fails if even one sheet could not be written, though the others have been tried all the same.
  return ok ? 0 : 1;
}
