// Registers the 40 scene pictures by label: "scene.main", "scene.f1" ... "scene.f39".
#include "art/scene_painters.h"

#include <string>

#include "art/scene_wide.h"
#include "platform/clip.h"

namespace art {

bool drawScene(std::string_view label, pf::DrawList& dl) {
  for (const auto& v : room::kWideViews)
    if (v.label == label) {
      room::drawWide(v, dl);
      return true;
    }
  for (const auto& c : room::kCloseUps)
    if (c.label == label) {
      c.paint(dl);
      return true;
    }
  return false;
}

void registerScenePainters() {
  auto& painters = pf::Painters::instance();
  auto add = [&](std::string_view label) {
    // Recording a picture costs less than copying a recorded one, so each frame draws it afresh.
    painters.add("scene." + std::string(label), [label](const pf::Node&, pf::DrawList& dl) { drawScene(label, dl); });
  };
  for (const auto& v : room::kWideViews) add(v.label);
  for (const auto& c : room::kCloseUps) add(c.label);
}

}  // namespace art
