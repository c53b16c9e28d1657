// The saved game's text: what it holds, how it is written and how strictly it is read.
//
// A save is a few lines of plain text, one value a line, always in this order:
//
//   roomescape save 1           the format and its version
//   scene f16                   the scene the player is in ("main", "f1".."f39")
//   bar 41 17 20                the items in the bar, newest first (may be empty: "bar")
//   yes_Clicked 0               every field of the store MyVar, in the store's own order: flags 0 or
//   ...                         1, set counters 0 to the set's size, piece markers 0 or 1
//   clock 187                   the play clock's counted seconds
//   score 1309                  the score (7 points a counted second)
//   adbreak 412                 seconds to the next ad break (0 when no countdown runs)
//   end 5f3a09c2                FNV-1a (32 bits, hex) of every byte before this line
//
// Reading is strict: a line out of order, a name or a value the tables do not know, a count out of
// range, a missing end or a checksum that does not match make the whole save bad; a bad save is
// never partly used.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/my_var.h"

namespace saves {

inline constexpr int kSaveVersion = 1;
// A save is about 2 KB; anything larger is not one of ours.
inline constexpr size_t kMaxSaveBytes = 8192;
inline constexpr size_t kMaxLineBytes = 200;
// The clock's bound keeps the score (7 a second) inside a 32-bit integer.
inline constexpr int kMaxClockSeconds = 300'000'000;

struct SavedGame {
  std::string scene = "main";
  std::vector<int> bar;  // item numbers, newest first
  game::MyVarStore store;
  int clock = 0;
  int score = 0;
  int adBreak = 0;
};

// The lines from `scene` to the last store field: what play has achieved.
std::string gameLines(const SavedGame& g);
// The lines from `clock` to `adbreak`: where the clocks stand.
std::string clockLines(const SavedGame& g);
// The whole save around those two parts: the version line before, the end line with its checksum after.
std::string wrapSave(const std::string& gamePart, const std::string& clockPart);
inline std::string encodeSave(const SavedGame& g) {
  return wrapSave(gameLines(g), clockLines(g));
}

// The save in `text`, or nothing with the reason in `why` (one phrase, no line break).
std::optional<SavedGame> parseSave(std::string_view text, std::string* why);

// FNV-1a, 32 bits.
uint32_t checksum(std::string_view bytes);

}  // namespace saves
