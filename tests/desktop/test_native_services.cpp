// The host's own services: file stores, the data folder, network interfaces, the browser, the family.
#include <dirent.h>
#include <gtest/gtest.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "backends/native/external_browser.h"
#include "backends/native/file_storage.h"
#include "backends/native/native_system.h"
#include "backends/native/net_interfaces.h"

namespace {

// A fresh folder per test, removed with everything in it.
struct TempDir {
  TempDir() {
    std::string t = ::testing::TempDir() + "/re-native-XXXXXX";
    path = ::mkdtemp(t.data());
  }
  ~TempDir() { std::system(("rm -rf '" + path + "'").c_str()); }
  std::vector<std::string> entries() const {
    std::vector<std::string> out;
    if (DIR* d = ::opendir(path.c_str())) {
      while (dirent* e = ::readdir(d))
        if (std::string(e->d_name) != "." && std::string(e->d_name) != "..") out.push_back(e->d_name);
      ::closedir(d);
    }
    return out;
  }
  void write(const std::string& name, const std::string& text) const { std::ofstream(path + "/" + name) << text; }
  std::string read(const std::string& name) const {
    std::ifstream f(path + "/" + name);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
  }
  std::string path;
};

TEST(FileStorage, RoundTripThroughTheFileLeavesNoTemporaryFile) {
  TempDir dir;
  std::string sub = dir.path + "/nested/data";  // created on the first write-out
  {
    native::FileStorage storage(sub);
    std::string diag;
    auto store = storage.open("adFreeVux", &diag);
    EXPECT_EQ(diag, "");
    EXPECT_FALSE(store->get("adFree"));
    store->set("adFree", "false");
    ASSERT_TRUE(store->flush());
    store->set("adFree", "true");
    ASSERT_TRUE(store->flush());  // replaces the file
  }
  native::FileStorage again(sub);
  std::string diag;
  auto store = again.open("adFreeVux", &diag);
  EXPECT_EQ(diag, "");
  EXPECT_EQ(store->get("adFree").value_or("?"), "true");
  TempDir probe;
  probe.path = sub;
  EXPECT_EQ(probe.entries(), std::vector<std::string>{"adFreeVux.json"});
  probe.path.clear();  // not ours to remove twice
  struct stat st;
  ASSERT_EQ(::stat(sub.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
}

// Whatever is in the file, the store opens: damaged contents count as missing, with one diagnostic,
// and the next write-out repairs the file.
TEST(FileStorage, UnreadableOrDamagedFileOpensEmptyWithADiagnostic) {
  struct Case {
    const char* what;
    const char* contents;  // nullptr: a folder where the file should be
  };
  for (Case k : std::vector<Case>{{"truncated", "{\"adFree\": \"tr"},
                                  {"not json", "\x01\x02garbage"},
                                  {"empty", ""},
                                  {"not an object", "[\"adFree\", true]"},
                                  {"a folder in the way", nullptr}}) {
    SCOPED_TRACE(k.what);
    TempDir dir;
    if (k.contents)
      dir.write("adFreeVux.json", k.contents);
    else
      ::mkdir((dir.path + "/adFreeVux.json").c_str(), 0700);
    native::FileStorage storage(dir.path);
    std::string diag;
    auto store = storage.open("adFreeVux", &diag);
    ASSERT_TRUE(store);
    EXPECT_FALSE(store->get("adFree"));
    EXPECT_NE(diag.find("adFreeVux.json"), std::string::npos) << diag;
    store->set("adFree", "false");
    if (k.contents) {
      ASSERT_TRUE(store->flush());
      std::string again;
      EXPECT_EQ(storage.open("adFreeVux", &again)->get("adFree").value_or("?"), "false");
      EXPECT_EQ(again, "");
    } else {
      EXPECT_FALSE(store->flush());  // a write-out that cannot land says so
    }
  }
}

TEST(FileStorage, ValuesWrittenByHandAreRead) {
  TempDir dir;
  dir.write("adFreeVux.json", "{\"adFree\": true, \"name\": \"x y\"}");
  native::FileStorage storage(dir.path);
  auto store = storage.open("adFreeVux", nullptr);
  EXPECT_EQ(store->get("adFree").value_or("?"), "true");
  EXPECT_EQ(store->get("name").value_or("?"), "x y");
}

TEST(FileStorage, NamesThatCouldLeaveTheFolderAreRefused) {
  TempDir dir;
  native::FileStorage storage(dir.path + "/store");
  for (std::string bad : std::vector<std::string>{"", "../escape", "a/b", ".hidden", "name.json", "with space", "x\n",
                                                  std::string(65, 'a')}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(native::FileStorage::validName(bad));
    std::string diag;
    auto store = storage.open(bad, &diag);
    ASSERT_TRUE(store);
    EXPECT_NE(diag.find("refused"), std::string::npos);
    store->set("k", "v");
    EXPECT_FALSE(store->flush());
  }
  EXPECT_TRUE(dir.entries().empty());
  for (std::string good : std::vector<std::string>{"adFreeVux", "a-b_C9", std::string(64, 'a')})
    EXPECT_TRUE(native::FileStorage::validName(good));
}

TEST(FileStorage, DataFolderComesFromOptionThenEnvironmentThenHome) {
  struct Env {
    const char* name;
    std::string old;
    bool had;
  };
  std::vector<Env> saved;
  for (const char* n : {"ROOMESCAPE_DATA_DIR", "XDG_DATA_HOME", "HOME"}) {
    const char* v = std::getenv(n);
    saved.push_back({n, v ? v : "", v != nullptr});
  }
  auto set = [](const char* n, const char* v) { v ? ::setenv(n, v, 1) : ::unsetenv(n); };
  set("ROOMESCAPE_DATA_DIR", "/env/dir");
  set("XDG_DATA_HOME", "/xdg");
  set("HOME", "/home/p");
  EXPECT_EQ(native::dataDirectory("/opt/dir"), "/opt/dir");
  EXPECT_EQ(native::dataDirectory(""), "/env/dir");
  set("ROOMESCAPE_DATA_DIR", nullptr);
  EXPECT_EQ(native::dataDirectory(""), "/xdg/roomescape");
  set("XDG_DATA_HOME", "relative/ignored");
  EXPECT_EQ(native::dataDirectory(""), "/home/p/.local/share/roomescape");
  set("XDG_DATA_HOME", nullptr);
  EXPECT_EQ(native::dataDirectory(""), "/home/p/.local/share/roomescape");
  for (const auto& e : saved) set(e.name, e.had ? e.old.c_str() : nullptr);
}

// A fake getifaddrs list: several entries per name (one per address), loopback, down and not-running.
TEST(NetInterfaces, ListsEachInterfaceOnceWithoutLoopback) {
  struct Row {
    const char* name;
    unsigned flags;
  };
  std::vector<Row> rows = {{"lo", IFF_UP | IFF_RUNNING | IFF_LOOPBACK},
                           {"wlan0", IFF_UP},
                           {"eth0", IFF_UP | IFF_RUNNING},
                           {"eth0", IFF_UP | IFF_RUNNING},
                           {"wlan0", IFF_UP | IFF_RUNNING},
                           {"usb0", IFF_RUNNING}};
  std::vector<ifaddrs> list(rows.size());
  for (size_t i = 0; i < rows.size(); ++i) {
    list[i] = {};
    list[i].ifa_name = const_cast<char*>(rows[i].name);
    list[i].ifa_flags = rows[i].flags;
    list[i].ifa_next = i + 1 < rows.size() ? &list[i + 1] : nullptr;
  }
  auto got = native::interfacesFrom(list.data());
  ASSERT_EQ(got.size(), 3u);
  EXPECT_EQ(got[0].name, "eth0");
  EXPECT_TRUE(got[0].active);
  EXPECT_EQ(got[1].name, "usb0");
  EXPECT_FALSE(got[1].active);  // running but not up
  EXPECT_EQ(got[2].name, "wlan0");
  EXPECT_TRUE(got[2].active);  // active through one of its addresses
}

TEST(NetInterfaces, PollNotifiesOnlyWhenTheListChanges) {
  std::vector<pf::NetInterface> current = {{"eth0", true}};
  bool supported = true;
  native::NetInterfaces net([&](std::vector<pf::NetInterface>& out) {
    out = current;
    return supported;
  });
  int changes = 0;
  net.onChange([&] { ++changes; });
  net.poll();
  EXPECT_EQ(changes, 0);
  current[0].active = false;
  net.poll();
  net.poll();
  EXPECT_EQ(changes, 1);
  EXPECT_FALSE(net.interfaces()[0].active);
  current.push_back({"wlan0", true});
  net.poll();
  EXPECT_EQ(changes, 2);
  supported = false;
  net.poll();
  EXPECT_EQ(changes, 3);
  EXPECT_FALSE(net.listingSupported());
}

TEST(NetInterfaces, RealListingWorksHere) {
  native::NetInterfaces net;
  EXPECT_TRUE(net.listingSupported());
  for (const auto& i : net.interfaces()) EXPECT_NE(i.name, "lo");
}

// The opener gets the address as one plain argument; anything but http(s) never reaches it.
TEST(ExternalBrowser, OpensOnlyWebAddressesAsOneArgument) {
  TempDir dir;
  std::string opener = dir.path + "/opener.sh", out = dir.path + "/args";
  // One line per run, written at once, so two openers running side by side cannot interleave.
  std::ofstream(opener)
      << "#!/bin/sh\nline=\nfor a in \"$@\"; do line=\"$line$a|\"; done\nprintf '%s\\n' \"$line\" >> '" << out << "'\n";
  ::chmod(opener.c_str(), 0700);
  pf::MemoryLog log;
  native::ExternalBrowser browser(&log, opener);
  browser.open("https://example.org/page?a=1&b=$(reboot);x");
  browser.open("HTTP://example.org/x");
  for (const char* bad : {"file:///etc/passwd", "javascript:alert(1)", "-h", "", "https://a b", "http://x\n-y",
                          "ftp://example.org", "https://"})
    browser.open(bad);
  browser.waitAll();
  // The two openers run side by side, so their lines may land in either order.
  std::string args = dir.read("args");
  std::vector<std::string> lines;
  for (size_t at = 0, nl; (nl = args.find('\n', at)) != std::string::npos; at = nl + 1)
    lines.push_back(args.substr(at, nl - at));
  std::sort(lines.begin(), lines.end());
  EXPECT_EQ(lines, (std::vector<std::string>{"HTTP://example.org/x|", "https://example.org/page?a=1&b=$(reboot);x|"}));
  EXPECT_EQ(log.lines.size(), 8u);

  native::ExternalBrowser missing(&log, dir.path + "/no-such-opener");
  missing.open("https://example.org");
  missing.waitAll();
  EXPECT_NE(log.lines.back().find("cannot start"), std::string::npos);
}

TEST(NativeSystem, ReportsTheProcessorFamily) {
  struct Case {
    const char* machine;
    const char* family;
  };
  for (Case k : std::vector<Case>{{"aarch64", "ARM"},
                                  {"armv7l", "ARM"},
                                  {"arm64", "ARM"},
                                  {"x86_64", "x86_64"},
                                  {"i686", "i686"},
                                  {"riscv64", "riscv64"}})
    EXPECT_EQ(native::familyFromMachine(k.machine), k.family) << k.machine;
  native::NativeSystem sys;
  EXPECT_EQ(sys.processorFamily(), native::hostFamily());
  bool quit = false, awake = false;
  sys.onQuit = [&] { quit = true; };
  sys.onKeepAwake = [&](bool on) { awake = on; };
  sys.keepAwake(true);
  sys.quit();
  EXPECT_TRUE(quit && awake && sys.quitRequested());
}

}  // namespace
