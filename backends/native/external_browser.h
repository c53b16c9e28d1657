// Opens web addresses in the player's own browser (xdg-open), never through a shell.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "platform/services.h"

namespace native {

class ExternalBrowser : public pf::Browser {
 public:
  // `opener` is the program started with the address as its one argument; `log` takes a line for
  // every refused or failed address (may be null).
  explicit ExternalBrowser(pf::Log* log, std::string opener = "xdg-open") : log_(log), opener_(std::move(opener)) {}
  ~ExternalBrowser() override;

  // Only http and https addresses without spaces or control characters are opened.
  void open(const std::string& url) override;
  static bool acceptable(const std::string& url);
  // Collects finished opener processes (called from the loop; open() does it too).
  void reap();
  // Waits for every opener still running (tests).
  void waitAll();

 private:
  pf::Log* log_;
  std::string opener_;
  std::vector<pid_t> children_;
};

}  // namespace native
