// The props' part of the game's start-up: registers every prop kind of the prop table.
#pragma once

namespace props {

void install();

}  // namespace props
