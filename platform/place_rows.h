// Placements and kinds as constant data. A table writes its children and kinds as rows of plain
// values (texts, numbers, plain functions), kept in the program's data; placementOf and kindOf turn a
// row into the runtime Placement and ClipKind, one loop over the table instead of code per field.
//
// The lists of a row are std::initializer_list: in a constexpr table at namespace scope (or a static
// constexpr one) their elements live as long as the table. Read rows in place; do not copy a list out
// of a row that does not outlive the copy.
#pragma once

#include <initializer_list>
#include <memory>

#include "platform/clip.h"

namespace pf {

// One child on a timeline: the fields of Placement, with texts as literals ("" = none).
struct PlaceRow {
  const char* name = "";
  const char* kind = "";
  int from = 1;
  int to = 0;
  double x = 0, y = 0;
  Rect box;
  double scale = 1;
  bool visible = true;
  bool mouseEnabled = true;
  bool mouseChildren = true;
  const char* painter = "";
  TextFormat (*format)() = nullptr;  // a "Text" child's format (its function) and its first text
  const char* text = "";
  void (*configure)(Node&) = nullptr;
  const char* pressSound = "";
};

// A child at a box of the parent: its origin at the box's top-left, its extent the box's size (the
// row form of shapeAt; with a kind, a clip whose extent is the box's size).
constexpr PlaceRow placeAt(const char* name, Rect box, const char* painter = "") {
  return {.name = name, .x = box.x, .y = box.y, .box = {0, 0, box.w, box.h}, .painter = painter};
}

Placement placementOf(const PlaceRow& row);

struct FrameLabel {
  const char* label;
  int frame;
};
struct FrameScript {
  int frame;
  void (*script)(Clip&);
};
struct FrameSound {
  int frame;
  const char* sound;
};

// A kind: the fields of ClipKind as constant data.
struct KindRow {
  const char* name;
  int frames = 1;
  std::initializer_list<FrameLabel> labels;
  std::initializer_list<PlaceRow> children;
  Rect extent;
  std::initializer_list<FrameScript> scripts;
  std::initializer_list<FrameSound> sounds;
  std::shared_ptr<Clip> (*make)() = nullptr;
  bool mouseEnabled = true;
  bool mouseChildren = true;
};

ClipKind kindOf(const KindRow& row);

// A kind's `make` for a subclass of Clip: &makeClipOf<T>.
template <class T>
std::shared_ptr<Clip> makeClipOf() {
  return std::make_shared<T>();
}

}  // namespace pf
