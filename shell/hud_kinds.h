// Clip classes of the HUD and the screens that other parts of the game reach by type, and the
// registration of every clip kind of the controller.
#pragma once

#include "platform/clip.h"

namespace game {

// An inventory slot md<N>: shows item `id`'s picture (slots 36..41 also hold the badge `gtxt`).
class SlotClip : public pf::Clip {
 public:
  int id = 0;
};

// The carried-item proxy `called`: frame N shows item N; `id` is the item being dragged.
class ItemProxyClip : public pf::Clip {
 public:
  int id = 0;
};

// Registers the controller kind "Ads" (its steps with the screens, the scene content of the
// registry and the HUD) and every kind it places.
void registerShellKinds();

}  // namespace game
