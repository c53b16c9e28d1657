// Network interfaces from getifaddrs, and change detection by comparing successive lists.
#include "backends/native/net_interfaces.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <algorithm>

namespace native {

// Lists the machine's network interfaces and detects changes between listings. The system's
// address list is reduced to one sorted entry per name; poll() compares a fresh list with last_,
// stores it when it differs and only then notifies.
std::vector<pf::NetInterface> interfacesFrom(const ifaddrs* list) {
  std::vector<pf::NetInterface> out;
  for (const ifaddrs* i = list; i; i = i->ifa_next) {
    if (!i->ifa_name || (i->ifa_flags & IFF_LOOPBACK)) continue;
    bool active = (i->ifa_flags & IFF_UP) && (i->ifa_flags & IFF_RUNNING);
    auto it = std::find_if(out.begin(), out.end(), [&](const pf::NetInterface& n) { return n.name == i->ifa_name; });
    if (it == out.end())
      out.push_back({i->ifa_name, active});
    else
      it->active = it->active || active;
  }
  // same() compares position by position, so a different system order must not look like a change.
  std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
  return out;
}

namespace {

bool listSystem(std::vector<pf::NetInterface>& out) {
  ifaddrs* list = nullptr;
  if (::getifaddrs(&list) != 0) return false;
  out = interfacesFrom(list);
  ::freeifaddrs(list);
  return true;
}

bool same(const std::vector<pf::NetInterface>& a, const std::vector<pf::NetInterface>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](const auto& p, const auto& q) { return p.name == q.name && p.active == q.active; });
}

}  // namespace

NetInterfaces::NetInterfaces() : NetInterfaces(listSystem) {}

NetInterfaces::NetInterfaces(Lister lister) : lister_(std::move(lister)) {
  // The first listing is the baseline for poll() and notifies nobody.
  supported_ = lister_(last_);
}

std::vector<pf::NetInterface> NetInterfaces::interfaces() const {
  std::vector<pf::NetInterface> now;
  supported_ = lister_(now);
  return now;
}

void NetInterfaces::poll() {
  std::vector<pf::NetInterface> now;
  bool ok = lister_(now);
  // A failed listing counts as empty, whatever the lister had already filled in.
  if (!ok) now.clear();
  // The flag is compared too, because a failed listing and a machine without interfaces both give
  // an empty list.
  if (ok == supported_ && same(now, last_)) return;
  supported_ = ok;
  last_ = std::move(now);
  notifyChange();
}

}  // namespace native
