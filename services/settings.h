// The settings of the outside services: ids at the ad, video, push and rating services and the
// addresses of the pages the game opens. Values are ours; each has the form its service expects.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace settings {

// Banner and interstitial service: 38-character ad-unit ids (bta also initialises the service).
inline constexpr std::string_view bta = "re-ad-unit-0000000000000000/0000000001";
inline constexpr std::string_view ita = "re-ad-unit-0000000000000000/0000000002";
// Video ad service: the game's application id (21 characters) and its video zone (20 characters).
inline constexpr std::string_view android_app_id = "app-roomescape-000001";
inline constexpr std::string_view android_video_zone = "vz-roomescape-000001";

// Our own pages ship with the game (beside index.html on the web, in the game's pages folder on the
// desktop: backends/native/external_browser.h), so their addresses are relative. The walkthrough
// page the hint offer opens; the offer adds the fragment of the player's step (services/walkthrough.h).
inline constexpr std::string_view my_VIDEO_ID = "walkthrough.html";

// Push service: application id (UUID) and sender number (12 digits); rating prompt: the store app id.
inline constexpr std::string_view PUSH_APP_ID = "00000000-0000-4000-8000-000000000001";
inline constexpr std::string_view PUSH_SENDER_NUMBER = "000000000001";
inline constexpr std::string_view RATE_APP_ID = "1000001";

// Store and web pages.
inline constexpr std::string_view DEVELOPER_PAGE_URL = "https://store.example.com/developer?id=Example+Studio&hl=en";
inline constexpr std::string_view APP_PAGE_PREFIX = "https://store.example.com/details?id=com.examplestudio.";
// Our own privacy page, shipped like the walkthrough.
inline constexpr std::string_view PRIVACY_URL = "privacy.html";
inline constexpr std::array<std::string_view, 5> linkArr = {"", "escapethecellar", "escapethetower", "escapethegarden",
                                                            "escapetheattic"};

// The store's rating page, up to the app id (the rating service adds RATE_APP_ID).
inline constexpr std::string_view kRatingPagePrefix = "https://store.example.com/reviews?id=";

// The simulated services (desktop, web and headless stand-ins for the real ones): how long a banner,
// an interstitial and a video take to load, how long the video counts down before it can be closed,
// and how long push registration takes.
inline constexpr int64_t kSimBannerLoadMs = 1200;
inline constexpr int64_t kSimInterstitialLoadMs = 1500;
inline constexpr int64_t kSimVideoLoadMs = 2000;
inline constexpr int kSimVideoSeconds = 5;
inline constexpr int64_t kSimPushTokenMs = 800;

// Seconds of counted play between two ad breaks.
inline constexpr double kAdBreakSeconds = 600;

}  // namespace settings
