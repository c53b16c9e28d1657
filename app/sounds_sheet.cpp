// The sounds as files (build/sounds-sheet OUTDIR): every effect and the room tone as a WAV, and one
// line each of what it measures (length, loudest 50 ms, peak, the level of its first and last
// milliseconds, where its energy lies), for listening to and checking them.
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>

#include "art/sounds.h"
#include "platform/synth.h"

namespace {

// The frequency under which half the energy lies (a rough brightness), from a plain DFT in bands.
double medianFrequency(const std::vector<float>& pcm, int rate) {
  const int n = 2048;
  std::vector<double> power(n / 2, 0.0);
  for (size_t start = 0; start + n <= pcm.size(); start += n) {
    for (int k = 1; k < n / 2; k += 4) {
      double re = 0, im = 0;
      for (int i = 0; i < n; ++i) {
        double a = 2 * 3.14159265358979 * k * i / n;
        re += pcm[start + i] * std::cos(a);
        im -= pcm[start + i] * std::sin(a);
      }
      power[k] += re * re + im * im;
    }
  }
  double total = 0, acc = 0;
  for (double p : power) total += p;
  for (int k = 0; k < n / 2; ++k) {
    acc += power[k];
    if (acc >= total / 2) return static_cast<double>(k) * rate / n;
  }
  return 0;
}

double db(double v) {
  return v > 0 ? 20 * std::log10(v) : -120;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: sounds-sheet OUTDIR\n");
    return 2;
  }
  const int rate = 44100;
  std::string dir = argv[1];
  std::printf("%-9s %7s %9s %8s %9s %9s %8s\n", "sound", "ms", "loud dB", "peak dB", "head dB", "tail dB", "median");
  for (const auto& row : art::sounds()) {
    auto pcm = pf::synth::render(row.recipe, rate);
    std::ofstream(dir + "/" + std::string(row.name) + ".wav", std::ios::binary) << pf::synth::wav(pcm, rate);
    double peak = 0;
    for (float v : pcm) peak = std::max(peak, static_cast<double>(std::abs(v)));
    double head = std::abs(pcm.front()), tail = std::abs(pcm.back());
    std::printf("%-9s %7zu %9.1f %8.1f %9.1f %9.1f %7.0fHz\n", std::string(row.name).c_str(), pcm.size() * 1000 / rate,
                db(pf::synth::loudestRms(pcm, rate)), db(peak), db(head), db(tail), medianFrequency(pcm, rate));
  }
  return 0;
}
