// Registers the 40 scene pictures by label: "scene.main", "scene.f1" ... "scene.f39".
#include "art/scene_painters.h"

#include <memory>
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
    std::string l(label);
    // The picture is the same on every frame: record it once and replay it.
    painters.add("scene." + l, [l, cached = std::make_shared<pf::DrawList>()](const pf::Node&, pf::DrawList& dl) {
      if (cached->empty()) drawScene(l, *cached);
      dl.append(*cached);
    });
  };
  for (const auto& v : room::kWideViews) add(v.label);
  for (const auto& c : room::kCloseUps) add(c.label);
}

}  // namespace art
