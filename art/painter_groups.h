// Internal to the art: one registration function per group of painters, and small helpers they share.
#pragma once

#include <string>

#include "art/kit.h"
#include "platform/clip.h"
#include "platform/node.h"

namespace art {

void registerScreenPainters();     // screen backgrounds and their buttons
void registerSplashPainter();      // SplashClip
void registerHudPainters();        // arrows, pause, hint, clock
void registerBarPainters();        // inventory bar, slots, drag proxy
void registerOverlayPainters();    // pause, dialog, pop-up, ad break, fades, examine panel
void registerDoorPainter();        // ExitDoorClip
void registerGemCluePainter();     // clue.gem, the gem puzzle's clue in its wide view
void registerServicePainters();    // the simulated services' screens, the more-games panel's controls
void registerLooseItemPainters();  // item.<id>, a loose item fitted to its object's box
void registerSoundPainters();      // btn.mute, the mute control

// The node's own box, or `fallback` when it has none.
inline Rect boxOf(const pf::Node& n, Rect fallback) {
  return n.extent.empty() ? fallback : n.extent;
}
// The clip's current frame (1 for anything that is not a clip).
inline int frameOf(const pf::Node& n) {
  auto* c = dynamic_cast<const pf::Clip*>(&n);
  return c ? c->currentFrame() : 1;
}
// The whole canvas in the node's own coordinates (backdrops of things placed off the origin).
inline Rect canvasIn(const pf::Node& n) {
  return n.localToStage().inverted().apply(Rect{0, 0, 960, 540});
}
// Registers a painter that draws a box-filling picture into the node's extent. The fallback is a
// constant of the layout (the painter keeps its address); `fn` a plain function.
template <class F>
void addBoxPainter(const std::string& name, const Rect& fallback, F fn) {
  pf::Painters::instance().add(
      name, [fallback = &fallback, fn](const pf::Node& n, pf::DrawList& dl) { fn(dl, boxOf(n, *fallback)); });
}
template <class F>
void addBoxPainter(const std::string& name, const Rect&& fallback, F fn) = delete;  // it would dangle

// A dark warm plate behind HUD text over the scene (clock, ad countdown).
void hudPlate(DrawList& dl, Rect b);

// The menu's picture without its controls; the splash ends on it, so the hand-over is seamless.
// It is the study's wall (studyWall at full light), the furniture over it, then the title plate
// and its line; the splash fades the furniture in over its own wall, under its own title.
void drawMenuBackdrop(DrawList& dl, Rect r);
void drawMenuFurniture(DrawList& dl, Rect r);

}  // namespace art
