// Keeps the prop rows and turns each into its clip kinds: frames, labels, children and look.
#include "props/prop_table.h"

#include <map>
#include <memory>
#include <set>

#include "props/pickups.h"
#include "props/prop.h"

namespace props {

namespace {

// Rows sit behind unique_ptr so their addresses survive map growth: `order`, the make lambdas and
// live clips all hold raw pointers to them. The transparent std::less<> lets rowByKind search with
// a string_view without building a string.
struct Table {
  std::map<std::string, std::unique_ptr<PropRow>, std::less<>> byKind;
  std::vector<const PropRow*> order;
};
Table& table() {
  static Table t;
  return t;
}

// Places a child on one frame only. x and y carry the position, so the child's own box starts at
// 0,0.
pf::Placement at(const std::string& name, pf::Rect box, int frame) {
  return {.name = name, .from = frame, .to = frame, .x = box.x, .y = box.y, .box = {0, 0, box.w, box.h}};
}

// Builds one child list for both twins, from `rests` alone; `farRests` adds nothing here.
// GreenRevealBox gives hit, then d1 and d2 on frame 2, green on frame 10, and last click_8 on
// frame 1.
std::vector<pf::Placement> childrenOf(const PropRow& r) {
  std::vector<pf::Placement> out;
  if (!r.hit.empty()) {
    auto hit = at("hit", r.hit, 1);
    hit.to = 0;
    hit.mouseEnabled = false;  // a drop target: found by the overlap test, never pressed
    out.push_back(hit);
  }
  for (auto& p : r.parts) out.push_back(p);
  for (auto& rest : r.rests) {
    for (auto& pic : rest.pictures) {
      auto p = at(pic.child, pic.box, rest.frame);
      p.kind = pictureKind(pic.item);
      p.visible = false;
      out.push_back(p);
    }
    for (auto& o : rest.offers) {
      auto p = at(o.child, o.box, rest.frame);
      // A one-off pickup is painted by its own id, a piece by its set's number. The piece wins if
      // both tables know the child; a name in neither is painted as item.0.
      int item = 0;
      if (auto* row = pickupByChild(o.child)) item = row->id;
      if (auto* row = pieceByChild(o.child)) item = row->set;
      p.painter = "item." + std::to_string(item);
      out.push_back(p);
    }
  }
  // Tap areas lie on top, so the whole cover answers the tap.
  for (auto& rest : r.rests)
    if (!rest.tap.child.empty()) out.push_back(at(rest.tap.child, rest.tap.box, rest.frame));
  return out;
}

// The kind depends on the item number alone, so repeats are identical: BiscuitTrayProp's four
// pictures register PropPicture.39 four times.
void registerPicture(int item) {
  pf::ClipKind k;
  k.name = pictureKind(item);
  k.frames = 1;
  k.look = "item." + std::to_string(item);
  pf::KindRegistry::instance().add(std::move(k));
}

void registerKinds(const PropRow& r) {
  for (auto& rest : r.rests)
    for (auto& pic : rest.pictures) registerPicture(pic.item);
  pf::ClipKind k;
  k.name = r.kind;
  k.frames = r.frames;
  k.labels = r.labels;
  // Set after the row's labels are copied, so "a3" is the last frame even if the row lists its
  // own.
  k.labels["a3"] = r.frames;
  k.children = childrenOf(r);
  k.extent = r.box;
  k.sounds = r.sounds;
  std::string look = r.painter.empty() ? r.kind : r.painter;
  k.look = look;  // drawn by the painter named like the kind, else by its look
  // The lambdas capture this pointer, not a copy of the row, so clips made after a replacement
  // read the new contents.
  const PropRow* row = &r;
  k.make = [row] { return row->make ? row->make(*row, false) : std::make_shared<Prop>(*row, false); };
  if (!r.farKind.empty()) {
    // Must be copied before `k` is moved into the registry below.
    pf::ClipKind f = k;
    f.name = r.farKind;
    f.sounds.clear();  // the far twin never plays
    f.look = look;
    // Display only: presses fall through to the wide view's hotspot beneath.
    f.mouseEnabled = false;
    f.mouseChildren = false;
    f.make = [row] { return row->make ? row->make(*row, true) : std::make_shared<Prop>(*row, true); };
    pf::KindRegistry::instance().add(std::move(f));
  }
  pf::KindRegistry::instance().add(std::move(k));
}

}  // namespace

TapArea tapOf(const TapRow& t) {
  return {.child = t.child, .flag = t.flag, .box = t.box, .handler = t.handler, .sound = t.sound};
}

Picture pictureOf(const PictureRow& p) {
  return {.child = p.child, .flag = p.flag, .item = p.item, .box = p.box};
}

Rest restOf(const RestRow& r) {
  Rest out;
  out.frame = r.frame;
  out.next = r.next;
  out.tap = tapOf(r.tap);
  for (const auto& p : r.pictures) out.pictures.push_back(pictureOf(p));
  out.picturesDone = r.picturesDone;
  for (const auto& o : r.offers) out.offers.push_back({.child = o.child, .box = o.box});
  out.block = r.block;
  out.release = r.release;
  out.playsOn = r.playsOn;
  return out;
}

// Copies the constant lists into owned containers. When two labels share a name or two sounds
// share a frame, the later one wins.
PropRow rowOf(const PropSpec& s) {
  PropRow row;
  row.kind = s.kind;
  row.farKind = s.farKind;
  row.painter = s.painter;
  row.frames = s.frames;
  for (const auto& l : s.labels) row.labels[l.label] = l.frame;
  for (const auto& r : s.rests) row.rests.push_back(restOf(r));
  for (const auto& r : s.farRests) row.farRests.push_back(restOf(r));
  row.tool = s.tool;
  row.box = s.box;
  row.hit = s.hit;
  for (const auto& p : s.parts) row.parts.push_back(pf::placementOf(p));
  for (const auto& f : s.sounds) row.sounds[f.frame] = f.sound;
  row.make = s.make;
  return row;
}

std::string pictureKind(int item) {
  return "PropPicture." + std::to_string(item);
}

// A replaced row keeps its first place in `order`. Registration comes last because the kinds need
// the row's final address.
const PropRow& addRow(PropRow row) {
  auto& t = table();
  auto it = t.byKind.find(row.kind);
  if (it == t.byKind.end()) {
    auto owned = std::make_unique<PropRow>(std::move(row));
    it = t.byKind.emplace(owned->kind, std::move(owned)).first;
    t.order.push_back(it->second.get());
  } else {
    *it->second = std::move(row);  // same address: kinds and live clips keep pointing at it
  }
  registerKinds(*it->second);
  return *it->second;
}

std::vector<const PropRow*> propRows() {
  return table().order;
}

// Finds near kinds only: a far name such as "GreenRevealBox.far" is no key and gives nullptr.
const PropRow* rowByKind(std::string_view kind) {
  auto it = table().byKind.find(kind);
  return it == table().byKind.end() ? nullptr : it->second.get();
}

}  // namespace props
