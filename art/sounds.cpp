// The recipes of every sound. Levels are given in dB above the room tone (at most kHeadroomDb);
// pitches and envelopes are chosen for what each moment is: wood and brass in a quiet study.
#include "art/sounds.h"

#include <cmath>
#include <span>

#include "shell/ads.h"

namespace art {

namespace {

using pf::synth::Filter;
using pf::synth::Layer;
using pf::synth::Recipe;
using pf::synth::Wave;

double over(double db) {
  return kRoomLevel * pf::synth::dbGain(db);
}

// A short knock of wood or a click of metal: filtered noise and a body tone.
constexpr Layer click(double at, double centre, double decay, double gain = 1, uint32_t seed = 3) {
  return {.wave = Wave::Noise,
          .at = at,
          .attack = 0.001,
          .decay = decay,
          .gain = gain,
          .filter = Filter::BandPass,
          .cutoff = centre,
          .q = 2.5,
          .seed = seed};
}
constexpr Layer thud(double at, double from, double to, double decay, double gain = 1) {
  return {.wave = Wave::Sine, .at = at, .freq = from, .freqEnd = to, .attack = 0.003, .decay = decay, .gain = gain};
}
// A creak: a buzzing tone through a narrow band, wobbling as the wood gives.
constexpr Layer groan(double at, double from, double to, double hold, double wobble, double band, double gain = 1) {
  return {.wave = Wave::Saw,
          .at = at,
          .freq = from,
          .freqEnd = to,
          .attack = 0.04,
          .hold = hold,
          .decay = 0.15,
          .gain = gain,
          .filter = Filter::BandPass,
          .cutoff = band,
          .q = 3,
          .tremolo = wobble,
          .tremoloDepth = 0.7};
}
constexpr Layer rub(double at, double from, double to, double hold, double gain = 1, uint32_t seed = 5) {
  return {.wave = Wave::Noise,
          .at = at,
          .attack = 0.03,
          .hold = hold,
          .decay = 0.1,
          .gain = gain,
          .filter = Filter::BandPass,
          .cutoff = from,
          .cutoffEnd = to,
          .q = 1.5,
          .tremolo = 17,
          .tremoloDepth = 0.35,
          .seed = seed};
}
constexpr Layer bell(double at, double freq, double decay, double gain = 1) {
  return {.wave = Wave::Sine, .at = at, .freq = freq, .attack = 0.004, .decay = decay, .gain = gain};
}

// A tap on a control: a soft, dry tick.
constexpr Layer kTap[] = {click(0, 2600, 0.025), bell(0, 1250, 0.03, 0.25)};
// An item lifted out of the room, and its landing in the bar.
constexpr Layer kPickup[] = {
    {.wave = Wave::Triangle, .freq = 520, .freqEnd = 880, .attack = 0.01, .decay = 0.22},
    {.wave = Wave::Sine, .freq = 1040, .freqEnd = 1760, .attack = 0.01, .decay = 0.18, .gain = 0.25}};
constexpr Layer kLand[] = {thud(0, 190, 120, 0.14), click(0, 900, 0.04, 0.5)};
// A lid or flap: a short creak of the hinge, then the lid falls back.
constexpr Layer kLid[] = {groan(0, 180, 230, 0.1, 30, 1100, 0.6), thud(0.2, 150, 95, 0.16), click(0.2, 700, 0.05, 0.6)};
// A drawer or a slide: wood rubbing on wood, stopped with a knock.
constexpr Layer kDrawer[] = {rub(0, 420, 700, 0.26), thud(0.4, 130, 100, 0.14, 0.8), click(0.4, 800, 0.04, 0.5)};
// A door swinging on its hinges.
constexpr Layer kDoor[] = {groan(0, 95, 140, 0.38, 11, 800), rub(0.05, 1200, 1500, 0.3, 0.25, 9)};
// One step of a dial: the pawl's ratchet.
constexpr Layer kDial[] = {{.wave = Wave::Noise,
                            .attack = 0.001,
                            .decay = 0.01,
                            .filter = Filter::BandPass,
                            .cutoff = 3200,
                            .q = 1.2,
                            .count = 3,
                            .every = 0.018,
                            .spread = -0.08,
                            .seed = 11},
                           thud(0, 900, 700, 0.03, 0.5)};
// A lock giving way: the bolt's clack, then a bright rising note.
constexpr Layer kLock[] = {click(0, 1800, 0.025), click(0.09, 1400, 0.03, 1, 13), thud(0.09, 700, 480, 0.1, 0.5),
                           bell(0.16, 660, 0.35, 0.45), bell(0.24, 990, 0.4, 0.35)};
// A socket taking its piece: it seats with a clunk and a soft ring.
constexpr Layer kSocket[] = {click(0, 2200, 0.02, 0.6), thud(0, 170, 150, 0.12), bell(0, 330, 0.22, 0.4)};
// A rotor of the gem board turning (its slide lasts half a second), and the board solved.
constexpr Layer kRotor[] = {
    rub(0, 300, 520, 0.32, 1, 17),
    {.wave = Wave::Sine, .freq = 90, .freqEnd = 110, .attack = 0.04, .hold = 0.32, .decay = 0.12, .gain = 0.3}};
constexpr Layer kSolved[] = {
    {.wave = Wave::Sine, .freq = 784, .attack = 0.004, .decay = 0.6, .count = 4, .every = 0.09, .spread = 0.26},
    {.wave = Wave::Triangle, .freq = 392, .attack = 0.01, .decay = 1.1, .gain = 0.3}};
// The crowbar prising planks: a long groan, then the crack of the nails letting go.
constexpr Layer kCreak[] = {groan(0, 72, 56, 0.42, 26, 600), click(0.62, 1500, 0.07, 1, 19),
                            thud(0.62, 120, 80, 0.2, 0.7)};
// The hammer's knock: two blows on the box, the second breaks it.
constexpr Layer kKnock[] = {thud(0, 160, 100, 0.12),
                            click(0, 1200, 0.05, 0.7),
                            thud(0.24, 150, 90, 0.14),
                            click(0.24, 1100, 0.05, 0.8, 23),
                            {.wave = Wave::Noise,
                             .at = 0.26,
                             .attack = 0.002,
                             .decay = 0.3,
                             .gain = 0.35,
                             .filter = Filter::HighPass,
                             .cutoff = 2500,
                             .seed = 29}};
// The exit door: a heavy door swinging wide, and the daylight that comes in.
constexpr Layer kExit[] = {thud(0, 75, 60, 0.3, 0.8), groan(0.05, 55, 78, 0.9, 7, 500),
                           rub(0.1, 700, 900, 0.8, 0.35, 31)};
constexpr Layer kDaylight[] = {
    {.wave = Wave::Noise,
     .attack = 0.8,
     .hold = 0.4,
     .decay = 0.9,
     .gain = 0.4,
     .filter = Filter::LowPass,
     .cutoff = 1500,
     .cutoffEnd = 5000,
     .seed = 37},
    {.wave = Wave::Triangle, .freq = 523, .attack = 0.6, .hold = 0.4, .decay = 1.1},
    {.wave = Wave::Triangle, .freq = 659, .attack = 0.7, .hold = 0.3, .decay = 1.1, .gain = 0.8},
    {.wave = Wave::Triangle, .freq = 784, .attack = 0.8, .hold = 0.2, .decay = 1.1, .gain = 0.6}};
// The end screen's chime: three bright bells, a major triad.
constexpr Layer kChime[] = {bell(0, 1047, 1.2), bell(0.13, 1319, 1.1, 0.8), bell(0.26, 1568, 1.3, 0.8),
                            bell(0.26, 2093, 0.6, 0.2)};
// The room tone: the lamp's hum (100 Hz and its harmonics: whole cycles in the period), the air of
// the room, and the clock's tick and tock once a second.
constexpr Layer kRoom[] = {
    {.wave = Wave::Sine, .freq = 100, .attack = 0.001, .hold = 4.5, .decay = 0.01, .gain = 0.5},
    {.wave = Wave::Sine, .freq = 200, .attack = 0.001, .hold = 4.5, .decay = 0.01, .gain = 0.2},
    {.wave = Wave::Sine, .freq = 300, .attack = 0.001, .hold = 4.5, .decay = 0.01, .gain = 0.06},
    {.wave = Wave::Noise,
     .attack = 0.001,
     .hold = 4.5,
     .decay = 0.01,
     .gain = 0.5,
     .filter = Filter::LowPass,
     .cutoff = 350,
     .seed = 41},
    {.wave = Wave::Noise,
     .attack = 0.001,
     .decay = 0.014,
     .gain = 1.4,
     .filter = Filter::BandPass,
     .cutoff = 3600,
     .q = 4,
     .count = 2,
     .every = 2.0,
     .seed = 43},
    {.wave = Wave::Noise,
     .at = 1.0,
     .attack = 0.001,
     .decay = 0.014,
     .gain = 1.2,
     .filter = Filter::BandPass,
     .cutoff = 2700,
     .q = 4,
     .count = 2,
     .every = 2.0,
     .seed = 47},
};

// One row: the layers, the length in seconds and the level in dB above the room tone.
struct Row {
  const char* name;
  std::span<const Layer> layers;
  double length, db;
  bool loop = false;
};

std::vector<SoundRow> table() {
  static constexpr Row rows[] = {
      {"tap", kTap, 0.08, 4},
      {"pickup", kPickup, 0.28, 8},
      {"land", kLand, 0.22, 8},
      {"lid", kLid, 0.5, 12},
      {"drawer", kDrawer, 0.62, 12},
      {"door", kDoor, 0.85, 12},
      {"dial", kDial, 0.1, 6},
      {"lock", kLock, 0.7, 14},
      {"socket", kSocket, 0.36, 10},
      {"rotor", kRotor, 0.55, 10},
      {"solved", kSolved, 1.3, 16},
      {"creak", kCreak, 1.0, 14},
      {"knock", kKnock, 0.9, 16},
      {"exit", kExit, 1.7, 16},
      {"daylight", kDaylight, 2.2, 12},
      {"chime", kChime, 1.9, 16},
      {game::kRoomTone, kRoom, 4.0, 0, true},
  };
  std::vector<SoundRow> t;
  t.reserve(std::size(rows));
  for (const auto& r : rows)
    t.push_back(
        {r.name,
         {.layers = {r.layers.begin(), r.layers.end()}, .length = r.length, .level = over(r.db), .loop = r.loop}});
  return t;
}

}  // namespace

double loudestAllowed() {
  return over(kHeadroomDb);
}

const std::vector<SoundRow>& sounds() {
  static const std::vector<SoundRow> rows = table();
  return rows;
}

const pf::synth::Recipe* soundRecipe(const std::string& name) {
  for (const auto& r : sounds())
    if (r.name == name) return &r.recipe;
  return nullptr;
}

int64_t soundLengthMs(const std::string& name) {
  const auto* r = soundRecipe(name);
  return r ? static_cast<int64_t>(std::llround(r->length * 1000)) : 0;
}

}  // namespace art
