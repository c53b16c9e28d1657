// The host's own services: file stores, the data folder, network interfaces, the browser, the family.
#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <future>
#include <sstream>
#include <string>
#include <vector>

#include "backends/headless/script_runner.h"
#include "backends/native/external_browser.h"
#include "backends/native/file_storage.h"
#include "backends/native/native_system.h"
#include "backends/native/net_interfaces.h"
#include "platform/engine.h"
#include "services/settings.h"
#include "shell/game.h"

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

// Contents read in full that are no store (truncated, not JSON, not an object, nested deeper than
// any store) open empty with one diagnostic, and the next write-out replaces them.
TEST(FileStorage, DamagedContentsOpenEmptyAndTheNextWriteOutReplacesThem) {
  auto nested = [](int depth, const std::string& open, const std::string& inner, const std::string& close) {
    std::string s;
    for (int i = 0; i < depth; ++i) s += open;
    s += inner;
    for (int i = 0; i < depth; ++i) s += close;
    return s;
  };
  struct Case {
    const char* what;
    std::string contents;
  };
  const Case cases[] = {
      {"truncated", "{\"adFree\": \"tr"},
      {"not json", "\x01\x02garbage"},
      {"empty", ""},
      {"not an object", "[\"adFree\", true]"},
      // Deeper than any store, within the size bound and beyond it.
      {"arrays 20000 deep under the key", "{\"adFree\": " + nested(20000, "[", "true", "]") + "}"},
      {"objects 5000 deep beside a true", "{\"adFree\": \"true\", \"x\": " + nested(5000, "{\"a\":", "0", "}") + "}"},
      {"one level too deep", "{\"adFree\": " + nested(pf::kStoreNestingLimit, "[", "true", "]") + "}"},
      {"arrays 100000 deep", nested(100000, "[", "", "]")},
      {"arrays 100000 deep under the key", "{\"adFree\": " + nested(100000, "[", "true", "]") + "}"},
      {"larger than any store, even with a true",
       "{\"adFree\": \"true\", \"pad\": \"" + std::string(native::kMaxStoreFileBytes, ' ') + "\"}"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    TempDir dir;
    dir.write("adFreeVux.json", k.contents);
    native::FileStorage storage(dir.path);
    std::string diag;
    auto store = storage.open("adFreeVux", &diag);
    ASSERT_TRUE(store);
    EXPECT_FALSE(store->get("adFree"));
    EXPECT_NE(diag.find("adFreeVux.json"), std::string::npos) << diag;
    EXPECT_TRUE(store->mayWriteBack());
    store->set("adFree", "false");
    ASSERT_TRUE(store->flush());
    std::string again;
    EXPECT_EQ(storage.open("adFreeVux", &again)->get("adFree").value_or("?"), "false");
    EXPECT_EQ(again, "");
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"adFreeVux.json"});
  }
}

