// The synthesizer: short recipes of oscillators and noise, envelopes and filters, rendered once to
// mono PCM. The game's sound table (art/sounds.h) is written in these recipes; the backends render
// it at start and hand the samples to their audio output.
//
// Rules every rendered sound keeps (tests/unit/test_synth.cpp):
// - it starts and ends at silence: a short fade at both ends, so no click or pop;
// - its loudness is set by the recipe: the loudest 50 ms of it has the recipe's RMS level;
// - a loop joins its end to its start without a seam (its tail is crossfaded into its head).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pf::synth {

enum class Wave { Sine, Triangle, Square, Saw, Noise };
enum class Filter { None, LowPass, HighPass, BandPass };

// One layer of a sound: a source, its pitch, its envelope and a filter, repeated `count` times
// `every` seconds apart (the clicks of a ratchet, the knocks of a hammer).
struct Layer {
  Wave wave = Wave::Sine;
  double at = 0;          // seconds from the sound's start
  double freq = 440;      // Hz (for noise: none)
  double freqEnd = 0;     // glides exponentially to this over attack + hold + decay; 0 = steady
  double attack = 0.005;  // seconds of linear rise
  double hold = 0;        // seconds at full level
  double decay = 0.2;     // seconds of exponential fall to -60 dB
  double gain = 1;        // relative to the other layers
  Filter filter = Filter::None;
  double cutoff = 1000;  // Hz
  double cutoffEnd = 0;  // glides to this like the pitch; 0 = steady
  double q = 0.707;
  double tremolo = 0;       // Hz of a level wobble (0 = none)
  double tremoloDepth = 0;  // 0..1
  int count = 1;
  double every = 0;
  double spread = 0;  // each repeat a fraction higher in pitch (+) or lower (-)
  uint32_t seed = 1;  // noise
};

struct Recipe {
  std::vector<Layer> layers;
  double length = 0.3;  // seconds; a loop's period
  double level = 0.1;   // RMS of its loudest 50 ms, 0..1
  bool loop = false;
};

constexpr double kFadeSeconds = 0.004;   // at both ends of every sound
constexpr double kWindowSeconds = 0.05;  // the window the level is measured in

// Renders the recipe at `rate` samples a second, mono, in -1..1.
std::vector<float> render(const Recipe& recipe, int rate);

// The loudest RMS over any window of kWindowSeconds (hop: a quarter window).
double loudestRms(const std::vector<float>& pcm, int rate);

// e^x and ln x (x > 0) to about 1e-12, from a short series: the C library's versions bring tables
// that would cost the web download more than the whole synthesizer.
double expo(double x);
double ln(double x);
// The gain of a level in dB (10^(db/20)).
inline double dbGain(double db) {
  return expo(db * 0.11512925464970229);  // ln 10 / 20
}

// A 16-bit mono WAV file's bytes (for listening to and inspecting the sounds).
std::string wav(const std::vector<float>& pcm, int rate);

}  // namespace pf::synth
