// The scene list as a table: "main" and "f1".."f8" form the strip (no wrap), "f9".."f39" are the
// close-ups, each leading Down to the wide view that holds its hotspot.
#include "world/scenes.h"

namespace world {

namespace {
using enum SceneKind;

// Holds the map of scenes and their exits, and answers what kind of scene a label names.
// sceneRow() is the one search by label; isWide() and isCloseUp() build on it, and the set-up code
// uses all three to choose a routine and decide which arrows to show. Links are written by hand on
// both sides, so a change to one view's right needs the matching left in its neighbour. A close-up
// needs a non-empty down, since its set-up shows that arrow without checking the row.
constexpr SceneRow kScenes[] = {
    {.label = "main", .kind = Wide, .right = "f1"},
    {.label = "f1", .kind = Wide, .right = "f2", .left = "main"},
    {.label = "f2", .kind = Wide, .right = "f3", .left = "f1"},
    {.label = "f3", .kind = Wide, .right = "f4", .left = "f2"},
    {.label = "f4", .kind = Wide, .right = "f5", .left = "f3"},
    {.label = "f5", .kind = Wide, .right = "f6", .left = "f4"},
    {.label = "f6", .kind = Wide, .right = "f7", .left = "f5"},
    {.label = "f7", .kind = Wide, .right = "f8", .left = "f6"},
    {.label = "f8", .kind = Wide, .left = "f7"},
    {.label = "f9", .kind = CloseUp, .down = "main"},
    {.label = "f10", .kind = CloseUp, .down = "main"},
    {.label = "f11", .kind = CloseUp, .down = "main"},
    {.label = "f12", .kind = CloseUp, .down = "f1"},
    {.label = "f13", .kind = CloseUp, .down = "f1"},
    {.label = "f14", .kind = CloseUp, .down = "f1"},
    {.label = "f15", .kind = CloseUp, .down = "f2"},
    {.label = "f16", .kind = CloseUp, .down = "f2"},
    {.label = "f17", .kind = CloseUp, .down = "f2"},
    {.label = "f18", .kind = CloseUp, .down = "f2"},
    {.label = "f19", .kind = CloseUp, .down = "f3"},
    {.label = "f20", .kind = CloseUp, .down = "f3"},
    {.label = "f21", .kind = CloseUp, .down = "f3"},
    {.label = "f22", .kind = CloseUp, .down = "f4"},
    {.label = "f23", .kind = CloseUp, .down = "f4"},
    {.label = "f24", .kind = CloseUp, .down = "f4"},
    {.label = "f25", .kind = CloseUp, .down = "f4"},
    {.label = "f26", .kind = CloseUp, .down = "f4"},
    {.label = "f27", .kind = CloseUp, .down = "f5"},
    {.label = "f28", .kind = CloseUp, .down = "f5"},
    {.label = "f29", .kind = CloseUp, .down = "f5"},
    {.label = "f30", .kind = CloseUp, .down = "f6"},
    {.label = "f31", .kind = CloseUp, .down = "f6"},
    {.label = "f32", .kind = CloseUp, .down = "f6"},
    {.label = "f33", .kind = CloseUp, .down = "f6"},
    {.label = "f34", .kind = CloseUp, .down = "f7"},
    {.label = "f35", .kind = CloseUp, .down = "f7"},
    {.label = "f36", .kind = CloseUp, .down = "f8"},
    {.label = "f37", .kind = CloseUp, .down = "f8"},
    {.label = "f38", .kind = CloseUp, .down = "f8"},
    {.label = "f39", .kind = CloseUp, .down = "f8"},
};
}  // namespace

std::span<const SceneRow> scenes() {
  return kScenes;
}

const SceneRow* sceneRow(std::string_view label) {
  // Labels are compared by content, and no row has an empty one, so passing on an absent exit ("")
  // gives nullptr. A found pointer refers to the constant table and stays valid.
  for (const auto& s : kScenes)
    if (s.label == label) return &s;
  return nullptr;
}

bool isWide(std::string_view label) {
  const SceneRow* s = sceneRow(label);
  // The null test makes an unknown label false here and in isCloseUp(), so "not wide" does not
  // prove a close-up. setUpScene() sends such labels to setUpCloseUp(), which checks again and
  // returns.
  return s && s->kind == SceneKind::Wide;
}

bool isCloseUp(std::string_view label) {
  const SceneRow* s = sceneRow(label);
  return s && s->kind == SceneKind::CloseUp;
}

}  // namespace world
