// Registers every painter of the game by the names the logic places.
#include "art/painters.h"

#include "art/painter_groups.h"
#include "art/props_paint.h"
#include "art/scene_painters.h"

namespace art {

void registerPainters() {
  registerScreenPainters();
  registerSplashPainter();
  registerHudPainters();
  registerBarPainters();
  registerOverlayPainters();
  registerDoorPainter();
  registerPropPainters();
  registerScenePainters();
  registerGemCluePainter();
  registerServicePainters();
  registerLooseItemPainters();
  registerSoundPainters();
}

}  // namespace art
