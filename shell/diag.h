// Diagnostic lines, written to the engine's diagnostic log, never to the screen.
#pragma once

#include <string>
#include <vector>

namespace game {

inline constexpr const char* kDiagPrefix = "[RoomEscape] ";

// Writes one line of the outside-service wrappers (prefix + text). Control characters in the text
// (which may come from outside services) are replaced, so one call is always exactly one line.
void diag(const std::string& text);

// Writes one line of the game itself (a puzzle's progress): the same log, without the services'
// prefix, which belongs to the wrappers alone.
void trace(const std::string& text);

// The lines written by this run of the game (the state dump shows them).
const std::vector<std::string>& diagLines();
void clearDiagLines();

}  // namespace game
