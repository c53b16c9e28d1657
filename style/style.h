// The game's look in one place: palette, light, line weights, text formats and the look of pressable
// controls. Every painter (screens, HUD, scenes, items) draws in this hand.
//
// The hand, in words, for whoever paints the next thing:
// - Setting: one warm, lamp-lit study at night. Dark wood panelling below, oxblood wallpaper above,
//   brass fittings, cream paper. Shadows are warm brown, never grey or black-blue.
// - Light: one lamp, up and to the left. Surfaces are lit from the top-left (a linear gradient from
//   the lit colour at the top to the shade colour at the bottom), drop shadows fall down and to the
//   right by kShadowDx/kShadowDy, and the room darkens towards the corners (a soft vignette).
// - Outlines: every object has a kInk outline of kLine (kLineBold for big shapes, kLineThin for
//   small details and inner lines). Round joins and caps.
// - Pressable: only things the player can press are teal. A control is a raised rounded shape:
//   a darker lip under it (kPressLip), a teal gradient body, a soft gloss on its top half, an ink
//   outline, and a white icon or bold white label. At least ~56 design px in its short side where
//   the layout allows. Nothing else in the game uses teal, so a player learns "teal = press me".
// - Text: the one embedded font (bold for titles, labels and numbers; regular for sentences),
//   18 px at the smallest, cream on dark with a soft dark shadow, ink on paper.
#pragma once

#include <numbers>

#include "platform/draw.h"
#include "platform/text.h"

namespace art {

// Half a turn, for the angles of every painter.
inline constexpr double kPi = std::numbers::pi;

// ---- Palette ----------------------------------------------------------------------------------
// Ink and paper.
inline const pf::Color kInk = pf::rgb(0x2b1d14);         // outlines, text on paper
inline const pf::Color kCream = pf::rgb(0xf6ead2);       // light text and highlights
inline const pf::Color kPaper = pf::rgb(0xeedfc0);       // cards, notes, parchment
inline const pf::Color kPaperShade = pf::rgb(0xd6c19a);  // the shaded edge of paper
// Pressable controls (teal, nothing else is).
inline const pf::Color kAccent = pf::rgb(0x1f8a85);     // body
inline const pf::Color kAccentHi = pf::rgb(0x4fc1b6);   // lit top of the body
inline const pf::Color kAccentLo = pf::rgb(0x14605c);   // shaded bottom of the body
inline const pf::Color kAccentLip = pf::rgb(0x0c3b38);  // the raised lip under a control
inline const pf::Color kLabel = pf::rgb(0xffffff);      // icons and labels on controls
// Secondary controls (dismiss, no): the same shape in a muted slate-teal.
inline const pf::Color kMuted = pf::rgb(0x4d6a68);
inline const pf::Color kMutedHi = pf::rgb(0x7b9794);
inline const pf::Color kMutedLo = pf::rgb(0x344a48);
// Brass: fittings, badges, the score.
inline const pf::Color kGold = pf::rgb(0xe0b04a);
inline const pf::Color kGoldHi = pf::rgb(0xf7dc8e);
inline const pf::Color kGoldLo = pf::rgb(0x9a7127);
// Wood: panelling, frames, furniture (light to dark).
inline const pf::Color kWoodHi = pf::rgb(0xa8764a);
inline const pf::Color kWood = pf::rgb(0x7a4f2e);
inline const pf::Color kWoodLo = pf::rgb(0x4e3019);
inline const pf::Color kWoodDeep = pf::rgb(0x2e1b0e);
// Walls and floor.
inline const pf::Color kWall = pf::rgb(0x5e2a24);  // oxblood wallpaper
inline const pf::Color kWallLo = pf::rgb(0x3a1714);
inline const pf::Color kFloor = pf::rgb(0x3b2414);
// Light.
inline const pf::Color kLamp = pf::rgb(0xffd98a);      // the lamp's glow
inline const pf::Color kDaylight = pf::rgb(0xfff6dc);  // light through the open exit door
inline const pf::Color kShadow = pf::rgb(0x1a0e07);    // drop shadows and dimmers (used with alpha)
// Signals.
inline const pf::Color kAlert = pf::rgb(0xc8553d);  // "no connection", warnings (never on a control)

// ---- Light and line ---------------------------------------------------------------------------
constexpr double kLightX = -0.6, kLightY = -0.8;  // direction the light comes from (up-left)
constexpr double kShadowDx = 3, kShadowDy = 5;    // drop-shadow offset
constexpr double kShadowAlpha = 0.35;
constexpr double kPressLip = 5;  // how far a control stands off the surface

// Line weights in design pixels.
constexpr double kLineThin = 2, kLine = 3, kLineBold = 5;

// Corner radius of cards and panels.
constexpr double kCardRadius = 18;

// ---- Text -------------------------------------------------------------------------------------
constexpr double kMinTextSize = 18;  // nothing smaller: it must read on a 6-inch phone

// Text formats for the game's text fields.
inline pf::TextFormat titleText() {
  return {44, kCream, pf::Align::Center, true};
}
inline pf::TextFormat clockText() {
  return {26, kCream, pf::Align::Center, true};
}
inline pf::TextFormat scoreText() {
  return {60, kGold, pf::Align::Center, true};
}
inline pf::TextFormat badgeText() {
  return {18, kInk, pf::Align::Center, true};
}
inline pf::TextFormat smallText() {
  return {18, kCream, pf::Align::Center, true};
}
// A backdrop for HUD text fields that sit over the scene (TextField::background): a dark, warm pill.
inline pf::Color hudTextBacking() {
  return pf::rgb(0x1a0e07, 0.62f);
}
// A backdrop for count badges (gtxt inside slots): brass.
inline pf::Color badgeBacking() {
  return kGold;
}

// Text styles for painters.
inline pf::TextStyle titleStyle(double size = 44) {
  return {size, kCream, pf::Align::Center, pf::VAlign::Middle, true};
}
inline pf::TextStyle labelStyle(double size = 26) {
  return {size, kLabel, pf::Align::Center, pf::VAlign::Middle, true};
}
inline pf::TextStyle bodyStyle(double size = 22, pf::Color c = kInk) {
  return {size, c, pf::Align::Left, pf::VAlign::Middle, false};
}

}  // namespace art