// Opens the store in a helper thread and gives it a few seconds: a reader stuck on a FIFO is let go
// by opening and closing the FIFO's writing end, so that a hang fails the test instead of stopping it.
std::unique_ptr<pf::SharedStore> openWithin(native::FileStorage& storage, const std::string& file, std::string& diag) {
  auto opening = std::async(std::launch::async, [&] { return storage.open("adFreeVux", &diag); });
  if (opening.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
    ADD_FAILURE() << "open() did not return within 5 s";
    int w = ::open(file.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (w >= 0) ::close(w);
  }
  return opening.get();
}

// Lists what stands at PATH without following a link: the file type and, for a regular file, its text.
std::string whatIsAt(const std::string& path) {
  struct stat st;
  if (::lstat(path.c_str(), &st) != 0) return "nothing";
  if (S_ISFIFO(st.st_mode)) return "fifo";
  if (S_ISDIR(st.st_mode)) return "folder";
  if (S_ISLNK(st.st_mode)) {
    char target[256] = {};
    ssize_t n = ::readlink(path.c_str(), target, sizeof target - 1);
    return "link to " + std::string(target, n > 0 ? static_cast<size_t>(n) : 0);
  }
  std::ifstream f(path);
  std::stringstream ss;
  ss << f.rdbuf();
  return "file " + ss.str();
}

const std::string kStoredTrue = "{\n  \"adFree\": \"true\"\n}\n";

// Something that exists but cannot be read is never replaced: the store opens empty, says why, does
// not allow writing back, and a write-out leaves the file (or whatever stands there) as it was. The
// reads that fail only for a user without permission, or on a failing disk, are handed in.
TEST(FileStorage, ContentsThatCannotBeReadAreLeftAsTheyAre) {
  auto failing = [](const char* why) {
    return [why](const std::string&) { return native::StoreFile{native::StoreFile::Status::Unreadable, "", why}; };
  };
  struct Case {
    const char* what;
    std::function<void(const std::string& file)> make;
    native::FileStorage::Reader read;  // empty: the real one
    const char* reason;
  };
  const Case cases[] = {
      {"a FIFO", [](const std::string& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); }, {}, "not a regular file"},
      {"a link to an endless device",
       [](const std::string& f) { ASSERT_EQ(::symlink("/dev/zero", f.c_str()), 0); },
       {},
       "not a regular file"},
      {"a folder", [](const std::string& f) { ASSERT_EQ(::mkdir(f.c_str(), 0700), 0); }, {}, "not a regular file"},
      {"no permission", [](const std::string& f) { std::ofstream(f) << kStoredTrue; }, failing("Permission denied"),
       "Permission denied"},
      {"an I/O error", [](const std::string& f) { std::ofstream(f) << kStoredTrue; }, failing("Input/output error"),
       "Input/output error"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    TempDir dir;
    std::string file = dir.path + "/adFreeVux.json";
    k.make(file);
    std::string before = whatIsAt(file);
    native::FileStorage storage = k.read ? native::FileStorage(dir.path, k.read) : native::FileStorage(dir.path);
    std::string diag;
    auto store = openWithin(storage, file, diag);
    ASSERT_TRUE(store);
    EXPECT_FALSE(store->get("adFree"));
    EXPECT_NE(diag.find(file), std::string::npos) << diag;
    EXPECT_NE(diag.find(k.reason), std::string::npos) << diag;
    EXPECT_FALSE(store->mayWriteBack());
    store->set("adFree", "false");
    EXPECT_FALSE(store->flush());
    EXPECT_EQ(whatIsAt(file), before);
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"adFreeVux.json"});  // no temporary file either
  }
}

// The same through the real reader, where file modes apply (root reads every file).
TEST(FileStorage, AFileWithoutReadPermissionIsLeftAsItIs) {
  if (::geteuid() == 0) GTEST_SKIP() << "root reads every file; the case above hands in the failure";
  TempDir dir;
  dir.write("adFreeVux.json", kStoredTrue);
  std::string file = dir.path + "/adFreeVux.json";
  ASSERT_EQ(::chmod(file.c_str(), 0), 0);
  native::FileStorage storage(dir.path);
  std::string diag;
  auto store = storage.open("adFreeVux", &diag);
  EXPECT_NE(diag.find("Permission denied"), std::string::npos) << diag;
  EXPECT_FALSE(store->mayWriteBack());
  EXPECT_FALSE(store->flush());
  ::chmod(file.c_str(), 0600);
  EXPECT_EQ(dir.read("adFreeVux.json"), kStoredTrue);
}

// The reader's bound: a file of exactly the largest size is read whole, one byte more is refused.
TEST(FileStorage, ReaderTakesFilesUpToTheLargestStoreSize) {
  TempDir dir;
  for (size_t size : {size_t{0}, native::kMaxStoreFileBytes, native::kMaxStoreFileBytes + 1}) {
    SCOPED_TRACE(size);
    dir.write("f", std::string(size, 'x'));
    native::StoreFile f = native::readStoreFile(dir.path + "/f");
    bool fits = size <= native::kMaxStoreFileBytes;
    EXPECT_EQ(f.status, fits ? native::StoreFile::Status::Read : native::StoreFile::Status::TooLarge);
    EXPECT_EQ(f.text.size(), fits ? size : 0u);
  }
  EXPECT_EQ(native::readStoreFile(dir.path + "/none").status, native::StoreFile::Status::Missing);
}

// A write-out that cannot land (here a folder appeared where the file goes) fails and removes its
// temporary file.
TEST(FileStorage, AFailedWriteOutLeavesNoTemporaryFile) {
  TempDir dir;
  native::FileStorage storage(dir.path);
  auto store = storage.open("adFreeVux", nullptr);
  ASSERT_EQ(::mkdir((dir.path + "/adFreeVux.json").c_str(), 0700), 0);
  store->set("adFree", "false");
  EXPECT_FALSE(store->flush());
  EXPECT_EQ(dir.entries(), std::vector<std::string>{"adFreeVux.json"});
}

