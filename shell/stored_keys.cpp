// The table of stored keys.
#include "shell/stored_keys.h"

namespace game {

// Built once, on the first call. Rows take their names from the header's constants, so a renamed
// key follows here, but a new key needs its own row.
const std::vector<StoredKey>& storedKeys() {
  static const std::vector<StoredKey> keys = {
      {kStoreName, kAdFreeKey, "whether advertising is switched off"},
      {kStoreName, kMutedKey, "whether the sound is muted"},
      {kSaveStoreName, kSaveKey,
       "the game in progress: the scene, the items carried and used, what is opened and solved, the play "
       "clock, the score and the seconds to the next ad break"},
  };
  return keys;
}

}  // namespace game
