// Diagnostic lines of the game.
#include "shell/diag.h"

#include "platform/engine.h"

namespace game {

namespace {
// A function-local static is built at its first use, so lines can be kept before any engine
// exists.
std::vector<std::string>& lines() {
  static std::vector<std::string> v;
  return v;
}

void write(std::string line, const std::string& text) {
  // Without the cast, UTF-8 bytes above 0x7f would be negative where char is signed, and blanked
  // as control characters.
  for (char c : text) line += (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) ? ' ' : c;
  lines().push_back(line);
  if (pf::Engine::exists() && pf::eng().services().log) pf::eng().log().line(line);
}
}  // namespace

void diag(const std::string& text) {
  write(kDiagPrefix, text);
}

void trace(const std::string& text) {
  write("", text);
}

const std::vector<std::string>& diagLines() {
  return lines();
}
void clearDiagLines() {
  lines().clear();
}

}  // namespace game
