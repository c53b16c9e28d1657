// The controller's operations as the props see them (filled in by the inventory).
#include "props/root_ops.h"

namespace props {

RootOps& rootOps() {
  static RootOps ops;
  return ops;
}

}  // namespace props
