// Processor family from uname.
#include "backends/native/native_system.h"

#include <sys/utsname.h>

namespace native {

// Reduces uname's machine name to a processor family: "armv7l" becomes "ARM", "x86_64" stays, and
// an empty name or failed call gives "unknown".
std::string familyFromMachine(const std::string& machine) {
  if (machine == "aarch64" || machine == "arm64" || machine.rfind("arm", 0) == 0) return "ARM";
  return machine.empty() ? "unknown" : machine;
}

std::string hostFamily() {
  utsname u;
  if (::uname(&u) != 0) return "unknown";
  return familyFromMachine(u.machine);
}

}  // namespace native
