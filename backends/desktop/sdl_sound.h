// The desktop's sound: SDL2's audio device. The game's sound table is rendered once when the device
// opens; mixing happens in SDL's audio thread. The game thread only posts commands into a fixed
// single-producer, single-consumer ring that the audio callback drains: it never waits, allocates or
// touches a sample.
#pragma once

#include <SDL.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/services.h"

namespace desktop {

class SdlSound : public pf::Sound {
 public:
  explicit SdlSound(pf::Log* log) : log_(log) {}
  ~SdlSound() override;
  // Opens the default audio device (SDL_AUDIODRIVER picks the driver) and renders the sounds at its
  // rate. False, with a diagnostic line, when there is no audio: the game then plays silent.
  bool open();
  // Stops the device (before SDL itself is shut down).
  void close();

  void play(const std::string& effect) override;
  void startLoop(const std::string& loop) override;
  void stopLoop() override;
  void setVolume(double volume) override;
  void setMuted(bool muted) override;
  void stopAll() override;

  // Samples mixed so far by the audio thread, and effects started there (for the smoke test's log).
  uint64_t mixedFrames() const { return mixed_.load(std::memory_order_relaxed); }
  uint64_t startedVoices() const { return started_.load(std::memory_order_relaxed); }

 private:
  enum class Op : uint8_t { Play, Loop, StopLoop, Volume, StopAll };
  struct Command {
    Op op;
    int sound;  // index into sounds_ (Play, Loop)
    float value;
  };
  struct Voice {
    const std::vector<float>* pcm = nullptr;
    size_t pos = 0;
    float gain = 0, target = 0, step = 0;  // ramps: fade in, fade out
    bool loop = false;
    bool ending = false;  // fading out; freed at 0
  };
  static constexpr size_t kRing = 256;  // a power of two
  static constexpr int kVoices = 24;

  void post(Command c);
  int indexOf(const std::string& name) const;
  static void callback(void* self, Uint8* stream, int len);
  void mix(float* out, int frames);
  void apply(const Command& c);
  void fade(Voice& v, float to, double seconds);

  pf::Log* log_;
  SDL_AudioDeviceID device_ = 0;
  int rate_ = 44100, channels_ = 1;
  std::vector<std::string> names_;
  std::vector<std::vector<float>> sounds_;  // rendered once before the device starts; read-only after

  // The ring: the game thread writes at head_, the audio thread reads at tail_.
  std::array<Command, kRing> ring_{};
  std::atomic<size_t> head_{0}, tail_{0};

  // Audio thread only.
  std::array<Voice, kVoices> voices_{};
  float master_ = 1, masterTarget_ = 1, masterStep_ = 0;
  std::atomic<uint64_t> mixed_{0}, started_{0};

  // Game thread only: the loop asked for last (so a second start of the same loop changes nothing).
  int loopWanted_ = -1;
  double volumeWanted_ = 1;
  bool mutedWanted_ = false;
  bool warnedFull_ = false;
};

}  // namespace desktop
