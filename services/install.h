// The outside services' part of the game: the hint offer's handlers, the simulated services' screen
// layer and the more-games panel plug into the controller here.
#pragma once

namespace services {

void install();

}  // namespace services
