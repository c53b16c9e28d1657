// Connects the props' calls on the controller (props/root_ops.h) to the controller.
#pragma once

namespace assembly {

void connectPropOps();

}  // namespace assembly
