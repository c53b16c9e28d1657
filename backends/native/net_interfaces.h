// The machine's real network interfaces, and a poll that notices when they change.
#pragma once

#include <functional>
#include <vector>

#include "platform/services.h"

struct ifaddrs;

namespace native {

// One entry per interface name (getifaddrs lists a name once per address), sorted by name;
// active = up and running; the loopback interface is left out, since it says nothing about being online.
std::vector<pf::NetInterface> interfacesFrom(const ifaddrs* list);

class NetInterfaces : public pf::Network {
 public:
  // Lists through getifaddrs; a test may hand in its own lister.
  using Lister = std::function<bool(std::vector<pf::NetInterface>&)>;
  NetInterfaces();
  explicit NetInterfaces(Lister lister);

  bool listingSupported() const override { return supported_; }
  std::vector<pf::NetInterface> interfaces() const override;
  // Reads the list again and calls the change handler when it differs from the last one seen.
  // Called on the game thread (the desktop loop polls every two seconds).
  void poll();

 private:
  Lister lister_;
  mutable bool supported_ = true;
  std::vector<pf::NetInterface> last_;
};

}  // namespace native
