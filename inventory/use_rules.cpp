// The use-rule table. It holds no rows yet, so every drop resolves as a miss and flies back.
#include "inventory/use_rules.h"

namespace inventory {

bool fireUseRule(game::Ads&) {
  return false;
}

}  // namespace inventory