TEST(FileStorage, ValuesWrittenByHandAreRead) {
  TempDir dir;
  // Brackets inside a string are text, not nesting; many shallow lists side by side are not deep, and
  // the deepest nesting a store takes is read.
  std::string note = "\\\" " + std::string(100, '[');
  std::string lists;
  for (int i = 0; i < 100; ++i) lists += std::string(i ? "," : "") + "[[]]";
  std::string deepest = std::string(pf::kStoreNestingLimit - 1, '[') + std::string(pf::kStoreNestingLimit - 1, ']');
  dir.write("adFreeVux.json", "{\"adFree\": true, \"name\": \"x y\", \"note\": \"" + note + "\", \"lists\": [" + lists +
                                  "], \"deepest\": " + deepest + "}");
  native::FileStorage storage(dir.path);
  std::string diag;
  auto store = storage.open("adFreeVux", &diag);
  EXPECT_EQ(diag, "");
  EXPECT_EQ(store->get("adFree").value_or("?"), "true");
  EXPECT_EQ(store->get("name").value_or("?"), "x y");
  EXPECT_EQ(store->get("note").value_or("?"), "\" " + std::string(100, '['));
  EXPECT_EQ(store->get("lists").value_or("?"), "[" + lists + "]");
  EXPECT_EQ(store->get("deepest").value_or("?"), deepest);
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

// The game's own pages by name become file: addresses of the pages folder; nothing else named
// reaches the file system, and a page that is not there is not opened.
TEST(ExternalBrowser, TheGamesOwnPagesOpenAsFilesOfThePagesFolder) {
  TempDir dir;
  std::string pages = dir.path + "/my pages";
  ::mkdir(pages.c_str(), 0700);
  std::ofstream(pages + "/walkthrough.html") << "<p>w</p>";
  std::ofstream(pages + "/privacy.html") << "<p>p</p>";
  ::mkdir((pages + "/folder.html").c_str(), 0700);
  std::ofstream(dir.path + "/outside.html") << "<p>o</p>";
  std::string base = "file://" + dir.path + "/my%20pages/";
  struct Case {
    const char* address;
    std::string opens;
  };
  for (const Case& c : std::vector<Case>{{"walkthrough.html#ladder", base + "walkthrough.html#ladder"},
                                         {"walkthrough.html", base + "walkthrough.html"},
                                         {"privacy.html", base + "privacy.html"},
                                         {"missing.html", ""},
                                         {"folder.html", ""},
                                         {"../outside.html", ""},
                                         {"sub/walkthrough.html", ""},
                                         {"/etc/passwd", ""},
                                         {"walkthrough.html#a b", ""},
                                         {"walkthrough.html#x\"onload", ""},
                                         {"walkthrough.htm", ""},
                                         {".html", ""},
                                         {"", ""}})
    EXPECT_EQ(native::ExternalBrowser::pageAddress(c.address, pages), c.opens) << c.address;
  EXPECT_EQ(native::ExternalBrowser::pageAddress("privacy.html", ""), "") << "no pages folder";
}

// The desktop game opens its own pages: the menu's privacy link, and the hint offer's walkthrough at
// the player's step, both files of the build's pages folder that the build made.
TEST(ExternalBrowser, TheGameOpensItsPrivacyPageAndTheWalkthroughAtThePlayersStep) {
  const std::string pages = RE_PAGES_DIR;
  for (const char* f : {"walkthrough.html", "privacy.html"}) {
    struct stat st {};
    ASSERT_EQ(::stat((pages + "/" + f).c_str(), &st), 0) << pages << "/" << f;
  }
  TempDir dir;
  std::string opener = dir.path + "/opener.sh", out = dir.path + "/args";
  std::ofstream(opener) << "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" << out << "'\n";
  ::chmod(opener.c_str(), 0700);
  pf::NullServices null;
  native::ExternalBrowser browser(&null.log, opener, pages);
  pf::Services services = null.set();
  services.browser = &browser;
  pf::Engine engine(services);
  game::start(engine);
  runner::Host h;
  h.state = std::make_shared<pf::StateDump>(game::stateDump(engine));
  runner::Runner r(engine, h);
  std::istringstream script(
      "until label playpage 20000\n"
      "tap privacy\n"
      "tap play_btn\n"
      "tap next_btns\n"
      "tap devil4\n"
      "wait 1300\n"
      "tap walk_btn\n"
      "tap watch_vid.vid_Btn\n");
  std::ostringstream o, e;
  ASSERT_EQ(r.runStream(script, o, e), 0) << e.str();
  browser.waitAll();
  std::istringstream lines(dir.read("args"));
  std::vector<std::string> opened;
  for (std::string l; std::getline(lines, l);) opened.push_back(l);
  std::sort(opened.begin(), opened.end());
  EXPECT_EQ(opened, (std::vector<std::string>{"file://" + pages + "/privacy.html",
                                              "file://" + pages + "/walkthrough.html#orange-mask"}));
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
