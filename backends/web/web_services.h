// The game's outside world in a browser: local storage, the browser's online state, new windows
// for web pages, the host system (processor family, wake lock, quit), over the page's JS (web_js.h).
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "backends/web/web_logic.h"
#include "platform/services.h"

namespace web {

// Each store is one localStorage entry named like the store, holding a JSON object of strings.
class WebStorage : public pf::Storage {
 public:
  std::unique_ptr<pf::SharedStore> open(const std::string& name, std::string* diagnostic) override;
};

// An online browser counts as one active interface, "browser"; offline, that interface is inactive.
class WebNetwork : public pf::Network {
 public:
  bool listingSupported() const override { return true; }
  std::vector<pf::NetInterface> interfaces() const override { return {{"browser", online_}}; }
  bool online() const { return online_; }
  // From the page's online/offline events; notifies only on a change.
  void set(bool online);

 private:
  bool online_ = true;
};

// New windows with no way back to the game, opened inside the player's gesture (see PageOpener).
class WebBrowser : public pf::Browser {
 public:
  explicit WebBrowser(pf::Log* log) : log_(log) {}
  void open(const std::string& url) override;
  PageOpener& opener() { return opener_; }
  // The pointer handlers: open what the gesture asked for; show or hide the "Open page" button.
  void finishGesture();
  void cancelGesture();
  // The "Open page" button was tapped.
  void openWaiting();

 private:
  void syncButton();
  pf::Log* log_;
  PageOpener opener_;
};

class WebSystem : public pf::System {
 public:
  explicit WebSystem(std::string family) : family_(std::move(family)) {}
  std::string processorFamily() const override { return family_; }
  void keepAwake(bool on) override;
  void quit() override;
  bool quitting() const { return quit_; }

 private:
  std::string family_;
  bool quit_ = false;
};

}  // namespace web
