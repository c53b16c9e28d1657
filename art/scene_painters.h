// The scene pictures' registration: "scene.main", "scene.f1" ... "scene.f39".
#pragma once

#include <string_view>

#include "platform/draw.h"

namespace art {

// Registers the painters of the nine wide views and the 31 close-up backdrops.
void registerScenePainters();

// The picture of one scene by its label (false when the label is not a scene).
bool drawScene(std::string_view label, pf::DrawList& dl);

}  // namespace art
