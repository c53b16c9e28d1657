// The external browser: posix_spawnp of the opener with the address as a plain argument.
#include "backends/native/external_browser.h"

#include <limits.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>

// Opens web addresses and the game's own pages by starting a separate opener program. open()
// passes an http or https address through as it is, turns a page name into a file: address with
// pageAddress(), and logs a refusal when neither applies. Each started process id goes into
// children_, which reap() empties of finished processes without waiting and waitAll() empties by
// blocking.
extern char** environ;

namespace native {

ExternalBrowser::~ExternalBrowser() {
  reap();
}

bool ExternalBrowser::acceptable(const std::string& url) {
  auto startsWith = [&](const char* p) {
    size_t n = std::strlen(p);
    if (url.size() <= n) return false;
    for (size_t i = 0; i < n; ++i)
      if (std::tolower(static_cast<unsigned char>(url[i])) != p[i]) return false;
    return true;
  };
  if (!startsWith("http://") && !startsWith("https://")) return false;
  return std::none_of(url.begin(), url.end(), [](char c) {
    // Without the cast, bytes from 0x80 up could be negative where char is signed, and would count
    // as control characters.
    auto u = static_cast<unsigned char>(c);
    return u <= 0x20 || u == 0x7f;
  });
}

namespace {

bool isDir(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Percent-encodes what a file: address may not hold as it is (the folder may have spaces).
std::string encodePath(const std::string& path) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  for (char c : path) {
    auto u = static_cast<unsigned char>(c);
    if (std::isalnum(u) || std::strchr("/-._~", c)) {
      out += c;
    } else {
      out += '%';
      // The high four bits come first: a space, 0x20, becomes "%20". A '#' or '%' in the folder
      // name is encoded too, so it cannot start a fragment or an escape.
      out += hex[u >> 4];
      out += hex[u & 15];
    }
  }
  return out;
}

}  // namespace

std::string ExternalBrowser::pageAddress(const std::string& url, const std::string& pagesDir) {
  if (pagesDir.empty() || pagesDir[0] != '/' || !pf::ownPageName(url)) return "";
  size_t hash = url.find('#');
  std::string name = url.substr(0, hash), fragment = hash == std::string::npos ? "" : url.substr(hash + 1);
  std::string file = pagesDir + (pagesDir.back() == '/' ? "" : "/") + name;
  struct stat st {};
  if (::stat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return "";
  return "file://" + encodePath(file) + (hash == std::string::npos ? "" : "#" + fragment);
}

std::string ExternalBrowser::installedPagesDir() {
  char buf[PATH_MAX];
  ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return "";
  // readlink writes no terminating zero, so the string is built from the returned length.
  std::string exe(buf, static_cast<size_t>(n));
  std::string dir = exe.substr(0, exe.rfind('/'));
  if (isDir(dir + "/pages")) return dir + "/pages";
  // Goes one folder up from the program: /usr/bin gives /usr/share/roomescape/pages.
  std::string up = dir.substr(0, dir.rfind('/')) + "/share/roomescape/pages";
  return isDir(up) ? up : "";
}

void ExternalBrowser::open(const std::string& url) {
  reap();
  std::string arg = url;
  if (!acceptable(url)) {
    arg = pageAddress(url, pagesDir_);
    if (arg.empty()) {
      if (log_)
        log_->line("browser: refused to open '" + url + "' (only http and https addresses and the game's own pages)");
      return;
    }
  }
  std::string prog = opener_;
  // argv needs writable char pointers, hence the local copies in prog and arg.
  char* argv[] = {prog.data(), arg.data(), nullptr};
  pid_t pid = 0;
  int rc = ::posix_spawnp(&pid, prog.c_str(), nullptr, nullptr, argv, environ);
  // posix_spawnp returns the error number itself, so rc and not errno goes to strerror.
  if (rc != 0) {
    if (log_) log_->line("browser: cannot start " + opener_ + ": " + std::strerror(rc));
    return;
  }
  children_.push_back(pid);
}

void ExternalBrowser::reap() {
  std::erase_if(children_, [](pid_t pid) {
    int status = 0;
    pid_t r = ::waitpid(pid, &status, WNOHANG);
    // ECHILD means there is no such child left to wait for, so the entry is dropped too; a result
    // of 0 means still running and keeps it.
    return r == pid || (r < 0 && errno == ECHILD);
  });
}

void ExternalBrowser::waitAll() {
  for (pid_t pid : children_) {
    int status = 0;
    // A signal can interrupt the wait, which is then repeated for the same child.
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }
  children_.clear();
}

}  // namespace native
