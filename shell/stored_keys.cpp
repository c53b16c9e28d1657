// The table of stored keys.
#include "shell/stored_keys.h"

namespace game {

const std::vector<StoredKey>& storedKeys() {
  static const std::vector<StoredKey> keys = {
      {kStoreName, kAdFreeKey, "whether advertising is switched off"},
      {kStoreName, kMutedKey, "whether the sound is muted"},
  };
  return keys;
}

}  // namespace game
