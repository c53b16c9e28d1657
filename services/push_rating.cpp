// Push registration and the rating prompt, set up once when the controller is created, and the rate
// buttons. The services' events only write diagnostic lines.
#include <string>

#include "platform/engine.h"
#include "services/settings.h"
#include "shell/ads.h"
#include "shell/diag.h"

namespace game {

namespace {
// A device token lets anyone holding the push service's key write to this device: the log keeps only
// enough of it to tell two tokens apart.
std::string maskedToken(const std::string& token) {
  if (token.size() <= 8) return std::string(token.size(), '*');
  return token.substr(0, 6) + "..." + " (" + std::to_string(token.size()) + " characters)";
}

// A notification's payload is whatever the sender put in it (ids, links, a user's data): the log
// keeps only its size, next to the type, badge and title the device shows anyway.
std::string maskedPayload(const std::string& payload) {
  return "(" + std::to_string(payload.size()) + " characters)";
}
}  // namespace

void Ads::PushSetup() {
  auto* p = pf::eng().services().push;
  if (!p || !p->supported()) {
    diag("Push notifications are not supported on this platform (phones and tablets only).");
    return;
  }
  if (!p->notificationsAvailable()) {
    diag("Notifications are not available!");
    return;
  }
  setupPushService();
}

void Ads::setupPushService() {
  auto* p = pf::eng().services().push;
  diag("Initialising push notifications...");
  p->init(std::string(settings::PUSH_APP_ID), std::string(settings::PUSH_SENDER_NUMBER), true);
  diag("Push notifications initialised.");
  pf::PushEvents ev;
  ev.tokenRegistered = [](const std::string& token) { diag("token registered:" + maskedToken(token)); };
  ev.registrationFailed = [](const std::string& id, const std::string& msg) { diag("reg failed: " + id + "=" + msg); };
  ev.alertDismissed = [](const std::string& alert) { diag("dismissed alert " + alert); };
  ev.notification = [](const std::string& type, const std::string& payload, int badge, const std::string& title) {
    diag(type + "=" + maskedPayload(payload) + "," + std::to_string(badge) + "," + title);
  };
  p->subscribe(std::move(ev));
}

void Ads::RatePromptSetup() {
  auto& s = pf::eng().services();
  auto* r = s.rating;
  if (!r || !r->supported()) {
    diag("The rating prompt is not supported on this platform (phones and tablets only).");
    return;
  }
  pf::RatingPrompt prompt;
  prompt.appId = std::string(settings::RATE_APP_ID);
  prompt.title = "Rate This App";
  prompt.message = "If you like this app, please rate it!";
  prompt.rateNow = "Rate Now";
  prompt.later = "Ask Me Later";
  prompt.never = "Don't ask again";
  prompt.conditions[0] = 0;
  prompt.conditions[1] = 3;
  prompt.conditions[2] = 0;
  r->create(prompt);
  // onInvoke: every launch and later invocation is reported to the rating service.
  if (s.system) s.system->on(pf::LifecycleEvent::Invoke, [r](const std::string&) { r->launched(); });
  pf::RatingEvents ev;
  ev.didRate = [] { diag("User did rate!"); };
  ev.declined = [] { diag("user declined to rate."); };
  ev.willNever = [] { diag("user will never rate!"); };
  ev.notDisplayed = [] { diag("Prompt could not be shown (internet connection?)"); };
  ev.displayed = [] { diag("Prompt is showing"); };
  r->subscribe(std::move(ev));
  diag("Rating prompt version " + r->version());
}

void Ads::rateAppFun() {
  showRatingsPageNow();
}

void Ads::showRatingsPageNow() {
  diag("Showing ratings page now...");
  if (auto* r = pf::eng().services().rating) r->showRatingsPageNow();
}

// The menu's more-games button and privacy link open their pages in the external browser.
void Ads::morefun() {
  if (auto* b = pf::eng().services().browser) b->open(std::string(settings::DEVELOPER_PAGE_URL));
}

void Ads::policyfun() {
  if (auto* b = pf::eng().services().browser) b->open(std::string(settings::PRIVACY_URL));
}

}  // namespace game
