// Rendering of sound recipes: oscillators and noise, attack-hold-decay envelopes, biquad filters.
#include "platform/synth.h"

#include <algorithm>
#include <cmath>

namespace pf::synth {

namespace {

constexpr double kPi = 3.14159265358979323846;

// A biquad (the usual cookbook forms), its coefficients set from time to time as the cutoff glides.
struct Biquad {
  double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  void set(Filter f, double cutoff, double q, int rate) {
    double w = 2 * kPi * std::clamp(cutoff, 10.0, rate * 0.45) / rate;
    double cw = std::cos(w), alpha = std::sin(w) / (2 * std::max(q, 0.1));
    double a0 = 1 + alpha;
    switch (f) {
      case Filter::LowPass:
        b0 = (1 - cw) / 2, b1 = 1 - cw, b2 = (1 - cw) / 2;
        break;
      case Filter::HighPass:
        b0 = (1 + cw) / 2, b1 = -(1 + cw), b2 = (1 + cw) / 2;
        break;
      case Filter::BandPass:
        b0 = alpha, b1 = 0, b2 = -alpha;
        break;
      case Filter::None:
        b0 = a0, b1 = b2 = 0;
        break;
    }
    a1 = -2 * cw;
    a2 = 1 - alpha;
    b0 /= a0, b1 /= a0, b2 /= a0, a1 /= a0, a2 /= a0;
  }
  double run(double x) {
    double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1, x1 = x, y2 = y1, y1 = y;
    return y;
  }
};

constexpr double kLn2 = 0.6931471805599453;

// A glide from a to b (b = 0: none), exponential in the fraction u of its time.
double glide(double a, double b, double u) {
  if (b <= 0 || a <= 0) return a;
  return a * expo(std::clamp(u, 0.0, 1.0) * ln(b / a));
}

// One sounding of a layer added into `out` from sample `start` on (samples past the end are dropped).
void addOne(const Layer& l, double pitch, uint32_t seed, int64_t start, int rate, std::vector<double>& out) {
  double life = l.attack + l.hold + l.decay;
  int64_t n = static_cast<int64_t>(life * rate);
  Biquad bq;
  double phase = 0;
  uint32_t s = seed ? seed : 1;
  for (int64_t i = 0; i < n; ++i) {
    int64_t at = start + i;
    if (at < 0) continue;
    if (at >= static_cast<int64_t>(out.size())) break;
    double t = static_cast<double>(i) / rate, u = t / life;
    if (l.filter != Filter::None && i % 32 == 0) bq.set(l.filter, glide(l.cutoff, l.cutoffEnd, u), l.q, rate);
    double f = glide(l.freq * pitch, l.freqEnd * pitch, u);
    phase += f / rate;
    phase -= std::floor(phase);
    double v = 0;
    switch (l.wave) {
      case Wave::Sine:
        v = std::sin(2 * kPi * phase);
        break;
      case Wave::Triangle:
        v = 1 - 4 * std::abs(phase - 0.5);
        break;
      case Wave::Square:
        v = phase < 0.5 ? 0.7 : -0.7;
        break;
      case Wave::Saw:
        v = 2 * phase - 1;
        break;
      case Wave::Noise:
        s ^= s << 13, s ^= s >> 17, s ^= s << 5;  // xorshift: the same noise on every build
        v = static_cast<double>(s) / 2147483648.0 - 1;
        break;
    }
    if (l.filter != Filter::None) v = bq.run(v);
    double env = t < l.attack            ? t / l.attack
                 : t < l.attack + l.hold ? 1
                                         : expo(-6.9 * (t - l.attack - l.hold) / l.decay);
    if (l.tremolo > 0) env *= 1 - l.tremoloDepth * 0.5 * (1 + std::sin(2 * kPi * l.tremolo * t));
    out[static_cast<size_t>(at)] += v * env * l.gain;
  }
}

void addLayer(const Layer& l, int rate, std::vector<double>& out) {
  for (int r = 0; r < std::max(1, l.count); ++r) {
    double pitch = expo(r * ln(1 + l.spread));
    int64_t start = static_cast<int64_t>(std::llround((l.at + r * l.every) * rate));
    addOne(l, pitch, l.seed + 7919u * static_cast<uint32_t>(r), start, rate, out);
  }
}

}  // namespace

double expo(double x) {
  if (x < -700) return 0;
  if (x > 700) x = 700;
  // e^x = 2^k e^r with |r| <= ln 2 / 2, and e^r from its series.
  double k = std::floor(x / kLn2 + 0.5), r = x - k * kLn2, term = 1, sum = 1;
  for (int n = 1; n <= 13; ++n) {
    term *= r / n;
    sum += term;
  }
  return std::ldexp(sum, static_cast<int>(k));
}

double ln(double x) {
  if (x <= 0) return -745;
  int e = 0;
  double m = std::frexp(x, &e);  // x = m 2^e, m in [0.5, 1)
  // ln m = 2 atanh(z), z = (m - 1) / (m + 1), |z| <= 1/3.
  double z = (m - 1) / (m + 1), z2 = z * z, p = z, sum = 0;
  for (int n = 1; n <= 31; n += 2) {
    sum += p / n;
    p *= z2;
  }
  return 2 * sum + e * kLn2;
}

double loudestRms(const std::vector<float>& pcm, int rate) {
  size_t w = std::max<size_t>(1, static_cast<size_t>(kWindowSeconds * rate)), hop = std::max<size_t>(1, w / 4);
  double best = 0;
  for (size_t a = 0; a < pcm.size(); a += hop) {
    size_t b = std::min(pcm.size(), a + w);
    double sum = 0;
    for (size_t i = a; i < b; ++i) sum += static_cast<double>(pcm[i]) * pcm[i];
    best = std::max(best, std::sqrt(sum / static_cast<double>(w)));
    if (b == pcm.size()) break;
  }
  return best;
}

std::vector<float> render(const Recipe& r, int rate) {
  size_t n = static_cast<size_t>(std::max(1.0, r.length * rate));
  std::vector<double> mix;
  if (r.loop) {
    // Render a period and a tail. A layer that holds through the whole period (the bed) is joined
    // by a crossfade of its tail into its head; the events (ticks) ring on across the join, their
    // tail added into the head, as the next period would hear them.
    size_t tail = static_cast<size_t>(0.4 * rate);
    std::vector<double> bed(n + tail, 0.0), events(n + tail, 0.0);
    for (const auto& l : r.layers) addLayer(l, rate, l.hold >= r.length ? bed : events);
    mix.assign(n, 0.0);
    for (size_t i = 0; i < n; ++i) {
      double v = bed[i] + events[i];
      if (i < tail) {
        double w = static_cast<double>(i) / tail;
        v = bed[i] * w + bed[n + i] * (1 - w) + events[i] + events[n + i];
      }
      mix[i] = v;
    }
  } else {
    mix.assign(n, 0.0);
    for (const auto& l : r.layers) addLayer(l, rate, mix);
    size_t fade = std::min(n / 2, static_cast<size_t>(kFadeSeconds * rate));
    for (size_t i = 0; i < fade; ++i) {
      double g = static_cast<double>(i) / fade;
      mix[i] *= g;
      mix[n - 1 - i] *= g;
    }
  }
  std::vector<float> out(mix.begin(), mix.end());
  double loud = loudestRms(out, rate);
  double gain = loud > 0 ? r.level / loud : 0;
  double peak = 0;
  for (float v : out) peak = std::max(peak, std::abs(static_cast<double>(v)) * gain);
  if (peak > 0.95) gain *= 0.95 / peak;  // never clipped: a peaky sound comes out a little quieter
  for (auto& v : out) v = static_cast<float>(v * gain);
  return out;
}

std::string wav(const std::vector<float>& pcm, int rate) {
  std::string s;
  auto u32 = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
  };
  auto u16 = [&](uint16_t v) {
    s.push_back(static_cast<char>(v & 0xff));
    s.push_back(static_cast<char>(v >> 8));
  };
  uint32_t data = static_cast<uint32_t>(pcm.size() * 2);
  s += "RIFF";
  u32(36 + data);
  s += "WAVEfmt ";
  u32(16);
  u16(1);
  u16(1);
  u32(static_cast<uint32_t>(rate));
  u32(static_cast<uint32_t>(rate) * 2);
  u16(2);
  u16(16);
  s += "data";
  u32(data);
  for (float v : pcm) u16(static_cast<uint16_t>(static_cast<int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767))));
  return s;
}

}  // namespace pf::synth
