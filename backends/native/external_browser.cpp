// The external browser: posix_spawnp of the opener with the address as a plain argument.
#include "backends/native/external_browser.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>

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
    auto u = static_cast<unsigned char>(c);
    return u <= 0x20 || u == 0x7f;
  });
}

void ExternalBrowser::open(const std::string& url) {
  reap();
  if (!acceptable(url)) {
    if (log_) log_->line("browser: refused to open '" + url + "' (only http and https addresses)");
    return;
  }
  std::string prog = opener_, arg = url;
  char* argv[] = {prog.data(), arg.data(), nullptr};
  pid_t pid = 0;
  int rc = ::posix_spawnp(&pid, prog.c_str(), nullptr, nullptr, argv, environ);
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
    return r == pid || (r < 0 && errno == ECHILD);
  });
}

void ExternalBrowser::waitAll() {
  for (pid_t pid : children_) {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }
  children_.clear();
}

}  // namespace native
