// Plugs the outside services' part of the game into the controller.
#include "services/install.h"

#include "services/more_games.h"
#include "services/service_layer.h"
#include "shell/ads.h"
#include "shell/scene_hooks.h"

namespace services {

void install() {
  registerServiceLayer();
  registerMoreGamesPanel();
}

}  // namespace services
