// Rows of constant data turned into placements and kinds.
#include "platform/place_rows.h"

namespace pf {

Placement placementOf(const PlaceRow& row) {
  Placement p;
  p.name = row.name;
  p.kind = row.kind;
  p.from = row.from;
  p.to = row.to;
  p.x = row.x;
  p.y = row.y;
  p.box = row.box;
  p.scale = row.scale;
  p.visible = row.visible;
  p.mouseEnabled = row.mouseEnabled;
  p.mouseChildren = row.mouseChildren;
  p.painter = row.painter;
  // The row holds a function, not a format: it is called once per conversion, and a null one
  // leaves the format a new Placement starts with.
  if (row.format) p.format = row.format();
  p.text = row.text;
  p.configure = row.configure;
  p.pressSound = row.pressSound;
  return p;
}

ClipKind kindOf(const KindRow& row) {
  ClipKind k;
  k.name = row.name;
  k.frames = row.frames;
  for (const auto& l : row.labels) k.labels[l.label] = l.frame;
  k.children.reserve(row.children.size());
  // Children keep the order of their rows.
  for (const auto& c : row.children) k.children.push_back(placementOf(c));
  k.extent = row.extent;
  // Of two rows for frame 5, the later one's script stays. A single entry makes inMotion() count a
  // playing clip of this kind; sounds alone do not.
  for (const auto& s : row.scripts) k.scripts[s.frame] = s.script;
  for (const auto& s : row.sounds) k.sounds[s.frame] = s.sound;
  k.make = row.make;
  k.mouseEnabled = row.mouseEnabled;
  k.mouseChildren = row.mouseChildren;
  return k;
}

}  // namespace pf
