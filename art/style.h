// The game's look in one place: palette, line weights, text formats and the look of pressable
// controls. Every painter draws in this hand.
#pragma once

#include "platform/draw.h"
#include "platform/text.h"

namespace art {

// Palette: a warm lamp-lit study; wood, brass and plaster, with teal for things the player can press.
inline const pf::Color kInk = pf::rgb(0x2b1d14);       // outlines
inline const pf::Color kCream = pf::rgb(0xf6ead2);     // light text and highlights
inline const pf::Color kAccent = pf::rgb(0x1f8a85);    // pressable controls
inline const pf::Color kAccentHi = pf::rgb(0x4fc1b6);  // pressable highlight
inline const pf::Color kGold = pf::rgb(0xe0b04a);      // brass, badges, score

// Line weights in design pixels.
constexpr double kLineThin = 2, kLine = 3, kLineBold = 5;

// Text formats for the game's text fields.
inline pf::TextFormat titleText() { return {44, kCream, pf::Align::Center, true}; }
inline pf::TextFormat clockText() { return {26, kCream, pf::Align::Center, true}; }
inline pf::TextFormat scoreText() { return {60, kGold, pf::Align::Center, true}; }
inline pf::TextFormat badgeText() { return {16, kInk, pf::Align::Center, true}; }
inline pf::TextFormat smallText() { return {18, kCream, pf::Align::Center, true}; }

}  // namespace art
