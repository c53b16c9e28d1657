// Moving between scenes: the arrows, the zoom hotspots and the short fade every move passes through.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/node.h"

namespace game {
class Ads;
}

namespace world {

// The pause between a move's press and the new scene.
constexpr int64_t kSceneChangeMs = 200;

// The move to a scene: close the gate, show BlackTween where it rests, and 200 ms later, in one go,
// open the gate, play BlackTween from frame 2 and go to `label`.
void changeScene(game::Ads& a, std::string_view label);

// The arrows, by the current label alone; nothing where the scene has no such exit.
void Right_btnFun(game::Ads& a, pf::Event& e);
void Left_btnFun(game::Ads& a, pf::Event& e);
void Down_btnFun(game::Ads& a, pf::Event& e);

// Arms hotspot mv<n> (pressable, its tap handler mv<n>Fun registered) or disarms it.
void armHotspot(game::Ads& a, pf::Node& hotspot, int n);
void disarmHotspot(pf::Node& hotspot, int n);
// mv<n>Fun: withdraws its own registration, then moves to the close-up.
void hotspotFun(game::Ads& a, pf::Node& hotspot, int n);

}  // namespace world
