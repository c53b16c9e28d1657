// Opens web addresses in the player's own browser (xdg-open), never through a shell, and the game's own
// pages (a relative address such as "walkthrough.html#ladder", as the settings hold them) as file:
// addresses of the pages installed with the game.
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
  // `pagesDir` is the folder of the game's own pages (empty: relative addresses are refused).
  explicit ExternalBrowser(pf::Log* log, std::string opener = "xdg-open", std::string pagesDir = "")
      : log_(log), opener_(std::move(opener)), pagesDir_(std::move(pagesDir)) {}
  ~ExternalBrowser() override;

  // Only http and https addresses without spaces or control characters are opened, and our own
  // pages by name.
  void open(const std::string& url) override;
  static bool acceptable(const std::string& url);
  // The file: address that one of the game's own pages (pf::ownPageName) stands for in `pagesDir`;
  // empty when `url` is no such name or the page is not there. Nothing else reaches the file system.
  static std::string pageAddress(const std::string& url, const std::string& pagesDir);
  // Where the pages are for the running program: `pages` beside it (the build folder), else
  // ../share/roomescape/pages from it (installed); empty when neither exists.
  static std::string installedPagesDir();
  // Collects finished opener processes (called from the loop; open() does it too).
  void reap();
  // Waits for every opener still running (tests).
  void waitAll();

 private:
  pf::Log* log_;
  std::string opener_;
  std::string pagesDir_;
  std::vector<pid_t> children_;
};

}  // namespace native
