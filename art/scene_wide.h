// The scene pictures' tables: which function paints the furniture of each wide view and the
// backdrop of each close-up.
#pragma once

#include <string_view>

#include "art/kit.h"

namespace art::room {

struct WideView {
  std::string_view label;
  void (*furniture)(DrawList& dl);       // drawn between the room shell and its light
  void (*lamp)(DrawList& dl) = nullptr;  // a lamp's own light, over the room's
};
extern const WideView kWideViews[9];
// A whole wide view: the shell, the view's furniture, the light, a lamp's light.
void drawWide(const WideView& v, DrawList& dl);

struct CloseUp {
  std::string_view label;
  void (*paint)(DrawList& dl);  // the whole backdrop, light included
};
extern const CloseUp kCloseUps[31];

}  // namespace art::room
