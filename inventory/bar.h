// The inventory bar's shared pieces: where its parts sit, how a slot is found, and the removal of a
// slot from the bar that every consumption shares.
#pragma once

#include <string>

#include "platform/clip.h"
#include "shell/ads.h"
#include "shell/hud_kinds.h"

namespace inventory {

// What the player hears of a flight into the bar: the item lifted at its start, and landing in the
// bar at its arrival (also when a newer journey lands it early).
inline constexpr const char* kLiftSound = "pickup";
inline constexpr const char* kLandSound = "land";

// A slot enters the bar at this content y and slides from there into place 0.
constexpr double kSlotStartY = 74.2;
// Where a slot that left the bar is parked (content x): consumed by a drop, or removed by name.
constexpr double kParkConsumedX = -500;
constexpr double kParkRemovedX = 1500;
// Where the proxy rests between uses (root x): after a pick-up flight, after a fly-back or a use.
constexpr double kProxyParkFlightX = -500;
constexpr double kProxyParkX = 1500;
// Scrolling: one step moves the content by five places; Up is allowed while content.y is above the
// lower limit, Down while it is below the start offset.
constexpr double kScrollStep = 347;
constexpr double kScrollUpLimit = -1300;
constexpr double kScrollDownLimit = 20;

// The bar's content node (pannals.content), slot md<n>, anchor nn<i>, the proxy `called`, the panel.
pf::Node* barContent(game::Ads& a);
game::SlotClip* slotOf(game::Ads& a, int n);
pf::Node* anchorOf(game::Ads& a, int i);
game::ItemProxyClip* proxyOf(game::Ads& a);
pf::Clip* panelOf(game::Ads& a);

// The item number in a slot's instance name ("md20" -> 20); 0 for any other name.
int itemOfSlotName(const std::string& name);

// Whether slot md<n> is in the bar now.
bool inBar(const game::Ads& a, int n);

// Removes slot md<n> from the bar: parks it at x = kParkRemovedX, takes it out of `array`, reflows.
// A slot that is no longer in the bar is only parked again.
void removeFromBar(game::Ads& a, int n);

// The pointer position in root coordinates.
pf::Point pointerInRoot(game::Ads& a);

}  // namespace inventory
