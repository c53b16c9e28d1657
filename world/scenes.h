// The scene list: the nine wide views walked as a strip and the 31 close-ups, with their exits.
#pragma once

#include <span>
#include <string_view>

namespace world {

enum class SceneKind { Wide, CloseUp };

struct SceneRow {
  std::string_view label;
  SceneKind kind;
  std::string_view right = {};  // where Right_btn leads ("" = no Right arrow)
  std::string_view left = {};   // where Left_btn leads ("" = no Left arrow)
  std::string_view down = {};   // where Down_btn leads (close-ups only)
};

std::span<const SceneRow> scenes();
// The row of a label; nullptr for anything that is not a scene ("playpage", "f40", "").
const SceneRow* sceneRow(std::string_view label);
bool isWide(std::string_view label);
bool isCloseUp(std::string_view label);

}  // namespace world
