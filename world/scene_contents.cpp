// The close-up contents table and the far twins derived from it and the hotspot table.
#include "world/scene_contents.h"

#include <vector>

#include "world/hotspots.h"

namespace world {

namespace {
// Ties each close-up scene to the props standing in it, and works out the small copies of those
// props seen in the wide views. farTwins() builds its list on the first call by walking the
// hotspots, finding through farTwinOf() the prop row of the scene each one opens, and scaling the
// twin into that hotspot's place. A new close-up prop therefore needs its row here, and its twin
// follows if the row names a far kind and a hotspot with a place opens the scene. Rows that set no
// place stand at kCloseProp.
constexpr PropRow kProps[] = {
    {.scene = "f9",
     .instance = "door",
     .kind = "BiscuitTrayProp",
     .farKind = "BiscuitTrayProp.far",
     .place = kTrayProp},
    {.scene = "f9", .instance = "ss", .kind = "MualRevealProp", .farKind = "", .place = kMualProp},
    {.scene = "f10", .instance = "door", .kind = "Devil2Box", .farKind = "Devil2Box.far"},
    {.scene = "f11", .instance = "door", .kind = "Coin1RevealProp", .farKind = "Coin1RevealProp.far"},
    {.scene = "f12", .instance = "door", .kind = "GemPuzzleProp", .farKind = "GemPuzzleFarView"},
    {.scene = "f13", .instance = "door", .kind = "GirlRevealProp", .farKind = "GirlRevealProp.far"},
    {.scene = "f14", .instance = "door", .kind = "PotRevealProp", .farKind = "PotRevealProp.far"},
    {.scene = "f15", .instance = "door", .kind = "PinkRevealBox", .farKind = "PinkRevealBox.far"},
    {.scene = "f16", .instance = "door", .kind = "Shape1RevealBox", .farKind = "Shape1RevealBox.far"},
    {.scene = "f17", .instance = "door", .kind = "MugLordProp", .farKind = "MugLordProp.far"},
    {.scene = "f18", .instance = "door", .kind = "Devil3Box", .farKind = "Devil3Box.far"},
    {.scene = "f19", .instance = "door", .kind = "BlueRevealProp", .farKind = "BlueRevealProp.far"},
    {.scene = "f20", .instance = "door", .kind = "PaperBox", .farKind = "PaperBox.far"},
    {.scene = "f21", .instance = "door", .kind = "GanRevealProp", .farKind = "GanRevealProp.far"},
    {.scene = "f22", .instance = "door", .kind = "Lord2RevealProp", .farKind = "Lord2RevealProp.far"},
    {.scene = "f23", .instance = "door", .kind = "KombuRevealProp", .farKind = "KombuRevealProp.far"},
    {.scene = "f24", .instance = "door", .kind = "HammerRevealProp", .farKind = "HammerRevealProp.far"},
    {.scene = "f25", .instance = "door", .kind = "Shape3RevealProp", .farKind = "Shape3RevealProp.far"},
    {.scene = "f27", .instance = "door", .kind = "DialLockProp.lion", .farKind = "DialLockFarView.lion"},
    {.scene = "f28", .instance = "door", .kind = "MagnetBox", .farKind = "MagnetBox.far"},
    {.scene = "f29", .instance = "door", .kind = "GreenRevealBox", .farKind = "GreenRevealBox.far"},
    {.scene = "f30", .instance = "door", .kind = "Biscut2RevealProp", .farKind = "Biscut2RevealProp.far"},
    {.scene = "f31", .instance = "door", .kind = "ThreadBox", .farKind = "ThreadBox.far"},
    {.scene = "f32", .instance = "door", .kind = "Kombu1RevealProp", .farKind = "Kombu1RevealProp.far"},
    {.scene = "f33", .instance = "door", .kind = "DialLockProp.arrow", .farKind = "DialLockFarView.arrow"},
    {.scene = "f34", .instance = "door", .kind = "Lord3Box", .farKind = "Lord3Box.far"},
    {.scene = "f35", .instance = "door", .kind = "DialLockProp.symbol", .farKind = "DialLockFarView.symbol"},
    {.scene = "f36", .instance = "door", .kind = "Kombu2RevealProp", .farKind = "Kombu2RevealProp.far"},
    {.scene = "f37", .instance = "door", .kind = "Shape2Box", .farKind = "Shape2Box.far"},
    {.scene = "f38", .instance = "door", .kind = "DialLockProp.shape", .farKind = "DialLockFarView.shape"},
    {.scene = "f39", .instance = "door", .kind = "KeyRevealProp", .farKind = "KeyRevealProp.far"},
};

std::vector<FarTwin> buildFarTwins() {
  std::vector<FarTwin> v;
  for (const auto& h : hotspots()) {
    const PropRow* p = farTwinOf(h.opens);
    const HotspotPlace* where = hotspotPlace(h.n);
    // Both lookups must succeed. "f26" has no prop row, so a hotspot opening it yields no twin
    // although place 18 exists.
    if (!p || !where) continue;
    // For hotspot 1 the twin area is 150 x 115 at (195, 325). With a 420 x 340 prop the scale is
    // min(0.357, 0.338) = 0.338, so the height fills the area and the twin is centred across at x
    // of about 199. The wide and closeUp views borrow the hotspot row's text, which must outlive
    // the list, while instance owns its string.
    v.push_back({.hotspot = h.n,
                 .wide = h.scene,
                 .closeUp = h.opens,
                 .kind = p->farKind,
                 .instance = "far_" + std::string(h.opens),
                 .place = farIn(where->twinArea())});
  }
  return v;
}
}  // namespace

std::span<const PropRow> closeUpProps() {
  return kProps;
}

const PropRow* farTwinOf(std::string_view closeUp) {
  // The far-kind test makes "f9" give its `door` row and never `ss`. The first match wins, so a
  // second row with a far kind for one scene would be ignored.
  for (const auto& p : kProps)
    if (p.scene == closeUp && !p.farKind.empty()) return &p;
  return nullptr;
}

std::span<const FarTwin> farTwins() {
  // Built once and kept until the program ends, so returned spans stay valid, but later changes to
  // the hotspots would not show.
  static const std::vector<FarTwin> v = buildFarTwins();
  return v;
}

}  // namespace world
