// Decisions of the web backend that need no browser: the processor family from the client's
// facts, which addresses may be opened, the stored form of a key-value store, and when a page
// may be opened (browsers allow new windows only inside the player's own gesture).
#pragma once

#include <map>
#include <optional>
#include <string>

namespace web {

// What the page can tell about the device it runs on.
struct ClientFacts {
  bool coarsePointer = false;  // matchMedia("(pointer: coarse)")
  int maxTouchPoints = 0;      // navigator.maxTouchPoints
  std::string userAgent;       // navigator.userAgent
  std::string platform;        // navigator.platform ("Linux x86_64", "Win32", "MacIntel", ...)
};

// "ARM" on phones and tablets (a coarse touch pointer, or a mobile user agent), so that the game's
// background handling holds there; elsewhere the real family as far as the browser tells it.
std::string processorFamily(const ClientFacts& facts);

// Only plain web addresses leave the game: http:// or https:// with a host, no spaces or controls.
bool isWebAddress(const std::string& url);

// A store is kept as one JSON object of string values; a Boolean value (true or false, as a page may
// have stored the switch) reads as the text "true" or "false". Anything else, or text nested deeper
// than any store, reads as empty, with the reason in `diagnostic`.
std::map<std::string, std::string> decodeStore(const std::optional<std::string>& text, std::string* diagnostic);
std::string encodeStore(const std::map<std::string, std::string>& values);

// Pages asked for while the player's press or release is being handled open at once (or, for a
// touch press, at the release of the same touch, which is when the browser allows it). Pages asked
// for at any other time wait for the player's next tap on an "Open page" button.
class PageOpener {
 public:
  enum class Gesture { None, MousePress, TouchPress, Release };

  // The pointer handlers bracket their call into the game with these.
  void beginGesture(Gesture g) { gesture_ = g; }
  // Returns the address to open now, inside the handler ("" for none).
  std::string endGesture();
  // A touch that ends without a release (cancelled): what it held waits for the button.
  void cancelGesture();

  // Browser::open. Returns false for an address that is neither a web address nor one of the game's
  // own pages (pf::ownPageName, opened beside the game's page); nothing happens then.
  bool request(const std::string& url);

  // The address waiting for the "Open page" button ("" for none); taken by the button's tap.
  const std::string& waiting() const { return waiting_; }
  std::string takeWaiting();

 private:
  Gesture gesture_ = Gesture::None;
  std::string now_;      // to open when the current gesture's handler returns
  std::string held_;     // asked for during a touch press: opens at that touch's release
  std::string waiting_;  // asked for outside any gesture
};

}  // namespace web
