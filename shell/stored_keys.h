// Every value the game keeps between runs, with the store that holds it and what it means: the one
// list of what a player's device holds for the game (the privacy page lists it).
#pragma once

#include <string>
#include <vector>

namespace game {

// The local stores the game writes, and their keys.
inline constexpr const char* kStoreName = "adFreeVux";
inline constexpr const char* kAdFreeKey = "adFree";  // "true": banners, interstitials and ad breaks off
inline constexpr const char* kMutedKey = "muted";    // "true": the sound is muted; anything else: not
// The saved game has a store of its own (saves/saved_game.h describes its text).
inline constexpr const char* kSaveStoreName = "savedGame";
inline constexpr const char* kSaveKey = "game";  // the game in progress, continued from the menu

struct StoredKey {
  std::string store;
  std::string key;
  std::string holds;  // what it keeps, in the player's words
};
const std::vector<StoredKey>& storedKeys();

}  // namespace game
